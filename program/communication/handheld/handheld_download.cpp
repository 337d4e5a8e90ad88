/*
 * Builds the transfer database a handheld loads from the program's records. WriteHandheldDatabase
 * removes the old file, creates the tables, writes the definition rows and, unless it is erasing,
 * the member and activity rows; then it closes and checks the file and keeps a copy under the same
 * mark. Record data passes through shared one-record buffers such as ScoutData, ParentData,
 * Advancement, AdultData and Attend: a loop reads a slot into them and the row writers take their
 * values from there. A row writer must therefore run after the read of its slot and before the
 * next read into the same buffer. A row starts with BeginRow, which sets its key, and is stored by
 * Update.
 */
#include "program/communication/handheld/handheld_download.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "platform/codepage.h"
#include "platform/dao.h"
#include "platform/files.h"
#include "platform/window.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/communication/handheld/handheld_copies.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

// Stands in Item40 of the "Definition" rows -1 and -2.
const char* const HandheldFormatVersion = "1";

namespace {

// Slots 1 to 7 are the ranks named in kRankFields; the palms run from this slot to LAST_SLOT.
constexpr int kFirstPalmSlot = 8;
// Badge numbers 1 to 199 have a place in "BadgeList"; WriteBadgeRows leaves out a number outside
// that range.
constexpr int kBadgeFields = 200;
constexpr int kCoursePositions = 100;
constexpr int kCounselorBadges = 136;

// Indexed by rank slot minus one, so the order must stay that of slots 1 to 7: slot 5 writes the
// field "Star".
constexpr const char* kRankFields[] = {"Scout", "Tenderfoot", "SecondClass", "FirstClass", "Star", "Life", "Eagle"};

// The courses the handheld always offers first.
constexpr const char* kStandardCourses[] = {"ACPR", "SFS", "S74", "S11", "A01", "SSD", "SA",
                                            "S24",  "S10", "V21", "VFS", "PFS", "P21", "Y01"};

// Field names with a number ("Phone1" ... "Item40"), made once each: every
// row asks for them.
const CString& Name(const char* format, int n) {
  // The key holds the address of the format, not its text, so callers must pass string literals: a
  // buffer reused for another format would find the old name. The same literal at two addresses
  // costs no more than a second entry. The returned reference stays good because a std::map does
  // not move its entries when it grows.
  static std::map<std::pair<const char*, int>, CString> made;
  auto [at, added] = made.try_emplace({format, n});
  if (added) at->second.Format(format, n);
  return at->second;
}

// The four fields of a phone named so, made once each.
struct PHONE_FIELDS {
  CString label, area, number, extension;
};
const PHONE_FIELDS& PhoneFields(const CString& name) {
  static std::map<std::string, PHONE_FIELDS> made;
  // Keyed by the text of the name, as callers build it at run time. "Phone1" gives "Phone1Label",
  // "Phone1Area", "Phone1" and "Phone1Ext".
  auto [at, added] = made.try_emplace(name.str());
  if (added) at->second = {name + "Label", name + "Area", name, name + "Ext"};
  return at->second;
}

// Opens a new row under its key. The caller sets the other fields and must end with Update before
// it begins another row in the same recordset, or the row is not stored.
void BeginRow(CDaoRecordset& rows, int key) {
  rows.AddNew();
  rows.SetFieldValue("ZELRecno", COleVariant(key));
}

void SetNumber(CDaoRecordset& rows, const char* field, int value) { rows.SetFieldValue(field, COleVariant(value)); }

// Binds to real character arrays and not to pointers. A text that has become a pointer has lost
// its size and goes through FieldText with the width given, as in SetMedical and SetEmails.
template <size_t N>
CString Text(const char (&field)[N]) {
  return FieldText(field);
}

// A text cut to the handheld field's width: a record field may hold more.
CString Fit(const CString& text, int width) { return text.GetLength() <= width ? text : text.Left(width); }

void SetPhone(CDaoRecordset& rows, const CString& name, const PHONE_NUMBER& phone) {
  const PHONE_FIELDS& f = PhoneFields(name);
  SetHandheldPhone(rows, f.label, f.area, f.number, f.extension, phone);
}

// A phone without its label (emergency, physician, insurance).
void SetBarePhone(CDaoRecordset& rows, const char* name, const PHONE_NUMBER& phone) {
  const PHONE_FIELDS& f = PhoneFields(name);
  SetHandheldPhone(rows, nullptr, f.area, f.number, f.extension, phone);
}

// The sizes travel with the pointers because the two addresses of a record may be arrays of
// different lengths; callers pass sizeof of the very field.
void SetEmails(CDaoRecordset& rows, const char* field, const char* first, size_t firstSize, const char* second,
               size_t secondSize) {
  rows.SetFieldValue(field, HandheldEmailPair(FieldText(first, firstSize), FieldText(second, secondSize)));
}

void SetAddress(CDaoRecordset& rows, const ADDRESS& address) {
  rows.SetFieldValue("Address1", Text(address.Line1));
  rows.SetFieldValue("Address2", Text(address.Line2));
  rows.SetFieldValue("City", Text(address.City));
  rows.SetFieldValue("State", Text(address.State));
  rows.SetFieldValue("Zip", Text(address.Zip));
}

// A vehicle without make and model is left without value.
void SetVehicle(CDaoRecordset& rows, int n, const VEHICLE& vehicle) {
  // Either make or model is enough to write the vehicle. With both empty none of its three fields
  // is set, even when a year, plate or belt count is stored.
  if (!vehicle.Make[0] && !vehicle.Model[0]) return;
  const CString field = Name("Vehicle%d", n);
  CString description, belts;
  description.Format("%s %s %s", Text(vehicle.Year).GetString(), Text(vehicle.Make).GetString(),
                     Text(vehicle.Model).GetString());
  belts.Format("%d", vehicle.SeatBelts);
  rows.SetFieldValue(field, description);
  rows.SetFieldValue(field + "Belts", belts);
  rows.SetFieldValue(field + "Plate", Text(vehicle.License));
}

void SetSpecialNeeds(CDaoRecordset& rows, int code) {
  // Codes 1 to 8 have a text here. Code 0, a negative one or one from 9 up leaves the field
  // without value and keeps the index inside the range used of SpecialNeeds.
  if (code <= 0 || code >= 9) return;
  CString text;
  text.Format("%s\r\nSee Quorvane for full details", FieldText(SpecialNeeds[code]).GetString());
  rows.SetFieldValue("SpecialNeeds", text);
}

// The emergency contacts, physician, insurance and medical record that
// scouts and adults share.
struct MEDICAL_VIEW {
  // Apart from the other text and the code, the members point into the record buffer, so a view is
  // good only until the next read of that record; both callers build it as a temporary for one
  // SetMedical call. They fill it by position: moving a member here without changing both lists
  // would put one text under another's field without a compile error.
  const char* contact1;
  const char* contact2;
  const PHONE_NUMBER& phone1;
  const PHONE_NUMBER& phone2;
  const char* doctor;
  const PHONE_NUMBER& doctorPhone;
  const char* insurance;
  const PHONE_NUMBER& insurancePhone;
  const char* policy;
  const char* group;
  const char* medications;
  const char* allergies;
  const char* classes[3];
  const char* tetanus;
  CString other;
  int specialNeeds;
};

void SetMedical(CDaoRecordset& rows, const MEDICAL_VIEW& m) {
  // The widths given here must not exceed the arrays the view points to, for scouts and adults
  // alike, since the pointers no longer carry a size.
  rows.SetFieldValue("EmContact", FieldText(m.contact1, 30));
  SetBarePhone(rows, "EmPhone", m.phone1);
  rows.SetFieldValue("EmContact2", FieldText(m.contact2, 30));
  SetBarePhone(rows, "EmPhone2", m.phone2);
  rows.SetFieldValue("Doctor", FieldText(m.doctor, 30));
  SetBarePhone(rows, "DocPhone", m.doctorPhone);
  rows.SetFieldValue("Insurance", FieldText(m.insurance, 30));
  SetBarePhone(rows, "InsPhone", m.insurancePhone);
  rows.SetFieldValue("Policy", FieldText(m.policy, 20));
  rows.SetFieldValue("GroupPolicy", FieldText(m.group, 20));
  for (int i = 0; i < 3; ++i) rows.SetFieldValue(Name("Class%d", i + 1), HandheldShortDate(m.classes[i]));
  rows.SetFieldValue("Tetanus", HandheldShortDate(m.tetanus));
  rows.SetFieldValue("Medications", FieldText(m.medications, 80));
  rows.SetFieldValue("Allergies", FieldText(m.allergies, 80));
  rows.SetFieldValue("Other", Fit(m.other, 150));
  SetSpecialNeeds(rows, m.specialNeeds);
}

// The rows "Scouts" and, for the first scout of a family, "Parents".
void WriteScoutRows(CDaoRecordset& scouts, CDaoRecordset& parents, int slot, int position, bool hasFamily,
                    bool writeFamily) {
  // Expects ScoutData to hold the scout of this slot and, when hasFamily is set, ParentData to
  // hold his family. WriteScouts reads both before the call.
  const CScoutData& s = ScoutData;
  BeginRow(scouts, slot);
  SetNumber(scouts, "Index", position);
  // Written for each scout, also when his family's row came with a brother or sister: this number
  // is the key of the "Parents" row and ties them to it.
  SetNumber(scouts, "ParentRecno", s.FamilyRecord);
  scouts.SetFieldValue("Name", HandheldMemberName(s.Name));
  SetPhone(scouts, "Phone1", s.Phone[0]);
  SetPhone(scouts, "Phone2", s.Phone[1]);
  SetEmails(scouts, "Email", s.Email1, sizeof s.Email1, s.Email2, sizeof s.Email2);
  scouts.SetFieldValue("DOB", HandheldShortDate(GetScoutDOB(nullptr, true)));
  // The upper bound is included because PatrolName has an entry 0 besides its UNIT_PATROLS others,
  // as the loop in WriteDefinitionRows shows. A number outside the range leaves "Patrol" without
  // value.
  const int patrol = UnitInfo.Patrol[slot];
  if (patrol >= 0 && patrol <= UNIT_PATROLS) scouts.SetFieldValue("Patrol", Text(UnitInfo.PatrolName[patrol]));
  for (int i = 0; i < SCOUT_POSITIONS; ++i) {
    scouts.SetFieldValue(Name("LeadPos%d", i + 1), Text(s.PositionTitle[i]));
    scouts.SetFieldValue(Name("PosDate%d", i + 1), HandheldShortDate(s.PositionDate[i]));
  }
  const int rank = ScoutIndex.Rank[slot];
  if (rank >= 0 && rank < CAdvancementDefinitions::RANK_SLOTS)
    scouts.SetFieldValue("Rank", Text(AdvancementDefinitions().RankName[rank]));
  SetMedical(scouts, {s.EmergencyContact[0], s.EmergencyContact[1], s.EmergencyPhone[0], s.EmergencyPhone[1],
                      s.Doctor, s.DoctorPhone, s.InsuranceCompany, s.InsurancePhone, s.PolicyNumber, s.PolicyGroup,
                      s.Medications, s.Allergies, {s.Physical[0], s.Physical[1], s.Physical[2]}, s.TetanusDate,
                      GetScoutOtherMedical(nullptr, true), s.SpecialNeeds});
  SetNumber(scouts, "SwimmingLevel", s.SwimmingLevel);
  scouts.Update();
  // A second "Parents" row for the same family would repeat its key, so the caller clears
  // writeFamily once the first is written.
  if (!hasFamily || !writeFamily) return;

  const CParentData& f = ParentData;
  BeginRow(parents, s.FamilyRecord);
  // The order must match Relation of the scout: entries 0 and 1 are the family's two parents and
  // entry 2 the alternate. They become the fields "Parent1" to "Parent3".
  const FAMILY_PERSON* persons[3] = {&f.Parent[0], &f.Parent[1], &f.Alternate};
  for (int i = 0; i < 3; ++i) {
    const FAMILY_PERSON& p = *persons[i];
    const CString field = Name("Parent%d", i + 1);
    // The relation is stored with the scout and not with the family. As the family's row is
    // written once, its labels are those of the first scout listed from that family.
    const int relation = s.Relation[i];
    const CString called = CalledName(p.Name), last = Text(p.Name.Last);
    CString who;  // none for a person the family record leaves empty
    if (!called.IsEmpty() || !last.IsEmpty())
      who.Format("%s:  %s %s", relation >= 0 && relation < 12 ? FieldText(RelationLabel[relation]).GetString() : "",
                 called.GetString(), last.GetString());
    parents.SetFieldValue(field, who);
    for (int n = 0; n < 3; ++n) SetPhone(parents, field + Name("Phone%d", n + 1), p.Phone[n]);
    SetEmails(parents, field + "Email", p.Email1, sizeof p.Email1, p.Email2, sizeof p.Email2);
    SetNumber(parents, field + "Updated", 0);
  }
  SetAddress(parents, f.HomeAddress);
  SetPhone(parents, "HomePhone", f.HomePhone);
  SetVehicle(parents, 1, f.Vehicle[0]);
  SetVehicle(parents, 2, f.Vehicle[1]);
  SetVehicle(parents, 3, f.AlternateVehicle);
  parents.Update();
}

// The slot is tested before it indexes the two tables. WriteBadgeRows may pass LAST_SLOT + 1, for
// a scout past his last palm; the answer is then false for each position. Both ends of a slot's
// range belong to it.
bool InSlotRange(int position, int slot) {
  return slot >= 1 && slot <= LAST_SLOT && position >= AdvancementDefinitions().RankFirstSlot[slot] &&
         position <= AdvancementDefinitions().RankLastSlot[slot];
}

// "MeritBadges" and "PartialMB" of the scout held in Advancement.
void WriteBadgeRows(CDaoRecordset& badges, CDaoRecordset& partials, int slot) {
  const CAdvancement& a = Advancement;
  // One text per badge number, so the place in the list tells the badge: the entry of badge 12
  // stands after 12 tabs. Entry 0 stays empty, and the list has 199 tabs however many badges are
  // earned.
  CString fields[kBadgeFields];
  const auto mark = [&](int position, char letter) {
    // A position without a badge, or with a number that has no place in the list, is passed over.
    // Should a number occur at two positions, the later call replaces the earlier entry.
    const int badge = a.BadgeNumber[position];
    if (badge <= 0 || badge >= kBadgeFields) return;
    fields[badge] = HandheldShortDate(a.BadgeDate[position]).Left(8) + letter;
  };
  const char kRankLetters[] = {'S', 'L', 'E'};
  // The letter is found by distance from STAR_SLOT, so Star, Life and Eagle must stay consecutive
  // slots in the order of kRankLetters.
  for (int rank = STAR_SLOT; rank <= EAGLE_SLOT; ++rank)
    for (int p = AdvancementDefinitions().RankFirstSlot[rank]; p <= AdvancementDefinitions().RankLastSlot[rank]; ++p)
      mark(p, kRankLetters[rank - STAR_SLOT]);
  const int current = HandheldCurrentPalmSlot();
  // Badges counted toward the palm being worked on get 'C', those of the other palms 'P'. When no
  // palm is left, all of them get 'P'.
  for (int p = AdvancementDefinitions().RankFirstSlot[kFirstPalmSlot]; p <= AdvancementDefinitions().RankLastSlot[LAST_SLOT];
       ++p)
    mark(p, InSlotRange(p, current) ? 'C' : 'P');
  CString list = fields[0];
  for (int n = 1; n < kBadgeFields; ++n) {
    list += '\t';
    list += fields[n];
  }
  BeginRow(badges, slot);
  badges.SetFieldValue("BadgeList", list);
  badges.Update();

  BeginRow(partials, slot);
  // All the places are written, unused ones with their stored number too, so "Badge3" is the third
  // place of the record and not the third badge in progress.
  for (int n = 0; n < PARTIAL_BADGES; ++n) {
    const int badge = a.PartialBadge[n];
    SetNumber(partials, Name("Badge%d", n + 1), badge);
    CString flags;
    // One digit per flag in the record's order: with just the first and third set, the text begins
    // "101" and goes on with zeros.
    for (int k = 0; k < PARTIAL_FLAGS; ++k) flags += a.PartialFlags[n][k] ? '1' : '0';
    partials.SetFieldValue(Name("Badge%dReqt", n + 1), flags);
    partials.SetFieldValue(Name("Badge%dStartdate", n + 1), HandheldShortDate(a.PartialStart[n]));
    partials.SetFieldValue(Name("Badge%dLastProgress", n + 1), HandheldShortDate(a.PartialProgress[n]));
    // The year tells the handheld which requirements the entry was begun under.
    const char* currentList = badge > 0 && badge < kBadgeFields ? AdvancementDefinitions().BadgeRequirements[badge] : "";
    // The year is set only when the requirements stored with the entry differ from the present
    // list of that badge; for an equal text it stays without value. An unused place with badge 0
    // and no stored text equals the empty list and gets none. The bound keeps the comparison
    // inside the stored array.
    if (std::strncmp(a.PartialRequirements[n], currentList, sizeof a.PartialRequirements[n]) != 0)
      partials.SetFieldValue(Name("Badge%dYear", n + 1), Text(a.PartialYear[n]));
  }
  partials.Update();
}

// The Eagle-required note of the slot, empty when no such badge is missing.
CString EagleNote(int slot) {
  // The rank is handed to the two badge functions through the global CurrentRankSlot. It is put
  // back before the return, so code that relies on the current rank does not find the one asked
  // about here.
  const int kept = CurrentRankSlot;
  CurrentRankSlot = slot;
  const CString note = EagleBadgesStillNeeded() > 0 ? EagleBadgeRuleNote(true) : CString();
  CurrentRankSlot = kept;
  return note;
}

void WriteAdvancementRow(CDaoRecordset& rows, int slot) {
  const CAdvancement& a = Advancement;
  BeginRow(rows, slot);
  const CScoutData& s = ScoutData;
  // The first match wins: a scout marked both Venturer and Varsity gets 2, and Sea Scout comes
  // before either.
  SetNumber(rows, "InitialDisplay", s.SeaScout ? 3 : s.Venturer || s.Sex == 1 ? 2 : s.Varsity ? 1 : 0);
  for (int rank = 1; rank <= EAGLE_SLOT; ++rank) {
    // The first and last requirement are both included, hence the plus one: a rank from 10 to 15
    // has 6 dates. The same count is used for the palm below.
    const int first = AdvancementDefinitions().RankFirstReq[rank];
    WriteDateList(rows, kRankFields[rank - 1], a.RequirementDate + first,
                  AdvancementDefinitions().RankLastReq[rank] - first + 1);
  }
  // A scout past his last palm works on none.
  const int palm = HandheldCurrentPalmSlot();
  // Stands when no palm is left: "CurrentPalm" and "Palm" then stay without value and the note
  // reads "NOTE: 5 MBs remaining". Otherwise the count for the current palm replaces it.
  int open = 5;
  if (palm <= LAST_SLOT) {
    rows.SetFieldValue("CurrentPalm", Text(AdvancementDefinitions().RankName[palm]));
    const int first = AdvancementDefinitions().RankFirstReq[palm];
    WriteDateList(rows, "Palm", a.RequirementDate + first, AdvancementDefinitions().RankLastReq[palm] - first + 1);
    open = CountOpenPositions(palm);
  }
  SetNumber(rows, "CurrentRank", HighestSlot);
  rows.SetFieldValue("MBNeededStar", EagleNote(STAR_SLOT));
  rows.SetFieldValue("MBNeededLife", EagleNote(LIFE_SLOT));
  rows.SetFieldValue("MBNeededEagle", EagleNote(EAGLE_SLOT));
  CString remaining;
  remaining.Format("NOTE: %d MB%s remaining", open, open == 1 ? "" : "s");
  rows.SetFieldValue("MBNeededPalm", remaining);
  rows.Update();
}

// The runs divide one unbroken array of dates into fields, in the array's own order. Runs of 4 and
// 6 would take dates 0 to 3 and then 4 to 9. Their counts together must not exceed the array, and
// changing the order of the runs would put dates under the wrong field.
template <size_t N>
void WriteDateRuns(CDaoRecordset& rows, int slot, const DATE_RUN (&runs)[N], const char (*dates)[9]) {
  BeginRow(rows, slot);
  for (const DATE_RUN& run : runs) {
    WriteDateList(rows, run.field, dates, run.count);
    dates += run.count;
  }
  rows.Update();
}

void WriteVarsityRow(CDaoRecordset& rows, int slot) { WriteDateRuns(rows, slot, kVarsityRuns, Varsity.RequirementDate); }
void WriteVentureRow(CDaoRecordset& rows, int slot) { WriteDateRuns(rows, slot, kVentureRuns, Venture.RequirementDate); }
void WriteSeaScoutRow(CDaoRecordset& rows, int slot) {
  WriteDateRuns(rows, slot, kSeaScoutRuns, SeaScout.RequirementDate);
}

// The common N makes the compiler insist that names, dates and presented marks have the same
// length, so entry i means the same award in all three.
template <size_t N>
void WriteAwardsRow(CDaoRecordset& rows, int key, const char (&names)[N][30], const char (&dates)[N][9],
                    const int32_t (&presented)[N]) {
  BeginRow(rows, key);
  rows.SetFieldValue("AwardList", HandheldAwardList(names, dates, presented, N));
  rows.Update();
}

void WriteScoutAwardsRow(CDaoRecordset& rows, int slot) {
  WriteAwardsRow(rows, slot, Advancement.AwardName, Advancement.AwardDate, Advancement.AwardPresented);
}

void WriteAdultAwardsRow(CDaoRecordset& rows, int slot) {
  WriteAwardsRow(rows, slot, AdultData.AwardName, AdultData.AwardDate, AdultData.AwardPresented);
}

// The names of a user list's awards: position 0 without a tab, every later
// name after one.
template <size_t N>
void WriteAwardNames(CDaoRecordset& rows, const char (&names)[N][30]) {
  CTabList list(3000);
  for (size_t i = 0; i < N; ++i)
    if (names[i][0]) list.Add(FieldText(names[i]), i > 0);
  // Key -1 keeps the names apart from the award rows in the same table, which are keyed by the
  // slot of a scout or adult.
  BeginRow(rows, -1);
  rows.SetFieldValue("AwardList", list.Text());
  rows.Update();
}

void WriteAdultTrainingRow(CDaoRecordset& rows, int slot, const CTrainingNames& courses) {
  BeginRow(rows, slot);
  rows.SetFieldValue("TrainingList", HandheldTrainingList(courses));
  rows.Update();
}

void WriteAdultRow(CDaoRecordset& rows, int slot, int position) {
  const CAdultData& a = AdultData;
  BeginRow(rows, slot);
  SetNumber(rows, "Index", position);
  rows.SetFieldValue("Name", HandheldMemberName(a.Name));
  rows.SetFieldValue("Spouse", Text(a.SpouseName));
  for (int n = 0; n < 4; ++n) SetPhone(rows, Name("Phone%d", n + 1), a.Phone[n]);
  SetEmails(rows, "Email", a.Email1, sizeof a.Email1, a.Email2, sizeof a.Email2);
  rows.SetFieldValue("DOB", HandheldShortDate(GetAdultDOB(nullptr, true)));
  for (int i = 0; i < ADULT_POSITIONS; ++i) {
    rows.SetFieldValue(Name("LeadPos%d", i + 1), Text(a.PositionTitle[i]));
    rows.SetFieldValue(Name("PosDate%d", i + 1), HandheldShortDate(a.PositionDate[i]));
  }
  SetMedical(rows, {a.EmergencyContact1, a.EmergencyContact2, a.EmergencyPhone1, a.EmergencyPhone2, a.Doctor,
                    a.DoctorPhone, a.Insurance, a.InsurancePhone, a.PolicyNumber, a.PolicyGroup, a.Medications,
                    a.Allergies, {a.Class1Physical, a.Class2Physical, a.Class3Physical}, a.TetanusShot,
                    GetAdultOtherMedical(nullptr, true), a.SpecialNeedsCategory});
  SetAddress(rows, a.HomeAddress);
  SetVehicle(rows, 1, a.Vehicle[0]);
  SetVehicle(rows, 2, a.Vehicle[1]);
  SetNumber(rows, "AdultUpdated", 0);
  rows.Update();
}

void WriteCounselorRow(CDaoRecordset& rows, int slot, int position) {
  const CMBCData& c = MBCData;
  BeginRow(rows, slot);
  SetNumber(rows, "Index", position);
  rows.SetFieldValue("Name", HandheldMemberName(c.Name));
  for (int n = 0; n < 4; ++n) SetPhone(rows, Name("Phone%d", n + 1), c.Phone[n]);
  SetEmails(rows, "Email", c.Email1, sizeof c.Email1, c.Email2, sizeof c.Email2);
  rows.SetFieldValue("Remarks", Fit(Text(c.Remarks), 80));
  SetAddress(rows, c.Address);
  rows.SetFieldValue("OrigCertification", HandheldShortDate(c.CertificationDate));
  rows.SetFieldValue("Recertification", HandheldShortDate(c.RecertificationDate));
  rows.SetFieldValue("Orientation", HandheldShortDate(c.OrientationDate));
  rows.SetFieldValue("YouthProtectionTrg", HandheldShortDate(c.YouthProtectionDate));
  // Badge n stands at character n - 1: a counselor for badges 3 and 5 gets "00101" followed by
  // zeros, 136 characters in all. Zero entries and higher numbers are left out.
  std::string badges(kCounselorBadges, '0');
  for (int badge : c.BadgeTaught)
    if (badge > 0 && badge <= kCounselorBadges) badges[static_cast<size_t>(badge - 1)] = '1';
  rows.SetFieldValue("BadgeList", CString(badges));
  SetNumber(rows, "MBCUpdated", 0);
  rows.Update();
}

// The start or end time without "AM"/"PM", and whether it was a morning time.
void SetTime(CDaoRecordset& rows, const char* field, const char* flagField, const char* stored) {
  // "07:30 AM" gives the time 07:30 and the flag 1, "07:30 PM" the same time and 0. The flag is 0
  // for an empty time as well, so it tells nothing without the time.
  const CString time = FieldText(stored, 10);
  rows.SetFieldValue(field, FilterString(time, "1234567890:", true));
  SetNumber(rows, flagField, time.Find("AM") >= 0 ? 1 : 0);
}

void WriteMarkers(CDaoRecordset& rows, int slot, const int32_t* values, int count) {
  BeginRow(rows, slot);
  rows.SetFieldValue("MarkerList", HandheldMarkerList(values, count));
  rows.Update();
}

void WriteActivityRows(CDaoRecordset& activities, CDaoRecordset& scouts, CDaoRecordset& adults, int position) {
  // The position in the sorted order goes into "Index", while the slot is the key of the activity
  // and of both attendance rows, which ties the three together. Attend must already hold this
  // slot.
  const int slot = Activity.Order[position];
  const CActivity& a = Activity;
  BeginRow(activities, slot);
  SetNumber(activities, "Index", position);
  activities.SetFieldValue("Type", Text(a.Type[slot]));
  activities.SetFieldValue("Date", HandheldShortDate(a.Date[slot]));
  SetTime(activities, "Time", "TimeAMPM", a.StartTime[slot]);
  SetTime(activities, "Time2", "Time2AMPM", a.EndTime[slot]);
  activities.SetFieldValue("Amount", HandheldAmount(a.Amount[slot]));
  activities.SetFieldValue("Location", Text(a.Location[slot]));
  activities.SetFieldValue("Remarks", Text(a.Remarks[slot]));
  SetNumber(activities, "RecalcAttend", 0);
  activities.Update();
  WriteMarkers(scouts, slot, Attend.Value, ATTEND_SCOUTS);
  // Attend.Value is one array with the scouts' markers first and the adults' straight after them,
  // so the adults start at ATTEND_SCOUTS.
  WriteMarkers(adults, slot, Attend.Value + ATTEND_SCOUTS, ATTEND_ADULTS);
}

// Step 7 of the build: every scout in name order with his family, badges,
// advancement and awards. False when a record could not be read.
bool WriteScouts(CDaoDatabase& db) {
  CDaoRecordset scouts(&db), parents(&db), badges(&db), partials(&db), advancement(&db), varsity(&db),
      venture(&db), seaScout(&db), awards(&db);
  scouts.Open(dbOpenTable, "Scouts");
  parents.Open(dbOpenTable, "Parents");
  badges.Open(dbOpenTable, "MeritBadges");
  partials.Open(dbOpenTable, "PartialMB");
  advancement.Open(dbOpenTable, "Advancement");
  varsity.Open(dbOpenTable, "Varsity");
  venture.Open(dbOpenTable, "Venture");
  seaScout.Open(dbOpenTable, "SeaScout");
  awards.Open(dbOpenTable, "ScoutAwards");
  WriteScoutAwardNames(awards);
  // Marks the families whose row is written, so that brothers and sisters share one "Parents" row.
  bool familyWritten[FAMILY_RECORDS] = {};
  // Positions count from 1 up to and including Listed(); Order turns each into the record's slot.
  for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
    const int slot = ScoutIndex.Order[position];
    if (!ScoutData.Read(slot)) return false;
    // A scout without a family record has no "Parents" row.
    const int family = ScoutData.FamilyRecord;
    // The range test also guards the index into familyWritten: the call below looks at that array
    // only when hasFamily is true.
    const bool hasFamily = family >= 0 && family < FAMILY_RECORDS;
    if (hasFamily && !ParentData.Read(family)) return false;
    // All four records are read before the first row of this scout is written, so a failed read
    // leaves no scout with part of his rows. The rows of the scouts before him stay in the file.
    if (!Advancement.Read(slot) || !Varsity.Read(slot) || !Venture.Read(slot) || !SeaScout.Read(slot)) return false;
    WriteScoutRows(scouts, parents, slot, position, hasFamily, hasFamily && !familyWritten[family]);
    if (hasFamily) familyWritten[family] = true;
    WriteBadgeRows(badges, partials, slot);
    WriteAdvancementRow(advancement, slot);
    WriteVarsityRow(varsity, slot);
    WriteVentureRow(venture, slot);
    WriteSeaScoutRow(seaScout, slot);
    WriteScoutAwardsRow(awards, slot);
  }
  return true;
}

