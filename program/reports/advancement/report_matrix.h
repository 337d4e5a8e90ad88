// Table reports of members against chosen columns (merit badges, awards,
// requirements): the paper they take, the table's row labels, column widths,
// heads and rules, the rows of one member and the summary row of counts.
#pragma once
#include <memory>
#include <vector>

#include "library/reporting/tables.h"
#include "platform/cstring.h"

// More columns than this print across a landscape page.
constexpr int MATRIX_PORTRAIT_COLUMNS = 40;

// The "Table Headers" choice: heads turned for printing, or written across
// for saving to a file. Every dialog opens with the first.
enum MATRIX_HEADS { HEADS_VERTICAL = 0, HEADS_HORIZONTAL = 1 };

// The paper of BeginReport: landscape above 40 columns unless portraitOnly.
int MatrixPaper(int columns, bool portraitOnly);

// Starts the table afresh: row labels labelChars wide, each column as wide
// as largestChars or its share of the page beside the labels, whichever is
// smaller, and the heads' direction.
void SetupMatrixTable(int labelChars, int columns, int largestChars, MATRIX_HEADS heads);
// The head of column k (0-based).
void SetMatrixHead(int column, const CString& head);
// The rule after column k (0-based) drawn in the style (0 the plain rule);
// sets columns apart as groups.
void SetMatrixRuleAfter(int column, int style);
// Prints the table head with its title in the label column (empty: none);
// later pages repeat it.
void PrintMatrixHead(const CString& title);

// The rows of one member, printed together on one page with a rule below.
class CMatrixRows {
 public:
  explicit CMatrixRows(int capacity);
  // Begins a row with its label; false when full.
  bool AddRow(const CString& label);
  // The cell of column k (0-based) in the row begun last.
  void SetCell(int column, const char* text);
  // Prints the rows begun so far with the label in labelFont and the cells
  // in cellFont; the rows are empty afterwards.
  void Print(int labelFont = 0, int cellFont = 0);

 private:
  int m_capacity;
  int m_rows = 0;
  std::unique_ptr<TableRow[]> m_cells;
};

// Per column, how many members a summary row counts.
class CMatrixCounts {
 public:
  explicit CMatrixCounts(int columns) : m_counts(static_cast<size_t>(columns), 0) {}
  void Count(int column) { ++m_counts[static_cast<size_t>(column)]; }
  // The row: label in the label font, each count as a number, a rule below;
  // the counts start again from 0.
  void PrintSummary(const char* label);

 private:
  std::vector<int> m_counts;
};
