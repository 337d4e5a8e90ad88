// The landscape roster printed into a PDF file and read back as a reader
// sees it: the address and the parents stand beside the scout.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_unit_roster_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Gives one scout a family with an address and a parent, builds the landscape roster from those
// records, prints it to a PDF and searches the extracted text. The family and the scout's link to
// it must be written before the report is built.
class UnitRosterPdf : public ReportUnitTest {};

TEST_F(UnitRosterPdf, TheLandscapeRosterShowsAddressAndParents) {
  UseQtWindows();
  ParentData.Reset();
  CopyText(ParentData.Parent[0].Name.First, "Ann");
  CopyText(ParentData.Parent[0].Name.Nickname, "Ann");
  CopyText(ParentData.Parent[0].Name.Last, "Clark");
  CopyText(ParentData.HomeAddress.Line1, "2 Oak St");
  CopyText(ParentData.HomeAddress.City, "Newtown");
  CopyText(ParentData.HomeAddress.State, "VA");
  CopyText(ParentData.HomeAddress.Zip, "22901");
  ASSERT_TRUE(ParentData.Write(0));
  ASSERT_TRUE(ScoutData.Read(kStar));
  // Links the scout to the family record written at 0 above. Reading him first keeps his other
  // fields, such as the birth date.
  ScoutData.FamilyRecord = 0;
  ASSERT_TRUE(ScoutData.Write(kStar));

  UNIT_ROSTER_CHOICES choices;
  choices.addressAndParents = 1;
  choices.address = ROSTER_HOME;
  ASSERT_TRUE(BuildUnitRosterReport(choices));
  EXPECT_EQ(Report.Orientation, 2);
  const std::string page = PrintedReportText("Unit Roster");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Troop 123 Roster"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Scouts +DOB +Rank Date +Patrol +Leadership Position +Address +Parents")))
      << page;
  // Born 01/20/2010, he is 14 on the fixture's date of 06/01/2024.
  EXPECT_TRUE(std::regex_search(page, std::regex("Clark, Dan +14 +Hawks +2 Oak St +Ann Clark"))) << page;
  // The dot matches no line break, so birth date and city must share one text line.
  EXPECT_TRUE(std::regex_search(page, std::regex("01/20/10 .*Newtown VA 22901"))) << page;
}

}  // namespace
