/*
 * Shows a month calendar cut to the size of one month and hands the picked day back as text.
 * OnInitDialog sizes the window, turns the caller's m_Date into the selected day and then empties
 * it. Picking a day or pressing OK ends in OnOK, which writes the selection back, so an m_Date
 * still empty after the dialog means that no day was taken.
 */
#include "library/foundation/calendar_dlg.h"

#include <algorithm>

#include "library/foundation/date8.h"

BEGIN_MESSAGE_MAP(CCalendar, CDialog)
  ON_NOTIFY(MCN_SELECT, CCalendar::IDC_MONTHS, OnSelect)
END_MESSAGE_MAP()

void ColourCalendar(CMonthCalCtrl& calendar) {
  calendar.SetColor(MCSC_TITLEBK, RGB(0, 144, 0));
  calendar.SetColor(MCSC_BACKGROUND, RGB(32, 96, 64));
  calendar.SetColor(MCSC_MONTHBK, RGB(32, 96, 64));
  calendar.SetColor(MCSC_TEXT, RGB(255, 255, 255));
  calendar.SetColor(MCSC_TRAILINGTEXT, RGB(255, 255, 0));
}

CCalendar::CCalendar(int left, int top, int alternativeBottom, CWnd* parent)
    : CDialog(IDD, parent), m_Left(left), m_Top(top), m_AlternativeBottom(alternativeBottom) {}

void CCalendar::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MONTHS, m_Calendar);
}

// The calendar opens on the given date, else on today.
BOOL CCalendar::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect size;
  m_Calendar.GetMinReqRect(&size);
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  m_Calendar.MoveWindow(0, 0, size.Width(), size.Height());
  // Window size less client size is the frame and caption: a window 200 wide with a client area of
  // 184 adds 16 to the calendar's width.
  SetWindowPos(nullptr, 0, 0, size.Width() + window.Width() - client.Width(),
               size.Height() + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
  ColourCalendar(m_Calendar);

  CDate8 date;
  // GetYear is asked only once Validate has accepted the text; a year of 0 counts as no date.
  if (m_Date.IsEmpty() || !date.Validate(m_Date) || date.GetYear(true) == 0) date.SetDate(GetTodaysDate(false));
  SYSTEMTIME day;
  day.wYear = static_cast<WORD>(date.GetYear(true));
  day.wMonth = static_cast<WORD>(date.GetMonth());
  day.wDay = static_cast<WORD>(date.GetDay());
  m_Calendar.SetCurSel(&day);
  // Emptied now that the selection holds the day, so closing without OK does not return the old
  // date.
  m_Date.Empty();

  if (m_Left != -1 || m_Top != -1 || m_AlternativeBottom != -1) Place();
  return TRUE;
}

// Below the date field, kept on the screen; above the field when there is no
// room below.
void CCalendar::Place() {
  CRect window;
  GetWindowRect(&window);
  CRect work = ScreenWorkArea();
  int x = m_Left, y = m_Top;
  if (x + window.Width() > work.right) x = work.right - window.Width();
  // With work.bottom 1040, a height of 200 and m_Top 900, the window would end at 1100; an
  // m_AlternativeBottom of 880 then puts its top at 680.
  if (y + window.Height() > work.bottom) y = m_AlternativeBottom - window.Height();
  // The clamp comes last, so a window too large for the work area keeps its top-left corner in
  // view.
  SetWindowPos(nullptr, std::max(x, 0), std::max(y, 0), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CCalendar::OnSelect(NMHDR*, LRESULT* result) {
  *result = 0;
  OnOK();
}

void CCalendar::OnOK() {
  SYSTEMTIME day;
  // When the control gives no selection, m_Date stays empty although the dialog still ends with
  // IDOK.
  if (m_Calendar.GetCurSel(&day)) m_Date.Format("%04d%02d%02d", day.wYear, day.wMonth, day.wDay);
  EndDialog(IDOK);
}
