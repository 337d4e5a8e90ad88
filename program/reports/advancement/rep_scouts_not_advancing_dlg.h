// "Scouts Not Advancing": the Boy Scout program's scouts from Scout to Life
// who have held their rank since before a date or for a period of months,
// longest wait first, alone or by patrol.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct SCOUTS_NOT_ADVANCING_CHOICES {
  int months = 0;  // the period; 0: the date counts
  CString since;   // yyyymmdd; ranks dated earlier are listed
  int byPatrol = 0;
  int doubleSpace = 0;
};

// Lays the report out; false when it did not start or no scout qualified
// (the user was told).
bool BuildScoutsNotAdvancingReport(const SCOUTS_NOT_ADVANCING_CHOICES& choices);

// "2 years  1 month", "11 months".
CString TimeInRankText(int months);

class CRepScoutsNotAdvancing : public CReportDialog {
 public:
  enum { IDD = 279 };
  explicit CRepScoutsNotAdvancing(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnDateChanged();
  afx_msg void OnPeriodChosen();
  DECLARE_MESSAGE_MAP()

 private:
  CString m_since;
  int m_byPatrol = 0;
  int m_doubleSpace = 0;
  bool m_settingDate = false;
};
