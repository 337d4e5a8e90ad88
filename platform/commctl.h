// The common controls: progress bar, spin button, scroll bar, tab control,
// tool tips, list control, month calendar, image list.
#pragma once
#include <memory>

#include "platform/useraction.h"
#include "platform/window.h"

// The windows (tool tips, pop-ups) a window owns.
std::vector<HWND> OwnedWindows(HWND owner);

// The NMHDR comes first so that a handler given an NMHDR pointer can cast it to the full
// structure; keep it there. The same holds for the other NM structures below.
struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;
  int iDelta = 0;
};

// The mask says which of the other fields count in a call. It starts at 0, so a caller must set
// the matching TCIF bit for each field it fills in or wants back.
struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0, dwStateMask = 0;
  char* pszText = nullptr;
  // Size of the caller's buffer at pszText when text is read back; it has no part in setting text.
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};
constexpr UINT TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_PARAM = 0x8;
constexpr UINT TCM_FIRST = 0x1300;
// Each message is an offset in decimal from TCM_FIRST, so TCM_ADJUSTRECT is 0x1300 + 40 = 0x1328.
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4, TCM_GETITEM = TCM_FIRST + 5, TCM_SETITEM = TCM_FIRST + 6,
               TCM_INSERTITEM = TCM_FIRST + 7, TCM_DELETEITEM = TCM_FIRST + 8, TCM_DELETEALLITEMS = TCM_FIRST + 9,
               TCM_GETITEMRECT = TCM_FIRST + 10, TCM_GETCURSEL = TCM_FIRST + 11, TCM_SETCURSEL = TCM_FIRST + 12,
               TCM_ADJUSTRECT = TCM_FIRST + 40, TCM_SETMINTABWIDTH = TCM_FIRST + 49;

struct TOOLINFO {
  UINT cbSize = sizeof(TOOLINFO);
  UINT uFlags = 0;
  HWND hwnd = nullptr;
  // With TTF_IDISHWND set this holds a window handle, otherwise a plain number chosen by the
  // caller, hence the pointer-sized type.
  UINT_PTR uId = 0;
  RECT rect;
  HINSTANCE hinst = nullptr;
  char* lpszText = nullptr;
  LPARAM lParam = 0;
};
constexpr UINT TTF_IDISHWND = 0x1, TTF_CENTERTIP = 0x2, TTF_SUBCLASS = 0x10;
// These are selectors, not bits: pass one at a time to the tool tip's delay calls.
constexpr DWORD TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3;

constexpr int LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2;
// The state image mask covers bits 12 to 15, which hold a small number rather than separate flags:
// image 2 is stored as 0x2000.
constexpr UINT LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVNI_ALL = 0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2;
constexpr DWORD LVS_EX_GRIDLINES = 0x1, LVS_EX_CHECKBOXES = 0x4, LVS_EX_FULLROWSELECT = 0x20;
// To see what happened to a row, compare the two states: it was just selected if LVIS_SELECTED is
// in uNewState but not in uOldState.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0, uOldState = 0, uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
constexpr UINT LVIF_STATE = 0x8;
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

