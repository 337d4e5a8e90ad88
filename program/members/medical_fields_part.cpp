/*
 * Carries the medical, emergency contact and vehicle fields between a page's controls and the
 * record that a MedicalBinding points into. Init attaches the controls and must come before Load,
 * which copies the record into members and shows them. Take reads the controls back into the
 * members and can check them, and Store then writes the members to the record. The special needs
 * row is the exception: it is read from its list directly, and changes to its description reach
 * the binding at once, without waiting for Store.
 */
#include "program/members/medical_fields_part.h"

#include <algorithm>

#include "library/foundation/dialog_fields.h"
#include "library/foundation/globals.h"
#include "library/foundation/large_text_dialog.h"
#include "library/foundation/list_loaders.h"
#include "library/foundation/messages.h"
#include "program/shared/feature_notes.h"
#include "program/records/adult_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int IDC_AREA_HEADER = 2907;
constexpr int kDescriptionCharacters = 999;

// Per phone: the label its checks name, then area code, number, extension.
struct PhoneIds {
  int label, area, number, extension;
};
// Same order as the binding's phone pointers, because one index serves both. Entries 0 and 1 are
// the emergency phones, whose type Store clears.
constexpr PhoneIds kPhones[4] = {
    {2967, 1590, 1599, 1596}, {2968, 1592, 1600, 1597}, {2981, 1529, 1531, 1530}, {3019, 1807, 1861, 1857}};
constexpr int kContacts[2] = {1594, 1595};
constexpr int kClasses[3] = {2304, 2305, 2306};
constexpr int kTetanus = 3218;

struct VehicleIds {
  int year, make, model, belts, plate, hitch, perPerson, accident, property;
};
// Same order as the binding's vehicles; Exchange, Init, Load and Store pair ids, members and
// records by index.
constexpr VehicleIds kVehicles[2] = {{3362, 1996, 2090, 1199, 1943, 1754, 1859, 1805, 1864},
                                     {3363, 1997, 2091, 1200, 1944, 1755, 1860, 1806, 1865}};

}  // namespace

CMedicalFieldsPart::CMedicalFieldsPart(CWnd& page, const MedicalBinding& binding)
    : m_Page(page),
      m_Binding(binding),
      m_PhoneBox{CEditBox(CEditBox::kPhone), CEditBox(CEditBox::kPhone), CEditBox(CEditBox::kPhone),
                 CEditBox(CEditBox::kPhone)},
      m_BeltsBox{CEditBox(CEditBox::kNumber), CEditBox(CEditBox::kNumber)} {}

void CMedicalFieldsPart::Exchange(CDataExchange* pDX) {
  DDX_TextFields(pDX, {
      {kContacts[0], &m_Contact[0], 29}, {kContacts[1], &m_Contact[1], 29}, {1532, &m_Doctor, 29},
      {1867, &m_Insurance, 29}, {2325, &m_PolicyNumber, 19}, {1709, &m_PolicyGroup, 19}, {2054, &m_Medications, 79},
      {1108, &m_Allergies, 79}
  });
  // The box has a window only after Init has found its control. Until then, or on a page without
  // it, the text takes no part in the exchange, and Store leaves the record's text alone.
  if (m_OtherBox.m_hWnd) {
    DDX_Text(pDX, IDC_OTHER, m_Other);
    DDV_MaxChars(pDX, m_Other, 149);
  }
  for (int i = 0; i < 4; ++i)
    DDX_PhoneRow(pDX, kPhones[i].area, m_Phone[i].area, m_PhoneBox[i], m_Phone[i].number, kPhones[i].extension,
                 m_Phone[i].extension);
  for (int i = 0; i < 3; ++i) DDX_Date(pDX, m_ClassBox[i], m_Class[i]);
  DDX_Date(pDX, m_TetanusBox, m_Tetanus);
  DDX_Check(pDX, IDC_HEALTH_FORM, m_HealthForm);
  for (int i = 0; i < 2; ++i) {
    const VehicleIds& ids = kVehicles[i];
    Vehicle& v = m_Vehicle[i];
    DDX_TextFields(pDX, {
        {ids.year, &v.year, 2}, {ids.make, &v.make, 15}, {ids.model, &v.model, 15}, {ids.plate, &v.plate, 15},
        {ids.perPerson, &v.perPerson, 4}, {ids.accident, &v.accident, 4}, {ids.property, &v.property, 4}
    });
    DDX_EditBox(pDX, m_BeltsBox[i], v.belts);
    DDX_Check(pDX, ids.hitch, v.hitch);
  }
  DDX_Check(pDX, IDC_LINK_VEHICLES, m_LinkVehicles);
}

