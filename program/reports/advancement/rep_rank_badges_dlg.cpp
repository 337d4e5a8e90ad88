#include "program/reports/advancement/rep_rank_badges_dlg.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_ALPHABETICAL = 1770, IDC_BY_PATROL = 1771, IDC_PATROLS = 1772;
constexpr int IDC_SEPARATE_PAGES = 1773, IDC_AVERAGES = 1774, IDC_FROM = 1780, IDC_TO = 1781;

enum { SORT_ALPHABETICAL, SORT_BY_PATROL };
constexpr int kLabelChars = 30, kColumnChars = 10;
constexpr int kHeadFont = 1;

CString RankName(int rank) { return FieldText(AdvancementDefinitions().RankName[rank]); }

// The rank names as a row printed like the table's head.
void PrintHeadRow(const CString& label) {
  CMatrixRows row(1);
  row.AddRow(label);
  for (int rank = 1; rank <= EAGLE_SLOT; ++rank) row.SetCell(rank - 1, RankName(rank));
  row.Print(kHeadFont, kHeadFont);
}

void PrintAverages(int patrol) {
  char averages[6][5] = {};
  AverageMonthsToRank(averages, patrol);
  CMatrixRows row(1);
  row.AddRow("Average Time To Rank (months)");
  row.SetCell(0, "N/A");
  for (int k = 0; k < 6; ++k) row.SetCell(k + 1, FieldText(averages[k], 5));
  row.Print(kHeadFont, kHeadFont);
}

// The scout's rank dates; false when his record cannot be read.
bool PrintScoutRow(int slot) {
  if (!Advancement.Read(slot)) return false;
  CMatrixRows row(1);
  row.AddRow(ScoutIndex.GetName(slot, true));
  for (int rank = 1; rank <= EAGLE_SLOT; ++rank)
    if (IsDateText(RankDatesTable[rank])) row.SetCell(rank - 1, CDate8().Display(FieldText(RankDatesTable[rank])));
  row.Print();
  return true;
}

// The rows of the group's scouts (patrol -1: all), headed by its name when
// grouping; how many were printed.
int PrintGroup(int patrol, bool byPatrol) {
  int printed = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutIndex.BoyScout[slot] || !ScoutFilter.Passes(slot, false)) continue;
    if (byPatrol && UnitInfo.Patrol[slot] != patrol) continue;
    if (byPatrol && printed == 0) PrintHeadRow(FieldText(UnitInfo.PatrolName[patrol]));
    if (!PrintScoutRow(slot)) break;
    ++printed;
  }
  return printed;
}

// A rank earned by a scout at a position of the index.
struct RANK_EARNED {
  int rank;
  CString date;
  int position;
};

std::vector<RANK_EARNED> CollectRanks(const CString& from, const CString& to) {
  std::vector<RANK_EARNED> earned;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!Advancement.Read(slot)) break;
    for (int rank = 1; rank <= EAGLE_SLOT; ++rank) {
      const CString date = FieldText(RankDatesTable[rank]);
      if (!IsDateText(date) || std::strcmp(date, from) < 0) continue;
      if (!to.IsEmpty() && std::strcmp(date, to) > 0) continue;
      earned.push_back({rank, date, p});
    }
  }
  std::sort(earned.begin(), earned.end(), [](const RANK_EARNED& a, const RANK_EARNED& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    const int byDate = std::strcmp(a.date, b.date);
    return byDate != 0 ? byDate < 0 : a.position < b.position;
  });
  return earned;
}

}  // namespace

