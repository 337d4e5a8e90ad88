// "Activity List": types, level, dates, amount or attendance percentage,
// descriptions.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepActivityList : public CActivityReportDialog {
 public:
  enum { IDD = 251 };
  explicit CRepActivityList(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  int m_percentages = 0;
  int m_description = 0;
  int m_doubleSpace = 0;
};
