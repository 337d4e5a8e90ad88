// The contact reports printed into PDF files and read back as a reader
// sees them: the list keeps name, position and phones on one line, the form
// its fill-in blanks beside the phones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "program/reports/members/poc_reports.h"
#include "tests/program/reports/members/points_of_contact/poc_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class POCPdf : public POCReportTest {
 protected:
  // QV_KEEP_PDF names a file that keeps the page for a person to look at.
  static void Keep(const char* name) {
    if (const char* keep = std::getenv("QV_KEEP_PDF"))
      std::filesystem::copy_file(PrintedReportPdf(name), keep, std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(POCPdf, TheListReadsAcrossItsColumns) {
  UseQtWindows();
  ASSERT_TRUE(BuildPOCListReport(POC_LIST_CHOICES{0, 1, 0, 1}));
  const std::string page = PrintedReportText("Points of Contact List");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Keller, +Kay +Posn: +Speaker +Spouse: +Ken"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("1 Oak St +\\(F\\) +555-0400"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Skills/Interests: +First aid, Wilderness medicine"))) << page;
  Keep("Points of Contact List");
}

TEST_F(POCPdf, TheFormLeavesBlanksToFillIn) {
  UseQtWindows();
  ASSERT_TRUE(BuildPOCPersonalDataReport({kKeller}));
  const std::string page = PrintedReportText("POC Personal Data");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Address: +1 Oak St +Fax: +555-0400"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("__________: +\\(___\\) ________"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Remarks: +Tuesdays only"))) << page;
  Keep("POC Personal Data");
}

}  // namespace
