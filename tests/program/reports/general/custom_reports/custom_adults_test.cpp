// The adults' custom report: its ".cra" layout files byte for byte from the
// record layout, the address rule and "Clear Fields" of the grid, a file
// that cannot be read, and the printed table against its goldens.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "tests/program/reports/report_dialog_scripts.h"
#include "program/records/member_filters.h"
#include "program/reports/general/rep_custom_report_dlg.h"
#include "program/reports/layout_files.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/adult_reports/adult_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace custom_adults_test {

constexpr UINT IDC_REPORTS = 2416, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_TITLE = 3229, IDC_DOUBLE_SPACE = 1533;
constexpr UINT kFields[3][6] = {
    {1871, 1872, 1873, 1874, 1875, 1876}, {1882, 1883, 1884, 1885, 1886, 1887}, {1889, 1890, 1891, 1892, 1893, 1894}};
constexpr UINT kClear[3] = {1293, 1304, 1315};
constexpr const char* kQuestion =
    "If 'Address' is selected for this column, the 'Address' field must be set for the entire column.\n\n"
    "Do you wish to continue?";

// A layout record written field by field at its offsets: names by line and
// column, then the flags and the two scout integers.
struct LAYOUT_FIXTURE {
  std::string title;
  std::vector<std::vector<const char*>> lines;
  int32_t ints[4];  // double space, portrait, sort, separate pages
};

std::vector<unsigned char> LayoutBytes(const LAYOUT_FIXTURE& f) {
  std::vector<unsigned char> bytes(688, 0);
  std::memcpy(&bytes[0], f.title.data(), f.title.size());
  for (size_t line = 0; line < f.lines.size(); ++line)
    for (size_t c = 0; c < f.lines[line].size(); ++c)
      std::memcpy(&bytes[50 + 180 * line + 30 * c], f.lines[line][c], std::strlen(f.lines[line][c]));
  for (size_t i = 0; i < 4; ++i)
    for (size_t b = 0; b < 4; ++b) bytes[592 + 4 * i + b] = static_cast<unsigned char>(f.ints[i] >> (8 * b));
  return bytes;
}

std::vector<unsigned char> LayoutFile(const char* name) {
  std::ifstream in(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutFile(const char* name, const std::vector<unsigned char>& bytes) {
  CreateFolder(CustomFolder());
  std::ofstream out(JoinPath(CustomFolder(), name).GetString(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string CustomGolden(const char* name) {
  return std::string("tests/program/reports/general/custom_reports/goldens/") + name + ".txt";
}

class CustomAdultsTest : public AdultReportsTest {
 protected:
  void SetUp() override {
    AdultReportsTest::SetUp();
    AdultFilter.Select(0);
  }
  static void Run(const DialogScript& script) { CancelReportDialog<CRepCustomAdults>(script); }
  static void SaveAs(CHeadlessUser& user, const char* name) { SaveLayoutNamed(user, IDC_SAVE, name); }
};

// The dialog opens on a new layout with "Name" in line 1, column 1 (Delete
// has nothing to delete); a
// 49-character title fills bytes 0 to 48; an adult layout keeps zeros where
// the scouts keep their sort.
TEST_F(CustomAdultsTest, SavedLayoutIsTheRecordByteForByte) {
  const std::string title(49, 'T');
  Run([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_REPORTS), " New Report");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Items(kFields[2][5]).size(), 34u);
    EXPECT_EQ(user.Selection(kFields[0][0]), "Name");
    user.Type(IDC_TITLE, title.c_str());
    user.Choose(kFields[1][0], "Home Phone");
    user.Choose(kFields[0][2], "Lead Pos #4 Date");
    user.Click(IDC_DOUBLE_SPACE);
    SaveAs(user, "Leaders");
    EXPECT_EQ(user.Selection(IDC_REPORTS), "Leaders");
  });
  const auto expected =
      LayoutBytes({title, {{"Name", "", "Lead Pos #4 Date"}, {"Home Phone"}}, {1, 0, 0, 0}});
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No custom report selected."}));
  const auto written = LayoutFile("Leaders.cra");
  ASSERT_EQ(written.size(), 688u);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "offset " << i;
}

// Picking a layout whose column 2 holds "Home Address" on all three lines
// asks once, for column 2: Yes keeps the column and disables lines 2 and 3,
// No empties its line-1 cell. Deleting it returns to the new layout.
TEST_F(CustomAdultsTest, AStoredAddressColumnAsksOnce) {
  PutFile("Mail.cra", LayoutBytes({"Mailing", {{"Name", "home address"}, {"", "Home Address"}, {"Email 1", "Home Address"}},
                                   {0, 1, 0, 0}}));
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);
    user.Choose(IDC_REPORTS, "Mail");
    EXPECT_EQ(user.Text(IDC_TITLE), "Mailing");
    for (int line = 0; line < 3; ++line) EXPECT_EQ(user.Selection(kFields[line][1]), "Home Address") << line;
    EXPECT_TRUE(user.IsEnabled(kFields[0][1]));
    EXPECT_FALSE(user.IsEnabled(kFields[1][1]));
    EXPECT_FALSE(user.IsEnabled(kFields[2][1]));
    EXPECT_EQ(user.Selection(kFields[2][0]), "Email 1");
    user.AnswerNextBox(IDNO);
    user.Choose(IDC_REPORTS, " New Report");
    user.Choose(IDC_REPORTS, "Mail");
    EXPECT_EQ(user.Selection(kFields[0][1]), "");
    EXPECT_TRUE(user.IsEnabled(kFields[1][1]));
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Selection(IDC_REPORTS), " New Report");
    EXPECT_EQ(user.Text(IDC_TITLE), "");
    EXPECT_EQ(user.Selection(kFields[0][0]), "Name");
    EXPECT_EQ(user.Selection(kFields[2][0]), "");
  });
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Mail.cra")));
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].first, kQuestion);
  EXPECT_EQ(boxes[0].second, "Include Address");
  EXPECT_EQ(boxes[1].first, kQuestion);
  EXPECT_EQ(boxes[2].first, "Delete Mail?");
}

