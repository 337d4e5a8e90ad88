// The check list box: a list box with a check box before each item. An
// item's check lives in its state (CHECK_STATE_MASK), so it moves with the
// item when the list sorts or inserts, and a window system can show it.
#pragma once
#include "platform/controls.h"

constexpr int CLBN_CHKCHANGE = 40;
constexpr UINT CHECK_STATE_MASK = 0x3;

class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)
public:
  // Width of the check box area at the left of an item, in pixels.
  static constexpr int kCheckBoxWidth = 16;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // 0 unchecked, 1 checked; -1 for an item that does not exist.
  int GetCheck(int nIndex) const;
  void SetCheck(int nIndex, int nCheck);

protected:
  // A click on an item's check box toggles it; Space toggles the current
  // item and gives every selected item the same check.
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

  // The item with the caret (the selection of a single-selection list).
  int CurrentItem() const;
  // Sets the check and tells the parent (CLBN_CHKCHANGE).
  void ChangeCheck(int nIndex, int nCheck);
};
