// A new password typed twice (CPassword); the caller reads the first entry.
#pragma once
#include "platform/afxwin.h"

class CPassword : public CDialog {
public:
  enum { IDD = 16014 };
  static constexpr UINT IDC_PASSWORD = 16015, IDC_CONFIRM = 16016;
  static constexpr int kMaxChars = 10;

  explicit CPassword(CWnd* parent = nullptr);

  CString m_Password;
  CString m_Confirm;
  bool m_Changed = false;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()
};