// Step 8: the adults with their awards and training, then the counselors.
bool WriteAdultsAndCounselors(CDaoDatabase& db) {
  {
    CDaoRecordset adults(&db), awards(&db), training(&db);
    adults.Open(dbOpenTable, "Adults");
    awards.Open(dbOpenTable, "AdultAwards");
    training.Open(dbOpenTable, "AdultTraining");
    WriteAdultAwardNames(awards);
    // Must come before the loop over the adults: it reads each adult through AdultData itself and
    // would replace the record a row was being written from.
    if (!WriteCourseCatalogue(training)) return false;
    const CTrainingNames courses(UserList, true, false);
    for (int position = 1; position <= AdultIndex.Listed(); ++position) {
      const int slot = AdultIndex.Order[position];
      if (!AdultData.Read(slot)) return false;
      WriteAdultRow(adults, slot, position);
      WriteAdultAwardsRow(awards, slot);
      WriteAdultTrainingRow(training, slot, courses);
    }
  }
  CDaoRecordset counselors(&db);
  counselors.Open(dbOpenTable, "MBC");
  for (int position = 1; position <= MBCIndex.Listed(); ++position) {
    const int slot = MBCIndex.Order[position];
    if (!MBCData.Read(slot)) return false;
    WriteCounselorRow(counselors, slot, position);
  }
  return true;
}

