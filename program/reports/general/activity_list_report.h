// "Activity List": a line per activity of the chosen types with its amount
// or attendance percentage, optionally its description, and the count of
// activities per type.
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"

struct ACTIVITY_LIST_CHOICES {
  std::vector<int> types;  // user-list indexes in the list's order
  ACTIVITY_RANGE range;
  bool percentages = false;  // the stored attendance percentage instead of the amount
  bool description = false;
  bool doubleSpace = false;
};

// Fills empty dates; false when nothing was shown.
bool BuildActivityList(ACTIVITY_LIST_CHOICES& c);
