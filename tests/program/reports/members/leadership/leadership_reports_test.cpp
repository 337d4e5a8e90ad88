// The Scout Leadership History and Roster reports over the report unit: the
// history as a dated list and as paragraphs, the roster's parts and its open
// positions as page dumps, and the choices the dialogs remember.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "program/reports/members/rep_scout_leadership_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Checks the leadership history and roster dialogs by running scripted clicks and comparing the
// resulting report with golden files. SetUp gives four scouts current and earlier positions, one
// of them addresses and a family phone, and sets the ranks in the index. The tests then read the
// global Report for its legend and orientation, and Preferences for the choices that were
// remembered. One test goes the other way and fills Preferences first to see the roster dialog
// show them.
constexpr UINT IDC_SCOUTS = 1508, IDC_CURRENT = 1590, IDC_DATES = 1591, IDC_SKIP_LINE = 1592;
constexpr UINT IDC_EMAIL = 1579, IDC_VACANT = 1593, IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1594;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/leadership/goldens/") + name + ".txt";
}

// A position held now. An empty since means that no start date is stored, and code 0 with empty
// strings fills an unused place.
struct POSITION {
  int code;
  const char* title;
  const char* since;
};
// A position held in the past, with both dates as year, month and day in eight digits.
struct EARLIER {
  const char* title;
  const char* from;
  const char* to;
};

class LeadershipReportTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    UserList.Reset();
    // Clark holds two unit-leader positions, the second without a start date.
    SetPositions(kStar, {{1, "Senior Patrol Ldr", "20240101"}, {2, "Asst SPL", ""}},
                 {{"Patrol Leader", "20230101", "20231231"}});
    // The second entry is a filler: SetPositions takes exactly two current positions, so a scout
    // with one must clear the other.
    SetPositions(kScout, {{10, "Patrol Leader", "20231001"}, {0, "", ""}}, {});
    SetPositions(kPalm, {{16, "Asst Patrol Ldr", "20230601"}, {6, "Scribe", "20240201"}},
                 {{"Librarian", "20220101", "20221231"}, {"Den Chief", "20210101", "20211231"}});
    SetPositions(kAllPalms, {{5, "Quartermaster", "20230301"}, {0, "", ""}}, {});
    // Reads back the record that SetPositions has just written. Filling the buffer without this
    // would store the last scout's positions under Clark.
    ASSERT_TRUE(ScoutData.Read(kStar));
    CopyText(ScoutData.Email1, "dan@example.org");
    CopyText(ScoutData.Email2, "clark.family@example.org");
    // The family's home phone prints without its kind.
    ScoutData.FamilyRecord = 0;
    ASSERT_TRUE(ScoutData.Write(kStar));
    ParentData.Reset();
    // Stored as household 0, the record that Clark's FamilyRecord names.
    ParentData.HomePhone = {1, "616", "555-0142", ""};
    ASSERT_TRUE(ParentData.Write(0));
    const int ranks[] = {0, 1, 5, 7, 7, 0};
    // The ranks go straight into the index and not into the records, so anything that rebuilt the
    // index afterwards would lose them.
    for (int slot = 0; slot < kScouts; ++slot) ScoutIndex.Rank[slot] = ranks[slot];
  }

  // Replaces both current positions of a scout and the first entries of the history; history
  // entries past the given list keep what the record held. A failed ASSERT ends only this helper,
  // so SetUp goes on with the failure recorded.
  static void SetPositions(int slot, const POSITION (&current)[2], std::initializer_list<EARLIER> earlier) {
    ASSERT_TRUE(ScoutData.Read(slot));
    for (int i = 0; i < 2; ++i) {
      ScoutData.PositionCode[i] = current[i].code;
      CopyText(ScoutData.PositionTitle[i], current[i].title);
      CopyText(ScoutData.PositionDate[i], current[i].since);
    }
    int n = 0;
    for (const EARLIER& e : earlier) {
      CopyText(ScoutData.HistoryTitle[n], e.title);
      CopyText(ScoutData.HistoryFrom[n], e.from);
      // The index moves on in the last of the three copies, so title, from and to of one entry
      // share the same n.
      CopyText(ScoutData.HistoryTo[n++], e.to);
    }
    ASSERT_TRUE(ScoutData.Write(slot));
  }
};

