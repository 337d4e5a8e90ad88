// The adult General Purpose Worksheet: its ".gpa" layout files byte for byte
// from the record layout, saved, loaded and refused through the dialog, the
// column rules of the dialog, and the printed grid against its golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/program/reports/report_dialog_scripts.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/reports/general/rep_general_purpose_worksheet_dlg.h"
#include "program/reports/layout_files.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_WORKSHEETS = 3360, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_REPORT_TITLE = 3229, IDC_FIVE = 1360,
               IDC_TEN = 1361, IDC_CELL_PHONE = 1269;
constexpr UINT kHeadings[10] = {1738, 1740, 1741, 1742, 1743, 1744, 1745, 1746, 1747, 1739};
constexpr UINT kItems[10] = {1433, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1442, 1434};

// A ".gpa" record written field by field at its offsets.
std::vector<unsigned char> LayoutBytes(const char* title, std::vector<std::pair<const char*, const char*>> columns,
                                       int32_t home, int32_t cell, int32_t email, int32_t doubleSpace,
                                       int32_t radio) {
  std::vector<unsigned char> bytes(580, 0);
  std::memcpy(&bytes[0], title, std::strlen(title));
  for (size_t c = 0; c < columns.size(); ++c) {
    std::memcpy(&bytes[50 + 12 * c], columns[c].first, std::strlen(columns[c].first));
    std::memcpy(&bytes[200 + 30 * c], columns[c].second, std::strlen(columns[c].second));
  }
  const int32_t ints[] = {home, cell, email, doubleSpace, radio};
  for (size_t i = 0; i < 5; ++i)
    for (size_t b = 0; b < 4; ++b) bytes[172 + 4 * i + b] = static_cast<unsigned char>(ints[i] >> (8 * b));
  return bytes;
}

std::vector<unsigned char> LayoutFileBytes(const CString& path) {
  std::ifstream in(path.GetString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutFile(const char* name, const std::vector<unsigned char>& bytes) {
  std::ofstream out(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class WorksheetTest : public AdultReportsTest {
 protected:
  void SetUp() override {
    AdultReportsTest::SetUp();
    AdultFilter.Select(0);
  }

  static void Run(const DialogScript& script) { CancelReportDialog<CRepGeneralPurposeWorksheet>(script); }
};

// Column 4 as the rest of the line: the columns after it emptied and
// disabled, the radios cleared and disabled; the name typed with a dot
// is cut before it; the file holds the record at its offsets.
TEST_F(WorksheetTest, SavedLayoutIsTheRecordByteForByte) {
  Preferences.AdultWorksheet = {};
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_WORKSHEETS), " New Worksheet");
    EXPECT_EQ(user.Items(kItems[0]).size(), 15u);
    user.Type(IDC_REPORT_TITLE, "Camp sign-up");
    user.Choose(kItems[0], "Home Phone");
    EXPECT_EQ(user.Text(kHeadings[0]), "Home Phone");
    user.Type(kHeadings[1], "Paid");
    user.Type(kHeadings[6], "Later");
    user.Focus(kHeadings[0]);
    EXPECT_EQ(user.Checked(IDC_TEN), BST_CHECKED);  // a heading from column 6 on
    user.Type(kHeadings[3], "Notes");
    user.Choose(kItems[3], "(Use rest of line)");
    EXPECT_EQ(user.Text(kHeadings[6]), "");
    for (int c = 4; c < 10; ++c) EXPECT_FALSE(user.IsEnabled(kItems[c])) << c;
    EXPECT_FALSE(user.IsEnabled(IDC_FIVE));
    EXPECT_EQ(user.Checked(IDC_FIVE), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_TEN), BST_UNCHECKED);
    user.Click(IDC_CELL_PHONE);
    SaveLayoutNamed(user, IDC_SAVE, "Troop.2009");
    EXPECT_EQ(user.Selection(IDC_WORKSHEETS), "Troop");
  });
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Troop.2009.gpa")));
  const std::vector<unsigned char> expected = LayoutBytes(
      "Camp sign-up", {{"Home Phone", "Home Phone"}, {"Paid", ""}, {"", ""}, {"Notes", "(Use rest of line)"}}, 0,
      1, 0, 0, -1);
  const std::vector<unsigned char> written = LayoutFileBytes(JoinPath(CustomFolder(), "Troop.gpa"));
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "offset " << i;
}

// A file written from the layout loads with its rest-of-line column; a file
// too short to be a layout is refused and changes nothing.
TEST_F(WorksheetTest, LayoutLoadsBackAndAShortFileIsRefused) {
  PutFile("Crew.gpa", LayoutBytes("Crew sheet", {{"DOB", "DOB"}, {"", ""}, {"Notes", "(Use rest of line)"}}, 1, 0,
                                  1, 1, -1));
  PutFile("Broken.gpa", std::vector<unsigned char>(300, 'x'));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_WORKSHEETS), (std::vector<CString>{" New Worksheet", "Broken", "Crew"}));
    user.Choose(IDC_WORKSHEETS, "Crew");
    EXPECT_EQ(user.Text(IDC_REPORT_TITLE), "Crew sheet");
    EXPECT_EQ(user.Selection(kItems[0]), "DOB");
    EXPECT_EQ(user.Selection(kItems[2]), "(Use rest of line)");
    EXPECT_FALSE(user.IsEnabled(kHeadings[3]));
    EXPECT_FALSE(user.IsEnabled(IDC_TEN));
    user.AnswerNextBox(IDOK);
    user.Choose(IDC_WORKSHEETS, "Broken");
    EXPECT_EQ(user.Text(IDC_REPORT_TITLE), "Crew sheet");
    EXPECT_EQ(user.Text(kHeadings[2]), "Notes");
    // Blanking a heading and leaving it takes its item back to none.
    user.Type(kHeadings[0], " ");
    user.Focus(IDC_REPORT_TITLE);
    EXPECT_EQ(user.Selection(kItems[0]), "");
  });
  const auto& boxes = RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unable to read the worksheet Broken.");
}

