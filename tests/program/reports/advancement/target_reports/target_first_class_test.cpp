// The Target First Class report over the report unit: the requirement group
// as the buttons and lists leave it, the heads and summary labels, and page
// dumps of a skill group, ranks on pages of their own and every requirement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_target_first_class_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Drives the Target First Class dialog with scripted clicks and checks the selection, the caption,
// the page dump and the preferences stored. A script is registered first and runs inside DoModal.
// Tests of limits and of who is listed skip the dialog, fill the choices struct and call the
// builder. The built report stays in globals such as Table and Header, so they are read before
// another report replaces them. Requirement indexes run on from rank to rank, and many of the
// expected numbers follow from that.
constexpr UINT IDC_CITIZENSHIP = 1289, IDC_OUTDOOR = 2162, IDC_FITNESS = 1657, IDC_CLEAR = 2482;
constexpr UINT IDC_JOINING_LIST = 1903, IDC_TENDERFOOT_LIST = 3217, IDC_SECOND_CLASS_LIST = 2607;
constexpr UINT IDC_FIRST_CLASS_LIST = 1655, IDC_JOINING = 1902, IDC_TENDERFOOT = 3216, IDC_SECOND_CLASS = 2606;
constexpr UINT IDC_FIRST_CLASS = 1654, IDC_BY_RANK = 2649, IDC_RANKS = 2399, IDC_SEPARATE_PAGES = 2616;
constexpr UINT IDC_INCLUDE_COMPLETED = 1112, IDC_DESCRIPTIONS = 1504, IDC_SORT_BY_NEEDING = 2117;
constexpr UINT IDC_PATROLS = 2243, IDC_ALPHABETICAL = 2646;

std::string FirstClassGolden(const char* name) {
  return std::string("tests/program/reports/advancement/target_reports/goldens/first_class_") + name + ".txt";
}

class TargetFirstClassTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so that the ranks set below are laid over its data.
    ReportUnitTest::SetUp();
    ScoutIndex.Rank[kScout] = 1;
    ScoutIndex.Rank[kStar] = STAR_SLOT;
    ScoutIndex.Rank[kPalm] = ScoutIndex.Rank[kAllPalms] = EAGLE_SLOT;
  }

  // Runs the dialog: choose sets the choices, then OK shows the report,
  // whose page dump is returned.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepTargetFirstClass>(choose);
  }

  // The "# Need" entry after a requirement's label in the summary.
  static std::string NeedingCount(const std::string& dump, const char* label) {
    // The quotes make the label match an entire cell and not a piece of some longer text.
    const size_t at = dump.find(std::string("\"") + label + "\"");
    // A missing label gives an empty string, which equals no expected count, so the caller's check
    // fails.
    if (at == std::string::npos) return {};
    // For a row such as "T1." | "text" | "4" this finds the separator before the description. The
    // next line skips its 3 characters, finds the second separator, then the opening quote, and
    // steps past it, so the result is 4.
    const size_t description = dump.find(" | ", at + 1);
    const size_t count = dump.find('"', dump.find(" | ", description + 3)) + 1;
    return dump.substr(count, dump.find('"', count) - count);
  }

  // Adds up the selected lines of all four rank lists, because a skill group picks lines from
  // several of them.
  static int SelectedCount(CHeadlessUser& user) {
    int selected = 0;
    for (UINT id : {IDC_JOINING_LIST, IDC_TENDERFOOT_LIST, IDC_SECOND_CLASS_LIST, IDC_FIRST_CLASS_LIST})
      selected += static_cast<const CListBox*>(user.Item(id))->GetSelCount();
    return selected;
  }
};

TEST_F(TargetFirstClassTest, TheListsHoldEachRanksRequirements) {
  ExpectDialog(CRepTargetFirstClass::IDD, [](CHeadlessUser& user) {
    // The four sizes add up to 76, the number of columns when everything is selected.
    EXPECT_EQ(user.Items(IDC_JOINING_LIST).size(), 10u);
    EXPECT_EQ(user.Items(IDC_TENDERFOOT_LIST).size(), 18u);
    EXPECT_EQ(user.Items(IDC_SECOND_CLASS_LIST).size(), 23u);
    EXPECT_EQ(user.Items(IDC_FIRST_CLASS_LIST).size(), 25u);
    EXPECT_EQ(user.Items(IDC_JOINING_LIST)[8], "9.\tPamphlet Exercises");
    EXPECT_EQ(user.Items(IDC_RANKS), (std::vector<CString>{" All Ranks", "2nd Class", "Tenderfoot", "Scout", ""}));
    user.Click(IDC_INCLUDE_COMPLETED);
    // Including completed scouts brings in the higher ranks, so the list grows from 5 entries to
    // 9, with Eagle right after " All Ranks".
    EXPECT_EQ(user.Items(IDC_RANKS).size(), 9u);
    EXPECT_EQ(user.Items(IDC_RANKS)[1], "Eagle");
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDC_DESCRIPTIONS);
    EXPECT_FALSE(user.IsEnabled(IDC_SORT_BY_NEEDING));
    user.Click(IDCANCEL);
  });
  CRepTargetFirstClass dialog(nullptr);
  dialog.DoModal();
}

