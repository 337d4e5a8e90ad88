// The records of a charter renewal or additional enrollment file: "010"
// unit, "011" member, "012"/"016" address and "015" relative.
#include <iterator>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "program/exchange/scoutnet_charter_file.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "program/exchange/scoutnet_file.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

bool Enrollment() { return ScoutNetMode == 1; }

CString YesNoCode(int flag) { return flag ? "Y" : "N"; }
CString SexCode(int sex) { return sex == 1 ? "F" : "M"; }
// The code picks the letter by its place in the string: 1 gives P, 2 gives T. The string must stay
// in step with the order of the charter codes; a code out of range gives an empty field.
CString CharterCodeLetter(int code) {
  return code > NOT_CHARTERED && code <= CHARTER_NON_REGISTERING ? CString(" PTMN"[code], 1) : CString();
}
// 1 gives D and 8 gives V. Any other category gives a blank, so this field is one character long
// in every case.
CString SpecialNeedsCode(int category) {
  return CString(category > 0 && category < 9 ? " DEHLMOUV"[category] : ' ', 1);
}
// The council's numbers of the relationship list, by its entries.
int RelationshipNumber(int relation) {
  // The numbers do not run in the order of the list: entry 3 is sent as 5 and entry 5 as 3. A
  // change to the relationship list must be repeated here; an entry outside the table is sent as
  // 0.
  static const int kNumbers[] = {0, 1, 2, 5, 6, 3, 4, 17, 18, 9, 10, 19};
  return relation >= 0 && relation < static_cast<int>(std::size(kNumbers)) ? kNumbers[relation] : 0;
}
CString Transferred(int isProtected, const CString& value) {
  return GetProtectedValue(0, isProtected, value, nullptr, true);
}

// An additional enrollment's phone fields begin with "H".
void WriteCharterPhone(const PHONE_NUMBER& phone, bool last) {
  if (Enrollment()) WriteScoutNetField("H", false);
  WriteScoutNetPhone(phone, last);
}

void WriteNameFields(const FULL_NAME& name) {
  WriteScoutNetField(FieldText(name.First), false);
  WriteScoutNetField(FieldText(name.Middle), false);
  WriteScoutNetField(FieldText(name.Last), false);
  WriteScoutNetField(FieldText(name.Suffix), false);
  WriteScoutNetField(FieldText(name.Nickname), false);
}

// Fields 3 to 18 of a member: code, SSN, licence, names, birth, sex and
// special needs.
void WriteMemberFields(int code, const CString& ssn, const CString& license, const CString& licenseState,
                       const FULL_NAME& name, const CString& birthDate, int sex, int specialNeeds,
                       const CString& specialNeedsText) {
  WriteScoutNetField(CharterCodeLetter(code), false);
  WriteScoutNetSSN(ssn, false);
  WriteScoutNetField(license, false);
  WriteScoutNetField(licenseState, false);
  // An enrollment has one more empty field at this point, so its names begin at field 9 where a
  // renewal's begin at field 8, and all that follows moves by one.
  if (Enrollment()) WriteScoutNetEmptyFields(1);
  WriteScoutNetEmptyFields(1);
  WriteNameFields(name);
  WriteScoutNetEmptyFields(2);
  WriteScoutNetField(birthDate, false);
  WriteScoutNetField(SexCode(sex), false);
  WriteScoutNetField(SpecialNeedsCode(specialNeeds), false);
  WriteScoutNetField(specialNeedsText, false);
}

// Field 23 ends a renewal's member; an enrollment adds the unit a
// transferring member was registered in until less than a year ago: the
// row of his prior service with the latest "To" date.
template <size_t Rows>
void WriteMemberEnd(int boysLife, int code, const char (&to)[Rows][9], const char (&level)[Rows][9],
                    const char (&unit)[Rows][5], const char (&council)[Rows][4]) {
  // The second argument marks the last field of a record. It is true here for a renewal, which
  // must return without adding another field.
  WriteScoutNetField(YesNoCode(boysLife), !Enrollment());
  if (!Enrollment()) return;
  // Stays -1 unless the member transfers and has a row with a "To" date. The dates are compared as
  // text, which gives the latest as long as the year comes first: 20030930 wins over 20010331. Of
  // equal dates the first row is kept.
  int latest = -1;
  if (code == CHARTER_TRANSFER)
    for (size_t row = 0; row < Rows; ++row)
      if (!FieldText(to[row]).IsEmpty() && (latest < 0 || FieldText(to[row]) > FieldText(to[latest])))
        latest = static_cast<int>(row);
  // The test for -1 comes first because latest is used as an index. When the service is not recent
  // the three fields are still written, but empty, so the record keeps its number of fields.
  const bool recent = latest >= 0 && CDate8().ComputeYears(FieldText(to[latest]), GetTodaysDate(false)) < 1;
  WriteScoutNetField(recent ? FieldText(level[latest]) : CString(), false);
  WriteScoutNetField(recent ? FieldText(unit[latest]) : CString(), false);
  WriteScoutNetField(recent ? FieldText(council[latest]) : CString(), true);
}

