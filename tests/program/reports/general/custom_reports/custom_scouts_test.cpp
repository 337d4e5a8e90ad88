// The scouts' custom report: the ".crs" sort integers and file names, the
// catalogue's parent entries, the sort buttons, and the printed table
// grouped by patrol and by rank, by date of birth, with a family that
// cannot be read and with hidden dates of birth, against its goldens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/program/reports/report_dialog_scripts.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/reports/general/rep_custom_report_dlg.h"
#include "program/reports/layout_files.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace custom_scouts_test {

constexpr UINT IDC_REPORTS = 2416, IDC_SAVE = 2549, IDC_BY_NAME = 2646, IDC_BY_PATROL = 2648, IDC_BY_RANK = 2649,
               IDC_PATROLS = 2243, IDC_RANKS = 2399, IDC_SEPARATE_PAGES = 2616, IDC_TITLE = 3229;
// Line 1, columns 2 and 3.
constexpr UINT kField12 = 1872, kField13 = 1873;
// Catalogue codes.
enum { NAME = 1, HOME_ADDRESS = 2, HOME_PHONE = 4, DOB = 14, AGE = 15, RANK = 30, PATROL = 36, PARENT1_FULL = 38 };

std::string CustomGolden(const char* name) {
  return std::string("tests/program/reports/general/custom_reports/goldens/") + name + ".txt";
}

int32_t IntAt(const std::vector<unsigned char>& bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t b = 0; b < 4; ++b) value |= static_cast<uint32_t>(bytes[offset + b]) << (8 * b);
  return static_cast<int32_t>(value);
}

std::vector<unsigned char> LayoutFile(const char* name) {
  std::ifstream in(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CustomScoutsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    ScoutIndex.Rank[kScout] = 1;
    ScoutIndex.Rank[kStar] = 3;
    ScoutIndex.Rank[kPalm] = 7;
    ScoutIndex.Rank[kAllPalms] = 7;
    CopyText(ScoutIndex.RankDate[kPalm], "20230110");
  }
  static void Run(const DialogScript& script) { CancelReportDialog<CRepCustomScouts>(script); }
  static void SaveAs(CHeadlessUser& user, const char* name) { SaveLayoutNamed(user, IDC_SAVE, name); }
  static CUSTOM_REPORT_CHOICES Columns(std::initializer_list<int> lineOne) {
    CUSTOM_REPORT_CHOICES choices;
    int c = 0;
    for (int code : lineOne) choices.fields[0][c++] = code;
    return choices;
  }
};

// The parents' and relative's first-name entries follow the formal-name
// option; the second parent's entries repeat the first's.
TEST_F(CustomScoutsTest, TheCatalogueNamesTheParents) {
  const CUSTOM_CATALOGUE nick = ScoutCustomCatalogue(false);
  ASSERT_EQ(nick.names.size(), 83u);
  EXPECT_EQ(nick.names[37], "Parent #1 Nickname");
  EXPECT_EQ(nick.names[51], "Parent #2 Nickname");
  EXPECT_EQ(nick.names[64], "Parent #2 Occupation");
  EXPECT_EQ(nick.names[65], "Alt Parent Nickname");
  EXPECT_EQ(nick.names[82], "Alt Parent Occupation");
  EXPECT_EQ(nick.widths[51], 22);
  EXPECT_EQ(ScoutCustomCatalogue(true).names[65], "Alt Parent First Name");
  EXPECT_EQ(AdultCustomCatalogue().names.size(), 34u);
}

// Before any sort button the layout keeps -1 and reads back with none
// chosen; grouped by patrol on separate pages it keeps 2 and 1. A name with
// a dot is cut before it; the same name again is replaced without a word.
TEST_F(CustomScoutsTest, SortOrderAndNamesInTheLayoutFile) {
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_BY_NAME), BST_UNCHECKED);
    EXPECT_TRUE(user.IsEnabled(IDC_PATROLS));
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Text(CGetText::IDC_TEXT), " New Report");
      ask.Type(CGetText::IDC_TEXT, "None");
      ask.Click(IDOK);
    });
    user.Click(IDC_SAVE);
    user.Choose(IDC_REPORTS, " New Report");
    user.Click(IDC_BY_PATROL);
    EXPECT_FALSE(user.IsEnabled(IDC_RANKS));
    user.Click(IDC_SEPARATE_PAGES);
    SaveAs(user, "Troop.2009");
    EXPECT_EQ(user.Selection(IDC_REPORTS), "Troop");
    user.Click(IDC_BY_RANK);
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Text(CGetText::IDC_TEXT), "Troop");
      ask.Click(IDOK);
    });
    user.Click(IDC_SAVE);
    user.Click(IDC_BY_PATROL);
    user.Choose(IDC_REPORTS, "None");
    EXPECT_EQ(user.Checked(IDC_BY_PATROL), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_BY_NAME), BST_UNCHECKED);
    user.Choose(IDC_REPORTS, "Troop");
    EXPECT_EQ(user.Checked(IDC_BY_RANK), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SEPARATE_PAGES), BST_CHECKED);
    EXPECT_EQ(user.Items(IDC_REPORTS), (std::vector<CString>{" New Report", "None", "Troop"}));
  });
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Troop.2009.crs")));
  const auto none = LayoutFile("None.crs");
  ASSERT_EQ(none.size(), 688u);
  EXPECT_EQ(IntAt(none, 600), -1);
  const auto troop = LayoutFile("Troop.crs");
  ASSERT_EQ(troop.size(), 688u);
  EXPECT_EQ(IntAt(troop, 600), 3);
  EXPECT_EQ(IntAt(troop, 604), 1);
}

