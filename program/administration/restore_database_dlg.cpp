/*
 * Asks for a folder and restores a backup set from it in one run. OnOK tidies the folder text and
 * calls Restore, which gathers active data, archives and both groups of photos and then commits
 * them together. The commit gets a callback that checks the new data before opening them. A
 * failure at any step leaves the dialog open, and the folder is remembered only after success.
 */
#include "program/administration/restore_database_dlg.h"

#include <cctype>
#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/database/restore_set.h"
#include "program/database/startup.h"
#include "program/records/data_checks.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/shared/frame_ids.h"

namespace {

constexpr UINT IDC_HELP_TOPIC = 16000;

const char kNote[] =
    "This procedure will restore a database which has been backed up using the Quorvane File>Backup function.\n\n"
    "If you are a satellite system, this function will load a set of distributed data files created by a Database "
    "Administrator.\n\nWARNING: All of your existing data will be overwritten.";

}  // namespace

BEGIN_MESSAGE_MAP(CRestoreDatabaseDlg, CDialog)
  ON_STN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_RESTORE_FILES, OnRestoreFiles)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CRestoreDatabaseDlg::CRestoreDatabaseDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CRestoreDatabaseDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REMOVE_EXISTING, m_RemoveExistingButton);
  DDX_Control(pDX, IDC_BROWSE, m_BrowsePicture);
  DDX_Path(pDX, IDC_FOLDER, m_Folder);
  DDX_Text(pDX, IDC_NOTE, m_Note);
  DDX_Check(pDX, IDC_REMOVE_EXISTING, m_RemoveExisting);
  DDX_Check(pDX, IDC_RESTORE_FILES, m_RestoreFiles);
}

BOOL CRestoreDatabaseDlg::OnInitDialog() {
  // The edit is subclassed and the members are filled before the base call, because that call
  // moves the members into the controls. A folder or note set after it would not show without
  // another UpdateData(FALSE).
  m_FolderEdit.SubclassDlgItem(IDC_FOLDER, this);
  m_Note = kNote;
  m_Folder = Preferences.BackupFolder;
  if (m_Folder.IsEmpty()) m_Folder = DefaultTargetPath("");
  CDialog::OnInitDialog();
  m_BrowsePicture.Show(this);
  return TRUE;
}

BOOL CRestoreDatabaseDlg::PreTranslateMessage(MSG* pMsg) {
  m_BrowsePicture.Relay(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CRestoreDatabaseDlg::OnBrowse() {
  UpdateData(TRUE);
  if (GetPath(m_Folder, "Select Restore Folder", "", true, "QV4Data.bak;QV4Archive.bak")) UpdateData(FALSE);
}

void CRestoreDatabaseDlg::OnRestoreFiles() {
  UpdateData(TRUE);
  // Removing existing files follows the restore check box: checking that one turns removal on and
  // enables its box, where the user may still clear it. Unchecking turns removal off and disables
  // the box.
  m_RemoveExisting = m_RestoreFiles;
  m_RemoveExistingButton.EnableWindow(m_RestoreFiles != 0);
  UpdateData(FALSE);
}

void CRestoreDatabaseDlg::OnHelp() { ViewHelp("03.03"); }

void CRestoreDatabaseDlg::OnDestroy() {
  m_BrowsePicture.Release();
  CDialog::OnDestroy();
}

void CRestoreDatabaseDlg::OnOK() {
  UpdateData(TRUE);
  m_Folder = RemoveChars(m_Folder, "\\ ", " ");
  UpdateData(FALSE);
  if (MissingField("Location", m_FolderEdit, false)) return;
  m_Folder.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(m_Folder[0]))));
  UpdateData(FALSE);
  // The first letter was made upper case above, so two comparisons are enough: "a:\backup" has
  // become "A:\backup" and gives 'A'. A path such as "\\server\data" has no colon in second place
  // and gives 0, which asks for no diskette.
  const char drive = m_Folder.GetLength() > 1 && m_Folder[1] == ':' ? m_Folder[0] : 0;
  if ((drive == 'A' || drive == 'B') && !InsertDiskette(drive, 1)) return;
  if (!Restore()) return;
  Success("Files successfully restored", "File Restore", 75);
  strncpy(Preferences.BackupFolder, m_Folder, sizeof Preferences.BackupFolder - 1);
  Preferences.Write(FileDir[0]);
  EndDialog(IDOK);
}

bool CRestoreDatabaseDlg::Restore() {
  CWaitCursor wait;
  DataFilesDamaged = false;
  CStatic* status = static_cast<CStatic*>(GetDlgItem(IDC_STATUS));
  CRestoreRun run;
  // The chain stops at the first step that fails, so the later ones do not run and Commit is not
  // reached.
  const bool done = run.Begin() && RestoreActiveData(m_Folder, m_RestoreFiles != 0, m_RemoveExisting != 0, status, true) &&
                    RestoreArchives(m_Folder, status) && RestoreActivePhotos(m_Folder, status) &&
                    RestoreArchivePhotos(m_Folder, status);
  SetDlgItemText(IDC_STATUS, "");
  // The restored set is checked before it is opened: a damaged one goes
  // back out, and the previous data are opened again.
  DATA_DAMAGE damage;
  bool damaged = false;
  // Only the first call of reopen checks for damage, since that call meets the restored set. If it
  // finds damage it returns false; a second call, with the previous data back in place, skips the
  // check and goes straight to OpenDatabase. Checking again there could keep the user's own data
  // from being opened.
  int opens = 0;
  const auto reopen = [&] {
    if (opens++ == 0 && !FindDataDamage(CString(), &damage)) {
      damaged = true;
      return false;
    }
    return OpenDatabase(false, false);
  };
  if (done && run.Commit(reopen)) return true;
  // Each step told its own failure; the end says what it means for the data.
  CString text = "Restore terminated";
  // Damage is tested first because it also makes Commit fail after all steps succeeded. Next comes
  // a failed exchange of the files, then a step that failed before the commit. When none of these
  // applies, the bare "Restore terminated" is shown.
  if (damaged) {
    text.Format("The data file \"%s\" of the backup is damaged.\n\n%s\n\nRestore terminated. Your data files are "
                "as they were before the restore.",
                damage.File.GetString(), damage.Problem.GetString());
  } else if (done && run.Live().SwitchError() != 0) {
    // The system's own words where there are no plainer ones.
    const int error = run.Live().SwitchError();
    CString cause = FileFailureCause(error).IsEmpty() ? CString(std::strerror(error)) + "." : FileFailureCause(error);
    // The entry in the way, when it is known, before what is wrong with it.
    if (!run.Live().SwitchRefused().IsEmpty()) cause = run.Live().SwitchRefused() + "\n" + cause;
    text.AppendFormat("\n\nThe restored files could not take the place of the files in\n%s%s%s", FileDir[1],
                      cause.IsEmpty() ? "" : "\n\n", cause.GetString());
  } else if (!done) {
    text += "\n\nYour data files are as they were before the restore.";
  }
  Error(text, "Error");
  return false;
}

void RestoreDatabase() {
  // Read before the dialog, as the comparison below needs the state from before the restore. The
  // refresh is posted, not sent, so it is handled from the message queue after this command has
  // returned.
  const bool administrator = DBAccess.IsAdministrator();
  CRestoreDatabaseDlg(nullptr).DoModal();
  if (DBAccess.IsAdministrator() != administrator && AfxGetMainWnd())
    AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
}
