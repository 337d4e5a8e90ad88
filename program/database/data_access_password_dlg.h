// "Data Access Password": this computer's data access password, which says
// under which password of the database the user works. OK only changes the
// password in memory: the caller checks it against the database and writes.
#pragma once
#include "program/database/password_note_dlg.h"

class CDataAccessPasswordDlg : public CPasswordNoteDlg {
 public:
  enum { IDD = 176 };
  explicit CDataAccessPasswordDlg(CWnd* parent);

 protected:
  void OnOK() override;
  void Revert() override;
  bool SetsNewPassword() const override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()
};

// The start-up's question for the password, up to three tries. True when
// the database knows the password entered; the preferences and the access
// record have then been written. False on Cancel or after the third miss.
bool AskDataAccessPassword();

// Lets the user change this computer's data access password until it is one
// of the database's; then saves it and applies the new password's rights.
void SettleDataAccessPassword();
