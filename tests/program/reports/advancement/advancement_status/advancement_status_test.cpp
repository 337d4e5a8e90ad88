// The Advancement Status report over the report unit: the four ways of
// listing the scouts, the date lines and the legend as page dumps, the
// compact requirement labels and the choices the dialog remembers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Drives the report dialog through its controls without a screen and compares what it prints with
// stored page dumps. A test hands Report a function that makes the choices; the dialog then runs
// to its viewer, and the dump comes back for the golden comparison. Other tests script the dialog
// directly to look at its lists, at remembered choices or at a failed read. The choices live in
// the global Preferences, which an accepted report updates and a new dialog reads.
constexpr UINT IDC_SCOUTS = 1510, IDC_ALPHABETICAL = 1700, IDC_EARLY_SENIOR = 1701, IDC_BY_PATROL = 1702,
               IDC_BY_RANK = 1703, IDC_PATROLS = 1704, IDC_RANKS = 1705, IDC_BIRTH_DATE = 1707, IDC_NO_DATE = 1708,
               IDC_LEGEND = 1709, IDC_DOUBLE_SPACE = 1533;

// The path is relative, so the tests must run from the root of the source tree.
std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/advancement_status/goldens/") + name + ".txt";
}

class AdvancementStatusTest : public ReportUnitTest {
 protected:
  // Runs the dialog: choose sets the choices, then OK shows the report,
  // whose page dump is returned.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepAdvancementStatus>(choose);
  }
};

TEST(CompactRequirementLabels, LabelsOfOneNumberShareItsDigits) {
  struct Case {
    std::vector<const char*> entries;
    const char* text;
  };
  // Neighbours with the same whole number merge: 4a. and 4b. become 4ab, but 1a after 10b stays
  // apart. The full stop and anything from a tab on are dropped, while entries such as 5 MB, which
  // have no letter directly after the number, stay as they are.
  const Case cases[] = {
      {{"3.", "4a.", "4b.", "5."}, "3,  4ab,  5"},
      {{"P", "SS", "SC", "BR"}, "P,  SS,  SC,  BR"},
      {{"SS", "5 MB", "Demo Ldrshp", "SC", "BR"}, "SS,  5 MB,  Demo Ldrshp,  SC,  BR"},  // a palm
      {{"2a.\tActivity Reqt (1 more / 2 camp)", "2b.", "10a.", "10b", "1a"}, "2ab,  10ab,  1a"},
      {{"2 MB (1 ER)", "P"}, "2 MB (1 ER),  P"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // A case may have at most eight entries, each shorter than 60 characters.
    char entries[8][60] = {};
    for (size_t i = 0; i < c.entries.size(); ++i) CopyText(entries[i], c.entries[i]);
    EXPECT_STREQ(CompactRequirementLabels(entries, static_cast<int>(c.entries.size())), c.text) << c.text;
  }
}

TEST_F(AdvancementStatusTest, AlphabeticallyWithTheDateOfTheLastRankAndTheLegend) {
  // Nothing is clicked, so this also fixes the starting state: alphabetical order, with the patrol
  // and rank lists disabled.
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    EXPECT_FALSE(user.IsEnabled(IDC_RANKS));
  });
  report_test::ExpectGoldenAt(Golden("alphabetical_last_rank"), dump);
  // The scope operator is needed because the fixture's own Report function hides the global report
  // object.
  EXPECT_STREQ(::Report.Legend, "( *Eagle rules disabled )");
}

TEST_F(AdvancementStatusTest, EarlyAndSeniorRanksWithTheDateOfBirth) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_EARLY_SENIOR);
    user.Click(IDC_BIRTH_DATE);
    // The legend starts ticked, so this click takes it off and Setting is stored as 0.
    user.Click(IDC_LEGEND);
  });
  report_test::ExpectGoldenAt(Golden("early_senior_birth"), dump);
  // Radio choices are stored as positions from 0 in their group: early and senior is the second
  // order, birth date the second date.
  EXPECT_EQ(Preferences.AdvancementStatus.OrderChoice, 1);
  EXPECT_EQ(Preferences.AdvancementStatus.Setting, 0);
  EXPECT_EQ(Preferences.AdvancementStatus.DateChoice, 1);
}

