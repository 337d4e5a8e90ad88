#include "program/advancement/star_life_dlg.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_FIRST_DATE = 1001, IDC_LAST_DATE = 1006, IDC_FIRST_PROGRESS = 1301;
constexpr int IDC_EARNED_HEADING = 1401, IDC_EARNED = 1402, IDC_BADGE_RP_HEADING = 1403, IDC_ADD = 1404,
              IDC_REMOVE = 1405, IDC_BADGE_LIST = 1406, IDC_BADGE_MESSAGE = 1407, IDC_CATEGORIES = 1408;
constexpr int IDC_FIRST_BADGE_REPORTED = 1411, IDC_LAST_BADGE_REPORTED = 1416;
constexpr int IDC_FIRST_BADGE_PRESENTED = 1421, IDC_LAST_BADGE_PRESENTED = 1426;
constexpr int kEarnedTabStop = 80;
// Requirements that show what is still missing while the rank is next.
constexpr int kParticipation = 0, kServiceProject = 2, kPosition = 3;
constexpr int kProgressRequirement[3] = {kParticipation, kServiceProject, kPosition};
constexpr int kServiceNeeded = 60;  // tenths of an hour

// Whether a date field's text is what a record may hold: empty, a date or
// a special word. A mistyped date stays in the field until OK refuses it.
bool StoredForm(const CString& text) {
  if (text.IsEmpty()) return true;
  if (IsDateText(text)) return text.GetLength() == 8;
  for (const char* word : CDate8::Text)
    if (text == word) return true;
  return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CStarLifeDlg, CRankDlg)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_FIRST_DATE, IDC_LAST_DATE, OnDateKillFocus)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_BADGE_REPORTED, IDC_LAST_BADGE_REPORTED, OnBadgeReported)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_BADGE_PRESENTED, IDC_LAST_BADGE_PRESENTED, OnBadgePresented)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_LBN_DBLCLK(IDC_BADGE_LIST, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_LBN_DBLCLK(IDC_EARNED, OnChangeBadgeDate)
  ON_BN_CLICKED(IDC_CATEGORIES, OnCategories)
END_MESSAGE_MAP()

CStarLifeDlg::CStarLifeDlg(const BADGE_RANK_DIALOG& rank, CWnd* parent)
    : CRankDlg(rank.rank, parent), m_BadgeRank(rank) {
  const int slot = rank.rank.slot;
  m_Positions = AdvancementDefinitions.RankLastSlot[slot] - AdvancementDefinitions.RankFirstSlot[slot] + 1;
  if (m_Positions > kMostPositions) m_Positions = kMostPositions;
}

int CStarLifeDlg::FirstPosition() const { return AdvancementDefinitions.RankFirstSlot[m_Rank.slot]; }

CString CStarLifeDlg::AllowedLetters(int k) const { return k == Last() ? CString() : CString("CX"); }

void CStarLifeDlg::DoDataExchange(CDataExchange* pDX) {
  CRankDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EARNED, m_Earned);
  DDX_Control(pDX, IDC_BADGE_LIST, m_Badges);
  for (int row = 0; row < m_Positions; ++row) {
    DDX_Check(pDX, IDC_FIRST_BADGE_REPORTED + row, m_BadgeReported[row]);
    DDX_Check(pDX, IDC_FIRST_BADGE_PRESENTED + row, m_BadgePresented[row]);
  }
}

BOOL CStarLifeDlg::OnInitDialog() {
  FindHighestRank();
  if (m_Rank.slot == NextSlot) FillDerivedRankDates(Scout(), true, CString(), CString());
  CRankDlg::OnInitDialog();
  for (int i = 0; i < 3; ++i) {
    m_Progress[i].SubclassDlgItem(IDC_FIRST_PROGRESS + kProgressRequirement[i], this);
    m_Progress[i].SetDetails(RequirementText(kProgressRequirement[i]), "", nullptr, nullptr, 0, -1, "", "", nullptr);
  }
  m_EarnedHeading.SubclassDlgItem(IDC_EARNED_HEADING, this);
  m_EarnedHeading.SetDetails(BadgeRequirementText(), "", nullptr, nullptr, 0, -1, "", "", nullptr);
  m_Earned.SetTabStops(kEarnedTabStop);
  Load(true);
  for (int id : {IDC_BADGE_RP_HEADING, IDC_FIRST_BADGE_REPORTED, IDC_FIRST_BADGE_PRESENTED}) AddRPTip(id);
  return TRUE;
}

