/*
 * Lets the user edit the requirement dates and the R and P flags of one rank, which live in the
 * scout record held in Advancement. OnInitDialog copies the record into members and shows them,
 * and notifications come through OnCmdMsg to OnRowControl, which notes changes. OnOK reads the
 * controls back, checks them, writes them to the record, has the board of review checked,
 * recomputes the rank and saves. Because the record changes in memory before that last check,
 * Cancel after a change reads it again.
 */
#include "program/advancement/rank_dlg.h"

#include <cstring>

#include "library/foundation/program_info.h"
#include "program/advancement/rank_edit.h"
#include "program/advancement/rp_check_boxes.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_HELP_TOPIC = 16000;

}  // namespace

BEGIN_MESSAGE_MAP(CRankDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelpTopic)
END_MESSAGE_MAP()

CRankDlg::CRankDlg(const RANK_DIALOG& rank, CWnd* parent) : CDialog(rank.templateId, parent), m_Rank(rank) {
  // Both ends count: first entry 10 and last entry 21 give 12 requirements, and index 11 is the
  // completion date that Last() names.
  m_Count = AdvancementDefinitions().RankLastReq[rank.slot] - AdvancementDefinitions().RankFirstReq[rank.slot] + 1;
  // The control and date arrays have 25 elements, so the loops over m_Count must stay within them.
  if (m_Count > kMostRequirements) m_Count = kMostRequirements;
  CurrentRankSlot = rank.slot;
}

int CRankDlg::Scout() { return ScoutIndex.SlotAt(ScoutIndex.Current); }

int CRankDlg::First() const { return AdvancementDefinitions().RankFirstReq[m_Rank.slot]; }

CString CRankDlg::Stored(int k) const { return FieldText(Advancement.RequirementDate[First() + k]); }

void CRankDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int k = 0; k < m_Count; ++k) DDX_Date(pDX, m_DateCtrl[k], m_Date[k]);
  DDX_Check(pDX, Ids().reported, m_Reported);
  DDX_Check(pDX, Ids().presented, m_Presented);
}

CString CRankDlg::AllowedLetters(int k) const {
  // The completion date takes no letters. For the others k counts from 0 and the row's list from
  // 1, so a 3 in the list matches k = 2, and the zeros that fill its tail match nothing.
  if (k == Last()) return CString();
  bool notApplicable = false;
  for (int n : m_Rank.notApplicable) notApplicable = notApplicable || n == k + 1;
  CString letters = notApplicable ? "CXNO" : "CXO";
  if (Advancement.RulesDisabled) letters += "W";
  return letters;
}

BOOL CRankDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FindHighestRank();
  // Later calls of FindHighestRank can change these globals, while StoreRank and OnOK need to know
  // which rank was next before the edit.
  m_HighestAtOpening = HighestRank;
  m_NextAtOpening = NextSlot;
  const int first = First();
  for (int k = 0; k < m_Count; ++k) {
    m_DateCtrl[k].SubclassEdit(Ids().date[k], this, AllowedLetters(k), 0);
    m_Label[k].SubclassDlgItem(Ids().label[k], this);
    m_Label[k].SetWindowText(AdvancementDefinitions().RankReqTitle[first + k]);
    m_Label[k].SetDetails(RequirementText(k), "", nullptr, nullptr, 0, -1, "", "", nullptr);
    m_Date[k] = FieldText(Advancement.RequirementDate[first + k]);
  }
  m_Reported = Advancement.RankReported[m_Rank.slot];
  m_Presented = Advancement.RankPresented[m_Rank.slot];
  CString caption;
  caption.Format(m_Rank.caption, ScoutIndex.GetName(Scout(), false).GetString());
  SetWindowText(caption);
  // The base class call above ran its data exchange while the members were still empty, so the
  // loaded values have to be shown here.
  ShowValues();
  LockWithoutAdvancementRight(this);
  CreateRPToolTip(this, m_ToolTip, {Ids().rpHeading, Ids().reported, Ids().presented});
  return TRUE;
}

// Star and Life keep their merit badge text after their requirements, so the
// texts of a rank above Star stand one place further per such rank below it.
CString CRankDlg::RequirementText(int k) const {
  const int shift = m_Rank.slot > STAR_SLOT ? m_Rank.slot - STAR_SLOT : 0;
  return AdvancementDefinitions().RankReqText[First() + k + shift];
}

CString CRankDlg::BadgeRequirementText() const { return RequirementText(m_Count); }

void CRankDlg::AddRPTip(int id) { ::AddRPTip(this, m_ToolTip, id); }

