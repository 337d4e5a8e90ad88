// Commands of the File menu that run whatever the state of the data.
#pragma once
#include "platform/afx.h"

// Opens a file or web address with the desktop's program for it; when none
// takes it, tells the user so and where the file or address is. kind names
// what is opened ("text files").
void OpenOnDesktop(const CString& target, const char* kind);
// Opens "notes.txt" of the program folder with the desktop's text program,
// making an empty one first when there is none.
void OpenNotesFile();
// File > Data Access Password: the same, then the online service logged on
// again for the new rights.
void ChangeDataAccessPassword();
