// What the 2000 step's runs share over one converter run: the active run's
// unit type and activity type map, which the archive runs after it use.
#pragma once
#include "converter/app/edition2000/files2000.h"
#include "converter/models/kestrane/layoutsKE.h"

struct CONVERSION_CONTEXT_2000 {
  int UnitTypeCode2000 = 0;
  int TypeMap2000[ACTIVITY_TYPES_2000];            // Kestrane category of each 2000 type, -1 none
  unsigned char TypeLetter2000[ACTIVITY_TYPES_2000];  // the type's one-letter key, 0 none
  // The user list's scout and adult positions as the active run's member
  // areas left them (with the unit's own names): an archive run has no user
  // list file.
  bool ScoutPositionsKept = false;
  char ScoutPositions[LIST_POSITIONS_KE][20];
  int32_t ScoutPositionCredits[LIST_POSITIONS_KE];
  bool AdultPositionsKept = false;
  char AdultPositions[LIST_POSITIONS_KE][20];

  CONVERSION_CONTEXT_2000() { Reset(); }
  // The start values: unit type 0, no letters, nothing mapped.
  void Reset();
};

// Reset when the converter run starts.
extern CONVERSION_CONTEXT_2000 Context2000;

enum class Positions2000 { Scouts, Adults };
// After the active run's member area (status 1): its positions of the user
// list are kept for the archive runs.
void KeepPositions2000(Positions2000 kind, int status);
// In an archive run (status 2): the kept positions into the user list.
void TakeKeptPositions2000(Positions2000 kind, int status);
