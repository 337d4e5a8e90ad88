// Which merit badges are Eagle-required under which rules epoch, how many a
// rank holds, and the epoch a rank's (expected) date puts it under.
#include <cstring>

#include "library/foundation/formatters.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"

namespace {

// Dates from which a rank falls under the rules of 09/01/94 and 01/01/99.
constexpr const char* kOldRulesFrom = "19940901";
constexpr const char* kCurrentRulesFrom = "19990401";

constexpr int kEmergencyPrep = 6, kLifesaving = 9, kFitness = 10, kSafety = 12, kSports = 13, kSwimming = 14;
constexpr int kCycling = 39, kHiking = 61, kFamilyLife = 129;

bool OneOf(int badge, std::initializer_list<int> set) {
  for (int b : set)
    if (b == badge) return true;
  return false;
}

// Class of one badge of an either/or choice: required when the choice is
// still open or filled by this very badge.
int ChoiceClass(int badge, int filledBy) {
  return filledBy == 0 || filledBy == badge ? EAGLE_REQUIRED : REQUIRED_CHOICE_FILLED;
}

void ExpectedRankDate(int slot, char* expected);

// The months a rank takes after the rank below it.
int MonthsAfterLowerRank(int slot) { return slot == STAR_SLOT ? 4 : 6; }

}  // namespace

// The date never lowers an epoch; an empty date is below both thresholds.
int EpochForDate(const char* date, int epoch) {
  if (std::strcmp(date, kCurrentRulesFrom) >= 0) return 2;
  if (std::strcmp(date, kOldRulesFrom) >= 0 && epoch <= 1) return 1;
  return epoch;
}

int ClassifyEagleBadge(int badge, int epoch) {
  if (Advancement.RulesDisabled) return EAGLE_REQUIRED;
  if (OneOf(badge, {1, 2, 3, 4, 5, 7, 8, 11})) return EAGLE_REQUIRED;
  if (badge == kEmergencyPrep || badge == kLifesaving) return ChoiceClass(badge, EmergencyGroupBadge);
  if (epoch == 0 || epoch == 1) {
    if (badge == kSafety) return EAGLE_REQUIRED;
    if (badge == kFamilyLife && epoch == 1) return EAGLE_REQUIRED;
    if (OneOf(badge, {kFitness, kSports, kSwimming})) return ChoiceClass(badge, FitnessGroupBadge);
  } else if (epoch == 2) {
    if (badge == kFitness || badge == kFamilyLife) return EAGLE_REQUIRED;
    if (OneOf(badge, {kSwimming, kCycling, kHiking})) return ChoiceClass(badge, SwimmingGroupBadge);
  }
  return IsOutdatedBadge(badge, false) ? DISCONTINUED_ELECTIVE : ELECTIVE;
}

void CountEagleBadges(int slot, int map[201], int epoch, int& open, bool& electivesFull) {
  const int limit = slot > EAGLE_SLOT ? 21 : AdvancementDefinitions().RankLastSlot[slot < STAR_SLOT ? STAR_SLOT : slot];
  const int eagleNeed = epoch == 0 ? 11 : 12;
  const int electiveLimit = epoch == 0 ? 10 : 9;

  LowerRanksSatisfied = true;
  RequiredOnly = false;
  EmergencyGroupBadge = FitnessGroupBadge = SwimmingGroupBadge = 0;
  RequiredCount = CountedRequired = 0;
  open = CountOpenPositions(slot);
  BuildBadgeSlotMap(map);

  const int lifeFirst = AdvancementDefinitions().RankFirstSlot[LIFE_SLOT];
  const int lifeLast = AdvancementDefinitions().RankLastSlot[LIFE_SLOT];
  int electives = 0, lifeRequired = 0;
  for (int p = 0; p <= AdvancementDefinitions().RankLastSlot[EAGLE_SLOT]; ++p) {
    const int badge = Advancement.BadgeNumber[p];
    if (badge == 0) continue;
    // Classified before it is recorded: the first badge of a choice in
    // position order is the one that counts.
    const int kind = ClassifyEagleBadge(badge, epoch);
    if (kind == ELECTIVE || kind == DISCONTINUED_ELECTIVE) {
      ++electives;
      continue;
    }
    if (p <= limit) {
      ++RequiredCount;
      if (p >= lifeFirst && p <= lifeLast) ++lifeRequired;
    }
    if ((badge == kEmergencyPrep || badge == kLifesaving) && EmergencyGroupBadge == 0)
      EmergencyGroupBadge = badge;
    else if (epoch <= 1 && OneOf(badge, {kFitness, kSports, kSwimming}) && FitnessGroupBadge == 0)
      FitnessGroupBadge = badge;
    else if (epoch == 2 && OneOf(badge, {kSwimming, kCycling, kHiking}) && SwimmingGroupBadge == 0)
      SwimmingGroupBadge = badge;
    if (kind == EAGLE_REQUIRED)
      ++CountedRequired;
    else
      ++electives;
  }
  electivesFull = electives >= electiveLimit;

  if (open > 0 && slot > EAGLE_SLOT) {
    // Any badge may fill a palm.
    if (RequiredCount < 7) LowerRanksSatisfied = false;
  } else if (open > 0) {
    int stillNeeded = 0;
    if (slot == LIFE_SLOT) {
      // Star's four are assumed while Star is still open.
      if (RequiredCount < 4 && Advancement.BadgeNumber[AdvancementDefinitions().RankLastSlot[STAR_SLOT]] == 0) {
        LowerRanksSatisfied = false;
        RequiredCount = lifeRequired + 4;
      }
      stillNeeded = 7 - RequiredCount;
    } else if (slot == EAGLE_SLOT) {
      if (RequiredCount < 7 && Advancement.BadgeNumber[lifeLast] == 0) {
        LowerRanksSatisfied = false;
        CountedRequired += 7 - RequiredCount;
      }
      stillNeeded = eagleNeed - CountedRequired;
    } else {
      stillNeeded = 4 - RequiredCount;
    }
    RequiredOnly = electivesFull || stillNeeded >= open;
  }
  if (Advancement.RulesDisabled) LowerRanksSatisfied = true;
}

