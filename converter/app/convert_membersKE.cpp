// The member areas of the Kestrane to 2005 step: scouts with their families
// and advancement, adults, counselors and contacts.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "converter/app/convertKE.h"
#include "converter/app/field_copiers.h"
#include "converter/app/field_map.h"
#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/zel.h"
#include "program/records/record_text.h"

namespace {

constexpr int kVenture0Bytes = 9144;
constexpr int kDutyToGod0Bytes = 3412;

// A member index: its count, the order of its records and their names; the
// four differ only in their layouts and capacity.
template <class To, class From, int Records>
struct IndexMap {
  static constexpr COPY_RULE05 kMap[] = {
      FIELD_BLOCK(Count, Count),
      COPY_RULE05{offsetof(From, Order[1]), offsetof(To, Order[1]), Field05::Block, 4, Records, 4, 4, 4},
      FIELD_TEXTS(LastName, LastName, Records),
      FIELD_TEXTS(FirstName, FirstName, Records),
  };
};
using scout_index_map = IndexMap<SCOUT_INDEX05, SCOUT_INDEX_KE, SCOUTS_KE>;
using adult_index_map = IndexMap<ADULT_INDEX05, ADULT_INDEX_KE, ADULTS_KE>;
using mbc_index_map = IndexMap<MBC_INDEX05, CONTACT_INDEX_KE, COUNSELORS_KE>;
using poc_index_map = IndexMap<POC_INDEX05, CONTACT_INDEX_KE, CONTACTS_KE>;

// The health, user-field and remark rows scouts and adults share; written
// inside a map whose From and To name the two records.
#define HEALTH_AND_REMARKS_RULES                                                                 \
  FIELD_TEXT(EmergencyContact1, EmergencyContact), FIELD_TEXT(Doctor, Doctor),                  \
      FIELD_TEXT(Insurance, Insurance), FIELD_TEXT(Policy, Policy), FIELD_TEXT(ExamDate1, ExamDate1), \
      FIELD_TEXT(ExamDate2, ExamDate2), FIELD_TEXT(ExamDate3, ExamDate3), FIELD_TEXT(Allergies, Allergies), \
      FIELD_TEXT(OtherMedical, OtherMedical), FIELD_TEXT(SpecialNeeds, SpecialNeeds),           \
      FIELD_BLOCK(HealthForm, HealthForm), FIELD_BLOCK(SpecialNeedsCode, SpecialNeedsCode),     \
      FIELD_TEXTS(OtherFields, OtherFields.Text, 4), FIELD_BLOCKS(OtherChecks, OtherFields.Check, 4), \
      FIELD_TEXT(Remarks, Remarks),

namespace scout_data_map {
using To = SCOUT_DATA05;
using From = SCOUT_DATA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Name, Name),
    FIELD_TEXT(MemberId, MemberId),
    FIELD_BLOCK(Phone1, Phone1),
    FIELD_BLOCK(Phone2, Phone2),
    FIELD_TEXT(Email, Email),
    FIELD_TEXT(BirthDate, BirthDate),
    FIELD_TEXT(SSN, SSN),
    FIELD_TEXT(Grade, Grade),
    FIELD_TEXT(School, School),
    FIELD_TEXT(CubScoutFrom, CubScoutFrom),
    FIELD_TEXT(CubScoutTo, CubScoutTo),
    FIELD_BLOCK(FamilyRecord, FamilyRecord),
    FIELD_BLOCK(Sex, Sex),
    FIELD_BLOCK(HighestCubBadge, HighestCubBadge),
    FIELD_BLOCK(BoysLife, BoysLife),
    FIELD_BLOCK(Carried344, Carried360),
    FIELD_BLOCK(PhotoType, PhotoType),
    FIELD_BLOCK(CharterStatus, Carried604),
    FIELD_TEXT(JoinedUnit, JoinedUnit),
    FIELD_TEXTS(PriorFrom, PriorFrom, 4),
    FIELD_TEXTS(PriorTo, PriorTo, 4),
    FIELD_TEXTS(PriorLevel, PriorLevel, 4),
    FIELD_TEXTS(PriorCouncil, PriorCouncil, 4),
    FIELD_TEXTS(PriorUnit, PriorUnit, 4),
    HEALTH_AND_REMARKS_RULES
};
}  // namespace scout_data_map

