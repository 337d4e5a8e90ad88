/*
 * Draws a static text in the colour given to SubclassStatic, and leaves other kinds of static to
 * the default drawing.
 */
#include "library/foundation/static_color.h"

#include "library/foundation/static_text.h"

IMPLEMENT_DYNAMIC(CStaticColor, CStatic)

BEGIN_MESSAGE_MAP(CStaticColor, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CStaticColor::SubclassStatic(UINT id, CWnd* parent, COLORREF colour, bool) {
  m_color = colour;
  return SubclassDlgItem(id, parent);
}

void CStaticColor::OnPaint() {
  if (!IsTextStatic(*this)) {
    Default();
    return;
  }
  CPaintDC dc(this);
  DrawStaticText(*this, dc, m_color, GetFont());
}

void CStaticColor::PostNcDestroy() {
  // Requires an object made with new; nothing may use it afterwards.
  if (m_bDeleteOnDestroy) delete this;
}
