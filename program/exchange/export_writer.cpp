/*
 * Writes the records of the open data set as delimited text, one line per member or activity.
 * RunExport asks for the file name and calls WriteExportFile, which joins CExportLines, the
 * buffered output, with CExportRun, which walks an index, loads each record and writes its row.
 * For the free types a row is built by passing each chosen field number to a function such as
 * ScoutField, so those numbers must match the layouts behind ExportLayoutFields. These functions
 * read shared objects such as ScoutData, which must be loaded first. TransferValues uses the scout
 * and adult functions to build values in memory.
 */
#include "program/exchange/export_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "library/foundation/code_tables.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/record_fields.h"
#include "platform/afxwin.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "program/exchange/field_layouts.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

constexpr int kLongestValue = 999;
// The file is handed to the disk in pieces of about this size.
constexpr size_t kFlushBytes = 1 << 16;

// Indexed by the record type's value, so the order here must be that of the enum. A missing entry
// would still compile and leave null pointers at the end of the table.
const struct {
  const char* name;
  const char* file;
} kRecordTypes[EXPORT_RECORD_TYPES] = {
    {"Activities", "Activity.txt"},
    {"Adult Data", "Adult.txt"},
    {"Adult Special Awards", "Adult Awards.txt"},
    {"Adult Training", "Adult Training.txt"},
    {"Scout Data", "Scout.txt"},
    {"Scout Special Awards", "Scout Awards.txt"},
    {"Scout Training", "Scout Training.txt"},
    {"Scout Rank Dates", "Rank Dates.txt"},
    {"Scout Merit Badges", "Merit Badges.txt"},
    {"Scout Varsity Awards", "Varsity.txt"},
    {"Scout Venturing Awards", "Venturing.txt"},
    {"Scout Sea Scout Awards", "Sea Scout.txt"},
    {"Duty To God", "Duty To God.txt"},
    {"MBC Data", "MBC.txt"},
    {"POC Data", "POC.txt"},
};

// Positions are the stored codes. TableText gives an empty text for any other code, so a flag of 2
// is exported as an empty value and not as "Yes".
const char* const kYesNo[] = {"No", "Yes"};
const char* const kSex[] = {"Male", "Female"};
const char* const kSwimming[] = {"Non-Swimmer", "Beginner", "Swimmer"};

// A code's entry of a value table; a code outside the table gives nothing.
template <size_t N>
const char* TableText(const char* const (&table)[N], int code) {
  return code >= 0 && code < static_cast<int>(N) ? table[code] : "";
}

template <size_t N, size_t M>
CString TableField(const char (&table)[N][M], int code) {
  return code >= 0 && code < static_cast<int>(N) ? FieldText(table[code]) : CString();
}

// A text field of a record, bounded by its size.
struct TEXT_REF {
  // Points into a record's own buffer and owns nothing, so it must be used before the next Read
  // replaces that record. The size lets strnlen stop at the end of a field that is filled to its
  // last byte.
  const char* text;
  size_t size;
};
template <size_t N>
TEXT_REF Ref(const char (&field)[N]) {
  return {field, N};
}

// The lines of the file, built in memory and handed in pieces to the work
// file beside the target, which takes the target's place at the end.
class CExportLines {
 public:
  // transfer: the reporting system's form, whose values lose their commas,
  // CR and LF and are never cut; its lines are only built in memory.
  CExportLines(char delimiter, int dateFormat, bool transfer = false)
      : delimiter_(delimiter), dateFormat_(dateFormat), transfer_(transfer) {}

  // Needed before the first EndLine or Finish. TransferValues does without it because it calls
  // neither.
  bool Open(const CString& path) { return file_.Open(path); }

  // With field set: the value (cleaned and cut) and the delimiter. Without:
  // the delimiter just written gives way to the line end. False when the
  // file could not take the lines, after telling the user.
  bool WriteExportField(const char* text, size_t length, bool field) {
    if (field) {
      AppendClean(text, length);
      buffer_ += delimiter_;
      return true;
    }
    // Only one delimiter goes, so an empty last value keeps its column: "Smith" and "" build
    // "Smith,," and leave "Smith,". Testing lineStart_ first also keeps back() from being called
    // on an empty buffer after a flush.
    if (buffer_.size() > lineStart_ && buffer_.back() == delimiter_) buffer_.pop_back();
    buffer_ += "\r\n";
    lineStart_ = buffer_.size();
    // Until Finish, flushing happens at line ends alone, so a delimiter that has to be removed is
    // still in the buffer. The limit is 65536 bytes, which a piece passes by up to one line.
    if (buffer_.size() < kFlushBytes) return true;
    return Flush();
  }
  bool WriteExportField(const CString& text, bool field) {
    return WriteExportField(text.GetString(), static_cast<size_t>(text.GetLength()), field);
  }
  void WritePhoneField(const PHONE_NUMBER& phone, bool field) { WriteExportField(ExportPhoneText(phone), field); }
  void WriteNumberField(int value, bool field) {
    // Sixteen bytes hold the longest 32-bit value, "-2147483648", with its closing zero.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", value);
    WriteExportField(text, static_cast<size_t>(length), field);
  }

  void Text(const char* text) { WriteExportField(text, std::strlen(text), true); }
  void Text(const CString& text) { WriteExportField(text, true); }
  void Text(TEXT_REF ref) { WriteExportField(ref.text, strnlen(ref.text, ref.size), true); }
  void Empty() { WriteExportField("", 0, true); }
  void YesNo(int flag) { Text(TableText(kYesNo, flag)); }
  void Sex(int code) { Text(TableText(kSex, code)); }
  void Swimming(int level) { Text(TableText(kSwimming, level)); }
  void Phone(const PHONE_NUMBER& phone) { WritePhoneField(phone, true); }
  void Number(int value) { WriteNumberField(value, true); }
  // A stored date as the chosen form shows it; a special entry as stored.
  void Date(const CString& date) {
    // An empty date becomes an empty value without going through CDate, so its column stays in
    // place.
    if (date.IsEmpty())
      Empty();
    else
      Text(CDate.Display(date, false, dateFormat_));
  }
  void Date(TEXT_REF ref) { Date(CString(ref.text, static_cast<int>(strnlen(ref.text, ref.size)))); }
  // With field false the text passed is ignored; the line end is CR LF.
  bool EndLine() { return WriteExportField("\n", 1, false); }

