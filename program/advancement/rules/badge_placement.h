// Placement of a scout's earned merit badges into the Star, Life, Eagle and
// palm positions of Advancement under the Eagle-required rules of each rank's
// epoch, earliest-earned first, trying the older rule sets where they let a
// rank be complete with the badges the scout has.
#pragma once
#include "platform/cstring.h"
#include "program/records/advancement_layouts.h"

// The badges waiting for a position during a placement: entries 1-136
// (0 free); entry 0 is never used.
constexpr int WORK_ENTRIES = BADGE_PLACES;
extern int WorkBadges[WORK_ENTRIES + 1];
extern char WorkBadgeDates[WORK_ENTRIES + 1][9];

// badge 0: re-place the badges already in the record; otherwise a badge
// (1-199) and its completion date to add. slot: the rank the caller works on
// (0 none). excludedEpoch: 0 every epoch may be tried, 1 only epoch 0, 2
// epochs 0 and 1. notify: tell where the added badge went and when the
// caller's rank changed its rules; without it nothing is told. False when nothing
// was placed (every slot complete, the badge already placed, a manual slot
// beyond the last palm).
bool AssignBadgesToRanks(int badge, const CString& date, int slot, int excludedEpoch, bool notify);
bool PlaceBadgesForEpoch(int slot, int& epoch, int excludedEpoch);
bool PlaceSlotBadges(int slot, int& epoch);
void UnplaceBadges(int badge, const CString& date, int slot);
int CompactWorkList();
void SortWorkList();
void ClearWorkList();
void PlaceBadgeInSlot(int slot, int badge, const char* date);
// kind 1: where the badge went; kind 2: the rules status changed.
void ShowPlacementNotice(int kind, int badge, int slot);
