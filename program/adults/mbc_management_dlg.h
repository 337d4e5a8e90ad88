// "Merit Badge Counselor Management": the counselors of a chosen selection,
// and the buttons that add, open or delete a counselor.
#pragma once
#include "program/adults/contact_management_dlg.h"

class CMBCIndex;
class CMBCFilter;

constexpr UINT IDC_MBC_SELECTION = 2101, IDC_MBC_LIST = 2102, IDC_MBC_ADD_NEW = 2103, IDC_MBC_DELETE_LISTED = 2104,
               IDC_MBC_MANAGEMENT_HELP = 16000;

struct MBC_MANAGEMENT {
  static constexpr UINT IDD = 226, kSelection = IDC_MBC_SELECTION, kList = IDC_MBC_LIST, kAddNew = IDC_MBC_ADD_NEW,
                        kDeleteListed = IDC_MBC_DELETE_LISTED, kHelp = IDC_MBC_MANAGEMENT_HELP;
  static constexpr bool kRecordChangesSelection = false;
  static const CONTACT_MANAGEMENT kManagement;
  static CMBCIndex& Index();
  static CMBCFilter& Filter();
  static void FillDisplay(CComboBox& display);
  static CString Name(int slot);
  static void RunRecord(int mode, int selection);
  static bool Delete();
};

extern template class CManagementDlg<MBC_MANAGEMENT>;
using CMBCManagementDlg = CManagementDlg<MBC_MANAGEMENT>;

// The menu command's road to the dialog: the command guard, then the list.
void MBCManagement();
