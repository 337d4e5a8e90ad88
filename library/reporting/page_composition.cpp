/*
 * Composes report pages line by line in Page and repeats the headings kept in Header and Column on
 * each new page. BuildReportLines is the way in for data and headings alike: it measures a block,
 * breaks the page if the block does not fit, and copies the lines. A break runs StartPage, whose
 * headings come back through BuildReportLines; Page.Started stays false meanwhile, so they cannot
 * break the page again. Headings stay in force until they are reset, and those marked until data
 * are dropped once data has followed them. Line heights are negative numbers, while Page.Height
 * counts the used height upwards.
 */
#include "library/reporting/page_composition.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "library/foundation/messages.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"
#include "library/reporting/tables.h"

namespace {

// One line built by the engine itself (headings, blank lines).
struct HEADING_LINE {
  char text[1][REPORT_LINE_CHARS] = {};
  int32_t codes[1][REPORT_LINE_CODES] = {};
};

int AddHeadingLine(const char* text, std::initializer_list<int32_t> codes, bool data = false) {
  HEADING_LINE line;
  std::snprintf(line.text[0], REPORT_LINE_CHARS, "%s", text);
  std::copy(codes.begin(), codes.end(), line.codes[0]);
  return BuildReportLines(line.text, line.codes, 1, data);
}

int Printable() { return GetPageWidth(100, true); }

void MarkData() {
  if (Page.HasData) return;
  Page.HasData = true;
  // Taken before the line is copied, so it is the index of the first data line on the page.
  Page.FirstData = Page.Lines;
}

// Copies one line into the page. A page holds 100 lines: a block longer than
// what is left continues on the next page instead of running past the page.
void CopyLine(const char* text, int length, const int32_t* codes, int height, bool data) {
  if (Page.Lines == REPORT_PAGE_LINES && Page.Started) {
    BreakPage();
    // The rest of a data block lands on the new page, which therefore has data too.
    if (data) MarkData();
  }
  // While the headings of a page are still being printed no break is possible; further lines are
  // left out, which also keeps the index below within the page.
  if (Page.Lines == REPORT_PAGE_LINES) return;
  GetLineWidth(codes, Page.Widest);
  std::memcpy(Page.Codes[Page.Lines], codes, sizeof Page.Codes[0]);
  std::memset(Page.Text[Page.Lines], 0, REPORT_LINE_CHARS);
  std::memcpy(Page.Text[Page.Lines], text, length);
  ++Page.Lines;
  // The height is negative, so a line of -17 raises the used height by 17.
  Page.Height -= height;
}

// Drops a heading shown only until data once a data block followed the line
// where it was printed.
void EndUntilData() {
  // A reset heading carries the line REPORT_PAGE_LINES, past the last index, so data on a page
  // that is not full does not drop a heading before it was printed.
  if (Header.SubtitleUntilData && Header.SubtitleLine <= Page.DataEnd) {
    // A title without blank lines of its own takes over those of the dropped heading, so later
    // pages keep a space before the data.
    if (Header.TitleBlanks == 0) Header.TitleBlanks = Header.SubtitleBlanks;
    ResetSubtitle();
  }
  if (Header.GroupUntilData && Header.GroupLine <= Page.DataEnd) {
    if (Header.TitleBlanks == 0) Header.TitleBlanks = Header.GroupBlanks;
    ResetGroup();
  }
  if (Column.UntilData && Header.ColumnLine <= Page.DataEnd) ResetColumns();
}

// Prints a heading that must not print again when its own line breaks the
// page: it is empty while its line is added.
template <size_t N>
void PrintHeld(char (&heading)[N], int32_t code, const char* format = "%s") {
  char held[N];
  std::memcpy(held, heading, N);
  // If adding the line breaks the page, StartPage finds the heading empty and skips it; the line
  // then follows on the new page once.
  heading[0] = 0;
  // The extra characters make room for what the format adds, such as " (cont)".
  char line[N + 16];
  std::snprintf(line, sizeof line, format, held);
  AddHeadingLine(line, {code});
  std::memcpy(heading, held, N);
}

}  // namespace

