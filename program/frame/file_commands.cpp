#include "program/frame/file_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/afxwin.h"
#include "platform/shell.h"
#include "program/administration/data_access_password_dlg.h"
#include "program/frame/field_protection.h"
#include "program/frame/frame_ids.h"
#include "program/frame/startup.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

namespace {

int CurrentPasswordSlot() {
  const char* stored = Preferences.DataAccessPassword;
  return DBAccess.FindPassword(std::string(stored, strnlen(stored, sizeof Preferences.DataAccessPassword)).c_str());
}

}  // namespace

void OpenNotesFile() {
  const CString path = JoinPath(FileDir[0], "notes.txt");
  // Appending creates a missing file and leaves an existing one as it is.
  if (FILE* file = OpenPrivateFile(path, "a+")) std::fclose(file);
  CWaitCursor wait;
  CWnd* main = AfxGetMainWnd();
  ShellExecute(main ? main->m_hWnd : nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void ChangeDataAccessPassword() {
  const int before = CurrentPasswordSlot();
  do {
    CDataAccessPasswordDlg dlg(nullptr);
    dlg.DoModal();
  } while (!DBAccess.VerifyPassword(CString()));
  Preferences.Write(FileDir[0]);
  DBAccess.Write();
  if (CurrentPasswordSlot() != before) {
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    ReleaseFieldProtection();
    ApplyFieldProtection();
  }
  ReconnectSembrix();
}