BOOL CRankDlg::PreTranslateMessage(MSG* pMsg) {
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CRankDlg::ShowValues() {
  // Setting the text of an edit control sends EN_CHANGE, which OnRowControl would take for a
  // user's edit without this flag.
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
}

// The row names the controls, so the notifications are routed here rather
// than by a fixed message map.
BOOL CRankDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // A non-null pHandlerInfo means the framework is just looking a handler up, and
  // CN_UPDATE_COMMAND_UI asks for a control's state; neither is an action by the user.
  if (!pHandlerInfo && nCode != CN_UPDATE_COMMAND_UI && OnRowControl(static_cast<int>(nID), nCode)) return TRUE;
  return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CRankDlg::DateIndex(int id) const {
  for (int k = 0; k < m_Count; ++k)
    if (Ids().date[k] == id) return k;
  return -1;
}

bool CRankDlg::OnRowControl(int id, int code) {
  if (code == EN_CHANGE && DateIndex(id) >= 0) {
    if (!m_Filling) m_Changed = true;
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (id == Ids().reported || id == Ids().presented) {
    PairChecks(Ids().reported, Ids().presented, id == Ids().presented);
    return true;
  }
  if (id == Ids().previous || id == Ids().next) {
    LeaveWithResult(id == Ids().previous ? kPrevious : kNext);
    return true;
  }
  return false;
}

void CRankDlg::PairChecks(int reported, int presented, bool presentedClicked) {
  PairRPChecks(this, static_cast<UINT>(reported), static_cast<UINT>(presented), presentedClicked);
  m_Changed = true;
}

// The code only matters while the Cancel handling runs; a refused save
// keeps the dialog open with 0 again.
void CRankDlg::LeaveWithResult(int result) {
  m_Result = result;
  OnCancel();
  m_Result = 0;
}

void CRankDlg::OnHelpTopic() { ViewHelp(m_Rank.helpTopic); }

void CRankDlg::OnCancel() {
  // When the user chose to save, OnOK has already ended the dialog or refused, so nothing more is
  // done here.
  if (CancelRecordChanges(m_Changed, Scout(), [this] { OnOK(); })) EndDialog(m_Result);
}

bool CRankDlg::ReadValidDates() {
  if (!UpdateData(TRUE)) return false;
  for (int k = 0; k < m_Count; ++k)
    if (!m_DateCtrl[k].Valid(nullptr)) return false;
  return true;
}

void CRankDlg::StoreRankFlags() {
  StoreRPFlags(!m_Date[Last()].IsEmpty(), m_Reported, m_Presented, Advancement.RankReported[m_Rank.slot],
               Advancement.RankPresented[m_Rank.slot]);
}

void CRankDlg::StoreRank() {
  const int scout = Scout();
  ScoutIndex.Changed[1][scout] = 1;
  if (m_NextAtOpening == m_Rank.slot) ScoutIndex.Changed[0][scout] = 1;
  // The completion date goes into the table first, so that when this rank turns out to be the
  // highest the index receives the new date below.
  CopyText(RankDatesTable[m_Rank.slot], Advancement.RequirementDate[First() + Last()]);
  FindHighestRank();
  ScoutIndex.Rank[scout] = HighestRank;
  CopyText(ScoutIndex.RankDate[scout], RankDatesTable[HighestRank]);
}

void CRankDlg::RestartService() {
  const int scout = Scout();
  CopyText(ActivityTotals.ServiceDate[scout], "");
  ActivityTotals.ServiceTowardRank[scout] = 0;
}

bool CRankDlg::WriteRecords() {
  return Advancement.Write(Scout()) && ScoutIndex.Write() && (!m_Rank.activityTotals || ActivityTotals.Write());
}

void CRankDlg::OnOK() {
  if (!m_Changed) {
    EndDialog(m_Result);
    return;
  }
  if (!ReadValidDates() || !RankCheck()) return;
  for (int k = 0; k < m_Count; ++k) CopyText(Advancement.RequirementDate[First() + k], m_Date[k]);
  StoreRankFlags();
  int epoch = 0;
  // The check gets a pointer to the record's dates, which is why the edits were copied there
  // first.
  if (!CheckBoardOfReview(Last(), &Advancement.RequirementDate[First()], &epoch, 0)) {
    // A rank completed before keeps its date; the record is read again on Cancel.
    if (m_NextAtOpening <= m_Rank.slot) {
      // With rank 4 next at opening, a refused date in slot 4 or 5 is emptied, while one in slot 3
      // stays.
      m_Date[Last()].Empty();
      ShowValues();
    }
    return;
  }
  StoreRank();
  AssignBadgesToRanks(0, CString(), 0, 0, true);
  // The rank, the index and the totals are saved as one; after a failure
  // the dialog stays open.
  if (!SaveAsOne([this] { RankUpdate(); return WriteRecords(); }, ScoutIndex, ActivityTotals)) return;
  EndDialog(m_Result);
}
