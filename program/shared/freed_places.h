// The places the handheld's rows are keyed by (the record numbers of scouts,
// families, adults, counselors and activities): every command that frees or
// refills one notes it first, so that a handheld's changes never reach
// whoever takes the place next. The handheld's transfer keeps the notes; its
// calls are handed in by ConnectProgramParts.
#pragma once
#include "program/records/handheld_copies_kept.h"

struct FREED_PLACE_CALLS {
  void (*placeFreed)(HANDHELD_PLACE kind, int slot) = nullptr;
  void (*placesReplaced)(HANDHELD_PLACE kind) = nullptr;
  void (*setReplaced)() = nullptr;
};
FREED_PLACE_CALLS& FreedPlaceCalls();

// The active set's place of the kind is freed. Called before the save that
// frees it: a save that is killed or fails after the note leaves only the
// rows of a member still there passed over.
void NoteFreedPlace(HANDHELD_PLACE kind, int slot);
// Every place of the kind: its records replaced whole (an import with replace).
void NoteReplacedPlaces(HANDHELD_PLACE kind);
// Every place of every kind: the active set replaced whole (a restore, new
// data files, another set made the active one).
void NoteReplacedSet();
