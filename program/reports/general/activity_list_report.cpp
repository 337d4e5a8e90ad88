/*
 * Prints the chosen activities in one pass over the activity table and counts them by type on the
 * way, then sets those counts out below the list. Empty dates are filled before the headings,
 * because the date line shows both ends of the range. The marks object travels through the listing
 * and remembers which marks were printed, so the legend can only be composed once the list is
 * done.
 */
#include "program/reports/general/activity_list_report.h"

#include "library/foundation/formatters.h"
#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// SetHeadings finds the value column by comparing codes with this one, so no other column of the
// list may use the same code.
constexpr int32_t kValueCode = TEXT_CENTER * 10000 + 10;
constexpr int32_t kTotalsLabelCode = 1008;
constexpr int kTypesPerRow = 8;
constexpr int kEntryLines = 40;  // an activity's line and its description

void SetHeadings(const ACTIVITY_LIST_CHOICES& c) {
  CString title;
  if (c.range.AllLevels())
    title = "All Levels - Activity List";
  else
    title.Format("%s %s Activity List", c.range.level.GetString(), UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  CopyText(Header.Date, c.range.DateLine());
  const char* value = c.percentages ? "Percent" : "Amount";
  if (c.range.AllLevels())
    SetColumnHeads({{"Date", 10}, {"Level", 8}, {"Type", 12}, {value, kValueCode}, {"Location", 20}, {"Remarks", 30}});
  else
    SetColumnHeads({{"Date", 10}, {"Type", 12}, {value, kValueCode}, {"Location", 20}, {"Remarks", 30}});
  if (!c.percentages) return;
  // "Attend" over "Percent".
  CLineBuilder upper(Column.Upper.Text, Column.Upper.Codes);
  // Walks the codes SetColumnHeads has just stored, up to the zero that ends them, so the upper
  // head lines up with or without the Level column.
  for (int field = 0; Column.Main.Codes[field] != 0; ++field)
    upper.Field(Column.Main.Codes[field] == kValueCode ? "Attend" : "", Column.Main.Codes[field]);
}

CString ValueText(const ACTIVITY_LIST_CHOICES& c, int slot) {
  if (!c.percentages) return CMarker.Display(Activity.Amount[slot], false);
  CString percent;
  percent.Format("%d%%", Activity.AttendancePercent[slot]);
  return percent;
}

// The listed activities per type position; a failed description read ends
// the list.
std::vector<int> ListActivities(const ACTIVITY_LIST_CHOICES& c, ACTIVITY_MARKS& marks, int& listed) {
  // Runs parallel to c.types: counts[k] belongs to the type at position k, not to user-list index
  // k.
  std::vector<int> counts(c.types.size());
  CReportBlock entry(kEntryLines);
  for (int position = 1; position <= Activity.Count; ++position) {
    const int slot = Activity.Order[position];
    const int type = ChosenTypePosition(c.types, slot);
    if (type < 0 || !c.range.InRange(slot) || !c.range.LevelPasses(slot)) continue;
    ++counts[type];
    ++listed;
    // Marks runs only for activities that passed the tests, so the legend explains no mark that
    // belongs to a skipped one.
    const CString line = ActivityLine(slot, c.range.AllLevels(), marks.Marks(slot), ValueText(c, slot));
    if (c.range.AllLevels())
      entry.Add(line, {10, 8, 12, kValueCode, 20, 30});
    else
      entry.Add(line, {10, 12, kValueCode, 20, 30});
    if (c.description) {
      if (!ActivityDesc.Read(slot)) break;
      entry.Paragraph(FieldText(ActivityDesc.Description), "  Description", 15);
    }
    entry.Print(c.doubleSpace);
  }
  return counts;
}

// Row pairs of eight types: the names over their counts.
void PrintTotals(const ACTIVITY_LIST_CHOICES& c, const std::vector<int>& counts) {
  BlankLine(c.doubleSpace ? 0 : 1);
  const int types = static_cast<int>(c.types.size());
  // Rounds up: 8 types need one pair, 9 need (9 + 7) / 8 = 2. Without types one pair remains, so
  // the "Totals:" label still prints.
  const int pairs = types == 0 ? 1 : (types + kTypesPerRow - 1) / kTypesPerRow;
  CReportBlock block(2 * pairs);
  for (int pair = 0; pair < pairs; ++pair) {
    CString names = pair == 0 ? "Totals:" : "", numbers;
    std::vector<int32_t> codes = {pair == 0 ? kTotalsLabelCode : 8};
    // With 10 types the second pair covers positions 8 and 9 and stops at the end of the list.
    for (int k = pair * kTypesPerRow; k < types && k < (pair + 1) * kTypesPerRow; ++k) {
      names += "\t" + FieldText(UserList.ActivityType[c.types[k]]);
      CString count;
      count.Format("\t%d", counts[k]);
      numbers += count;
      codes.push_back(kValueCode);
    }
    block.Add(names, codes);
    // The counts line reuses the codes of the names line, but its first field is empty and takes
    // the plain code instead of the label's.
    codes[0] = 8;
    block.Add(numbers, codes);
  }
  block.Print(false);
}

}  // namespace

bool BuildActivityList(ACTIVITY_LIST_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  c.range.FillEmptyEnds();
  SetHeadings(c);
  StartPage(0, true);
  ACTIVITY_MARKS marks;
  int listed = 0;
  const std::vector<int> counts = ListActivities(c, marks, listed);
  PrintTotals(c, counts);
  CopyText(Report.Legend, ActivityCountLegend(listed, marks));
  return FinishReport();
}