// Step 9: the activities dated within today plus or minus HandheldDays days.
bool WriteActivities(CDaoDatabase& db) {
  CDaoRecordset activities(&db), scouts(&db), adults(&db);
  activities.Open(dbOpenTable, "Activities");
  scouts.Open(dbOpenTable, "ScoutAttend");
  adults.Open(dbOpenTable, "AdultAttend");
  const CString today = GetTodaysDate(false);
  const CString start = CDate.SubtractTime(today, 0, Preferences.HandheldDays);
  // Both limits belong to the range: with HandheldDays at 30, an activity exactly 30 days back or
  // ahead is written and one at 31 days is not.
  const CString end = CDate.AddTime(today, 0, Preferences.HandheldDays);
  for (int position = 1; position <= Activity.Listed(); ++position) {
    const int slot = Activity.Order[position];
    const CString date = Text(Activity.Date[slot]);
    // Dates are compared as text, so the limits and the stored date must share one form that sorts
    // by text as it does by time. An undated activity is left out, and attendance is read only for
    // those that pass.
    if (date.IsEmpty() || std::strcmp(start, date) > 0 || std::strcmp(end, date) < 0) continue;
    if (!Attend.Read(slot)) return false;
    WriteActivityRows(activities, scouts, adults, position);
  }
  return true;
}

