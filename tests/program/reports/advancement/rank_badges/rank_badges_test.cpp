// The Rank Badge Matrix and Rank Badge Summary over the report unit: the
// matrix by patrol with averages on pages of their own and a scout without
// ranks, alphabetically, and the summary's ranges, order and headings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/reports/advancement/rep_rank_badges_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_BY_PATROL = 1771, IDC_PATROLS = 1772, IDC_SEPARATE_PAGES = 1773, IDC_AVERAGES = 1774,
               IDC_FROM = 1780, IDC_TO = 1781;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/rank_badges/goldens/") + name + ".txt";
}

class RankBadgesTest : public ReportUnitTest {};

TEST_F(RankBadgesTest, MatrixByPatrolWithAveragesOnPagesOfTheirOwn) {
  const std::string dump = RunReportDialog<CRepRankBadgeMatrix>([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_PATROLS));
    EXPECT_EQ(user.Checked(IDC_AVERAGES), BST_CHECKED);
    user.Click(IDC_BY_PATROL);
    EXPECT_TRUE(user.IsEnabled(IDC_SEPARATE_PAGES));
    user.Click(IDC_SEPARATE_PAGES);
  });
  // Adams has no rank: his row holds his name alone.
  report_test::ExpectGoldenAt(Golden("matrix_by_patrol_pages"), dump);
  EXPECT_EQ(Preferences.RankBadgeMatrix.OrderChoice, 1);
  EXPECT_EQ(Preferences.RankBadgeMatrix.GroupPerPage, 1);
  EXPECT_EQ(Preferences.RankBadgeMatrix.Setting, 1);
}

TEST_F(RankBadgesTest, MatrixAlphabeticallyWithoutAverages) {
  const std::string dump = RunReportDialog<CRepRankBadgeMatrix>([](CHeadlessUser& user) { user.Click(IDC_AVERAGES); });
  report_test::ExpectGoldenAt(Golden("matrix_alphabetical"), dump);
  EXPECT_EQ(dump.find("Average Time To Rank"), std::string::npos);
  EXPECT_EQ(dump.find("Ford"), std::string::npos);  // not in the Boy Scout program
}

TEST_F(RankBadgesTest, SummaryWithoutAnEndListsEveryRankFromTheStartTwoStarsOnADayInIndexOrder) {
  // Davis earns Star on Clark's day; Baker's Scout rank is before the range.
  ASSERT_TRUE(Advancement.Read(kPalm));
  CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[STAR_SLOT]], "20231115");
  ASSERT_TRUE(Advancement.Write(kPalm, CString(), true));
  const std::string dump = RunReportDialog<CRepRankBadgeSummary>(
      [](CHeadlessUser& user) { user.Type(IDC_FROM, "11/01/23"); });
  report_test::ExpectGoldenAt(Golden("summary_from"), dump);
  EXPECT_LT(dump.find("Clark"), dump.find("Davis"));
  EXPECT_EQ(dump.find("Baker"), std::string::npos);
}

TEST_F(RankBadgesTest, SummaryRangesAndHeadingsOnlyForRanksEarned) {
  const struct {
    const char* from;
    const char* to;
    bool baker, star;  // Baker's one rank, and the Star heading
  } cases[] = {{"", "", true, true}, {"20231001", "20231001", true, false}, {"20231002", "20231231", false, true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(BuildRankBadgeSummaryReport(c.from, c.to));
    const std::string dump = report_test::Dump();
    EXPECT_EQ(dump.find("Baker") != std::string::npos, c.baker) << c.from;
    EXPECT_EQ(dump.find("\"Star\"") != std::string::npos, c.star) << c.from;
  }
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildRankBadgeSummaryReport("20250101", ""));
  EXPECT_EQ(RecordedMessageBoxes().back().text, "No data qualifies for this report.");
}

TEST_F(RankBadgesTest, SummaryRefusesABadDate) {
  ExpectDialog(CRepRankBadgeSummary::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_TO, "02/30/24");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(RecordedMessageBoxes().back().text, "Invalid date.");
    user.Click(IDCANCEL);
  });
  CRepRankBadgeSummary dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
