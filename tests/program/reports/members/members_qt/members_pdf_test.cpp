// The birthday list printed into a PDF file and read back as a reader sees
// it: the adults' ages stand in their own column, like the scouts'.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/adult_data.h"
#include "program/reports/members/birthday_list_report.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class MembersPdf : public ReportUnitTest {};

TEST_F(MembersPdf, TheBirthdayListShowsBothAges) {
  UseQtWindows();
  ASSERT_TRUE(BuildBirthdayListReport());
  const std::string page = PrintedReportText("Birthday List");
  ASSERT_FALSE(page.empty());
  // January: Clark (15) beside Adams (55), born 01/01/1970.
  EXPECT_TRUE(std::regex_search(page, std::regex("Clark, Dan +01/20 +15 +Adams, Pat +01/01 +55"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Next +Next"))) << page;
}

}  // namespace
