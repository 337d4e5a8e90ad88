// Dialog templates as data. Each deliverable keeps its templates as text files
// under resources/<deliverable>/dialogs/ in this format:
//
//   # comment
//   DIALOG 16070 "Get Text"          template id and caption
//   SIZE 200 60                      width and height in dialog units
//   FONT 8 "MS Sans Serif"           point size and face (this is the default)
//   STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU   (the default)
//   LTEXT 16065 "Enter the text:" 7 7 186 8
//   EDITTEXT 16068 "" 70 20 60 12 ES_AUTOHSCROLL
//   DEFPUSHBUTTON IDOK "OK" 40 40 50 14
//   CONTROL SysListView32 1001 "" 7 7 100 50 LVS_REPORT NOT WS_TABSTOP
//   END
//
// A control line: kind, id (a number, IDOK, IDCANCEL, IDHELP or IDC_STATIC),
// text, x, y, width, height (the closed height for combo boxes), then style
// names to add, each NOT name removing one. Kinds: LTEXT RTEXT CTEXT EDITTEXT
// PUSHBUTTON DEFPUSHBUTTON CHECKBOX AUTOCHECKBOX RADIOBUTTON AUTORADIOBUTTON
// STATE3 AUTO3STATE GROUPBOX COMBOBOX LISTBOX ICON BITMAP (text: the
// resource id) FRAME SCROLLBAR LISTCTRL SPIN PROGRESS TAB MONTHCAL
// DATETIME, and CONTROL with a window class name before the id.
#pragma once
#include <string_view>
#include <vector>

#include "platform/cstring.h"
#include "platform/window.h"

struct DialogControl {
  CString kind;       // the keyword of the line
  CString className;  // window class the control is created with
  int id = 0;
  CString text;
  CRect rect;  // dialog units
  DWORD style = 0;
  DWORD exStyle = 0;
  int line = 0;
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
};

struct DialogTemplate {
  UINT id = 0;
  CString caption;
  CSize size;  // dialog units
  int pointSize = 8;
  CString face = "MS Sans Serif";
  DWORD style = 0;
  DWORD exStyle = 0;
  std::vector<DialogControl> controls;
  CString source;  // file the template came from
  int line = 0;

  const DialogControl* Find(int controlId) const;
};

// Parses every template in text; false with a message naming source and line.
bool ParseDialogTemplates(std::string_view text, const char* source, std::vector<DialogTemplate>& out,
                          CString& error);
// The template with the id: from the embedded resources ("dialogs/<id>.dlg"
// of every deliverable, each read when its template is first asked for) or
// from RegisterDialogTemplates.
const DialogTemplate* FindDialogTemplate(UINT id);
// Adds templates from text (tests use it for their own fixtures).
bool RegisterDialogTemplates(std::string_view text, const char* source);
// The problems of one template: duplicate ids, controls outside the
// template, overlapping visible controls. Empty when it is sound.
std::vector<CString> LintDialogTemplate(const DialogTemplate& t);
// The value of a style or control-id name ("WS_TABSTOP", "IDOK"); false when unknown.
bool LookupTemplateName(const char* name, DWORD& value);
