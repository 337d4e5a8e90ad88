// The General Purpose Matrix printed into a PDF file and read back as a
// reader sees it: 41 columns across a landscape page, names and phones.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/reports/members/rep_general_purpose_matrix_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class GeneralMatrixPdf : public ReportUnitTest {};

TEST_F(GeneralMatrixPdf, FortyOneColumnsFitALandscapePage) {
  UseQtWindows();
  GiveHomePhone(kStar, 0, 7, "555-0101");
  GP_MATRIX_CHOICES choices;
  choices.title = "Camp gear";
  choices.headings = {"Tent", "Stove"};
  choices.columns = 41;
  choices.includeAdults = 0;
  ASSERT_TRUE(BuildGeneralPurposeMatrix(choices));
  EXPECT_EQ(Report.Orientation, 2);
  const std::string page = PrintedReportText("General Matrix");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Camp gear", "Scouts", "Clark, Dan", "\\(H\\) 555-0101", "Ford, Gus"})
    EXPECT_TRUE(std::regex_search(page, std::regex(expected))) << expected << "\n" << page;
}

}  // namespace
