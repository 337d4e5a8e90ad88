// Activity Totals: prior totals plus what was earned, the members shown,
// cabin camping, patrols, the paper and the dialog's rules.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/member_filters.h"
#include "program/reports/general/activity_totals_report.h"
#include "program/reports/general/rep_activity_totals_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace activity_totals {

// Checks the totals that the report forms from prior amounts and marked attendance, and who
// appears in it. SetUp writes three activities, marks their attendance, sets prior totals in
// memory and opens both member filters to everyone; the tests then vary one set of choices and
// read the dump together with the global Report. The dialog test starts from a stored preference
// and follows the boxes that enable one another.
constexpr UINT IDC_ADULTS = 2069, IDC_MEMBERS = 1508, IDC_TYPES = 1962, IDC_CABIN = 1775, IDC_BY_PATROL = 1719;
constexpr UINT IDC_SEPARATE_PAGES = 2616;

class ActivityTotalsTest : public ActivityReportTest {
 protected:
  // A cabin camp and a tent camp, a hike; Baker has prior camping nights,
  // Clark prior hiking miles though no hike of the level qualifies.
  void SetUp() override {
    ActivityReportTest::SetUp();
    const int cabin = AddActivity({"20240105", "Camping", "Troop", 20, true});
    const int tent = AddActivity({"20240201", "Camping", "Troop", 10});
    const int hike = AddActivity({"20240210", "Hiking", "Patrol", 50});
    ASSERT_TRUE(Activity.Write());
    Mark(cabin, {{kNew, Marker('X')}, {kScout, Marker('X')}}, {{kPat, Marker('X')}});
    // Baker has a value of his own here, 15 tenths or 1.5 nights, where the activity's amount is
    // 1.0. Davis's "*" must not count as attendance.
    Mark(tent, {{kScout, 15}, {kPalm, Marker('*')}}, {{kKim, Marker('X')}});
    Mark(hike, {{kStar, Marker('X')}});
    // Prior totals are in tenths as well: 30 is 3 nights, and Evans's 40 appears as "4" in his
    // row.
    ActivityTotals.ScoutPrior[kScout][kCamping] = 30;
    ActivityTotals.ScoutPrior[kAllPalms][kCamping] = 40;
    ActivityTotals.ScoutPrior[kVenturer][kService] = 20;
    // The filters are global, so they are set for each test and do not depend on an earlier
    // selection.
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
  static ACTIVITY_TOTALS_CHOICES Choices() {
    ACTIVITY_TOTALS_CHOICES c;
    c.types = {kCamping, kHiking, kService};
    // Without this the legend stays empty, as WhoIsShown checks; with it the legend says whether
    // cabin camping is in the totals.
    c.cabinChoice = true;
    return c;
  }
  static std::string Build(const ACTIVITY_TOTALS_CHOICES& c) {
    EXPECT_TRUE(BuildActivityTotals(c));
    return report_test::Dump();
  }
};

TEST_F(ActivityTotalsTest, ScoutsByPatrolAndAdults) {
  ACTIVITY_TOTALS_CHOICES c = Choices();
  c.byPatrol = true;
  report_test::ExpectGoldenAt(kActivityGoldens + "totals_scouts_by_patrol.txt", Build(c));
  EXPECT_STREQ(Report.Legend, "   ( *Excludes cabin camping )");
  c = Choices();
  c.adults = true;
  c.cabinCamping = true;
  c.range.level = "Troop";
  report_test::ExpectGoldenAt(kActivityGoldens + "totals_adults_cabin.txt", Build(c));
  EXPECT_STREQ(Report.Legend, "   ( *Includes cabin camping )");
}

TEST_F(ActivityTotalsTest, WhoIsShown) {
  ACTIVITY_TOTALS_CHOICES c = Choices();
  // No service activity was added, so Ford's 20 tenths of prior service do not bring him in until
  // zero attendance is asked for, when they print as "2".
  std::string dump = Build(c);
  // A prior total shows its member without attendance, but only for a type
  // with an activity that qualifies: Ford's service hours do not.
  EXPECT_NE(dump.find("\"Evans, Fred\" | center f0 12col \"4\" | center f0 12col \"\" | center f0 12col \"\""),
            std::string::npos)
      << dump;
  EXPECT_EQ(dump.find("Ford, Gus"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Davis, Eli"), std::string::npos) << "\"*\" is no attendance";
  c.zeroAttendance = true;
  dump = Build(c);
  EXPECT_NE(dump.find("\"Ford, Gus\" | center f0 12col \"\" | center f0 12col \"\" | center f0 12col \"2\""),
            std::string::npos)
      << dump;
  c.zeroAttendance = false;
  c.cabinChoice = false;
  Build(c);
  EXPECT_STREQ(Report.Legend, "");
}

TEST_F(ActivityTotalsTest, TenTypesStayPortraitElevenGoLandscape) {
  const char* more[] = {"Biking", "Canoeing", "Climbing", "Fishing", "Rowing", "Sailing", "Skiing"};
  // Seven names after the four defaults give eleven types, indexes 0 to 10, just enough to cross
  // the limit of ten.
  for (int k = 0; k < 7; ++k) CopyText(UserList.ActivityType[4 + k], more[k]);
  ACTIVITY_TOTALS_CHOICES c = Choices();
  c.types = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Build(c);
  EXPECT_EQ(Report.Orientation, 1);
  c.types.push_back(10);
  Build(c);
  EXPECT_EQ(Report.Orientation, 2);
  // The explicit choice of portrait wins over the number of types.
  c.portrait = true;
  Build(c);
  EXPECT_EQ(Report.Orientation, 1);
}

TEST_F(ActivityTotalsTest, TheCabinBoxFollowsCamping) {
  // The preference is set before the dialog is constructed, so that the cabin box comes up checked
  // once Camping is chosen.
  Preferences.ActivityTotalsReport.Setting = 1;
  std::string dump;
  ExpectDialog(CRepActivityTotals::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_CABIN));
    EXPECT_FALSE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Hiking alone leaves the cabin box disabled; it takes Camping among the chosen types to
    // enable it.
    user.ToggleItem(IDC_TYPES, 1);  // Hiking
    EXPECT_FALSE(user.IsEnabled(IDC_CABIN));
    user.ToggleItem(IDC_TYPES, 0);  // Camping
    EXPECT_TRUE(user.IsEnabled(IDC_CABIN));
    EXPECT_EQ(user.Checked(IDC_CABIN), 1) << "the remembered choice";
    user.Click(IDC_CABIN);
    user.Click(IDC_BY_PATROL);
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    // Going over to adults swaps the member list for the adult groups and disables the patrol
    // option, even though it was just checked.
    user.Click(IDC_ADULTS);
    EXPECT_EQ(user.Selection(IDC_MEMBERS), "Adult Leaders");
    EXPECT_FALSE(user.IsEnabled(IDC_BY_PATROL));
    user.Choose(IDC_MEMBERS, " All Adults");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepActivityTotals dialog(nullptr);
  dialog.DoModal();
  EXPECT_NE(dump.find("\"All Levels - Adult Activity Totals\""), std::string::npos) << dump;
  // The stored 1 became 0 through the one click on the cabin box, so OK saved the choice.
  EXPECT_EQ(Preferences.ActivityTotalsReport.Setting, 0);
}

}  // namespace activity_totals
