// The second personal page of the scout and adult record sheets: emergency
// contacts, doctor, insurance, medical notes, special need, physical exams
// and two vehicles (a scout's are his family's). Each sheet's page gives its
// template and where its members keep these fields.
#pragma once
#include "program/members/medical_fields_part.h"
#include "program/members/member_page.h"

class CPersonalData2Page : public CMemberPage {
 public:
  static constexpr int IDC_SPECIAL_NEEDS = CMedicalFieldsPart::IDC_SPECIAL_NEEDS,
                       IDC_DESCRIPTION = CMedicalFieldsPart::IDC_DESCRIPTION, IDC_OTHER = CMedicalFieldsPart::IDC_OTHER;

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;

 protected:
  CPersonalData2Page(UINT templateId, const MedicalBinding& fields);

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
