// The tour permit sheet's OK, "&New Tour Permit" and youth protection check
// over the tour permit unit: the pages laid out, compared with goldens, and
// the record written at its offsets.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "platform/files.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/activities/tour_permit/tour_permit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_NEW_PERMIT = 16076, IDC_CHECK_YPT_BUTTON = 3497;
constexpr UINT IDC_PERMIT_TYPE = 2277, IDC_PURPOSE = 3571, IDC_TOUR_LEADER = 1930, IDC_TRIP_TYPE = 3265;
constexpr int kTransportation = 2;
constexpr size_t kPermitBytes = 20336;
const std::string kGoldens = "tests/program/reports/general/tour_permit/goldens/";

class TourPermitReport : public TourPermitTest {
 protected:
  // Runs the sheet: before OK the script's own steps, the report's dump kept.
  std::string ReportAfter(std::function<void(CHeadlessUser&)> steps) {
    std::string dump;
    RunSheet([&](CHeadlessUser& sheet) {
      steps(sheet);
      ExpectReportViewer([&] { dump = report_test::Dump(); });
      sheet.Click(IDOK);
      EXPECT_FALSE(sheet.Ended());  // the sheet stays for more
      sheet.Click(IDCANCEL);
    });
    return dump;
  }
  std::string StoredPermit() { return ReadBytes(Path(active, "TourPermit.qv4")); }

