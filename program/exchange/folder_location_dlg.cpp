/*
 * Keeps one folder path in step between an edit box, a browse picker and m_Location, with
 * DoDataExchange as the link.
 */
#include "program/exchange/folder_location_dlg.h"

#include <utility>

#include "library/foundation/location_dialog.h"
#include "library/foundation/program_info.h"

BEGIN_MESSAGE_MAP(CFolderLocationDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CFolderLocationDlg::CFolderLocationDlg(UINT templateId, CWnd* parent, CString location, const char* browseCaption,
                                       const char* browseFilter, const char* helpTopic)
    : CDialog(templateId, parent),
      m_Location(std::move(location)),
      m_BrowseCaption(browseCaption),
      m_BrowseFilter(browseFilter),
      m_HelpTopic(helpTopic) {}

void CFolderLocationDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_Browse);
  DDX_Path(pDX, IDC_LOCATION, m_Location);
}

BOOL CFolderLocationDlg::OnInitDialog() {
  // Attached before the base call, which runs DoDataExchange and fills the edit.
  m_LocationEdit.SubclassDlgItem(IDC_LOCATION, this);
  CDialog::OnInitDialog();
  // Needs the base call first, since that is where DDX_Control attaches m_Browse.
  m_Browse.Show(this);
  return TRUE;
}

BOOL CFolderLocationDlg::PreTranslateMessage(MSG* pMsg) {
  m_Browse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CFolderLocationDlg::OnBrowse() {
  // Takes over the typed text first, so the picker receives it and a cancelled pick leaves the
  // edit as typed.
  UpdateData(TRUE);
  if (GetPath(m_Location, m_BrowseCaption, "", true, m_BrowseFilter)) UpdateData(FALSE);
}

void CFolderLocationDlg::OnHelp() { ViewHelp(m_HelpTopic); }

void CFolderLocationDlg::OnDestroy() {
  // Released while the dialog's window still exists.
  m_Browse.Release();
  CDialog::OnDestroy();
}
