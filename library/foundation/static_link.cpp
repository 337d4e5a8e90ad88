/*
 * Shows a static text as an underlined link and opens it on a click. Create and SubclassStatic
 * store the link before the window is attached, PreSubclassWindow makes the underlined font, and
 * OnPaint draws with it in m_color, which a successful click changes to the visited colour.
 */
#include "library/foundation/static_link.h"

#include "library/foundation/static_text.h"

IMPLEMENT_DYNAMIC(CStaticLink, CStatic)

BEGIN_MESSAGE_MAP(CStaticLink, CStatic)
  ON_WM_PAINT()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CStaticLink::Create(const char* text, DWORD style, CWnd* parent, UINT id, const char* link, const RECT& rect) {
  m_link = link;
  return CStatic::Create(text, style, rect, parent, id);
}

BOOL CStaticLink::SubclassStatic(UINT id, CWnd* parent, const char* link, unsigned long colour,
                                 unsigned long visitedColour) {
  m_link = link;
  m_color = m_unvisitedColor = static_cast<COLORREF>(colour);
  m_visitedColor = visitedColour == static_cast<unsigned long>(-1) ? m_color : static_cast<COLORREF>(visitedColour);
  return SubclassDlgItem(id, parent);
}

void CStaticLink::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  // The font is made only once, and only for a static that shows text.
  if (!IsTextStatic(*this) || m_font.GetSafeHandle()) return;
  LOGFONT lf{};
  CFont* own = GetFont();
  if (own) own->GetLogFont(&lf);
  else GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfUnderline = TRUE;
  if (m_font.CreateFontIndirect(&lf)) SetFont(&m_font, FALSE);
}

void CStaticLink::OnPaint() {
  if (!IsTextStatic(*this)) {
    Default();
    return;
  }
  CPaintDC dc(this);
  DrawStaticText(*this, dc, m_color, &m_font);
}

void CStaticLink::OnLButtonUp(UINT, CPoint) {
  // The link found here is kept, so a later change of the control's text does not alter it.
  if (m_link.IsEmpty()) {
    m_link = LoadResourceString(static_cast<UINT>(GetDlgCtrlID()));
    if (m_link.IsEmpty()) {
      CString text;
      GetWindowText(text);
      m_link = text;
    }
  }
  if (m_link.Navigate()) {
    m_color = m_visitedColor;
    Invalidate();
  } else {
    MessageBeep(0);
  }
}

void CStaticLink::PostNcDestroy() {
  // Requires an object made with new.
  if (m_bDeleteOnDestroy) delete this;
}
