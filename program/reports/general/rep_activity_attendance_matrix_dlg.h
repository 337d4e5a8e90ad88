// "Activity Attendance Matrix": chooses the activities (types, levels,
// dates, calendar only), the column heads and the members of the tables.
#pragma once
#include "platform/commctl.h"
#include "program/reports/general/activity_report_dialog.h"

class CRepActivityAttendanceMatrix : public CActivityReportDialog {
 public:
  enum { IDD = 252 };
  explicit CRepActivityAttendanceMatrix(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  CString ChosenLevelText() const override;
  void OnIncludeChanged(int boxId, bool on) override;

 private:
  void ApplyIncludeType();

  CString m_title;
  int m_longDates = 0;
  int m_includeType = 1;
  int m_calendarOnly = 0;
  int m_totals = 0;
  int m_scouts = 1;
  int m_byPatrol = 0;
  int m_adults = 1;
  int m_phone = 1;
  int m_typeChars = 1;
  int m_portrait = 0;
  int m_heads = 0;  // 0 vertical, 1 horizontal
  CToolTipCtrl m_toolTip;
};