TEST_F(TargetFirstClassTest, TheRequirementGroupFollowsTheClicks) {
  struct Case {
    const char* name;
    std::function<void(CHeadlessUser&)> clicks;
    const char* caption;
    int selected;
  };
  // Skill groups and ranks add to the selection: 29 outdoor and 13 citizenship lines make 42, and
  // 29 with the 10 joining lines make 39. A second click on a rank takes its lines away again,
  // while a second click on a skill group changes nothing. The caption names a group only while
  // the selection is exactly that one group; after Clear, a single rank is named again, with its
  // 25 lines alone.
  const Case cases[] = {
      {"a skill group", [](CHeadlessUser& u) { u.Click(IDC_OUTDOOR); },
       "Target First Class (Outdoor Skills Reqt's)", 29},
      {"the same skill group twice", [](CHeadlessUser& u) { u.Click(IDC_CITIZENSHIP), u.Click(IDC_CITIZENSHIP); },
       "Target First Class (Citizenship / First Aid Reqt's)", 13},
      {"two skill groups", [](CHeadlessUser& u) { u.Click(IDC_OUTDOOR), u.Click(IDC_CITIZENSHIP); },
       "Target First Class", 42},
      {"a list click after a skill group",
       [](CHeadlessUser& u) { u.Click(IDC_FITNESS), u.ToggleItem(IDC_FIRST_CLASS_LIST, 0); }, "Target First Class",
       16},
      {"a rank once", [](CHeadlessUser& u) { u.Click(IDC_TENDERFOOT); }, "Target First Class (Tenderfoot Reqt's)",
       18},
      {"a rank twice", [](CHeadlessUser& u) { u.Click(IDC_TENDERFOOT), u.Click(IDC_TENDERFOOT); },
       "Target First Class", 0},
      {"a rank after a skill group", [](CHeadlessUser& u) { u.Click(IDC_OUTDOOR), u.Click(IDC_JOINING); },
       "Target First Class", 39},
      {"every line of all lists",
       [](CHeadlessUser& u) {
         for (UINT id : {IDC_JOINING, IDC_TENDERFOOT, IDC_SECOND_CLASS, IDC_FIRST_CLASS}) u.Click(id);
       },
       "Target First Class", 76},
      {"cleared", [](CHeadlessUser& u) { u.Click(IDC_SECOND_CLASS), u.Click(IDC_CLEAR), u.Click(IDC_FIRST_CLASS); },
       "Target First Class (First Class Reqt's)", 25},
  };
  for (const Case& c : cases) {
    // Each case opens a new dialog, so no selection carries over. Capturing by reference is sound
    // because DoModal runs the script within the same pass of the loop.
    ExpectDialog(CRepTargetFirstClass::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Target First Class");
      c.clicks(user);
      EXPECT_EQ(user.Caption(), c.caption) << c.name;
      EXPECT_EQ(SelectedCount(user), c.selected) << c.name;
      user.Click(IDCANCEL);
    });
    CRepTargetFirstClass dialog(nullptr);
    dialog.DoModal();
  }
}

TEST_F(TargetFirstClassTest, HeadsAndSummaryLabelsComeFromTheRequirementTexts) {
  // Tenderfoot opens with T1, T2, T3 and T4a, so T4a lies 3 past the rank's first index.
  const int t4a = AdvancementDefinitions().RankFirstReq[2] + 3;
  CString description;
  EXPECT_EQ(RequirementHead(t4a, false), "T4a");
  // The flag asks for the summary form, which ends in a period and can also hand back the
  // description.
  EXPECT_EQ(RequirementHead(t4a, true, &description), "T4a.");
  EXPECT_EQ(description, "Demo Whip/Fuse Rope");
  EXPECT_EQ(RequirementHead(8, false), "J9");
  EXPECT_EQ(RequirementHead(51, false), "F1");
  EXPECT_EQ(RequirementHead(28, false), "S1a");
}

TEST_F(TargetFirstClassTest, OutdoorSkillsNameTheReport) {
  const std::string dump = Report([](CHeadlessUser& user) { user.Click(IDC_OUTDOOR); });
  report_test::ExpectGoldenAt(FirstClassGolden("outdoor_skills"), dump);
  EXPECT_STREQ(::Header.Subtitle, "Outdoor Skills Reqts");
  EXPECT_EQ(::Table.Columns, 29);
  // The style-2 rules close the Tenderfoot (T1-T5, T11: 7) and 2nd Class (10) columns.
  EXPECT_EQ(::Table.Rule[6], 2);
  // Columns count from 0, so the 7 Tenderfoot ones are 0 to 6 and the 10 after them end at 16.
  EXPECT_EQ(::Table.Rule[16], 2);
  // The last 12 columns, 17 to 28, end the table and get no closing rule.
  EXPECT_EQ(::Table.Rule[28], 0);
}

