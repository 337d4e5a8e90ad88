#include "program/records/field_protection.h"

#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kFields = 6;

struct ProtectedField {
  int area;
  int32_t UNIT_INFO::*isProtected;
  int32_t HIDDEN_FIELDS::*hide;
};

const ProtectedField fields[kFields] = {
    {ACCESS_SSN, &UNIT_INFO::ProtectSSN, &HIDDEN_FIELDS::HideSSN},
    {ACCESS_BIRTH_DATE, &UNIT_INFO::ProtectBirthDate, &HIDDEN_FIELDS::HideBirthDate},
    {ACCESS_LICENSE, &UNIT_INFO::ProtectLicense, &HIDDEN_FIELDS::HideLicense},
    {ACCESS_SPECIAL_NEEDS, &UNIT_INFO::ProtectSpecialNeeds, &HIDDEN_FIELDS::HideSpecialNeeds},
    {ACCESS_OTHER_MEDICAL, &UNIT_INFO::ProtectOtherMedical, &HIDDEN_FIELDS::HideOtherMedical},
    {ACCESS_REMARKS, &UNIT_INFO::ProtectRemarks, &HIDDEN_FIELDS::HideRemarks},
};

// Switches turned on by the protection rather than by the user.
bool forced[kFields] = {};

// A password that matches no slot may see none of the fields: taking it for
// the administrator's would show them to anyone whose password was removed.
bool MayView(int area) {
  const int slot = DBAccess.FindPassword(FieldText(Preferences.DataAccessPassword));
  return slot >= 0 && DBAccess.Rights[area - 1][slot] != 0;
}

}  // namespace

void ApplyFieldProtection() {
  for (int i = 0; i < kFields; ++i) {
    const ProtectedField& f = fields[i];
    int32_t& isProtected = UnitInfo.*f.isProtected;
    isProtected = MayView(f.area) ? 0 : 1;
    int32_t& hide = Preferences.HiddenFields.*f.hide;
    if (isProtected && !hide) {
      hide = 1;
      forced[i] = true;
    }
  }
}

// The marks go with the switches: kept, they would later turn off a switch
// the user has since set on his own.
void ReleaseFieldProtection() {
  for (int i = 0; i < kFields; ++i)
    if (forced[i]) {
      Preferences.HiddenFields.*fields[i].hide = 0;
      forced[i] = false;
    }
}
