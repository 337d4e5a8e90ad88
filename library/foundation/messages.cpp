/*
 * Shows the program's message boxes and holds the input checks that report through them. Box
 * sounds the beep and opens the box for the plain messages and questions. The checks return true
 * when the input is bad and the user has already been told, so a caller only has to stop.
 * FatalError and ExitProgram first look for a handler installed through the setters and fall back
 * to their own behavior without one.
 */
#include "library/foundation/messages.h"

#include <cstdlib>
#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "library/foundation/success_dlg.h"
#include "platform/afxwin.h"
#include "platform/single_instance.h"

namespace {

// Information boxes sound the standard beep, the others their icon's.
int Box(const CString& text, const CString& caption, UINT type) {
  UINT icon = type & MB_ICONMASK;
  MessageBeep(icon == MB_ICONINFORMATION ? MB_OK : icon);
  return MessageBoxEx(text, caption, type);
}

ExitProgramHandler& ExitHandler() {
  // A static inside the function is created on first use, so a handler can be installed even while
  // other files' globals are still being set up.
  static ExitProgramHandler handler;
  return handler;
}

FatalErrorHandler& FatalHandler() {
  static FatalErrorHandler handler;
  return handler;
}

constexpr int kFormattedLimit = 1000;

// Separators and stray punctuation at either end come off, so a list typed with a closing
// semicolon loses it before it is split.
CString CleanEmail(const CString& text) { return RemoveChars(FilterString(text, " ", false), "@.;,", "@.;,"); }

// True means the text was refused and a message shown; an empty text is accepted. The count is
// checked before the addresses, and only the first invalid address is reported. The second value
// in the format is the plural ending: a maximum of 1 gives "1 email address", 2 gives "2 email
// addresses".
bool CheckEmail(const CString& text, int maximum, const char* countFormat) {
  if (text.IsEmpty()) return false;
  char addresses[3][60];
  int count = ParseString(3, 60, text, addresses, ";,", false);
  if (count > maximum) {
    CString message;
    message.Format(countFormat, maximum, maximum == 1 ? "" : "es");
    Message(message, "Info");
    return true;
  }
  for (int i = 0; i < count; ++i) {
    if (!ValidateEmail(addresses[i])) {
      Message("Invalid email address.", "Info");
      return true;
    }
  }
  return false;
}

}  // namespace

void Message(CString text, CString caption) { Box(text, caption, MB_OK | MB_ICONINFORMATION); }

void Error(CString text, CString caption) { Box(text, caption, MB_OK | MB_ICONEXCLAMATION); }

bool YesNo(CString text, CString caption, bool yesIsDefault) {
  UINT def = yesIsDefault ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
  return Box(text, caption, MB_YESNO | MB_ICONQUESTION | def) == IDYES;
}

bool OKCancel(CString text, CString caption, bool okIsDefault) {
  UINT def = okIsDefault ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
  return Box(text, caption, MB_OKCANCEL | MB_ICONQUESTION | def) == IDOK;
}

int YesNoCancel(CString text, CString caption, int extraStyle) {
  // The button's own code is returned, since the caller must tell No from Cancel. The extra style
  // can carry a default button such as MB_DEFBUTTON2.
  return Box(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION | static_cast<UINT>(extraStyle));
}

