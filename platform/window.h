// The window model: every window and control is a plain object holding its
// own state (WindowState, reached through an HWND); CWnd and the control
// classes are the framework's wrappers over it; messages go through message
// maps. A window system (headless or Qt) only mirrors and drives this model.
#pragma once
#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/msgbox.h"
#include "platform/object.h"
#include "platform/winconst.h"
#include "platform/wintypes.h"

class CWnd;
class CFont;
class CDC;
class CMenu;
class CScrollBar;
class CCmdUI;
struct WindowState;
struct GdiObject;
struct MenuState;

using HWND = WindowState*;
using HGDIOBJ = GdiObject*;
using HFONT = GdiObject*;
using HBITMAP = GdiObject*;
using HBRUSH = GdiObject*;
using HPEN = GdiObject*;
using HICON = GdiObject*;
using HCURSOR = GdiObject*;
using HPALETTE = GdiObject*;
using HMENU = MenuState*;
using HINSTANCE = void*;
using HACCEL = void*;

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0, CtlID = 0, itemID = 0, itemAction = 0, itemState = 0;
  HWND hwndItem = nullptr;
  CDC* hDC = nullptr;
  RECT rcItem;
  DWORD_PTR itemData = 0;
};
constexpr UINT ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5, ODA_DRAWENTIRE = 1,
               ODA_SELECT = 2, ODA_FOCUS = 4, ODS_SELECTED = 1, ODS_DISABLED = 4, ODS_CHECKED = 8, ODS_FOCUS = 16;

struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MINMAXINFO {
  POINT ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = SW_SHOWNORMAL;
  POINT ptMinPosition, ptMaxPosition;
  RECT rcNormalPosition;
};
constexpr UINT WPF_SETMINPOSITION = 0x1, WPF_RESTORETOMAXIMIZED = 0x2;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0, nMax = 0;
  UINT nPage = 0;
  int nPos = 0, nTrackPos = 0;
};
constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8,
               SIF_TRACKPOS = 0x10, SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;
constexpr UINT SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
               SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;
constexpr UINT SB_LINELEFT = 0, SB_LINERIGHT = 1, SB_PAGELEFT = 2, SB_PAGERIGHT = 3, SB_LEFT = 6, SB_RIGHT = 7;

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// ---------------------------------------------------------------------------
// Message maps: static tables of entries, each with a small adapter that calls
// the class's handler with the arguments of its message.

class CCmdTarget;

struct AFX_MSGARGS {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT id = 0;
  int code = 0;
  void* extra = nullptr;  // CCmdUI* for CN_UPDATE_COMMAND_UI, NMHDR* for WM_NOTIFY
  LRESULT result = 0;
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY or the message handled
  int nCode;      // notification code for WM_COMMAND and WM_NOTIFY
  UINT nID;       // first control or command id
  UINT nLastID;   // last id of a range
  bool (*pfn)(CCmdTarget*, AFX_MSGARGS&);  // false: not handled after all
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                   \
protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                             \
    using ThisClass = theClass;                                                 \
    using TheBaseClass = baseClass;                                             \
    static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                   \
  {0, 0, 0, 0, nullptr}};                                                   \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                              \
  }

#define QV_MSG_ENTRY(msg, code, id, last, call)                                     \
  {msg, code, static_cast<UINT>(id), static_cast<UINT>(last),                       \
   [](CCmdTarget* target, AFX_MSGARGS& a) -> bool {                                 \
     ThisClass* self = static_cast<ThisClass*>(target);                             \
     (void)self; (void)a;                                                           \
     call;                                                                          \
     return true;                                                                   \
   }},

// Commands and control notifications.
#define ON_COMMAND(id, fn) QV_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, self->fn())
#define ON_COMMAND_RANGE(first, last, fn) QV_MSG_ENTRY(WM_COMMAND, CN_COMMAND, first, last, self->fn(a.id))
#define ON_COMMAND_EX(id, fn)                                                   \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id),        \
   [](CCmdTarget* t, AFX_MSGARGS& a) -> bool { return static_cast<ThisClass*>(t)->fn(a.id) != 0; }},