// The dialog has no visible "&Categories" button and hidden controls take no
// mnemonic, so Alt+C is caught here.
BOOL CStarLifeDlg::PreTranslateMessage(MSG* pMsg) {
  const bool alt = pMsg->message == WM_SYSKEYDOWN || (pMsg->message == WM_KEYDOWN && GetKeyState(VK_MENU) < 0);
  if (alt && pMsg->wParam == 'C') {
    OnCategories();
    return TRUE;
  }
  return CRankDlg::PreTranslateMessage(pMsg);
}

void CStarLifeDlg::OnCategories() { ShowRankCategories(); }

// texts false keeps what the fields show (a mistyped date included).
void CStarLifeDlg::Load(bool texts) {
  if (texts) {
    for (int k = 0; k < m_Count; ++k) m_Date[k] = FieldText(Advancement.RequirementDate[First() + k]);
    m_Reported = Advancement.RankReported[m_Rank.slot];
    m_Presented = Advancement.RankPresented[m_Rank.slot];
  }
  m_Earned.ResetContent();
  m_RowPosition.clear();
  for (int row = 0; row < m_Positions; ++row) m_BadgeReported[row] = m_BadgePresented[row] = 0;
  for (int p = FirstPosition(); p < FirstPosition() + m_Positions; ++p) {
    const int badge = Advancement.BadgeNumber[p];
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    const int row = m_Earned.AddString(CString(AdvancementDefinitions.BadgeName[badge]) + "\t" +
                                       CDate.Display(FieldText(Advancement.BadgeDate[p]), false, 0));
    m_Earned.SetItemData(row, static_cast<DWORD_PTR>(badge));
    m_RowPosition.push_back(p);
    m_BadgeReported[row] = Advancement.Badge[badge].Reported;
    m_BadgePresented[row] = Advancement.Badge[badge].Presented;
  }
  for (int row = 0; row < m_Positions; ++row) {
    const int shown = row < static_cast<int>(m_RowPosition.size()) ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_FIRST_BADGE_REPORTED + row)->ShowWindow(shown);
    GetDlgItem(IDC_FIRST_BADGE_PRESENTED + row)->ShowWindow(shown);
  }
  FillBadgeList(m_Badges, Preferences.OmitCompletedBadges != 0);
  SetDlgItemText(IDC_BADGE_MESSAGE, EagleBadgeRuleNote(false));
  ShowValues();
  EnableBadgeButtons();
  ShowProgress();
}

void CStarLifeDlg::EnableBadgeButtons() {
  const int rows = static_cast<int>(m_RowPosition.size());
  GetDlgItem(IDC_ADD)->EnableWindow(m_Date[Last()].IsEmpty() || rows < m_Positions);
  GetDlgItem(IDC_REMOVE)->EnableWindow(rows > 0);
}

