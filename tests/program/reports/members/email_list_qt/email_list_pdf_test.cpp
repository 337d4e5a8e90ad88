// The Email List printed into a PDF file and read back as a reader sees it:
// names and both addresses stand in their columns.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_email_list_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class EmailListPdf : public ReportUnitTest {};

TEST_F(EmailListPdf, NamesAndAddressesStandInColumns) {
  UseQtWindows();
  ASSERT_TRUE(ScoutData.Read(kScout));
  CopyText(ScoutData.Email1, "carl@example.org");
  CopyText(ScoutData.Email2, "carl.b@example.org");
  ASSERT_TRUE(ScoutData.Write(kScout));
  EMAIL_LIST_CHOICES choices;
  choices.adults = 0;
  ASSERT_TRUE(BuildEmailListReport(choices));
  const std::string page = PrintedReportText("Email List");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Troop 123 Email List"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Baker, Carl +carl@example.org +carl.b@example.org"))) << page;
}

}  // namespace
