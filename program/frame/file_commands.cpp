#include "program/frame/file_commands.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "program/administration/data_access_password_dlg.h"
#include "program/administration/startup.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

void OpenOnDesktop(const CString& target, const char* kind) {
  bool opened = false;
  {
    CWaitCursor wait;
    CWnd* main = AfxGetMainWnd();
    opened = reinterpret_cast<uintptr_t>(
                 ShellExecute(main ? main->m_hWnd : nullptr, "open", target, nullptr, nullptr, SW_SHOWNORMAL)) > 32;
  }
  if (opened) return;
  const bool address = target.Find("://") >= 0;
  CString text;
  if (!address && !FileExists(target))
    text.Format("%s was not found.", target.GetString());
  else
    text.Format("No program to open %s was found on this computer.\n\n%s", kind, target.GetString());
  Message(text, "Info");
}

void OpenNotesFile() {
  const CString path = JoinPath(FileDir[0], "notes.txt");
  // Appending creates a missing file and leaves an existing one as it is.
  if (FILE* file = OpenPrivateFile(path, "a+")) std::fclose(file);
  OpenOnDesktop(path, "text files");
}

void ChangeDataAccessPassword() {
  SettleDataAccessPassword();
  ReconnectSembrix();
}
