/*
 * Fits the shared management dialog to contacts by supplying its texts, control IDs, index, filter
 * and record actions. POCManagement checks that the command is allowed and then runs the dialog.
 */
#include "program/adults/poc_management_dlg.h"

#include "program/adults/contact_management_template.h"
#include "program/adults/poc_data_dlg.h"
#include "program/members/member_sheet_calls.h"
#include "program/records/command_guards.h"

const CONTACT_MANAGEMENT POC_MANAGEMENT::kManagement = {
    "POC", "Points of Contact Management", "08.03", RECORD_POCS,
    IDC_POC_SELECTION, IDC_POC_LIST, IDC_POC_ADD_NEW, IDC_POC_DELETE_LISTED,
};

CPOCIndex& POC_MANAGEMENT::Index() { return POCIndex; }

CPOCFilter& POC_MANAGEMENT::Filter() { return POCFilter; }

void POC_MANAGEMENT::FillDisplay(CComboBox& display) { FillPocFilterCombo(&display, true); }

CString POC_MANAGEMENT::Name(int slot) { return POCIndex.GetName(slot, false); }

// A new contact takes the selection's category.
void POC_MANAGEMENT::RunRecord(int mode, int selection) {
  // The three false flags say that no other record opened the dialog, so its record list and
  // Delete stay available.
  CPOCDataDlg dialog(mode, selection, false, false, false, nullptr);
  dialog.DoModal();
}

bool POC_MANAGEMENT::Delete() { return MemberSheetCalls().deletePOC(); }

// The header declares this instantiation extern, so it has to be made here exactly once.
template class CManagementDlg<POC_MANAGEMENT>;

void POCManagement() {
  if (!CommandAllowed(true, true, false)) return;
  CPOCManagementDlg dialog(nullptr);
  dialog.DoModal();
}
