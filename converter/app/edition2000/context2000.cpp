/*
 * Hands the user list's positions from the active run to the archive runs through the global
 * Context2000. KeepPositions2000 acts only for status 1 and TakeKeptPositions2000 only for other
 * statuses, so the active run has to come first.
 */
#include "converter/app/edition2000/context2000.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "converter/models/kestrane/user_listKE.h"

CONVERSION_CONTEXT_2000 Context2000;

void CONVERSION_CONTEXT_2000::Reset() {
  UnitTypeCode2000 = 0;
  std::fill(std::begin(TypeMap2000), std::end(TypeMap2000), -1);
  std::fill(std::begin(TypeLetter2000), std::end(TypeLetter2000), 0);
  // Clearing the flags is enough: the position arrays are read only while their flag is set.
  ScoutPositionsKept = false;
  AdultPositionsKept = false;
}

void KeepPositions2000(Positions2000 kind, int status) {
  if (status != 1) return;
  CONVERSION_CONTEXT_2000& c = Context2000;
  if (kind == Positions2000::Adults) {
    std::memcpy(c.AdultPositions, UserListKE.AdultPosition, sizeof c.AdultPositions);
    c.AdultPositionsKept = true;
    return;
  }
  std::memcpy(c.ScoutPositions, UserListKE.ScoutPosition, sizeof c.ScoutPositions);
  // Credits share the index of the names, so both are kept and restored together.
  std::memcpy(c.ScoutPositionCredits, UserListKE.ScoutPositionCredit, sizeof c.ScoutPositionCredits);
  c.ScoutPositionsKept = true;
}

void TakeKeptPositions2000(Positions2000 kind, int status) {
  if (status == 1) return;
  const CONVERSION_CONTEXT_2000& c = Context2000;
  if (kind == Positions2000::Adults) {
    if (c.AdultPositionsKept) std::memcpy(UserListKE.AdultPosition, c.AdultPositions, sizeof c.AdultPositions);
    return;
  }
  // Without a kept copy the user list stays as it is.
  if (!c.ScoutPositionsKept) return;
  std::memcpy(UserListKE.ScoutPosition, c.ScoutPositions, sizeof c.ScoutPositions);
  std::memcpy(UserListKE.ScoutPositionCredit, c.ScoutPositionCredits, sizeof c.ScoutPositionCredits);
}
