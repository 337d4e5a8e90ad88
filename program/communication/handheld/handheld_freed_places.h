// The places the handheld's rows are keyed by (the record numbers of scouts,
// families, adults, counselors and activities) that were freed since a kept
// download was written. A place freed holds, once it is taken again, another
// than the one the download was written for, whatever his name: the rows of
// the download for it are passed over. The notes lie beside the copies in
// "handheld.qv4.freed", a line per kept copy and place: the copy's mark, the
// kind and the record number ("all" for every place of the kind).
#pragma once
#include <set>
#include <utility>

#include "platform/cstring.h"

enum class HANDHELD_PLACE { Scout, Family, Adult, Counselor, Activity };

// Notes, for every copy kept now, that the active set's place of the kind is
// freed. Called before the save that frees it: a save that is killed or fails
// after the note leaves only the rows of a member still there passed over.
// Nothing for another set's place or without a kept copy. When the note
// cannot be written the copies go, so that the next Sync asks before it
// merges.
void NoteFreedPlace(HANDHELD_PLACE kind, int slot);
// Every place of the kind: its records replaced whole (an import with replace).
void NoteReplacedPlaces(HANDHELD_PLACE kind);
// Every place of every kind: the active set replaced whole (a restore, new
// data files, another set made the active one), whichever set is open.
void NoteReplacedSet();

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
