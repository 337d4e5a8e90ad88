// What the record classes use of the advancement rules. The rules engine
// (program/advancement/rules/, the library quorvane_rules that both programs
// link) defines them.
#pragma once
#include "platform/cstring.h"
#include "program/records/advancement_layouts.h"

// The rules' work table for the scout held in Advancement: the completion
// date of every rank and palm slot (slot 0 empty), the highest completed
// slot (0 none), the next slot and the current rank (highest, at most 7).
extern char RankDatesTable[RANK_SLOTS][9];
extern int HighestSlot;
extern int NextSlot;
extern int HighestRank;

// Copies the rank and palm completion dates of Advancement into the work table.
void RefreshSlotDates();
// Fills the rank dates of Advancement that follow from other data, as of the
// date (today when empty); true when a date was stored. Only without an
// as-of date is the result saved, into the folder the record was read from.
bool FillDerivedRankDates(int record, bool reassignBadges, const CString& asOfDate, const CString& folder);
// Copies the Swimming and Lifesaving merit badge dates into SeaScout.
void SyncSeaScoutBadgeDates(int record, const CString& folder);
// Adds the World Conservation award to Advancement once its badges are earned.
void CheckWorldConservationAward(int record);
// Sets the program flags of ScoutData from sex, age and the unit.
void SetDefaultPrograms(bool force);
