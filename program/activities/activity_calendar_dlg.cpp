/*
 * Turns one reference date into three month grids and lays the activities over them. The
 * navigation handlers move m_Reference and call FillCalendar, which pulls it back to the first of
 * its month, clears and re-dates the cells, then places the activities and builds the tips.
 * m_DayCell links the two halves: dating the cells records which cell holds the n-th shown day,
 * and placing activities looks days up by that number.
 */
#include "program/activities/activity_calendar_dlg.h"

#include <algorithm>

#include "library/foundation/date8.h"
#include "library/foundation/get_date_dlg.h"
#include "library/foundation/window_layout.h"
#include "platform/gdi.h"
#include "program/activities/define_activity_types_dlg.h"
#include "program/records/activity.h"
#include "program/records/user_list.h"

namespace {

constexpr UINT IDC_PREV_MONTH = 2344, IDC_NEXT_MONTH = 2103, IDC_TYPES = 1508, IDC_MULTIPLE_SQUARE = 3065,
               IDC_MULTIPLE = 3427;
constexpr UINT kMonthNameIds[] = {3062, 3063, 3064};
constexpr UINT kYearIds[] = {3168, 3169, 3170};
constexpr UINT kLegendIds[] = {3133, 3144, 3150, 3151, 3152, 3153, 3154, 3155, 3156, 3134, 3135, 3136,
                               3137, 3138, 3139, 3140, 3141, 3142, 3143, 3145, 3146, 3147, 3148, 3149};
constexpr const char* kAllTypes = " All Activity Types";
constexpr int kToolTipWidth = 250;
// Activities of a type no longer defined have no colour of their own.
constexpr COLORREF kUndefinedTypeColour = RGB(128, 128, 128);

// The cell ids of each month in reading order: runs of consecutive ids.
struct ID_RUN {
  UINT first, last;
};
// The runs must give 42 cells a month: 9+10+10+10+3 for the first, 9+10+10+13 for the second, 42
// for the third. m_Cells is filled straight through them, so a missing id would shift every later
// cell.
constexpr ID_RUN kCellRuns[] = {{2747, 2755}, {2757, 2766}, {2768, 2777}, {2779, 2788}, {2790, 2792},
                                {2800, 2808}, {2810, 2819}, {2821, 2830}, {2832, 2844}, {2847, 2888}};

bool IsStoredDate(const char* date) {
  // The scan stops at the first non-digit, so a short text is not read past its end. Only the
  // shape counts: "2024051" fails, "20241399" passes.
  int digits = 0;
  while (digits < 8 && date[digits] >= '0' && date[digits] <= '9') ++digits;
  return digits == 8 && date[8] == 0;
}

COLORREF TypeColour(const CString& type) {
  const int index = UserList.FindActivityType(type);
  return index < 0 ? kUndefinedTypeColour : static_cast<COLORREF>(UserList.ActivityColor[index]);
}

}  // namespace

void ActivityCalendar() {
  CActivityCalendarDlg dialog(nullptr);
  dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CActivityCalendarDlg, CDialog)
  ON_BN_CLICKED(IDC_PREV_MONTH, OnPrevMonth)
  ON_BN_CLICKED(IDC_NEXT_MONTH, OnNextMonth)
  ON_STN_CLICKED(3062, OnMonthTitle1)
  ON_STN_CLICKED(3168, OnMonthTitle1)
  ON_STN_CLICKED(3063, OnMonthTitle2)
  ON_STN_CLICKED(3169, OnMonthTitle2)
  ON_STN_CLICKED(3064, OnMonthTitle3)
  ON_STN_CLICKED(3170, OnMonthTitle3)
  ON_CBN_SELCHANGE(IDC_TYPES, FillCalendar)
  ON_STN_CLICKED(IDC_MULTIPLE, OnTypeLegend)
  ON_CONTROL_RANGE(STN_CLICKED, 3133, 3156, OnTypeLabel)
  ON_COMMAND(ID_REFRESH_CALENDAR, FillCalendar)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CActivityCalendarDlg::CActivityCalendarDlg(CWnd* parent) : CDialog(IDD, parent) {}