  // The rest of the lines, then the file in the target's place.
  bool Finish() {
    // The last lines must be in the work file before Commit puts it in the target's place. Either
    // failure passes through Failed once, so the user gets a single message.
    if (!Flush()) return false;
    if (file_.Commit()) return true;
    return Failed();
  }

  const std::string& Lines() const { return buffer_; }

 private:
  void AppendClean(const char* text, size_t length) {
    // The transfer form deletes characters where the file form replaces them: "Troop 5, North"
    // becomes "Troop 5 North".
    if (transfer_) {
      for (size_t i = 0; i < length; ++i)
        if (text[i] != ',' && text[i] != '\r' && text[i] != '\n') buffer_ += text[i];
      return;
    }
    // Values are not quoted, so a delimiter inside one would shift the columns after it; it
    // becomes a space. With a comma as delimiter "Smith,Ann" gives "Smith Ann", with a tab the
    // comma stays. CR and LF are replaced because they would end the line early.
    if (length > kLongestValue) length = kLongestValue;
    for (size_t i = 0; i < length; ++i) {
      const char c = text[i];
      buffer_ += c == delimiter_ || c == '\r' || c == '\n' ? ' ' : c;
    }
  }
  bool Flush() {
    if (!buffer_.empty() && !file_.Write(buffer_.data(), buffer_.size())) return Failed();
    buffer_.clear();
    // Must go back to 0 with the buffer, or WriteExportField would compare against a position in
    // text that is already gone.
    lineStart_ = 0;
    return true;
  }
  bool Failed() {
    file_.Discard();
    Error("Unable to write export file", "Error");
    return false;
  }

  ReplacementFile file_;
  std::string buffer_;
  size_t lineStart_ = 0;
  char delimiter_;
  int dateFormat_;
  bool transfer_;
};

// The blocks the member layouts share; k counts from the block's first field.

void AddressField(CExportLines& out, const ADDRESS& a, int k) {
  // k is not checked. Callers pass the field number less the block's first number, which must stay
  // within 0 to 5.
  const TEXT_REF parts[] = {Ref(a.Line1), Ref(a.Line2), Ref(a.City), Ref(a.State), Ref(a.Zip), Ref(a.Country)};
  out.Text(parts[k]);
}

// Home phone, the first phone of each type 1-6 among the member's phones,
// and the two e-mail addresses.
void PhoneBlockField(CExportLines& out, const PHONE_NUMBER& home, const PHONE_NUMBER* phones, int count,
                     TEXT_REF email1, TEXT_REF email2, int k) {
  // The block takes nine field numbers. For a scout, whose block starts at 19, n = 22 gives k = 3
  // and so the first phone of type 3.
  if (k == 0) return out.Phone(home);
  if (k == 7) return out.Text(email1);
  if (k == 8) return out.Text(email2);
  PHONE_NUMBER found;
  GetPhone(k, found, phones, count, false);
  out.Phone(found);
}

void VehicleField(CExportLines& out, const VEHICLE& v, int k) {
  switch (k) {
    case 0: return out.Text(Ref(v.Year));
    case 1: return out.Text(Ref(v.Make));
    case 2: return out.Text(Ref(v.Model));
    case 3: return out.Number(v.SeatBelts);
    case 4: return out.Text(Ref(v.License));
    case 5: return out.YesNo(v.TrailerHitch);
    case 6: return out.Text(Ref(v.PerPerson));
    case 7: return out.Text(Ref(v.PerAccident));
    // The last field is the default, so callers must keep k within 0 to 8; a larger k would repeat
    // this value.
    default: return out.Text(Ref(v.Property));
  }
}

// The medical block of a scout or an adult record.
struct MEDICAL_VIEW {
  // Lets MedicalField serve two record types whose fields differ in name and shape. The view
  // refers into the loaded record and is built for a single call, so it must not be kept past the
  // next Read.
  TEXT_REF contact[2];
  const PHONE_NUMBER* contactPhone[2];
  int healthForm;
  TEXT_REF doctor;
  const PHONE_NUMBER* doctorPhone;
  TEXT_REF insurance;
  const PHONE_NUMBER* insurancePhone;
  TEXT_REF policy, group, medications, allergies;
  // A function and not a text, so the other medical notes are fetched only when field 13 is
  // written.
  CString (*otherMedical)(CWnd*, bool);
  TEXT_REF physical[3];
  TEXT_REF tetanus;
};

void MedicalField(CExportLines& out, const MEDICAL_VIEW& m, int k) {
  switch (k) {
    case 0: return out.Text(m.contact[0]);
    case 1: return out.Phone(*m.contactPhone[0]);
    case 2: return out.Text(m.contact[1]);
    case 3: return out.Phone(*m.contactPhone[1]);
    case 4: return out.YesNo(m.healthForm);
    case 5: return out.Text(m.doctor);
    case 6: return out.Phone(*m.doctorPhone);
    case 7: return out.Text(m.insurance);
    case 8: return out.Phone(*m.insurancePhone);
    case 9: return out.Text(m.policy);
    case 10: return out.Text(m.group);
    case 11: return out.Text(m.medications);
    case 12: return out.Text(m.allergies);
    case 13: return out.Text(m.otherMedical(nullptr, true));
    case 14:
    case 15:
    // For k = 15 this picks physical[1].
    case 16: return out.Date(m.physical[k - 14]);
    default: return out.Date(m.tetanus);
  }
}

// member and active come from the index arrays and the rest from the OA record, so both must
// belong to the same member.
void OAField(CExportLines& out, int member, int active, const OA_RECORD& oa, int k) {
  switch (k) {
    case 0: return out.YesNo(member);
    case 1: return out.YesNo(active);
    case 2: return out.Date(Ref(oa.ElectionDate));
    case 3: return out.Date(Ref(oa.CallOutDate));
    case 4: return out.Date(Ref(oa.OrdealDate));
    case 5: return out.Date(Ref(oa.BrotherhoodDate));
    case 6: return out.Date(Ref(oa.VigilDate));
    case 7: return out.Text(Ref(oa.VigilName));
    case 8: return out.Text(Ref(oa.Position));
    case 9: return out.Date(Ref(oa.PositionDate));
    default: return out.Text(Ref(oa.Remarks));
  }
}

