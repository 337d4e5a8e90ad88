// Where text (Windows-1252) and paths (the file system's UTF-8 names) meet.
#pragma once
#include "platform/cstring.h"

// Text the user typed as the file system's bytes: each part of the path that
// is not already UTF-8 is converted from Windows-1252, so a folder typed and
// the same folder picked are one folder. A path that came from the file
// dialogs, the environment or the configuration is UTF-8 and stays as it is.
CString PathFromText(const CString& text);
// A path as it is shown in Windows-1252 text: each part named in UTF-8 is
// converted where Windows-1252 holds all of it; a part it cannot hold keeps
// its bytes, so that the text still names the same file.
CString TextFromPath(const CString& path);
