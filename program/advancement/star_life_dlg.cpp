/*
 * Edits a rank's dates and merit badges directly in the global Advancement record and redraws the
 * form from it. A change follows one path: the fields are read, StoreFlags saves the check boxes,
 * AssignBadgesToRanks places the badges anew, and Load rebuilds the lists and m_RowPosition. The
 * flags have to be stored before the placement, because m_RowPosition describes the record as it
 * was last loaded. OK checks the dates in a working copy, stores the rank and writes the records
 * together.
 */
#include "program/advancement/star_life_dlg.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/rank_edit.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr int kEarnedTabStop = 80;
constexpr int kServiceNeeded = 60;  // tenths of an hour

}  // namespace

CStarLifeDlg::CStarLifeDlg(const BADGE_RANK_DIALOG& rank, CWnd* parent)
    : CRankDlg(rank.rank, parent), m_BadgeRank(rank) {
  const int slot = rank.rank.slot;
  // Both ends are inclusive: first 5 and last 10 give 6 positions. The cap keeps the row loops
  // inside the fixed arrays of check boxes and control ids.
  m_Positions = AdvancementDefinitions().RankLastSlot[slot] - AdvancementDefinitions().RankFirstSlot[slot] + 1;
  if (m_Positions > kMostPositions) m_Positions = kMostPositions;
}

int CStarLifeDlg::FirstPosition() const { return AdvancementDefinitions().RankFirstSlot[m_Rank.slot]; }

// The last requirement, the Board of Review, accepts no letter entry; the others accept C or X.
CString CStarLifeDlg::AllowedLetters(int k) const { return k == Last() ? CString() : CString("CX"); }

void CStarLifeDlg::DoDataExchange(CDataExchange* pDX) {
  CRankDlg::DoDataExchange(pDX);
  DDX_Control(pDX, BadgeIds().earned, m_Earned);
  DDX_Control(pDX, BadgeIds().badgeList, m_Badges);
  for (int row = 0; row < m_Positions; ++row) {
    DDX_Check(pDX, BadgeIds().badgeReported[row], m_BadgeReported[row]);
    DDX_Check(pDX, BadgeIds().badgePresented[row], m_BadgePresented[row]);
  }
}

BOOL CStarLifeDlg::OnInitDialog() {
  FindHighestRank();
  if (m_Rank.slot == NextSlot) FillDerivedRankDates(Scout(), true, CString(), CString());
  CRankDlg::OnInitDialog();
  for (int i = 0; i < 3; ++i) {
    const COUNTDOWN& countdown = m_BadgeRank.countdowns[i];
    // COUNT_NONE is zero, so an entry left out of a rank's table is skipped here without being
    // named.
    if (countdown.kind == COUNT_NONE) continue;
    m_Progress[i].SubclassDlgItem(countdown.strip, this);
    m_Progress[i].SetDetails(RequirementText(countdown.requirement), "", nullptr, nullptr, 0, -1, "", "", nullptr);
  }
  m_EarnedHeading.SubclassDlgItem(BadgeIds().earnedHeading, this);
  m_EarnedHeading.SetDetails(BadgeRequirementText(), "", nullptr, nullptr, 0, -1, "", "", nullptr);
  m_Earned.SetTabStops(kEarnedTabStop);
  Load(true);
  for (int id : {BadgeIds().badgeRPHeading, BadgeIds().badgeReported[0], BadgeIds().badgePresented[0]}) AddRPTip(id);
  return TRUE;
}

// The dialog has no visible "&Categories" button and hidden controls take no
// mnemonic, so Alt+C is caught here.
BOOL CStarLifeDlg::PreTranslateMessage(MSG* pMsg) {
  // Windows sends Alt with a key as WM_SYSKEYDOWN, but as WM_KEYDOWN when Ctrl is held too, hence
  // the second test; a negative key state means the key is down.
  const bool alt = pMsg->message == WM_SYSKEYDOWN || (pMsg->message == WM_KEYDOWN && GetKeyState(VK_MENU) < 0);
  if (alt && pMsg->wParam == 'C' && BadgeIds().categories) {
    ShowRankCategories();
    return TRUE;
  }
  return CRankDlg::PreTranslateMessage(pMsg);
}