// "015" and its "016" records, for a relative marked complete.
void WriteRelative(int which) {
  // 0 and 1 are the parents and 2 is the alternate relative; the scout's Relation and Guardian are
  // indexed in the same way.
  const FAMILY_PERSON& person = which < 2 ? ParentData.Parent[which] : ParentData.Alternate;
  // Leaves before anything is begun, so an incomplete relative has no address records either.
  if (!person.ScoutNETComplete) return;
  const CString ssn = which == 0 ? GetParent1SSN(nullptr, true)
                      : which == 1 ? GetParent2SSN(nullptr, true)
                                   : GetAltRelativeSSN(nullptr, true);
  const CString license = which == 0 ? GetParent1DriversLicense(nullptr, true)
                          : which == 1 ? GetParent2DriversLicense(nullptr, true)
                                       : GetAltRelativeDriversLicense(nullptr, true);
  // A birth date is known only from a linked adult record.
  const CString birthDate =
      person.AdultLink >= 0 ? Transferred(UnitInfo.ProtectBirthDate, FieldText(person.BirthDate)) : CString();
  BeginScoutNetRecord("015");
  WriteScoutNetNumber(RelationshipNumber(ScoutData.Relation[which]), false);
  WriteScoutNetField(YesNoCode(ScoutData.Guardian[which]), false);
  WriteScoutNetSSN(ssn, false);
  WriteScoutNetField(license, false);
  WriteScoutNetField(FieldText(person.LicenseState), false);
  if (Enrollment()) WriteScoutNetEmptyFields(1);
  WriteScoutNetEmptyFields(1);
  WriteNameFields(person.Name);
  WriteScoutNetEmptyFields(2);
  WriteScoutNetField(birthDate, false);
  WriteScoutNetField(SexCode(person.Sex), false);
  WriteScoutNetNumber(person.OccupationType, false);
  // The employer ends the "015" record; the address records below begin their own and must come
  // after it.
  WriteScoutNetField(FieldText(person.Employer), true);
  // Both parents use the family's addresses and home phone, so with two complete parents the same
  // addresses are sent twice. The alternate relative has his own.
  if (which < 2) {
    WriteScoutNetAddress(ParentData.HomeAddress, ParentData.HomePhone, true, true);
    WriteScoutNetAddress(ParentData.MailAddress, ParentData.HomePhone, false, true);
  } else {
    WriteScoutNetAddress(ParentData.AlternateAddress, ParentData.AlternateHomePhone, true, true);
    WriteScoutNetAddress(ParentData.AlternateMailAddress, ParentData.AlternateHomePhone, false, true);
  }
}

}  // namespace

void WriteScoutNetUnit() {
  const RECHARTER_INFO& r = RecharterInfo;
  const UNIT_INFO& u = UnitInfo;
  BeginScoutNetRecord("010");
  WriteScoutNetField(FieldText(AdvancementDefinitions().UnitWord[ScoutNetUnitLevel()]), false);
  WriteScoutNetField(FieldText(r.UnitNumber), false);
  // Six of the date's eight characters are sent: 20051231 goes out as 200512, without the day.
  WriteScoutNetField(FieldText(r.OldExpireDate).Left(6), false);
  WriteScoutNetField(FieldText(u.District), false);
  // An enrollment's unit record ends with this field. The flag and the return below go together:
  // changing one alone would leave the record unfinished or add fields after its end.
  WriteScoutNetField(FieldText(u.CharterOrganization), Enrollment());
  if (Enrollment()) return;
  WriteScoutNetAddressFields(u.CharterAddress);
  WriteScoutNetPhone(u.CharterPhone, false);
  WriteScoutNetField(FieldText(r.UnitTerm), false);
  WriteScoutNetField(FieldText(r.NewExpireDate).Left(6), false);
  WriteScoutNetField(SpecialNeedsCode(u.SpecialNeeds), false);
  WriteScoutNetField(FieldText(u.SpecialNeedsDescription), false);
  // The order in this list is the order of the fields in the record, as it is for the counts and
  // amounts below.
  for (int flag : {r.MagazineBulkDelivery, r.LeaderTrained, r.FullBoysLife, r.QualityUnit})
    WriteScoutNetField(YesNoCode(flag), false);
  // Frequency and day are stored from 0 and sent from 1, so a stored 0 goes out as 1.
  WriteScoutNetNumber(u.MeetingFrequency + 1, false);
  WriteScoutNetNumber(u.MeetingDay + 1, false);
  WriteScoutNetField(FieldText(u.MeetingTime), false);
  WriteScoutNetField(FieldText(u.MeetingPlace).Left(35), false);
  WriteScoutNetAddressFields(u.MeetingAddress);
  WriteScoutNetPhone(u.MeetingPhone, false);
  // These totals are taken as they stand in RecharterInfo and not counted again from the members,
  // so they must be up to date before the file is written.
  for (int count : {r.AdultsPaid, r.AdultsTransfer, r.AdultsMultiple, r.AdultsNonRegistering, r.ScoutsPaid,
                    r.ScoutsTransfer, r.ScoutsMultiple, r.AdultsBoysLife, r.ScoutsBoysLife})
    WriteScoutNetNumber(count, false);
  for (int amount : {RecharterInfo.AdultRegistrationFees(), RecharterInfo.AdultTransferFees(),
                     RecharterInfo.ScoutRegistrationFees(), RecharterInfo.ScoutTransferFees(),
                     RecharterInfo.AdultBoysLifeFees(), RecharterInfo.ScoutBoysLifeFees(), RecharterInfo.UnitFee()})
    WriteScoutNetNumber(amount, false);
  // The total closes the record; a new amount has to go in before it.
  WriteScoutNetNumber(RecharterInfo.TotalFees(), true);
}

