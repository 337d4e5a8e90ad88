// Where pages break and what the engine adds on its own: heading lines,
// trailing newlines, blank tails, the 100-line limit and the room left.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// Turns the character array into a string, so that comparisons look at the text and not at
// addresses.
std::string LineText(const REPORT_PAGE& page, int line) { return page.Text[line]; }

// Reading replaces the global Page, so the copy returned here is what lets a test hold two pages
// at once. Use it after EndReport, when the page being built is no longer needed.
REPORT_PAGE ReadPage(int n) {
  EXPECT_TRUE(ReportFile(0, n));
  return Page;
}

TEST(PageBreaks, HeadingLineShowsThePageNumberFromTheSecondPage) {
  struct Case {
    bool numbered;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{true, "11/14/23", "11/14/23\t(Page 2)"}, Case{false, "11/14/23", "11/14/23"}}) {
    StartShortReport(c.numbered);
    StartPage(0, true);
    AddBodyLines(1, 30);
    ASSERT_TRUE(EndReport(false));
    ASSERT_EQ(Report.PagesWritten, 2);
    const REPORT_PAGE first = ReadPage(0), second = ReadPage(1);
    EXPECT_EQ(LineText(first, 0), c.first);
    EXPECT_EQ(LineText(second, 0), c.second);
    EXPECT_TRUE(second.HeadingLine);
    if (c.numbered) {
      // The page number is a second field of the heading line, so its code is checked only in the
      // numbered case.
      EXPECT_EQ(second.Codes[0][1], -(10500 + 720)) << "right-aligned across the rest of the width";
    }
  }
}

TEST(PageBreaks, ABlockThatWouldPassLine100StartsANewPageWithItsHeadings) {
  StartShortReport();
  Report.PageHeight = 5000;  // only the line limit can break
  std::snprintf(Header.Title, sizeof Header.Title, "Roster");
  std::snprintf(Header.Subtitle, sizeof Header.Subtitle, "Adults");
  std::snprintf(Header.Group, sizeof Header.Group, "Committee");
  std::snprintf(Column.Main.Text, sizeof Column.Main.Text, "Name");
  Column.Main.Codes[0] = -400;
  StartPage(0, true);
  const int headings = Page.Lines;
  AddBodyLines(1, 95 - headings);
  ASSERT_EQ(Page.Lines, 95);
  Lines block;
  for (int n = 0; n < 10; ++n) block.Body(100 + n);
  // 95 and 10 would make 105 lines, over the limit of 100. The whole block moves to the next page
  // instead of being split after five lines.
  EXPECT_EQ(block.Build(), 10);
  ASSERT_TRUE(EndReport(false));
  const REPORT_PAGE second = ReadPage(1);
  EXPECT_EQ(LineText(second, 1), "Roster");
  EXPECT_EQ(LineText(second, 3), "Adults");
  EXPECT_EQ(LineText(second, 5), "Name");
  EXPECT_EQ(LineText(second, 7), "Committee");
  EXPECT_EQ(second.Lines, headings + 10);
  EXPECT_EQ(LineText(second, headings), "Member 100\t1000");
}

TEST(PageBreaks, TrailingNewlinesBecomeEmptyLines) {
  StartShortReport();
  StartPage(0, true);
  const int before = Page.Lines;
  Lines().Add("Notes\n\n", {-400}).Build();
  // The text and its two newlines make three lines out of one entry. With the two lines at the top
  // that is five, and at 17 units each the height is 85.
  EXPECT_EQ(Page.Lines, before + 3);
  EXPECT_EQ(LineText(Page, before), "Notes");
  EXPECT_EQ(LineText(Page, before + 1), "");
  EXPECT_EQ(Page.Codes[before + 2][0], EMPTY_LINE_CODE);
  EXPECT_EQ(Page.Height, 2 * 17 + 3 * 17) << "heading line, blank line and the three lines";
}

TEST(PageBreaks, ABlockEndingInBlankLinesFitsWhereItsTextFits) {
  StartShortReport();
  StartPage(0, true);
  AddBodyLines(1, 14);  // with the heading and its blank line, one line is left
  ASSERT_EQ(LinesOnPage(BODY_FONT, -1, 0), 1);
  // The entries make one text line, one empty line and two more from "\n", four in all. Only the
  // text has to fit in the single line left; the blank ones may run past the page end.
  Lines().Body(15).Add("", {1}).Add("\n", {1}).Build();
  EXPECT_EQ(Report.PagesWritten, 1) << "no break";
  EXPECT_EQ(Page.Lines, 16 + 4);
  EXPECT_EQ(LinesOnPage(BODY_FONT, -1, 0), 0) << "overfull, never negative";
  EXPECT_EQ(LinesOnPage(TITLE_FONT, BODY_FONT, 3), 0);
}

TEST(PageBreaks, BlocksLongerThanAPageContinueOnTheNext) {
  StartShortReport();
  Report.PageHeight = 5000;
  StartPage(0, true);
  Lines block;
  for (int n = 0; n < 99; ++n) block.Body(n);
  // The newline replaces the terminator, so the byte after it must already be zero. The block now
  // needs 100 lines, though Build still returns its 99 entries.
  block.text[98][std::strlen(block.text[98])] = '\n';
  EXPECT_EQ(block.Build(), 99);
  Lines().Body(99).Build();
  ASSERT_TRUE(EndReport(false));
  ASSERT_EQ(Report.PagesWritten, 2);
  const REPORT_PAGE first = ReadPage(0), second = ReadPage(1);
  // Two heading lines and members 0 to 97 fill the 100 lines. Member 98 and its blank line move to
  // page two, followed by member 99.
  EXPECT_EQ(first.Lines, 100);
  EXPECT_EQ(LineText(first, 99), "Member 97\t970");
  // the heading line, its blank line, the rest of the block, the next line
  EXPECT_EQ(second.Lines, 2 + 2 + 1);
  EXPECT_EQ(LineText(second, 2), "Member 98\t980");
  EXPECT_EQ(LineText(second, 4), "Member 99\t990");
  EXPECT_EQ(first.Height + second.Height, 105 * 17);
}

TEST(PageBreaks, UpperColumnHeadersBorrowMainCodesForTheirOwnFields) {
  StartShortReport();
  std::snprintf(Column.Upper.Text, sizeof Column.Upper.Text, "A\tB\tC");
  std::snprintf(Column.Upper2.Text, sizeof Column.Upper2.Text, "D");
  std::snprintf(Column.Main.Text, sizeof Column.Main.Text, "1\t2\t3\t4");
  Column.Upper.Codes[1] = 10;  // columns, no font
  const int32_t main[] = {-100, -200, -3300, -400};
  std::copy(std::begin(main), std::end(main), Column.Main.Codes);
  StartPage(0, true);
  const int first = 2;  // after the heading line and its blank line
  EXPECT_EQ(LineText(Page, first), "A\tB\tC");
  // The first field has no code and borrows -100, to which font 8 is added: -8100. The second
  // keeps its own 10 and becomes 8010. The third borrows -3300, which already has a font and stays
  // unchanged. There is no fourth field, so its code is 0.
  const int32_t upper[] = {-8100, 8010, -3300, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Page.Codes[first][i], upper[i]) << i;
  EXPECT_EQ(Page.Codes[first + 1][0], -8100) << "one field: the shared row again";
  // The main row gets font 2 where none was given, so -100 becomes -2100, while -3300 again keeps
  // its own.
  const int32_t lowest[] = {-2100, -2200, -3300, -2400};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Page.Codes[first + 2][i], lowest[i]) << i;
  EXPECT_EQ(Header.ColumnLine, first + 2);
}

}  // namespace
