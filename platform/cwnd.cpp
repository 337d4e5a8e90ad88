/*
 * Puts the CWnd object on top of the HWND records: creation and attachment, dialog controls,
 * geometry, painting, modal loops and message routing. The record holds the window's state and its
 * object field leads back to the CWnd, so a message sent to a handle can reach WindowProc, then
 * OnWndMsg and the message map, and DefWindowProc when no handler takes it. Commands,
 * notifications, colours and drawing of a control are offered to the control itself through
 * OnChildNotify before the parent acts. Handlers may destroy windows or delete objects at any
 * point, which is why handles are checked again after messages are sent. Changes the screen must
 * follow are reported to WindowSystem().
 */
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/gdiobj.h"
#include "platform/loop_watch.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "platform/window_state.h"
#include "platform/winsys.h"

// These are markers, not windows. SetWindowPos compares the address of its argument with
// wndTopMost and wndNoTopMost, so a copy of one would not be recognised.
const CWnd CWnd::wndTop(reinterpret_cast<HWND>(0));
const CWnd CWnd::wndBottom(reinterpret_cast<HWND>(1));
const CWnd CWnd::wndTopMost(reinterpret_cast<HWND>(-1));
const CWnd CWnd::wndNoTopMost(reinterpret_cast<HWND>(-2));

namespace {

// May still hold the handle of a window that is gone; read it through GetActiveWindowHandle, which
// turns such a handle into nullptr.
HWND active = nullptr;

}  // namespace

// The list is reached through a pointer that is never freed, so faults can still be recorded while
// other static objects are being destroyed.
std::vector<CString>& RecordedWindowFaults() {
  static auto* faults = new std::vector<CString>;
  return *faults;
}

void ReportWindowFault(const CString& text) { RecordedWindowFaults().push_back(text); }

HWND GetActiveWindowHandle() { return IsWindow(active) ? active : nullptr; }
void SetActiveWindowHandle(HWND h) { active = h; }

// Walks the window tree that holds the active window and paints what is marked; with no active
// window it does nothing. A parent enters the list before its children, so it is painted first and
// they draw over it.
void PaintInvalidWindows() {
  // Collect first: painting may create or destroy windows.
  std::vector<HWND> all;
  std::vector<HWND> stack;
  if (HWND a = GetActiveWindowHandle()) stack.push_back(TopLevelOf(a));
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    if (!IsWindow(h)) continue;
    all.push_back(h);
    for (HWND c : h->children) stack.push_back(c);
  }
  for (HWND h : all)
    if (IsWindow(h) && h->needsPaint && IsWindowVisible(h)) {
      // Cleared before the message, so that an invalidation made while painting is kept for the
      // next pass. Hidden windows are skipped with the mark still set.
      h->needsPaint = false;
      ++h->paintCount;
      SendMessage(h, WM_PAINT);
    }
}

// ---------------------------------------------------------------------------

CWnd::~CWnd() {
  // WindowProc has pointed this at a flag in its own stack frame; setting it tells that call not
  // to touch the object any more.
  if (m_pDeleted) *m_pDeleted = true;
  if (IsWindow(m_hWnd)) {
    HWND h = m_hWnd;
    // Both links are cut before the window goes, so a lookup by handle during DestroyWindow cannot
    // return this half-destroyed object. A CWnd that is not the registered object leaves the
    // window alone, and a window already being destroyed is not destroyed twice.
    m_hWnd = nullptr;
    if (h->object == this) {
      h->object = nullptr;
      if (!h->destroying) ::DestroyWindow(h);
    }
  }
}

// Gives only the object registered for the window, never a temporary wrapper. Message reflection
// relies on this, since only a registered object can have handlers of its own class.
CWnd* CWnd::FromHandlePermanent(HWND h) { return IsWindow(h) ? h->object : nullptr; }

CWnd* CWnd::FromHandle(HWND h) {
  if (!IsWindow(h)) return nullptr;
  if (h->object) return h->object;
  return TemporaryWrapper(h);
}

// The first object attached becomes the registered one. A later one gets the handle and can call
// methods, but messages keep going to the first.
BOOL CWnd::Attach(HWND h) {
  if (!IsWindow(h)) return FALSE;
  m_hWnd = h;
  if (!h->object) h->object = this;
  return TRUE;
}

// Unregisters only this object; the window itself lives on and the caller gets its handle.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (IsWindow(h) && h->object == this) h->object = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND h) {
  if (!IsWindow(h)) return FALSE;
  // The object registered before loses its handle but is not deleted. Without this its destructor
  // would still refer to a window that now belongs to another object.
  if (h->object && h->object != this) h->object->m_hWnd = nullptr;
  h->object = this;
  m_hWnd = h;
  PreSubclassWindow();
  // The new class may draw the window itself.
  WindowSystem().WindowChanged(h, WCH_STYLE);
  return TRUE;
}

