/*
 * Describes the files of the 2005 edition and reads, writes and creates their records, scrambling
 * those whose row asks for it. FileRows05 holds the fixed facts; the DATA_FILE rows built from it
 * point into FileNames05, which SetFileNames2005 fills, so that call must come before any record
 * is read or written. The record functions pass the row to the library's file routines and apply
 * the record key themselves. The key is shared by the whole program and loaded on first need.
 */
#include "converter/models/edition2005/files05.h"

#include <cstring>

#include "converter/models/edition2005/user_list05.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"

// clang-format off
const FILE_ROW05 FileRows05[FILES05] = {
  {"ScoutIndex",     nullptr,     34012,  0,    0,   true,  false},
  {"ScoutData",      nullptr,     5984,   249,  0,   true,  true},
  {"Advancement",    nullptr,     40816,  249,  0,   true,  false},
  {"Varsity",        nullptr,     3176,   249,  0,   true,  false},
  {"Venture",        nullptr,     9144,   249,  0,   true,  false},
  {"SeaScout",       nullptr,     5180,   249,  0,   true,  false},
  {"DutyToGod",      nullptr,     3412,   249,  0,   true,  false},
  {"EagleHonorRoll", nullptr,     152008, 0,    0,   false, false},
  {"ParentIndex",    nullptr,     1000,   0,    0,   true,  false},
  {"ParentData",     nullptr,     3620,   249,  0,   true,  true},
  {"AdultIndex",     nullptr,     39512,  0,    0,   true,  false},
  {"AdultData",      nullptr,     11788,  499,  0,   true,  true},
  {"ScoutOA",        "AdultOA",   1496,   249,  499, true,  false},
  {"ScoutMOS",       "AdultMOS",  1640,   249,  499, true,  false},
  {"ScoutFund",      "AdultFund", 33256,  249,  499, false, false},
  {"POCIndex",       nullptr,     52512,  0,    0,   false, false},
  {"POCData",        nullptr,     2460,   499,  0,   false, true},
  {"MBCIndex",       nullptr,     32012,  0,    0,   false, false},
  {"MBCData",        nullptr,     2076,   499,  0,   false, true},
  {"Activity",       nullptr,     302012, 0,    0,   false, false},
  {"ActivityDesc",   nullptr,     512,    1999, 0,   false, false},
  {"Attend",         nullptr,     3000,   1999, 0,   false, false},
  {"ActivityTotals", nullptr,     100992, 0,    0,   true,  false},
  {"UnitInfo",       nullptr,     102716, 0,    0,   false, false},
  {"RecharterInfo",  nullptr,     13156,  0,    0,   false, false},
  {"TourPermit",     nullptr,     19256,  0,    0,   false, false},
  {"DBAccess",       nullptr,     12052,  0,    0,   false, false},
  {"UserList",       nullptr,     182988, 0,    0,   false, false},
};
// clang-format on

FILE_NAME05 FileNames05[FILES05];

namespace {

// Turns row i into the library's form. ScoutFund, for example, gets both names, 33256 bytes a
// record, last records 249 and 499, and a place in set 1 only, as its AllSets is false. A row
// without an adult base name gets a null adult name.
DATA_FILE MakeRow(size_t i) {
  const FILE_ROW05& row = FileRows05[i];
  DATA_FILE file{};
  // The address of the name buffer is kept, not its text, so a later SetFileNames2005 changes the
  // name without the row being rebuilt.
  file.FileName = FileNames05[i].FileName;
  file.AdultFileName = row.AdultBaseName ? FileNames05[i].AdultFileName : nullptr;
  file.RecordBytes = row.RecordBytes;
  file.LastRecord = row.LastRecord;
  file.AdultLastRecord = row.AdultLastRecord;
  file.InFileSet[0] = false;
  file.InFileSet[1] = true;
  file.InFileSet[2] = row.AllSets;
  file.InFileSet[3] = row.AllSets;
  // Scrambled with the converter's key below, never with the library's.
  file.Scrambled = false;
  return file;
}

struct Rows05 {
  DATA_FILE Rows[FILES05];
  Rows05() {
    for (size_t i = 0; i < FILES05; ++i) Rows[i] = MakeRow(i);
  }
};

// Built on the first call and kept for the rest of the run.
Rows05& Rows() {
  static Rows05 rows;
  return rows;
}

constexpr int kRecordKeyLength = 67;
char gRecordKey[kRecordKeyLength + 1] = {};

// An empty first byte marks the key as not loaded. When a load fails the mark stays, so the next
// call tries again.
const char* RecordKey() {
  if (!gRecordKey[0]) LoadRecordKey05();
  return gRecordKey;
}

}  // namespace

