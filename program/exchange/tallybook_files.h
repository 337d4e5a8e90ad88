// The finance program's (Tallybook) member files: "VERSION.DAT" (two lines),
// "SPERW.DAT" (scouts) and "LPERW.DAT" (adult leaders) in one folder. The two
// record files have no header; record n is the 512 bytes at 512 x n, texts
// zero-terminated, every byte no field fills zero. Fewer than 200 members are
// padded with empty records to 200.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cstring.h"

constexpr int TALLYBOOK_RECORD_BYTES = 512;
constexpr int TALLYBOOK_PADDED_RECORDS = 200;
// The most records a file is read for: a file holds a record per member of
// the unit, and a unit takes at most 250 scouts and 500 adults. A larger
// file is refused by name before any of it is read.
constexpr int TALLYBOOK_RECORDS_READ = 5000;

struct TALLYBOOK_SCOUT {
  char LastName[16];
  char FirstName[12];  // the scout's nickname
  char Address1[28];
  char Address2[28];
  char HomePhone[14];
  char CellPhone[14];
  char Email[38];
  char JoinedDate[10];  // eight digits
  char Patrol[30];
  char Parent1Last[16];
  char Parent1First[12];
  char Unused218[8];
  char Parent2Last[16];
  char Parent2First[12];
  char City[18];
  char State[3];
  char Zip[237];  // at most 10 characters
};
static_assert(sizeof(TALLYBOOK_SCOUT) == TALLYBOOK_RECORD_BYTES);
static_assert(offsetof(TALLYBOOK_SCOUT, FirstName) == 16 && offsetof(TALLYBOOK_SCOUT, Address1) == 28 &&
              offsetof(TALLYBOOK_SCOUT, Address2) == 56 && offsetof(TALLYBOOK_SCOUT, HomePhone) == 84 &&
              offsetof(TALLYBOOK_SCOUT, CellPhone) == 98 && offsetof(TALLYBOOK_SCOUT, Email) == 112 &&
              offsetof(TALLYBOOK_SCOUT, JoinedDate) == 150 && offsetof(TALLYBOOK_SCOUT, Patrol) == 160 &&
              offsetof(TALLYBOOK_SCOUT, Parent1Last) == 190 && offsetof(TALLYBOOK_SCOUT, Parent1First) == 206 &&
              offsetof(TALLYBOOK_SCOUT, Unused218) == 218 && offsetof(TALLYBOOK_SCOUT, Parent2Last) == 226 &&
              offsetof(TALLYBOOK_SCOUT, Parent2First) == 242 && offsetof(TALLYBOOK_SCOUT, City) == 254 &&
              offsetof(TALLYBOOK_SCOUT, State) == 272 && offsetof(TALLYBOOK_SCOUT, Zip) == 275);

struct TALLYBOOK_LEADER {
  char LastName[16];
  char FirstName[12];  // the adult's nickname
  char Unused28[6];
  char Address1[28];
  char Address2[28];
  char Phone[14];  // the first phone entry
  char CellPhone[14];
  char Email[38];
  char JoinedDate[10];
  char Spouse[12];
  char WorkPhone[14];
  char WorkExtension[6];
  char Fax[14];
  int16_t UnitLeader;  // little-endian
  char City[18];
  char State[3];
  char Zip[277];
};
static_assert(sizeof(TALLYBOOK_LEADER) == TALLYBOOK_RECORD_BYTES);
static_assert(offsetof(TALLYBOOK_LEADER, FirstName) == 16 && offsetof(TALLYBOOK_LEADER, Address1) == 34 &&
              offsetof(TALLYBOOK_LEADER, Address2) == 62 && offsetof(TALLYBOOK_LEADER, Phone) == 90 &&
              offsetof(TALLYBOOK_LEADER, CellPhone) == 104 && offsetof(TALLYBOOK_LEADER, Email) == 118 &&
              offsetof(TALLYBOOK_LEADER, JoinedDate) == 156 && offsetof(TALLYBOOK_LEADER, Spouse) == 166 &&
              offsetof(TALLYBOOK_LEADER, WorkPhone) == 178 && offsetof(TALLYBOOK_LEADER, WorkExtension) == 192 &&
              offsetof(TALLYBOOK_LEADER, Fax) == 198 && offsetof(TALLYBOOK_LEADER, UnitLeader) == 212 &&
              offsetof(TALLYBOOK_LEADER, City) == 214 && offsetof(TALLYBOOK_LEADER, State) == 232 &&
              offsetof(TALLYBOOK_LEADER, Zip) == 235);

// The writers, into folder (a member's first name stands where he has no
// nickname); each tells the user why it failed ("Unable to create file",
// "Unable to write file"; a member record read reports itself).
bool WriteTallybookVersion(const CString& folder);
bool WriteTallybookScouts(const CString& folder);
bool WriteTallybookLeaders(const CString& folder);

// Both record files of folder, read whole before anything changes: false
// after "Unable to locate file", "Unable to open file" or "Unable to Read
// File" (the path as text, or that the file is too large: more than
// TALLYBOOK_RECORDS_READ records). A partial trailing record is ignored.
bool ReadTallybookFiles(const CString& folder, std::vector<TALLYBOOK_SCOUT>& scouts,
                        std::vector<TALLYBOOK_LEADER>& leaders);
// What the records read would bring: the members imported, and the records
// left out (data but no last or first name, or a member past what the
// unit's index holds). The padding (all zeros) is no record.
struct TALLYBOOK_COUNTS {
  int members = 0;
  int leftOut = 0;
};
TALLYBOOK_COUNTS CountTallybookRecords(const std::vector<TALLYBOOK_SCOUT>& scouts,
                                       const std::vector<TALLYBOOK_LEADER>& leaders);
// Replaces the unit's scouts, families and adults by the records read (those
// without a last or first name skipped; what a full index refuses left out),
// cuts the counselors' and contacts' links to them, as one save. False with
// the data files and the indexes in memory as they were.
bool SaveTallybookMembers(const std::vector<TALLYBOOK_SCOUT>& scouts, const std::vector<TALLYBOOK_LEADER>& leaders);
