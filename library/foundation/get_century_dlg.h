// "Confirm Date": settles the century of a stored date whose two-digit year
// could mean either.
#pragma once
#include "platform/afxwin.h"

class CGetCentury : public CDialog {
public:
  enum { IDD = 16109 };
  static constexpr UINT IDC_LABEL = 1001, IDC_1900S = 1002, IDC_2000S = 1003;

  // date: yyyymmdd; only its last six characters (yymmdd) are used.
  CGetCentury(CString date, CString label, CWnd* parent = nullptr);

  // The chosen date after OK; unchanged when the dialog was closed otherwise.
  CString m_Date;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  int m_Century = 1;  // 0 the 1900s, 1 the 2000s
  CString m_Label;
  CString m_Date1900;
  CString m_Date2000;
};
