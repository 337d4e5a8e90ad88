// Working with the archives from the File menu: switching between the active
// data and an archive, and removing the archives that hold no members.
#pragma once
#include "platform/cstring.h"

// Opens an archive the user picks, or goes back to the active data when an
// archive is open.
void OpenArchiveFiles();
// The words of the switch's menu item for the data set now open.
CString ArchiveSwitchText();
// After a question, removes every archive without scouts and adults and
// says which; when none would remain, a new empty archive is made.
void DeleteEmptyArchives();
