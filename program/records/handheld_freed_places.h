// The places the handheld's rows are keyed by (the record numbers of scouts,
// families, adults, counselors and activities) that were freed since a kept
// download was written. A place freed holds, once it is taken again, another
// than the one the download was written for, whatever his name: the rows of
// the download for it are passed over. The notes lie beside the copies in
// "handheld.qv4.freed" (program/records/handheld_copies_kept.h).
//
// A copy's notes are begun when the copy is kept, and the file ends with a
// line that says it is whole: notes missing, cut, holding a line that is no
// note, a link or anything but a file vouch for no copy, and a copy without
// notes that vouch for it counts as no copy. Each download also stamps the
// active set with its mark ("handheld.stamp" in the data folder), so that a
// set put in place of the one it was written from, by any means, is known.
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/cstring.h"
#include "program/records/handheld_copies_kept.h"

enum class HANDHELD_PLACE { Scout, Family, Adult, Counselor, Activity };

// Every command that frees or refills a place notes it first, for every copy
// kept now, so that a handheld's changes never reach whoever takes the place
// next. Nothing for another set's place or without a kept copy. Notes that
// cannot be written take their copies with them (the next Sync asks before it
// merges), and the user is told which file and why. False only when the
// copies could not be removed either: the user was told, and the command
// must change nothing.
//
// The active set's place of the kind, freed. Called before the save that
// frees it: a save that is killed or fails after the note leaves only the
// rows of a member still there passed over.
bool NoteFreedPlace(HANDHELD_PLACE kind, int slot);
// Many places of the kind at once, in one write.
bool NoteFreedPlaces(HANDHELD_PLACE kind, const std::vector<int>& slots);
// Every place of the kinds: their records replaced whole (an import with
// replace).
bool NoteReplacedPlaces(const std::vector<HANDHELD_PLACE>& kinds);
// The active set replaced whole: every place of every kind, and the rows
// named as of a set replaced. Called only once the replacement is certain.
bool NoteReplacedSet();

// A replacement of the active set that may still not go in (a switch
// refused, a check failing after it): the notes as they stood are kept and
// put back, byte for byte, when the set stays as it was.
class CReplacedSetNote {
 public:
  // NoteReplacedSet, the notes as they stand kept first. With refusal, a
  // note that stops the command shows no box: its text (the files and why)
  // is put there for the caller's own.
  bool Write(CString* refusal = nullptr);
  // The set stayed as it was: the notes as they were before Write.
  void PutBack();

 private:
  bool written_ = false;
  // Something stood in the notes' place; it was a plain file, read whole.
  bool existed_ = false;
  bool plain_ = false;
  std::string before_;
};

// The start's search switched the active data to another folder's: noted,
// and put back when the location could not be saved (handed to the
// library's DataSwitchCalls).
bool NoteDataFolderSwitch();
void PutBackDataFolderSwitch();

// A download about to be kept as the copy of its mark: the active set is
// stamped with it and its notes are begun. False when either could not be
// written; the copy must then not be kept.
bool BeginHandheldNotes(const CString& mark);
// After a Sync, the read-back kept as the copy of its mark: the set is
// stamped with it, its notes begun where they were not, and the places whose
// rows were passed over noted (every place, replaced, when the set was).
// False when they could not be written; the copy must then go.
bool KeepHandheldNotes(const CString& mark, const std::vector<std::pair<HANDHELD_PLACE, int>>& passed,
                       bool setReplaced);

// At a start, once saves a kill left are finished and before anything of
// the set is written: a set that is not as the program left it (put in
// place behind its back, whole or file by file) is noted as replaced for
// every copy; with a sign that cannot be read no copy is kept (the next Sync
// asks first). The set is then signed as it stands
// (program/records/handheld_set_sign.h).
void CheckSetAtStart();

// What the notes and the set's stamp say of the download with the mark.
class CFreedPlaces {
 public:
  // Nothing freed, for a Sync measured by names alone.
  CFreedPlaces() = default;
  explicit CFreedPlaces(const CString& mark);
  // The notes were read whole and were begun with the copy: only then does
  // the copy measure anything.
  bool Usable() const { return usable_; }
  // The active set carries the download's stamp: it was written from it.
  bool Stamped() const { return stamped_; }
  // The set it was written from was replaced since (noted so, or another
  // set stands in its place).
  bool SetReplaced() const { return replaced_; }
  // Without usable notes, or with the set replaced, every place counts as
  // freed.
  bool Freed(HANDHELD_PLACE kind, int slot) const;

 private:
  bool usable_ = true;
  bool stamped_ = false;
  bool replaced_ = false;
  // Kind and record number, -1 for every place of the kind.
  std::set<std::pair<int, int>> places_;
};