// A first-name entry saved under the formal-name option is not in the
// catalogue once the option is clear: that cell keeps what it held.
TEST_F(CustomScoutsTest, AStoredNameTheCatalogueLacksLeavesTheCell) {
  std::vector<unsigned char> bytes(688, 0);
  const std::string title = "Parents", first = "Parent #1 First Name", full = "Parent #1 Full Name";
  std::copy(title.begin(), title.end(), bytes.begin());
  std::copy(first.begin(), first.end(), bytes.begin() + 50 + 30);
  std::copy(full.begin(), full.end(), bytes.begin() + 50 + 60);
  CreateFolder(CustomFolder());
  std::ofstream(JoinPath(CustomFolder(), "Parents.crs").GetString(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Preferences.FormalName = 0;
  Run([](CHeadlessUser& user) {
    user.Choose(kField12, "Parent #1 Nickname");
    user.Choose(IDC_REPORTS, "Parents");
    EXPECT_EQ(user.Text(IDC_TITLE), "Parents");
    EXPECT_EQ(user.Selection(kField12), "Parent #1 Nickname");
    EXPECT_EQ(user.Selection(kField13), "Parent #1 Full Name");
  });
}

// All patrols on pages of their own: each named patrol after "Patrol", the
// last patrol number (the scouts of no patrol) by its name alone; a patrol
// without a name is left out.
TEST_F(CustomScoutsTest, GroupedByPatrolOnSeparatePages) {
  CopyText(UnitInfo.PatrolName[24], "Unassigned");
  CUSTOM_REPORT_CHOICES choices = Columns({NAME, PATROL});
  choices.sort = CUSTOM_BY_PATROL;
  choices.separatePages = 1;
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  report_test::ExpectGoldenAt(CustomGolden("scouts_by_patrol"), report_test::Dump());
}

// By rank from Eagle down; the scouts without a rank follow unheaded. A
// layout with no sort button chosen groups by rank too.
TEST_F(CustomScoutsTest, GroupedByRank) {
  CUSTOM_REPORT_CHOICES choices = Columns({NAME, RANK});
  choices.fields[1][1] = 31;  // Date of Rank
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  const std::string dump = report_test::Dump();
  choices.sort = CUSTOM_BY_RANK;
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  EXPECT_EQ(report_test::Dump(), dump);
  report_test::ExpectGoldenAt(CustomGolden("scouts_by_rank"), dump);
}

// Earliest first, a scout without a stored date of birth before all;
// double spaced. Hidden dates of birth print as stars and give no age.
TEST_F(CustomScoutsTest, ByDateOfBirthDoubleSpacedWithHiddenDates) {
  ASSERT_TRUE(ScoutData.Read(kStar));
  ScoutData.BirthDate[0] = 0;
  ASSERT_TRUE(ScoutData.Write(kStar));
  CUSTOM_REPORT_CHOICES choices = Columns({NAME, DOB, AGE});
  choices.sort = CUSTOM_BY_BIRTH;
  choices.doubleSpace = 1;
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  report_test::ExpectGoldenAt(CustomGolden("scouts_by_birth"), report_test::Dump());
  Preferences.HiddenFields.HideBirthDate = 1;
  ASSERT_TRUE(BuildCustomScoutReport(choices));
  const std::string hidden = report_test::Dump();
  EXPECT_EQ(hidden.find("\"18\""), std::string::npos) << hidden;
  EXPECT_NE(hidden.find("********"), std::string::npos) << hidden;
}

// A scout whose family record cannot be read prints his family's fields
// empty, not those of the family read before him.
TEST_F(CustomScoutsTest, AFamilyThatCannotBeReadPrintsEmpty) {
  ParentData.Reset();
  SetAddress(ParentData.HomeAddress, "5 Elm St", "", "Oldtown");
  SetPerson(ParentData.Parent[0], "Ann", "Adams");
  SetPhone(ParentData.HomePhone, 7, "555-0100");
  ASSERT_TRUE(ParentData.Write(0));
  for (int slot : {kNew, kScout}) {
    ASSERT_TRUE(ScoutData.Read(slot));
    ScoutData.FamilyRecord = slot == kNew ? 0 : 5;
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  ScoutFilter.Reset(false);
  CUSTOM_REPORT_CHOICES choices = Columns({NAME, HOME_ADDRESS, PARENT1_FULL, HOME_PHONE});
  choices.fields[1][1] = choices.fields[2][1] = HOME_ADDRESS;
  choices.sort = CUSTOM_BY_NAME;
  RepairDataFiles = true;
  const bool built = BuildCustomScoutReport(choices);
  RepairDataFiles = false;
  ASSERT_TRUE(built);
  report_test::ExpectGoldenAt(CustomGolden("scouts_family_unread"), report_test::Dump());
}

}  // namespace custom_scouts_test
