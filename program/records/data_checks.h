// Consistency checks of a data set's files, cheap enough for every start:
// each file's size against its record length and record range, each sorted
// table's count, order and free places against the texts it keeps, and each
// member file against the table that gives out its record numbers. A file
// that does not fit is reported instead of being read as if it were whole.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/cstring.h"

struct ACTIVITY_TABLE;
struct ADULT_DATA;
struct SCOUT_DATA;

// A listed member whose record holds him but whose name is empty: no
// damage, but the user is asked to give him one.
struct UNNAMED_MEMBER {
  const char* Kind;  // "scout", "adult"
  int Record;
};

// What a check found: the file's name (with the set's extension) and what is
// wrong with it, in words for the user.
struct DATA_DAMAGE {
  CString File;
  CString Problem;
  // The file is sound but was written by a newer edition: a listed
  // member's record carries a newer format version than this one reads.
  bool Newer = false;
  // The file is whole as far as can be told but cannot be used here: the
  // error (errno) that kept it from being read or given its name.
  int Error = 0;
  // Another spelling of the file's name in the folder, beside the file:
  // a second set's files were put there.
  CString Spelling;
  // Found on the way, whether or not the set is sound.
  std::vector<UNNAMED_MEMBER> Unnamed;
};

// Checks every file of the open set in folder ("" for the open set's own)
// without touching the record objects. False with the first damage found.
// Files named in another case are first given the names the reads open.
bool FindDataDamage(const CString& folder, DATA_DAMAGE* damage);
// The same for set (2 an archive, 3 a transfer set) in its folder of
// FileDir, before it is opened: a set received from outside is read only
// when it fits and no record of it is of a newer format version.
bool FindSetDamage(int set, DATA_DAMAGE* damage);
// Only the format versions of set's files in folder ("" for FileDir[set]):
// false, with damage.Newer set, when a listed member's record in a file
// whose reads test the version (VersionTested) carries a newer version than
// this edition reads (the set was made by a newer version of the program).
bool FindNewerRecords(const CString& folder, int set, DATA_DAMAGE* damage);
// A file of whole records, recordBytes each, numbered 0 to lastRecord (a
// one-record file exactly one): records set to how many it holds. False with
// the problem in words when it does not fit.
bool RecordFileFits(const CString& file, size_t recordBytes, int lastRecord, int* records, CString* problem);
// Whether a scout's or adult's record (as read) holds more than a free
// record, one written by Reset: a member, though his name may be empty.
bool HoldsMember(const SCOUT_DATA& record);
bool HoldsMember(const ADULT_DATA& record);
// Whether place slot of the activity table holds an activity: some text of
// it (date, type, location, remarks, a time). A listed place without one is
// damage to the check.
bool ActivityHoldsEntry(const ACTIVITY_TABLE& table, int slot);
// Whether the check stopped at a whole file that cannot be used here (no
// right to it, a name it cannot be given, another set's file beside it).
bool IsWholeButUnusable(const DATA_DAMAGE& damage);
// What the user is told when input from outside holds a damaged file:
// "The <input> is damaged: ..." with the problem and the outcome.
// "The <input> was made by a newer version ..." for a set of a newer edition.
CString ReceivedDamageText(const CString& input, const DATA_DAMAGE& damage, const char* outcome);
// Tells it: an error box with the caption, or for a newer edition's set the
// information box of the older-version message.
void ReportReceivedDamage(const CString& input, const DATA_DAMAGE& damage, const char* outcome,
                          const char* caption);

// The start-up's check of the open set: on damage the user is told which
// file and what is wrong, once, and the data are marked damaged through the
// usual fatal path (only restore and repair stay usable). A whole file that
// cannot be used here (no right to read it, a name that cannot be given) or
// a second set's files beside the set are told as what they are, never as
// damage, and the data are marked the same way. True when all fit;
// members listed without a name are then named to the user.
bool CheckDataFiles();
// Whether the user lacks the right to look into the data folder; he is then
// told so, with the folder, as whole data he may not use (no restore is
// advised).
bool TellDataFolderOutOfReach(const CString& folder);
// What the user is told of members listed without a name.
CString UnnamedMembersText(const std::vector<UNNAMED_MEMBER>& members);
