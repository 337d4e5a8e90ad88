// The O/A Eligibility report over the report unit: the night counts of the
// worked examples as a table, the rank rule, the report and its election
// form as page dumps, and the dialog's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/members/oa_eligibility_report.h"
#include "program/reports/members/rep_oa_eligibility_dlg.h"
#include "tests/program/reports/members/oa_reports/oa_reports_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Checks three layers of the eligibility rules: the night counting on its own, the rank rules on
// their own, and the dialog with the report and election form it makes. The counting test fills
// Activity with camps and compares the totals of one scout, while the report tests run on a unit
// that SetUpEligibilityUnit prepares. Dialog scripts and message box answers are set up before
// DoModal, because both are used while that modal call is still running. The expected results take
// 1 June 2024 as today.
constexpr UINT IDC_ELIGIBLE_ONLY = 1578, IDC_REQUIREMENTS = 2480, IDC_ELECTION_FORM = 1577, IDC_START_DATE = 1456;

std::string EligibilityGolden(const char* name) {
  return std::string("tests/program/reports/members/oa_reports/goldens/") + name + ".txt";
}

class OAEligibilityTest : public OAReportsTest {};

TEST_F(OAEligibilityTest, NightsOfTheWorkedExamples) {
  // Nights are kept in tenths, so 70 is 7 nights and 45 is 4.5. The four expected numbers are
  // total, cabin, long-term and counted long-term nights, in that order.
  struct Case {
    const char* what;
    std::vector<std::pair<CAMP, int>> camps;  // with the scout's entry
    int cabinOption, backpackingOption;
    CAMP_NIGHTS expected;
    int eligibleNights;
    bool qualifies;
  };
  const int x = Marker('X');
  auto weekends = [x](int count, std::vector<std::pair<CAMP, int>> camps) {
    // Each added camp is one night, on one of two alternating dates inside the counted period.
    for (int k = 0; k < count; ++k) camps.push_back({{k % 2 ? "20240105" : "20231110", 10}, x});
    return camps;
  };
  // In the first row 70 + 50 + 6 x 10 gives 180 in total, 120 of it long-term, of which only 60
  // counts. Eligible are 180 - 120 + 60 = 120, which is too few; three more one-nighters give 210
  // - 120 + 60 = 150, which qualifies. The amount alone does not decide: the row with 155
  // short-term tenths fails because it has no long-term camp.
  const Case cases[] = {
      {"7 + 5 nights and six one-nighters", weekends(6, {{{"20230710", 70}, x}, {{"20230801", 50}, x}}), 0, 0,
       {180, 0, 120, 60}, 120, false},
      {"three one-nighters more", weekends(9, {{{"20230710", 70}, x}, {{"20230801", 50}, x}}), 0, 0,
       {210, 0, 120, 60}, 150, true},
      {"4.5 nights are short-term", weekends(11, {{{"20230710", 45}, x}}), 0, 0, {155, 0, 0, 0}, 155, false},
      {"5 nights are a long-term camp", weekends(10, {{{"20230710", 50}, x}}), 0, 0, {150, 0, 50, 50}, 150, true},
      {"backpacking is long-term", weekends(9, {{{"20230710", 60, false, true}, x}}), 0, 0, {150, 0, 60, 60}, 150,
       true},
      {"backpacking counted short-term", weekends(9, {{{"20230710", 60, false, true}, x}}), 0, 1, {150, 0, 0, 0},
       150, false},
      {"a cabin camp not counted", weekends(10, {{{"20230710", 50, true}, x}}), 0, 0, {150, 50, 0, 0}, 100, false},
      {"a cabin camp counted", weekends(10, {{{"20230710", 50, true}, x}}), 1, 0, {150, 50, 50, 50}, 150, true},
      {"markers * and 0 add nothing, others the amount, a number itself",
       {{{"20230101", 20}, Marker('*')}, {{"20230102", 20}, Marker('0')}, {{"20230103", 20}, x},
        {{"20230104", 20}, 25}},
       0, 0, {45, 0, 0, 0}, 45, false},
      {"the start date counts, the day before not",
       {{{"20220601", 10}, x}, {{"20220531", 10}, x}}, 0, 0, {10, 0, 0, 0}, 10, false},
      {"today counts, a camp dated tomorrow not", {{{"20240601", 10}, x}, {{"20240602", 70}, x}}, 0, 0,
       {10, 0, 0, 0}, 10, false},
      {"type in any case; other types not",
       {{{"20230101", 10, false, false, "camping"}, x}, {{"20230102", 10, false, false, "Hiking"}, x}}, 0, 0,
       {10, 0, 0, 0}, 10, false},
  };
  for (const Case& c : cases) {
    // Camps of the previous row would otherwise add to this row's totals.
    Activity.Reset();
    // The second scout is entered with 0 at the same camps, so a total other than 0 there would
    // show nights credited to the wrong member.
    for (const auto& [camp, entry] : c.camps) AddCamp(camp, {{kStar, entry}, {kPalm, 0}});
    OA_ELIGIBILITY_CHOICES choices;
    choices.startDate = "20220601";
    choices.cabinCamping = c.cabinOption;
    choices.backpackingShortTerm = c.backpackingOption;
    CAMPING_TABLES nights;
    CountCampingNights(choices, nights);
    const CAMP_NIGHTS& n = nights.scouts[kStar];
    EXPECT_EQ(n.total, c.expected.total) << c.what;
    EXPECT_EQ(n.cabin, c.expected.cabin) << c.what;
    EXPECT_EQ(n.longTerm, c.expected.longTerm) << c.what;
    EXPECT_EQ(n.counted, c.expected.counted) << c.what;
    EXPECT_EQ(EligibleNights(n, c.cabinOption != 0), c.eligibleNights) << c.what;
    EXPECT_EQ(NightsQualify(n, c.cabinOption != 0), c.qualifies) << c.what;
    EXPECT_EQ(nights.scouts[kPalm].total, 0) << c.what;
  }
}

