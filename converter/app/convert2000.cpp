/*
 * Turns the files of a 2000 set into Kestrane records. Convert2000ToKE gives RunConversionAreas a
 * list of areas; those defined here create a global Kestrane record, read the old files, copy
 * fields from fixed byte offsets and write the record, giving up with false when a read fails. The
 * areas share Context2000: the active set's definitions leave each activity type's letter and
 * Kestrane category there, and an archive's totals only read them, so the active set has to be
 * converted first in the same run.
 */
#include "converter/app/convert2000.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "converter/app/conversion_areas.h"
#include "converter/app/conversion_report.h"
#include "converter/app/convert_scouts2000.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/app/edition2000/files2000.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "converter/models/user_list_entries.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/records/record_text.h"

namespace {

// The Kestrane phone type of each 2000 kind; kind 2 makes no phone.
constexpr int kPhoneTypes[9] = {0, 3, -1, 2, 4, 5, 6, 7, 1};
constexpr int kPatrols2000 = 20;
constexpr int kNoPatrol2000 = 24;

bool MeetingCode(const CString& code) {
  return CompareNoCase1252(code, "Mtg", 3) == 0 || CompareNoCase1252(code, "Mtng", 4) == 0 ||
         CompareNoCase1252(code, "Meet", 4) == 0;
}

// The 2000 prior totals: adults at short 10032, scouts at 14032, ten types a
// member; one more value a member at 18032.
int AdultTotal2000(const CRecord2000& totals, int member, int type) {
  // Member 3, type 2 is the short at 10032 + 2 * 32 = 10096. The adult block ends where the
  // scouts' begins, 4000 bytes on, which is room for 200 members of ten shorts.
  return totals.Short(10032 + 2 * (10 * member + type));
}
int ScoutTotal2000(const CRecord2000& totals, int member, int type) {
  return totals.Short(14032 + 2 * (10 * member + type));
}

// The first per-member value, which the camping total is raised to.
void CarryMemberValue(const CRecord2000& totals, int member) {
  // Kestrane totals hold ten times the 2000 figure. A value of 12 gives 120: a camping total of 90
  // rises to 120, one of 150 stays.
  const int value = 10 * totals.Short(18032 + 2 * member);
  ActivityTotalsKE.Carried30000[0][member] = value;
  int32_t& camping = ActivityTotalsKE.ScoutTotals[member][0];
  camping = std::max(camping, value);
}

// The category becomes an array index in ActivityTotalsKE, so the -1 of a type that is not carried
// has to be stopped here.
bool MappedType(int type) {
  const int category = Context2000.TypeMap2000[type];
  return category >= 0 && category < CATEGORIES_KE;
}

// Archive runs carry only the types whose letters the member's record lists.
bool ArchiveTotals(const CString& folder, int status, const CRecord2000& totals) {
  CRecord2000 scoutIndex(File2000::SNdxW), adultIndex(File2000::ANdxW);
  if (!scoutIndex.Read(folder, status) || !adultIndex.Read(folder, status)) return false;
  // Index is a reference, so both index records must outlive the loop. FirstLetter is the offset
  // of the ten type letters in a member's record.
  struct KIND {
    const CRecord2000& Index;
    File2000 Record;
    int FirstLetter;
    bool Scouts;
  };
  for (const KIND& kind : {KIND{scoutIndex, File2000::AdvW, 678, true}, KIND{adultIndex, File2000::ADataW, 174, false}}) {
    CRecord2000 record(kind.Record);
    // The same number r reads the member's record and picks the row in both the old and the new
    // totals.
    for (int r : IndexMembers2000(kind.Index)) {
      if (!record.Read(folder, status, r)) return false;
      // Each type the record lists counts once; types that share a category add up.
      bool listed[ACTIVITY_TYPES_2000] = {};
      for (int l = 0; l < 10; ++l)
        for (int t = 0; t < ACTIVITY_TYPES_2000; ++t)
          if (Context2000.TypeLetter2000[t] == record.Byte(kind.FirstLetter + l)) listed[t] = true;
      for (int t = 0; t < ACTIVITY_TYPES_2000; ++t) {
        if (!listed[t] || !MappedType(t)) continue;
        // Two types of one category with 3 and 5 give 30 + 50 = 80.
        const int category = Context2000.TypeMap2000[t];
        if (kind.Scouts)
          ActivityTotalsKE.ScoutTotals[r][category] += 10 * ScoutTotal2000(totals, r, t);
        else
          ActivityTotalsKE.AdultTotals[r][category] += 10 * AdultTotal2000(totals, r, t);
      }
      if (kind.Scouts) CarryMemberValue(totals, r);
    }
  }
  // An archive writes its totals only; the user list is filled and written with the active set.
  return ActivityTotalsKE.Write();
}

void CopyLists2000(const CRecord2000& definitions) {
  // Categories move up one place: the name at 992 (k = 2) becomes entry 3, and entry 0 stays as
  // Create left it.
  for (int k = 0; k < 20; ++k) {
    definitions.CopyTo(UserListKE.POCCategory[k + 1], 928 + 32 * k, 29);
    UserListKE.POCCategoryFlag[k][0] = static_cast<char>(definitions.Byte(1568 + k));
    definitions.CopyTo(UserListKE.Carried775[k], 1588 + 19 * k);
    definitions.CopyTo(UserListKE.AdultAward[k], 4094 + 20 * k);
    definitions.CopyTo(UserListKE.ScoutCourse[k], 3382 + 20 * k);
  }
  // Forty entries of 20 bytes reach from 2582 to 3382, where the scout courses begin.
  for (int k = 0; k < 40; ++k) definitions.CopyTo(UserListKE.ScoutAward[k], 2582 + 20 * k);
}

// Patrols 1 to 20 of the 2000 edition are 0 to 19; 0 and a number no patrol
// has give none (24), the latter with a line in the conversion report.
int Patrol2000(int record, int patrol) {
  // Patrol 3 gives 2. Both 21 and -1 give 24 and a report line; the record number serves only for
  // that line.
  if (patrol >= 1 && patrol <= kPatrols2000) return patrol - 1;
  if (patrol != 0) {
    CString line;
    line.Format("Scout record %d: patrol number %d is not one of the unit's %d patrols; the scout has no patrol.",
                record, patrol, kPatrols2000);
    AddToConversionReport(line);
  }
  return kNoPatrol2000;
}

// The Kestrane category of a 2000 activity type, -1 when its totals are not
// carried (an empty code, a code met before, a full list).
int MapType2000(const CString& code, int count) {
  if (code == "Camp") return 0;
  if (code == "Hike") return 1;
  if (code == "SvcPr") return 2;
  if (MeetingCode(code)) return 3;
  // This test must come before the one that ignores letter case. After "Ski" was added, a second
  // "Ski" gives -1 and its totals are dropped, while "SKI" gets the category of the first; the
  // other way round, the repeated code would find itself and be added in.
  if (UserListKE.FindActivityType(code) != -1) return -1;
  // A code that differs from a type only by letter case is that type.
  const int same = user_list_entries::FindMatching(UserListKE.ActivityType, RemoveChars(code, " ", " "), 0);
  if (same >= 0) return same;
  const int added = UserListKE.AddActivityType(code, "Amount", count);
  if (added < 0) return -1;
  // The totals record takes the code at the index the user list gave it, so one category number
  // serves both records.
  ActivityTotalsKE.SetType(added, code);
  return added;
}

bool ActiveTotals(const CString& folder, const CRecord2000& totals) {
  CRecord2000 definitions(File2000::CentDfW), types(File2000::ActDefW);
  if (!definitions.Read(folder, 1) || !types.Read(folder, 1)) return false;
  CopyLists2000(definitions);
  // MapType2000 adds to the user list as it goes, so the order of the types decides which spelling
  // is kept and which code counts as a repeat. Type 3 has its letter at byte 61, its count at 8
  // and its code at 86.
  for (int t = 0; t < ACTIVITY_TYPES_2000; ++t) {
    Context2000.TypeLetter2000[t] = types.Byte(58 + t);
    Context2000.TypeMap2000[t] = MapType2000(ActivityTypeCode2000(types, t), types.Short(2 + 2 * t));
  }
  // Types that share a category (one spelt in other letter case) add up.
  for (int k = 0; k < MEMBERS_2000; ++k)
    for (int t = 0; t < ACTIVITY_TYPES_2000; ++t) {
      if (!MappedType(t)) continue;
      ActivityTotalsKE.ScoutTotals[k][Context2000.TypeMap2000[t]] += 10 * ScoutTotal2000(totals, k, t);
      ActivityTotalsKE.AdultTotals[k][Context2000.TypeMap2000[t]] += 10 * AdultTotal2000(totals, k, t);
    }
  // Only after all types are summed: the camping total is raised to the member's value, and a type
  // added later would count on top of it.
  for (int k = 0; k < MEMBERS_2000; ++k) CarryMemberValue(totals, k);
  const bool list = UserListKE.Write();
  // Written even when the list could not be, so one failure does not cost the other file; the area
  // still fails.
  const bool written = ActivityTotalsKE.Write();
  return list && written;
}

}  // namespace

