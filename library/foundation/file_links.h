// Links from a member's record to other files (letters, forms, scans). A link
// may have come in with imported or transferred data, so only documents are
// handed to the desktop: a program or script is never started from here.
#pragma once
#include "platform/afx.h"

enum class FileLinkResult { Opened, Missing, Refused, Failed };

// Opens the linked file with the desktop's handler for its kind, telling the
// user when the file is missing, is a program or could not be opened.
FileLinkResult OpenFileLink(const CString& link);
// True for a file the desktop would run rather than show: by its name
// (.exe, .bat, .sh, .desktop ...) or by its first bytes (a program or a
// script with "#!").
bool IsProgramFile(const CString& path);
