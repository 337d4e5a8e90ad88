// The second personal page of the adult record sheet: emergency contacts,
// doctor, insurance, medical notes, special need, physical exams and the
// adult's two vehicles.
#pragma once
#include "program/adults/adult_page.h"
#include "program/members/medical_fields_part.h"

class CAdultPersonal2 : public CAdultPage {
 public:
  enum { IDD = 120 };
  static constexpr int IDC_SPECIAL_NEEDS = CMedicalFieldsPart::IDC_SPECIAL_NEEDS,
                       IDC_DESCRIPTION = CMedicalFieldsPart::IDC_DESCRIPTION, IDC_OTHER = CMedicalFieldsPart::IDC_OTHER;

  CAdultPersonal2();

  void LoadPage() override;
  void ClearPage() override;
  bool SavePage() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSpecialNeedsDescription();
  afx_msg void OnSelectSpecialNeeds();
  afx_msg void OnFieldChanged(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  CMedicalFieldsPart m_Medical;
  bool m_bLoading = false;
};
