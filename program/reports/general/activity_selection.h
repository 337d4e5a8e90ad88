// What the activity reports share when they choose activities and read
// attendance: the date range and level, list choices, attendance values and
// the marks of the list-style reports.
#pragma once
#include <vector>

#include "platform/cstring.h"

// The level combo's first entry: every level.
inline constexpr const char* ALL_LEVELS = " All Levels";

// The activities a report covers: a date range (stored date texts, both
// ends included) and a level.
struct ACTIVITY_RANGE {
  CString start;  // empty: from the first activity
  CString end;    // empty: to the last activity
  CString level = ALL_LEVELS;

  // An empty end takes the date of the first or last activity in table order.
  void FillEmptyEnds();
  bool InRange(int slot) const;
  bool LevelPasses(int slot) const;
  bool AllLevels() const { return level == ALL_LEVELS; }
  // "%s - %s" of the two dates in display form, the reports' date line.
  CString DateLine() const;
};

// The items of a multiple-selection list and which are chosen. A text that
// is no item of the list passes: only the items the user could see are
// judged.
struct LISTED_CHOICE {
  std::vector<CString> items;
  std::vector<bool> chosen;

  bool Passes(const CString& text) const;
  int ChosenCount() const;
  // The text of the last chosen item (empty for none).
  CString LastChosen() const;
};

// A member's value in the attendance record held in Attend.
int ScoutAttendance(int scoutSlot);
int AdultAttendance(int adultSlot);

// "*" for a cabin camp and "~" for an activity without 2nd/1st Class
// credit, remembering which occurred for the legend.
struct ACTIVITY_MARKS {
  bool cabinCamp = false;
  bool noCredit = false;

  CString Marks(int slot);
  // "; ~Not valid toward 2nd/1st Class *Cabin Camp" and its parts, by the
  // marks that occurred.
  CString Legend() const;
};

// "( %d Activities%s )" with the marks' legend, for the first page.
CString ActivityCountLegend(int activities, const ACTIVITY_MARKS& marks);
