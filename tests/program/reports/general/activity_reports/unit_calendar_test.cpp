// The Unit Calendar as a list by month and as month pages of day boxes:
// headings by month and year, activities across a month's end, full days,
// the weeks of a month, the widened dates and the dialog's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/reports/general/rep_unit_calendar_dlg.h"
#include "program/reports/general/unit_calendar_report.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace unit_calendar {

constexpr UINT IDC_LIST = 1675, IDC_CALENDAR = 1676, IDC_DETAILS = 1506, IDC_DESCRIPTION = 1504;
constexpr UINT IDC_THEME = 1573, IDC_START = 3176, IDC_END = 1611;

class UnitCalendarTest : public ActivityReportTest {
 protected:
  // A 3-night campout from March 30 across the month's end, a meeting on
  // March 15, a hike on April 20, one off the calendar, one in May.
  void SetUp() override {
    ActivityReportTest::SetUp();
    ASSERT_TRUE(ActivityDesc.Create());
    Add({"20240310", "Meeting", "Troop", 0}, "");
    Add({"20240315", "Meeting", "Patrol", 0}, "Plan the campout.");
    Add({"20240330", "Camping", "Troop", 30}, "Bring warm bags.");
    Add({"20240420", "Hiking", "Troop", 55}, "");
    ACTIVITY_ENTRY hidden{"20240405", "Hiking"};
    hidden.calendar = false;
    Add(hidden, "");
    Add({"20240425", "Serv Proj", "Troop", 30}, "");
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    ActivityDesc.Reset();
    ActivityReportTest::TearDown();
  }
  static void Add(const ACTIVITY_ENTRY& entry, const char* description) {
    const int slot = AddActivity(entry);
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, description);
    ASSERT_TRUE(ActivityDesc.Write(slot));
  }
  static UNIT_CALENDAR_CHOICES Choices(bool calendar) {
    UNIT_CALENDAR_CHOICES c;
    c.types = {kCamping, kHiking, kService, kMeeting};
    c.range.start = "20240315";
    c.range.end = "20240420";
    c.calendar = calendar;
    c.details = calendar;
    return c;
  }
  static std::string Build(UNIT_CALENDAR_CHOICES c) {
    EXPECT_TRUE(BuildUnitCalendar(c));
    return report_test::Dump();
  }
};

// 15 March to 20 April: the list shows those days only, the calendar the
// whole of March and April.
TEST_F(UnitCalendarTest, FifteenMarchToTwentyAprilInBothFormats) {
  UNIT_CALENDAR_CHOICES c = Choices(false);
  c.theme = "Spring";
  report_test::ExpectGoldenAt(kActivityGoldens + "calendar_list.txt", Build(c));
  c = Choices(true);
  report_test::ExpectGoldenAt(kActivityGoldens + "calendar_details.txt", Build(c));
  EXPECT_EQ(Report.Orientation, 1);
  c.details = c.description = false;
  c.range.level = "Troop";
  report_test::ExpectGoldenAt(kActivityGoldens + "calendar_boxes.txt", Build(c));
  EXPECT_EQ(Report.Orientation, 2);
}

TEST_F(UnitCalendarTest, AYearLaterTheSameMonthHasItsOwnHeading) {
  Add({"20250320", "Meeting", "Troop", 0}, "");
  ASSERT_TRUE(Activity.Write());
  UNIT_CALENDAR_CHOICES c = Choices(false);
  c.description = false;
  c.range.end = "20250331";
  c.types = {kMeeting};
  const std::string dump = Build(c);
  const size_t first = dump.find("\"March\"");
  ASSERT_NE(first, std::string::npos) << dump;
  EXPECT_NE(dump.find("\"March\"", first + 1), std::string::npos) << dump;
}

TEST_F(UnitCalendarTest, AnEleventhActivityOfADayIsNotInItsBox) {
  for (int k = 0; k < 11; ++k) Add({"20240312", "Meeting", "Troop", 0}, "");
  ASSERT_TRUE(Activity.Write());
  UNIT_CALENDAR_CHOICES c = Choices(true);
  c.description = false;
  c.range.end = "20240331";
  const std::string dump = Build(c);
  // The 12th holds ten of its eleven, numbered 2 to 11; the last (number
  // 12) is nowhere, neither in a box nor in the details.
  EXPECT_NE(dump.find("Meeting (11)"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Meeting (12)"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("\"(12)\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"(13)\""), std::string::npos) << dump;
}

