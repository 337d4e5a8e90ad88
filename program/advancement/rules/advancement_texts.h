// The pieces of advancement text that the advancement reports, the handheld
// transfer and the VEXA export share, built from the scout held in
// Advancement.
#pragma once
#include <memory>

#include "platform/cstring.h"

// The open requirement numbers of a merit badge: list holds the requirement
// codes separated by commas, done one flag per code (doneCount of them; codes
// beyond them count as open). Codes of the same number (numbered lists) or
// letter run (lettered lists) are merged: "1,  2bc,  3a,  5".
CString ListRequirementNumbers(const CString& list, const char* done, int doneCount);

// The average months from the Scout rank to Tenderfoot, Second Class, First
// Class, Star, Life and Eagle ("%d.%d"; empty where nobody has the rank yet)
// over the Boy Scout program's scouts of the patrol (-1 any).
void AverageMonthsToRank(char out[6][5], int patrol);

// The "Advancement Summary" block of the scout: his ranks with their dates
// beside his merit badges in three columns. Nothing without rank or badge.
void PrintAdvancementSummary();
// The scout's partial merit badges under the title, each with its dates,
// open requirements and remark as asked, then blankLines empty lines.
void PrintScoutPartialBadges(const CString& title, bool dates, bool requirements, bool remarks, int blankLines);
// One scout's progress on one badge, for lists grouped by badge.
void PrintPartialBadgeOfScout(int scout, int badge, bool dates, bool requirements, bool remarks, int blankLines);
// The Eagle-required badges the scout may still choose from; map[b] is the
// slot holding badge b (0 none), as BuildBadgeSlotMap gives it.
void PrintEagleBadgeChoices(const int map[201]);

// Lines of the status lists: 60 characters each, kStatusListLines of them
// (more than any standard rank has entries; a rank defined with more lists
// its first ones).
constexpr int kStatusListLines = 60;
using StatusLines = char[][60];
// An empty status list.
std::unique_ptr<char[][60]> NewStatusLines();
// The status of the scout's rank in slot: done and open requirements, the
// merit badges and Eagle-required badges still needed, the time still to
// serve. mode 0: compact open labels for a one-line status; 1: the full
// requirement list with long dates; 2: the dated requirements and what is
// still missing. Returns the ready flag in mode 1 (nothing but the closing
// requirements open), else the Eagle-required badges still needed. map
// receives the slot of every placed badge.
int BuildNextRankStatus(int slot, int map[201], int* doneCount, StatusLines done, int* openCount, StatusLines open,
                        int mode, int scout);