TEST_F(LeadershipReportTest, HistoryWithDatesListsCurrentPositionsFirstAndPresentWithoutAStartDate) {
  const std::string dump = RunReportDialog<CRepScoutLeadershipHistory>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_EQ(user.Checked(IDC_CURRENT), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_DATES), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SKIP_LINE), BST_CHECKED);
  });
  report_test::ExpectGoldenAt(Golden("history_dates"), dump);
  // The note explains the star on current positions, so it belongs to a report that includes them.
  EXPECT_STREQ(::Report.Legend, "( *Current position )");
}

TEST_F(LeadershipReportTest, HistoryAsParagraphsKeepsTheLabelWidthOfTheWholeIndex) {
  const std::string dump = RunReportDialog<CRepScoutLeadershipHistory>([](CHeadlessUser& user) {
    user.Choose(IDC_SCOUTS, "Hawks");
    // Both boxes start checked, as the test above shows, so one click each turns off the dates and
    // the skipped line.
    user.Click(IDC_DATES);
    user.Click(IDC_SKIP_LINE);
  });
  report_test::ExpectGoldenAt(Golden("history_paragraphs_hawks"), dump);
  EXPECT_EQ(Preferences.LeadershipHistory.LeadershipDates, 0);
  EXPECT_EQ(Preferences.LeadershipHistory.Setting, 0);
  // The current positions were not touched and stay 1, which shows that each choice is kept on its
  // own.
  EXPECT_EQ(Preferences.LeadershipHistory.CurrentPositions, 1);
}

TEST_F(LeadershipReportTest, HistoryWithoutCurrentPositionsHasNoNote) {
  const std::string dump = RunReportDialog<CRepScoutLeadershipHistory>(
      [](CHeadlessUser& user) { user.Click(IDC_CURRENT); });
  // Senior Patrol Ldr is a current position of Clark's and must vanish, while Den Chief comes from
  // another scout's history and must stay.
  EXPECT_EQ(dump.find("Senior Patrol Ldr"), std::string::npos);
  EXPECT_NE(dump.find("Den Chief"), std::string::npos);
  EXPECT_STREQ(::Report.Legend, "");
}

TEST_F(LeadershipReportTest, RosterOfATroopWithEmailIsLandscapeAndListsTheOpenPositions) {
  const std::string dump = RunReportDialog<CRepScoutLeadershipRoster>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_EMAIL), BST_CHECKED);
    user.Click(IDC_VACANT);
  });
  report_test::ExpectGoldenAt(Golden("roster_troop_vacant"), dump);
  // 2 is landscape. The email box is left checked here, and the patrol roster below turns it off
  // and gets 1, portrait.
  EXPECT_EQ(::Report.Orientation, 2);
  EXPECT_EQ(Preferences.LeadershipRoster.VacantPositions, 1);
}

TEST_F(LeadershipReportTest, RosterOfOnePatrolListsThePositionsHeldElsewhereAsOpen) {
  const std::string dump = RunReportDialog<CRepScoutLeadershipRoster>([](CHeadlessUser& user) {
    user.Choose(IDC_SCOUTS, "Hawks");
    user.Click(IDC_EMAIL);
    user.Click(IDC_VACANT);
  });
  report_test::ExpectGoldenAt(Golden("roster_hawks_vacant"), dump);
  EXPECT_EQ(::Report.Orientation, 1);
}

TEST_F(LeadershipReportTest, RosterOfAPostListsOnlyPatrolEntriesAsOpen) {
  // Set before the dialog runs, because the list of open positions depends on the unit's level.
  UnitInfo.UnitLevel = 2;
  const std::string dump = RunReportDialog<CRepScoutLeadershipRoster>([](CHeadlessUser& user) {
    user.Click(IDC_VACANT);
    // The email box is not touched, so it is this choice that keeps the page portrait.
    user.Click(IDC_PORTRAIT);
    user.Click(IDC_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(Golden("roster_post_vacant"), dump);
  EXPECT_EQ(::Report.Orientation, 1);
}

TEST_F(LeadershipReportTest, RememberedRosterChoicesAreShownAgain) {
  // The first value is the email choice, the one box expected to be cleared. It differs from the
  // other three so that a mix-up with them would show.
  Preferences.LeadershipRoster = {0, 1, 1, 1};
  ExpectDialog(CRepScoutLeadershipRoster::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_EMAIL), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_VACANT), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_PORTRAIT), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  // The script was registered first because DoModal returns only after the dialog has ended.
  CRepScoutLeadershipRoster dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
