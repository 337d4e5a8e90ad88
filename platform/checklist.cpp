/*
 * Toggles an item's check when its box is clicked or Space is pressed, and reports it to the
 * parent. Both handlers read the old check from the item's state, write the opposite one through
 * SetCheck and then send CLBN_CHKCHANGE. SetCheck alone tells only the window system, so code that
 * sets a check sends the parent no notification.
 */
#include "platform/checklist.h"

#include "platform/window_state.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CListBox::Create(dwStyle | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, pParentWnd, nID);
}

int CCheckListBox::GetCheck(int nIndex) const {
  if (!IsWindow(m_hWnd) || nIndex < 0 || nIndex >= static_cast<int>(m_hWnd->items.size())) return -1;
  return static_cast<int>(m_hWnd->items[static_cast<size_t>(nIndex)].state & CHECK_STATE_MASK);
}

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
  if (GetCheck(nIndex) < 0) return;
  UINT& state = m_hWnd->items[static_cast<size_t>(nIndex)].state;
  state = (state & ~CHECK_STATE_MASK) | (static_cast<UINT>(nCheck) & CHECK_STATE_MASK);
  WindowSystem().WindowChanged(m_hWnd, WCH_CHECK);
}

int CCheckListBox::CurrentItem() const {
  return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? GetCaretIndex() : GetCurSel();
}

void CCheckListBox::ChangeCheck(int nIndex, int nCheck) {
  SetCheck(nIndex, nCheck);
  NotifyParent(m_hWnd, CLBN_CHKCHANGE);
}

void CCheckListBox::OnLButtonDown(UINT, CPoint point) {
  // The default handling of the click runs before the box is toggled, so CLBN_CHKCHANGE comes
  // after it.
  Default();
  BOOL outside = TRUE;
  int index = static_cast<int>(ItemFromPoint(point, outside));
  if (outside) return;
  // The box is at the left of the item, in whichever column it stands.
  CRect item;
  GetItemRect(index, &item);
  const int x = point.x - item.left;
  if (x >= 0 && x < kCheckBoxWidth) ChangeCheck(index, GetCheck(index) ? 0 : 1);
}

void CCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar != VK_SPACE) {
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  int current = CurrentItem();
  if (GetCheck(current) < 0) return;
  int check = GetCheck(current) ? 0 : 1;
  // The new check is the reverse of the current item's: if that is checked and another selected
  // item is not, both end unchecked. The parent hears once for them all.
  for (int i = 0; i < GetCount(); ++i)
    if (i == current || GetSel(i) > 0) SetCheck(i, check);
  NotifyParent(m_hWnd, CLBN_CHKCHANGE);
}
