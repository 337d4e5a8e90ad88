// Individual Participation: each member's pages with his activities and the
// blocks of totals, ratios and percentages; marks, legends and the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/member_filters.h"
#include "program/records/scout_data.h"
#include "program/reports/general/individual_participation_report.h"
#include "program/reports/general/rep_individual_participation_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace individual_participation {

// Checks the pages printed for chosen members: their activities, totals, ratios, percentages,
// marks and legends. The setup stores four activities with attendance, a joining date and prior
// totals; a test then alters a copy of the basic choices, builds and searches the dump or compares
// it with a golden file. The builder also leaves results in the global Report and Page, which hold
// the latest build. The last test reaches the same report through the dialog and its rules on
// which boxes exclude each other.
constexpr UINT IDC_ADULTS = 1972, IDC_MEMBERS = 1508, IDC_MEMBER_LIST = 3269, IDC_SELECT_ALL = 3451;
constexpr UINT IDC_TYPES = 1962, IDC_START = 3176, IDC_BACKPACKING = 1177, IDC_TOTALS = 3240;
constexpr UINT IDC_PRIOR_TOTALS = 2376, IDC_RATIOS = 2400;

class IndividualParticipationTest : public ActivityReportTest {
 protected:
  // A cabin camp, a hike without credit, a service project before Baker
  // joined, a backpacking camp; Baker has prior camping nights.
  void SetUp() override {
    ActivityReportTest::SetUp();
    const int cabin = AddActivity({"20240105", "Camping", "Troop", 20, true});
    // The two flags that end this entry are cabin and credit, both false here; the missing credit
    // is what the "~" in the report stands for.
    const int hike = AddActivity({"20240110", "Hiking", "Patrol", 55, false, false});
    const int service = AddActivity({"20240115", "Serv Proj", "Troop", 30});
    const int backpack = AddActivity({"20240301", "Camping", "Troop", 10, false, true, true});
    ASSERT_TRUE(Activity.Write());
    Mark(cabin, {{kScout, Marker('X')}, {kNew, Marker('*')}}, {{kPat, Marker('X')}});
    Mark(hike, {{kScout, 45}, {kPalm, Marker('X')}});
    Mark(service, {{kPalm, Marker('X')}}, {{kPat, 20}});
    Mark(backpack, {{kScout, Marker('X')}}, {{kPat, Marker('X')}});
    // ScoutData is one shared record: it must be read before the date is changed, so that the
    // write keeps Baker's other fields.
    ASSERT_TRUE(ScoutData.Read(kScout));
    CopyText(ScoutData.JoinedDate, "20240120");
    ASSERT_TRUE(ScoutData.Write(kScout));
    // Prior amounts are kept apart from the activities and are in tenths like the marks, so 30 is
    // 3 nights.
    ActivityTotals.ScoutPrior[kScout][kCamping] = 30;
    ActivityTotals.AdultPrior[kPat][kHiking] = 100;
    ScoutFilter.Select(SELECT_ALL);
    AdultFilter.Select(SELECT_ALL);
  }
  static INDIVIDUAL_PARTICIPATION_CHOICES Choices() {
    INDIVIDUAL_PARTICIPATION_CHOICES c;
    c.members = {kScout, kNew};
    c.types = {kCamping, kHiking, kService};
    c.ratios = c.percentages = true;
    return c;
  }
  // Takes the choices by value, so whatever the build changes in them does not reach the test's
  // own record, which can be altered and used again.
  static std::string Build(INDIVIDUAL_PARTICIPATION_CHOICES c) {
    EXPECT_TRUE(BuildIndividualParticipation(c));
    return report_test::Dump();
  }
};

