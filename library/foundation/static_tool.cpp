/*
 * Gives a static control a tool tip that a mouse press brings up as well. SetToolTip creates the
 * tip window on its first call and replaces the tool on later ones. A press relays a made-up mouse
 * move and starts a timer as long as the display time; when it fires, the tool is registered anew.
 */
#include "library/foundation/static_tool.h"

namespace {

constexpr UINT_PTR kHideTimer = 0;

}  // namespace

BEGIN_MESSAGE_MAP(CStaticTool, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_TIMER()
END_MESSAGE_MAP()

void CStaticTool::SetToolTip(const char* text, int maxWidth, int initialDelay) {
  m_strTip = text;
  m_nMaxWidth = maxWidth;
  if (m_bFirst) {
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    m_bFirst = false;
  } else {
    m_toolTip.DelTool(this);
  }
  // A text of 200 characters raises the default 7000 to 10000, one of 450 to 15000.
  if (m_strTip.GetLength() > 150 && m_nAutoPop < 10000) m_nAutoPop = 10000;
  if (m_strTip.GetLength() > 400 && m_nAutoPop < 15000) m_nAutoPop = 15000;
  Register(initialDelay);
}

void CStaticTool::Register(int initialDelay) {
  if (m_nMaxWidth) m_toolTip.SetMaxTipWidth(m_nMaxWidth);
  m_toolTip.SetDelayTime(TTDT_AUTOPOP, m_nAutoPop);
  m_toolTip.SetDelayTime(TTDT_INITIAL, initialDelay);
  m_toolTip.AddTool(this, m_strTip);
}

void CStaticTool::OnLButtonDown(UINT nFlags, CPoint point) { Pressed(nFlags, point); }

void CStaticTool::OnRButtonDown(UINT nFlags, CPoint point) { Pressed(nFlags, point); }

void CStaticTool::Pressed(UINT nFlags, CPoint point) {
  // Before the first SetToolTip there is no tip window to relay to.
  if (m_bFirst) return;
  MSG move;
  move.hwnd = m_hWnd;
  move.message = WM_MOUSEMOVE;
  move.wParam = nFlags;
  move.lParam = MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
  m_toolTip.RelayEvent(&move);
  if (!m_bTimerRunning) {
    SetTimer(kHideTimer, static_cast<UINT>(m_nAutoPop));
    m_bTimerRunning = true;
  }
}

void CStaticTool::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kHideTimer) return;
  KillTimer(kHideTimer);
  m_toolTip.DelTool(this);
  Register(m_nInitialDelay);
  m_bTimerRunning = false;
}
