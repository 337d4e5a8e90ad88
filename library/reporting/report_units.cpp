/*
 * Turns lengths given as characters, percentages of the page or tenths of a point into units,
 * unpacks the layout codes of a report line, and adds those codes up to line widths and block
 * heights. Widths are positive and heights negative, so the taller of two heights is the smaller
 * number. Page and font figures are read from the shared Report settings at each call, so a stored
 * result goes stale when they change.
 */
#include "library/reporting/report_units.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "library/reporting/report_layouts.h"

int CharsToInches(int chars) {
  // A negative count is a width already in units: -37 gives 37, while 37 columns give 296. The cap
  // keeps wide fields within three width digits: 125 columns would be 1000 and become 999.
  if (chars < 0) return -chars;
  return std::min(8 * chars, 999);
}

int InchesToChars(int units, bool) { return units / 8; }

int CharsPerLine() { return GetPageWidth(100, true) / 8; }

int GetColSpacing(int columns, int used) { return columns ? (CharsPerLine() - used) / columns : 0; }

namespace {

// A positive code gives its width in characters, a negative one in units.
int CodeWidth(int32_t code) {
  const int width = std::abs(code) % 1000;
  return code > 0 ? CharsToInches(width) : width;
}

}  // namespace

void GetCodes(int32_t code, int& width, int& font, int& subKind, int& kind) {
  // 12030 gives kind 0, sub-kind 1, font 2 and width 8 × 30 = 240; -12030 differs only in its
  // width, 30.
  const int magnitude = std::abs(code);
  kind = magnitude / 100000;
  subKind = magnitude / 10000 % 10;
  font = magnitude / 1000 % 10;
  width = CodeWidth(code);
}

bool EndOfCodes(int32_t code) {
  const int magnitude = std::abs(code);
  return magnitude / 100000 == 0 && magnitude % 1000 == 0;
}

int GetPageWidth(int percent, bool withinMargins) {
  if (!withinMargins) return percent * Report.PageWidth / 100;
  const int printable = Report.PageWidth - Report.LeftMargin - Report.RightMargin;
  // The width digits of a layout code stop at 999.
  if (percent == 100) return std::min(printable, 999);
  return percent * printable / 100;
}

int GetPageHeight(int percent, bool withinMargins) {
  if (!withinMargins) return percent * Report.PageHeight / 100;
  return percent * (Report.PageHeight - Report.TopMargin - Report.BottomMargin) / 100;
}

// An inch has 720 tenths of a point, and adding half of that rounds to the nearest unit: 10 points
// give (100 × 100 + 360) / 720 = 14, returned as -14.
LONG ReportFontHeight(int tenths) { return -((tenths * 100 + 360) / 720); }

int FontLineHeight(int font) { return Report.Font[font].lfHeight + Report.LineSpacing; }

int GetLineInfo(const int32_t* codes, int& fields) {
  int height = 0;
  bool turned = false;
  fields = 0;
  for (; fields < REPORT_LINE_CODES && !EndOfCodes(codes[fields]); ++fields) {
    int width, font, subKind, kind;
    GetCodes(codes[fields], width, font, subKind, kind);
    if (subKind == TEXT_TURNED) turned = true;
    if (kind == CODE_TEXT)
      height = std::min<int>(height, Report.Font[font].lfHeight);
    else if (subKind == PICTURE_SQUARE)
      height = -width;
    else if (subKind == PICTURE_WIDE)
      height = -(width * 450 / 675);
  }
  if (turned && Report.TurnedSpacing) height += Report.LineSpacing;
  return height;
}

void GetLineWidth(const int32_t* codes, int& widest) {
  constexpr int kRun = 8;
  static_assert(REPORT_LINE_CODES % kRun == 0);
  int sum = 0;
  // Most of a line's codes are unused zeros, which have no width: runs of
  // them are passed over whole (every line of a report comes here).
  for (int run = 0; run < REPORT_LINE_CODES; run += kRun) {
    int32_t any = 0;
    for (int i = run; i < run + kRun; ++i) any |= codes[i];
    if (any == 0) continue;
    for (int i = run; i < run + kRun; ++i)
      if (codes[i] != 0) sum += CodeWidth(codes[i]);
  }
  widest = std::max(widest, sum);
}

int TrailingNewlines(const char* text, int& length) {
  length = static_cast<int>(strnlen(text, REPORT_LINE_CHARS));
  int newlines = 0;
  while (length > 0 && text[length - 1] == '\n') {
    --length;
    ++newlines;
  }
  return newlines;
}

int GetBlockHeight(const char (*lines)[600], const int32_t (*codes)[200], int count, int& trailingBlank) {
  const int blank = FontLineHeight(BODY_FONT);
  int total = 0;
  trailingBlank = 0;
  for (int i = 0; i < count; ++i) {
    int fields, length;
    const int newlines = TrailingNewlines(lines[i], length);
    const int height = GetLineInfo(codes[i], fields) + Report.LineSpacing;
    total += height;
    // A line with text restarts the blank tail, and its own trailing newlines then begin a new
    // one. With height and blank both -17, a text line ending in one newline and then an empty
    // line give a total of -51 and a tail of -34.
    trailingBlank = length == 0 ? trailingBlank + height : 0;
    total += newlines * blank;
    trailingBlank += newlines * blank;
  }
  return total;
}
