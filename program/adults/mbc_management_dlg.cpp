#include "program/adults/mbc_management_dlg.h"

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/adults/adult_services.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/frame/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

BEGIN_MESSAGE_MAP(CMBCManagementDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_MBC_SELECTION, OnSelectDisplay)
  ON_LBN_DBLCLK(IDC_MBC_LIST, OnOK)
  ON_BN_CLICKED(IDC_MBC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_MBC_DELETE_LISTED, OnDelete)
  ON_BN_CLICKED(IDC_MBC_MANAGEMENT_HELP, OnHelp)
END_MESSAGE_MAP()

CMBCManagementDlg::CMBCManagementDlg(CWnd* parent) : CDialog(IDD, parent) {}

void MBCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CMBCManagementDlg dialog(nullptr);
  dialog.DoModal();
}

CListBox& CMBCManagementDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_MBC_LIST)); }

CComboBox& CMBCManagementDlg::Display() { return *static_cast<CComboBox*>(GetDlgItem(IDC_MBC_SELECTION)); }

int CMBCManagementDlg::DisplayCode() {
  const int item = Display().GetCurSel();
  return item < 0 ? SELECT_ALL : static_cast<int>(Display().GetItemData(item));
}

BOOL CMBCManagementDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillMbcFilterCombo(&Display(), true);
  Display().SetCurSel(0);
  OnSelectDisplay();
  return TRUE;
}

void CMBCManagementDlg::OnSelectDisplay() {
  if (!MBCFilter.Select(DisplayCode())) Display().SetCurSel(0);
  FillCounselorList();
}

void CMBCManagementDlg::FillCounselorList() {
  CListBox& list = List();
  const int top = list.GetTopIndex();
  list.ResetContent();
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCFilter.Passes(slot, false)) continue;
    list.SetItemData(list.AddString(MBCIndex.GetName(slot)), static_cast<DWORD_PTR>(p));
  }
  list.SetTopIndex(top);
  SelectItemData(list, static_cast<UINT>(MBCIndex.Current), true);
  UpdateButtons();
  const int count = list.GetCount();
  CString caption;
  caption.Format("Merit Badge Counselor Management  (%d MBC%s)", count, count == 1 ? "" : "s");
  SetWindowText(caption);
}

void CMBCManagementDlg::UpdateButtons() {
  const bool any = List().GetCount() > 0;
  GetDlgItem(IDC_MBC_DELETE_LISTED)->EnableWindow(any);
  GetDlgItem(IDOK)->EnableWindow(any);
}

void CMBCManagementDlg::OnAddNew() {
  if (RecordLimitReached(RECORD_MBCS, true) || !MembersMayChange()) return;
  CMBCDataDlg dialog(MBC_ADD, SELECT_ALL, false, false, false, nullptr);
  dialog.DoModal();
  FillCounselorList();
}

bool CMBCManagementDlg::TakeSelectedCounselor() {
  if (NoneSelected("MBC", List())) return false;
  MBCIndex.Current = static_cast<int>(List().GetItemData(List().GetCurSel()));
  return true;
}

void CMBCManagementDlg::OnOK() {
  if (!GetDlgItem(IDOK)->IsWindowEnabled() || !TakeSelectedCounselor()) return;
  CMBCDataDlg dialog(MBC_EDIT, DisplayCode(), false, false, false, nullptr);
  dialog.DoModal();
  FillCounselorList();
}

void CMBCManagementDlg::OnDelete() {
  if (TakeSelectedCounselor() && DeleteMBC()) FillCounselorList();
}

void CMBCManagementDlg::OnHelp() { ViewHelp("08.02"); }
