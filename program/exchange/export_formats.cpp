/*
 * Turns the export dialog's choices into the fixed record of a saved format and back, and prints
 * field lists as reports. Saving goes through PackExportFormat and then WriteExportFormat; loading
 * goes through ReadExportFormat, UnpackExportFormat and TakeFormatFields, which matches the stored
 * names against the fields on offer. Only names are stored, so a field's type, size and number
 * come from the list it is matched with. Both report builders start with BeginFieldReport and
 * print in the column widths it sets.
 */
#include "program/exchange/export_formats.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "platform/files.h"
#include "program/database/restore_set.h"
#include "program/records/record_text.h"
#include "program/reports/layout_files.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// The length of the text below, which IsExportSpacer compares; the two must change together.
constexpr int kSpacerChars = 11;
constexpr const char* kSpacer = "Empty Field";
constexpr int kNoteLines = 10;
// A backup carries a saved format only up to the bound of a user's file.
static_assert(sizeof(EXPORT_FORMAT) < kLargestUserFile);

// A stored flag or choice: anything but 0..highest counts as 0.
int Choice(int32_t stored, int highest) { return stored >= 0 && stored <= highest ? stored : 0; }

}  // namespace

CString ExportFormatFieldName(const CString& line) {
  const int tab = line.Find('\t');
  CString name = tab >= 0 ? line.Left(tab) : line;
  name.TrimRight(' ');
  return name.Left(EXPORT_FORMAT_NAME_CHARS);
}

bool IsExportSpacer(const CString& line) {
  return CompareNoCase1252(line.Left(kSpacerChars), kSpacer) == 0;
}

bool PackExportFormat(const EXPORT_CHOICES& choices, EXPORT_FORMAT& format) {
  std::memset(&format, 0, sizeof format);
  std::string list;
  if (IsFreeExportType(choices.recordType)) {
    // At the limits the list takes 300 * (49 + 2) = 15300 bytes, which fits the 20000 of
    // FieldList. The size test below starts to matter once these constants change.
    if (choices.fields.size() > static_cast<size_t>(EXPORT_FORMAT_NAMES)) return false;
    for (const EXPORT_FIELD& field : choices.fields) {
      list += ExportFormatFieldName(field.text).GetString();
      list += "\t\n";
    }
    // The list ends with a zero inside the record.
    if (list.size() >= sizeof format.FieldList) return false;
  }
  format.IncludeNames = choices.includeNames;
  format.Delimiter = choices.delimiter;
  format.RecordType = choices.recordType;
  format.Option = choices.option;
  format.EmptyBadgeSlots = choices.emptyBadgeSlots;
  format.DateFormat = choices.dateFormat;
  std::memcpy(format.FieldList, list.data(), list.size());
  return true;
}

void UnpackExportFormat(const EXPORT_FORMAT& format, EXPORT_CHOICES& choices, std::vector<CString>& names) {
  choices.includeNames = Choice(format.IncludeNames, 1);
  choices.delimiter = Choice(format.Delimiter, 1);
  choices.recordType = Choice(format.RecordType, EXPORT_RECORD_TYPES - 1);
  choices.option = Choice(format.Option, 1);
  choices.emptyBadgeSlots = Choice(format.EmptyBadgeSlots, 1);
  choices.dateFormat = Choice(format.DateFormat, 1);
  names.clear();
  // strnlen keeps the scan inside FieldList when a file holds no closing zero.
  const size_t length = strnlen(format.FieldList, sizeof format.FieldList);
  size_t start = 0;
  while (start < length && names.size() < static_cast<size_t>(EXPORT_FORMAT_NAMES)) {
    const char* end = static_cast<const char*>(std::memchr(format.FieldList + start, '\n', length - start));
    const size_t stop = end ? static_cast<size_t>(end - format.FieldList) : length;
    // With "Last Name", a tab and a line feed first, the line feed is at 10: the name is the 10
    // characters up to and including the tab, and start moves to 11. An empty line adds no name.
    if (stop > start) names.emplace_back(format.FieldList + start, static_cast<int>(stop - start));
    start = stop + 1;
  }
}

