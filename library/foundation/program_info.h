// Program information: the running program's version strings (from the build
// in place of a version block), list and combo item data, starting programs,
// help topics and the clipboard.
#pragma once
#include "platform/afx.h"

CString ProductName();
CString ProductVersion();

// One field of the running program's version strings ("ProductName",
// "ProductVersion", "CompanyName", "LegalCopyright", "Comments",
// "InternalName"); empty when it has no such field.
CString GetVersionStringData(CString key);
// A program whose version strings differ from the main program's (the
// converter) sets its own at start.
void SetVersionStringData(CString key, CString value);
CString GetCompanyName();
CString GetCopyright();
CString GetProductName();
CString GetProductVersion();
CString GetProductComments();
CString GetInternalName();
