// The 2000 edition's data set as the 2000 step reads it: headerless files of
// fixed-size records holding 16-bit signed little-endian shorts, a few
// 32-bit ints and zero-terminated texts. An archive set names each file with
// "A" before the point; four files exist only in the active set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/afx.h"

enum class File2000 {
  TGenW,
  CentDfW,
  PlpW,
  ProfList,
  Profile,
  TPartW,
  ActDefW,
  SNdxW,
  ANdxW,
  ScoutW,
  AdultW,
  SDataW,
  SPerW,
  AdvW,
  SpecAwW,
  LpHistW,
  OASctW,
  VenturW,
  ADataW,
  LPerW,
  OAAdltW,
  MbNdxW,
  MbCounsW,
  PNdxW,
  PocW,
  ActivW,
  AttendW,
  ActDscW,
  Charter,
  Count
};
constexpr size_t FILES_2000 = static_cast<size_t>(File2000::Count);

constexpr int MEMBERS_2000 = 200;     // record numbers 0-199 of each member kind
constexpr int ACTIVITIES_2000 = 800;  // activity records 0-799
constexpr int ACTIVITY_TYPES_2000 = 10;
constexpr int COUNSELOR_BADGES_2000 = 30;

struct FILE_ROW_2000 {
  const char* Name;  // of the active set
  unsigned RecordBytes;
  int LastRecord;  // 0 for one-record files
  bool ActiveOnly;
};
extern const FILE_ROW_2000 FileRows2000[FILES_2000];

inline const FILE_ROW_2000& Row2000(File2000 file) { return FileRows2000[static_cast<size_t>(file)]; }

// The file's name in the set of status (1 active, 2 archive).
CString FileName2000(File2000 file, int status);
// Whether the file is part of the set of status.
inline bool InSet2000(File2000 file, int status) { return status == 1 || !Row2000(file).ActiveOnly; }

// One record of a 2000 file, read through DataFile (not fatal). Reads past
// the record never happen: a field outside it reads as zero or empty.
class CRecord2000 {
 public:
  explicit CRecord2000(File2000 file);

  // Record n of the file of the set of status in folder; false (DataFile
  // has told the user) when the file is missing or too short.
  bool Read(const CString& folder, int status, int n = 0);
  // All zero, as a file that is not there reads.
  void Clear();
  // Bytes read some other way (a plain file), cut or zero-filled to the
  // record's length.
  void Assign(const std::vector<unsigned char>& bytes);

  int Short(int offset) const;
  int Int32(int offset) const;
  unsigned char Byte(int offset) const;
  // The text up to its terminator, never past the record's end.
  CString Text(int offset) const;
  // The text into a field of the other edition, never past its width and
  // never more than limit characters.
  void CopyToWidth(char* field, size_t width, int offset, size_t limit = SIZE_MAX) const;
  template <size_t N>
  void CopyTo(char (&field)[N], int offset, size_t limit = SIZE_MAX) const {
    CopyToWidth(field, N, offset, limit);
  }

  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  bool Holds(int offset, int bytes) const {
    return offset >= 0 && static_cast<size_t>(offset) + static_cast<size_t>(bytes) <= bytes_.size();
  }

  File2000 file_;
  std::vector<unsigned char> bytes_;
};

// The shared head of the four index files: short 0 the number of members,
// the i-th member's record number (i from 1) at short 2 + 2i. The members in
// the index's order; a number outside 0-199 or a repeat is left out, and at
// most 200 are taken, so no member is converted twice.
std::vector<int> IndexMembers2000(const CRecord2000& index);

// The order of a converted index: positions 1 to n the members in the 2000
// order, every position behind them a record number no member uses, in
// ascending order, so that a later add never reuses a member's number.
void RebuildOrder2000(int32_t* order, int capacity, const std::vector<int>& members);
template <size_t N>
void RebuildOrder2000(int32_t (&order)[N], const std::vector<int>& members) {
  RebuildOrder2000(order, static_cast<int>(N) - 1, members);
}