// One relative of a family record; the three share the layout.
namespace person_map {
using To = PERSON05;
using From = PERSON_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Name, Name),
    FIELD_BLOCK(Phone1, Phone1),
    FIELD_BLOCK(Phone2, Phone2),
    FIELD_BLOCK(Phone3, Phone3),
    FIELD_TEXT(Email, Email),
    FIELD_TEXT(SSN, SSN),
    FIELD_TEXT(DriversLicense, DriversLicense),
    FIELD_TEXT(LicenseState, LicenseState),
    FIELD_TEXT(Employer, Employer),
    FIELD_TEXT(Occupation, Occupation),
    FIELD_BLOCK(Relation, Relation),
    FIELD_BLOCK(Guardian, Guardian),
    FIELD_BLOCK(Sex, Sex),
    FIELD_BLOCK(Carried324[0], Carried308),
    FIELD_BLOCK(Carried324[1], Carried312),
    FIELD_BLOCK(AdultLink, AdultLink),
    FIELD_BLOCK(POCLink, POCLink),
    FIELD_BLOCK(MBCLink, MBCLink),
};
}  // namespace person_map

namespace parent_data_map {
using To = PARENT_DATA05;
using From = PARENT_DATA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_TEXT(Relative1.Carried220, Carried1744[0]),
    FIELD_TEXT(Relative2.Carried220, Carried1744[1]),
    FIELD_TEXT(Relative3.Carried220, Carried1744[2]),
    FIELD_BLOCK(HomePhone, HomePhone),
    FIELD_BLOCK(HomeAddress, HomeAddress),
    FIELD_BLOCK(MailingAddress, MailingAddress),
    FIELD_BLOCK(Relative3HomePhone, Relative3HomePhone),
    FIELD_TEXT(Relative3Spouse, Relative3Spouse),
    FIELD_TEXT(Relative3Remarks, Relative3Remarks),
    FIELD_BLOCK(Relative3Address, Relative3Address),
    FIELD_BLOCK(Relative3MailingAddress, Relative3MailingAddress),
    FIELD_BLOCK(ScoutCount, ScoutCount),
    FIELD_BLOCK(Scouts, Scouts),
    FIELD_BLOCK(RecordNumber, RecordNumber),
};
}  // namespace parent_data_map

namespace advancement_map {
using To = ADVANCEMENT05;
using From = ADVANCEMENT_KE;
// The Kestrane rank dates are one run; the 2005 record keeps one per rank.
constexpr COPY_RULE05 Dates(int to, int first, int count) {
  return COPY_RULE05{static_cast<int>(offsetof(From, RankReqDate)) + 9 * first, to, Field05::Block, 9, count, 9, 9, 9};
}
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Inactive, Carried4624),
    FIELD_BLOCK(EagleRulesOff, EagleRulesOff),
    FIELD_BLOCK(ManualBadgePlacement, Carried4632),
    FIELD_BLOCK(RankRules, RankRules),
    FIELD_TEXT(Remarks, Notes),
    FIELD_BLOCK(EarnedBadge, EarnedBadge),
    FIELD_BLOCK(EarnedDate, EarnedDate),
    Dates(static_cast<int>(offsetof(To, ScoutRankDates)), 0, 10),
    Dates(static_cast<int>(offsetof(To, TenderfootDates)), 10, 18),
    Dates(static_cast<int>(offsetof(To, SecondClassDates)), 28, 22),
    Dates(static_cast<int>(offsetof(To, FirstClassDates)), 50, 24),
    Dates(static_cast<int>(offsetof(To, StarDates)), 74, 6),
    Dates(static_cast<int>(offsetof(To, LifeDates)), 80, 6),
    Dates(static_cast<int>(offsetof(To, EagleDates)), 86, 6),
    Dates(static_cast<int>(offsetof(To, PalmDates)), 92, 115),
    FIELD_BLOCK(RankReported, Carried5728),
    FIELD_BLOCK(RankPresented, Carried5852),
};
}  // namespace advancement_map

