/*
 * Keeps the model of all windows and moves messages between them, reaching the real display only
 * through WindowSystem(). LiveWindows is the register behind IsWindow; a handle missing from it is
 * refused without being read. Posted messages wait in Queue until PumpPostedMessages offers them
 * to PreTranslateMessage and dispatches them, while SendMessage runs the window's procedure at
 * once. Handlers can therefore create, destroy or refocus windows in the middle of these
 * functions, which explains the copies and repeated checks. The shared state has no locks and must
 * stay on one thread.
 */
#include "platform/window.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <unordered_set>

#include "platform/clock.h"
#include "platform/loop_watch.h"
#include "platform/msgbox.h"
#include "platform/window_state.h"
#include "platform/winres.h"
#include "platform/winsys.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr, nullptr};
const CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// Kept for the whole process: global windows are destroyed at exit.
std::unordered_set<HWND>& LiveWindows() {
  static auto* live = new std::unordered_set<HWND>;
  return *live;
}

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  // The tick count at which the timer is due. It wraps at 32 bits, so it is compared only through
  // a signed difference, never with a plain less-than.
  uint32_t due;
  TIMERPROC proc;
};

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

HWND focus = nullptr;
// A missing key means that no input has reported it yet, which differs from an entry of false;
// GetKeyState asks the keyboard only in the first case.
std::map<int, bool> heldKeys;
POINT cursor;
int waitCursors = 0;
// -1 stands for no WM_QUIT pumped since the last TakeQuitCode.
int quitCode = -1;

void Changed(HWND h, UINT what) {
  if (IsWindow(h)) WindowSystem().WindowChanged(h, what);
}

}  // namespace

// ---------------------------------------------------------------------------
// Window states.

CRect NonClientEdges(HWND h) {
  // Only the heaviest frame counts, and a client edge adds 2 to it. A window with a thick frame, a
  // caption and a menu has a top edge of 4 + 19 + 19 = 42.
  int edge = 0;
  if (h->style & WS_THICKFRAME) edge = 4;
  else if ((h->style & WS_DLGFRAME) || (h->exStyle & WS_EX_DLGMODALFRAME)) edge = 3;
  else if (h->style & WS_BORDER) edge = 1;
  if (h->exStyle & WS_EX_CLIENTEDGE) edge += 2;
  // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME together, so both bits must be there; one
  // alone is just a frame.
  int top = edge + ((h->style & WS_CAPTION) == WS_CAPTION ? 19 : 0) + (h->menu ? 19 : 0);
  // Left, top, right and bottom edge widths.
  const CRect bars = ScrollBarEdges(h);
  return CRect(edge, top, edge + bars.right, edge + bars.bottom);
}

bool HasOwnScrollBars(HWND h) {
  return h->kind == WindowKind::Window || h->kind == WindowKind::Dialog || h->kind == WindowKind::View;
}