bool SelectRulesEpoch(int slot, int& epoch) {
  if (Advancement.RulesDisabled) return false;
  char date[9] = {};
  ExpectedRankDate(slot, date);
  const int chosen = EpochForDate(date, epoch);
  int map[201];
  int open = 0;
  bool full = false;
  CountEagleBadges(slot, map, chosen, open, full);
  if (chosen == epoch) return false;
  epoch = chosen;
  return true;
}

namespace {

// The rank's own completion date when it holds one; otherwise the latest of
// its requirement and badge dates and the rank below's estimate moved on by
// the time between the two ranks. expected is 9 bytes, empty on entry.
void ExpectedRankDate(int slot, char* expected) {
  const char(*reqs)[9] = Advancement.RequirementDate;
  if (slot >= STAR_SLOT) {
    const int rank = slot > EAGLE_SLOT ? EAGLE_SLOT : slot;
    const int last = AdvancementDefinitions().RankLastReq[rank];
    if (IsDateText(reqs[last])) {
      KeepLatestDate(expected, reqs[last]);
      return;
    }
    for (int r = AdvancementDefinitions().RankFirstReq[rank]; r < last; ++r) KeepLatestDate(expected, reqs[r]);
    for (int p = AdvancementDefinitions().RankFirstSlot[rank]; p <= AdvancementDefinitions().RankLastSlot[rank]; ++p)
      if (Advancement.BadgeNumber[p]) KeepLatestDate(expected, Advancement.BadgeDate[p]);
    char below[9] = {}, after[9] = {};
    ExpectedRankDate(rank - 1, below);
    AddMonthsToDate(below, MonthsAfterLowerRank(rank), after);
    KeepLatestDate(expected, after);
    return;
  }
  const int firstClass = AdvancementDefinitions().RankLastReq[4];
  if (IsDateText(reqs[firstClass])) {
    KeepLatestDate(expected, reqs[firstClass]);
    return;
  }
  // From the completion of the highest early rank done.
  int from = 0;
  for (int rank = 3; rank >= 1; --rank)
    if (reqs[AdvancementDefinitions().RankLastReq[rank]][0]) {
      from = AdvancementDefinitions().RankLastReq[rank];
      break;
    }
  for (int r = from; r < firstClass; ++r) KeepLatestDate(expected, reqs[r]);
}

struct MONTHS_SUM {
  char date[9];
  int months;
  char result[9];
};

}  // namespace

void AddMonthsToDate(const char* date, int months, char* out) {
  static MONTHS_SUM recent[8] = {};
  static int next = 0;
  if (!IsDateText(date)) {
    out[0] = 0;
    return;
  }
  for (const MONTHS_SUM& sum : recent)
    if (sum.months == months && std::strncmp(sum.date, date, 8) == 0) {
      std::memcpy(out, sum.result, 9);
      return;
    }
  MONTHS_SUM& sum = recent[next];
  next = (next + 1) % 8;
  std::memcpy(sum.date, date, 8);
  sum.date[8] = 0;
  sum.months = months;
  std::strncpy(sum.result, CDate.AddTime(CString(sum.date), months, 0), 8);
  sum.result[8] = 0;
  std::memcpy(out, sum.result, 9);
}

void EstimateRankDate(int slot, CString& date) {
  char expected[9] = {};
  ExpectedRankDate(slot, expected);
  if (std::strncmp(expected, date, 8) > 0) date = expected;
}
