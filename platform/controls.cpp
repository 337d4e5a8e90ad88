/*
 * Turns method calls on the control classes into messages sent synchronously to m_hWnd, and finds
 * or makes the CWnd object for a bare window handle. The control classes keep no copy of text,
 * selection or items, so a getter reports what the window answers at that moment. Create comes
 * first: it hands the window class name to CWnd::Create, and the other calls need the resulting
 * handle. Arguments travel through two small cast helpers, and results are cast back from the
 * message result, so errors reach the caller as the message's own negative codes.
 */
#include "platform/controls.h"

#include <algorithm>
#include <memory>

#include "platform/commctl.h"
#include "platform/window_state.h"

// Each line pairs with the DECLARE_DYNAMIC in the class body and names CWnd as the base, which is
// what run-time class checks such as IsKindOf walk through. A new control class needs both halves.
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CWnd* TemporaryWrapper(HWND h) {
  // The handle is tested before anything is read through it, because the lines below dereference
  // it.
  if (!IsWindow(h)) return nullptr;
  // The wrapper is made on first request and kept in the window's state, so later calls for the
  // same handle return the same object.
  if (!h->wrapper) {
    const WindowKindTraits& traits = TraitsOf(h->kind);
    // A kind with its own factory gets the matching class, so a caller can cast the result to that
    // class; a kind without one gets a plain CWnd.
    std::unique_ptr<CWnd> w = traits.makeWrapper ? traits.makeWrapper() : std::make_unique<CWnd>();
    w->m_hWnd = h;
    // The window's state takes ownership here. Callers receive a borrowed pointer and must not
    // delete it or keep it beyond the stored wrapper's life.
    h->wrapper = std::move(w);
  }
  return h->wrapper.get();
}

namespace {

// Going through intptr_t keeps the sign: an int of -1 becomes an all-ones WPARAM, and casting that
// back to int gives -1 again. Many of these messages use -1 for "none", "all" or "from the top".
WPARAM W(intptr_t v) { return static_cast<WPARAM>(v); }
// Only the pointer travels in the message, so the text must stay alive until SendMessage returns.
LPARAM L(const char* s) { return reinterpret_cast<LPARAM>(s); }

// An item's text into a CString; combo and list boxes differ only in their
// messages. Empty for an index outside the list.
void ItemText(HWND wnd, UINT lengthMessage, UINT textMessage, int index, CString& text) {
  // The length is asked for first, both to size the buffer and to detect a bad index: LB_ERR and
  // CB_ERR are negative.
  const int n = static_cast<int>(::SendMessage(wnd, lengthMessage, W(index)));
  if (n < 0) {
    text.Empty();
    return;
  }
  ::SendMessage(wnd, textMessage, W(index), reinterpret_cast<LPARAM>(text.GetBuffer(n + 1)));
  // The known length is passed, so no scan for the terminator is needed. For "abc", n is 3,
  // GetBuffer(4) makes room for the text and its null, and this call cuts the string back to 3
  // characters. It also drops the tail of a longer string that was in the CString before.
  text.ReleaseBuffer(n);
}

}  // namespace

// ---------------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // An edit control has no caption at creation, hence the null; its text is set afterwards.
  return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

// EM_SETSEL takes the start in wParam and the end in lParam, which leaves no slot for the scroll
// flag. By the Win32 convention, 0 and -1 select all the text.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  ::SendMessage(m_hWnd, EM_SETSEL, W(nStartChar), nEndChar);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  // The start is in the low word and the end in the high word. The casts to short restore negative
  // values: 0xFFFF0000 unpacks to 0 and -1, the whole text. Positions in this form therefore run
  // only to 32767; use the two-int form beyond that.
  SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  // The message writes DWORDs through the two pointers, so it gets locals of that type instead of
  // the caller's ints. Starting at zero gives defined results even if nothing is written.
  DWORD s = 0, e = 0;
  ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  nStartChar = static_cast<int>(s);
  nEndChar = static_cast<int>(e);
}

// Both ends are packed into one value, start low and end high, with 16 bits each. Longer texts
// need the overload with two references.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL)); }

void CEdit::ReplaceSel(const char* lpszNewText, BOOL bCanUndo) {
  ::SendMessage(m_hWnd, EM_REPLACESEL, W(bCanUndo), L(lpszNewText));
}