#define ON_UPDATE_COMMAND_UI(id, fn) \
  QV_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, self->fn(static_cast<CCmdUI*>(a.extra)))
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn) \
  QV_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, first, last, self->fn(static_cast<CCmdUI*>(a.extra)))
#define ON_CONTROL(code, id, fn) QV_MSG_ENTRY(WM_COMMAND, code, id, id, self->fn())
#define ON_CONTROL_RANGE(code, first, last, fn) QV_MSG_ENTRY(WM_COMMAND, code, first, last, self->fn(a.id))
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCANCEL(id, fn) ON_CONTROL(LBN_SELCANCEL, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)
#define ON_NOTIFY(code, id, fn)                                                        \
  QV_MSG_ENTRY(WM_NOTIFY, static_cast<int>(code), id, id,                              \
               self->fn(static_cast<NMHDR*>(a.extra), &a.result))
#define ON_NOTIFY_RANGE(code, first, last, fn)                                         \
  QV_MSG_ENTRY(WM_NOTIFY, static_cast<int>(code), first, last,                         \
               self->fn(a.id, static_cast<NMHDR*>(a.extra), &a.result))
#define ON_MESSAGE(msg, fn) QV_MSG_ENTRY(msg, 0, 0, 0, a.result = self->fn(a.wParam, a.lParam))
#define ON_REGISTERED_MESSAGE(var, fn) ON_MESSAGE(var, fn)

// Window messages with their cracked arguments.
#define ON_WM_CREATE() \
  QV_MSG_ENTRY(WM_CREATE, 0, 0, 0, a.result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(a.lParam)))
#define ON_WM_DESTROY() QV_MSG_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy())
#define ON_WM_NCDESTROY() QV_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, self->OnNcDestroy())
#define ON_WM_CLOSE() QV_MSG_ENTRY(WM_CLOSE, 0, 0, 0, self->OnClose())
#define ON_WM_PAINT() QV_MSG_ENTRY(WM_PAINT, 0, 0, 0, self->OnPaint())
#define ON_WM_ERASEBKGND() \
  QV_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, a.result = self->OnEraseBkgnd(reinterpret_cast<CDC*>(a.wParam)))
#define ON_WM_TIMER() QV_MSG_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer(static_cast<UINT_PTR>(a.wParam)))
#define ON_WM_SIZE() \
  QV_MSG_ENTRY(WM_SIZE, 0, 0, 0, self->OnSize(static_cast<UINT>(a.wParam), LOWORD(a.lParam), HIWORD(a.lParam)))
#define ON_WM_MOVE() \
  QV_MSG_ENTRY(WM_MOVE, 0, 0, 0, self->OnMove(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam))))
#define ON_WM_SETFOCUS() QV_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(a.wParam))))
#define ON_WM_KILLFOCUS() QV_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(a.wParam))))
#define ON_WM_CHAR() \
  QV_MSG_ENTRY(WM_CHAR, 0, 0, 0, self->OnChar(static_cast<UINT>(a.wParam), LOWORD(a.lParam), HIWORD(a.lParam)))
#define ON_WM_KEYDOWN() \
  QV_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, self->OnKeyDown(static_cast<UINT>(a.wParam), LOWORD(a.lParam), HIWORD(a.lParam)))
#define ON_WM_KEYUP() \
  QV_MSG_ENTRY(WM_KEYUP, 0, 0, 0, self->OnKeyUp(static_cast<UINT>(a.wParam), LOWORD(a.lParam), HIWORD(a.lParam)))
#define QV_MOUSE_ENTRY(msg, fn) \
  QV_MSG_ENTRY(msg, 0, 0, 0, self->fn(static_cast<UINT>(a.wParam), CPoint(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam)))))
#define ON_WM_LBUTTONDOWN() QV_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() QV_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() QV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() QV_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() QV_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() QV_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MOUSEMOVE() QV_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEWHEEL()                                                                      \
  QV_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                         \
               a.result = self->OnMouseWheel(LOWORD(a.wParam), static_cast<short>(HIWORD(a.wParam)), \
                                             CPoint(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam)))))
