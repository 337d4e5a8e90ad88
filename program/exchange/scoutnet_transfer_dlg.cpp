/*
 * Asks for a target folder and puts one finished file there, either onto a disc or by a plain
 * copy. The path lives in m_path and moves to and from the edit box through UpdateData, so each
 * handler that needs it fetches the typed text first. OnOK closes the dialog only after the disc
 * or the copy succeeded; on a refusal or failure it returns early and the user can pick another
 * folder. The three ways out give different results, which the caller tells apart.
 */
#include "program/exchange/scoutnet_transfer_dlg.h"

#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "library/services/burn_cd.h"
#include "platform/files.h"
#include "program/shared/feature_notes.h"

BEGIN_MESSAGE_MAP(CScoutNetTransferDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_BACK, OnBack)
  ON_BN_CLICKED(IDC_CANCEL_RUN, OnCancelRun)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CScoutNetTransferDlg::CScoutNetTransferDlg(CString fileName, CString sourceFolder, CWnd* parent)
    : CDialog(IDD, parent), m_path(DefaultTargetPath("")), m_fileName(fileName), m_sourceFolder(sourceFolder) {}

void CScoutNetTransferDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_browse);
  DDX_Path(pDX, IDC_PATH, m_path);
}

BOOL CScoutNetTransferDlg::OnInitDialog() {
  // Subclassed before the base call, which runs DoDataExchange and so fills the path box and
  // attaches m_browse. Show needs that attached control and therefore comes last.
  m_pathEdit.SubclassDlgItem(IDC_PATH, this);
  CDialog::OnInitDialog();
  m_browse.Show(this);
  return TRUE;
}

BOOL CScoutNetTransferDlg::PreTranslateMessage(MSG* pMsg) {
  m_browse.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CScoutNetTransferDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_path, "Select Target Folder", "", true, "")) UpdateData(FALSE);
}

void CScoutNetTransferDlg::OnBack() { EndDialog(IDCANCEL); }

// Escape does not come here: the inherited OnCancel ends with IDCANCEL, the same result as OnBack.
void CScoutNetTransferDlg::OnCancelRun() { EndDialog(-1); }

void CScoutNetTransferDlg::OnDestroy() {
  m_browse.Release();
  CDialog::OnDestroy();
}

void CScoutNetTransferDlg::OnOK() {
  UpdateData(TRUE);
  m_path = RemoveChars(m_path, "/\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Path", m_pathEdit, false)) return;
  // Looks at the whole path, so a dot in a parent folder, as in "C:\Old.data\Out", asks as well.
  if (m_path.Find('.') >= 0 &&
      !YesNo("One or more of the folder names in the location you have specified contains a file extension in the "
             "folder name itself (e.g., BoyScouts.data). If you save the file to this location, you will not be able "
             "to upload this file into the ScoutNET system for processing. We recommend that you choose a different "
             "location to save your transfer file.\n\nContinue anyway?",
             "Invalid Folder Name", true))
    return;
  CBurnCD disc("ScoutNET Export");
  if (disc.SelectBurner(m_path)) {
    disc.AddFile(m_path, m_fileName, m_sourceFolder);
    if (disc.DoModal() != IDOK) return;
  } else if (!CopyToFolder()) {
    return;
  }
  ShowFeatureNote(NOTE_SCOUTNET_FILE, false);
  EndDialog(IDOK);
}

// The copy replaces an old file of the name only once it is whole.
bool CScoutNetTransferDlg::CopyToFolder() {
  if (!MakeDirectory(m_path)) return false;
  const CString source = JoinPath(m_sourceFolder, m_fileName), target = JoinPath(m_path, m_fileName);
  // When the user names the folder the file was written in, it is already in place: the copy is
  // skipped and success is still reported.
  if (source.CompareNoCase(target) != 0) {
    if (!CheckDiskSpace(source, m_path, true, false)) return false;
    if (!CopyFileTo(source, target)) {
      Error("Unable to copy ScoutNET file.", "Error");
      return false;
    }
  }
  Success("File copied successfully", "Info", 75);
  return true;
}
