/*
 * Builds the whole dump in one string that each helper appends to. DumpPageFile reads fixed-size
 * records into a single reused REPORT_PAGE, DumpPage writes the page's heading and details, and
 * DumpLine pairs the tab-separated pieces of a line's text with that line's codes. Counts and text
 * lengths come from the file, so loops and text reads are also held to fixed limits.
 */
#include "tools/page_dump/page_dump.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

namespace {

// Output past 255 characters is cut off, so text from the page goes through AppendQuoted instead.
void Append(std::string& out, const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  out += buffer;
}

// Text as it stands, with quotes, backslashes and control bytes escaped.
void AppendQuoted(std::string& out, const char* text, size_t length) {
  out += '"';
  for (size_t i = 0; i < length; ++i) {
    // Unsigned, so bytes from 128 up pass through unchanged instead of turning negative and being
    // escaped as control bytes.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\')
      out += '\\', out += static_cast<char>(c);
    else if (c < 32 || c == 127)
      Append(out, "\\x%02X", c);
    else
      out += static_cast<char>(c);
  }
  out += '"';
}

// Stops at max when no terminator is found, so a completely filled field is not read past its end.
size_t FieldLength(const char* text, size_t max) { return strnlen(text, max); }

// A layout code in words, so a page reads against the report's layout:
// "center f4 720u" is centred text in font 4, 720 units wide; "left f0 30col"
// is 30 columns; a graphic's digit is its thickness ("rule-vertical t1 to-margin").
void AppendCode(std::string& out, int32_t code) {
  static constexpr const char* kText[] = {"left", "right", "center", "turned", "flush-right"};
  static constexpr const char* kGraphic[] = {"rule-bottom", "rule-top",       "rule-middle",
                                             "rule-vertical", "picture-square", "picture-wide"};
  // The sign only selects the unit; the digits hold the rest. With CODE_TEXT as the leading part,
  // remaining digits 24720 split into subkind 2, font 4 and width 720: "center f4 720u" if
  // negative, "center f4 720col" if positive.
  const int magnitude = code < 0 ? -code : code;
  const int kind = magnitude / 100000, subKind = magnitude / 10000 % 10;
  const int digit = magnitude / 1000 % 10, width = magnitude % 1000;
  const char* unit = code > 0 ? "col" : "u";
  // The size checks keep subkinds without a name out of the tables; such codes are printed as
  // plain numbers.
  if (kind == CODE_TEXT && subKind < static_cast<int>(std::size(kText)))
    Append(out, "%s f%d %d%s", kText[subKind], digit, width, unit);
  else if (kind == CODE_GRAPHIC && subKind < static_cast<int>(std::size(kGraphic)) && width == 0)
    Append(out, "%s t%d to-margin", kGraphic[subKind], digit);
  else if (kind == CODE_GRAPHIC && subKind < static_cast<int>(std::size(kGraphic)))
    Append(out, "%s t%d %d%s", kGraphic[subKind], digit, width, unit);
  else
    Append(out, "code %d", code);
}

void DumpLine(std::string& out, const REPORT_PAGE& page, int line) {
  const char* text = page.Text[line];
  const size_t length = FieldLength(text, REPORT_LINE_CHARS);
  Append(out, "  %2d:", line);
  size_t start = 0;
  int field = 0;
  // One field per code up to the end of the codes; text beyond them stays visible.
  while (true) {
    // The index test must come first, as a line using every code slot may have no end mark.
    const bool coded = field < REPORT_LINE_CODES && !EndOfCodes(page.Codes[line][field]);
    const char* tab = static_cast<const char*>(std::memchr(text + start, '\t', length - start));
    const size_t end = tab ? static_cast<size_t>(tab - text) : length;
    // Ends after a trailing tab: "A\t" with one code gives one field, while "A\tB" gives a second
    // one marked "?". An empty line without codes still prints one "?" field.
    if (!coded && start >= length && field > 0) break;
    out += field ? " |" : "";
    out += ' ';
    if (coded)
      AppendCode(out, page.Codes[line][field]);
    else
      out += '?';
    out += ' ';
    AppendQuoted(out, text + start, end - start);
    ++field;
    // The field number has already moved on, so this asks whether another code waits. If so, the
    // remaining codes are shown with empty text.
    if (!tab && !(field < REPORT_LINE_CODES && !EndOfCodes(page.Codes[line][field]))) break;
    start = tab ? end + 1 : length;
  }
  out += '\n';
}

void DumpPage(std::string& out, const REPORT_PAGE& page, int number, int pages) {
  // Pages are counted from 0 inside and from 1 in the text.
  Append(out, "page %d of %d: physical %d, %d lines, height %d, widest %d", number + 1, pages, page.PhysicalPage,
         page.Lines, page.Height, page.Widest);
  if (page.HasData) Append(out, ", data from line %d to %d", page.FirstData, page.DataEnd);
  out += page.HeadingLine ? ", heading line" : "";
  out += page.BeginsSection ? ", begins section" : "";
  out += page.Started ? ", started" : "";
  out += page.Kept && !page.HasData ? ", kept without data" : "";
  out += '\n';
  if (page.Legend[0]) out += "  legend: ", AppendQuoted(out, page.Legend, FieldLength(page.Legend, 100)), out += '\n';
  if (page.Member[0]) out += "  member: ", AppendQuoted(out, page.Member, FieldLength(page.Member, 50)), out += '\n';
  // The stored count is capped at the array's size.
  for (int i = 0; i < page.Addressees && i < PAGE_ADDRESSEES; ++i) {
    out += "  addressee: ";
    AppendQuoted(out, page.Addressee[i], FieldLength(page.Addressee[i], 50));
    out += ' ';
    AppendQuoted(out, page.Email[i], FieldLength(page.Email[i], 60));
    out += '\n';
  }
  for (int line = 0; line < page.Lines && line < REPORT_PAGE_LINES; ++line) DumpLine(out, page, line);
}

}  // namespace

std::string DumpPageFile(const char* path) {
  std::string out;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return std::string("cannot open ") + path + "\n";
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  // Rounds down to whole records; the remainder is reported at the end.
  const int pages = static_cast<int>(size / PAGE_RECORD_SIZE);
  Append(out, "%d pages\n", pages);
  // One page in memory at a time, however long the report.
  auto page = std::make_unique<REPORT_PAGE>();
  for (int n = 0; n < pages; ++n) {
    // A short read ends the loop before a partly overwritten page could be dumped.
    if (std::fread(page.get(), PAGE_RECORD_SIZE, 1, file) != 1) {
      Append(out, "page %d cannot be read\n", n + 1);
      break;
    }
    DumpPage(out, *page, n, pages);
  }
  if (size % PAGE_RECORD_SIZE) Append(out, "%ld bytes after the last whole page\n", size % PAGE_RECORD_SIZE);
  std::fclose(file);
  return out;
}
