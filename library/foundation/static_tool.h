// A static text that shows a tool tip, also when it is clicked.
#pragma once
#include "platform/afxwin.h"

class CStaticTool : public CStatic {
public:
  // Long texts stay up longer; the delays never shrink again.
  void SetToolTip(const char* text, int maxWidth, int initialDelay);

  CToolTipCtrl& ToolTip() { return m_toolTip; }
  int AutoPopDelay() const { return m_nAutoPop; }

protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

private:
  void Register(int initialDelay);
  // A press shows the tip as a pause over the text would.
  void Pressed(UINT nFlags, CPoint point);

  bool m_bFirst = true;
  bool m_bTimerRunning = false;
  CString m_strTip;
  int m_nMaxWidth = 0;
  int m_nInitialDelay = 100;
  int m_nAutoPop = 7000;
  CToolTipCtrl m_toolTip;
};