void MOSField(CExportLines& out, const MOS_RECORD& mos, int k) {
  switch (k) {
    case 0: return out.Date(Ref(mos.FoxmanDate));
    case 1: return out.Date(Ref(mos.BraveDate));
    case 2: return out.Date(Ref(mos.WarriorDate));
    case 3: return out.Date(Ref(mos.HonoredWomanDate));
    case 4: return out.YesNo(mos.TribalCouncil);
    case 5: return out.YesNo(mos.SheSheBeCouncil);
    case 6: return out.Text(Ref(mos.Responsibility));
    case 7: return out.Date(Ref(mos.ResponsibilityDate));
    case 8: return out.Text(Ref(mos.TribalName));
    default: return out.Text(Ref(mos.Remarks));
  }
}

void UserField(CExportLines& out, const OTHER_FIELDS& fields, int k) {
  // Four texts come first, then four check marks: k = 5 is Check[1].
  if (k < 4)
    out.Text(Ref(fields.Text[k]));
  else
    out.YesNo(fields.Check[k - 4]);
}

void NameField(CExportLines& out, const FULL_NAME& name, int k) {
  const TEXT_REF parts[] = {Ref(name.Last), Ref(name.First), Ref(name.Middle), Ref(name.Suffix),
                            Ref(name.Nickname)};
  out.Text(parts[k]);
}

CString RankName(int rank) { return TableField(AdvancementDefinitions().RankName, rank); }

// A relative's own block of the scout layout: the first two parents (23
// fields) and the alternate relative (46 fields).
void ParentField(CExportLines& out, int person, int k) {
  // person must be 0 or 1. The switch takes the single fields; what is left is 1 to 5, the name,
  // and 8 to 16, the phone block. A field number added without its own case would fall into the
  // phone block. The home phone is the family's, so both parents show the same one.
  const FAMILY_PERSON& p = ParentData.Parent[person];
  const bool first = person == 0;
  switch (k) {
    case 0: return out.Text(TableField(RelationLabel, ScoutData.Relation[person]));
    case 6: return out.YesNo(ScoutData.Guardian[person]);
    case 7: return out.Sex(p.Sex);
    case 17: return out.Text(first ? GetParent1SSN(nullptr, true) : GetParent2SSN(nullptr, true));
    case 18: return out.Text(first ? GetParent1DriversLicense(nullptr, true) : GetParent2DriversLicense(nullptr, true));
    case 19: return out.Text(Ref(p.LicenseState));
    case 20: return out.Text(Ref(p.Employer));
    case 21: return out.Text(Ref(p.Occupation));
    case 22: return out.Text(OccupationCode(p.OccupationType));
  }
  if (k <= 5) return NameField(out, p.Name, k - 1);
  PhoneBlockField(out, ParentData.HomePhone, p.Phone, 3, Ref(p.Email1), Ref(p.Email2), k - 8);
}

void AlternateField(CExportLines& out, int k) {
  const FAMILY_PERSON& p = ParentData.Alternate;
  switch (k) {
    case 0: return out.Text(TableField(RelationLabel, ScoutData.Relation[2]));
    case 6: return out.YesNo(ScoutData.Guardian[2]);
    case 7: return out.Sex(p.Sex);
    case 8: return out.Text(Ref(ParentData.AlternateSpouse));
    case 30: return out.Text(GetAltRelativeSSN(nullptr, true));
    case 31: return out.Text(GetAltRelativeDriversLicense(nullptr, true));
    case 32: return out.Text(Ref(p.LicenseState));
    case 33: return out.Text(Ref(p.Employer));
    case 34: return out.Text(Ref(p.Occupation));
    case 35: return out.Text(OccupationCode(p.OccupationType));
    // Remarks, kept back as the member's own are while protected.
    case 36:
      return out.Text(
          GetProtectedValue(0, UnitInfo.ProtectRemarks, FieldText(ParentData.AlternateRemarks), nullptr, true));
  }
  // Each test has only an upper bound and relies on those before it: 6 to 8 are gone in the
  // switch, so k <= 14 means 9 to 14. For k = 25 the phone block gets 4, the phone of type 4.
  if (k <= 5) return NameField(out, p.Name, k - 1);
  if (k <= 14) return AddressField(out, ParentData.AlternateAddress, k - 9);
  if (k <= 20) return AddressField(out, ParentData.AlternateMailAddress, k - 15);
  if (k <= 29)
    return PhoneBlockField(out, ParentData.AlternateHomePhone, p.Phone, 3, Ref(p.Email1), Ref(p.Email2), k - 21);
  VehicleField(out, ParentData.AlternateVehicle, k - 37);
}