bool WriteMembers(CDaoDatabase& db) {
  {
    CDaoRecordset badges(&db);
    badges.Open(dbOpenTable, "MBList");
    WriteMeritBadgeCatalogue(badges);
  }
  // The steps run from left to right and the first failed read stops the rest; its false ends the
  // whole build.
  return WriteScouts(db) && WriteAdultsAndCounselors(db) && WriteActivities(db);
}

}  // namespace

CString HandheldMemberName(const FULL_NAME& name) {
  CString text;
  // The comma and blank are written even when a part of the name is empty.
  text.Format("%s, %s", Text(name.Last).GetString(), CalledName(name).GetString());
  return text;
}

CString HandheldTrainingEntry(const CTrainingNames& courses, int course) {
  // The date follows the course name with nothing between them. The course comes from the adult
  // held in AdultData, so that record must be read first.
  return courses.Of(Text(AdultData.TrainingCode[course])) + HandheldShortDate(AdultData.TrainingDate[course]);
}

CString HandheldTrainingList(const CTrainingNames& courses) {
  CTabList list(7000);
  // Tells whether an entry has been written, not whether i is 0. Empty places thus leave no gap:
  // codes at places 0 and 3 give two entries with one tab between them.
  bool first = true;
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    if (!AdultData.TrainingCode[i][0]) continue;
    list.Add(HandheldTrainingEntry(courses, i), !first);
    first = false;
  }
  return list.Text();
}

