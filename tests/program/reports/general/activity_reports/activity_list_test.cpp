// The Activity List: amounts or attendance percentages, descriptions, the
// totals in row pairs of eight types and the count in the legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/reports/general/activity_list_report.h"
#include "program/reports/general/rep_activity_list_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace activity_list {

// Checks the activity list's rows, its totals by type and its legend over four activities that
// SetUp adds, each with a description and a percentage of its own. Most tests adjust the common
// choices and pass them to Build, which runs the report and returns its dump; the last one goes
// through the dialog. The legend is read from the global Report, which holds the result of the
// latest build, so it is checked before the next one.
constexpr UINT IDC_TYPES = 1962, IDC_PERCENT = 1768, IDC_DESCRIPTION = 1504, IDC_START = 3176;

class ActivityListTest : public ActivityReportTest {
 protected:
  void SetUp() override {
    ActivityReportTest::SetUp();
    ASSERT_TRUE(ActivityDesc.Create());
    Add({"20240105", "Camping", "Troop", 20, true}, "Two nights in the cabins by the lake, bring warm bags.");
    Add({"20240110", "Hiking", "Patrol", 55, false, false}, "");
    Add({"20240215", "Serv Proj", "Troop", 30}, "Food drive.");
    Add({"20240301", "Meeting", "Troop", 0}, "");
    // Add sets the percentages in memory, so the table is written after the last of them.
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    // The base fixture does not reset the descriptions, so they are cleared here before it runs.
    ActivityDesc.Reset();
    ActivityReportTest::TearDown();
  }
  static void Add(const ACTIVITY_ENTRY& entry, const char* description) {
    const int slot = AddActivity(entry);
    // Each slot gets its own percentage, 5 for slot 0, 15 for slot 1 and so on, so a value taken
    // from the wrong activity shows up.
    Activity.AttendancePercent[slot] = 10 * slot + 5;
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, description);
    ASSERT_TRUE(ActivityDesc.Write(slot));
  }
  // Meeting is left out, so three of the four activities qualify.
  static ACTIVITY_LIST_CHOICES Choices() {
    ACTIVITY_LIST_CHOICES c;
    c.types = {kCamping, kHiking, kService};
    return c;
  }
  static std::string Build(ACTIVITY_LIST_CHOICES c) {
    EXPECT_TRUE(BuildActivityList(c));
    return report_test::Dump();
  }
};

TEST_F(ActivityListTest, AmountsWithDescriptionsAndPercentagesOfOneLevel) {
  ACTIVITY_LIST_CHOICES c = Choices();
  c.description = true;
  report_test::ExpectGoldenAt(kActivityGoldens + "list_amounts.txt", Build(c));
  EXPECT_STREQ(Report.Legend, "( 3 Activities; ~Not valid toward 2nd/1st Class *Cabin Camp )");
  c = Choices();
  c.percentages = true;
  // The hike is the one Patrol entry and the one without credit. Without it two activities remain
  // and the legend loses its "~" note.
  c.range.level = "Troop";
  report_test::ExpectGoldenAt(kActivityGoldens + "list_percentages.txt", Build(c));
  EXPECT_STREQ(Report.Legend, "( 2 Activities; *Cabin Camp )");
}

TEST_F(ActivityListTest, TheLegendCountsOneNoneAndMany) {
  const struct {
    const char* start;
    const char* end;
    const char* legend;
    const char* counts;  // Camping, Hiking, Serv Proj
  } cases[] = {
      {"20240215", "20240215", "( 1 Activity )", "0 1"},
      {"20240216", "20240220", "( 0 Activities )", "0 0"},
      {"20240110", "20240215", "( 2 Activities; ~Not valid toward 2nd/1st Class )", "1 1"},
  };
  // The camp of January 5 lies before each range, so its count is fixed at 0 in the expected text.
  // Characters 0 and 2 of counts, on either side of the space, are the Hiking and Serv Proj
  // counts.
  for (const auto& range : cases) {
    ACTIVITY_LIST_CHOICES c = Choices();
    c.range.start = range.start;
    c.range.end = range.end;
    const std::string dump = Build(c);
    EXPECT_STREQ(Report.Legend, range.legend) << range.start;
    // A type with nothing in range still has its count.
    const std::string counts = std::string("left f0 8col \"\" | center f0 10col \"0\" | center f0 10col \"") +
                               range.counts[0] + "\" | center f0 10col \"" + range.counts[2] + "\"";
    EXPECT_NE(dump.find(counts), std::string::npos) << dump;
  }
}

TEST_F(ActivityListTest, NineTypesTakeTwoRowPairs) {
  const char* more[] = {"Biking", "Canoeing", "Climbing", "Fishing", "Rowing"};
  // The new names follow the four default types, at indexes 4 to 8, which makes nine in all.
  for (int k = 0; k < 5; ++k) CopyText(UserList.ActivityType[4 + k], more[k]);
  ACTIVITY_LIST_CHOICES c = Choices();
  c.types = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::string dump = Build(c);
  EXPECT_NE(dump.find("left f1 8col \"Totals:\" | center f0 10col \"Camping\""), std::string::npos) << dump;
  // Eight types fill the first pair of rows, and Rowing starts the second. The newline in the
  // expected text proves that it stands there alone.
  EXPECT_NE(dump.find("left f0 8col \"\" | center f0 10col \"Rowing\"\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("left f0 8col \"\" | center f0 10col \"0\"\n"), std::string::npos) << dump;
}

TEST_F(ActivityListTest, TheDialogListsAndRemembers) {
  std::string dump;
  ExpectDialog(CRepActivityList::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_DESCRIPTION), 1) << "the reset record's choice";
    // No type is selected at opening, so the first OK brings a message and leaves the dialog open.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_TYPES, 0);
    user.Click(IDC_PERCENT);
    // The box opened checked, so this click turns the descriptions off, as the dump and the
    // preferences confirm below.
    user.Click(IDC_DESCRIPTION);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    // The script typed no date; the field now shows the day of the first activity.
    EXPECT_EQ(user.Text(IDC_START), "01/05/24");
    user.Click(IDCANCEL);
  });
  CRepActivityList dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Type selected."}));
  // The star marks the cabin camp, and 5% is the percentage of slot 0: 10 * 0 + 5.
  EXPECT_NE(dump.find("\"Camping*\" | center f0 10col \"5%\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Description:"), std::string::npos) << dump;
  EXPECT_EQ(Preferences.ActivityList.Setting, 1);
  EXPECT_EQ(Preferences.ActivityList.IncludeDescription, 0);
  EXPECT_EQ(ActivityDefault.StartDate, "20240105");
}

}  // namespace activity_list
