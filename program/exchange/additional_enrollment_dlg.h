// "Additional Enrollment": the unit and the effective date of members
// enrolled between two charter renewals; "Next >>" starts the selection
// afresh every time.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CAdditionalEnrollmentDlg : public CDialog {
 public:
  enum { IDD = 243 };
  static constexpr UINT IDC_UNIT_LEVEL = 1940, IDC_REPORT_BY = 2425, IDC_UNIT_NUMBER = 3301,
                        IDC_EFFECTIVE_DATE = 1575, IDC_UNIT_EXPIRES = 1614, IDC_PRINT_TRANSMITTAL = 3252,
                        IDC_HOME_ADDRESS = 1019, IDC_MAILING_ADDRESS = 2392, IDC_HELP_TOPIC = 16000;

  explicit CAdditionalEnrollmentDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  int m_unitLevel = 0;
  CString m_unitNumber;
  CDate8 m_effectiveCtrl;
  CString m_effectiveDate;
  BOOL m_printTransmittal = FALSE;
  int m_addressChoice = 0;
};
