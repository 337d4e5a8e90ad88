// The standard controls: thin wrappers that send their window's messages.
#pragma once
#include "platform/window.h"

// Text, selection, limit and undo state belong to the window, and the class declares no data of
// its own. Character positions count from 0, and a selection's end is the position just after its
// last character.
class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  DWORD GetSel() const;
  // Replaces the selection, or inserts at the caret when nothing is selected. Pass TRUE for
  // bCanUndo if the user should be able to reverse it.
  void ReplaceSel(const char* lpszNewText, BOOL bCanUndo = FALSE);
  void LimitText(int nChars = 0);
  void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  void SetPasswordChar(char ch);
  char GetPasswordChar() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  int GetLineCount() const;
  // For these queries the default of -1 refers to the line with the caret, or to the start of the
  // selection if there is one.
  int LineIndex(int nLine = -1) const;
  int LineLength(int nLine = -1) const;
  int LineFromChar(int nIndex = -1) const;
  int GetLine(int nIndex, char* lpszBuffer, int nMaxLength) const;
  int GetFirstVisibleLine() const;
  BOOL SetTabStops(int cxEachStop);
  BOOL CanUndo() const;
  BOOL Undo();
  void EmptyUndoBuffer();
  void Clear();
  void Copy();
  void Cut();
  void Paste();
};

// Covers push buttons, check boxes and radio buttons alike; the style given to Create decides
// which one appears and whether the check state means anything.
class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(const char* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCheck() const;
  void SetCheck(int nCheck);
  UINT GetState() const;
  void SetState(BOOL bHighlight);
  // Returns the BS_ part of the window style only. Use GetStyle for the WS_ flags.
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  // The control displays the handle but the caller stays responsible for it: keep it valid while
  // shown and release it after replacing it.
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
};

// A label or picture. Its style must match its content: SS_BITMAP for SetBitmap and SS_ICON for
// SetIcon.
class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  // The default id suits labels that are never looked up. Give a real id to one that must be found
  // through its parent, as several labels may share 0xFFFF.
  BOOL Create(const char* lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
};

// Combines a list, addressed by item index, with a selection field that may be editable. The
// edit-related calls, such as LimitText and SetEditSel, matter only for styles that have an edit
// field.
class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  // Only the pointer's value is stored with the item. The code that set it must free the object
  // before the item is deleted or the content reset. On a bad index the result is an all-ones
  // pointer, not null, so a null test does not catch it.
  void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
  int SetItemDataPtr(int nIndex, void* p) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(p)); }
  int GetLBText(int nIndex, char* lpszText) const;
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBTextLen(int nIndex) const;
  int AddString(const char* lpszString);
  int InsertString(int nIndex, const char* lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  // Case-insensitive prefix search after nStartAfter (-1: from the top), wrapping round.
  int FindString(int nStartAfter, const char* lpszString) const;
  // Matches the whole text, still ignoring case, where FindString accepts a prefix: "Red" finds
  // "red" but not "Redwood".
  int FindStringExact(int nIndexStart, const char* lpszFind) const;
  // Searches like FindString and also selects the match; without one it returns CB_ERR and the
  // selection stays as it was.
  int SelectString(int nStartAfter, const char* lpszString);
  void ShowDropDown(BOOL bShowIt = TRUE);
  BOOL GetDroppedState() const;
  void GetDroppedControlRect(RECT* lprect) const;
  int SetDroppedWidth(UINT nWidth);
  int GetDroppedWidth() const;
  BOOL LimitText(int nMaxChars);
  DWORD GetEditSel() const;
  BOOL SetEditSel(int nStartChar, int nEndChar);
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetItemHeight(int nIndex) const;
  int SetExtendedUI(BOOL bExtended = TRUE);
  void Clear();
  void Copy();
  void Cut();
  void Paste();
};

// Single-selection lists use GetCurSel and SetCurSel; multiple-selection lists use GetSel, SetSel,
// SelItemRange and GetSelItems. The wrong family for the list's style yields LB_ERR, so choose by
// style.
class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
public:
  using CWnd::Create;  // the generic form stays callable beside this one
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int GetSel(int nIndex) const;
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, int* rgIndex) const;
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  // In a multiple-selection list the caret is the item with the focus rectangle, which need not be
  // selected.
  int GetCaretIndex() const;
  int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
  // The anchor is where an extended selection starts; the range runs from there to the caret.
  int GetAnchorIndex() const;
  void SetAnchorIndex(int nIndex);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  // The same ownership and error rules apply as for the combo box: the list never frees the
  // object, and a failed lookup is not null.
  void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
  int SetItemDataPtr(int nIndex, void* p) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(p)); }
  int GetText(int nIndex, char* lpszBuffer) const;
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  int AddString(const char* lpszItem);
  int InsertString(int nIndex, const char* lpszItem);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int FindString(int nStartAfter, const char* lpszItem) const;
  int FindStringExact(int nIndexStart, const char* lpszFind) const;
  int SelectString(int nStartAfter, const char* lpszItem);
  // Tab stops in dialog units: none (every 32), one distance, or a list.
  void SetTabStops();
  // A single argument picks this overload; a count with an array picks the next one. The list
  // needs the LBS_USETABSTOPS style for either to take effect.
  BOOL SetTabStops(const int& cxEachStop);
  BOOL SetTabStops(int nTabStops, const int* rgTabStops);
  int GetItemRect(int nIndex, RECT* lpRect) const;
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetItemHeight(int nIndex) const;
  // The scrollable width in pixels. The list does not measure its items, so the caller must raise
  // this when longer text is added.
  void SetHorizontalExtent(int cxExtent);
  // Applies to LBS_MULTICOLUMN lists, in pixels, and to all columns at once.
  void SetColumnWidth(int cxWidth);
  // The item under a point in client coordinates; bOutside is set when none is.
  UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
};