#define ON_WM_MOUSEHWHEEL()                                                                 \
  QV_MSG_ENTRY(WM_MOUSEHWHEEL, 0, 0, 0,                                                    \
               self->OnMouseHWheel(LOWORD(a.wParam), static_cast<short>(HIWORD(a.wParam)), \
                                   CPoint(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam)))))
#define ON_WM_SETCURSOR()                                                                    \
  QV_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                       \
               a.result = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(a.wParam)), \
                                            LOWORD(a.lParam), HIWORD(a.lParam)))
#define ON_WM_SYSCOMMAND() QV_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, self->OnSysCommand(static_cast<UINT>(a.wParam), a.lParam))
#define QV_SCROLL_ENTRY(msg, fn)                                                           \
  QV_MSG_ENTRY(msg, 0, 0, 0,                                                               \
               self->fn(LOWORD(a.wParam), static_cast<short>(HIWORD(a.wParam)),            \
                        reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(a.lParam)))))
#define ON_WM_VSCROLL() QV_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() QV_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_QUERYDRAGICON() QV_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, a.result = reinterpret_cast<LRESULT>(self->OnQueryDragIcon()))
#define ON_WM_PALETTECHANGED() \
  QV_MSG_ENTRY(WM_PALETTECHANGED, 0, 0, 0, self->OnPaletteChanged(CWnd::FromHandle(reinterpret_cast<HWND>(a.wParam))))
#define ON_WM_QUERYNEWPALETTE() QV_MSG_ENTRY(WM_QUERYNEWPALETTE, 0, 0, 0, a.result = self->OnQueryNewPalette())
#define ON_WM_SHOWWINDOW() \
  QV_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, self->OnShowWindow(static_cast<BOOL>(a.wParam), static_cast<UINT>(a.lParam)))
#define ON_WM_GETMINMAXINFO() \
  QV_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(a.lParam)))
#define ON_WM_CONTEXTMENU()                                                                       \
  QV_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0,                                                          \
               self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(a.wParam)),           \
                                   CPoint(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam)))))
#define ON_WM_GETDLGCODE() QV_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, a.result = self->OnGetDlgCode())
// The WM_CTLCOLOR family shares one entry; the kind is the offset from CTLCOLOR_MSGBOX.
#define ON_WM_CTLCOLOR()                                                                        \
  QV_MSG_ENTRY(WM_CTLCOLORSTATIC, 0, 0, 0, a.result = reinterpret_cast<LRESULT>(self->OnCtlColor( \
      reinterpret_cast<CDC*>(a.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(a.lParam)), a.message - 0x0132)))
#define ON_WM_NCHITTEST()                                                                      \
  QV_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0,                                                          \
               a.result = self->OnNcHitTest(CPoint(static_cast<short>(LOWORD(a.lParam)), static_cast<short>(HIWORD(a.lParam)))))
#define ON_WM_DRAWITEM() \
  QV_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, self->OnDrawItem(static_cast<int>(a.wParam), reinterpret_cast<DRAWITEMSTRUCT*>(a.lParam)))
// An owner-drawn control draws itself: its DrawItem gets the reflected WM_DRAWITEM.
#define ON_WM_DRAWITEM_REFLECT() \
  QV_MSG_ENTRY(REFLECTED_MESSAGE_BASE + WM_DRAWITEM, 0, 0, 0xFFFF, self->DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(a.lParam)))

// Notifications reflected to the control that sent them (its own map handles them).
#define ON_CONTROL_REFLECT(code, fn) QV_MSG_ENTRY(REFLECTED_MESSAGE_BASE + WM_COMMAND, code, 0, 0xFFFF, self->fn())
#define ON_CONTROL_REFLECT_EX(code, fn)                                                          \
  {REFLECTED_MESSAGE_BASE + WM_COMMAND, code, 0, 0xFFFF,                                               \
   [](CCmdTarget* t, AFX_MSGARGS&) -> bool { return static_cast<ThisClass*>(t)->fn() != 0; }},
