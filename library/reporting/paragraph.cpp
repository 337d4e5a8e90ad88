#include "library/reporting/paragraph.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "library/foundation/string_utils.h"
#include "library/reporting/report_text.h"
#include "library/reporting/report_units.h"

namespace {

constexpr int kMostChars = 598;  // of one line's text

bool IsSpace(char c) { return c == ' '; }
bool EndsLine(char c) { return c == '\n' || c == '\r'; }

// A line may end before a space or line end, or after a hyphen, comma or
// period (the mark stays on the line it ends).
bool MayBreak(const char* text, int length) {
  return IsSpace(text[length]) || EndsLine(text[length]) || std::strchr("-,.", text[length - 1]) != nullptr;
}

bool Fits(const char* text, int length, int room) { return ReportTextWidth(BODY_FONT, text, length) <= room; }

// How many characters of text (at most limit, none past a line end) go on a
// line room units wide; at least one, so that wrapping always moves on.
int TakeLine(const char* text, int limit, int room) {
  int n = 0;
  while (n < limit && text[n] && !EndsLine(text[n])) ++n;
  if (n == 0 || Fits(text, n, room)) return n;
  // Widths grow with the prefix: find the longest prefix that fits.
  int fits = 0, over = n;
  while (over - fits > 1) {
    const int mid = (fits + over) / 2;
    (Fits(text, mid, room) ? fits : over) = mid;
  }
  for (int length = fits; length > 0; --length)
    if (MayBreak(text, length)) return length;
  return std::max(fits, 1);
}

}  // namespace

int BuildParagraph(int maxLines, int& lineCount, const char* text, ReportLineTexts lines, ReportLineCodes codes,
                   const char* label, int labelWidth, int indent, bool doubleSpacing, int width) {
  CString name = RemoveChars(label ? label : "", ":", "");
  if (!name.IsEmpty()) name += ":";
  const int laterLabel = CharsToInches(labelWidth);
  const int firstLabel = name.IsEmpty() ? laterLabel : std::max(CharsToInches(name.GetLength() + 1), laterLabel);
  const char* rest = text ? text : "";
  bool first = true;
  while (lineCount < maxLines && *rest) {
    const int labelColumn = first ? firstLabel : laterLabel;
    const int room = width == 0 ? GetPageWidth(100, true) - labelColumn - CharsToInches(indent)
                                : CharsToInches(width) - labelColumn;
    char* line = lines[lineCount];
    int32_t* code = codes[lineCount];
    std::memset(line, 0, REPORT_LINE_CHARS);
    std::memset(code, 0, sizeof(int32_t) * REPORT_LINE_CODES);
    int fields = 0;
    if (indent) {
      code[fields++] = indent;
      std::strcat(line, "\t");
    }
    if (first && !name.IsEmpty()) {
      code[fields++] = LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, labelColumn);
      std::strcat(line, name);
      std::strcat(line, "\t");
    } else if (laterLabel) {
      code[fields++] = LayoutCode(CODE_TEXT, TEXT_LEFT, HEADING_FONT, laterLabel);
      std::strcat(line, "\t");
    }
    code[fields] = LayoutCode(CODE_TEXT, TEXT_LEFT, FIXED_FONT, std::max(room, 1));
    // Room for the text, a line feed of double spacing and the terminator.
    const int used = static_cast<int>(std::strlen(line));
    const int limit = std::min(kMostChars, REPORT_LINE_CHARS - 2 - used);
    const int taken = TakeLine(rest, limit, std::max(room, 0));
    std::strncat(line, rest, static_cast<size_t>(taken));
    rest += taken;
    if (rest[0] == '\r') ++rest;
    if (rest[0] == '\n') ++rest;
    while (IsSpace(*rest)) ++rest;
    if (doubleSpacing && *rest) std::strcat(line, "\n");
    ++lineCount;
    first = false;
  }
  return lineCount;
}
