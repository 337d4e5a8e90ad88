/*
 * Draws a static control's own text in a chosen colour, reading the text, area and alignment from
 * the control itself.
 */
#include "library/foundation/static_text.h"

bool IsTextStatic(const CWnd& control) {
  DWORD type = control.GetStyle() & SS_TYPEMASK;
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
}

void DrawStaticText(CWnd& control, CDC& dc, COLORREF colour, CFont* font) {
  CString text;
  control.GetWindowText(text);
  CRect area;
  control.GetClientRect(&area);
  DWORD style = control.GetStyle();
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  if ((style & SS_TYPEMASK) == SS_CENTER) format |= DT_CENTER;
  if ((style & SS_TYPEMASK) == SS_RIGHT) format |= DT_RIGHT;
  // Without this flag DrawText takes an ampersand as a mark that underlines the next character.
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  dc.SetTextColor(colour);
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &area, format);
  if (old) dc.SelectObject(old);
}