#define ON_NOTIFY_REFLECT(code, fn)                                                                \
  QV_MSG_ENTRY(REFLECTED_MESSAGE_BASE + WM_NOTIFY, static_cast<int>(code), 0, 0xFFFF,                      \
               self->fn(static_cast<NMHDR*>(a.extra), &a.result))
#define ON_WM_CTLCOLOR_REFLECT()                                                                  \
  QV_MSG_ENTRY(REFLECTED_MESSAGE_BASE + WM_CTLCOLORSTATIC, 0, 0, 0xFFFF,                                 \
               a.result = reinterpret_cast<LRESULT>(self->CtlColor(reinterpret_cast<CDC*>(a.wParam), a.message - 0x0132)))
#define ON_WM_INITMENUPOPUP()                                                             \
  QV_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0,                                                \
               self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(a.wParam)), \
                                     LOWORD(a.lParam), HIWORD(a.lParam) != 0))
#define ON_WM_ACTIVATE()                                                                  \
  QV_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0,                                                     \
               self->OnActivate(LOWORD(a.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(a.lParam)), \
                                HIWORD(a.wParam) != 0))

constexpr UINT WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
constexpr UINT CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3,
               CTLCOLOR_DLG = 4, CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6;

// ---------------------------------------------------------------------------

class CCmdTarget : public CObject {
public:
  // Looks for a handler of a command (or its CN_UPDATE_COMMAND_UI) in the map.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
  // Finds the entry for a message (code and id only matter for WM_COMMAND/WM_NOTIFY).
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, int code, UINT id) const;
};

// The wait cursor for the life of the object.
class CWaitCursor {
public:
  CWaitCursor();
  ~CWaitCursor();
  void Restore() {}
};
// How many wait cursors are shown now (tests look at it).
int WaitCursorDepth();

