/*
 * Prints a filled-in award application for one scout and runs the dialog that offers the scouts
 * who hold the award. BuildWorldConservationApplication opens the report, sets the page title,
 * loads the scout's records and prints two blocks: who the scout is, then the badges and the
 * approval line. The blocks are given little or nothing as arguments and work from the shared
 * records, so they can run only after the reads have succeeded.
 */
#include "program/reports/advancement/rep_world_conservation_dlg.h"

#include <cstring>

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// Indexes into the array that WorldConservationBadgeDates fills, so the order here has to match
// the order in which that function stores the dates.
enum { CITIZENSHIP_IN_THE_WORLD, ENVIRONMENTAL_SCIENCE, FISH_AND_WILDLIFE, SOIL_AND_WATER };
constexpr const char* kAward = "World Conservation";

CString Shown(const char* date) { return CDate8().Display(date); }

// Either of the last two badges qualifies; the earlier one is named, Soil
// and Water on equal dates or when neither was earned.
CString ConservationLine(const char (&dates)[4][9]) {
  const char* fish = dates[FISH_AND_WILDLIFE];
  const char* soil = dates[SOIL_AND_WATER];
  CString line;
  // The test for an empty soil date is needed because an empty string sorts before any date: with
  // only Fish and Wildlife earned, strcmp alone would pick Soil and Water. The comparison is by
  // text, so it relies on stored dates sorting in calendar order.
  if (fish[0] && (!soil[0] || std::strcmp(fish, soil) < 0))
    line.Format("\tFish and Wildlife:\t%s\n\n\n", Shown(fish).GetString());
  else
    line.Format("\tSoil and Water:\t%s\n\n\n", Shown(soil).GetString());
  return line;
}

void ScoutBlock(int scout) {
  // Zeroed so that a line PackAddress leaves unfilled prints as empty text.
  char address[5][60] = {};
  PackAddress(1, address, ParentData.HomeAddress, "", "");
  const int age = CDate8().ComputeYears(ScoutData.BirthDate, GetTodaysDate(false));
  // Ten matches the ten Add calls below; keep the two in step when a line is added.
  CReportBlock block(10);
  CString line;
  line.Format("Name:\t%s\tAge:\t%d\n", ScoutIndex.GetName(scout, true).GetString(), age);
  block.Add(line, {1010, 40, 1006, 5});
  line.Format("BSA ID#:\t%s\n", ScoutData.BSAID);
  block.Add(line, {1010, 40});
  line.Format("Address:\t%s", address[0]);
  block.Add(line, {1010, 40});
  line.Format("\t%s", address[1]);
  block.Add(line, {1010, 40});
  line.Format("\t%s\n\n", address[2]);
  block.Add(line, {1010, 40});
  line.Format("This is to certify that %s is a registered member of\n\n\n",
              BuildFullName(ScoutData.Name, false, true).GetString());
  block.Add(line, {90});
  line.Format("\t%s %s", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
  block.Add(line, {5, 85});
  line.Format("\t%s District", UnitInfo.District);
  block.Add(line, {5, 85});
  line.Format("\t%s\n\n\n", UnitInfo.City);
  block.Add(line, {5, 85});
  block.Add("and has earned:\n\n\n", {90});
  block.Print(false);
}

// WorldConservationBadgeDates takes no scout number, so the dates belong to whichever scout's
// records were loaded last.
void BadgeBlock() {
  char dates[4][9];
  WorldConservationBadgeDates(dates);
  CReportBlock block(5);
  CString line;
  line.Format("\tCitizenship in the World:\t%s\n", Shown(dates[CITIZENSHIP_IN_THE_WORLD]).GetString());
  block.Add(line, {5, 1025, 10});
  line.Format("\tEnvironmental Science:\t%s\n", Shown(dates[ENVIRONMENTAL_SCIENCE]).GetString());
  block.Add(line, {5, 1025, 10});
  block.Add(ConservationLine(dates), {5, 1025, 10});
  block.Add("He is now qualified to receive the World Conservation Award.\n\n\n", {90});
  line.Format("Date:\t%s\tApproved:\t______________________________", GetTodaysDate(true).GetString());
  block.Add(line, {1010, 20, 1010, 40});
  block.Print(false);
}

}  // namespace

bool BuildWorldConservationApplication(int scout) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "World Conservation Award Application");
  Header.TitleBlanks = 3;
  StartPage(0, true);
  // Either read failing returns before a block is printed, so the form never mixes this scout with
  // data left from another.
  if (!ReadScoutAndFamily(scout) || !Advancement.Read(scout)) return false;
  ScoutBlock(scout);
  BadgeBlock();
  return FinishReport();
}

CRepWorldConservation::CRepWorldConservation(CWnd* parent) : CScoutApplicationDialog(IDD, parent, "12.03s") {}

// The filter loads Advancement for the slot it tests, so the record left behind need not be the
// chosen scout's; the builder therefore reads it again.
BOOL CRepWorldConservation::OnInitDialog() {
  CReportDialog::OnInitDialog();
  // A scout whose record cannot be read is not offered.
  ListScouts([](int slot) { return Advancement.Read(slot) && Advancement.HasAward(kAward, ""); });
  return TRUE;
}

bool CRepWorldConservation::BuildReport() { return BuildWorldConservationApplication(ChosenScout()); }
