// "Import Counselors From WOLK": unpacks the district program's counselor
// file from a folder and adds the counselors who serve the unit and, when
// asked, those willing to serve outside their units; optionally they
// replace every counselor of the unit.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CImportWOLKCounselorsDlg : public CDialog {
 public:
  enum { IDD = 214 };
  static constexpr UINT IDC_LOCATION = 1975, IDC_BROWSE = 1219, IDC_REPLACE = 1498, IDC_WILLING = 3214,
                        IDC_HELP_TOPIC = 16000;

  explicit CImportWOLKCounselorsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // False after "Import terminated" (or the user's Cancel): the dialog stays.
  bool Import();

  CString m_Location;
  BOOL m_Replace = TRUE;
  BOOL m_Willing = FALSE;
  CBrowsePicture m_Browse;
  CAutoComplete m_LocationEdit;
};

// File > Import > From WOLK.
void ImportWOLKCounselors();
