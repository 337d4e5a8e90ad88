// The program's update check at start-up and its reminder when the running
// program is old.
#pragma once
#include "platform/afx.h"

class CWnd;

class CCheckUpdate {
 public:
  // installerName receives the downloaded installer's file name; the last
  // announcement the user chose not to see again is kept in its buffer.
  CCheckUpdate(CWnd* parent, char* installerName, char* lastAnnouncement, bool unused);

  // True when an update has been downloaded and is ready to install. No
  // update server is offered to this edition yet, so nothing is fetched.
  bool CheckForUpdate(CString altLocation);
  // Tells the user the program closes and starts the downloaded installer.
  void InstallUpdate();
  // The download folder, "updates" in the program folder.
  static CString TempFolder();

 private:
  CString m_installer;
};

// Tells the user once every three months at most that the running program
// is three months old or more, and offers the address. lastReminder (9
// bytes) keeps the date of the last reminder.
void CheckProgramDate(char* lastReminder, CString address);