void CStarLifeDlg::ShowProgress() {
  const int scout = Scout();
  int missing[3] = {};
  CString text[3];
  if (m_Rank.slot == NextSlot) {
    const CString previous = FieldText(RankDatesTable[m_Rank.slot - 1]);
    if (m_Date[kParticipation].IsEmpty() && IsDateText(previous)) {
      const CString due = CDate.AddTime(previous, m_BadgeRank.participationMonths, 0);
      missing[0] = CDate.ComputeDays(GetTodaysDate(false), due);
    }
    if (m_Date[kServiceProject].IsEmpty()) missing[1] = kServiceNeeded - ActivityTotals.ServiceTowardRank[scout];
    char served[9] = {};
    if (m_Date[kPosition].IsEmpty()) missing[2] = RemainingTimeInRank(scout, served, CString());
    for (int i : {0, 2}) {
      const int k = kProgressRequirement[i];
      text[i].Format("%s\n(%d more day%s)", AdvancementDefinitions.RankReqTitle[First() + k], missing[i],
                     missing[i] == 1 ? "" : "s");
    }
    text[1].Format("%s\n(%s more hour%s)", AdvancementDefinitions.RankReqTitle[First() + kServiceProject],
                   CAmount.Display(missing[1], true).GetString(), missing[1] == 10 ? "" : "s");
  }
  for (int i = 0; i < 3; ++i) {
    const bool counting = missing[i] > 0;
    if (counting) m_Progress[i].SetWindowText(text[i]);
    m_Progress[i].ShowWindow(counting ? SW_SHOW : SW_HIDE);
    m_Label[kProgressRequirement[i]].ShowWindow(counting ? SW_HIDE : SW_SHOW);
  }
}

void CStarLifeDlg::StoreFlags() {
  StoreRankFlags();
  for (size_t row = 0; row < m_RowPosition.size(); ++row) {
    const int badge = Advancement.BadgeNumber[m_RowPosition[row]];
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    Advancement.Badge[badge].Reported = m_BadgeReported[row] || m_BadgePresented[row] ? 1 : 0;
    Advancement.Badge[badge].Presented = m_BadgePresented[row] ? 1 : 0;
  }
}

void CStarLifeDlg::OnBadgeReported(UINT id) {
  const UINT row = id - IDC_FIRST_BADGE_REPORTED;
  PairChecks(id, IDC_FIRST_BADGE_PRESENTED + row, false);
}

void CStarLifeDlg::OnBadgePresented(UINT id) {
  const UINT row = id - IDC_FIRST_BADGE_PRESENTED;
  PairChecks(IDC_FIRST_BADGE_REPORTED + row, id, true);
}

// The record follows the fields at once so that the lists show where the
// badges now stand.
void CStarLifeDlg::OnDateKillFocus(UINT) {
  if (m_Filling) return;
  UpdateData(TRUE);
  bool copied = false;
  for (int k = 0; k < m_Count; ++k) {
    if (!StoredForm(m_Date[k]) || m_Date[k] == Stored(k)) continue;
    CopyText(Advancement.RequirementDate[First() + k], m_Date[k]);
    copied = true;
  }
  if (copied) {
    StoreFlags();
    RefreshSlotDates();
    AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
    Load(false);
  }
  ShowValues();
  EnableBadgeButtons();
  CWnd* focus = GetFocus();
  for (int k = 0; k < m_Count; ++k)
    if (focus && focus->m_hWnd == m_DateCtrl[k].m_hWnd) m_DateCtrl[k].SetSel(0, -1);
}

void CStarLifeDlg::OnAdd() {
  if (!GetDlgItem(IDC_ADD)->IsWindowEnabled()) return;
  const int selected = m_Badges.GetCurSel();
  if (selected < 0) {
    Message("No badge selected.", "Info");
    return;
  }
  const int badge = static_cast<int>(m_Badges.GetItemData(selected));
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES || !CheckBadgeUnused(badge, true)) return;
  if (Advancement.ManualPlacement) {
    int epoch = RankEpoch(m_Rank.slot);
    SelectRulesEpoch(m_Rank.slot, epoch);
    if (RequiredOnly && !CheckRequiredBadgeChoice(badge, epoch)) return;
  }
  BADGE_STATUS& details = Advancement.Badge[badge];
  char date[9] = {};
  if (!AskBadgeCompletion(badge, date, details.Counselor, details.CounselorID, false)) return;
  UpdateData(TRUE);
  StoreFlags();
  AssignBadgesToRanks(badge, date, m_Rank.slot, 0, true);
  details.Reported = details.Presented = 0;
  m_Changed = true;
  Load(true);
}

