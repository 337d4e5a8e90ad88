// The advancement rules engine's model of a scout's ranks: 30 numbered slots
// (1 Scout .. 7 Eagle, 8-30 the palms), the Eagle-required merit badge rules
// of the three rules epochs, and the state the rank dialogs read. The state
// belongs to the scout held in Advancement; it is rebuilt, never stored.
#pragma once
#include <cstdint>

#include "platform/cstring.h"
#include "program/records/advancement_services.h"

class CComboBox;
class CListBox;

constexpr int STAR_SLOT = 5;
constexpr int LIFE_SLOT = 6;
constexpr int EAGLE_SLOT = 7;
constexpr int LAST_SLOT = 30;

// Badge classes of ClassifyEagleBadge.
enum { EAGLE_REQUIRED = 1, REQUIRED_CHOICE_FILLED = 2, ELECTIVE = 3, DISCONTINUED_ELECTIVE = 4 };

// The slot the user is working on; the rank dialogs set it before the notes
// and date checks.
extern int CurrentRankSlot;
// The badge that fills each either/or choice, 0 when none.
extern int EmergencyGroupBadge;  // 6 or 9
extern int FitnessGroupBadge;    // 10, 13 or 14 (epochs 0 and 1)
extern int SwimmingGroupBadge;   // 14, 39 or 61 (epoch 2)
// Eagle-required badges (choice duplicates included) up to the slot's last
// position, and those that count toward Eagle.
extern int RequiredCount;
extern int CountedRequired;
// Every open position of the slot must take an Eagle-required badge.
extern bool RequiredOnly;
extern bool LowerRanksSatisfied;

// Empties the whole engine state (tests start from it).
void ResetRulesEngine();
// Copies the rank and palm completion dates of Advancement into the work
// table (RankDatesTable, HighestSlot, NextSlot, HighestRank).
void RefreshSlotDates();

void FindHighestRank();
int ClassifyEagleBadge(int badge, int epoch);
// Empty badge positions of the slot; a slot below Star counts as Star.
int CountOpenPositions(int slot);
// map[b] = slot (5-30) holding badge b, 0 when it is not placed.
void BuildBadgeSlotMap(int map[201]);
void CountEagleBadges(int slot, int map[201], int epoch, int& open, bool& electivesFull);
// The epoch a rank dated so comes under, starting from epoch.
int EpochForDate(const char* date, int epoch);
// Raises the epoch from the slot's expected date and recounts; true when it changed.
bool SelectRulesEpoch(int slot, int& epoch);
// date becomes the later of itself and the slot's (expected) completion date.
void EstimateRankDate(int slot, CString& date);

CString EagleBadgeRuleNote(bool shortForm);
// The Eagle-required badges CurrentRankSlot's open positions still need; 0
// when none is missing or the rules are disabled.
int EagleBadgesStillNeeded();
void ShowRankCategories();
bool CheckBadgeUnused(int badge, bool showMessage);
bool CheckRequiredBadgeChoice(int badge, int epoch);
void FillBadgeList(CListBox& list, bool omitPlaced);
void FillBadgeList(CComboBox& list, bool omitPlaced);
bool IsOutdatedBadge(int badge, bool ask);

// The rank's stored epoch (Star, Life, Eagle; slots below Star read Star's,
// palms Eagle's).
int32_t& RankEpoch(int slot);
