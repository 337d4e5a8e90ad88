/*
 * Turns table cells into report lines, text fields paired with layout codes, and hands them to
 * BuildReportLines in blocks. The settings live in the shared Table: callers clear it, then set
 * widths, alignments and headings, and the row builder reads alignments and rule choices from it
 * while the widths reach it as a parameter. The heading takes the same path as data rows, through
 * TableData. A page break can print the heading again in the middle of a block, so line and cell
 * buffers must stay local to each call.
 */
#include "library/reporting/tables.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

namespace {

constexpr int32_t kLeftRule = LayoutCode(CODE_GRAPHIC, RULE_VERTICAL, 0, 0);
// A one-character field in the heading font that gives a rule line its height.
constexpr int32_t kRuleLineHeight = 1001;

// Rows go to the page in blocks of at most this many (the tallest heading).
constexpr int kBlockRows = TABLE_HEADING_ROWS;

// The length is bounded by the array, so a cell filled to its last character without a terminator
// is still read within its 100 characters.
std::string_view Cell(const char (&cell)[TABLE_CELL_CHARS]) { return {cell, strnlen(cell, TABLE_CELL_CHARS)}; }

// Moves the code away from zero by the font's thousands, so its sign survives: with font 2, 12
// becomes 2012 and -150 becomes -2150.
int32_t WithFont(int32_t code, int font) { return code >= 0 ? code + font * 1000 : code - font * 1000; }

int32_t RuleAfter(int column) { return LayoutCode(CODE_GRAPHIC, RULE_VERTICAL, Table.Rule[column], 0); }

// Sends a block as soon as it is full: 120 rows go out as 50, 50 and 20 plus the closing line,
// hence buffers one line larger than a block. The last block carries that extra line even when
// closing is false, then without fields. The loop body runs once for 0 rows, so a closing rule can
// print alone.
void BuildTable(TableRow cells[], int rows, int labelFont, int cellFont, bool closing, bool turned, int columns,
                int labelCode, const int32_t* widths, bool asData, bool rules) {
  columns = std::clamp(columns, 0, TABLE_COLUMNS - 1);
  rows = std::max(rows, 0);
  // Local: a page break inside prints the table heading through here again.
  char text[kBlockRows + 1][REPORT_LINE_CHARS];
  int32_t codes[kBlockRows + 1][REPORT_LINE_CODES];
  int done = 0;
  do {
    const int n = std::min(rows - done, kBlockRows);
    for (int r = 0; r < n; ++r) {
      TableRow& row = cells[done + r];
      CLineBuilder line(text[r], codes[r]);
      if (labelCode) line.Field(Cell(row[0]), WithFont(labelCode, labelFont));
      if (rules) line.Field("", kLeftRule);
      for (int j = 0; j < columns; ++j) {
        // Turned text occupies the same sub-kind slot as the alignment, so Table.Align has no
        // effect on turned cells.
        const int sub = turned ? TEXT_TURNED : Table.Align[j];
        line.Field(Cell(row[j + 1]), LayoutCode(CODE_TEXT, sub, cellFont, widths[j]));
        if (rules) line.Field("", RuleAfter(j));
      }
    }
    done += n;
    const bool last = done == rows;
    CLineBuilder closingLine(text[n], codes[n]);
    if (last && closing) {
      if (labelCode) closingLine.Field("", labelCode + 120000);
      if (rules) closingLine.Field("", kLeftRule);
      for (int j = 0; j < columns; ++j) {
        closingLine.Field("", LayoutCode(CODE_GRAPHIC, RULE_MIDDLE, 0, widths[j]));
        if (rules) closingLine.Field("", RuleAfter(j));
      }
      closingLine.Field("", kRuleLineHeight);
    }
    BuildReportLines(text, codes, last ? n + 1 : n, asData);
  } while (done < rows);
  // Cleared once the last block is out, so a caller that refills the array cannot print text left
  // over from earlier rows.
  std::memset(cells, 0, sizeof(TableRow) * static_cast<size_t>(rows));
}

}  // namespace

void ResetTable() {
  Table = TABLE_HEADER{};
  for (int& align : Table.Align) align = TEXT_CENTER;
  Table.Vertical = true;
}

void SetTableWidth(int width) {
  // A negative width is already in units and only loses its sign, so -80 counts as 80; the lower
  // limit is applied after either conversion.
  const int units = std::max(width > 0 ? CharsToInches(width) : -width, -FontLineHeight(HEADING_FONT));
  std::fill(std::begin(Table.Width), std::end(Table.Width), units);
}

