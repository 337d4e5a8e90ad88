// "Activity Totals": a line per scout or adult with, for each chosen type,
// the prior total plus the amounts earned at every recorded activity.
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"

// More types than this print across a landscape page.
constexpr int TOTALS_PORTRAIT_TYPES = 10;

struct ACTIVITY_TOTALS_CHOICES {
  bool adults = false;
  std::vector<int> types;  // user-list indexes in the list's order
  ACTIVITY_RANGE range;    // the level only: every date counts
  bool cabinChoice = false;    // the "Include cabin camping" box is enabled (Camping chosen)
  bool cabinCamping = false;
  bool byPatrol = false;
  bool separatePages = false;
  bool zeroAttendance = false;
  bool doubleSpace = false;
  bool portrait = false;
};

// False when nothing was shown.
bool BuildActivityTotals(const ACTIVITY_TOTALS_CHOICES& c);