// The Venturing record is built in the layout of its version 0, which the
// 2005 Write moves into version 1.
namespace venture_map {
using From = VENTURE_KE;
constexpr COPY_RULE05 Dates(int to, int from, int count) {
  return COPY_RULE05{from, to, Field05::Block, 9, count, 9, 9, 9};
}
constexpr int kAward = offsetof(From, AwardReqDate);
constexpr COPY_RULE05 kMap[] = {
    COPY_RULE05{offsetof(From, Carried0), 4, Field05::Block, 4, 1, 4, 4, 4},
    Dates(8, kAward, 24),
    Dates(224, kAward + 9 * 24, 19),
    Dates(395, kAward + 9 * 43, 28),
    Dates(647, kAward + 9 * 71, 25),
    Dates(872, kAward + 9 * 96, 14),
    Dates(998, offsetof(From, QuestDate), 11),
    Dates(1097, kAward + 9 * 110, 10),
    Dates(1196, kAward + 9 * 120, 12),
    COPY_RULE05{offsetof(From, Carried8), 1308, Field05::Block, 4, 5, 4, 4, 4},
    COPY_RULE05{offsetof(From, Carried44), 1348, Field05::Block, 4, 5, 4, 4, 4},
    COPY_RULE05{offsetof(From, Carried8[6]), 1336, Field05::Block, 4, 2, 4, 4, 4},
    COPY_RULE05{offsetof(From, Carried44[6]), 1376, Field05::Block, 4, 2, 4, 4, 4},
    COPY_RULE05{offsetof(From, Carried1648), 1328, Field05::Block, 4, 1, 4, 4, 4},
    COPY_RULE05{offsetof(From, Carried1652), 1368, Field05::Block, 4, 1, 4, 4, 4},
};
constexpr int kShifted = 1097, kNext = 1196;
}  // namespace venture_map

namespace fund_map {
using To = FUND05;
using From = FUNDRAISER_KE;
constexpr COPY_RULE05 kMap[] = {
    COPY_RULE05{offsetof(From, PaymentDate), offsetof(To, PaymentDate), Field05::Block, 9, 50, 9, 9, 9},
    COPY_RULE05{offsetof(From, PaymentAmount), offsetof(To, PaymentAmount), Field05::Block, 4, 50, 4, 4, 4},
    // Twelve products a fundraiser here; the 2005 groups have room for 60.
    COPY_RULE05{offsetof(From, Quantity1), offsetof(To, Quantity1), Field05::Block, 48, 10, 48, 240, 48},
    COPY_RULE05{offsetof(From, Quantity2), offsetof(To, Quantity2), Field05::Block, 48, 10, 48, 240, 48},
};
}  // namespace fund_map

// Scouts and adults alike.
namespace oa_map {
using To = OA05;
using From = OA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_TEXTS(OADates, OADates, 5),
    FIELD_TEXT(OAPosition, OAPosition),
    FIELD_TEXT(OAPositionDate, OAPositionDate),
    FIELD_TEXT(VigilName, VigilName),
    FIELD_TEXT(Remarks, Remarks),
    FIELD_TEXTS(OAHistoryPosition, OAHistoryPosition, 6),
    FIELD_TEXTS(OAHistoryFrom, OAHistoryFrom, 6),
    FIELD_TEXTS(OAHistoryTo, OAHistoryTo, 6),
};
}  // namespace oa_map

