// "Activity Attendance Matrix": one table per group of members (each patrol,
// all scouts, the adults) whose columns are the chosen activities, at most
// 65; also a sign-in sheet for activities still to come.
#pragma once
#include "program/reports/general/activity_selection.h"

constexpr int MATRIX_ACTIVITIES = 65;
// From this many columns the matrix prints across a landscape page.
constexpr int MATRIX_LANDSCAPE_COLUMNS = 27;

struct ATTENDANCE_MATRIX_CHOICES {
  CString title;  // empty: "<unit> Attendance Matrix"
  LISTED_CHOICE types;
  LISTED_CHOICE levels;
  ACTIVITY_RANGE range;  // its level is not used
  bool calendarOnly = false;
  bool longDates = false;  // MM/DD/YY, else MM/DD
  bool includeType = false;
  int typeChars = 1;
  bool scouts = true;
  bool byPatrol = false;
  bool adults = false;
  bool phone = false;
  bool totals = false;
  bool portrait = false;
  bool vertical = true;
};

// Fills empty dates; false when the user declined the first 65 columns or
// nothing was shown.
bool BuildAttendanceMatrix(ATTENDANCE_MATRIX_CHOICES& c);