void CEdit::LimitText(int nChars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, W(nChars)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETREADONLY, W(bReadOnly))); }
// The cast to unsigned char stops sign extension where char is signed: '\x95' is sent as 0x95, not
// as a value with all its upper bits set.
void CEdit::SetPasswordChar(char ch) { ::SendMessage(m_hWnd, EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch)); }
char CEdit::GetPasswordChar() const { return static_cast<char>(::SendMessage(m_hWnd, EM_GETPASSWORDCHAR)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY)); }
void CEdit::SetModify(BOOL bModified) { ::SendMessage(m_hWnd, EM_SETMODIFY, W(bModified)); }
int CEdit::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT)); }
int CEdit::LineIndex(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, W(nLine))); }
int CEdit::LineLength(int nLine) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, W(nLine))); }
int CEdit::LineFromChar(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, EM_LINEFROMCHAR, W(nIndex))); }

int CEdit::GetLine(int nIndex, char* lpszBuffer, int nMaxLength) const {
  // The first WORD of the buffer carries its capacity to the control, so a buffer under two bytes
  // could not even hold that number.
  if (nMaxLength < 2) return 0;
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  // EM_GETLINE overwrites the capacity with the text and returns the number of characters copied.
  // By its Win32 contract it adds no terminating null, so the caller must end the string at the
  // returned count.
  return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINE, W(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

int CEdit::GetFirstVisibleLine() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE)); }

BOOL CEdit::SetTabStops(int cxEachStop) {
  // A count of 1 means one distance repeated across the line. Passing the address of the parameter
  // works because SendMessage returns before the parameter goes out of scope.
  return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&cxEachStop)));
}

BOOL CEdit::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_UNDO)); }
void CEdit::EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER); }
// WM_CLEAR deletes the selection without touching the clipboard, whereas WM_CUT copies it there
// first.
void CEdit::Clear() { ::SendMessage(m_hWnd, WM_CLEAR); }
void CEdit::Copy() { ::SendMessage(m_hWnd, WM_COPY); }
void CEdit::Cut() { ::SendMessage(m_hWnd, WM_CUT); }
void CEdit::Paste() { ::SendMessage(m_hWnd, WM_PASTE); }

// ---------------------------------------------------------------------------

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, W(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, W(bHighlight)); }
// The button's own style bits share the window style with the WS_ flags, which sit in the high
// word. A style of 0x50010003 gives 0x0003.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { ::SendMessage(m_hWnd, BM_SETSTYLE, nStyle, bRedraw); }

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  // The handle that was shown before comes back, so the caller can release it if it owns it.
  // BM_SETIMAGE takes the image kind in wParam; the icon methods below use the same message with
  // IMAGE_ICON.
  return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CButton::GetBitmap() const { return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP)); }

HICON CButton::SetIcon(HICON hIcon) {
  return reinterpret_cast<HICON>(::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_ICON)); }

// ---------------------------------------------------------------------------

BOOL CStatic::Create(const char* lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP)); }

HICON CStatic::SetIcon(HICON hIcon) {
  // STM_SETICON carries the icon in wParam, unlike STM_SETIMAGE above, which has the kind there
  // and the handle in lParam. The previous icon is returned.
  return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON)); }

