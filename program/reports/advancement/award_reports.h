// What the award reports of the Sea Scout and Varsity programs share: the
// matrix of one award's requirements against the program's scouts, with its
// legend, and the award history's three lists printed two across.
#pragma once
#include <functional>
#include <vector>

#include "program/reports/advancement/report_matrix.h"
#include "program/reports/members/list_entries.h"
#include "platform/cstring.h"

// How one award's matrix looks: its table title, column heads, the columns
// followed by a group rule, the lines whose dates fill the columns in order,
// and the legend entries (stored lines, headings "\n..." and "\t" spacers).
struct AWARD_LAYOUT {
  CString title;
  std::vector<CString> heads;
  std::vector<int> rulesAfter;
  std::vector<int> cells;
  std::vector<CString> legend;
};

// A program's awards as the definitions hold them: requirement lines
// ("1.\tShip Admission Ceremony"; an award's last line is its completion),
// and per award its first and last line and its name.
struct AWARD_PROGRAM {
  const char* title;            // the report's title
  const char (*lines)[40];
  const int32_t* firstLine;     // by award number
  const int32_t* lastLine;
  const char (*names)[20];
  const char* const* lastHeads;  // by award: the head of its last line's column
  const int32_t* programFlag;   // the scout index's flag of the program, by slot
  // Reads the scout's record of the program; false ends the group.
  std::function<bool(int slot)> read;
  // The date the record read last holds for a line.
  std::function<CString(int line)> date;
  int awards;  // the awards offered, 1 to awards
  // The award's name in the dialog's list.
  std::function<CString(int award)> choiceName;
  // The award's matrix; empty for the plain one (each line a column, the
  // last under lastHeads, the legend the award's whole block).
  std::function<AWARD_LAYOUT(int award)> layout;
};

// The requirement number of a line: its text up to the tab or point.
CString RequirementNumber(const CString& line);
// A requirement's date in the short form; a special entry ("Waived") as
// stored, an empty date as "__/__/__" with placeholders, else empty.
CString ShortAwardDate(const CString& date, bool placeholders);

struct AWARD_MATRIX_CHOICES {
  int award = 1;
  int sortMode = 0;  // 0 alphabetically, 1 by patrol (squad)
  int patrol = -1;   // by patrol: the patrol, -1 all
  int separatePages = 0;
  int includeLegend = 1;
  MATRIX_HEADS heads = HEADS_VERTICAL;
};

// Lays the matrix out: one row per scout with the program's flag who passes
// the member filter, "X" for each line of the award that has a date; false
// when it did not start or nothing qualified.
bool BuildAwardMatrix(const AWARD_PROGRAM& program, const AWARD_MATRIX_CHOICES& choices);

// A history's requirement numbers, texts and dates, printed two entries
// across: the first half of the entries forms the left column.
class CAwardHistory {
 public:
  explicit CAwardHistory(int numberChars = 6, int textChars = 32);
  // "\n" and the award's name: a heading that starts its column part.
  void AddHeading(const CString& name);
  // A requirement line split at its tab, the text optionally extended, and
  // the date in its short form ("__/__/__" when empty).
  void AddLine(const char* line, const CString& textSuffix, const CString& date);
  // One entry with a text and a date of its own (a pin), the date in its
  // short form or empty.
  void AddItem(const CString& text, const CString& date);
  void AddEmpty() { AddItem(CString(), CString()); }
  void PadTo(int count);
  int Count() const { return m_numbers.Count(); }
  // Prints the entries two across; the lists are empty afterwards.
  void Print();

 private:
  int m_numberChars, m_textChars;
  CListEntries m_numbers, m_texts, m_dates;
};