namespace adult_data_map {
using To = ADULT_DATA05;
using From = ADULT_DATA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Name, Name),
    FIELD_TEXT(MemberId, MemberId),
    FIELD_TEXT(Spouse, Spouse),
    FIELD_BLOCK(HomeAddress, HomeAddress),
    FIELD_BLOCK(MailingAddress, MailingAddress),
    FIELD_BLOCK(Phones, Phones),
    FIELD_TEXT(Email, Email),
    FIELD_TEXT(BirthDate, BirthDate),
    FIELD_TEXT(SSN, SSN),
    FIELD_TEXT(JoinedUnit, JoinedUnit),
    FIELD_TEXT(BecameLeader, BecameLeader),
    FIELD_TEXT(EagleDate, EagleDate),
    FIELD_TEXT(DriversLicense, DriversLicense),
    FIELD_TEXT(LicenseState, LicenseState),
    FIELD_TEXT(Employer, Employer),
    FIELD_TEXT(Occupation, Occupation),
    COPY_RULE05{offsetof(From, Sex), offsetof(To, Sex), Field05::Block, 32, 1, 32, 32, 32},  // eight ints
    FIELD_BLOCK(PhotoType, PhotoType),
    FIELD_BLOCK(CharterStatus, Carried1052),
    FIELD_TEXTS(PriorFrom, PriorFrom, 8),
    FIELD_TEXTS(PriorTo, PriorTo, 8),
    FIELD_TEXTS(PriorLevel, PriorLevel, 8),
    FIELD_TEXTS(PriorCouncil, PriorCouncil, 8),
    FIELD_TEXTS(PriorUnit, PriorUnit, 8),
    HEALTH_AND_REMARKS_RULES
};
}  // namespace adult_data_map
#undef HEALTH_AND_REMARKS_RULES

namespace mbc_data_map {
using To = MBC_DATA05;
using From = MBC_DATA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Name, Name),
    FIELD_TEXT(MemberId, Carried540),
    FIELD_BLOCK(Address, Address),
    FIELD_BLOCK(Phones, Phones),
    FIELD_TEXT(Email, Email),
    FIELD_TEXT(Remarks, Remarks),
    FIELD_BLOCKS(Badges, BadgesTaught, 30),
    FIELD_BLOCK(RelativeLink, RelativeLink),
    FIELD_BLOCK(AdultLink, AdultLink),
    FIELD_BLOCK(POCLink, POCLink),
    FIELD_BLOCK(Active, Carried536),
};
}  // namespace mbc_data_map

namespace poc_data_map {
using To = POC_DATA05;
using From = POC_DATA_KE;
constexpr COPY_RULE05 kMap[] = {
    FIELD_BLOCK(Name, Name),
    FIELD_TEXT(Spouse, Spouse),
    FIELD_BLOCK(Address, Address),
    FIELD_BLOCK(Phones, Phones),
    FIELD_TEXT(Email, Email),
    FIELD_TEXT(Website, Website),
    FIELD_TEXT(Position, Position),
    FIELD_TEXT(Employer, Employer),
    FIELD_TEXT(Remarks, Remarks),
    FIELD_TEXTS(Skills, Skills, 4),
    FIELD_BLOCK(RelativeLink, RelativeLink),
    FIELD_BLOCK(AdultLink, AdultLink),
    FIELD_BLOCK(MBCLink, MBCLink),
};
}  // namespace poc_data_map

template <size_t N>
CString Text(const char (&field)[N]) {
  return FieldText(field);
}

void PhoneFromText(PHONE_NUMBER& phone, const char* text, size_t bytes) {
  ParsePhone(CString(text, static_cast<int>(strnlen(text, bytes))), phone);
}

// ScoutData: the mapped fields, the two listed positions and the history.
void FillScoutData(int record) {
  SCOUT_DATA05& scout = ScoutData05;
  const SCOUT_DATA_KE& from = ScoutDataKE;
  ApplyRules05(scout, from, scout_data_map::kMap);
  PhoneFromText(scout.EmergencyPhone1, from.EmergencyPhone, sizeof from.EmergencyPhone);
  PhoneFromText(scout.DoctorPhone, from.DoctorPhone, sizeof from.DoctorPhone);
  scout.ProgramFlags[0] = scout.Sex == 0 ? 1 : 0;
  scout.ProgramFlags[2] = ScoutIndexKE.Carried3012[record];
  for (int m = 0; m < 2; ++m) {
    const CString name = Text(from.PositionName[m]);
    const int position = name.IsEmpty() ? 0
                                        : StringIndex(POSITIONS05, UserList05.ScoutPosition,
                                                      sizeof UserList05.ScoutPosition[0], name, 0);
    if (position == 0) continue;
    scout.PositionCode[m] = position;
    scout.PositionValue[m] = from.PositionValue[m];
    CopyText(scout.PositionName[m], name);
    CopyText(scout.PositionDate[m], Text(from.PositionDate[m]));
  }
  for (int k = 0; k < LEADER_HISTORY_KE; ++k) {
    const CString name = Text(from.LeaderPosition[k]);
    if (name.IsEmpty()) continue;
    const int position = CUserList05::AddScoutPosition(name, from.LeaderValue[k], false);
    if (position == 0) continue;  // a full list drops it
    ScoutData05.AddLeadership(position, from.LeaderValue[k], Text(from.LeaderStart[k]), Text(from.LeaderEnd[k]), false);
  }
}