void SetTableWidth(int labelChars, int columns, int maxChars) {
  // Zero columns would divide by zero below; the widths then stay as they were. The division drops
  // the remainder: 600 units over 7 columns give 85 each.
  if (columns < 1) return;
  const int units = std::min((GetPageWidth(100, true) - CharsToInches(labelChars)) / columns, CharsToInches(maxChars));
  std::fill(std::begin(Table.Width), std::end(Table.Width), units);
}

void SetTableAlignment(int subKind) { std::fill(std::begin(Table.Align), std::end(Table.Align), subKind); }

char GetColChar(char c) { return c ? c : ' '; }

void EncloseTableHeader() {
  char text[1][REPORT_LINE_CHARS];
  int32_t codes[1][REPORT_LINE_CODES];
  CLineBuilder line(text[0], codes[0]);
  if (Table.RowLabelWidth) line.Field("", Table.RowLabelWidth);
  for (int j = 0; j < std::min<int>(Table.Columns, TABLE_COLUMNS - 1); ++j)
    line.Field("", LayoutCode(CODE_GRAPHIC, RULE_MIDDLE, 0, Table.Width[j]));
  line.Field("", kRuleLineHeight);
  BuildReportLines(text, codes, 1, false);
}

void PrintTableHeader(bool asData) {
  if (Table.Columns <= 0) return;
  const int columns = std::min<int>(Table.Columns, TABLE_COLUMNS - 1);
  int n = 0;
  for (int j = 0; j < columns; ++j) n = std::max<int>(n, static_cast<int>(strnlen(Table.Heading[j], 50)));
  // A heading that does not fit goes to the next page, its top rule with it;
  // on a page without data that would only leave an empty page behind.
  if (Page.HasData && LinesOnPage(BODY_FONT, -1, 0) < n + 2) {
    EndPage();
    StartPage(0, false);
  }
  if (Table.Enclose) EncloseTableHeader();

  // Not static: a page break inside prints the heading again.
  std::vector<TableRow> cells(static_cast<size_t>(std::max(n, 1)));
  std::memset(cells.data(), 0, sizeof(TableRow) * cells.size());
  const char* label = Table.RowHeading;
  const char* labelEnd = label + strnlen(Table.RowHeading, sizeof Table.RowHeading);
  // Each line break in the row heading starts a new label row. Pieces past the tenth or past the
  // heading's n rows are dropped, and a piece is cut at 50 characters, which leaves the zeroed
  // cell terminated.
  for (int r = 0; r < 10 && label < labelEnd; ++r) {
    const char* next = std::find(label, labelEnd, '\n');
    if (r < n) std::memcpy(cells[r][0], label, std::min<size_t>(static_cast<size_t>(next - label), 50));
    label = next == labelEnd ? next : next + 1;
  }
  for (int r = 0; r < n; ++r)
    for (int j = 0; j < columns; ++j) {
      const size_t length = strnlen(Table.Heading[j], 50);
      // Vertical headings are read from the bottom up: with n = 5, "Abc" puts A in row 4, b in row
      // 3 and c in row 2, and rows 0 and 1 get spaces.
      const size_t at = static_cast<size_t>(Table.Vertical ? n - 1 - r : r);
      cells[r][j + 1][0] = GetColChar(at < length ? Table.Heading[j][at] : 0);
    }
  TableData(cells.data(), n, HEADING_FONT, HEADING_FONT, true, Table.Vertical, columns, Table.RowLabelWidth, Table.Width,
            asData);
  if (Table.Vertical) Report.VerticalHeadings = true;
}

void TableData(TableRow cells[], int rows, int labelFont, int cellFont, bool closing, bool turned, int columns,
               int labelCode, const int32_t* widths, bool asData) {
  BuildTable(cells, rows, labelFont, cellFont, closing, turned, columns, labelCode, widths, asData, true);
}

// Leaves out the left rule and those between columns; the closing rule under the columns still
// prints when asked for.
void TableSectionHeader(TableRow cells[], int rows, int labelFont, int cellFont, bool closing, bool turned,
                        int columns, int labelCode, const int32_t* widths, bool asData) {
  BuildTable(cells, rows, labelFont, cellFont, closing, turned, columns, labelCode, widths, asData, false);
}
