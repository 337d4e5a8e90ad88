// "Backpacking Summary": scouts and adults behind their include boxes, the
// level and dates.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepBackpackingSummary : public CActivityReportDialog {
 public:
  enum { IDD = 378 };
  explicit CRepBackpackingSummary(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_scouts = 1;  // read from the preferences, never written back
  int m_adults = 1;
  int m_zeroAttendance = 0;
  int m_doubleSpace = 0;
};
