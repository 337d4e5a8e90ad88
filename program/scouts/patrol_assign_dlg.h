// "Patrol Assignments": puts scouts into the unit's patrols. The patrols
// live in the unit record, which is changed in place and written at OK.
#pragma once
#include "platform/afxwin.h"

class CPatrolAssignDlg : public CDialog {
 public:
  enum { IDD = 235 };
  explicit CPatrolAssignDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAssign();
  afx_msg void OnDefinePatrols();
  afx_msg void OnDisplayChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillLists();
  void FillScoutList();
  CComboBox& Display();
  CListBox& Scouts();
  CListBox& Patrols();

  bool m_changed = false;
};

// The menu command's road to the dialog: the command guard, then the dialog.
void PatrolAssignments();
