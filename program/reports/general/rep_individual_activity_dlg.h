// "Individual Activity": activities picked from a list that the level and
// type combos filter; scout and adult attendance.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepIndividualActivity : public CActivityReportDialog {
 public:
  enum { IDD = 249 };
  explicit CRepIndividualActivity(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool CheckSelection() override;

 private:
  void FillActivities();

  int m_scouts = 1;
  int m_adults = 0;
};
