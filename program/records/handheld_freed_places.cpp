#include "program/records/handheld_freed_places.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/records/handheld_copies_kept.h"

namespace {

constexpr int kActiveSet = 1;
constexpr int kEvery = kEveryHandheldPlace;
// A few copies of a few thousand places each come nowhere near this.
constexpr long kLargestNotes = 4 << 20;

struct NOTE {
  std::string mark;
  int kind;
  int slot;
  bool operator==(const NOTE&) const = default;
};

// A line as a note; false for a line that is none.
bool ReadNote(const std::string& line, NOTE& note) {
  std::istringstream words(line);
  std::string kind, slot, rest;
  if (!(words >> note.mark >> kind >> slot) || (words >> rest)) return false;
  const auto found = std::find(std::begin(kHandheldPlaceWords), std::end(kHandheldPlaceWords), kind);
  if (found == std::end(kHandheldPlaceWords)) return false;
  note.kind = static_cast<int>(found - std::begin(kHandheldPlaceWords));
  if (slot == kHandheldEveryWord) {
    note.slot = kEvery;
    return true;
  }
  if (slot.empty() || slot.size() > 5 || slot.find_first_not_of("0123456789") != std::string::npos) return false;
  note.slot = std::stoi(slot);
  return true;
}

// The notes kept; false when there are notes that cannot be read.
bool ReadNotes(std::vector<NOTE>& notes) {
  FILE* file = OpenPlainFileStream(HandheldNotesPath(), "r");
  if (!file) return errno == ENOENT;
  std::string text;
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0 && text.size() <= kLargestNotes;)
    text.append(block, n);
  const bool read = !std::ferror(file) && text.size() <= kLargestNotes;
  std::fclose(file);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    NOTE note;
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
  for (const CString& mark : marks) kept.push_back(HandheldNoteMark(mark));
  std::vector<NOTE> notes, old;
  const bool read = ReadNotes(old);
  for (const NOTE& note : old)
    if (std::find(kept.begin(), kept.end(), note.mark) != kept.end()) notes.push_back(note);
  for (const std::string& mark : kept)
    for (const auto& [kind, slot] : places)
      if (std::find(notes.begin(), notes.end(), NOTE{mark, kind, slot}) == notes.end())
        notes.push_back({mark, kind, slot});
  std::string text;
  for (const NOTE& note : notes) text += HandheldNoteLine(note.mark, note.kind, note.slot);
  if (read)
    WriteHandheldNotes(text, marks);
  else
    DropHandheldCopies(marks);
}

std::vector<std::pair<int, int>> EveryPlace() {
  std::vector<std::pair<int, int>> places;
  for (int kind = 0; kind < static_cast<int>(std::size(kHandheldPlaceWords)); ++kind) places.push_back({kind, kEvery});
  return places;
}

}  // namespace

void NoteFreedPlace(HANDHELD_PLACE kind, int slot) {
  if (FileSet == kActiveSet && slot >= 0) Note({{static_cast<int>(kind), slot}});
}

void NoteReplacedPlaces(HANDHELD_PLACE kind) {
  if (FileSet == kActiveSet) Note({{static_cast<int>(kind), kEvery}});
}

CFreedPlaces::CFreedPlaces(const CString& mark) {
  std::vector<NOTE> notes;
  if (!ReadNotes(notes)) {
    const std::vector<std::pair<int, int>> every = EveryPlace();
    places_.insert(every.begin(), every.end());
    return;
  }
  const std::string word = HandheldNoteMark(mark);
  for (const NOTE& note : notes)
    if (note.mark == word) places_.insert({note.kind, note.slot});
}

bool CFreedPlaces::Freed(HANDHELD_PLACE kind, int slot) const {
  const int k = static_cast<int>(kind);
  return places_.count({k, kEvery}) > 0 || places_.count({k, slot}) > 0;
}
