/*
 * Shows one Eagle Palm at a time out of 23, with its requirement dates, its merit badges and their
 * R/P boxes. SelectPalm checks and stores an edited palm before LoadPalm fills the controls for
 * the next one, so edits from several palms gather in the shared Advancement record until OnOK
 * writes it with the scout index. Adding, removing or redating a badge stores the palm first, lets
 * the placement rules run, and reloads the view. m_PalmDirty marks unchecked edits of the palm on
 * screen, while m_Changed marks that the dialog has something to save.
 */
#include "program/advancement/palms_dlg.h"

#include <algorithm>
#include <iterator>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/advancement/badge_completion.h"
#include "program/advancement/rank_edit.h"
#include "program/advancement/rp_check_boxes.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

// Index k ties together a date box, its label and the requirement that Entry(k) finds, so the two
// ID tables must keep the same order. The last one is the Board of Review.
constexpr int kDateIds[CPalmsDlg::kDates] = {1457, 1458, 1469, 1478, 1479};
constexpr int kLabelIds[CPalmsDlg::kDates] = {2712, 2713, 2726, 2736, 2737};
constexpr int kLineReported[CPalmsDlg::kPositions] = {2042, 2043, 2044, 2045, 2046};
constexpr int kLinePresented[CPalmsDlg::kPositions] = {2026, 2028, 2030, 2032, 2034};
// Palm k's button is kPalmButtons[k - 1]; the grid's ninth column-row
// button (the eighth Silver) has no palm.
constexpr int kPalmButtons[CPalmsDlg::kPalms] = {2165, 2166, 2177, 2182, 2183, 2184, 2185, 2186,
                                                 2187, 2188, 2167, 2168, 2169, 2170, 2171, 2172,
                                                 2173, 2174, 2175, 2176, 2178, 2179, 2180};
constexpr int IDC_PALM_NAME = 3058, IDC_REPORTED = 2418, IDC_PRESENTED = 2341, IDC_RP_HEADING = 61205,
              IDC_LINE_RP_HEADING = 3056, IDC_NOTE = 2915, IDC_BADGES_HEADING = 3060, IDC_EARNED = 2075,
              IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_BADGE_LIST = 1191, IDC_EAGLE = 2344,
              IDC_COMPLETED_BADGES = 2103, IDC_HELP_TOPIC = 16000;
constexpr int kEarnedTabStop = 80;
constexpr int kBoardOfReview = CPalmsDlg::kDates - 1;
// Every palm shows the first palm's labels; Star, Life and Eagle keep a
// merit badge text among the requirement texts before them.
constexpr int kFirstPalmSlot = EAGLE_SLOT + 1;
// Titles and texts run out of step by one for each of these ranks. With Star, Life and Eagle in
// consecutive slots the shift is 3, so the text for title n stands at n + 3.
constexpr int kTextShift = EAGLE_SLOT - STAR_SLOT + 1;

int IndexOf(const int (&ids)[CPalmsDlg::kPositions], int id) {
  for (int i = 0; i < CPalmsDlg::kPositions; ++i)
    if (ids[i] == id) return i;
  return -1;
}

// A click on one of the palm's or its badge lines' R/P boxes; false for any
// other control.
bool PairPalmChecks(CWnd& dialog, int id) {
  if (id == IDC_REPORTED || id == IDC_PRESENTED) {
    PairRPChecks(&dialog, IDC_REPORTED, IDC_PRESENTED, id == IDC_PRESENTED);
    return true;
  }
  const int reported = IndexOf(kLineReported, id), presented = IndexOf(kLinePresented, id);
  if (reported < 0 && presented < 0) return false;
  // An ID can match only one of the two tables, and the row found there picks both boxes of the
  // pair. The last argument tells PairRPChecks whether the Presented box was the one clicked.
  const int row = reported >= 0 ? reported : presented;
  PairRPChecks(&dialog, kLineReported[row], kLinePresented[row], presented >= 0);
  return true;
}

}  // namespace

CPalmsDlg::CPalmsDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Palms count from 1, which leaves 0 free to mean that the button is no palm; OnControl relies on
// this when it tests the result as a condition.
int CPalmsDlg::PalmOfButton(int id) {
  for (int k = 0; k < kPalms; ++k)
    if (kPalmButtons[k] == id) return k + 1;
  return 0;
}