// A missing control is recorded as a fault as well as returned as FALSE; without a parent window
// the text names dialog 0.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND h = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
  if (!h) {
    CString text;
    text.Format("control %u is missing from dialog %u", nID, pParent && pParent->m_hWnd ? pParent->m_hWnd->templateId : 0);
    ReportWindowFault(text);
    return FALSE;
  }
  return SubclassWindow(h);
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam) {
  // The control id travels in the menu parameter, and the rectangle is turned into position and
  // size: left 10, right 110 gives a width of 100.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam) {
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.lpCreateParams = lpParam;
  // PreCreateWindow may change any field of cs, so style, id, class and rectangle are taken from
  // cs below and not from the parameters.
  if (!PreCreateWindow(cs)) return FALSE;
  DWORD style = static_cast<DWORD>(cs.style);
  // The menu field has two meanings: for a WS_CHILD window it is the control id, for others a real
  // menu, and their id is 0.
  UINT id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(cs.hMenu)) : 0;
  HWND h = CreateWindowState(WindowKindOfClass(cs.lpszClass), cs.lpszClass, cs.lpszName, style, cs.dwExStyle,
                             CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), cs.hwndParent, id);
  if (!(style & WS_CHILD) && cs.hMenu) h->menu = cs.hMenu;
  // The object is linked before WM_CREATE is sent, otherwise the class's own handler would not
  // receive it.
  h->object = this;
  m_hWnd = h;
  PreSubclassWindow();
  // A handler refuses creation by returning -1; the window is then destroyed and the caller sees
  // FALSE.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    ::DestroyWindow(h);
    return FALSE;
  }
  // A handler of WM_CREATE may have destroyed the window without returning -1. The local h is used
  // because m_hWnd may no longer hold the handle.
  if (!IsWindow(h)) return FALSE;
  CRect client;
  GetClientRect(&client);
  // The first layout: a handler that places children by WM_SIZE runs once even if the window is
  // never resized. The message carries the client size, not the outer one.
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
  return TRUE;
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

void CWnd::OnNcDestroy() { Default(); }

// ---------------------------------------------------------------------------
// Identity and relations.

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int nID) {
  int old = GetDlgCtrlID();
  if (IsWindow(m_hWnd)) m_hWnd->id = static_cast<UINT>(nID);
  return old;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

// A WS_CHILD window moves from one list of children to the other and becomes the last sibling
// there; a top-level window only gets another owner. The former parent is fetched before the links
// change, as it is the return value.
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
  if (!IsWindow(m_hWnd)) return nullptr;
  CWnd* old = GetParent();
  HWND np = pWndNewParent ? pWndNewParent->m_hWnd : nullptr;
  if (m_hWnd->parent) {
    auto& siblings = m_hWnd->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), m_hWnd), siblings.end());
  }
  if (m_hWnd->style & WS_CHILD) {
    m_hWnd->parent = np;
    if (np) np->children.push_back(m_hWnd);
  } else {
    m_hWnd->owner = np;
  }
  WindowSystem().WindowChanged(m_hWnd, WCH_PARENT);
  return old;
}

// The owner wins over the parent, so SetOwner can redirect a child window without moving it in the
// tree.
CWnd* CWnd::GetOwner() const { return IsWindow(m_hWnd) ? FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent) : nullptr; }

void CWnd::SetOwner(CWnd* pOwner) {
  if (IsWindow(m_hWnd)) m_hWnd->owner = pOwner ? pOwner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(TopLevelOf(m_hWnd)); }

CWnd* CWnd::GetWindow(UINT nCmd) const {
  if (!IsWindow(m_hWnd)) return nullptr;
  // Child and owner are answered before the parent is looked at, since a top-level window has them
  // too. The sibling commands need a parent and give nullptr without one; their order is that of
  // the parent's list of children.
  if (nCmd == GW_CHILD) return m_hWnd->children.empty() ? nullptr : FromHandle(m_hWnd->children.front());
  if (nCmd == GW_OWNER) return FromHandle(m_hWnd->owner);
  HWND p = m_hWnd->parent;
  if (!p) return nullptr;
  const auto& s = p->children;
  auto at = std::find(s.begin(), s.end(), m_hWnd);
  switch (nCmd) {
    case GW_HWNDFIRST: return FromHandle(s.front());
    case GW_HWNDLAST: return FromHandle(s.back());
    case GW_HWNDNEXT: return (at + 1 < s.end()) ? FromHandle(*(at + 1)) : nullptr;
    case GW_HWNDPREV: return at > s.begin() ? FromHandle(*(at - 1)) : nullptr;
  }
  return nullptr;
}

