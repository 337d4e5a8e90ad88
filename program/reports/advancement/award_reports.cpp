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
constexpr int kHistoryNumberChars = 6, kHistoryTextChars = 32;

CString Line(const AWARD_PROGRAM& program, int line) { return FieldText(program.lines[line], 40); }

// The part before the tab, and the part after it.
CString NumberPart(const CString& line) {
  const int tab = line.Find('\t');
  return tab < 0 ? line : line.Left(tab);
}
CString TextPart(const CString& line) {
  const int tab = line.Find('\t');
  return tab < 0 ? CString() : line.Mid(tab + 1);
}

// Requirement columns head with the number up to its tab or point; the last
// line is the completion ("Complete", "BOR").
void SetupAwardColumns(const AWARD_PROGRAM& program, int award, MATRIX_HEADS heads, const char* lastHead) {
  const int first = program.firstLine[award], last = program.lastLine[award];
  SetupMatrixTable(kLabelChars, last - first + 1, kDefaultColumnChars, heads);
  for (int line = first; line < last; ++line) {
    const CString text = Line(program, line);
    const int end = text.FindOneOf("\t.");
    SetMatrixHead(line - first, end < 0 ? text : text.Left(end));
  }
  SetMatrixHead(last - first, lastHead);
}

void PrintLegend(const AWARD_PROGRAM& program, int award) {
  CListEntries numbers(kLegendTextChars + 10), texts(kLegendTextChars + 10);
  numbers.Add("\n" + FieldText(program.names[award], 20));
  texts.Add(CString());
  for (int line = program.firstLine[award]; line <= program.lastLine[award]; ++line) {
    numbers.Add(NumberPart(Line(program, line)));
    texts.Add(TextPart(Line(program, line)));
  }
  BlankLine(1);
  PrintLists("", 2, false, {{&numbers, "", kLegendNumberChars}, {&texts, "", kLegendTextChars}});
}

bool PrintAwardRow(const AWARD_PROGRAM& program, int award, int slot, CMatrixRows& row) {
  if (!program.read(slot)) return false;
  row.AddRow(ScoutIndex.GetName(slot, true));
  for (int line = program.firstLine[award]; line <= program.lastLine[award]; ++line)
    if (!program.date(line).IsEmpty()) row.SetCell(line - program.firstLine[award], "X");
  row.Print();
  return true;
}

}  // namespace

bool BuildAwardMatrix(const AWARD_PROGRAM& program, const AWARD_MATRIX_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, program.title);
  StartPage(0, true);
  const int award = choices.award;
  const CString awardName = FieldText(program.names[award], 20);
  BlankLine(1);
  SetupAwardColumns(program, award, choices.heads, program.lastHeads[award]);

  const bool bySquad = choices.sortMode == 1;
  if (!bySquad) PrintMatrixHead(awardName);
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
      if (!PrintAwardRow(program, award, slot, row)) break;
      ++printed;
    }
    if (bySquad && printed == 0) continue;
    printedAny = printedAny || printed > 0;
    if (bySquad && !choices.separatePages) {
      BlankLine(2);
      continue;
    }
    if (choices.includeLegend) PrintLegend(program, award);
    FormFeed(0, false, false);
  }
  // Squads that share their pages share one legend at the end.
  if (bySquad && !choices.separatePages && printedAny && choices.includeLegend) PrintLegend(program, award);
  return FinishReport();
}

CAwardHistory::CAwardHistory() : m_numbers(40), m_texts(40), m_dates(9) {}

void CAwardHistory::AddHeading(const CString& name) {
  m_numbers.Add("\n" + name);
  m_texts.Add(CString());
  m_dates.Add(CString());
}

void CAwardHistory::AddLine(const char* line, const CString& textSuffix, const CString& date) {
  const CString text = FieldText(line, 40);
  m_numbers.Add(NumberPart(text));
  m_texts.Add(TextPart(text) + textSuffix);
  // A special entry ("Waived") prints as stored.
  m_dates.Add(date.IsEmpty() || IsDateText(date) ? CDate8().Display(date, true, 0) : date);
}

void CAwardHistory::AddItem(const CString& text, const CString& date) {
  m_numbers.Add(CString());
  m_texts.Add(text);
  m_dates.Add(date.IsEmpty() ? CString() : CDate8().Display(date, false, 0));
}

void CAwardHistory::PadTo(int count) {
  m_numbers.PadTo(count);
  m_texts.PadTo(count);
  m_dates.PadTo(count);
}

void CAwardHistory::Print() {
  PrintListCols("", 2, true, 2, m_numbers.Count(), m_numbers.Data(), m_numbers.Size(), "", kHistoryNumberChars,
                m_texts.Data(), m_texts.Size(), "", kHistoryTextChars, m_dates.Data(), m_dates.Size(), "", 0);
}