void FillParentData() {
  PARENT_DATA05& family = ParentData05;
  const PARENT_DATA_KE& from = ParentDataKE;
  ApplyRules05(family.Relative1, from.Relative1, person_map::kMap);
  ApplyRules05(family.Relative2, from.Relative2, person_map::kMap);
  ApplyRules05(family.Relative3, from.Relative3, person_map::kMap);
  ApplyRules05(family, from, parent_data_map::kMap);
  ConvertVehicleKE(family.Vehicle1, from.Vehicle1);
  ConvertVehicleKE(family.Vehicle2, from.Vehicle2);
  ConvertVehicleKE(family.Vehicle3, from.Vehicle3);
}

// A Kestrane requirement list that differs from the 2005 one (letter case
// aside) is the unit's own: it stays, marked as of no known year.
void FillPartialBadges() {
  const ADVANCEMENT_KE& from = AdvancementKE;
  for (int slot = 0; slot < PARTIAL_BADGES_KE; ++slot) {
    const int badge = from.PartialBadge[slot];
    if (badge == 0) continue;
    int32_t flags[PARTIAL_ITEMS_KE] = {};
    CString start, end, counselor;
    if (!AdvancementKE.GetPartialBadge(badge, flags, &start, &end, &counselor)) continue;
    int requirements[PARTIAL_ITEMS_KE];
    std::copy(std::begin(flags), std::end(flags), requirements);
    Advancement05.SetPartialBadge(badge, requirements, start, end, counselor, false);
    if (badge < 0 || badge >= REQUIREMENT_LISTS_KE) continue;
    const CString listKE = Text(UserListKE.RequirementList[badge]);
    const CString list05 =
        badge < CAdvancementDefinitions05::BADGES ? Text(AdvancementDefinitions05.BadgeRequirements[badge]) : CString();
    if (listKE.CompareNoCase(list05) == 0) continue;
    const int at = Advancement05.FindPartialBadge(badge);
    if (at < 0) continue;
    CopyText(Advancement05.PartialReqList[at], listKE);
    CopyText(Advancement05.PartialYear[at], "????");
  }
}

void FillAdvancement() {
  ADVANCEMENT05& advancement = Advancement05;
  const ADVANCEMENT_KE& from = AdvancementKE;
  ApplyRules05(advancement, from, advancement_map::kMap);
  for (int k = 0; k < EARNED_BADGES_KE; ++k) {
    const int badge = from.EarnedBadge[k];
    if (badge <= 0 || badge >= static_cast<int>(std::size(advancement.BadgeDetail))) continue;
    advancement.BadgeDetail[badge].Carried0 = from.Carried4636[k];
    advancement.BadgeDetail[badge].Carried4 = from.Carried5180[k];
  }
  // First Class items 19 to 21 moved by one between the editions.
  DATE05* first = advancement.FirstClassDates;
  std::memcpy(first[19], first[20], sizeof(DATE05));
  std::memcpy(first[20], first[21], sizeof(DATE05));
  CopyText(first[21], first[23][0] ? "N/A" : "");
  FillPartialBadges();
  for (int k = 0; k < 80; ++k)
    if (from.AwardName[k][0])
      Advancement05.AddAward(Text(from.AwardName[k]), Text(from.AwardDate[k]), from.AwardFlag[k]);
  for (int k = 0; k < 20; ++k)
    if (from.TrainingName[k][0]) Advancement05.AddTraining(Text(from.TrainingName[k]), Text(from.TrainingDate[k]));
}

