/*
 * Turns each line of a delimited file into a new activity, adult, scout, counselor or contact. The
 * caller's field list gives a field number for each column. RunMemberArea takes the area structs
 * through one fixed order: Add to the index, Begin to reset the shared global records, Apply or
 * Repeating for the columns, then Finish and Write, with Drop after a failed write and End once
 * after the last line. Activities live in a table and have a loop of their own.
 * ImportDelimitedFile sends the other areas to ImportAwards, and ReplaceCounselors runs the
 * counselor import inside SaveAsOne.
 */
#include "program/exchange/delimited_import.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "library/foundation/parsers.h"
#include "platform/afxwin.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/award_import.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_conversions.h"
#include "program/exchange/import_lines.h"
#include "program/exchange/orvella_counselors.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/index_rebuild.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

// Why an area's reading ended at a line it could not take.
constexpr const char* kNoRoom = "the maximum number had been reached, so it could not be added";
constexpr const char* kNotSaved = "what it holds could not be saved";

// The blocks the member layouts share; k counts from the block's first column.

void NameColumn(FULL_NAME& name, int k, const char* column) {
  switch (k) {
    case 0: return ImportText(name.Last, column, 19);
    case 1: return ImportText(name.First, column, 15);
    case 2:
      // The one middle column fills two fields: "James" is stored as the middle name and "J" as
      // the initial.
      ImportText(name.Middle, column, 15);
      return ImportText(name.Initial, column, 1);
    case 3: return ImportText(name.Suffix, column, 4);
    default: return ImportText(name.Nickname, column, 15);
  }
}

void AddressColumn(ADDRESS& a, int k, const char* column) {
  // The callers pass six columns, so k is 0 to 5 and the default is the country. The last argument
  // is the number of characters kept, without the terminator.
  switch (k) {
    case 0: return ImportText(a.Line1, column, 29);
    case 1: return ImportText(a.Line2, column, 29);
    case 2: return ImportText(a.City, column, 19);
    case 3: return ImportText(a.State, column, 2);
    case 4: return ImportText(a.Zip, column, 10);
    default: return ImportText(a.Country, column, 2);
  }
}

// Home phone first (work entry 7), then work phone to other phone (1-6).
void PhoneColumn(PHONE_NUMBER phones[IMPORT_PHONES], int k, const char* column) {
  ImportPhone(phones, k == 0 ? IMPORT_HOME_PHONE : k, column);
}

void VehicleColumn(VEHICLE& v, int k, const char* column) {
  switch (k) {
    case 0: return ImportText(v.Year, column, 2);
    case 1: return ImportText(v.Make, column, 15);
    case 2: return ImportText(v.Model, column, 15);
    case 3: v.SeatBelts = ImportNumber(column); return;
    case 4: return ImportText(v.License, column, 15);
    case 5: v.TrailerHitch = ImportYesNo(column); return;
    case 6: return ImportText(v.PerPerson, column, 4);
    case 7: return ImportText(v.PerAccident, column, 4);
    default: return ImportText(v.Property, column, 4);
  }
}

// The health block of a scout or an adult record (the same sizes in both).
struct HEALTH_FIELDS {
  // These pointers own nothing: they lead into the record given to AdultHealth or ScoutHealth. A
  // char pointer no longer knows its field's size, so HealthColumn has to state the sizes itself.
  char* contact[2];
  PHONE_NUMBER* contactPhone[2];
  int32_t* healthForm;
  char* doctor;
  PHONE_NUMBER* doctorPhone;
  char* insurance;
  PHONE_NUMBER* insurancePhone;
  char* policy;
  char* group;
  char* medications;
  char* allergies;
  char* other;
  char* physical[3];
  char* tetanus;
};

void PhoneInto(PHONE_NUMBER& phone, const char* column) {
  // The entry is zeroed first, so nothing of an earlier number remains where ParsePhone fills in
  // less.
  std::memset(&phone, 0, sizeof phone);
  ParsePhone(CString(column), phone);
}

void HealthColumn(const HEALTH_FIELDS& h, int k, const char* column) {
  switch (k) {
    // Each text call names the field size and then the characters allowed, one fewer for the
    // terminator, here 30 and 29. Changing a field's length in a record means changing both here.
    case 0: return ImportText(h.contact[0], 30, column, 29);
    case 1: return PhoneInto(*h.contactPhone[0], column);
    case 2: return ImportText(h.contact[1], 30, column, 29);
    case 3: return PhoneInto(*h.contactPhone[1], column);
    case 4: *h.healthForm = ImportYesNo(column); return;
    case 5: return ImportText(h.doctor, 30, column, 29);
    case 6: return PhoneInto(*h.doctorPhone, column);
    case 7: return ImportText(h.insurance, 30, column, 29);
    case 8: return PhoneInto(*h.insurancePhone, column);
    case 9: return ImportText(h.policy, 20, column, 19);
    case 10: return ImportText(h.group, 20, column, 19);
    case 11: return ImportText(h.medications, 80, column, 79);
    case 12: return ImportText(h.allergies, 80, column, 79);
    case 13: return ImportText(h.other, 150, column, 149);
    case 14:
    case 15:
    case 16: return ImportText(h.physical[k - 14], 9, ConvertImportDate(column, false), 8);
    // Columns 14 to 16 are the three physicals, so column 15 goes to physical[1]; column 17 falls
    // to the default, the tetanus date.
    default: return ImportText(h.tetanus, 9, ConvertImportDate(column, false), 8);
  }
}