TEST_F(IndividualParticipationTest, ScoutsWithNineTypesAndAnAdultWithPriorTotals) {
  const char* more[] = {"Biking", "Canoeing", "Climbing", "Fishing", "Rowing", "Sailing"};
  // Names go into slots 3 to 8, so that the indexes 0 to 8 chosen below are nine named types.
  for (int k = 0; k < 6; ++k) CopyText(UserList.ActivityType[3 + k], more[k]);
  INDIVIDUAL_PARTICIPATION_CHOICES c = Choices();
  c.types = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  report_test::ExpectGoldenAt(kActivityGoldens + "individual_participation_scouts.txt", Build(c));
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "IPART");
  c = Choices();
  c.adults = true;
  c.members = {kPat};
  c.priorTotals = true;
  // Ratios and percentages go off together with the prior totals coming on, the same pairing the
  // dialog enforces.
  c.ratios = c.percentages = false;
  // Leaves out the January 10 hike, the one Patrol activity.
  c.range.level = "Troop";
  report_test::ExpectGoldenAt(kActivityGoldens + "individual_participation_adult.txt", Build(c));
}

TEST_F(IndividualParticipationTest, MarksAndLegendsByRank) {
  // Davis, an Eagle, gets no "~" and no note of it; Baker does.
  ScoutIndex.Rank[kPalm] = 7;
  INDIVIDUAL_PARTICIPATION_CHOICES c = Choices();
  c.members = {kPalm};
  std::string dump = Build(c);
  EXPECT_NE(dump.find("\"Hiking\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Not valid"), std::string::npos) << dump;
  c.members = {kScout};
  dump = Build(c);
  EXPECT_NE(dump.find("\"Hiking~\""), std::string::npos) << dump;
  // Without Camping chosen there is no cabin note.
  c.types = {kHiking};
  // The returned dump is not needed; the build is run for the legend it leaves in Page.
  Build(c);
  EXPECT_EQ(std::string(Page.Legend).find("Cabin"), std::string::npos) << Page.Legend;
}

TEST_F(IndividualParticipationTest, BackpackingOnlyTakesTheBackpackingCamp) {
  INDIVIDUAL_PARTICIPATION_CHOICES c = Choices();
  c.members = {kScout};
  c.backpackingOnly = true;
  const std::string dump = Build(c);
  // The closing quote and the bar tie the match to a cell of the table, so the same date elsewhere
  // on the page does not count. Baker is marked at both camps, and the flag alone decides.
  EXPECT_EQ(dump.find("\"01/05/24\" |"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"03/01/24\" |"), std::string::npos) << dump;
}

TEST_F(IndividualParticipationTest, TheDialogsRules) {
  std::string dump;
  ExpectDialog(CRepIndividualParticipation::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_MEMBER_LIST).size(), 6u);
    user.Click(IDC_BACKPACKING);
    EXPECT_FALSE(user.IsEnabled(IDC_TYPES));
    user.Click(IDC_BACKPACKING);
    // The starting state of the totals box is not taken for granted: it is clicked only when
    // clear, because the prior totals depend on it.
    if (user.Checked(IDC_TOTALS) == 0) user.Click(IDC_TOTALS);
    user.Click(IDC_PRIOR_TOTALS);
    EXPECT_FALSE(user.IsEnabled(IDC_START));
    EXPECT_FALSE(user.IsEnabled(IDC_RATIOS));
    // Clearing the totals clears the prior totals too, and that in turn gives the dates back.
    user.Click(IDC_TOTALS);
    EXPECT_EQ(user.Checked(IDC_PRIOR_TOTALS), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_PRIOR_TOTALS));
    EXPECT_TRUE(user.IsEnabled(IDC_START));
    user.Click(IDC_ADULTS);
    EXPECT_EQ(user.Selection(IDC_MEMBERS), "Adult Leaders");
    // The member choice comes before Select All, so the selection is made in the list of all
    // adults.
    user.Choose(IDC_MEMBERS, " All Adults");
    user.Click(IDC_SELECT_ALL);
    user.ToggleItem(IDC_TYPES, 0);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepIndividualParticipation dialog(nullptr);
  dialog.DoModal();
  EXPECT_NE(dump.find("\"Adult Individual Participation Report\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Carter"), std::string::npos) << dump;
  // The totals box was cleared in the script and never ticked again, and that is what is
  // remembered.
  EXPECT_EQ(Preferences.IndividualParticipation.IncludeTotals, 0);
}

}  // namespace individual_participation
