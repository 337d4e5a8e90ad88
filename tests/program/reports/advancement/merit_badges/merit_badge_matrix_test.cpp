// The Merit Badge Matrix over the report unit with badges: the Eagle set
// alphabetically and by patrol on pages of their own as page dumps, the
// marks, the paper by column count, the 65-badge limit and the selection
// remembered by list position.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Checks the badge matrix in two ways: through its dialog, for the choices, limits and remembered
// selection, and through the builder alone, for the marks and the paper. Both ways fill the global
// Report and Table, which the tests read after the run next to the page dump. The dialog works
// with positions in its badge list, counted from 0, whereas the builder takes badge numbers, which
// start at 1 here; the two must not be mixed. Choices are kept in Preferences.MeritBadgeMatrix,
// with one flag for each list position.
constexpr UINT IDC_BADGES = 1720, IDC_EAGLE_BADGES = 1721, IDC_ALPHABETICAL = 1722, IDC_BY_PATROL = 1723,
               IDC_PATROLS = 1724, IDC_SEPARATE_PAGES = 1725, IDC_INCLUDE_RANK = 1726, IDC_SHORT_NAMES = 1727,
               IDC_VERTICAL = 1728, IDC_HORIZONTAL = 1729;

// Adds both the folder and the matrix_ prefix, so "marks" stands for matrix_marks.txt.
std::string MatrixGolden(const char* name) {
  return std::string("tests/program/reports/advancement/merit_badges/goldens/matrix_") + name + ".txt";
}

class MeritBadgeMatrixTest : public MeritBadgesTest {
 protected:
  // Binds the shared dialog runner to this report, so a test gives its clicks and gets the page
  // dump back.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepMeritBadgeMatrix>(choose);
  }

  // The builder alone over the Hawks (Clark and Davis), one column per badge.
  static std::string HawksMatrix(std::vector<int> badges, int portraitOnly) {
    MERIT_BADGE_MATRIX_CHOICES choices;
    choices.badges = std::move(badges);
    choices.sortMode = 1;
    choices.patrol = kHawks;
    // In patrol order the row "Scouts Needing Badge:" comes with separate pages, and the check of
    // the marks reads that row.
    choices.separatePages = 1;
    choices.portraitOnly = portraitOnly;
    EXPECT_TRUE(BuildMeritBadgeMatrix(choices));
    return report_test::Dump();
  }

  // Gives the badge numbers 1 to count, so 3 gives 1, 2, 3; it serves where the number of columns
  // matters and not which badges they are.
  static std::vector<int> FirstBadges(int count) {
    std::vector<int> badges;
    for (int badge = 1; badge <= count; ++badge) badges.push_back(badge);
    return badges;
  }
};

TEST_F(MeritBadgeMatrixTest, TheEagleSetAlphabeticallyInItsOwnOrderWithItsGroupsRuledApart) {
  const std::string dump = Report([](CHeadlessUser& user) {
    // The patrol list and separate pages belong to the patrol order, so both are locked while the
    // dialog stands at alphabetical.
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    EXPECT_EQ(user.Checked(IDC_SHORT_NAMES), BST_CHECKED);
    user.Click(IDC_EAGLE_BADGES);
    EXPECT_EQ(SelectedEntries(user, IDC_BADGES).size(), 15u);
  });
  report_test::ExpectGoldenAt(MatrixGolden("eagle_alphabetical"), dump);
  EXPECT_STREQ(::Report.Legend, "( *Badge In Progress )");
  // Remembered by list position: the 15 entries of the list that hold them.
  int selected = 0;
  for (int32_t flag : Preferences.MeritBadgeMatrix.Badge) selected += flag;
  EXPECT_EQ(selected, 15);
}

