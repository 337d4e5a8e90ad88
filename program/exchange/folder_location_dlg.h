// What the import and Tallybook dialogs that read or write a folder share:
// the location edit with folder completion, the browse picture beside it that
// picks the folder, and the Help button. Each dialog names its template, the
// picker's caption and filter, its help topic, and does its own OK.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CFolderLocationDlg : public CDialog {
 public:
  static constexpr UINT IDC_LOCATION = 1975, IDC_BROWSE = 1219, IDC_HELP_TOPIC = 16000;

 protected:
  CFolderLocationDlg(UINT templateId, CWnd* parent, CString location, const char* browseCaption,
                     const char* browseFilter, const char* helpTopic);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CString m_Location;
  CAutoComplete m_LocationEdit;

 private:
  CBrowsePicture m_Browse;
  const char* m_BrowseCaption;
  const char* m_BrowseFilter;
  const char* m_HelpTopic;
};
