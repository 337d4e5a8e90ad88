// "Activities by Type": every activity of one type in a date range, then on
// request attendance matrices of its activities (scouts, by patrol, adults)
// with each member's count and amount.
#pragma once
#include "program/reports/general/activity_selection.h"

// More activities than this leave no room for the matrices' columns.
constexpr int BY_TYPE_MATRIX_ACTIVITIES = 63;

struct ACTIVITIES_BY_TYPE_CHOICES {
  int type = 0;  // index in the user list
  ACTIVITY_RANGE range;
  bool backpackingOnly = false;
  bool scoutMatrix = false;
  bool byPatrol = false;
  bool adultMatrix = false;
  bool grandTotal = false;
  bool zeroAttendance = false;
  bool doubleSpace = false;
  bool markerAmounts = false;  // cells hold amounts, else the stored markers
  bool longDates = false;      // MM/DD/YY, else MM/DD
  bool portrait = false;
  bool vertical = true;
};

// Fills empty dates; false when the matrices would pass their limit (told)
// or nothing was shown.
bool BuildActivitiesByType(ACTIVITIES_BY_TYPE_CHOICES& c);
