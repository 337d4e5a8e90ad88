// "Create Tallybook Import Files": writes the finance program's three member
// files into a folder it remembers in the preferences.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CCreateTallybookFilesDlg : public CDialog {
 public:
  enum { IDD = 191 };
  static constexpr UINT IDC_LOCATION = 1975, IDC_BROWSE = 1219, IDC_HELP_TOPIC = 16000;

  explicit CCreateTallybookFilesDlg(CWnd* parent);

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

// File > Create Tallybook Import Files.
void CreateTallybookFiles();
