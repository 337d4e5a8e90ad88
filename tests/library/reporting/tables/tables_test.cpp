// Table headings of one character per line, rows between vertical rules,
// widths, and a table that runs across a page end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "library/reporting/tables.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// The array size is deduced from the field itself, so a pointer does not compile here. Text longer
// than the field is cut to N - 1 characters and still ends in a zero.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// Three columns, the longest heading 7 characters.
void DefineTable(bool vertical) {
  ResetTable();
  Table.Columns = 3;
  Set(Table.Heading[0], "Hikes");
  Set(Table.Heading[1], "Service");
  Set(Table.Heading[2], "Camp");
  Set(Table.RowHeading, "\n\n\n\n\nScout\nName");
  Table.RowLabelWidth = 20;
  Table.Rule[2] = 2;
  Table.Vertical = vertical;
  // A negative width is taken as units and a positive one as character columns of 8 units, so each
  // column here is 40 units wide.
  SetTableWidth(-40);
}

// The cells of the heading rows as they stand on the page, column j of each row.
std::string ColumnOnPage(int from, int rows, int j) {
  std::string column;
  for (int r = from; r < from + rows; ++r) {
    std::string line = Page.Text[r];
    size_t at = 0;
    // Each pass steps over one tab-ended field. For j = 2 it skips six: the label, the first rule,
    // and two pairs of cell and rule, which leaves the start of the third cell.
    for (int skip = 0; skip < 2 + 2 * j; ++skip) at = line.find('\t', at) + 1;  // label, rule, then cell and rule
    column += line.substr(at, line.find('\t', at) - at);
  }
  return column;
}

class Tables : public testing::Test {
protected:
  void SetUp() override { StartShortReport(); }
  void TearDown() override { Page = REPORT_PAGE{}; }
};

TEST_F(Tables, HeadingsStandOneCharacterPerLine) {
  for (bool vertical : {true, false}) {
    DefineTable(vertical);
    Report.VerticalHeadings = false;
    Page = REPORT_PAGE{};
    PrintTableHeader(true);
    ASSERT_EQ(Page.Lines, 8) << "7 heading lines and the closing rule";
    if (vertical) {
      EXPECT_EQ(ColumnOnPage(0, 7, 2), "   pmaC") << "bottom-aligned, read upward";
      EXPECT_EQ(ColumnOnPage(0, 7, 1), "ecivreS");
      EXPECT_EQ(Page.Codes[0][2], LayoutCode(CODE_TEXT, TEXT_TURNED, HEADING_FONT, 40));
    } else {
      EXPECT_EQ(ColumnOnPage(0, 7, 2), "Camp   ") << "top-aligned, read downward";
      EXPECT_EQ(Page.Codes[0][2], LayoutCode(CODE_TEXT, TEXT_CENTER, HEADING_FONT, 40));
    }
    EXPECT_EQ(Report.VerticalHeadings, vertical);
    EXPECT_EQ(std::string(Page.Text[5]).substr(0, 6), "Scout\t") << "row heading line 6 on heading row 6";
    EXPECT_EQ(Page.Codes[0][0], 1020) << "row labels in the heading font";
    EXPECT_EQ(Page.Codes[0][1], -130000) << "the rule left of the first column";
    EXPECT_EQ(Page.Codes[0][7], -132000) << "the third column's thicker rule";
    // A code reads as kind, sub-kind, font and three width digits. 120020 is a horizontal rule
    // over 20 columns, -120040 one over 40 units, -130000 a vertical rule, and the 2 in -132000
    // comes from Table.Rule[2].
    const int32_t closing[] = {120020, -130000, -120040, -130000, -120040, -130000, -120040, -132000, 1001};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Page.Codes[7][k], closing[k]) << k;
  }
}

TEST_F(Tables, WidthsAndAlignment) {
  // Two columns are 2 * 8 = 16 units, which is raised to 17. The checks at both ends of the array
  // show that the width reaches columns beyond those a table uses.
  SetTableWidth(2);
  EXPECT_EQ(Table.Width[79], 17) << "16 units is less than a line of the heading font";
  SetTableWidth(5);
  EXPECT_EQ(Table.Width[0], 40);
  SetTableWidth(-25);
  EXPECT_EQ(Table.Width[40], 25);
  SetTableWidth(20, 10, 8);  // (720 - 160) / 10 = 56, but at most 64
  EXPECT_EQ(Table.Width[0], 56);
  // The even share is again 56 units, but the limit is now 5 * 8 = 40, so the limit wins.
  SetTableWidth(20, 10, 5);
  EXPECT_EQ(Table.Width[79], 40);
  SetTableAlignment(TEXT_RIGHT);
  EXPECT_EQ(Table.Align[0], TEXT_RIGHT);
  EXPECT_EQ(Table.Align[79], TEXT_RIGHT);
  EXPECT_EQ(GetColChar(0), ' ');
  EXPECT_EQ(GetColChar('x'), 'x');
}

