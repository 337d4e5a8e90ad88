#include "program/records/protected_fields.h"

#include <algorithm>
#include <cstddef>

#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "platform/controls.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

// Reports never show more stars than this, whatever the value's length.
constexpr int kMostStars = 49;

enum class Sensitive { SSN, BirthDate, License, SpecialNeeds, OtherMedical, Remarks };

int HiddenOnReports(Sensitive kind) {
  const HIDDEN_FIELDS& hidden = Preferences.HiddenFields;
  switch (kind) {
    case Sensitive::SSN: return hidden.HideSSN;
    case Sensitive::BirthDate: return hidden.HideBirthDate;
    case Sensitive::License: return hidden.HideLicense;
    case Sensitive::SpecialNeeds: return hidden.HideSpecialNeeds;
    case Sensitive::OtherMedical: return hidden.HideOtherMedical;
    case Sensitive::Remarks: return hidden.HideRemarks;
  }
  return 0;
}

int ProtectedForUser(Sensitive kind) {
  switch (kind) {
    case Sensitive::SSN: return UnitInfo.ProtectSSN;
    case Sensitive::BirthDate: return UnitInfo.ProtectBirthDate;
    case Sensitive::License: return UnitInfo.ProtectLicense;
    case Sensitive::SpecialNeeds: return UnitInfo.ProtectSpecialNeeds;
    case Sensitive::OtherMedical: return UnitInfo.ProtectOtherMedical;
    case Sensitive::Remarks: return UnitInfo.ProtectRemarks;
  }
  return 0;
}

CString GetSensitive(const char* field, Sensitive kind, CWnd* control, bool forTransfer) {
  return GetProtectedValue(HiddenOnReports(kind), ProtectedForUser(kind), field, control, forTransfer);
}

template <size_t N>
void SetSensitive(char (&field)[N], Sensitive kind, const CString& value) {
  if (ProtectedForUser(kind) == 0)
    CopyText(field, value);
}

CString Email(const char* first, const char* second, int which) {
  return GetProtectedValue(Preferences.HiddenFields.HideEmail, 0, which == 0 ? first : second, nullptr, false);
}

CString LastInitial(const char* name) { return InitialOnly(name, Preferences.HiddenFields.LastNameInitial); }
CString FirstInitial(const char* name) { return InitialOnly(name, Preferences.HiddenFields.FirstNameInitial); }

CString FirstOrNickname(const FULL_NAME& name, bool firstName) { return FirstInitial(ListedFirstName(name, firstName)); }

const FULL_NAME& FamilyName(int person) {
  return person == 2 ? ParentData.Alternate.Name : ParentData.Parent[person].Name;
}
FAMILY_PERSON& FamilyPerson(int person) { return person == 2 ? ParentData.Alternate : ParentData.Parent[person]; }

// A member's name: from the record in memory for slot -1, else the index's
// copy for that slot.
template <class Data, class Index>
CString MemberLastName(const Data& data, const Index& index, int slot) {
  if (slot == -1)
    return LastInitial(data.Name.Last);
  return Index::ValidSlot(slot) ? LastInitial(FieldText(index.LastName[slot])) : CString();
}

template <class Data, class Index>
CString MemberFirstName(const Data& data, const Index& index, int slot, bool firstName) {
  // The record in memory gives its nickname field itself: the personal data
  // sheets print it beside the first name, "()" when it is empty.
  if (slot == -1)
    return FirstInitial(firstName ? data.Name.First : data.Name.Nickname);
  return Index::ValidSlot(slot) ? FirstInitial(FieldText(index.FirstName[slot])) : CString();
}

// The box of stars that stands in for a protected control; it goes with its
// window, as the page that shows it never owns it.
class CProtectedEdit : public CEdit {
 protected:
  void PostNcDestroy() override { delete this; }
};

// Puts a disabled box of stars where the control was, with its identifier,
// so the page's data exchange fills the box and the value cannot be seen or
// edited.
void ReplaceByStars(CWnd* control) {
  CWnd* parent = control->GetParent();
  if (!parent)
    return;
  RECT rect;
  control->GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  rect.top += 6;
  const UINT id = static_cast<UINT>(control->GetDlgCtrlID());
  control->DestroyWindow();
  CEdit* stars = new CProtectedEdit;
  if (!stars->Create(WS_CHILD | WS_VISIBLE, rect, parent, id)) {
    delete stars;
    return;
  }
  stars->SetFont(parent->GetFont(), FALSE);
  stars->EnableWindow(FALSE);
  stars->SetPasswordChar('*');
}

}  // namespace

// A sensitive field's getter and its setter, which keeps the stored value
// while the field is protected; one row, so the two cannot name different kinds.
#define SENSITIVE_FIELD(Name, field, kind)                              \
  CString Get##Name(CWnd* control, bool forTransfer) {                  \
    return GetSensitive(field, Sensitive::kind, control, forTransfer);  \
  }                                                                     \
  void Set##Name(const CString& value) { SetSensitive(field, Sensitive::kind, value); }

