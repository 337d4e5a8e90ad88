// "Merit Badge Counselor Management": the counselors of a chosen selection,
// and the buttons that add, open or delete a counselor.
#pragma once
#include "platform/afxwin.h"

constexpr UINT IDC_MBC_SELECTION = 2101, IDC_MBC_LIST = 2102, IDC_MBC_ADD_NEW = 2103, IDC_MBC_DELETE_LISTED = 2104,
               IDC_MBC_MANAGEMENT_HELP = 16000;

class CMBCManagementDlg : public CDialog {
 public:
  enum { IDD = 226 };
  explicit CMBCManagementDlg(CWnd* parent);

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
  void FillCounselorList();
  void UpdateButtons();
  // Sets the index's current position to the selected line; false (after
  // telling the user) when no line is selected.
  bool TakeSelectedCounselor();
};

// The menu command's road to the dialog: the command guard, then the list.
void MBCManagement();
