// The file set of the 2005 edition: one row per record class, the names the
// driver gives the files of the set it works on, and the accessors that read,
// write and create records through DataFile. The personal files are scrambled
// with the converter's own copy of the record key.
#pragma once
#include <cstddef>

#include "platform/afx.h"
#include "program/records/record_catalogue.h"

// Rows of the file table, in file order; OA, MOS and Fund name a scout and
// an adult file.
enum class File05 {
  ScoutIndex,
  ScoutData,
  Advancement,
  Varsity,
  Venture,
  SeaScout,
  DutyToGod,
  EagleHonorRoll,
  ParentIndex,
  ParentData,
  AdultIndex,
  AdultData,
  OA,
  MOS,
  Fund,
  POCIndex,
  POCData,
  MBCIndex,
  MBCData,
  Activity,
  ActivityDesc,
  Attend,
  ActivityTotals,
  UnitInfo,
  RecharterInfo,
  TourPermit,
  DBAccess,
  UserList,
  Count
};
constexpr size_t FILES05 = static_cast<size_t>(File05::Count);

// The table's own part: base names, sizes, ranges, scrambling. The DATA_FILE
// rows below carry the names with the set's extension and the InFileSet flags.
struct FILE_ROW05 {
  const char* BaseName;
  const char* AdultBaseName;  // the adult file of a paired row, else nullptr
  unsigned RecordBytes;
  int LastRecord;
  int AdultLastRecord;
  bool AllSets;  // in the active, archive and transfer sets; else only the active
  bool Scrambled;
};
extern const FILE_ROW05 FileRows05[FILES05];

// The name fields of the table, filled by SetFileNames2005.
struct FILE_NAME05 {
  char FileName[100];
  char AdultFileName[100];
};
extern FILE_NAME05 FileNames05[FILES05];

// The rows DataFile is given: names point into FileNames05; the scrambling
// is done around them here, not by the record model's accessors.
const DATA_FILE& DataFile05(File05 id);

// Gives every file its base name followed by suffix (".qv3", ".qv3a", ".qv3t").
void SetFileNames2005(const CString& suffix);

// The record key: the built-in setting "RecordKey" (67 characters), loaded on
// first use. False when the setting is missing or malformed.
bool LoadRecordKey05();
// Puts another key in place (tests); an empty one loads the setting again.
void SetRecordKey05(const CString& key);
// The key in use (empty when the setting is missing).
const char* RecordKey05();
void EncryptRecord05(void* record, int length, int start);
void DecryptRecord05(void* record, int length, int start);

// One record of a file through DataFile: kind 1 is the adult file of a
// paired row. Scrambled rows are scrambled around the transfer; a record is
// unscrambled only when it was read.
bool ReadRecord05(File05 id, int kind, void* record, int n, const CString& folder);
bool WriteRecord05(File05 id, int kind, void* record, int n, const CString& folder);
// Truncates the file and writes the record as its only record.
bool CreateRecord05(File05 id, int kind, void* record, const CString& folder);
// Whether the file belongs to the data set FileSet names.
bool InFileSet05(File05 id);
