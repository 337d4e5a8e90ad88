// Unit Vehicles, Scout Swimming Levels and the Scout Training List printed
// into a PDF file and read back as a reader sees them: the columns of each
// line stay side by side.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_scout_training_list_dlg.h"
#include "program/reports/members/rep_swimming_levels_dlg.h"
#include "program/reports/members/rep_unit_vehicles_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Fills the global record buffers and indexes, builds one of three unit lists from them, then
// matches regular expressions against the text of the printed PDF. The fixture runs the base
// set-up before it switches to Qt windows, and each test then adds its own records. A space
// followed by a plus in the patterns accepts gaps of varying width, so a match proves the order of
// the columns on a line, not their exact positions.
class UnitListsPdf : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(UnitListsPdf, AHouseholdWithItsVehicle) {
  ParentData.Reset();
  SetPerson(ParentData.Parent[0], "Ann", "Clark");
  CopyText(ParentData.Parent[0].LicenseNumber, "T1234567");
  CopyText(ParentData.Parent[0].LicenseState, "VA");
  SetPhone(ParentData.HomePhone, 7, "555-0101");
  CopyText(ParentData.Vehicle[0].Year, "19");
  CopyText(ParentData.Vehicle[0].Make, "Ford");
  CopyText(ParentData.Vehicle[0].Model, "Focus");
  ParentData.Vehicle[0].SeatBelts = 5;
  // Only the first of the three insurance amounts is filled, so the line is expected to show 100
  // and then two slashes with blanks.
  CopyText(ParentData.Vehicle[0].PerPerson, "100");
  ASSERT_TRUE(ParentData.Write(0));
  EditScout(kStar, [] {
    // Zero is a real family slot here, the one just written, and not a mark for no family.
    ScoutData.FamilyRecord = 0;
    ScoutData.Relation[0] = 2;
  });
  ASSERT_TRUE(BuildUnitVehiclesReport(UNIT_VEHICLES_CHOICES{}));
  const std::string page = PrintedReportText("Unit Vehicles");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Clark, Dan +Phone: +\\(H\\) +555-0101"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Mother: +Ann Clark +Drivers Lic: +T1234567 +ST: +VA"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("Vehicles: +19 Ford Focus \\(5 belts\\) +Insurance: +100 / +/"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("\\( 1 Vehicle \\)"))) << page;
}

TEST_F(UnitListsPdf, SwimmingLevelsWithTheirColumns) {
  CopyText(AdvancementDefinitions().SwimmingLevel[2], "Swimmer");
  // The index holds a position in the SwimmingLevel definitions, so 2 prints the Swimmer name set
  // above.
  ScoutIndex.SwimmingLevel[kNew] = 2;
  EditScout(kNew, [] { CopyText(ScoutData.SwimmingDate, "20230601"); });
  ASSERT_TRUE(BuildSwimmingLevelsReport(SWIMMING_LEVELS_CHOICES{}));
  const std::string page = PrintedReportText("Swimming Levels");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Name +Age +Patrol +Level +Date +Buddy"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("\\*Adams, Ben +11 +Eagles +Swimmer +06/01/23 +_{20}"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("\\( \\*Certification expired \\)"))) << page;
}

TEST_F(UnitListsPdf, TheTrainingCoursesTwoAcross) {
  // Reading first keeps the rest of the scout's advancement record when the changed training
  // fields are written back.
  ASSERT_TRUE(Advancement.Read(kStar));
  CopyText(Advancement.TrainingName[0], "Den Chief Training");
  CopyText(Advancement.TrainingDate[0], "20230915");
  CopyText(Advancement.TrainingName[1], "Troop Leader Training");
  CopyText(Advancement.TrainingDate[1], "20240105");
  CopyText(Advancement.TrainingName[2], "NYLT");
  ASSERT_TRUE(Advancement.Write(kStar));
  ASSERT_TRUE(BuildScoutTrainingListReport(false));
  const std::string page = PrintedReportText("Scout Training List");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::regex_search(page, std::regex("Troop 123 Scout Leader Training List"))) << page;
  // Three courses fill the left column first: 0 and 1 stand below each other and 2 goes beside 0.
  // Course 2 is given no date, so only spaces part the two names.
  EXPECT_TRUE(std::regex_search(page, std::regex("09/15/23 +Den Chief Training +NYLT"))) << page;
  EXPECT_TRUE(std::regex_search(page, std::regex("01/05/24 +Troop Leader Training"))) << page;
}

}  // namespace