// Writes field n of the scout layout from the records loaded for slot. Single fields are in the
// switch; the ranges below it pass the place within a block to the shared functions. Each number
// writes exactly one value, and a number without a field writes an empty one, so rows keep the
// same number of columns.
void ScoutField(CExportLines& out, int slot, int n) {
  const SCOUT_DATA& s = ScoutData;
  switch (n) {
    case 6: return out.Sex(s.Sex);
    case 28: return out.Text(Ref(s.BSAID));
    case 29: return out.Date(GetScoutDOB(nullptr, true));
    case 30: return out.Text(GetScoutSSN(nullptr, true));
    case 31: return out.Text(GetScoutDriversLicense(nullptr, true));
    case 32: return out.Text(Ref(s.LicenseState));
    case 33: return out.Text(Ref(s.Grade));
    case 34: return out.Text(Ref(s.School));
    case 35: return out.Text(Ref(s.Church));
    case 36: return out.Date(Ref(s.JoinedDate));
    case 37: return out.Date(Ref(s.CubFrom));
    case 38: return out.Date(Ref(s.CubTo));
    case 39: return out.Text(TableField(CubBadges, s.CubBadge));
    case 40: return out.YesNo(s.BoysLife);
    case 41: return out.Text(RankName(ScoutIndex.Rank[slot]));
    case 42: return out.Date(Ref(ScoutIndex.RankDate[slot]));
    case 43: return out.Text(TableField(UnitInfo.PatrolName, UnitInfo.Patrol[slot]));
    case 44: return out.Swimming(s.SwimmingLevel);
    // Rank, patrol and the unit flags come from arrays by slot and not from ScoutData, so slot
    // must be that of the loaded scout.
    case 45: return out.Date(Ref(s.SwimmingDate));
    case 46: return out.Text(GetScoutRemarks(nullptr, true));
    case 47: return out.YesNo(ScoutIndex.BoyScout[slot]);
    case 48: return out.YesNo(ScoutIndex.Varsity[slot]);
    case 49: return out.YesNo(ScoutIndex.Venturer[slot]);
    case 50: return out.YesNo(ScoutIndex.SeaScout[slot]);
  }
  if (n >= 1 && n <= 5) return NameField(out, s.Name, n - 1);
  if (n >= 7 && n <= 12) return AddressField(out, ParentData.HomeAddress, n - 7);
  if (n >= 13 && n <= 18) return AddressField(out, ParentData.MailAddress, n - 13);
  if (n >= 19 && n <= 27)
    return PhoneBlockField(out, ParentData.HomePhone, s.Phone, 2, Ref(s.Email1), Ref(s.Email2), n - 19);
  if (n >= 51 && n <= 68) {
    const MEDICAL_VIEW medical{{Ref(s.EmergencyContact[0]), Ref(s.EmergencyContact[1])},
                               {&s.EmergencyPhone[0], &s.EmergencyPhone[1]},
                               s.HealthForm,
                               Ref(s.Doctor),
                               &s.DoctorPhone,
                               Ref(s.InsuranceCompany),
                               &s.InsurancePhone,
                               Ref(s.PolicyNumber),
                               Ref(s.PolicyGroup),
                               Ref(s.Medications),
                               Ref(s.Allergies),
                               GetScoutOtherMedical,
                               {Ref(s.Physical[0]), Ref(s.Physical[1]), Ref(s.Physical[2])},
                               Ref(s.TetanusDate)};
    return MedicalField(out, medical, n - 51);
  }
  if (n >= 69 && n <= 72) {
    // Title and date alternate: 69 and 70 are position 0, 71 and 72 position 1. For n = 72, k is 3
    // / 2 = 1 and the odd remainder picks the date.
    const int k = (n - 69) / 2;
    return (n - 69) % 2 == 0 ? out.Text(Ref(s.PositionTitle[k])) : out.Date(Ref(s.PositionDate[k]));
  }
  if (n >= 73 && n <= 83) return OAField(out, ScoutIndex.OAFlag[slot], ScoutIndex.OAValue[slot], ScoutOA, n - 73);
  if (n >= 84 && n <= 93) return MOSField(out, ScoutMOS, n - 84);
  if (n >= 94 && n <= 101) return UserField(out, s.Other, n - 94);
  if (n >= 102 && n <= 124) return ParentField(out, 0, n - 102);
  // For n = 130 this gives k = 5, the second parent's nickname.
  if (n >= 125 && n <= 147) return ParentField(out, 1, n - 125);
  if (n >= 148 && n <= 156) return VehicleField(out, ParentData.Vehicle[0], n - 148);
  if (n >= 157 && n <= 165) return VehicleField(out, ParentData.Vehicle[1], n - 157);
  if (n >= 166 && n <= 211) return AlternateField(out, n - 166);
  out.Empty();
}

// Follows the scheme of ScoutField with the adult layout's own numbers: 28 is the BSA ID of a
// scout but the second e-mail address of an adult.
void AdultField(CExportLines& out, int slot, int n) {
  const ADULT_DATA& a = AdultData;
  switch (n) {
    case 6: return out.Sex(a.Sex);
    case 7: return out.Text(Ref(a.SpouseName));
    case 29: return out.Text(Ref(a.BSAID));
    case 30: return out.Date(GetAdultDOB(nullptr, true));
    case 31: return out.Text(GetAdultSSN(nullptr, true));
    case 32: return out.Text(GetAdultDriversLicense(nullptr, true));
    case 33: return out.Text(Ref(a.LicenseState));
    case 34: return out.Text(Ref(a.Employer));
    case 35: return out.Text(Ref(a.Occupation));
    case 36: return out.Text(Ref(a.Church));
    case 37: return out.Text(OccupationCode(a.OccupationType));
    case 38: return out.Date(Ref(a.JoinedDate));
    case 39: return out.YesNo(a.LeaderReports);
    case 40: return out.Date(Ref(a.LeaderDate));
    case 41: return out.Text(RankName(a.HighestRank));
    case 42: return out.Date(Ref(a.EagleDate));
    case 43: return out.YesNo(a.BoysLife);
    case 44: return out.Swimming(a.SwimmingLevel);
    case 45: return out.Date(Ref(a.SwimmingDate));
    case 46: return out.Text(GetAdultRemarks(nullptr, true));
  }
  if (n >= 1 && n <= 5) return NameField(out, a.Name, n - 1);
  if (n >= 8 && n <= 13) return AddressField(out, a.HomeAddress, n - 8);
  if (n >= 14 && n <= 19) return AddressField(out, a.MailAddress, n - 14);
  // The home phone is the first entry of a.Phone, and the search by type covers that entry as
  // well.
  if (n >= 20 && n <= 28)
    return PhoneBlockField(out, a.Phone[0], a.Phone, 4, Ref(a.Email1), Ref(a.Email2), n - 20);
  if (n >= 47 && n <= 64) {
    const MEDICAL_VIEW medical{{Ref(a.EmergencyContact1), Ref(a.EmergencyContact2)},
                               {&a.EmergencyPhone1, &a.EmergencyPhone2},
                               a.HealthForm,
                               Ref(a.Doctor),
                               &a.DoctorPhone,
                               Ref(a.Insurance),
                               &a.InsurancePhone,
                               Ref(a.PolicyNumber),
                               Ref(a.PolicyGroup),
                               Ref(a.Medications),
                               Ref(a.Allergies),
                               GetAdultOtherMedical,
                               {Ref(a.Class1Physical), Ref(a.Class2Physical), Ref(a.Class3Physical)},
                               Ref(a.TetanusShot)};
    return MedicalField(out, medical, n - 47);
  }
  if (n >= 65 && n <= 73) return VehicleField(out, a.Vehicle[0], n - 65);
  if (n >= 74 && n <= 82) return VehicleField(out, a.Vehicle[1], n - 74);
  if (n >= 83 && n <= 90) {
    // Four positions: n = 86 gives k = 1 and an odd remainder, so PositionDate[1].
    const int k = (n - 83) / 2;
    return (n - 83) % 2 == 0 ? out.Text(Ref(a.PositionTitle[k])) : out.Date(Ref(a.PositionDate[k]));
  }
  if (n >= 91 && n <= 101) return OAField(out, AdultIndex.OAFlag[slot], AdultIndex.OAValue[slot], AdultOA, n - 91);
  if (n >= 102 && n <= 111) return MOSField(out, AdultMOS, n - 102);
  if (n >= 112 && n <= 119) return UserField(out, a.OtherFields, n - 112);
  out.Empty();
}

