// Reports > Scout/Unit General > Service Years: the completed years of
// service of the chosen scouts and adult leaders on a status date, with each
// one's next service anniversary.
#pragma once
#include "platform/cstring.h"
#include "program/reports/members/scouts_adults_dialog.h"

struct SERVICE_YEARS_CHOICES {
  int scouts = 1;  // the scout and adult filters hold the selections
  int adults = 1;
  int doubleSpace = 0;
  CString statusDate;  // yyyymmdd
};

bool BuildServiceYearsReport(const SERVICE_YEARS_CHOICES& choices);

class CRepServiceYears : public CScoutsAdultsDialog {
 public:
  enum { IDD = 328 };
  explicit CRepServiceYears(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;

 private:
  SERVICE_YEARS_CHOICES m_choices;
};