TEST_F(MeritBadgeMatrixTest, TheEagleSetByPatrolOnPagesOfTheirOwnWithRanks) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_EAGLE_BADGES);
    user.Click(IDC_BY_PATROL);
    EXPECT_TRUE(user.IsEnabled(IDC_PATROLS));
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{" All Patrols", "Eagles", "Hawks"}));
    user.Click(IDC_SEPARATE_PAGES);
    user.Click(IDC_INCLUDE_RANK);
  });
  report_test::ExpectGoldenAt(MatrixGolden("eagle_by_patrol_pages"), dump);
  EXPECT_EQ(Preferences.MeritBadgeMatrix.OrderChoice, 1);
  EXPECT_EQ(Preferences.MeritBadgeMatrix.GroupPerPage, 1);
  EXPECT_EQ(Preferences.MeritBadgeMatrix.Setting, 1);
}

TEST_F(MeritBadgeMatrixTest, PatrolsWithoutPagesOfTheirOwnFollowEachOtherWithoutSummaries) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_EAGLE_BADGES);
    user.Click(IDC_BY_PATROL);
  });
  // The same choices with separate pages do print this row, so its absence comes from letting the
  // patrols run on.
  EXPECT_EQ(dump.find("Scouts Needing Badge:"), std::string::npos) << dump;
  EXPECT_LT(dump.find("\"Eagles\""), dump.find("\"Hawks\"")) << dump;
  EXPECT_LT(dump.find("\"Hawks\""), dump.find("Evans"));  // in no patrol: the last group
}

TEST_F(MeritBadgeMatrixTest, AnEarnedBadgeShowsXEvenWhenStartedAndOneInProgressAStar) {
  const std::string dump = HawksMatrix({1, 9, 11, 61}, 0);
  // Clark: Camping earned (and started), Personal Management started.
  EXPECT_EQ(RowCells(dump, "Clark, Dan"), (std::vector<std::string>{"X", "", "*", ""}));
  EXPECT_EQ(RowCells(dump, "Davis, Eli"), (std::vector<std::string>{"X", "*", "X", ""}));
  // Counts the scouts without an X, so a badge in progress is still needed. For badge 9 Clark has
  // nothing and Davis a star, which makes 2; for badge 11 Clark has a star and Davis an X, which
  // makes 1.
  EXPECT_EQ(RowCells(dump, "Scouts Needing Badge:"), (std::vector<std::string>{"0", "2", "1", "2"}));
  report_test::ExpectGoldenAt(MatrixGolden("marks"), dump);
}

TEST_F(MeritBadgeMatrixTest, FortyColumnsPrintPortraitFortyOneLandscapeUnlessPortraitIsAsked) {
  struct Case {
    int columns, portraitOnly;
    bool landscape;
  };
  // 40 and 41 stand on either side of the limit; the third case repeats 41 with portrait asked
  // for, which overrides the turn to landscape.
  for (const Case& c : {Case{40, 0, false}, Case{41, 0, true}, Case{41, 1, false}}) {
    const std::string dump = HawksMatrix(FirstBadges(c.columns), c.portraitOnly);
    EXPECT_EQ(::Report.PageWidth > ::Report.PageHeight, c.landscape) << c.columns;
    // The third case has no golden of its own. Being portrait, it would pick the 40-column file
    // and be compared with the wrong number of columns.
    if (c.portraitOnly == 0)
      report_test::ExpectGoldenAt(MatrixGolden(c.landscape ? "41_landscape" : "40_portrait"), dump);
  }
}

TEST_F(MeritBadgeMatrixTest, SixtyFiveBadgesBuildSixtySixAreRefused) {
  ExpectDialog(CRepMeritBadgeMatrix::IDD, [](CHeadlessUser& user) {
    // Entries 0 to 65 make 66, one over the limit, so the OK that follows brings up the message
    // and leaves the dialog open.
    for (int entry = 0; entry < 66; ++entry) user.ToggleItem(IDC_BADGES, entry);
    user.Click(IDOK);
    // Taking the last entry off again leaves 65. The viewer is expected only from here on, as the
    // first OK must not reach it.
    user.ToggleItem(IDC_BADGES, 65);
    ExpectReportViewer([] { EXPECT_NE(report_test::Dump().find("Scouts Needing Badge:"), std::string::npos); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // The answer has to be waiting before DoModal, since the box appears while the dialog is
  // running.
  QueueMessageBoxAnswer(IDOK);
  CRepMeritBadgeMatrix dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"You may select a maximum of 65 badges.", "Info"}}));
  // Counts what was remembered in the end: the 65 badges of the report that was built, not the 66
  // refused before.
  int selected = 0;
  for (int32_t flag : Preferences.MeritBadgeMatrix.Badge) selected += flag;
  EXPECT_EQ(selected, 65);
}

