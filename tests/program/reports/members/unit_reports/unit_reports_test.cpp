// The unit's reports without a dialog of their own and the Unit/Patrol
// Awards report: the birthday list month by month, the unit's general
// information with and without its picture, and the awards of the unit and
// its patrols.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/member_photos.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/reports/members/birthday_list_report.h"
#include "program/reports/members/rep_unit_patrol_awards_dlg.h"
#include "program/reports/members/unit_info_report.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Builds the reports against a prepared unit and compares their text dumps with golden files or
// expected rows. The birthday list and the unit information have builder functions that Built
// calls directly; the awards report runs through its dialog, where AwardsReport scripts the clicks
// and takes the dump while the viewer is up. Tests and fixtures change shared global records
// (UnitInfo, ScoutData, AdultData, Preferences), so the data must be in place before the build.
// Dialog scripts, viewer callbacks and message box answers are likewise queued before the call
// that uses them.
constexpr UINT IDC_UNIT_AWARDS = 3298, IDC_PATROL_AWARDS = 2242, IDC_PATROLS = 2243, IDC_PAGE_PER_GROUP = 2616;

std::string UnitGolden(const char* name) {
  return std::string("tests/program/reports/members/unit_reports/goldens/") + name + ".txt";
}

// The quoted fields of each dumped line from the first data line on, joined
// by "|".
std::vector<std::string> DataRows(const std::string& dump) {
  // The heading row that switches data on is itself kept, so a caller gets the heads as well as
  // the entries.
  std::vector<std::string> rows;
  size_t at = dump.find("\n   ");
  bool data = false;
  for (size_t end; at != std::string::npos; at = end) {
    // The last line may have no newline after it: end is then npos, the substr runs to the end of
    // the dump and the loop stops at its next check.
    end = dump.find('\n', at + 1);
    const std::string line = dump.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    std::string row;
    // A flag rather than a test for an empty row, because the first field can be empty: the fields
    // "", "Adams, Ben" and "06/01" must give |Adams, Ben|06/01 with the leading bar.
    bool first = true;
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
      const size_t close = line.find('"', open + 1);
      if (!first) row += "|";
      first = false;
      row += line.substr(open + 1, close - open - 1);
      // Continues behind the closing quote, so that it is not taken for the next opening one. This
      // needs the quotes of a line to come in pairs.
      open = close + 1;
    }
    data = data || row.find("Scouts|Date") != std::string::npos;
    // A line without any quoted field is dropped, but a line whose one field is empty stays as an
    // empty string. The blank line between two months shows up that way in the expected rows.
    if (data && line.find('"') != std::string::npos) rows.push_back(row);
  }
  return rows;
}

