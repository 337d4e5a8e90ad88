// Reports > Scout/Unit General > Service Years: the completed years of
// service of the chosen scouts and adult leaders on a status date, with each
// one's next service anniversary.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct SERVICE_YEARS_CHOICES {
  int scouts = 1;  // the scout and adult filters hold the selections
  int adults = 1;
  int doubleSpace = 0;
  CString statusDate;  // yyyymmdd
};

bool BuildServiceYearsReport(const SERVICE_YEARS_CHOICES& choices);

class CRepServiceYears : public CReportDialog {
 public:
  enum { IDD = 328 };
  explicit CRepServiceYears(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool ValidateChoices() override;

 private:
  // The kind's box turned on or off, or its combo changed.
  void ApplyKind(int kind, bool boxClicked);

  SERVICE_YEARS_CHOICES m_choices;
};
