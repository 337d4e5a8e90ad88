/*
 * Keeps a text file of notes, one line for a copy's mark, a kind and a slot, telling which places
 * were freed since each kept download. The functions that report a freed or replaced place go
 * through Note, which rewrites the whole file for the copies kept at that moment. CFreedPlaces
 * loads the notes of one mark into a set and answers lookups from it. Notes that cannot be read
 * count as the worst case on both sides: the writer removes the copies, the reader takes every
 * place as freed.
 */
#include "program/communication/handheld/handheld_freed_places.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/communication/handheld/handheld_copies.h"
#include "program/communication/handheld/handheld_schema.h"

namespace {

constexpr int kActiveSet = 1;
constexpr int kEvery = -1;
// A word's position is the kind's number, and HANDHELD_PLACE is cast to that same number. Another
// order here would give lines already in the notes file to the wrong kind.
const char* const kKinds[] = {"scout", "family", "adult", "counselor", "activity"};
constexpr char kEveryWord[] = "all";
// The copy kept before downloads were marked.
constexpr char kUnmarked[] = "unmarked";
// A few copies of a few thousand places each come nowhere near this.
constexpr long kLargestNotes = 4 << 20;

struct NOTE {
  std::string mark;
  int kind;
  int slot;
  bool operator==(const NOTE&) const = default;
};

CString NotesPath() { return HandheldDatabasePath() + ".freed"; }

// An empty mark would leave a line of two words, which ReadNote refuses, so it gets a word of its
// own.
std::string MarkWord(const CString& mark) { return mark.IsEmpty() ? kUnmarked : mark.str(); }

// Mark "m1", kind 2 and slot 17 give "m1 adult 17"; slot kEvery gives "m1 adult all".
std::string NoteLine(const NOTE& note) {
  return note.mark + " " + kKinds[note.kind] + " " + (note.slot == kEvery ? kEveryWord : std::to_string(note.slot)) +
         "\n";
}

// A line as a note; false for a line that is none.
bool ReadNote(const std::string& line, NOTE& note) {
  std::istringstream words(line);
  std::string kind, slot, rest;
  // Exactly three words are accepted, so a mark must hold no blanks.
  if (!(words >> note.mark >> kind >> slot) || (words >> rest)) return false;
  const auto found = std::find(std::begin(kKinds), std::end(kKinds), kind);
  if (found == std::end(kKinds)) return false;
  note.kind = static_cast<int>(found - std::begin(kKinds));
  if (slot == kEveryWord) {
    note.slot = kEvery;
    return true;
  }
  // With digits only and at most five of them std::stoi cannot throw, and a written "-1" cannot
  // pass for kEvery.
  if (slot.empty() || slot.size() > 5 || slot.find_first_not_of("0123456789") != std::string::npos) return false;
  note.slot = std::stoi(slot);
  return true;
}

// The notes kept; false when there are notes that cannot be read.
bool ReadNotes(std::vector<NOTE>& notes) {
  FILE* file = OpenPlainFileStream(NotesPath(), "r");
  // A file that does not exist means nothing was noted yet, which is a good read of an empty list.
  if (!file) return errno == ENOENT;
  std::string text;
  char block[4096];
  // Reading stops at the first block that takes the text past the limit; the size test below then
  // makes the result false.
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0 && text.size() <= kLargestNotes;)
    text.append(block, n);
  const bool read = !std::ferror(file) && text.size() <= kLargestNotes;
  std::fclose(file);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    NOTE note;
    // A line that is no note is skipped and does not make the read fail.
    if (ReadNote(line, note)) notes.push_back(note);
  }
  return read;
}

// The places noted for every copy kept now; the notes of copies no longer
// kept go.
void Note(const std::vector<std::pair<int, int>>& places) {
  const std::vector<CString> marks = KeptHandheldMarks();
  if (marks.empty()) return;
  std::vector<std::string> kept;
  for (const CString& mark : marks) kept.push_back(MarkWord(mark));
  std::vector<NOTE> notes, old;
  const bool read = ReadNotes(old);
  for (const NOTE& note : old)
    if (std::find(kept.begin(), kept.end(), note.mark) != kept.end()) notes.push_back(note);
  // A place already noted for a copy is not added again, so freeing it repeatedly does not
  // lengthen the file.
  for (const std::string& mark : kept)
    for (const auto& [kind, slot] : places)
      if (std::find(notes.begin(), notes.end(), NOTE{mark, kind, slot}) == notes.end())
        notes.push_back({mark, kind, slot});
  std::string text;
  for (const NOTE& note : notes) text += NoteLine(note);
  // After a failed read nothing is written, since the incomplete list would replace the notes on
  // disk.
  if (read && WriteFileAtomically(NotesPath(), text.data(), text.size())) return;
  // Without its notes a copy would let the rows of a place freed reach
  // whoever takes it next.
  for (const CString& mark : marks) std::remove(HandheldCopyPath(mark));
}

std::vector<std::pair<int, int>> EveryPlace() {
  std::vector<std::pair<int, int>> places;
  for (int kind = 0; kind < static_cast<int>(std::size(kKinds)); ++kind) places.push_back({kind, kEvery});
  return places;
}

}  // namespace

void NoteHandheldFreedPlace(HANDHELD_PLACE kind, int slot) {
  // A slot of -1 would equal kEvery and mark the whole kind as freed, so negative slots are
  // dropped.
  if (FileSet == kActiveSet && slot >= 0) Note({{static_cast<int>(kind), slot}});
}

void NoteHandheldReplacedPlaces(HANDHELD_PLACE kind) {
  if (FileSet == kActiveSet) Note({{static_cast<int>(kind), kEvery}});
}

void NoteHandheldReplacedSet() { Note(EveryPlace()); }

CFreedPlaces::CFreedPlaces(const CString& mark) {
  std::vector<NOTE> notes;
  if (!ReadNotes(notes)) {
    const std::vector<std::pair<int, int>> every = EveryPlace();
    places_.insert(every.begin(), every.end());
    return;
  }
  // The same word Note writes, so an empty mark finds its "unmarked" lines.
  const std::string word = MarkWord(mark);
  for (const NOTE& note : notes)
    if (note.mark == word) places_.insert({note.kind, note.slot});
}

bool CFreedPlaces::Freed(HANDHELD_PLACE kind, int slot) const {
  const int k = static_cast<int>(kind);
  // An entry for the whole kind covers each slot of it. A default-constructed object has an empty
  // set and reports nothing as freed.
  return places_.count({k, kEvery}) > 0 || places_.count({k, slot}) > 0;
}
