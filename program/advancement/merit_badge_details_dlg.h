// "Merit Badge Details": a merit badge's completion date and, optionally, the
// counselor who signed it off, written into the caller's buffers on OK only.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CMeritBadgeDetailsDlg : public CDialog {
 public:
  enum { IDD = 227 };
  // The buffers are the 9-byte date and the 40- and 20-byte counselor fields
  // of the scout's per-badge details.
  CMeritBadgeDetailsDlg(int badge, char* date, char* counselorName, char* counselorID, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnTaughtOnly();
  afx_msg void OnCounselorChosen();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCounselors();

  int m_Badge;
  char* m_DateBuffer;
  char* m_NameBuffer;
  char* m_IDBuffer;
  CString m_Date;
  CString m_Name;
  CString m_ID;
  int m_TaughtOnly = TRUE;
  CDate8 m_DateCtrl;
  CComboBox m_Counselors;
};