// CCmdUI: the state a command's user interface (menu item, button) receives.
class CCmdUI {
public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  CWnd* m_pOther = nullptr;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);
  virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
  virtual void SetText(const char* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Routes the update through target; TRUE when a handler ran.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

// ---------------------------------------------------------------------------

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
public:
  CWnd() = default;
  explicit CWnd(HWND h) : m_hWnd(h) {}
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }
  bool operator==(const CWnd& o) const { return m_hWnd == o.m_hWnd; }

  // The object that receives the window's messages, else a temporary wrapper.
  static CWnd* FromHandle(HWND h);
  static CWnd* FromHandlePermanent(HWND h);
  BOOL Attach(HWND h);
  HWND Detach();
  BOOL SubclassWindow(HWND h);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

  // Creation and destruction. The class name picks the control kind
  // ("Edit", "Button", "Static", "ComboBox", "ListBox", "msctls_progress32", ...).
  virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
  BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, int x,
                int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow() {}
  virtual void PostNcDestroy() {}

  // Identity and relations.
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwner);
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* ChildWindowFromPoint(POINT point) const;

  // Text.
  void SetWindowText(const char* lpszString);
  int GetWindowText(char* lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int nID, const char* lpszString);
  int GetDlgItemText(int nID, char* lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;

  // Buttons by id.
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

  // Style and state.
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  // A top-level window's icon, big (title bar, task switcher) or small.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  BOOL IsZoomed() const;
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);

  // Focus and activation.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  static CWnd* GetForegroundWindow() { return GetActiveWindow(); }
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  void BringWindowToTop() {}
  CWnd* GetLastActivePopup() const;

  // Geometry. Rectangles of children are in the parent's client coordinates;
  // GetWindowRect and the screen mappings use screen coordinates.
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(const RECT* lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetClientRect(RECT* lpRect) const;
  void GetWindowRect(RECT* lpRect) const;
  void ScreenToClient(POINT* lpPoint) const;
  void ScreenToClient(RECT* lpRect) const;
  void ClientToScreen(POINT* lpPoint) const;
  void ClientToScreen(RECT* lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, RECT* lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, POINT* lpPoint, UINT nCount) const;
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  // Dialog units of this window's font to pixels.
  void MapDialogRect(RECT* lpRect) const;

  // Painting.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
  // Scrolls the client area (or lpRect) by the amounts: it is painted again.
  void ScrollWindow(int xAmount, int yAmount, const RECT* lpRect = nullptr, const RECT* lpClipRect = nullptr);
  void ValidateRect(const RECT*) {}
  void UpdateWindow();
  BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void SetRedraw(BOOL bRedraw = TRUE);
  CDC* GetDC();
  CDC* GetWindowDC() { return GetDC(); }
  int ReleaseDC(CDC* pDC);

  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;

  // The window's own scroll bars (SB_HORZ, SB_VERT) or, for a scroll bar, itself (SB_CTL).
  BOOL SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask = SIF_ALL);
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  int GetScrollPos(int nBar) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
  int GetScrollLimit(int nBar);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);

  // Menus.
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* pMenu);
  void DrawMenuBar() {}
  CMenu* GetSystemMenu(BOOL bRevert) const;

  // Timers.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
  int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = 0);

  // Dialog data exchange (dialogs override DoDataExchange).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(class CDataExchange*) {}

  // The window procedure: message map first, then the window kind's default.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // A notification the parent reflected back (WM_COMMAND, WM_NOTIFY, the
  // WM_CTLCOLOR family): TRUE when this control's own map handled it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Offers a message to this window and its parents up to the top level.
  static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  // Runs the current message's default handling.
  LRESULT Default();
  // Modal loop of this window (dialogs and message boxes run on it).
  virtual int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  // Default handling of the messages that handlers pass on.
  afx_msg int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
  afx_msg void OnDestroy() { Default(); }
  afx_msg void OnNcDestroy();
  afx_msg void OnClose() { Default(); }
  afx_msg void OnPaint() { Default(); }
  afx_msg BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
  afx_msg void OnTimer(UINT_PTR) { Default(); }
  afx_msg void OnSize(UINT, int, int) { Default(); }
  afx_msg void OnMove(int, int) { Default(); }
  afx_msg void OnSetFocus(CWnd*) { Default(); }
  afx_msg void OnKillFocus(CWnd*) { Default(); }
  afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
  afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
  afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonDblClk(UINT, CPoint) { Default(); }
  afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
  afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
  afx_msg void OnMouseHWheel(UINT, short, CPoint) { Default(); }
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
  afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
  afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
  afx_msg void OnPaletteChanged(CWnd*) { Default(); }
  afx_msg BOOL OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
  afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
  afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
  afx_msg UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
  afx_msg void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);
  afx_msg void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
  afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }

  // The window positions used by SetWindowPos.
  static const CWnd wndTop, wndBottom, wndTopMost, wndNoTopMost;

  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override;

  // Modal state, as the framework keeps it.
  int m_nModalResult = 0;
  UINT m_nFlags = 0;

private:
  const MSG* m_pCurrentMsg = nullptr;
  bool* m_pDeleted = nullptr;  // set by the destructor for the innermost WindowProc
  bool m_bTemporary = false;
  friend struct WindowState;
  friend CWnd* TemporaryWrapper(HWND);
};

constexpr UINT WF_CONTINUEMODAL = 0x0001, WF_MODALLOOP = 0x0002;

// ---------------------------------------------------------------------------
// Free functions of the window layer.

