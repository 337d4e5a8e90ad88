/*
 * Turns a user's actions into window messages. Mouse, wheel and typed characters go through
 * DeliverInput, so PreTranslateMessage sees them first, while scroll actions and combo box notices
 * are sent straight to their window. Handlers run before these calls return and may destroy the
 * window, which is why the handle is tested again between the steps of one action.
 */
#include "platform/useraction.h"

#include "platform/controls.h"
#include "platform/window_state.h"

namespace {

void Mouse(HWND h, UINT message, WPARAM keys, CPoint p) {
  MSG m;
  m.hwnd = h;
  m.message = message;
  m.wParam = keys;
  m.lParam = MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  DeliverInput(m);
}

// Scrolls a list box's item into view, as a user does before clicking it.
CPoint ItemPoint(HWND list, int index) {
  CListBox* box = static_cast<CListBox*>(CWnd::FromHandle(list));
  RECT r;
  CRect client;
  box->GetClientRect(&client);
  // An item above the view has a negative top and one below it starts at or past the client's
  // bottom. Scrolling moves the items, so the rectangle is asked for again afterwards.
  if (box->GetItemRect(index, &r) < 0 || r.top < 0 || r.top >= client.bottom) box->SetTopIndex(index);
  box->GetItemRect(index, &r);
  return CPoint(2, r.top + 1);
}

}  // namespace

