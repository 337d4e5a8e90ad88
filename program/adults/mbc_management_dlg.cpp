#include "program/adults/mbc_management_dlg.h"

#include "program/adults/adult_services.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

namespace {

const CONTACT_MANAGEMENT kCounselorManagement = {
    "MBC", "Merit Badge Counselor Management", "08.02", RECORD_MBCS,
    IDC_MBC_SELECTION, IDC_MBC_LIST, IDC_MBC_ADD_NEW, IDC_MBC_DELETE_LISTED,
};

}  // namespace

BEGIN_MESSAGE_MAP(CMBCManagementDlg, CContactManagementDlg)
  ON_CBN_SELCHANGE(IDC_MBC_SELECTION, OnSelectDisplay)
  ON_LBN_DBLCLK(IDC_MBC_LIST, OnOK)
  ON_BN_CLICKED(IDC_MBC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_MBC_DELETE_LISTED, OnDelete)
  ON_BN_CLICKED(IDC_MBC_MANAGEMENT_HELP, OnHelp)
END_MESSAGE_MAP()

CMBCManagementDlg::CMBCManagementDlg(CWnd* parent) : CContactManagementDlg(IDD, kCounselorManagement, parent) {}

void MBCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CMBCManagementDlg dialog(nullptr);
  dialog.DoModal();
}

void CMBCManagementDlg::FillDisplay() { FillMbcFilterCombo(&Display(), true); }

bool CMBCManagementDlg::SelectFilter(int code) { return MBCFilter.Select(code); }

int& CMBCManagementDlg::IndexPosition() { return MBCIndex.Current; }

int CMBCManagementDlg::Listed() const { return MBCIndex.Listed(); }

int CMBCManagementDlg::SlotAt(int p) const { return MBCIndex.Order[p]; }

bool CMBCManagementDlg::Passes(int slot) const { return MBCFilter.Passes(slot, false); }

CString CMBCManagementDlg::SlotName(int slot) const { return MBCIndex.GetName(slot); }

void CMBCManagementDlg::RunRecordDialog(int mode) {
  CMBCDataDlg dialog(mode, mode == MBC_ADD ? SELECT_ALL : DisplayCode(), false, false, false, nullptr);
  dialog.DoModal();
}

bool CMBCManagementDlg::DeleteRecord() { return DeleteMBC(); }
