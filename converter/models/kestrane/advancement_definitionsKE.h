// The Kestrane edition's built-in advancement definitions: requirement item
// and merit badge slot ranges of the ranks and palms, Venturing item ranges,
// unit words, rank and merit badge names, requirement texts and the adult
// training courses. Held in memory only (no file), built once at start from
// the embedded files under kestrane/.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

constexpr int RANK_GROUPS_KE = 31;       // 0 none, 1-7 Scout to Eagle, 8-30 the palms
constexpr int VENTURING_GROUPS_KE = 8;   // 0 none, then the seven award groups
constexpr int RANK_TITLES_KE = 97;       // Scout to Eagle, then the palm's five
constexpr int VENTURING_TITLES_KE = 143;
constexpr int COURSES_KE = 70;
constexpr int BADGES_KE = 200;

struct ADVANCEMENT_DEFINITIONS_KE {
  int32_t RankItemStart[RANK_GROUPS_KE];
  int32_t RankItemEnd[RANK_GROUPS_KE];
  int32_t SlotStart[RANK_GROUPS_KE];
  int32_t SlotEnd[RANK_GROUPS_KE];
  int32_t VentureItemStart[VENTURING_GROUPS_KE];
  int32_t VentureItemEnd[VENTURING_GROUPS_KE];
  char Unused560[800];
  char UnitWord[5][6];
  char RankReqTitle[RANK_TITLES_KE][40];
  // Full texts, one block per rank; from Star on the last text of a block is
  // the rank's merit badge requirement.
  char ScoutText[10][200];
  char TenderfootText[18][250];
  char SecondClassText[22][350];
  char FirstClassText[24][300];
  char StarText[7][200];
  char LifeText[7][200];
  char EagleText[7][550];
  char PalmText[6][200];
  char RankName[RANK_GROUPS_KE][12];
  char MeritBadgeName[BADGES_KE][21];  // "*" Eagle-required, "#" discontinued
  char Unused39092[261];
  char VentureReqTitle[VENTURING_TITLES_KE][40];
  char Unused45073[20];
  char VentureAwardName[10][20];
  char CourseName[COURSES_KE][30];
  char CourseCode[COURSES_KE][4];
  char Unused47673[7];
};
static_assert(sizeof(ADVANCEMENT_DEFINITIONS_KE) == 47680);
static_assert(offsetof(ADVANCEMENT_DEFINITIONS_KE, RankItemEnd) == 124 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, SlotEnd) == 372 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, VentureItemEnd) == 528 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, UnitWord) == 1360 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, RankReqTitle) == 1390 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, ScoutText) == 5270 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, TenderfootText) == 7270 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, SecondClassText) == 11770 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, FirstClassText) == 19470 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, StarText) == 26670 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, LifeText) == 28070 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, EagleText) == 29470 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, PalmText) == 33320 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, RankName) == 34520 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, MeritBadgeName) == 34892 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, VentureReqTitle) == 39353 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, VentureAwardName) == 45093 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, CourseName) == 45293 &&
              offsetof(ADVANCEMENT_DEFINITIONS_KE, CourseCode) == 47393);

class CAdvancementDefinitionsKE : public ADVANCEMENT_DEFINITIONS_KE {
 public:
  CAdvancementDefinitionsKE() { Reset(); }
  // Zeroes the object and fills every table.
  void Reset();
};

extern CAdvancementDefinitionsKE AdvancementDefinitionsKE;

// Reset's work with its outcome: false, with the file and line at fault in
// error, when the built-in data do not fit the tables.
bool BuildAdvancementDefinitionsKE(ADVANCEMENT_DEFINITIONS_KE& defs, CString& error);