int CPalmsDlg::Scout() { return ScoutIndex.SlotAt(ScoutIndex.Current); }
// Palm 1 sits in the slot right after Eagle. Entry and Position build on this, so they follow
// m_Palm as soon as it changes.
int CPalmsDlg::Slot() const { return EAGLE_SLOT + m_Palm; }
int CPalmsDlg::Entry(int k) const { return AdvancementDefinitions().RankFirstReq[Slot()] + k; }
// Turns a row of the badge list into an index into the badge arrays. Empty positions have no row:
// if only positions 0 and 3 are filled, m_RowPosition is {0, 3} and row 1 means position 3.
int CPalmsDlg::Position(int row) const {
  return AdvancementDefinitions().RankFirstSlot[Slot()] + m_RowPosition[static_cast<size_t>(row)];
}

void CPalmsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EARNED, m_Earned);
  DDX_Control(pDX, IDC_BADGE_LIST, m_Badges);
  for (int k = 0; k < kDates; ++k) DDX_Date(pDX, m_DateCtrl[k], m_Date[k]);
  DDX_Check(pDX, IDC_REPORTED, m_Reported);
  DDX_Check(pDX, IDC_PRESENTED, m_Presented);
  for (int row = 0; row < kPositions; ++row) {
    DDX_Check(pDX, kLineReported[row], m_LineReported[row]);
    DDX_Check(pDX, kLinePresented[row], m_LinePresented[row]);
  }
}

BOOL CPalmsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both fonts are kept as members because SetFont does not copy a font; the controls go on using
  // it while the dialog is open.
  LOGFONT font{};
  GetFont()->GetLogFont(&font);
  font.lfWeight = FW_NORMAL;
  m_Normal.CreateFontIndirect(&font);
  font.lfWeight = FW_BOLD;
  m_Bold.CreateFontIndirect(&font);
  GetDlgItem(IDC_PALM_NAME)->SetFont(&m_Bold);
  FindHighestRank();
  const int labels = AdvancementDefinitions().RankFirstReq[kFirstPalmSlot];
  for (int k = 0; k < kDates; ++k) {
    m_DateCtrl[k].SubclassEdit(kDateIds[k], this, k == kBoardOfReview ? "" : "CX", 0);
    m_Label[k].SubclassDlgItem(kLabelIds[k], this);
    m_Label[k].SetWindowText(AdvancementDefinitions().RankReqTitle[labels + k]);
    m_Label[k].SetDetails(AdvancementDefinitions().RankReqText[labels + k + kTextShift], "", nullptr, nullptr, 0, -1,
                          "", "", nullptr);
  }
  m_BadgesHeading.SubclassDlgItem(IDC_BADGES_HEADING, this);
  m_BadgesHeading.SetDetails(AdvancementDefinitions().RankReqText[labels + kDates + kTextShift], "", nullptr, nullptr,
                             0, -1, "", "", nullptr);
  m_Earned.SetTabStops(kEarnedTabStop);
  // Finds the first palm whose last requirement has no date. With palms 1 to 3 dated the dialog
  // opens on 4; the loop stops at 23 without testing that palm, so the last one is shown when all
  // are dated.
  int first = 1;
  while (first < kPalms &&
         Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT + first]][0])
    ++first;
  // The dates that follow from the unit's data belong to the palm shown, so
  // it is compared, not the slot of the rank dialog opened last.
  CurrentRankSlot = EAGLE_SLOT + first;
  // This runs before SelectPalm, whose LoadPalm copies the requirement dates into the boxes.
  if (CurrentRankSlot == NextSlot) FillDerivedRankDates(Scout(), true, CString(), CString());
  SelectPalm(first);
  CString caption;
  caption.Format("Palms - %s", ScoutIndex.GetName(Scout(), false).GetString());
  SetWindowText(caption);
  LockWithoutAdvancementRight(this);
  CreateRPToolTip(this, m_ToolTip,
                  {IDC_RP_HEADING, IDC_REPORTED, IDC_PRESENTED, IDC_LINE_RP_HEADING, kLineReported[0], kLinePresented[0]});
  return FALSE;  // the chosen palm's button has the focus
}

