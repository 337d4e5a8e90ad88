/*
 * Prints a grid with a row for each scout and a column for each chosen merit badge, and counts by
 * column the scouts who still lack the badge. The dialog settles the columns and options; the
 * build function picks the paper, sets up the table and walks the scout index once for each group.
 * A group is one patrol, or the whole list when sorting by name. The table must be set up before a
 * head is printed, and one row buffer and one set of counts serve all groups.
 */
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"

#include <cstddef>
#include <iterator>

#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_BADGES = 1720, IDC_EAGLE_BADGES = 1721, IDC_ALPHABETICAL = 1722;
constexpr int IDC_BY_PATROL = 1723, IDC_PATROLS = 1724, IDC_SEPARATE_PAGES = 1725, IDC_INCLUDE_RANK = 1726;
constexpr int IDC_SHORT_NAMES = 1727, IDC_VERTICAL = 1728, IDC_PORTRAIT = 1730;

// The values are the positions DDX_Radio reports, so they must follow the order of the two sort
// buttons. Those buttons also need adjoining numbers for the ON_CONTROL_RANGE entry.
enum { SORT_ALPHABETICAL, SORT_BY_PATROL };
constexpr int kLabelChars = 25;
constexpr int kLargestColumn = 5;
// The Eagle set's column groups: the required badges, the emergency choice,
// the fitness choice.
constexpr int kEagleGroupEnds[] = {9, 11};
constexpr const char* kInProgressNote = "( *Badge In Progress )";

CString ColumnHead(int badge, bool shortHeads, const char (*abbreviations)[16]) {
  // The abbreviations are indexed by badge number, not by column.
  if (shortHeads) return FieldText(abbreviations[badge], 16);
  return RemoveChars(FieldText(AdvancementDefinitions().BadgeName[badge]), "*", " ");
}

void SetupColumns(const MERIT_BADGE_MATRIX_CHOICES& choices) {
  const int columns = static_cast<int>(choices.badges.size());
  // Comes first, since the heads and rules below are set on the table it prepares.
  SetupMatrixTable(kLabelChars, columns, kLargestColumn, choices.heads);
  char abbreviations[BADGE_ABBREVIATIONS][16];
  FillBadgeAbbreviations(abbreviations);
  for (int k = 0; k < columns; ++k)
    SetMatrixHead(k, ColumnHead(choices.badges[static_cast<size_t>(k)], choices.shortHeads != 0, abbreviations));
  // The rule positions fit only the fixed order of the Eagle set; in a selection made by hand they
  // would part unrelated badges.
  if (choices.eagleSet)
    for (int column : kEagleGroupEnds) SetMatrixRuleAfter(column, 2);
}

// The rank the scout index holds for him; rank 0 has an empty name.
CString IndexRankName(int slot) {
  const int rank = ScoutIndex.Rank[slot];
  // Anything above Eagle also gives an empty name, which keeps the index within the ranks.
  return rank > 0 && rank <= EAGLE_SLOT ? FieldText(AdvancementDefinitions().RankName[rank]) : CString();
}

