// The second personal page of the scout record sheet: emergency contacts,
// doctor, insurance, medical notes, special need, physical exams and the
// family's two vehicles.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "program/scouts/scout_page.h"

class CScoutPersonal2 : public CScoutPage {
  DECLARE_DYNCREATE(CScoutPersonal2)
 public:
  enum { IDD = 136 };
  static constexpr int IDC_SPECIAL_NEEDS = 2652, IDC_DESCRIPTION = 1504, IDC_OTHER = 2161;

  CScoutPersonal2();

  void ClearPage() override;
  void LoadPage() override;
  bool StorePage(bool validate) override;
  bool ValidatePage();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnDescription();
  afx_msg void OnSpecialNeedsChange();
  afx_msg void OnChange();
  DECLARE_MESSAGE_MAP()

 private:
  struct Phone {
    CString area, number, extension;
  };
  struct Vehicle {
    CString year, make, model, plate, perPerson, accident, property;
    int belts = 0;
    BOOL hitch = FALSE;
  };

  void ShowValues();
  void TakeValues();
  CComboBox& SpecialNeeds();
  void EnableDescription(bool enable);

  CDate8 m_ClassBox[3], m_TetanusBox;
  // Gives way to a box of stars for a user who may not see the text.
  CEdit m_OtherBox;
  CEditBox m_PhoneBox[4], m_BeltsBox[2];
  bool m_bLoading = false;

  CString m_Contact[2], m_Doctor, m_Insurance, m_PolicyNumber, m_PolicyGroup, m_Medications, m_Allergies, m_Other;
  Phone m_Phone[4];  // emergency 1, emergency 2, doctor, insurance
  CString m_Class[3], m_Tetanus;
  BOOL m_HealthForm = FALSE, m_LinkVehicles = TRUE;
  Vehicle m_Vehicle[2];
};