// The six sensitive fields scouts and adults both have.
#define MEMBER_SENSITIVE_FIELDS(Member, record, specialNeeds)              \
  SENSITIVE_FIELD(Member##SSN, record.SSN, SSN)                            \
  SENSITIVE_FIELD(Member##DOB, record.BirthDate, BirthDate)                \
  SENSITIVE_FIELD(Member##DriversLicense, record.LicenseNumber, License)   \
  SENSITIVE_FIELD(Member##SpecialNeeds, record.specialNeeds, SpecialNeeds) \
  SENSITIVE_FIELD(Member##OtherMedical, record.OtherMedical, OtherMedical) \
  SENSITIVE_FIELD(Member##Remarks, record.Remarks, Remarks)

// The two of a relative of the family record in memory.
#define PERSON_SENSITIVE_FIELDS(Person, person)                    \
  SENSITIVE_FIELD(Person##SSN, FamilyPerson(person).SSN, SSN)      \
  SENSITIVE_FIELD(Person##DriversLicense, FamilyPerson(person).LicenseNumber, License)

CString GetProtectedValue(int hidden, int isProtected, const CString& value, CWnd* control, bool forTransfer) {
  if (control) {
    if (isProtected && control->IsWindowEnabled())
      ReplaceByStars(control);
    return value;
  }
  if (forTransfer)
    return isProtected ? CString() : value;
  if (hidden)
    return CString('*', std::min(value.GetLength(), kMostStars));
  return value;
}

CString InitialOnly(const CString& name, int toInitial) {
  return toInitial != 0 ? name.Left(1) : name;
}

bool CheckReportProtectedFields(int blocked, const CString& fieldNames, const CString& reportName) {
  if (blocked == 0)
    return false;
  if (reportName.IsEmpty())
    FormatMessageA("%s are hidden on your copy of the database.", "Protected Fields", fieldNames);
  else
    FormatMessageA(
        "The %s Report includes some of the sensitive data fields in your system.\n\nOnly users who have access to "
        "the following sensitive fields are allowed to run this report:\n\n%s",
        "Protected Fields", reportName, fieldNames);
  return true;
}

// Scouts.

CString GetScoutLastName(int slot) { return MemberLastName(ScoutData, ScoutIndex, slot); }
CString GetScoutFirstName(int slot, bool firstName) { return MemberFirstName(ScoutData, ScoutIndex, slot, firstName); }
CString GetScoutEmail(int which) { return Email(ScoutData.Email1, ScoutData.Email2, which); }
MEMBER_SENSITIVE_FIELDS(Scout, ScoutData, SpecialNeedsDescription)

// Adults.

CString GetAdultLastName(int slot) { return MemberLastName(AdultData, AdultIndex, slot); }
CString GetAdultFirstName(int slot, bool firstName) { return MemberFirstName(AdultData, AdultIndex, slot, firstName); }
CString GetAdultSpouseName() { return FirstInitial(AdultData.SpouseName); }
CString GetAdultEmail(int which) { return Email(AdultData.Email1, AdultData.Email2, which); }
MEMBER_SENSITIVE_FIELDS(Adult, AdultData, SpecialNeeds)

// Family record: person 0 and 1 the parents, 2 the alternate relative.

CString GetParent1LastName() { return LastInitial(FamilyName(0).Last); }
CString GetParent2LastName() { return LastInitial(FamilyName(1).Last); }
CString GetAltRelativeLastName() { return LastInitial(FamilyName(2).Last); }

CString GetParent1FirstName(bool firstName) {
  return FirstOrNickname(FamilyName(0), firstName);
}
CString GetParent2FirstName(bool firstName) {
  return FirstOrNickname(FamilyName(1), firstName);
}
CString GetAltRelativeFirstName(bool firstName) {
  return FirstOrNickname(FamilyName(2), firstName);
}
CString GetAltRelativeSpouseName() { return FirstInitial(ParentData.AlternateSpouse); }
CString GetAltRelativeRemarks() {
  // The field may fill its 80 bytes without an end.
  return GetProtectedValue(HiddenOnReports(Sensitive::Remarks), ProtectedForUser(Sensitive::Remarks),
                           FieldText(ParentData.AlternateRemarks), nullptr, false);
}

CString GetParent1Email(int which) { return Email(FamilyPerson(0).Email1, FamilyPerson(0).Email2, which); }
CString GetParent2Email(int which) { return Email(FamilyPerson(1).Email1, FamilyPerson(1).Email2, which); }
CString GetAltRelativeEmail(int which) { return Email(FamilyPerson(2).Email1, FamilyPerson(2).Email2, which); }

PERSON_SENSITIVE_FIELDS(Parent1, 0)
PERSON_SENSITIVE_FIELDS(Parent2, 1)
PERSON_SENSITIVE_FIELDS(AltRelative, 2)

// Contacts and counselors.

CString GetPOCEmail(int which) { return Email(POCData.Email1, POCData.Email2, which); }
SENSITIVE_FIELD(POCRemarks, POCData.Remarks, Remarks)

CString GetMBCEmail(int which) { return Email(MBCData.Email1, MBCData.Email2, which); }
SENSITIVE_FIELD(MBCRemarks, MBCData.Remarks, Remarks)
