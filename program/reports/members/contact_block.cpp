/*
 * Finds a block's height, counting rows from 0: four lines from row 1 with lastRow 3 need 4 rows.
 */
#include "program/reports/members/contact_block.h"

#include <algorithm>

int ContactRows(int fixedRows, std::initializer_list<CONTACT_COLUMN> columns) {
  int rows = fixedRows;
  for (const CONTACT_COLUMN& column : columns)
    if (column.lines > 0) rows = std::max(rows, std::min(column.firstRow + column.lines, column.lastRow + 1));
  return rows;
}
