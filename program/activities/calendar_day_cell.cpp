/*
 * Holds and draws one calendar day and reacts to a click on it. SetDate must come before
 * AddActivity, which takes only activities of the cell's own day and builds their texts. The count
 * then decides the look, the tool tip and what a click does. After an activity dialog has run, the
 * cell posts a command asking its parent to refresh.
 */
#include "program/activities/calendar_day_cell.h"

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/static_reqt_details.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "program/activities/activity_dlg.h"
#include "program/activities/activity_management_dlg.h"
#include "program/records/activity.h"

IMPLEMENT_DYNAMIC(CCalendarDayCell, CStatic)

BEGIN_MESSAGE_MAP(CCalendarDayCell, CStatic)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CCalendarDayCell::Clear() {
  // An empty date makes AddActivity refuse everything until the next SetDate.
  m_Date.Empty();
  m_Day.Empty();
  m_Count = m_Unlisted = 0;
  ShowWindow(SW_HIDE);
}

void CCalendarDayCell::SetDate(const CString& date) {
  m_Date = date;
  // Going through atoi drops a leading zero: 20240607 shows 7.
  m_Day.Format("%d", atoi(date.Mid(6, 2)));
  m_Count = m_Unlisted = 0;
  ShowWindow(SW_SHOW);
  Invalidate();
}

bool CCalendarDayCell::AddActivity(const char* date, const CString& type, const CString& times,
                                   const CString& location, COLORREF colour) {
  if (m_Date.IsEmpty() || m_Date != date) return false;
  // The latest colour wins, which does not show, since OnPaint uses it only for a single activity.
  m_Colour = colour;
  // The 16th activity and those after it are still accepted, but only counted.
  if (m_Count == kMaxTexts) {
    ++m_Unlisted;
    return true;
  }
  CString& text = m_Texts[m_Count];
  if (!times.IsEmpty() && !location.IsEmpty())
    text.Format("%s  (%s,  %s)", type.GetString(), times.GetString(), location.GetString());
  else if (!times.IsEmpty() || !location.IsEmpty())
    text.Format("%s  (%s)", type.GetString(), times.IsEmpty() ? location.GetString() : times.GetString());
  else
    text = type;
  m_Types[m_Count++] = type;
  return true;
}

CString CCalendarDayCell::TipText() const {
  if (m_Count == 1) return m_Texts[0];
  if (m_Count == 0) return CString();
  CString tip = "Multiple Activities:\n";
  for (int i = 0; i < m_Count; ++i) tip += "\n" + m_Texts[i];
  if (m_Unlisted > 0) {
    CString more;
    more.Format("\n(%d more)", m_Unlisted);
    tip += more;
  }
  return tip;
}

void CCalendarDayCell::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(&rect);
  COLORREF textColour = RGB(0, 0, 0);
  if (m_Count == 1) {
    CBrush frame(m_Colour);
    dc.FrameRect(&rect, &frame);
  } else if (m_Count > 1) {
    dc.FillSolidRect(&rect, RGB(0, 0, 0));
    textColour = RGB(255, 255, 255);
  }
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColour);
  dc.DrawText(m_Day, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CCalendarDayCell::OnLButtonDown(UINT nFlags, CPoint point) {
  // The cell may be cleared by the refresh, so the day is kept first.
  const CString date = m_Date;
  CWnd* calendar = GetParent();
  if (m_Count > 0) {
    // With one activity its type narrows the selection; with several the date alone decides.
    ActivityManagement(date, m_Count == 1 ? m_Types[0] : CString());
    // Posted rather than sent, so the refresh runs after this handler has finished with the cell.
    calendar->PostMessage(WM_COMMAND, ID_REFRESH_CALENDAR);
  } else {
    CDate8 day;
    CString question;
    question.Format("Create new activity on %s", day.Display(date).GetString());
    if (YesNo(question, "Create New Activity", true)) {
      CActivityDlg dialog(CActivityDlg::ADD, "", "");
      dialog.m_PresetDate = date;
      dialog.DoModal();
      calendar->PostMessage(WM_COMMAND, ID_REFRESH_CALENDAR);
    }
  }
  CStatic::OnLButtonDown(nFlags, point);
}

BOOL CCalendarDayCell::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest != HTCLIENT) return CStatic::OnSetCursor(pWnd, nHitTest, message);
  // Loaded once and shared by the cells.
  static HCURSOR hand = LoadCursorResource(CStaticReqtDetails::kHandCursor);
  SetCursor(hand);
  // TRUE stops further handling, which would set the default cursor again.
  return TRUE;
}