HEALTH_FIELDS AdultHealth(ADULT_DATA& a) {
  // The values must follow the member order of HEALTH_FIELDS. Two text fields exchanged here would
  // still compile and send the columns to the wrong places.
  return {{a.EmergencyContact1, a.EmergencyContact2},
          {&a.EmergencyPhone1, &a.EmergencyPhone2},
          &a.HealthForm,
          a.Doctor,
          &a.DoctorPhone,
          a.Insurance,
          &a.InsurancePhone,
          a.PolicyNumber,
          a.PolicyGroup,
          a.Medications,
          a.Allergies,
          a.OtherMedical,
          {a.Class1Physical, a.Class2Physical, a.Class3Physical},
          a.TetanusShot};
}

HEALTH_FIELDS ScoutHealth(SCOUT_DATA& s) {
  // The scout record keeps contacts, their phones and physicals in arrays where the adult record
  // has separate fields; after this step HealthColumn sees no difference.
  return {{s.EmergencyContact[0], s.EmergencyContact[1]},
          {&s.EmergencyPhone[0], &s.EmergencyPhone[1]},
          &s.HealthForm,
          s.Doctor,
          &s.DoctorPhone,
          s.InsuranceCompany,
          &s.InsurancePhone,
          s.PolicyNumber,
          s.PolicyGroup,
          s.Medications,
          s.Allergies,
          s.OtherMedical,
          {s.Physical[0], s.Physical[1], s.Physical[2]},
          s.TetanusDate};
}

// The Order of the Arrow block: the member flag is kept aside until the
// line is done (FinishOA), the active flag goes into the record, where the
// index rebuild reads it.
void OAColumn(COA& oa, int& member, int k, const char* column) {
  switch (k) {
    case 0: member = ImportYesNo(column); return;
    case 1: oa.Active = ImportYesNo(column); return;
    case 2: return ImportDate(oa.ElectionDate, column);
    case 3: return ImportDate(oa.CallOutDate, column);
    case 4: return ImportDate(oa.OrdealDate, column);
    case 5: return ImportDate(oa.BrotherhoodDate, column);
    case 6: return ImportDate(oa.VigilDate, column);
    case 7: return ImportText(oa.VigilName, column, 39);
    case 8: return ImportText(oa.Position, column, 29);
    case 9: return ImportDate(oa.PositionDate, column);
    default: return ImportText(oa.Remarks, column, 79);
  }
}

// The index takes the member flag from the Ordeal: a member without an
// Ordeal date gets the mark of a stage passed on an unknown date, as the
// Order of the Arrow sheet gives the stages later dates imply.
void FinishOA(COA& oa, int member) {
  // The completion rule runs for each line, whatever the member column says. The mark is added
  // only when the rule returns 0 and the column said yes; a no in the column makes no change here.
  if (oa.ApplyCompletionRule() == 0 && member != 0) CopyText(oa.OrdealDate, OA_COMPLETE);
}

void MOSColumn(CMOS& mos, int k, const char* column) {
  switch (k) {
    case 0: return ImportDate(mos.FoxmanDate, column);
    case 1: return ImportDate(mos.BraveDate, column);
    case 2: return ImportDate(mos.WarriorDate, column);
    case 3: return ImportDate(mos.HonoredWomanDate, column);
    case 4: mos.TribalCouncil = ImportYesNo(column); return;
    case 5: mos.SheSheBeCouncil = ImportYesNo(column); return;
    case 6: return ImportText(mos.Responsibility, column, 29);
    case 7: return ImportDate(mos.ResponsibilityDate, column);
    case 8: return ImportText(mos.TribalName, column, 79);
    default: return ImportText(mos.Remarks, column, 79);
  }
}

void UserColumn(OTHER_FIELDS& fields, int k, const char* column) {
  // Columns 0 to 3 are the texts and 4 to 7 the check marks, so k 6 sets Check[2].
  if (k < 4)
    ImportText(fields.Text[k], column, 29);
  else
    fields.Check[k - 4] = ImportYesNo(column);
}

// A family person's columns after the phones: e-mails, identity, work.
void PersonTailColumn(FAMILY_PERSON& p, int k, const char* column) {
  switch (k) {
    case 0: return ImportText(p.Email1, column, 58);
    case 1: return ImportText(p.Email2, column, 58);
    case 2: return ImportText(p.SSN, column, 11);
    case 3: return ImportText(p.LicenseNumber, column, 15);
    case 4: return ImportText(p.LicenseState, column, 2);
    case 5: return ImportText(p.Employer, column, 29);
    default: return ImportText(p.Occupation, column, 29);
  }
}

int RelationIndex(const char* column, int fallback) {
  // The parents pass 1 as fallback and the alternate relative 11, both within the 12 labels
  // searched.
  return ImportListIndex(column, RelationLabel, sizeof RelationLabel[0], 12, fallback);
}