CComboBox& CActivityCalendarDlg::TypeBox() { return *static_cast<CComboBox*>(GetDlgItem(IDC_TYPES)); }

BOOL CActivityCalendarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < kLegendLabels; ++i) m_Legend[i].SubclassStatic(kLegendIds[i], this, RGB(0, 0, 0), true);
  int cell = 0;
  for (const ID_RUN& run : kCellRuns)
    for (UINT id = run.first; id <= run.last; ++id) m_Cells[cell++].SubclassDlgItem(id, this);
  for (int m = 0; m < kMonths; ++m) {
    SetNewFont(GetDlgItem(kMonthNameIds[m]), 400, "Arial", 6, false);
    SetNewFont(GetDlgItem(kYearIds[m]), 400, "Arial", 6, false);
  }
  m_ToolTip.Create(this, TTS_NOPREFIX);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.SetMaxTipWidth(kToolTipWidth);
  m_ToolTip.AddTool(GetDlgItem(IDC_PREV_MONTH), "Prev Month");
  m_ToolTip.AddTool(GetDlgItem(IDC_NEXT_MONTH), "Next Month");
  for (int m = 0; m < kMonths; ++m)
    for (UINT id : {kMonthNameIds[m], kYearIds[m]})
      m_ToolTip.AddTool(GetDlgItem(id), "Click here to jump to a specific date");
  FillTypeLegend();
  // OnPrevMonth doubles as the first fill. From a day in May it steps back to April, so the
  // current month stands in the middle of the three.
  m_Reference = GetTodaysDate(false);
  OnPrevMonth();
  return TRUE;
}

BOOL CActivityCalendarDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MOUSEWHEEL && m_ToolTip.m_hWnd)
    m_ToolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CActivityCalendarDlg::FillTypeLegend() {
  CComboBox& types = TypeBox();
  types.ResetContent();
  types.AddString(kAllTypes);
  for (CStaticColor& label : m_Legend) {
    label.SetWindowText("");
    label.ShowWindow(SW_HIDE);
  }
  int shown = 0;
  for (int i = 0; i < ACTIVITY_TYPES; ++i) {
    // Empty entries leave no gap in the legend: with types at 0 and 2 only, labels 0 and 1 are
    // used. m_LegendColour therefore goes by label number, not by table index.
    if (!UserList.ActivityType[i][0]) continue;
    types.AddString(UserList.ActivityType[i]);
    m_Legend[shown].SetWindowText(UserList.ActivityType[i]);
    m_Legend[shown].ShowWindow(SW_SHOW);
    m_LegendColour[shown++] = static_cast<COLORREF>(UserList.ActivityColor[i]);
  }
  types.SetCurSel(0);
}

void CActivityCalendarDlg::OnPrevMonth() {
  CDate8 date;
  date.SetDate(m_Reference);
  m_Reference = date.SubtractTime(1, 0);
  FillCalendar();
}

void CActivityCalendarDlg::OnNextMonth() {
  CDate8 date;
  date.SetDate(m_Reference);
  m_Reference = date.AddTime(1, 0);
  FillCalendar();
}

// The date's month comes to the clicked position.
void CActivityCalendarDlg::OnMonthTitle(int position) {
  CString wanted;
  if (!GetDate(wanted, "Enter date to search for", "", true)) return;
  CDate8 date;
  date.SetDate(wanted);
  // With a day in May entered at position 2, one month is subtracted and the view starts in April.
  m_Reference = date.SubtractTime(position - 1, 0);
  FillCalendar();
}

void CActivityCalendarDlg::OnTypeLegend() {
  CDefineActivityTypesDlg types(this);
  if (types.DoModal() != IDOK) return;
  FillCalendar();
  FillTypeLegend();
  Invalidate();
}

void CActivityCalendarDlg::ClearCells() {
  for (CCalendarDayCell& cell : m_Cells) {
    cell.Clear();
    // No record is kept of which cells had a tip, so each one is removed; BuildDayTips adds new
    // ones after the fill.
    m_ToolTip.DelTool(&cell);
  }
  m_ShownDays = 0;
}

