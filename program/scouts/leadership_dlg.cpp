/*
 * Edits the current and past leadership positions of a scout or an adult, and steps through the
 * members that pass the filter. LoadMember reads the index's current member into the shared
 * ScoutData or AdultData and fills the controls from it. History edits change that record in
 * memory at once, while current positions stay in the controls until SavePositions copies them.
 * Save validates and writes, and Leave first asks about modified data; Step sets m_navigating so
 * that neither closes the window. Each slot's loaded position and date are kept, so that a
 * replaced position can move into the history.
 */
#include "program/scouts/leadership_dlg.h"

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/report_services.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "program/scouts/define_leadership_dlg.h"
#include "program/scouts/select_patrol.h"

namespace {

// Entry k of this table and of kDateIds belong to the same slot, so both must keep the same order.
constexpr int kComboIds[CLeadershipDlg::kSlots] = {2331, 2333, 2335, 2337};
constexpr int kDateIds[CLeadershipDlg::kSlots] = {1458, 1469, 1478, 1479};
constexpr int IDC_CREDIT1 = 1419, IDC_CREDIT2 = 1420, IDC_DEFINE_POSITIONS = 1009;
constexpr int IDC_HISTORY_POSITION = 2329, IDC_HISTORY_FROM = 1679, IDC_HISTORY_TO = 3236;
constexpr int IDC_HISTORY_CREDIT = 1418, IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_HISTORY = 1752;
constexpr int IDC_CREDIT_HEAD = 3290, IDC_PREVIOUS = 1017, IDC_NEXT = 1018, IDC_HELP_TOPIC = 16000;
constexpr int kHistoryTabStops[] = {80, 120, 160};
constexpr int kArchiveSet = 2;
// A Life scout gets no leadership credit as bugler.
constexpr int kBugler = 14;
constexpr int kLifeRank = 6;

const char kUncheckNote[] =
    "Unchecking this box will not undo any automatic credit that Quorvane may have applied to this scout.\n\nIf "
    "this scout has already been credited for his Position of Responsibility and you wish to change that, you will "
    "need to manually erase the completion date from his advancement records.";

// The message map's ranges take in IDs between the slots' own controls, so callers must expect -1:
// date ID 1478 gives slot 2, while 1470 gives -1.
int SlotOf(const int (&ids)[CLeadershipDlg::kSlots], UINT id) {
  for (int k = 0; k < CLeadershipDlg::kSlots; ++k)
    if (ids[k] == static_cast<int>(id)) return k;
  return -1;
}

// The item with the text, else the empty first item.
void SelectText(CComboBox& box, const CString& text) {
  // Item 0 is the blank one because FillDefinitions adds it first; a title that is no longer
  // defined therefore shows as no position.
  const int index = text.IsEmpty() ? 0 : box.FindStringExact(-1, text);
  box.SetCurSel(index >= 0 ? index : 0);
}

CString SelectedText(CComboBox& box) {
  CString text;
  if (box.GetCurSel() >= 0) box.GetLBText(box.GetCurSel(), text);
  return text;
}

// N lets the scout and adult tables have names of different lengths. Each item carries its
// position number, since unnamed numbers are skipped and the item's place in the box says nothing
// about it.
template <size_t N>
void FillDefinitions(CComboBox& box, const char (&names)[POSITION_SLOTS][N]) {
  box.ResetContent();
  box.SetItemData(box.AddString(""), 0);
  for (int number = 0; number < POSITION_SLOTS; ++number)
    if (names[number][0]) box.SetItemData(box.AddString(FieldText(names[number])), static_cast<DWORD_PTR>(number));
  box.SetCurSel(0);
}

}  // namespace

// IDOK and IDCANCEL are caught here before CDialog's own handlers, so Esc, which Windows sends as
// a click on Cancel, goes through Leave as well.
BEGIN_MESSAGE_MAP(CLeadershipDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDCANCEL, OnCancelButton)
  ON_BN_CLICKED(IDOK, OnOKButton)
  ON_BN_CLICKED(IDC_DEFINE_POSITIONS, OnDefinePositions)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_CBN_SELCHANGE(IDC_HISTORY_POSITION, OnHistoryPositionChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, 2331, 2337, OnPositionChange)
  ON_CONTROL_RANGE(EN_CHANGE, 1458, 1479, OnPositionDateChange)
  ON_CONTROL_RANGE(EN_KILLFOCUS, 1458, 1479, OnPositionDateKillFocus)
  ON_BN_CLICKED(IDC_HISTORY_CREDIT, OnHistoryCredit)
  ON_BN_CLICKED(IDC_CREDIT1, OnCredit1)
  ON_BN_CLICKED(IDC_CREDIT2, OnCredit2)