// The attendance and totals the new members' slots may still hold, cleared
// in one pass over the activities at the end instead of one per member.
class CNewMemberActivities {
 public:
  void AddScout(int slot) {
    // The totals are cleared in memory at once, while the attendance waits in elements_ until
    // Clear goes through the activities.
    ActivityTotals.ClearScoutTotals(slot);
    elements_.push_back(slot);
  }
  void AddAdult(int slot) {
    ActivityTotals.ClearAdultTotals(slot);
    // Attendance holds the scouts first and the adults behind them: adult slot 3 is element
    // ATTEND_SCOUTS + 3.
    elements_.push_back(ATTEND_SCOUTS + slot);
  }
  void Clear() {
    // A run that added nobody reads no attendance and leaves the totals unwritten.
    if (elements_.empty()) return;
    // Only the active data has attendance.
    if (FileSet == 1) {
      CRecordReader attendance(CAttend::Catalogue, 0);
      for (int p = 1; p <= Activity.Listed(); ++p) {
        // Positions count from 1, and Order turns each one into the slot under which the
        // attendance is stored.
        const int slot = Activity.Order[p];
        if (!attendance.Read(static_cast<ATTEND_RECORD*>(&Attend), sizeof(ATTEND_RECORD), slot)) break;
        // The record is written back only when one of the new slots held a value, so activities
        // without leftovers cost a read but no write.
        bool changed = false;
        for (const int element : elements_)
          if (Attend.Value[element] != 0) {
            Attend.Value[element] = 0;
            changed = true;
          }
        if (changed && !Attend.Write(slot)) break;
      }
    }
    ActivityTotals.Write();
  }

 private:
  std::vector<int> elements_;
};

void NicknameFromFirst(FULL_NAME& name) {
  // Done once the whole line is read, because the nickname column may come before or after the
  // first name. If both are empty the nickname stays empty.
  if (name.Nickname[0] == '\0') CopyText(name.Nickname, name.First);
}

// One new member per line. Each area adds the member to its index (a
// position, 0 when full), resets and fills the records, and writes them.
template <class Area>
int RunMemberArea(CDelimitedLines& lines, const std::vector<int>& fields, Area& area, CWnd* countText) {
  int count = 0;
  while (lines.Next()) {
    char last[20], first[16];
    // The index entry is made from the first two columns by position, without asking the field
    // list, because it must exist before a field is applied: its slot decides where the records
    // go.
    ImportText(last, lines.Column(0), 19);
    ImportText(first, lines.Column(1), 15);
    const int position = area.Add(last, first);
    if (position == 0) {
      // Members of earlier lines stay, and End below still brings the indexes up to date for them.
      lines.StopHere(kNoRoom);
      break;
    }
    // The position is the member's place in the index order, the slot the number of his records;
    // Drop needs the first and Write the second.
    const int slot = area.index.SlotAt(position);
    area.index.Current = position;
    area.Begin(slot);
    // A line shorter than the field list leaves the remaining fields as Begin set them. Columns
    // beyond the list are ignored unless a repeating field takes them.
    const int columns = std::min(static_cast<int>(fields.size()), lines.Count());
    // If a repeating field starts in column 9 and has values in 9, 10 and 11, Repeating returns 11
    // and the loop goes on with column 12. If column 9 is empty it returns 8, and max keeps c at 9
    // so that the loop cannot step back.
    for (int c = 0; c < columns; ++c) {
      // The loop goes on after the last column the repeating field used
      // (after its own when it found none).
      if (fields[c] == REPEATING_FIELD)
        c = std::max(c, area.Repeating(lines, c));
      else
        area.Apply(fields[c], lines.Column(c));
    }
    // Finish uses the phones and flags gathered from the whole line, so it belongs after the last
    // column and before the records are written.
    area.Finish();
    // A member whose records could not all be written leaves the index again.
    if (!area.Write(slot)) {
      area.Drop(position);
      lines.StopHere(kNotSaved);
      break;
    }
    ShowImportCount(countText, ++count);
  }
  // End runs once, also after an early stop, so the costly passes over the activities and indexes
  // are not repeated for each member.
  area.End();
  return count;
}

// Fills the global adult records for RunMemberArea, one adult at a time. The phones and the Order
// of the Arrow flag are held here until Finish can place them, while activities gathers slots over
// the whole run.
struct CAdultArea {
  CAdultIndex& index = AdultIndex;
  PHONE_NUMBER phones[IMPORT_PHONES];
  int oaMember = 0;
  CNewMemberActivities activities;

