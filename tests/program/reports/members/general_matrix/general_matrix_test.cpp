// The General Purpose Matrix: its ".gpm" layout files byte for byte from the
// record layout, the dialog's heading list, and the grid by rank with phones
// against its golden.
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
#include "program/records/member_indexes.h"
#include "program/reports/members/rep_general_purpose_matrix_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_MATRICES = 3361, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_TITLE = 3229, IDC_HEADING = 3362,
               IDC_ADD = 3363, IDC_HEADINGS = 3364, IDC_COLUMNS = 3369, IDC_INCLUDE_SCOUTS = 2581,
               IDC_INCLUDE_ADULTS = 1059, IDC_PHONE = 1756;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/general_matrix/goldens/") + name + ".txt";
}

// A ".gpm" record written field by field at its offsets.
std::vector<unsigned char> LayoutBytes(const char* title, const std::vector<const char*>& headings, int32_t scouts,
                                       int32_t adults, int32_t phone, int32_t columns) {
  std::vector<unsigned char> bytes(1188, 0);
  std::memcpy(&bytes[0], title, std::strlen(title));
  for (size_t k = 0; k < headings.size(); ++k) std::memcpy(&bytes[50 + 16 * k], headings[k], std::strlen(headings[k]));
  const int32_t ints[] = {scouts, adults, phone, columns};
  for (size_t i = 0; i < 4; ++i)
    for (size_t b = 0; b < 4; ++b) bytes[1092 + 4 * i + b] = static_cast<unsigned char>(ints[i] >> (8 * b));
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

const std::vector<const char*> kTen = {"Tent", "Stove", "Lantern", "Fuel", "Cooler", "Tarp", "Rope", "Axe",
                                        "First aid 15ch", "Map"};

class GeneralMatrixTest : public ReportUnitTest {
 protected:
  static void Run(const DialogScript& script) { CancelReportDialog<CRepGeneralPurposeMatrix>(script); }
};

// Ten headings with the columns raised to 14: the old file loads with its
// ten headings and 14 columns and saves back the same bytes.
TEST_F(GeneralMatrixTest, ALayoutLoadsAndSavesTheSameBytes) {
  PutFile("Gear.gpm", LayoutBytes("Gear check", kTen, 1, 0, 1, 14));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_MATRICES), " New Matrix");
    user.Choose(IDC_MATRICES, "Gear");
    EXPECT_EQ(user.Text(IDC_TITLE), "Gear check");
    EXPECT_EQ(user.Items(IDC_HEADINGS).size(), 10u);
    EXPECT_EQ(user.Text(IDC_COLUMNS), "14");
    EXPECT_EQ(user.Checked(IDC_INCLUDE_ADULTS), BST_UNCHECKED);
    SaveLayoutNamed(user, IDC_SAVE, "Copy.1");
    EXPECT_EQ(user.Selection(IDC_MATRICES), "Copy");
  });
  EXPECT_EQ(SavedLayout("Copy.gpm"), LayoutBytes("Gear check", kTen, 1, 0, 1, 14));
}

// A short file is refused with a message and changes nothing; Delete needs
// a saved matrix and asks first.
TEST_F(GeneralMatrixTest, AShortFileIsRefusedAndDeleteAsks) {
  PutFile("Gear.gpm", LayoutBytes("Gear check", {"Tent"}, 1, 1, 1, 1));
  PutFile("Short.gpm", std::vector<unsigned char>(1187, 'x'));
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_DELETE);
    user.Choose(IDC_MATRICES, "Gear");
    user.AnswerNextBox(IDOK);
    user.Choose(IDC_MATRICES, "Short");
    EXPECT_EQ(user.Text(IDC_TITLE), "Gear check");
    user.Choose(IDC_MATRICES, "Gear");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Selection(IDC_MATRICES), " New Matrix");
  });
  const auto& boxes = RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "No matrix selected.");
  EXPECT_EQ(boxes[1].text, "Unable to read the matrix Short.");
  EXPECT_EQ(boxes[2].text, "Delete Gear?");
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Gear.gpm")));
}

// Enter in the heading edit adds the heading instead of building.
TEST_F(GeneralMatrixTest, EnterAddsTheHeading) {
  Run([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(3365));  // Remove, with an empty list
    user.Type(IDC_HEADING, "Paid");
    user.Click(IDOK);
    user.Type(IDC_HEADING, "Hike");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Items(IDC_HEADINGS), (std::vector<CString>{"Paid", "Hike"}));
    EXPECT_EQ(user.TabStops(IDC_HEADINGS), std::vector<int>{40});
    EXPECT_EQ(user.Text(IDC_COLUMNS), "2");
    EXPECT_EQ(user.Text(IDC_HEADING), "");
  });
}

// 40 columns print portrait, 41 landscape unless portrait is forced.
TEST_F(GeneralMatrixTest, MoreThanFortyColumnsPrintLandscape) {
  for (const auto& c : {std::pair{40, 0}, std::pair{41, 0}, std::pair{41, 1}}) {
    GP_MATRIX_CHOICES choices;
    choices.headings = {"Paid"};
    choices.columns = c.first;
    choices.portrait = c.second;
    choices.includeAdults = 0;
    ASSERT_TRUE(BuildGeneralPurposeMatrix(choices));
    EXPECT_EQ(::Report.PageWidth, c.first > 40 && !c.second ? 1100 : 850) << c.first << " " << c.second;
  }
}

// By rank with phones: "New Scouts" first and "Eagle" last, each on its own
// page, the phone indented on a second row, then the adults' table.
TEST_F(GeneralMatrixTest, ByRankWithPhones) {
  GiveHomePhone(kStar, 0, 7, "555-0101");
  AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  AdultFilter.Select(0);
  GP_MATRIX_CHOICES choices;
  choices.headings = {"Paid", "Hike"};
  choices.columns = 3;
  choices.sort = GP_MATRIX_BY_RANK;
  ASSERT_TRUE(BuildGeneralPurposeMatrix(choices));
  const std::string dump = report_test::Dump();
  const size_t first = dump.find("\"New Scouts\""), eagle = dump.find("\"Eagle\""), adults = dump.find("\"Adults\"");
  ASSERT_NE(first, std::string::npos) << dump;
  EXPECT_LT(first, eagle);
  EXPECT_LT(eagle, adults);
  report_test::ExpectGoldenAt(Golden("by_rank_phones"), dump);
}

}  // namespace
