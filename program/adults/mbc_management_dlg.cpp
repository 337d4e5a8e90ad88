/*
 * Supplies the counselor parts that the CManagementDlg template needs, such as index, filter and
 * record dialog, and opens the resulting dialog from the menu command once the guard allows it.
 */
#include "program/adults/mbc_management_dlg.h"

#include "program/adults/contact_management_template.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"

const CONTACT_MANAGEMENT MBC_MANAGEMENT::kManagement = {
    "MBC", "Merit Badge Counselor Management", "08.02", RECORD_MBCS,
    IDC_MBC_SELECTION, IDC_MBC_LIST, IDC_MBC_ADD_NEW, IDC_MBC_DELETE_LISTED,
};

CMBCIndex& MBC_MANAGEMENT::Index() { return MBCIndex; }

CMBCFilter& MBC_MANAGEMENT::Filter() { return MBCFilter; }

void MBC_MANAGEMENT::FillDisplay(CComboBox& display) { FillMbcFilterCombo(&display, true); }

CString MBC_MANAGEMENT::Name(int slot) { return MBCIndex.GetName(slot); }

// A new counselor is added outside the selection; an edited one steps through it.
void MBC_MANAGEMENT::RunRecord(int mode, int selection) {
  CMBCDataDlg dialog(mode, mode == MBC_ADD ? SELECT_ALL : selection, false, false, false, nullptr);
  dialog.DoModal();
}

bool MBC_MANAGEMENT::Delete() { return MemberSheetCalls().deleteMBC(); }

// The header declares this instance extern, so the template's code is generated here; without this
// line the program would not link.
template class CManagementDlg<MBC_MANAGEMENT>;

void MBCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CMBCManagementDlg dialog(nullptr);
  dialog.DoModal();
}
