// "Activities by Type": one type, its level and dates, and the attendance
// matrices that may follow the list.
#pragma once
#include "program/reports/general/activity_report_dialog.h"

class CRepActivitiesByType : public CActivityReportDialog {
 public:
  enum { IDD = 248 };
  explicit CRepActivitiesByType(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyType();
  void ApplyMatrices();

  int m_backpacking = 0;
  int m_scoutMatrix = 1;
  int m_byPatrol = 0;
  int m_adultMatrix = 1;
  int m_grandTotal = 1;
  int m_zeroAttendance = 0;
  int m_doubleSpace = 0;
  int m_markerAmounts = 0;
  int m_longDates = 0;
  int m_portrait = 0;
  int m_heads = 0;  // 0 vertical, 1 horizontal
};
