// "Data Encryption Password": the user's own key for the encrypted backups
// and the online copy, added to the built-in key material. OK stores it
// scrambled in the preferences and writes them; an empty one removes it.
// A caller that tries the password first (the restore) asks OK to leave it
// in memory only, and writes or puts back the preferences itself.
#pragma once
#include "program/database/password_note_dlg.h"

class CDataEncryptionPasswordDlg : public CPasswordNoteDlg {
 public:
  enum { IDD = 3376 };
  explicit CDataEncryptionPasswordDlg(CWnd* parent, bool writeOnOK = true);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void Revert() override;
  bool SetsNewPassword() const override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // The password as it is kept: without blanks at its ends.
  CString Typed() const;
  bool m_writeOnOK;
};
