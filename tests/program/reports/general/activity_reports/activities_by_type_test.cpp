// Activities by Type: the list with its marks, the matrices and their limit
// of 63, the cells in both forms, the patrols and the dialog's rules.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/general/activities_by_type_report.h"
#include "program/reports/general/rep_activities_by_type_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace activities_by_type {

// Checks the activities-by-type report both through its build function and through its dialog. A
// test adds activities to the table in memory, writes the table, and marks attendance by slot; the
// build then reads the choices and leaves its result in the global Report and Table, from which
// the dump is taken. Each later build replaces that result, so dumps and legend checks belong
// before the next call. Message boxes are answered from a queue that is filled before the call or
// click that raises them.
constexpr UINT IDC_TYPES = 1962, IDC_LEVEL = 1940, IDC_START = 3176, IDC_END = 1611, IDC_BACKPACKING = 1177;
constexpr UINT IDC_SCOUT_MATRIX = 2553, IDC_BY_PATROL = 1719, IDC_ADULT_MATRIX = 1027, IDC_GRAND_TOTAL = 1705;
constexpr UINT IDC_ZERO_ATTENDANCE = 3371, IDC_MARKERS = 2000, IDC_AMOUNTS = 2001, IDC_VERTICAL = 3210;
const char* const kLargeMarkers =
    "Info: Since you are printing a large number of activities and because the length (in chars) of some of the "
    "attendance markers used for one or more of your members, portions of this report may have been compressed and "
    "may be illegible. If this occurs, please regenerate the report using a smaller time frame to include fewer "
    "activities.";

class ActivitiesByTypeTest : public ActivityReportTest {
 protected:
  // Two campouts (a cabin camp of 2.5 nights, one without rank credit) and
  // a hike that is no camping.
  void AddCampouts() {
    // Amounts are in tenths, so 25 is 2.5 nights. The flags that follow are cabin, credit,
    // backpacking and calendar: this is a cabin camp that gives credit, and the next entry is
    // neither.
    const int cabin = AddActivity({"20240302", "Camping", "Troop", 25, true, true, false, true, "Lodge", "Snow"});
    const int noCredit = AddActivity({"20240309", "Camping", "Patrol", 20, false, false});
    const int hike = AddActivity({"20240305", "Hiking"});
    ASSERT_TRUE(Activity.Write());
    // Markers are stored as negative character codes and amounts as positive tenths, so the two
    // cannot collide: Clark's 15 is 1.5 nights, while Baker's X is the negated code of the letter.
    Mark(cabin, {{kNew, Marker('*')}, {kScout, Marker('X')}, {kStar, 15}}, {{kPat, Marker('X')}});
    // Baker's "0" adds nothing. Were these 2.0 nights counted, his total would be 4.5 and not the
    // 2.5 expected below.
    Mark(noCredit, {{kScout, Marker('0')}, {kPalm, Marker('X')}}, {{kPat, 20}});
    Mark(hike, {{kNew, Marker('X')}});
  }
  // The range is left at its default, so a test narrows the dates or the level itself.
  static ACTIVITIES_BY_TYPE_CHOICES Matrices() {
    ACTIVITIES_BY_TYPE_CHOICES c;
    c.type = kCamping;
    c.scoutMatrix = c.adultMatrix = c.grandTotal = true;
    return c;
  }
};