// Handles the codes of the badge side and returns true for them; whatever it does not recognise
// goes on to the base dialog, which must still see it.
bool CStarLifeDlg::OnRowControl(int id, int code) {
  const BADGE_CONTROLS& ids = BadgeIds();
  if (code == EN_KILLFOCUS && DateIndex(id) >= 0) {
    OnDateKillFocus();
    return true;
  }
  if (code == LBN_DBLCLK && (id == ids.badgeList || id == ids.earned)) {
    if (id == ids.badgeList) OnAdd();
    else OnChangeBadgeDate();
    return true;
  }
  if (code != BN_CLICKED) return CRankDlg::OnRowControl(id, code);
  for (int row = 0; row < m_Positions; ++row) {
    if (id != ids.badgeReported[row] && id != ids.badgePresented[row]) continue;
    // The last argument tells which box of the pair was clicked, true for the presented one.
    PairChecks(ids.badgeReported[row], ids.badgePresented[row], id == ids.badgePresented[row]);
    return true;
  }
  // The extra test of the id on the categories branch matters for templates where that id is 0,
  // since a control with id 0 would otherwise match.
  if (id == ids.add) OnAdd();
  else if (id == ids.remove) OnRemove();
  else if (id == ids.categories && id) ShowRankCategories();
  else return CRankDlg::OnRowControl(id, code);
  return true;
}

CString CStarLifeDlg::BadgeNote() const { return EagleBadgeRuleNote(false); }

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
    // A position holding 0 is empty. The upper bound protects the lookups in BadgeName and Badge
    // that follow.
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    const int row = m_Earned.AddString(CString(AdvancementDefinitions().BadgeName[badge]) + "\t" +
                                       CDate.Display(FieldText(Advancement.BadgeDate[p]), false, 0));
    m_Earned.SetItemData(row, static_cast<DWORD_PTR>(badge));
    // Ties the list row to its position: if only positions 10 and 13 are filled, rows 0 and 1 map
    // to 10 and 13. This relies on AddString appending, so the list box must not sort.
    m_RowPosition.push_back(p);
    m_BadgeReported[row] = Advancement.Badge[badge].Reported;
    m_BadgePresented[row] = Advancement.Badge[badge].Presented;
  }
  for (int row = 0; row < m_Positions; ++row) {
    const int shown = row < static_cast<int>(m_RowPosition.size()) ? SW_SHOW : SW_HIDE;
    GetDlgItem(BadgeIds().badgeReported[row])->ShowWindow(shown);
    GetDlgItem(BadgeIds().badgePresented[row])->ShowWindow(shown);
  }
  FillBadgeList(m_Badges, Preferences.OmitCompletedBadges != 0);
  SetDlgItemText(BadgeIds().badgeMessage, BadgeNote());
  ShowValues();
  EnableBadgeButtons();
  ShowProgress();
}

void CStarLifeDlg::EnableBadgeButtons() {
  const int rows = static_cast<int>(m_RowPosition.size());
  // Badges can be added to a full list while the Board of Review is undated; once it is dated, a
  // free position is needed.
  GetDlgItem(BadgeIds().add)->EnableWindow(m_Date[Last()].IsEmpty() || rows < m_Positions);
  GetDlgItem(BadgeIds().remove)->EnableWindow(rows > 0);
}