void CMedicalFieldsPart::Init() {
  for (int i = 0; i < 4; ++i)
    m_PhoneBox[i].SubclassEdit(kPhones[i].number, &m_Page, CEditBox::kPhone, 0, 0, 0, "", "");
  // Only the second date box gets the binding's special texts; it is the one in which Load may put
  // kClass2NotNeeded.
  for (int i = 0; i < 3; ++i) m_ClassBox[i].SubclassEdit(kClasses[i], &m_Page, i == 1 ? m_Binding.class2Specials : "", 0);
  m_TetanusBox.SubclassEdit(kTetanus, &m_Page, "", 0);
  for (int i = 0; i < 2; ++i)
    m_BeltsBox[i].SubclassEdit(kVehicles[i].belts, &m_Page, CEditBox::kNumber, 0, 99, 0, "", "");
  m_OtherBox.SubclassDlgItem(IDC_OTHER, &m_Page);
  m_Page.SetDlgItemText(IDC_AREA_HEADER, USTroop ? "A/Code" : "Country");
  // The list has to be filled before Load can select in it. The row index is itself the stored
  // code, and row 0 means no special need.
  LoadSpecialNeeds(SpecialNeeds());
  SpecialNeeds().SetCurSel(0);
}

// GetDlgItem may hand out a temporary MFC object, so the list is looked up at each use; don't keep
// the reference across messages.
CComboBox& CMedicalFieldsPart::SpecialNeeds() {
  return *static_cast<CComboBox*>(m_Page.GetDlgItem(IDC_SPECIAL_NEEDS));
}

void CMedicalFieldsPart::EnableDescription(bool enable) { m_Page.GetDlgItem(IDC_DESCRIPTION)->EnableWindow(enable); }

// Filling an edit control raises the same change notices as typing, so the flag makes OnEdited
// ignore them. The earlier value is put back rather than false, so that a nested call doesn't end
// the guard of the outer one.
void CMedicalFieldsPart::ShowValues() {
  const bool showing = m_bShowing;
  m_bShowing = true;
  m_Page.UpdateData(FALSE);
  m_bShowing = showing;
}

// Resets the members and controls only; the bound record keeps its values until Store. Linked
// vehicles start out ticked, unlike the health form.
void CMedicalFieldsPart::Clear() {
  for (CString* text : {&m_Contact[0], &m_Contact[1], &m_Doctor, &m_Insurance, &m_PolicyNumber, &m_PolicyGroup,
                        &m_Medications, &m_Allergies, &m_Other, &m_Class[0], &m_Class[1], &m_Class[2], &m_Tetanus})
    text->Empty();
  for (Phone& p : m_Phone) p = Phone();
  for (Vehicle& v : m_Vehicle) v = Vehicle();
  m_bClass2Placeholder = false;
  m_HealthForm = FALSE;
  m_LinkVehicles = TRUE;
  SpecialNeeds().SetCurSel(0);
  EnableDescription(false);
  ShowValues();
}

void CMedicalFieldsPart::Load() {
  const MedicalBinding& b = m_Binding;
  for (int i = 0; i < 2; ++i) m_Contact[i] = FieldText(*b.contact[i]);
  m_Doctor = FieldText(*b.doctor);
  m_Insurance = FieldText(*b.insurance);
  for (int i = 0; i < 4; ++i) {
    const PHONE_NUMBER& p = *b.phone[i];
    m_Phone[i] = {FieldText(p.AreaCode), FieldText(p.Number), FieldText(p.Extension)};
  }
  m_PolicyNumber = FieldText(*b.policyNumber);
  m_PolicyGroup = FieldText(*b.policyGroup);
  m_Medications = FieldText(*b.medications);
  m_Allergies = FieldText(*b.allergies);
  m_Other = b.getOther(m_OtherBox.m_hWnd ? &m_OtherBox : nullptr, false);
  for (int i = 0; i < 3; ++i) m_Class[i] = FieldText(*b.physical[i]);
  // The placeholder is shown only for an empty date, and the flag remembers that the record itself
  // holds nothing. A binding without the class2NotNeeded callback never gets it.
  m_bClass2Placeholder = m_Class[1].IsEmpty() && b.class2NotNeeded && b.class2NotNeeded();
  if (m_bClass2Placeholder) m_Class[1] = kClass2NotNeeded;
  m_Tetanus = FieldText(*b.tetanus);
  m_HealthForm = *b.healthForm != 0;
  // A code beyond the list makes SetCurSel fail and leaves nothing selected, so row 0 is chosen
  // instead.
  if (SpecialNeeds().SetCurSel(*b.specialNeeds) == CB_ERR) SpecialNeeds().SetCurSel(0);
  EnableDescription(*b.specialNeeds != 0);
  for (int i = 0; i < 2; ++i) {
    const VEHICLE& r = b.vehicles[i];
    Vehicle& v = m_Vehicle[i];
    v.year = FieldText(r.Year);
    v.make = FieldText(r.Make);
    v.model = FieldText(r.Model);
    v.plate = FieldText(r.License);
    v.perPerson = FieldText(r.PerPerson);
    v.accident = FieldText(r.PerAccident);
    v.property = FieldText(r.Property);
    // A stored count outside the range is pulled to its nearer end: 120 is shown as 99, and 99 is
    // what a later Store writes if the box is left alone.
    v.belts = std::clamp<int>(r.SeatBelts, 0, 99);
    v.hitch = r.TrailerHitch != 0;
  }
  m_LinkVehicles = *b.linkVehicles != 0;
  ShowValues();
}

