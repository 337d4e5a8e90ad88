#include "program/records/handheld_freed_places.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <tuple>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/whole_file.h"
#include "program/records/handheld_set_sign.h"

namespace {

constexpr int kActiveSet = 1;
// The notes file: a line per kept copy and what was noted for it, each
// beginning with the copy's mark ("unmarked" for the copy kept before
// downloads were marked): "begun" when the copy was kept, "replaced" when
// the whole set was, or a kind's word (in the order of HANDHELD_PLACE) and a
// record number, "all" for every place of the kind. The last line is
// "whole".
constexpr const char* kPlaceWords[] = {"scout", "family", "adult", "counselor", "activity"};
constexpr int kBegun = -1, kReplaced = -2;
constexpr int kEvery = -1;
constexpr char kEveryWord[] = "all", kBegunWord[] = "begun", kReplacedWord[] = "replaced";
constexpr char kWholeLine[] = "whole\n";
constexpr char kUnmarked[] = "unmarked";
// A few copies of a few thousand places each come nowhere near this.
constexpr size_t kLargestNotes = 4 << 20;
// The marks of the downloads written from the set, a line each.
constexpr char kStampName[] = "handheld.stamp";
constexpr size_t kLargestStamp = 64 << 10;

struct NOTE {
  std::string mark;
  int kind;
  int slot;
  auto Key() const { return std::tie(mark, kind, slot); }
};

std::string NoteMark(const CString& mark) { return mark.IsEmpty() ? kUnmarked : mark.str(); }

CString CopyOfNoteMark(const std::string& mark) { return HandheldCopyPath(mark == kUnmarked ? CString() : mark); }

bool CopyKept(const std::string& mark) { return IsPlainFile(CopyOfNoteMark(mark)); }

std::string NoteLine(const NOTE& note) {
  std::string line = note.mark + " ";
  if (note.kind == kBegun) return line + kBegunWord + "\n";
  if (note.kind == kReplaced) return line + kReplacedWord + "\n";
  return line + kPlaceWords[note.kind] + " " + (note.slot == kEvery ? kEveryWord : std::to_string(note.slot)) + "\n";
}

// A line as a note; false for a line that is none.
bool ReadNote(const std::string& line, NOTE& note) {
  std::istringstream words(line);
  std::string kind, slot, rest;
  if (!(words >> note.mark >> kind)) return false;
  note.slot = 0;
  if (kind == kBegunWord || kind == kReplacedWord) {
    note.kind = kind == kBegunWord ? kBegun : kReplaced;
    return !(words >> rest);
  }
  if (!(words >> slot) || (words >> rest)) return false;
  const auto found = std::find(std::begin(kPlaceWords), std::end(kPlaceWords), kind);
  if (found == std::end(kPlaceWords)) return false;
  note.kind = static_cast<int>(found - std::begin(kPlaceWords));
  if (slot == kEveryWord) {
    note.slot = kEvery;
    return true;
  }
  if (slot.empty() || slot.size() > 5 || slot.find_first_not_of("0123456789") != std::string::npos) return false;
  note.slot = std::stoi(slot);
  return true;
}

// The notes, read whole; false when they vouch for nothing: missing, not a
// plain file, unreadable, cut short or holding a line that is no note. why
// says which for the user.
bool ReadNotes(std::vector<NOTE>& notes, CString& why) {
  const CString path = HandheldNotesPath();
  std::string text;
  if (!IsPlainFile(path)) {
    struct stat found {};
    why = ::lstat(path, &found) != 0 ? FileFailureWords(errno) : CString("It is not a file.");
    return false;
  }
  if (!ReadWholeFile(path, text, kLargestNotes)) {
    why = FileFailureWords(errno);
    return false;
  }
  const size_t whole = sizeof kWholeLine - 1;
  why = "It does not hold whole notes of Quorvane's.";
  if (text.size() < whole || text.compare(text.size() - whole, whole, kWholeLine) != 0) return false;
  std::istringstream lines(text.substr(0, text.size() - whole));
  for (std::string line; std::getline(lines, line);) {
    NOTE note;
    if (!ReadNote(line, note)) return false;
    notes.push_back(note);
  }
  why.Empty();
  return true;
}

bool WriteNotes(const std::vector<NOTE>& notes) {
  std::string text;
  for (const NOTE& note : notes) text += NoteLine(note);
  text += kWholeLine;
  return WriteFileAtomically(HandheldNotesPath(), text.data(), text.size());
}

// Every copy kept, by its path.
std::vector<CString> EveryCopy() {
  std::vector<CString> copies;
  for (int number : KeptHandheldNumbers()) copies.push_back(NumberedHandheldCopyPath(number));
  copies.push_back(HandheldCopyPath(CString()));
  return copies;
}

// Copies whose notes cannot say what was freed go: without a copy the next
// Sync asks before it merges. False when one cannot go: nothing may change
// then, and one box says which files and why (with refusal, its text is put
// there for the caller's own box instead). With tell, a box says that the
// notes could not be written and why.
bool DropCopies(const std::vector<CString>& copies, const CString& why, bool tell, CString* refusal) {
  CString text;
  text.Format("Quorvane could not note this change for your handheld in\n%s", HandheldNotesPath().GetString());
  if (!why.IsEmpty()) text += "\n\n" + why;
  for (const CString& copy : copies) {
    if (std::remove(copy) == 0 || errno == ENOENT) continue;
    text.AppendFormat("\n\nNor could it remove the copy of a handheld download in\n%s\n\n%s", copy.GetString(),
                      FileFailureWords(errno).GetString());
    if (refusal)
      *refusal = text;
    else
      Error(text + "\n\nNothing was changed. Make the QV-Hikora folder writable, then try again.",
            "Handheld Database");
    return false;
  }
  if (tell)
    Message(text + "\n\nThe copies of your handheld's downloads were removed instead: the next Sync will ask before "
                   "it loads your handheld's data.",
            "Handheld Database");
  return true;
}

// The notes of the copies still kept; the marks of those whose notes were
// begun.
std::vector<NOTE> KeptNotes(const std::vector<NOTE>& notes, std::vector<std::string>* begun) {
  std::vector<NOTE> kept;
  for (const NOTE& note : notes) {
    if (!CopyKept(note.mark)) continue;
    kept.push_back(note);
    if (begun && note.kind == kBegun) begun->push_back(note.mark);
  }
  return kept;
}

// Adds the mark's note unless the notes hold it.
void AddNote(std::vector<NOTE>& notes, std::set<std::tuple<std::string, int, int>>& held, const NOTE& note) {
  if (held.insert(note.Key()).second) notes.push_back(note);
}

std::set<std::tuple<std::string, int, int>> Held(const std::vector<NOTE>& notes) {
  std::set<std::tuple<std::string, int, int>> held;
  for (const NOTE& note : notes) held.insert(note.Key());
  return held;
}

// The places (kind and record number; kReplaced for the whole set) noted
// for every copy whose notes vouch for it.
bool NoteForEveryCopy(const std::vector<std::pair<int, int>>& places, CString* refusal = nullptr) {
  std::vector<NOTE> notes;
  CString why;
  if (!ReadNotes(notes, why)) return DropCopies(EveryCopy(), why, false, refusal);
  std::vector<std::string> marks;
  std::vector<NOTE> kept = KeptNotes(notes, &marks);
  if (marks.empty()) return true;
  std::set<std::tuple<std::string, int, int>> held = Held(kept);
  for (const std::string& mark : marks)
    for (const auto& [kind, slot] : places) AddNote(kept, held, {mark, kind, slot});
  if (WriteNotes(kept)) return true;
  why = FileFailureWords(errno);
  std::vector<CString> copies;
  for (const std::string& mark : marks) copies.push_back(CopyOfNoteMark(mark));
  return DropCopies(copies, why, true, refusal);
}

CString StampPath() { return JoinPath(FileDir[kActiveSet], kStampName); }

// The marks the active set was stamped with; none when the stamp cannot be
// read.
std::vector<std::string> ReadStamps() {
  std::string text;
  if (!IsPlainFile(StampPath()) || !ReadWholeFile(StampPath(), text, kLargestStamp)) return {};
  std::vector<std::string> marks;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) marks.push_back(line);
  return marks;
}

