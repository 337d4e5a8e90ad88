// Scouts Not Advancing over the report unit: the time-in-rank texts, the
// period's edge, the passes by patrol (the last one too) with the count over
// all of them as a page dump, and the dialog's date against its period.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_scouts_not_advancing_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_SCOUTS = 1510, IDC_SINCE = 1760, IDC_PERIOD = 1761, IDC_BY_PATROL = 1762;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/not_advancing/goldens/") + name + ".txt";
}

class ScoutsNotAdvancingTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Today is 06/01/2024.
    SetRank(kScout, 1, "20230601");  // 12 whole months
    SetRank(kStar, STAR_SLOT, "20231115");
    SetRank(kPalm, EAGLE_SLOT, "20230110");      // Eagles wait for nothing
    SetRank(kVenturer, 4, "20200101");           // not in the Boy Scout program
    SetRank(kAllPalms, LIFE_SLOT, "20210301");   // as if he were Life, in no patrol
    CopyText(UnitInfo.PatrolName[UNIT_NO_PATROL], "Unassigned");
    GiveHomePhone(kStar, 0, 7, "555-4000");  // "Home Phone"
    GiveHomePhone(kScout, 1, 0, "555-1000");
  }

  static void SetRank(int slot, int rank, const char* date) {
    ScoutIndex.Rank[slot] = rank;
    CopyText(ScoutIndex.RankDate[slot], date);
  }

  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepScoutsNotAdvancing>(choose);
  }
};

TEST(TimeInRankText, YearsThenTheMonthsLeftOver) {
  const struct {
    int months;
    const char* text;
  } cases[] = {{0, "0 months"}, {1, "1 month"}, {11, "11 months"}, {12, "1 year"},
               {13, "1 year  1 month"}, {24, "2 years"}, {25, "2 years  1 month"}, {38, "3 years  2 months"}};
  for (const auto& c : cases) EXPECT_STREQ(TimeInRankText(c.months), c.text) << c.months;
}

TEST_F(ScoutsNotAdvancingTest, TwelveWholeMonthsInRankAreListedElevenAreNot) {
  const struct {
    const char* date;
    bool listed;
  } cases[] = {{"20230601", true}, {"20230602", false}, {"20230701", false}, {"20220101", true}};
  for (const auto& c : cases) {
    SetRank(kScout, 1, c.date);
    SCOUTS_NOT_ADVANCING_CHOICES choices;
    choices.months = 12;
    ASSERT_TRUE(BuildScoutsNotAdvancingReport(choices));
    EXPECT_EQ(report_test::Dump().find("Baker") != std::string::npos, c.listed) << c.date;
  }
}

TEST_F(ScoutsNotAdvancingTest, ByPatrolTheLastPatrolTooCountedTogether) {
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_PERIOD), "12 months");
    user.Choose(IDC_PERIOD, "6 months");
    user.Click(IDC_BY_PATROL);
  });
  report_test::ExpectGoldenAt(Golden("by_patrol"), dump);
  EXPECT_STREQ(::Report.Legend, "( 3 Scouts )");
  EXPECT_EQ(Preferences.ScoutsNotAdvancing.Setting, 1);
}

TEST_F(ScoutsNotAdvancingTest, SinceADateTheLongestWaitFirst) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Type(IDC_SINCE, "01/01/24");
    EXPECT_EQ(user.Selection(IDC_PERIOD), "");
  });
  report_test::ExpectGoldenAt(Golden("since_date"), dump);
  EXPECT_LT(dump.find("Evans"), dump.find("Baker"));
  EXPECT_LT(dump.find("Baker"), dump.find("Clark"));
}

// A phone without a type keeps an empty label field: the number stays in
// its column under the typed phones' numbers, not in the 3-column label.
TEST_F(ScoutsNotAdvancingTest, APhoneWithoutTypeKeepsItsNumberInTheNumberColumn) {
  const std::string dump = Report([](CHeadlessUser& user) { user.Choose(IDC_PERIOD, "6 months"); });
  EXPECT_NE(dump.find("left f0 2col \"\" | left f0 3col \"(H)\" | left f0 15col \"555-4000\""), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("left f0 2col \"\" | left f0 3col \"\" | left f0 15col \"555-1000\""), std::string::npos)
      << dump;
}

TEST_F(ScoutsNotAdvancingTest, ChoosingAPeriodEmptiesTheDateAndABadDateIsRefused) {
  ExpectDialog(CRepScoutsNotAdvancing::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_SINCE, "13/45/24");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "Invalid date.");
    user.Choose(IDC_PERIOD, "36 months");
    EXPECT_EQ(user.Text(IDC_SINCE), "");
    EXPECT_EQ(user.Selection(IDC_PERIOD), "36 months");
    // No rank is dated before 2020.
    user.Type(IDC_SINCE, "01/01/20");
    EXPECT_EQ(user.Selection(IDC_PERIOD), "");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "No data qualifies for this report.");
    user.Click(IDCANCEL);
  });
  CRepScoutsNotAdvancing dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
