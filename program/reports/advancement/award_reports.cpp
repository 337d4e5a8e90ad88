/*
 * Prints a matrix of one award's requirements against a program's scouts, and collects award
 * histories to print in paired columns. BuildAwardMatrix takes its layout from the program or from
 * PlainLayout, sets up the columns, then walks the scout index once per squad, or once in all when
 * sorting alphabetically. The AWARD_PROGRAM callbacks share state: date answers for the record
 * that read loaded last. CAwardHistory stands apart from that path and keeps three lists that are
 * matched by position.
 */
#include "program/reports/advancement/award_reports.h"

#include "library/foundation/date8.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kLabelChars = 30;
constexpr int kDefaultColumnChars = 1;
constexpr int kLegendNumberChars = 5, kLegendTextChars = 40;

CString Line(const AWARD_PROGRAM& program, int line) { return FieldText(program.lines[line], 40); }

// The part before the tab, and the part after it.
CString NumberPart(const CString& line) {
  // A line without a tab counts wholly as the number, and TextPart gives nothing for it, so legend
  // headings land in the number column.
  const int tab = line.Find('\t');
  return tab < 0 ? line : line.Left(tab);
}
CString TextPart(const CString& line) {
  const int tab = line.Find('\t');
  return tab < 0 ? CString() : line.Mid(tab + 1);
}

// Requirement columns head with their numbers; the last line is the
// completion ("Complete", "BOR").
AWARD_LAYOUT PlainLayout(const AWARD_PROGRAM& program, int award) {
  AWARD_LAYOUT layout;
  layout.title = FieldText(program.names[award], 20);
  layout.legend.push_back("\n" + layout.title);
  // Both ends are included. First 10 and last 13 make four columns: 10 to 12 headed by their
  // numbers, 13 by the award's entry in lastHeads.
  const int first = program.firstLine[award], last = program.lastLine[award];
  for (int line = first; line <= last; ++line) {
    layout.heads.push_back(line < last ? RequirementNumber(Line(program, line)) : CString(program.lastHeads[award]));
    layout.cells.push_back(line);
    layout.legend.push_back(Line(program, line));
  }
  return layout;
}

void SetupAwardColumns(const AWARD_LAYOUT& layout, MATRIX_HEADS heads) {
  SetupMatrixTable(kLabelChars, static_cast<int>(layout.heads.size()), kDefaultColumnChars, heads);
  for (size_t column = 0; column < layout.heads.size(); ++column)
    SetMatrixHead(static_cast<int>(column), layout.heads[column]);
  for (int column : layout.rulesAfter) SetMatrixRuleAfter(column, 2);
}

void PrintLegend(const AWARD_LAYOUT& layout) {
  CListEntries numbers(kLegendTextChars + 10), texts(kLegendTextChars + 10);
  for (const CString& entry : layout.legend) {
    numbers.Add(NumberPart(entry));
    texts.Add(TextPart(entry));
  }
  BlankLine(1);
  PrintLists("", 2, false, {{&numbers, "", kLegendNumberChars}, {&texts, "", kLegendTextChars}});
}

bool PrintAwardRow(const AWARD_PROGRAM& program, const AWARD_LAYOUT& layout, int slot, CMatrixRows& row) {
  // Must come before the date calls below, which depend on this record. On failure no row is
  // begun.
  if (!program.read(slot)) return false;
  row.AddRow(ScoutIndex.GetName(slot, true));
  for (size_t column = 0; column < layout.cells.size(); ++column)
    if (!program.date(layout.cells[column]).IsEmpty()) row.SetCell(static_cast<int>(column), "X");
  row.Print();
  return true;
}

}  // namespace

CString RequirementNumber(const CString& line) {
  // Cuts at whichever mark comes first, so "1.\tShip Admission Ceremony" gives "1"; a line with
  // neither is kept whole.
  const int end = line.FindOneOf("\t.");
  return end < 0 ? line : line.Left(end);
}

