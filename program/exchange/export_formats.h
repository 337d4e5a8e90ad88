// The saved formats of the Export Data dialog: one file "<name>.xpt" in the
// custom folder per format, the dialog's choices and the names of the fields
// to export, and their printed description ("File Export Format").
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cstring.h"
#include "program/exchange/export_writer.h"

constexpr const char* EXPORT_FORMAT_EXTENSION = "xpt";
constexpr int EXPORT_FORMAT_LIST_BYTES = 20000;
// A format names at most this many fields, each in at most 49 characters.
constexpr int EXPORT_FORMAT_NAMES = 300;
constexpr int EXPORT_FORMAT_NAME_CHARS = 49;

// The file, byte for byte: 32-bit little-endian ints, then the field list,
// "name\t\n" per field in export order and zero bytes after the last line
// (at least one). Fixed types keep the list empty.
struct EXPORT_FORMAT {
  int32_t IncludeNames;
  int32_t Delimiter;   // 0 comma, 1 tab
  int32_t RecordType;  // ExportRecordType
  int32_t Option;
  int32_t EmptyBadgeSlots;
  int32_t DateFormat;
  char Reserved[80];
  char FieldList[EXPORT_FORMAT_LIST_BYTES];
};
static_assert(sizeof(EXPORT_FORMAT) == 20104);
static_assert(offsetof(EXPORT_FORMAT, DateFormat) == 20 && offsetof(EXPORT_FORMAT, Reserved) == 24 &&
              offsetof(EXPORT_FORMAT, FieldList) == 104);

// The name a layout line is saved under: the text before its first tab,
// trailing blanks removed, at most 49 characters.
CString ExportFormatFieldName(const CString& line);
// The spacer ("Empty Field"), which may stand in a list any number of times.
bool IsExportSpacer(const CString& line);

// The format of the choices, into a zeroed record. False, with the record
// left zero, when the field list would not fit (more than 300 fields or no
// room for its closing zero).
bool PackExportFormat(const EXPORT_CHOICES& choices, EXPORT_FORMAT& format);
// The choices a format holds (everything but fields and the activity range)
// and the names of its fields, each with its tab. The record is outside
// input: an int out of its range counts as 0, and the list is read up to
// its first zero, at most 300 names.
void UnpackExportFormat(const EXPORT_FORMAT& format, EXPORT_CHOICES& choices, std::vector<CString>& names);

// The named format of the custom folder; a short file reads as zeros past
// its end. False (record zeroed) when it cannot be opened or read.
bool ReadExportFormat(const CString& name, EXPORT_FORMAT& format);
// The format under the name (the old file kept whole unless the new one
// was written); false when it could not be.
bool WriteExportFormat(const CString& name, const EXPORT_FORMAT& format);

// The fields a format names, taken from available in the format's order:
// each name takes the first available field that begins with it (letter
// case ignored); the spacer stays available, every other field taken goes.
// Names found nowhere are skipped.
std::vector<EXPORT_FIELD> TakeFormatFields(const std::vector<CString>& names, std::vector<EXPORT_FIELD>& available);

// "File Export Format": one line per field (number, name, type, size), the
// note under them. The type of a date follows the date format, and the
// badges taught are numbers of 3 digits when the option is 0. False when
// the report did not start or has nothing.
bool BuildExportFormatReport(const CString& recordTypeName, const std::vector<EXPORT_FIELD>& fields, int dateFormat,
                             int option, const CString& note);
// The import's field list: its number and layout line per row under the
// area's name. False when the report did not start or has nothing.
bool BuildImportFormatReport(const CString& areaName, const std::vector<CString>& lines);
