#include "program/scouts/scout_personal2.h"

#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/scouts/scout_main.h"

IMPLEMENT_DYNCREATE(CScoutPersonal2, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutPersonal2, CPropertyPage)
  ON_BN_CLICKED(CScoutPersonal2::IDC_DESCRIPTION, OnDescription)
  ON_CBN_SELCHANGE(CScoutPersonal2::IDC_SPECIAL_NEEDS, OnSpecialNeedsChange)
  // Every edit of the page is a field.
  ON_CONTROL_RANGE(EN_CHANGE, 1, 0xFFFF, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HEALTH_FORM, CMedicalFieldsPart::IDC_HEALTH_FORM, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_HITCH1, CMedicalFieldsPart::IDC_HITCH2, OnChange)
  ON_CONTROL_RANGE(BN_CLICKED, CMedicalFieldsPart::IDC_LINK_VEHICLES, CMedicalFieldsPart::IDC_LINK_VEHICLES, OnChange)
END_MESSAGE_MAP()

CScoutPersonal2::CScoutPersonal2()
    : CScoutPage(IDD),
      m_Medical(*this, {"scout",
                        "Scout Special Needs",
                        "",
                        {&ScoutData.EmergencyContact[0], &ScoutData.EmergencyContact[1]},
                        {&ScoutData.EmergencyPhone[0], &ScoutData.EmergencyPhone[1], &ScoutData.DoctorPhone,
                         &ScoutData.InsurancePhone},
                        &ScoutData.Doctor,
                        &ScoutData.InsuranceCompany,
                        &ScoutData.PolicyNumber,
                        &ScoutData.PolicyGroup,
                        &ScoutData.Medications,
                        &ScoutData.Allergies,
                        {&ScoutData.Physical[0], &ScoutData.Physical[1], &ScoutData.Physical[2]},
                        &ScoutData.TetanusDate,
                        &ScoutData.HealthForm,
                        &ScoutData.SpecialNeeds,
                        &ScoutData.SpecialNeedsDescription,
                        ParentData.Vehicle,
                        &ParentData.LinkVehicles,
                        GetScoutOtherMedical,
                        SetScoutOtherMedical,
                        SetScoutSpecialNeeds,
                        nullptr}) {}

void CScoutPersonal2::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_Medical.Exchange(pDX);
}

BOOL CScoutPersonal2::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_Medical.Init();
  m_bCreated = true;
  if (m_bChanged || Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  m_bLoading = false;
  return TRUE;
}

void CScoutPersonal2::ClearPage() {
  if (Created()) m_Medical.Clear();
}

void CScoutPersonal2::LoadPage() {
  if (Created()) m_Medical.Load();
}

bool CScoutPersonal2::StorePage(bool validate) {
  if (!Created()) return true;
  if (!m_Medical.Take(validate)) return false;
  m_Medical.Store();
  return true;
}

void CScoutPersonal2::OnChange(UINT) {
  if (!m_bLoading && !m_Medical.Showing()) m_bChanged = true;
}

void CScoutPersonal2::OnDescription() {
  if (m_Medical.OnDescription()) m_bChanged = true;
}

void CScoutPersonal2::OnSpecialNeedsChange() {
  m_bChanged = true;
  m_Medical.OnSpecialNeedsChange();
}