// Records a fault when the control is missing, but only for windows made from a dialog template;
// elsewhere an absent child is a normal answer.
CWnd* CWnd::GetDlgItem(int nID) const {
  HWND h = ::GetDlgItem(m_hWnd, nID);
  if (!h && IsWindow(m_hWnd) && m_hWnd->templateId) {
    CString text;
    text.Format("control %d is missing from dialog %u", nID, m_hWnd->templateId);
    ReportWindowFault(text);
  }
  return FromHandle(h);
}

// The quiet lookup: no fault is recorded, and the caller gets nullptr for a missing control.
void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
  return FromHandle(NextTabStop(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
  if (!IsWindow(m_hWnd) || !pWndCtl || !IsWindow(pWndCtl->m_hWnd)) return nullptr;
  const auto& c = m_hWnd->children;
  auto at = std::find(c.begin(), c.end(), pWndCtl->m_hWnd);
  if (at == c.end()) return nullptr;
  // The group runs from a WS_GROUP control up to the next one.
  auto first = at;
  while (first != c.begin() && !((*first)->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != c.end() && !((*last)->style & WS_GROUP)) ++last;
  // Steps round inside the group. With children A (WS_GROUP), B, C and D (WS_GROUP), the group is
  // A to C: the next after C is A, the previous of A is C. Hidden and disabled controls are passed
  // over, and coming back to the start ends the loop.
  auto it = at;
  do {
    if (bPrevious) it = (it == first) ? last - 1 : it - 1;
    else it = (it + 1 == last) ? first : it + 1;
    if ((*it)->Visible() && (*it)->Enabled()) return FromHandle(*it);
  } while (it != at);
  return pWndCtl;
}

// The point is in client coordinates, like the rectangles of the children. The first visible match
// in list order wins; without one the answer is this window itself, even for a point outside it.
CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
  if (!IsWindow(m_hWnd)) return nullptr;
  for (HWND c : m_hWnd->children)
    if (c->Visible() && c->rect.PtInRect(point)) return FromHandle(c);
  return const_cast<CWnd*>(this);
}

// ---------------------------------------------------------------------------
// Text.

void CWnd::SetWindowText(const char* lpszString) { ::SetWindowText(m_hWnd, lpszString); }

int CWnd::GetWindowText(char* lpszStringBuf, int nMaxCount) const { return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount); }

// The buffer has one more character than the reported length for the closing zero. The string's
// length is then set from what was really copied, which may be less than announced.
void CWnd::GetWindowText(CString& rString) const {
  int n = GetWindowTextLength();
  char* buf = rString.GetBuffer(n + 1);
  int got = ::GetWindowText(m_hWnd, buf, n + 1);
  rString.ReleaseBuffer(got);
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH)); }

void CWnd::SetDlgItemText(int nID, const char* lpszString) {
  if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, char* lpStr, int nMaxCount) const {
  CWnd* w = GetDlgItem(nID);
  if (!w) {
    // The caller's buffer becomes an empty string, not left as it was; with no room at all it
    // isn't touched.
    if (nMaxCount > 0) lpStr[0] = 0;
    return 0;
  }
  return w->GetWindowText(lpStr, nMaxCount);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  rString.Empty();
  if (CWnd* w = GetDlgItem(nID)) w->GetWindowText(rString);
  return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
  CString s;
  // The same bits read two ways: 4294967295 becomes "-1" when signed and "4294967295" otherwise.
  if (bSigned) s.Format("%d", static_cast<int>(nValue));
  else s.Format("%u", nValue);
  SetDlgItemText(nID, s);
}

// Returns 0 both for the number 0 and for text that is no number; only lpTrans tells them apart.
// Spaces around the digits are accepted, so " 12 " gives 12 and "12x" fails. A signed -5 comes
// back as 4294967291 and must be cast to int.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
  if (lpTrans) *lpTrans = FALSE;
  CString s;
  GetDlgItemText(nID, s);
  const char* p = s.GetString();
  while (*p == ' ') ++p;
  if (!*p || (!bSigned && *p == '-')) return 0;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number fail.
  errno = 0;
  long long v = std::strtoll(p, &end, 10);
  if (end == p || errno == ERANGE) return 0;
  while (*end == ' ') ++end;
  if (*end) return 0;
  // Parsed as 64 bits first so that the range can be checked: 3000000000 is valid unsigned but too
  // large when signed.
  if (bSigned ? (v < INT_MIN || v > INT_MAX) : (v > static_cast<long long>(UINT_MAX))) return 0;
  if (lpTrans) *lpTrans = TRUE;
  return static_cast<UINT>(v);
}