BOOL IsWindow(HWND h);
// Whether the window's object has a handler of its own for the message in its message map.
bool HandlesMessage(HWND h, UINT message);
// Every window that exists, in no particular order.
std::vector<HWND> AllWindows();
// The top-level windows that are not being destroyed, in no particular order.
std::vector<HWND> TopLevelWindows();
// Widths of the frame, caption, menu bar and the window's own scroll bars
// around the client area (left, top, right, bottom), from the window's style.
CRect NonClientEdges(HWND h);
// Windows that draw themselves and dialogs show their own scroll bars
// (WS_VSCROLL, WS_HSCROLL); controls with bars of their own draw those.
bool HasOwnScrollBars(HWND h);
// The room the window's own scroll bars take on the right and at the bottom.
CRect ScrollBarEdges(HWND h);
BOOL DestroyWindow(HWND h);
LRESULT SendMessage(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The kind's own behaviour for a message (what DefWindowProc does).
LRESULT DefaultWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DispatchMessage(const MSG* msg);
// Delivers one input message as the message loop would: PreTranslateMessage
// of the window and its parents first, then the window itself.
void DeliverInput(MSG msg);
// Sends a control's notification to its parent as WM_COMMAND.
void NotifyParent(HWND control, int code);
// Dispatches every posted message, including those posted meanwhile.
void PumpPostedMessages();
bool HasPostedMessages();
void PostQuitMessage(int exitCode);
// The exit code of a WM_QUIT that was pumped, -1 when none; clears it.
int TakeQuitCode();
// Drops posted messages and timers (between tests).
void ResetMessageQueue();

HWND GetFocusWindow();
HWND SetFocusWindow(HWND h);
// Tab order: the next control with WS_TABSTOP that is visible and enabled.
HWND NextTabStop(HWND dialog, HWND from, bool previous);
// The control whose text marks the letter with '&' ("&Name"), searched in tab
// order after from and round, skipping hidden and disabled ones; nullptr when none.
HWND FindMnemonic(HWND dialog, HWND from, char letter);
// The control with the id among all descendants of a dialog (pages included).
HWND FindDescendant(HWND root, UINT id);
HWND TopLevelOf(HWND h);
// Keys that the user holds down (GetKeyState looks here).
short GetKeyState(int vk);
short GetAsyncKeyState(int vk);
void SetKeyHeld(int vk, bool held);
BOOL GetCursorPos(POINT* p);
void SetCursorPosition(POINT p);

LONG_PTR GetWindowLong(HWND h, int index);
LONG_PTR SetWindowLong(HWND h, int index, LONG_PTR value);
#define GetWindowLongPtr GetWindowLong
#define SetWindowLongPtr SetWindowLong
BOOL EnableWindow(HWND h, BOOL enable);
BOOL ShowWindow(HWND h, int cmd);
BOOL IsWindowVisible(HWND h);
BOOL IsWindowEnabled(HWND h);
BOOL SetWindowText(HWND h, const char* text);
int GetWindowText(HWND h, char* buffer, int max);
HWND GetParent(HWND h);
HWND GetDlgItem(HWND h, int id);
int GetDlgCtrlID(HWND h);
BOOL MessageBeepIfAllowed(UINT type);
// The screen's working area, in pixels.
CRect ScreenWorkArea();
int GetSystemMetrics(int index);
constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
              SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CXICON = 11,
              SM_CYICON = 12, SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17,
              SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXSMICON = 49, SM_CYSMICON = 50;

// Timers: due times follow GetTickCount, so tests drive them with the test clock.
UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND h, UINT_PTR id);
// Milliseconds until the next timer is due (-1: none).
int64_t NextTimerDue();
// Delivers WM_TIMER (or calls the timer's procedure) for every timer now due.
void FireDueTimers();
// Moves the test clock forward, firing timers and posted messages on the way.
void RunFor(uint32_t milliseconds);

// Dialog base units (average character width and height) of a font in
// points and face, as the window system measures them.
CSize DialogBaseUnits(int pointSize, const char* face);

// The CWnd objects made for windows that no object was attached to.
CWnd* TemporaryWrapper(HWND h);

// The active top-level window (the modal one while a dialog runs).
HWND GetActiveWindowHandle();
void SetActiveWindowHandle(HWND h);
// Windows to repaint: WM_PAINT for every visible window that was invalidated.
void PaintInvalidWindows();

// Faults a test must see: a control missing from its template, a script that
// uses a control a user could not reach, a dialog nobody expected.
void ReportWindowFault(const CString& text);
std::vector<CString>& RecordedWindowFaults();