// Finds the highest slot with a date and returns the next one, but at least the first palm. With
// nothing dated, or Eagle in slot 7 as the highest, the answer is 8; with slot 8 dated it is 9.
// With LAST_SLOT dated it is LAST_SLOT + 1, so callers must test it before using it as an index.
// RankDatesTable must hold the dates of the scout in hand.
int HandheldCurrentPalmSlot() {
  int highest = 0;
  for (int slot = LAST_SLOT; slot >= 1 && highest == 0; --slot)
    if (RankDatesTable[slot][0]) highest = slot;
  return std::max(kFirstPalmSlot, highest + 1);
}

void WriteDateList(CDaoRecordset& rows, const char* field, const char (*dates)[9], int count) {
  rows.SetFieldValue(field, HandheldDateList(dates[0], count));
}

void WriteRequirementRow(CDaoRecordset& rows, int key, const char (*shortTexts)[40], const char (*longTexts)[600],
                         int count) {
  BeginRow(rows, key);
  // A row has 40 items, so requirements past the 40th are left out.
  for (int n = 0; n < count && n < 40; ++n)
    rows.SetFieldValue(Name("Item%d", n + 1),
                       HandheldRequirementItem(FieldText(shortTexts[n], 40), FieldText(longTexts[n], 600)));
  rows.Update();
}

