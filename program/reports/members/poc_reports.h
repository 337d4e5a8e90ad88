// The contact reports: the Points of Contact List and one personal data
// form per contact.
#pragma once
#include <vector>

struct POC_LIST_CHOICES {
  int byPosition = 0;
  int groupByCategory = 0;
  int categoryPerPage = 0;
  int remarks = 0;
};

// Each returns false when the report did not start or nothing qualified
// (the user was told).
bool BuildPOCListReport(const POC_LIST_CHOICES& choices);
// One form per contact of the slots, in their order, each on pages of its
// own addressed to him.
bool BuildPOCPersonalDataReport(const std::vector<int>& slots);
