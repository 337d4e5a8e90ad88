#include "program/adults/poc_management_dlg.h"

#include "program/adults/adult_services.h"
#include "program/adults/poc_data_dlg.h"
#include "program/records/command_guards.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

namespace {

const CONTACT_MANAGEMENT kContactManagement = {
    "POC", "Points of Contact Management", "08.03", RECORD_POCS,
    IDC_POC_SELECTION, IDC_POC_LIST, IDC_POC_ADD_NEW, IDC_POC_DELETE_LISTED,
};

}  // namespace

BEGIN_MESSAGE_MAP(CPOCManagementDlg, CContactManagementDlg)
  ON_CBN_SELCHANGE(IDC_POC_SELECTION, OnSelectDisplay)
  ON_LBN_DBLCLK(IDC_POC_LIST, OnOK)
  ON_BN_CLICKED(IDC_POC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_POC_DELETE_LISTED, OnDelete)
  ON_BN_CLICKED(IDC_POC_MANAGEMENT_HELP, OnHelp)
END_MESSAGE_MAP()

CPOCManagementDlg::CPOCManagementDlg(CWnd* parent) : CContactManagementDlg(IDD, kContactManagement, parent) {}

void POCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CPOCManagementDlg dialog(nullptr);
  dialog.DoModal();
}

void CPOCManagementDlg::FillDisplay() { FillPocFilterCombo(&Display(), true); }

bool CPOCManagementDlg::SelectFilter(int code) { return POCFilter.Select(code); }

int& CPOCManagementDlg::IndexPosition() { return POCIndex.Current; }

int CPOCManagementDlg::Listed() const { return POCIndex.Listed(); }

int CPOCManagementDlg::SlotAt(int p) const { return POCIndex.Order[p]; }

bool CPOCManagementDlg::Passes(int slot) const { return POCFilter.Passes(slot, false); }

CString CPOCManagementDlg::SlotName(int slot) const { return POCIndex.GetName(slot, false); }

void CPOCManagementDlg::RunRecordDialog(int mode) {
  CPOCDataDlg dialog(mode, DisplayCode(), false, false, false, nullptr);
  dialog.DoModal();
  const int item = Display().GetCurSel();
  FillDisplay();
  Display().SetCurSel(item < Display().GetCount() ? item : 0);
}

bool CPOCManagementDlg::DeleteRecord() { return DeletePOC(); }