// ---------------------------------------------------------------------------
// Buttons by id.

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck); }

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  return static_cast<UINT>(SendDlgItemMessage(nIDButton, BM_GETCHECK));
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  // Both ends belong to the range. Ids without a control are skipped and no fault is recorded, so
  // gaps in the numbering are allowed.
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    if (HWND h = ::GetDlgItem(m_hWnd, id)) ::SendMessage(h, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

// Gives the first checked id in the range, or 0 when none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    if (HWND h = ::GetDlgItem(m_hWnd, id))
      if (::SendMessage(h, BM_GETCHECK) == BST_CHECKED) return id;
  return 0;
}

// ---------------------------------------------------------------------------
// Style and state.

DWORD CWnd::GetStyle() const { return IsWindow(m_hWnd) ? m_hWnd->style : 0; }
DWORD CWnd::GetExStyle() const { return IsWindow(m_hWnd) ? m_hWnd->exStyle : 0; }

// Bits are removed before others are added, so a bit named in both ends up set. FALSE also means
// that nothing had to change, not only that the window is gone.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
  if (!IsWindow(m_hWnd)) return FALSE;
  DWORD style = (m_hWnd->style & ~dwRemove) | dwAdd;
  if (style == m_hWnd->style) return FALSE;
  SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
  if (!IsWindow(m_hWnd)) return FALSE;
  DWORD style = (m_hWnd->exStyle & ~dwRemove) | dwAdd;
  if (style == m_hWnd->exStyle) return FALSE;
  // As with the plain style, the write goes through SetWindowLong and is left out when the bits
  // stay the same.
  SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(style));
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return (GetStyle() & WS_MINIMIZE) != 0; }

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(
      ::SendMessage(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
  return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL));
}
BOOL CWnd::IsZoomed() const { return (GetStyle() & WS_MAXIMIZE) != 0; }

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const {
  if (!IsWindow(m_hWnd) || !wp) return FALSE;
  // The flag is reported only while minimized, when it says that restoring leads to the maximized
  // state.
  wp->flags = IsIconic() && m_hWnd->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
  wp->showCmd = IsIconic() ? SW_SHOWMINIMIZED : IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  bool placed = IsIconic() || IsZoomed();
  // A minimized or maximized window reports the rectangle it had before, if one was kept;
  // otherwise the current one is the normal one.
  wp->rcNormalPosition = placed && !m_hWnd->normalRect.IsRectEmpty() ? m_hWnd->normalRect : m_hWnd->rect;
  return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* wp) {
  if (!IsWindow(m_hWnd) || !wp) return FALSE;
  MoveWindow(&wp->rcNormalPosition);
  // A hidden window with SW_SHOWNORMAL is moved but stays hidden; any other command is carried
  // out.
  if (IsWindowVisible() || wp->showCmd != SW_SHOWNORMAL) ShowWindow(static_cast<int>(wp->showCmd));
  // Written after ShowWindow, so the caller's flag is the value that remains.
  m_hWnd->restoreToMaximized = (wp->flags & WPF_RESTORETOMAXIMIZED) != 0;
  return TRUE;
}

// ---------------------------------------------------------------------------
// Focus and activation.

