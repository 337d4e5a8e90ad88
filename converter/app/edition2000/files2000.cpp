/*
 * Describes the 2000 files in a table of name, record size and last record number, and reads their
 * records through it. CRecord2000 takes its buffer size from the file's row, is filled by Read or
 * Assign, and then decodes fields by byte offset. An offset that fails the Holds check gives zero
 * or an empty text. IndexMembers2000 turns an index record into a list of member numbers, and
 * RebuildOrder2000 spreads such a list over a full order array.
 */
#include "converter/app/edition2000/files2000.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/data_file.h"
#include "program/records/record_text.h"

// clang-format off
const FILE_ROW_2000 FileRows2000[FILES_2000] = {
  {"TGENW.DAT",    1792,  0,   true},
  {"CENTDFW.DAT",  6144,  0,   false},
  {"PLPW.DAT",     8600,  0,   false},
  {"PROFLIST.DAT", 672,   0,   true},
  {"PROFILE.DAT",  36,    0,   true},
  {"TPARTW.DAT",   18432, 0,   false},
  {"ACTDEFW.DAT",  128,   0,   false},
  {"S_NDXW.DAT",   5832,  0,   false},
  {"A_NDXW.DAT",   5832,  0,   false},
  {"SCOUTW.DAT",   17658, 0,   false},
  {"ADULTW.DAT",   10880, 0,   false},
  {"SDATAW.DAT",   2688,  199, false},
  {"SPERW.DAT",    512,   199, false},
  {"ADVW.DAT",     3072,  199, false},
  {"SPECAWW.DAT",  2480,  199, false},
  {"LPHISTW.DAT",  526,   199, false},
  {"OASCTW.DAT",   384,   199, false},
  {"VENTURW.DAT",  1560,  199, false},
  {"ADATAW.DAT",   3328,  199, false},
  {"LPERW.DAT",    512,   199, false},
  {"OAADLTW.DAT",  384,   199, false},
  {"MB_NDXW.DAT",  11460, 0,   false},
  {"MBCOUNSW.DAT", 384,   199, false},
  {"P_NDXW.DAT",   6836,  0,   false},
  {"POCW.DAT",     768,   199, false},
  {"ACTIVW.DAT",   59392, 0,   false},
  {"ATTENDW.DAT",  800,   799, false},
  {"ACTDSCW.DAT",  512,   799, false},
  {"CHARTER.DAT",  256,   0,   true},
};
// clang-format on

CString FileName2000(File2000 file, int status) {
  CString name = Row2000(file).Name;
  if (status == 1 || Row2000(file).ActiveOnly) return name;
  const int point = name.Find('.');
  // With the point at 6, SDATAW.DAT splits into SDATAW and .DAT and becomes SDATAWA.DAT.
  return name.Left(point) + "A" + name.Mid(point);
}

// The buffer gets the row's record length here and no method resizes it, so Read can hand it to
// DataFile together with that same length.
CRecord2000::CRecord2000(File2000 file) : file_(file), bytes_(Row2000(file).RecordBytes, 0) {}

bool CRecord2000::Read(const CString& folder, int status, int n) {
  const FILE_ROW_2000& row = Row2000(file_);
  return DataFile(false, true, DATA_READ, folder, FileName2000(file_, status), bytes_.data(), row.RecordBytes, n, 0,
                  row.LastRecord);
}

void CRecord2000::Clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

void CRecord2000::Assign(const std::vector<unsigned char>& bytes) {
  // Clearing first leaves nothing of an earlier record behind a short input: 100 bytes put into a
  // 128-byte record leave the last 28 zero.
  Clear();
  std::copy_n(bytes.begin(), std::min(bytes.size(), bytes_.size()), bytes_.begin());
}

int CRecord2000::Short(int offset) const {
  if (!Holds(offset, 2)) return 0;
  // The cast restores the sign: bytes FF FF combine to 65535 and come out as -1.
  return static_cast<int16_t>(bytes_[static_cast<size_t>(offset)] | bytes_[static_cast<size_t>(offset) + 1] << 8);
}

int CRecord2000::Int32(int offset) const {
  if (!Holds(offset, 4)) return 0;
  uint32_t value = 0;
  // Goes from the highest byte down, in unsigned arithmetic so that the shifts cannot overflow a
  // signed value.
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[static_cast<size_t>(offset + i)];
  return static_cast<int32_t>(value);
}

unsigned char CRecord2000::Byte(int offset) const { return Holds(offset, 1) ? bytes_[static_cast<size_t>(offset)] : 0; }

CString CRecord2000::Text(int offset) const {
  if (!Holds(offset, 1)) return CString();
  const char* at = reinterpret_cast<const char*>(bytes_.data()) + offset;
  return FieldText(at, bytes_.size() - static_cast<size_t>(offset));
}

void CRecord2000::CopyToWidth(char* field, size_t width, int offset, size_t limit) const {
  if (width == 0) return;
  CString text = Text(offset);
  if (static_cast<size_t>(text.GetLength()) > limit) text = text.Left(static_cast<int>(limit));
  CopyText(field, width, text);
}

std::vector<int> IndexMembers2000(const CRecord2000& index) {
  // A negative count becomes 0 and gives an empty list.
  const int count = std::clamp(index.Short(0), 0, MEMBERS_2000);
  std::vector<int> members;
  bool seen[MEMBERS_2000] = {};
  for (int i = 1; i <= count; ++i) {
    const int record = index.Short(2 + 2 * i);
    if (record < 0 || record >= MEMBERS_2000 || seen[record]) continue;
    seen[record] = true;
    members.push_back(record);
  }
  return members;
}

// Position 0 is not written, so the array needs capacity + 1 entries. With capacity 5 and members
// 3 and 1, positions 1 to 5 become 3, 1, 0, 2, 4.
void RebuildOrder2000(int32_t* order, int capacity, const std::vector<int>& members) {
  std::vector<bool> used(static_cast<size_t>(capacity), false);
  int position = 1;
  for (int record : members) {
    if (record < 0 || record >= capacity || used[static_cast<size_t>(record)] || position > capacity) continue;
    used[static_cast<size_t>(record)] = true;
    order[position++] = record;
  }
  for (int record = 0; record < capacity && position <= capacity; ++record)
    if (!used[static_cast<size_t>(record)]) order[position++] = record;
}
