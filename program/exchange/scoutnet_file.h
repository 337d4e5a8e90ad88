// The council's ScoutNET files: one record per CR LF line, every field
// followed by a comma, the record's sequence number second. The writers
// append to the one open file in ScoutNetFile and do nothing while it is
// null. Names and addresses are normalised on copies; the stored records
// keep what the user typed.
#pragma once
#include <cstdio>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/database/backup_set.h"

// The open file, or null.
extern FILE* ScoutNetFile;
// Sequence number of the last record begun; WriteScoutNetHeader starts it.
extern int ScoutNetRecordCount;
// Date (yyyymmdd) and time (hh:mm:ss) the header carries.
extern char ScoutNetDate[9];
extern char ScoutNetTime[9];
// The charter file of the last run: 0 charter renewal, 1 additional
// enrollment (whose phone fields begin with "H").
extern int ScoutNetMode;

// The recharter record's unit level, 0 ("Troop") when out of range.
int ScoutNetUnitLevel();

// "%s%c%04d.CSV": prefix, the unit level's letter of "SVEXP" and the leading
// digits of the unit number (0 when none).
CString ScoutNetFileName(const char* prefix, int unitLevel, const CString& unitNumber);

// Field writers; last ends the record. Commas, CR, LF and TAB in a text
// become blanks.
void WriteScoutNetField(const CString& text, bool last);
void WriteScoutNetNumber(int value, bool last);
// The digits alone; a placeholder number (all one digit, 123456789) is empty.
void WriteScoutNetSSN(const CString& ssn, bool last);
void WriteScoutNetZip(const CString& zip, bool last);
// The eight phone fields: with U.S. formats area code, exchange, line
// number and extension, then four empty fields; otherwise the reverse.
void WriteScoutNetPhone(const PHONE_NUMBER& phone, bool last);
// An address as the records hold it: line 1, line 2, two empty fields,
// city, state, zip (digits only), country.
void WriteScoutNetAddressFields(const ADDRESS& address);
// Begins a record: its type and the next sequence number.
void BeginScoutNetRecord(const char* type);
void WriteScoutNetEmptyFields(int count);

void NormalizeScoutNetName(FULL_NAME& name);
CString NormalizeScoutNetNamePart(const CString& text, bool dropTitles);
void NormalizeScoutNetAddress(ADDRESS& address);
CString NormalizeScoutNetAddressLine(const CString& text);
// A word typed all in capitals gets ordinary capitals (McDonald,
// O'Neil-Smith, III); any other word stays as typed.
CString CapitalizeScoutNetWord(const CString& word);

// The council's code of an award: the rank and older-youth table, else the
// merit badge's number ("%03d", 199 as "453"); empty when none.
CString ScoutNetAdvancementCode(const CString& award);
// The code of the current rank slot (1 Scout .. 7 Eagle, 8-30 the palms),
// empty for none.
CString ScoutNetRankCode(int slot);

// "001": the record count starts again; kind "R" or "A".
void WriteScoutNetHeader(const char* kind);
// "020": the unit of an advancement file, from the unit and recharter
// records and the unit leader (loaded into AdultData; empty when none).
void WriteScoutNetAdvancementUnit();
// "021" for the scout in ScoutData, when the award has a code.
void WriteScoutNetAdvancement(const CString& award, const CString& date);
// "900": the sequence number is the count of records in the file.
void WriteScoutNetTrailer();

// A ScoutNET file written into a private folder of its own below the work
// folder (0700, the file 0600): it carries members' SSNs and birth dates.
// While open it is the writers' file; the folder and file go with the object.
class CScoutNetOutput {
 public:
  CScoutNetOutput() = default;
  CScoutNetOutput(const CScoutNetOutput&) = delete;
  CScoutNetOutput& operator=(const CScoutNetOutput&) = delete;
  ~CScoutNetOutput();

  // Creates the folder and the file and makes it the writers' file, with
  // today's date and time for the header. False when either failed.
  bool Open(const CString& fileName);
  // Ends the writers' file; false when it could not be written whole.
  bool Close();
  const CString& Folder() const { return folder_.Path(); }
  const CString& FileName() const { return name_; }
  // Moves the closed file into folder (made private to the user, 0700; an
  // older file of its name replaced), where it outlives the object; kept
  // receives its path. False when the folder or the move failed.
  bool Keep(const CString& folder, CString& kept);

 private:
  CRunFolder folder_;
  CString name_;
  FILE* file_ = nullptr;
};
