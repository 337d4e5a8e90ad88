// "Calendar": three consecutive months of the unit's activities as day grids,
// with the activity types' colours as legend. Every fill rebuilds the cells
// from the activity table in memory.
#pragma once
#include "library/foundation/static_color.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"
#include "program/activities/calendar_day_cell.h"

class CActivityCalendarDlg : public CDialog {
 public:
  enum { IDD = 142 };
  static constexpr int kMonths = 3, kCellsPerMonth = 42, kCells = kMonths * kCellsPerMonth, kLegendLabels = 24;
  explicit CActivityCalendarDlg(CWnd* parent);

  // The first day of the first month shown (yyyymmdd).
  const CString& ReferenceDate() const { return m_Reference; }
  const CCalendarDayCell& Cell(int index) const { return m_Cells[index]; }

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnPrevMonth();
  afx_msg void OnNextMonth();
  afx_msg void OnMonthTitle1() { OnMonthTitle(1); }
  afx_msg void OnMonthTitle2() { OnMonthTitle(2); }
  afx_msg void OnMonthTitle3() { OnMonthTitle(3); }
  afx_msg void OnTypeLegend();
  afx_msg void OnTypeLabel(UINT) { OnTypeLegend(); }
  afx_msg void FillCalendar();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void OnMonthTitle(int position);
  void FillTypeLegend();
  void ClearCells();
  void PlaceActivities();
  void BuildDayTips();
  CComboBox& TypeBox();

  CString m_Reference;
  CCalendarDayCell m_Cells[kCells];
  // Cell of each shown day, in date order from the first day of the first month.
  int m_DayCell[kMonths * 31] = {};
  int m_ShownDays = 0;
  CStaticColor m_Legend[kLegendLabels];
  COLORREF m_LegendColour[kLegendLabels] = {};
  CToolTipCtrl m_ToolTip;
};

// The menu command's road to the calendar, without a parent.
void ActivityCalendar();