void UserClick(HWND h, CPoint p, WPARAM keys) {
  // A window that lets clicks through (a plain static, a group box) leaves them to its parent.
  CPoint screen = p;
  CWnd::FromHandle(h)->ClientToScreen(&screen);
  // The hit test takes screen coordinates. When the click falls through, the same screen point is
  // turned into the parent's client coordinates, since p counted from the child's corner.
  LRESULT hit = SendMessage(h, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
  if (hit == HTTRANSPARENT && h->parent) {
    CWnd::FromHandle(h->parent)->ScreenToClient(&screen);
    h = h->parent;
    p = screen;
  }
  Mouse(h, WM_LBUTTONDOWN, MK_LBUTTON | keys, p);
  if (IsWindow(h)) Mouse(h, WM_LBUTTONUP, keys, p);
}

void UserDoubleClick(HWND h, CPoint p) {
  // Windows sends four messages for a double click: press, release, double-click press, release.
  // The first click's handler may already have closed the window.
  UserClick(h, p);
  if (!IsWindow(h)) return;
  Mouse(h, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
  if (IsWindow(h)) Mouse(h, WM_LBUTTONUP, 0, p);
}

void UserRightClick(HWND h, CPoint p) {
  Mouse(h, WM_RBUTTONDOWN, MK_RBUTTON, p);
  if (!IsWindow(h)) return;
  Mouse(h, WM_RBUTTONUP, 0, p);
  // WM_CONTEXTMENU carries a screen point, unlike the button messages before it.
  CPoint screen = p;
  CWnd::FromHandle(h)->ClientToScreen(&screen);
  if (IsWindow(h))
    SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h),
                MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void UserClickInto(HWND h) {
  if (GetFocusWindow() == h) return;
  if (h->kind != WindowKind::Edit) {
    SetFocusWindow(h);
    return;
  }
  UserClick(h);
  // The length as both ends of the selection makes it empty, with the caret after the last
  // character. If the click's handlers moved the focus on, the selection is left alone.
  int end = IsWindow(h) ? h->text.GetLength() : 0;
  if (GetFocusWindow() == h) SendMessage(h, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void UserSelectAll(HWND h) {
  if (GetFocusWindow() != h) return;
  // A combo box takes both ends packed in one value, where 0xFFFF is a 16-bit -1 and means the end
  // of the text.
  if (h->kind == WindowKind::ComboBox) SendMessage(h, CB_SETEDITSEL, 0, MAKELONG(0, 0xFFFF));
  else SendMessage(h, EM_SETSEL, 0, -1);
}

void UserTypeChar(unsigned char c) {
  MSG m;
  m.hwnd = GetFocusWindow();
  m.message = WM_CHAR;
  m.wParam = c;
  m.lParam = 1;
  DeliverInput(m);
}

void UserEnterText(HWND h, const char* text) {
  if (!IsWindow(h)) return;
  // The low two style bits hold the combo box's type; a drop-down list has no edit part to type
  // into.
  bool field = h->kind == WindowKind::Edit || (h->kind == WindowKind::ComboBox && (h->style & 0x3) != CBS_DROPDOWNLIST);
  if (field) EnterText(h, text);
}

void UserPressKey(UINT vk, HWND fallback) {
  HWND target = GetFocusWindow() ? GetFocusWindow() : fallback;
  if (!IsWindow(target)) return;
  MSG m;
  m.hwnd = target;
  m.message = WM_KEYDOWN;
  m.wParam = vk;
  m.lParam = 1;
  // A key taken here, such as a dialog's Tab, yields no character, but its WM_KEYUP still follows.
  if (!CWnd::WalkPreTranslateTree(TopLevelOf(target), &m)) {
    DispatchMessage(&m);
    // What TranslateMessage turns into characters.
    char c = vk == VK_RETURN ? '\r' : vk == VK_BACK ? '\b' : vk == VK_ESCAPE ? 0x1B : vk == VK_TAB ? '\t' : vk == VK_SPACE ? ' ' : 0;
    if (c && IsWindow(target)) {
      MSG ch = m;
      ch.message = WM_CHAR;
      ch.wParam = static_cast<unsigned char>(c);
      DeliverInput(ch);
    }
  }
  if (IsWindow(target)) {
    m.message = WM_KEYUP;
    DeliverInput(m);
  }
}

bool UserMnemonic(char letter, HWND fallback) {
  HWND target = GetFocusWindow() ? GetFocusWindow() : fallback;
  if (!IsWindow(target)) return false;
  MSG m;
  m.hwnd = target;
  m.message = WM_SYSCHAR;
  m.wParam = static_cast<unsigned char>(letter);
  m.lParam = 1 | (1 << 29);  // Alt held
  return CWnd::WalkPreTranslateTree(TopLevelOf(target), &m) != FALSE;
}

void UserScroll(HWND h, int bar, UINT code, int pos) {
  if (!IsWindow(h)) return;
  bool control = bar == SB_CTL;
  bool vertical = control ? (h->style & SBS_VERT) != 0 : bar == SB_VERT;
  HWND owner = control ? GetParent(h) : h;
  LPARAM from = control ? reinterpret_cast<LPARAM>(h) : 0;
  UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
    // Slot 1 is a window's vertical bar; slot 0 is its horizontal bar, or a control's only one.
    // The full position is kept here because the message carries 16 bits: 70000 would arrive as
    // 4464.
    SCROLLINFO& si = h->scroll[control ? 0 : vertical ? 1 : 0];
    si.nTrackPos = pos;
  }
  // Only the thumb's actions carry a position.
  WORD carried = (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) ? static_cast<WORD>(pos) : 0;
  SendMessage(owner, message, MAKELONG(static_cast<WORD>(code), carried), from);
  if (code != SB_THUMBTRACK && IsWindow(owner)) SendMessage(owner, message, SB_ENDSCROLL, from);
}

void UserWheel(HWND h, int delta, WPARAM keys, CPoint screen, bool sideways) {
  MSG m;
  m.hwnd = h;
  m.message = sideways ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
  // Going through short keeps the sign in the high word: -120 travels as 0xFF88.
  m.wParam = MAKELONG(static_cast<WORD>(keys), static_cast<WORD>(static_cast<short>(delta)));
  m.lParam = MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
  DeliverInput(m);
}

void UserCloseWindow(HWND h) { SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0); }

void UserChooseItem(HWND box, int index) {
  if (box->kind != WindowKind::ComboBox) {
    UserClick(box, ItemPoint(box, index));
    return;
  }
  if (!box->dropped) Mouse(box, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(2, 2));  // opens the list
  if (!IsWindow(box)) return;
  // The selection is set before the notice, so a parent that reads it in its handler finds the new
  // item. Choosing the current item again skips CBN_SELCHANGE but not CBN_SELENDOK.
  if (box->curSel != index) {
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index));
    NotifyParent(box, CBN_SELCHANGE);
  }
  if (!IsWindow(box)) return;
  NotifyParent(box, CBN_SELENDOK);
  if (IsWindow(box)) SendMessage(box, CB_SHOWDROPDOWN, FALSE);
}

void UserToggleItem(HWND list, int index) { UserClick(list, ItemPoint(list, index), MK_CONTROL); }

void UserDoubleClickItem(HWND box, int index) {
  if (box->kind == WindowKind::ComboBox) {
    NotifyParent(box, CBN_DBLCLK);
    return;
  }
  CPoint p = ItemPoint(box, index);
  // Unlike UserDoubleClick, no single click comes before this press.
  Mouse(box, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
  if (IsWindow(box)) Mouse(box, WM_LBUTTONUP, 0, p);
}
