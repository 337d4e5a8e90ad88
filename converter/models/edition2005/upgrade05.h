// Version 0 of the Varsity, Venture and Duty to God records kept their fields
// elsewhere; these move them into version 1 in place.
#pragma once
#include <cstddef>

#include "converter/models/edition2005/layouts05.h"

// One moved field: dates are copied up to their terminator, 9 bytes each.
struct MOVE05 {
  int Old;
  int New;
  int Bytes;
  bool Dates;
};
struct MOVES05 {
  const MOVE05* Rows;
  size_t Count;
};
MOVES05 VarsityMoves05();
MOVES05 VentureMoves05();
MOVES05 DutyToGodMoves05();

// False, leaving the record alone, unless it is of version 0.
bool UpgradeVarsity05(VARSITY05& record);
bool UpgradeVenture05(VENTURE05& record);
bool UpgradeDutyToGod05(DUTY_TO_GOD05& record);
