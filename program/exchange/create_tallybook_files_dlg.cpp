#include "program/exchange/create_tallybook_files_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/tallybook_files.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

BEGIN_MESSAGE_MAP(CCreateTallybookFilesDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CCreateTallybookFilesDlg::CCreateTallybookFilesDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CCreateTallybookFilesDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_Browse);
  DDX_Text(pDX, IDC_LOCATION, m_Location);
}

BOOL CCreateTallybookFilesDlg::OnInitDialog() {
  m_Location = FieldText(Preferences.TallybookFolder);
  if (m_Location.IsEmpty()) m_Location = DefaultTargetPath("");
  m_LocationEdit.SubclassDlgItem(IDC_LOCATION, this);
  CDialog::OnInitDialog();
  m_Browse.Show(this);
  return TRUE;
}

BOOL CCreateTallybookFilesDlg::PreTranslateMessage(MSG* pMsg) {
  m_Browse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CCreateTallybookFilesDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Location, "Select Target Folder", "", true, "")) UpdateData(FALSE);
}

void CCreateTallybookFilesDlg::OnHelp() { ViewHelp("03.12"); }

void CCreateTallybookFilesDlg::OnDestroy() {
  m_Browse.Release();
  CDialog::OnDestroy();
}

void CCreateTallybookFilesDlg::OnOK() {
  UpdateData(TRUE);
  m_Location.Trim();
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (!MakeDirectory(m_Location)) return;
  {
    CWaitCursor wait;
    // The first failure keeps the dialog open; the files written so far stay.
    if (!WriteTallybookVersion(m_Location) || !WriteTallybookScouts(m_Location) ||
        !WriteTallybookLeaders(m_Location))
      return;
  }
  Success("Files successfully created", "Export Tallybook Files", 75);
  CopyText(Preferences.TallybookFolder, m_Location);
  Preferences.Write(FileDir[0]);
  EndDialog(IDOK);
}

void CreateTallybookFiles() {
  CCreateTallybookFilesDlg dialog(nullptr);
  dialog.DoModal();
}
