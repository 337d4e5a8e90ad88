/*
 * Holds the shared state of the rules engine and works out how far a scout has come.
 * RefreshSlotDates copies each slot's completion entry out of Advancement and then derives the
 * highest slot, so it has to run again after those entries change and before HighestSlot, NextSlot
 * or HighestRank is read. The functions for epochs, open positions and the badge map read
 * Advancement directly and need no refresh.
 */
#include "program/advancement/rules/rank_slots.h"

#include <cstring>

#include "program/advancement/rules/badge_placement.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"

int CurrentRankSlot = 0;
int EmergencyGroupBadge = 0;
int FitnessGroupBadge = 0;
int SwimmingGroupBadge = 0;
int RequiredCount = 0;
int CountedRequired = 0;
bool RequiredOnly = false;
bool LowerRanksSatisfied = true;

void ResetRulesEngine() {
  std::memset(RankDatesTable, 0, sizeof RankDatesTable);
  HighestSlot = HighestRank = 0;
  NextSlot = 1;
  CurrentRankSlot = 0;
  EmergencyGroupBadge = FitnessGroupBadge = SwimmingGroupBadge = 0;
  RequiredCount = CountedRequired = 0;
  RequiredOnly = false;
  LowerRanksSatisfied = true;
  ClearWorkList();
}

void RefreshSlotDates() {
  CopyText(RankDatesTable[0], "");
  for (int slot = 1; slot <= LAST_SLOT; ++slot)
    CopyText(RankDatesTable[slot], Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]]);
  FindHighestRank();
}

// A special word in place of a date completes the slot as well.
void FindHighestRank() {
  // The search runs from the top, so gaps do not matter: with slots 1, 2 and 5 filled, HighestSlot
  // is 5 and NextSlot is 6.
  HighestSlot = 0;
  for (int slot = LAST_SLOT; slot >= 1; --slot)
    if (RankDatesTable[slot][0]) {
      HighestSlot = slot;
      break;
    }
  NextSlot = HighestSlot + 1;
  // Palms are no ranks of their own: HighestSlot 12 still gives HighestRank 7.
  HighestRank = HighestSlot < EAGLE_SLOT ? HighestSlot : EAGLE_SLOT;
}

// Returns a reference into the record, so assigning through it changes the scout's stored rules.
int32_t& RankEpoch(int slot) {
  if (slot <= STAR_SLOT) return Advancement.StarRules;
  return slot == LIFE_SLOT ? Advancement.LifeRules : Advancement.EagleRules;
}

int CountOpenPositions(int slot) {
  if (slot < STAR_SLOT) slot = STAR_SLOT;
  // NextSlot is 31 once the last palm is complete; such a slot has no positions to look up.
  if (slot > LAST_SLOT) return 0;
  int open = 0;
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p)
    if (Advancement.BadgeNumber[p] == 0) ++open;
  return open;
}

void BuildBadgeSlotMap(int map[201]) {
  std::memset(map, 0, 201 * sizeof(int));
  for (int slot = STAR_SLOT; slot <= LAST_SLOT; ++slot)
    for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
      const int badge = Advancement.BadgeNumber[p];
      // The lowest slot wins when a badge is placed twice.
      if (badge > 0 && badge <= 200 && map[badge] == 0) map[badge] = slot;
    }
}
