// "Individual Participation": per chosen scout or adult, pages with the
// identity block, the activities attended and blocks of totals, ratios and
// percentages per type.
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"

struct INDIVIDUAL_PARTICIPATION_CHOICES {
  bool adults = false;
  std::vector<int> members;  // slots in the list's order
  std::vector<int> types;    // user-list indexes in the list's order
  ACTIVITY_RANGE range;
  bool backpackingOnly = false;
  bool totals = true;
  bool priorTotals = false;
  bool ratios = false;
  bool percentages = false;
  bool doubleSpace = false;
};

// Fills empty dates; false when nothing was shown.
bool BuildIndividualParticipation(INDIVIDUAL_PARTICIPATION_CHOICES& c);
