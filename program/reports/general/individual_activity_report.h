// "Individual Activity": a page per chosen activity with its details, its
// description and the scouts and adults who attended.
#pragma once
#include <vector>

struct INDIVIDUAL_ACTIVITY_CHOICES {
  std::vector<int> activities;  // slots in the list's order
  bool scouts = true;
  bool adults = false;
};

// False when nothing was shown.
bool BuildIndividualActivity(const INDIVIDUAL_ACTIVITY_CHOICES& c);