TEST_F(ActivitiesByTypeTest, MarkersOrAmountsInTheCellsAndTheStarAddsNothing) {
  AddCampouts();
  ACTIVITIES_BY_TYPE_CHOICES c = Matrices();
  ASSERT_TRUE(BuildActivitiesByType(c));
  // The hike is of another type, which leaves two. The legend explains both signs because one
  // campout gives no credit and the other is a cabin camp.
  EXPECT_STREQ(Report.Legend, "( 2 Activities; ~Not valid toward 2nd/1st Class *Cabin Camp )");
  const std::string markers = report_test::Dump();
  report_test::ExpectGoldenAt(kActivityGoldens + "by_type_markers.txt", markers);

  c.markerAmounts = true;
  c.longDates = true;
  ASSERT_TRUE(BuildActivitiesByType(c));
  const std::string amounts = report_test::Dump();
  report_test::ExpectGoldenAt(kActivityGoldens + "by_type_amounts.txt", amounts);
  // Baker's "X" at 2.5 nights: the marker or the amount, 2.5 in his total
  // either way; Adams' "*" neither shows him nor counts.
  const std::string carl = "\"Baker, Carl\" | rule-vertical t0 to-margin \"\" | center f0 40u ";
  EXPECT_NE(markers.find(carl + "\"X\""), std::string::npos) << markers;
  EXPECT_NE(amounts.find(carl + "\"2.5\""), std::string::npos) << amounts;
  for (const std::string* dump : {&markers, &amounts}) {
    EXPECT_NE(dump->find("center f0 72u \"2.5\""), std::string::npos);
    EXPECT_EQ(dump->find("Adams, Ben"), std::string::npos);
  }
}

TEST_F(ActivitiesByTypeTest, SixtyThreeActivitiesMakeAMatrixSixtyFourDoNot) {
  AddDays(64);
  ASSERT_TRUE(Activity.Write());
  ACTIVITIES_BY_TYPE_CHOICES c = Matrices();
  // AddDays puts 28 days in each month, so the 63rd activity, day index 62, falls in month 1 + 62
  // / 28 = 3 on day 1 + 62 % 28 = 7.
  c.range.end = "20240307";  // the 63rd day
  ASSERT_TRUE(BuildActivitiesByType(c));
  EXPECT_EQ(Report.Orientation, 2);
  // The 63 activities take one column each, and the table has two more.
  EXPECT_EQ(Table.Columns, 65);
  report_test::ExpectGoldenAt(kActivityGoldens + "by_type_63.txt", report_test::Dump());

  // With no end date the range takes in all 64 activities, one over the limit, and the build
  // returns false after its message.
  ACTIVITIES_BY_TYPE_CHOICES all = Matrices();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildActivitiesByType(all));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Number of activities exceeds matrix limit of 63."}));
  // Without a matrix there is no limit, and the list stays portrait.
  ACTIVITIES_BY_TYPE_CHOICES list;
  list.type = kCamping;
  ASSERT_TRUE(BuildActivitiesByType(list));
  EXPECT_EQ(Report.Orientation, 1);
  EXPECT_STREQ(Report.Legend, "( 64 Activities )");
}

TEST_F(ActivitiesByTypeTest, ByPatrolAPatrolWhoseScoutsStayedHomeSaysSo) {
  AddCampouts();
  ACTIVITIES_BY_TYPE_CHOICES c = Matrices();
  c.byPatrol = true;
  c.adultMatrix = false;
  // This drops the Patrol campout, so the cabin camp is the one activity left and Davis, who was
  // marked at the other, has no attendance.
  c.range.level = "Troop";
  ASSERT_TRUE(BuildActivitiesByType(c));
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(kActivityGoldens + "by_type_by_patrol.txt", dump);
  EXPECT_NE(dump.find("\"Hawks Patrol"), std::string::npos);
  EXPECT_NE(dump.find("\"No scouts attended\""), std::string::npos) << "the scout of no patrol";
}

TEST_F(ActivitiesByTypeTest, BackpackingOnlyListsTheBackpackingTrips) {
  AddCampouts();
  AddActivity({"20240303", "Camping", "Troop", 10, false, true, true, true, "Ridge Trail"});
  // AddCampouts wrote the table before this trip was added, so it is written again.
  ASSERT_TRUE(Activity.Write());
  ACTIVITIES_BY_TYPE_CHOICES c;
  c.type = kCamping;
  c.backpackingOnly = true;
  ASSERT_TRUE(BuildActivitiesByType(c));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("center f3 720u \"(Backpacking Only)\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Ridge Trail"), std::string::npos);
  EXPECT_EQ(dump.find("Lodge"), std::string::npos);
  // The trip gives credit and is no cabin camp, so the legend carries neither note.
  EXPECT_STREQ(Report.Legend, "( 1 Activity )");
}

