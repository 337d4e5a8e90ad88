// The Sea Scout and Varsity award reports over the report unit: the matrices
// with their completion columns and legends, the histories in their two
// columns (every Varsity pin printed), only the program's scouts, and the
// Varsity matrix sharing its sort with the Merit Badge Matrix.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"
#include "program/reports/advancement/rep_program_awards_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/program_awards/program_awards_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Runs the four award dialogs with scripted input and checks their dumps, saved Preferences and
// the fields left in the global Report. The two matrix dialogs share control ids here, as do the
// two histories. Which scouts appear depends on the program flags in ScoutIndex, so the fixture
// gives Baker Sea Scout dates without the flag. The Varsity matrix keeps its sort in the Merit
// Badge Matrix's preferences, which is why one test opens both dialogs in turn.
constexpr UINT IDC_AWARDS = 1760, IDC_INCLUDE_LEGEND = 1761, IDC_ALPHABETICAL = 1764, IDC_BY_SQUAD = 1765,
               IDC_SQUADS = 1766, IDC_SEPARATE_PAGES = 1767, IDC_SCOUT_LIST = 1770, IDC_SELECT_ALL = 1771,
               IDC_HISTORY_BY_SQUAD = 1773, IDC_HISTORY_SQUADS = 1774;
// Controls of the Merit Badge Matrix dialog, needed only where the shared sort is tested.
constexpr UINT IDC_MB_ALPHABETICAL = 1722, IDC_MB_BY_PATROL = 1723, IDC_MB_SEPARATE_PAGES = 1725,
               IDC_MB_EAGLE_BADGES = 1721;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/program_awards/goldens/") + name + ".txt";
}

// Counts overlapping matches too, because the search resumes one character after the last hit:
// "aa" occurs twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using SeaScoutAwardsTest = ProgramAwardsTest;
using VarsityAwardsTest = ProgramAwardsTest;

TEST_F(SeaScoutAwardsTest, TheMatrixMarksDatedRequirementsAndListsOnlySeaScouts) {
  const std::string dump = RunReportDialog<CRepSeaScoutMatrix>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_AWARDS), (std::vector<CString>{"Apprentice", "Ordinary", "Able", "Quartermaster"}));
    EXPECT_EQ(user.Checked(IDC_INCLUDE_LEGEND), BST_CHECKED);
    user.ChooseIndex(IDC_AWARDS, 2);
  });
  // Able: Clark's first requirement dated, the second waived, not complete.
  report_test::ExpectGoldenAt(Golden("sea_scout_matrix_able"), dump);
  // Baker's record holds ten dated requirements, so his absence shows that the program flag
  // decides and not the record.
  EXPECT_EQ(dump.find("Baker"), std::string::npos) << dump;
}

TEST_F(SeaScoutAwardsTest, TheCompleteColumnFollowsTheCompletionDateAndTheLegendCanBeLeftOut) {
  const std::string dump = RunReportDialog<CRepSeaScoutMatrix>([](CHeadlessUser& user) {
    // The box is checked when the dialog opens, so this click clears it. No award is chosen, which
    // leaves the first one, Apprentice.
    user.Click(IDC_INCLUDE_LEGEND);
  });
  EXPECT_EQ(dump.find("Ship Admission"), std::string::npos) << dump;
  EXPECT_EQ(Preferences.SeaScoutMatrix.IncludeLegend, 0);
  // Apprentice: Clark complete (an "X" in every column), Davis three of ten.
  const size_t clark = dump.find("\"Clark, Dan\"");
  const size_t davis = dump.find("\"Davis, Eli\"");
  // substr throws when it starts at npos, so both rows must be found before their marks are
  // counted.
  ASSERT_NE(clark, std::string::npos);
  ASSERT_NE(davis, std::string::npos);
  // Looks only from the scout's name to the end of that line, which is his table row. The quotes
  // limit the count to cells holding nothing but X.
  const auto marks = [&](size_t at) { return Occurrences(dump.substr(at, dump.find('\n', at) - at), "\"X\""); };
  EXPECT_EQ(marks(clark), 10u);
  EXPECT_EQ(marks(davis), 3u);
}

