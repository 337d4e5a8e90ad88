// The Unit Phone List printed into a PDF file and read back as a reader
// sees it: the leader's block under the title, the scout's name beside his
// address and his household phone below.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/adult_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_unit_phone_list_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class UnitPhoneListPdf : public ReportUnitTest {};

TEST_F(UnitPhoneListPdf, TheCompactListReadsAcross) {
  UseQtWindows();
  ASSERT_TRUE(AdultData.Read(1));
  AdultData.PositionCode[0] = 10;
  ASSERT_TRUE(AdultData.Write(1));
  GiveHomePhone(kStar, 0, 7, "555-0101");
  ASSERT_TRUE(ScoutData.Read(kStar));
  CopyText(ScoutData.Email1, "dan@example.org");
  ASSERT_TRUE(ScoutData.Write(kStar));
  UNIT_PHONE_LIST_CHOICES choices;
  choices.parentEmail = 0;
  ASSERT_TRUE(BuildUnitPhoneListReport(choices));
  const std::string page = PrintedReportText("Unit Phone List");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Scoutmaster - Kim Baker"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Troop 123 Phone List"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Clark, Dan"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("\\(H\\) +555-0101 +dan@example.org"))) << page;
}

}  // namespace