// The scout's rows: "X" for a badge placed in a rank or palm, else "*" for
// one in progress; the badges he lacks are counted.
bool PrintScout(int slot, const MERIT_BADGE_MATRIX_CHOICES& choices, CMatrixRows& rows, CMatrixCounts& needing) {
  if (!Advancement.Read(slot)) return false;
  int map[201] = {};
  // Afterwards a value other than 0 at a badge's number means the badge is placed.
  BuildBadgeSlotMap(map);
  rows.AddRow(ScoutIndex.GetName(slot, true));
  for (size_t k = 0; k < choices.badges.size(); ++k) {
    const int badge = choices.badges[k];
    const int column = static_cast<int>(k);
    if (map[badge] != 0) {
      rows.SetCell(column, "X");
      continue;
    }
    // Counted before the check for progress, so a badge in progress still counts as needed. Three
    // scouts with "X", "*" and an empty cell make a count of 2.
    needing.Count(column);
    // Only whether a partial record exists matters here, so none of its details are asked for.
    if (Advancement.GetPartialBadge(badge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
      rows.SetCell(column, "*");
  }
  // Added after the cells are filled, because SetCell is given a column but no row.
  if (choices.includeRank) rows.AddRow("  " + IndexRankName(slot));
  rows.Print();
  return true;
}

}  // namespace

bool BuildMeritBadgeMatrix(const MERIT_BADGE_MATRIX_CHOICES& choices) {
  const int columns = static_cast<int>(choices.badges.size());
  // The paper depends on the number of columns, so the badges must be settled before the report
  // begins.
  if (!BeginReport(true, 0, MatrixPaper(columns, choices.portraitOnly != 0))) return false;
  CopyText(Header.Title, UnitTitle("Merit Badge Matrix"));
  Header.TitleBlanks = 2;
  StartPage(0, true);
  SetupColumns(choices);

  const bool byPatrol = choices.sortMode == SORT_BY_PATROL;
  // Sorted by name, one head serves the whole list; by patrol, each head waits for the patrol's
  // first scout.
  if (!byPatrol) PrintMatrixHead(CString());
  int first = 0, last = 0;
  if (byPatrol) {
    // All patrols means groups 0 to UNIT_PATROLS, where group 0 takes the scouts whose patrol
    // number is 0. When sorting by name, first and last stay 0 and the loop runs once.
    if (choices.patrol == SELECT_ALL) last = UNIT_PATROLS;
    else first = last = choices.patrol;
  }
  // Two rows at most for a scout: his name with the cells, and his rank.
  CMatrixRows rows(2);
  CMatrixCounts needing(columns);
  for (int group = first; group <= last; ++group) {
    if (byPatrol) CopyText(Page.Legend, kInProgressNote);
    int printed = 0;
    // Positions in the index count from 1, and the slot found there is what the other tables are
    // indexed by.
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      if (!ScoutFilter.Passes(slot, false) || (byPatrol && UnitInfo.Patrol[slot] != group)) continue;
      // Printed only when a scout has passed the filter, so a patrol without any gets no head.
      if (byPatrol && printed == 0) PrintMatrixHead(FieldText(UnitInfo.PatrolName[group]));
      // A failed read ends this group's list; the loop over the groups goes on.
      if (!PrintScout(slot, choices, rows, needing)) break;
      ++printed;
    }
    if (byPatrol && printed == 0) continue;
    // Patrols that share pages are parted by two blank lines and skip the summary and form feed
    // below.
    if (byPatrol && !choices.separatePages) {
      BlankLine(2);
      continue;
    }
    needing.PrintSummary("Scouts Needing Badge:");
    FormFeed(0, false, false);
  }
  if (!byPatrol) CopyText(Report.Legend, kInProgressNote);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepMeritBadgeMatrix, CReportDialog)
  ON_BN_CLICKED(IDC_EAGLE_BADGES, OnSelectEagleBadges)
  ON_LBN_SELCHANGE(IDC_BADGES, OnBadgeSelectionChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ALPHABETICAL, IDC_BY_PATROL, OnSortClicked)
END_MESSAGE_MAP()

CRepMeritBadgeMatrix::CRepMeritBadgeMatrix(CWnd* parent) : CReportDialog(IDD, parent, "12.03g") {
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.OrderChoice), m_sortMode, 0, SORT_BY_PATROL);
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.GroupPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.Setting), m_includeRank, 0, 1);
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.ShortNames), m_shortHeads, 1, 1);
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.AlwaysPortrait), m_portraitOnly, 0, 1);
  // The flags lie one after another in the preferences, flag i being 4 * i bytes behind the first.
  // They stand for positions in the badge list, not for badge numbers.
  for (size_t i = 0; i < std::size(m_badgeFlags); ++i)
    Remember(offsetof(PREFERENCES, MeritBadgeMatrix.Badge) + i * sizeof(int32_t), m_badgeFlags[i], 0, 1);
}

