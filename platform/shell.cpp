/*
 * Mail goes to the window system and files to ShellOpen, whose success becomes a Windows-style
 * result code.
 */
#include "platform/shell.h"

#include "platform/process.h"
#include "platform/winsys.h"

bool HandOverMail(const MailRequest& mail) { return WindowSystem().SendMail(mail); }

std::vector<MailRequest>& RecordedMails() {
  // Never deleted, so the list outlives static destruction at exit.
  static auto* all = new std::vector<MailRequest>;
  return *all;
}

HINSTANCE ShellExecute(HWND, const char* lpOperation, const char* lpFile, const char* lpParameters, const char*, int) {
  CString verb = lpOperation ? lpOperation : "open";
  // Another verb, or a null or empty file, gives 2 without reaching ShellOpen.
  bool ok = (verb.IsEmpty() || verb.CompareNoCase("open") == 0) && lpFile && *lpFile &&
            ShellOpen(lpFile, lpParameters ? lpParameters : "");
  return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(ok ? 42 : 2));
}