void CounselorField(CExportLines& out, int option, int n) {
  const MBC_DATA& m = MBCData;
  switch (n) {
    case 1: return out.Text(Ref(m.Name.Last));
    case 2: return out.Text(Ref(m.Name.First));
    case 3: return out.Sex(m.Sex);
    case 4: return out.YesNo(m.Active);
    case 20: return out.Text(Ref(m.BSAID));
    case 21: return out.Date(Ref(m.CertificationDate));
    case 22: return out.Date(Ref(m.RecertificationDate));
    case 23: return out.Date(Ref(m.OrientationDate));
    case 24: return out.Date(Ref(m.YouthProtectionDate));
    case 25: return out.Text(GetMBCRemarks(nullptr, true));
    // The number of values varies by counselor, so this field has to stand last in the list, or
    // the columns after it would shift from row to row. Zero entries are skipped wherever they
    // stand.
    case REPEATING_FIELD:
      // One field per badge taught; none at all for a counselor without.
      for (const int32_t badge : m.BadgeTaught) {
        if (badge == 0) continue;
        // Option 0 writes badge numbers, any other option the names from the advancement
        // definitions.
        if (option == 0)
          out.Number(badge);
        else
          out.Text(TableField(AdvancementDefinitions().BadgeName, badge));
      }
      return;
  }
  if (n >= 5 && n <= 10) return AddressField(out, m.Address, n - 5);
  if (n >= 11 && n <= 19) return PhoneBlockField(out, m.Phone[0], m.Phone, 4, Ref(m.Email1), Ref(m.Email2), n - 11);
  out.Empty();
}

void ContactField(CExportLines& out, int n) {
  const POC_DATA& c = POCData;
  switch (n) {
    case 1: return out.Text(Ref(c.Name.Last));
    case 2: return out.Text(Ref(c.Name.Title));
    case 3: return out.Text(Ref(c.Name.First));
    case 4: return out.Text(Ref(c.Name.Middle));
    case 5: return out.Text(Ref(c.SpouseName));
    case 21: return out.Text(Ref(c.Website));
    case 22: return out.Text(Ref(c.Position));
    case 23: return out.Text(Ref(c.Organization));
    case 24: return out.Text(Ref(c.Occupation));
    case 25: return out.Text(TableField(UserList.POCCategory, c.Category));
    case 26: return out.Text(GetPOCRemarks(nullptr, true));
    case REPEATING_FIELD:
      // Like a counselor's badges, filled skills take one value each and empty ones none, so this
      // field too belongs at the end.
      for (const auto& skill : c.Skill)
        if (skill[0] != '\0') out.Text(Ref(skill));
      return;
  }
  if (n >= 6 && n <= 11) return AddressField(out, c.Address, n - 6);
  if (n >= 12 && n <= 20) return PhoneBlockField(out, c.Phone[0], c.Phone, 4, Ref(c.Email1), Ref(c.Email2), n - 12);
  out.Empty();
}

// Activity holds its entries in arrays by slot, so no record is loaded for each row as it is for
// members.
void ActivityField(CExportLines& out, int slot, int n) {
  const ACTIVITY_TABLE& t = Activity;
  switch (n) {
    case 1: return out.Text(Ref(t.Type[slot]));
    case 2: return out.YesNo(t.CabinCamp[slot]);
    case 3: return out.YesNo(t.SummerCamp[slot]);
    case 4: return out.YesNo(t.Credit[slot]);
    case 5: return out.YesNo(t.OnCalendar[slot]);
    case 6: return out.YesNo(t.Backpacking[slot]);
    case 7: return out.Number(t.AttendancePercent[slot]);
    case 8: return out.Text(Ref(t.Level[slot]));
    case 9: return out.Date(Ref(t.Date[slot]));
    case 10: return out.Text(Ref(t.StartTime[slot]));
    case 11: return out.Text(Ref(t.EndTime[slot]));
    case 12: return out.Text(CMarker.Display(t.Amount[slot], false));
    case 13: return out.Text(Ref(t.Location[slot]));
    case 14: return out.Text(Ref(t.Remarks[slot]));
  }
  out.Empty();
}

// The rows of one export run over the open data set.
class CExportRun {
 public:
  // Both arguments are kept as references and must outlive the run.
  CExportRun(const EXPORT_CHOICES& choices, CExportLines& out) : c_(choices), out_(out) {}

  // False when a record could not be read or a line not written.
  bool WriteHeader() {
    // The result of each field is ignored because a field only goes to the buffer; a failed write
    // shows at EndLine.
    for (const EXPORT_FIELD& field : c_.fields) out_.WriteExportField(FieldNameOf(field.text), true);
    return out_.EndLine();
  }

  bool WriteRows() {
    // Free types are built from the chosen fields. The others have their columns fixed in code,
    // and for them the run uses c_.fields in the header line alone. A type not listed here writes
    // no rows and counts as success.
    switch (c_.recordType) {
      case EXPORT_ACTIVITIES: return Activities();
      case EXPORT_ADULTS: return Adults();
      case EXPORT_SCOUTS: return Scouts();
      case EXPORT_MBCS: return Counselors();
      case EXPORT_POCS: return Contacts();
      case EXPORT_ADULT_AWARDS:
      case EXPORT_ADULT_TRAINING: return AdultAwards();
      case EXPORT_SCOUT_AWARDS:
      case EXPORT_SCOUT_TRAINING:
      case EXPORT_RANK_DATES:
      case EXPORT_MERIT_BADGES:
      case EXPORT_VARSITY:
      case EXPORT_VENTURING:
      case EXPORT_SEA_SCOUT:
      case EXPORT_DUTY_TO_GOD: return ScoutAwards();
    }
    return true;
  }