  int Add(const char* last, const char* first) { return index.Add(last, first, "", "", false, -1); }
  void Begin(int slot) {
    // The global records still hold the adult of the line before; without the resets, columns
    // absent from this line would repeat his values.
    AdultData.Reset();
    AdultFund.Reset(true);
    AdultOA.Reset(true);
    AdultMOS.Reset(true);
    InitImportPhones(phones);
    activities.AddAdult(slot);
    // The default must be set before the columns are applied: field 38 can change it, and a file
    // without that field keeps 1.
    AdultData.LeaderReports = 1;
    oaMember = 0;
  }
  void Apply(int n, const char* column) {
    ADULT_DATA& a = AdultData;
    switch (n) {
      case 6: a.Sex = ImportSex(column); return;
      case 7: return ImportText(a.SpouseName, column, 15);
      case 27: return ImportText(a.Email1, column, 58);
      case 28: return ImportText(a.Email2, column, 58);
      case 29: return ImportText(a.BSAID, column, 10);
      case 30: return ImportDate(a.BirthDate, column, true);
      // The protected fields go in as they come: the import is no sheet.
      case 31: return ImportText(a.SSN, column, 11);
      case 32: return ImportText(a.LicenseNumber, column, 15);
      case 33: return ImportText(a.LicenseState, column, 2);
      case 34: return ImportText(a.Employer, column, 29);
      case 35: return ImportText(a.Occupation, column, 29);
      case 36: return ImportText(a.Church, column, 29);
      case 37: return ImportDate(a.JoinedDate, column);
      case 38: a.LeaderReports = ImportYesNo(column); return;
      case 39: return ImportDate(a.LeaderDate, column);
      case 40:
        // The rank is stored as its index among the rank names, with 0 as the fallback.
        a.HighestRank = ImportListIndex(column, AdvancementDefinitions().RankName,
                                        sizeof AdvancementDefinitions().RankName[0], RANK_SLOTS, 0);
        return;
      case 41: return ImportDate(a.EagleDate, column);
      case 42: a.BoysLife = ImportYesNo(column); return;
      case 43: return ImportText(a.Remarks, column, 399);
    }
    // The remaining numbers belong to blocks and are made relative to the block's first field:
    // field 12 becomes 12 - 8 = 4, the zip of the home address. A number that fits no case and no
    // range changes nothing.
    if (n >= 1 && n <= 5) return NameColumn(a.Name, n - 1, column);
    if (n >= 8 && n <= 13) return AddressColumn(a.HomeAddress, n - 8, column);
    if (n >= 14 && n <= 19) return AddressColumn(a.MailAddress, n - 14, column);
    if (n >= 20 && n <= 26) return PhoneColumn(phones, n - 20, column);
    if (n >= 44 && n <= 61) return HealthColumn(AdultHealth(a), n - 44, column);
    if (n >= 62 && n <= 70) return VehicleColumn(a.Vehicle[0], n - 62, column);
    if (n >= 71 && n <= 79) return VehicleColumn(a.Vehicle[1], n - 71, column);
    if (n >= 80 && n <= 90) return OAColumn(AdultOA, oaMember, n - 80, column);
    if (n >= 91 && n <= 100) return MOSColumn(AdultMOS, n - 91, column);
    if (n >= 101 && n <= 108) return UserColumn(a.OtherFields, n - 101, column);
  }
  // An adult field never takes more than its own column; handing that back moves the loop on by
  // one.
  int Repeating(CDelimitedLines&, int column) { return column; }
  void Finish() {
    NicknameFromFirst(AdultData.Name);
    // The home phone goes to Phone[0], and the three places from Phone[1] on take the others.
    PlaceImportPhones(phones, &AdultData.Phone[0], &AdultData.Phone[1], 3);
    FinishOA(AdultOA, oaMember);
  }
  bool Write(int slot) {
    // The chain stops at the first record that fails, and RunMemberArea then drops the adult from
    // the index.
    return AdultData.Write(slot) && AdultFund.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot);
  }
  void Drop(int position) { index.Remove(position, true); }
  void End() {
    activities.Clear();
    // The rebuild comes before the index is written, so the saved index contains what was taken
    // from the new records.
    RebuildAdultIndex(nullptr);
    index.Write();
  }
};

// Adds each scout together with a new family record of his own; two brothers on separate lines get
// separate families. Addresses, parents, vehicles and the alternate relative go into ParentData,
// the scout's own fields into ScoutData.
struct CScoutArea {
  CScoutIndex& index = ScoutIndex;
  // The scout, the two parents and the alternate relative.
  PHONE_NUMBER phones[4][IMPORT_PHONES];
  int oaMember = 0;
  int family = -1;
  CNewMemberActivities activities;

