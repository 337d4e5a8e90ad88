#include "program/scouts/scout_personal2.h"

#include <algorithm>

#include "library/foundation/globals.h"
#include "library/foundation/large_text_dialog.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "program/frame/feature_notes.h"
#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"

namespace {

constexpr int IDC_HEALTH_FORM = 1749, IDC_LINK_VEHICLES = 3491, IDC_AREA_HEADER = 2907;
constexpr int kDescriptionCharacters = 999;

// Per phone: the label its checks name, then area code, number, extension.
struct PhoneIds {
  int label, area, number, extension;
};
constexpr PhoneIds kPhones[4] = {
    {2967, 1590, 1599, 1596}, {2968, 1592, 1600, 1597}, {2981, 1529, 1531, 1530}, {3019, 1807, 1861, 1857}};
constexpr int kContacts[2] = {1594, 1595};
constexpr int kClasses[3] = {2304, 2305, 2306};
constexpr int kTetanus = 3218;

struct VehicleIds {
  int year, make, model, belts, plate, hitch, perPerson, accident, property;
};
constexpr VehicleIds kVehicles[2] = {{3362, 1996, 2090, 1199, 1943, 1754, 1859, 1805, 1864},
                                     {3363, 1997, 2091, 1200, 1944, 1755, 1860, 1806, 1865}};

PHONE_NUMBER& RecordPhone(int i) {
  switch (i) {
    case 0: return ScoutData.EmergencyPhone[0];
    case 1: return ScoutData.EmergencyPhone[1];
    case 2: return ScoutData.DoctorPhone;
    default: return ScoutData.InsurancePhone;
  }
}

}  // namespace

IMPLEMENT_DYNCREATE(CScoutPersonal2, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutPersonal2, CPropertyPage)
  ON_BN_CLICKED(CScoutPersonal2::IDC_DESCRIPTION, OnDescription)
  ON_CBN_SELCHANGE(CScoutPersonal2::IDC_SPECIAL_NEEDS, OnSpecialNeedsChange)
  ON_EN_CHANGE(1594, OnChange)
  ON_EN_CHANGE(1590, OnChange)
  ON_EN_CHANGE(1599, OnChange)
  ON_EN_CHANGE(1596, OnChange)
  ON_EN_CHANGE(1595, OnChange)
  ON_EN_CHANGE(1592, OnChange)
  ON_EN_CHANGE(1600, OnChange)
  ON_EN_CHANGE(1597, OnChange)
  ON_EN_CHANGE(1532, OnChange)
  ON_EN_CHANGE(1529, OnChange)
  ON_EN_CHANGE(1531, OnChange)
  ON_EN_CHANGE(1530, OnChange)
  ON_EN_CHANGE(1867, OnChange)
  ON_EN_CHANGE(1807, OnChange)
  ON_EN_CHANGE(1861, OnChange)
  ON_EN_CHANGE(1857, OnChange)
  ON_EN_CHANGE(2325, OnChange)
  ON_EN_CHANGE(1709, OnChange)
  ON_EN_CHANGE(2054, OnChange)
  ON_EN_CHANGE(1108, OnChange)
  ON_EN_CHANGE(CScoutPersonal2::IDC_OTHER, OnChange)
  ON_EN_CHANGE(2304, OnChange)
  ON_EN_CHANGE(2305, OnChange)
  ON_EN_CHANGE(2306, OnChange)
  ON_EN_CHANGE(3218, OnChange)
  ON_EN_CHANGE(3362, OnChange)
  ON_EN_CHANGE(1996, OnChange)
  ON_EN_CHANGE(2090, OnChange)
  ON_EN_CHANGE(1199, OnChange)
  ON_EN_CHANGE(1943, OnChange)
  ON_EN_CHANGE(1859, OnChange)
  ON_EN_CHANGE(1805, OnChange)
  ON_EN_CHANGE(1864, OnChange)
  ON_EN_CHANGE(3363, OnChange)
  ON_EN_CHANGE(1997, OnChange)
  ON_EN_CHANGE(2091, OnChange)
  ON_EN_CHANGE(1200, OnChange)
  ON_EN_CHANGE(1944, OnChange)
  ON_EN_CHANGE(1860, OnChange)
  ON_EN_CHANGE(1806, OnChange)
  ON_EN_CHANGE(1865, OnChange)
  ON_BN_CLICKED(IDC_HEALTH_FORM, OnChange)
  ON_BN_CLICKED(1754, OnChange)
  ON_BN_CLICKED(1755, OnChange)
  ON_BN_CLICKED(IDC_LINK_VEHICLES, OnChange)