// The keys tell the rows apart: negative for the general lists, 0 to 7 for ranks and palm, from 10
// for Venture, from 20 for Varsity and from 26 for Sea Scout. An eleventh Venture run or a seventh
// Varsity run would reach the keys of the next group.
void WriteDefinitionRows(CDaoRecordset& rows, const CString& mark) {
  BeginRow(rows, -1);
  for (int n = 0; n <= UNIT_PATROLS; ++n) rows.SetFieldValue(Name("Item%d", n + 1), Text(UnitInfo.PatrolName[n]));
  // Written after the patrol names and over whatever Item40 held, so the names must end at Item39
  // or before. The same holds for the activity types in row -2.
  rows.SetFieldValue("Item40", HandheldFormatVersion);
  rows.Update();
  BeginRow(rows, -2);
  for (int n = 0; n < ACTIVITY_TYPES; ++n) rows.SetFieldValue(Name("Item%d", n + 1), Text(UserList.ActivityType[n]));
  rows.SetFieldValue("Item40", HandheldFormatVersion);
  rows.Update();
  BeginRow(rows, -3);
  // Uses the same numbering as row -2: item n here is the unit of the activity type in item n
  // there.
  for (int n = 0; n < ACTIVITY_TYPES; ++n) rows.SetFieldValue(Name("Item%d", n + 1), Text(UserList.ActivityUnit[n]));
  rows.Update();
  BeginRow(rows, -4);
  CString order;
  for (int n = 0; n < CAdvancementDefinitions::BADGES; ++n)
    order.AppendFormat(n == 0 ? "%d" : "\t%d", AdvancementDefinitions().BadgeOrder[n]);
  rows.SetFieldValue("Item1", order);
  rows.Update();
  BeginRow(rows, -10);
  CString synced;
  synced.Format("Last sync date is %s", GetTodaysDate(true).GetString());
  rows.SetFieldValue("Item1", synced);
  rows.SetFieldValue("Item2", UnitInfo.UnitLevel == 1 ? "Squad" : "Patrol");
  // The mark in the file is what a later Sync uses to find the copy kept for this download, so it
  // must be the one given to KeepDownloadCopy.
  WriteHandheldMark(rows, mark);
  rows.Update();

  // Ranks 1-7 and the palm (keys 0-7). The long texts of Star, Life and Eagle
  // are each followed by their merit badge text, so a later rank's texts
  // stand one further per such rank below it.
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  for (int slot = 1; slot <= kFirstPalmSlot; ++slot) {
    const int first = d.RankFirstReq[slot];
    // The shift is 0 up to Star, 1 for Life, 2 for Eagle and 3 for the first palm. It applies to
    // the long texts only; the titles have no such extra entries.
    const int shift = std::max(0, slot - STAR_SLOT);
    WriteRequirementRow(rows, slot - 1, d.RankReqTitle + first, d.RankReqText + first + shift,
                        d.RankLastReq[slot] - first + 1);
  }
  // Titles and texts are flat arrays divided by the same runs that divide the dates in
  // WriteVentureRow. Item n of row 10 + i therefore describes the nth date in the field of run i.
  int first = 0;
  for (size_t i = 0; i < std::size(kVentureRuns); ++i) {
    WriteRequirementRow(rows, 10 + static_cast<int>(i), d.VentureReqTitle + first, d.VentureReqText + first,
                        kVentureRuns[i].count);
    first += kVentureRuns[i].count;
  }
  first = 0;
  for (size_t i = 0; i < std::size(kVarsityRuns); ++i) {
    WriteRequirementRow(rows, 20 + static_cast<int>(i), d.VarsityReqTitle + first, d.VarsityReqText + first,
                        kVarsityRuns[i].count);
    first += kVarsityRuns[i].count;
  }
  first = 0;
  for (size_t i = 0; i < std::size(kSeaScoutRuns); ++i) {
    WriteRequirementRow(rows, 26 + static_cast<int>(i), d.SeaScoutReqTitle + first, d.SeaScoutReqText + first,
                        kSeaScoutRuns[i].count);
    first += kSeaScoutRuns[i].count;
  }
}

