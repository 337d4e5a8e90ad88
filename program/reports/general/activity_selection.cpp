/*
 * Holds the rules by which the activity reports choose activities and members and compose their
 * shared lines. The functions read the global record tables by slot, while the Order arrays turn a
 * position counted from 1 into a slot. The attendance values come from the one record held in
 * Attend, so the wanted activity must be read before they are asked for.
 */
#include "program/reports/general/activity_selection.h"

#include <algorithm>

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

void ACTIVITY_RANGE::FillEmptyEnds() {
  // Without activities there is no date to take, and empty ends stay empty.
  if (Activity.Count <= 0) return;
  if (start.IsEmpty()) start = FieldText(Activity.Date[Activity.Order[1]]);
  if (end.IsEmpty()) end = FieldText(Activity.Date[Activity.Order[Activity.Count]]);
}

// Stored dates order as texts.
bool ACTIVITY_RANGE::InRange(int slot) const {
  const CString date = FieldText(Activity.Date[slot]);
  // An empty start lets every date pass, but an empty end rejects every date that has text, so
  // FillEmptyEnds has to run before this test.
  return start.Compare(date) <= 0 && date.Compare(end) <= 0;
}

bool ACTIVITY_RANGE::LevelPasses(int slot) const { return AllLevels() || level == FieldText(Activity.Level[slot]); }

CString ACTIVITY_RANGE::DateLine() const {
  CDate8 date;
  return date.Display(start) + " - " + date.Display(end);
}

// Ignores case, and the first matching item decides if a text is listed twice.
bool LISTED_CHOICE::Passes(const CString& text) const {
  for (size_t item = 0; item < items.size(); ++item)
    if (items[item].CompareNoCase(text) == 0) return chosen[item];
  return true;
}

int LISTED_CHOICE::ChosenCount() const { return static_cast<int>(std::count(chosen.begin(), chosen.end(), true)); }

CString LISTED_CHOICE::LastChosen() const {
  // The test comes before the decrement, so an empty list ends the loop at once and the unsigned
  // index isn't used after wrapping.
  for (size_t item = items.size(); item-- > 0;)
    if (chosen[item]) return items[item];
  return CString();
}

// Compares the type's text, not an index. With types {4, 7}, an activity whose type is the text of
// entry 7 gives 1; of two entries with equal text the first wins.
int ChosenTypePosition(const std::vector<int>& types, int slot) {
  const CString type = FieldText(Activity.Type[slot]);
  for (size_t k = 0; k < types.size(); ++k)
    if (type == FieldText(UserList.ActivityType[types[k]])) return static_cast<int>(k);
  return -1;
}

// The marks join the type without a tab, so they share its field. Callers must supply five column
// codes, or six with the level.
CString ActivityLine(int slot, bool withLevel, const CString& marks, const CString& fourth) {
  CString line = CDate8().Display(FieldText(Activity.Date[slot])) + "\t";
  if (withLevel) line += FieldText(Activity.Level[slot]) + "\t";
  return line + FieldText(Activity.Type[slot]) + marks + "\t" + fourth + "\t" + FieldText(Activity.Location[slot]) +
         "\t" + FieldText(Activity.Remarks[slot]);
}

int ScoutAttendance(int scoutSlot) { return Attend.Value[scoutSlot]; }
// Adults follow the scouts in the same record: adult slot 0 is at ATTEND_SCOUTS.
int AdultAttendance(int adultSlot) { return Attend.Value[ATTEND_SCOUTS + adultSlot]; }

CString ACTIVITY_MARKS::Marks(int slot) {
  CString marks;
  if (Activity.CabinCamp[slot]) {
    marks += "*";
    cabinCamp = true;
  }
  if (!Activity.Credit[slot]) {
    marks += "~";
    noCredit = true;
  }
  return marks;
}

CString ACTIVITY_MARKS::Legend() const {
  if (noCredit && cabinCamp) return "; ~Not valid toward 2nd/1st Class *Cabin Camp";
  if (cabinCamp) return "; *Cabin Camp";
  if (noCredit) return "; ~Not valid toward 2nd/1st Class";
  return CString();
}

// One activity without marks gives "( 1 Activity )", three with a cabin camp "( 3 Activities;
// *Cabin Camp )".
CString ActivityCountLegend(int activities, const ACTIVITY_MARKS& marks) {
  CString legend;
  legend.Format("( %d Activit%s%s )", activities, activities == 1 ? "y" : "ies", marks.Legend().GetString());
  return legend;
}

int PrintMemberLines(const MEMBER_LINES& lines) {
  const bool grouped = !lines.adults && lines.byPatrol;
  const int listed = lines.adults ? AdultIndex.Listed() : ScoutIndex.Listed();
  int printed = 0;
  // Patrol numbers run from 0 to UNIT_PATROLS. Each group walks the whole index again, which keeps
  // index order within a patrol.
  for (int group = 0; group < (grouped ? UNIT_PATROLS + 1 : 1); ++group) {
    bool first = true;
    for (int p = 1; p <= listed; ++p) {
      const int slot = lines.adults ? AdultIndex.Order[p] : ScoutIndex.Order[p];
      if ((grouped && UnitInfo.Patrol[slot] != group) || !lines.takes(slot)) continue;
      // The head waits for the first accepted member, so a patrol without one prints nothing.
      if (first) {
        lines.setHead(grouped ? FieldText(UnitInfo.PatrolName[group]) + " Patrol" : CString("Name"));
        // The first patrol takes the first page: an empty page left behind
        // would still use a sheet's side.
        if (lines.separatePages && Page.HasData) {
          FormFeed(1, true, false);
        } else if (lines.separatePages) {
          PrintColHeader(false);
        } else {
          BlankLine(lines.doubleSpace ? 0 : 1);
          PrintColHeader(false);
        }
        first = false;
      }
      lines.print(slot);
      ++printed;
    }
  }
  return printed;
}
