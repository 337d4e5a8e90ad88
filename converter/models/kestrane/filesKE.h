// The file set of the Kestrane edition: one row per record class, the names
// the driver gives the files of the set it works on, and the accessors that
// read, write and create records through DataFile. Nothing is scrambled.
#pragma once
#include <cstddef>

#include "platform/afx.h"
#include "program/records/record_catalogue.h"

// Rows of the file table, in file order; OA names the scout and the adult file.
enum class FileKE {
  ScoutIndex,
  ScoutData,
  Advancement,
  Venture,
  Fundraiser,
  ParentIndex,
  ParentData,
  AdultIndex,
  AdultData,
  OA,
  POCIndex,
  POCData,
  MBCIndex,
  MBCData,
  Activity,
  ActivityTotals,
  ActivityDesc,
  Attend,
  UnitInfo,
  RecharterInfo,
  ProfileList,
  Profile,
  UserList,
  Count
};
constexpr size_t FILES_KE = static_cast<size_t>(FileKE::Count);

struct FILE_ROW_KE {
  const char* BaseName;
  const char* AdultBaseName;  // the adult file of the paired row, else nullptr
  unsigned RecordBytes;
  int LastRecord;
  bool AllSets;  // in the active, archive and transfer sets; else only the active
};
extern const FILE_ROW_KE FileRowsKE[FILES_KE];

// The name fields of the table, filled by SetFileNamesKE.
struct FILE_NAME_KE {
  char FileName[100];
  char AdultFileName[100];
};
extern FILE_NAME_KE FileNamesKE[FILES_KE];

const DATA_FILE& DataFileKE(FileKE id);

// Gives every file its base name followed by suffix (".qv2", ".qv2a", ".qv2t").
void SetFileNamesKE(const CString& suffix);

// One record of a file through DataFile; kind 1 is the adult file of the
// paired row.
bool ReadRecordKE(FileKE id, int kind, void* record, int n, const CString& folder);
bool WriteRecordKE(FileKE id, int kind, void* record, int n, const CString& folder);
// Truncates the file and writes the record as its only record.
bool CreateRecordKE(FileKE id, int kind, void* record, const CString& folder);
// Whether the file belongs to the data set FileSet names.
bool InFileSetKE(FileKE id);
