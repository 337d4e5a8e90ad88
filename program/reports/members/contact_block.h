// A member's contact block: the columns of his lines (phones, address,
// parents, positions) merged row by row under his name line, so that a
// row is printed only when some column has a line for it.
#pragma once
#include <initializer_list>

// One column of the block: how many lines it has, and the rows it fills,
// its first line at firstRow and none past lastRow.
struct CONTACT_COLUMN {
  int lines;
  int firstRow;
  int lastRow;
};

// The rows the block prints: at least fixedRows, and down to the last row
// any column puts a line in.
int ContactRows(int fixedRows, std::initializer_list<CONTACT_COLUMN> columns);