CString ShortAwardDate(const CString& date, bool placeholders) {
  return date.IsEmpty() || IsDateText(date) ? CDate8().Display(date, placeholders, 0) : date;
}

bool BuildAwardMatrix(const AWARD_PROGRAM& program, const AWARD_MATRIX_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, program.title);
  StartPage(0, true);
  const AWARD_LAYOUT layout = program.layout ? program.layout(choices.award) : PlainLayout(program, choices.award);
  BlankLine(1);
  SetupAwardColumns(layout, choices.heads);

  const bool bySquad = choices.sortMode == 1;
  // By squad the head waits for the first scout who qualifies, so a squad without any prints
  // nothing.
  if (!bySquad) PrintMatrixHead(layout.title);
  // In alphabetical order the range 0 to 0 just runs the loop once. All squads means 0 to
  // UNIT_PATROLS inclusive.
  int first = 0, last = 0;
  if (bySquad) {
    if (choices.patrol < 0) last = UNIT_PATROLS;
    else first = last = choices.patrol;
  }
  CMatrixRows row(1);
  bool printedAny = false;
  for (int group = first; group <= last; ++group) {
    int printed = 0;
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      if (program.programFlag[slot] == 0 || !ScoutFilter.Passes(slot, false)) continue;
      if (bySquad && UnitInfo.Patrol[slot] != group) continue;
      if (bySquad && printed == 0) PrintMatrixHead(FieldText(UnitInfo.PatrolName[group]));
      // Ends this group only; the outer loop goes on with the next squad.
      if (!PrintAwardRow(program, layout, slot, row)) break;
      ++printed;
    }
    if (bySquad && printed == 0) continue;
    printedAny = printedAny || printed > 0;
    // Squads sharing pages are parted by two blank lines. Alphabetical lists and separate pages go
    // on to a legend and form feed of their own.
    if (bySquad && !choices.separatePages) {
      BlankLine(2);
      continue;
    }
    if (choices.includeLegend) PrintLegend(layout);
    FormFeed(0, false, false);
  }
  // Squads that share their pages share one legend at the end.
  if (bySquad && !choices.separatePages && printedAny && choices.includeLegend) PrintLegend(layout);
  return FinishReport();
}

CAwardHistory::CAwardHistory(int numberChars, int textChars)
    : m_numberChars(numberChars), m_textChars(textChars), m_numbers(40), m_texts(40), m_dates(9) {}

void CAwardHistory::AddHeading(const CString& name) {
  m_numbers.Add("\n" + name);
  // Empty entries keep the three lists the same length.
  m_texts.Add(CString());
  m_dates.Add(CString());
}

void CAwardHistory::AddLine(const char* line, const CString& textSuffix, const CString& date) {
  const CString text = FieldText(line, 40);
  m_numbers.Add(NumberPart(text));
  m_texts.Add(TextPart(text) + textSuffix);
  m_dates.Add(ShortAwardDate(date, true));
}

void CAwardHistory::AddItem(const CString& text, const CString& date) {
  m_numbers.Add(CString());
  m_texts.Add(text);
  // Unlike AddLine, an empty date stays empty here instead of showing placeholders.
  m_dates.Add(date.IsEmpty() ? CString() : CDate8().Display(date, false, 0));
}

void CAwardHistory::PadTo(int count) {
  m_numbers.PadTo(count);
  m_texts.PadTo(count);
  m_dates.PadTo(count);
}

void CAwardHistory::Print() {
  // The count of m_numbers can stand for all three lists because the add methods and PadTo change
  // them together.
  PrintListCols("", 2, true, 2, m_numbers.Count(), m_numbers.Data(), m_numbers.Size(), "", m_numberChars,
                m_texts.Data(), m_texts.Size(), "", m_textChars, m_dates.Data(), m_dates.Size(), "", 0);
}
