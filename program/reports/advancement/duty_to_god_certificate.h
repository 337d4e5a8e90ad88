// "Duty To God Certificate": one certificate's page(s) per chosen scout,
// chosen in the dialog or by his age.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

enum { DUTY_TO_GOD_BY_AGE = 0 };  // then 1 Deacon, 2 Teacher, 3 Priest

// The certificate (DEACON_CERTIFICATE ..) of a choice for a scout born on
// birthDate (eight digits) on today; -1 under 12 when chosen by age.
int DutyToGodCertificateFor(int choice, const CString& birthDate, const CString& today);

// The scouts' pages in the order of the slots; false when the report did
// not start or nothing qualified.
bool BuildDutyToGodCertificate(const std::vector<int>& slots, int choice);

class CRepDutyToGodCertificate : public CReportDialog {
 public:
  enum { IDD = 273 };
  explicit CRepDutyToGodCertificate(CWnd* parent);
  bool BuildReport() override { return BuildDutyToGodCertificate(ChosenMembers(), m_choice); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_choice = DUTY_TO_GOD_BY_AGE;
};