TEST_F(TargetFirstClassTest, RanksOnPagesOfTheirOwnWithTheMostNeededFirst) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_CITIZENSHIP);
    user.Click(IDC_BY_RANK);
    // The separate pages box is disabled when the dialog opens and becomes available only once a
    // grouping is chosen, so the order of these clicks matters.
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDC_SEPARATE_PAGES);
    user.Click(IDC_SORT_BY_NEEDING);
  });
  report_test::ExpectGoldenAt(FirstClassGolden("by_rank_pages"), dump);
  EXPECT_EQ(Preferences.TargetFirstClass.OrderChoice, 2);
  EXPECT_EQ(Preferences.TargetFirstClass.GroupPerPage, 1);
  EXPECT_EQ(Preferences.TargetFirstClass.SortByScoutsNeeding, 1);
}

TEST_F(TargetFirstClassTest, TheSummaryPutsTheMostNeededFirstAndKeepsTheColumns) {
  // Adams needs every Tenderfoot requirement, Baker all but T1-T4a and T5.
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_TENDERFOOT);
    user.Click(IDC_SORT_BY_NEEDING);
  });
  // Sorting by need reorders the summary alone; the table's columns stay in requirement order.
  EXPECT_STREQ(::Table.Heading[0], "T1");
  const size_t t1 = dump.find("\"T1.\""), t4b = dump.find("\"T4b.\""), t6 = dump.find("\"T6.\"");
  ASSERT_NE(t1, std::string::npos) << dump;
  // Adams and Baker both lack T4b and T6, which tie and keep their requirement order. Only Adams
  // lacks T1, so it comes after them.
  EXPECT_LT(t4b, t6);
  EXPECT_LT(t6, t1);
  EXPECT_EQ(Preferences.TargetFirstClass.SortByScoutsNeeding, 1);
}

TEST_F(TargetFirstClassTest, EveryRequirementPrintsLandscape) {
  const std::string dump = Report([](CHeadlessUser& user) {
    for (UINT id : {IDC_JOINING, IDC_TENDERFOOT, IDC_SECOND_CLASS, IDC_FIRST_CLASS}) user.Click(id);
    user.Click(IDC_INCLUDE_COMPLETED);
  });
  report_test::ExpectGoldenAt(FirstClassGolden("every_requirement"), dump);
  EXPECT_EQ(::Table.Columns, 76);
  // The :: is needed because the fixture's own Report function hides the global of that name.
  EXPECT_GT(::Report.PageWidth, ::Report.PageHeight);
}

TEST_F(TargetFirstClassTest, FortyRequirementsPrintPortraitFortyOneLandscape) {
  // These two counts sit on either side of the switch: 40 columns must still fit upright, and one
  // more turns the page.
  for (int count : {40, 41}) {
    TARGET_FIRST_CLASS_CHOICES choices;
    for (int e = 0; e < count; ++e) choices.requirements.push_back(e);
    ASSERT_TRUE(BuildTargetFirstClass(choices));
    EXPECT_EQ(::Report.PageWidth > ::Report.PageHeight, count == 41) << count;
  }
}

TEST_F(TargetFirstClassTest, AScoutWithEveryChosenRequirementIsListedOnlyWhenAsked) {
  // Baker has T1 to T4a; Clark (Star) is left out unless asked.
  const int first = AdvancementDefinitions().RankFirstReq[2];
  for (int includeCompleted : {0, 1}) {
    TARGET_FIRST_CLASS_CHOICES choices;
    // T1, T2, T3 and T4a, exactly the ones Baker has, so nothing chosen is left for him to do.
    choices.requirements = {first, first + 1, first + 2, first + 3};
    choices.includeCompleted = includeCompleted;
    ASSERT_TRUE(BuildTargetFirstClass(choices));
    const std::string dump = report_test::Dump();
    EXPECT_EQ(dump.find("Baker, Carl") != std::string::npos, includeCompleted == 1) << dump;
    EXPECT_EQ(dump.find("Clark, Dan") != std::string::npos, includeCompleted == 1) << dump;
    EXPECT_NE(dump.find("Adams, Ben"), std::string::npos);
    // Adams alone needs T1, or the three listed scouts past First Class too.
    EXPECT_EQ(NeedingCount(dump, "T1."), includeCompleted ? "4" : "1") << dump;
  }
}

TEST_F(TargetFirstClassTest, NothingSelectedIsRefused) {
  ExpectDialog(CRepTargetFirstClass::IDD, [](CHeadlessUser& user) {
    // The answer is queued before the click, because the message box opens while OK is being
    // handled.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refusal must leave the dialog open for another choice, so the script has to cancel it
    // itself.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepTargetFirstClass dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No requirements selected"}));
}

}  // namespace