TEST_F(SeaScoutAwardsTest, TheHistoryPutsApprenticeAndOrdinaryLeftAbleAndQuartermasterRight) {
  const std::string dump = RunReportDialog<CRepSeaScoutHistory>([](CHeadlessUser& user) {
    // Sea Scouts only; the current scout (Baker) is not one, so the first is chosen.
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST), (std::vector<CString>{"Clark, Dan", "Davis, Eli"}));
    EXPECT_GT(static_cast<const CListBox*>(user.Item(IDC_SCOUT_LIST))->GetSel(0), 0);
  });
  report_test::ExpectGoldenAt(Golden("sea_scout_history"), dump);
  // Clark's second Able requirement stores this word in place of a date, and it is printed as it
  // stands. Requirements without a date print as blanks to fill in.
  EXPECT_NE(dump.find("\"Waived\""), std::string::npos);
  EXPECT_NE(dump.find("\"__/__/__\""), std::string::npos);
  // Split per scout for e-mailing, as the Varsity and Venturing histories.
  EXPECT_NE(dump.find("member: \"Clark, Dan\""), std::string::npos) << dump;
  EXPECT_TRUE(::Report.PerMember);
  EXPECT_STREQ(::Report.OutputName, "SEA_IHR");
}

TEST_F(SeaScoutAwardsTest, AHistoryWithoutAScoutChosenIsRefused) {
  ExpectDialog(CRepSeaScoutHistory::IDD, [](CHeadlessUser& user) {
    // The dialog opens with the first scout selected, so one toggle leaves nobody chosen.
    user.ToggleItem(IDC_SCOUT_LIST, 0);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepSeaScoutHistory dialog(nullptr);
  dialog.DoModal();
  // Calling back() on an empty list is undefined, so a missing message has to stop the test here.
  ASSERT_FALSE(RecordedMessageBoxes().empty());
  EXPECT_EQ(RecordedMessageBoxes().back().text, "No Scouts selected.");
}

TEST_F(VarsityAwardsTest, TheDenaliMatrixEndsWithTheBoardOfReview) {
  const std::string dump = RunReportDialog<CRepVarsityMatrix>([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_SQUADS));
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Entry 1 is the Denali Award, which the fixture completes for Davis and leaves undated for
    // Baker.
    user.ChooseIndex(IDC_AWARDS, 1);
  });
  report_test::ExpectGoldenAt(Golden("denali_matrix"), dump);
  EXPECT_EQ(dump.find("Clark"), std::string::npos) << dump;
}

TEST_F(VarsityAwardsTest, SquadsShareOneLegendUnlessEachHasItsPages) {
  // One choice of options and the number of legends expected from it. Baker is the Eagles' scout
  // and Davis the Hawks', so separate pages with a legend give two.
  struct Case {
    bool separatePages, legend;
    size_t legends;
  };
  for (const Case& c : {Case{false, true, 1}, Case{true, true, 2}, Case{true, false, 0}}) {
    const std::string dump = RunReportDialog<CRepVarsityMatrix>([&](CHeadlessUser& user) {
      user.Click(IDC_BY_SQUAD);
      EXPECT_EQ(user.Items(IDC_SQUADS), (std::vector<CString>{" All Squads", "Eagles", "Hawks"}));
      if (c.separatePages) user.Click(IDC_SEPARATE_PAGES);
      if (!c.legend) user.Click(IDC_INCLUDE_LEGEND);
    });
    // This phrase stands once in a legend, so counting it counts the legends.
    EXPECT_EQ(Occurrences(dump, "Varsity Letter Completed"), c.legends) << dump;
    EXPECT_LT(dump.find("\"Eagles\""), dump.find("\"Hawks\"")) << dump;
  }
}

