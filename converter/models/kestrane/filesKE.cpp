/*
 * Ties the fixed table of this edition's files to the shared record functions. FileRowsKE holds
 * the constant facts in the order of FileKE, since the enum value is the index into it, into
 * FileNamesKE and into the DATA_FILE rows. SetFileNamesKE fills the names, which are empty until
 * then, so it has to run before records are read or written. The accessors look up the row by id
 * and pass it on.
 */
#include "converter/models/kestrane/filesKE.h"

#include "program/records/record_file.h"
#include "program/records/record_text.h"

// clang-format off
const FILE_ROW_KE FileRowsKE[FILES_KE] = {
  {"ScoutIndex",     nullptr,   23860,  0,   true},
  {"ScoutData",      nullptr,   3420,   249, true},
  {"Advancement",    nullptr,   13196,  249, true},
  {"Venture",        nullptr,   1756,   249, true},
  {"Fundraiser",     nullptr,   2092,   249, false},
  {"ParentIndex",    nullptr,   1000,   0,   true},
  {"ParentData",     nullptr,   1872,   249, true},
  {"AdultIndex",     nullptr,   18608,  0,   true},
  {"AdultData",      nullptr,   6180,   249, true},
  {"ScoutOA",        "AdultOA", 668,    249, true},
  {"POCIndex",       nullptr,   9836,   0,   false},
  {"POCData",        nullptr,   1164,   199, false},
  {"MBCIndex",       nullptr,   9836,   0,   false},
  {"MBCData",        nullptr,   792,    199, false},
  {"Activity",       nullptr,   122704, 0,   false},
  {"ActivityTotals", nullptr,   45900,  0,   true},
  {"ActivityDesc",   nullptr,   512,    999, false},
  {"Attend",         nullptr,   2000,   999, false},
  {"UnitInfo",       nullptr,   11780,  0,   false},
  {"RecharterInfo",  nullptr,   144,    0,   false},
  {"ProfileList",    nullptr,   1352,   0,   false},
  {"Profile",        nullptr,   56,     0,   false},
  {"UserList",       nullptr,   70924,  0,   false},
};
// clang-format on

FILE_NAME_KE FileNamesKE[FILES_KE];

namespace {

struct RowsKE {
  DATA_FILE Rows[FILES_KE];
  RowsKE() {
    for (size_t i = 0; i < FILES_KE; ++i) {
      const FILE_ROW_KE& row = FileRowsKE[i];
      DATA_FILE& file = Rows[i];
      file = DATA_FILE{};
      file.FileName = FileNamesKE[i].FileName;
      file.AdultFileName = row.AdultBaseName ? FileNamesKE[i].AdultFileName : nullptr;
      file.RecordBytes = row.RecordBytes;
      file.LastRecord = row.LastRecord;
      // Both files of the paired row share one limit, 249 for OA; rows without an adult file get 0
      // here and a null adult name.
      file.AdultLastRecord = row.AdultBaseName ? row.LastRecord : 0;
      // Indexed by set number: 1 is the active set, which has every file. Fundraiser, with AllSets
      // false, becomes false, true, false, false.
      file.InFileSet[0] = false;
      file.InFileSet[1] = true;
      file.InFileSet[2] = row.AllSets;
      file.InFileSet[3] = row.AllSets;
    }
  }
};

RowsKE& Rows() {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid.
  static RowsKE rows;
  return rows;
}

}  // namespace

// FileKE::Count is no row; passing it would index past the end.
const DATA_FILE& DataFileKE(FileKE id) { return Rows().Rows[static_cast<size_t>(id)]; }

void SetFileNamesKE(const CString& suffix) {
  for (size_t i = 0; i < FILES_KE; ++i) {
    // With ".qv2" the OA row becomes "ScoutOA.qv2" and "AdultOA.qv2", while an unpaired row gets
    // an empty adult name.
    CopyText(FileNamesKE[i].FileName, CString(FileRowsKE[i].BaseName) + suffix);
    CopyText(FileNamesKE[i].AdultFileName,
             FileRowsKE[i].AdultBaseName ? CString(FileRowsKE[i].AdultBaseName) + suffix : CString());
  }
}

bool InFileSetKE(FileKE id) { return InOpenSet(DataFileKE(id)); }

// The void pointer carries no type, so the caller has to pair id and layout: ScoutData goes with
// the 3420 bytes of SCOUT_DATA_KE.
bool ReadRecordKE(FileKE id, int kind, void* record, int n, const CString& folder) {
  return ReadDataRecord(DataFileKE(id), kind, record, n, folder);
}

bool WriteRecordKE(FileKE id, int kind, void* record, int n, const CString& folder) {
  return WriteDataRecord(DataFileKE(id), kind, record, n, folder);
}

bool CreateRecordKE(FileKE id, int kind, void* record, const CString& folder) {
  return CreateDataRecord(DataFileKE(id), kind, record, folder);
}