BOOL CPalmsDlg::PreTranslateMessage(MSG* pMsg) {
  // Messages can arrive before OnInitDialog has created the tooltip, so the window is tested
  // first.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// The grid, the dates and the twelve check boxes are served by tables.
BOOL CPalmsDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // A non-null pHandlerInfo means the framework is only asking who would handle the command, and
  // update notifications only ask about its state. Neither may set off an action, so both go to
  // the base class.
  if (!pHandlerInfo && nCode != CN_UPDATE_COMMAND_UI && OnControl(static_cast<int>(nID), nCode)) return TRUE;
  return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Returns true when the notification is dealt with, which ends its routing; false passes it on to
// the message map and the base class.
bool CPalmsDlg::OnControl(int id, int code) {
  if (code == EN_CHANGE) {
    if (std::find(std::begin(kDateIds), std::end(kDateIds), id) == std::end(kDateIds)) return false;
    // Change messages caused by ShowValues are ignored, so filling the boxes does not mark the
    // palm as edited. They still count as handled.
    if (!m_Filling) m_Changed = m_PalmDirty = true;
    return true;
  }
  if (code == LBN_DBLCLK && (id == IDC_BADGE_LIST || id == IDC_EARNED)) {
    if (id == IDC_BADGE_LIST) OnAdd();
    else OnChangeBadgeDate();
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (const int palm = PalmOfButton(id)) {
    SelectPalm(palm);
    return true;
  }
  if (PairPalmChecks(*this, id)) {
    m_Changed = m_PalmDirty = true;
    return true;
  }
  switch (id) {
    case IDC_ADD: OnAdd(); return true;
    case IDC_REMOVE: OnRemove(); return true;
    case IDC_EAGLE: LeaveWithResult(kEagle); return true;
    case IDC_COMPLETED_BADGES: LeaveWithResult(kCompletedBadges); return true;
    case IDC_HELP_TOPIC: ViewHelp("06.08"); return true;
    default: return false;
  }
}

bool CPalmsDlg::SelectPalm(int palm) {
  // The palm being left must pass its checks before it is stored, or the switch is refused. Both
  // steps must precede the change of m_Palm, because Slot and Entry would otherwise point at the
  // new palm and receive the old one's dates.
  if (m_PalmDirty) {
    if (!ValidatePalm()) return false;
    StorePalm();
  }
  m_Palm = palm;
  CurrentRankSlot = Slot();
  SetDlgItemText(IDC_PALM_NAME, AdvancementDefinitions().RankName[Slot()]);
  GetDlgItem(kPalmButtons[palm - 1])->SetFocus();
  for (int k = 0; k < kPalms; ++k) GetDlgItem(kPalmButtons[k])->SetFont(k == palm - 1 ? &m_Bold : &m_Normal);
  LoadPalm();
  return true;
}

// The flag is raised around the transfer because writing to the edit boxes sends the same
// EN_CHANGE as typing.
void CPalmsDlg::ShowValues() {
  m_Filling = true;
  UpdateData(FALSE);
  m_Filling = false;
}

void CPalmsDlg::LoadPalm() {
  const int slot = Slot();
  for (int k = 0; k < kDates; ++k) m_Date[k] = FieldText(Advancement.RequirementDate[Entry(k)]);
  m_Reported = Advancement.RankReported[slot];
  m_Presented = Advancement.RankPresented[slot];
  m_Earned.ResetContent();
  m_RowPosition.clear();
  // Rows without a badge are hidden below but still take part in the data exchange, so their
  // values are reset.
  for (int row = 0; row < kPositions; ++row) m_LineReported[row] = m_LinePresented[row] = 0;
  const int firstPosition = AdvancementDefinitions().RankFirstSlot[slot];
  for (int p = 0; p < kPositions; ++p) {
    const int badge = Advancement.BadgeNumber[firstPosition + p];
    if (badge <= 0 || badge >= CAdvancementDefinitions::BADGES) continue;
    CString line;
    line.Format("%s\t%s", AdvancementDefinitions().BadgeName[badge],
                CDate.Display(FieldText(Advancement.BadgeDate[firstPosition + p]), false, 0).GetString());
    const int row = m_Earned.AddString(line);
    m_Earned.SetItemData(row, static_cast<DWORD_PTR>(p));
    // Pushing positions in step with the rows keeps m_RowPosition indexed by row, which holds only
    // while the list keeps the order of adding.
    m_RowPosition.push_back(p);
    // The R/P flags belong to the badge and not to its position, so they are looked up by badge
    // number.
    m_LineReported[row] = Advancement.Badge[badge].Reported;
    m_LinePresented[row] = Advancement.Badge[badge].Presented;
  }
  const int rows = static_cast<int>(m_RowPosition.size());
  for (int row = 0; row < kPositions; ++row) {
    GetDlgItem(kLineReported[row])->ShowWindow(row < rows ? SW_SHOW : SW_HIDE);
    GetDlgItem(kLinePresented[row])->ShowWindow(row < rows ? SW_SHOW : SW_HIDE);
  }
  FillBadgeList(m_Badges, Preferences.OmitCompletedBadges != 0);
  GetDlgItem(IDC_REMOVE)->EnableWindow(rows > 0);
  // With five positions, three badges give "2 MBs remaining" and four give "1 MB remaining".
  const int remaining = kPositions - rows;
  CString note;
  note.Format("NOTE:  %d MB%s remaining", remaining, remaining == 1 ? "" : "s");
  SetDlgItemText(IDC_NOTE, note);
  ShowValues();
  // The view now matches the record. m_Changed is left alone, because earlier edits may still be
  // waiting for OnOK.
  m_PalmDirty = false;
}

bool CPalmsDlg::ValidatePalm() {
  if (!UpdateData(TRUE)) return false;
  for (CDate8& control : m_DateCtrl)
    if (!control.Valid(nullptr)) return false;
  // The checks work on a copy, so requirements they fill in reach m_Date only when everything
  // passes.
  char work[kDates][9] = {};
  for (int k = 0; k < kDates; ++k) CopyText(work[k], m_Date[k]);
  int epoch = 0;
  if (CheckParticipationDate(m_Date[0]) && CheckBoardOfReview(kBoardOfReview, work, &epoch, 0)) {
    // The check may have completed empty requirements.
    for (int k = 0; k < kDates; ++k) m_Date[k] = FieldText(work[k]);
    return true;
  }
  // A refused review date is removed from the box while the other dates stay as entered, and the
  // caller stops.
  m_Date[kBoardOfReview].Empty();
  ShowValues();
  return false;
}

void CPalmsDlg::StorePalm() {
  if (!m_Changed) return;
  UpdateData(TRUE);
  const int slot = Slot(), scout = Scout();
  // Text that is not in stored date form is passed over, and the record keeps its earlier date for
  // that requirement.
  for (int k = 0; k < kDates; ++k)
    if (IsStoredDateForm(m_Date[k])) CopyText(Advancement.RequirementDate[Entry(k)], m_Date[k]);
  // The review date is read back from the record, so the R/P flags and the rank table follow what
  // was really stored and not what the box shows.
  const CString boardOfReview = FieldText(Advancement.RequirementDate[Entry(kBoardOfReview)]);
  StoreRPFlags(!boardOfReview.IsEmpty(), m_Reported, m_Presented, Advancement.RankReported[slot],
               Advancement.RankPresented[slot]);
  for (size_t row = 0; row < m_RowPosition.size(); ++row)
    StoreBadgeRP(Advancement.BadgeNumber[Position(static_cast<int>(row))], m_LineReported[row], m_LinePresented[row]);
  ScoutIndex.Changed[1][scout] = 1;
  if (slot == NextSlot) ScoutIndex.Changed[0][scout] = 1;
  // The table takes the new date before FindHighestRank runs, and the index copies its rank and
  // date from the result. Changing this order could leave the index with the earlier rank.
  CopyText(RankDatesTable[slot], boardOfReview);
  FindHighestRank();
  ScoutIndex.Rank[scout] = HighestRank;
  CopyText(ScoutIndex.RankDate[scout], RankDatesTable[HighestRank]);
  AssignBadgesToRanks(0, CString(), 0, 0, true);
}

bool CPalmsDlg::StoreBeforeBadgeChange() {
  UpdateData(TRUE);
  const CString boardOfReview = m_Date[kBoardOfReview];
  // The comparison must come before StorePalm, which would make both sides equal. If the record is
  // empty and the box holds 20240301, the result is true; if the record already holds that date,
  // it is false.
  const bool unchecked = m_PalmDirty && !boardOfReview.IsEmpty() &&
                         boardOfReview != FieldText(Advancement.RequirementDate[Entry(kBoardOfReview)]);
  StorePalm();
  return unchecked;
}

void CPalmsDlg::AfterBadgeChange(bool unchecked) {
  m_Changed = true;
  LoadPalm();
  // LoadPalm has just cleared the mark. It is set again for a review date that was stored without
  // being checked, so that SelectPalm still validates the palm before leaving it.
  m_PalmDirty = unchecked && !m_Date[kBoardOfReview].IsEmpty();
}

void CPalmsDlg::OnAdd() {
  const int badge = ChosenUnusedBadge(m_Badges);
  if (!badge) return;
  BADGE_STATUS& details = Advancement.Badge[badge];
  char date[9] = {};
  // The question comes before anything is stored, so backing out leaves the palm's edits as they
  // were.
  if (!AskBadgeCompletion(badge, date, details.Counselor, details.CounselorID, false)) return;
  const bool unchecked = StoreBeforeBadgeChange();
  AssignBadgesToRanks(badge, date, Slot(), 0, true);
  // A newly added badge starts with neither R/P box ticked.
  StoreBadgeRP(badge, 0, 0);
  AfterBadgeChange(unchecked);
}

void CPalmsDlg::OnRemove() {
  const int row = m_Earned.GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_RowPosition.size())) return;
  const int position = Position(row);
  const bool unchecked = StoreBeforeBadgeChange();
  if (!ConfirmBadgeRemoval(Slot())) return;
  // The flags are found through the badge number, so they must be cleared before the next line
  // sets that number to 0.
  StoreBadgeRP(Advancement.BadgeNumber[position], 0, 0);
  Advancement.BadgeNumber[position] = 0;
  CopyText(Advancement.BadgeDate[position], "");
  AssignBadgesToRanks(0, CString(), Slot(), 0, true);
  AfterBadgeChange(unchecked);
  m_Earned.SetCurSel(0);
}

