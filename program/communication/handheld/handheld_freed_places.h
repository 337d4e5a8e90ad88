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
#include "program/shared/freed_places.h"

// The notes the commands that free a place make (program/shared/freed_places.h),
// for every copy kept now. Nothing for another set's place or without a kept
// copy. When a note cannot be written the copies go, so that the next Sync
// asks before it merges.
void NoteHandheldFreedPlace(HANDHELD_PLACE kind, int slot);
void NoteHandheldReplacedPlaces(HANDHELD_PLACE kind);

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