CWnd* CWnd::SetFocus() { return FromHandle(SetFocusWindow(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(GetFocusWindow()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(GetActiveWindowHandle()); }

// Activates the top-level window that contains this one, not a child itself. The former active
// window is read first because it is the return value.
CWnd* CWnd::SetActiveWindow() {
  CWnd* old = GetActiveWindow();
  SetActiveWindowHandle(TopLevelOf(m_hWnd));
  if (IsWindow(m_hWnd)) WindowSystem().WindowChanged(TopLevelOf(m_hWnd), WCH_ACTIVE);
  return old;
}

BOOL CWnd::SetForegroundWindow() {
  SetActiveWindow();
  return TRUE;
}

CWnd* CWnd::GetLastActivePopup() const {
  HWND a = GetActiveWindowHandle();
  // If this window is found going up the owners from the active window, the active one is its
  // latest pop-up, or this window itself.
  for (HWND w = a; w; w = w->owner)
    if (w == m_hWnd) return FromHandle(a);
  // Another program is in front: the innermost pop-up this window owns that
  // can still take input (the modal one).
  HWND last = m_hWnd;
  int lastDepth = 0;
  for (HWND h : AllWindows()) {
    if (h->parent || !h->Visible() || !h->Enabled() || h->destroying) continue;
    // Depth counts the owner links up to this window: a dialog it owns has 1, a message box owned
    // by that dialog has 2 and wins. A disabled dialog can't be chosen but the chain still passes
    // through it. At equal depth the first one found stays, and without any the window itself is
    // returned.
    int depth = 1;
    HWND w = h->owner;
    for (; w && w != m_hWnd; w = w->owner) ++depth;
    if (w == m_hWnd && depth > lastDepth) {
      last = h;
      lastDepth = depth;
    }
  }
  return FromHandle(last);
}

// ---------------------------------------------------------------------------
// Geometry.

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(const RECT* r, BOOL bRepaint) { MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint); }

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  if (!IsWindow(m_hWnd)) return FALSE;
  HWND h = m_hWnd;
  if (pWndInsertAfter == &wndTopMost) h->exStyle |= WS_EX_TOPMOST;
  if (pWndInsertAfter == &wndNoTopMost) h->exStyle &= ~WS_EX_TOPMOST;
  CRect r = h->rect;
  // The move comes first, as the new size is measured from the new corner. Rectangle (10, 10, 110,
  // 60) with position 20, 30 and size 50, 40 becomes (20, 30, 70, 70).
  if (!(nFlags & SWP_NOMOVE)) r.OffsetRect(x - r.left, y - r.top);
  if (!(nFlags & SWP_NOSIZE)) {
    r.right = r.left + cx;
    r.bottom = r.top + cy;
  }
  bool moved = r.TopLeft() != h->rect.TopLeft();
  bool sized = r.Size() != h->rect.Size();
  h->rect = r;
  // Kept only while neither minimized nor maximized, so the rectangle to return to isn't
  // overwritten by the one of a special state.
  if (!(h->style & (WS_MINIMIZE | WS_MAXIMIZE))) h->normalRect = r;
  if (moved || sized) WindowSystem().WindowChanged(h, WCH_RECT);
  // Coordinates are packed into 16 bits each: -8 is sent as 0xFFF8, so a receiver must read the
  // halves as signed.
  if (moved) SendMessage(WM_MOVE, 0, MAKELONG(static_cast<WORD>(r.left), static_cast<WORD>(r.top)));
  // The WM_MOVE handler may have destroyed the window, so the saved handle is checked again before
  // WM_SIZE.
  if (sized && IsWindow(h)) {
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
  }
  if (nFlags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNA);
  if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  if (!(nFlags & SWP_NOREDRAW) && (moved || sized)) Invalidate();
  return TRUE;
}

// Starts at (0, 0) and takes the non-client edges off the outer size; a window smaller than its
// edges gives 0, never a negative size. A dead handle gives an empty rectangle.
void CWnd::GetClientRect(RECT* lpRect) const {
  if (!IsWindow(m_hWnd)) {
    *lpRect = RECT();
    return;
  }
  CRect nc = NonClientEdges(m_hWnd);
  int w = m_hWnd->rect.Width() - nc.left - nc.right;
  int h = m_hWnd->rect.Height() - nc.top - nc.bottom;
  *lpRect = CRect(0, 0, w > 0 ? w : 0, h > 0 ? h : 0);
}

void CWnd::GetWindowRect(RECT* lpRect) const {
  if (!IsWindow(m_hWnd)) {
    *lpRect = RECT();
    return;
  }
  CRect r = m_hWnd->rect;
  // A child's rectangle is relative to its parent's client area and has to be mapped; a top-level
  // one is in screen coordinates already.
  if (m_hWnd->parent) CWnd::FromHandle(m_hWnd->parent)->ClientToScreen(&r);
  *lpRect = r;
}

// Adds position and top-left edges of this window and of each parent on the way up; owners are not
// followed. A child without edges at (10, 20), in a frame at (100, 50) with edges 4 and 24, maps
// (0, 0) to (114, 94). A dead handle leaves the point unchanged.
void CWnd::ClientToScreen(POINT* p) const {
  for (HWND h = m_hWnd; IsWindow(h); h = h->parent) {
    CRect nc = NonClientEdges(h);
    p->x += h->rect.left + nc.left;
    p->y += h->rect.top + nc.top;
  }
}

void CWnd::ClientToScreen(RECT* r) const {
  CPoint a(r->left, r->top), b(r->right, r->bottom);
  ClientToScreen(&a);
  ClientToScreen(&b);
  *r = CRect(a.x, a.y, b.x, b.y);
}

// Mapping is a plain shift, so the way back is to find where the client origin lies on the screen
// and subtract it.
void CWnd::ScreenToClient(POINT* p) const {
  CPoint origin;
  ClientToScreen(&origin);
  p->x -= origin.x;
  p->y -= origin.y;
}

void CWnd::ScreenToClient(RECT* r) const {
  CPoint origin;
  ClientToScreen(&origin);
  *r = CRect(r->left - origin.x, r->top - origin.y, r->right - origin.x, r->bottom - origin.y);
}

// Goes by way of the screen; without a target window the result stays in screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, RECT* lpRect) const {
  ClientToScreen(lpRect);
  if (pwndTo) pwndTo->ScreenToClient(lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, POINT* lpPoint, UINT nCount) const {
  for (UINT i = 0; i < nCount; ++i) {
    ClientToScreen(&lpPoint[i]);
    if (pwndTo) pwndTo->ScreenToClient(&lpPoint[i]);
  }
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  if (!IsWindow(m_hWnd)) return;
  CRect area = ScreenWorkArea();
  CRect over = area;
  // The given window comes first, then the parent, then the owner. If the choice is hidden or
  // minimized, the window is centred on the work area instead.
  HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : (m_hWnd->parent ? m_hWnd->parent : m_hWnd->owner);
  if (IsWindow(center) && ::IsWindowVisible(center) && !(center->style & WS_MINIMIZE)) {
    // A child is placed in its parent's client coordinates, any other window in screen
    // coordinates, so the reference rectangle must come from the matching call.
    if (m_hWnd->parent == center) CWnd::FromHandle(center)->GetClientRect(&over);
    else CWnd::FromHandle(center)->GetWindowRect(&over);
  }
  CRect r = m_hWnd->rect;
  int x = over.left + (over.Width() - r.Width()) / 2;
  int y = over.top + (over.Height() - r.Height()) / 2;
  if (!m_hWnd->parent) {
    // Top-level windows stay on the screen.
    if (x + r.Width() > area.right) x = area.right - r.Width();
    if (y + r.Height() > area.bottom) y = area.bottom - r.Height();
    // Left and top are corrected last, so a window larger than the screen keeps its top-left
    // corner in view. In a work area from 0 to 800 a width of 1000 gives x = -100, then -200 by
    // the right edge, then 0.
    if (x < area.left) x = area.left;
    if (y < area.top) y = area.top;
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Dialog units are quarters of the base width and eighths of the base height. With base units 6 by
// 13, 50 across becomes 75 and 14 down becomes 22. Multiplying before dividing loses only the
// final fraction.
void CWnd::MapDialogRect(RECT* r) const {
  CSize units = IsWindow(m_hWnd) ? m_hWnd->baseUnits : DialogBaseUnits(8, "MS Sans Serif");
  r->left = r->left * units.cx / 4;
  r->right = r->right * units.cx / 4;
  r->top = r->top * units.cy / 8;
  r->bottom = r->bottom * units.cy / 8;
}

// ---------------------------------------------------------------------------
// Painting and fonts.

void CWnd::Invalidate(BOOL) {
  if (!IsWindow(m_hWnd)) return;
  m_hWnd->needsPaint = true;
  // An empty rectangle together with needsPaint stands for the whole window; InvalidateRect
  // depends on this meaning.
  m_hWnd->invalid.SetRectEmpty();
  WindowSystem().WindowChanged(m_hWnd, WCH_PAINT);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase) {
  if (!lpRect) {
    Invalidate(bErase);
    return;
  }
  if (!IsWindow(m_hWnd)) return;
  CRect area(*lpRect);
  // An empty area must not get through: stored in invalid, it would mean the whole window.
  if (area.IsRectEmpty()) return;
  CRect& invalid = m_hWnd->invalid;
  // The first area is taken as it is, later ones grow it to the enclosing rectangle: (0, 0, 10,
  // 10) and (20, 20, 30, 30) give (0, 0, 30, 30). If the whole window is already due, the
  // rectangle stays empty.
  if (!m_hWnd->needsPaint) {
    invalid = area;
  } else if (!invalid.IsRectEmpty()) {
    invalid = CRect(std::min(invalid.left, area.left), std::min(invalid.top, area.top),
                    std::max(invalid.right, area.right), std::max(invalid.bottom, area.bottom));
  }
  m_hWnd->needsPaint = true;
  WindowSystem().InvalidateArea(m_hWnd, area);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, const RECT* lpRect, const RECT* lpClipRect) {
  if (!IsWindow(m_hWnd)) return;
  // Without a rectangle the children move along, as the whole client area does.
  if (!lpRect) {
    // Works on a copy of the list, because moving a child sends WM_MOVE and a handler may add or
    // remove children.
    for (HWND c : std::vector<HWND>(m_hWnd->children)) {
      CRect r = c->rect;
      r.OffsetRect(xAmount, yAmount);
      CWnd::FromHandle(c)->SetWindowPos(nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // What was shown is drawn again where it now belongs.
  InvalidateRect(lpClipRect ? lpClipRect : lpRect, TRUE);
}

void CWnd::UpdateWindow() {
  // CPaintDC takes the part invalidated (invalid) and clears it.
  if (IsWindow(m_hWnd) && m_hWnd->needsPaint && IsWindowVisible()) {
    // Cleared before WM_PAINT for the same reason as in PaintInvalidWindows: a new invalidation
    // from the handler must survive.
    m_hWnd->needsPaint = false;
    ++m_hWnd->paintCount;
    SendMessage(WM_PAINT);
  }
  // Checked anew, since the paint handler may have closed or hidden the window. This step runs
  // even when nothing was due for painting.
  if (IsWindow(m_hWnd) && IsWindowVisible()) WindowSystem().UpdateNow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const RECT* lpRectUpdate, void*, UINT flags) {
  if (!IsWindow(m_hWnd)) return FALSE;
  // The flags are applied in this order, so RDW_INVALIDATE with RDW_UPDATENOW marks the area and
  // paints it before returning. A null rectangle marks the whole window.
  if (flags & RDW_INVALIDATE) InvalidateRect(lpRectUpdate);
  if (flags & RDW_VALIDATE) m_hWnd->needsPaint = false;
  if (flags & RDW_UPDATENOW) UpdateWindow();
  return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw) {
  // Only stores the state; turning it on again does not invalidate anything, so a caller who wants
  // a repaint must ask for one.
  if (IsWindow(m_hWnd)) m_hWnd->redraw = bRedraw != 0;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT)));
}

// ---------------------------------------------------------------------------
// Timers and messages.

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::SendMessage(m_hWnd, message, wParam, lParam); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::PostMessage(m_hWnd, message, wParam, lParam); }

// A missing control gives 0, which can't be told from a real answer of 0; in a template dialog the
// lookup also records a fault.
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
  CWnd* w = GetDlgItem(nID);
  return w ? w->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  if (!IsWindow(m_hWnd)) return;
  // A copy, as handlers may change the list. A child can also be destroyed by the message it just
  // got, so it is checked before going deeper.
  std::vector<HWND> children = m_hWnd->children;
  for (HWND c : children) {
    ::SendMessage(c, message, wParam, lParam);
    if (bDeep && IsWindow(c)) FromHandle(c)->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
  return MessageBoxEx(lpszText, lpszCaption, nType);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG current;
  current.hwnd = m_hWnd;
  current.message = message;
  current.wParam = wParam;
  current.lParam = lParam;
  // Messages nest when a handler sends another to the same window. The outer one is saved here and
  // put back at the end, so Default() in the outer handler still sees its own message.
  const MSG* outer = m_pCurrentMsg;
  m_pCurrentMsg = &current;
  // A handler may delete this object (a frame or view that closes itself, a
  // control deleted on destroy); from then on no member may be touched.
  bool deleted = false;
  bool* outerDeleted = m_pDeleted;
  // The destructor reaches only the innermost flag. On the way out it is passed to the enclosing
  // call, so if a handler sends a second message that deletes the object, both calls return
  // without touching a member.
  m_pDeleted = &deleted;
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result) && !deleted) result = DefWindowProc(message, wParam, lParam);
  // Also covers deletion inside DefWindowProc. The result is a local, so it can still be returned.
  if (deleted) {
    if (outerDeleted) *outerDeleted = true;
    return result;
  }
  m_pCurrentMsg = outer;
  m_pDeleted = outerDeleted;
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, pResult);
  // The WM_CTLCOLOR family shares one handler.
  bool ctlColor = message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC;
  // Handlers are looked up under one key for the whole family, while the arguments keep the real
  // message so that a handler can tell the kinds apart.
  UINT key = ctlColor ? WM_CTLCOLORSTATIC : message;
  const AFX_MSGMAP_ENTRY* e = FindEntry(key, 0, 0);
  if (!e) return FALSE;
  AFX_MSGARGS a;
  a.message = message;
  a.wParam = wParam;
  a.lParam = lParam;
  // A handler that returns false declines the message, and WindowProc goes on to the default
  // processing.
  if (!e->pfn(this, a)) return FALSE;
  *pResult = a.result;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  // The notification code is the upper half of wParam read as signed: 0xFFFF becomes -1.
  int code = static_cast<short>(HIWORD(wParam));
  HWND control = reinterpret_cast<HWND>(lParam);
  // Menus (code 0) and accelerators (code 1) are both plain commands.
  if (!control) code = CN_COMMAND;
  // Commands from a control that a user cannot use are dropped, as Windows does.
  if (control && IsWindow(control) && !control->Enabled() && code == BN_CLICKED) return FALSE;
  // The control gets its own command first, and if it handles it the parent's map isn't searched.
  // The test against this keeps a window from reflecting to itself.
  if (CWnd* child = FromHandlePermanent(control); child && child != this)
    if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return FALSE;
  // Same order as for commands: the sending control first, then this window's map by code and id.
  // A result set by the control is the one returned.
  if (CWnd* child = FromHandlePermanent(hdr->hwndFrom); child && child != this)
    if (child->OnChildNotify(WM_NOTIFY, 0, lParam, pResult)) return TRUE;
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_NOTIFY, static_cast<int>(hdr->code), static_cast<UINT>(hdr->idFrom));
  if (!e) return FALSE;
  AFX_MSGARGS a;
  a.message = WM_NOTIFY;
  a.id = static_cast<UINT>(hdr->idFrom);
  a.code = static_cast<int>(hdr->code);
  a.extra = hdr;
  a.lParam = lParam;
  if (!e->pfn(this, a)) return FALSE;
  *pResult = a.result;
  return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Lets a control handle a message that was sent to its parent. Reflected entries are stored under