void BreakPage() {
  EndPage();
  StartPage(0, true);
}

// Takes a block in two passes, first measuring all its lines and then copying them, so that a
// block is moved to the next page as a whole where it can be. Returns 0 when the report is aborted
// or the block is empty.
int BuildReportLines(ReportLineTexts lines, ReportLineCodes codes, int count, bool data) {
  if (ReportAborted() || count <= 0) return 0;
  int added = 0;
  for (int i = 0; i < count; ++i) {
    int length;
    added += 1 + TrailingNewlines(lines[i], length);
    // A length equal to the array size means there is no terminator. The report stops here before
    // any line of the block is copied.
    if (length == REPORT_LINE_CHARS) {
      AbortReport("Report line exceeds maximum length. If this is a matrix style report, try generating the report "
                  "with fewer columns.");
      return 0;
    }
  }
  int trailing;
  const int height = GetBlockHeight(lines, codes, count, trailing);
  // The headings of a fresh page stay on it, and a page without data is not
  // kept, so breaking either would only skip a page number.
  const bool full = Page.Lines + added > REPORT_PAGE_LINES ||
                    (Report.CheckHeight && Page.Height - height + trailing > GetPageHeight(100, true));
  // The trailing part of the block does not count against the page: with 980 used of 1000, a
  // height of -34 and trailing -17, the sum is 980 + 34 - 17 = 997 and the block still fits.
  if (full && Page.Started && Page.HasData) {
    BreakPage();
    // Whatever was moved counts as data on the new page, even a heading or a blank line.
    data = true;
  }
  // A block with no height beyond its trailing part does not make the page one with data.
  if (data && height < trailing) MarkData();

  const int blank = FontLineHeight(BODY_FONT);
  const int32_t empty[REPORT_LINE_CODES] = {EMPTY_LINE_CODE};
  for (int i = 0; i < count; ++i) {
    int length, fields;
    const int newlines = TrailingNewlines(lines[i], length);
    CopyLine(lines[i], length, codes[i], GetLineInfo(codes[i], fields) + Report.LineSpacing, data);
    // Each newline at the end of a text becomes a blank line in the height of the body font.
    for (int n = 0; n < newlines; ++n) CopyLine("", 0, empty, blank, data);
  }
  if (data) {
    Page.DataEnd = Page.Lines;
    EndUntilData();
  }
  // The caller's arrays come back empty and ready for the next block. Whoever needs the text again
  // must pass a copy, as PrintColHeader does.
  std::memset(lines, 0, sizeof lines[0] * count);
  std::memset(codes, 0, sizeof codes[0] * count);
  return count;
}

void BlankLine(int count) {
  for (int i = 0; i < count; ++i) {
    HEADING_LINE line;
    line.codes[0][0] = EMPTY_LINE_CODE;
    BuildReportLines(line.text, line.codes, 1, false);
  }
}

void StartPage(int pageNumber, bool printHeaders) {
  ++Report.PagesWritten;
  ++Report.PhysicalPage;
  // Label sheets carry no headings; counting the page is all they need.
  if (Report.LabelReport) return;
  // Zero counts on from the last page, so page 4 is followed by 5; a positive number starts from
  // there.
  if (Report.NumberPages) Report.PageNumber = pageNumber > 0 ? pageNumber : Report.PageNumber + 1;
  const int W = Printable();
  Page.PhysicalPage = Report.PhysicalPage;
  Page.Widest = W;

  bool headed = false;
  if (Report.PageNumber > 1) {
    char line[REPORT_LINE_CHARS + 32];
    std::snprintf(line, sizeof line, "%s\t(Page %d)", Header.Date, Report.PageNumber);
    AddHeadingLine(line, {LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, 500),
                          LayoutCode(CODE_TEXT, TEXT_RIGHT, HEADING_FONT, W - 500)});
    Page.HeadingLine = headed = true;
  } else if (Header.Date[0]) {
    AddHeadingLine(Header.Date, {LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, 500)});
    Page.HeadingLine = headed = true;
  }
  if (Page.BeginsSection && Header.PrintLetterhead) {
    AddHeadingLine(Header.Letterhead[0], {LayoutCode(CODE_TEXT, TEXT_RIGHT, HEADING_FONT, W)});
    for (int i = 1; i < 4; ++i)
      if (Header.Letterhead[i][0])
        AddHeadingLine(Header.Letterhead[i], {LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, W)});
    headed = true;
  }
  const int printed = PrintTitle() + PrintContinued() + PrintSubtitle();
  // The title, continued line and subtitle bring their own blank lines. Without them one is added,
  // so the date or letterhead does not touch what follows.
  if (headed && printed == 0) BlankLine(1);
  if (printHeaders) {
    PrintColHeader(false);
    PrintTableHeader(false);
  }
  PrintGroup();
  // Set last, since a page that has not started cannot be broken by its own headings.
  Page.Started = true;
}

