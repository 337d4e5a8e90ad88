// Mailing labels placed row by row on label sheets, and envelopes.
#pragma once

constexpr int LABEL_LINE_CHARS = 60;
constexpr int LABEL_LINES = 6;  // most lines a label holds
using LabelLines = char[][LABEL_LINE_CHARS];

// Places the next label of the sheet (lines per label lines); a row goes to
// the page when it is complete. flush adds an incomplete last row instead
// (EndReport does). clear empties the caller's lines; centre centres them.
void PrintLabel(LabelLines label, bool clear, bool flush, bool centre);
// One envelope page: the return address (empty lines left out) at the top
// and the address from the middle of the width, about halfway down.
void PrintEnvelope(const char* return1, const char* return2, const char* return3, const char* return4,
                   const char* return5, LabelLines address, int lines);
