// The Venturing award reports over the report unit: the matrix's sectioned
// columns and legends, the history's choice of bronze awards, and the
// details' open sub-requirements; only Venturers are offered or printed.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/rep_venturing_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/venturing_awards/venturing_awards_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Drives the four Venturing dialogs through scripted users over the fixture's records and checks
// the dumped reports. RunReportDialog takes a script, which picks awards or members, and returns
// the report text; that text is compared with a golden file and then searched for the facts that
// matter to the test. The rest of the result is read from the global Report and Preferences, which
// a later run overwrites, so those checks stand right after the run they concern. Tests of the
// dialog alone register a script with ExpectDialog first and then call DoModal.
constexpr UINT IDC_AWARDS = 1760, IDC_INCLUDE_LEGEND = 1761, IDC_SCOUT_LIST = 1770, IDC_SELECT_ALL = 1771;
constexpr UINT IDC_ARTS = 1780, IDC_OUTDOOR = 1782, IDC_SPORTS = 1784, IDC_QUEST = 1785, IDC_TRUST = 1786,
               IDC_GOLD = 1787, IDC_SILVER = 1788, IDC_WITH_PROGRESS = 1789, IDC_PRIMARY = 1790,
               IDC_BRONZE_AWARDS = 1791, IDC_GOLD_SILVER = 1792;

// The path is relative, so the tests have to run from the directory that holds "tests".
std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/venturing_awards/goldens/") + name + ".txt";
}

// The search resumes one character after each hit, so overlapping matches would count separately.
// The part must not be empty, since an empty one matches at every position.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A click inverts the box, so it is sent only when the state differs. Callers thus need not know
// how the remembered preferences opened the dialog.
void SetChecked(CHeadlessUser& user, UINT id, bool on) {
  if ((user.Checked(id) == BST_CHECKED) != on) user.Click(id);
}

TEST_F(VenturingAwardsTest, TheOutdoorMatrixSetsTheCoreApartAndEndsWithBronzeAndRanger) {
  const std::string dump = RunReportDialog<CRepVenturingMatrix>([](CHeadlessUser& user) {
    // List positions are not the fixture's award numbers. Outdoor is award 3 but item 2, and Gold
    // (8) and Silver (9) share the last item, 7.
    EXPECT_EQ(user.Items(IDC_AWARDS),
              (std::vector<CString>{"Brnz Awd-Arts/Hobby", "Brnz Awd-Relig Life", "Brnz Awd-Outdoor/Ranger",
                                    "Brnz Awd-Sea Scout", "Brnz Awd-Sports", "Venturing Quest Award",
                                    "Venturing Trust Award", "Venturing Gold/Silver Awards"}));
    user.ChooseIndex(IDC_AWARDS, 2);
  });
  report_test::ExpectGoldenAt(Golden("outdoor_ranger_matrix"), dump);
  // Baker's record has its first twenty lines dated, so his absence shows that the Venturer mark
  // in the index decides who is printed, not the dates held.
  EXPECT_EQ(dump.find("Baker"), std::string::npos) << dump;
  const size_t davis = dump.find("\"Davis, Eli\"");
  ASSERT_NE(davis, std::string::npos);
  // The search is cut to Davis's own line. His nine marks are the eight core lines plus the line
  // before the award's last one, 8 + 1 = 9.
  EXPECT_EQ(Occurrences(dump.substr(davis, dump.find('\n', davis) - davis), "\"X\""), 9u);
}

TEST_F(VenturingAwardsTest, GoldAndSilverShareOneRowPerVenturer) {
  const std::string dump = RunReportDialog<CRepVenturingMatrix>([](CHeadlessUser& user) {
    // Item 7 covers two awards. Davis has every Gold line dated and the first Silver line, so his
    // one row carries both.
    user.ChooseIndex(IDC_AWARDS, 7);
  });
  report_test::ExpectGoldenAt(Golden("gold_silver_matrix"), dump);
}