int PrintTitle() {
  if (!Header.Title[0]) return 0;
  // The first title printed also names the report if it has no name yet.
  if (!Report.Name[0]) std::snprintf(Report.Name, sizeof Report.Name, "%s", Header.Title);
  PrintHeld(Header.Title, LayoutCode(CODE_TEXT, TEXT_CENTER, Header.TitleFont, Printable()));
  BlankLine(Header.TitleBlanks);
  if (Header.TitleOnce) ResetTitle();
  return 1;
}

int PrintContinued() {
  if (!Header.Continued[0]) return 0;
  PrintHeld(Header.Continued, LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, Printable()), "%s (cont)");
  BlankLine(Header.ContinuedBlanks);
  if (Header.ContinuedOnce) {
    if (Header.TitleBlanks == 0) Header.TitleBlanks = Header.ContinuedBlanks;
    ResetContinued();
  }
  return 1;
}

int PrintSubtitle() {
  if (!Header.Subtitle[0]) return 0;
  PrintHeld(Header.Subtitle, LayoutCode(CODE_TEXT, TEXT_CENTER, Header.SubtitleFont, Printable()));
  // Where it landed, also when its own line broke the page.
  Header.SubtitleLine = Page.Lines - 1;
  BlankLine(Header.SubtitleBlanks);
  return 1;
}

int PrintGroup(int* once) {
  // With once given, the group prints while the flag is not zero and then clears it, so a caller
  // can ask before each line and get the heading once. Null prints it each time.
  if ((once && *once == 0) || !Header.Group[0]) return 0;
  Header.GroupLine = Page.Lines;
  // Asks for room for the group line and one body line below it, so the heading is not left alone
  // at the foot of the page.
  if (Page.Started && LinesOnPage(Header.GroupFont, -1, 1) < 1) {
    // The new page prints the group among its headings.
    BreakPage();
  } else {
    // On a page without data a new group counts as data itself, while a continued one does not.
    const bool data = !Page.HasData && !Header.GroupContinues;
    if (AddHeadingLine(Header.Group, {LayoutCode(CODE_TEXT, TEXT_LEFT, Header.GroupFont, Printable())}, data))
      BlankLine(Column.Blanks);
  }
  if (once) *once = 0;
  return 1;
}

namespace {

int FieldCount(const char* text) { return 1 + static_cast<int>(std::count(text, text + strnlen(text, REPORT_LINE_CHARS), '\t')); }

// Codes without a font digit take the line's default font.
void DefaultFont(int32_t* codes, int font) {
  for (int i = 0; i < REPORT_LINE_CODES; ++i) {
    const int32_t code = codes[i];
    if (code == 0 || (code < 0 ? -code : code) / 1000 % 10 != 0) continue;
    // With font 2, a code of 25 becomes 2025 and -25 becomes -2025; 1025 has its font and stays.
    // Font 0 cannot be asked for here, as it reads as no font.
    codes[i] = code > 0 ? code + font * 1000 : code - font * 1000;
  }
}

}  // namespace