TEST_F(AdvancementStatusTest, OnePatrolDoubleSpacedWithoutDates) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_PATROL);
    EXPECT_TRUE(user.IsEnabled(IDC_PATROLS));
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{" All Patrols", "Eagles", "Hawks"}));
    user.Choose(IDC_PATROLS, "Hawks");
    user.Click(IDC_NO_DATE);
    user.Click(IDC_LEGEND);
    user.Click(IDC_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(Golden("patrol_hawks_no_date"), dump);
  EXPECT_EQ(Preferences.AdvancementStatus.DoubleSpace, 1);
}

TEST_F(AdvancementStatusTest, AllRanksInRankOrderLeavingOutEmptyGroups) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_RANK);
    // Ranks run from the highest down, and the empty last entry stands for scouts without a rank.
    EXPECT_EQ(user.Items(IDC_RANKS), (std::vector<CString>{" All Ranks", "Eagle", "Life", "Star", "1st Class",
                                                               "2nd Class", "Tenderfoot", "Scout", ""}));
    user.Click(IDC_LEGEND);
  });
  report_test::ExpectGoldenAt(Golden("all_ranks"), dump);
}

TEST_F(AdvancementStatusTest, TheEmptyRankListsOnlyTheNewScouts) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_BY_RANK);
    user.Choose(IDC_RANKS, "");
    user.Click(IDC_LEGEND);
  });
  EXPECT_NE(dump.find("New Scouts"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Adams"), std::string::npos);
  for (const char* other : {"Baker", "Clark", "Davis", "Evans", "Ford"})
    EXPECT_EQ(dump.find(other), std::string::npos) << other;
}

TEST_F(AdvancementStatusTest, LeavingGroupingByRankSetsTheRankListBackToAll) {
  // The script must be registered before DoModal, which runs it and returns only once the script
  // has closed the dialog.
  ExpectDialog(CRepAdvancementStatus::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_BY_RANK);
    user.Choose(IDC_RANKS, "Eagle");
    user.Click(IDC_ALPHABETICAL);
    // A rank left selected in the disabled list would be a choice the user can no longer see the
    // effect of.
    EXPECT_EQ(user.Selection(IDC_RANKS), " All Ranks");
    EXPECT_FALSE(user.IsEnabled(IDC_RANKS));
    user.Click(IDCANCEL);
  });
  CRepAdvancementStatus dialog(nullptr);
  dialog.DoModal();
}

TEST_F(AdvancementStatusTest, RememberedChoicesAreShownAgain) {
  // In order: by rank (3), legend off (0), double spacing on (1), no date (2).
  Preferences.AdvancementStatus = {3, 0, 1, 2};
  ExpectDialog(CRepAdvancementStatus::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_BY_RANK), BST_CHECKED);
    EXPECT_TRUE(user.IsEnabled(IDC_RANKS));
    EXPECT_EQ(user.Checked(IDC_NO_DATE), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_LEGEND), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  CRepAdvancementStatus dialog(nullptr);
  dialog.DoModal();
}

}  // namespace

namespace {

// Davis's and Evans's advancement records are missing. A failed read marks
// the data damaged and ends the report: the user hears of the failure once,
// never that no data qualified, and no viewer opens.
TEST_F(AdvancementStatusTest, AFailedReadEndsTheReportWithoutSayingThatNothingQualified) {
  const CString file = FilePath("Advancement");
  std::string bytes = ReadBytes(file);
  // Keeps the first half of the file. Six records of n bytes shrink from 6n to 3n, so records 0 to
  // 2 stay whole and a read from record 3 on fails.
  bytes.resize(bytes.size() / 6 * 3);
  ASSERT_TRUE(WriteBytes(file, bytes));
  const ADVANCEMENT_STATUS_OPTIONS before = Preferences.AdvancementStatus;
  ExpectDialog(CRepAdvancementStatus::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_BY_RANK);
    // The answers are queued first because all three boxes appear while the click on OK is still
    // being handled.
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDNO);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // A failed report leaves the dialog open, so the script has to cancel it.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepAdvancementStatus dialog(nullptr);
  dialog.DoModal();
  const std::vector<std::string> boxes = MessageBoxLines();
  // Exactly three boxes means that no further one claimed that nothing qualified.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("Unable to Read File"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[2], "Database Error: You will only have access to the 'File/Restore' and 'File/Repair' menu items "
                      "until this problem is resolved.");
  // Choices are remembered only from a report that ran; a saved one would read 3 here.
  EXPECT_EQ(Preferences.AdvancementStatus.OrderChoice, before.OrderChoice);
  // The damage flag is global and would otherwise stay set for the tests that follow.
  DataFilesDamaged = false;
}

}  // namespace
