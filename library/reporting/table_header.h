// Framed tables: the table heading repeated at the top of every page.
#pragma once

// Clears Table: no columns, centred columns, vertical headings.
void ResetTable();
// Prints the table heading (nothing when the table has no columns).
void PrintTableHeader(bool asData);
