// A check list made at run time in the place of a placeholder control. It
// tells its dialog of every click, double click and Space with command
// ID_CHECKLIST_CHANGED; linked items (those with the same item data) keep
// the same check.
#pragma once
#include "platform/afxwin.h"
#include "platform/checklist.h"

constexpr UINT ID_CHECKLIST_CHANGED = 16152;

class CCheckListControl : public CCheckListBox {
  DECLARE_DYNAMIC(CCheckListControl)
public:
  // Fills the placeholder's rectangle less inset pixels on every side.
  BOOL Create(CWnd* parent, UINT id, UINT placeholderId, bool multiColumn, bool sorted, bool singleSelection,
              bool linked, int inset);
  // Positive: the width in pixels; -n: n equal columns; 0: as many columns
  // as the widest item allows.
  void SetColumnWidth(int width);
  int GetColumnWidth() const { return m_nColumnWidth; }

  bool m_bLinked = false;

protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

private:
  // Gives every item with the current item's data the current item's check.
  void CopyCheckToLinked();
  void TellParent();

  int m_nColumnWidth = 0;
};
