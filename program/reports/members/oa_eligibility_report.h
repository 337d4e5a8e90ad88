// Reports > Order of the Arrow > O/A Eligibility: the chosen scouts and adult
// leaders who have not completed the Ordeal, with the camping nights the
// unit's activities give them, the eligible and the elected marked, and the
// unit's election form listing the eligible scouts.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/records/activity.h"

struct OA_ELIGIBILITY_CHOICES {
  int includeScouts = 1;  // the scout and adult filters hold the selections
  int includeAdults = 1;
  int eligibleOnly = 0;
  int requirements = 1;
  int doubleSpace = 1;
  int cabinCamping = 0;          // cabin nights count toward eligibility
  int backpackingShortTerm = 0;  // no backpacking trip is a long-term camp
  int electionForm = 0;
  CString startDate;  // yyyymmdd
};

// One member's camping since the start date, in tenths of a night.
struct CAMP_NIGHTS {
  int total = 0;
  int cabin = 0;
  int longTerm = 0;  // all long-term camps together
  int counted = 0;   // the largest long-term camp, at most 6 nights
};

struct CAMPING_TABLES {
  std::vector<CAMP_NIGHTS> scouts = std::vector<CAMP_NIGHTS>(ATTEND_SCOUTS);
  std::vector<CAMP_NIGHTS> adults = std::vector<CAMP_NIGHTS>(ATTEND_ADULTS);
};

// The nights of every scout and adult of the indexes from the "Camping"
// activities dated from the start date through today; a failed attendance
// read ends the count there.
void CountCampingNights(const OA_ELIGIBILITY_CHOICES& choices, CAMPING_TABLES& nights);
// Short-term nights plus the counted long-term camp; cabin nights only when
// they count.
int EligibleNights(const CAMP_NIGHTS& nights, bool cabinCounted);
// 15 eligible nights with a long-term camp among them.
bool NightsQualify(const CAMP_NIGHTS& nights, bool cabinCounted);
// Scouts from First Class; adults from 21, younger ones by their highest
// scout rank.
bool ScoutRankQualifies(int rank);
bool AdultRankQualifies(int age, int highestRank);

// False when the report did not start or nobody was listed (the user was told).
bool BuildOAEligibilityReport(const OA_ELIGIBILITY_CHOICES& choices);
