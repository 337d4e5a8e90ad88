// "Email Options": how mail leaves the program (direct SMTP or the desktop's
// mail program), the SMTP settings, the message format and the signature.
// Changes the preferences in memory only.
#pragma once
#include "platform/afxwin.h"

class CMailOptionsDlg : public CDialog {
 public:
  enum { IDD = 189 };
  static constexpr int IDC_SMTP = 3515, IDC_MAPI = 3517, IDC_SERVER = 3516, IDC_PORT = 2327, IDC_USER = 3317,
                       IDC_PASSWORD = 2202, IDC_ADDRESS = 2203, IDC_SECURE = 3567, IDC_NAME_AND_ADDRESS = 1588,
                       IDC_ADDRESS_ONLY = 2392, IDC_RETAIN = 2487, IDC_OMIT_PREFIX = 2154, IDC_USE_SIGNATURE = 3318,
                       IDC_SIGNATURE = 2634;

  explicit CMailOptionsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  int m_Method = 0;
  CString m_Server, m_Port, m_User, m_Password, m_Address, m_Signature;
  int m_Secure = 0, m_AddressOnly = 0, m_Retain = 0, m_OmitPrefix = 0, m_UseSignature = 0;
};