// June 2024 begins on a Saturday: six empty boxes before the 1st, and its
// 30th makes a sixth week; March 2024 has 31 days from a Friday: six weeks.
TEST_F(UnitCalendarTest, TheWeeksOfAMonth) {
  const struct {
    const char* date;
    size_t weeks;
  } months[] = {{"20240601", 6}, {"20240301", 6}};
  for (const auto& month : months) {
    UNIT_CALENDAR_CHOICES c = Choices(true);
    c.types = {kMeeting};
    c.details = c.description = false;
    c.range.start = c.range.end = month.date;
    Activity.Reset();
    Add({month.date, "Meeting", "Troop", 0}, "");
    ASSERT_TRUE(Activity.Write());
    const std::string dump = Build(c);
    // A rule closes the head's top, the head and every week, and opens the
    // table again on a next page.
    size_t rules = 0;
    for (size_t at = dump.find("| left f1 1col \"\"\n"); at != std::string::npos;
         at = dump.find("| left f1 1col \"\"\n", at + 1))
      ++rules;
    EXPECT_EQ(rules, month.weeks + 2 + (Report.PagesWritten - 1)) << month.date;
    EXPECT_NE(dump.find("center f0 138u \"\" | rule-vertical t0 to-margin \"\" | center f0 138u \"1\""),
              std::string::npos)
        << "the 1st stands in its weekday's column";
    report_test::ExpectGoldenAt(kActivityGoldens + "calendar_month_" + std::string(month.date).substr(0, 6) + ".txt",
                                dump);
  }
}

// 501 four-day campouts make 2,004 days: the last campout's days are left
// out, and the user is told once.
TEST_F(UnitCalendarTest, PastTwoThousandDaysTheRestIsLeftOut) {
  Activity.Reset();
  for (int k = 0; k < 501; ++k) {
    char date[9];
    std::snprintf(date, sizeof date, "%04d%02d%02d", 2030 + k / 84, 1 + k / 7 % 12, 1 + k % 7 * 4);
    Add({date, "Camping", "Troop", 30}, "");
  }
  ASSERT_TRUE(Activity.Write());
  UNIT_CALENDAR_CHOICES c = Choices(true);
  c.description = false;
  c.range.start = c.range.end = "";
  QueueMessageBoxAnswer(IDOK);
  const std::string dump = Build(c);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: The calendar holds 2,000 activity days; the later days are not shown."}));
  EXPECT_NE(dump.find("\"(500)\""), std::string::npos);
  EXPECT_EQ(dump.find("\"(501)\""), std::string::npos);
}

TEST_F(UnitCalendarTest, TheDialogsFormatRules) {
  std::string dump;
  ExpectDialog(CRepUnitCalendar::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_CALENDAR), 1);
    EXPECT_EQ(user.Checked(IDC_DETAILS), 1);
    user.Click(IDC_DETAILS);
    EXPECT_EQ(user.Checked(IDC_DESCRIPTION), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_DESCRIPTION));
    user.Click(IDC_LIST);
    EXPECT_FALSE(user.IsEnabled(IDC_DETAILS));
    EXPECT_TRUE(user.IsEnabled(IDC_DESCRIPTION));
    user.Click(IDC_DESCRIPTION);
    user.Click(IDC_CALENDAR);
    EXPECT_EQ(user.Checked(IDC_DETAILS), 1) << "descriptions bring the details back";
    user.Click(IDC_LIST);
    user.Type(IDC_THEME, "Spring");
    user.Type(IDC_START, "03/15/24");
    user.Type(IDC_END, "04/20/24");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepUnitCalendar dialog(nullptr);
  dialog.DoModal();
  EXPECT_NE(dump.find("\"03/15/24 - 04/20/24   (Spring)\""), std::string::npos) << dump;
  EXPECT_EQ(Preferences.UnitCalendar.ListChoice, 0);
  EXPECT_EQ(ActivityDefault.StartDate, "20240315");
}

TEST_F(UnitCalendarTest, EmptyDatesStayEmpty) {
  ExpectDialog(CRepUnitCalendar::IDD, [&](CHeadlessUser& user) {
    ExpectReportViewer([] {});
    user.Click(IDOK);
    EXPECT_EQ(user.Text(IDC_START), "");
    user.Click(IDCANCEL);
  });
  CRepUnitCalendar dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(ActivityDefault.StartDate, "");
  EXPECT_EQ(ActivityDefault.EndDate, "");
}

}  // namespace unit_calendar
