// "Points of Contact Management": the contacts of a chosen selection, and the
// buttons that add, open or delete a contact.
#pragma once
#include "platform/afxwin.h"

constexpr UINT IDC_POC_SELECTION = 2401, IDC_POC_LIST = 2402, IDC_POC_ADD_NEW = 2403, IDC_POC_DELETE_LISTED = 2404,
               IDC_POC_MANAGEMENT_HELP = 16000;

class CPOCManagementDlg : public CDialog {
 public:
  enum { IDD = 240 };
  explicit CPOCManagementDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  // "&Edit/Review", the Enter key and a double click on a line.
  void OnOK() override;

  afx_msg void OnSelectDisplay();
  afx_msg void OnAddNew();
  afx_msg void OnDelete();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  CComboBox& Display();
  int DisplayCode();
  void FillContactList();
  // The categories may have changed in the contact dialog.
  void RefillDisplay();
  bool TakeSelectedContact();
};

// The menu command's road to the dialog: the command guard, then the list.
void POCManagement();
