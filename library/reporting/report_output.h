// Saved and mailed reports: the pieces of their files that do not need the
// page walk (CReportDrawing::SaveReport writes the files).
#pragma once
#include "platform/afx.h"

// Member texts inside RTF: "\", "{" and "}" escaped, bytes above 127 as \'hh.
CString RtfText(const char* text);
// Member texts inside HTML: "&", "<", ">" and '"' as entities.
CString HtmlText(const char* text);
// A text field of chars columns, aligned by its sub-kind (right-aligned text
// keeps one blank after it); cut to the field unless cut is false.
CString TextField(const char* text, int subKind, int chars, bool cut);
// The file a saved report (member null) or one member's section is written
// to, in an output mode, cleaned for the file system.
CString SavedFileName(const char* base, const char* member, int mode);
