/*
 * Prepares the shared Table for reports of members against columns, then prints its head, rows and
 * totals. SetupMatrixTable comes first because it resets Table; heads and rules follow, then
 * PrintMatrixHead, then the rows. CMatrixRows takes its column count and widths from Table when it
 * prints, and CMatrixCounts prints its totals as a one-row CMatrixRows.
 */
#include "program/reports/advancement/report_matrix.h"

#include <algorithm>
#include <cstring>

#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#include "program/records/record_text.h"

namespace {

constexpr int kLabelFont = 1;

// One entry of a table row is taken by the label, which leaves TABLE_COLUMNS - 1 for columns.
int Columns() { return std::clamp<int>(Table.Columns, 0, TABLE_COLUMNS - 1); }

}  // namespace

int MatrixPaper(int columns, bool portraitOnly) { return !portraitOnly && columns > MATRIX_PORTRAIT_COLUMNS ? 1 : 0; }

void SetupMatrixTable(int labelChars, int columns, int largestChars, MATRIX_HEADS heads) {
  ResetTable();
  columns = std::clamp(columns, 0, TABLE_COLUMNS - 1);
  Table.RowLabelWidth = labelChars;
  SetTableWidth(labelChars, columns, largestChars);
  Table.Columns = columns;
  Table.Vertical = heads == HEADS_VERTICAL;
}

void SetMatrixHead(int column, const CString& head) { CopyText(Table.Heading[column], head); }

void SetMatrixRuleAfter(int column, int style) { Table.Rule[column] = style; }

void PrintMatrixHead(const CString& title) {
  CopyText(Table.RowHeading, title);
  PrintTableHeader(false);
}

CMatrixRows::CMatrixRows(int capacity) : m_capacity(capacity), m_cells(new TableRow[capacity]()) {}

bool CMatrixRows::AddRow(const CString& label) {
  if (m_rows >= m_capacity) return false;
  CopyText(m_cells[m_rows][0], label);
  ++m_rows;
  return true;
}

// The label sits at index 0, so column k is stored at k + 1. A call before the first AddRow, or
// with a column out of range, is ignored.
void CMatrixRows::SetCell(int column, const char* text) {
  if (m_rows > 0 && column >= 0 && column < TABLE_COLUMNS - 1) CopyText(m_cells[m_rows - 1][column + 1], text);
}

void CMatrixRows::Print(int labelFont, int cellFont) {
  TableData(m_cells.get(), m_rows, labelFont, cellFont, true, false, Columns(), Table.RowLabelWidth, Table.Width,
            true);
  m_rows = 0;
}

void CMatrixCounts::PrintSummary(const char* label) {
  CMatrixRows row(1);
  row.AddRow(label);
  for (size_t k = 0; k < m_counts.size(); ++k) {
    CString count;
    count.Format("%d", m_counts[k]);
    row.SetCell(static_cast<int>(k), count);
  }
  row.Print(kLabelFont);
  std::fill(m_counts.begin(), m_counts.end(), 0);
}