TEST_F(VenturingAwardsTest, TheTrustLegendKeepsItsSectionHeadingsAndTheLegendCanBeLeftOut) {
  const std::string trust = RunReportDialog<CRepVenturingMatrix>([](CHeadlessUser& user) {
    user.ChooseIndex(IDC_AWARDS, 6);
  });
  EXPECT_NE(trust.find("Respecting Beliefs of Others (RO)"), std::string::npos) << trust;
  EXPECT_NE(trust.find("\"Crew Review\""), std::string::npos);
  const std::string bare = RunReportDialog<CRepVenturingMatrix>([](CHeadlessUser& user) {
    user.ChooseIndex(IDC_AWARDS, 6);
    // The click is a toggle and relies on the box opening checked. The cleared box is also
    // expected in the preferences afterwards.
    user.Click(IDC_INCLUDE_LEGEND);
  });
  EXPECT_EQ(bare.find("Respecting Beliefs"), std::string::npos);
  EXPECT_EQ(Preferences.VenturingMatrix.IncludeLegend, 0);
}

TEST_F(VenturingAwardsTest, TheHistoryForcesThePrimaryBronzeAndTakesABronzeDatedOnlyOnCompletion) {
  const std::string dump = RunReportDialog<CRepVenturingHistory>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST), (std::vector<CString>{"Clark, Dan", "Davis, Eli", "Ford, Gus"}));
    user.Click(IDC_SELECT_ALL);
    // Everyone is selected first, then item 2, Ford, is taken out again, which leaves Clark and
    // Davis.
    user.ToggleItem(IDC_SCOUT_LIST, 2);
    // The loop needs the five bronze boxes to have consecutive ids, 1780 to 1784. Outdoor alone is
    // left off, so any Outdoor section must come from the primary bronze choice.
    for (UINT id = IDC_ARTS; id <= IDC_SPORTS; ++id) SetChecked(user, id, id != IDC_OUTDOOR);
    SetChecked(user, IDC_WITH_PROGRESS, true);
    SetChecked(user, IDC_PRIMARY, true);
    SetChecked(user, IDC_QUEST, false);
    SetChecked(user, IDC_TRUST, false);
    SetChecked(user, IDC_GOLD, true);
    SetChecked(user, IDC_SILVER, false);
  });
  report_test::ExpectGoldenAt(Golden("history_primary_bronze"), dump);
  EXPECT_EQ(Occurrences(dump, "Brnz Awd-Outdoor/Ranger"), 1u) << dump;  // Davis's primary bronze only
  // Davis's by its completion line alone; Clark's new record has no primary
  // bronze, so nothing is forced on him.
  EXPECT_EQ(Occurrences(dump, "Brnz Awd-Arts/Hobby"), 1u);
  // Its box was ticked, but neither Clark nor Davis has a date on any of its lines.
  EXPECT_EQ(dump.find("Brnz Awd-Relig Life"), std::string::npos);
  EXPECT_TRUE(::Report.PerMember);
  EXPECT_STREQ(::Report.OutputName, "VEN_IHR");
  // The stored choice follows the box as the user left it, although the report printed Outdoor for
  // Davis.
  EXPECT_EQ(Preferences.VenturingHistory.OutdoorRanger, 0);
  EXPECT_EQ(Preferences.VenturingHistory.SilverAward, 0);
}

