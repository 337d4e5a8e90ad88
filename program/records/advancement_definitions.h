// The built-in definitions of the advancement program: rank and palm slots with
// their requirements, merit badges, the Varsity, Venturing and Sea Scout awards,
// the Duty to God certificates and three small word tables. Held in memory only;
// the data come from the embedded files under advancement/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/cstring.h"

class CAdvancementDefinitions {
public:
  enum {
    RANK_SLOTS = 31,          // 0 none, 1-7 Scout to Eagle, 8-30 the palms
    RANK_REQUIREMENTS = 209,  // entries of a scout's requirement-date list
    BADGE_PLACEMENTS = 136,   // merit badge placement slots of a scout
    BADGES = 200,             // badge numbers 1-199, entry 0 empty
    BADGE_LABELS = 50,        // a partial badge keeps one flag per label
    RANK_TITLES = 99,
    RANK_TEXTS = 103,
    VARSITY_AWARDS = 3,
    VARSITY_REQUIREMENTS = 15,
    VARSITY_PINS = 50,
    VENTURE_RANGES = 10,
    VENTURE_AWARDS = 11,      // award 10 (Ranger) lives inside the Outdoor range
    VENTURE_REQUIREMENTS = 166,
    VENTURE_SUB_ITEMS = 70,
    SEA_SCOUT_RANKS = 5,
    SEA_SCOUT_REQUIREMENTS = 64,
    DUTY_TO_GOD_TITLES = 281,
    DUTY_TO_GOD_CATEGORIES = 7,
    DEACON_FIRST_TITLE = 0,
    TEACHER_FIRST_TITLE = 95,
    PRIEST_FIRST_TITLE = 184,
  };

  char ValidityWord[6][6];     // index = years a training course stays valid
  char UnitWord[5][6];         // index = unit type 0-4
  char SwimmingLevel[3][12];   // index = swimming classification 0-2
  int32_t RankFirstReq[RANK_SLOTS];
  int32_t RankLastReq[RANK_SLOTS];   // the date stored there completes the rank
  int32_t RankFirstSlot[RANK_SLOTS];
  int32_t RankLastSlot[RANK_SLOTS];
  char RankName[RANK_SLOTS][12];
  char RankCatalog[RANK_SLOTS][20];
  char BadgeName[BADGES][21];        // "*" Eagle-required, "#" discontinued
  char BadgeRequirements[BADGES][300];
  char BadgeYear[BADGES][5];
  int32_t BadgeOrder[BADGES];        // badge numbers by name, filled at start-up
  char BadgeCatalog[BADGES][20];
  char RankReqTitle[RANK_TITLES][40];
  char RankReqText[RANK_TEXTS][600];
  int32_t VarsityFirstReq[VARSITY_AWARDS];
  int32_t VarsityLastReq[VARSITY_AWARDS];
  char VarsityAwardName[VARSITY_AWARDS][20];
  char VarsityCatalog[VARSITY_AWARDS][20];
  char VarsityReqTitle[VARSITY_REQUIREMENTS][40];
  char VarsityReqText[VARSITY_REQUIREMENTS][600];
  char VarsityPin[VARSITY_PINS][30];
  int32_t VentureFirstReq[VENTURE_RANGES];
  int32_t VentureLastReq[VENTURE_RANGES];
  char VentureAwardName[VENTURE_AWARDS][20];
  char VentureCatalog[VENTURE_AWARDS][20];
  char VentureReqTitle[VENTURE_REQUIREMENTS][40];
  char VentureReqText[VENTURE_REQUIREMENTS][600];
  // Outdoor 0-27, Quest 28-38, Trust 39-58, Gold 59-69, aligned with their requirements.
  char VentureSubItems[VENTURE_SUB_ITEMS][100];
  int32_t SeaScoutFirstReq[SEA_SCOUT_RANKS];
  int32_t SeaScoutLastReq[SEA_SCOUT_RANKS];
  char SeaScoutRankName[SEA_SCOUT_RANKS][20];
  char SeaScoutCatalog[SEA_SCOUT_RANKS][20];
  char SeaScoutReqTitle[SEA_SCOUT_REQUIREMENTS][40];
  char SeaScoutReqText[SEA_SCOUT_REQUIREMENTS][600];
  char SeaScoutSubItems[SEA_SCOUT_REQUIREMENTS][100];
  // Deacon 0-94, Teacher 95-183, Priest 184-280; the category ranges count
  // from their certificate's first title.
  char DutyToGodTitle[DUTY_TO_GOD_TITLES][50];
  int32_t DeaconFirst[DUTY_TO_GOD_CATEGORIES];
  int32_t DeaconLast[DUTY_TO_GOD_CATEGORIES];
  int32_t TeacherFirst[DUTY_TO_GOD_CATEGORIES];
  int32_t TeacherLast[DUTY_TO_GOD_CATEGORIES];
  int32_t PriestFirst[DUTY_TO_GOD_CATEGORIES];
  int32_t PriestLast[DUTY_TO_GOD_CATEGORIES];

  CAdvancementDefinitions();
  // Builds the whole object from the built-in data.
  void Reset();
  // (Re)writes name, catalogue number, year and requirement list of every
  // built-in badge and empties entry 0; other entries and the order stay.
  void LoadMeritBadges();
};

static_assert(offsetof(CAdvancementDefinitions, UnitWord) == 36);
static_assert(offsetof(CAdvancementDefinitions, SwimmingLevel) == 66);
static_assert(offsetof(CAdvancementDefinitions, RankName) == 600);
static_assert(std::is_standard_layout_v<CAdvancementDefinitions> && sizeof(CAdvancementDefinitions) == 324176);

// Built from the embedded files when first asked for, once the program runs:
// built before main, its parsing and its 324 KB held up the first paint.
inline CAdvancementDefinitions& AdvancementDefinitions() {
  static CAdvancementDefinitions definitions;
  return definitions;
}

// Reset's work with its outcome: false and the file and line at fault in error
// when the built-in data do not fit the tables.
bool BuildAdvancementDefinitions(CAdvancementDefinitions& defs, CString& error);

// One line of a definition file: its line number and its unescaped fields.
struct DEFINITION_LINE {
  int line;
  std::vector<CString> fields;
};

// Splits the text of a definition file into lines of fields; false with the
// line at fault in error on a malformed escape.
bool ParseDefinitionText(std::string_view text, std::vector<DEFINITION_LINE>& lines, CString& error);
