// Commands of the File menu that run whatever the state of the data.
#pragma once
#include "platform/afx.h"

// File > Backup Database, also offered when the program closes: the backup
// dialog, for the active data set only (an open archive is not backed up).
void BackupDatabase();

// Opens "notes.txt" of the program folder with the desktop's text program,
// making an empty one first when there is none.
void OpenNotesFile();
// File > Data Access Password: the same, then the online service logged on
// again for the new rights.
void ChangeDataAccessPassword();
