#include "library/reporting/table_header.h"

#include "library/reporting/report_layouts.h"

void ResetTable() {
  Table = TABLE_HEADER{};
  for (int& align : Table.Align) align = 2;
  Table.Vertical = true;
}

// The table layouts fill this in; until they do, no report has a table heading.
void PrintTableHeader(bool) {}
