// What the activity reports share when they choose activities and read
// attendance: the date range and level, list choices, attendance values and
// the marks of the list-style reports.
#pragma once
#include <functional>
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

// The position of the activity's type among the chosen types (user-list
// indexes), -1 for none.
int ChosenTypePosition(const std::vector<int>& types, int slot);

// An activity's line of the list-style reports: date, the level when asked,
// the type with its marks, the fourth field, location and remarks.
CString ActivityLine(int slot, bool withLevel, const CString& marks, const CString& fourth);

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

// The member lines of a report over the scouts, alone or by patrol, or over
// the adults, in index order. Before a group's first line the column head
// is set (setHead with "Name" or "<patrol> Patrol") and printed: on a new
// page with separate pages (the first group takes the first page), else
// after a blank line (none when double spacing). Returns the lines printed.
struct MEMBER_LINES {
  bool adults = false;
  bool byPatrol = false;
  bool separatePages = false;
  bool doubleSpace = false;
  std::function<bool(int slot)> takes;
  std::function<void(const CString& first)> setHead;
  std::function<void(int slot)> print;
};
int PrintMemberLines(const MEMBER_LINES& lines);
