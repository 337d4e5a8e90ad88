// Commands of the File menu that run whatever the state of the data.
#pragma once
#include "platform/afx.h"

// Opens "notes.txt" of the program folder with the desktop's text program,
// making an empty one first when there is none.
void OpenNotesFile();
// File > Data Access Password: the same, then the online service logged on
// again for the new rights.
void ChangeDataAccessPassword();
