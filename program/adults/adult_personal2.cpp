#include "program/adults/adult_personal2.h"

#include "program/adults/adult_main.h"
#include "program/records/adult_data.h"
#include "program/records/protected_fields.h"

BEGIN_MESSAGE_MAP(CAdultPersonal2, CPropertyPage)
  ON_BN_CLICKED(CAdultPersonal2::IDC_DESCRIPTION, OnSpecialNeedsDescription)
  ON_CBN_SELCHANGE(CAdultPersonal2::IDC_SPECIAL_NEEDS, OnSelectSpecialNeeds)
  // Every edit of the page is a field.
  ON_CONTROL_RANGE(EN_CHANGE, 1, 0xFFFF, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HEALTH_FORM, CMedicalFieldsPart::IDC_HEALTH_FORM,
                   OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HITCH1, CMedicalFieldsPart::IDC_HITCH2, OnFieldChanged)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_LINK_VEHICLES, CMedicalFieldsPart::IDC_LINK_VEHICLES,
                   OnFieldChanged)
END_MESSAGE_MAP()

CAdultPersonal2::CAdultPersonal2()
    : CAdultPage(IDD),
      m_Medical(*this, {"adult",
                        "Adult Special Needs",
                        "N",
                        {&AdultData.EmergencyContact1, &AdultData.EmergencyContact2},
                        {&AdultData.EmergencyPhone1, &AdultData.EmergencyPhone2, &AdultData.DoctorPhone,
                         &AdultData.InsurancePhone},
                        &AdultData.Doctor,
                        &AdultData.Insurance,
                        &AdultData.PolicyNumber,
                        &AdultData.PolicyGroup,
                        &AdultData.Medications,
                        &AdultData.Allergies,
                        {&AdultData.Class1Physical, &AdultData.Class2Physical, &AdultData.Class3Physical},
                        &AdultData.TetanusShot,
                        &AdultData.HealthForm,
                        &AdultData.SpecialNeedsCategory,
                        &AdultData.SpecialNeeds,
                        AdultData.Vehicle,
                        &AdultData.LinkVehicles,
                        GetAdultOtherMedical,
                        SetAdultOtherMedical,
                        SetAdultSpecialNeeds,
                        [] { return AdultData.NeedsNoClass2Physical(); }}) {}

void CAdultPersonal2::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Medical.Exchange(pDX);
}

BOOL CAdultPersonal2::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Medical.Init();
  m_bInitialized = true;
  if (static_cast<CAdultMain*>(GetSheet())->m_nMode == ADULT_EDIT)
    LoadPage();
  else
    ClearPage();
  m_bLoading = false;
  return TRUE;
}

void CAdultPersonal2::LoadPage() {
  if (m_bInitialized) m_Medical.Load();
}

void CAdultPersonal2::ClearPage() {
  if (m_bInitialized) m_Medical.Clear();
}

bool CAdultPersonal2::SavePage() {
  if (!m_bInitialized) return true;
  if (!m_Medical.Take(true)) return false;
  m_Medical.Store();
  return true;
}

void CAdultPersonal2::OnFieldChanged(UINT id) {
  m_Medical.OnEdited(id);
  if (!m_bLoading && !m_Medical.Showing()) m_bChanged = true;
}

void CAdultPersonal2::OnSpecialNeedsDescription() {
  if (m_Medical.OnDescription()) m_bChanged = true;
}

void CAdultPersonal2::OnSelectSpecialNeeds() {
  m_bChanged = true;
  m_Medical.OnSpecialNeedsChange();
}