bool ReadExportFormat(const CString& name, EXPORT_FORMAT& format) {
  std::memset(&format, 0, sizeof format);
  const CString path = NamedFilePath(CustomFolder(), name + "." + EXPORT_FORMAT_EXTENSION);
  std::FILE* file = OpenPlainFileStream(path);
  if (!file) return false;
  std::fread(&format, 1, sizeof format, file);
  // The byte count is not tested: a short read leaves the zeros set above in place.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) std::memset(&format, 0, sizeof format);
  return !failed;
}

bool WriteExportFormat(const CString& name, const EXPORT_FORMAT& format) {
  return WriteLayout(name, EXPORT_FORMAT_EXTENSION, &format, sizeof format);
}

std::vector<EXPORT_FIELD> TakeFormatFields(const std::vector<CString>& names, std::vector<EXPORT_FIELD>& available) {
  std::vector<EXPORT_FIELD> taken;
  for (const CString& name : names) {
    for (auto field = available.begin(); field != available.end(); ++field) {
      // The name still ends in its tab, so "Last Name" does not match a longer field name that
      // merely starts the same.
      if (field->text.GetLength() < name.GetLength() ||
          CompareNoCase1252(field->text.Left(name.GetLength()), name) != 0)
        continue;
      taken.push_back(*field);
      // erase invalidates the iterator, so the field is copied before it and the loop is left
      // right after.
      if (!IsExportSpacer(name)) available.erase(field);
      break;
    }
  }
  return taken;
}

namespace {

// The head and first page of a field list's report.
bool BeginFieldReport(const char* title, const CString& subtitle) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, title);
  CopyText(Header.Subtitle, subtitle);
  SetColumnHeads({{"Num", 20010}, {"Field Description", 40}, {"Type", 20}, {"Size", 20010}});
  StartPage(0, true);
  return true;
}

}  // namespace

bool BuildImportFormatReport(const CString& areaName, const std::vector<CString>& lines) {
  if (!BeginFieldReport("File Import Format", areaName)) return false;
  int number = 0;
  for (const CString& field : lines) {
    CReportBlock line(1);
    CString text;
    // The layout line brings its own tabs, so number and line together fill the four columns.
    text.Format("%d\t%s", ++number, field.GetString());
    line.Add(text, {20010, 40, 20, 20010});
    line.Print(false);
  }
  return EndReport(true);
}

bool BuildExportFormatReport(const CString& recordTypeName, const std::vector<EXPORT_FIELD>& fields, int dateFormat,
                             int option, const CString& note) {
  if (!BeginFieldReport("File Export Format", recordTypeName)) return false;
  int number = 0;
  for (const EXPORT_FIELD& field : fields) {
    // Empty parts are kept: the spacer has no size.
    CString parts[3];
    // Counts the tabs passed; text after a third tab falls outside parts and is dropped.
    int part = 0;
    for (int i = 0; i < field.text.GetLength(); ++i) {
      if (field.text[i] == '\t')
        ++part;
      else if (part < 3)
        parts[part] += field.text[i];
    }
    // The layout text carries the short date form; the long form has ten characters, hence the new
    // size.
    if (dateFormat == 1 && parts[1] == "MM/DD/YY") {
      parts[1] = "MM/DD/YYYY";
      parts[2] = "10";
    }
    // The whole line is compared, tabs included, so a change to this layout text must be repeated
    // here.
    if (option == 0 && field.text == "*Badges Taught\tAlphanumeric\t20") parts[2] = "3";
    CReportBlock line(1);
    CString text;
    text.Format("%d\t%s\t%s\t%s", ++number, parts[0].GetString(), parts[1].GetString(), parts[2].GetString());
    line.Add(text, {20010, 40, 20, 20010});
    line.Print(false);
  }
  BlankLine(1);
  CReportBlock paragraph(kNoteLines);
  paragraph.Paragraph(note, "", 0);
  paragraph.Print(false);
  return EndReport(true);
}
