// "Scout Personal Data": everything the records hold about each chosen scout
// and his family, one scout a section addressed to his family.
#pragma once
#include <vector>

#include "program/reports/report_dialog.h"

// Lays the report out for the scouts in the order given; false when it did
// not start or nothing qualified (the user was told).
bool BuildScoutPersonalDataReport(const std::vector<int>& slots);

class CRepScoutPersonalData : public CReportDialog {
 public:
  enum { IDD = 322 };
  explicit CRepScoutPersonalData(CWnd* parent);

  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};
