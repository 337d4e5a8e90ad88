// The delimited import of new records: each line of the file adds one
// activity, adult, scout (with a family record of his own), counselor or
// contact, its columns applied by the field numbers of the import layouts
// (ExportFieldLayout without the full flag). The areas that update members'
// awards and advancement are in award_import.h. The Import Data dialog
// opens the file and hands it over; ImportDelimitedFile does the same for a
// path.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/cstring.h"
#include "program/exchange/import_lines.h"
#include "program/records/member_indexes.h"

class CWnd;

// The areas of "Select area:", numbered as the export's record types.
enum ImportArea {
  IMPORT_ACTIVITIES = 0,
  IMPORT_ADULTS = 1,
  IMPORT_ADULT_AWARDS = 2,
  IMPORT_ADULT_TRAINING = 3,
  IMPORT_SCOUTS = 4,
  IMPORT_SCOUT_AWARDS = 5,
  IMPORT_SCOUT_TRAINING = 6,
  IMPORT_RANK_ADVANCEMENT = 7,
  IMPORT_MERIT_BADGES = 8,
  IMPORT_VARSITY = 9,
  IMPORT_VENTURING = 10,
  IMPORT_SEA_SCOUT = 11,
  IMPORT_DUTY_TO_GOD = 12,
  IMPORT_MBCS = 13,
  IMPORT_POCS = 14,
};

// Whether the area adds new records (the others update existing members).
bool IsNewRecordArea(int area);
// The field layout (FieldLayoutKind) of the area's lines.
int ImportAreaLayout(int area);

// What the award areas leave for the check of imported advancement, over
// every file of a dialog's run: whether rank advancement or merit badges
// were written, and each scout's highest completed slot before his first
// import (LAST_SLOT for a scout no line reached, so nothing of his is
// checked again).
struct IMPORTED_ADVANCEMENT {
  bool written = false;
  int previousHighest[SCOUT_SLOTS];
  bool noted[SCOUT_SLOTS] = {};
  IMPORTED_ADVANCEMENT();
  // Keeps the scout's highest slot of the moment unless one was kept before.
  void Note(int scout, int highest);
};

// The count text's "Records imported: %d" after each record (nothing
// without a window).
void ShowImportCount(CWnd* countText, int count);

// Reads the open file to its end (or its first line with an empty first or
// second field) into the area: columns 1 to fields.size() take the field
// numbers in order, further columns are ignored. Returns the records
// imported; a full index or table, or a record that cannot be written, ends
// the file with the records so far kept and the indexes written.
// read, when given, receives what the reading met (lines read, too long).
int ImportNewRecords(std::FILE* file, char delimiter, int area, const std::vector<int>& fields, CWnd* countText,
                     IMPORT_LINES_READ* read = nullptr);

// The most a delimited file is read for: a line of up to 19,999 characters
// for each of the 2,000 activities an area takes at most, with room to spare.
constexpr uint64_t DELIMITED_IMPORT_BYTES = uint64_t{64} << 20;

// Opens the file and runs the area's procedure (the fields are unused by
// the award areas). -1 when the file cannot be opened (or is no regular
// file, or holds more than DELIMITED_IMPORT_BYTES).
int ImportDelimitedFile(const CString& path, char delimiter, int area, const std::vector<int>& fields,
                        IMPORTED_ADVANCEMENT& advancement, CWnd* countText = nullptr,
                        IMPORT_LINES_READ* read = nullptr);

// How replacing the unit's counselors by a file's ended.
enum class CounselorReplacement {
  NotOpened,    // the file could not be opened (or holds more than DELIMITED_IMPORT_BYTES)
  NoCounselor,  // its first line names no counselor
  NotSaved,     // a record could not be read or written
  Replaced,
};

// Reads the file's counselors into the unit in place of all its counselors,
// whose links break, as one save: unless it ends Replaced, the counselor
// files and the linked records are as they were. count receives the
// counselors imported.
CounselorReplacement ReplaceCounselors(const CString& path, char delimiter, const std::vector<int>& fields,
                                       int& count, CWnd* countText = nullptr, IMPORT_LINES_READ* read = nullptr);
