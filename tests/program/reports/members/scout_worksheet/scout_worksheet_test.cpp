// The scouts' General Purpose Worksheet: its ".gps" layout files byte for
// byte from the record layout, names kept inside their folder, and the
// printed grid (grouped by rank, a rule to the end of the line, the adults
// after the scouts) against its golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/program/reports/report_dialog_scripts.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/reports/layout_files.h"
#include "program/reports/members/rep_scout_worksheet_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_WORKSHEETS = 3360, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_REPORT_TITLE = 3229, IDC_TEN = 1361,
               IDC_BIRTHDAY = 1701, IDC_BY_RANK = 1703, IDC_SEPARATE_PAGES = 1730;
constexpr UINT kHeadings[10] = {1738, 1740, 1741, 1742, 1743, 1744, 1745, 1746, 1747, 1739};
constexpr UINT kItems[10] = {1433, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1442, 1434};

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/scout_worksheet/goldens/") + name + ".txt";
}

// A ".gps" record written field by field at its offsets.
struct LAYOUT_FIXTURE {
  const char* title;
  std::vector<std::pair<const char*, const char*>> columns;  // heading, item
  int32_t ints[7];  // home, cell, e-mail, double space, columns, separate pages, sort
};

std::vector<unsigned char> LayoutBytes(const LAYOUT_FIXTURE& f) {
  std::vector<unsigned char> bytes(580, 0);
  std::memcpy(&bytes[0], f.title, std::strlen(f.title));
  for (size_t c = 0; c < f.columns.size(); ++c) {
    std::memcpy(&bytes[50 + 12 * c], f.columns[c].first, std::strlen(f.columns[c].first));
    std::memcpy(&bytes[200 + 30 * c], f.columns[c].second, std::strlen(f.columns[c].second));
  }
  for (size_t i = 0; i < 7; ++i)
    for (size_t b = 0; b < 4; ++b) bytes[172 + 4 * i + b] = static_cast<unsigned char>(f.ints[i] >> (8 * b));
  return bytes;
}

std::vector<unsigned char> SavedLayout(const char* name) {
  std::ifstream in(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutFile(const char* name, const std::vector<unsigned char>& bytes) {
  std::ofstream out(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ScoutWorksheetTest : public ReportUnitTest {
 protected:
  static void Run(const DialogScript& script) { CancelReportDialog<CRepScoutWorksheet>(script); }
  static void SaveAs(CHeadlessUser& user, const char* name) { SaveLayoutNamed(user, IDC_SAVE, name); }
};

// Ten 11-character headings over items from both ends of the list, grouped
// by rank on separate pages: the old file loads and saves back unchanged.
TEST_F(ScoutWorksheetTest, AFullLayoutLoadsAndSavesTheSameBytes) {
  const LAYOUT_FIXTURE full{"Summer camp",
                            {{"Patrol name", "Patrol"},
                             {"Swim level1", "Swim Level"},
                             {"Rank earned", "Rank"},
                             {"Rank date 1", "Rank Date"},
                             {"School grad", "Grade"},
                             {"Home phone1", "Home Phone"},
                             {"Birth date1", "DOB"},
                             {"Age in year", "Age"},
                             {"Boys Life 1", "Boys' Life"},
                             {"Paid dues 1", ""}},
                            {1, 0, 1, 0, 1, 1, 3}};
  PutFile("Camp.gps", LayoutBytes(full));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(kItems[0]).size(), 20u);
    user.Choose(IDC_WORKSHEETS, "Camp");
    EXPECT_EQ(user.Text(kHeadings[9]), "Paid dues 1");
    EXPECT_EQ(user.Selection(kItems[1]), "Swim Level");
    EXPECT_EQ(user.Checked(IDC_BY_RANK), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_SEPARATE_PAGES), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_TEN), BST_CHECKED);
    SaveAs(user, "Copy");
  });
  EXPECT_EQ(SavedLayout("Copy.gps"), LayoutBytes(full));
}

// "(Use rest of line)" stored in column 2 loads as if just chosen; a short
// file is refused with a message and changes nothing.
TEST_F(ScoutWorksheetTest, ARestOfLineLayoutLoadsAndAShortFileIsRefused) {
  PutFile("Rule.gps", LayoutBytes({"Rules", {{"Rank", "Rank"}, {"Notes", "(Use rest of line)"}}, {1, 0, 1, 1, -1, 0, 0}}));
  PutFile("Short.gps", std::vector<unsigned char>(579, 'x'));
  Run([](CHeadlessUser& user) {
    user.Choose(IDC_WORKSHEETS, "Rule");
    for (int c = 2; c < 10; ++c) EXPECT_FALSE(user.IsEnabled(kHeadings[c])) << c;
    EXPECT_FALSE(user.IsEnabled(IDC_TEN));
    user.AnswerNextBox(IDOK);
    user.Choose(IDC_WORKSHEETS, "Short");
    EXPECT_EQ(user.Text(IDC_REPORT_TITLE), "Rules");
    EXPECT_EQ(user.Text(kHeadings[1]), "Notes");
  });
  const auto& boxes = RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to read the worksheet Short.");
}

