// The Duty to God certificate printed into a PDF file and read back as a
// reader sees it: marks beside their requirements in two columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "program/reports/advancement/duty_to_god_certificate.h"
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

}  // namespace