int PrintColHeader(bool asData) {
  char texts[3][REPORT_LINE_CHARS] = {};
  int32_t codes[3][REPORT_LINE_CODES] = {};
  int n = 0;
  for (const COLUMN_LINE* upper : {&Column.Upper, &Column.Upper2}) {
    if (!upper->Text[0]) continue;
    std::memcpy(texts[n], upper->Text, REPORT_LINE_CHARS);
    // Both upper lines use the codes of Column.Upper; a field without one takes the code of the
    // main column below it.
    std::memcpy(codes[n], Column.Upper.Codes, sizeof codes[n]);
    const int fields = std::min(FieldCount(upper->Text), REPORT_LINE_CODES);
    for (int i = 0; i < fields; ++i)
      if (codes[n][i] == 0) codes[n][i] = Column.Main.Codes[i];
    DefaultFont(codes[n], UPPER_COLUMN_FONT);
    ++n;
  }
  if (Column.Main.Text[0]) {
    std::memcpy(texts[n], Column.Main.Text, REPORT_LINE_CHARS);
    std::memcpy(codes[n], Column.Main.Codes, sizeof codes[n]);
    DefaultFont(codes[n], COLUMN_FONT);
    ++n;
  }
  if (n == 0) return 0;
  // The lines of the header stay together. When they do not fit, StartPage prints them on the new
  // page, so they must not be added here again.
  if (Page.Started && LinesOnPage(COLUMN_FONT, -1, Column.Blanks) < n) {
    BreakPage();
  } else {
    // The index of the last header line, which EndUntilData compares with the end of the data.
    if (Column.Main.Text[0]) Header.ColumnLine = Page.Lines + n - 1;
    BuildReportLines(texts, codes, n, asData);
    BlankLine(Column.Blanks);
  }
  return n;
}

int LinesOnPage(int font, int headerFont, int reserve) {
  const int line = FontLineHeight(font);
  // The font heights are negative, so adding them takes room away. With 1000 high, 900 used, a
  // body line of -17 and a reserve of 1, 83 are left, enough for 4 body lines.
  const int room = GetPageHeight(100, true) - Page.Height + reserve * FontLineHeight(BODY_FONT) +
                   (headerFont < 0 ? 0 : FontLineHeight(headerFont));
  if (line >= 0 || room <= 0) return 0;
  return room / -line;
}

void FormFeed(int pageNumber, bool keepColumns, bool keepSubtitle) {
  ResetContinued();
  ResetGroup();
  if (Header.SubtitleUntilData && !keepSubtitle) ResetSubtitle();
  if (Column.UntilData && !keepColumns) ResetColumns();
  if (!EndPage()) return;
  // The next section begins on a front side.
  if (Report.PhysicalPage % 2 == 1) ++Report.PhysicalPage;
  // Must stand between EndPage and StartPage, which reads it to decide on the letterhead.
  Page.BeginsSection = true;
  StartPage(pageNumber, keepColumns);
}

void ResetTitle() {
  Header.Title[0] = 0;
  Header.TitleBlanks = 1;
  Header.TitleOnce = false;
  Header.TitleFont = TITLE_FONT;
}

void ResetContinued() {
  Header.Continued[0] = 0;
  Header.ContinuedBlanks = 1;
  Header.ContinuedOnce = false;
}

void ResetSubtitle() {
  Header.Subtitle[0] = 0;
  Header.SubtitleBlanks = 1;
  Header.SubtitleUntilData = false;
  Header.SubtitleFont = SUBTITLE_FONT;
  Header.SubtitleLine = REPORT_PAGE_LINES;
}

void ResetGroup() {
  Header.Group[0] = 0;
  Header.GroupBlanks = 1;
  Header.GroupUntilData = false;
  Header.GroupFont = SUBTITLE_FONT;
  Header.GroupLine = REPORT_PAGE_LINES;
  Header.GroupContinues = 0;
}

void ResetColumns() {
  Column = COLUMN_HEADER{};
  Column.Blanks = 1;
  Header.ColumnLine = REPORT_PAGE_LINES;
}

void ResetPage() {
  Page = REPORT_PAGE{};
  // StartPage counts the page again, so the one thrown away is taken off first.
  --Report.PagesWritten;
  StartPage(0, true);
}
