// "Import Counselors From WOLK": unpacks the district program's counselor
// file from a folder and adds the counselors who serve the unit and, when
// asked, those willing to serve outside their units; optionally they
// replace every counselor of the unit.
#pragma once
#include "program/exchange/folder_location_dlg.h"

class CImportWOLKCounselorsDlg : public CFolderLocationDlg {
 public:
  enum { IDD = 214 };
  static constexpr UINT IDC_REPLACE = 1498, IDC_WILLING = 3214;

  explicit CImportWOLKCounselorsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // False after "Import terminated" (or the user's Cancel): the dialog stays.
  bool Import();

  BOOL m_Replace = TRUE;
  BOOL m_Willing = FALSE;
};

// File > Import > From WOLK.
void ImportWOLKCounselors();