void FillVenture() {
  auto record = std::make_unique<char[]>(kVenture0Bytes);
  std::memset(record.get(), 0, kVenture0Bytes);
  char* v = record.get();
  ApplyRules05(v, kVenture0Bytes, static_cast<const VENTURE_KE*>(&VentureKE), sizeof(VENTURE_KE), venture_map::kMap,
               std::size(venture_map::kMap));
  char(*shifted)[9] = reinterpret_cast<char(*)[9]>(v + venture_map::kShifted);
  for (int e = 9; e >= 2; --e) std::memcpy(shifted[e], shifted[e - 1], 9);
  const char* next = v + venture_map::kNext;
  if (shifted[9][0] && std::strncmp(next, shifted[9], 9) > 0)
    CopyText(shifted[1], "Complete");
  else
    std::memcpy(shifted[1], next, 9);
  static_assert(sizeof(VENTURE05) == kVenture0Bytes);
  std::memcpy(static_cast<VENTURE05*>(&Venture05), v, kVenture0Bytes);
}

void FillDutyToGod() {
  auto record = std::make_unique<char[]>(kDutyToGod0Bytes);
  std::memset(record.get(), 0, kDutyToGod0Bytes);
  char* d = record.get();
  CopyDates(d + 4, AdvancementKE.DutyToGodDate[0], 30);
  WidenBytes(reinterpret_cast<int*>(d + 276), reinterpret_cast<const unsigned char*>(VentureKE.DutyToGodItem),
             sizeof VentureKE.DutyToGodItem);
  static_assert(sizeof(DUTY_TO_GOD05) == kDutyToGod0Bytes);
  std::memcpy(static_cast<DUTY_TO_GOD05*>(&DutyToGod05), d, kDutyToGod0Bytes);
}

void ResetScoutRecords05() {
  ScoutData05.Reset();
  Advancement05.Reset();
  Varsity05.Reset();
  Venture05.Reset();
  SeaScout05.Reset();
  DutyToGod05.Reset();
  ScoutFund05.Reset(true);
  ScoutOA05.Reset(true);
  ScoutMOS05.Reset(true);
}

bool WriteScoutRecords05(int r) {
  return ScoutData05.Write(r) && Advancement05.Write(r) && Varsity05.Write(r) && Venture05.Write(r) &&
         SeaScout05.Write(r) && DutyToGod05.Write(r) && ScoutFund05.Write(r) && ScoutOA05.Write(r) &&
         ScoutMOS05.Write(r);
}

bool ConvertScout(int r, const CString& folder, CSeenRecords& families) {
  if (!ScoutDataKE.Read(r, folder) || !AdvancementKE.Read(r, folder) || !VentureKE.Read(r, folder) ||
      !FundraiserKE.Read(r, folder) || !ScoutOAKE.Read(r, folder))
    return false;
  // A scout without a family (-1) has no family record to read or write.
  const int family = ScoutDataKE.FamilyRecord;
  const bool hasFamily = family >= 0;
  if (hasFamily && (family >= FAMILIES_KE || !ParentDataKE.Read(family, folder))) return false;
  if (hasFamily) families.Mark(family);
  ResetScoutRecords05();
  ParentData05.Reset();
  FillScoutData(r);
  FillAdvancement();
  FillVenture();
  FillDutyToGod();
  ApplyRules05(static_cast<FUND05&>(ScoutFund05), static_cast<const FUNDRAISER_KE&>(FundraiserKE), fund_map::kMap);
  ApplyRules05(static_cast<OA05&>(ScoutOA05), static_cast<const OA_KE&>(ScoutOAKE), oa_map::kMap);
  if (!WriteScoutRecords05(r)) return false;
  if (!hasFamily) return true;
  FillParentData();
  if (!ParentData05.Write(ScoutData05.FamilyRecord)) return false;
  ParentIndex05.InUse[family] = 1;
  return true;
}

void AddEagleList(const CString& folder) {
  auto list = std::make_unique<EAGLE_LIST>();
  WriteEagleList(false, list.get(), folder);
  for (int i = 0; i < EAGLE_LIST_ENTRIES; ++i)
    if (list->First[i][0]) EagleHonorRoll05.Add(Text(list->First[i]), Text(list->Second[i]), Text(list->Date[i]));
}

void ResetAdultRecords05() {
  AdultData05.Reset();
  AdultFund05.Reset(true);
  AdultOA05.Reset(true);
  AdultMOS05.Reset(true);
}