// "Mailing Address" on line 3 fills its column and locks lines 2 and 3;
// another field on line 1 frees them empty. "Clear Fields" of line 2
// leaves an address column alone, that of line 1 empties it.
TEST_F(CustomAdultsTest, TheAddressRuleAndClearFields) {
  Run([](CHeadlessUser& user) {
    user.Choose(kFields[1][5], "Fax");
    user.AnswerNextBox(IDYES);
    user.Choose(kFields[2][3], "Mailing Address");
    EXPECT_EQ(user.Selection(kFields[0][3]), "Mailing Address");
    EXPECT_EQ(user.Selection(kFields[1][3]), "Mailing Address");
    EXPECT_FALSE(user.IsEnabled(kFields[1][3]));
    EXPECT_FALSE(user.IsEnabled(kFields[2][3]));
    user.Choose(kFields[0][3], "Email 1");
    EXPECT_EQ(user.Selection(kFields[1][3]), "");
    EXPECT_EQ(user.Selection(kFields[2][3]), "");
    EXPECT_TRUE(user.IsEnabled(kFields[2][3]));
    user.AnswerNextBox(IDYES);
    user.Choose(kFields[0][3], "Home Address");
    user.Click(kClear[1]);
    EXPECT_EQ(user.Selection(kFields[1][3]), "Home Address");
    EXPECT_EQ(user.Selection(kFields[1][5]), "");
    user.Click(kClear[0]);
    for (int line = 0; line < 3; ++line) {
      EXPECT_EQ(user.Selection(kFields[line][3]), "") << line;
      EXPECT_TRUE(user.IsEnabled(kFields[line][3])) << line;
    }
    EXPECT_EQ(user.Selection(kFields[0][0]), "");
  });
  EXPECT_EQ(RecordedMessageBoxes().size(), 2u);
}

// A file shorter than the record, or one that cannot be read, is named and
// changes nothing. A layout picked after an address column keeps its own
// lines 2 and 3.
TEST_F(CustomAdultsTest, AShortFileChangesNothing) {
  PutFile("Short.cra", std::vector<unsigned char>(687, 'x'));
  PutFile("Addr.cra", LayoutBytes({"Addresses", {{"Home Address"}, {"Home Address"}, {"Home Address"}}, {0, 0, 0, 0}}));
  PutFile("Plain.cra", LayoutBytes({"Plain", {{"Name"}, {"Fax"}, {"Pager"}}, {0, 0, 0, 0}}));
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);
    user.Choose(IDC_REPORTS, "Addr");
    user.AnswerNextBox(IDOK);
    user.Choose(IDC_REPORTS, "Short");
    EXPECT_EQ(user.Text(IDC_TITLE), "Addresses");
    EXPECT_EQ(user.Selection(kFields[1][0]), "Home Address");
    EXPECT_FALSE(user.IsEnabled(kFields[1][0]));
    user.Choose(IDC_REPORTS, "Plain");
    EXPECT_EQ(user.Selection(kFields[1][0]), "Fax");
    EXPECT_EQ(user.Selection(kFields[2][0]), "Pager");
    EXPECT_TRUE(user.IsEnabled(kFields[2][0]));
  });
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].first, "Unable to read the custom report Short.");
  EXPECT_EQ(boxes[1].second, "Info");
}

// Columns 1 and 3 chosen, 2 empty: two columns, the old third second;
// "Name" over "Home Phone" on the two lowest header rows; a three-line home
// address under its name alone; an adult without a mailing address prints
// his home address under "Mailing Address".
TEST_F(CustomAdultsTest, ColumnsHeadsAndAddresses) {
  CUSTOM_REPORT_CHOICES choices;
  choices.fields[0][0] = 1;   // Name
  choices.fields[1][0] = 5;   // Home Phone
  for (auto& line : choices.fields) line[2] = 3;  // Home Address
  choices.fields[0][4] = 4;   // Mailing Address
  ASSERT_TRUE(BuildCustomAdultReport(choices));
  EXPECT_EQ(::Report.PageWidth, 850);  // 30 + 30 + 30: portrait
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(CustomGolden("adults_columns"), dump);
}

// 30 + 30 + 18 + 18 = 96 stays portrait; a column of 10 more turns the page
// unless portrait is kept.
TEST_F(CustomAdultsTest, WideReportsTurnToLandscape) {
  CUSTOM_REPORT_CHOICES choices;
  const int fields[] = {1, 12, 5, 6, 14};  // Name, Email 1, Home Phone, Work Phone, BSA ID#
  for (int c = 0; c < 4; ++c) choices.fields[0][c] = fields[c];
  ASSERT_TRUE(BuildCustomAdultReport(choices));
  EXPECT_EQ(::Report.PageWidth, 850);
  choices.fields[0][4] = fields[4];
  ASSERT_TRUE(BuildCustomAdultReport(choices));
  EXPECT_EQ(::Report.PageWidth, 1100);
  report_test::ExpectGoldenAt(CustomGolden("adults_landscape"), report_test::Dump());
  choices.portrait = 1;
  ASSERT_TRUE(BuildCustomAdultReport(choices));
  EXPECT_EQ(::Report.PageWidth, 850);
}

// Nothing chosen: told, no report begun.
TEST_F(CustomAdultsTest, NoFieldsNoReport) {
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildCustomAdultReport(CUSTOM_REPORT_CHOICES{}));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No data items selected."}));
}

}  // namespace custom_adults_test
