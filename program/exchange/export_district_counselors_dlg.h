// "Export District Files - Counselors": the unit's active counselors as the
// counselor package for the district program, into a folder the user
// chooses.
#pragma once
#include "platform/afxwin.h"

class CExportDistrictCounselorsDlg : public CDialog {
 public:
  enum { IDD = 364 };
  static constexpr UINT IDC_HELP_TOPIC = 16000;

  explicit CExportDistrictCounselorsDlg(CWnd* parent);

 protected:
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()
};

// File > Export > WOLK > MB Counselors.
void ExportDistrictCounselors();