void WriteMeritBadgeCatalogue(CDaoRecordset& rows) {
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    // Unnamed numbers get no row, so the keys may have gaps; the key remains the badge number that
    // the scouts' rows use.
    if (!AdvancementDefinitions().BadgeName[badge][0]) continue;
    BeginRow(rows, badge);
    rows.SetFieldValue("MBName", Text(AdvancementDefinitions().BadgeName[badge]));
    rows.SetFieldValue("MBReqt", HandheldBadgeRequirements(Text(AdvancementDefinitions().BadgeRequirements[badge])));
    rows.Update();
  }
}

void WriteScoutAwardNames(CDaoRecordset& rows) { WriteAwardNames(rows, UserList.ScoutAward); }

void WriteAdultAwardNames(CDaoRecordset& rows) { WriteAwardNames(rows, UserList.AdultAward); }

bool WriteCourseCatalogue(CDaoRecordset& rows) {
  CString positions[kCoursePositions];
  int used = 0;
  std::unordered_set<std::string> taken;
  const auto add = [&](const CString& course) {
    // The full name decides what is a duplicate, before it is cut. Once all places are used,
    // further courses are dropped without an error, which favors the standard courses and then
    // those of the adults listed first.
    if (used == kCoursePositions || !taken.insert(course.str()).second) return;
    positions[used++] = course.Left(kCoursePositions);
  };
  for (const char* code : kStandardCourses) add(UserList.GetTrainingName(code, true, false));
  // The codes the lists hold, folded as the lists compare them.
  const auto fold = [](const char* text) {
    std::string key(text);
    // The cast to unsigned char comes first because letters above 127 would be negative where char
    // is signed.
    for (char& c : key) c = static_cast<char>(FoldUpper1252(static_cast<unsigned char>(c)));
    return key;
  };
  std::unordered_set<std::string> known;
  // Codes missing from the user list are not offered, even when an adult's record holds one.
  for (const auto& code : UserList.TrainingCode)
    if (code[0]) known.insert(fold(FieldText(code)));
  const CTrainingNames courses(UserList, true, false);
  bool read = true;
  for (int position = 1; position <= AdultIndex.Listed() && read; ++position) {
    // Overwrites AdultData on each pass, so no caller may count on the record it held before.
    read = AdultData.Read(AdultIndex.Order[position]);
    if (!read) break;
    for (const auto& code : AdultData.TrainingCode)
      if (code[0] && known.count(fold(FieldText(code)))) add(courses.Of(FieldText(code)));
  }
  CString list;
  // All 100 places are written, each as a name followed by eight characters where
  // HandheldTrainingEntry puts the date. An unused place holds just those eight.
  for (int i = 0; i < kCoursePositions; ++i) {
    if (i > 0) list += '\t';
    list += positions[i] + "12345678";
  }
  BeginRow(rows, -1);
  rows.SetFieldValue("TrainingList", list);
  rows.Update();
  // After a failed read the row has still been written with the courses gathered so far; the false
  // makes WriteAdultsAndCounselors stop.
  return read;
}

