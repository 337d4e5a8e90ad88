// The scouts' worksheet printed into a PDF file and read back as a reader
// sees it: landscape, grouped by rank, the adults after the scouts.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/reports/members/rep_scout_worksheet_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// The worksheet is built directly from filled-in choices, without a dialog, then printed to PDF
// and checked through the text read back. Member indexes and the adult filter are set before the
// build, and the build comes before the printing that reads its result.
class ScoutWorksheetPdf : public ReportUnitTest {};

TEST_F(ScoutWorksheetPdf, TheGroupedWorksheetFitsItsPage) {
  UseQtWindows();
  ScoutIndex.Rank[kPalm] = 7;
  AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  AdultFilter.Select(0);
  WORKSHEET_CHOICES choices;
  choices.headings[0] = "Patrol";
  choices.items[0] = 14;
  choices.headings[1] = "Rank";
  choices.items[1] = 15;
  choices.headings[2] = "Notes";
  // The last item goes with restOfLine = 2, which counts from zero and so means the third column,
  // "Notes".
  choices.items[2] = SCOUT_WORKSHEET_ITEMS - 1;
  choices.restOfLine = 2;
  choices.columns = -1;
  choices.sort = WORKSHEET_BY_RANK;
  SCOUT_WORKSHEET_CHOICES scouts;
  scouts.includeAdults = 1;
  ASSERT_TRUE(BuildScoutWorksheet(choices, scouts));
  const std::string page = PrintedReportText("Scout Worksheet");
  ASSERT_FALSE(page.empty());
  // These are regular expressions: " +" accepts whatever gap the PDF text leaves between columns,
  // and the literal parentheses are escaped.
  for (const char* expected : {"Troop 123 Scout General Purpose Worksheet", "Scouts +Patrol +Rank +Notes",
                               "Eagle", "Davis, Eli +Hawks +Eagle", "Adults", "Adams, Pat",
                               "\\( 6 Scouts +2 Adults \\)"})
    EXPECT_TRUE(std::regex_search(page, std::regex(expected))) << expected << "\n" << page;
}

}  // namespace