  static int32_t IntAt(const std::string& bytes, size_t offset) {
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  static std::string TextAt(const std::string& bytes, size_t offset) { return std::string(bytes.c_str() + offset); }
};

TEST_F(TourPermitReport, ANewPermitPrintsTheLocalTitleBlankCountsAndNoItinerary) {
  FullPermit();
  const std::string dump = ReportAfter([](CHeadlessUser& sheet) {
    sheet.Click(IDC_NEW_PERMIT);
    EXPECT_EQ(sheet.Selection(IDC_TOUR_LEADER), "");
    EXPECT_EQ(sheet.Selection(IDC_PERMIT_TYPE), "Local");
  });
  report_test::ExpectGoldenAt(kGoldens + "new_permit.txt", dump);
  // The emptied record reached the file; the unit's number came with the page.
  const std::string stored = StoredPermit();
  ASSERT_EQ(stored.size(), kPermitBytes);
  EXPECT_EQ(IntAt(stored, 0), 0);
  EXPECT_EQ(IntAt(stored, 12), -1);  // tour leader
  EXPECT_EQ(TextAt(stored, 266), "123");
  EXPECT_EQ(TextAt(stored, 856), "");  // first waypoint
  EXPECT_EQ(TextAt(stored, 2936), "");  // first driver
}

TEST_F(TourPermitReport, AFullPermitPrintsEverySection) {
  FullPermit();
  const std::string dump = ReportAfter([](CHeadlessUser&) {});
  report_test::ExpectGoldenAt(kGoldens + "full_permit.txt", dump);
  EXPECT_STREQ(Report.Legend, "");
}

// A permit saved without its days counts them from its dates, on the page,
// on the report and in the record the sheet's OK writes.
TEST_F(TourPermitReport, WithoutStoredDaysTheDatesGiveThem) {
  constexpr UINT IDC_DAYS = 3572;
  FullPermit();
  TourPermit.TotalDays = 0;  // 06/10/24 to 06/15/24
  const std::string dump = ReportAfter([](CHeadlessUser& sheet) { EXPECT_EQ(sheet.Text(IDC_DAYS), "6"); });
  EXPECT_NE(dump.find("\"Total Days:\" | left f0 10col \"6\""), std::string::npos) << dump;
  EXPECT_EQ(IntAt(StoredPermit(), 19336), 6);
}

TEST_F(TourPermitReport, BirthDatesHiddenOnReportsPrintNoAge) {
  FullPermit();
  Preferences.HiddenFields.HideBirthDate = 1;
  const std::string dump = ReportAfter([](CHeadlessUser&) {});
  EXPECT_EQ(dump.find("\"55\""), std::string::npos) << dump;  // Pat's 54 or 55 years nowhere
  EXPECT_EQ(dump.find("\"54\""), std::string::npos);
  EXPECT_NE(dump.find("\"____\""), std::string::npos);
}

TEST_F(TourPermitReport, ALeadersAgeIsTakenAtTheDepartureAndLeftBlankWithoutOne) {
  FullPermit();
  CopyText(TourPermit.DepartureDate, "20250320");  // Pat turned 55 on 03/15/25
  std::string dump = ReportAfter([](CHeadlessUser&) {});
  EXPECT_NE(dump.find("f0 30col \"Pat Adams\" | left f1 5col \"Age:\" | left f0 5col \"55\""), std::string::npos) << dump;
  TourPermit.DepartureDate[0] = 0;
  dump = ReportAfter([](CHeadlessUser&) {});
  EXPECT_NE(dump.find("f0 30col \"Pat Adams\" | left f1 5col \"Age:\" | left f0 5col \"____\""), std::string::npos) << dump;
}

TEST_F(TourPermitReport, EditingOnlyTheGeneralPageWritesItsFieldsAndKeepsTheOthers) {
  FullPermit();
  CopyText(TourPermit.TripType, "Touring Camp");
  ASSERT_TRUE(TourPermit.Write());
  ReportAfter([](CHeadlessUser& sheet) {
    sheet.Choose(IDC_PERMIT_TYPE, "Local");
    sheet.Type(IDC_PURPOSE, "Canoe trek");
    sheet.Choose(IDC_TOUR_LEADER, "Carter,   Lou");
  });
  const std::string stored = StoredPermit();
  ASSERT_EQ(stored.size(), kPermitBytes);
  struct Int {
    size_t offset;
    int32_t value;
  } ints[] = {{0, 0}, {12, kLou}, {16, kGary}, {20, kPat}, {24, kLou}, {36, 310}, {40, 290}, {116, 600},
              {120, 1}, {128, 1}, {136, 1}, {216, 1}, {236, 1}, {18936, 8}, {18944, 9}, {19336, 6},
              {19340, 1}, {19348, 12}, {19364, 3}, {19380, 1}, {19384, kGary}};
  for (const Int& i : ints) EXPECT_EQ(IntAt(stored, i.offset), i.value) << i.offset;
  struct Text {
    size_t offset;
    const char* value;
  } texts[] = {{256, "Troop"},         {266, "123"},           {321, "20240610"},      {339, "Touring Camp"},
               {359, "20230410"},      {856, "20240610"},      {1036, "Oldtown"},      {2236, "Camp Hill"},
               {2836, "Car, Van"},     {2936, "Adams"},        {2976, "Carter"},       {19392, "Canoe trek"},
               {19422, "Oldtown, VA"}, {19521, "20240301"},    {19560, ".22 rifles"}};
  for (const Text& t : texts) EXPECT_EQ(TextAt(stored, t.offset), t.value) << t.offset;
}

TEST_F(TourPermitReport, ASettingsChangeInTheViewerBuildsThePermitAgainInTheOpenSheet) {
  const int32_t margin = Preferences.PageSettings.LeftMargin;
  int builds = 0;
  RunSheet([&](CHeadlessUser& sheet) {
    ExpectViewerSettingsChange(
        "1.25", [&] { ++builds; },
        [&] {
          ExpectReportViewer([&] {
            ++builds;
            EXPECT_EQ(Report.LeftMargin, 125);
            EXPECT_STREQ(Header.Title, "Local Tour Permit Assistance Report");
          });
        });
    sheet.Click(IDOK);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(sheet.Ended());
    sheet.Click(IDCANCEL);
  });
  EXPECT_EQ(Preferences.PageSettings.LeftMargin, margin);
}

TEST_F(TourPermitReport, HelpOpensTheTourPermitTopic) {
  const CString help = JoinPath(FileDir[0], "Help");
  ASSERT_TRUE(CreateFolder(help));
  ASSERT_TRUE(WriteBytes(JoinPath(help, "12.01h Tour Permit Assistance.html"), "<html></html>"));
  RecordedShellOpens().clear();
  RunSheet([](CHeadlessUser& sheet) {
    sheet.Click(IDC_TAB_HELP);
    sheet.Click(IDCANCEL);
  });
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{JoinPath(help, "12.01h Tour Permit Assistance.html")});
}

TEST_F(TourPermitReport, TheYouthProtectionListMarksOldAndMissingTraining) {
  std::string dump;
  RunSheet([&](CHeadlessUser& sheet) {
    sheet.SelectPage(kTransportation);
    ExpectReportViewer([&] {
      dump = report_test::Dump();
      EXPECT_STREQ(Report.Legend, "( *Adult has not taken YPT; # YPT date over 12 months old )");
    });
    sheet.Click(IDC_CHECK_YPT_BUTTON);
    sheet.Click(IDCANCEL);
  });
  report_test::ExpectGoldenAt(kGoldens + "youth_protection.txt", dump);
}

}  // namespace

namespace {

// An adult whose record cannot be read is left out rather than printed with
// the data of the adult read before him.
TEST_F(TourPermitReport, ALeaderWhoseRecordCannotBeReadIsLeftOut) {
  FullPermit();
  TourPermit.AssistantLeader = 40;  // past the end of the adult file
  const std::string dump = ReportAfter([](CHeadlessUser&) {});
  // Pat, read just before, shows once: as the tour leader only.
  const size_t first = dump.find("\"Name:\" | left f0 30col \"Pat Adams\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(dump.find("\"Name:\"", first + 1), std::string::npos) << dump;
}

}  // namespace
