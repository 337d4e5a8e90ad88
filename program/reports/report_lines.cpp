/*
 * Gives report builders their common layout steps: column heads, blocks of lines, walks over the
 * scouts and the closing of a report. A CReportBlock gathers lines in memory until Print hands
 * them to page composition, while the walks go through ScoutIndex and leave the printing to
 * callbacks. Headings, notes and output names go into the shared Header and Report. BeginReport
 * empties both, so these calls belong after it and before EndReport.
 */
#include "program/reports/report_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/program_info.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/record_text.h"
#include "program/reports/report_start.h"

void SetColumnHeads(std::initializer_list<REPORT_COLUMN> columns) {
  COLUMN_LINE& line = Column.Main;
  CString text;
  int field = 0;
  for (const REPORT_COLUMN& column : columns) {
    // Tabs go only between heads, so the code at index n belongs to the n-th tab-separated field.
    if (field > 0) text += "\t";
    text += column.head;
    line.Codes[field++] = column.code;
  }
  CopyText(line.Text, text);
}

CReportBlock::CReportBlock(int capacity)
    : m_capacity(capacity),
      m_text(new char[capacity][REPORT_LINE_CHARS]()),
      m_codes(new int32_t[capacity][REPORT_LINE_CODES]()) {}

bool CReportBlock::Add(const CString& text, std::initializer_list<int32_t> codes) {
  return AddLine(text, codes.begin(), codes.size());
}

bool CReportBlock::Add(const CString& text, const std::vector<int32_t>& codes) {
  return AddLine(text, codes.data(), codes.size());
}

bool CReportBlock::AddLine(const CString& text, const int32_t* codes, size_t count) {
  if (m_count >= m_capacity || count > REPORT_LINE_CODES) return false;
  CopyText(m_text[m_count], REPORT_LINE_CHARS, text);
  // Print resets only the count, so a reused line still holds its former codes; those beyond the
  // new fields must be cleared.
  std::fill(m_codes[m_count], m_codes[m_count] + REPORT_LINE_CODES, 0);
  std::copy(codes, codes + count, m_codes[m_count]);
  ++m_count;
  return true;
}

int CReportBlock::AddParagraph(int maxLines, const char* text, const char* label, int labelWidth) {
  const int before = m_count;
  // The smaller limit keeps the paragraph inside the arrays. BuildParagraph moves m_count on, so
  // going from 4 to 7 returns 3.
  BuildParagraph(std::min(maxLines, m_capacity), m_count, text, m_text.get(), m_codes.get(), label, labelWidth, 0,
                 false, 0);
  return m_count - before;
}

void CReportBlock::Fill(const std::function<void(ReportLineTexts, ReportLineCodes, int&)>& formatter) {
  formatter(m_text.get(), m_codes.get(), m_count);
}

void CReportBlock::Paragraph(const CString& text, const char* label, int labelWidth) {
  AddParagraph(m_capacity, text, label, labelWidth);
}

int CReportBlock::Print(bool doubleSpace) {
  const int added = BuildReportLines(m_text.get(), m_codes.get(), m_count, true);
  // Emptying the block lets the builder fill it again for the next member. The blank line that
  // follows is not part of the returned number.
  m_count = 0;
  BlankLine(doubleSpace ? 1 : 0);
  return added;
}

void SetCountNote(int count, const char* word) {
  CString note;
  note.Format("( %d %s%s )", count, word, count == 1 ? "" : "s");
  CopyText(Report.Legend, note);
}

int RunScoutGroups(int first, int last, const SCOUT_GROUP_PASS& pass) {
  int printed = 0;
  for (int group = first; group <= last; ++group) {
    bool headed = false;
    int groupPrinted = 0;
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!pass.takes(group, slot)) continue;
      // A failed read or print leaves only this group's loop; the next group still starts its own
      // walk.
      if (!pass.read(slot)) break;
      if (!headed) {
        // Set even when the heading is empty, so that the previous group's text does not stay in
        // Header.Group.
        CopyText(Header.Group, pass.heading ? pass.heading(group) : CString());
        if (Header.Group[0]) PrintGroup();
        headed = true;
      }
      if (!pass.print(slot)) break;
      ++groupPrinted;
    }
    if (groupPrinted > 0) BlankLine(1);
    printed += groupPrinted;
  }
  // What follows the groups carries no group heading onto its pages.
  ResetGroup();
  return printed;
}