void CStarLifeDlg::ShowProgress() {
  const int scout = Scout();
  for (int i = 0; i < 3; ++i) {
    const COUNTDOWN& countdown = m_BadgeRank.countdowns[i];
    if (countdown.kind == COUNT_NONE) continue;
    const int k = countdown.requirement;
    const char* label = AdvancementDefinitions().RankReqTitle[First() + k];
    int missing = 0;
    CString text;
    // For a rank that is not next, or a requirement already dated, missing stays 0, and the strip
    // gives way to the ordinary label.
    if (m_Rank.slot == NextSlot && m_Date[k].IsEmpty()) {
      if (countdown.kind == COUNT_SERVICE) {
        // With 45 tenths of an hour credited, 60 - 45 leaves 15 to go. At 60 or more the result is
        // not positive, so the strip is hidden. Exactly 10 tenths is one hour, hence the singular.
        missing = kServiceNeeded - ActivityTotals.ServiceTowardRank[scout];
        text.Format("%s\n(%s more hour%s)", label, CAmount.Display(missing, true).GetString(), missing == 10 ? "" : "s");
      } else {
        const CString previous = FieldText(RankDatesTable[m_Rank.slot - 1]);
        char served[9] = {};
        // Without a real date for the previous rank there is nothing to count from, and missing
        // stays 0. With four months, a previous rank dated 10 January is counted to 10 May.
        if (countdown.kind == COUNT_POSITION) missing = RemainingTimeInRank(scout, served, CString());
        else if (IsDateText(previous))
          missing = CDate.ComputeDays(GetTodaysDate(false), CDate.AddTime(previous, m_BadgeRank.participationMonths, 0));
        text.Format("%s\n(%d more day%s)", label, missing, missing == 1 ? "" : "s");
      }
    }
    const bool counting = missing > 0;
    m_Progress[i].SetWindowText(counting ? text : CString());
    m_Progress[i].ShowWindow(counting ? SW_SHOW : SW_HIDE);
    m_Label[k].ShowWindow(counting ? SW_HIDE : SW_SHOW);
  }
}

// Needs UpdateData(TRUE) beforehand, since it stores the members and not the controls. Badge flags
// are stored by badge number, so they stay with a badge that is later placed elsewhere.
void CStarLifeDlg::StoreFlags() {
  StoreRankFlags();
  for (size_t row = 0; row < m_RowPosition.size(); ++row)
    StoreBadgeRP(Advancement.BadgeNumber[m_RowPosition[row]], m_BadgeReported[row], m_BadgePresented[row]);
}

// The record follows the fields at once so that the lists show where the
// badges now stand.
void CStarLifeDlg::OnDateKillFocus() {
  if (m_Filling) return;
  UpdateData(TRUE);
  bool copied = false;
  for (int k = 0; k < m_Count; ++k) {
    // Mistyped dates stay out of the record, and unchanged ones do not trigger a new placement.
    if (!IsStoredDateForm(m_Date[k]) || m_Date[k] == Stored(k)) continue;
    // Only a filled Board of Review date waits for OK; clearing it still reaches the record at
    // once.
    if (k == Last() && m_BadgeRank.boardOfReviewOnOK && !m_Date[k].IsEmpty()) continue;
    CopyText(Advancement.RequirementDate[First() + k], m_Date[k]);
    copied = true;
  }
  if (copied) {
    StoreFlags();
    RefreshSlotDates();
    AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
    // False keeps the typed texts, so a mistyped date in another field survives the redraw.
    Load(false);
  }
  ShowValues();
  EnableBadgeButtons();
  CWnd* focus = GetFocus();
  for (int k = 0; k < m_Count; ++k)
    if (focus && focus->m_hWnd == m_DateCtrl[k].m_hWnd) m_DateCtrl[k].SetSel(0, -1);
}

void CStarLifeDlg::OnAdd() {
  // A double click in the badge list also arrives here and is not stopped by a disabled button.
  if (!GetDlgItem(BadgeIds().add)->IsWindowEnabled()) return;
  const int badge = ChosenUnusedBadge(m_Badges);
  if (!badge) return;
  // Under manual placement a badge can be refused by the rank's rules, and this comes before the
  // user is asked for a completion date.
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
  // Cleared after StoreFlags, so a newly added badge starts as neither reported nor presented.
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
  // The badge number is read before the position is emptied, because its flags are found through
  // it.
  const int badge = Advancement.BadgeNumber[position];
  if (badge > 0 && badge < CAdvancementDefinitions::BADGES)
    Advancement.Badge[badge].Reported = Advancement.Badge[badge].Presented = 0;
  Advancement.BadgeNumber[position] = 0;
  CopyText(Advancement.BadgeDate[position], "");
  RefreshSlotDates();
  AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
  m_Changed = true;
  Load(true);
  // Load rebuilt the list and lost the selection. On a list that is now empty this selects
  // nothing.
  m_Earned.SetCurSel(0);
}