bool WriteHandheldDatabase(bool erase) {
  const CString folder = HandheldFolder();
  MakeDirectory(folder);
  MakeDirectory(JoinPath(folder, "In"));
  MakeDirectory(JoinPath(folder, "Out"));
  const CString path = HandheldDatabasePath();
  // Whatever stands in the file's place goes, a link as a link.
  struct stat found {};
  // lstat also finds a link whose target is gone, which stat would report as missing. When the old
  // file cannot be removed, the function returns before a new one is begun.
  if (lstat(path, &found) == 0 && std::remove(path) != 0) {
    Message("Please make sure the transfer database is not in use and that you are not currently performing a "
            "sync operation.",
            "Info");
    return false;
  }
  CWaitCursor wait;
  // Taken once and used twice, in the definition row and for the kept copy. Its number is one past
  // the newest copy kept so far, so it must be made before this download's own copy exists.
  const CString mark = NewHandheldMark();
  CDaoDatabase db;
  db.Create(path);
  CreateHandheldSchema(db);
  {
    // The block closes the recordset before the members are written and the database is closed.
    CDaoRecordset definitions(&db);
    definitions.Open(dbOpenTable, "Definition");
    WriteDefinitionRows(definitions, mark);
  }
  // With erase set the file holds its tables and the definition rows but no members or activities.
  // A failed read returns before a copy is kept, so an incomplete download never becomes one a
  // Sync measures against.
  if (!erase && !WriteMembers(db)) return false;
  // Closed before the check and the copy: KeepDownloadCopy opens the file again by its path and
  // needs it complete there.
  db.Close();
  if (!HandheldDatabaseOk(db)) return false;
  // Kept before the handheld's sync can touch the file. Without it a Sync of
  // this download asks before it merges.
  KeepDownloadCopy(mark);
  // The result does not depend on the copy: a download whose copy could not be kept still counts
  // as written.
  return true;
}
