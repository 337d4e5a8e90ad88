// Widths of report text as the screen measures it, in hundredths of an inch.
// Word wrapping measures many prefixes of the same texts, so widths are kept
// until a report font changes.
#pragma once

// Width in units of the first length characters of text in a report font.
int ReportTextWidth(int font, const char* text, int length);
