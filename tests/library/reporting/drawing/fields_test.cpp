// Fields drawn from their layout codes: shrinking of wide pages, alignment
// insets, squeezed and turned text, rules, pictures, zoom and the lines a
// page leaves undrawn.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/msgbox.h"
#include "tests/library/reporting/drawing/report_pages_test.h"

namespace {

using namespace drawing_test;
using namespace report_test;

// Hand-built report pages go into the page file, are drawn by CReportDrawing on a recorded page
// picture, and the recorded text and line calls are checked. The tests share the global Report and
// Page: a report is started first, since it sets the fonts and margins, then NewPage clears Page,
// lines are added, and WritePage stores them before anything is drawn. Pages are written by an
// index from 0 and drawn by a number from 1, so WritePage(0) is read back as page 1. At 100
// percent one unit is one pixel, so an expected x is the left margin plus the widths of the fields
// before it.
constexpr int kLeft = 75, kTop = 25;  // the default report's margins

int32_t TextCode(int sub, int font, int width) { return LayoutCode(CODE_TEXT, sub, font, width); }
int32_t Graphic(int sub, int thickness, int width) { return LayoutCode(CODE_GRAPHIC, sub, thickness, width); }

// A widest line of 900 on 720 printable units scales widths by 720 / 900, so a body field of 450
// becomes 360 and "Two" starts at 75 + 360 = 435. Heading and fixed font fields of the same 450
// keep it, and their neighbours start at 525.
TEST(DrawPage, PageWiderThanPrintableIsShrunkExceptFixedFontsAndHeadingLine) {
  StartShortReport();
  ASSERT_EQ(GetPageWidth(100, true), 720);
  NewPage(900);
  // The flag belongs to the page but concerns its first line, so the line added next is the one
  // treated as the heading. It has to be set before WritePage, because drawing works from the
  // stored page.
  Page.HeadingLine = true;
  AddLine({{"Date", TextCode(TEXT_LEFT, HEADING_FONT, 450)}, {"Heading", TextCode(TEXT_LEFT, HEADING_FONT, 100)}});
  AddLine({{"One", TextCode(TEXT_LEFT, BODY_FONT, 450)}, {"Two", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  AddLine({{"Fixed", TextCode(TEXT_LEFT, FIXED_FONT, 450)}, {"After", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  // This field is as wide as the printable area, and shrinking it would leave it at 576. It stays
  // at 720 instead, which puts "Tail" at 795.
  AddLine({{"Full", TextCode(TEXT_LEFT, BODY_FONT, 720)}, {"Tail", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  EXPECT_EQ(Find(calls, "Heading").at.x, kLeft + 450) << "the heading line keeps its widths";
  EXPECT_EQ(Find(calls, "Two").at.x, kLeft + 720 * 450 / 900);
  EXPECT_EQ(Find(calls, "After").at.x, kLeft + 450) << "font 9 is never shrunk";
  EXPECT_EQ(Find(calls, "Tail").at.x, kLeft + 720) << "a field of the printable width keeps it";
}

TEST(DrawPage, HeadingLineCarriesTheLegendsAndLinesStepDown) {
  StartShortReport();
  // The report's legend shows on the first page alone, while a page's own legend shows on each of
  // the two. They are joined to the heading text with three blanks between, in the order report,
  // then page.
  std::snprintf(Report.Legend, sizeof Report.Legend, "Draft");
  for (int page : {0, 1}) {
    NewPage();
    Page.HeadingLine = true;
    std::snprintf(Page.Legend, sizeof Page.Legend, "Pack %d", page + 1);
    AddLine({{"11/14/23", TextCode(TEXT_LEFT, HEADING_FONT, 720)}});
    AddLine({{"Body", TextCode(TEXT_LEFT, BODY_FONT, 720)}});
    WritePage(page);
  }
  CReportDrawing drawing;
  const auto first = Drawn(drawing, 1);
  EXPECT_EQ(Find(first, "11/14/23   Draft   Pack 1").at, CPoint(kLeft, kTop));
  // lfHeight is negative, as it gives a character height, so the sum is negated to get a distance
  // down the page. The step is taken from the heading font because that is the line being left.
  const int step = -(Report.Font[HEADING_FONT].lfHeight + Report.LineSpacing);
  EXPECT_EQ(Find(first, "Body").at, CPoint(kLeft, kTop + step));
  const auto second = Drawn(drawing, 2);
  // Find reports a failure when no drawn text equals this one exactly, so the call is itself the
  // check that "Draft" is gone from page two.
  Find(second, "11/14/23   Pack 2");
}

TEST(DrawPage, LineTextIsSplitAtTabsIntoTheCodedFieldsWithoutTrailingBlanks) {
  // Each line as the page file holds it: the texts drawn and where, a field
  // 100 units wide; an empty field draws nothing but takes its room.
  const struct {
    const char* text;
    int fields;
    std::vector<std::pair<const char*, int>> drawn;  // text, field it starts
  } cases[] = {
      {"Able  \tBaker", 2, {{"Able", 0}, {"Baker", 1}}},
      {"\t\tCharlie", 3, {{"Charlie", 2}}},
      {"Dog\t", 3, {{"Dog", 0}}},
      {"Easy\tFox\tGeorge", 2, {{"Easy", 0}, {"Fox", 1}}},
      {"  How  \t   ", 2, {{"  How", 0}}},
      {"", 1, {}},
  };
  for (const auto& c : cases) {
    StartShortReport();
    NewPage();
    // The text is stored directly rather than through AddLine, which ties one text to one code.
    // Here the two may differ in number: "George" has no third code and is dropped, and "Dog"
    // leaves two coded fields empty.
    std::snprintf(Page.Text[0], REPORT_LINE_CHARS, "%s", c.text);
    for (int i = 0; i < c.fields; ++i) Page.Codes[0][i] = TextCode(TEXT_LEFT, BODY_FONT, 100);
    // AddLine would have moved both counts on. Lines from DataEnd onwards are not drawn, so a
    // DataEnd left at 0 would leave the page empty.
    Page.Lines = Page.DataEnd = 1;
    WritePage(0);
    CReportDrawing drawing;
    const auto texts = Texts(Drawn(drawing, 1));
    // This must stop the test on a mismatch, since the loop below indexes the expected list by the
    // number of texts drawn.
    ASSERT_EQ(texts.size(), c.drawn.size()) << c.text;
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.drawn[i].first) << c.text;
      // "Charlie" follows two empty fields of 100 units and so starts at 75 + 200 = 275.
      EXPECT_EQ(texts[i].at.x, kLeft + 100 * c.drawn[i].second) << c.text;
    }
  }
}

TEST(DrawPage, AlignmentInsetsAndCentring) {
  StartShortReport();
  NewPage();
  AddLine({{"Right", TextCode(TEXT_RIGHT, BODY_FONT, 200)},
           {"Flush", TextCode(TEXT_RIGHT_FLUSH, BODY_FONT, 200)},
           {"Mid", TextCode(TEXT_CENTER, BODY_FONT, 200)}});
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  // The right edge is the drawn x plus the measured width. Plain right alignment stops 16 units
  // short of the field's end, at 259, while the flush kind ends exactly on it, at 475.
  EXPECT_EQ(Find(calls, "Right").at.x + Width(BODY_FONT, "Right"), kLeft + 200 - 16);
  EXPECT_EQ(Find(calls, "Flush").at.x + Width(BODY_FONT, "Flush"), kLeft + 400);
  EXPECT_EQ(Find(calls, "Mid").at.x, kLeft + 400 + (200 - Width(BODY_FONT, "Mid")) / 2);
}

TEST(DrawPage, TooWideTextIsSqueezedToTheWidestCharactersThatFit) {
  StartShortReport();
  NewPage();
  const char* text = "Woodbadge Wilderness Survival";
  // Width takes its font from Report.Font, so it can measure only after the report has been
  // started. The field then gets three quarters of that width, too little for the text at its
  // natural size.
  const int natural = Width(BODY_FONT, text);
  AddLine({{text, TextCode(TEXT_LEFT, BODY_FONT, natural * 3 / 4)}, {"Next", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  const Text squeezed = Find(calls, text);
  int narrow = 0;
  ASSERT_EQ(std::sscanf(squeezed.line.GetString() + squeezed.line.Find(" narrow "), " narrow %d", &narrow), 1)
      << squeezed.line.GetString();
  EXPECT_GT(narrow, 0);
  // A squeezed font's character width has to be above zero and no greater than the font's height.
  // The following field still starts where the coded width ends, whatever the squeeze made of the
  // text.
  EXPECT_LE(narrow, -Report.Font[BODY_FONT].lfHeight);
  EXPECT_EQ(Find(calls, "Next").at.x, kLeft + natural * 3 / 4);
  EXPECT_TRUE(RecordedMessageBoxes().empty()) << "a squeeze that fits is not told";
}

TEST(DrawPage, TextThatNeverFitsIsToldOnceAfterDrawingAndNotBelowFullSize) {
  StartShortReport();
  NewPage();
  AddLine({{"Eagle Scout Court of Honor", TextCode(TEXT_LEFT, BODY_FONT, 4)}});
  WritePage(0);
  CReportDrawing drawing;
  // Four units cannot hold this text at any squeeze. The first drawing is at 50 percent, where a
  // misfit is not noted, so the report call after it has nothing to tell.
  Drawn(drawing, 1, 50);
  drawing.ReportDrawingProblems();
  EXPECT_TRUE(RecordedMessageBoxes().empty()) << "half size does not tell";
  for (int paint = 0; paint < 3; ++paint) Drawn(drawing, 1);
  EXPECT_TRUE(RecordedMessageBoxes().empty()) << "never from inside the drawing";
  // The answer is queued before the call that opens the box. Three paints have met the same
  // misfit, yet one box comes up, and the second call finds nothing left to tell.
  QueueMessageBoxAnswer(IDOK);
  drawing.ReportDrawingProblems();
  drawing.ReportDrawingProblems();
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to fit data into available space:\n\n\tEagle Scout Court of Honor");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Data Error");
  Drawn(drawing, 1);
  drawing.ReportDrawingProblems();
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u) << "once per report";
}

TEST(DrawPage, MissingPictureIsToldOnceAfterDrawing) {
  StartShortReport();
  NewPage();
  const CString missing = JoinPath(MakeTempFolder("pictures"), "gone.jpg");
  // A picture field carries its file path as the field's text. The temporary folder holds no such
  // file, but the field still takes its 120 units, so "After" starts at 195 on both paints.
  AddLine({{missing, LayoutCode(CODE_GRAPHIC, PICTURE_SQUARE, 0, 120)}, {"After", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  WritePage(0);
  CReportDrawing drawing;
  for (int paint = 0; paint < 2; ++paint) EXPECT_EQ(Find(Drawn(drawing, 1), "After").at.x, kLeft + 120);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  QueueMessageBoxAnswer(IDOK);
  drawing.ReportDrawingProblems();
  drawing.ReportDrawingProblems();
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to open '" + missing + "'.");
}

TEST(DrawPage, TurnedTextIsCentredInItsColumnAndLimitedToIt) {
  StartShortReport();
  NewPage();
  AddLine({{"Q", TextCode(TEXT_TURNED, BODY_FONT, 40)}, {"W", TextCode(TEXT_TURNED, BODY_FONT, 10)}});
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  const int height = -Report.Font[BODY_FONT].lfHeight;
  const Text q = Find(calls, "Q");
  // Upward, as the bottom-aligned table headings read (and the PDF turns them).
  EXPECT_NE(q.line.Find(" turned 90"), -1) << q.line.GetString();
  // Once the text is turned, its font height lies across the column, so centring uses the height
  // and not the text's length. The 10 unit column below forces the height down to 10 - 2 = 8,
  // recorded as -8.
  EXPECT_EQ(q.at.x, kLeft + (40 - height) / 2);
  const Text w = Find(calls, "W");
  EXPECT_NE(w.line.Find(" -8 "), -1) << "font height limited to the width less 2: " << w.line.GetString();
}

TEST(DrawPage, RulesLieOnTheirEdgesAndRunToTheMarginWhereverTheSheetIs) {
  StartShortReport();
  NewPage();
  AddLine({{"Name", TextCode(TEXT_LEFT, BODY_FONT, 100)},
           {"", Graphic(RULE_BOTTOM, 1, 50)},
           {"", Graphic(RULE_TOP, 3, 50)},
           {"", Graphic(RULE_MIDDLE, 1, 0)}});
  WritePage(0);
  CReportDrawing drawing;
  // The offset is added to every device position, as when the sheet is not at the corner of the
  // surface. With it the printable area starts at 30 + 75 = 105 across and 40 + 25 = 65 down.
  const CPoint origin(30, 40);
  const auto calls = Drawn(drawing, 1, 100, origin);
  const int h = -Report.Font[BODY_FONT].lfHeight;
  const int left = origin.x + kLeft, top = origin.y + kTop;
  std::vector<CString> lines;
  for (const CString& call : calls)
    if (call.Find("line ") == 0) lines.push_back(call);
  ASSERT_EQ(lines.size(), 3u);
  CString expected;
  expected.Format("line %d,%d-%d,%d 1 000000", left + 100, top + h, left + 150, top + h);
  EXPECT_EQ(lines[0], expected);
  expected.Format("line %d,%d-%d,%d 3 000000", left + 150, top, left + 200 - 2, top);
  EXPECT_EQ(lines[1], expected) << "a thick rule's right end is pulled back";
  // A rule coded with width 0 runs on to the right margin. That margin has to move with the sheet:
  // 105 + 720 = 825, not 795.
  expected.Format("line %d,%d-%d,%d 1 000000", left + 200, top + h / 2, left + 720, top + h / 2);
  EXPECT_EQ(lines[2], expected) << "to the right margin of the sheet drawn at an offset";
}

TEST(DrawPage, ZoomScalesPositionsFontsAndPens) {
  StartShortReport();
  NewPage();
  AddLine({{"Left", TextCode(TEXT_LEFT, BODY_FONT, 100)}, {"", Graphic(RULE_BOTTOM, 2, 100)}});
  AddLine({{"Below", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  WritePage(0);
  CReportDrawing drawing;
  const auto full = Drawn(drawing, 1, 100);
  const auto big = Drawn(drawing, 1, 400);
  const Text a = Find(full, "Below"), b = Find(big, "Below");
  EXPECT_EQ(b.at.x, 4 * a.at.x);
  EXPECT_EQ(b.at.y, 4 * a.at.y);
  CString height;
  height.Format(" %d ", 4 * Report.Font[BODY_FONT].lfHeight);
  EXPECT_NE(Find(big, "Left").line.Find(height), -1) << Find(big, "Left").line.GetString();
  bool thickPen = false;
  // A recorded line call ends with its pen width and colour, so this looks for width 8, which is 2
  // units at 400 percent.
  for (const CString& call : big) thickPen |= call.Find("line ") == 0 && call.Find(" 8 000000") != -1;
  EXPECT_TRUE(thickPen) << "pen width 2 at 400%";
}

TEST(DrawPage, PicturesWithoutPathAdvanceAndLinesAfterTheLastDataAreLeftOut) {
  StartShortReport();
  NewPage();
  AddLine({{"", LayoutCode(CODE_GRAPHIC, PICTURE_SQUARE, 0, 120)}, {"Beside", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  AddLine({{"Column header left at the foot", TextCode(TEXT_LEFT, COLUMN_FONT, 400)}});
  // AddLine counted both lines as data. Setting DataEnd back to 1 turns the second into a line
  // after the last data, and it must happen before the page is written.
  Page.DataEnd = 1;
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  EXPECT_EQ(Find(calls, "Beside").at.x, kLeft + 120);
  EXPECT_EQ(Texts(calls).size(), 1u) << "the header after the last data is not drawn";
}

TEST(DrawPage, LabelRowsStartAtTheirLabelsTop) {
  SetTestClock(1700000000);
  FileDir[0][0] = 0;
  report_test::AcceptLabelStart();
  ASSERT_TRUE(StartDefaultReport(0, 3, 30));
  ASSERT_TRUE(Report.LabelReport);
  NewPage();
  for (int i = 0; i < 6; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "Line %d", i);
    AddLine({{text, TextCode(TEXT_LEFT, LABEL_FONT, 200)}});
  }
  WritePage(0);
  CReportDrawing drawing;
  const auto calls = Drawn(drawing, 1);
  EXPECT_EQ(Find(calls, "Line 3").at.y, Report.TopMargin + Report.LabelHeight);
  EXPECT_GT(Find(calls, "Line 1").at.y, Find(calls, "Line 0").at.y);
}

TEST(DrawPage, KeptFitsDrawExactlyWhatMeasuringAgainDraws) {
  StartShortReport();
  NewPage(1000);
  for (int i = 0; i < 12; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "Troop %d summer camp at Lake Owasippe", i);
    // Alignment changes with i % 3, the font with odd and even i, and the width grows from 150 to
    // 370. With a widest line of 1000 the page is shrunk too, so kept fits must match across all
    // these cases.
    AddLine({{text, TextCode(i % 3, i % 2 ? BODY_FONT : COLUMN_FONT, 150 + 20 * i)}, {"9", TextCode(TEXT_RIGHT, BODY_FONT, 60)}});
  }
  WritePage(0);
  CReportDrawing kept, measured;
  measured.m_keepFits = false;
  // One drawing goes through all three zooms, so a fit kept for one size must not be used at the
  // next.
  for (int zoom : {50, 100, 250}) {
    const auto first = Drawn(kept, 1, zoom);
    EXPECT_EQ(Drawn(kept, 1, zoom), first) << "from the kept fits";
    EXPECT_EQ(Drawn(measured, 1, zoom), first);
  }
}

TEST(DrawPage, UnreadablePageIsNotDrawn) {
  StartShortReport();
  NewPage();
  AddLine({{"Only", TextCode(TEXT_LEFT, BODY_FONT, 100)}});
  WritePage(0);
  CReportDrawing drawing;
  CDC dc;
  DocumentRequest request;
  request.kind = DocumentKind::Picture;
  // The surface is set up by hand because Drawn expects DrawPage to succeed. Only page 1 was
  // written, so page 5 cannot be read: DrawPage returns false and shows its box at once, without
  // waiting for ReportDrawingProblems.
  dc.AttachSurface(OpenDocument(request));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(drawing.DrawPage(5, &dc, 100, CPoint()));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to read report file.\n\nReport Aborted");
}

}  // namespace
