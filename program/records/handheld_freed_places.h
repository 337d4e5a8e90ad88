// The places the handheld's rows are keyed by (the record numbers of scouts,
// families, adults, counselors and activities) that were freed since a kept
// download was written. A place freed holds, once it is taken again, another
// than the one the download was written for, whatever his name: the rows of
// the download for it are passed over. The notes lie beside the copies in
// "handheld.qv4.freed" (program/records/handheld_copies_kept.h).
#pragma once
#include <set>
#include <utility>

#include "platform/cstring.h"
#include "program/records/handheld_copies_kept.h"

// Every command that frees or refills a place notes it first, for every
// copy kept now, so that a handheld's changes never reach whoever takes the
// place next. Nothing for another set's place or without a kept copy. When a
// note cannot be written the copies go, so that the next Sync asks before it
// merges.
//
// The active set's place of the kind, freed. Called before the save that
// frees it: a save that is killed or fails after the note leaves only the
// rows of a member still there passed over.
void NoteFreedPlace(HANDHELD_PLACE kind, int slot);
// Every place of the kind: its records replaced whole (an import with
// replace). The whole set replaced: NoteReplacedSet.
void NoteReplacedPlaces(HANDHELD_PLACE kind);

// The places noted as freed since the download with the mark.
class CFreedPlaces {
 public:
  CFreedPlaces() = default;
  // Notes that cannot be read tell nothing: every place counts as freed.
  explicit CFreedPlaces(const CString& mark);
  bool Freed(HANDHELD_PLACE kind, int slot) const;

 private:
  // Kind and record number, -1 for every place of the kind.
  std::set<std::pair<int, int>> places_;
};