TEST_F(Tables, SectionHeadersHaveNoVerticalRulesAndCellsAreCleared) {
  DefineTable(false);
  std::vector<TableRow> cells(2);
  Set(cells[0][0], "Troop");
  Set(cells[0][1], "12");
  Set(cells[1][2], "4");
  TableSectionHeader(cells.data(), 2, 0, 0, true, false, 3, 20, Table.Width, true);
  ASSERT_EQ(Page.Lines, 3);
  // With no rule fields between them, the label and the three cells follow each other directly,
  // and empty cells still keep their tab.
  EXPECT_STREQ(Page.Text[0], "Troop\t12\t\t");
  EXPECT_STREQ(Page.Text[1], "\t\t4\t");
  EXPECT_EQ(Page.Codes[0][1], LayoutCode(CODE_TEXT, TEXT_CENTER, BODY_FONT, 40));
  const int32_t closing[] = {120020, -120040, -120040, -120040, 1001, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Page.Codes[2][k], closing[k]) << k;
  EXPECT_EQ(cells[0][0][0], 0);
  EXPECT_EQ(cells[0][1][0], 0);
  // Without the closing rule the block ends in an empty line.
  TableData(cells.data(), 1, 0, 0, false, false, 3, 0, Table.Width, true);
  EXPECT_STREQ(Page.Text[4], "");
  EXPECT_EQ(Page.Codes[4][0], 0);
}

TEST_F(Tables, AHeadingThatDoesNotFitStartsTheNextPageWithItsTopRule) {
  StartPage(0, true);
  AddBodyLines(1, 12);
  DefineTable(false);
  Table.Enclose = true;
  // The table start needs nine lines: the top rule, seven heading lines and the closing rule. If
  // they fitted here, no page would be turned and the checks below would prove nothing.
  ASSERT_LT(LinesOnPage(BODY_FONT, -1, 0), 7 + 2);
  PrintTableHeader(true);
  EXPECT_EQ(Report.PageNumber, 2);
  EXPECT_EQ(Page.Codes[2][0], 20) << "the top rule after the date line and its blank line";
  EXPECT_EQ(Page.Codes[2][1], -120040);
  EXPECT_EQ(Page.Lines, 2 + 1 + 8);
  EXPECT_TRUE(EndReport(true));
  // This reads the first page back into Page, so the next check counts that page's lines and not
  // those of page 2.
  ASSERT_TRUE(ReportFile(0, 0));
  EXPECT_EQ(Page.Lines, 2 + 12) << "nothing of the table was left behind";
}

TEST_F(Tables, ATableAcrossAPageEndRepeatsItsHeading) {
  std::snprintf(Header.Title, sizeof Header.Title, "Activity Totals");
  DefineTable(true);
  Set(Table.Heading[0], "Hike");  // four heading lines: three rows fit on a page
  Set(Table.Heading[1], "Svc");
  Set(Table.RowHeading, "\n\nScout\nName");
  Table.Enclose = true;
  StartPage(0, true);
  const char* scouts[] = {"Avery Cole", "Blake Dunn", "Casey Eads", "Drew Fox", "Emery Gale"};
  TableRow row[1];
  for (int n = 0; n < 5; ++n) {
    Set(row[0][0], scouts[n]);
    std::snprintf(row[0][1], TABLE_CELL_CHARS, "%d", 3 + n);
    std::snprintf(row[0][2], TABLE_CELL_CHARS, "%d", 10 * n);
    std::snprintf(row[0][3], TABLE_CELL_CHARS, "%d", n % 2 ? 2 : 0);
    // Rows go in one call at a time, so the page end falls between calls: three rows on page 1 and
    // two on page 2.
    TableData(row, 1, BODY_FONT, BODY_FONT, true, false, 3, Table.RowLabelWidth, Table.Width, true);
  }
  ASSERT_TRUE(EndReport(true));
  EXPECT_EQ(Report.PagesWritten, 2);
  ExpectGolden("table_across_page_end", Dump(), "tables");
}

}  // namespace