// A new date may move the badge to another rank and unsettle the Boards of
// Review from this rank up; the user may still discard the whole edit.
void CStarLifeDlg::OnChangeBadgeDate() {
  const int row = m_Earned.GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_RowPosition.size())) return;
  const int position = m_RowPosition[static_cast<size_t>(row)];
  const REDATE_RESULT result = RedateBadge(position, m_Rank.slot, m_Rank.slot, true, Scout(), [this] {
    UpdateData(TRUE);
    StoreFlags();
  });
  if (result == REDATE_CANCELLED) return;
  // Any result other than a placement lowers the flag, even if earlier edits had raised it, so OK
  // then closes without saving.
  m_Changed = result == REDATE_PLACED;
  Load(true);
}

// True when this edit reached the rank, for example highest rank 4 at opening and 5 now in slot 5.
// Otherwise the rank must be next, with a service date on record and its service requirement
// undated.
bool CStarLifeDlg::ServiceRestarts() const {
  if (m_HighestAtOpening < m_Rank.slot && HighestRank >= m_Rank.slot) return true;
  if (m_Rank.slot != NextSlot || !ActivityTotals.ServiceDate[Scout()][0]) return false;
  for (const COUNTDOWN& countdown : m_BadgeRank.countdowns)
    if (countdown.kind == COUNT_SERVICE && m_Date[countdown.requirement].IsEmpty()) return true;
  return false;
}

bool CStarLifeDlg::BoardOfReviewAccepted(char work[][9]) {
  char(&boardOfReview)[9] = Advancement.RequirementDate[First() + Last()];
  for (int pass = 0; pass < 2; ++pass) {
    int epoch = 0;
    if (CheckBoardOfReview(Last(), work, &epoch, pass)) return true;
    // An epoch of 0 means no earlier rules are to be tried. Either way the refused date is emptied
    // and the dialog stays open.
    if (epoch == 0 || pass == 1) {
      if (epoch != 0) Message(m_BadgeRank.earlierRulesRefused, "Info");
      m_Date[Last()].Empty();
      ShowValues();
      return false;
    }
    // The user agreed to the earlier rules: place the badges under them.
    CopyText(boardOfReview, "");
    // The placement runs with the Board of Review date taken out of the record. The date is then
    // put back from work, and the slot dates are refreshed again, before the second pass checks
    // it.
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
  // The checks work on this copy; the full set goes back to the fields and the record after they
  // have passed.
  char work[kMostRequirements][9] = {};
  for (int k = 0; k < m_Count; ++k) CopyText(work[k], m_Date[k]);
  if (!CheckParticipationDate(m_Date[0]) || !BoardOfReviewAccepted(work)) return;
  for (int k = 0; k < m_Count; ++k) {
    m_Date[k] = FieldText(work[k]);
    CopyText(Advancement.RequirementDate[First() + k], work[k]);
  }
  StoreFlags();
  BeforeRankStored();
  StoreRank();
  AssignBadgesToRanks(0, CString(), m_Rank.slot, 0, true);
  // The service restart and the rank's own last step run inside the save, so their changes are
  // made before WriteRecords. If the save fails, the dialog stays open.
  const auto write = [this] {
    if (ServiceRestarts()) RestartService();
    RankCompleted();
    return WriteRecords();
  };
  if (!SaveAsOne(write, ScoutIndex, ActivityTotals)) return;
  EndDialog(m_Result);
}