// Usable only while the dialog window exists, since the control is looked up at each call.
CListBox& CRepMeritBadgeMatrix::BadgeList() { return *static_cast<CListBox*>(GetDlgItem(IDC_BADGES)); }

void CRepMeritBadgeMatrix::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_sortMode);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
  DDX_Check(pDX, IDC_INCLUDE_RANK, m_includeRank);
  DDX_Check(pDX, IDC_SHORT_NAMES, m_shortHeads);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
  DDX_Check(pDX, IDC_PORTRAIT, m_portraitOnly);
}

BOOL CRepMeritBadgeMatrix::OnInitDialog() {
  // Set before the base call, because that is where MFC moves the members into the controls.
  // Neither value is remembered, so each opening starts with vertical heads and no Eagle set.
  m_heads = HEADS_VERTICAL;
  m_eagleSet = false;
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  FillPatrolList(IDC_PATROLS);
  FillMeritBadgeChoices(BadgeList());
  // The list has to be filled before positions in it can be selected.
  SelectListPositions(BadgeList(), m_badgeFlags, BADGE_ABBREVIATIONS);
  // Comes last, as it reads the controls back and then sets the patrol controls to suit the sort
  // order.
  OnSortMode();
  return TRUE;
}

void CRepMeritBadgeMatrix::OnSelectEagleBadges() {
  SelectBadges(BadgeList(), kEagleSetBadges, EAGLE_SET_BADGES);
  // Set after the selection is made, so a selection change reported meanwhile cannot leave it
  // false.
  m_eagleSet = true;
}

// Any change made in the list gives up the fixed set: the columns then come from the list and the
// group rules are left out.
void CRepMeritBadgeMatrix::OnBadgeSelectionChanged() { m_eagleSet = false; }

void CRepMeritBadgeMatrix::OnSortClicked(UINT) { OnSortMode(); }

void CRepMeritBadgeMatrix::OnSortMode() {
  // Brings the clicked button into m_sortMode before it is tested.
  UpdateData(TRUE);
  OfferPatrolPages(m_sortMode == SORT_BY_PATROL, IDC_PATROLS, IDC_SEPARATE_PAGES, m_separatePages);
}

bool CRepMeritBadgeMatrix::ChooseColumns(std::vector<int>& badges) {
  if (m_eagleSet) {
    // Taken from the table and not from the list, because the group rules depend on the table's
    // order.
    badges.assign(std::begin(kEagleSetBadges), std::end(kEagleSetBadges));
    return true;
  }
  badges = ChosenBadges(BadgeList());
  // The number in the message is plain text and has to be changed together with MATRIX_MAX_BADGES.
  if (badges.size() > MATRIX_MAX_BADGES) {
    Message("You may select a maximum of 65 badges.", "Info");
    return false;
  }
  if (badges.empty()) {
    Message("No Merit Badges selected.", "Info");
    return false;
  }
  return true;
}

bool CRepMeritBadgeMatrix::BuildReport() {
  MERIT_BADGE_MATRIX_CHOICES choices;
  // A refused selection has already been explained to the user, so the method just stops.
  if (!ChooseColumns(choices.badges)) return false;
  choices.eagleSet = m_eagleSet;
  choices.sortMode = m_sortMode;
  choices.patrol = ChosenData(IDC_PATROLS);
  choices.separatePages = m_separatePages;
  choices.includeRank = m_includeRank;
  choices.shortHeads = m_shortHeads;
  // Any value other than horizontal is treated as vertical.
  choices.heads = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  choices.portraitOnly = m_portraitOnly;
  if (!BuildMeritBadgeMatrix(choices)) return false;
  // Kept with the other choices once the report is shown.
  StoreListPositions(BadgeList(), m_badgeFlags, BADGE_ABBREVIATIONS);
  return true;
}
