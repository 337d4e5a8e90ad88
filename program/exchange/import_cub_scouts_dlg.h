// "Import Cub Scouts": adds the graduating Cub Scouts and adults of a
// pack's Denwick transfer files in a folder as new members.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CImportCubScoutsDlg : public CDialog {
 public:
  enum { IDD = 216 };
  static constexpr UINT IDC_LOCATION = 1975, IDC_BROWSE = 1219, IDC_HELP_TOPIC = 16000;

  explicit CImportCubScoutsDlg(CWnd* parent);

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
  CString m_Location;
  CBrowsePicture m_Browse;
  CAutoComplete m_LocationEdit;
};

// File > Import > Cub Scouts From Denwick (also Scouts > Receive Cub Scouts).
void ImportCubScouts();
