// "Import From Tallybook": replaces the unit's scouts, families and adults by
// the members of the finance program's transfer files in a folder. Both
// files are read and checked first; then the member files are replaced as
// one save, so a bad folder changes nothing.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CImportTallybookDlg : public CDialog {
 public:
  enum { IDD = 217 };
  static constexpr UINT IDC_LOCATION = 1975, IDC_BROWSE = 1219, IDC_HELP_TOPIC = 16000;

  explicit CImportTallybookDlg(CWnd* parent);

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
  // Asks before the unit's members are erased, naming the records left out.
  static bool ConfirmErase(int leftOut);
  static CString LeftOutText(int leftOut);
  CString m_Location;
  CBrowsePicture m_Browse;
  CAutoComplete m_LocationEdit;
};

// File > Import > From Tallybook.
void ImportFromTallybook();
