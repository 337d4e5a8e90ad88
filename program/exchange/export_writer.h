// The writer of the user-defined delimited export files: one line per member
// (or activity), the fields in the order the user chose, separated by a comma
// or a tab, CR LF at each line's end. Nothing is quoted: a delimiter, CR or
// LF inside a value becomes a blank, and a value is cut at 999 characters.
// The Export Data dialog fills an EXPORT_CHOICES with its state and calls
// RunExport; the file is written beside its target and takes its place only
// once it is whole.
#pragma once
#include <string>
#include <vector>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

class CWnd;

// The record types of "Select area:", stored in the export formats.
enum ExportRecordType {
  EXPORT_ACTIVITIES = 0,
  EXPORT_ADULTS = 1,
  EXPORT_ADULT_AWARDS = 2,
  EXPORT_ADULT_TRAINING = 3,
  EXPORT_SCOUTS = 4,
  EXPORT_SCOUT_AWARDS = 5,
  EXPORT_SCOUT_TRAINING = 6,
  EXPORT_RANK_DATES = 7,
  EXPORT_MERIT_BADGES = 8,
  EXPORT_VARSITY = 9,
  EXPORT_VENTURING = 10,
  EXPORT_SEA_SCOUT = 11,
  EXPORT_DUTY_TO_GOD = 12,
  EXPORT_MBCS = 13,
  EXPORT_POCS = 14,
  EXPORT_RECORD_TYPES = 15,
};

// "Activities", "Adult Data", ... as "Select area:" lists them.
const char* ExportRecordTypeName(int type);
// The file name the Save As dialog proposes ("Activity.txt", ...).
const char* ExportFileName(int type);
// The layout kind and its full flag for the type and the option (0 "All
// Reqt Dates" or "MB Number", 1 "BOR Only" or "MB Name"); -1 for no type.
int ExportLayoutKind(int type, int option, bool& full);
// Activities, adults, scouts, counselors and contacts: the user picks their
// fields. The award types always export their whole layout.
bool IsFreeExportType(int type);

// One item of "Fields to Export": its layout line and its field number.
struct EXPORT_FIELD {
  CString text;
  int number = 0;
};

// The state of the export dialog that the writer needs.
struct EXPORT_CHOICES {
  int recordType = EXPORT_ACTIVITIES;
  int delimiter = 0;      // 0 comma, 1 tab
  int dateFormat = 0;     // 0 "MM/DD/YY", 1 "MM/DD/YYYY"
  int option = 0;         // see ExportLayoutKind
  int emptyBadgeSlots = 0;
  int includeNames = 0;   // the field names as the first line
  std::vector<EXPORT_FIELD> fields;
  // Activities only: the range (stored dates, empty for open) and the type
  // name (empty for " All Activity Types").
  CString startDate;
  CString endDate;
  CString activityType;
};

// The layout of the type, every field of it, in number order: what "Fields
// to Export" holds for a fixed type and "Available Fields" for a free one.
std::vector<EXPORT_FIELD> ExportLayoutFields(int type, int option);

// How a write ended.
enum class ExportOutcome {
  NotCreated,  // the file could not be made; nothing was written
  Stopped,     // a record or a line could not be read or written
  Complete,
};

// Writes the file of the choices to path, beside it first: a target that
// exists stays as it was unless the whole file was written. The members are
// chosen by the kind's global filter as the dialog set it. Reports a write
// failure itself ("Unable to write export file"); record reads report theirs.
ExportOutcome WriteExportFile(const EXPORT_CHOICES& choices, const CString& path);

// The "Export" button after the dialog checked its dates: refuses an empty
// field list, asks for the file (starting in WorkingDir), writes it, stores
// the three export defaults and WorkingDir, and says "Export Complete". True
// when the file was written whole.
bool RunExport(const EXPORT_CHOICES& choices, CWnd* parent);

// A phone: empty without a number; "area-number" when area codes are
// included (the default area code for a phone without one); " xext" after.
CString ExportPhoneText(const PHONE_NUMBER& phone);

// The reporting system's transfer file shares these values: the fields
// numbered (scout or adult layout kind) of the member at slot whose records
// are in memory (ScoutData, ParentData, ScoutOA, ScoutMOS; AdultData,
// AdultOA, AdultMOS), each followed by a comma, with commas, CR and LF taken
// out, dates in the short form and the SSN, licence and licence state left
// empty.
std::string TransferValues(int kind, int slot, const std::vector<int>& numbers);
