/*
 * Copies texts and fixed-size blocks between record layouts and moves the Eagle list to and from a
 * text file. The text helpers cut what does not fit and end their target with a zero byte, while
 * the block copiers check no sizes, so their caller must provide the room. The list file has a
 * count line and then tab-separated lines for the entries in use, which reading packs from index
 * 0.
 */
#include "converter/app/field_copiers.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "library/zel.h"

namespace {

constexpr int kEmailBytes = 60;

// A text of the source field, cut to the target's room and terminated.
template <size_t N, size_t M>
void CopyField(char (&target)[N], const char (&source)[M]) {
  // Stays inside a source without a terminator and keeps a byte for the target's own: 20 bytes
  // into 30 may copy all 20, 30 into 20 stop at 19.
  const size_t length = strnlen(source, M < N ? M : N - 1);
  std::memcpy(target, source, length);
  target[length] = 0;
}

// The room includes the terminator and must be at least 1.
void CopyCut(char* target, size_t room, const CString& text) {
  const size_t length = std::min(static_cast<size_t>(text.GetLength()), room - 1);
  std::memcpy(target, text.GetString(), length);
  target[length] = 0;
}

CString Trimmed(CString text) {
  text.Trim(' ');
  return text;
}

}  // namespace

void CopyName05(FULL_NAME* target, NAME05 name) {
  CopyField(target->Title, name.Title);
  CopyField(target->First, name.First);
  CopyField(target->Middle, name.MiddleInitial);
  CopyField(target->Initial, name.MiddleInitial);
  CopyField(target->Last, name.Last);
  CopyField(target->Suffix, name.Suffix);
  CopyField(target->Nickname, name.Nickname);
}

void SplitEmails(char* target, const char* text) {
  // Clearing both halves leaves the second address empty when the text has no separator.
  std::memset(target, 0, 2 * kEmailBytes);
  const CString all = text;
  const int split = all.FindOneOf(";,");
  CopyCut(target, kEmailBytes, Trimmed(split < 0 ? all : all.Left(split)));
  if (split < 0) return;
  CString second = all.Mid(split + 1);
  const int end = second.FindOneOf(";,");
  // A third address is dropped: "a; b, c" gives a and b.
  if (end >= 0) second = second.Left(end);
  CopyCut(target + kEmailBytes, kEmailBytes, Trimmed(second));
}

void CopyDates(char* target, const char* source, int count) {
  // A date takes 9 bytes, so a count of 3 moves 27.
  std::memcpy(target, source, 9 * static_cast<size_t>(count));
}

void CopyRows40(char* target, const char* source, int count) {
  std::memcpy(target, source, 40 * static_cast<size_t>(count));
}

void WidenBytes(int* target, const unsigned char* source, int count) {
  for (int i = 0; i < count; ++i) target[i] = source[i];
}

bool WriteEagleList(bool write, EAGLE_LIST* list, const CString& folder) {
  const CString path = JoinPath(folder, "EagleList.qv2");
  if (write) {
    // A read-only file would refuse to be opened for writing, so the flag is cleared first.
    if (FileExists(path) && IsReadOnlyFile(path)) SetReadOnlyFile(path, false);
    FILE* file = OpenPrivateFile(path, "wb");
    if (!file) {
      Message("Unable to write Eagle Honor Roll file.\n\n" + WriteRefusal(path, errno, "the Eagle Honor Roll file"),
              "Info");
      return false;
    }
    // Text mode of the edition that reads it: CR LF line ends.
    std::fprintf(file, "%d\r\n", list->Count);
    for (int i = 0; i < EAGLE_LIST_ENTRIES; ++i) {
      // Skipping free entries closes gaps: an entry behind one gets a lower index when the file is
      // read back.
      if (!list->First[i][0]) continue;
      std::fprintf(file, "%.*s\t%.*s\t%.*s\r\n", static_cast<int>(strnlen(list->First[i], 19)), list->First[i],
                   static_cast<int>(strnlen(list->Second[i], 15)), list->Second[i],
                   static_cast<int>(strnlen(list->Date[i], 8)), list->Date[i]);
    }
    // Closing writes out buffered text, so a full disk may show only here.
    return std::fclose(file) == 0;
  }
  // Cleared before the file is looked at, so the early returns below leave an empty list.
  std::memset(list, 0, sizeof *list);
  // A count line and a line per entry, whose fields are cut to 19
  // characters: a larger file is no honor roll and is not read.
  constexpr int64_t kLargestList = int64_t{EAGLE_LIST_ENTRIES + 1} * 256;
  if (FileExists(path) && !OutsideFileFits(path, kLargestList, "an Eagle Honor Roll file", "Info")) return false;
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead)) return true;
  CString line;
  if (!file.ReadString(line)) return true;
  line.Remove('\n');
  line.Remove('\r');
  list->Count = std::atoi(line.Left(99).GetString());
  int entries = 0;
  while (entries < EAGLE_LIST_ENTRIES && file.ReadString(line)) {
    line.Remove('\n');
    line.Remove('\r');
    CString fields[3];
    int field = 0, start = 0;
    // A line with fewer than two tabs leaves its remaining fields empty.
    for (; field < 3; ++field) {
      const int tab = line.Find('\t', start);
      fields[field] = (tab < 0 ? line.Mid(start) : line.Mid(start, tab - start)).Left(19);
      if (tab < 0) break;
      start = tab + 1;
    }
    CopyCut(list->First[entries], sizeof list->First[entries], fields[0]);
    CopyCut(list->Second[entries], sizeof list->Second[entries], fields[1]);
    CopyCut(list->Date[entries], sizeof list->Date[entries], fields[2]);
    ++entries;
  }
  // The lines read outrank the count line: a count of 12 above 10 entry lines becomes 10.
  if (entries > 0) list->Count = entries;
  return true;
}