CRect ScrollBarEdges(HWND h) {
  if (!HasOwnScrollBars(h)) return CRect();
  return CRect(0, 0, (h->style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0,
               (h->style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
}

WindowState::~WindowState() = default;

HWND CreateWindowState(WindowKind kind, const char* className, const char* text, DWORD style, DWORD exStyle,
                       const CRect& rect, HWND parent, UINT id) {
  HWND h = new WindowState;
  h->kind = kind;
  h->className = className ? className : "";
  h->text = text ? text : "";
  h->style = style;
  h->exStyle = exStyle;
  h->rect = rect;
  h->id = id;
  // A child is linked both ways and goes to the end of its parent's list, so that list is in
  // creation order, which the tab order and the automatic buddy below build on. Any other window
  // knows the given parent only as its owner.
  if (style & WS_CHILD) {
    h->parent = parent;
    if (parent) parent->children.push_back(h);
  } else {
    h->owner = parent;
  }
  if (parent) {
    h->font = parent->font;
    h->baseUnits = parent->baseUnits;
  }
  // A width of 0 means that no parent handed base units down. The item height depends on them and
  // must be set afterwards.
  if (h->baseUnits.cx == 0) h->baseUnits = DialogBaseUnits(8, "MS Sans Serif");
  h->itemHeight = h->baseUnits.cy;
  if (kind == WindowKind::Edit && (style & ES_PASSWORD)) h->passwordChar = '*';
  if (kind == WindowKind::Spin) {
    // As in Windows, a spin button starts with an upside-down range of 100 to 0 until the program
    // sets its own.
    h->lower = 100;
    h->upper = 0;
    // An automatic buddy is the control made just before the spin button.
    if ((style & UDS_AUTOBUDDY) && parent && parent->children.size() > 1) h->buddy = parent->children[parent->children.size() - 2];
  }
  // The window is registered before the window system hears of it, so any call that comes back for
  // it already passes IsWindow.
  LiveWindows().insert(h);
  WindowSystem().WindowCreated(h);
  return h;
}

BOOL IsWindow(HWND h) { return h && LiveWindows().count(h) != 0; }

bool HandlesMessage(HWND h, UINT message) {
  if (!IsWindow(h) || !h->object) return false;
  // Walks from the object's own class through its bases; an entry without a function ends each
  // table.
  for (const AFX_MSGMAP* map = h->object->GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
      if (entry->nMessage == message) return true;
  return false;
}

std::vector<HWND> AllWindows() { return std::vector<HWND>(LiveWindows().begin(), LiveWindows().end()); }

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  for (HWND h : LiveWindows())
    if (!h->parent && !h->destroying) windows.push_back(h);
  return windows;
}

BOOL DestroyWindow(HWND h) {
  if (!IsWindow(h) || h->destroying) return FALSE;
  // Set before any message goes out, so a handler that destroys the same window again gets FALSE
  // instead of starting a second teardown.
  h->destroying = true;
  // A window that goes away with the focus hands it to nobody.
  for (HWND f = focus; f; f = f->parent)
    if (f == h) { focus = nullptr; break; }
  // WM_DESTROY reaches a window while its children still exist; WM_NCDESTROY comes after they are
  // gone.
  SendMessage(h, WM_DESTROY);
  // A copy, because each child removes itself from h->children as it goes.
  std::vector<HWND> children = h->children;
  for (HWND c : children) DestroyWindow(c);
  // Owned pop-ups go with their owner.
  std::vector<HWND> owned;
  // Collected first, since destroying a window erases it from the set being walked. One that
  // disappears before its turn is turned away by the IsWindow check.
  for (HWND w : LiveWindows())
    if (w->owner == h && !w->destroying) owned.push_back(w);
  for (HWND w : owned) DestroyWindow(w);
  SendMessage(h, WM_NCDESTROY);
  WindowSystem().WindowDestroyed(h);
  if (h->parent) {
    auto& siblings = h->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
  }
  // An owned window whose own destruction is already under way was passed over above; its pointer
  // must be cleared before h is freed.
  for (HWND w : LiveWindows())
    if (w->owner == h) w->owner = nullptr;
  CWnd* object = h->object;
  // From here on IsWindow(h) is false, so PostNcDestroy can no longer send, post or set a timer to
  // this window.
  LiveWindows().erase(h);
  // No timer or posted message of its own outlives it, even one set while it went.
  auto& timers = Timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(), [h](const Timer& t) { return t.hwnd == h; }),
               timers.end());
  auto& queue = Queue();
  queue.erase(std::remove_if(queue.begin(), queue.end(), [h](const MSG& m) { return m.hwnd == h; }), queue.end());
  // The object is detached before PostNcDestroy, where MFC classes commonly delete themselves. It
  // must not be touched after that call; the state itself is freed last.
  if (object && object->m_hWnd == h) {
    object->m_hWnd = nullptr;
    object->PostNcDestroy();
  }
  if (h->wrapper) h->wrapper->m_hWnd = nullptr;
  delete h;
  return TRUE;
}

HWND TopLevelOf(HWND h) {
  while (h && h->parent) h = h->parent;
  return h;
}

// As in Windows, a window without a parent answers with its owner, so NotifyParent also reaches
// the owner of a pop-up.
HWND GetParent(HWND h) {
  if (!IsWindow(h)) return nullptr;
  return h->parent ? h->parent : h->owner;
}

// Direct children are searched before any nested page, so when both hold the same id the outer
// control wins. Only children that are dialogs are entered.
HWND FindDescendant(HWND root, UINT id) {
  if (!IsWindow(root)) return nullptr;
  for (HWND c : root->children)
    if (c->id == id) return c;
  for (HWND c : root->children)
    if (HWND found = (c->kind == WindowKind::Dialog ? FindDescendant(c, id) : nullptr)) return found;
  return nullptr;
}

HWND GetDlgItem(HWND h, int id) {
  if (!IsWindow(h)) return nullptr;
  for (HWND c : h->children)
    if (c->id == static_cast<UINT>(id)) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND h) { return IsWindow(h) ? static_cast<int>(h->id) : 0; }

// ---------------------------------------------------------------------------
// Messages.

LRESULT SendMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  // A handle that has died gives 0, so callers can send after a handler that may have destroyed
  // the window. To act on the window's fields they still need a check of their own.
  if (!IsWindow(h)) return 0;
  if (h->object) return h->object->WindowProc(message, wParam, lParam);
  return DefaultWindowProc(h, message, wParam, lParam);
}

