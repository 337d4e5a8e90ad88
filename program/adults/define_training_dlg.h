// "Define Adult Training": the unit's list of adult training courses (name,
// code and how long a completion stays valid), written at OK.
#pragma once
#include "platform/afxwin.h"

class CDefineTrainingDlg : public CDialog {
 public:
  enum { IDD = 346 };
  explicit CDefineTrainingDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAdd();
  afx_msg void OnEdit();
  afx_msg void OnRemove();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  CComboBox& Expires();
  void FillCourseList();
  void UpdateButtons();
  // Another line (every line when none is selected) already holds the code,
  // compared exactly: that line is selected and the user told.
  bool IsDuplicateCode(const CString& code);

  CString m_name;
  CString m_code;
  bool m_changed = false;
};

// The menu command's road: the dialog without a parent (its row guards it).
void DefineAdultTraining();
// The awards and training dialog's Define button for adult training.
void DefineAdultTrainingFrom(CWnd* parent);
