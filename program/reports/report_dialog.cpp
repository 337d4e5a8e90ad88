/*
 * Gives the report dialogs their common behaviour: member filters and lists, options remembered in
 * Preferences, date fields, help, and the path from OK to the shown report. A table of functions
 * per kind of member lets one set of methods serve four indexes and filters. A derived dialog
 * registers its options and dates before OnInitDialog, then sets up the combo and after it the
 * list, which depends on the combo's kind. Selecting an entry changes the global filter and then
 * refills the list; OnOK checks the choices, has BuildReport lay the report out, and saves the
 * options once that succeeded.
 */
#include "program/reports/report_dialog.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_HELP_TOPIC = 16000;
constexpr int kEagleRank = 7;

// What the dialogs use of each kind of member.
struct MEMBER_KIND {
  void (*fill)(CComboBox*, bool);
  int (*select)(int code);
  bool (*passes)(int slot);
  int (*listed)();
  int (*slotAt)(int position);
  int (*current)();  // the position of the member last opened
  CString (*name)(int slot, bool protect);
};

// Indexed by REPORT_MEMBERS, so the rows must follow that enum's order. The last two rows ignore
// the protect argument of name.
const MEMBER_KIND kMemberKinds[] = {
    {FillScoutFilterCombo, [](int code) { return ScoutFilter.Select(code); },
     [](int slot) { return ScoutFilter.Passes(slot, false); }, [] { return ScoutIndex.Listed(); },
     [](int p) { return ScoutIndex.SlotAt(p); }, [] { return static_cast<int>(ScoutIndex.Current); },
     [](int slot, bool protect) { return ScoutIndex.GetName(slot, protect); }},
    {FillAdultFilterCombo, [](int code) { return AdultFilter.Select(code); },
     [](int slot) { return AdultFilter.Passes(slot, false); }, [] { return AdultIndex.Listed(); },
     [](int p) { return AdultIndex.SlotAt(p); }, [] { return static_cast<int>(AdultIndex.Current); },
     [](int slot, bool protect) { return AdultIndex.GetName(slot, protect); }},
    {FillPocFilterCombo, [](int code) { return POCFilter.Select(code); },
     [](int slot) { return POCFilter.Passes(slot, false); }, [] { return POCIndex.Listed(); },
     [](int p) { return POCIndex.SlotAt(p); }, [] { return static_cast<int>(POCIndex.Current); },
     [](int slot, bool) { return POCIndex.GetName(slot, false); }},
    {FillMbcFilterCombo, [](int code) { return MBCFilter.Select(code); },
     [](int slot) { return MBCFilter.Passes(slot, false); }, [] { return MBCIndex.Listed(); },
     [](int p) { return MBCIndex.SlotAt(p); }, [] { return static_cast<int>(MBCIndex.Current); },
     [](int slot, bool) { return MBCIndex.GetName(slot); }},
};

int32_t& StoredChoice(size_t offset) {
  // The cast to PREFERENCES comes before the one to bytes, so offsets count from that struct even
  // if Preferences is of a derived type. The offset must be that of an int32_t field, since the
  // result is used for writing too.
  return *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(static_cast<PREFERENCES*>(&Preferences)) + offset);
}

void AddEntry(CComboBox* box, const char* text, int data) {
  // Uses the index AddString returns, which stays right in a sorted box, where a new entry need
  // not be the last.
  box->SetItemData(box->AddString(text), static_cast<DWORD_PTR>(data));
}

}  // namespace

CString UnitTitle(const char* words) {
  CString title;
  title.Format("%s %s %s", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber, words);
  return title;
}

BEGIN_MESSAGE_MAP(CReportDialog, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CReportDialog::CReportDialog(UINT templateId, CWnd* parent, const char* helpTopic)
    : CDialog(templateId, parent), m_helpTopic(helpTopic) {}

void CReportDialog::Remember(size_t offset, int& member, int defaultValue, int highest) {
  // Keeps the member's address, so the member must live as long as the dialog. Options registered
  // after OnInitDialog miss the loading of their stored value.
  m_remembered.push_back({offset, &member, defaultValue, highest});
}

void CReportDialog::AttachDate(int editId, CString& value) {
  // The control is held by pointer so that its address stays fixed when m_dates grows; a
  // subclassed window must not move.
  m_dates.push_back({editId, &value, std::make_unique<CDate8>()});
}

void CReportDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (DATE_EDIT& date : m_dates) DDX_Date(pDX, *date.edit, *date.value);
}

