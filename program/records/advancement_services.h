// What reading and writing an advancement record runs of the advancement
// rules (program/advancement/rules/, a floor above the records): each
// program hands the calls in at its start, before any record is read
// (ConnectAdvancementRules).
#pragma once
#include "platform/cstring.h"
#include "program/records/advancement_layouts.h"

// The rules' work table for the scout held in Advancement: the completion
// date of every rank and palm slot (slot 0 empty), the highest completed
// slot (0 none), the next slot and the current rank (highest, at most 7).
// The rules fill it (RefreshSlotDates); the scout index rebuild reads it.
extern char RankDatesTable[RANK_SLOTS][9];
extern int HighestSlot;
extern int NextSlot;
extern int HighestRank;

// Each call is the rules' function of that name (rank_slots.h,
// derived_dates.h).
struct ADVANCEMENT_RULE_CALLS {
  void (*refreshSlotDates)() = nullptr;
  bool (*fillDerivedRankDates)(int record, bool reassignBadges, const CString& asOfDate,
                               const CString& folder) = nullptr;
  void (*syncSeaScoutBadgeDates)(int record, const CString& folder) = nullptr;
  void (*checkWorldConservationAward)(int record) = nullptr;
  void (*setDefaultPrograms)(bool force) = nullptr;
};
ADVANCEMENT_RULE_CALLS& AdvancementRuleCalls();
