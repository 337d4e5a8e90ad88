// Report units and layout codes. Lengths are hundredths of an inch; a
// character column counts 8 units. A layout code describes one field of a
// line: |code| = kind × 100000 + sub-kind × 10000 + font × 1000 + width;
// negative codes give the width in units, positive ones in columns.
#pragma once
#include <cstdint>

#include "platform/wintypes.h"

// Layout code kinds and sub-kinds.
constexpr int CODE_TEXT = 0, CODE_GRAPHIC = 1;
constexpr int TEXT_LEFT = 0, TEXT_RIGHT = 1, TEXT_CENTER = 2, TEXT_TURNED = 3, TEXT_RIGHT_FLUSH = 4;
constexpr int RULE_BOTTOM = 0, RULE_TOP = 1, RULE_MIDDLE = 2, RULE_VERTICAL = 3, PICTURE_SQUARE = 4,
              PICTURE_WIDE = 5;
constexpr int EMPTY_LINE_CODE = 1;  // text, font 0, one column

// A code from its parts, width in units (the negative form).
constexpr int32_t LayoutCode(int kind, int subKind, int font, int width) {
  return -(kind * 100000 + subKind * 10000 + font * 1000 + width);
}

int CharsToInches(int chars);
int InchesToChars(int units, bool flag = false);
int CharsPerLine();
int GetColSpacing(int columns, int used);
// Unpacks a code; the width comes back in units.
void GetCodes(int32_t code, int& width, int& font, int& subKind, int& kind);
// The codes of a line end at the first one whose kind and width are both 0.
bool EndOfCodes(int32_t code);

int GetPageWidth(int percent, bool withinMargins);
int GetPageHeight(int percent, bool withinMargins);

// A report font's LOGFONT height (negative units) for a size in tenths of a point.
LONG ReportFontHeight(int tenths);
// Height of a line of the font with the report's line spacing (negative units).
int FontLineHeight(int font);

// Height of one line (negative, without the line spacing) and its count of fields.
int GetLineInfo(const int32_t* codes, int& fields);
// Raises widest to the sum of the widths of all 200 codes.
void GetLineWidth(const int32_t* codes, int& widest);
// Newlines at the end of a line text (each stands for an empty line of its
// own); length gets the text's length without them.
int TrailingNewlines(const char* text, int& length);
// Height of a block (negative, with spacing and trailing newlines) and of the
// blank lines at its end.
int GetBlockHeight(const char (*lines)[600], const int32_t (*codes)[200], int count, int& trailingBlank);
