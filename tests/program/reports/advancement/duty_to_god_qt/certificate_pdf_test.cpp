// The Duty to God reports printed into PDF files and read back as a reader
// sees them: the certificate's marks beside their requirements in two
// columns, the matrix's rows and legend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "program/reports/advancement/duty_to_god_certificate.h"
#include "program/reports/advancement/duty_to_god_matrix.h"
#include "tests/program/reports/advancement/duty_to_god/certificate_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class DutyToGodPdf : public DutyToGodCertificateTest {};

TEST_F(DutyToGodPdf, ThePriestsCertificateReadsAcrossItsColumns) {
  UseQtWindows();
  ASSERT_TRUE(BuildDutyToGodCertificate({kPalm}, DUTY_TO_GOD_BY_AGE));
  const std::string page = PrintedReportText("Duty To God Certificate");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Duty to God - Priest's Certificate"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Name: +Davis, Eli +Service Project: +02/15/24"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("X +PD1 - Keep the Commandments"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Social Development - Complete any 8"))) << page;
  // QV_KEEP_PDF names a file that keeps the page for a person to look at.
  if (const char* keep = std::getenv("QV_KEEP_PDF"))
    std::filesystem::copy_file(PrintedReportPdf("Duty To God Certificate"), keep,
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(DutyToGodPdf, TheMatrixRowsAndLegendCanBeRead) {
  UseQtWindows();
  DUTY_TO_GOD_MATRIX_CHOICES choices;
  choices.scouts = {kStar, kPalm};
  choices.certificate = PRIEST_CERTIFICATE;
  choices.categories[0] = choices.categories[4] = 1;
  ASSERT_TRUE(BuildDutyToGodMatrix(choices));
  const std::string page = PrintedReportText("Duty To God Progress Matrix");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Duty To God Progress Matrix - Priest's Cert"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Davis, Eli +\\(09/11/07\\)"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Physical Development \\(Complete any 8\\)"))) << page;
  if (const char* keep = std::getenv("QV_KEEP_MATRIX_PDF"))
    std::filesystem::copy_file(PrintedReportPdf("Duty To God Progress Matrix"), keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