bool ConvertAdult(int r, const CString& folder, FILE*& log) {
  if (!AdultDataKE.Read(r, folder) || !AdultOAKE.Read(r, folder)) return false;
  ResetAdultRecords05();
  ADULT_DATA05& adult = AdultData05;
  const ADULT_DATA_KE& from = AdultDataKE;
  ApplyRules05(adult, from, adult_data_map::kMap);
  ConvertVehicleKE(adult.Vehicle1, from.Vehicle1);
  ConvertVehicleKE(adult.Vehicle2, from.Vehicle2);
  PhoneFromText(adult.EmergencyPhone1, from.EmergencyPhone, sizeof from.EmergencyPhone);
  PhoneFromText(adult.DoctorPhone, from.DoctorPhone, sizeof from.DoctorPhone);
  for (int m = 0; m < 4; ++m) {
    const CString name = Text(from.Positions.PositionName[m]);
    int position = StringIndex(POSITIONS05, UserList05.AdultPosition, sizeof UserList05.AdultPosition[0], name, 0);
    if (position == 0 && from.Positions.PositionCode[m] == 20) position = 20;
    if (position == 0) continue;
    adult.PositionCode[m] = position;
    adult.PositionPatrol[m] = from.Positions.PositionPatrol[m];
    CopyText(adult.PositionName[m], name);
    CopyText(adult.PositionDate[m], Text(from.Positions.PositionDate[m]));
  }
  for (int k = 0; k < LEADER_HISTORY_KE; ++k) {
    const CString name = Text(from.LeaderPosition[k]);
    if (name.IsEmpty()) continue;
    const int position = CUserList05::AddAdultPosition(name, false);
    if (position == 0) continue;  // a full list drops it
    AdultData05.AddLeadership(position, Text(from.LeaderStart[k]), Text(from.LeaderEnd[k]), false);
  }
  for (int k = 0; k < 30; ++k)
    if (from.AwardName[k][0]) AdultData05.AddAward(Text(from.AwardName[k]), Text(from.AwardDate[k]), from.AwardFlag[k]);
  bool nameWritten = false;
  for (int k = 0; k < 30; ++k) {
    const CString course = Text(from.TrainingName[k]);
    if (course.IsEmpty()) continue;
    const CString date = Text(from.TrainingDate[k]);
    const int ke = StringIndex(COURSES_KE, AdvancementDefinitionsKE.CourseName,
                               sizeof AdvancementDefinitionsKE.CourseName[0], course, -1);
    if (ke >= 0) {
      AdultData05.AddTraining(Text(AdvancementDefinitionsKE.CourseCode[ke]), date);
      continue;
    }
    const int list05 =
        StringIndex(TRAINING_COURSES05, UserList05.TrainingName, sizeof UserList05.TrainingName[0], course, -1);
    if (list05 >= 0) {
      AdultData05.AddTraining(Text(UserList05.TrainingCode[list05]), date);
      continue;
    }
    LogTrainingMismatch(log, nameWritten, AdultIndex05.GetName(r), course, date);
  }
  ApplyRules05(static_cast<OA05&>(AdultOA05), static_cast<const OA_KE&>(AdultOAKE), oa_map::kMap);
  return AdultData05.Write(r) && AdultFund05.Write(r) && AdultOA05.Write(r) && AdultMOS05.Write(r);
}

}  // namespace

bool ConvertScoutsKE(const CString& folder) {
  if (!ScoutIndexKE.Read(folder) || !UserListKE.Read(folder)) return false;
  ApplyRules05(static_cast<SCOUT_INDEX05&>(ScoutIndex05), static_cast<const SCOUT_INDEX_KE&>(ScoutIndexKE),
               scout_index_map::kMap);
  CSeenRecords scouts, families;
  if (!ConvertListedKE(ScoutIndexKE, SCOUTS_KE, scouts, [&](int r) { return ConvertScout(r, folder, families); }))
    return false;
  AddEagleList(folder);
  // Numbers up to the highest used that no member used are written empty, so
  // the 2005 files have no holes.
  ResetScoutRecords05();
  scouts.ForEachUnseen([](int r) { WriteScoutRecords05(r); });
  ParentData05.Reset();
  families.ForEachUnseen([](int r) { ParentData05.Write(r); });
  const bool index = ScoutIndex05.Write();
  const bool parents = ParentIndex05.Write();
  return EagleHonorRoll05.Write() && index && parents;
}