// ---------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL)); }
// Passing -1 clears the selection. CB_SETCURSEL then also returns CB_ERR, so that result alone
// does not prove a failure.
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(::SendMessage(m_hWnd, CB_SETCURSEL, W(nSelect))); }
// An error comes back as CB_ERR widened to all ones, which looks the same as a stored value of -1.
// Check the index first where such data is possible.
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, W(nIndex))); }

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(::SendMessage(m_hWnd, CB_SETITEMDATA, W(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CComboBox::GetLBText(int nIndex, char* lpszText) const {
  // The message carries no capacity, so the buffer must hold GetLBTextLen(nIndex) + 1 bytes. The
  // CString overload does that sizing itself.
  return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, W(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  ItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}

int CComboBox::GetLBTextLen(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, W(nIndex))); }
// Use the returned index rather than assuming the end of the list: with CBS_SORT the item lands in
// sorted position.
int CComboBox::AddString(const char* s) { return static_cast<int>(::SendMessage(m_hWnd, CB_ADDSTRING, 0, L(s))); }
// The item goes exactly where asked, even in a sorted box, and an index of -1 appends it.
int CComboBox::InsertString(int nIndex, const char* s) { return static_cast<int>(::SendMessage(m_hWnd, CB_INSERTSTRING, W(nIndex), L(s))); }
// Later items move down by one, so delete from the highest index when removing several. The result
// is the number of items left, or CB_ERR.
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(::SendMessage(m_hWnd, CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT); }
int CComboBox::FindString(int n, const char* s) const { return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRING, W(n), L(s))); }
int CComboBox::FindStringExact(int n, const char* s) const { return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, W(n), L(s))); }
int CComboBox::SelectString(int n, const char* s) { return static_cast<int>(::SendMessage(m_hWnd, CB_SELECTSTRING, W(n), L(s))); }
void CComboBox::ShowDropDown(BOOL bShowIt) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, W(bShowIt)); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(::SendMessage(m_hWnd, CB_GETDROPPEDSTATE)); }
void CComboBox::GetDroppedControlRect(RECT* r) const { ::SendMessage(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(r)); }
int CComboBox::SetDroppedWidth(UINT nWidth) { return static_cast<int>(::SendMessage(m_hWnd, CB_SETDROPPEDWIDTH, nWidth)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETDROPPEDWIDTH)); }
BOOL CComboBox::LimitText(int nMaxChars) { return static_cast<BOOL>(::SendMessage(m_hWnd, CB_LIMITTEXT, W(nMaxChars))); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, CB_GETEDITSEL)); }

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  // Unlike EM_SETSEL, CB_SETEDITSEL wants both ends packed into lParam. The WORD casts keep a
  // negative end from spilling into the other half: 0 and -1 pack as 0xFFFF0000.
  return static_cast<BOOL>(::SendMessage(m_hWnd, CB_SETEDITSEL, 0, MAKELONG(static_cast<WORD>(nStartChar), static_cast<WORD>(nEndChar))));
}

// In Win32, index -1 means the selection field and other values the list rows, so one call does
// not size both.
int CComboBox::SetItemHeight(int nIndex, UINT cy) { return static_cast<int>(::SendMessage(m_hWnd, CB_SETITEMHEIGHT, W(nIndex), cy)); }
int CComboBox::GetItemHeight(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETITEMHEIGHT, W(nIndex))); }
int CComboBox::SetExtendedUI(BOOL bExtended) { return static_cast<int>(::SendMessage(m_hWnd, CB_SETEXTENDEDUI, W(bExtended))); }
void CComboBox::Clear() { ::SendMessage(m_hWnd, WM_CLEAR); }
void CComboBox::Copy() { ::SendMessage(m_hWnd, WM_COPY); }
void CComboBox::Cut() { ::SendMessage(m_hWnd, WM_CUT); }
void CComboBox::Paste() { ::SendMessage(m_hWnd, WM_PASTE); }

// ---------------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETCURSEL, W(nSelect))); }
int CListBox::GetSel(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSEL, W(nIndex))); }
// The message order is the reverse of the method's: the flag goes in wParam and the index in
// lParam. Index -1 applies the flag to every item of a multiple-selection list.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETSEL, W(bSelect), nIndex)); }

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  // Both ends share one 32-bit value, so item numbers above 65535 do not fit.
  return static_cast<int>(::SendMessage(m_hWnd, LB_SELITEMRANGE, W(bSelect),
                                        MAKELONG(static_cast<WORD>(nFirstItem), static_cast<WORD>(nLastItem))));
}