// Codes lie six bytes apart, type 2 at 80. The cut at five characters keeps text that runs on into
// the next slot out of the code.
CString ActivityTypeCode2000(const CRecord2000& types, int type) {
  return types.Text(68 + 6 * type).Left(5);
}

void CopyAddress2000(ADDRESS* target, const CRecord2000& record, const int (&offsets)[6]) {
  record.CopyTo(target->Line1, offsets[0]);
  record.CopyTo(target->Line2, offsets[1]);
  record.CopyTo(target->City, offsets[2]);
  record.CopyTo(target->State, offsets[3]);
  record.CopyTo(target->Zip, offsets[4]);
  record.CopyTo(target->Country, offsets[5]);
}

// Stops at the first character that is no digit: "1998 Ford" gives 1998, "about 1998" and an empty
// text give 0. The bound lets a ninth digit in but no tenth, so the result is at most 999999999
// and fits an int.
int LeadingNumber2000(const CString& text) {
  int value = 0;
  for (int i = 0; i < text.GetLength() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

void MakePhone2000(PHONE_NUMBER* target, int kind, const CString& areaCode, const CString& number,
                   const CString& extension, char* typed, size_t typedWidth) {
  // Kind 2 leaves target alone and puts a text such as "(303) 555-0100" into the caller's typed
  // field; without such a field the number is dropped.
  if (kind == 2) {
    if (!typed || typedWidth == 0) return;
    CString text;
    text.Format("(%s) %s", areaCode.GetString(), number.GetString());
    CopyText(typed, typedWidth, text);
    return;
  }
  // Keeps the index within kPhoneTypes; another kind leaves target as it was. Kind 3 becomes type
  // 2, kind 8 type 1.
  if (kind < 0 || kind > 8) return;
  target->Type = static_cast<int16_t>(kPhoneTypes[kind]);
  CopyText(target->AreaCode, areaCode);
  CopyText(target->Number, number);
  CopyText(target->Extension, extension);
}

void MakeVehicle2000(VEHICLE_KE* target, const CString& seatBelts, const CString& make, const CString& model,
                     const CString& year, const CString& secondYear, const CString& perPerson,
                     const CString& perAccident, const CString& property) {
  CopyText(target->SeatBelts, seatBelts);
  CopyText(target->Make, make);
  CopyText(target->Model, model);
  CopyText(target->PerPerson, perPerson);
  CopyText(target->PerAccident, perAccident);
  CopyText(target->Property, property);
  // The second year counts only when the first is empty. A first year that does not start with a
  // digit gives 0, whatever the second holds.
  target->Year = LeadingNumber2000(year.IsEmpty() ? secondYear : year);
}

// The three numbers are byte offsets in record; a negative extension offset means that the record
// has no extension field.
void MakePhoneFrom2000(PHONE_NUMBER* target, int kind, const CRecord2000& record, int areaCode, int number,
                       int extension, char* typed, size_t typedWidth) {
  MakePhone2000(target, kind, record.Text(areaCode), record.Text(number),
                extension < 0 ? CString() : record.Text(extension), typed, typedWidth);
}

// The offsets follow the parameters of MakeVehicle2000: seat belts, make, model, year, second
// year, then the three insurance limits.
void MakeVehicleFrom2000(VEHICLE_KE* target, const CRecord2000& record, const int (&offsets)[8]) {
  MakeVehicle2000(target, record.Text(offsets[0]), record.Text(offsets[1]), record.Text(offsets[2]),
                  record.Text(offsets[3]), record.Text(offsets[4]), record.Text(offsets[5]), record.Text(offsets[6]),
                  record.Text(offsets[7]));
}

// The areas capture folder and status by reference, which holds because they run before this
// function returns; a change an area makes to status so reaches the caller. The areas marked true
// that are defined here read the active files (status 1) whatever status says, while the unmarked
// definitions area reads the totals of the status given.
bool Convert2000ToKE(const CString& folder, int& status, CProgressBar* progress) {
  const std::vector<ConversionArea> areas{
      {"Unit General Information", [&] { return ConvertUnitInfo2000(folder); }, true},
      {"Database Managemend/Profile Info", [&] { return ConvertProfiles2000(folder, status); }, true},
      {"Central Definitions\n\tActivity Definitions\n\tPrior Totals",
       [&] { return ConvertDefinitions2000(folder, status); }},
      {"Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", [&] { return ConvertScouts2000(folder, status); }},
      {"Adult Data\n\tAdult O/A", [&] { return ConvertAdults2000(folder, status); }},
      {"Merit Badge Counselors", [&] { return ConvertCounselors2000(folder); }, true},
      {"Points of Contact", [&] { return ConvertContacts2000(folder); }, true},
      {"Activities/Attendance", [&] { return ConvertActivities2000(folder); }, true},
      {"Recharter Info", [&] { return ConvertRecharterInfo2000(folder); }, true},
  };
  return RunConversionAreas(areas, status, progress, kCaption2000);
}

bool ConvertUnitInfo2000(const CString& folder) {
  if (!UnitInfoKE.Create()) return false;
  CRecord2000 unit(File2000::TGenW), definitions(File2000::CentDfW), patrols(File2000::PlpW);
  if (!unit.Read(folder, 1) || !definitions.Read(folder, 1) || !patrols.Read(folder, 1)) return false;
  UNIT_INFO_KE& u = UnitInfoKE;
  for (int i = 0; i < 8; ++i) u.Carried0[i] = unit.Short(2 * i);
  u.Carried32 = unit.Short(16);
  u.Carried36 = unit.Short(26);
  u.UnitType = unit.Short(28);
  Context2000.UnitTypeCode2000 = u.UnitType;
  u.MeetingDay = unit.Short(20);
  u.MeetingFrequency = unit.Short(22);
  // Codes 0 and 1 leave both fields as Create set them. Higher ones move down by one, 4 to 3, and
  // bring their text along.
  if (unit.Short(24) > 1) {
    u.SpecialNeedsCode = unit.Short(24) - 1;
    unit.CopyTo(u.SpecialNeeds, 792);
  }
  unit.CopyTo(u.Council, 242);
  unit.CopyTo(u.District, 269);
  unit.CopyTo(u.CharterDate, 296);
  unit.CopyTo(u.CharterExpiration, 305);
  unit.CopyTo(u.MailRecipient, 314);
  CopyAddress2000(&u.MailAddress, unit, {341, 368, 395, 413, 416, 427});
  unit.CopyTo(u.CharterOrg, 430);
  CopyAddress2000(&u.CharterOrgAddress, unit, {457, 484, 511, 529, 532, 543});
  // Kind 0 needs no typed field, since only kind 2 writes to one.
  MakePhoneFrom2000(&u.CharterOrgPhone, 0, unit, 546, 551, 565);
  unit.CopyTo(u.MeetingPlace, 570);
  CopyAddress2000(&u.MeetingAddress, unit, {597, 624, 651, 669, 672, 683});
  MakePhoneFrom2000(&u.MeetingPhone, 0, unit, 686, 691, 705);
  unit.CopyTo(u.MeetingTime, 710);
  unit.CopyTo(u.Remarks, 725);
  // Names use the same numbers from 0 as Patrol2000 gives: old patrol 3 has its name at 2010,
  // lands in PatrolName[2], and its scouts get 2.
  for (int k = 0; k < 20; ++k) definitions.CopyTo(u.PatrolName[k], 1982 + 14 * k, 13);
  for (int k = 0; k < MEMBERS_2000; ++k) u.Patrol[k] = Patrol2000(k, patrols.Short(800 + 2 * k));
  // Reads the address copied above, so it must stay below that copy. A country other than US or
  // PR, an empty one included, turns the option off.
  const CString country = FieldText(u.MeetingAddress.Country);
  if (!SameText(country, "US") && !SameText(country, "PR")) u.ReportOptions[0] = 0;
  u.Carried11480 = 1;
  return UnitInfoKE.Write();
}

bool ConvertProfiles2000(const CString& folder, int& status) {
  if (!ProfileKE.Create() || !ProfileListKE.Create()) return false;
  CRecord2000 list(File2000::ProfList), profile(File2000::Profile);
  if (!list.Read(folder, 1) || !profile.Read(folder, 1)) return false;
  // The set is accepted only when the profile's first short is not 0 and the eight shorts at 16 to
  // 30 of the list are all 0. Otherwise it is refused before either record is written.
  bool merged = profile.Short(0) != 0;
  for (int s = 0; s < 8; ++s) merged = merged && list.Short(16 + 2 * s) == 0;
  if (!merged) return RefuseSet(kMasterSystemOnly, status);
  ProfileKE.IsMaster = profile.Short(0);
  // Each pair is the target index and the source offset: {3, 12} puts the short at byte 12 into
  // Carried4[3]. Index 2 has no source and keeps the value from Create, here and in the list
  // below.
  const int profileInts[][2] = {{0, 2}, {1, 4}, {3, 12}, {4, 6}, {5, 8}, {6, 10}, {7, 14}};
  for (const auto& pair : profileInts) ProfileKE.Carried4[pair[0]] = profile.Short(pair[1]);
  const int listInts[][2] = {{0, 0}, {1, 2}, {3, 10}, {4, 4}, {5, 6}, {6, 8}, {7, 12}};
  for (const auto& pair : listInts) ProfileListKE.Carried0[pair[0]] = list.Short(pair[1]);
  for (int k = 0; k < 9; ++k) {
    list.CopyTo(ProfileListKE.ProfileName[k], 32 + 20 * k);
    list.CopyTo(ProfileListKE.Carried272[k], 222 + 50 * k);
  }
  const bool profileWritten = ProfileKE.Write();
  const bool listWritten = ProfileListKE.Write();
  return profileWritten && listWritten;
}

bool ConvertDefinitions2000(const CString& folder, int& status) {
  // The totals are summed with +=, so each call has to start from a new record, or an archive
  // would add to the active set's figures.
  if (!ActivityTotalsKE.Create() || !UserListKE.Create()) return false;
  CRecord2000 totals(File2000::TPartW);
  if (!totals.Read(folder, status)) return false;
  return status == 2 ? ArchiveTotals(folder, status, totals) : ActiveTotals(folder, totals);
}

bool ConvertRecharterInfo2000(const CString& folder) {
  if (!RecharterInfoKE.Create()) return false;
  CRecord2000 charter(File2000::Charter);
  if (!charter.Read(folder, 1)) return false;
  RECHARTER_INFO_KE& r = RecharterInfoKE;
  // The fees are taken only when the short at 96 is not 0; otherwise those from Create stay.
  if (charter.Short(96) != 0) {
    r.RegistrationFee = charter.Int32(0);
    r.TransferFee = charter.Int32(4);
    r.BoysLifeFee = charter.Int32(8);
    r.UnitFee = charter.Int32(12);
  }
  // Fills places 1 to 5 from the shorts at 66 to 74; place 6 comes from 98, and place 0 is left as
  // created.
  for (int i = 0; i < 5; ++i) r.Carried52[1 + i] = charter.Short(66 + 2 * i);
  r.Carried52[6] = charter.Short(98);
  charter.CopyTo(r.Carried81, 221);
  charter.CopyTo(r.Carried90, 230);
  charter.CopyTo(r.Carried99, 247);
  charter.CopyTo(r.Carried108, 239);
  charter.CopyTo(r.Carried113, 244);
  return RecharterInfoKE.Write();
}
