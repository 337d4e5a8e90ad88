/*
 * Carries out three commands of the File menu: the backup dialog, the notes file and the data
 * access password.
 */
#include "program/frame/file_commands.h"

#include <cstdio>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "program/administration/backup_database_dlg.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/startup.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

void BackupDatabase() {
  // The guard turns down an open archive but lets any user and damaged data through.
  if (CommandAllowed(false, true, true)) CBackupDatabaseDlg(nullptr).DoModal();
}

void OpenNotesFile() {
  const CString path = JoinPath(FileDir[0], "notes.txt");
  // Appending creates a missing file and leaves an existing one as it is.
  if (FILE* file = OpenPrivateFile(path, "a+")) std::fclose(file);
  OpenOnDesktop(path, "text files");
}

void ChangeDataAccessPassword() {
  SettleDataAccessPassword();
  // Comes second, because the new connection is to use the rights the password step has just
  // settled.
  ReconnectSembrix();
}
