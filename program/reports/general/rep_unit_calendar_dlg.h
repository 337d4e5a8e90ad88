// "Unit Calendar": types, level, dates and a theme; a list or calendar
// pages, details and descriptions.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepUnitCalendar : public CActivityReportDialog {
 public:
  enum { IDD = 255 };
  explicit CRepUnitCalendar(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyFormat();
  void ApplyDetails();
  void ApplyEnabling();

  int m_calendar = 1;
  int m_details = 1;
  int m_description = 1;
  int m_doubleSpace = 0;
  int m_portrait = 0;
  CString m_theme;  // not kept
};
