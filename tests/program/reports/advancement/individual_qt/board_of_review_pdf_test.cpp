// The Board of Review sheet printed into a PDF file, read back as a reader
// sees it.
#include <gtest/gtest.h>

#include <string>

#include "program/records/advancement_definitions.h"
#include "program/records/oa_mos_fund.h"
#include "program/reports/advancement/rep_board_of_review_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class BoardOfReviewPdf : public ReportUnitTest {};

TEST_F(BoardOfReviewPdf, TheSheetShowsTheRankItemsAndTheSignatureTable) {
  UseQtWindows();
  ASSERT_TRUE(ScoutOA.Create());
  ScoutOA.Reset(true);
  ASSERT_TRUE(ScoutOA.Write(kScout));
  // Baker has every Tenderfoot item but the conference and the board.
  ASSERT_TRUE(Advancement.Read(kScout));
  const int count = AdvancementDefinitions().RankLastReq[2] - AdvancementDefinitions().RankFirstReq[2] + 1;
  DateEntries(2, 0, count - 3, "20240301");
  ASSERT_TRUE(Advancement.Write(kScout, CString(), true));
  BOARD_OF_REVIEW_CHOICES choices;
  choices.scouts = {kScout};
  choices.asOf = "20240601";
  ASSERT_TRUE(BuildBoardOfReviewReport(choices));
  const std::string page = PrintedReportText("Board of Review");
  for (const char* expected : {"Troop 123 Board of Review", "Rank of Tenderfoot", "Baker, Carl", "Advancement Summary",
                               "Progress toward Tenderfoot", "Board Members", "Signatures", "Rank Status", "Awarded",
                               "Not Awarded", "(Date)"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