 private:
  // The members of the index in its order that pass the filter; false when
  // each (a member's records read and row written) fails.
  template <class Index, class Filter, class Each>
  static bool EachMember(const Index& index, const Filter& filter, Each each) {
    // Places in Order are counted from 1 and hold slots. Invalid slots and members who fail the
    // filter are passed over, while a failing each ends the walk at once, so no further rows are
    // written after an error.
    for (int p = 1; p <= index.Listed(); ++p) {
      const int slot = index.Order[p];
      if (!Index::ValidSlot(slot) || !filter.Passes(slot, false)) continue;
      if (!each(slot)) return false;
    }
    return true;
  }

  template <class Field>
  bool Row(Field field) {
    // Numbers are used in list order, so the user's order of fields is the order of the columns.
    for (const EXPORT_FIELD& f : c_.fields) field(f.number);
    return out_.EndLine();
  }

  bool Activities() {
    for (int p = 1; p <= Activity.Listed(); ++p) {
      const int slot = Activity.Order[p];
      if (!CActivity::ValidSlot(slot)) continue;
      const CString date = FieldText(Activity.Date[slot]);
      // Both bounds are inclusive and compared as text, so they need the form of the stored dates.
      // An empty bound leaves its side open. An activity without a date compares lowest: a start
      // bound leaves it out, an end bound alone lets it through.
      if (!c_.startDate.IsEmpty() && c_.startDate.Compare(date) > 0) continue;
      if (!c_.endDate.IsEmpty() && c_.endDate.Compare(date) < 0) continue;
      if (!c_.activityType.IsEmpty() && CompareNoCase1252(c_.activityType, FieldText(Activity.Type[slot])) != 0)
        continue;
      if (!Row([&](int n) { ActivityField(out_, slot, n); })) return false;
    }
    return true;
  }

  bool Adults() {
    return EachMember(AdultIndex, AdultFilter, [&](int slot) {
      // The three records are loaded before the row because a chosen field may need any of them;
      // the first failed read skips the row and ends the run.
      return AdultData.Read(slot) && AdultOA.Read(slot) && AdultMOS.Read(slot) &&
             Row([&](int n) { AdultField(out_, slot, n); });
    });
  }

  bool Scouts() {
    return EachMember(ScoutIndex, ScoutFilter, [&](int slot) {
      if (!ScoutData.Read(slot)) return false;
      // A scout without a family record has no family fields.
      if (ScoutData.FamilyRecord >= 0 && ScoutData.FamilyRecord < FAMILY_RECORDS) {
        if (!ParentData.Read(ScoutData.FamilyRecord)) return false;
      } else {
        // Without this the family of the scout before would stay in ParentData and be written into
        // this row.
        ParentData.Reset();
      }
      return ScoutOA.Read(slot) && ScoutMOS.Read(slot) && Row([&](int n) { ScoutField(out_, slot, n); });
    });
  }

  bool Counselors() {
    return EachMember(MBCIndex, MBCFilter, [&](int slot) {
      return MBCData.Read(slot) && Row([&](int n) { CounselorField(out_, c_.option, n); });
    });
  }

  bool Contacts() {
    return EachMember(POCIndex, POCFilter,
                      [&](int slot) { return POCData.Read(slot) && Row([&](int n) { ContactField(out_, n); }); });
  }

  bool AdultAwards() {
    return EachMember(AdultIndex, AdultFilter, [&](int slot) {
      if (!AdultData.Read(slot)) return false;
      // Four name values open the row. It is written even for an adult without awards or training,
      // and then holds the name alone.
      out_.Text(Ref(AdultIndex.LastName[slot]));
      out_.Text(Ref(AdultIndex.FirstName[slot]));
      out_.Text(Ref(AdultData.Name.Middle));
      out_.Text(Ref(AdultIndex.Suffix[slot]));
      if (c_.recordType == EXPORT_ADULT_AWARDS) {
        for (int i = 0; i < ADULT_AWARDS; ++i) {
          if (AdultData.AwardName[i][0] == '\0') continue;
          out_.Text(Ref(AdultData.AwardName[i]));
          out_.Date(Ref(AdultData.AwardDate[i]));
        }
      } else {
        for (int i = 0; i < ADULT_TRAINING; ++i) {
          // A course takes three values: name, code and date. Entries without a code are skipped,
          // so gaps in the array leave no empty columns.
          const CString code = FieldText(AdultData.TrainingCode[i]);
          if (code.IsEmpty()) continue;
          out_.Text(UserList.GetTrainingName(code, true, false));
          out_.Text(code);
          out_.Date(Ref(AdultData.TrainingDate[i]));
        }
      }
      return out_.EndLine();
    });
  }

  bool ScoutAwards() {
    return EachMember(ScoutIndex, ScoutFilter, [&](int slot) {
      // All five records are loaded whichever type is exported, so a failed read of one stops the
      // export even when its data is not asked for.
      if (!Advancement.Read(slot) || !Varsity.Read(slot) || !Venture.Read(slot) || !SeaScout.Read(slot) ||
          !DutyToGod.Read(slot))
        return false;
      out_.Text(Ref(ScoutIndex.LastName[slot]));
      out_.Text(Ref(ScoutIndex.FirstName[slot]));
      out_.Text(Ref(ScoutIndex.Initial[slot]));
      out_.Text(Ref(ScoutIndex.Suffix[slot]));
      ScoutAwardFields();
      return out_.EndLine();
    });
  }