END_MESSAGE_MAP()

CScoutPersonal2::CScoutPersonal2()
    : CScoutPage(IDD),
      m_PhoneBox{CEditBox(CEditBox::kPhone), CEditBox(CEditBox::kPhone), CEditBox(CEditBox::kPhone),
                 CEditBox(CEditBox::kPhone)},
      m_BeltsBox{CEditBox(CEditBox::kNumber), CEditBox(CEditBox::kNumber)} {}

void CScoutPersonal2::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  const struct {
    int id;
    CString* value;
    int most;
  } texts[] = {{kContacts[0], &m_Contact[0], 29},        {kContacts[1], &m_Contact[1], 29},
               {1532, &m_Doctor, 29},                    {1867, &m_Insurance, 29},
               {2325, &m_PolicyNumber, 19},              {1709, &m_PolicyGroup, 19},
               {2054, &m_Medications, 79},               {1108, &m_Allergies, 79}};
  for (const auto& t : texts) {
    DDX_Text(pDX, t.id, *t.value);
    DDV_MaxChars(pDX, *t.value, t.most);
  }
  if (m_OtherBox.m_hWnd) {
    DDX_Text(pDX, IDC_OTHER, m_Other);
    DDV_MaxChars(pDX, m_Other, 149);
  }
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, kPhones[i].area, m_Phone[i].area);
    DDV_MaxChars(pDX, m_Phone[i].area, 4);
    DDX_EditBox(pDX, m_PhoneBox[i], m_Phone[i].number);
    DDX_Text(pDX, kPhones[i].extension, m_Phone[i].extension);
    DDV_MaxChars(pDX, m_Phone[i].extension, 5);
  }
  for (int i = 0; i < 3; ++i) DDX_Date(pDX, m_ClassBox[i], m_Class[i]);
  DDX_Date(pDX, m_TetanusBox, m_Tetanus);
  DDX_Check(pDX, IDC_HEALTH_FORM, m_HealthForm);
  for (int i = 0; i < 2; ++i) {
    const VehicleIds& ids = kVehicles[i];
    Vehicle& v = m_Vehicle[i];
    const struct {
      int id;
      CString* value;
      int most;
    } fields[] = {{ids.year, &v.year, 2},          {ids.make, &v.make, 15},         {ids.model, &v.model, 15},
                  {ids.plate, &v.plate, 15},       {ids.perPerson, &v.perPerson, 4}, {ids.accident, &v.accident, 4},
                  {ids.property, &v.property, 4}};
    for (const auto& f : fields) {
      DDX_Text(pDX, f.id, *f.value);
      DDV_MaxChars(pDX, *f.value, f.most);
    }
    DDX_EditBox(pDX, m_BeltsBox[i], v.belts);
    DDX_Check(pDX, ids.hitch, v.hitch);
  }
  DDX_Check(pDX, IDC_LINK_VEHICLES, m_LinkVehicles);
}

BOOL CScoutPersonal2::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  for (int i = 0; i < 4; ++i)
    m_PhoneBox[i].SubclassEdit(kPhones[i].number, this, CEditBox::kPhone, 0, 0, 0, "", "");
  for (int i = 0; i < 3; ++i) m_ClassBox[i].SubclassEdit(kClasses[i], this, "", 0);
  m_TetanusBox.SubclassEdit(kTetanus, this, "", 0);
  for (int i = 0; i < 2; ++i) m_BeltsBox[i].SubclassEdit(kVehicles[i].belts, this, CEditBox::kNumber, 0, 99, 0, "", "");
  m_OtherBox.SubclassDlgItem(IDC_OTHER, this);
  SetDlgItemText(IDC_AREA_HEADER, USTroop ? "A/Code" : "Country");
  LoadSpecialNeeds(SpecialNeeds());
  SpecialNeeds().SetCurSel(0);
  m_bCreated = true;
  if (m_bChanged || Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  m_bLoading = false;
  return TRUE;
}