int CListBox::GetSelCount() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELCOUNT)); }

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const {
  // At most nMaxItems indexes are written, so rgIndex needs that much room; GetSelCount gives the
  // number to allocate. Both messages serve multiple-selection lists and return LB_ERR for others.
  return static_cast<int>(::SendMessage(m_hWnd, LB_GETSELITEMS, W(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}

int CListBox::GetTopIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETTOPINDEX, W(nIndex))); }
int CListBox::GetCaretIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETCARETINDEX, W(nIndex), bScroll)); }
int CListBox::GetAnchorIndex() const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETANCHORINDEX)); }
void CListBox::SetAnchorIndex(int nIndex) { ::SendMessage(m_hWnd, LB_SETANCHORINDEX, W(nIndex)); }
DWORD_PTR CListBox::GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, W(nIndex))); }

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(::SendMessage(m_hWnd, LB_SETITEMDATA, W(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::GetText(int nIndex, char* lpszBuffer) const {
  // As with the combo box, the caller must provide GetTextLen(nIndex) + 1 bytes, since the control
  // is not told the buffer's size.
  return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXT, W(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

void CListBox::GetText(int nIndex, CString& rString) const {
  ItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString);
}

int CListBox::GetTextLen(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXTLEN, W(nIndex))); }
int CListBox::AddString(const char* s) { return static_cast<int>(::SendMessage(m_hWnd, LB_ADDSTRING, 0, L(s))); }
int CListBox::InsertString(int nIndex, const char* s) { return static_cast<int>(::SendMessage(m_hWnd, LB_INSERTSTRING, W(nIndex), L(s))); }
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(::SendMessage(m_hWnd, LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT); }
int CListBox::FindString(int n, const char* s) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRING, W(n), L(s))); }
int CListBox::FindStringExact(int n, const char* s) const { return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, W(n), L(s))); }
int CListBox::SelectString(int n, const char* s) { return static_cast<int>(::SendMessage(m_hWnd, LB_SELECTSTRING, W(n), L(s))); }
void CListBox::SetTabStops() { ::SendMessage(m_hWnd, LB_SETTABSTOPS, 0, 0); }

BOOL CListBox::SetTabStops(const int& cxEachStop) {
  // Taking the distance by reference gives an address to send; the control reads one int from it
  // during the call.
  return static_cast<BOOL>(::SendMessage(m_hWnd, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&cxEachStop)));
}

BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops) {
  return static_cast<BOOL>(::SendMessage(m_hWnd, LB_SETTABSTOPS, W(nTabStops), reinterpret_cast<LPARAM>(rgTabStops)));
}

int CListBox::GetItemRect(int nIndex, RECT* lpRect) const {
  return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMRECT, W(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CListBox::SetItemHeight(int nIndex, UINT cy) { return static_cast<int>(::SendMessage(m_hWnd, LB_SETITEMHEIGHT, W(nIndex), cy)); }
int CListBox::GetItemHeight(int nIndex) const { return static_cast<int>(::SendMessage(m_hWnd, LB_GETITEMHEIGHT, W(nIndex))); }
void CListBox::SetHorizontalExtent(int cx) { ::SendMessage(m_hWnd, LB_SETHORIZONTALEXTENT, W(cx)); }
void CListBox::SetColumnWidth(int cx) { ::SendMessage(m_hWnd, LB_SETCOLUMNWIDTH, W(cx)); }

// There are two ways to a result. Multi-column lists compare the point with real item rectangles,
// because rows repeat in each column; single-column lists calculate the row from the height. The
// returned index is never negative, even for an empty list, so callers must check bOutside before
// using it.
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  if (GetStyle() & LBS_MULTICOLUMN) {
    // Items before the top index are scrolled out of view, so the search starts at the first
    // visible one.
    for (int i = GetTopIndex(); i < GetCount(); ++i) {
      CRect item;
      if (GetItemRect(i, &item) != LB_ERR && item.PtInRect(pt)) {
        bOutside = FALSE;
        return static_cast<UINT>(i);
      }
    }
    bOutside = TRUE;
    // Without a hit the last item stands in for the nearest one; max turns the -1 of an empty list
    // into 0.
    return static_cast<UINT>(std::max(0, GetCount() - 1));
  }
  // Item 0 stands for all rows, so the sum below presumes rows of equal height. An error result is
  // negative and is caught by the height test, which also prevents division by zero.
  int height = GetItemHeight(0);
  // With rows of 16, top index 3 and y = 40, this gives 3 + 2 = 5.
  int i = GetTopIndex() + (height > 0 ? pt.y / height : 0);
  // In a list of 5 items, index 5 is past the end, so bOutside is set and the result becomes 4.
  // The separate test for negative y is needed because division truncates towards zero: -5 / 16 is
  // 0 and would look like the top row.
  bOutside = pt.y < 0 || i >= GetCount();
  if (i >= GetCount()) i = GetCount() - 1;
  // An empty list has made i equal to -1 by now; it is raised to 0 before the cast to unsigned.
  return static_cast<UINT>(i < 0 ? 0 : i);
}
