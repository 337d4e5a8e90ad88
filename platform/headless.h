// The headless window system and the scripts that play the user in tests.
//
//   ExpectDialog(16070, [](CHeadlessUser& user) {
//     user.Type(16068, "Smith");     // click into the field and type
//     user.Click(IDOK);              // leaving the field fires EN_KILLFOCUS first
//   });
//   CGetText dlg(...);
//   EXPECT_EQ(dlg.DoModal(), IDOK);
//
// Every modal dialog takes the next expected script; a dialog nobody expected,
// a script that leaves its dialog open, an expectation never met and a control
// a user could not have reached are recorded as faults, which fail the test.
#pragma once
#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "platform/window.h"

class CHeadlessUser;
using DialogScript = std::function<void(CHeadlessUser&)>;

// The next modal dialog must be the one with this template id.
void ExpectDialog(UINT templateId, DialogScript script);
// The next modal dialog must be a property sheet (with this caption when given).
void ExpectPropertySheet(DialogScript script, const char* caption = nullptr);
// The command to choose from the next pop-up (context) menu; every pop-up
// menu shown is recorded with the texts of its items.
void ChooseFromNextPopupMenu(UINT command);
std::vector<std::vector<CString>>& RecordedPopupMenus();
// The user at a window the program shows while it works (a status window):
// the script is asked at each turn the work gives the window's input
// (TakeInputWhileBusy) until it returns true, having acted.
void ExpectWhileBusy(UINT templateId, std::function<bool(CHeadlessUser&)> script);
// The application's message loop (CWinApp::Run) hands the main window to
// this script; without one the loop only runs what is posted.
void ExpectMainWindow(DialogScript script);
// What headless drawing recorded: one line per call ("text 10,20 \"Name\"
// Arial -13 400 000000 [turned 90] [narrow 5]", "line 0,0-10,0 1 000000", "rect 0,0,5,5 000000 FFFFFF",
// "fill 0,0,5,5 C0C0C0", "image 0,0,48,48 16162", ...), in device pixels.
std::vector<CString>& RecordedPaint(HWND h);
// The paint messages a window has had so far.
int PaintCount(HWND h);
struct PrintJob {
  CString printer;
  CString document;
  std::vector<std::vector<CString>> pages;  // drawing of each page
  bool finished = false;
  bool aborted = false;
};
std::vector<PrintJob>& RecordedPrintJobs();
// The printers installed (each test starts with one, "Headless Printer"; empty it
// for a machine without any).
std::vector<CString>& HeadlessPrinters();
// The answers to the next system dialogs: each gets the request (title,
// initial values) and fills in the user's choice, returning false for Cancel.
void ExpectFileDialog(std::function<bool(struct FileDialogRequest&)> answer);
void ExpectFolderDialog(std::function<bool(struct FolderDialogRequest&)> answer);
void ExpectColorDialog(std::function<bool(struct ColorDialogRequest&)> answer);
void ExpectFontDialog(std::function<bool(struct FontDialogRequest&)> answer);
// Scripts not yet used.
int PendingDialogScripts();

// Everything a test must fail on: unexpected message boxes and dialogs,
// faults, expected dialogs that never came. Clears them.
std::vector<CString> TakeHeadlessProblems();
// Back to a clean state between tests (boxes, scripts, queue, timers, faults).
void ResetHeadlessState();

// The user at one dialog (or any window): acts through the same messages a
// person's mouse and keyboard cause, and reads what the screen shows.
class CHeadlessUser {
public:
  explicit CHeadlessUser(CWnd* window);

  CWnd* Window() const { return window_; }
  // The control with the id in the window or its visible pages; a fault when missing.
  HWND Control(UINT id) const;
  CWnd* Item(UINT id) const { return CWnd::FromHandle(Control(id)); }

  // Mouse.
  void Click(UINT id);
  void DoubleClick(UINT id);
  // Clicks into a field (the focus moves there, firing kill-focus on the one left).
  void Focus(UINT id);
  // Picks the item with exactly this text in a combo box or list box.
  void Choose(UINT id, const char* itemText);
  void ChooseIndex(UINT id, int index);
  // Ctrl-click (extended lists) or click (multiple-selection lists) on an item.
  void ToggleItem(UINT id, int index);
  void DoubleClickItem(UINT id, int index);
  // Clicks the check box of an item of a check list box.
  void ClickItemCheck(UINT id, int index);
  void RightClick(UINT id);
  // Clicks a tab of a property sheet (or of the tab control with the id).
  void SelectPage(int index, UINT tabId = AFX_IDC_TAB_CONTROL);
  // Clicks a spin button's arrow: +1 up, -1 down, repeated for larger steps.
  void Spin(UINT id, int steps);
  // Clicks a day in a month calendar.
  void PickDay(UINT id, int year, int month, int day);
  // Clicks (or double-clicks) a row of a list control.
  void ClickRow(UINT id, int row, bool doubleClick = false);
  // The tool tip a window of this dialog shows for the control ("" for none).
  CString ToolTip(UINT id) const;

  // Chooses a command of the window's menu bar, as a user opening its menu
  // would: the menu is brought up to date first; disabled items cannot be chosen.
  void ChooseMenu(UINT command);
  // The state of a menu bar item after an update: "" when it is not there.
  CString MenuText(UINT command);
  bool MenuEnabled(UINT command);
  bool MenuChecked(UINT command);

  // Keyboard.
  // Clicks into the field, selects its text and types over it.
  void Type(UINT id, const char* text);
  // Types at the focus, key by key.
  void TypeKeys(const char* text);
  // Pastes text at the focus, as ctrl+v or the field's menu does (UserEnterText).
  void Paste(const char* text);
  void PressKey(UINT vk);
  void Tab() { PressKey(VK_TAB); }
  void ShiftTab();
  void Enter() { PressKey(VK_RETURN); }
  void Escape() { PressKey(VK_ESCAPE); }
  // The close box of the window (or Alt+F4).
  void Close();
  void HoldKey(int vk, bool held) { SetKeyHeld(vk, held); }
  // Alt+letter: the control labelled "&letter" (UserMnemonic).
  void PressMnemonic(char letter);

  // Time passes: timers fire on the test clock, posted messages run.
  void Wait(uint32_t milliseconds);
  // The answer to the next message box.
  void AnswerNextBox(int answer);

  // What the user sees.
  CString Caption() const;
  CString Text(UINT id) const;
  bool IsEnabled(UINT id) const;
  bool IsVisible(UINT id) const;
  int Checked(UINT id) const;
  std::vector<CString> Items(UINT id) const;
  // A list box's tab stops in dialog units (empty: the default stops).
  std::vector<int> TabStops(UINT id) const;
  // Text of the selected item of a combo box or list box ("" for none).
  CString Selection(UINT id) const;
  UINT FocusId() const;
  // The dialog has ended (EndDialog ran).
  bool Ended() const;

private:
  // A control the user can reach now; faults and nullptr otherwise.
  HWND Reachable(UINT id, const char* action) const;
  void Settle();

  CWnd* window_;
};