namespace {

constexpr int kTopRank = 7, kNoPatrolGroup = 24;

void WalkScoutGroup(const SCOUT_LIST_WALK& walk, int group, bool byPatrol) {
  CString heading;
  if (byPatrol) {
    heading = FieldText(UnitInfo.PatrolName[group]);
    // The last patrol number holds the scouts of no patrol: its name alone.
    if (group != kNoPatrolGroup) heading += " Patrol";
  } else {
    heading = FieldText(AdvancementDefinitions().RankName[group]);
  }
  bool first = true;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    if ((byPatrol ? UnitInfo.Patrol[slot] : ScoutIndex.Rank[slot]) != group) continue;
    // The heading waits for the first scout that qualifies, so a group without one prints nothing
    // here.
    if (first) {
      if (Page.HasData && !walk.doubleSpace) BlankLine(1);
      CopyText(Header.Group, heading);
      PrintGroup();
      first = false;
    }
    walk.print(slot);
  }
}

}  // namespace

void WalkScoutList(const SCOUT_LIST_WALK& walk) {
  if (walk.order != SCOUT_LIST_BY_NAME && walk.order != SCOUT_LIST_BY_BIRTH) {
    const bool byPatrol = walk.order == SCOUT_LIST_BY_PATROL;
    const int chosen = byPatrol ? walk.patrol : walk.rank;
    // Patrols run upwards from 0 to 24 and ranks downwards from 7 to 0. A single chosen group
    // makes first equal last, and the loop ends after one turn.
    int first = byPatrol ? 0 : kTopRank, last = byPatrol ? kNoPatrolGroup : 0;
    if (chosen != SELECT_ALL) first = last = chosen;
    const int step = first <= last ? 1 : -1;
    for (int group = first;; group += step) {
      if (!byPatrol || UnitInfo.PatrolName[group][0]) {
        WalkScoutGroup(walk, group, byPatrol);
        if (walk.groupPages) FormFeed(1, true, false);
      }
      if (group == last) break;
    }
    return;
  }
  std::vector<int> slots;
  std::vector<std::array<char, 9>> keys;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    // All reads happen before the first print, so ScoutData then holds the last scout read; print
    // must read its own slot if it needs the record. The grouped walk reads nothing at all.
    if (!ScoutData.Read(slot)) break;
    slots.push_back(slot);
    std::array<char, 9> key{};
    CopyText(key.data(), key.size(), walk.birthKey());
    keys.push_back(key);
  }
  std::vector<int> order(slots.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // The sort moves the positions in order along with the keys, while slots stays as it was. With
  // slots 5 and 9 and the later birth date first, order becomes 1, 0 and slot 9 prints before 5.
  // By name, the index order stands.
  if (walk.order == SCOUT_LIST_BY_BIRTH)
    ShellSort(StringAscending, static_cast<int>(slots.size()), keys.data(), 9, order.data(), sizeof(int));
  for (int i : order) walk.print(slots[i]);
}

bool FinishReport() { return EndReport(!ReportAborted()); }

void StartPerMemberReport(const char* code) {
  Report.PerMember = true;
  CopyText(Report.OutputName, code);
}

CScoutPages::CScoutPages(int slot) { SetScoutPageRecipients(slot); }

// Ending the section in the destructor covers every way out of the builder's scope, early returns
// included.
CScoutPages::~CScoutPages() { FormFeed(1, false, false); }

int MonthsToAge18(const CString& birthDate) {
  if (!IsDateText(birthDate)) return kMonthsTo18;
  const CString today = GetTodaysDate(false);
  CDate8 date;
  // The earlier date goes first in both calls. An age of 10 years 3 months is 123 months and gives
  // 93; a birth date two months ahead gives 218.
  if (std::strcmp(birthDate, today) <= 0) return kMonthsTo18 - date.ComputeMonths(birthDate, today);
  return kMonthsTo18 + date.ComputeMonths(today, birthDate);
}