// the message number plus REFLECTED_MESSAGE_BASE, so they can't be mixed up with the control's
// ordinary handlers. Returns FALSE when the parent should go on with it.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  bool ctlColor = message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC;
  int code = message == WM_COMMAND ? static_cast<short>(HIWORD(wParam))
             : message == WM_NOTIFY ? static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code)
                                    : 0;
  UINT key = REFLECTED_MESSAGE_BASE + (ctlColor ? WM_CTLCOLORSTATIC : message);
  // Goes from the most derived class to its bases, so an entry in a derived class hides one for
  // the same message and code further down.
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->nMessage != key || e->nCode != code) continue;
      AFX_MSGARGS a;
      a.message = message;
      a.wParam = wParam;
      a.lParam = lParam;
      a.code = code;
      a.extra = message == WM_NOTIFY ? reinterpret_cast<void*>(lParam) : nullptr;
      // The first matching entry decides: if its handler declines, the base classes are not asked
      // and the message goes back to the parent.
      if (!e->pfn(this, a)) return FALSE;
      if (pResult) *pResult = a.result;
      return TRUE;
    }
  return FALSE;
}

// Offers the message to the target window first and then outwards through its parents, up to and
// including hWndStop. The first to return TRUE ends the walk and the message counts as consumed;
// windows without a registered object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND h = pMsg->hwnd; IsWindow(h); h = h->parent) {
    if (CWnd* w = FromHandlePermanent(h))
      if (w->PreTranslateMessage(pMsg)) return TRUE;
    if (h == hWndStop) break;
  }
  return FALSE;
}

