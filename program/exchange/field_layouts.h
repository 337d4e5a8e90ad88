// The numbered field layouts of the user-defined delimited files, shared by
// the delimited export and import and the transfer files: one line per field,
// "name\ttype\twidth", field n in entry n. A field's number is its place in
// the layout, and the writers and readers switch on it, so the order of the
// lines is part of every saved export format and every file a user built
// for the import. Also the lookups of a member by the four name columns that
// the award layouts carry.
#pragma once
#include <vector>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

constexpr int FIELD_LAYOUT_ENTRIES = 300;
constexpr int FIELD_LINE_SIZE = 50;
// The repeating field of the contact and counselor layouts.
constexpr int REPEATING_FIELD = 299;

using FIELD_LAYOUT = char[FIELD_LAYOUT_ENTRIES][FIELD_LINE_SIZE];

// The kinds of layout, ExportFieldLayout's second argument.
enum FieldLayoutKind {
  LAYOUT_SCOUT = 0,
  LAYOUT_ADULT = 1,
  LAYOUT_POC = 2,
  LAYOUT_ACTIVITY = 3,
  LAYOUT_MBC = 4,
  LAYOUT_SPECIAL_AWARDS = 20,
  LAYOUT_SCOUT_TRAINING = 21,
  LAYOUT_ADULT_TRAINING = 22,
  LAYOUT_RANK_DATES = 23,
  LAYOUT_BADGES_BY_NAME = 24,
  LAYOUT_BADGES_BY_NUMBER = 25,
  LAYOUT_VARSITY = 26,
  LAYOUT_VENTURING = 27,
  LAYOUT_SEA_SCOUT = 28,
  LAYOUT_DUTY_TO_GOD = 29,
};

// Writes the lines of the kind into the layout, field n into entry n. It
// neither clears the layout nor counts: callers zero it first and take every
// non-empty entry 1-299 as a field. full adds the fields only the export
// offers (see the kinds); the import builds every kind with full clear, so
// the numbers of a file it reads are those without them. Another kind
// leaves the layout as it was. Reads the Mic-O-Say and formal-name
// preferences, the unit's user-field labels and the advancement definitions.
void ExportFieldLayout(FIELD_LAYOUT layout, int kind, bool full);

// A field's name in a row of field names: the first piece of its text
// between "*" and tabs.
CString FieldNameOf(const CString& fieldText);
// The names of every field of the kind, the export's own among them.
std::vector<CString> LayoutFieldNames(int kind);

// The blocks the member layouts are made of: each appends its lines from
// entry `next` on and moves `next` past them.
void AddAddressLines(int& next, FIELD_LAYOUT layout, const char* prefix);
void AddPhoneLines(int& next, FIELD_LAYOUT layout, const char* prefix);
void AddMedicalLines(int& next, FIELD_LAYOUT layout);
void AddVehicleLines(int& next, FIELD_LAYOUT layout, const char* suffix, const char* prefix);
void AddLeadershipLines(int& next, FIELD_LAYOUT layout, int count, bool wide);
void AddOALines(int& next, FIELD_LAYOUT layout);
// Ten empty entries while the Mic-O-Say preference is off.
void AddMicOSayLines(int& next, FIELD_LAYOUT layout);
// The user-defined fields under the labels (a scout's or an adult's set of
// the unit record); an empty label leaves its entry empty.
void AddUserFieldLines(int& next, FIELD_LAYOUT layout, const OTHER_FIELD_LABELS& labels);

// The name of a layout line: the text before its first tab.
CString FieldLineName(const char* line);

// The member whose last and first name (the index's displayed form) equal
// the texts, ignoring case: one whose middle initial and suffix both match
// at once; else the last whose initial matches, else the first whose suffix
// matches, else the first with the names alone. slot receives its record
// number; false when no member has both names.
bool FindScoutByName(const CString& last, const CString& first, const CString& initial, const CString& suffix,
                     int& slot);
bool FindAdultByName(const CString& last, const CString& first, const CString& initial, const CString& suffix,
                     int& slot);
