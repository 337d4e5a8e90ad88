/*
 * Adds up each member's amounts per chosen type and prints one line per member. Collect has to
 * finish first, because whether a member gets a line depends on all the activities.
 * PrintMemberLines then drives the printing through three callbacks, which decide who is taken,
 * set the column head of each group and print the line. Heads and lines use the same codes, which
 * keeps the columns aligned.
 */
#include "program/reports/general/activity_totals_report.h"

#include <memory>

#include "library/foundation/formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kNameCode = 30;
constexpr int32_t kTypeCode = TEXT_CENTER * 10000 + 12;

struct MEMBER_TOTALS {
  // The inner index is the position in c.types, not the user-list index.
  std::vector<std::vector<int>> amounts;  // per member slot and type position
  // Kept apart from the amounts, since a member who attended an activity worth 0 still counts as
  // having something to show.
  std::vector<bool> shown;                // something to show
};

bool Passes(const ACTIVITY_TOTALS_CHOICES& c, int slot) {
  return c.adults ? AdultFilter.Passes(slot, false) : ScoutFilter.Passes(slot, false);
}

int Prior(const ACTIVITY_TOTALS_CHOICES& c, int slot, size_t k) {
  return c.adults ? ActivityTotals.AdultPrior[slot][c.types[k]] : ActivityTotals.ScoutPrior[slot][c.types[k]];
}

// A prior total shows only for a type with a qualifying activity; a failed
// attendance read ends the collection.
void Collect(const ACTIVITY_TOTALS_CHOICES& c, MEMBER_TOTALS& totals) {
  const int listed = c.adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    const int type = ChosenTypePosition(c.types, slot);
    if (type < 0 || (Activity.CabinCamp[slot] && !c.cabinCamping) || !c.range.LevelPasses(slot)) continue;
    // Replaces the record in Attend that the attendance functions below read. It comes after the
    // tests, so skipped activities cost no read.
    if (!Attend.Read(slot)) return;
    for (int p = 1; p <= listed; ++p) {
      const int member = c.adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
      if (!Passes(c, member)) continue;
      const int value = c.adults ? AdultAttendance(member) : ScoutAttendance(member);
      if (MemberAttended(value)) {
        totals.shown[member] = true;
        totals.amounts[member][type] += MarkerValue(value, Activity.Amount[slot]);
      }
      // Decides only whether the member gets a line. PrintMember adds the prior total of every
      // chosen type once the line is printed.
      if (Prior(c, member, type) != 0) totals.shown[member] = true;
    }
  }
}

void SetHeadings(const ACTIVITY_TOTALS_CHOICES& c) {
  const char* who = c.adults ? "Adult" : "Scout";
  CString title;
  if (c.range.AllLevels())
    title.Format("All Levels - %s Activity Totals", who);
  else
    title.Format("%s %s - %s Activity Totals", c.range.level.GetString(), UnitInfo.UnitNumber, who);
  CopyText(Header.Title, title);
}

void SetUpperHead(const ACTIVITY_TOTALS_CHOICES& c) {
  CLineBuilder upper(Column.Upper.Text, Column.Upper.Codes);
  // An empty field over the name column moves the type names above their own columns.
  upper.Field("", kNameCode);
  for (int type : c.types) upper.Field(FieldText(UserList.ActivityType[type]).GetString(), kTypeCode);
}

// The name column's head, then the unit words ("*" after camping's).
void SetMainHead(const ACTIVITY_TOTALS_CHOICES& c, const CString& first) {
  CLineBuilder main(Column.Main.Text, Column.Main.Codes);
  main.Field(first.GetString(), kNameCode);
  for (int type : c.types) {
    CString unit = FieldText(UserList.ActivityUnit[type]);
    if (FieldText(UserList.ActivityType[type]).CompareNoCase("camping") == 0) unit += "*";
    main.Field(unit.GetString(), kTypeCode);
  }
}

void PrintMember(const ACTIVITY_TOTALS_CHOICES& c, const MEMBER_TOTALS& totals, int slot) {
  CString line = c.adults ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true);
  std::vector<int32_t> codes = {kNameCode};
  for (size_t k = 0; k < c.types.size(); ++k) {
    // A prior total of 12 and 5 collected here print as 17.
    line += "\t" + CMarker.Display(Prior(c, slot, k) + totals.amounts[slot][k], false);
    codes.push_back(kTypeCode);
  }
  CReportBlock block(1);
  block.Add(line, codes);
  block.Print(c.doubleSpace);
}

}  // namespace

bool BuildActivityTotals(const ACTIVITY_TOTALS_CHOICES& c) {
  // Ten types still fit upright, eleven turn the page unless portrait was asked for.
  const bool landscape = !c.portrait && static_cast<int>(c.types.size()) > TOTALS_PORTRAIT_TYPES;
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  SetHeadings(c);
  StartPage(0, true);
  // The type names are the same for every group, so they are set once; the main head is rewritten
  // for each group by setHead.
  SetUpperHead(c);
  auto totals = std::make_unique<MEMBER_TOTALS>();
  // One row per member slot, each with a zero for every chosen type, so Collect can add without
  // checking sizes.
  totals->amounts.assign(ATTEND_ADULTS, std::vector<int>(c.types.size()));
  totals->shown.assign(ATTEND_ADULTS, false);
  Collect(c, *totals);
  MEMBER_LINES lines;
  lines.adults = c.adults;
  lines.byPatrol = c.byPatrol;
  lines.separatePages = c.separatePages;
  lines.doubleSpace = c.doubleSpace;
  // The filter is tested again here because zeroAttendance bypasses the shown flags, and members
  // the filter rejects would otherwise get lines.
  lines.takes = [&](int slot) { return Passes(c, slot) && (c.zeroAttendance || totals->shown[slot]); };
  // The callbacks hold references to c and the totals, which is sound because PrintMemberLines
  // finishes before this function returns.
  lines.setHead = [&](const CString& first) { SetMainHead(c, first); };
  lines.print = [&](int slot) { PrintMember(c, *totals, slot); };
  PrintMemberLines(lines);
  if (c.cabinChoice)
    CopyText(Report.Legend, c.cabinCamping ? "   ( *Includes cabin camping )" : "   ( *Excludes cabin camping )");
  return FinishReport();
}
