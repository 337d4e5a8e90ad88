// "Unit Calendar": the unit's activities of the chosen types, level and
// dates as a list by month or as month pages of day boxes with a numbered
// list of the month's activities.
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"

// Entries (days of activities) a calendar holds; later days are left out.
constexpr int CALENDAR_ENTRIES = 2000;
constexpr int CALENDAR_DAY_TEXTS = 10;
constexpr int CALENDAR_MONTH_ENTRIES = 200;

struct UNIT_CALENDAR_CHOICES {
  std::vector<int> types;  // user-list indexes
  ACTIVITY_RANGE range;
  CString theme;
  bool calendar = true;
  bool details = true;
  bool description = true;
  bool doubleSpace = false;
  bool portrait = false;
};

// Fills empty dates; false when nothing was shown.
bool BuildUnitCalendar(UNIT_CALENDAR_CHOICES& c);
