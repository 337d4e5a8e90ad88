/*
 * Collects a target path and a photo option, then writes a backup set either straight into that
 * folder or, when the path belongs to a disc writer, into a per-run folder that goes on to the
 * disc dialog. OnOK picks the route, and both run through WriteSet, which puts the copy steps
 * between Begin and Commit of a set switch. Path and photo choice reach the preferences only after
 * a backup that succeeded, and OnInitDialog offers them again next time.
 */
#include "program/administration/backup_database_dlg.h"

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "library/services/burn_cd.h"
#include "program/database/backup_set.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"

namespace {

constexpr UINT IDC_HELP_TOPIC = 16000;

}  // namespace

BEGIN_MESSAGE_MAP(CBackupDatabaseDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBackupDatabaseDlg::CBackupDatabaseDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CBackupDatabaseDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_Path(pDX, IDC_TARGET, m_Target);
  DDX_Check(pDX, IDC_PHOTOS, m_IncludePhotos);
}

BOOL CBackupDatabaseDlg::OnInitDialog() {
  m_TargetEdit.SubclassDlgItem(IDC_TARGET, this);
  // Set before the base call, whose UpdateData(FALSE) moves both values into the controls.
  m_Target = Preferences.BackupFolder;
  if (m_Target.IsEmpty()) m_Target = DefaultTargetPath("");
  m_IncludePhotos = Preferences.BackupIncludePhotos;
  CDialog::OnInitDialog();
  // Has to follow the base call: the data exchange in there attaches m_BrowsePicture to its
  // control.
  m_BrowsePicture.Show(this);
  return TRUE;
}

BOOL CBackupDatabaseDlg::PreTranslateMessage(MSG* pMsg) {
  m_BrowsePicture.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CBackupDatabaseDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Target, "Select Backup Folder", "", true, "")) UpdateData(FALSE);
}

void CBackupDatabaseDlg::OnHelp() { ViewHelp("03.01"); }

void CBackupDatabaseDlg::OnDestroy() {
  m_BrowsePicture.Release();
  CDialog::OnDestroy();
}

void CBackupDatabaseDlg::OnOK() {
  UpdateData(TRUE);
  m_Target = RemoveChars(m_Target, "/\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Backup Path", m_TargetEdit, false)) return;
  // This object only answers whether the target belongs to a burner; BackupToDisc makes its own
  // for the writing and closes the dialog itself where that is due.
  CBurnCD disc("Backup");
  if (disc.SelectBurner(m_Target)) {
    BackupToDisc(m_Target);
    return;
  }
  if (!MakeDirectory(m_Target)) return;
  if (BackupToFolder(m_Target)) {
    Success("Backup successful", "File Backup", 75);
    Remember();
  }
  // Reached after a failed folder backup as well, whereas a missing path or a folder that cannot
  // be made leaves the dialog open.
  EndDialog(IDOK);
}

// Each step has said what failed; the set switch could not say it, so its
// cause (errno) is told here: a full disk above all.
void CBackupDatabaseDlg::Terminate(bool switchFailed) {
  if (switchFailed) {
    // errno is read before any message is shown, since a later call could overwrite it.
    const CString cause = FileFailureCause(errno);
    Message(cause.IsEmpty() ? CString("Unable to copy file.") : "Unable to copy file.\n\n" + cause, "Info");
  }
  Error("Backup terminated", "Error");
}

bool CBackupDatabaseDlg::WriteSet(CBackupSetSwitch& set, const CString& target) {
  CWaitCursor wait;
  if (!set.Begin(target)) {
    Terminate(true);
    return false;
  }
  CStatic* status = static_cast<CStatic*>(GetDlgItem(IDC_STATUS));
  SaveAllDataFiles();
  // The steps are chained with &&, so the first one that fails stops all that follow, photos
  // included.
  bool done = BackupActiveData(target, status) && BackupArchives(target, status);
  if (done && m_IncludePhotos) done = BackupActivePhotos(target, status) && BackupArchivePhotos(target, status);
  SetDlgItemText(IDC_STATUS, "");
  if (!done || !set.Commit()) {
    // done is still true only when every copy step passed and Commit failed, the one case here
    // where errno is worth telling.
    Terminate(done);
    return false;
  }
  return true;
}

bool CBackupDatabaseDlg::BackupToFolder(const CString& target) {
  CBackupSetSwitch set;
  return WriteSet(set, target);
}

// The set is written whole into a folder of this run, so nothing of an
// earlier run reaches the disc, and handed to the disc writer from there. A
// disc not written leaves the dialog open for another try.
void CBackupDatabaseDlg::BackupToDisc(const CString& discPath) {
  CRunFolder staging;
  // Declared after staging and therefore destroyed before it, so the switch is gone by the time
  // the folder object goes.
  CBackupSetSwitch set;
  if (!staging.Create(TempFolder(), "cd-backup-")) {
    Terminate(true);
    EndDialog(IDOK);
    return;
  }
  if (!WriteSet(set, staging.Path())) {
    EndDialog(IDOK);
    return;
  }
  CBurnCD disc("Backup");
  disc.SelectBurner(discPath);
  for (const char* name : BackupSetFiles) disc.AddFile(discPath, name, staging.Path());
  if (disc.DoModal() != IDOK) {
    set.Abandon();
    return;
  }
  Remember();
  EndDialog(IDOK);
}

void CBackupDatabaseDlg::Remember() {
  // strncpy fills the rest of the field with zeros, so a shorter path leaves no tail of a longer
  // one stored earlier.
  strncpy(Preferences.BackupFolder, m_Target, sizeof Preferences.BackupFolder - 1);
  Preferences.BackupIncludePhotos = m_IncludePhotos;
  Preferences.Write(FileDir[0]);
}