// Either condition is enough for an adult: at 20 rank 3 fails and rank 4 passes, while at 21 even
// rank 0 passes.
TEST(OAEligibilityRank, ScoutsFromFirstClassAdultsFrom21OrByTheirRank) {
  EXPECT_FALSE(ScoutRankQualifies(3));
  EXPECT_TRUE(ScoutRankQualifies(4));
  EXPECT_TRUE(ScoutRankQualifies(7));
  EXPECT_FALSE(AdultRankQualifies(20, 3));  // 2nd Class at 20
  EXPECT_TRUE(AdultRankQualifies(20, 4));
  EXPECT_TRUE(AdultRankQualifies(21, 0));
}

class OAEligibilityReportTest : public OAEligibilityTest {
 protected:
  void SetUp() override {
    OAEligibilityTest::SetUp();
    SetUpEligibilityUnit();
  }
};

TEST_F(OAEligibilityReportTest, MarksTheEligibleAndTheElectedWithTheElectionForm) {
  const std::string dump = RunReportDialog<CRepOAEligibility>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_START_DATE), "06/01/22");
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    user.Click(IDC_DOUBLE_SPACE);
    user.Click(IDC_ELECTION_FORM);
  });
  report_test::ExpectGoldenAt(EligibilityGolden("eligibility_with_form"), dump);
  EXPECT_STREQ(::Report.Legend, "( *Eligible for O/A  #Elected/Recommended but Ordeal incomplete)");
  EXPECT_EQ(Preferences.OAEligibility.Setting, 1);
  // Double spacing starts switched on, so the single click stores 0.
  EXPECT_EQ(Preferences.OAEligibility.DoubleSpace, 0);
}

// The adults stay in the report, but the election form is for scouts, so its number of eligible
// members is 0.
TEST_F(OAEligibilityReportTest, WithoutScoutsTheFormListsNobody) {
  const std::string dump = RunReportDialog<CRepOAEligibility>([](CHeadlessUser& user) {
    user.Click(IDC_INCLUDE_SCOUTS);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTS));
    user.Click(IDC_REQUIREMENTS);
    user.Click(IDC_ELECTION_FORM);
  });
  report_test::ExpectGoldenAt(EligibilityGolden("eligibility_adults_form"), dump);
  EXPECT_NE(dump.find("\"Number of members eligible:\" | left f0 10col \"0\""), std::string::npos) << dump;
}

TEST_F(OAEligibilityReportTest, NobodyEligibleShowsNothingAndMakesNoForm) {
  ExpectDialog(CRepOAEligibility::IDD, [](CHeadlessUser& user) {
    // Camping only counts from yesterday on.
    user.Type(IDC_START_DATE, "05/31/24");
    user.Click(IDC_ELIGIBLE_ONLY);
    user.Click(IDC_ELECTION_FORM);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  CRepOAEligibility dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
  // Cancel keeps neither the Setting mark nor the clicked eligible-only choice, so both
  // preferences are still 0.
  EXPECT_EQ(Preferences.OAEligibility.Setting, 0);
  EXPECT_EQ(Preferences.OAEligibility.EligibleOnly, 0);
}

TEST_F(OAEligibilityReportTest, ADateAndAMemberKindAreRequired) {
  ExpectDialog(CRepOAEligibility::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_START_DATE, "");
    user.Click(IDOK);
    user.Type(IDC_START_DATE, "13/45/23");
    user.Click(IDOK);
    user.Type(IDC_START_DATE, "06/01/23");
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_ADULTS));
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  // One answer for each refused OK: the empty date, the impossible date and the empty member
  // choice.
  for (int k = 0; k < 3; ++k) QueueMessageBoxAnswer(IDOK);
  CRepOAEligibility dialog(nullptr);
  dialog.DoModal();
  const std::vector<std::string> boxes = MessageBoxLines();
  // An ASSERT, because the lines below index all three boxes.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("Date"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("Invalid date."), std::string::npos) << boxes[1];
  EXPECT_EQ(boxes[2], "Info: No members selected for report.");
  EXPECT_EQ(Preferences.OAEligibility.IncludeScouts, 1);
}

}  // namespace
