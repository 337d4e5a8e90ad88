// The library's message and question boxes and its canned validation messages.
#pragma once
#include <functional>

#include "platform/afx.h"

class CComboBox;
class CEdit;
class CListBox;

void Message(CString text, CString caption);
void Error(CString text, CString caption);
bool YesNo(CString text, CString caption, bool yesIsDefault);
bool OKCancel(CString text, CString caption, bool okIsDefault);
// The platform's code of the button pressed: IDYES, IDNO or IDCANCEL.
int YesNoCancel(CString text, CString caption, int extraStyle);
bool SaveChanges(CString text, CString caption);

// Formats with printf rules into at most 1,000 characters, then shows it like Message.
void ShowFormattedMessage(const CString& text, const CString& caption);
template <class... A>
void FormatMessageA(const char* format, CString caption, const A&... args) {
  CString text;
  text.Format(format, args...);
  ShowFormattedMessage(text, caption);
}

void BadDate();
bool BadDateOrder(CString start, CString end, bool bothRequired);
// kind: 0 scouts, 1 adults, 2 activities, 3 contacts.
bool FileEmpty(int count, int kind);
void MissingField(CString name, bool forScoutNET);
// True, after telling the user and focusing the edit, when it holds only blanks.
bool MissingField(CString name, CEdit& edit, bool forScoutNET);
// True, after telling the user and focusing the box, when nothing is selected.
bool NoneSelected(CString what, CComboBox& box);
bool NoneSelected(CString what, CListBox& box);
void OutOfBounds(CString name, CString low, CString high);
void GotoNext(CString what, int& index, int last, int first);
void GotoPrev(CString what, int& index, int last, int first);
// Cleans the typed addresses in place (blanks and stray separators out) and
// tells the user when there are more than maximum or one is not an address.
// True when bad.
bool BadEmail(CString& text, int maximum);
bool BadEmail(char* text, int maximum);
// Marks the data damaged and offers to end the program.
void FatalError();
// A program without the main program's Restore and Repair (the converter)
// tells of damaged data itself: with a handler installed FatalError marks
// the data damaged and calls it instead of asking. An empty one removes it.
using FatalErrorHandler = std::function<void()>;
void SetFatalErrorHandler(FatalErrorHandler handler);

// The animated success box: a check mark drawn frame by frame every
// interval milliseconds; it stays until the user presses OK.
void Success(CString text, CString caption, int interval);

// Ends the program at once, without any clean-up. A test installs a handler
// in place of the end; then it returns, and so does its caller.
void ExitProgram();
using ExitProgramHandler = std::function<void()>;
void SetExitProgramHandler(ExitProgramHandler handler);
