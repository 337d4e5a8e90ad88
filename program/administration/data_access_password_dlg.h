// "Data Access Password": this computer's data access password, which says
// under which password of the database the user works. OK only changes the
// password in memory: the caller checks it against the database and writes.
#pragma once
#include "platform/afxwin.h"

class CDataAccessPasswordDlg : public CDialog {
 public:
  enum { IDD = 176 };
  explicit CDataAccessPasswordDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnPasswordChange();
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CString m_password;
  CString m_note;
  bool m_changed = false;
};

// The start-up's question for the password, up to three tries. True when
// the database knows the password entered; the preferences and the access
// record have then been written. False on Cancel or after the third miss.
bool AskDataAccessPassword();
