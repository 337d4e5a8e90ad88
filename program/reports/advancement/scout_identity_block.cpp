/*
 * Prints the heading block of a scout's pages from the member index, the unit's patrols and his
 * personal and family records. Both records are read before a line is built, so a failed read
 * leaves the page untouched. Advancement is not read here: a caller that wants the Eagle note must
 * have loaded this scout's record beforehand.
 */
#include "program/reports/advancement/scout_identity_block.h"

#include "library/foundation/date8.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"

namespace {

CString PatrolName(int slot) {
  const int patrol = UnitInfo.Patrol[slot];
  // Patrol numbers run from 0 to UNIT_PATROLS inclusive; one outside that range gives an empty
  // name, which also keeps the "Patrol:" label from being supplied.
  return patrol >= 0 && patrol <= UNIT_PATROLS ? FieldText(UnitInfo.PatrolName[patrol]) : CString();
}

}  // namespace

bool BuildScoutIdentityBlock(int slot, bool eagleNote, int blankLines, CString label) {
  const CString patrol = PatrolName(slot);
  if (label.IsEmpty() && !patrol.IsEmpty()) label = "Patrol:";
  if (!ScoutData.Read(slot)) return false;
  // A scout without a family has no home phone; only a failed read stops.
  CString phone;
  if (ScoutData.FamilyRecord >= 0) {
    if (!ParentData.Read(ScoutData.FamilyRecord)) return false;
    phone = BuildPhone(ParentData.HomePhone, true, Preferences.HiddenFields.HidePhones);
  }
  CDate8 date;
  const CString today = GetTodaysDate(false);
  const CString birth = FieldText(ScoutData.BirthDate);
  // A birth date that is missing or not a date gives age 0. The age uses the stored date, while
  // the printed birth date comes from GetScoutDOB.
  const int age = IsDateText(birth) ? date.ComputeYears(birth, today) : 0;
  // A rank outside the defined slots prints as an empty name instead of indexing past RankName.
  const int rank = ScoutIndex.Rank[slot];
  const CString rankName =
      rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS ? FieldText(AdvancementDefinitions.RankName[rank]) : "";

  CReportBlock block(5);
  CString line;
  line.Format("Name:\t%s\t%s", ScoutIndex.GetName(slot, true).GetString(), phone.GetString());
  block.Add(line, {1016, 39, 1017, 18});
  line.Format("%s\t%s\t%s", eagleNote && Advancement.RulesDisabled ? "  (Eagle rules disabled)" : "",
              label.GetString(), patrol.GetString());
  block.Add(line, {55, 1008, 20});
  line.Format("Current Rank:\t%s\tRank Date:\t%s\tDate of Birth:\t%s\tAge:\t%d", rankName.GetString(),
              date.Display(FieldText(ScoutIndex.RankDate[slot])).GetString(),
              date.Display(GetScoutDOB(nullptr, false)).GetString(), age);
  block.Add(line, {1016, 19, 1011, 9, 1017, 9, 1005, 3});
  line.Format("Pos'n of Respons:\t%s\tPos Date:\t%s\tDate Joined Unit:\t%s", ScoutData.PositionTitle[0],
              date.Display(FieldText(ScoutData.PositionDate[0])).GetString(),
              date.Display(FieldText(ScoutData.JoinedDate)).GetString());
  block.Add(line, {1016, 19, 1011, 9, 1017, 9});
  // The second position gets a line only when it has a title. The leading tab and the double tab
  // skip the two label columns, so title and date fall under those of the first position.
  if (ScoutData.PositionTitle[1][0]) {
    line.Format("\t%s\t\t%s", ScoutData.PositionTitle[1], date.Display(FieldText(ScoutData.PositionDate[1])).GetString());
    block.Add(line, {16, 19, 1011, 9});
  }
  block.Print(false);
  BlankLine(blankLines);
  return true;
}