bool SaveChanges(CString text, CString caption) {
  return Box(text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES;
}

void ShowFormattedMessage(const CString& text, const CString& caption) {
  Message(text.GetLength() > kFormattedLimit - 1 ? text.Left(kFormattedLimit - 1) : text, caption);
}

void BadDate() { Message("Invalid Date", "Info"); }

bool BadDateOrder(CString start, CString end, bool bothRequired) {
  if (bothRequired && (start.IsEmpty() || end.IsEmpty())) {
    Message("Both 'Starting' and 'Ending' dates must be entered", "Info");
    return true;
  }
  // The dates are compared as text, so they must be in a form that sorts by time, such as
  // "20240131" before "20240201". Equal dates pass, and an empty one leaves that side of the range
  // open.
  if (!start.IsEmpty() && !end.IsEmpty() && start.Compare(end) > 0) {
    Message("Ending date earlier than starting date", "Info");
    return true;
  }
  return false;
}

bool FileEmpty(int count, int kind) {
  if (count != 0) return false;
  static const char* const names[] = {"Scouts", "Adults", "Activities", "POCs"};
  CString text;
  // A kind outside 0 to 3 is reported as "Data".
  text.Format("%s file is empty", kind >= 0 && kind < 4 ? names[kind] : "Data");
  Message(text, "Info");
  return true;
}

void MissingField(CString name, bool forScoutNET) {
  CString text;
  text.Format(forScoutNET ? "%s - Required by BSA for ScoutNET 2000 interface." : "%s required", name);
  Message(text, "Info");
}

bool MissingField(CString name, CEdit& edit, bool forScoutNET) {
  CString text;
  edit.GetWindowText(text);
  // A field holding nothing but blanks counts as missing.
  if (!RemoveChars(text, " ", " ").IsEmpty()) return false;
  MissingField(name, forScoutNET);
  edit.SetFocus();
  return true;
}

namespace {

// The constant true lets NoneSelected return this call directly as its answer.
bool ReportNoneSelected(const CString& what, CWnd& box) {
  CString text;
  text.Format("No %s selected.", what);
  Message(text, "Info");
  box.SetFocus();
  return true;
}

}  // namespace

bool NoneSelected(CString what, CComboBox& box) {
  return box.GetCurSel() < 0 && ReportNoneSelected(what, box);
}

bool NoneSelected(CString what, CListBox& box) {
  // Each item is asked in turn, which suits boxes that allow several selections. GetSel gives a
  // negative value on error, so only a positive one counts as selected. An empty box is reported
  // as having no selection.
  for (int i = 0; i < box.GetCount(); ++i)
    if (box.GetSel(i) > 0) return false;
  return ReportNoneSelected(what, box);
}

void OutOfBounds(CString name, CString low, CString high) {
  CString text;
  // An empty limit means there is none on that side: low "1" with an empty high reads "must be at
  // least 1".
  if (!low.IsEmpty() && !high.IsEmpty())
    text.Format("%s must be between %s and %s", name, low, high);
  else if (!low.IsEmpty())
    text.Format("%s must be at least %s", name, low);
  else
    text.Format("%s cannot be greater than %s", name, high);
  Message(text, "Out of Range");
}

void GotoNext(CString what, int& index, int last, int first) {
  // The index is stepped in place, with both ends included: with last 9, stepping from 9 gives 10,
  // so the message appears and the index returns to first. GotoPrev mirrors this at the other end.
  if (++index > last) {
    Message("End of file - wrapping around to first " + what, "Info");
    index = first;
  }
}

void GotoPrev(CString what, int& index, int last, int first) {
  if (--index < first) {
    Message("Beginning of file - wrapping around to last " + what, "Info");
    index = last;
  }
}

bool BadEmail(CString& text, int maximum) {
  // The cleaned text replaces the caller's even when the check then refuses it; the buffer form
  // below does the same.
  text = CleanEmail(text);
  return CheckEmail(text, maximum, "You cannot enter more than %d email address%s in this field.");
}

bool BadEmail(char* text, int maximum) {
  CString clean = CleanEmail(text);
  std::strcpy(text, clean);
  return CheckEmail(clean, maximum, "You cannot enter more than %d email address%s for an individual.");
}

void FatalError() {
  // While the data files are being repaired, problems are expected and neither marked nor
  // reported.
  if (RepairDataFiles) return;
  // A report being written stops by itself once the data are marked damaged.
  DataFilesDamaged = true;
  // An installed handler takes the place of the question and of the notice below.
  if (FatalHandler()) {
    FatalHandler()();
    return;
  }
  if (YesNo("A problem has occurred that is preventing you from working with these data files. "
            "Would you like to exit the program at this time?",
            "Fatal Error", true)) {
    // An exit handler may return, in which case the notice about restricted menus is still
    // skipped.
    ExitProgram();
    return;
  }
  Message("You will only have access to the 'File/Restore' and 'File/Repair' menu items until this problem is "
          "resolved.",
          "Database Error");
}

void Success(CString text, CString caption, int interval) {
  CSuccess box(text, caption, interval, nullptr);
  box.DoModal();
}

void ExitProgram() {
  if (ExitHandler()) {
    // Control comes back to the caller if the handler returns, so code after ExitProgram has to
    // allow for that.
    ExitHandler()();
    return;
  }
  // No exit handlers run: the socket that later copies ask goes now.
  CloseInstanceMarkers();
  std::_Exit(0);
}

// Installing an empty handler brings back the built-in behavior, since FatalError and ExitProgram
// test for one at each call.
void SetFatalErrorHandler(FatalErrorHandler handler) { FatalHandler() = std::move(handler); }

void SetExitProgramHandler(ExitProgramHandler handler) { ExitHandler() = std::move(handler); }
