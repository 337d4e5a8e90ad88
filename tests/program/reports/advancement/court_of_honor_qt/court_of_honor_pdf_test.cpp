// The Court of Honor report printed into a PDF file and read back as a
// reader sees it: the list, the 4403 form with its ditto marks and totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/reports/advancement/court_of_honor_report.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class CourtOfHonorPdf : public CourtOfHonorUnitTest {};

TEST_F(CourtOfHonorPdf, TheListAndThe4403CanBeRead) {
  UseQtWindows();
  COH_CHOICES choices;
  choices.period.start = "20240101";
  choices.period.end = "20240531";
  choices.threeCopies = false;
  choices.unitNumber = "123";
  COH_TABLES tables;
  ASSERT_TRUE(BuildCourtOfHonorReport(choices, tables));
  const std::string list = PrintedReportText("Court of Honor");
  for (const char* expected : {"Troop 123 Court of Honor", "01/01/24 - 05/31/24", "Clark, Dan", "Architecture",
                               "Eagle", "01/10/23 P"})
    EXPECT_NE(list.find(expected), std::string::npos) << expected << "\n" << list;
  EXPECT_EQ(list.find("Arrow of Light"), std::string::npos);
  EXPECT_EQ(list.find("(Page"), std::string::npos);

  // The 4403 alone begins on the first page.
  choices.period.courtOfHonor = false;
  choices.summary = false;
  ASSERT_TRUE(BuildCourtOfHonorReport(choices, tables));
  const std::string pdf = PrintedReportPdf("Unit Advancement Report");
  ASSERT_FALSE(pdf.empty());
  if (const char* keep = std::getenv("QV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep);
  const std::string form = PrintedReportText("Unit Advancement Report");
  EXPECT_EQ(form.find("(Page 2)"), std::string::npos);
  for (const char* expected : {"Troop 123 Advancement Report", "For Council Service Center Use Only",
                               "Clark Jr., Dan", "\"   \"", "Board of Review Date:"})
    EXPECT_NE(form.find(expected), std::string::npos) << expected << "\n" << form;
}

}  // namespace
