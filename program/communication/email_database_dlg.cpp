/*
 * Backs up the active data and the archives, with their photos if ticked, into the temporary
 * folder and attaches the files to a new message. OnOK clears the folder before the backup and
 * again after the mail dialog closes. A failed step returns early and leaves this dialog open.
 */
#include "program/communication/email_database_dlg.h"

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "program/communication/send_email_dlg.h"
#include "program/database/backup_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/shared/feature_notes.h"

CEmailDatabaseDlg::CEmailDatabaseDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CEmailDatabaseDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PHOTOS, m_Photos);
}

BOOL CEmailDatabaseDlg::OnInitDialog() {
  // Set before the base call, whose data exchange puts the value into the check box.
  m_Photos = Preferences.BackupIncludePhotos ? 1 : 0;
  return CDialog::OnInitDialog();
}

void CEmailDatabaseDlg::OnOK() {
  // This override does not call CDialog::OnOK, so it must fetch the check box itself.
  UpdateData(TRUE);
  const bool administrator = DBAccess.IsAdministrator();
  if (!administrator) ShowFeatureNote(NOTE_SATELLITE_TRANSFER, false);
  const CString folder = TempFolder();
  {
    // The inner block ends the wait cursor before the mail dialog opens.
    CWaitCursor wait;
    // Only this run's set goes: an earlier one that stopped half-way may
    // have left files there that this one does not write (an archive file).
    EraseTempFolder();
    if (!CreateTempFolder()) return;
    if (!BackupActiveData(folder, nullptr) || !BackupArchives(folder, nullptr)) return;
    if (m_Photos && (!BackupActivePhotos(folder, nullptr) || !BackupArchivePhotos(folder, nullptr))) return;
  }
  CSendEmailDlg mail(0, false, 0, this);
  for (const char* file : {"QV4Data.bak", "QV4Archive.bak"}) mail.AddAttachment(folder, file);
  if (m_Photos)
    for (const char* file : {"QV4DataPhoto.bak", "QV4ArchivePhoto.bak"}) mail.AddAttachment(folder, file);
  mail.m_Subject = "Quorvane Database";
  mail.m_Body = "Save the attached backup file(s) to a location on your system and then use the File>Restore option "
                "to load the files into your Quorvane program.";
  if (!administrator)
    mail.m_Body += "\r\n\r\nIMPORTANT: If you are a Database Administrator, you should use the Merge function on the "
                   "Database Management dialog to merge these files into your system.";
  mail.DoModal();
  // The attachments were given by folder and name, so the files stay until the mail dialog has
  // closed.
  EraseTempFolder();
  EndDialog(IDOK);
}

void EmailDatabase() {
  CEmailDatabaseDlg dialog(nullptr);
  dialog.DoModal();
}
