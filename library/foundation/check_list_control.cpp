/*
 * Puts a check list where a placeholder control stands and reports the user's changes to the
 * parent window. The mouse and key handlers first let the list take the input, then
 * CopyCheckToLinked spreads the current item's check, and TellParent comes last. Linking works by
 * equal item data, so items that merely happen to share a value are tied together once Create is
 * given linked.
 */
#include "library/foundation/check_list_control.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCheckListControl, CCheckListBox)

BEGIN_MESSAGE_MAP(CCheckListControl, CCheckListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CCheckListControl::Create(CWnd* parent, UINT id, UINT placeholderId, bool multiColumn, bool sorted,
                               bool singleSelection, bool linked, int inset) {
  CWnd* placeholder = parent ? parent->GetDlgItem(static_cast<int>(placeholderId)) : nullptr;
  if (!placeholder) return FALSE;
  m_bLinked = linked;
  CRect rect;
  placeholder->GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  rect.DeflateRect(inset, inset);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;
  style |= multiColumn ? LBS_MULTICOLUMN | WS_HSCROLL : LBS_USETABSTOPS | WS_VSCROLL;
  if (sorted) style |= LBS_SORT;
  if (!singleSelection) style |= LBS_EXTENDEDSEL;
  return CCheckListBox::Create(style, rect, parent, id);
}

void CCheckListControl::SetColumnWidth(int width) {
  CRect window;
  GetWindowRect(&window);
  int room = window.Width() - 4;
  if (width < 0) {
    // A width of -3 in a window 304 wide gives 300 / 3 = 100 pixels a column.
    width = room / -width;
  } else if (width == 0) {
    CClientDC dc(this);
    // Text is measured in the list's own font, as a fresh device context has another one selected.
    CFont* old = dc.SelectObject(GetFont());
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
      CString text;
      GetText(i, text);
      widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    }
    dc.SelectObject(old);
    // Items wider than the list still get one column.
    int columns = std::max(1, room / (widest * 80 / 100 + 10));
    // For room 300 and a widest text of 150, each column counts as 130, so two columns of 150
    // result. In an empty list the + 10 keeps the divisor above zero.
    width = room / columns;
  }
  m_nColumnWidth = width;
  CCheckListBox::SetColumnWidth(width);
}

void CCheckListControl::OnLButtonDown(UINT nFlags, CPoint point) {
  CCheckListBox::OnLButtonDown(nFlags, point);
  CopyCheckToLinked();
  TellParent();
}

void CCheckListControl::OnLButtonDblClk(UINT, CPoint) {
  Default();
  int current = CurrentItem();
  // A negative check means there is no item to toggle; a non-zero state goes to 0, and 0 goes to
  // 1.
  if (GetCheck(current) >= 0) ChangeCheck(current, GetCheck(current) ? 0 : 1);
  CopyCheckToLinked();
  TellParent();
}

void CCheckListControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CCheckListBox::OnKeyDown(nChar, nRepCnt, nFlags);
  CopyCheckToLinked();
  // Other keys can move the current item, but Space is the one that toggles a check.
  if (nChar == VK_SPACE) TellParent();
}

void CCheckListControl::CopyCheckToLinked() {
  int current = CurrentItem();
  int check = GetCheck(current);
  if (!m_bLinked || check < 0) return;
  DWORD_PTR data = GetItemData(current);
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemData(i) == data) SetCheck(i, check);
}

void CCheckListControl::TellParent() {
  // Posted rather than sent, so the parent handles it after this input handler has returned and
  // the linked checks are set.
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, ID_CHECKLIST_CHANGED);
}