// The set stamped with the mark, beside the marks of the copies still kept.
bool StampActiveSet(const CString& mark) {
  const std::string word = NoteMark(mark);
  std::string text;
  for (const std::string& stamp : ReadStamps())
    if (stamp != word && CopyKept(stamp)) text += stamp + "\n";
  text += word + "\n";
  return FileDir[kActiveSet][0] && WriteFileAtomically(StampPath(), text.data(), text.size());
}

// The notes of the mark begun (where they were not) and added to; notes that
// cannot be read begin anew, vouching for no other copy.
bool KeepNotes(const CString& mark, const std::vector<NOTE>& added) {
  const std::string word = NoteMark(mark);
  const int number = HandheldMarkNumber(mark);
  std::vector<NOTE> notes;
  CString why;
  if (!ReadNotes(notes, why)) notes.clear();
  std::vector<NOTE> kept;
  for (const NOTE& note : KeptNotes(notes, nullptr))
    if (note.mark == word || number == 0 || HandheldMarkNumber(note.mark) != number) kept.push_back(note);
  std::set<std::tuple<std::string, int, int>> held = Held(kept);
  AddNote(kept, held, {word, kBegun, 0});
  for (const NOTE& note : added) AddNote(kept, held, note);
  return WriteNotes(kept);
}

}  // namespace