END_MESSAGE_MAP()

CLeadershipDlg::CLeadershipDlg(int mode, int selection, CWnd* parent)
    : CDialog(IDD, parent), m_mode(mode), m_selection(selection) {}

int CLeadershipDlg::Area() const { return Scout() ? ACCESS_SCOUTS : ACCESS_ADULTS; }
CComboBox& CLeadershipDlg::Combo(int k) { return *static_cast<CComboBox*>(GetDlgItem(kComboIds[k])); }
CComboBox& CLeadershipDlg::HistoryCombo() { return *static_cast<CComboBox*>(GetDlgItem(IDC_HISTORY_POSITION)); }
CListBox& CLeadershipDlg::HistoryList() { return *static_cast<CListBox*>(GetDlgItem(IDC_HISTORY)); }

// Gives 0 both for no selection and for the blank item, so callers need test just one value.
int CLeadershipDlg::Position(CComboBox& box) {
  const int index = box.GetCurSel();
  return index < 0 ? 0 : static_cast<int>(box.GetItemData(index));
}

// The credit a position brings by default, with 0 for numbers outside the table. Position 14 gives
// 0 while the current scout's rank is 6; at another rank the user list decides. The rank comes
// from ScoutIndex, so this must be asked about the scout being shown.
int CLeadershipDlg::CreditOf(int position) const {
  if (position <= 0 || position >= POSITION_SLOTS) return 0;
  if (position == kBugler && ScoutIndex.Rank[ScoutIndex.CurRec()] == kLifeRank) return 0;
  return UserList.PositionCredit[position] ? 1 : 0;
}

void CLeadershipDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int k = 0; k < kSlots; ++k) DDX_Date(pDX, m_dateCtrl[k], m_date[k]);
  DDX_Date(pDX, m_fromCtrl, m_from);
  DDX_Date(pDX, m_toCtrl, m_to);
  DDX_Check(pDX, IDC_CREDIT1, m_credit[0]);
  // The second box goes with slot 2, because a scout's two positions occupy slots 0 and 2.
  DDX_Check(pDX, IDC_CREDIT2, m_credit[2]);
  DDX_Check(pDX, IDC_HISTORY_CREDIT, m_historyCredit);
}