BOOL PostMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is allowed because PostQuitMessage posts without one. A handle that is given
  // must be alive.
  if (h && !IsWindow(h)) return FALSE;
  MSG m;
  m.hwnd = h;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  Queue().push_back(m);
  // Called once the message is queued, so a loop woken by it finds the message there.
  LoopQueueChanged();
  return TRUE;
}

void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

LRESULT DispatchMessage(const MSG* msg) {
  // For a timer message a non-zero lParam is the address of its callback, which runs instead of
  // the window's procedure, as in Windows.
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void DeliverInput(MSG msg) {
  if (!IsWindow(msg.hwnd)) return;
  // The message is handled before this returns and does not pass through the queue. It arrives by
  // value, so pretranslation may change it without the caller noticing.
  if (CWnd::WalkPreTranslateTree(TopLevelOf(msg.hwnd), &msg)) return;
  DispatchMessage(&msg);
}

bool HasPostedMessages() { return !Queue().empty(); }

void PumpPostedMessages() {
  while (!Queue().empty()) {
    // Copied and removed before it is handled: the handler may post more, pump again or destroy a
    // window, and each of these changes the queue. Messages posted meanwhile are handled in this
    // same call, since the loop ends only on an empty queue.
    MSG m = Queue().front();
    Queue().pop_front();
    if (m.message == WM_QUIT) {
      // The quit code is only noted; messages queued behind WM_QUIT are still handled, and a
      // second WM_QUIT replaces the code.
      quitCode = static_cast<int>(m.wParam);
      continue;
    }
    // The target may have gone since the message was taken, and a message without a window has
    // nobody to receive it.
    if (!m.hwnd || !IsWindow(m.hwnd)) continue;
    if (CWnd::WalkPreTranslateTree(TopLevelOf(m.hwnd), &m)) continue;
    DispatchMessage(&m);
  }
}

// The exit code of a WM_QUIT that was pumped, -1 when none (for the message loop).
int TakeQuitCode() {
  // Reading the code also clears it, so one WM_QUIT ends one loop.
  int code = quitCode;
  quitCode = -1;
  return code;
}

void ResetMessageQueue() {
  // Windows, the focus and the cursor position stay as they are; only the queue, timers, quit
  // code, keys and wait count start afresh.
  Queue().clear();
  Timers().clear();
  quitCode = -1;
  heldKeys.clear();
  waitCursors = 0;
}

void NotifyParent(HWND control, int code) {
  if (!IsWindow(control)) return;
  HWND parent = GetParent(control);
  if (!parent) return;
  // The control's id is in the low word and the notice in the high word. The parent handles it
  // before this returns and may destroy the control, so callers check the control again.
  SendMessage(parent, WM_COMMAND, MAKELONG(static_cast<WORD>(control->id), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(control));
}

// ---------------------------------------------------------------------------
// Focus, keys, cursor.

HWND GetFocusWindow() { return IsWindow(focus) ? focus : nullptr; }

HWND SetFocusWindow(HWND h) {
  HWND old = GetFocusWindow();
  if (h && !IsWindow(h)) return old;
  if (h == old) return old;
  // Changed before either message, so a WM_KILLFOCUS handler that asks for the focus already sees
  // the new window.
  focus = h;
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
  // The handler above may have moved the focus elsewhere or destroyed h. Then h must not be told
  // that it has the focus.
  if (h && focus == h) SendMessage(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  if (old) Changed(old, WCH_FOCUS);
  if (h) Changed(h, WCH_FOCUS);
  return old;
}

namespace {

// Visible and enabled up to (not including) the dialog, which may not be shown yet.
bool Reachable(HWND h, HWND dialog) {
  for (HWND w = h; w && w != dialog; w = w->parent)
    if (!w->Visible() || !w->Enabled()) return false;
  return true;
}

// Every control of a dialog in tab order, descending into child dialogs (pages).
void TabOrder(HWND h, std::vector<HWND>& out) {
  for (HWND c : h->children) {
    if (c->kind == WindowKind::Dialog || (c->exStyle & WS_EX_CONTROLPARENT)) {
      // A container is never listed itself, and a hidden one hides its whole content from the
      // order. Other hidden or disabled controls stay listed, and the callers filter them with
      // Reachable.
      if (c->Visible()) TabOrder(c, out);
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace

HWND NextTabStop(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> order;
  TabOrder(dialog, order);
  std::vector<HWND> stops;
  for (HWND c : order)
    if ((c->style & WS_TABSTOP) && Reachable(c, dialog)) stops.push_back(c);
  if (stops.empty()) return nullptr;
  auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) {
    // From a control without a tab stop: the next one after it in the order.
    auto pos = std::find(order.begin(), order.end(), from);
    // Here the starting control is in the tab order but cannot be a stop itself, such as a
    // disabled one. In the order A, B, C with stops A and C, going on from B gives C and going
    // back gives A.
    if (pos != order.end()) {
      if (previous) {
        // A reverse iterator made from pos starts at the element before it, so the control itself
        // is not looked at.
        for (auto it = std::make_reverse_iterator(pos); it != order.rend(); ++it)
          if (std::find(stops.begin(), stops.end(), *it) != stops.end()) return *it;
        return stops.back();
      }
      for (auto it = pos; it != order.end(); ++it)
        if (std::find(stops.begin(), stops.end(), *it) != stops.end()) return *it;
    }
    return previous ? stops.back() : stops.front();
  }
  // Both directions wrap around: with stops A and C, the one after C is A. A single stop returns
  // itself.
  if (previous) return at == stops.begin() ? stops.back() : *(at - 1);
  return (at + 1 == stops.end()) ? stops.front() : *(at + 1);
}

namespace {

// The letter a control's text marks with '&' ("&&" is a plain '&'), 0 for none.
char MnemonicOf(HWND h) {
  if (h->kind != WindowKind::Button && h->kind != WindowKind::Static) return 0;
  if (h->kind == WindowKind::Static && (h->style & SS_NOPREFIX)) return 0;
  const CString& t = h->text;
  // In "Save && E&xit" the pair is stepped over as a whole, so its second '&' is not taken for a
  // mark, and the result is 'X'. A trailing '&' marks nothing.
  for (int i = 0; i + 1 < t.GetLength(); ++i) {
    if (t[i] != '&') continue;
    if (t[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(t[i + 1])));
    ++i;
  }
  return 0;
}

}  // namespace

HWND FindMnemonic(HWND dialog, HWND from, char letter) {
  if (!IsWindow(dialog)) return nullptr;
  char want = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::vector<HWND> order;
  TabOrder(dialog, order);
  auto at = std::find(order.begin(), order.end(), from);
  // Starts behind the current control and wraps, so pressing a letter shared by several controls
  // moves through them in turn. With five controls and the focus on index 3, the order is 4, 0, 1,
  // 2, 3; an unknown control starts at 0.
  size_t start = at == order.end() ? 0 : static_cast<size_t>(at - order.begin()) + 1;
  for (size_t k = 0; k < order.size(); ++k) {
    HWND c = order[(start + k) % order.size()];
    if (MnemonicOf(c) == want && Reachable(c, dialog)) return c;
  }
  return nullptr;
}

namespace {

// 0x8000 is the sign bit of a short, so a held key passes both a test for a negative value and a
// mask of the high bit. The low toggle bit is not modelled.
short Held(bool held) { return held ? static_cast<short>(0x8000) : 0; }

}  // namespace

// As of the input being handled; before any input reached the model (Shift
// held while the program starts) the keyboard itself answers.
short GetKeyState(int vk) {
  auto it = heldKeys.find(vk);
  if (it != heldKeys.end()) return Held(it->second);
  return Held(WindowSystem().KeyHeldNow(vk).value_or(false));
}

short GetAsyncKeyState(int vk) {
  // The reverse of GetKeyState: the keyboard comes first, and the recorded keys answer only when
  // the window system cannot tell.
  std::optional<bool> now = WindowSystem().KeyHeldNow(vk);
  if (now) return Held(*now);
  auto it = heldKeys.find(vk);
  return Held(it != heldKeys.end() && it->second);
}
void SetKeyHeld(int vk, bool held) { heldKeys[vk] = held; }
BOOL GetCursorPos(POINT* p) {
  *p = cursor;
  return TRUE;
}
void SetCursorPosition(POINT p) { cursor = p; }

int WaitCursorDepth() { return waitCursors; }

namespace {

// The window system shows the wait cursor while any is wanted.
void WaitCursors(int change) {
  bool before = waitCursors > 0;
  // Held at 0 because ResetMessageQueue may clear the count while a CWaitCursor still exists,
  // whose destructor then takes one more away.
  waitCursors = std::max(0, waitCursors + change);
  // Only the step from 0 to 1 and back is reported, so nested wait cursors cause one call at each
  // end.
  if (before != (waitCursors > 0)) WindowSystem().ShowWaitCursor(waitCursors > 0);
}

}  // namespace

CWaitCursor::CWaitCursor() { WaitCursors(1); }
CWaitCursor::~CWaitCursor() { WaitCursors(-1); }
void CCmdTarget::BeginWaitCursor() { WaitCursors(1); }
void CCmdTarget::EndWaitCursor() { WaitCursors(-1); }
void CCmdTarget::RestoreWaitCursor() {}

// ---------------------------------------------------------------------------
// Window attributes as free functions.

LONG_PTR GetWindowLong(HWND h, int index) {
  if (!IsWindow(h)) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(h->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(h->exStyle);
    case GWL_ID: return static_cast<LONG_PTR>(h->id);
    case GWLP_USERDATA: return h->userData;
  }
  return 0;
}

LONG_PTR SetWindowLong(HWND h, int index, LONG_PTR value) {
  LONG_PTR old = GetWindowLong(h, index);
  if (!IsWindow(h)) return 0;
  switch (index) {
    case GWL_STYLE:
      // Only the bits and a notice: unlike ShowWindow and EnableWindow, this sends no
      // WM_SHOWWINDOW or WM_ENABLE and leaves the focus where it is.
      h->style = static_cast<DWORD>(value);
      Changed(h, WCH_STYLE);
      break;
    case GWL_EXSTYLE:
      h->exStyle = static_cast<DWORD>(value);
      Changed(h, WCH_STYLE);
      break;
    case GWL_ID: h->id = static_cast<UINT>(value); break;
    case GWLP_USERDATA: h->userData = value; break;
  }
  return old;
}

BOOL EnableWindow(HWND h, BOOL enable) {
  if (!IsWindow(h)) return FALSE;
  BOOL wasDisabled = !h->Enabled();
  // Nothing is sent when the state stays the same. The result is the earlier state, non-zero if
  // the window was disabled, and says nothing about success.
  if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
  if (enable) h->style &= ~WS_DISABLED;
  else h->style |= WS_DISABLED;
  // A disabled window cannot keep the focus.
  if (!enable) {
    // The focus may sit on a descendant, so its parents are walked up to h.
    for (HWND f = GetFocusWindow(); f; f = f->parent)
      if (f == h) { SetFocusWindow(nullptr); break; }
  }
  SendMessage(h, WM_ENABLE, enable ? 1 : 0, 0);
  Changed(h, WCH_STYLE);
  return wasDisabled;
}

BOOL ShowWindow(HWND h, int cmd) {
  if (!IsWindow(h)) return FALSE;
  BOOL wasVisible = h->Visible();
  bool show = cmd != SW_HIDE;
  DWORD style = h->style;
  if (show) style |= WS_VISIBLE;
  else style &= ~WS_VISIBLE;
  // The new style is built aside while h->style keeps the old bits, which the cases below still
  // read. They decide which of the two size bits come back.
  style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  bool minimize = cmd == SW_SHOWMINIMIZED || cmd == SW_MINIMIZE || cmd == SW_SHOWMINNOACTIVE;
  // Noted only on the way into the minimized state, so minimizing twice does not lose it. A
  // maximized window that is minimized returns maximized on SW_RESTORE; a second SW_RESTORE then
  // makes it normal, because it is no longer minimized.
  if (minimize && !(h->style & WS_MINIMIZE)) h->restoreToMaximized = (h->style & WS_MAXIMIZE) != 0;
  if (minimize) style |= WS_MINIMIZE;
  else if (cmd == SW_SHOWMAXIMIZED) style |= WS_MAXIMIZE;
  else if (cmd == SW_RESTORE && (h->style & WS_MINIMIZE) && h->restoreToMaximized) style |= WS_MAXIMIZE;
  else if (cmd != SW_RESTORE && cmd != SW_SHOWNORMAL) style |= h->style & (WS_MINIMIZE | WS_MAXIMIZE);
  // A command that changes no style bit sends nothing and gives no notice.
  if (style == h->style) return wasVisible;
  h->style = style;
  // Minimizing or maximizing a window that is already visible changes the style without this
  // message.
  if (static_cast<bool>(wasVisible) != show) SendMessage(h, WM_SHOWWINDOW, show ? 1 : 0, 0);
  if (!show) {
    for (HWND f = GetFocusWindow(); f; f = f->parent)
      if (f == h) { SetFocusWindow(nullptr); break; }
  }
  Changed(h, WCH_STYLE);
  return wasVisible;
}

BOOL IsWindowVisible(HWND h) {
  if (!IsWindow(h)) return FALSE;
  // A window's own style bit is not enough: a hidden parent hides everything inside it.
  for (HWND w = h; w; w = w->parent)
    if (!w->Visible()) return FALSE;
  return TRUE;
}

BOOL IsWindowEnabled(HWND h) { return IsWindow(h) && h->Enabled(); }

BOOL SetWindowText(HWND h, const char* text) { return static_cast<BOOL>(SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""))); }

int GetWindowText(HWND h, char* buffer, int max) {
  return static_cast<int>(SendMessage(h, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buffer)));
}

CRect ScreenWorkArea() { return WindowSystem().WorkArea(); }

int GetSystemMetrics(int index) {
  // The screen's size is derived from the work area: one that ends at 1000 gives a screen height
  // of 1040 and a full-screen height of 981.
  CRect work = ScreenWorkArea();
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return work.right;
    case SM_CYSCREEN: return work.bottom + 40;
    case SM_CYFULLSCREEN: return work.bottom - 19;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: case SM_CYMENU: return 19;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXICON: case SM_CYICON: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
  }
  return 0;
}

CSize DialogBaseUnits(int pointSize, const char* face) { return WindowSystem().DialogBaseUnits(pointSize, face); }

// ---------------------------------------------------------------------------
// Timers.

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (h && !IsWindow(h)) return 0;
  // A period of 0 would be due again at the same tick, and RunFor would go round without its clock
  // moving on.
  if (elapse == 0) elapse = 1;
  uint32_t due = GetTickCount() + elapse;
  auto& timers = Timers();
  // Window and id together name a timer, so setting it again replaces the period and callback and
  // starts the wait anew.
  auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == h && t.id == id; });
  if (it != timers.end()) *it = {h, id, elapse, due, proc};
  else timers.push_back({h, id, elapse, due, proc});
  // A loop asleep until a later timer wakes for this one.
  LoopQueueChanged();
  return id;
}

