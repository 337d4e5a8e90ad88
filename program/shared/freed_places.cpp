/*
 * Passes each note on to the matching call in one shared table; where no call has been set, the
 * note does nothing.
 */
#include "program/shared/freed_places.h"

FREED_PLACE_CALLS& FreedPlaceCalls() {
  static FREED_PLACE_CALLS calls;
  return calls;
}

void NoteFreedPlace(HANDHELD_PLACE kind, int slot) {
  if (FreedPlaceCalls().placeFreed) FreedPlaceCalls().placeFreed(kind, slot);
}

void NoteReplacedPlaces(HANDHELD_PLACE kind) {
  if (FreedPlaceCalls().placesReplaced) FreedPlaceCalls().placesReplaced(kind);
}

void NoteReplacedSet() {
  if (FreedPlaceCalls().setReplaced) FreedPlaceCalls().setReplaced();
}
