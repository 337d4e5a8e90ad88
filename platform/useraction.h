// What a person does to windows, as the messages it causes. The headless
// user of the tests and the Qt peers both act through these, so both drive
// the model the same way.
#pragma once
#include "platform/window.h"

struct SYSTEMTIME;

// Mouse on a window (client coordinates): press and release.
void UserClick(HWND h, CPoint p = CPoint(2, 2), WPARAM keys = 0);
void UserDoubleClick(HWND h, CPoint p = CPoint(2, 2));
// Right click; the window then gets WM_CONTEXTMENU.
void UserRightClick(HWND h, CPoint p = CPoint(2, 2));
// A click into a field: the focus moves there (kill-focus first where it
// was) and an edit's caret goes to the end.
void UserClickInto(HWND h);
// Selects the whole text of the field with the focus (before typing over it).
void UserSelectAll(HWND h);
// Alt+letter at the focus, or at fallback when nothing has it: the dialog
// clicks the control marked "&letter" or focuses the one after such a label.
// False when no dialog took it (the window's menu may then).
bool UserMnemonic(char letter, HWND fallback = nullptr);
// A scroll-bar action (SB_LINEUP ... SB_BOTTOM, SB_THUMBTRACK and
// SB_THUMBPOSITION with pos): bar SB_CTL for a scroll-bar control (its owner
// gets WM_HSCROLL/WM_VSCROLL), SB_HORZ/SB_VERT for the window's own bars.
// SB_ENDSCROLL follows every action but a thumb still being dragged.
void UserScroll(HWND h, int bar, UINT code, int pos = 0);
// The wheel turned over a window: WM_MOUSEWHEEL with the delta (120 a notch,
// positive away from the user), the MK_ keys held and the screen point;
// WM_MOUSEHWHEEL for the sideways wheel (positive to the right).
void UserWheel(HWND h, int delta, WPARAM keys = 0, CPoint screen = CPoint(0, 0), bool sideways = false);
// A character typed at the focus (through PreTranslateMessage).
void UserTypeChar(unsigned char c);
// Text put in at once at the selection of an edit or combo box: a paste
// (ctrl+v or the window's menu), a drop, an input method's commit. Each
// character goes in as typing it would (the field's case and filters), a
// one-line field takes the first line, and the field's limit cuts the rest.
void UserEnterText(HWND h, const char* text);
// A key pressed and released at the focus, or at fallback when nothing has it.
void UserPressKey(UINT vk, HWND fallback = nullptr);
// The close box of a top-level window.
void UserCloseWindow(HWND h);
// Picks an item of a combo box (drop, select, close) or list box (click).
void UserChooseItem(HWND box, int index);
// Ctrl-click on an item of an extended or multiple-selection list box.
void UserToggleItem(HWND list, int index);
void UserDoubleClickItem(HWND box, int index);
// A spin button's arrow, delta steps (UDN_DELTAPOS, then WM_VSCROLL/WM_HSCROLL).
void UserSpin(HWND spin, int delta);
// A day picked in a month calendar (MCN_SELCHANGE, MCN_SELECT).
void UserPickDay(HWND calendar, const SYSTEMTIME& day);
// Moves a month calendar's chosen day with the keys (MCN_SELCHANGE only; no pick yet).
void UserMoveDay(HWND calendar, const SYSTEMTIME& day);
// A tab clicked (TCN_SELCHANGING, which may refuse, then TCN_SELCHANGE).
void UserSelectTab(HWND tab, int index);
// A row of a list control clicked (LVN_ITEMCHANGED, NM_CLICK; NM_DBLCLK when doubled).
void UserClickListRow(HWND list, int index, bool doubleClick);