  int Add(const char* last, const char* first) { return index.Add(last, first, "", "", false, -1); }
  void Begin(int slot) {
    ResetScoutRecords();
    ParentData.Reset();
    for (auto& person : phones) InitImportPhones(person);
    activities.AddScout(slot);
    // A scout of the file is a Boy Scout unless its program columns say else.
    ScoutData.BoyScout = 1;
    oaMember = 0;
    // With -1 Drop knows that this scout has taken no family yet; a number left from the previous
    // line would make it remove that scout's family.
    family = -1;
  }
  void Apply(int n, const char* column) {
    SCOUT_DATA& s = ScoutData;
    PARENT_DATA& f = ParentData;
    switch (n) {
      case 6: s.Sex = ImportSex(column); return;
      case 26: return ImportText(s.Email1, column, 58);
      case 27: return ImportText(s.Email2, column, 58);
      case 28: return ImportText(s.BSAID, column, 10);
      case 29: return ImportDate(s.BirthDate, column, true);
      case 30: return ImportText(s.SSN, column, 11);
      case 31: return ImportText(s.LicenseNumber, column, 15);
      case 32: return ImportText(s.LicenseState, column, 2);
      case 33: return ImportText(s.Grade, column, 2);
      case 34: return ImportText(s.School, column, 29);
      case 35: return ImportText(s.Church, column, 29);
      case 36: return ImportDate(s.JoinedDate, column);
      case 37: return ImportDate(s.CubFrom, column);
      case 38: return ImportDate(s.CubTo, column);
      case 39: s.CubBadge = ImportListIndex(column, CubBadges, sizeof CubBadges[0], 6, 0); return;
      case 40: s.BoysLife = ImportYesNo(column); return;
      case 41: return ImportText(s.Remarks, column, 399);
      // The program flags go into the scout record, which the index
      // rebuild reads them from.
      case 42: s.BoyScout = ImportYesNo(column); return;
      case 43: s.Varsity = ImportYesNo(column); return;
      case 44: s.Venturer = ImportYesNo(column); return;
      case 45: s.SeaScout = ImportYesNo(column); return;
      // Relation and Guardian have entries 0 and 1 for the parents, set in ParentColumn, and entry
      // 2 for the alternate relative.
      case 155: s.Relation[2] = RelationIndex(column, 11); return;
      case 161: s.Guardian[2] = ImportYesNo(column); return;
      case 162: f.Alternate.Sex = ImportSex(column); return;
      case 163: return ImportText(f.AlternateSpouse, column, 15);
      case 190: return ImportText(f.AlternateRemarks, column, 79);
    }
    if (n >= 1 && n <= 5) return NameColumn(s.Name, n - 1, column);
    // The home address belongs to the family record, not to the scout's.
    if (n >= 7 && n <= 12) return AddressColumn(f.HomeAddress, n - 7, column);
    if (n >= 13 && n <= 18) return AddressColumn(f.MailAddress, n - 13, column);
    if (n >= 19 && n <= 25) return PhoneColumn(phones[0], n - 19, column);
    if (n >= 46 && n <= 63) return HealthColumn(ScoutHealth(s), n - 46, column);
    if (n >= 64 && n <= 74) return OAColumn(ScoutOA, oaMember, n - 64, column);
    if (n >= 75 && n <= 84) return MOSColumn(ScoutMOS, n - 75, column);
    if (n >= 85 && n <= 92) return UserColumn(s.Other, n - 85, column);
    // Both parents have the same 22 columns, so field 93 and field 115 each arrive as k 0, the
    // relation.
    if (n >= 93 && n <= 114) return ParentColumn(0, n - 93, column);
    if (n >= 115 && n <= 136) return ParentColumn(1, n - 115, column);
    if (n >= 137 && n <= 145) return VehicleColumn(f.Vehicle[0], n - 137, column);
    if (n >= 146 && n <= 154) return VehicleColumn(f.Vehicle[1], n - 146, column);
    if (n >= 156 && n <= 160) return NameColumn(f.Alternate.Name, n - 156, column);
    if (n >= 164 && n <= 169) return AddressColumn(f.AlternateAddress, n - 164, column);
    if (n >= 170 && n <= 175) return AddressColumn(f.AlternateMailAddress, n - 170, column);
    // phones[3] belongs to the alternate relative; entries 1 and 2 are the parents', which
    // ParentColumn fills.
    if (n >= 176 && n <= 182) return PhoneColumn(phones[3], n - 176, column);
    if (n >= 183 && n <= 189) return PersonTailColumn(f.Alternate, n - 183, column);
    if (n >= 191 && n <= 199) return VehicleColumn(f.AlternateVehicle, n - 191, column);
  }
  // A parent's 22 columns: relation, names, guardian, sex, phones, the rest.
  void ParentColumn(int person, int k, const char* column) {
    FAMILY_PERSON& p = ParentData.Parent[person];
    if (k == 0) {
      // The relation and the guardian mark are kept in the scout's record, while the rest of the
      // parent's columns describe the person in the family record.
      ScoutData.Relation[person] = RelationIndex(column, 1);
    } else if (k <= 5) {
      NameColumn(p.Name, k - 1, column);
    } else if (k == 6) {
      ScoutData.Guardian[person] = ImportYesNo(column);
    } else if (k == 7) {
      p.Sex = ImportSex(column);
    } else if (k <= 14) {
      // The home phone (k 8) is the family's: read, never placed.
      PhoneColumn(phones[1 + person], k - 8, column);
    } else {
      // k 15 to 21 become 0 to 6, so k 21 is the occupation.
      PersonTailColumn(p, k - 15, column);
    }
  }
  int Repeating(CDelimitedLines&, int column) { return column; }
  void Finish() {
    PARENT_DATA& f = ParentData;
    for (FULL_NAME* name : {&ScoutData.Name, &f.Parent[0].Name, &f.Parent[1].Name, &f.Alternate.Name})
      NicknameFromFirst(*name);
    // The scout's home phone is stored once for the family, and his own record takes two other
    // numbers. The parents pass nullptr because they have no home phone of their own.
    PlaceImportPhones(phones[0], &f.HomePhone, ScoutData.Phone, 2);
    PlaceImportPhones(phones[1], nullptr, f.Parent[0].Phone, 3);
    PlaceImportPhones(phones[2], nullptr, f.Parent[1].Phone, 3);
    PlaceImportPhones(phones[3], &f.AlternateHomePhone, f.Alternate.Phone, 3);
    FinishOA(ScoutOA, oaMember);
  }
  bool Write(int slot) {
    // The family is taken only now, when all columns are read. A negative number means none could
    // be added, and Drop then removes just the scout's index entry.
    family = ParentIndex.Add();
    if (family < 0) return false;
    // The link runs both ways: the family record lists the scout and its own number, and the
    // scout's record names the family. Both sides must be set before the writes below.
    ParentData.AddScout(slot);
    ParentData.OwnRecord = family;
    ScoutData.FamilyRecord = family;
    // The slot starts without a patrol. This changes only the table in memory, which End saves
    // with UnitInfo.
    UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
    return ParentData.Write(family) && ScoutData.Write(slot) && Advancement.Write(slot) && Varsity.Write(slot) &&
           Venture.Write(slot) && SeaScout.Write(slot) && DutyToGod.Write(slot) && ScoutFund.Write(slot) &&
           ScoutOA.Write(slot) && ScoutMOS.Write(slot);
  }
  void Drop(int position) {
    index.Remove(position, true);
    // The family taken by a failed Write is given back, so no family remains for a scout who left
    // the index.
    if (family >= 0) ParentIndex.Remove(family);
  }
  void End() {
    activities.Clear();
    // The scout index is rebuilt after all records are written, since it reads the program flags
    // from them, and only then saved with the family index and the patrols.
    RebuildScoutIndex(false, nullptr);
    index.Write();
    ParentIndex.Write();
    UnitInfo.Write();
  }
};

