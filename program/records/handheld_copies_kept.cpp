#include "program/records/handheld_copies_kept.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/files.h"

namespace {

// No copy of a unit's download comes near this; anything larger is no copy.
constexpr int64_t kLargestCopy = int64_t{1} << 30;
constexpr int kMarkRow = -10;
constexpr char kMarkItem[] = "Item3";
constexpr size_t kRandomDigits = 16;
// The copy kept before downloads were marked.
constexpr char kUnmarked[] = "unmarked";

CString CopyNameStart() { return CString("handheld") + FileExt[1] + "."; }

// Opens a copy for reading when it is a plain file of a size a copy may
// have; false otherwise (a link, a pipe, anything but a file).
bool OpenCopyAt(const CString& path, CDaoDatabase& copy) {
  struct stat found {};
  if (::lstat(path, &found) != 0 || !S_ISREG(found.st_mode) || found.st_size > kLargestCopy) return false;
  return copy.Open(path, false, true);
}

// A copy changed within this many seconds is read again each time: a file
// system's coarse times (down to two seconds) could show a change made
// within the same tick as none.
constexpr int64_t kSettledSeconds = 3;

// What a copy's file is: every write, rename or replacement of it moves its
// change time on, and a replacement is another file.
struct COPY_FILE {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified = 0, changed = 0;
  bool operator==(const COPY_FILE&) const = default;
};

int64_t Nanoseconds(const timespec& time) { return int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; }

// The mark of the copy at path; none when it cannot be opened. A command
// that frees places notes them for every copy: each file is opened once, not
// once per command, as long as it stays the same file.
std::optional<CString> CopyMark(const CString& path) {
  static std::map<std::string, std::pair<COPY_FILE, CString>> known;
  struct stat found {};
  if (::lstat(path, &found) != 0) return std::nullopt;
  const COPY_FILE file{found.st_dev, found.st_ino, found.st_size, Nanoseconds(found.st_mtim),
                       Nanoseconds(found.st_ctim)};
  const auto kept = known.find(path.str());
  if (kept != known.end() && kept->second.first == file) return kept->second.second;
  CDaoDatabase copy;
  if (!OpenCopyAt(path, copy)) return std::nullopt;
  const CString mark = HandheldFileMark(copy);
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (Nanoseconds(now) - file.changed >= kSettledSeconds * 1000000000)
    known[path.str()] = {file, mark};
  else
    known.erase(path.str());
  return mark;
}

}  // namespace

CString HandheldFolder() { return JoinPath(FileDir[0], "QV-Hikora"); }

CString HandheldDatabasePath() { return JoinPath(HandheldFolder(), CString("handheld") + FileExt[1]); }

bool HasRecords(CDaoRecordset& rows) { return !(rows.IsBOF() && rows.IsEOF()); }

CString GetFieldText(CDaoRecordset& rows, const char* field) {
  COleVariant value = rows.GetFieldValue(field);
  if (value.vt == VT_BSTR) return value.strVal;
  if (value.vt == VT_I4) return CString(std::to_string(value.lVal));
  return "";
}

int GetFieldLong(CDaoRecordset& rows, const char* field) {
  COleVariant value = rows.GetFieldValue(field);
  return value.vt == VT_I4 ? value.lVal : 0;
}

int HandheldMarkNumber(const CString& mark) {
  const std::string& text = mark.str();
  const size_t dash = text.find('-');
  if (dash == std::string::npos || dash == 0 || dash > 9 || text[0] == '0' ||
      text.find_first_not_of("0123456789") != dash || text.size() != dash + 1 + kRandomDigits ||
      text.find_first_not_of("0123456789abcdef", dash + 1) != std::string::npos)
    return 0;
  return std::atoi(text.substr(0, dash).c_str());
}

std::vector<int> KeptHandheldNumbers() {
  std::vector<int> numbers = NumberedFiles(HandheldFolder(), CopyNameStart(), ".sent");
  numbers.erase(std::remove(numbers.begin(), numbers.end(), 0), numbers.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

CString NumberedHandheldCopyPath(int number) {
  CString name;
  name.Format("%s%03d.sent", CopyNameStart().GetString(), number);
  return JoinPath(HandheldFolder(), name);
}

CString HandheldFileMark(CDaoDatabase& db) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, "Definition") || !HasRecords(rows)) return CString();
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (GetFieldLong(rows, "ZELRecno") != kMarkRow) continue;
    const CString mark = GetFieldText(rows, kMarkItem);
    return HandheldMarkNumber(mark) > 0 ? mark : CString();
  }
  return CString();
}

void WriteHandheldMark(CDaoRecordset& rows, const CString& mark) {
  if (!mark.IsEmpty()) rows.SetFieldValue(kMarkItem, mark);
}

CString HandheldCopyPath(const CString& mark) {
  return mark.IsEmpty() ? HandheldDatabasePath() + ".sent" : NumberedHandheldCopyPath(HandheldMarkNumber(mark));
}

std::vector<CString> KeptHandheldMarks() {
  std::vector<CString> paths;
  for (int number : KeptHandheldNumbers()) paths.push_back(NumberedHandheldCopyPath(number));
  paths.push_back(HandheldCopyPath(CString()));
  std::vector<CString> marks;
  for (const CString& path : paths)
    if (const std::optional<CString> mark = CopyMark(path)) marks.push_back(*mark);
  return marks;
}

bool OpenHandheldCopy(const CString& mark, CDaoDatabase& copy) { return OpenCopyAt(HandheldCopyPath(mark), copy); }

CString HandheldNotesPath() { return HandheldDatabasePath() + ".freed"; }

std::string HandheldNoteMark(const CString& mark) { return mark.IsEmpty() ? kUnmarked : mark.str(); }

std::string HandheldNoteLine(const std::string& mark, int kind, int slot) {
  return mark + " " + kHandheldPlaceWords[kind] + " " +
         (slot == kEveryHandheldPlace ? kHandheldEveryWord : std::to_string(slot)) + "\n";
}

void WriteHandheldNotes(const std::string& text, const std::vector<CString>& marks) {
  if (!WriteFileAtomically(HandheldNotesPath(), text.data(), text.size())) DropHandheldCopies(marks);
}

void DropHandheldCopies(const std::vector<CString>& marks) {
  for (const CString& mark : marks) std::remove(HandheldCopyPath(mark));
}

void NoteReplacedSet() {
  const std::vector<CString> marks = KeptHandheldMarks();
  if (marks.empty()) return;
  // Every note a copy had says less than these.
  std::string text;
  for (const CString& mark : marks)
    for (int kind = 0; kind < static_cast<int>(std::size(kHandheldPlaceWords)); ++kind)
      text += HandheldNoteLine(HandheldNoteMark(mark), kind, kEveryHandheldPlace);
  WriteHandheldNotes(text, marks);
}
