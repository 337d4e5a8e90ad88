// The catalogue of the main program's record files: one row per record class,
// in the order of the classes. Every accessor takes its file's name, record
// length, record range, set membership and scrambling from here.
#pragma once
#include <cstddef>
#include <cstdint>

// Rows of the catalogue, one per record class.
enum class DataFileId {
  Preferences,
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

struct DATA_FILE {
  const char* FileName;       // without the set's extension; the scout file of a paired class
  const char* AdultFileName;  // the adult file of a paired class, else nullptr
  unsigned RecordBytes;
  int LastRecord;             // valid records are 0..LastRecord; 0 for a one-record file
  int AdultLastRecord;        // the same for the adult file of a paired class
  bool InFileSet[4];          // by FileSet: 0 none, 1 active, 2 archive, 3 transfer
  bool Scrambled;             // records are scrambled with the record number as start
  bool Versioned;             // the first int is the record's format version
  bool VersionTested;         // and the read refuses a newer one
};

// Format version written by every versioned record's Reset, and the newest
// that the reads accept.
constexpr int32_t kCurrentRecordVersion = 0;

// clang-format off
inline constexpr DATA_FILE DataFileCatalogue[static_cast<size_t>(DataFileId::Count)] = {
  // The preferences belong to no set: always enabled, kept in the program folder.
  {"Preferences.zel", nullptr, 21860,   0,   0, {true, true, true, true},   false, false, false},
  {"ScoutIndex",      nullptr, 35012,   0,   0, {false, true, true, true},  false, false, false},
  {"ScoutData",       nullptr, 6104,    249, 0, {false, true, true, true},  true,  true,  false},
  {"Advancement",     nullptr, 43816,   249, 0, {false, true, true, true},  false, true,  true},
  {"Varsity",         nullptr, 4936,    249, 0, {false, true, true, true},  false, true,  true},
  {"Venture",         nullptr, 10224,   249, 0, {false, true, true, true},  false, true,  true},
  {"SeaScout",        nullptr, 5180,    249, 0, {false, true, true, true},  false, true,  true},
  {"DutyToGod",       nullptr, 3400,    249, 0, {false, true, true, true},  false, true,  true},
  {"EagleHonorRoll",  nullptr, 152008,  0,   0, {false, true, false, false}, false, false, false},
  {"ParentIndex",     nullptr, 1000,    0,   0, {false, true, true, true},  false, false, false},
  {"ParentData",      nullptr, 3872,    249, 0, {false, true, true, true},  true,  true,  false},
  {"AdultIndex",      nullptr, 42512,   0,   0, {false, true, true, true},  false, false, false},
  {"AdultData",       nullptr, 12900,   499, 0, {false, true, true, true},  true,  true,  false},
  {"ScoutOA",         "AdultOA",   1500,  249, 499, {false, true, true, true},  false, false, false},
  {"ScoutMOS",        "AdultMOS",  1640,  249, 499, {false, true, true, true},  false, false, false},
  {"ScoutFund",       "AdultFund", 36256, 249, 499, {false, true, false, false}, false, false, false},
  {"POCIndex",        nullptr, 52512,   0,   0, {false, true, false, false}, false, false, false},
  {"POCData",         nullptr, 2620,    499, 0, {false, true, false, false}, true,  true,  false},
  {"MBCIndex",        nullptr, 32012,   0,   0, {false, true, false, false}, false, false, false},
  {"MBCData",         nullptr, 2164,    499, 0, {false, true, false, false}, true,  true,  false},
  {"Activity",        nullptr, 482044,  0,   0, {false, true, false, false}, false, false, false},
  {"ActivityDesc",    nullptr, 3040,    1999, 0, {false, true, false, false}, false, false, false},
  {"Attend",          nullptr, 3000,    1999, 0, {false, true, false, false}, false, false, false},
  {"ActivityTotals",  nullptr, 100992,  0,   0, {false, true, true, true},  false, false, false},
  {"UnitInfo",        nullptr, 104044,  0,   0, {false, true, false, false}, false, false, false},
  {"RecharterInfo",   nullptr, 13168,   0,   0, {false, true, false, false}, false, false, false},
  {"TourPermit",      nullptr, 20336,   0,   0, {false, true, false, false}, false, false, false},
  {"DBAccess",        nullptr, 12052,   0,   0, {false, true, false, false}, false, false, false},
  {"UserList",        nullptr, 186084,  0,   0, {false, true, false, false}, false, false, false},
};
// clang-format on

constexpr const DATA_FILE& CatalogueEntry(DataFileId id) { return DataFileCatalogue[static_cast<size_t>(id)]; }

// The name and the last record of a row's file: kind 1 is the adult file of
// a paired row, 0 its first file.
constexpr const char* FileNameOf(const DATA_FILE& file, int kind) {
  return kind == 1 ? file.AdultFileName : file.FileName;
}
constexpr int LastRecordOf(const DATA_FILE& file, int kind) {
  return kind == 1 ? file.AdultLastRecord : file.LastRecord;
}

// The file's flag for the open data set (FileSet); false outside 0..3.
bool InOpenSet(const DATA_FILE& file);

// How many whole records the open set's file (the scout file of a paired
// row) holds, no more than its range; 0 when it is missing. A record number
// from outside is read only below it.
int RecordsOnFile(const DATA_FILE& file);

// Writes the preferences and every one-record file of the open set (at
// shut-down and before a set switch); nothing while the data are damaged.
// The per-member files are written by their dialogs. Nothing either, after
// one box, when another set took the place of the one read (NoteOpenedSet):
// the data then count as damaged, so the session writes nothing more.
void SaveAllDataFiles();
// Notes the set just read as the open one: the identity of its folder and
// whether this copy's claim on the data folder stood.
void NoteOpenedSet();

// Appends prefix + name of every data file of the set to names, in the order
// that backups list them; the caller leaves room for 31 more entries.
void DataFileNames(char names[][50], int* count, int set, const char* prefix);
