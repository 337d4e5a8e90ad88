// The counselor reports of one block or page per counselor: the Detailed
// Listing, the personal data forms and the training status.
#pragma once
#include <vector>

#include "platform/cstring.h"

struct COUNSELOR_DETAIL_CHOICES {
  int dates = 1;
  int remarks = 1;
  int doubleSpace = 1;
};

struct COUNSELOR_TRAINING_CHOICES {
  int fullyTrained = 1;
  int email = 0;
  int retraining = 0;
  int doubleSpace = 0;
  CString cutoff;  // eight digits; youth protection before it is due again
};

// Each returns false when the report did not start or nothing qualified
// (the user was told).
bool BuildCounselorDetailedListingReport(const COUNSELOR_DETAIL_CHOICES& choices);
// One form per counselor of the slots, in their order, each on pages of its
// own addressed to him.
bool BuildMBCPersonalDataReport(const std::vector<int>& slots);
bool BuildCounselorTrainingReport(const COUNSELOR_TRAINING_CHOICES& choices);

// The rows of a badge list read down four columns: how many rows n badges
// take, and the place in the list at a row and column (-1 past the end).
int BadgeRows(int badges);
int BadgeSlotAt(int badges, int row, int column);