BOOL CReportDialog::OnInitDialog() {
  for (const REMEMBERED_OPTION& option : m_remembered) {
    // A stored value outside 0 to highest gives way to the default: with a highest of 2, a stored
    // 5 or -1 is not taken over.
    const int32_t stored = StoredChoice(option.offset);
    *option.member = stored >= 0 && stored <= option.highest ? stored : option.defaultValue;
  }
  // Both loops come before CDialog::OnInitDialog, because that call runs DoDataExchange, which
  // copies the options into the controls and already uses the date edits.
  for (DATE_EDIT& date : m_dates) date.edit->SubclassEdit(date.id, this, "", 0);
  return CDialog::OnInitDialog();
}

void CReportDialog::SaveChoices() const {
  for (const REMEMBERED_OPTION& option : m_remembered) StoredChoice(option.offset) = *option.member;
}

void CReportDialog::OnOK() {
  // The controls are read first, since the checks and BuildReport work from the members. Any check
  // that fails returns with the dialog still open and nothing saved.
  if (!UpdateData(TRUE)) return;
  if (m_memberList && NoneSelected(m_memberWord, *static_cast<CListBox*>(GetDlgItem(m_memberList)))) return;
  if (!CheckSelection()) return;
  for (DATE_EDIT& date : m_dates)
    if (!date.edit->Valid(nullptr)) return;
  if (!ValidateChoices()) return;
  // A report that was not built leaves the stored options as they were.
  if (!BuildReport()) {
    ReportNotShown();
    return;
  }
  SaveChoices();
  KeepChoices();
  ShowReport(m_rebuildCommand, m_fileOutput);
}

