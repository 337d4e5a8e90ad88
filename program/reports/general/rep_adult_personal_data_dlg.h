// "Adult Personal Data": everything the record holds about each chosen
// adult, one adult a section, with the adult's addressees on its first page.
#pragma once
#include <vector>

#include "program/reports/report_dialog.h"

// Lays the report out for the adults in the order given; false when it did
// not start or nothing qualified (the user was told).
bool BuildAdultPersonalData(const std::vector<int>& slots);

class CRepAdultPersonalData : public CReportDialog {
 public:
  enum { IDD = 263 };
  explicit CRepAdultPersonalData(CWnd* parent);

  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};
