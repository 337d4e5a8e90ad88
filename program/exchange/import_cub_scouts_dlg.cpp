#include "program/exchange/import_cub_scouts_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/exchange/denwick_transfer.h"

namespace {

constexpr const char* kTransferFiles[] = {"GraduateCubs.txt", "graduate06.txt"};

}  // namespace

BEGIN_MESSAGE_MAP(CImportCubScoutsDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CImportCubScoutsDlg::CImportCubScoutsDlg(CWnd* parent) : CDialog(IDD, parent), m_Location(DefaultTargetPath("")) {}

void CImportCubScoutsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_Browse);
  DDX_Text(pDX, IDC_LOCATION, m_Location);
}

BOOL CImportCubScoutsDlg::OnInitDialog() {
  m_LocationEdit.SubclassDlgItem(IDC_LOCATION, this);
  CDialog::OnInitDialog();
  m_Browse.Show(this);
  return TRUE;
}

BOOL CImportCubScoutsDlg::PreTranslateMessage(MSG* pMsg) {
  m_Browse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CImportCubScoutsDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Location, "Select Import Folder", "", true, "graduate*.*;*.dat")) UpdateData(FALSE);
}

void CImportCubScoutsDlg::OnHelp() { ViewHelp("03.08"); }

void CImportCubScoutsDlg::OnDestroy() {
  m_Browse.Release();
  CDialog::OnDestroy();
}

void CImportCubScoutsDlg::OnOK() {
  UpdateData(TRUE);
  m_Location = RemoveChars(m_Location, "\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Location", m_LocationEdit, false)) return;
  if (!InsertDiskette(m_Location[0], 0)) return;
  PACK_TRANSFER_COUNTS counts;
  bool found = false;
  {
    CWaitCursor wait;
    for (const char* name : kTransferFiles)
      if (FileExists(m_Location, name, false)) {
        found = true;
        ImportPackTransferFile(m_Location, name, counts);
      }
  }
  if (!found) {
    Message("Unable to locate Denwick import files.", "Info");
    return;
  }
  const bool imported = counts.scouts > 0 || counts.adults > 0;
  if (!imported && counts.refused == 0) {
    Message("Import files do not contain any scouts or adults.", "Info");
    return;
  }
  CString text;
  text.Format("Scouts imported:\t%d", counts.scouts);
  if (counts.adults > 0) text.AppendFormat("\nAdults imported:\t%d", counts.adults);
  if (counts.refused > 0) text.AppendFormat("\nLines not imported:\t%d", counts.refused);
  Message(text, "Info");
  if (imported) EndDialog(IDOK);
}

void ImportCubScouts() {
  CImportCubScoutsDlg dialog(nullptr);
  dialog.DoModal();
}
