// Program information: the running program's version strings (from the build
// in place of a version block), list and combo item data, starting programs,
// help topics and the clipboard.
#pragma once
#include "platform/afx.h"

class CComboBox;
class CListBox;
class CToolTipCtrl;
class CWnd;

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

// Column width of a multi-column list box: width > 0 in pixels, width < 0 as
// a count of columns over the box's width.
void SetColumnWidth(CListBox& box, int width, int minimumColumns);
// Selects the first entry with the item data; else entry 0 when
// firstWhenMissing is set, or nothing. True when found.
bool SelectItemData(CComboBox& box, UINT data, bool firstWhenMissing);
bool SelectItemData(CListBox& box, UINT data, bool firstWhenMissing);
int ItemsSelected(CListBox& box);
bool ItemDataSelected(CListBox& box, int data);
bool ItemDataSelected(CComboBox& box, int data);
// Index of the first entry with the item data; -1 when none.
int GetItemDataIndex(CListBox& box, int data);
int GetItemDataIndex(CComboBox& box, int data);
// Shows the member groups of a filter (tab-separated names) as the
// control's tool tip, joined by "and" when combineWithAnd is not 0, else "or".
void SetGroupToolTip(CToolTipCtrl& tooltip, CWnd* control, CString groupNames, int combineWithAnd);
// Deletes the selected entry and selects the one now in its place (or the
// new last one); false after telling the user when none is selected.
bool DeleteLBString(CString itemName, CListBox& box);

// Qt draws every window in its own style: there is no manifest to write.
void EnableWinXPThemes();
void Pause(unsigned long milliseconds);
// Runs a program file and waits for its end; any other file goes to the
// desktop's handler for it, which cannot be waited for.
void ShellExecuteWait(CString file);
// A number from low to high; seeding with -1 seeds from the clock. The same
// seed gives the same sequence.
int GetRandomNumber(int low, int high, bool seed, int seedValue);
// The program folder's "Help", where the help pages are.
CString HelpFolder();
// Opens a file or web address with the desktop's program for it. A file
// that is missing or cannot be read is reported as not found; when no
// program takes it, now or when the desktop's opener gives up, the user is
// told so and where the file or address is. kind names what is opened
// ("text files").
void OpenOnDesktop(const CString& target, const char* kind);
// Opens the help topic file whose name begins with topic, from the Help
// folder: of several, the first in name order without regard to case, so
// "12.03.html" comes before "12.03c.html".
void ViewHelp(CString topic);
// Run before ViewHelp looks for a page: the program puts the pages it
// carries in place there when its start has not done so yet. Returns the
// hook it replaces.
using HelpPagesHook = void (*)();
HelpPagesHook SetHelpPagesHook(HelpPagesHook ready);
bool CopyToClipboard(CString text);
