// One day of the activity calendar: a static that keeps the texts of the
// activities falling on its day, framed in the colour of its activity (black
// when several share the day). A click opens the day's activities or offers
// to create one there.
#pragma once
#include "platform/afxwin.h"

// The calendar dialog's command that refills it after a day was opened.
constexpr UINT ID_REFRESH_CALENDAR = 2410;

class CCalendarDayCell : public CStatic {
  DECLARE_DYNAMIC(CCalendarDayCell)
 public:
  static constexpr int kMaxTexts = 15;

  // Empties the cell and hides it.
  void Clear();
  // Shows the cell for a day (yyyymmdd) without activities.
  void SetDate(const CString& date);
  // Takes the activity when date is the cell's day; true then.
  bool AddActivity(const char* date, const CString& type, const CString& times, const CString& location,
                   COLORREF colour);
  // The tool tip's text: empty without activities.
  CString TipText() const;

  const CString& Date() const { return m_Date; }
  int Count() const { return m_Count; }
  const CString& Text(int i) const { return m_Texts[i]; }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  CString m_Date, m_Day;
  COLORREF m_Colour = 0;
  int m_Count = 0;
  // Activities beyond the cell's capacity, told in the tool tip.
  int m_Unlisted = 0;
  CString m_Texts[kMaxTexts];
  CString m_Types[kMaxTexts];
};
