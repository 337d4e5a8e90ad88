// The second personal page of the scout record sheet: emergency contacts,
// doctor, insurance, medical notes, special need, physical exams and the
// family's two vehicles.
#pragma once
#include "program/members/medical_fields_part.h"
#include "program/scouts/scout_page.h"

class CScoutPersonal2 : public CScoutPage {
  DECLARE_DYNCREATE(CScoutPersonal2)
 public:
  enum { IDD = 136 };
  static constexpr int IDC_SPECIAL_NEEDS = CMedicalFieldsPart::IDC_SPECIAL_NEEDS,
                       IDC_DESCRIPTION = CMedicalFieldsPart::IDC_DESCRIPTION, IDC_OTHER = CMedicalFieldsPart::IDC_OTHER;

  CScoutPersonal2();

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnDescription();
  afx_msg void OnSpecialNeedsChange();
  afx_msg void OnChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CMedicalFieldsPart m_Medical;
  bool m_bLoading = false;
};
