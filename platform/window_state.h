// The window model's state, private to the platform: what a window is,
// independent of who shows it. Only the platform's own sources and its
// window systems include this; everything else holds an opaque HWND.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/handle_arena.h"
#include "platform/window.h"

enum class WindowKind {
  Window, Dialog, Frame, View, Button, Edit, Static, ComboBox, ListBox, ListCtrl, Spin,
  ScrollBar, Progress, ToolTip, Tab, MonthCal, DateTime, ToolBar, StatusBar,
};

struct ControlItem {
  CString text;
  DWORD_PTR data = 0;
  bool selected = false;
  std::vector<CString> subItems;  // list control columns after the first
  int image = -1;
  UINT state = 0;
};

struct ListColumn {
  CString text;
  int width = 0;
  int format = 0;
};

struct ToolTipEntry {
  HWND tool = nullptr;
  UINT_PTR id = 0;
  CString text;
  RECT rect;
};

// What the window system is told about a change of state.
enum WindowChange : UINT {
  WCH_TEXT = 0x1, WCH_STYLE = 0x2, WCH_RECT = 0x4, WCH_ITEMS = 0x8, WCH_SELECTION = 0x10,
  WCH_CHECK = 0x20, WCH_RANGE = 0x40, WCH_IMAGE = 0x80, WCH_FONT = 0x100, WCH_PAINT = 0x200,
  WCH_PARENT = 0x400, WCH_FOCUS = 0x800, WCH_ACTIVE = 0x1000,
};

struct WindowState {
  WindowKind kind = WindowKind::Window;
  CString className;
  UINT id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  CString text;
  HWND parent = nullptr;  // child windows
  HWND owner = nullptr;   // pop-ups
  std::vector<HWND> children;  // creation order, which is the tab order
  CRect rect;  // child: parent's client coordinates; top level: screen
  CWnd* object = nullptr;  // receives the messages
  std::unique_ptr<CWnd> wrapper;  // the object made for a control created from a template
  HFONT font = nullptr;
  HMENU menu = nullptr;
  HMENU systemMenu = nullptr;  // made on first GetSystemMenu
  HICON icons[2] = {};         // a top-level window's small and big icon
  LONG_PTR userData = 0;
  UINT templateId = 0;     // dialogs built from a template
  UINT defaultId = 0;      // a dialog's own default button while the focus lends the look to another
  bool defaultKnown = false;
  CSize baseUnits;         // dialog units: average character width and height of the font
  bool redraw = true;
  bool restoreToMaximized = false;  // minimised from the maximised state
  CRect normalRect;                 // the rectangle when neither minimised nor maximised
  bool destroying = false;
  bool needsPaint = false;
  CRect invalid;           // with needsPaint: the part to paint, empty for all of it
  int paintCount = 0;      // WM_PAINT messages delivered
  void* peer = nullptr;    // the window system's own object

  // Edit controls.
  int limit = 0;  // 0: the default of 30,000
  int selStart = 0, selEnd = 0;
  bool modified = false;
  char passwordChar = 0;
  // Buttons and statics.
  int check = BST_UNCHECKED;
  bool pushed = false;
  HGDIOBJ image = nullptr;
  UINT imageType = IMAGE_BITMAP;
  // List boxes, combo boxes, list controls, tab controls.
  std::vector<ControlItem> items;
  int curSel = -1;
  int topIndex = 0;
  int caret = 0;
  int anchor = 0;
  CString typed;          // list box type-ahead: the letters typed so far
  uint32_t typedAt = 0;   // and when the last came
  bool dropped = false;
  int droppedWidth = 0;
  int itemHeight = 0;
  int columnWidth = 0;  // LBS_MULTICOLUMN list boxes: the width of a column
  std::vector<int> tabStops;
  std::vector<ListColumn> columns;
  DWORD extendedStyle = 0;
  // Progress bars, spin buttons, scroll bars, sliders.
  int lower = 0, upper = 100, pos = 0, step = 10;
  UINT page = 0;
  HWND buddy = nullptr;
  SCROLLINFO scroll[2];  // the window's own horizontal and vertical scroll bars
  // Tool tips.
  std::vector<ToolTipEntry> tools;
  bool active = true;
  int delays[4] = {500, 5000, 500, 100};
  int maxTipWidth = -1;
  // Month calendars and date pickers: yyyymmdd.
  long date = 0;
  COLORREF colors[6] = {};

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  ~WindowState();
  QV_HANDLE_ALLOCATION(WindowState)
};

HWND CreateWindowState(WindowKind kind, const char* className, const char* text, DWORD style, DWORD exStyle,
                       const CRect& rect, HWND parent, UINT id);
WindowKind WindowKindOfClass(const char* className);

// ---------------------------------------------------------------------------
// One row per window class: its kind, its default behaviour (DefWindowProc
// runs the kind's procedure first, then the common one) and the wrapper made
// for a window no object was attached to. A new control kind adds its row
// in window_kinds.cpp and its procedure beside those of its kin.

using KindProc = bool (*)(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& result);

struct WindowKindTraits {
  WindowKind kind;
  const char* className;
  KindProc proc;                           // nullptr: the common default only
  std::unique_ptr<CWnd> (*makeWrapper)();  // nullptr: a plain CWnd
};

// The row of a kind (the first of its class names).
const WindowKindTraits& TraitsOf(WindowKind kind);

// The kinds' procedures (ctlproc.cpp, commctl.cpp): true when the message was handled.
bool EditProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ButtonProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool StaticProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ListBoxProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ComboProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool DialogProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ProgressProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool SpinProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ScrollProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool TabProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ToolTipProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool ListCtrlProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
bool MonthCalProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r);
// Text put in at an edit's or combo box's selection at once (UserEnterText).
bool EnterText(HWND h, const CString& text);
