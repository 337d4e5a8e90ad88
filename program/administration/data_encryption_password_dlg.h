// "Data Encryption Password": the user's own key for the encrypted backups
// and the online copy, added to the built-in key material. OK stores it
// scrambled in the preferences and writes them; an empty one removes it.
#pragma once
#include "program/administration/password_note_dlg.h"

class CDataEncryptionPasswordDlg : public CPasswordNoteDlg {
 public:
  enum { IDD = 3376 };
  explicit CDataEncryptionPasswordDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void Revert() override {}
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()
};
