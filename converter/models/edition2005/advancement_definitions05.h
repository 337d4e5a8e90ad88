// The 2005 edition's built-in advancement definitions: ranks and palms,
// merit badges, the Varsity, Venturing and Sea Scout awards and the Duty to
// God items. Held in memory only, built once at start from the embedded files
// under edition2005/; the conversion reads the merit badge table, indexed by
// the badge numbers of the 2005 and Kestrane records.
#pragma once
#include <cstdint>

#include "platform/cstring.h"

class CAdvancementDefinitions05 {
 public:
  enum {
    RANK_SLOTS = 31,         // 0 none, 1-7 Scout to Eagle, 8-30 the palms
    RANK_LABELS = 97,        // Scout to Bronze Palm; later palms reuse the palm's
    RANK_TEXTS = 101,
    BADGES = 200,            // slot 0 empty
    VARSITY_AWARDS = 3,      // 1 Letter, 2 Denali
    VARSITY_REQUIREMENTS = 23,
    VENTURE_RANGES = 9,      // awards 1-8 have ranges
    VENTURE_AWARDS = 10,     // award 9 has a name only
    VENTURE_REQUIREMENTS = 144,
    VENTURE_LISTS = 28,
    SEA_SCOUT_RANKS = 5,
    SEA_SCOUT_REQUIREMENTS = 64,
    SEA_SCOUT_LISTS = 3,
    DUTY_TO_GOD_ITEMS = 284,
    DUTY_TO_GOD_GROUPS = 3,
    DUTY_TO_GOD_CATEGORIES = 7,
  };

  char ValidityWord[6][6];
  char UnitWord[5][6];
  char SwimmingLevel[3][12];
  int32_t RankFirstReq[RANK_SLOTS];
  int32_t RankLastReq[RANK_SLOTS];
  int32_t RankFirstSlot[RANK_SLOTS];
  int32_t RankLastSlot[RANK_SLOTS];
  char RankName[RANK_SLOTS][12];
  char RankCatalog[RANK_SLOTS][20];
  char BadgeName[BADGES][21];  // "*" Eagle-required, "#" discontinued
  char BadgeRequirements[BADGES][300];
  char BadgeYear[BADGES][5];
  char BadgeCatalog[BADGES][20];
  char RankReqTitle[RANK_LABELS][40];
  char RankReqText[RANK_TEXTS][600];
  int32_t VarsityFirstReq[VARSITY_AWARDS];
  int32_t VarsityLastReq[VARSITY_AWARDS];
  char VarsityAwardName[VARSITY_AWARDS][20];
  char VarsityCatalog[VARSITY_AWARDS][20];
  char VarsityReqTitle[VARSITY_REQUIREMENTS][40];
  char VarsityReqText[VARSITY_REQUIREMENTS][600];
  int32_t VentureFirstReq[VENTURE_RANGES];
  int32_t VentureLastReq[VENTURE_RANGES];
  char VentureAwardName[VENTURE_AWARDS][20];
  char VentureCatalog[VENTURE_AWARDS][20];
  char VentureReqTitle[VENTURE_REQUIREMENTS][40];
  char VentureReqText[VENTURE_REQUIREMENTS][600];
  char VentureList[VENTURE_LISTS][100];
  int32_t SeaScoutFirstReq[SEA_SCOUT_RANKS];
  int32_t SeaScoutLastReq[SEA_SCOUT_RANKS];
  char SeaScoutRankName[SEA_SCOUT_RANKS][20];
  char SeaScoutCatalog[SEA_SCOUT_RANKS][20];
  char SeaScoutReqTitle[SEA_SCOUT_REQUIREMENTS][40];
  char SeaScoutReqText[SEA_SCOUT_REQUIREMENTS][600];
  char SeaScoutList[SEA_SCOUT_LISTS][100];
  char DutyToGodItem[DUTY_TO_GOD_ITEMS][40];
  // Per group (Deacon, Teacher, Priest), counted from the group's first item.
  int32_t DutyToGodFirst[DUTY_TO_GOD_GROUPS][DUTY_TO_GOD_CATEGORIES];
  int32_t DutyToGodLast[DUTY_TO_GOD_GROUPS][DUTY_TO_GOD_CATEGORIES];

  CAdvancementDefinitions05() { Reset(); }
  // Zeroes the object, fills every table and ends with LoadMeritBadges.
  void Reset();
  // Writes name, catalogue number, year and requirement list of each named
  // merit badge slot.
  void LoadMeritBadges();
};

extern CAdvancementDefinitions05 AdvancementDefinitions05;

// Reset's work with its outcome: false, with the file and line at fault in
// error, when the built-in data do not fit the tables.
bool BuildAdvancementDefinitions05(CAdvancementDefinitions05& defs, CString& error);
