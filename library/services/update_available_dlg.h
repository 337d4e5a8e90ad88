// The offer of a newer version: its text and the user's choice.
#pragma once
#include "platform/afxwin.h"

class CUpdateAvailable : public CDialog {
public:
  enum { IDD = 16267 };
  static constexpr UINT IDC_TEXT = 16160, IDC_VIEW_DETAILS = 16309;
  // DoModal's answers besides IDOK (download) and IDCANCEL.
  static constexpr int kViewDetails = IDC_VIEW_DETAILS;

  CUpdateAvailable(CString text, CWnd* parent = nullptr);

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnViewDetails();
  DECLARE_MESSAGE_MAP()

private:
  CString m_Text;
};
