/*
 * Runs the course that the filter dialogs have in common and leaves the filter itself to virtual
 * calls. Opening fills the lists, loads the controls from the filter and then shows the counts; OK
 * validates, sets the active flag and stores the controls. A reset goes to the filter at once and
 * reloads the controls from it, so a later Cancel does not bring the old criteria back.
 */
#include "program/records/dialogs/member_filter_dlg.h"

#include "library/foundation/program_info.h"
#include "program/records/dialogs/select_member_groups_dlg.h"
#include "program/records/member_groups.h"

namespace {

constexpr int kGroupsCounted = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CMemberFilterDlg, CDialog)
  ON_BN_CLICKED(IDC_FILTER_ACTIVE, OnActivateFilter)
  ON_BN_CLICKED(IDC_FILTER_RESET, OnResetFilter)
  ON_BN_CLICKED(IDC_FILTER_GROUPS, OnSelectMemberGroups)
  ON_CONTROL_RANGE(LBN_SELCHANGE, IDC_FILTER_LIST1, IDC_FILTER_COUNT2, OnListSelChange)
  ON_BN_CLICKED(IDC_DIALOG_HELP, OnHelpTopic)
END_MESSAGE_MAP()

CMemberFilterDlg::CMemberFilterDlg(UINT templateId, int groupKind, CWnd* parent)
    : CDialog(templateId, parent), m_groupKind(groupKind) {}

BOOL CMemberFilterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_FILTER_REMARKS))->LimitText(29);
  // The lists need their items before LoadControls can select among them, and the counts below
  // need the selection.
  FillLists();
  LoadControls();
  // Ticked whatever the active flag holds, so opening the dialog and pressing OK turns the filter
  // on.
  CheckDlgButton(IDC_FILTER_ACTIVE, BST_CHECKED);
  for (const auto& counted : m_countedLists) ShowCount(counted.first);
  m_toolTip.Create(this);
  m_toolTip.Activate(TRUE);
  m_toolTip.SetMaxTipWidth(300);
  AddToolTip(IDC_FILTER_RESET, "Reset filter to include all members");
  ShowGroups();
  return TRUE;
}

BOOL CMemberFilterDlg::PreTranslateMessage(MSG* pMsg) {
  // A tool tip control sees the mouse only through relayed messages, and messages can arrive
  // before it has a window.
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MOUSEWHEEL && m_toolTip.m_hWnd)
    m_toolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CMemberFilterDlg::OnOK() {
  // Checked before the first write, so a failed check leaves the filter's flag and criteria as
  // they were.
  if (!ValidateControls()) return;
  ActiveFlag() = IsDlgButtonChecked(IDC_FILTER_ACTIVE) ? 1 : 0;
  StoreControls();
  EndDialog(IDOK);
}

void CMemberFilterDlg::OnCancel() {
  ActiveFlag() = 0;
  EndDialog(IDCANCEL);
}

void CMemberFilterDlg::OnActivateFilter() {
  if (!IsDlgButtonChecked(IDC_FILTER_ACTIVE)) OnDeactivate();
}

void CMemberFilterDlg::OnDeactivate() {
  ReloadFromReset();
  // Must follow ReloadFromReset, which ticks the box.
  CheckDlgButton(IDC_FILTER_ACTIVE, BST_UNCHECKED);
}

void CMemberFilterDlg::OnResetFilter() { ReloadFromReset(); }

void CMemberFilterDlg::ReloadFromReset() {
  ResetFilter();
  LoadControls();
  CheckDlgButton(IDC_FILTER_ACTIVE, BST_CHECKED);
  for (const auto& counted : m_countedLists) ShowCount(counted.first);
  ShowGroups();
}

void CMemberFilterDlg::OnSelectMemberGroups() {
  CSelectMemberGroupsDlg dlg(m_groupKind, this);
  dlg.DoModal();
  ShowGroups();
}

void CMemberFilterDlg::OnListSelChange(UINT id) { ShowCount(static_cast<int>(id)); }

void CMemberFilterDlg::OnHelpTopic() { ViewHelp("02.12"); }

void CMemberFilterDlg::AddToolTip(int id, const char* text) { m_toolTip.AddTool(GetDlgItem(id), text); }

void CMemberFilterDlg::CountList(int listId, int countId) { m_countedLists.emplace_back(listId, countId); }

void CMemberFilterDlg::ShowCount(int listId) {
  for (const auto& [list, count] : m_countedLists) {
    // The message range 1010 to 1013 also takes in the count controls; an id that was not
    // registered as a list matches nothing here.
    if (list != listId) continue;
    CString text;
    text.Format("(%d selected)", List(list)->GetSelCount());
    SetDlgItemText(count, text);
  }
}

void CMemberFilterDlg::SelectFlagged(int listId, const int32_t* flags, int count) {
  CListBox* list = List(listId);
  int first = -1;
  for (int i = 0; i < list->GetCount(); ++i) {
    // Position and number can differ because empty names are not listed: if name 1 is empty, item
    // 1 may carry number 2 and must be matched with flags[2].
    const int number = static_cast<int>(list->GetItemData(i));
    const bool set = number >= 0 && number < count && flags[number];
    list->SetSel(i, set);
    if (set && first < 0) first = i;
  }
  list->SetTopIndex(first < 0 ? 0 : first);
}

void CMemberFilterDlg::StoreFlags(int listId, int32_t* flags, int count) {
  CListBox* list = List(listId);
  for (int i = 0; i < list->GetCount(); ++i) {
    const int number = static_cast<int>(list->GetItemData(i));
    // Flags whose number has no item keep their old value. GetSel gives a negative value on error,
    // which counts as not selected.
    if (number >= 0 && number < count) flags[number] = list->GetSel(i) > 0 ? 1 : 0;
  }
}

void CMemberFilterDlg::ShowGroups() {
  CWnd* button = GetDlgItem(IDC_FILTER_GROUPS);
  const int count = CountGroupNames(GroupNames(), kGroupsCounted);
  CString text = "Select Member Groups";
  if (count > 0) text.AppendFormat("\n(%d selected)", count);
  button->SetWindowText(text);
  SetGroupToolTip(m_toolTip, button, GroupNames(), GroupMode());
}
