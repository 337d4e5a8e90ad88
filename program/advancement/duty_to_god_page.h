// A page of the Duty to God sheet: one certificate's requirement categories
// with a check list for the shown category, the ten dates and the award.
// The page edits the global DutyToGod record in memory; only the sheet writes.
#pragma once
#include <memory>

#include "library/foundation/check_list_control.h"
#include "library/foundation/date8.h"
#include "program/advancement/duty_to_god_rules.h"

class CDutyToGodPage : public CPropertyPage {
public:
  static constexpr UINT IDC_CATEGORY = 1000, IDC_FIRST_DATE = 1001, IDC_AWARD = 1011, IDC_HINT = 1012,
                        IDC_BIRTH_DATE = 1013, IDC_FRAME = 3014, IDC_CHECKLIST = 2479;

  CDutyToGodPage(UINT templateId, int certificate);
  ~CDutyToGodPage() override;

  // Checks the page's dates and stores them; false (after telling the user)
  // keeps the sheet open. A page never shown or unchanged passes.
  bool SavePage();
  // Stores the shown category's check boxes into the record.
  void SaveChecks();

  CString m_AwardDate = "__/__/__";  // display form, set by the sheet before the page shows
  bool m_bChanged = false;
  bool m_bCreated = false;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnCategory();
  afx_msg void OnCheckChanged();
  afx_msg void OnRequirementDateLeft(UINT id);
  afx_msg void OnDateEntered(UINT id);
  afx_msg void OnDateChanged(UINT id);
  DECLARE_MESSAGE_MAP()

private:
  DUTY_TO_GOD_CERTIFICATE_VIEW Certificate() const;
  void ShowCategory(int category);
  // Fills "Certificate Complete:" when it is empty and all nine dates are set.
  void CompleteCertificateDate();
  void ShowDates();

  int m_Certificate;
  int m_Shown = -1;
  bool m_bFilling = false;
  CString m_Dates[DUTY_TO_GOD_DATES];
  CDate8 m_DateCtrls[DUTY_TO_GOD_DATES];
  CString m_Hint, m_BirthDate;
  std::unique_ptr<CCheckListControl> m_List;
};

class CDeaconCertificatePage : public CDutyToGodPage {
public:
  enum { IDD = 126 };
  CDeaconCertificatePage() : CDutyToGodPage(IDD, DEACON_CERTIFICATE) {}
};

class CTeacherCertificatePage : public CDutyToGodPage {
public:
  enum { IDD = 128 };
  CTeacherCertificatePage() : CDutyToGodPage(IDD, TEACHER_CERTIFICATE) {}
};

class CPriestCertificatePage : public CDutyToGodPage {
public:
  enum { IDD = 127 };
  CPriestCertificatePage() : CDutyToGodPage(IDD, PRIEST_CERTIFICATE) {}
};
