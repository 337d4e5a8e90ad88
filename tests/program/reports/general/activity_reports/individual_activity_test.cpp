// The Individual Activity report: a page per activity with its details,
// description and attendance; the activity list of the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/reports/general/individual_activity_report.h"
#include "program/reports/general/rep_individual_activity_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace individual_activity {

// Builds one page per activity from a list of slots, first directly and then through the dialog.
// The setup leaves three activities with their attendance, and their slots in members that the
// tests put into the choices. Descriptions live in a record of their own, ActivityDesc, written
// under the same slot as the activity. That record and Activity are global, so one activity's data
// stays loaded until the next read or reset, which the test of the unreadable record depends on.
constexpr UINT IDC_LEVEL = 1940, IDC_TYPE = 3269, IDC_ACTIVITIES = 1962, IDC_ADULTS = 1027;

class IndividualActivityTest : public ActivityReportTest {
 protected:
  // A summer cabin camp with a description, a hike with the same flags and
  // one scout, and a service project nobody attended.
  void SetUp() override {
    ActivityReportTest::SetUp();
    // The description store must exist before Add writes to it.
    ASSERT_TRUE(ActivityDesc.Create());
    m_camp = Add({"20240105", "Camping", "Troop", 20, true, true, false, true, "Camp Lake", "Bring bags"},
                 "Two nights by the lake.");
    // Set in the activity table by slot, after the entry is added and before Activity.Write stores
    // the table.
    Activity.SummerCamp[m_camp] = 1;
    m_hike = Add({"20240110", "Hiking", "Patrol", 55, true, false}, "");
    Activity.SummerCamp[m_hike] = 1;
    m_service = Add({"20240215", "Serv Proj", "Troop", 30}, "");
    ASSERT_TRUE(Activity.Write());
    // The service project gets no marks, so its page covers the case of an empty attendance.
    Mark(m_camp, {{kNew, Marker('X')}, {kScout, 15}, {kStar, Marker('*')}}, {{kPat, Marker('X')}});
    Mark(m_hike, {{kStar, Marker('X')}});
  }
  void TearDown() override {
    // Clears the shared description, so no text passes from one test to the next.
    ActivityDesc.Reset();
    ActivityReportTest::TearDown();
  }
  static int Add(const ACTIVITY_ENTRY& entry, const char* description) {
    const int slot = AddActivity(entry);
    // Without this reset the other fields of the previous description would be written along with
    // the new text. The check below is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, description);
    EXPECT_TRUE(ActivityDesc.Write(slot));
    return slot;
  }
  static std::string Build(const INDIVIDUAL_ACTIVITY_CHOICES& c) {
    EXPECT_TRUE(BuildIndividualActivity(c));
    return report_test::Dump();
  }
  int m_camp = 0, m_hike = 0, m_service = 0;
};

TEST_F(IndividualActivityTest, APagePerActivity) {
  INDIVIDUAL_ACTIVITY_CHOICES c;
  c.activities = {m_camp, m_hike, m_service};
  c.adults = true;
  report_test::ExpectGoldenAt(kActivityGoldens + "individual_activity.txt", Build(c));
}

// A record that cannot be read prints empty: never the attendance or the
// description of the activity before it.
TEST_F(IndividualActivityTest, AnUnreadableRecordPrintsEmpty) {
  // Add returns a position in Activity.Order, which gives the slot. The entry goes into the tables
  // only: neither Activity.Write nor a description follows, so there is nothing stored to read for
  // it.
  const int unread = Activity.Order[Activity.Add("20240301", "", "Camping")];
  CopyText(Activity.Date[unread], "20240301");
  CopyText(Activity.Type[unread], "Camping");
  INDIVIDUAL_ACTIVITY_CHOICES c;
  // The camp has to come first: its attendance and description are then in the shared records when
  // the second read fails.
  c.activities = {m_camp, unread};
  // The failed read is told and the user stays with the data.
  QueueMessageBoxAnswer(IDOK);
  // Three boxes come up during the one build, and their answers are used in the order queued.
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  BuildIndividualActivity(c);
  const std::string dump = report_test::Dump();
  const size_t first = dump.find("Two nights");
  // If the text were missing, first would be npos and first + 1 would wrap to 0, so the next check
  // would pass without proving anything.
  ASSERT_NE(first, std::string::npos) << dump;
  EXPECT_EQ(dump.find("Two nights", first + 1), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Attended", dump.find("Attended") + 1), std::string::npos) << dump;
  EXPECT_EQ(MessageBoxLines().size(), 3u);
}

TEST_F(IndividualActivityTest, TheDialogFiltersTheListAndAsksForAnActivity) {
  std::string dump;
  ExpectDialog(CRepIndividualActivity::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Select");
    EXPECT_EQ(user.Items(IDC_ACTIVITIES).size(), 3u);
    user.Choose(IDC_TYPE, "Hiking");
    // A row is one string with tabs between level, type, date and place.
    ASSERT_EQ(user.Items(IDC_ACTIVITIES),
              (std::vector<CString>{"Patrol\tHiking\t01/10/24\tCamp Lake"}));
    user.Choose(IDC_TYPE, " All Activity Types");
    user.Choose(IDC_LEVEL, "Troop");
    // The camp and the service project are left; the hike is a Patrol activity. The type was set
    // back first, because both filters apply together.
    EXPECT_EQ(user.Items(IDC_ACTIVITIES).size(), 2u);
    // OK with nothing selected is refused with a box, and the dialog stays open for the second
    // try.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_ACTIVITIES, 0);
    EXPECT_EQ(user.Checked(IDC_ADULTS), 1) << "the reset record's choice";
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepIndividualActivity dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Activity selected."}));
  // The camp has one adult marked and the service project none, so item 0 was the camp.
  EXPECT_NE(dump.find("\"1 Adult Attended\""), std::string::npos) << dump;
  EXPECT_EQ(ActivityDefault.Level, "Troop");
}

}  // namespace individual_activity