TEST_F(VarsityAwardsTest, TheSortIsTheMeritBadgeMatrixsChoiceBothWays) {
  RunReportDialog<CRepVarsityMatrix>([](CHeadlessUser& user) {
    user.Click(IDC_BY_SQUAD);
    user.Click(IDC_SEPARATE_PAGES);
  });
  // The Varsity dialog has written into the Merit Badge Matrix's preferences, where 1 means
  // grouped and 0 alphabetical.
  EXPECT_EQ(Preferences.MeritBadgeMatrix.OrderChoice, 1);
  EXPECT_EQ(Preferences.MeritBadgeMatrix.GroupPerPage, 1);
  RunReportDialog<CRepMeritBadgeMatrix>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_MB_BY_PATROL), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_MB_SEPARATE_PAGES), BST_CHECKED);
    user.Click(IDC_MB_EAGLE_BADGES);
    user.Click(IDC_MB_ALPHABETICAL);
  });
  EXPECT_EQ(Preferences.MeritBadgeMatrix.OrderChoice, 0);
  // This last opening only looks at the controls and cancels, so no report is built. The
  // alphabetical order chosen in the other dialog must show here, with separate pages off again.
  ExpectDialog(CRepVarsityMatrix::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_ALPHABETICAL), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SEPARATE_PAGES), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepVarsityMatrix dialog(nullptr);
  dialog.DoModal();
}

TEST_F(VarsityAwardsTest, TheHistoryPrintsEveryPinAndTheActivityFields) {
  const std::string dump = RunReportDialog<CRepVarsityHistory>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST), (std::vector<CString>{"Baker, Carl", "Davis, Eli"}));
    // Baker, the current scout, starts out selected; the first toggle drops him and the second
    // adds Davis, who has the pins.
    user.ToggleItem(IDC_SCOUT_LIST, 0);
    user.ToggleItem(IDC_SCOUT_LIST, 1);
  });
  report_test::ExpectGoldenAt(Golden("varsity_history_35_pins"), dump);
  // Names are rebuilt in the fixture's format, Pin 01 to Pin 35. Only every other pin has a date,
  // so the undated ones must be printed as well.
  for (int pin = 1; pin <= kVarsityPins; ++pin) {
    char name[16];
    std::snprintf(name, sizeof name, "\"Pin %02d\"", pin);
    EXPECT_NE(dump.find(name), std::string::npos) << name;
  }
  // The fixture stores 1, 0, 5, 4 and 9 in the activity fields. The 1 prints as Advance, while 0
  // and the unknown 9 print as a blank line.
  EXPECT_NE(dump.find("\"Activity Leader  -  Advance\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Activity Leader  -  _________\""), std::string::npos);
  EXPECT_NE(dump.find("\"Activity Participation  -  _________\""), std::string::npos);  // stored 9
  EXPECT_TRUE(::Report.PerMember);
  EXPECT_STREQ(::Report.OutputName, "VAR_IHR");
}

TEST_F(VarsityAwardsTest, TheHistoryBySquadTakesTheChosenSquadOnly) {
  const std::string dump = RunReportDialog<CRepVarsityHistory>([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_HISTORY_SQUADS));
    user.Click(IDC_SELECT_ALL);
    // The squad list is disabled until this order is chosen, so the click has to come before the
    // choice. Baker was selected with the rest but is in the Eagles, so Hawks leaves Davis alone.
    user.Click(IDC_HISTORY_BY_SQUAD);
    user.Choose(IDC_HISTORY_SQUADS, "Hawks");
  });
  EXPECT_NE(dump.find("Davis"), std::string::npos);
  EXPECT_EQ(dump.find("Baker"), std::string::npos) << dump;
  // Unlike the matrix, the history keeps its order in preferences of its own.
  EXPECT_EQ(Preferences.VarsityHistory.OrderChoice, 1);
}

}  // namespace
