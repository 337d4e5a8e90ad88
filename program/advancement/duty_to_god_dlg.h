// "Duty To God": the sheet of the current scout's three certificates. OK
// stores the pages, adds the certificates and the Duty To God award to the
// scout's special awards once each, and writes the Advancement and DutyToGod
// records; Cancel after changes reads both back.
#pragma once
#include "library/foundation/tab_dialog.h"
#include "program/advancement/duty_to_god_page.h"

class CDutyToGodDlg : public CTabDialog {
  DECLARE_DYNAMIC(CDutyToGodDlg)
public:
  CDutyToGodDlg(const char* caption, CWnd* parent, UINT firstPage);

  BOOL OnInitDialog() override;
  bool OnOK() override;
  bool OnCancel() override;
  void OnHelp() override;

  CDeaconCertificatePage m_Deacon;
  CTeacherCertificatePage m_Teacher;
  CPriestCertificatePage m_Priest;

private:
  CDutyToGodPage* Page(int certificate);
  void AddCertificateAwards();
  void OfferDutyToGodAward();
};

// Individual Advancement's "Duty To God Award" button.
void OpenDutyToGod();
