// The Rank Badge Matrix, Scouts Not Advancing and Scouts Having/Needing
// printed into PDF files, read back as a reader sees them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "program/reports/advancement/rep_rank_badges_dlg.h"
#include "program/reports/advancement/rep_scout_awards_training_dlg.h"
#include "program/reports/advancement/rep_scouts_not_advancing_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Prints three advancement reports to PDF in one test and looks for key texts in each. The test
// changes one scout's rank in the shared index, then builds a report and reads it back before the
// next is built. The helper does the reading and searching for all three.
class RankListsPdf : public ReportUnitTest {
 protected:
  static void ExpectReadable(const char* name, std::initializer_list<const char*> texts) {
    const std::string page = PrintedReportText(name);
    // A fatal assertion in a helper leaves only the helper, so the test goes on to build and check
    // the remaining reports.
    ASSERT_FALSE(page.empty()) << name;
    for (const char* text : texts) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  }
};

TEST_F(RankListsPdf, TheReportsCanBeRead) {
  UseQtWindows();
  ScoutIndex.Rank[kStar] = STAR_SLOT;
  // The index holds dates as year, month, day, and the matrix must print this one as 11/15/23.
  CopyText(ScoutIndex.RankDate[kStar], "20231115");

  RANK_BADGE_MATRIX_CHOICES matrix;
  matrix.sortMode = 1;
  ASSERT_TRUE(BuildRankBadgeMatrixReport(matrix));
  ExpectReadable("Rank Badge Matrix", {"Troop 123 Rank Badge Matrix", "Tenderfoot", "Clark, Dan", "11/15/23",
                                       "Average Time To Rank (months)", "N/A"});

  SCOUTS_NOT_ADVANCING_CHOICES waiting;
  waiting.months = 6;
  ASSERT_TRUE(BuildScoutsNotAdvancingReport(waiting));
  ExpectReadable("Scouts Not Advancing", {"(in the past 6 months)", "Clark, Dan", "6 months", "( 1 Scout )"});

  AWARDS_TRAINING_CHOICES camping;
  camping.kind = NEEDING_BADGE;
  camping.item = "Camping";
  camping.number = 1;
  ASSERT_TRUE(BuildScoutAwardsTrainingReport(camping));
  ExpectReadable("Scouts Needing Merit Badge", {"Scouts Needing Merit Badge", "Remaining", "Nights", "*Clark, Dan",
                                                "*Applicable toward next rank"});
}

}  // namespace
