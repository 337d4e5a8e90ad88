// Word-wrapped paragraphs with an optional label in front of the first line.
#pragma once
#include <cstdint>

#include "library/reporting/page_composition.h"

// Wraps text into lines[lineCount …] (at most up to maxLines), measured in the
// body font: lines break after a word, a hyphen, a comma or a period, and at
// line feeds. The label (one colon is added) stands before the first line and
// labelWidth characters of room before the others; indent characters of room
// before every line; width 0 runs to the right margin. doubleSpacing puts an
// empty line after each line but the last. Returns the new line count; the
// caller hands the lines to BuildReportLines.
int BuildParagraph(int maxLines, int& lineCount, const char* text, ReportLineTexts lines, ReportLineCodes codes,
                   const char* label, int labelWidth, int indent, bool doubleSpacing, int width);
