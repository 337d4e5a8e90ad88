// A static text that opens a link when clicked: underlined, in the link
// colour, and in the visited colour once opened.
#pragma once
#include "library/foundation/hyperlink.h"
#include "platform/afxwin.h"

class CStaticLink : public CStatic {
  DECLARE_DYNAMIC(CStaticLink)
public:
  // With deleteOnDestroy the object deletes itself when its window goes.
  explicit CStaticLink(int deleteOnDestroy = 0) : m_bDeleteOnDestroy(deleteOnDestroy) {}

  BOOL Create(const char* text, DWORD style, CWnd* parent, UINT id, const char* link, const RECT& rect);
  // visitedColour -1: the same as colour.
  BOOL SubclassStatic(UINT id, CWnd* parent, const char* link, unsigned long colour, unsigned long visitedColour);

  // Empty: the string resource of the control's id, else the control's text.
  CHyperlink m_link;
  COLORREF m_color = RGB(0, 0, 255);
  COLORREF m_unvisitedColor = RGB(0, 0, 255);
  COLORREF m_visitedColor = RGB(128, 0, 128);

protected:
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  afx_msg void OnPaint();
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  CFont m_font;  // the static's font, underlined
  int m_bDeleteOnDestroy;
};