struct NMSELCHANGE {
  NMHDR nmhdr;
  SYSTEMTIME stSelStart, stSelEnd;
};
// Consecutive region numbers for SetColor and GetColor, not flags to be combined.
constexpr int MCSC_BACKGROUND = 0, MCSC_TEXT = 1, MCSC_TITLEBK = 2, MCSC_TITLETEXT = 3, MCSC_MONTHBK = 4,
              MCSC_TRAILINGTEXT = 5;

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Both shorts widen to int without loss, so this form shares one path with SetRange32; ranges
  // beyond -32768 to 32767 need that one.
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const;
  int SetPos(int nPos);
  int GetPos() const;
  int OffsetPos(int nPos);
  int SetStep(int nStep);
  int StepIt();
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int nPos);
  int GetPos() const;
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetScrollPos() const;
  int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
  void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  BOOL SetScrollInfo(SCROLLINFO* lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(SCROLLINFO* lpScrollInfo, UINT nMask = SIF_ALL);
  int GetScrollLimit();
  void ShowScrollBar(BOOL bShow = TRUE) { ShowWindow(bShow ? SW_SHOW : SW_HIDE); }
  // Only the value 3 disables the control. 0, 1 and 2 all enable the whole window, and the result
  // is whatever EnableWindow returns.
  BOOL EnableScrollBar(UINT nArrowFlags = 0) { return EnableWindow(nArrowFlags != 3); }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // A bare nullptr as second argument fits both overloads and does not compile; cast it to the
  // type meant.
  int InsertItem(int nItem, const char* lpszItem);
  int InsertItem(int nItem, TCITEM* pTabCtrlItem);
  BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
  BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int nItem);
  BOOL GetItemRect(int nItem, RECT* lpRect) const;
  int SetMinTabWidth(int cx);
  // bLarger: from a display rectangle to the window; otherwise the other way.
  void AdjustRect(BOOL bLarger, RECT* lpRect);
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  void Activate(BOOL bActivate);
  BOOL AddTool(CWnd* pWnd, const char* lpszText, const RECT* lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  BOOL AddTool(CWnd* pWnd, UINT nIDText, const RECT* lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  // A tool is named by its window and id together, so pass the same pair that AddTool was given;
  // the default 0 matches a tool added without an id.
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(const char* lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  int GetToolCount() const;
  void SetDelayTime(UINT nDelay);
  // The selector comes first and the time second, as in SetDelayTime(TTDT_INITIAL, 500). With a
  // single argument the other overload is chosen and the number is the delay itself.
  void SetDelayTime(DWORD dwDuration, int iTime);
  int GetDelayTime(DWORD dwDuration) const;
  int SetMaxTipWidth(int iWidth);
  void RelayEvent(MSG* lpMsg);
  void Pop();
};

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int InsertColumn(int nCol, const char* lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                   int nSubItem = -1);
  BOOL DeleteColumn(int nCol);
  int GetColumnWidth(int nCol) const;
  BOOL SetColumnWidth(int nCol, int cx);
  // Sets the text of the first column only; the rest of the row goes in through SetItemText with
  // subitems 1 and up, using the index returned here.
  int InsertItem(int nItem, const char* lpszItem);
  BOOL SetItemText(int nItem, int nSubItem, const char* lpszText);
  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemCount() const;
  // Later rows move down by one index, so a loop that deletes several rows should run from the
  // last to the first.
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  BOOL SetItemData(int nItem, DWORD_PTR dwData);
  DWORD_PTR GetItemData(int nItem) const;
  // Only the bits in nMask change: nState 0 with nMask LVIS_SELECTED deselects the row and leaves
  // its focus alone.
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const;
  // Start with -1 and feed each result back in to walk the matching rows; -1 as a result ends the
  // walk.
  int GetNextItem(int nItem, int nFlags) const;
  UINT GetSelectedCount() const;
  BOOL GetCheck(int nItem) const;
  BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
  // The value is the complete new set, so to add one style combine it with GetExtendedStyle()
  // first.
  DWORD SetExtendedStyle(DWORD dwNewStyle);
  DWORD GetExtendedStyle() const;
  BOOL EnsureVisible(int nItem, BOOL bPartialOK);
  // The callback receives the item data of two rows, not their indexes, and dwData as its third
  // argument. Give the rows their data with SetItemData before sorting.
  BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
};

class CMonthCalCtrl : public CWnd {
  DECLARE_DYNAMIC(CMonthCalCtrl)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL SetCurSel(const SYSTEMTIME* pDateTime);
  BOOL GetCurSel(SYSTEMTIME* pDateTime) const;
  BOOL GetMinReqRect(RECT* pRect) const;
  COLORREF SetColor(int nRegion, COLORREF ref);
  COLORREF GetColor(int nRegion) const;
};

// Images of one size in a row, as the toolbar keeps them.
class CImageList : public CObject {
public:
  ~CImageList() override;
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  int Add(class CBitmap* pbmImage, class CBitmap* pbmMask);
  // A literal 0 as second argument is ambiguous with the mask bitmap overload; pass a typed
  // COLORREF for black.
  int Add(class CBitmap* pbmImage, COLORREF crMask);
  int GetImageCount() const { return count_; }
  CSize GetImageSize() const { return size_; }
  BOOL DeleteImageList();
  // Hands out the stored handle itself, not a duplicate; it is null while there is no strip.
  HGDIOBJ GetSafeHandle() const { return strip_; }

private:
  // Size of a single image, not of the strip: with 16-pixel-wide images, index 2 starts at x = 32.
  CSize size_;
  int count_ = 0;
  HGDIOBJ strip_ = nullptr;  // every image side by side
};
// ILC_MASK is a bit to add to one colour depth, as in 0x18 | 0x1 = 0x19. The depths are numbers
// that share bits (0x18 contains 0x8), so compare the whole depth instead of testing for
// ILC_COLOR8.
constexpr UINT ILC_MASK = 0x1, ILC_COLOR = 0, ILC_COLOR8 = 0x8, ILC_COLOR24 = 0x18, ILC_COLOR32 = 0x20;
