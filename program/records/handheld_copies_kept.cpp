/*
 * Works out where the kept copies of handheld downloads lie and ties each to the mark stored in
 * its database. A mark is read from the "Definition" table and checked digit by digit. Its number
 * alone then picks the file name, so two marks with the same number share one path. An empty mark
 * leads to the single unnumbered copy.
 */
#include "program/records/handheld_copies_kept.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/files.h"

namespace {

// No copy of a unit's download comes near this; anything larger is no copy.
constexpr int64_t kLargestCopy = int64_t{1} << 30;
constexpr int kMarkRow = -10;
constexpr char kMarkItem[] = "Item3";
constexpr size_t kRandomDigits = 16;
// A set's identity is 16 bytes.
constexpr size_t kSetDigits = 32;

// Shared by the listing and the path builder, so both must keep the same form: with ".qv4" it
// gives "handheld.qv4.".
CString CopyNameStart() { return CString("handheld") + FileExt[1] + "."; }

// Opens a copy for reading when it is a plain file of a size a copy may
// have; false otherwise (a link, a pipe, anything but a file).
bool OpenCopyAt(const CString& path, CDaoDatabase& copy) {
  struct stat found {};
  // lstat looks at the link itself, where stat would report the file it points to and let it pass.
  if (::lstat(path, &found) != 0 || !S_ISREG(found.st_mode) || found.st_size > kLargestCopy) return false;
  return copy.Open(path, false, true);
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
  // One to nine digits without a leading zero: at most 999999999, which fits an int for atoi
  // below.
  if (dash == std::string::npos || dash == 0 || dash > 9 || text[0] == '0' ||
      text.find_first_not_of("0123456789") != dash || text.size() < dash + 1 + kRandomDigits)
    return 0;
  const size_t random = dash + 1, set = random + kRandomDigits;
  const std::string digits = "0123456789abcdef";
  // For "12-0123456789abcdef-5d0c1a2b" random is 3 and set is 19: the first character that is no
  // digit is the dash at 19, so it passes. Capitals are refused here, though the set's identity
  // may have them.
  if (text.find_first_not_of(digits, random) < set) return 0;
  // The set's identity, when named, is hexadecimal too.
  if (text.size() > set && (text[set] != '-' || text.size() == set + 1 || text.size() > set + 1 + kSetDigits ||
                            text.find_first_not_of(digits + "ABCDEF", set + 1) != std::string::npos))
    return 0;
  return std::atoi(text.substr(0, dash).c_str());
}

CString HandheldMarkSet(const CString& mark) {
  if (HandheldMarkNumber(mark) == 0) return CString();
  const std::string& text = mark.str();
  const size_t set = text.find('-') + 1 + kRandomDigits;
  return text.size() > set ? CString(text.substr(set + 1)) : CString();
}

std::vector<int> KeptHandheldNumbers() {
  std::vector<int> numbers = NumberedFiles(HandheldFolder(), CopyNameStart(), ".sent");
  // 0 stands for "no mark", so a file numbered 0 belongs to no download.
  numbers.erase(std::remove(numbers.begin(), numbers.end(), 0), numbers.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

CString NumberedHandheldCopyPath(int number) {
  CString name;
  // 7 becomes "007"; from 1000 on the name just grows longer.
  name.Format("%s%03d.sent", CopyNameStart().GetString(), number);
  return JoinPath(HandheldFolder(), name);
}

CString HandheldFileMark(CDaoDatabase& db) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, "Definition") || !HasRecords(rows)) return CString();
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // A row without a number reads as 0 and is passed over.
    if (GetFieldLong(rows, "ZELRecno") != kMarkRow) continue;
    const CString mark = GetFieldText(rows, kMarkItem);
    // The first row -10 decides, even when its text is no mark.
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

bool OpenHandheldCopy(const CString& mark, CDaoDatabase& copy) { return OpenCopyAt(HandheldCopyPath(mark), copy); }
