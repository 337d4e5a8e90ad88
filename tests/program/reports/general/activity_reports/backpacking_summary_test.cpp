// The Backpacking Summary: trips, nights and miles, the hiking window a
// camp widens, what is not backpacking, and the dialog's include boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/member_filters.h"
#include "program/reports/general/backpacking_summary_report.h"
#include "program/reports/general/rep_backpacking_summary_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace backpacking_summary {

constexpr UINT IDC_SCOUTS = 1795, IDC_SCOUT_COMBO = 1508, IDC_ADULTS = 1771, IDC_ADULT_COMBO = 1509;

class BackpackingTest : public ActivityReportTest {
 protected:
  // A 3-night backpacking camp on the ending date (March 1) with a hike on
  // its third day; a backpacking camp and hike in February; a camp and a
  // hike not flagged backpacking; a hike after the trip ended.
  void SetUp() override {
    ActivityReportTest::SetUp();
    const int february = AddActivity({"20240203", "Camping", "Troop", 20, false, true, true});
    const int hike = AddActivity({"20240204", "hiking", "Troop", 75, false, true, true});
    const int plainCamp = AddActivity({"20240210", "Camping", "Troop", 10});
    const int plainHike = AddActivity({"20240211", "Hiking", "Troop", 40});
    const int march = AddActivity({"20240301", "CAMPING", "Troop", 30, false, true, true});
    const int tripHike = AddActivity({"20240303", "Hiking", "Troop", 100, false, true, true});
    const int lateHike = AddActivity({"20240305", "Hiking", "Troop", 50, false, true, true});
    ASSERT_TRUE(Activity.Write());
    Mark(february, {{kScout, Marker('X')}, {kStar, 10}, {kPalm, Marker('*')}}, {{kPat, Marker('X')}});
    Mark(hike, {{kScout, Marker('X')}, {kPalm, Marker('*')}});
    Mark(plainCamp, {{kNew, Marker('X')}});
    Mark(plainHike, {{kNew, Marker('X')}});
    Mark(march, {{kScout, Marker('X')}});
    Mark(tripHike, {{kScout, Marker('X')}}, {{kPat, 60}});
    Mark(lateHike, {{kScout, Marker('X')}});
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
  static BACKPACKING_CHOICES Choices() {
    BACKPACKING_CHOICES c;
    c.range.start = "20240201";
    c.range.end = "20240301";
    return c;
  }
  static std::string Build(BACKPACKING_CHOICES c) {
    EXPECT_TRUE(BuildBackpackingSummary(c));
    return report_test::Dump();
  }
};

TEST_F(BackpackingTest, TripsNightsAndMilesOfScoutsAndAdults) {
  report_test::ExpectGoldenAt(kActivityGoldens + "backpacking.txt", Build(Choices()));
}

TEST_F(BackpackingTest, TheHikingWindowAndWhoIsListed) {
  BACKPACKING_CHOICES c = Choices();
  c.zeroAttendance = true;
  std::string dump = Build(c);
  // Baker: two trips, 2 + 3 nights; 7.5 + 10 miles, the hike on the trip's
  // third day counted, the one after it not.
  EXPECT_NE(dump.find("\"Baker, Carl\" | center f0 15col \"2\" | center f0 15col \"5.0\" | center f0 15col \"17.5\""),
            std::string::npos)
      << dump;
  // Adams only went on the trips that were no backpacking; "*" is nothing.
  EXPECT_NE(dump.find("\"Adams, Ben\" | center f0 15col \"0\" | center f0 15col \"\" | center f0 15col \"\""),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("\"Davis, Eli\" | center f0 15col \"0\""), std::string::npos) << dump;
  // Without the camp in range, the trip's hike is past the window.
  c.range.end = "20240229";
  dump = Build(c);
  EXPECT_NE(dump.find("\"Baker, Carl\" | center f0 15col \"1\" | center f0 15col \"2.0\" | center f0 15col \"7.5\""),
            std::string::npos)
      << dump;
}

TEST_F(BackpackingTest, NeitherTableIsNoReport) {
  BACKPACKING_CHOICES c = Choices();
  c.scouts = c.adults = false;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildBackpackingSummary(c));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No data qualifies for this report."}));
}

TEST_F(BackpackingTest, TheIncludeBoxesStartFromTheirPreferences) {
  Preferences.BackpackingSummary.Setting = 1;
  Preferences.BackpackingSummary.IncludeAdults = 0;
  std::string dump;
  ExpectDialog(CRepBackpackingSummary::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_SCOUTS), 1);
    EXPECT_EQ(user.Selection(IDC_SCOUT_COMBO), " All Scouts");
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_COMBO));
    user.Click(IDC_ADULTS);
    EXPECT_EQ(user.Selection(IDC_ADULT_COMBO), "Adult Leaders");
    user.Choose(IDC_ADULT_COMBO, " All Adults");
    user.Click(IDC_SCOUTS);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUT_COMBO));
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepBackpackingSummary dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(dump.find("\"Scout\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Adams, Pat\""), std::string::npos) << dump;
  EXPECT_EQ(Preferences.BackpackingSummary.IncludeAdults, 0) << "read, never written";
  EXPECT_EQ(ActivityDefault.StartDate, "20240203");
}

}  // namespace backpacking_summary