// Gives the message being handled to the default processing with its original parameters, whatever
// the handler did to its own copies. Outside a message it does nothing and returns 0.
LRESULT CWnd::Default() {
  if (!m_pCurrentMsg) return 0;
  const MSG* m = m_pCurrentMsg;
  return DefWindowProc(m->message, m->wParam, m->lParam);
}

int CWnd::RunModalLoop(DWORD) {
  // The caller raised WF_CONTINUEMODAL before the window was created, so an
  // EndModalLoop during creation ends the loop before it starts.
  m_nFlags |= WF_MODALLOOP;
  if (ContinueModal()) {
    CNestedLoop nested;
    WindowSystem().RunModalLoop(this);
  }
  // Both flags are lowered, so the next modal run has to raise WF_CONTINUEMODAL again. The result
  // is the one EndModalLoop stored.
  m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
  return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

// Only stores the result and lowers the flag; nothing is unwound here, so the code after the call
// still runs and the loop ends once ContinueModal is asked again.
void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  m_nFlags &= ~WF_CONTINUEMODAL;
}

// The colours and drawing of a control are first offered to the control itself.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The control receives the original message from m_pCurrentMsg, not the unpacked arguments. If
  // it handles it, its brush is the answer; a control without a registered object, or one that
  // declines, gets the default colours.
  LRESULT result = 0;
  if (m_pCurrentMsg && pWnd && pWnd != this && FromHandlePermanent(pWnd->m_hWnd) &&
      pWnd->OnChildNotify(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam, &result))
    return reinterpret_cast<HBRUSH>(result);
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* item) {
  // An owner-drawn control that paints itself ends the matter here; otherwise the message goes to
  // the default processing.
  CWnd* control = item ? FromHandlePermanent(item->hwndItem) : nullptr;
  if (control && control != this && m_pCurrentMsg &&
      control->OnChildNotify(WM_DRAWITEM, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam, nullptr))
    return;
  Default();
}

