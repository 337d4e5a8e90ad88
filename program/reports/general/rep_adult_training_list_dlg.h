// "Adult Training List": each chosen adult's name, e-mail and phone, then
// the adult's training courses with their dates, two across.
#pragma once
#include "program/reports/report_dialog.h"

// Lays the report out for the adults of the adult filter; adults without
// courses only when includeUntrained. False when it did not start or nothing
// qualified (the user was told).
bool BuildAdultTrainingList(bool includeUntrained);

class CRepAdultTrainingList : public CReportDialog {
 public:
  enum { IDD = 260 };
  explicit CRepAdultTrainingList(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_includeUntrained = 0;
};