bool BuildRankBadgeMatrixReport(const RANK_BADGE_MATRIX_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Rank Badge Matrix"));
  Header.TitleBlanks = 2;
  StartPage(0, true);
  SetupMatrixTable(kLabelChars, EAGLE_SLOT, kColumnChars, HEADS_HORIZONTAL);

  if (choices.sortMode != SORT_BY_PATROL) {
    PrintHeadRow(CString());
    PrintGroup(-1, false);
    if (choices.averages) PrintAverages(-1);
    return FinishReport();
  }
  const int first = choices.patrol == SELECT_ALL ? 0 : choices.patrol;
  const int last = choices.patrol == SELECT_ALL ? UNIT_PATROLS : choices.patrol;
  for (int patrol = first; patrol <= last; ++patrol) {
    if (PrintGroup(patrol, true) == 0) continue;
    if (choices.averages) PrintAverages(patrol);
    if (choices.separatePages) FormFeed(1, false, false);
    else BlankLine(2);
  }
  return FinishReport();
}

bool BuildRankBadgeSummaryReport(const CString& from, const CString& to) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Rank Badge Summary"));
  Header.TitleBlanks = 2;
  StartPage(0, true);

  const std::vector<RANK_EARNED> earned = CollectRanks(from, to);
  // Each rank's heading, its scouts, and a blank entry between ranks.
  const size_t entries = earned.size() + 2 * EAGLE_SLOT;
  auto names = std::make_unique<char[][50]>(entries);
  auto dates = std::make_unique<char[][9]>(entries);
  int count = 0;
  int lastRank = 0;
  for (const RANK_EARNED& entry : earned) {
    if (entry.rank != lastRank) {
      if (lastRank != 0) CopyText(names[count++], " ");
      CopyText(names[count++], "\n" + RankName(entry.rank));
      lastRank = entry.rank;
    }
    CopyText(names[count], ScoutIndex.GetName(ScoutIndex.SlotAt(entry.position), true));
    CopyText(dates[count++], CDate8().Display(entry.date));
  }
  if (count > 0)
    PrintListCols("", 2, true, 2, count, names.get(), 50, "", 0, dates.get(), 9, "", 0, nullptr, 0, "", 0);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepRankBadgeMatrix, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ALPHABETICAL, IDC_BY_PATROL, OnSortClicked)
END_MESSAGE_MAP()

CRepRankBadgeMatrix::CRepRankBadgeMatrix(CWnd* parent) : CReportDialog(IDD, parent, "12.03j") {
  Remember(offsetof(PREFERENCES, RankBadgeMatrix.OrderChoice), m_sortMode, 0, SORT_BY_PATROL);
  Remember(offsetof(PREFERENCES, RankBadgeMatrix.GroupPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, RankBadgeMatrix.Setting), m_averages, 1, 1);
}

void CRepRankBadgeMatrix::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_sortMode);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
  DDX_Check(pDX, IDC_AVERAGES, m_averages);
}

BOOL CRepRankBadgeMatrix::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  FillPatrolList(IDC_PATROLS);
  OnSortMode();
  return TRUE;
}

void CRepRankBadgeMatrix::OnSortClicked(UINT) { OnSortMode(); }

void CRepRankBadgeMatrix::OnSortMode() {
  UpdateData(TRUE);
  OfferPatrolPages(m_sortMode == SORT_BY_PATROL, IDC_PATROLS, IDC_SEPARATE_PAGES, m_separatePages);
}

bool CRepRankBadgeMatrix::BuildReport() {
  RANK_BADGE_MATRIX_CHOICES choices;
  choices.sortMode = m_sortMode;
  choices.patrol = ChosenData(IDC_PATROLS);
  choices.separatePages = m_separatePages;
  choices.averages = m_averages;
  return BuildRankBadgeMatrixReport(choices);
}

CRepRankBadgeSummary::CRepRankBadgeSummary(CWnd* parent) : CReportDialog(IDD, parent, "12.03k") {
  AttachDate(IDC_FROM, m_from);
  AttachDate(IDC_TO, m_to);
}

BOOL CRepRankBadgeSummary::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  return TRUE;
}

bool CRepRankBadgeSummary::BuildReport() { return BuildRankBadgeSummaryReport(m_from, m_to); }
