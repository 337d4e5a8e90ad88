/*
 * Turns a static text into a strip that opens a details dialog when clicked. SetDetails stores up
 * to two sets of text, sub-items and flags; a click opens set 0 at once when the menu number is
 * negative, otherwise a popup menu chooses between the sets. The flags and the changed marker stay
 * the caller's memory and must live as long as the strip can be clicked.
 */
#include "library/foundation/static_reqt_details.h"

#include "library/foundation/parsers.h"
#include "library/foundation/reqt_details.h"
#include "library/foundation/static_text.h"
#include "platform/cursor.h"
#include "platform/gdi.h"

// One name shared by all strips, not one for each.
CString CStaticReqtDetails::m_BadgeName;

IMPLEMENT_DYNAMIC(CStaticReqtDetails, CStatic)

BEGIN_MESSAGE_MAP(CStaticReqtDetails, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_SETCURSOR()
  ON_WM_PAINT()
  ON_COMMAND(kLoop, OnSubreqtsMenu1)
  ON_COMMAND(kPin, OnSubreqtsMenu2)
END_MESSAGE_MAP()

CStaticReqtDetails::CStaticReqtDetails() = default;
CStaticReqtDetails::~CStaticReqtDetails() = default;

void CStaticReqtDetails::SetDetails(CString text0, CString subItems0, bool* flags0, bool* changed,
                                    unsigned long colour, int menu, CString text1, CString subItems1, bool* flags1) {
  m_Text[0] = text0;
  m_SubItems[0] = subItems0;
  m_pFlags[0] = flags0;
  m_Text[1] = text1;
  m_SubItems[1] = subItems1;
  m_pFlags[1] = flags1;
  m_pChanged = changed;
  m_Colour = colour;
  m_nMenu = menu;
  // This clears the name for every strip, so SetBadgeName has to be called after SetDetails.
  m_BadgeName.Empty();
}

void CStaticReqtDetails::SetBadgeName(CString name) { m_BadgeName = name; }

void CStaticReqtDetails::OnLButtonDown(UINT nFlags, CPoint point) {
  CStatic::OnLButtonDown(nFlags, point);
  if (m_nMenu < 0) {
    DisplayDetails(0);
    return;
  }
  CMenu menu;
  // Only the low 16 bits name the menu: 0x10005 loads menu 5.
  if (!menu.LoadMenu(static_cast<UINT>(m_nMenu) & 0xFFFF)) return;
  CRect strip;
  GetWindowRect(&strip);
  // With this window as the owner, the chosen command arrives in this class's message map.
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, strip.left, strip.bottom, this);
}

void CStaticReqtDetails::OnSubreqtsMenu1() { DisplayDetails(0); }
void CStaticReqtDetails::OnSubreqtsMenu2() { DisplayDetails(1); }

BOOL CStaticReqtDetails::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint mouse;
  GetCursorPos(&mouse);
  CRect strip;
  GetWindowRect(&strip);
  if (nHitTest != HTCLIENT || !strip.PtInRect(mouse)) return CStatic::OnSetCursor(pWnd, nHitTest, message);
  // Loaded at the first need and kept for later moves of the mouse.
  if (!m_hHand) m_hHand = LoadCursorResource(kHandCursor);
  SetCursor(m_hHand);
  return TRUE;
}

HBRUSH CStaticReqtDetails::CtlColor(CDC* pDC, UINT) {
  // Null tells OnPaint that there are no sub-items to show, so it uses the normal button text
  // colour.
  if (m_SubItems[0].IsEmpty() && m_SubItems[1].IsEmpty()) return nullptr;
  pDC->SetTextColor(static_cast<COLORREF>(m_Colour));
  pDC->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// A strip draws its own text either way: on real windows a static that
// paints itself gets nothing from the default drawing.
void CStaticReqtDetails::OnPaint() {
  if (!IsTextStatic(*this)) {
    Default();
    return;
  }
  CPaintDC dc(this);
  // Must run before GetTextColor below, since it is CtlColor that puts m_Colour into the device
  // context.
  const bool coloured = CtlColor(&dc, CTLCOLOR_STATIC) != nullptr;
  DrawStaticText(*this, dc, coloured ? dc.GetTextColor() : ::GetSysColor(COLOR_BTNTEXT), nullptr);
}

void CStaticReqtDetails::DisplayDetails(int set) {
  CString strip;
  GetWindowText(strip);
  strip.Replace("\t", " ");
  char title[1][100];
  ParseString(1, 100, strip, title, "\n", true);
  CString caption;
  CString& text = m_Text[set];
  if (!text.IsEmpty()) {
    if (m_BadgeName.IsEmpty()) caption = title[0];
    else caption.Format("%s  -  %s", m_BadgeName.GetString(), title[0]);
    text.Replace("\t", " ");
  } else {
    caption = m_BadgeName.IsEmpty() ? CString(title[0]) : m_BadgeName;
    text = title[0];
  }
  CRect rect;
  GetWindowRect(&rect);
  // The dialog gets the caller's own pointers, so what it writes there reaches the caller directly
  // and nothing is copied back after DoModal.
  CReqtDetails details(caption, text, rect, m_SubItems[set], m_pFlags[set], m_pChanged, nullptr);
  details.DoModal();
}
