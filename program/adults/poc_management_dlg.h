// "Points of Contact Management": the contacts of a chosen selection, and the
// buttons that add, open or delete a contact.
#pragma once
#include "program/adults/contact_management_dlg.h"

class CPOCIndex;
class CPOCFilter;

constexpr UINT IDC_POC_SELECTION = 2401, IDC_POC_LIST = 2402, IDC_POC_ADD_NEW = 2403, IDC_POC_DELETE_LISTED = 2404,
               IDC_POC_MANAGEMENT_HELP = 16000;

struct POC_MANAGEMENT {
  static constexpr UINT IDD = 240, kSelection = IDC_POC_SELECTION, kList = IDC_POC_LIST, kAddNew = IDC_POC_ADD_NEW,
                        kDeleteListed = IDC_POC_DELETE_LISTED, kHelp = IDC_POC_MANAGEMENT_HELP;
  // The contact dialog defines categories, which are the selection's entries.
  static constexpr bool kRecordChangesSelection = true;
  static const CONTACT_MANAGEMENT kManagement;
  static CPOCIndex& Index();
  static CPOCFilter& Filter();
  static void FillDisplay(CComboBox& display);
  static CString Name(int slot);
  static void RunRecord(int mode, int selection);
  static bool Delete();
};

extern template class CManagementDlg<POC_MANAGEMENT>;
using CPOCManagementDlg = CManagementDlg<POC_MANAGEMENT>;

// The menu command's road to the dialog: the command guard, then the list.
void POCManagement();
