#include "library/services/update_check.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr int kReminderMonths = 3;

// The running program file's date, yyyymmdd in local time; empty when unknown.
CString ProgramFileDate() {
  struct stat status = {};
  if (stat(ExecutablePath(), &status) != 0) return CString();
  std::tm local = {};
  localtime_r(&status.st_mtime, &local);
  CString date;
  date.Format("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return date;
}

}  // namespace

CCheckUpdate::CCheckUpdate(CWnd*, char*, char*, bool) {}

bool CCheckUpdate::CheckForUpdate(CString) { return false; }

void CCheckUpdate::InstallUpdate() {
  CString text;
  text.Format("%s will now shut down so that the update can be installed. Please restart the program once the "
              "update has finished.",
              GetProductName().GetString());
  Message(text, "Info");
  if (!m_installer.IsEmpty()) ShellOpen(m_installer);
}

CString CCheckUpdate::TempFolder() { return JoinPath(FileDir[0], "updates"); }

void CheckProgramDate(char* lastReminder, CString address) {
  const CString programDate = ProgramFileDate();
  if (programDate.IsEmpty()) return;
  if (lastReminder[0] == '\0') std::strncpy(lastReminder, programDate, 8);
  const CString today = GetTodaysDate(false);
  const CString reminder(lastReminder, static_cast<int>(strnlen(lastReminder, 8)));
  if (CDate.ComputeMonths(programDate, today) < kReminderMonths ||
      CDate.ComputeMonths(reminder, today) < kReminderMonths)
    return;
  CString text;
  text.Format("Your version of %s (V%s) is over three months old.\n\nPeriodically, Quorvane Software posts free "
              "program update patches on our web site (%s).\n\nWould you like to check our web site to see if a "
              "newer version is available at this time?",
              GetProductName().GetString(), GetProductVersion().GetString(), address.GetString());
  if (YesNo(text, "New Version", true)) {
    CWaitCursor wait;
    ShellOpen(address);
  }
  std::strncpy(lastReminder, today, 8);
  lastReminder[8] = '\0';
}
