// The Scout Personal Data sheet printed into a PDF file, read back as a
// reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_scout_personal_data_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

// Stores a family record and a scout linked to it, builds the scout's sheet from them, prints it
// and searches the text read back for each stored value.
class ScoutPersonalDataPdf : public ReportUnitTest {};

TEST_F(ScoutPersonalDataPdf, TheSheetCanBeRead) {
  UseQtWindows();
  ASSERT_TRUE(ParentData.Create());
  ParentData.Reset();
  SetPerson(ParentData.Parent[0], "John", "Baker");
  SetAddress(ParentData.HomeAddress, "12 Oak St", "", "Charlottesville");
  SetPerson(ParentData.Alternate, "Ruth", "Cole");
  ASSERT_TRUE(ParentData.Write(2));
  EditScout(kScout, [] {
    CopyText(ScoutData.Name.First, "Carl");
    CopyText(ScoutData.Name.Nickname, "Carl");
    CopyText(ScoutData.Name.Last, "Baker");
    CopyText(ScoutData.Doctor, "Dr. Hill");
    CopyText(ScoutData.Remarks, "Plays the trumpet");
    // Must equal the slot the family was written to above, since John Baker, Ruth Cole and the
    // address are expected from that record.
    ScoutData.FamilyRecord = 2;
  });
  ASSERT_TRUE(BuildScoutPersonalDataReport({kScout}));
  const std::string pages = PrintedReportText("Scout Personal Data", 2);
  // EXPECT rather than ASSERT in the loop lets one run report each text that is missing, with the
  // whole printed text beside it.
  for (const char* expected : {"Troop 123 Scout Personal Data", "Carl Baker", "12 Oak St", "Charlottesville VA 22901",
                               "Health form on file:", "Dr. Hill", "Plays the trumpet", "John Baker", "Ruth Cole",
                               "Vehicle(s)"})
    EXPECT_NE(pages.find(expected), std::string::npos) << expected << "\n" << pages;
}

}  // namespace