void CPalmsDlg::OnChangeBadgeDate() {
  const int row = m_Earned.GetCurSel();
  if (row < 0 || row >= static_cast<int>(m_RowPosition.size())) return;
  bool unchecked = false;
  // The callback lets RedateBadge choose when the palm's edits are stored. If it is not called,
  // unchecked stays false.
  const REDATE_RESULT result =
      RedateBadge(Position(row), Slot(), Slot(), true, Scout(), [&] { unchecked = StoreBeforeBadgeChange(); });
  if (result == REDATE_CANCELLED) return;
  if (result == REDATE_PLACED) {
    AfterBadgeChange(unchecked);
    return;
  }
  // For a result other than cancelled or placed, nothing is left marked for saving and the view is
  // filled again from Advancement.
  m_Changed = false;
  LoadPalm();
}

void CPalmsDlg::OnOK() {
  if (m_Changed) {
    // The palm on screen is checked whenever anything changed, even if the edit was made on
    // another palm, because StorePalm below stores what is on screen.
    if (!ValidatePalm()) return;
    // Storing the palm is part of the write step handed to SaveAsOne, so the changes to
    // Advancement and the index are made inside it. If it reports failure, the dialog stays open.
    const auto write = [this] {
      StorePalm();
      return Advancement.Write(Scout()) && ScoutIndex.Write();
    };
    if (!SaveAsOne(write, ScoutIndex)) return;
  }
  EndDialog(m_Result);
}

void CPalmsDlg::OnCancel() {
  // OnOK serves as the save action, so saving from here goes through the same checks as the OK
  // button. The dialog closes with m_Result, which tells the caller whether to go on to another
  // dialog.
  if (CancelRecordChanges(m_Changed, Scout(), [this] { OnOK(); })) EndDialog(m_Result);
}

// The code only matters while the Cancel handling runs; a refused save
// keeps the dialog open with 0 again.
void CPalmsDlg::LeaveWithResult(int result) {
  m_Result = result;
  OnCancel();
  m_Result = 0;
}