BOOL CLeadershipDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  HistoryList().SetTabStops(3, kHistoryTabStops);
  for (int k = 0; k < kSlots; ++k) m_dateCtrl[k].SubclassEdit(kDateIds[k], this, "", 0);
  m_fromCtrl.SubclassEdit(IDC_HISTORY_FROM, this, "", 0);
  m_toCtrl.SubclassEdit(IDC_HISTORY_TO, this, "", 0);
  SetWindowText(Scout() ? "Scout Leadership" : "Adult Leadership");
  if (Scout()) {
    for (int k : {1, 3}) {
      GetDlgItem(kComboIds[k])->ShowWindow(SW_HIDE);
      GetDlgItem(kDateIds[k])->ShowWindow(SW_HIDE);
    }
  } else {
    for (int id : {IDC_HISTORY_CREDIT, IDC_CREDIT1, IDC_CREDIT2, IDC_CREDIT_HEAD}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  if (!ConfirmDataChange(Area(), false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  LoadMember();
  if (FileSet == kArchiveSet) GetDlgItem(IDC_DEFINE_POSITIONS)->EnableWindow(FALSE);
  return TRUE;
}

// Every combo starts with the empty item ("no position", item data 0).
void CLeadershipDlg::FillPositionLists() {
  for (int k = 0; k < kSlots; ++k)
    if (SlotUsed(k)) Scout() ? FillDefinitions(Combo(k), UserList.ScoutPosition) : FillDefinitions(Combo(k), UserList.AdultPosition);
  Scout() ? FillDefinitions(HistoryCombo(), UserList.ScoutPosition)
          : FillDefinitions(HistoryCombo(), UserList.AdultPosition);
}

// A patrol advisor's stored title names the patrol, so it is an item of its own.
void CLeadershipDlg::AddPatrolAdvisorItems() {
  for (int k = 0; k < kSlots; ++k) {
    if (AdultData.PositionCode[k] != PATROL_ADVISOR_POSITION) continue;
    CComboBox& box = Combo(k);
    // The titled item has the same number as the position itself, so Position cannot tell them
    // apart; the text alone names the patrol.
    box.SetItemData(box.AddString(FieldText(AdultData.PositionTitle[k])), PATROL_ADVISOR_POSITION);
  }
}

// The order matters: the lists are filled first, then the record is read, then the patrol advisor
// items are added from it, and only then can SelectText find the stored titles. Reading the record
// again also discards unsaved history edits in memory.
void CLeadershipDlg::LoadMember() {
  FillPositionLists();
  HistoryList().ResetContent();
  if (Scout()) {
    const int slot = ScoutIndex.CurRec();
    ScoutData.Read(slot);
    SetWindowText(FormatScoutSelectionTitle(m_selection == -1 ? "Scout Leadership" : "Leadership", slot, m_selection));
    for (int i = 0; i < SCOUT_POSITIONS; ++i) {
      // The scout's entries 0 and 1 go to slots 0 and 2; slots 1 and 3 are hidden for scouts.
      const int k = i * 2;
      SelectText(Combo(k), FieldText(ScoutData.PositionTitle[i]));
      m_date[k] = FieldText(ScoutData.PositionDate[i]);
      m_credit[k] = ScoutData.PositionCredit[i] ? 1 : 0;
      m_patrol[k] = NO_PATROL;
    }
  } else {
    const int slot = AdultIndex.CurRec();
    AdultData.Read(slot);
    AddPatrolAdvisorItems();
    SetWindowText(FormatAdultSelectionTitle(m_selection == -1 ? "Adult Leadership" : "Leadership", slot, m_selection));
    for (int k = 0; k < kSlots; ++k) {
      SelectText(Combo(k), FieldText(AdultData.PositionTitle[k]));
      m_date[k] = FieldText(AdultData.PositionDate[k]);
      m_patrol[k] = AdultData.PositionPatrol[k];
    }
  }
  for (int k = 0; k < kSlots; ++k) {
    // Taken from the combo rather than the record, so a stored title that is not in the list
    // counts as no position when a change is judged.
    m_loadedPosition[k] = SlotUsed(k) ? Position(Combo(k)) : 0;
    m_loadedDate[k] = m_date[k];
  }
  m_from.Empty();
  m_to.Empty();
  m_historyCredit = 0;
  FillHistoryList();
  UpdateData(FALSE);
  // Comes after UpdateData, because filling the date fields raises EN_CHANGE, and
  // OnPositionDateChange would mark an untouched member as modified.
  m_modified = false;
  // Ends the step that Step began, so the next OK or Cancel closes the window again.
  m_navigating = false;
  UpdateRemoveButton();
}

void CLeadershipDlg::FillHistoryList() {
  CListBox& list = HistoryList();
  list.ResetContent();
  CDate8 date;
  // SCOUT_HISTORY bounds the walk for adults too, so the adult history arrays must hold at least
  // that many entries.
  for (int i = 0; i < SCOUT_HISTORY; ++i) {
    const CString title = FieldText(Scout() ? ScoutData.HistoryTitle[i] : AdultData.HistoryName[i]);
    if (title.IsEmpty()) continue;
    const CString from = date.Display(Scout() ? ScoutData.HistoryFrom[i] : AdultData.HistoryFrom[i]);
    const CString to = date.Display(Scout() ? ScoutData.HistoryTo[i] : AdultData.HistoryTo[i]);
    CString row;
    if (Scout())
      row.Format("%s\t%s\t%s\t%s", title.GetString(), from.GetString(), to.GetString(),
                 ScoutData.HistoryCredit[i] ? "Y" : "N");
    else
      row.Format("%s\t%s\t%s", title.GetString(), from.GetString(), to.GetString());
    list.AddString(row);
  }
}

void CLeadershipDlg::UpdateRemoveButton() { GetDlgItem(IDC_REMOVE)->EnableWindow(HistoryList().GetCount() > 0); }

void CLeadershipDlg::OnHistoryPositionChange() {
  if (!Scout()) return;
  // Fetches dates already typed; otherwise the UpdateData(FALSE) below would overwrite them with
  // the older member values.
  UpdateData(TRUE);
  m_historyCredit = CreditOf(Position(HistoryCombo()));
  UpdateData(FALSE);
}

// A new position in a slot: the old one becomes the pending history entry,
// which the new position's start date completes (OnPositionDateKillFocus).
void CLeadershipDlg::OnPositionChange(UINT id) {
  const int k = SlotOf(kComboIds, id);
  if (k < 0 || !SlotUsed(k)) return;
  UpdateData(TRUE);
  CComboBox& box = Combo(k);
  const int now = Position(box);
  if (!Scout() && now == PATROL_ADVISOR_POSITION) {
    m_patrol[k] = SelectPatrol();
    // The stored title may name another patrol than the one just chosen, so its item is taken out
    // and the position's plain name selected. SavePositions builds the new title from m_patrol.
    if (AdultData.PositionCode[k] == PATROL_ADVISOR_POSITION) {
      const int title = box.FindStringExact(-1, FieldText(AdultData.PositionTitle[k]));
      if (title >= 0) box.DeleteString(static_cast<UINT>(title));
    }
    SelectText(box, UserList.AdultPositionName(PATROL_ADVISOR_POSITION));
    m_modified = true;
  } else {
    m_patrol[k] = NO_PATROL;
  }
  // Picking the loaded position again, or just another patrol for the same advisor, ends nothing,
  // so no history entry is prepared.
  if (now == m_loadedPosition[k]) return;

  CComboBox& history = HistoryCombo();
  // A complete entry still waiting in the history fields is added first, since the lines below
  // overwrite those fields. If it is refused, the method stops so the user can correct it.
  if (history.GetCurSel() > 0 && !m_from.IsEmpty() && !m_to.IsEmpty() && !AddToHistory()) return;
  SelectItemData(history, static_cast<UINT>(m_loadedPosition[k]), true);
  m_from = m_loadedDate[k];
  if (Scout()) {
    // The credit the old position had goes with it into the history.
    m_historyCredit = m_credit[k];
    // Must follow the copy into m_historyCredit, because it replaces the old position's credit
    // with the default of the new one.
    m_credit[k] = CreditOf(now);
  }
  UpdateData(FALSE);
  CDate8& date = m_dateCtrl[k];
  // Leads the user to type the start date at once; leaving that field is what closes the old
  // position.
  date.SetFocus();
  date.SetSel(0, -1);
  m_modified = true;
}

void CLeadershipDlg::OnPositionDateChange(UINT id) {
  if (SlotOf(kDateIds, id) >= 0) m_modified = true;
}

// Uses a slot's new start date as the end date of the position it replaces. With a loaded position
// from 20230901 and a new date of 20240301, the history entry runs from 20230901 to 20240301. The
// dates are compared as text, which gives their order in time only when the year comes first.
void CLeadershipDlg::OnPositionDateKillFocus(UINT id) {
  const int k = SlotOf(kDateIds, id);
  if (k < 0 || !SlotUsed(k)) return;
  UpdateData(TRUE);
  const int pending = Position(HistoryCombo());
  if (!m_dateCtrl[k].Valid(nullptr)) return;
  // Acts only while the history fields still hold this slot's loaded position; another entry the
  // user is typing there is not given an end date.
  if (pending != 0 && pending == m_loadedPosition[k] && m_date[k].Compare(m_from) > 0) {
    m_to = m_date[k];
    UpdateData(FALSE);
    // Without a known start date the entry is not added; it waits in the history fields, with its
    // end date filled in, for the user to complete.
    if (!m_from.IsEmpty() && !AddToHistory()) return;
    // The slot was set to no position, so the typed date was just the end of the old one and has
    // no place in the slot.
    if (Combo(k).GetCurSel() == 0) {
      m_date[k].Empty();
      UpdateData(FALSE);
    }
  } else if (!m_date[k].IsEmpty() && m_date[k].Compare(m_from) <= 0) {
    // A start on or before the old position's start cannot end it.
    HistoryCombo().SetCurSel(0);
    m_from.Empty();
    UpdateData(FALSE);
  }
}

// Moves the entry in the history fields into the record in memory; Save is what writes it. Returns
// false, with the fields left as typed, when the position is missing, a date is invalid or the
// dates are out of order, and callers then stop what they were doing.
bool CLeadershipDlg::AddToHistory() {
  UpdateData(TRUE);
  CComboBox& history = HistoryCombo();
  if (history.GetCurSel() <= 0) {
    Message("No position selected", "Info");
    history.SetFocus();
    return false;
  }
  if (!m_fromCtrl.Valid("From Date") || !m_toCtrl.Valid("To Date")) return false;
  if (BadDateOrder(m_from, m_to, true)) {
    m_fromCtrl.SetFocus();
    return false;
  }
  const int position = Position(history);
  if (Scout())
    ScoutData.AddLeadership(position, m_historyCredit, m_from, m_to, true);
  else
    AdultData.AddLeadership(position, m_from, m_to, true);
  m_modified = true;
  // The cleared fields mark that nothing is pending, so neither Save nor the next position change
  // takes up the same entry again.
  history.SetCurSel(0);
  m_from.Empty();
  m_to.Empty();
  FillHistoryList();
  UpdateRemoveButton();
  UpdateData(FALSE);
  return true;
}

void CLeadershipDlg::OnAdd() { AddToHistory(); }

void CLeadershipDlg::OnRemove() {
  CListBox& list = HistoryList();
  if (NoneSelected("Position", list)) return;
  // Rows are the used entries, which come first and in order.
  const int row = list.GetCurSel();
  if (Scout())
    ScoutData.RemoveLeadership(row);
  else
    AdultData.RemoveLeadership(row);
  m_modified = true;
  FillHistoryList();
  // Keeps the same row number for repeated removals. Removing row 4 of rows 0 to 4 selects row 3,
  // and an emptied list gives -1, which means no selection.
  list.SetCurSel(row < list.GetCount() ? row : list.GetCount() - 1);
  UpdateRemoveButton();
}

// Runs after the box has already changed. Ticking a position that brings no credit by default
// needs the user's agreement to the note; a refusal unticks the box and leaves m_modified as it
// was.
void CLeadershipDlg::OnCredit(int k) {
  UpdateData(TRUE);
  if (m_credit[k]) {
    if (!CreditOf(Position(Combo(k))) && !ShowFeatureNote(NOTE_LEADERSHIP_CREDIT, true)) {
      m_credit[k] = 0;
      UpdateData(FALSE);
      return;
    }
  } else {
    Message(kUncheckNote, "Info");
  }
  m_modified = true;
}

void CLeadershipDlg::OnCredit1() { OnCredit(0); }
void CLeadershipDlg::OnCredit2() { OnCredit(2); }

// Does not set m_modified, because the tick is part of a pending entry and counts once
// AddToHistory takes it.
void CLeadershipDlg::OnHistoryCredit() {
  UpdateData(TRUE);
  if (m_historyCredit && !CreditOf(Position(HistoryCombo())) && !ShowFeatureNote(NOTE_LEADERSHIP_CREDIT, true)) {
    m_historyCredit = 0;
    UpdateData(FALSE);
  }
}

void CLeadershipDlg::OnDefinePositions() {
  CDefineLeadershipDlg define(Scout() ? POSITIONS_SCOUT : POSITIONS_ADULT, this);
  if (define.DoModal() != IDOK || !define.m_changed) return;
  // Refilling empties the combos, so the selections are saved first, with one more place for the
  // history combo. They are kept as text because a patrol advisor's titled item shares its number
  // with the plain one.
  CString selected[kSlots + 1];
  for (int k = 0; k < kSlots; ++k) selected[k] = SelectedText(Combo(k));
  selected[kSlots] = SelectedText(HistoryCombo());
  FillPositionLists();
  // Has to come before the selections are restored, or a title naming a patrol would not be found
  // and the slot would turn blank.
  if (!Scout()) AddPatrolAdvisorItems();
  for (int k = 0; k < kSlots; ++k)
    if (SlotUsed(k)) SelectText(Combo(k), selected[k]);
  SelectText(HistoryCombo(), selected[kSlots]);
}

bool CLeadershipDlg::ValidatePositionDates() {
  // The dates are checked in a pass of their own, before the next loop clears any, so a failed
  // check leaves the typed dates in place. A date is required just where a position is selected.
  for (int k = 0; k < kSlots; ++k)
    if (SlotUsed(k) && !m_dateCtrl[k].Valid(Combo(k).GetCurSel() > 0 ? "Date" : nullptr)) return false;
  for (int k = 0; k < kSlots; ++k)
    if (SlotUsed(k) && Combo(k).GetCurSel() <= 0) m_date[k].Empty();
  UpdateData(FALSE);
  return true;
}

// The current positions are stored compacted: filled slots first, in order.
void CLeadershipDlg::SavePositions() {
  int next = 0;
  if (Scout()) {
    // Clearing first leaves the entries after the last filled one empty. If just slot 2 has a
    // position, it is stored as entry 0 and appears in slot 0 at the next load.
    std::memset(ScoutData.PositionCode, 0, sizeof ScoutData.PositionCode);
    std::memset(ScoutData.PositionCredit, 0, sizeof ScoutData.PositionCredit);
    std::memset(ScoutData.PositionTitle, 0, sizeof ScoutData.PositionTitle);
    std::memset(ScoutData.PositionDate, 0, sizeof ScoutData.PositionDate);
    for (int k : {0, 2}) {
      const int position = Position(Combo(k));
      if (position == 0) continue;
      ScoutData.PositionCode[next] = position;
      ScoutData.PositionCredit[next] = m_credit[k];
      CopyText(ScoutData.PositionTitle[next], UserList.ScoutPositionName(position));
      CopyText(ScoutData.PositionDate[next], m_date[k]);
      ++next;
    }
    return;
  }
  AdultData.ClearPositions();
  for (int k = 0; k < kSlots; ++k) {
    const int position = Position(Combo(k));
    if (position == 0) continue;
    AdultData.PositionCode[next] = position;
    AdultData.PositionPatrol[next] = m_patrol[k];
    PatrolAdvisorTitle(position, AdultData.PositionTitle[next], m_patrol[k]);
    CopyText(AdultData.PositionDate[next], m_date[k]);
    ++next;
  }
}

// Writes the shown member and returns false whenever the dialog should stay on it. The pending
// history entry is settled before the positions are copied, so that both reach the file in one
// write. For adults the index is written too, but only after the record itself succeeded.
bool CLeadershipDlg::Save() {
  // A locked member is never written, however OK was reached.
  if (!ConfirmDataChange(Area(), false)) return false;
  // Enter can press OK while a date field still has the focus. Moving the focus runs
  // OnPositionDateKillFocus first, which may complete the pending history entry.
  GetDlgItem(IDOK)->SetFocus();
  UpdateData(TRUE);
  // Declining leaves the entry out of the record, and the save goes on without it.
  if (HistoryCombo().GetCurSel() > 0 && YesNo("Add position to Leadership History?", "Leadership History", true) &&
      !AddToHistory())
    return false;
  if (!ValidatePositionDates()) return false;
  SavePositions();
  // A failed write has told the user; the dialog stays open.
  const bool written = Scout() ? ScoutData.Write(ScoutIndex.CurRec())
                               : AdultData.Write(AdultIndex.CurRec()) && AdultIndex.Write();
  if (!written) return false;
  if (!m_navigating) EndDialog(IDOK);
  return true;
}

// Returns false only when the user wanted to save and Save did not succeed. Answering no lets the
// changes go without writing.
bool CLeadershipDlg::Leave() {
  if (m_modified && ConfirmDataChange(Area(), true) && !Save()) return false;
  if (!m_navigating) EndDialog(IDCANCEL);
  return true;
}

void CLeadershipDlg::OnOKButton() { Save(); }
void CLeadershipDlg::OnCancelButton() { Leave(); }

// The next (or previous) member that passes the member filter; after a full
// round the member stays the same.
void CLeadershipDlg::Step(bool forward) {
  m_navigating = true;
  // Must come before the index moves, because Save writes to the index's current record and would
  // otherwise store this member's data under another.
  if (!Leave()) {
    m_navigating = false;
    return;
  }
  const char* word = Scout() ? "Scout" : "Adult";
  // A reference, so that GotoNext and GotoPrev move the index itself and CurRec follows.
  int& current = Scout() ? ScoutIndex.Current : AdultIndex.Current;
  const int last = Scout() ? ScoutIndex.Listed() : AdultIndex.Listed();
  // With 5 members listed, at most 5 steps are taken; the fifth comes back to the starting member,
  // so a filter that passes nobody cannot loop forever.
  for (int steps = 0; steps < last; ++steps) {
    forward ? GotoNext(word, current, last, 1) : GotoPrev(word, current, last, 1);
    const bool passes = Scout() ? ScoutFilter.Passes(ScoutIndex.CurRec(), false)
                                : AdultFilter.Passes(AdultIndex.CurRec(), false);
    if (passes) break;
  }
  LoadMember();
}

void CLeadershipDlg::OnNext() { Step(true); }
void CLeadershipDlg::OnPrevious() { Step(false); }

void CLeadershipDlg::OnHelp() { ViewHelp(Scout() ? "05.01" : "08.01a"); }