  void ScoutAwardFields() {
    const CAdvancementDefinitions& defs = AdvancementDefinitions();
    // Option 0 asks for every requirement date, any other option for one date per award. Merit
    // badges give the option another meaning and test it themselves.
    const bool eachRequirement = c_.option == 0;
    switch (c_.recordType) {
      case EXPORT_SCOUT_AWARDS:
        for (int i = 0; i < SCOUT_AWARDS; ++i) {
          if (Advancement.AwardName[i][0] == '\0') continue;
          out_.Text(Ref(Advancement.AwardName[i]));
          out_.Date(Ref(Advancement.AwardDate[i]));
        }
        return;
      case EXPORT_SCOUT_TRAINING:
        for (int i = 0; i < SCOUT_TRAINING; ++i) {
          if (Advancement.TrainingName[i][0] == '\0') continue;
          out_.Text(Ref(Advancement.TrainingName[i]));
          out_.Date(Ref(Advancement.TrainingDate[i]));
        }
        return;
      case EXPORT_RANK_DATES:
        // Entry 0 of the rank ranges is left out; the awards run from 1 to the last slot.
        AwardDates(Advancement.RequirementDate, defs.RankFirstReq, defs.RankLastReq, 1, RANK_SLOTS - 1,
                   eachRequirement);
        return;
      case EXPORT_MERIT_BADGES: MeritBadges(); return;
      case EXPORT_VARSITY:
        AwardDates(Varsity.RequirementDate, defs.VarsityFirstReq, defs.VarsityLastReq, 1,
                   CAdvancementDefinitions::VARSITY_AWARDS - 1, eachRequirement);
        return;
      case EXPORT_VENTURING: VenturingDates(eachRequirement); return;
      case EXPORT_SEA_SCOUT:
        AwardDates(SeaScout.RequirementDate, defs.SeaScoutFirstReq, defs.SeaScoutLastReq, 1,
                   CAdvancementDefinitions::SEA_SCOUT_RANKS - 1, eachRequirement);
        return;
      case EXPORT_DUTY_TO_GOD: DutyToGodDates(); return;
    }
  }

  // Every requirement date from the first award's first requirement to the
  // last award's last, or the date of each award's last requirement.
  template <size_t R, size_t N>
  void AwardDates(const char (&dates)[R][N], const int32_t* firstReq, const int32_t* lastReq, int first, int last,
                  bool eachRequirement) {
    // If awards 1 and 2 had the requirements 5 to 8 and 9 to 12, this would write dates 5 to 12 in
    // one run, and the short form only 8 and 12.
    if (eachRequirement)
      return DatesBetween(dates, firstReq[first], lastReq[last]);
    for (int award = first; award <= last; ++award) DatesBetween(dates, lastReq[award], lastReq[award]);
  }
  // Dates of the requirement indexes from..to that the record holds.
  template <size_t R, size_t N>
  void DatesBetween(const char (&dates)[R][N], int from, int to) {
    for (int i = from; i <= to; ++i) {
      // An index outside the record still writes an empty value, so the number of columns is the
      // same for every scout.
      if (i >= 0 && i < static_cast<int>(R))
        out_.Date(Ref(dates[i]));
      else
        out_.Empty();
    }
  }

  void MeritBadges() {
    for (int i = 0; i < BADGE_PLACES; ++i) {
      const int badge = Advancement.BadgeNumber[i];
      // When empty slots are left out, later badges move up into their columns. When they are
      // kept, each place writes its two values, with 0 or an empty name for the badge.
      if (badge == 0 && c_.emptyBadgeSlots == 0) continue;
      if (c_.option == 0) {
        out_.Number(badge);
      } else {
        // The name without its Eagle-required and discontinued marks.
        CString name = badge == 0 ? CString() : TableField(AdvancementDefinitions().BadgeName, badge);
        // Any run of the two marks goes: "Camping*" and "Camping*#" both give "Camping".
        name.TrimRight("*#");
        name.TrimLeft(' ');
        out_.Text(name);
      }
      out_.Date(Ref(Advancement.BadgeDate[i]));
    }
  }

  void VenturingDates(bool eachRequirement) {
    const CAdvancementDefinitions& defs = AdvancementDefinitions();
    constexpr int kLast = CAdvancementDefinitions::VENTURE_RANGES - 1;
    if (eachRequirement) return DatesBetween(Venture.RequirementDate, defs.VentureFirstReq[1], defs.VentureLastReq[kLast]);
    // Outdoor and Ranger share one block: Outdoor is done at the requirement
    // before its last, Ranger at the last; Ranger's date follows Quest's.
    constexpr int kOutdoor = 3, kQuest = 6;
    for (int award = 1; award <= kLast; ++award) {
      // If Outdoor's last requirement were 40, Outdoor would take date 39, and date 40 would
      // follow Quest as Ranger's. The columns are therefore awards 1 to 6, Ranger, then any awards
      // above 6.
      const int last = defs.VentureLastReq[award];
      DatesBetween(Venture.RequirementDate, award == kOutdoor ? last - 1 : last, award == kOutdoor ? last - 1 : last);
      if (award == kQuest) DatesBetween(Venture.RequirementDate, defs.VentureLastReq[kOutdoor], defs.VentureLastReq[kOutdoor]);
    }
  }

  void DutyToGodDates() {
    // The three certificates make 3 * 10 = 30 columns, filled or not.
    for (const auto* certificate : {DutyToGod.Deacon, DutyToGod.Teacher, DutyToGod.Priest})
      for (int i = 0; i < 10; ++i) out_.Date(Ref(certificate[i]));
    // One date for each special award whose name starts with these 11 characters. Their number
    // varies by scout, so they come after the fixed columns.
    for (int i = 0; i < SCOUT_AWARDS; ++i)
      if (CompareNoCase1252(FieldText(Advancement.AwardName[i]).Left(11), "duty to god") == 0)
        out_.Date(Ref(Advancement.AwardDate[i]));
  }

  const EXPORT_CHOICES& c_;
  CExportLines& out_;
};

}  // namespace

const char* ExportRecordTypeName(int type) {
  return type >= 0 && type < EXPORT_RECORD_TYPES ? kRecordTypes[type].name : "";
}

const char* ExportFileName(int type) {
  return type >= 0 && type < EXPORT_RECORD_TYPES ? kRecordTypes[type].file : "";
}

