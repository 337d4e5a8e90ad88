/*
 * Builds a report that gives each chosen activity its details, its description and lists of the
 * scouts and adults who attended. BuildIndividualActivity loads one activity's attendance and
 * description into the shared Attend and ActivityDesc, and PrintDetails and PrintAttended then
 * work from what is loaded, so both reads must come first for each slot. If BeginReport fails,
 * nothing is built and the result is false.
 */
#include "program/reports/general/individual_activity_report.h"

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/statistics.h"
#include "library/reporting/page_composition.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/activity_selection.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kDetailLines = 8;
constexpr int kNameChars = 50, kMarkerChars = 10;
constexpr int kDescriptionLines = 40;

// Prints eight detail lines, then the description held in ActivityDesc; an empty description ends
// the work after the details. One block serves both parts, so its size is the sum of the two
// limits.
void PrintDetails(int slot) {
  const CString type = FieldText(Activity.Type[slot]);
  CString typeText = type;
  // Only the printed text gets the suffixes: a summer camp in a cabin reads "Camping - Summer Camp
  // (cabin)", while type stays bare for the unit lookup below.
  if (type.CompareNoCase("Camping") == 0) {
    if (Activity.SummerCamp[slot]) typeText += " - Summer Camp";
    if (Activity.CabinCamp[slot]) typeText += "  (cabin)";
  }
  CReportBlock block(kDetailLines + kDescriptionLines);
  block.Add("Activity Level:\t" + FieldText(Activity.Level[slot]), {1015, 10});
  block.Add("Activity Type:\t" + typeText + "\n", {1015, 40});
  block.Add("Activity Date:\t" + CDate8().Display(FieldText(Activity.Date[slot])), {1015, 10});
  block.Add("Activity Time:\t" + Activity.GetTimes(slot) + "\n", {1015, 15});
  block.Add(CString("Credit toward Activity Req't:\t") + (Activity.Credit[slot] ? "Yes" : "No") + "\n", {1030, 5});
  block.Add(UserList.GetActivityUnit(type) + ":\t" + CMarker.Display(Activity.Amount[slot], false) + "\n",
            {1015, 10});
  block.Add("Location:\t" + FieldText(Activity.Location[slot]) + "\n", {1015, 30});
  block.Add("Remarks:\t" + FieldText(Activity.Remarks[slot]) + "\n", {1015, 35});
  block.Print(false);
  const CString description = FieldText(ActivityDesc.Description);
  if (description.IsEmpty()) return;
  block.Paragraph(description, "Description", 15);
  block.Print(true);
}

// The members of the index who attended, with their markers; true when
// anything was printed.
bool PrintAttended(bool adults) {
  CListEntries names(kNameChars + 1), markers(kMarkerChars + 1);
  const int listed = adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  // Positions in Order count from 1, so the loop includes listed itself.
  for (int p = 1; p <= listed; ++p) {
    const int slot = adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
    const int value = adults ? AdultAttendance(slot) : ScoutAttendance(slot);
    if (!MemberAttended(value)) continue;
    // Name and marker are added together, so the same entry in both lists belongs to the same
    // member.
    names.Add(adults ? AdultIndex.GetName(slot, true) : ScoutIndex.GetName(slot, true));
    markers.Add(CMarker.Display(value, false));
  }
  CString caption;
  // The count decides the plural: 1 gives "1 Scout Attended", 3 gives "3 Scouts Attended".
  caption.Format("%d %s%s Attended", names.Count(), adults ? "Adult" : "Scout", names.Count() == 1 ? "" : "s");
  return PrintLists(caption, 0, false, {{&names, "Name", 20000}, {&markers, "Marker", 0}});
}

}  // namespace

bool BuildIndividualActivity(const INDIVIDUAL_ACTIVITY_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  CString title;
  title.Format("%s %s - Individual Activity Report", UnitTypeWord(UnitInfo.UnitLevel).GetString(),
               UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  StartPage(0, true);
  for (int slot : c.activities) {
    // A record that cannot be read prints empty, never the previous
    // activity's.
    if (!Attend.Read(slot)) Attend.Reset();
    if (!ActivityDesc.Read(slot)) ActivityDesc.Reset();
    PrintDetails(slot);
    // The blank line depends on the scout list having printed something, so an empty list leaves
    // no gap above the adults.
    if (c.scouts && PrintAttended(false)) BlankLine(1);
    if (c.adults) PrintAttended(true);
    FormFeed(1, false, false);
  }
  return FinishReport();
}