void CActivityCalendarDlg::FillCalendar() {
  m_Reference = m_Reference.Left(6) + "01";
  ClearCells();
  CDate8 first, next;
  for (int m = 0; m < kMonths; ++m) {
    // AddTime moves the object itself as well as returning the date, so each round starts again
    // from m_Reference; otherwise the month offsets would add up.
    first.SetDate(m_Reference);
    const CString firstDay = first.AddTime(m, 0);
    CString name = first.Display(firstDay, false, 3), year;
    SetDlgItemText(kMonthNameIds[m], name.Left(name.Find(' ')));
    year.Format("%04d", first.GetYear(true));
    SetDlgItemText(kYearIds[m], year);
    const int column = first.DayOfWeek(nullptr, false);
    next.SetDate(firstDay);
    next.AddTime(1, 0);
    const int days = next - first;
    for (int d = 0; d < days; ++d) {
      // In the second grid a month beginning in column 3 has its first day at 42 + 3 = 45. Even 31
      // days from column 6 end at offset 36, inside the month's 42 cells.
      const int index = m * kCellsPerMonth + column + d;
      CString date;
      date.Format("%s%02d", firstDay.Left(6).GetString(), d + 1);
      m_Cells[index].SetDate(date);
      m_DayCell[m_ShownDays++] = index;
    }
  }
  PlaceActivities();
}

// Each activity goes straight to the cells of its shown days, found by its
// distance in days from the first shown day.
void CActivityCalendarDlg::PlaceActivities() {
  CString filter;
  if (TypeBox().GetCurSel() > 0) TypeBox().GetWindowText(filter);
  CDate8 firstShown, start;
  firstShown.SetDate(m_Reference);
  const CString lastShown = m_Cells[m_DayCell[m_ShownDays - 1]].Date();
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.SlotAt(p);
    const char* date = Activity.Date[slot];
    // Dates as yyyymmdd text compare in calendar order, so the first one after the last shown day
    // ends the search. This relies on the list being sorted by date.
    if (lastShown.Compare(date) < 0) break;
    if (!IsStoredDate(date) || (!filter.IsEmpty() && filter != Activity.Type[slot])) continue;
    start.SetDate(date);
    const int offset = start - firstShown;
    const int length = GetActivityLength(slot);
    if (offset + length <= 0) continue;
    const CString type = Activity.Type[slot], location = Activity.Location[slot];
    const COLORREF colour = TypeColour(type);
    // A three-day activity that began two days before the first shown day has offset -2: the loop
    // starts at k = 2 and marks shown day 0 only. Its opening day is out of view, so it reads
    // "continued" and gives no times.
    for (int k = std::max(0, -offset); k < length && offset + k < m_ShownDays; ++k) {
      CCalendarDayCell& cell = m_Cells[m_DayCell[offset + k]];
      cell.AddActivity(cell.Date(), type, k == 0 ? Activity.GetTimes(slot) : CString("continued"), location, colour);
    }
  }
  BuildDayTips();
}

void CActivityCalendarDlg::BuildDayTips() {
  // Runs after all activities are placed, because the tip text is taken from the cell at this
  // moment.
  for (CCalendarDayCell& cell : m_Cells)
    if (cell.Count() > 0) m_ToolTip.AddTool(&cell, cell.TipText());
}

void CActivityCalendarDlg::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetDlgItem(IDC_MULTIPLE_SQUARE)->GetWindowRect(&rect);
  ScreenToClient(&rect);
  dc.FillSolidRect(&rect, RGB(0, 0, 0));
  for (int i = 0; i < kLegendLabels; ++i) {
    if (!m_Legend[i].IsWindowVisible()) continue;
    m_Legend[i].GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The frame is drawn one pixel outside the label, on the dialog's own surface, so a changed
    // colour shows only after the dialog is repainted.
    rect.InflateRect(1, 1);
    CBrush frame(m_LegendColour[i]);
    dc.FrameRect(&rect, &frame);
  }
}