// A user's edit of the second date ends the placeholder for good, so even the same words typed
// again are stored as typed.
void CMedicalFieldsPart::OnEdited(UINT id) {
  if (!m_bShowing && id == static_cast<UINT>(kClasses[1])) m_bClass2Placeholder = false;
}

bool CMedicalFieldsPart::Validate() {
  bool badPhone = false;
  // Stops at the first bad phone, so one message is shown however many are wrong.
  for (int i = 0; i < 4 && !badPhone; ++i)
    badPhone = BadPhoneNumber(*static_cast<CStatic*>(m_Page.GetDlgItem(kPhones[i].label)), m_Phone[i].area,
                              m_Phone[i].number, m_Phone[i].extension, true);
  // Runs before either outcome, so the controls match the members after the phone check.
  ShowValues();
  if (badPhone) {
    ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
    return false;
  }
  for (CDate8& box : m_ClassBox)
    if (!box.Valid(nullptr)) return false;
  return m_TetanusBox.Valid(nullptr);
}

// The members are overwritten even when the check fails, so a caller that gets false must not go
// on to Store. Without validation the result is true.
bool CMedicalFieldsPart::Take(bool validate) {
  m_Page.UpdateData(TRUE);
  return !validate || Validate();
}

// Expects Take to have run, as all but the special needs code comes from the members. The code is
// read from the list, where no selection (-1) is stored as 0. The description is not written here.
void CMedicalFieldsPart::Store() {
  const MedicalBinding& b = m_Binding;
  for (int i = 0; i < 4; ++i) {
    PHONE_NUMBER& p = *b.phone[i];
    // The emergency phones carry no type of their own.
    if (i < 2) p.Type = 0;
    CopyText(p.AreaCode, m_Phone[i].area);
    CopyText(p.Number, m_Phone[i].number);
    CopyText(p.Extension, m_Phone[i].extension);
  }
  for (int i = 0; i < 2; ++i) CopyText(*b.contact[i], m_Contact[i]);
  CopyText(*b.doctor, m_Doctor);
  CopyText(*b.insurance, m_Insurance);
  CopyText(*b.policyNumber, m_PolicyNumber);
  CopyText(*b.policyGroup, m_PolicyGroup);
  CopyText(*b.medications, m_Medications);
  CopyText(*b.allergies, m_Allergies);
  if (m_OtherBox.m_hWnd) b.setOther(m_Other);
  *b.healthForm = m_HealthForm ? 1 : 0;
  for (int i = 0; i < 3; ++i) CopyText(*b.physical[i], m_Class[i]);
  // Both tests are needed: the flag says Load supplied the text, the comparison that the box still
  // holds it. An untouched placeholder thus goes back as the empty date it came from.
  if (m_bClass2Placeholder && m_Class[1] == kClass2NotNeeded) CopyText(*b.physical[1], "");
  CopyText(*b.tetanus, m_Tetanus);
  *b.specialNeeds = std::max(0, SpecialNeeds().GetCurSel());
  for (int i = 0; i < 2; ++i) {
    VEHICLE& r = b.vehicles[i];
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
  *b.linkVehicles = m_LinkVehicles ? 1 : 0;
}

// Returns true only when a changed text was handed to the binding; a refused check, Cancel or an
// unchanged text gives false and alters nothing.
bool CMedicalFieldsPart::OnDescription() {
  if (CheckReportProtectedFields(UnitInfo.ProtectSpecialNeeds, "Special Needs Description", "")) return false;
  CGetLargeText text(m_Binding.descriptionTitle, kDescriptionCharacters, "Special Needs Description", &m_Page);
  text.m_Value = FieldText(*m_Binding.description);
  if (text.DoModal() != IDOK || !text.m_Changed) return false;
  m_Binding.setDescription(text.m_Value.Left(kDescriptionCharacters));
  return true;
}

void CMedicalFieldsPart::OnSpecialNeedsChange() {
  // Every way out ends in ShowValues, which would otherwise replace unsaved typing on the page
  // with the older member values.
  Take(false);
  const int code = SpecialNeeds().GetCurSel();
  if (code > 0) {
    EnableDescription(true);
    *m_Binding.specialNeeds = code;
    ShowValues();
    return;
  }
  if ((*m_Binding.description)[0]) {
    // A description the user may not read is never thrown away unseen.
    CString question;
    question.Format(
        "Removing the Special Needs code will also delete the Special Needs description for this %s.\n\nDo you "
        "wish to proceed?",
        m_Binding.member);
    // With protection on, the check alone decides and the question is not asked; without it,
    // answering No keeps the description.
    const bool keep = UnitInfo.ProtectSpecialNeeds
                          ? CheckReportProtectedFields(UnitInfo.ProtectSpecialNeeds, "Special Needs Description", "")
                          : !YesNo(question, "Info", false);
    if (keep) {
      // The record still has the former code at this point, so it serves to put the list back.
      SpecialNeeds().SetCurSel(*m_Binding.specialNeeds);
      ShowValues();
      return;
    }
  }
  CopyText(*m_Binding.description, "");
  EnableDescription(false);
  ShowValues();
}
