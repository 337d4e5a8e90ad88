// The Advancement Status report printed into a PDF file, read back as a
// reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Builds the Advancement Status report from a choices struct, prints it to PDF and searches the
// text read back. Qt windows are switched on first, and the texts cover the title, rank groups,
// scouts, remaining requirements and legend.
class AdvancementStatusPdf : public ReportUnitTest {};

TEST_F(AdvancementStatusPdf, PrintedToPdfTheRankGroupsRequirementsAndLegendCanBeRead) {
  UseQtWindows();
  ADVANCEMENT_STATUS_CHOICES choices;
  choices.listMode = 3;
  ASSERT_TRUE(BuildAdvancementStatusReport(choices));

  const std::string page = PrintedReportText("Advancement Status");
  ASSERT_FALSE(page.empty());
  for (const char* expected :
       {"Troop 123 Advancement Status", "( *Eagle rules disabled )", "Requirements Remaining", "New Scouts",
        "Adams, Ben", "*Clark, Dan", "Gold Palm", "4b, 6, 7, 8, 9, 10ab", "Bronze Palm:", "06/20/23",
        "Board of Review", "Scoutmaster Conference", "Pos'n Of Resp"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  // Absence proves something only because the page was found not to be empty above; a failed print
  // would pass this check too.
  EXPECT_EQ(page.find("Ford"), std::string::npos);
}

}  // namespace