// A white 2 x 2 picture as a 24-bit BMP file: headers, then rows padded to
// four bytes.
std::string UnitPicture() {
  // 54 bytes of headers (14 for the file, 40 for the picture) and two rows of 8 bytes make 70. The
  // zero fill also serves the header fields not set below and the row padding.
  std::string bmp(54 + 16, '\0');
  auto put = [&](size_t at, uint32_t value, int bytes) {
    // Stores the low byte first, as BMP requires: 70 becomes 46 00 00 00 in hex, whatever the byte
    // order of the machine.
    for (int k = 0; k < bytes; ++k) bmp[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // Offset, value and width in bytes: file size 70, pixels from 54, header size 40, width 2,
  // height 2, one plane, 24 bits per pixel, 16 bytes of pixels. The first entry spells out the
  // tuple type because the loop cannot deduce one from bare braces.
  for (const auto& [at, value, bytes] : {std::tuple{2, 70u, 4}, {10, 54u, 4}, {14, 40u, 4}, {18, 2u, 4},
                                         {22, 2u, 4}, {26, 1u, 2}, {28, 24u, 2}, {34, 16u, 4}})
    put(static_cast<size_t>(at), value, bytes);
  // A row is 2 pixels of 3 bytes, so 6 bytes turn white and the next row starts 8 further on. The
  // second row fills bytes 62 to 67 and leaves 68 and 69 as padding.
  for (size_t row = 0; row < 2; ++row)
    for (size_t k = 0; k < 6; ++k) bmp[54 + row * 8 + k] = static_cast<char>(0xFF);
  return bmp;
}

class UnitReportsTest : public ReportUnitTest {
 protected:
  // Reads the slot into the global ScoutData first, so that the write keeps the scout's other
  // fields. A failed ASSERT leaves this helper but not the test that called it.
  static void ScoutBorn(int slot, const char* date) {
    ASSERT_TRUE(ScoutData.Read(slot));
    CopyText(ScoutData.BirthDate, date);
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  static void AdultBorn(int slot, const char* date) {
    ASSERT_TRUE(AdultData.Read(slot));
    CopyText(AdultData.BirthDate, date);
    ASSERT_TRUE(AdultData.Write(slot));
  }
  // EXPECT is used because ASSERT needs a function that returns void; the dump is taken even after
  // a failed build.
  static std::string Built(bool (*build)()) {
    EXPECT_TRUE(build());
    return report_test::Dump();
  }
  // Changes UnitInfo in memory without writing it, so the report has to be built in the same test.
  // The meeting and charter phones end differently, which lets a golden file tell which of them
  // was printed.
  void FillUnit() {
    CopyText(UnitInfo.UnitID, "T123");
    CopyText(UnitInfo.Website, "troop123.example.org");
    CopyText(UnitInfo.CouncilName, "Blue Ridge");
    CopyText(UnitInfo.District, "Rivanna");
    CopyText(UnitInfo.MailRecipient, "Pat Adams");
    CopyText(UnitInfo.MailAddress.Line1, "12 Oak Lane");
    CopyText(UnitInfo.MailAddress.City, "Oldtown");
    CopyText(UnitInfo.MailAddress.State, "VA");
    CopyText(UnitInfo.MailAddress.Zip, "22901");
    CopyText(UnitInfo.OAMembershipNumber, "4711");
    CopyText(UnitInfo.LodgeNumber, "161");
    CopyText(UnitInfo.Remarks, "Meets weekly except in August.");
    CopyText(UnitInfo.OriginalCharterDate, "19650301");
    CopyText(UnitInfo.ExpirationDate, "20241231");
    CopyText(UnitInfo.MeetingPlace, "Grace Church Hall");
    CopyText(UnitInfo.MeetingAddress.Line1, "5 Church St");
    CopyText(UnitInfo.MeetingAddress.City, "Oldtown");
    CopyText(UnitInfo.MeetingAddress.State, "VA");
    CopyText(UnitInfo.MeetingAddress.Zip, "22901");
    CopyText(UnitInfo.MeetingPhone.AreaCode, "434");
    CopyText(UnitInfo.MeetingPhone.Number, "555-0100");
    CopyText(UnitInfo.CharterOrganization, "Grace Church");
    CopyText(UnitInfo.CharterPhone.AreaCode, "434");
    CopyText(UnitInfo.CharterPhone.Number, "555-0199");
    CopyText(UnitInfo.Vehicle[0].Year, "19");
    CopyText(UnitInfo.Vehicle[0].Make, "Ford");
    CopyText(UnitInfo.Vehicle[0].Model, "Transit");
    UnitInfo.Vehicle[0].SeatBelts = 12;
  }
  // The viewer callback is set before the click on OK that leads to the viewer, and Cancel ends
  // the dialog afterwards. dump is filled while DoModal runs, so it has to outlive both scripts.
  static std::string AwardsReport(const std::function<void(CHeadlessUser&)>& choose) {
    std::string dump;
    ExpectDialog(CRepUnitPatrolAwards::IDD, [&](CHeadlessUser& user) {
      choose(user);
      ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    CRepUnitPatrolAwards(nullptr).DoModal();
    return dump;
  }
};

// The months pair scouts (left) and adults (right) in birthday order; the
// age is the one reached at the next birthday.
TEST_F(UnitReportsTest, BirthdaysPairScoutsAndAdultsMonthByMonth) {
  struct Case {
    const char* name;
    std::vector<const char*> scouts;  // by slot, "" for none
    std::vector<const char*> adults;
    std::vector<std::string> rows;
  };
  // Worked from 06/01/2024: Ben, born 06/01/2014, has his birthday today, so his next one is in
  // 2025 and he shows 11, while Carl's 12th is still to come on 06/15. Lou, born 01/01/1970, shows
  // 55 for January 2025. The two sides are sorted apart, so Dan on 12/31 shares a row with Kim on
  // 12/03.
  const Case cases[] = {
      {"more scouts than adults, turned 10 today",
       {"20140601", "20120615", "", "", "", ""},
       {"19700620", "", ""},
       {"June", "|Adams, Ben|06/01|11|Adams, Pat|06/20|54", "|Baker, Carl|06/15|12|||"}},
      {"more adults than scouts, 12/31",
       {"", "", "20101231", "", "", ""},
       {"19801231", "19651203", "19700101"},
       {"January", "||||Carter, Lou|01/01|55", "", "December", "|Clark, Dan|12/31|14|Baker, Kim|12/03|59",
        "||||Adams, Pat|12/31|44"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the slots without a date too, so that nothing from the fixture or the previous case
    // remains. The vectors therefore need an entry for each of the kScouts scouts and the three
    // adults.
    for (int slot = 0; slot < kScouts; ++slot) ScoutBorn(slot, c.scouts[static_cast<size_t>(slot)]);
    for (int slot = 0; slot < 3; ++slot) AdultBorn(slot, c.adults[static_cast<size_t>(slot)]);
    std::vector<std::string> rows = DataRows(Built(BuildBirthdayListReport));
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin(), rows.begin() + 2);  // the heads
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(UnitReportsTest, BirthdayListPage) {
  report_test::ExpectGoldenAt(UnitGolden("birthday_list"), Built(BuildBirthdayListReport));
}

TEST_F(UnitReportsTest, NobodyWithABirthDateIsNoReport) {
  for (int slot = 0; slot < kScouts; ++slot) ScoutBorn(slot, "");
  for (int slot = 0; slot < 3; ++slot) AdultBorn(slot, "");
  // The answer is queued first because the builder shows a message box when the list is empty. The
  // builder is called directly below, since Built expects success.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildBirthdayListReport());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
}

TEST_F(UnitReportsTest, UnitInformationWithoutAPictureHasWideGaps) {
  FillUnit();
  Preferences.HiddenFields.HidePhones = 1;  // the meeting place's phone only
  // With no picture set the report counts as savable; the picture test expects the opposite.
  EXPECT_TRUE(UnitInfoReportSavable());
  report_test::ExpectGoldenAt(UnitGolden("unit_info"), Built(BuildUnitInfoReport));
}

TEST_F(UnitReportsTest, UnitInformationWithItsPicture) {
  FillUnit();
  UnitInfo.PhotoKind = PICTURE_BMP;
  const CString picture = GetPhotoPath(PICTURE_BMP, "Unit", 0, FileSet);
  // The folder has to exist before the file can be written into it.
  ASSERT_TRUE(MakeDirectory(Path(active, "Photo")));
  ASSERT_TRUE(WriteBytes(picture, UnitPicture()));
  EXPECT_FALSE(UnitInfoReportSavable());
  std::string dump = Built(BuildUnitInfoReport);
  // The dump holds the picture's path, which follows the data folder of the run, so a fixed word
  // replaces it before the comparison with the golden file.
  const size_t at = dump.find(picture.GetString());
  ASSERT_NE(at, std::string::npos);
  dump.replace(at, static_cast<size_t>(picture.GetLength()), "<picture>");
  report_test::ExpectGoldenAt(UnitGolden("unit_info_picture"), dump);
}

TEST_F(UnitReportsTest, APictureThatCannotBeOpenedIsLeftOut) {
  FillUnit();
  // The record announces a BMP, but this test writes no file for it.
  UnitInfo.PhotoKind = PICTURE_BMP;
  const std::string dump = Built(BuildUnitInfoReport);
  UnitInfo.PhotoKind = 0;
  const std::string without = Built(BuildUnitInfoReport);
  // Only the gap after the title differs.
  EXPECT_EQ(DataRows(dump), DataRows(without));
  // The missing picture must not raise a message box either.
  EXPECT_TRUE(MessageBoxLines().empty());
}

class UnitAwardsTest : public UnitReportsTest {
 protected:
  // Dated and undated awards are mixed, with gaps before some of them: a loop that stopped at the
  // first empty place would miss the unit's entry 3 and the Hawks' entries 1 and 5. Index
  // UNIT_PATROLS lies one behind the patrols that the constant counts.
  void SetUp() override {
    UnitReportsTest::SetUp();
    CopyText(UnitInfo.UnitAward[0], "Honor Unit 2022");
    CopyText(UnitInfo.UnitAwardDate[0], "20221105");
    CopyText(UnitInfo.UnitAward[3], "Journey to Excellence");  // after an empty place
    CopyText(UnitInfo.PatrolAward[kHawks][1], "Best Campsite");
    CopyText(UnitInfo.PatrolAward[kHawks][5], "Cooking Contest");
    CopyText(UnitInfo.PatrolAwardDate[kHawks][5], "20240420");
    CopyText(UnitInfo.PatrolName[UNIT_PATROLS], "Stragglers");
  }
};

TEST_F(UnitAwardsTest, UnitAndPatrolAwardsSkipEmptyPlaces) {
  const std::string dump = AwardsReport([](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_PATROLS));
    // The list offers Eagles and Stragglers although SetUp gives neither of them an award.
    EXPECT_EQ(user.Items(IDC_PATROLS), (std::vector<CString>{" All Patrols", "Eagles", "Hawks", "Stragglers"}));
  });
  report_test::ExpectGoldenAt(UnitGolden("unit_patrol_awards"), dump);
}

TEST_F(UnitAwardsTest, SeparatePagesKeepThePlainTitle) {
  const std::string dump = AwardsReport([](CHeadlessUser& user) { user.Click(IDC_PAGE_PER_GROUP); });
  report_test::ExpectGoldenAt(UnitGolden("awards_separate_pages"), dump);
  // A run that ends in a report keeps the choice in the preferences.
  EXPECT_EQ(Preferences.UnitPatrolAwards.GroupPerPage, 1);
}

TEST_F(UnitAwardsTest, TheTwentyFifthPatrolHasNoAwardList) {
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CRepUnitPatrolAwards::IDD, [](CHeadlessUser& user) {
    // Turns the unit's awards off, which leaves the chosen patrol as the one possible source of
    // data.
    user.Click(IDC_UNIT_AWARDS);
    user.Choose(IDC_PATROLS, "Stragglers");
    user.Click(IDOK);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
    user.Click(IDCANCEL);
  });
  CRepUnitPatrolAwards(nullptr).DoModal();
  EXPECT_EQ(Preferences.UnitPatrolAwards.Setting, 1);  // unit awards off is not kept without a report
}

TEST_F(UnitAwardsTest, PatrolAwardsOffSetsTheListBackAndNothingChosenIsRefused) {
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CRepUnitPatrolAwards::IDD, [](CHeadlessUser& user) {
    user.Choose(IDC_PATROLS, "Hawks");
    user.Click(IDC_PATROL_AWARDS);
    EXPECT_EQ(user.Selection(IDC_PATROLS), " All Patrols");
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    user.Click(IDC_UNIT_AWARDS);
    user.Click(IDOK);
    // With both kinds of award off, OK shows the message and leaves the dialog open, so Cancel is
    // needed to end it.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CRepUnitPatrolAwards(nullptr).DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No awards selected to print."});
}

// Remembered without patrol awards, the patrol cannot be chosen from the start.
TEST_F(UnitAwardsTest, RememberedChoicesAreShownAgain) {
  // The 0 in the middle is the patrol awards box; the two 1s tick the unit awards and the page per
  // group.
  Preferences.UnitPatrolAwards = {1, 0, 1};
  ExpectDialog(CRepUnitPatrolAwards::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_UNIT_AWARDS), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_PATROL_AWARDS), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_PAGE_PER_GROUP), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    user.Click(IDCANCEL);
  });
  CRepUnitPatrolAwards(nullptr).DoModal();
}

}  // namespace