bool NoteFreedPlace(HANDHELD_PLACE kind, int slot) { return NoteFreedPlaces(kind, {slot}); }

bool NoteFreedPlaces(HANDHELD_PLACE kind, const std::vector<int>& slots) {
  if (FileSet != kActiveSet) return true;
  std::vector<std::pair<int, int>> places;
  for (int slot : slots)
    if (slot >= 0) places.push_back({static_cast<int>(kind), slot});
  return places.empty() || NoteForEveryCopy(places);
}

bool NoteReplacedPlaces(const std::vector<HANDHELD_PLACE>& kinds) {
  if (FileSet != kActiveSet) return true;
  std::vector<std::pair<int, int>> places;
  for (HANDHELD_PLACE kind : kinds) places.push_back({static_cast<int>(kind), kEvery});
  return NoteForEveryCopy(places);
}

bool NoteReplacedSet() { return NoteForEveryCopy({{kReplaced, 0}}); }

bool CReplacedSetNote::Write(CString* refusal) {
  const CString path = HandheldNotesPath();
  struct stat found {};
  existed_ = ::lstat(path, &found) == 0;
  // Only a plain file read whole is put back; anything else is left as it is.
  plain_ = IsPlainFile(path) && ReadWholeFile(path, before_, kLargestNotes);
  written_ = true;
  return NoteForEveryCopy({{kReplaced, 0}}, refusal);
}

void CReplacedSetNote::PutBack() {
  if (!written_) return;
  written_ = false;
  const CString path = HandheldNotesPath();
  if (plain_) {
    if (!FileHoldsExactly(path, before_)) WriteFileAtomically(path, before_.data(), before_.size());
  } else if (!existed_ && IsPlainFile(path)) {
    std::remove(path);
  }
}

namespace {

CReplacedSetNote& DataFolderSwitchNote() {
  static CReplacedSetNote note;
  return note;
}

}  // namespace

bool NoteDataFolderSwitch() { return DataFolderSwitchNote().Write(); }

void PutBackDataFolderSwitch() { DataFolderSwitchNote().PutBack(); }

void CheckSetAtStart() {
  HoldSignBack(false);
  if (!AnyHandheldCopyKept()) {
    SignActiveSet();
    return;
  }
  bool recorded = true;
  switch (CompareActiveSet()) {
    case SET_SIGN::AsLeft: break;
    case SET_SIGN::Changed: recorded = NoteReplacedSet(); break;
    case SET_SIGN::Unknown: recorded = DropCopies(EveryCopy(), CString(), false, nullptr); break;
  }
  if (!recorded) {
    HoldSignBack(true);
    return;
  }
  if (!SignActiveSet() && !DropCopies(EveryCopy(), CString(), false, nullptr)) HoldSignBack(true);
}

bool BeginHandheldNotes(const CString& mark) {
  return StampActiveSet(mark) && KeepNotes(mark, {}) && SignActiveSet(true);
}

bool KeepHandheldNotes(const CString& mark, const std::vector<std::pair<HANDHELD_PLACE, int>>& passed,
                       bool setReplaced) {
  const std::string word = NoteMark(mark);
  std::vector<NOTE> added;
  if (setReplaced) added.push_back({word, kReplaced, 0});
  for (const auto& [kind, slot] : passed) added.push_back({word, static_cast<int>(kind), slot});
  return StampActiveSet(mark) && KeepNotes(mark, added) && SignActiveSet(true);
}

CFreedPlaces::CFreedPlaces(const CString& mark) {
  const std::string word = NoteMark(mark);
  const std::vector<std::string> stamps = ReadStamps();
  stamped_ = std::find(stamps.begin(), stamps.end(), word) != stamps.end();
  replaced_ = !stamped_;
  std::vector<NOTE> notes;
  CString why;
  usable_ = false;
  if (SignHeldBack() || !ReadNotes(notes, why)) return;
  for (const NOTE& note : notes) {
    if (note.mark != word) continue;
    if (note.kind == kBegun) usable_ = true;
    if (note.kind == kReplaced) replaced_ = true;
    if (note.kind >= 0) places_.insert({note.kind, note.slot});
  }
}

bool CFreedPlaces::Freed(HANDHELD_PLACE kind, int slot) const {
  if (!usable_ || replaced_) return true;
  const int k = static_cast<int>(kind);
  return places_.count({k, kEvery}) > 0 || places_.count({k, slot}) > 0;
}
