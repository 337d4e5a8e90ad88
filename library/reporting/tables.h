// Framed tables: a heading of one character per line and column (written
// across or turned), rows of cells between vertical rules, and a closing
// rule. The table heading repeats at the top of every page.
#pragma once
#include <cstdint>

constexpr int TABLE_CELL_CHARS = 100;
constexpr int TABLE_HEADING_ROWS = 50;
// A table row as builders fill it: cell 0 is the row label, cells 1 to 79 the columns.
using TableRow = char[80][TABLE_CELL_CHARS];

// Clears Table: no columns, centred columns, vertical headings.
void ResetTable();
// All column widths: positive in characters, negative in units; never
// narrower than a line of the heading font is high.
void SetTableWidth(int width);
// All column widths: the room beside the row labels shared by columns, at
// most maxChars characters each.
void SetTableWidth(int labelChars, int columns, int maxChars);
// All column alignments (a text sub-kind).
void SetTableAlignment(int subKind);
// The character, or a space for 0.
char GetColChar(char c);
// The top rule of a framed table heading.
void EncloseTableHeader();
// Prints the table heading (nothing when the table has no columns).
void PrintTableHeader(bool asData);
// Adds rows of cells between vertical rules, with a closing rule when asked;
// the cells are cleared. labelCode (characters plus font × 1000; 0: none)
// is the row-label column.
void TableData(TableRow cells[], int rows, int labelFont, int cellFont, bool closing, bool turned, int columns,
               int labelCode, const int32_t* widths, bool asData);
// The same without vertical rules.
void TableSectionHeader(TableRow cells[], int rows, int labelFont, int cellFont, bool closing, bool turned,
                        int columns, int labelCode, const int32_t* widths, bool asData);
