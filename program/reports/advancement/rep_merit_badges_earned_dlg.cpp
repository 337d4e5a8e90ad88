/*
 * Prints a heading with rank and badge count for each chosen scout, then his merit badges from
 * Star to the last palm. The dialog copies its controls into a choices struct, and the build
 * function reads one scout at a time into the shared Advancement record, collects his badges into
 * parallel lists, orders them and prints them with counselors or in columns. Collecting and
 * printing use the scout read last, so both have to finish before the next read. The shared Page
 * and Header carry the page state and the continuation name between the printing steps.
 */
#include "program/reports/advancement/rep_merit_badges_earned_dlg.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "library/foundation/date8.h"
#include "library/foundation/sorting.h"
#include "library/reporting/list_columns.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_SCOUT_LIST = 1740, IDC_SELECT_ALL = 1741, IDC_ALPHABETICAL = 1742;
constexpr int IDC_BY_RANK = 1744, IDC_FROM = 1745, IDC_TO = 1746, IDC_COUNSELORS = 1747;
constexpr int IDC_SEPARATE_PAGES = 1748;

// Every badge place, a heading and a separator for each of Star, Life, Eagle
// and the 23 palms.
constexpr int kEntries = BADGE_PLACES + 2 * (LAST_SLOT - STAR_SLOT + 1);

// One scout's listed badges as four parallel lists, the form the sorts and
// the side-by-side list take.
struct EARNED_LIST {
  char entry[kEntries][25];
  char date[kEntries][9];
  char counselor[kEntries][40];
  char id[kEntries][20];
  int count = 0;
  int badges = 0;

  // Writes one row at the same index of all four lists, so they stay in step. Headings and
  // separators leave the last three fields empty. The room comes from kEntries: a new kind of row
  // has to be counted there too.
  void Add(const CString& text, const char* earned = "", const char* name = "", const char* number = "") {
    CopyText(entry[count], text);
    CopyText(date[count], earned);
    CopyText(counselor[count], name);
    CopyText(id[count], number);
    ++count;
  }
};

bool FirstPlaceHoldsBadge(int slot) { return Advancement.BadgeNumber[AdvancementDefinitions().RankFirstSlot[slot]] != 0; }

// Both bounds are included; a bound left empty is open.
bool WithinPeriod(const MERIT_BADGES_EARNED_CHOICES& choices, const char* date) {
  // Stored dates are compared as text: a from date of 20240101 drops 20231231 and keeps 20240101.
  // An empty date sorts below a set bound, so it fails a from date but passes when only the to
  // date is set.
  if (!choices.from.IsEmpty() && std::strncmp(choices.from, date, 8) > 0) return false;
  return choices.to.IsEmpty() || std::strncmp(choices.to, date, 8) >= 0;
}

// The badges of the scout held in Advancement, slot by slot from Star to the
// last palm; by rank each group has its heading and a separator before the next.
void CollectBadges(const MERIT_BADGES_EARNED_CHOICES& choices, EARNED_LIST& list) {
  const bool byRank = choices.listMode == EARNED_BY_RANK;
  list.count = list.badges = 0;
  for (int slot = STAR_SLOT; slot <= LAST_SLOT; ++slot) {
    const CString group = FieldText(AdvancementDefinitions().RankName[slot]);
    // Only the side-by-side list gets the newline before the heading; with counselors the entry
    // goes straight into a formatted line and stays plain.
    if (byRank && FirstPlaceHoldsBadge(slot)) list.Add(choices.counselors ? group : "\n" + group);
    for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p) {
      const int badge = Advancement.BadgeNumber[p];
      if (badge <= 0 || badge >= BADGE_NUMBERS) continue;
      if (!byRank && !WithinPeriod(choices, Advancement.BadgeDate[p])) continue;
      const CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
      const BADGE_STATUS& status = Advancement.Badge[badge];
      list.Add(byRank ? "  " + name : name, Advancement.BadgeDate[p], status.Counselor, status.CounselorID);
      // Headings and separators are left out of this count, which decides whether the scout is
      // printed and gives his total.
      ++list.badges;
    }
    if (byRank && slot < LAST_SLOT && FirstPlaceHoldsBadge(slot + 1)) list.Add(" ");
  }
}

// Sorted as chosen (badges of one date keep their slot order), dates shown short.
void OrderList(int listMode, EARNED_LIST& list) {
  // By rank neither sort runs, since sorting would tear the badges from their headings. The bubble
  // sort keeps rows with equal dates in the order they were collected, which a Shell sort does not
  // promise.
  if (listMode == EARNED_ALPHABETICAL)
    ShellSort(StringAscending, list.count, list.entry, 25, list.date, 9, list.counselor, 40, list.id, 20);
  else if (listMode == EARNED_CHRONOLOGICAL)
    BubbleSort(StringAscending, list.count, list.date, 9, list.entry, 25, list.counselor, 40, list.id, 20);
  // Has to follow the sorting: the chronological order compares the stored form of the dates, not
  // the displayed one.
  for (int i = 0; i < list.count; ++i)
    if (IsDateText(list.date[i])) CopyText(list.date[i], CDate8().Display(list.date[i]));
}

// The total is the number of badges listed, so with a period set it counts only those within it.
// HighestRank is shared state, so the heading must be printed while this scout's record is
// current.
void PrintScoutHeading(const CString& name, int total) {
  CString line;
  line.Format("%s\tRank:\t%s\tTotal MBs:\t%d\n", name.GetString(),
              FieldText(AdvancementDefinitions().RankName[HighestRank]).GetString(), total);
  CReportBlock block(1);
  block.Add(line, {1030, 1014, 20, 1012, 4});
  block.Print(false);
}