// Adds merit badge counselors. Whether one is active is kept twice, in the record and per slot in
// the index, so Begin and field 4 set both together.
struct CCounselorArea {
  CMBCIndex& index = MBCIndex;
  PHONE_NUMBER phones[IMPORT_PHONES];
  // Kept from Begin on, because Apply is not given a slot but has to reach the counselor's entry
  // in index.Active.
  int slot = -1;

  int Add(const char* last, const char* first) { return index.Add(last, first, false, -1); }
  void Begin(int s) {
    slot = s;
    MBCData.Reset();
    InitImportPhones(phones);
    MBCData.Active = 1;
    index.Active[slot] = 1;
  }
  void Apply(int n, const char* column) {
    MBC_DATA& m = MBCData;
    switch (n) {
      case 1: return ImportText(m.Name.Last, column, 19);
      case 2: return ImportText(m.Name.First, column, 15);
      case 3: m.Sex = ImportSex(column); return;
      case 4: m.Active = index.Active[slot] = ImportYesNo(column); return;
      case 18: return ImportText(m.Email1, column, 58);
      case 19: return ImportText(m.Email2, column, 58);
      case 20: return ImportText(m.BSAID, column, 10);
      case 21: return ImportDate(m.CertificationDate, column);
      case 22: return ImportDate(m.RecertificationDate, column);
      case 23: return ImportDate(m.OrientationDate, column);
      case 24: return ImportDate(m.YouthProtectionDate, column);
      case 25: return ImportText(m.Remarks, column, 399);
    }
    if (n >= 5 && n <= 10) return AddressColumn(m.Address, n - 5, column);
    if (n >= 11 && n <= 17) return PhoneColumn(phones, n - 11, column);
  }
  // "*Badges Taught": this column and the ones after it up to the first
  // empty one, each a badge number; numbers without a named badge are left out.
  int Repeating(CDelimitedLines& lines, int column) {
    // taught counts the badges stored, while column passes over refused values too. If columns 26
    // to 28 hold 5, 0 and 7 and column 29 is empty, named badges 5 and 7 go to entries 0 and 1 and
    // the result is 28.
    int taught = 0;
    for (; column < lines.Count() && lines.Column(column)[0] != '\0'; ++column) {
      const int badge = ImportNumber(lines.Column(column));
      // The range is checked before the name is looked up, because badge is the index into
      // BadgeName. Once MBC_BADGES are stored the loop goes on only to find the end of the list.
      if (badge < 1 || badge >= CAdvancementDefinitions::BADGES || taught >= MBC_BADGES) continue;
      if (AdvancementDefinitions().BadgeName[badge][0] == '\0') continue;
      MBCData.BadgeTaught[taught++] = badge;
    }
    return column - 1;
  }
  void Finish() { PlaceImportPhones(phones, &MBCData.Phone[0], &MBCData.Phone[1], 3); }
  bool Write(int s) { return MBCData.Write(s); }
  void Drop(int position) { index.Remove(position, true); }
  void End() { index.Write(); }
};

// Adds contacts. Add is given just two names, so End refreshes the index after the records are
// written and then saves it.
struct CContactArea {
  CPOCIndex& index = POCIndex;
  PHONE_NUMBER phones[IMPORT_PHONES];

  int Add(const char* last, const char* first) { return index.Add(last, first, "", "", 0, false, -1); }
  void Begin(int) {
    POCData.Reset();
    InitImportPhones(phones);
  }
  void Apply(int n, const char* column) {
    POC_DATA& c = POCData;
    switch (n) {
      case 1: return ImportText(c.Name.Last, column, 19);
      case 2: return ImportText(c.Name.Title, column, 4);
      case 3: return ImportText(c.Name.First, column, 15);
      // Block column 2 fills the middle name and the initial together.
      case 4: return NameColumn(c.Name, 2, column);
      case 5: return ImportText(c.SpouseName, column, 15);
      case 19: return ImportText(c.Email1, column, 58);
      case 20: return ImportText(c.Email2, column, 58);
      case 21: return ImportText(c.Website, column, 69);
      case 22: return ImportText(c.Position, column, 29);
      case 23: return ImportText(c.Organization, column, 29);
      case 24: return ImportText(c.Occupation, column, 29);
      case 25:
        // The category is stored as its index in the user's own list, with 0 as the fallback.
        c.Category = ImportListIndex(column, UserList.POCCategory, sizeof UserList.POCCategory[0],
                                     static_cast<int>(std::size(UserList.POCCategory)), 0);
        return;
      case 26: return ImportText(c.Remarks, column, 399);
    }
    if (n >= 6 && n <= 11) return AddressColumn(c.Address, n - 6, column);
    if (n >= 12 && n <= 18) return PhoneColumn(phones, n - 12, column);
  }
  // "*Skills/Interests": this column and the ones after it up to the first empty one.
  int Repeating(CDelimitedLines& lines, int column) {
    int skills = 0;
    // Skills beyond POC_SKILLS are passed over, not stored. Stopping at the limit instead would
    // hand the remaining ones to Apply as if they were the next fields.
    for (; column < lines.Count() && lines.Column(column)[0] != '\0'; ++column)
      if (skills < POC_SKILLS) ImportText(POCData.Skill[skills++], lines.Column(column), 29);
    return column - 1;
  }
  void Finish() { PlaceImportPhones(phones, &POCData.Phone[0], &POCData.Phone[1], 3); }
  bool Write(int slot) { return POCData.Write(slot); }
  void Drop(int position) { index.Remove(position, true); }
  void End() {
    RefreshPOCIndex(nullptr);
    index.Write();
  }
};

