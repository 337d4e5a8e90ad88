// What the data access and data encryption password dialogs share: a long
// note, a bold reminder that blinks every 700 ms, a masked password edit of
// at most 19 characters, and Cancel after an edit asking "Save changes?".
#pragma once
#include "platform/afxwin.h"

class CPasswordNoteDlg : public CDialog {
public:
  static constexpr UINT IDC_NOTE = 3070, IDC_REMINDER = 3167, IDC_PASSWORD = 2202;
  static constexpr int kPasswordChars = 19;

protected:
  CPasswordNoteDlg(UINT templateId, CWnd* parent, const char* note, UINT_PTR blinkTimer);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnPasswordChange();
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

  // Cancel without saving: what the dialog put back.
  virtual void Revert() = 0;
  // Whether the password typed is one set anew for this program: only such a
  // password is refused where the scrambled form cannot hold it whole. One
  // that opens what it always opened (a stored one, or one tried on a
  // backup) is taken whatever it holds.
  virtual bool SetsNewPassword() const { return true; }

  CString m_password;
  CString m_note;
  bool m_changed = false;

private:
  UINT_PTR m_blinkTimer;
};
