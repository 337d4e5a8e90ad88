// Counselor reports printed into PDF files and read back as a reader sees
// them: the detailed listing keeps its badges in four columns, the
// personal data form its fill-in blanks beside the phones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "program/reports/members/counselor_details.h"
#include "program/reports/members/counselor_lists.h"
#include "tests/program/reports/members/counselors/counselor_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class CounselorsPdf : public CounselorReportTest {};

TEST_F(CounselorsPdf, TheDetailedListingReadsAcrossItsColumns) {
  UseQtWindows();
  ASSERT_TRUE(BuildCounselorDetailedListingReport(COUNSELOR_DETAIL_CHOICES{}));
  const std::string page = PrintedReportText("Counselor Detailed Listing");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Irving, +Ida +1 Elm St +\\(H\\) +555-0100"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Orig Certification: +01/01/20 +Recertification: +01/01/23"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Camping\\* +Astronomy +American Cultures"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Art +American Heritage +Archery"))) << page;
}

TEST_F(CounselorsPdf, ThePersonalDataFormLeavesBlanksToFillIn) {
  UseQtWindows();
  ASSERT_TRUE(BuildMBCPersonalDataReport({kIrving}));
  const std::string page = PrintedReportText("MBC Personal Data");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Address: +1 Elm St +Home Phone: +555-0100"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Oldtown VA 22901 +__________: +\\(___\\) ________"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Recertification: +01/01/23 +Youth Protection: +06/01/22"))) << page;
}

TEST_F(CounselorsPdf, TheCrossReferenceNumbersTheBadgesReferences) {
  UseQtWindows();
  ASSERT_TRUE(BuildCounselorCrossReferenceReport(COUNSELOR_LIST_CHOICES{}));
  const std::string page = PrintedReportText("Counselors Cross Reference");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("1\\. +Irving, +Ida +ida@example.org +\\(H\\) +555-0100"))) << page;
  // QV_KEEP_PDF names a file that keeps the page for a person to look at.
  if (const char* keep = std::getenv("QV_KEEP_PDF"))
    std::filesystem::copy_file(PrintedReportPdf("Counselors Cross Reference"), keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
