#include "program/communication/handheld/handheld_copies.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/dao.h"
#include "platform/files.h"
#include "program/communication/handheld/handheld_schema.h"

namespace {

// No copy of a unit's download comes near this; anything larger is no copy.
constexpr int64_t kLargestCopy = int64_t{1} << 30;
constexpr int kMarkRow = -10;
constexpr char kMarkItem[] = "Item3";
constexpr size_t kRandomDigits = 16;

CString CopyNameStart() { return CString("handheld") + FileExt[1] + "."; }

// The number of a mark ("12-0123456789abcdef"), 0 when it is none.
int MarkNumber(const CString& mark) {
  const std::string& text = mark.str();
  const size_t dash = text.find('-');
  if (dash == std::string::npos || dash == 0 || dash > 9 || text[0] == '0' ||
      text.find_first_not_of("0123456789") != dash || text.size() != dash + 1 + kRandomDigits ||
      text.find_first_not_of("0123456789abcdef", dash + 1) != std::string::npos)
    return 0;
  return std::atoi(text.substr(0, dash).c_str());
}

// The numbers of the copies kept, lowest first.
std::vector<int> KeptNumbers() {
  std::vector<int> numbers = NumberedFiles(HandheldFolder(), CopyNameStart(), ".sent");
  numbers.erase(std::remove(numbers.begin(), numbers.end(), 0), numbers.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

CString NumberedCopyPath(int number) {
  CString name;
  name.Format("%s%03d.sent", CopyNameStart().GetString(), number);
  return JoinPath(HandheldFolder(), name);
}

// Opens a copy for reading when it is a plain file of a size a copy may
// have; false otherwise (a link, a pipe, anything but a file).
bool OpenCopyAt(const CString& path, CDaoDatabase& copy) {
  struct stat found {};
  if (::lstat(path, &found) != 0 || !S_ISREG(found.st_mode) || found.st_size > kLargestCopy) return false;
  return copy.Open(path, false, true);
}

}  // namespace

CString NewHandheldMark() {
  const std::vector<int> numbers = KeptNumbers();
  std::random_device random;
  const uint64_t bits = (uint64_t{random()} << 32) ^ random();
  CString mark;
  mark.Format("%d-%016llx", numbers.empty() ? 1 : numbers.back() + 1, static_cast<unsigned long long>(bits));
  return mark;
}

CString HandheldFileMark(CDaoDatabase& db) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, "Definition") || !HasRecords(rows)) return CString();
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (GetFieldLong(rows, "ZELRecno") != kMarkRow) continue;
    const CString mark = GetFieldText(rows, kMarkItem);
    return MarkNumber(mark) > 0 ? mark : CString();
  }
  return CString();
}

void WriteHandheldMark(CDaoRecordset& rows, const CString& mark) {
  if (!mark.IsEmpty()) rows.SetFieldValue(kMarkItem, mark);
}

CString HandheldCopyPath(const CString& mark) {
  return mark.IsEmpty() ? HandheldDatabasePath() + ".sent" : NumberedCopyPath(MarkNumber(mark));
}

bool IsNewestHandheldMark(const CString& mark) {
  const std::vector<int> numbers = KeptNumbers();
  return !numbers.empty() && MarkNumber(mark) == numbers.back();
}

bool KeepDownloadCopy(const CString& mark) {
  return MarkNumber(mark) > 0 &&
         CopyFileTo(HandheldDatabasePath(), HandheldCopyPath(mark), false, LINKED_TARGET::Refuse);
}

void KeepReadBackCopy(const CString& mark) {
  const CString kept = HandheldCopyPath(mark);
  // Without a copy the next Sync asks before it merges; a copy of another
  // download would count the desktop's later changes as the handheld's.
  CDaoDatabase db;
  if (!db.Open(HandheldDatabasePath(), false, true) || !db.SaveCopy(kept)) {
    std::remove(kept);
    return;
  }
  const int own = MarkNumber(mark);
  for (int number : KeptNumbers())
    if (number < own) std::remove(NumberedCopyPath(number));
  if (own > 0) std::remove(HandheldCopyPath(CString()));
}

std::vector<CString> KeptHandheldMarks() {
  std::vector<CString> paths;
  for (int number : KeptNumbers()) paths.push_back(NumberedCopyPath(number));
  paths.push_back(HandheldCopyPath(CString()));
  std::vector<CString> marks;
  for (const CString& path : paths) {
    CDaoDatabase copy;
    if (OpenCopyAt(path, copy)) marks.push_back(HandheldFileMark(copy));
  }
  return marks;
}

bool OpenHandheldCopy(const CString& mark, CDaoDatabase& copy) { return OpenCopyAt(HandheldCopyPath(mark), copy); }