TEST_F(WorksheetTest, DeleteAsksAndNeedsASavedWorksheet) {
  PutFile("Crew.gpa", LayoutBytes("Crew sheet", {{"Paid", ""}}, 0, 0, 0, 0, 0));
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_DELETE);
    user.Choose(IDC_WORKSHEETS, "Crew");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Selection(IDC_WORKSHEETS), " New Worksheet");
    EXPECT_EQ(user.Text(kHeadings[0]), "");
  });
  const auto& boxes = RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "No worksheet selected.");
  EXPECT_EQ(boxes[1].text, "Delete Crew?");
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Crew.gpa")));
}

TEST_F(WorksheetTest, NamesAreCleanedBeforeTheyReachTheFolder) {
  EXPECT_EQ(LayoutName("Troop.2009"), "Troop");
  EXPECT_EQ(LayoutName("../../etc/passwd"), "");
  EXPECT_EQ(LayoutName(" a/b\\c:d "), "a b c d");
  const char record[4] = {1, 2, 3, 4};
  EXPECT_FALSE(WriteLayout("..", "gpa", record, sizeof record));
  ASSERT_TRUE(WriteLayout("x/y", "gpa", record, sizeof record));
  EXPECT_TRUE(FileExists(JoinPath(CustomFolder(), "x y.gpa")));
}

// Ten columns with the fourth as a rule to the end of the line, a cell
// phone only Adams has, and the date of birth hidden on reports: the DOB
// cell masked and the age left to be written in.
TEST_F(WorksheetTest, TenColumnsWithARestOfLineColumnAndAHiddenBirthDate) {
  ASSERT_TRUE(AdultData.Read(ADAMS));
  AdultData.Phone[1].Type = 3;
  CopyText(AdultData.Phone[1].AreaCode, "434");
  CopyText(AdultData.Phone[1].Number, "555-4000");
  ASSERT_TRUE(AdultData.Write(ADAMS));
  Preferences.HiddenFields.HideBirthDate = 1;
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Cell Phone";
  choices.items[0] = 2;
  choices.headings[1] = " DOB ";
  choices.items[1] = 5;
  choices.headings[2] = "Age";
  choices.items[2] = 6;
  choices.headings[3] = "Notes";
  choices.items[3] = WORKSHEET_REST_OF_LINE;
  choices.restOfLine = 3;
  choices.columns = -1;
  choices.includeCellPhone = 1;
  ASSERT_TRUE(BuildAdultWorksheet(choices));
  EXPECT_EQ(choices.headings[1], "DOB");
  EXPECT_EQ(::Report.PageWidth, 1100);  // landscape
  const std::string dump = report_test::Dump();
  EXPECT_EQ(dump.find("1970"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("\"53\""), std::string::npos) << dump;
  EXPECT_STREQ(::Report.Legend, "( 3 Adults )");
  report_test::ExpectGoldenAt(Golden("worksheet_rest_of_line"), dump);
}

// OK prints from the dialog, trims the headings it shows and keeps the six
// choices; the columns radio is kept as none while a column rules the line.
TEST_F(WorksheetTest, OkPrintsAndKeepsTheChoices) {
  Preferences.AdultWorksheet = {};
  const std::string dump = RunReportDialog<CRepGeneralPurposeWorksheet>([](CHeadlessUser& user) {
    user.Type(kHeadings[0], "  Paid ");
    user.Choose(kItems[1], "Lead Pos");
    user.Click(1670);  // always portrait
    user.Type(kHeadings[2], "Notes");
    user.Choose(kItems[2], "(Use rest of line)");
  });
  EXPECT_NE(dump.find("\"Paid\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Committee Chair\""), std::string::npos) << dump;
  EXPECT_EQ(::Report.PageWidth, 850);  // portrait though ten columns
  EXPECT_EQ(Preferences.AdultWorksheet.AlwaysPortrait, 1);
  EXPECT_EQ(Preferences.AdultWorksheet.ColumnsChoice, -1);
}

// Five columns, an empty heading 2 printed as underscores, the age shown
// when the date of birth may be seen.
TEST_F(WorksheetTest, FiveColumnsWithAnEmptyHeading) {
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Age";
  choices.items[0] = 6;
  choices.headings[2] = "Paid";
  choices.title = "Camp";
  ASSERT_TRUE(BuildAdultWorksheet(choices));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("\"53\""), std::string::npos) << dump;
  report_test::ExpectGoldenAt(Golden("worksheet_five"), dump);
}

}  // namespace
