// "Backpacking Summary": per scout and adult the backpacking camping trips
// attended, the nights camped on them and the miles hiked on backpacking
// hikes.
#pragma once
#include "program/reports/general/activity_selection.h"

struct BACKPACKING_CHOICES {
  bool scouts = true;
  bool adults = true;
  ACTIVITY_RANGE range;
  bool zeroAttendance = false;
  bool doubleSpace = false;
};

// Fills empty dates; false when nothing was shown.
bool BuildBackpackingSummary(BACKPACKING_CHOICES& c);