// "Birthday" puts "DOB" into the first empty column once.
TEST_F(ScoutWorksheetTest, BirthdayAddsTheDateOfBirthColumnOnce) {
  Run([](CHeadlessUser& user) {
    user.Type(kHeadings[0], "Paid");
    user.Focus(IDC_REPORT_TITLE);
    user.Click(IDC_BIRTHDAY);
    EXPECT_EQ(user.Text(kHeadings[1]), "DOB");
    EXPECT_EQ(user.Selection(kItems[1]), "DOB");
    user.Click(IDC_BIRTHDAY);
    EXPECT_EQ(user.Text(kHeadings[2]), "");
  });
}

// Typed names stay inside the folder: cut at the dot, separators blanked,
// nothing left refused.
TEST_F(ScoutWorksheetTest, TypedNamesStayInTheFolder) {
  const char record[4] = {1, 2, 3, 4};
  const struct {
    const char* typed;
    const char* file;  // nullptr: refused
  } cases[] = {{"a.b", "a.gps"}, {"../x", nullptr}, {"x/y", "x y.gps"}, {"...", nullptr}};
  for (const auto& c : cases) {
    EXPECT_EQ(WriteLayout(c.typed, "gps", record, sizeof record), c.file != nullptr) << c.typed;
    if (c.file) {
      EXPECT_TRUE(FileExists(JoinPath(CustomFolder(), c.file))) << c.typed;
    }
  }
  EXPECT_EQ(LayoutNames("gps"), (std::vector<CString>{"a", "x y"}));
}

// Grouped by rank, a rule from column 3 to the end of a ten-column line
// (12 x 8 = 96 characters), the adults after the scouts with their rank
// heading and cells as underscores.
TEST_F(ScoutWorksheetTest, ByRankWithARuleAndTheAdults) {
  ScoutIndex.Rank[kStar] = 3;
  ScoutIndex.Rank[kPalm] = 7;
  CopyText(ScoutIndex.RankDate[kPalm], "20230110");
  AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  AdultFilter.Select(0);
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Patrol";
  choices.items[0] = 14;
  choices.headings[1] = " Rank ";
  choices.items[1] = 15;
  choices.headings[2] = "Notes";
  choices.items[2] = SCOUT_WORKSHEET_ITEMS - 1;
  choices.restOfLine = 2;
  choices.columns = -1;
  choices.sort = WORKSHEET_BY_RANK;
  choices.doubleSpace = 0;
  SCOUT_WORKSHEET_CHOICES scouts;
  scouts.includeAdults = 1;
  ASSERT_TRUE(BuildScoutWorksheet(choices, scouts));
  EXPECT_EQ(choices.headings[1], "Rank");
  EXPECT_EQ(::Report.PageWidth, 1100);  // landscape
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("rule-bottom t1 96col"), std::string::npos) << dump;
  EXPECT_STREQ(::Report.Legend, "( 6 Scouts  2 Adults )");
  report_test::ExpectGoldenAt(Golden("by_rank_rule_adults"), dump);
}

// A scout whose record cannot be read is left out of the lines and of the
// closing count.
TEST_F(ScoutWorksheetTest, AnUnreadableScoutIsNotCounted) {
  ASSERT_GT(ScoutIndex.Add("Clark", "Cal", "", "", false, 40), 0);
  UnitInfo.Patrol[40] = kHawks;
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Paid";
  choices.sort = WORKSHEET_BY_PATROL;
  RepairDataFiles = true;
  const bool built = BuildScoutWorksheet(choices, SCOUT_WORKSHEET_CHOICES{});
  RepairDataFiles = false;
  ASSERT_TRUE(built);
  const std::string dump = report_test::Dump();
  EXPECT_EQ(dump.find("Clark, Cal"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Hawks Patrol\""), std::string::npos) << dump;
  // Evans, of no patrol, is in the unnamed group, which is not listed.
  EXPECT_STREQ(::Report.Legend, "( 5 Scouts )");
}


// Worksheets saved by earlier versions under names in Windows-1252 bytes:
// each loads, saves into its own file, prints and is deleted.
TEST_F(ScoutWorksheetTest, WorksheetsNamedInWindows1252BytesLoadSavePrintAndAreDeleted) {
  PutFile("P\xE2ques.gps", LayoutBytes({"Easter hike", {{"Rank", "Rank"}}, {0, 0, 0, 0, 0, 0, 0}}));
  PutFile("Cr\xE8" "che.gps", LayoutBytes({"Nursery", {{"Patrol", "Patrol"}}, {0, 0, 0, 0, 0, 0, 0}}));
  std::string dump;
  Run([&](CHeadlessUser& user) {
    user.Choose(IDC_WORKSHEETS, "Cr\xE8" "che");
    EXPECT_EQ(user.Text(IDC_REPORT_TITLE), "Nursery");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    user.Choose(IDC_WORKSHEETS, "P\xE2ques");
    EXPECT_EQ(user.Text(IDC_REPORT_TITLE), "Easter hike");
    user.Type(IDC_REPORT_TITLE, "Easter camp");
    SaveAs(user, "P\xE2ques");
    EXPECT_EQ(user.Selection(IDC_WORKSHEETS), "P\xE2ques");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
  });
  EXPECT_NE(dump.find("Easter camp"), std::string::npos) << dump;
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Cr\xE8" "che.gps")));
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "P\xC3\xA2ques.gps")));
  const std::vector<unsigned char> saved = SavedLayout("P\xE2ques.gps");
  ASSERT_EQ(saved.size(), 580u);
  EXPECT_STREQ(reinterpret_cast<const char*>(saved.data()), "Easter camp");
  EXPECT_EQ(LayoutNames("gps"), std::vector<CString>{"P\xE2ques"});
}

}  // namespace