// Activities are parallel arrays with one element per slot, so a column goes straight into the
// table and not into a record buffer. ImportActivities saves the table once at its end.
void ActivityColumn(int slot, int n, const char* column) {
  ACTIVITY_TABLE& t = Activity;
  switch (n) {
    case 1: return ImportText(t.Type[slot], column, 9);
    case 2: t.CabinCamp[slot] = ImportYesNo(column); return;
    case 3: t.SummerCamp[slot] = ImportYesNo(column); return;
    case 4: t.Credit[slot] = ImportYesNo(column); return;
    case 5: t.OnCalendar[slot] = ImportYesNo(column); return;
    case 6: t.Backpacking[slot] = ImportYesNo(column); return;
    case 7: return ImportDate(t.Date[slot], column);
    case 8: t.Amount[slot] = ImportAmount(column); return;
    case 9: return ImportText(t.Location[slot], column, 29);
    case 10: return ImportText(t.Remarks[slot], column, 34);
  }
}

int ImportActivities(CDelimitedLines& lines, const std::vector<int>& fields, CWnd* countText) {
  // No column fills these two records, so one reset before the loop is enough: the same empty pair
  // is written for each new activity and replaces what its slot may have held.
  ActivityDesc.Reset();
  Attend.Reset();
  // A unit level outside 0 to 4 uses entry 0, which keeps the index within the unit words.
  const int unitType = UnitInfo.UnitLevel >= 0 && UnitInfo.UnitLevel < 5 ? UnitInfo.UnitLevel : 0;
  const CString level = FieldText(AdvancementDefinitions().UnitWord[unitType]);
  int count = 0;
  while (lines.Next()) {
    char type[10];
    ImportText(type, lines.Column(0), 9);
    // As with members, the entry is made from the first two columns by position, here the type and
    // the date.
    const int position = Activity.Add(ConvertImportDate(lines.Column(1), false), "", type);
    if (position == 0) {
      lines.StopHere(kNoRoom);
      break;
    }
    const int slot = Activity.SlotAt(position);
    Activity.Current = position;
    ACTIVITY_TABLE& t = Activity;
    // The table's arrays are not reset between lines, so each field gets a starting value here;
    // ActivityColumn then sets only those the line brings.
    for (char* text : {t.Type[slot], t.StartTime[slot], t.EndTime[slot]}) std::memset(text, 0, 10);
    CopyText(t.Date[slot], "");
    CopyText(t.Location[slot], "");
    CopyText(t.Remarks[slot], "");
    CopyText(t.Level[slot], level);
    t.Amount[slot] = 0;
    // An activity is on the calendar and earns credit unless fields 5 and 4 say otherwise.
    t.OnCalendar[slot] = 1;
    t.Credit[slot] = 1;
    t.CabinCamp[slot] = t.SummerCamp[slot] = t.Backpacking[slot] = 0;
    t.AttendancePercent[slot] = 0;
    const int columns = std::min(static_cast<int>(fields.size()), lines.Count());
    for (int c = 0; c < columns; ++c) ActivityColumn(slot, fields[c], lines.Column(c));
    if (!Attend.Write(slot) || !ActivityDesc.Write(slot)) {
      // The entry is taken out again, so the table saved below lists no activity whose own records
      // are missing.
      Activity.Remove(position, true);
      lines.StopHere(kNotSaved);
      break;
    }
    ShowImportCount(countText, ++count);
  }
  Activity.Write();
  return count;
}

template <class Area>
int ImportMembers(CDelimitedLines& lines, const std::vector<int>& fields, CWnd* countText) {
  // A new area for each run starts with an empty list of slots to clear.
  Area area;
  return RunMemberArea(lines, fields, area, countText);
}

int ImportLinesIntoArea(CDelimitedLines& lines, int area, const std::vector<int>& fields, CWnd* countText) {
  switch (area) {
    case IMPORT_ACTIVITIES: return ImportActivities(lines, fields, countText);
    case IMPORT_ADULTS: return ImportMembers<CAdultArea>(lines, fields, countText);
    case IMPORT_SCOUTS: return ImportMembers<CScoutArea>(lines, fields, countText);
    case IMPORT_MBCS: return ImportMembers<CCounselorArea>(lines, fields, countText);
    case IMPORT_POCS: return ImportMembers<CContactArea>(lines, fields, countText);
  }
  // An area that brings no new records takes no line and counts none.
  return 0;
}

}  // namespace