int ExportLayoutKind(int type, int option, bool& full) {
  full = true;
  switch (type) {
    case EXPORT_ACTIVITIES: return LAYOUT_ACTIVITY;
    case EXPORT_ADULTS: return LAYOUT_ADULT;
    case EXPORT_ADULT_AWARDS:
    case EXPORT_SCOUT_AWARDS: return LAYOUT_SPECIAL_AWARDS;
    case EXPORT_ADULT_TRAINING: return LAYOUT_ADULT_TRAINING;
    case EXPORT_SCOUTS: return LAYOUT_SCOUT;
    case EXPORT_SCOUT_TRAINING: return LAYOUT_SCOUT_TRAINING;
    case EXPORT_MERIT_BADGES: return option == 1 ? LAYOUT_BADGES_BY_NAME : LAYOUT_BADGES_BY_NUMBER;
    case EXPORT_DUTY_TO_GOD: return LAYOUT_DUTY_TO_GOD;
    case EXPORT_MBCS: return LAYOUT_MBC;
    case EXPORT_POCS: return LAYOUT_POC;
  }
  full = option == 1;
  switch (type) {
    case EXPORT_RANK_DATES: return LAYOUT_RANK_DATES;
    case EXPORT_VARSITY: return LAYOUT_VARSITY;
    case EXPORT_VENTURING: return LAYOUT_VENTURING;
    case EXPORT_SEA_SCOUT: return LAYOUT_SEA_SCOUT;
  }
  full = false;
  // ExportLayoutFields returns an empty list for -1, and RunExport refuses to export one.
  return -1;
}

bool IsFreeExportType(int type) {
  return type == EXPORT_ACTIVITIES || type == EXPORT_ADULTS || type == EXPORT_SCOUTS || type == EXPORT_MBCS ||
         type == EXPORT_POCS;
}

std::vector<EXPORT_FIELD> ExportLayoutFields(int type, int option) {
  std::vector<EXPORT_FIELD> fields;
  bool full = false;
  const int kind = ExportLayoutKind(type, option, full);
  if (kind < 0) return fields;
  FIELD_LAYOUT layout = {};
  ExportFieldLayout(layout, kind, full);
  // Entry 0 is skipped. The index n becomes the field's number, so an empty entry leaves a gap and
  // the later numbers stay what functions such as ScoutField expect.
  for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n)
    if (layout[n][0] != '\0') fields.push_back({FieldText(layout[n]), n});
  return fields;
}

CString ExportPhoneText(const PHONE_NUMBER& phone) {
  const CString number = FieldText(phone.Number);
  // Without a number the value is empty, even if an area code or extension is stored.
  if (number.IsEmpty()) return CString();
  CString area = FieldText(phone.AreaCode);
  if (area.IsEmpty()) area = DefaultAreaCode;
  // Number 555-0100 with area code 123 and extension 4 gives "123-555-0100 x4"; with
  // IncludeAreaCode 0 it gives "555-0100 x4".
  CString text = IncludeAreaCode != 0 && !area.IsEmpty() ? area + "-" + number : number;
  const CString extension = FieldText(phone.Extension);
  if (!extension.IsEmpty()) text += " x" + extension;
  return text;
}

std::string TransferValues(int kind, int slot, const std::vector<int>& numbers) {
  // Loads no record: the caller must have read the member's records for slot first. No line is
  // ended, so nothing is flushed and Lines holds all the values, each followed by a comma, the
  // last one too, as in "Lee,Ann,".
  CExportLines out(',', 0, true);
  // The reporting system never gets the licence and social security fields.
  const int secret = kind == LAYOUT_SCOUT ? 30 : 31;
  for (const int n : numbers) {
    // Fields 30 to 32 of a scout and 31 to 33 of an adult are held back: social security number,
    // licence and licence state. The empty values keep the later ones in their places. A
    // renumbered layout needs new bounds here.
    if (n >= secret && n <= secret + 2)
      out.Empty();
    else if (kind == LAYOUT_SCOUT)
      ScoutField(out, slot, n);
    else
      AdultField(out, slot, n);
  }
  return out.Lines();
}

ExportOutcome WriteExportFile(const EXPORT_CHOICES& choices, const CString& path) {
  // Any choice but 1 counts as 0, which keeps the delimiter index in range.
  CExportLines lines(ExportDelimiter[choices.delimiter == 1 ? 1 : 0][0], choices.dateFormat == 1 ? 1 : 0);
  // The file is opened before any record is read, so NotCreated means that no row was tried.
  if (!lines.Open(path)) return ExportOutcome::NotCreated;
  CExportRun run(choices, lines);
  if (choices.includeNames != 0 && !run.WriteHeader()) return ExportOutcome::Stopped;
  // A stopped run leaves the work file to go with the lines; the target
  // keeps what it held.
  if (!run.WriteRows() || !lines.Finish()) return ExportOutcome::Stopped;
  return ExportOutcome::Complete;
}

bool RunExport(const EXPORT_CHOICES& choices, CWnd* parent) {
  if (choices.fields.empty()) {
    Message("No fields selected for export.", "Info");
    return false;
  }
  CFileDialog dialog(FALSE, "txt", ExportFileName(choices.recordType), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     nullptr, parent);
  const CString start = WorkingDir;
  // m_ofn keeps only the pointer, so start has to live until DoModal returns.
  dialog.m_ofn.lpstrInitialDir = start;
  if (dialog.DoModal() != IDOK) return false;
  const CString path = dialog.GetPathName();
  ExportOutcome outcome;
  {
    // The block ends the wait cursor before a message box can appear.
    CWaitCursor wait;
    outcome = WriteExportFile(choices, path);
  }
  if (outcome == ExportOutcome::NotCreated) {
    Error("Unable to create export file.", "Error");
    return false;
  }
  // Saved before the outcome is tested for completion, so a stopped run also keeps its choices and
  // folder. A file that could not be created changes neither.
  Preferences.ExportFieldNames = choices.includeNames;
  Preferences.ExportDelimiterChoice = choices.delimiter;
  Preferences.ExportDateFormat = choices.dateFormat;
  Preferences.Write(FileDir[0]);
  WorkingDir = PathFolder(path);
  // A stopped run gets no message here; a failed write has already been reported by Failed.
  if (outcome != ExportOutcome::Complete) return false;
  Success("Export Complete", "File Export", 75);
  return true;
}
