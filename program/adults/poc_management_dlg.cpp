#include "program/adults/poc_management_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/adults/adult_services.h"
#include "program/adults/poc_data_dlg.h"
#include "program/frame/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

BEGIN_MESSAGE_MAP(CPOCManagementDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_POC_SELECTION, OnSelectDisplay)
  ON_LBN_DBLCLK(IDC_POC_LIST, OnOK)
  ON_BN_CLICKED(IDC_POC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_POC_DELETE_LISTED, OnDelete)
  ON_BN_CLICKED(IDC_POC_MANAGEMENT_HELP, OnHelp)
END_MESSAGE_MAP()

CPOCManagementDlg::CPOCManagementDlg(CWnd* parent) : CDialog(IDD, parent) {}

void POCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CPOCManagementDlg dialog(nullptr);
  dialog.DoModal();
}

CListBox& CPOCManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_POC_LIST)); }

CComboBox& CPOCManagementDlg::Display() { return *static_cast<CComboBox*>(GetDlgItem(IDC_POC_SELECTION)); }

int CPOCManagementDlg::DisplayCode() {
  const int item = Display().GetCurSel();
  return item < 0 ? SELECT_ALL : static_cast<int>(Display().GetItemData(item));
}

BOOL CPOCManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillPocFilterCombo(&Display(), true);
  Display().SetCurSel(0);
  OnSelectDisplay();
  return TRUE;
}

void CPOCManagementDlg::OnSelectDisplay() {
  if (!POCFilter.Select(DisplayCode())) Display().SetCurSel(0);
  FillContactList();
}

void CPOCManagementDlg::RefillDisplay() {
  const int item = Display().GetCurSel();
  FillPocFilterCombo(&Display(), true);
  Display().SetCurSel(item < Display().GetCount() ? item : 0);
}

void CPOCManagementDlg::FillContactList() {
  CListBox& list = List();
  const int top = list.GetTopIndex();
  list.ResetContent();
  for (int p = 1; p <= POCIndex.Listed(); ++p) {
    const int slot = POCIndex.Order[p];
    if (!POCFilter.Passes(slot, false)) continue;
    list.SetItemData(list.AddString(POCIndex.GetName(slot, false)), static_cast<DWORD_PTR>(p));
  }
  list.SetTopIndex(top);
  SelectItemData(list, static_cast<UINT>(POCIndex.Current), true);
  const int count = list.GetCount();
  GetDlgItem(IDC_POC_DELETE_LISTED)->EnableWindow(count > 0);
  GetDlgItem(IDOK)->EnableWindow(count > 0);
  CString caption;
  caption.Format("Points of Contact Management  (%d POC%s)", count, count == 1 ? "" : "s");
  SetWindowText(caption);
}

void CPOCManagementDlg::OnAddNew() {
  if (RecordLimitReached(RECORD_POCS, true) || !MembersMayChange()) return;
  CPOCDataDlg dialog(POC_ADD, DisplayCode(), false, false, false, nullptr);
  dialog.DoModal();
  RefillDisplay();
  FillContactList();
}

bool CPOCManagementDlg::TakeSelectedContact() {
  if (NoneSelected("POC", List())) return false;
  POCIndex.Current = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

void CPOCManagementDlg::OnOK() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !TakeSelectedContact()) return;
  CPOCDataDlg dialog(POC_EDIT, DisplayCode(), false, false, false, nullptr);
  dialog.DoModal();
  RefillDisplay();
  FillContactList();
}

void CPOCManagementDlg::OnDelete() {
  if (TakeSelectedContact() && DeletePOC()) FillContactList();
}

void CPOCManagementDlg::OnHelp() { ViewHelp("08.03"); }