void PrintWithCounselors(const EARNED_LIST& list) {
  for (int i = 0; i < list.count; ++i) {
    CString line;
    line.Format("%s\t%s", list.entry[i], list.date[i]);
    CReportBlock block(1);
    if (list.counselor[i][0] || list.id[i][0]) {
      CString counselor;
      if (list.id[i][0]) counselor.Format("\tMBC:\t%s   (ID: %s)", list.counselor[i], list.id[i]);
      else counselor.Format("\tMBC:\t%s", list.counselor[i]);
      block.Add(line + counselor, {25, 14, 1014, 45});
    } else {
      block.Add(line, {25, 14});
    }
    block.Print(false);
  }
  BlankLine(1);
}

// Entries and dates side by side; by rank two pairs across with the group
// headings kept off a column's foot, else three. caption kCountRows only counts.
int PrintBadgeColumns(const char* caption, int listMode, EARNED_LIST& list) {
  const bool byRank = listMode == EARNED_BY_RANK;
  return PrintListCols(caption, byRank ? 2 : 3, byRank, byRank ? 2 : 0, list.count, list.entry, 25, nullptr, 20,
                       list.date, 9, nullptr, 9, nullptr, 0, nullptr, 0);
}

// A list that would not fit on the rest of the page starts a new one under
// the scout's heading again; not when the heading already stands at the top.
void PrintBadgeList(int listMode, const CString& name, EARNED_LIST& list, bool headingAtTop) {
  const int room = LinesOnPage(BODY_FONT, -1, 0);
  // The first call only counts rows, and is skipped when the heading is at the top. The room is
  // measured below the printed heading; a list of exactly that many rows moves to a new page too.
  if (!headingAtTop && PrintBadgeColumns(kCountRows, listMode, list) >= room) {
    // The continuation name is reset before the break and set again after it, so the new page
    // opens with the full heading and later breaks still have the name.
    ResetContinued();
    BreakPage();
    CopyText(Header.Continued, name);
    PrintScoutHeading(name, list.badges);
  }
  PrintBadgeColumns("", listMode, list);
}

}  // namespace

bool BuildMeritBadgesEarned(const MERIT_BADGES_EARNED_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Merit Badges Earned");
  StartPage(0, true);
  const bool byRank = choices.listMode == EARNED_BY_RANK;
  auto list = std::make_unique<EARNED_LIST>();
  for (int slot : choices.scouts) {
    if (!ScoutFilter.Passes(slot, false)) continue;
    // A failed read ends the scouts here, but what is already laid out still goes to FinishReport.
    if (!Advancement.Read(slot)) break;
    CollectBadges(choices, *list);
    if (list->badges == 0) continue;
    OrderList(choices.listMode, *list);

    if (Page.HasData && LinesOnPage(BODY_FONT, -1, 0) < (byRank ? 5 : 4)) BreakPage();
    const CString name = ScoutIndex.GetName(slot, true);
    // Must be taken before the heading prints, because that puts data on the page.
    const bool headingAtTop = !Page.HasData;
    CopyText(Header.Continued, name);
    PrintScoutHeading(name, list->badges);
    if (choices.counselors) PrintWithCounselors(*list);
    else PrintBadgeList(choices.listMode, name, *list, headingAtTop);
    ResetContinued();
    if (choices.separatePages) FormFeed(0, false, false);
  }
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepMeritBadgesEarned, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ALPHABETICAL, IDC_BY_RANK, OnListModeClicked)
END_MESSAGE_MAP()

CRepMeritBadgesEarned::CRepMeritBadgesEarned(CWnd* parent) : CReportDialog(IDD, parent, "12.03f") {
  Remember(offsetof(PREFERENCES, MeritBadgesEarned.OrderChoice), m_listMode, 0, EARNED_BY_RANK);
  Remember(offsetof(PREFERENCES, MeritBadgesEarned.Setting), m_counselors, 0, 1);
  Remember(offsetof(PREFERENCES, MeritBadgesEarned.ScoutPerPage), m_separatePages, 0, 1);
  AttachDate(IDC_FROM, m_from);
  AttachDate(IDC_TO, m_to);
}

void CRepMeritBadgesEarned::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  // The radio index is used directly as the EARNED_ value, so the buttons must keep the order of
  // that enum.
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_listMode);
  DDX_Check(pDX, IDC_COUNSELORS, m_counselors);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
}

BOOL CRepMeritBadgesEarned::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", nullptr);
  OnListMode();
  return TRUE;
}

void CRepMeritBadgesEarned::OnListModeClicked(UINT) { OnListMode(); }

// Badges grouped by rank are all listed: no period.
void CRepMeritBadgesEarned::OnListMode() {
  UpdateData(TRUE);
  const bool period = m_listMode != EARNED_BY_RANK;
  for (int id : {IDC_FROM, IDC_TO}) {
    if (!period) SetDlgItemText(id, "");
    GetDlgItem(id)->EnableWindow(period);
  }
  // UpdateData above has already copied the old dates into the members, so clearing the controls
  // alone would leave them set.
  if (!period) {
    m_from.Empty();
    m_to.Empty();
  }
}

bool CRepMeritBadgesEarned::BuildReport() {
  MERIT_BADGES_EARNED_CHOICES choices;
  choices.scouts = ChosenMembers();
  choices.listMode = m_listMode;
  choices.from = m_from;
  choices.to = m_to;
  choices.counselors = m_counselors;
  choices.separatePages = m_separatePages;
  return BuildMeritBadgesEarned(choices);
}
