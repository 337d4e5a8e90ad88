// "Participation Summary": scouts or adults, what each type column shows
// (amounts, ratios, percentages), the members, types, level and dates, and
// the summary line.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepParticipationSummary : public CActivityReportDialog {
 public:
  enum { IDD = 253 };
  explicit CRepParticipationSummary(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyMode();
  void ApplyChecks();

  int m_mode = 0;   // not remembered: every opening starts on scouts' amounts
  int m_since = -1; // 0 since joining, 1 since the last rank; scout percentages only
  int m_byPatrol = 0;
  int m_separatePages = 0;
  int m_zeroAttendance = 0;
  int m_priorTotals = 0;
  int m_summary = 1;
  int m_totals = -1;       // the radios as shown
  int m_totalsChoice = 0;  // 0 unit, 1 member totals: the last shown choice
  int m_doubleSpace = 0;
  int m_portrait = 0;
};
