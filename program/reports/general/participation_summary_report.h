// "Participation Summary": for scouts or adults, a line per member with a
// column per chosen activity type (amounts, attendance ratios or
// percentages) and an optional summary line.
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"

// More types than this print across a landscape page.
constexpr int SUMMARY_PORTRAIT_TYPES = 7;

enum PARTICIPATION_MODE {
  SCOUT_AMOUNTS = 0,
  SCOUT_RATIOS = 1,
  SCOUT_PERCENTAGES = 2,
  ADULT_AMOUNTS = 3,
  ADULT_RATIOS = 4,
  ADULT_PERCENTAGES = 5
};

struct PARTICIPATION_CHOICES {
  int mode = SCOUT_AMOUNTS;
  bool sinceLastRank = false;  // scout percentages: since the last rank, else since joining the unit
  std::vector<int> types;      // user-list indexes in the list's order
  ACTIVITY_RANGE range;
  bool byPatrol = false;
  bool separatePages = false;
  bool zeroAttendance = false;
  bool priorTotals = false;
  bool summary = false;
  bool memberTotals = false;  // the amount summary adds the members' amounts, else the activities'
  bool doubleSpace = false;
  bool portrait = false;
};

// Fills empty dates; false when nothing was shown.
bool BuildParticipationSummary(PARTICIPATION_CHOICES& c);