CComboBox& CScoutPersonal2::SpecialNeeds() { return *static_cast<CComboBox*>(GetDlgItem(IDC_SPECIAL_NEEDS)); }

void CScoutPersonal2::EnableDescription(bool enable) { GetDlgItem(IDC_DESCRIPTION)->EnableWindow(enable); }

void CScoutPersonal2::ShowValues() {
  const bool loading = m_bLoading;
  m_bLoading = true;
  UpdateData(FALSE);
  m_bLoading = loading;
}

void CScoutPersonal2::TakeValues() { UpdateData(TRUE); }

void CScoutPersonal2::ClearPage() {
  if (!Created()) return;
  for (CString* text : {&m_Contact[0], &m_Contact[1], &m_Doctor, &m_Insurance, &m_PolicyNumber, &m_PolicyGroup,
                        &m_Medications, &m_Allergies, &m_Other, &m_Class[0], &m_Class[1], &m_Class[2], &m_Tetanus})
    text->Empty();
  for (Phone& p : m_Phone) p = Phone();
  for (Vehicle& v : m_Vehicle) v = Vehicle();
  m_HealthForm = FALSE;
  m_LinkVehicles = TRUE;
  SpecialNeeds().SetCurSel(0);
  EnableDescription(false);
  ShowValues();
}

void CScoutPersonal2::LoadPage() {
  if (!Created()) return;
  m_Contact[0] = FieldText(ScoutData.EmergencyContact[0]);
  m_Contact[1] = FieldText(ScoutData.EmergencyContact[1]);
  m_Doctor = FieldText(ScoutData.Doctor);
  m_Insurance = FieldText(ScoutData.InsuranceCompany);
  for (int i = 0; i < 4; ++i) {
    const PHONE_NUMBER& p = RecordPhone(i);
    m_Phone[i] = {FieldText(p.AreaCode), FieldText(p.Number), FieldText(p.Extension)};
  }
  m_PolicyNumber = FieldText(ScoutData.PolicyNumber);
  m_PolicyGroup = FieldText(ScoutData.PolicyGroup);
  m_Medications = FieldText(ScoutData.Medications);
  m_Allergies = FieldText(ScoutData.Allergies);
  m_Other = GetScoutOtherMedical(m_OtherBox.m_hWnd ? &m_OtherBox : nullptr, false);
  for (int i = 0; i < 3; ++i) m_Class[i] = FieldText(ScoutData.Physical[i]);
  m_Tetanus = FieldText(ScoutData.TetanusDate);
  m_HealthForm = ScoutData.HealthForm != 0;
  if (SpecialNeeds().SetCurSel(ScoutData.SpecialNeeds) == CB_ERR) SpecialNeeds().SetCurSel(0);
  EnableDescription(ScoutData.SpecialNeeds != 0);
  for (int i = 0; i < 2; ++i) {
    const VEHICLE& r = ParentData.Vehicle[i];
    Vehicle& v = m_Vehicle[i];
    v.year = FieldText(r.Year);
    v.make = FieldText(r.Make);
    v.model = FieldText(r.Model);
    v.plate = FieldText(r.License);
    v.perPerson = FieldText(r.PerPerson);
    v.accident = FieldText(r.PerAccident);
    v.property = FieldText(r.Property);
    v.belts = std::clamp<int>(r.SeatBelts, 0, 99);
    v.hitch = r.TrailerHitch != 0;
  }
  m_LinkVehicles = ParentData.LinkVehicles != 0;
  ShowValues();
}

bool CScoutPersonal2::ValidatePage() {
  bool badPhone = false;
  for (int i = 0; i < 4 && !badPhone; ++i)
    badPhone = BadPhoneNumber(*static_cast<CStatic*>(GetDlgItem(kPhones[i].label)), m_Phone[i].area,
                              m_Phone[i].number, m_Phone[i].extension, true);
  ShowValues();
  if (badPhone) {
    ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
    return false;
  }
  for (CDate8& box : m_ClassBox)
    if (!box.Valid(nullptr)) return false;
  return m_TetanusBox.Valid(nullptr);
}

