/*
 * Fills label sheets row by row and lays out envelope pages. PrintLabel joins neighbouring labels
 * in Row, separated by tabs, and passes the row to BuildReportLines once it is complete.
 * Report.LabelsPlaced, taken against the labels across and down, tells whether a label begins a
 * row, completes it or ends the sheet. PrintEnvelope does without Row and writes a page of its
 * own.
 */
#include "library/reporting/labels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "library/reporting/line_builder.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

namespace {

constexpr int kMostAcross = 4;  // positions that get a field of their own
constexpr int kSheetWidth = 850;

// The row of labels being filled; it lasts for the whole label report.
struct LABEL_ROW {
  char text[LABEL_LINES][REPORT_LINE_CHARS];
  int32_t codes[LABEL_LINES][REPORT_LINE_CODES];
};
LABEL_ROW Row;

int LinesPerLabel() { return std::clamp<int>(Report.LinesPerLabel, 0, LABEL_LINES); }

void StartRow(LabelLines label, bool centre) {
  Row = LABEL_ROW{};
  const int across = std::min<int>(Report.LabelsAcross, kMostAcross);
  int32_t codes[kMostAcross];
  for (int p = 0; p < across; ++p)
    codes[p] = LayoutCode(CODE_TEXT, centre ? TEXT_CENTER : TEXT_LEFT, LABEL_FONT, Report.LabelWidth);
  // A row wider than the sheet is narrowed at its last label.
  const int row = Report.LabelsAcross * Report.LabelWidth + Report.LeftMargin + Report.RightMargin;
  // Four labels of 206 with margins of 25 on each side come to 874, so the last one gets 850 - 50
  // - 618 = 182.
  if (row > kSheetWidth && !centre && across > 0)
    codes[across - 1] = LayoutCode(CODE_TEXT, TEXT_LEFT, LABEL_FONT,
                                   kSheetWidth - Report.LeftMargin - Report.RightMargin -
                                       (Report.LabelsAcross - 1) * Report.LabelWidth);
  for (int i = 0; i < LinesPerLabel(); ++i) {
    std::copy(codes, codes + across, Row.codes[i]);
    // The precision stops the copy after 60 characters, even when a label line fills its array
    // without a terminator.
    std::snprintf(Row.text[i], REPORT_LINE_CHARS, "%.*s", LABEL_LINE_CHARS, label[i]);
  }
}

void AddToRow(LabelLines label) {
  for (int i = 0; i < LinesPerLabel(); ++i) {
    const size_t length = std::strlen(Row.text[i]);
    // The text is cut at the room left, so a long row loses its end instead of running into the
    // next line.
    std::snprintf(Row.text[i] + length, REPORT_LINE_CHARS - length, "\t%.*s", LABEL_LINE_CHARS, label[i]);
  }
}

}  // namespace

void PrintLabel(LabelLines label, bool clear, bool flush, bool centre) {
  const int across = std::max<int>(Report.LabelsAcross, 1);
  if (!flush) {
    if (Report.LabelsPlaced % across == 0)
      StartRow(label, centre);
    else
      AddToRow(label);
    ++Report.LabelsPlaced;
  }
  const bool complete = Report.LabelsPlaced % across == 0;
  // Prints a row just completed or, on flush, one left incomplete. With three across and seven
  // labels placed, flush prints the row holding the seventh; with six placed that row is already
  // out and flush adds nothing.
  if (complete != flush) BuildReportLines(Row.text, Row.codes, LinesPerLabel(), true);
  if (clear) std::memset(label, 0, sizeof label[0] * static_cast<size_t>(LinesPerLabel()));
  // Sheets end after across × down labels; single labels come 11 to a page.
  const int sheet = across > 1 ? across * Report.LabelsDown : 11;
  // A flush places no label, so it must not end the same sheet a second time.
  if (!flush && sheet > 0 && Report.LabelsPlaced % sheet == 0) {
    EndPage();
    StartPage(0, true);
  }
}

void PrintEnvelope(const char* return1, const char* return2, const char* return3, const char* return4,
                   const char* return5, LabelLines address, int lines) {
  const int W = GetPageWidth(100, true);
  char text[1][REPORT_LINE_CHARS];
  int32_t codes[1][REPORT_LINE_CODES];
  StartPage(0, true);
  for (const char* line : {return1, return2, return3, return4, return5}) {
    if (!line || !line[0]) continue;
    CLineBuilder(text[0], codes[0]).Field(line, LayoutCode(CODE_TEXT, TEXT_LEFT, LABEL_FONT, W));
    BuildReportLines(text, codes, 1, true);
  }
  // One blank line separates the addresses even if the loop adds none. Each turn of the loop
  // raises the lines used and lowers the lines left until they meet, for example 5 used and 45
  // left at about 25.
  BlankLine(1);
  // About halfway down the room that is left.
  while (Page.Lines < LinesOnPage(BODY_FONT, -1, 0)) BlankLine(1);
  for (int i = 0; i < lines; ++i) {
    CLineBuilder line(text[0], codes[0]);
    line.Field("", LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, W / 2));
    line.Field({address[i], strnlen(address[i], LABEL_LINE_CHARS)}, LayoutCode(CODE_TEXT, TEXT_LEFT, LABEL_FONT, W / 2));
    BuildReportLines(text, codes, 1, true);
  }
  EndPage();
}