BOOL CReportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // An id of 0 means the dialog has no such control; the test keeps a command with id 0 from
  // matching it.
  if (m_memberCombo && id == m_memberCombo && code == CBN_SELCHANGE) {
    ApplyMemberSelection();
    return TRUE;
  }
  if (m_memberList && id == m_memberList && code == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  if (m_selectAll && id == m_selectAll && code == BN_CLICKED) {
    auto* list = static_cast<CListBox*>(GetDlgItem(m_memberList));
    list->SelItemRange(TRUE, 0, list->GetCount() - 1);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CReportDialog::OnHelp() { ViewHelp(m_helpTopic); }

BOOL CReportDialog::PreTranslateMessage(MSG* pMsg) {
  // Caught before the message reaches the control with the focus, so F1 works from any field;
  // returning TRUE ends its handling here.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1) {
    OnHelp();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CReportDialog::SetupMemberCombo(int comboId, REPORT_MEMBERS kind, int entry) {
  m_memberCombo = comboId;
  m_kind = kind;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
  FillMemberCombo(*combo, kind);
  combo->SetCurSel(entry);
  // SetCurSel sends no CBN_SELCHANGE, so the filter is applied explicitly. The combo's id and the
  // kind must be set by now, as this call reads both.
  ApplyMemberSelection();
}

void CReportDialog::FillMemberCombo(CComboBox& combo, REPORT_MEMBERS kind) { kMemberKinds[kind].fill(&combo, true); }

// A choice the filter refuses (a cancelled filter dialog) falls back to the first.
void CReportDialog::ApplyMemberChoice(CComboBox& combo, REPORT_MEMBERS kind) {
  const MEMBER_KIND& members = kMemberKinds[kind];
  if (!members.select(static_cast<int>(combo.GetItemData(combo.GetCurSel())))) {
    combo.SetCurSel(0);
    members.select(static_cast<int>(combo.GetItemData(0)));
  }
}

void CReportDialog::SwitchOffFilter(REPORT_MEMBERS kind) { kMemberKinds[kind].select(SELECT_ALL); }

void CReportDialog::ApplyMemberSelection() {
  ApplyMemberChoice(*static_cast<CComboBox*>(GetDlgItem(m_memberCombo)), m_kind);
  OnMembersChanged();
}

void CReportDialog::OnMembersChanged() {
  // The combo is set up before the list, and a dialog may have no list at all.
  if (m_memberList) FillMemberList();
}

int CReportDialog::MemberSelection() const {
  const auto* combo = static_cast<const CComboBox*>(GetDlgItem(m_memberCombo));
  return static_cast<int>(combo->GetItemData(combo->GetCurSel()));
}

void CReportDialog::SetupMemberList(int listId, int selectAllId, const char* word,
                                    std::function<bool(int slot)> condition) {
  m_memberList = listId;
  m_selectAll = selectAllId;
  m_memberWord = word;
  // An empty function means no further condition; FillMemberList tests for that before calling it.
  m_listCondition = std::move(condition);
  FillMemberList();
}

void CReportDialog::FillMemberList() {
  auto* list = static_cast<CListBox*>(GetDlgItem(m_memberList));
  const MEMBER_KIND& kind = kMemberKinds[m_kind];
  list->ResetContent();
  // Positions in the index count from 1 and are turned into slots, which the filter, the condition
  // and the names work with.
  for (int p = 1; p <= kind.listed(); ++p) {
    const int slot = kind.slotAt(p);
    if (!kind.passes(slot) || (m_listCondition && !m_listCondition(slot))) continue;
    // The slot travels as item data, because a line's number says nothing about the member once
    // others are filtered out.
    list->SetItemData(list->AddString(kind.name(slot, !m_storedNames)), static_cast<DWORD_PTR>(slot));
  }
  // current gives a position, so it is turned into a slot to match the item data.
  if (list->GetCount() > 0) SelectItemData(*list, static_cast<UINT>(kind.slotAt(kind.current())), true);
}

std::vector<int> CReportDialog::ChosenMembers() const {
  std::vector<int> slots;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(m_memberList));
  for (int line = 0; line < list->GetCount(); ++line)
    if (list->GetSel(line) > 0) slots.push_back(static_cast<int>(list->GetItemData(line)));
  return slots;
}

void CReportDialog::FillPatrolList(int comboId, const char* allPatrols) {
  auto* box = static_cast<CComboBox*>(GetDlgItem(comboId));
  box->ResetContent();
  AddEntry(box, allPatrols, SELECT_ALL);
  // Runs through UNIT_PATROLS itself, one more than that many names. Blank names are left out, so
  // the data and not the line gives the patrol: with patrols 0 and 2 named and 1 blank, the added
  // entries carry SELECT_ALL, 0 and 2.
  for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol) {
    const CString name = FieldText(UnitInfo.PatrolName[patrol]);
    if (!name.IsEmpty()) AddEntry(box, name, patrol);
  }
  box->SetCurSel(0);
}

void CReportDialog::FillRankList(int comboId) {
  auto* box = static_cast<CComboBox*>(GetDlgItem(comboId));
  box->ResetContent();
  AddEntry(box, " All Ranks", SELECT_ALL);
  // From rank 7 down to 0, so the highest rank is added first, after the entry for all.
  for (int rank = kEagleRank; rank >= 0; --rank) AddEntry(box, FieldText(AdvancementDefinitions().RankName[rank]), rank);
  box->SetCurSel(0);
}

int CReportDialog::ChosenData(int comboId) const {
  const auto* box = static_cast<const CComboBox*>(GetDlgItem(comboId));
  const int entry = box->GetCurSel();
  // No selection counts as everything, so callers need not handle a negative index.
  return entry < 0 ? SELECT_ALL : static_cast<int>(box->GetItemData(entry));
}

void CReportDialog::OfferPatrolPages(bool byPatrol, int patrolsId, int separatePagesId, int& separatePages) {
  if (!byPatrol) {
    // Without patrol order the choices return to all patrols and no separate pages. Both the
    // member and the check box are cleared, so a later UpdateData in either direction finds them
    // in agreement.
    static_cast<CComboBox*>(GetDlgItem(patrolsId))->SetCurSel(0);
    separatePages = 0;
    CheckDlgButton(separatePagesId, BST_UNCHECKED);
  }
  GetDlgItem(patrolsId)->EnableWindow(byPatrol);
  GetDlgItem(separatePagesId)->EnableWindow(byPatrol);
}