TEST_F(ActivitiesByTypeTest, LongMarkersInALargeMatrixAreWarnedOf) {
  AddDays(31);
  ASSERT_TRUE(Activity.Write());
  // Order turns a position in the table into the slot that Mark expects, as in AddActivity. The
  // value 125 is 12.5 nights, a longer cell text than a one-letter marker.
  Mark(Activity.Order[1], {{kScout, 125}});
  ACTIVITIES_BY_TYPE_CHOICES c = Matrices();
  QueueMessageBoxAnswer(IDOK);
  ASSERT_TRUE(BuildActivitiesByType(c));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kLargeMarkers}));
  // Thirty activities are no large matrix.
  c.range.end = "20240202";
  ASSERT_TRUE(BuildActivitiesByType(c));
  // The recorded boxes add up over the test, so a count still at one means the second build raised
  // none. Its range ends on the 30th day: 28 in January and two in February.
  EXPECT_EQ(MessageBoxLines().size(), 1u);
}

TEST_F(ActivitiesByTypeTest, TheDialogsRules) {
  AddCampouts();
  std::string dump;
  ExpectDialog(CRepActivitiesByType::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_TYPES), "Camping");
    EXPECT_EQ(user.Selection(IDC_LEVEL), " All Levels");
    EXPECT_TRUE(user.IsEnabled(IDC_BACKPACKING));
    user.Click(IDC_BACKPACKING);
    user.Choose(IDC_TYPES, "Meeting");
    // Changing to a type without backpacking must clear the box as well as disable it, or a hidden
    // choice would still filter the list.
    EXPECT_EQ(user.Checked(IDC_BACKPACKING), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_BACKPACKING));
    user.Choose(IDC_TYPES, "Hiking");
    EXPECT_TRUE(user.IsEnabled(IDC_BACKPACKING));
    // Without a matrix its options go; with one they come back chosen.
    user.Click(IDC_SCOUT_MATRIX);
    // Both matrix boxes open checked, so these two clicks clear them. The shared options go once
    // neither matrix is left.
    user.Click(IDC_ADULT_MATRIX);
    EXPECT_FALSE(user.IsEnabled(IDC_GRAND_TOTAL));
    EXPECT_EQ(user.Checked(IDC_GRAND_TOTAL), 0);
    EXPECT_EQ(user.Checked(IDC_MARKERS), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_AMOUNTS));
    EXPECT_FALSE(user.IsEnabled(IDC_BY_PATROL));
    user.Click(IDC_ADULT_MATRIX);
    EXPECT_EQ(user.Checked(IDC_MARKERS), 1);
    EXPECT_EQ(user.Checked(IDC_VERTICAL), 1);
    EXPECT_TRUE(user.IsEnabled(IDC_ZERO_ATTENDANCE));
    user.Choose(IDC_TYPES, "Camping");
    user.Type(IDC_START, "03/10/24");
    user.Type(IDC_END, "03/01/24");
    // The reversed dates raise one message and leave the dialog open, so the script can correct
    // them and press OK again.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Type(IDC_START, "");
    user.Type(IDC_END, "");
    user.Choose(IDC_LEVEL, "Patrol");
    // The viewer's callback is registered before OK is clicked, as the report is shown during that
    // click, and it takes the dump then.
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepActivitiesByType dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Ending date earlier than starting date"}));
  EXPECT_NE(dump.find("\"Patrol 123 - Camping Activities\""), std::string::npos) << dump;
  EXPECT_EQ(ActivityDefault.Level, "Patrol");
  // The blank start was filled with the date of the earliest activity, March 2, although the one
  // Patrol campout is on March 9.
  EXPECT_EQ(ActivityDefault.StartDate, "20240302");
  // The Scout box was clicked once and the Adult box twice, so one is stored as off and the other
  // as on.
  EXPECT_EQ(Preferences.ActivitiesByType.ScoutMatrix, 0);
  EXPECT_EQ(Preferences.ActivitiesByType.AdultMatrix, 1);
}

}  // namespace activities_by_type