bool CScoutPersonal2::StorePage(bool validate) {
  if (!Created()) return true;
  TakeValues();
  if (validate && !ValidatePage()) return false;
  for (int i = 0; i < 4; ++i) {
    PHONE_NUMBER& p = RecordPhone(i);
    // The emergency phones carry no type of their own.
    if (i < 2) p.Type = 0;
    CopyText(p.AreaCode, m_Phone[i].area);
    CopyText(p.Number, m_Phone[i].number);
    CopyText(p.Extension, m_Phone[i].extension);
  }
  CopyText(ScoutData.EmergencyContact[0], m_Contact[0]);
  CopyText(ScoutData.EmergencyContact[1], m_Contact[1]);
  CopyText(ScoutData.Doctor, m_Doctor);
  CopyText(ScoutData.InsuranceCompany, m_Insurance);
  CopyText(ScoutData.PolicyNumber, m_PolicyNumber);
  CopyText(ScoutData.PolicyGroup, m_PolicyGroup);
  CopyText(ScoutData.Medications, m_Medications);
  CopyText(ScoutData.Allergies, m_Allergies);
  if (m_OtherBox.m_hWnd) SetScoutOtherMedical(m_Other);
  ScoutData.HealthForm = m_HealthForm ? 1 : 0;
  for (int i = 0; i < 3; ++i) CopyText(ScoutData.Physical[i], m_Class[i]);
  CopyText(ScoutData.TetanusDate, m_Tetanus);
  ScoutData.SpecialNeeds = std::max(0, SpecialNeeds().GetCurSel());
  for (int i = 0; i < 2; ++i) {
    VEHICLE& r = ParentData.Vehicle[i];
    const Vehicle& v = m_Vehicle[i];
    CopyText(r.Year, v.year);
    CopyText(r.Make, v.make);
    CopyText(r.Model, v.model);
    r.SeatBelts = v.belts;
    r.TrailerHitch = v.hitch ? 1 : 0;
    CopyText(r.License, v.plate);
    CopyText(r.PerAccident, v.accident);
    CopyText(r.PerPerson, v.perPerson);
    CopyText(r.Property, v.property);
  }
  ParentData.LinkVehicles = m_LinkVehicles ? 1 : 0;
  return true;
}

void CScoutPersonal2::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

void CScoutPersonal2::OnDescription() {
  if (CheckReportProtectedFields(UnitInfo.ProtectSpecialNeeds, "Special Needs Description", "")) return;
  CGetLargeText text("Scout Special Needs", kDescriptionCharacters, "Special Needs Description", this);
  text.m_Value = FieldText(ScoutData.SpecialNeedsDescription);
  if (text.DoModal() != IDOK || !text.m_Changed) return;
  SetScoutSpecialNeeds(text.m_Value.Left(kDescriptionCharacters));
  m_bChanged = true;
}

void CScoutPersonal2::OnSpecialNeedsChange() {
  m_bChanged = true;
  TakeValues();
  const int code = SpecialNeeds().GetCurSel();
  if (code > 0) {
    EnableDescription(true);
    ScoutData.SpecialNeeds = code;
    ShowValues();
    return;
  }
  if (ScoutData.SpecialNeedsDescription[0]) {
    // A description the user may not read is never thrown away unseen.
    const bool keep =
        UnitInfo.ProtectSpecialNeeds
            ? CheckReportProtectedFields(UnitInfo.ProtectSpecialNeeds, "Special Needs Description", "")
            : !YesNo("Removing the Special Needs code will also delete the Special Needs description for this "
                     "scout.\n\nDo you wish to proceed?",
                     "Info", false);
    if (keep) {
      SpecialNeeds().SetCurSel(ScoutData.SpecialNeeds);
      ShowValues();
      return;
    }
  }
  CopyText(ScoutData.SpecialNeedsDescription, "");
  EnableDescription(false);
  ShowValues();
}
