// "Activity Totals": scouts or adults, the types, cabin camping, the level,
// patrol grouping and the page options.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepActivityTotals : public CActivityReportDialog {
 public:
  enum { IDD = 256 };
  explicit CRepActivityTotals(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool CampingChosen() const;
  void ApplyKind();
  void ApplyCabin();
  void ApplyGrouping();

  int m_adults = 0;  // not remembered: every opening starts on scouts
  int m_cabin = 0;        // the box as shown
  int m_cabinChoice = 0;  // its last state while it was enabled
  int m_byPatrol = 0;
  int m_separatePages = 0;
  int m_zeroAttendance = 0;
  int m_doubleSpace = 0;
  int m_portrait = 0;
};