void WriteScoutNetAddress(const ADDRESS& address, const PHONE_NUMBER& phone, bool home, bool relative) {
  // Only the two address lines decide this; a phone number alone does not make a record.
  if (FieldText(address.Line1).IsEmpty() && FieldText(address.Line2).IsEmpty()) return;
  BeginScoutNetRecord(relative ? "016" : "012");
  WriteScoutNetField(home ? "2" : "4", false);
  WriteScoutNetField(home ? "Y" : "N", false);
  WriteScoutNetAddressFields(address);
  WriteCharterPhone(phone, true);
}

// Record and slot index the arrays unchecked, so the caller must pass valid ones. Called once for
// each chartered position: an adult with two of them gets two "011" records, each with the same
// personal data and followed by his addresses.
void WriteScoutNetAdultMember(int record, int slot) {
  const ADULT_DATA& a = AdultData;
  const int position = a.PositionCode[slot];
  const int code = RecharterInfo.AdultStatus[record][slot];
  BeginScoutNetRecord("011");
  WriteMemberFields(code, GetAdultSSN(nullptr, true), GetAdultDriversLicense(nullptr, true), FieldText(a.LicenseState),
                    a.Name, GetAdultDOB(nullptr, true), a.Sex, a.SpecialNeedsCategory,
                    GetAdultSpecialNeeds(nullptr, true));
  WriteScoutNetField(ScoutNetPositionCode(position), false);
  // The position indexes the committee codes, so 0 and numbers beyond the table give an empty
  // field instead.
  WriteScoutNetField(position > 0 && position < POSITION_SLOTS ? FieldText(UserList.CommitteeCode[position]) : "",
                     false);
  WriteScoutNetEmptyFields(2);
  // Boys' Life is kept for the adult and not for the position, so each of his records repeats it.
  WriteMemberEnd(RecharterInfo.AdultBoysLife[record], code, a.PriorTo, a.PriorLevel, a.PriorUnit, a.PriorCouncil);
  WriteScoutNetAddress(a.HomeAddress, a.Phone[0], true, false);
  WriteScoutNetAddress(a.MailAddress, a.Phone[0], false, false);
}

bool WriteScoutNetScoutMember(int record) {
  // Comes before the record is begun, so a failed read leaves no half-written member in the file.
  // The rank written below depends on this read.
  if (!Advancement.Read(record)) return false;
  // The rules behind that read load the scout record again.
  NormalizeScoutNetName(ScoutData.Name);
  const SCOUT_DATA& s = ScoutData;
  const int code = RecharterInfo.ScoutStatus[record];
  BeginScoutNetRecord("011");
  WriteMemberFields(code, GetScoutSSN(nullptr, true), GetScoutDriversLicense(nullptr, true), FieldText(s.LicenseState),
                    s.Name, GetScoutDOB(nullptr, true), s.Sex, s.SpecialNeeds, GetScoutSpecialNeeds(nullptr, true));
  // These four fields take the places of an adult's position, committee code and two empty fields:
  // "M", one empty, rank and grade. Both kinds of member thus reach Boys' Life at the same field,
  // 23 in a renewal.
  WriteScoutNetField("M", false);
  WriteScoutNetEmptyFields(1);
  WriteScoutNetField(ScoutNetRankCode(HighestSlot), false);
  WriteScoutNetField(FieldText(s.Grade), false);
  WriteMemberEnd(RecharterInfo.ScoutBoysLife[record], code, s.PriorTo, s.PriorLevel, s.PriorUnit, s.PriorCouncil);
  // The scout's address records come from the family in ParentData, which must be his and already
  // normalised.
  WriteScoutNetAddress(ParentData.HomeAddress, ParentData.HomePhone, true, false);
  WriteScoutNetAddress(ParentData.MailAddress, ParentData.HomePhone, false, false);
  // The relatives come after the scout's own addresses, each followed by his "016" records, so an
  // address belongs to the person written before it.
  for (int which = 0; which < 3; ++which) WriteRelative(which);
  return true;
}