bool IsNewRecordArea(int area) {
  // These must be the areas ImportLinesIntoArea has cases for: ImportDelimitedFile sends every
  // other one to ImportAwards.
  return area == IMPORT_ACTIVITIES || area == IMPORT_ADULTS || area == IMPORT_SCOUTS || area == IMPORT_MBCS ||
         area == IMPORT_POCS;
}

int ImportAreaLayout(int area) {
  switch (area) {
    case IMPORT_ACTIVITIES: return LAYOUT_ACTIVITY;
    case IMPORT_ADULTS: return LAYOUT_ADULT;
    case IMPORT_ADULT_AWARDS:
    case IMPORT_SCOUT_AWARDS: return LAYOUT_SPECIAL_AWARDS;
    case IMPORT_ADULT_TRAINING: return LAYOUT_ADULT_TRAINING;
    case IMPORT_SCOUT_TRAINING: return LAYOUT_SCOUT_TRAINING;
    case IMPORT_RANK_ADVANCEMENT: return LAYOUT_RANK_DATES;
    case IMPORT_MERIT_BADGES: return LAYOUT_BADGES_BY_NUMBER;
    case IMPORT_VARSITY: return LAYOUT_VARSITY;
    case IMPORT_VENTURING: return LAYOUT_VENTURING;
    case IMPORT_SEA_SCOUT: return LAYOUT_SEA_SCOUT;
    case IMPORT_DUTY_TO_GOD: return LAYOUT_DUTY_TO_GOD;
    case IMPORT_MBCS: return LAYOUT_MBC;
    case IMPORT_POCS: return LAYOUT_POC;
  }
  // Scouts have no case of their own and arrive here, as does a number not listed above.
  return LAYOUT_SCOUT;
}

IMPORTED_ADVANCEMENT::IMPORTED_ADVANCEMENT() {
  // A scout keeps LAST_SLOT until Note puts his own value in its place.
  for (int& slot : previousHighest) slot = LAST_SLOT;
}

void IMPORTED_ADVANCEMENT::Note(int scout, int highest) {
  // Only the first note for a scout counts. If he is noted at 3 and his first line raises him to
  // 5, a second line passes 5 but previousHighest stays 3, the state before the import.
  if (!CScoutIndex::ValidSlot(scout) || noted[scout]) return;
  noted[scout] = true;
  previousHighest[scout] = highest;
}

void ShowImportCount(CWnd* countText, int count) {
  // Without a window the import runs on and simply shows no count.
  if (!countText) return;
  CString text;
  text.Format("Records imported: %d", count);
  countText->SetWindowText(text);
}

int ImportNewRecords(std::FILE* file, char delimiter, int area, const std::vector<int>& fields, CWnd* countText,
                     IMPORT_LINES_READ* read) {
  CDelimitedLines lines(file, delimiter);
  lines.ExpectFieldNames(LayoutFieldNames(ImportAreaLayout(area)));
  const int count = ImportLinesIntoArea(lines, area, fields, countText);
  if (read) *read = lines.Read();
  return count;
}

int ImportDelimitedFile(const CString& path, char delimiter, int area, const std::vector<int>& fields,
                        IMPORTED_ADVANCEMENT& advancement, CWnd* countText, IMPORT_LINES_READ* read) {
  std::FILE* file = OpenImportFile(path, DELIMITED_IMPORT_BYTES);
  // The result -1 tells a file that could not be opened from one that brought nothing, which gives
  // 0.
  if (!file) return -1;
  const int count = IsNewRecordArea(area) ? ImportNewRecords(file, delimiter, area, fields, countText, read)
                                          : ImportAwards(file, delimiter, area, advancement, countText, read);
  // Neither import closes the file, so it is closed here for both.
  std::fclose(file);
  return count;
}

CounselorReplacement ReplaceCounselors(const CString& path, char delimiter, const std::vector<int>& fields,
                                       int& count, CWnd* countText, IMPORT_LINES_READ* read) {
  count = 0;
  std::FILE* file = OpenImportFile(path, DELIMITED_IMPORT_BYTES);
  if (!file) return CounselorReplacement::NotOpened;
  // The counselors go only for a file that brings others.
  bool any = false;
  {
    // The probe reads just far enough to find one usable line. Its findings are passed on only
    // when there is none, since otherwise the import reports its own.
    CDelimitedLines probe(file, delimiter);
    probe.ExpectFieldNames(LayoutFieldNames(LAYOUT_MBC));
    any = probe.Next();
    if (!any && read) *read = probe.Read();
  }
  if (!any) {
    std::fclose(file);
    return CounselorReplacement::NoCounselor;
  }
  std::vector<int> removed;
  const bool saved = SaveAsOne(
      [&] {
        count = 0;
        if (!RemoveAllCounselors(removed)) return false;
        // The probe has moved the file on; without going back, the counselor it read would be
        // missing from the new list.
        std::rewind(file);
        count = ImportNewRecords(file, delimiter, IMPORT_MBCS, fields, countText, read);
        // An import that added nobody counts as a failure, so the caller gets NotSaved and not
        // Replaced with an empty list.
        return count > 0;
      },
      MBCIndex, MBCData, AdultData, ParentData, POCData);
  std::fclose(file);
  if (!saved) {
    // The action may have counted counselors before the saving failed, and the caller must not see
    // that number.
    count = 0;
    return CounselorReplacement::NotSaved;
  }
  // This waits until the replacement is saved, because it acts on the removal as final.
  ForgetRemovedCounselors(removed);
  return CounselorReplacement::Replaced;
}