void CStarLifeDlg::OnRemove() {
  const int row = m_Earned.GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_RowPosition.size())) return;
  UpdateData(TRUE);
  StoreFlags();
  if (!ConfirmBadgeRemoval(m_Rank.slot)) return;
  const int position = m_RowPosition[static_cast<size_t>(row)];
  const int badge = Advancement.BadgeNumber[position];
  if (badge > 0 && badge < CAdvancementDefinitions::BADGES)
    Advancement.Badge[badge].Reported = Advancement.Badge[badge].Presented = 0;
  Advancement.BadgeNumber[position] = 0;
  CopyText(Advancement.BadgeDate[position], "");
  RefreshSlotDates();
  AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
  m_Changed = true;
  Load(true);
  m_Earned.SetCurSel(0);
}

// A new date may move the badge to another rank and unsettle the Boards of
// Review from this rank up; the user may still discard the whole edit.
void CStarLifeDlg::OnChangeBadgeDate() {
  const int row = m_Earned.GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_RowPosition.size())) return;
  const int position = m_RowPosition[static_cast<size_t>(row)];
  const int badge = static_cast<int>(m_Earned.GetItemData(row));
  if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) return;
  BADGE_STATUS& details = Advancement.Badge[badge];
  char date[9] = {};
  CopyText(date, Advancement.BadgeDate[position]);
  if (!AskBadgeCompletion(badge, date, details.Counselor, details.CounselorID, true)) return;
  char saved[RANK_SLOTS][9];
  StashBoardOfReviewDates(m_Rank.slot, saved);
  UpdateData(TRUE);
  StoreFlags();
  CopyText(Advancement.BadgeDate[position], date);
  AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
  int map[201];
  BuildBadgeSlotMap(map);
  if (map[badge] != 0 && map[badge] != m_Rank.slot) ShowPlacementNotice(1, badge, map[badge]);
  m_Changed = true;
  if (!RestoreBoardOfReviewDates(m_Rank.slot, saved, true)) {
    Advancement.Read(Scout());
    m_Changed = false;
  }
  Load(true);
}

bool CStarLifeDlg::BoardOfReviewAccepted(char work[][9]) {
  char(&boardOfReview)[9] = Advancement.RequirementDate[First() + Last()];
  for (int pass = 0; pass < 2; ++pass) {
    int epoch = 0;
    if (CheckBoardOfReview(Last(), work, &epoch, pass)) return true;
    if (epoch == 0 || pass == 1) {
      if (epoch != 0) Message(m_BadgeRank.earlierRulesRefused, "Info");
      m_Date[Last()].Empty();
      ShowValues();
      return false;
    }
    // The user agreed to the earlier rules: place the badges under them.
    CopyText(boardOfReview, "");
    RefreshSlotDates();
    AssignBadgesToRanks(0, CString(), m_Rank.slot, epoch, true);
    CopyText(boardOfReview, work[Last()]);
    RefreshSlotDates();
    Load(false);
  }
  return false;
}

void CStarLifeDlg::OnOK() {
  if (!m_Changed) {
    EndDialog(m_Result);
    return;
  }
  if (!ReadValidDates()) return;
  char work[kMostRequirements][9] = {};
  for (int k = 0; k < m_Count; ++k) CopyText(work[k], m_Date[k]);
  if (!CheckParticipationDate(m_Date[kParticipation]) || !BoardOfReviewAccepted(work)) return;
  for (int k = 0; k < m_Count; ++k) {
    m_Date[k] = FieldText(work[k]);
    CopyText(Advancement.RequirementDate[First() + k], work[k]);
  }
  StoreFlags();
  StoreRank();
  AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
  const bool justReached = m_HighestAtOpening < m_Rank.slot && HighestRank >= m_Rank.slot;
  const bool serviceOpen = m_Rank.slot == NextSlot && ActivityTotals.ServiceDate[Scout()][0] &&
                           m_Date[kServiceProject].IsEmpty();
  if (justReached || serviceOpen) RestartService();
  RankCompleted();
  WriteRecords();
  EndDialog(m_Result);
}