TEST_F(MeritBadgeMatrixTest, NoBadgeChosenIsRefused) {
  ExpectDialog(CRepMeritBadgeMatrix::IDD, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refusal must leave the dialog open, so that the user can still choose a badge.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepMeritBadgeMatrix dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Merit Badges selected."}));
}

TEST_F(MeritBadgeMatrixTest, TheSelectionComesBackByListPositionAndTheHeadsStartVertical) {
  ExpectDialog(CRepMeritBadgeMatrix::IDD, [&](CHeadlessUser& user) {
    for (int entry : {2, 7, 30}) user.ToggleItem(IDC_BADGES, entry);
    user.Click(IDC_HORIZONTAL);
    user.Click(IDC_SHORT_NAMES);
    ExpectReportViewer([] {});
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepMeritBadgeMatrix first(nullptr);
  first.DoModal();
  EXPECT_EQ(Preferences.MeritBadgeMatrix.ShortNames, 0);
  // A new dialog object opens next, so the selection it shows has to come from the preferences and
  // not from members of the first one.
  ExpectDialog(CRepMeritBadgeMatrix::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(SelectedEntries(user, IDC_BADGES), (std::vector<int>{2, 7, 30}));
    // Horizontal was chosen the first time, yet the heads are vertical again: their direction is
    // not carried over, while the short names choice is.
    EXPECT_EQ(user.Checked(IDC_VERTICAL), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SHORT_NAMES), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepMeritBadgeMatrix second(nullptr);
  second.DoModal();
}

TEST_F(MeritBadgeMatrixTest, ChangingTheEagleSelectionPrintsTheListOrderWithoutItsRules) {
  std::vector<CString> items;
  Report([&items](CHeadlessUser& user) {
    items = user.Items(IDC_BADGES);
    user.Click(IDC_EAGLE_BADGES);
    // Entry 0 is not one of the Eagle badges, so the toggle adds it and 15 + 1 gives the 16
    // columns checked below. The selection is then no longer the plain Eagle set, and its special
    // order and rules no longer apply.
    user.ToggleItem(IDC_BADGES, 0);
    // Short names start checked, so this click turns them off and the headings can be compared
    // with the names in the list.
    user.Click(IDC_SHORT_NAMES);
  });
  // Full names without their "*", in the list's order, the added one first.
  ASSERT_EQ(::Table.Columns, 16);
  EXPECT_EQ(CString(::Table.Heading[0]), items[0]);
  EXPECT_STREQ(::Table.Heading[1], "Camping");
  EXPECT_STREQ(::Table.Heading[15], "Swimming");
  // The rules mark off the groups of the Eagle set; in list order there are no such groups, so
  // each column must have none.
  for (int32_t rule : ::Table.Rule) EXPECT_EQ(rule, 0);
}

TEST_F(MeritBadgeMatrixTest, AlphabeticallySetsThePatrolBackToAllAndClearsSeparatePages) {
  ExpectDialog(CRepMeritBadgeMatrix::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_BY_PATROL);
    user.Choose(IDC_PATROLS, "Hawks");
    user.Click(IDC_SEPARATE_PAGES);
    user.Click(IDC_ALPHABETICAL);
    // A patrol or separate pages left over from the patrol order would still be set, though
    // locked, so going back to alphabetical has to undo both.
    EXPECT_EQ(user.Selection(IDC_PATROLS), " All Patrols");
    EXPECT_EQ(user.Checked(IDC_SEPARATE_PAGES), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDCANCEL);
  });
  CRepMeritBadgeMatrix dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