const DATA_FILE& DataFile05(File05 id) { return Rows().Rows[static_cast<size_t>(id)]; }

// Gives every file its name from base name and suffix: a suffix of "X" makes ScoutFundX and
// AdultFundX. It can be called again for another suffix, which replaces the names in place.
void SetFileNames2005(const CString& suffix) {
  for (size_t i = 0; i < FILES05; ++i) {
    CopyText(FileNames05[i].FileName, CString(FileRows05[i].BaseName) + suffix);
    CopyText(FileNames05[i].AdultFileName,
             FileRows05[i].AdultBaseName ? CString(FileRows05[i].AdultBaseName) + suffix : CString());
  }
  // The UserList record keeps its own row.
  UserListFile05.FileName = FileNames05[static_cast<size_t>(File05::UserList)].FileName;
}

const char* RecordKey05() { return RecordKey(); }

// On false the key already in memory is left as it was.
bool LoadRecordKey05() {
  const CString key = BuiltinSetting("RecordKey");
  // A zero byte inside would end the key early and scramble with a shorter one.
  if (key.GetLength() != kRecordKeyLength || std::strlen(key.GetString()) != kRecordKeyLength) return false;
  // The extra byte copies the closing zero and fills the array exactly.
  std::memcpy(gRecordKey, key.GetString(), kRecordKeyLength + 1);
  return true;
}

void SetRecordKey05(const CString& key) {
  // Cleared first, so that a built-in key that fails to load does not leave the earlier key in
  // use.
  std::memset(gRecordKey, 0, sizeof gRecordKey);
  if (key.IsEmpty())
    LoadRecordKey05();
  else
    CopyText(gRecordKey, key);
}

// Encrypting and decrypting differ only in the direction, 1 or -1; length, start and key must be
// the same for one to undo the other.
void EncryptRecord05(void* record, int length, int start) { ShiftRecordBytes(record, length, start, RecordKey(), 1); }

void DecryptRecord05(void* record, int length, int start) { ShiftRecordBytes(record, length, start, RecordKey(), -1); }

bool InFileSet05(File05 id) { return InOpenSet(DataFile05(id)); }

namespace {

// Asks FileRows05, because the DATA_FILE row says false for every file.
bool Scrambled(File05 id) { return FileRows05[static_cast<size_t>(id)].Scrambled; }
int Length(File05 id) { return static_cast<int>(FileRows05[static_cast<size_t>(id)].RecordBytes); }

}  // namespace

bool ReadRecord05(File05 id, int kind, void* record, int n, const CString& folder) {
  const bool ok = ReadDataRecord(DataFile05(id), kind, record, n, folder);
  // Only a record that was read is unscrambled: one left as it was in memory
  // is plain already.
  if (ok && Scrambled(id) && InFileSet05(id)) DecryptRecord05(record, Length(id), n);
  return ok;
}

// The caller's buffer is scrambled in place for the write and turned back afterwards even when the
// write fails, so it must be writable and hold the full record length. The number n is part of the
// scrambling: a record written as 12 must be read as 12.
bool WriteRecord05(File05 id, int kind, void* record, int n, const CString& folder) {
  if (Scrambled(id)) EncryptRecord05(record, Length(id), n);
  const bool ok = WriteDataRecord(DataFile05(id), kind, record, n, folder);
  if (Scrambled(id)) DecryptRecord05(record, Length(id), n);
  return ok;
}

// Scrambles with start 0, whereas WriteRecord05 starts at the record's own number.
bool CreateRecord05(File05 id, int kind, void* record, const CString& folder) {
  if (Scrambled(id)) EncryptRecord05(record, Length(id), 0);
  const bool ok = CreateDataRecord(DataFile05(id), kind, record, folder);
  // The reset record stays usable in memory after the file is made.
  if (Scrambled(id)) DecryptRecord05(record, Length(id), 0);
  return ok;
}