bool ConvertAdultsKE(const CString& folder) {
  if (!AdultIndexKE.Read(folder)) return false;
  ApplyRules05(static_cast<ADULT_INDEX05&>(AdultIndex05), static_cast<const ADULT_INDEX_KE&>(AdultIndexKE),
               adult_index_map::kMap);
  CSeenRecords adults;
  FILE* log = nullptr;
  const bool ok = ConvertListedKE(AdultIndexKE, ADULTS_KE, adults, [&](int r) { return ConvertAdult(r, folder, log); });
  if (log) {
    std::fclose(log);
    ShellExecute(nullptr, "open", JoinPath(FileDir[0], kTrainingLogName), nullptr, nullptr, SW_SHOWNORMAL);
  }
  if (!ok) return false;
  ResetAdultRecords05();
  adults.ForEachUnseen([](int r) {
    AdultData05.Write(r);
    AdultFund05.Write(r);
    AdultOA05.Write(r);
    AdultMOS05.Write(r);
  });
  return AdultIndex05.Write();
}

void LogTrainingMismatch(FILE*& log, bool& nameWritten, const CString& adult, const CString& course,
                         const CString& date) {
  if (FileSet == 2) return;
  if (!log) {
    log = std::fopen(JoinPath(FileDir[0], kTrainingLogName).GetString(), "wb");
    if (!log) return;
    std::fputs(
        "One or more of the training courses do not match any of the courses in the new course list and "
        "therefore could not be converted.\r\n\r\nYou'll need to manually recredit the following courses.",
        log);
  }
  if (!nameWritten) {
    std::fprintf(log, "\r\n\r\n%s", adult.GetString());
    nameWritten = true;
  }
  CDate8 display;
  std::fprintf(log, "\r\n\t%s\t%s", display.Display(date).GetString(), course.GetString());
}

namespace {

// Counselors and contacts: the index, then each listed record on its own.
template <class IndexKE, class Index05, class DataKE, class Data05, size_t IndexRows, size_t DataRows>
bool ConvertContactFiles(const CString& folder, IndexKE& indexKE, Index05& index05, DataKE& dataKE, Data05& data05,
                         int records, const COPY_RULE05 (&indexMap)[IndexRows], const COPY_RULE05 (&dataMap)[DataRows],
                         void (*finish)(Data05&, const DataKE&)) {
  if (!indexKE.Read(folder)) return false;
  ApplyRules05(index05, indexKE, indexMap);
  CSeenRecords seen;
  const bool converted = ConvertListedKE(indexKE, records, seen, [&](int r) {
    if (!dataKE.Read(r, folder)) return false;
    data05.Reset();
    ApplyRules05(data05, dataKE, dataMap);
    if (finish) finish(data05, dataKE);
    return data05.Write(r);
  });
  if (!converted) return false;
  data05.Reset();
  seen.ForEachUnseen([&data05](int r) { data05.Write(r); });
  return index05.Write();
}

}  // namespace

bool ConvertCounselorsKE(const CString& folder) {
  return ConvertContactFiles<CMBCIndexKE, CMBCIndex05, CMBCDataKE, CMBCData05>(
      folder, MBCIndexKE, MBCIndex05, MBCDataKE, MBCData05, COUNSELORS_KE, mbc_index_map::kMap, mbc_data_map::kMap,
      nullptr);
}

bool ConvertContactsKE(const CString& folder) {
  return ConvertContactFiles<CPOCIndexKE, CPOCIndex05, CPOCDataKE, CPOCData05>(
      folder, POCIndexKE, POCIndex05, POCDataKE, POCData05, CONTACTS_KE, poc_index_map::kMap, poc_data_map::kMap,
      [](CPOCData05& to, const CPOCDataKE& from) {
        // The Kestrane categories count from 1, the 2005 ones from 0.
        to.Category = from.Category - 1;
      });
}
