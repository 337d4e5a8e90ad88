// Reports > Order of the Arrow > O/A Eligibility...: the members' camping
// nights since a starting date two years back, with the unit's election form.
#pragma once
#include "program/reports/members/oa_eligibility_report.h"
#include "program/reports/members/scouts_adults_dialog.h"

class CRepOAEligibility : public CScoutsAdultsDialog {
 public:
  enum { IDD = 308 };
  explicit CRepOAEligibility(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;

 private:
  OA_ELIGIBILITY_CHOICES m_choices;
};
