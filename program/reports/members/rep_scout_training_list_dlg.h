// "Scout Training List": each chosen scout's name, e-mail and family home
// phone, then the leader-training courses of his advancement record with
// their dates, two across.
#pragma once
#include "program/reports/report_dialog.h"

// Lays the report out for the scouts of the scout filter; scouts without
// courses only when includeUntrained. False when it did not start or
// nothing qualified (the user was told).
bool BuildScoutTrainingListReport(bool includeUntrained);

class CRepScoutTrainingList : public CReportDialog {
 public:
  enum { IDD = 315 };
  explicit CRepScoutTrainingList(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_includeUntrained = 0;
};
