/*
 * Shows the records that pass the chosen selection and runs add, edit and delete on them through
 * the kind's virtual functions. Choosing a selection sets the filter and refills the list. Each
 * line carries its index position, which TakeSelected makes current before a record is opened or
 * deleted, and the list is filled again afterwards.
 */
#include "program/adults/contact_management_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/adults/contact_data_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/member_filters.h"

CContactManagementDlg::CContactManagementDlg(UINT idd, const CONTACT_MANAGEMENT& kind, CWnd* parent)
    : CDialog(idd, parent), m_Kind(kind) {}

CListBox& CContactManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(m_Kind.list)); }

CComboBox& CContactManagementDlg::Display() { return *static_cast<CComboBox*>(GetDlgItem(m_Kind.selection)); }

int CContactManagementDlg::DisplayCode() {
  const int item = Display().GetCurSel();
  return item < 0 ? SELECT_ALL : static_cast<int>(Display().GetItemData(item));
}

BOOL CContactManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillDisplay();
  Display().SetCurSel(0);
  OnSelectDisplay();
  return TRUE;
}

void CContactManagementDlg::OnSelectDisplay() {
  // If the filter refuses the code, the display goes back to its first entry.
  if (!SelectFilter(DisplayCode())) Display().SetCurSel(0);
  FillList();
}

void CContactManagementDlg::FillList() {
  CListBox& list = List();
  const int top = list.GetTopIndex();
  list.ResetContent();
  for (int p = 1; p <= Listed(); ++p) {
    const int slot = SlotAt(p);
    if (!Passes(slot)) continue;
    // Stores the position p, not the slot, because filtered-out records make line numbers and
    // index positions differ. With position 1 filtered out, the first line added carries 2.
    list.SetItemData(list.AddString(SlotName(slot)), static_cast<DWORD_PTR>(p));
  }
  list.SetTopIndex(top);
  SelectItemData(list, static_cast<UINT>(IndexPosition()), true);
  const int count = list.GetCount();
  GetDlgItem(m_Kind.deleteListed)->EnableWindow(count > 0);
  GetDlgItem(IDOK)->EnableWindow(count > 0);
  CString caption;
  caption.Format("%s  (%d %s%s)", m_Kind.caption, count, m_Kind.word, count == 1 ? "" : "s");
  SetWindowText(caption);
}

void CContactManagementDlg::OnAddNew() {
  if (RecordLimitReached(m_Kind.recordLimit, true) || !MembersMayChange()) return;
  RunRecordDialog(CONTACT_ADD);
  FillList();
}

bool CContactManagementDlg::TakeSelected() {
  if (NoneSelected(m_Kind.word, List())) return false;
  IndexPosition() = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

void CContactManagementDlg::OnOK() {
  // The Enter key can get here while the button is disabled for an empty list.
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !TakeSelected()) return;
  RunRecordDialog(CONTACT_EDIT);
  FillList();
}

void CContactManagementDlg::OnDelete() {
  if (TakeSelected() && DeleteRecord()) FillList();
}

void CContactManagementDlg::OnHelp() { ViewHelp(m_Kind.helpTopic); }