BOOL KillTimer(HWND h, UINT_PTR id) {
  auto& timers = Timers();
  auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == h && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

int64_t NextTimerDue() {
  if (Timers().empty()) return -1;
  uint32_t now = GetTickCount();
  int64_t best = -1;
  for (const auto& t : Timers()) {
    // The unsigned difference read as signed survives the tick count's wrap: due at 5 with the
    // clock at 0xFFFFFFFE is 7 ms away. Overdue timers come out negative and count as 0, which
    // keeps them apart from the -1 for no timer.
    int64_t wait = static_cast<int32_t>(t.due - now);
    if (wait < 0) wait = 0;
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

void FireDueTimers() {
  uint32_t now = GetTickCount();
  // Copy first: handlers set and kill timers.
  std::vector<Timer> due;
  for (auto& t : Timers())
    if (static_cast<int32_t>(t.due - now) <= 0) {
      due.push_back(t);
      // Counted from now and not from the missed moment, so a 100 ms timer looked at 350 ms late
      // fires once and is next due in 100 ms.
      t.due = now + t.elapse;
    }
  for (const auto& t : due) {
    // A handler earlier in this round may have killed the timer or destroyed its window; the copy
    // alone would still fire it.
    bool alive = std::any_of(Timers().begin(), Timers().end(),
                             [&](const Timer& x) { return x.hwnd == t.hwnd && x.id == t.id; });
    if (!alive) continue;
    if (t.proc) {
      t.proc(t.hwnd, WM_TIMER, t.id, now);
    } else if (IsWindow(t.hwnd)) {
      MSG m;
      m.hwnd = t.hwnd;
      m.message = WM_TIMER;
      m.wParam = t.id;
      m.time = now;
      if (!CWnd::WalkPreTranslateTree(TopLevelOf(t.hwnd), &m)) DispatchMessage(&m);
    }
    // What one timer posted is handled before the next timer fires.
    PumpPostedMessages();
  }
}

void RunFor(uint32_t milliseconds) {
  PumpPostedMessages();
  uint32_t left = milliseconds;
  for (;;) {
    // Moves the test clock from one due timer to the next instead of sleeping. With a 100 ms
    // timer, RunFor(250) fires at 100 and 200 and then moves the last 50; a timer due exactly at
    // the end still fires.
    int64_t wait = NextTimerDue();
    if (wait < 0 || wait > left) break;
    AdvanceTestClock(wait);
    left -= static_cast<uint32_t>(wait);
    FireDueTimers();
  }
  AdvanceTestClock(left);
  PumpPostedMessages();
}

// ---------------------------------------------------------------------------
// CCmdTarget and CCmdUI.

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The end of every walk through the maps: an entry without a function, in a map without a base.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, int code, UINT id) const {
  // Commands and notifications must also match the code and an id range, both ends included; for
  // other messages the number is enough. Derived tables come first, so a class overrides its
  // base's handler.
  bool routed = message == WM_COMMAND || message == WM_NOTIFY;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (!routed) return e;
      if (e->nCode == code && id >= e->nID && id <= e->nLastID) return e;
    }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, nCode, nID);
  if (!e) return FALSE;
  if (pHandlerInfo) return TRUE;  // only asked whether a handler exists
  AFX_MSGARGS a;
  a.message = WM_COMMAND;
  a.id = nID;
  a.code = nCode;
  a.extra = pExtra;
  if (nCode == CN_UPDATE_COMMAND_UI) {
    auto* ui = static_cast<CCmdUI*>(pExtra);
    // Cleared before the handler runs. A handler that sets it again makes the command count as
    // unhandled here, so the router can offer it to another target.
    ui->m_bContinueRouting = FALSE;
    e->pfn(this, a);
    return !ui->m_bContinueRouting;
  }
  // A handler that returns zero likewise leaves the command open for others.
  return e->pfn(this, a) ? TRUE : FALSE;
}

void CCmdUI::Enable(BOOL bOn) {
  m_bEnableChanged = TRUE;
  if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
  if (m_pOther) m_pOther->EnableWindow(bOn);
}

void CCmdUI::SetCheck(int nCheck) {
  if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
  if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

void CCmdUI::SetText(const char* text) {
  if (m_pMenu) {
    // ModifyMenu replaces the item's flags along with its text, so the grayed and checked bits are
    // read first and passed back in.
    UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)), m_nID, text);
  }
  if (m_pOther) m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  m_bEnableChanged = FALSE;
  BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // A handler may call Enable and still ask for routing to go on; the changed flag then keeps its
  // choice from being overruled. Otherwise the target is asked whether it handles the command
  // itself: the 1 passed for pHandlerInfo is just a non-null mark that makes OnCmdMsg answer
  // without running anything.
  if (!handled && disableIfNoHandler && !m_bEnableChanged) {
    // Commands nobody handles are disabled, as the framework does.
    BOOL hasHandler = target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, reinterpret_cast<void*>(1));
    Enable(hasHandler);
  }
  return handled;
}
