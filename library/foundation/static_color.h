// A static text drawn in a chosen colour.
#pragma once
#include "platform/afxwin.h"

class CStaticColor : public CStatic {
  DECLARE_DYNAMIC(CStaticColor)
public:
  // With deleteOnDestroy the object deletes itself when its window goes.
  explicit CStaticColor(int deleteOnDestroy = 0) : m_bDeleteOnDestroy(deleteOnDestroy) {}

  // The pointing-hand cursor belongs to the window system, which has no
  // cursors of its own yet; the flag is taken for the callers' sake.
  BOOL SubclassStatic(UINT id, CWnd* parent, COLORREF colour, bool showHandCursor);

  COLORREF m_color = 0;

protected:
  afx_msg void OnPaint();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

private:
  int m_bDeleteOnDestroy;
};