TEST_F(VenturingAwardsTest, NoBronzeBoxDisablesTheProgressBoxAndEachToggleWorksBothWays) {
  ExpectDialog(CRepVenturingHistory::IDD, [](CHeadlessUser& user) {
    for (UINT id = IDC_ARTS; id <= IDC_SPORTS; ++id) SetChecked(user, id, true);
    SetChecked(user, IDC_WITH_PROGRESS, true);
    // All five boxes were just set, so one click on each clears them.
    for (UINT id = IDC_ARTS; id <= IDC_SPORTS; ++id) user.Click(id);
    EXPECT_EQ(user.Checked(IDC_WITH_PROGRESS), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_WITH_PROGRESS));
    // A single bronze box is enough to bring the progress box back.
    user.Click(IDC_SPORTS);
    EXPECT_TRUE(user.IsEnabled(IDC_WITH_PROGRESS));
    user.Click(IDCANCEL);
  });
  CRepVenturingHistory first(nullptr);
  first.DoModal();

  // Every box on at opening: the toggles first turn their boxes off.
  for (int32_t* option : {&Preferences.VenturingHistory.ArtsHobbies, &Preferences.VenturingHistory.ReligiousLife,
                          &Preferences.VenturingHistory.OutdoorRanger, &Preferences.VenturingHistory.SeaScout,
                          &Preferences.VenturingHistory.Sports, &Preferences.VenturingHistory.GoldAward,
                          &Preferences.VenturingHistory.SilverAward})
    *option = 1;
  // The preferences are changed before this second dialog is constructed, so that it opens with
  // those boxes on.
  ExpectDialog(CRepVenturingHistory::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_BRONZE_AWARDS);
    for (UINT id = IDC_ARTS; id <= IDC_SPORTS; ++id) EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
    EXPECT_FALSE(user.IsEnabled(IDC_WITH_PROGRESS));
    user.Click(IDC_BRONZE_AWARDS);
    for (UINT id = IDC_ARTS; id <= IDC_SPORTS; ++id) EXPECT_EQ(user.Checked(id), BST_CHECKED) << id;
    EXPECT_TRUE(user.IsEnabled(IDC_WITH_PROGRESS));
    user.Click(IDC_GOLD_SILVER);
    EXPECT_EQ(user.Checked(IDC_GOLD), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_SILVER), BST_UNCHECKED);
    user.Click(IDC_GOLD_SILVER);
    EXPECT_EQ(user.Checked(IDC_GOLD), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SILVER), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  CRepVenturingHistory second(nullptr);
  second.DoModal();
}

TEST_F(VenturingAwardsTest, AnEmptyChoiceOfVenturersIsNamedAsSuch) {
  ExpectDialog(CRepVenturingHistory::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_SCOUT_LIST, 0);
    // The answer is queued before the click, because the message box opens while OK is being
    // handled. The dialog stays open after it, hence the Cancel.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepVenturingHistory dialog(nullptr);
  dialog.DoModal();
  ASSERT_FALSE(RecordedMessageBoxes().empty());
  EXPECT_EQ(RecordedMessageBoxes().back().text, "No Scouts selected.");
}

TEST_F(VenturingAwardsTest, TheDetailsListOpenSubRequirementsUnderTheirRequirements) {
  const std::string gold = RunReportDialog<CRepVenturingGold>([](CHeadlessUser& user) {
    user.Click(IDC_SELECT_ALL);
    user.ToggleItem(IDC_SCOUT_LIST, 2);
  });
  report_test::ExpectGoldenAt(Golden("gold_details"), gold);
  // The line appears once for each member printed, Clark and Davis, whether or not he has Gold
  // dates.
  EXPECT_EQ(Occurrences(gold, "(Where applicable, open sub-requirements are listed)"), 2u) << gold;
  EXPECT_STREQ(::Report.OutputName, "GOLD");

  const std::string quest = RunReportDialog<CRepVenturingQuest>([](CHeadlessUser& user) {
    // Davis's Quest record covers three cases: the first line dated, the second with one
    // sub-requirement done, the third with forty marked.
    user.Choose(IDC_SCOUT_LIST, "Davis, Eli");
  });
  report_test::ExpectGoldenAt(Golden("quest_details"), quest);

  const std::string ranger = RunReportDialog<CRepVenturingRanger>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST), (std::vector<CString>{"Clark, Dan", "Davis, Eli", "Ford, Gus"}));
    user.Choose(IDC_SCOUT_LIST, "Davis, Eli");
  });
  report_test::ExpectGoldenAt(Golden("outdoor_ranger_details"), ranger);
  EXPECT_STREQ(::Report.OutputName, "RANGER");
}

}  // namespace
