// The member areas of the Kestrane to 2005 step: scouts with their families
// and advancement, adults, counselors and contacts.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "converter/app/convertKE.h"
#include "converter/app/field_copiers.h"
#include "converter/app/field_moves.h"
#include "converter/models/edition2005/advancement_definitions05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/zel.h"
#include "program/records/record_text.h"

namespace {

using namespace moves;

// A member index: its count, the order of its records and their names; the
// four differ only in their layouts and capacity.
template <class To, class From, int Records>
struct IndexMap {
  // The order is copied from entry 1 on, as positions count from 1, while the names start at entry
  // 0 because they are stored by record number. Records is the Kestrane capacity, so a larger 2005
  // array keeps its remaining entries as they were.
  static constexpr FIELD_MOVE kMap[] = {
      Block(TO(Count), FROM(Count)),
      Blocks(EntriesFrom(TO(Order), 1), EntriesFrom(FROM(Order), 1), Records),
      Texts(TO(LastName), FROM(LastName), Records),
      Texts(TO(FirstName), FROM(FirstName), Records),
  };
};
using scout_index_map = IndexMap<SCOUT_INDEX05, SCOUT_INDEX_KE, SCOUTS_KE>;
using adult_index_map = IndexMap<ADULT_INDEX05, ADULT_INDEX_KE, ADULTS_KE>;
using mbc_index_map = IndexMap<MBC_INDEX05, CONTACT_INDEX_KE, COUNSELORS_KE>;
using poc_index_map = IndexMap<POC_INDEX05, CONTACT_INDEX_KE, CONTACTS_KE>;

// The health, user-field and remark rows scouts and adults share; written
// inside a map whose From and To name the two records.
#define HEALTH_AND_REMARKS_RULES                       \
  Text(TO(EmergencyContact1), FROM(EmergencyContact)), \
  Text(TO(Doctor), FROM(Doctor)),                      \
  Text(TO(Insurance), FROM(Insurance)),                \
  Text(TO(Policy), FROM(Policy)),                      \
  Text(TO(ExamDate1), FROM(ExamDate1)),                \
  Text(TO(ExamDate2), FROM(ExamDate2)),                \
  Text(TO(ExamDate3), FROM(ExamDate3)),                \
  Text(TO(Allergies), FROM(Allergies)),                \
  Text(TO(OtherMedical), FROM(OtherMedical)),          \
  Text(TO(SpecialNeeds), FROM(SpecialNeeds)),          \
  Block(TO(HealthForm), FROM(HealthForm)),             \
  Block(TO(SpecialNeedsCode), FROM(SpecialNeedsCode)), \
  Texts(TO(OtherFields), FROM(OtherFields.Text), 4),   \
  Blocks(TO(OtherChecks), FROM(OtherFields.Check), 4), \
  Text(TO(Remarks), FROM(Remarks)),

namespace scout_data_map {
using To = SCOUT_DATA05;
using From = SCOUT_DATA_KE;
// The emergency and doctor phones, positions, leadership history and program flags are missing
// here because FillScoutData has to convert them. The shared rules macro ends with its own comma,
// so it stands without one.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Name), FROM(Name)),
    Text(TO(MemberId), FROM(MemberId)),
    Block(TO(Phone1), FROM(Phone1)),
    Block(TO(Phone2), FROM(Phone2)),
    Text(TO(Email), FROM(Email)),
    Text(TO(BirthDate), FROM(BirthDate)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(Grade), FROM(Grade)),
    Text(TO(School), FROM(School)),
    Text(TO(CubScoutFrom), FROM(CubScoutFrom)),
    Text(TO(CubScoutTo), FROM(CubScoutTo)),
    Block(TO(FamilyRecord), FROM(FamilyRecord)),
    Block(TO(Sex), FROM(Sex)),
    Block(TO(HighestCubBadge), FROM(HighestCubBadge)),
    Block(TO(BoysLife), FROM(BoysLife)),
    Block(TO(Carried344), FROM(Carried360)),
    Block(TO(PhotoType), FROM(PhotoType)),
    Block(TO(CharterStatus), FROM(Carried604)),
    Text(TO(JoinedUnit), FROM(JoinedUnit)),
    Texts(TO(PriorFrom), FROM(PriorFrom), 4),
    Texts(TO(PriorTo), FROM(PriorTo), 4),
    Texts(TO(PriorLevel), FROM(PriorLevel), 4),
    Texts(TO(PriorCouncil), FROM(PriorCouncil), 4),
    Texts(TO(PriorUnit), FROM(PriorUnit), 4),
    HEALTH_AND_REMARKS_RULES
};
}  // namespace scout_data_map

// One relative of a family record; the three share the layout.
namespace person_map {
using To = PERSON05;
using From = PERSON_KE;
// FillParentData applies this table three times, once for each relative, so its offsets count from
// the start of a person and not of the family record.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Name), FROM(Name)),
    Block(TO(Phone1), FROM(Phone1)),
    Block(TO(Phone2), FROM(Phone2)),
    Block(TO(Phone3), FROM(Phone3)),
    Text(TO(Email), FROM(Email)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(DriversLicense), FROM(DriversLicense)),
    Text(TO(LicenseState), FROM(LicenseState)),
    Text(TO(Employer), FROM(Employer)),
    Text(TO(Occupation), FROM(Occupation)),
    Block(TO(Relation), FROM(Relation)),
    Block(TO(Guardian), FROM(Guardian)),
    Block(TO(Sex), FROM(Sex)),
    Block(TO(Carried324[0]), FROM(Carried308)),
    Block(TO(Carried324[1]), FROM(Carried312)),
    Block(TO(AdultLink), FROM(AdultLink)),
    Block(TO(POCLink), FROM(POCLink)),
    Block(TO(MBCLink), FROM(MBCLink)),
};
}  // namespace person_map

namespace parent_data_map {
using To = PARENT_DATA05;
using From = PARENT_DATA_KE;
// Carried220 belongs to each 2005 relative but comes from an array of the Kestrane family record,
// so it cannot be part of person_map.
constexpr FIELD_MOVE kMap[] = {
    Text(TO(Relative1.Carried220), FROM(Carried1744[0])),
    Text(TO(Relative2.Carried220), FROM(Carried1744[1])),
    Text(TO(Relative3.Carried220), FROM(Carried1744[2])),
    Block(TO(HomePhone), FROM(HomePhone)),
    Block(TO(HomeAddress), FROM(HomeAddress)),
    Block(TO(MailingAddress), FROM(MailingAddress)),
    Block(TO(Relative3HomePhone), FROM(Relative3HomePhone)),
    Text(TO(Relative3Spouse), FROM(Relative3Spouse)),
    Text(TO(Relative3Remarks), FROM(Relative3Remarks)),
    Block(TO(Relative3Address), FROM(Relative3Address)),
    Block(TO(Relative3MailingAddress), FROM(Relative3MailingAddress)),
    Block(TO(ScoutCount), FROM(ScoutCount)),
    Block(TO(Scouts), FROM(Scouts)),
    Block(TO(RecordNumber), FROM(RecordNumber)),
};
}  // namespace parent_data_map

namespace advancement_map {
using To = ADVANCEMENT05;
using From = ADVANCEMENT_KE;
// The Kestrane rank dates are one run; the 2005 record keeps one per rank.
constexpr FIELD_MOVE Dates(FIELD_SPOT to, size_t first, size_t count) {
  // The count entries starting at RankReqDate[first] go to the start of the rank's own array. For
  // Tenderfoot, 10 and 18 select entries 10 to 27.
  return Blocks(to, EntriesFrom(FROM(RankReqDate), first), count);
}
// The runs must join without gaps: each start is the previous start plus its count, as in 0 + 10 =
// 10, 10 + 18 = 28 and 28 + 22 = 50. A changed count would move the start of each later rank. The
// First Class dates are copied in Kestrane order here and rearranged in FillAdvancement.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Inactive), FROM(Carried4624)),
    Block(TO(EagleRulesOff), FROM(EagleRulesOff)),
    Block(TO(ManualBadgePlacement), FROM(Carried4632)),
    Block(TO(RankRules), FROM(RankRules)),
    Text(TO(Remarks), FROM(Notes)),
    Block(TO(EarnedBadge), FROM(EarnedBadge)),
    Block(TO(EarnedDate), FROM(EarnedDate)),
    Dates(TO(ScoutRankDates), 0, 10),
    Dates(TO(TenderfootDates), 10, 18),
    Dates(TO(SecondClassDates), 28, 22),
    Dates(TO(FirstClassDates), 50, 24),
    Dates(TO(StarDates), 74, 6),
    Dates(TO(LifeDates), 80, 6),
    Dates(TO(EagleDates), 86, 6),
    Dates(TO(PalmDates), 92, 115),
    Block(TO(RankReported), FROM(Carried5728)),
    Block(TO(RankPresented), FROM(Carried5852)),
};
}  // namespace advancement_map

// The Venturing record is built in the layout of its version 0, which the
// 2005 Write moves into version 1.
namespace venture_map {
using To = VENTURE05_V0;
using From = VENTURE_KE;
constexpr FIELD_MOVE Dates(FIELD_SPOT to, size_t first, size_t count) {
  // This works like the helper for ranks but reads the run AwardReqDate. The Quest dates have an
  // array of their own and do not go through it.
  return Blocks(to, EntriesFrom(FROM(AwardReqDate), first), count);
}
// The award entries do not line up throughout. Entries 0 to 4 keep their place, Kestrane entries 6
// and 7 become 7 and 8, and entry 5 is taken from the separate fields Carried1648 and Carried1652.
// The Gold dates still need the shift that FillVenture makes.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(PrimaryBronze), FROM(Carried0)),
    Dates(TO(ArtsDates), 0, 24),
    Dates(TO(MinistryDates), 24, 19),
    Dates(TO(OutdoorDates), 43, 28),
    Dates(TO(SeascoutDates), 71, 25),
    Dates(TO(SportsDates), 96, 14),
    Blocks(TO(QuestDates), FROM(QuestDate), 11),
    Dates(TO(GoldDates), 110, 10),
    Dates(TO(SilverDates), 120, 12),
    Blocks(TO(AwardReported), FROM(Carried8), 5),
    Blocks(TO(AwardPresented), FROM(Carried44), 5),
    Blocks(EntriesFrom(TO(AwardReported), 7), EntriesFrom(FROM(Carried8), 6), 2),
    Blocks(EntriesFrom(TO(AwardPresented), 7), EntriesFrom(FROM(Carried44), 6), 2),
    Block(TO(AwardReported[5]), FROM(Carried1648)),
    Block(TO(AwardPresented[5]), FROM(Carried1652)),
};
}  // namespace venture_map

namespace fund_map {
using To = FUND05;
using From = FUNDRAISER_KE;
// PerRow repeats the rule written for row 0 over the ten fundraisers, stepping by the row size of
// each layout. Entries 12 to 59 of a 2005 row have no source and keep their reset value.
constexpr FIELD_MOVE kMap[] = {
    Blocks(TO(PaymentDate), FROM(PaymentDate), 10),
    Blocks(TO(PaymentAmount), FROM(PaymentAmount), 10),
    // Twelve products a fundraiser here; the 2005 groups have room for 60.
    PerRow(Blocks(TO(Quantity1[0]), FROM(Quantity1[0]), 12), TO(Quantity1), FROM(Quantity1), 10),
    PerRow(Blocks(TO(Quantity2[0]), FROM(Quantity2[0]), 12), TO(Quantity2), FROM(Quantity2), 10),
};
}  // namespace fund_map

// Scouts and adults alike.
namespace oa_map {
using To = OA05;
using From = OA_KE;
constexpr FIELD_MOVE kMap[] = {
    Texts(TO(OADates), FROM(OADates), 5),
    Text(TO(OAPosition), FROM(OAPosition)),
    Text(TO(OAPositionDate), FROM(OAPositionDate)),
    Text(TO(VigilName), FROM(VigilName)),
    Text(TO(Remarks), FROM(Remarks)),
    Texts(TO(OAHistoryPosition), FROM(OAHistoryPosition), 6),
    Texts(TO(OAHistoryFrom), FROM(OAHistoryFrom), 6),
    Texts(TO(OAHistoryTo), FROM(OAHistoryTo), 6),
};
}  // namespace oa_map

namespace adult_data_map {
using To = ADULT_DATA05;
using From = ADULT_DATA_KE;
// Phone texts, vehicles, positions, history, awards and training are left to ConvertAdult, which
// has to translate them. Sex to BoysLife moves as one block, so the fields in that run must agree
// in order and width in both records.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Name), FROM(Name)),
    Text(TO(MemberId), FROM(MemberId)),
    Text(TO(Spouse), FROM(Spouse)),
    Block(TO(HomeAddress), FROM(HomeAddress)),
    Block(TO(MailingAddress), FROM(MailingAddress)),
    Block(TO(Phones), FROM(Phones)),
    Text(TO(Email), FROM(Email)),
    Text(TO(BirthDate), FROM(BirthDate)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(JoinedUnit), FROM(JoinedUnit)),
    Text(TO(BecameLeader), FROM(BecameLeader)),
    Text(TO(EagleDate), FROM(EagleDate)),
    Text(TO(DriversLicense), FROM(DriversLicense)),
    Text(TO(LicenseState), FROM(LicenseState)),
    Text(TO(Employer), FROM(Employer)),
    Text(TO(Occupation), FROM(Occupation)),
    Block(Span(TO(Sex), TO(BoysLife)), Span(FROM(Sex), FROM(BoysLife))),
    Block(TO(PhotoType), FROM(PhotoType)),
    Block(TO(CharterStatus), FROM(Carried1052)),
    Texts(TO(PriorFrom), FROM(PriorFrom), 8),
    Texts(TO(PriorTo), FROM(PriorTo), 8),
    Texts(TO(PriorLevel), FROM(PriorLevel), 8),
    Texts(TO(PriorCouncil), FROM(PriorCouncil), 8),
    Texts(TO(PriorUnit), FROM(PriorUnit), 8),
    HEALTH_AND_REMARKS_RULES
};
}  // namespace adult_data_map
#undef HEALTH_AND_REMARKS_RULES

namespace mbc_data_map {
using To = MBC_DATA05;
using From = MBC_DATA_KE;
// The member number and the active flag come from the Carried540 and Carried536 fields of the
// Kestrane record. The badges are copied as 30 entries, free ones included.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Name), FROM(Name)),
    Text(TO(MemberId), FROM(Carried540)),
    Block(TO(Address), FROM(Address)),
    Block(TO(Phones), FROM(Phones)),
    Text(TO(Email), FROM(Email)),
    Text(TO(Remarks), FROM(Remarks)),
    Blocks(TO(Badges), FROM(BadgesTaught), 30),
    Block(TO(RelativeLink), FROM(RelativeLink)),
    Block(TO(AdultLink), FROM(AdultLink)),
    Block(TO(POCLink), FROM(POCLink)),
    Block(TO(Active), FROM(Carried536)),
};
}  // namespace mbc_data_map

namespace poc_data_map {
using To = POC_DATA05;
using From = POC_DATA_KE;
// Category is missing on purpose: its numbering differs by one between the editions, so
// ConvertContactsKE sets it after these rules have run.
constexpr FIELD_MOVE kMap[] = {
    Block(TO(Name), FROM(Name)),
    Text(TO(Spouse), FROM(Spouse)),
    Block(TO(Address), FROM(Address)),
    Block(TO(Phones), FROM(Phones)),
    Text(TO(Email), FROM(Email)),
    Text(TO(Website), FROM(Website)),
    Text(TO(Position), FROM(Position)),
    Text(TO(Employer), FROM(Employer)),
    Text(TO(Remarks), FROM(Remarks)),
    Texts(TO(Skills), FROM(Skills), 4),
    Block(TO(RelativeLink), FROM(RelativeLink)),
    Block(TO(AdultLink), FROM(AdultLink)),
    Block(TO(MBCLink), FROM(MBCLink)),
};
}  // namespace poc_data_map

template <size_t N>
CString Text(const char (&field)[N]) {
  // This overload shares its name with the rule builder of the moves namespace. One character
  // array means reading a field, while two spots, as in the tables above, mean a move rule.
  return FieldText(field);
}

void PhoneFromText(PHONE_NUMBER& phone, const char* text, size_t bytes) {
  // The length is bounded by the field size, so a text that fills its field without a terminator
  // is not read past the end.
  ParsePhone(CString(text, static_cast<int>(strnlen(text, bytes))), phone);
}

// ScoutData: the mapped fields, the two listed positions and the history.
void FillScoutData(int record) {
  SCOUT_DATA05& scout = ScoutData05;
  const SCOUT_DATA_KE& from = ScoutDataKE;
  // The moves come first because the program flags below depend on the Sex value they copy.
  ApplyMoves(scout, from, scout_data_map::kMap);
  PhoneFromText(scout.EmergencyPhone1, from.EmergencyPhone, sizeof from.EmergencyPhone);
  PhoneFromText(scout.DoctorPhone, from.DoctorPhone, sizeof from.DoctorPhone);
  scout.ProgramFlags[0] = scout.Sex == 0 ? 1 : 0;
  // This value is kept in the scout index rather than in the scout's record, so ScoutIndexKE must
  // have been read.
  scout.ProgramFlags[2] = ScoutIndexKE.Carried3012[record];
  for (int m = 0; m < 2; ++m) {
    const CString name = Text(from.PositionName[m]);
    const int position = name.IsEmpty() ? 0
                                        : StringIndex(POSITIONS05, UserList05.ScoutPosition,
                                                      sizeof UserList05.ScoutPosition[0], name, 0);
    // A position whose name the 2005 list lacks is dropped, and its slot stays as the reset left
    // it. Unlike adults, scouts have no fallback to the old code.
    if (position == 0) continue;
    scout.PositionCode[m] = position;
    scout.PositionValue[m] = from.PositionValue[m];
    CopyText(scout.PositionName[m], name);
    CopyText(scout.PositionDate[m], Text(from.PositionDate[m]));
  }
  for (int k = 0; k < LEADER_HISTORY_KE; ++k) {
    const CString name = Text(from.LeaderPosition[k]);
    if (name.IsEmpty()) continue;
    // The history refers to positions by number, so an unknown name is first added to the 2005
    // list in memory.
    const int position = CUserList05::AddScoutPosition(name, from.LeaderValue[k], false);
    if (position == 0) continue;  // a full list drops it
    ScoutData05.AddLeadership(position, from.LeaderValue[k], Text(from.LeaderStart[k]), Text(from.LeaderEnd[k]), false);
  }
}

void FillParentData() {
  PARENT_DATA05& family = ParentData05;
  const PARENT_DATA_KE& from = ParentDataKE;
  // The relatives share one layout, so one table serves all three. The family table then adds the
  // fields that lie outside a person, along with each relative's Carried220.
  ApplyMoves(family.Relative1, from.Relative1, person_map::kMap);
  ApplyMoves(family.Relative2, from.Relative2, person_map::kMap);
  ApplyMoves(family.Relative3, from.Relative3, person_map::kMap);
  ApplyMoves(family, from, parent_data_map::kMap);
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
    // Badge 0 marks a free slot. Slots need not be filled in sequence, so the loop goes on.
    if (badge == 0) continue;
    int32_t flags[PARTIAL_ITEMS_KE] = {};
    CString start, end, counselor;
    if (!AdvancementKE.GetPartialBadge(badge, flags, &start, &end, &counselor)) continue;
    int requirements[PARTIAL_ITEMS_KE];
    // The flags are read as int32_t but passed on as int, hence the copy into a second array.
    std::copy(std::begin(flags), std::end(flags), requirements);
    Advancement05.SetPartialBadge(badge, requirements, start, end, counselor, false);
    // A number without a Kestrane requirement list ends here. Its progress has already been
    // stored, and just the list comparison is left out.
    if (badge < 0 || badge >= REQUIREMENT_LISTS_KE) continue;
    const CString listKE = Text(UserListKE.RequirementList[badge]);
    // A badge number beyond the 2005 definitions is compared with an empty text, so a Kestrane
    // list that is not empty counts as the unit's own and is kept.
    const CString list05 =
        badge < CAdvancementDefinitions05::BADGES ? Text(AdvancementDefinitions05.BadgeRequirements[badge]) : CString();
    if (listKE.CompareNoCase(list05) == 0) continue;
    // The 2005 record chooses its own slot in SetPartialBadge, so the slot is looked up instead of
    // reusing the Kestrane one.
    const int at = Advancement05.FindPartialBadge(badge);
    if (at < 0) continue;
    CopyText(Advancement05.PartialReqList[at], listKE);
    CopyText(Advancement05.PartialYear[at], "????");
  }
}

void FillAdvancement() {
  ADVANCEMENT05& advancement = Advancement05;
  const ADVANCEMENT_KE& from = AdvancementKE;
  ApplyMoves(advancement, from, advancement_map::kMap);
  for (int k = 0; k < EARNED_BADGES_KE; ++k) {
    const int badge = from.EarnedBadge[k];
    // Kestrane keeps these details by slot, the 2005 record by badge number: slot 3 holding badge
    // 40 fills BadgeDetail[40] from entry 3. Free slots and numbers outside the 2005 array are
    // skipped, as they would index outside it.
    if (badge <= 0 || badge >= static_cast<int>(std::size(advancement.BadgeDetail))) continue;
    advancement.BadgeDetail[badge].Carried0 = from.Carried4636[k];
    advancement.BadgeDetail[badge].Carried4 = from.Carried5180[k];
  }
  // First Class items 19 to 21 moved by one between the editions.
  DATE05* first = advancement.FirstClassDates;
  // The copies run upward so that each entry is read before it is overwritten. With A, B and C in
  // items 19 to 21, A is replaced and items 19 and 20 become B and C. Item 21 then becomes "N/A"
  // if item 23 has a date, otherwise empty.
  std::memcpy(first[19], first[20], sizeof(DATE05));
  std::memcpy(first[20], first[21], sizeof(DATE05));
  CopyText(first[21], first[23][0] ? "N/A" : "");
  FillPartialBadges();
  // Awards, and training below, are added one by one instead of being copied as blocks, so empty
  // Kestrane entries are left behind.
  for (int k = 0; k < 80; ++k)
    if (from.AwardName[k][0])
      Advancement05.AddAward(Text(from.AwardName[k]), Text(from.AwardDate[k]), from.AwardFlag[k]);
  for (int k = 0; k < 20; ++k)
    if (from.TrainingName[k][0]) Advancement05.AddTraining(Text(from.TrainingName[k]), Text(from.TrainingDate[k]));
}

void FillVenture() {
  // make_unique clears the record, so fields without a rule are zero. It lives on the heap and is
  // copied into Venture05 at the end.
  auto record = std::make_unique<VENTURE05_V0>();
  ApplyMoves(*record, static_cast<const VENTURE_KE&>(VentureKE), venture_map::kMap);
  DATE05* shifted = record->GoldDates;
  // Entries 1 to 8 move to 2 to 9. The loop runs downward because going upward would copy entry 1
  // into all the later ones.
  for (int e = 9; e >= 2; --e) std::memcpy(shifted[e], shifted[e - 1], 9);
  const char* next = record->SilverDates[0];
  // The first Silver date decides the freed entry 1. If entry 9 is filled after the shift and the
  // Silver date sorts after it as text, entry 1 becomes "Complete"; otherwise it takes the Silver
  // date itself, even an empty one. The shift must come first, since entry 9 now holds what was
  // entry 8.
  if (shifted[9][0] && std::strncmp(next, shifted[9], 9) > 0)
    CopyText(shifted[1], "Complete");
  else
    std::memcpy(shifted[1], next, 9);
  // From here until Write, Venture05 holds bytes in the version 0 layout, so its fields must not
  // be read by their current names in between.
  std::memcpy(static_cast<VENTURE05*>(&Venture05), record.get(), sizeof(VENTURE05));
}

void FillDutyToGod() {
  auto record = std::make_unique<DUTY_TO_GOD05>();
  // The record has two sources: the dates come from AdvancementKE and the item flags from
  // VentureKE. Both must therefore hold the same scout when this is called.
  CopyDates(record->Dates[0], AdvancementKE.DutyToGodDate[0], 30);
  WidenBytes(record->Items, reinterpret_cast<const unsigned char*>(VentureKE.DutyToGodItem),
             sizeof VentureKE.DutyToGodItem);
  std::memcpy(static_cast<DUTY_TO_GOD05*>(&DutyToGod05), record.get(), sizeof(DUTY_TO_GOD05));
}

void ResetScoutRecords05() {
  // ConvertScout fills no Varsity, Sea Scout or MOS data, so those three are written exactly as
  // this leaves them. Both the conversion and the pass that writes unused numbers depend on this
  // reset.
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
  // One scout takes the same number r in nine files, including those with nothing to convert, so
  // that the files stay in step. The first failed write stops the chain.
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
  // The upper limit is tested before the read. A family number at or beyond FAMILIES_KE, or a
  // family that cannot be read, fails the scout before anything of it is written.
  if (hasFamily && (family >= FAMILIES_KE || !ParentDataKE.Read(family, folder))) return false;
  // A marked family is not overwritten by the empty records that ConvertScoutsKE writes at the
  // end.
  if (hasFamily) families.Mark(family);
  // The records are globals that still hold the previous scout. The fill steps skip empty entries,
  // so without the reset old values would show through.
  ResetScoutRecords05();
  ParentData05.Reset();
  FillScoutData(r);
  FillAdvancement();
  FillVenture();
  FillDutyToGod();
  ApplyMoves(static_cast<FUND05&>(ScoutFund05), static_cast<const FUNDRAISER_KE&>(FundraiserKE), fund_map::kMap);
  ApplyMoves(static_cast<OA05&>(ScoutOA05), static_cast<const OA_KE&>(ScoutOAKE), oa_map::kMap);
  if (!WriteScoutRecords05(r)) return false;
  if (!hasFamily) return true;
  FillParentData();
  // The number is the same as family, because the scout rules copied it. Scouts who share a family
  // each write that family record, with the same content.
  if (!ParentData05.Write(ScoutData05.FamilyRecord)) return false;
  // The family is marked in use after its record has been written; the index itself is saved at
  // the end of ConvertScoutsKE.
  ParentIndex05.InUse[family] = 1;
  return true;
}

void AddEagleList(const CString& folder) {
  auto list = std::make_unique<EAGLE_LIST>();
  WriteEagleList(false, list.get(), folder);
  // Entries are judged by their first text: one that is empty is passed over, and the loop still
  // looks at the rest.
  for (int i = 0; i < EAGLE_LIST_ENTRIES; ++i)
    if (list->First[i][0]) EagleHonorRoll05.Add(Text(list->First[i]), Text(list->Second[i]), Text(list->Date[i]));
}

void ResetAdultRecords05() {
  AdultData05.Reset();
  AdultFund05.Reset(true);
  AdultOA05.Reset(true);
  AdultMOS05.Reset(true);
}

bool ConvertAdult(int r, const CString& folder, TRAINING_LOG& log) {
  if (!AdultDataKE.Read(r, folder) || !AdultOAKE.Read(r, folder)) return false;
  // Fund and MOS have no Kestrane source here, so these two are written in their reset state. The
  // other two are cleared to remove the previous adult.
  ResetAdultRecords05();
  ADULT_DATA05& adult = AdultData05;
  const ADULT_DATA_KE& from = AdultDataKE;
  ApplyMoves(adult, from, adult_data_map::kMap);
  ConvertVehicleKE(adult.Vehicle1, from.Vehicle1);
  ConvertVehicleKE(adult.Vehicle2, from.Vehicle2);
  PhoneFromText(adult.EmergencyPhone1, from.EmergencyPhone, sizeof from.EmergencyPhone);
  PhoneFromText(adult.DoctorPhone, from.DoctorPhone, sizeof from.DoctorPhone);
  for (int m = 0; m < 4; ++m) {
    const CString name = Text(from.Positions.PositionName[m]);
    int position = StringIndex(POSITIONS05, UserList05.AdultPosition, sizeof UserList05.AdultPosition[0], name, 0);
    // Number 20 is accepted by its code when the name lookup finds nothing. Any other position
    // without a listed name is dropped by the next check.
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
    // The name is turned into a 2005 list number, and added to the list if need be, because
    // AddLeadership takes a number.
    const int position = CUserList05::AddAdultPosition(name, false);
    if (position == 0) continue;  // a full list drops it
    AdultData05.AddLeadership(position, Text(from.LeaderStart[k]), Text(from.LeaderEnd[k]), false);
  }
  for (int k = 0; k < 30; ++k)
    if (from.AwardName[k][0]) AdultData05.AddAward(Text(from.AwardName[k]), Text(from.AwardDate[k]), from.AwardFlag[k]);
  // This flag starts anew for each adult, so the adult's name is printed once above that person's
  // unmatched courses.
  bool nameWritten = false;
  for (int k = 0; k < 30; ++k) {
    const CString course = Text(from.TrainingName[k]);
    if (course.IsEmpty()) continue;
    const CString date = Text(from.TrainingDate[k]);
    // Courses are stored by code in 2005, so each name is looked up, first in the Kestrane
    // definitions and then in the 2005 course list. Not found is -1 here rather than 0, because
    // entry 0 is a valid course.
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
    // A course that neither list knows is not stored; it goes to the log with its date. The
    // adult's name comes from the 2005 index, which ConvertAdultsKE fills before the first adult.
    LogTrainingMismatch(log, nameWritten, AdultIndex05.GetName(r), course, date);
  }
  ApplyMoves(static_cast<OA05&>(AdultOA05), static_cast<const OA_KE&>(AdultOAKE), oa_map::kMap);
  return AdultData05.Write(r) && AdultFund05.Write(r) && AdultOA05.Write(r) && AdultMOS05.Write(r);
}

}  // namespace

bool ConvertScoutsKE(const CString& folder) {
  // Both must be loaded before the first scout: FillScoutData takes a value from the index, and
  // FillPartialBadges compares the unit's requirement lists from the user list.
  if (!ScoutIndexKE.Read(folder) || !UserListKE.Read(folder)) return false;
  ApplyMoves(static_cast<SCOUT_INDEX05&>(ScoutIndex05), static_cast<const SCOUT_INDEX_KE&>(ScoutIndexKE),
               scout_index_map::kMap);
  CSeenRecords scouts, families;
  // The callback marks each family it meets, while ConvertListedKE keeps track of the scouts. The
  // two sets later show which numbers need empty records.
  if (!ConvertListedKE(ScoutIndexKE, SCOUTS_KE, scouts, [&](int r) { return ConvertScout(r, folder, families); }))
    return false;
  AddEagleList(folder);
  // Numbers up to the highest used that no member used are written empty, so
  // the 2005 files have no holes.
  ResetScoutRecords05();
  // The records were reset once just before, and writing does not refill them here, so the same
  // empty set serves every unused number.
  scouts.ForEachUnseen([](int r) { WriteScoutRecords05(r); });
  ParentData05.Reset();
  families.ForEachUnseen([](int r) { ParentData05.Write(r); });
  // The two index writes are carried out first and their results kept, so a failure in one does
  // not prevent the other or the honor roll from being written.
  const bool index = ScoutIndex05.Write();
  const bool parents = ParentIndex05.Write();
  return EagleHonorRoll05.Write() && index && parents;
}

bool ConvertAdultsKE(const CString& folder) {
  if (!AdultIndexKE.Read(folder)) return false;
  // The index is converted before the adults because the training log takes its names from
  // AdultIndex05.
  ApplyMoves(static_cast<ADULT_INDEX05&>(AdultIndex05), static_cast<const ADULT_INDEX_KE&>(AdultIndexKE),
               adult_index_map::kMap);
  CSeenRecords adults;
  TRAINING_LOG log;
  const bool ok = ConvertListedKE(AdultIndexKE, ADULTS_KE, adults, [&](int r) { return ConvertAdult(r, folder, log); });
  // The log is closed and opened for the user even if the conversion failed, which is why this
  // comes before the test of ok. Without an unmatched course there is no file and nothing opens.
  if (log.file) {
    std::fclose(log.file);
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

void LogTrainingMismatch(TRAINING_LOG& log, bool& nameWritten, const CString& adult, const CString& course,
                         const CString& date) {
  // After a refused open, later calls return here, so the error is reported once and not for every
  // course.
  if (FileSet == 2 || log.refused) return;
  if (!log.file) {
    const CString path = JoinPath(FileDir[0], kTrainingLogName);
    // The file is created on the first mismatch, so a conversion without one leaves no log. Binary
    // mode keeps the written \r\n as it is; text mode on Windows would add another carriage
    // return.
    log.file = OpenPrivateFile(path, "wb");
    if (!log.file) {
      log.refused = true;
      Error(WriteRefusal(path, errno, "the list of training courses not converted"), "Error");
      return;
    }
    std::fputs(
        "One or more of the training courses do not match any of the courses in the new course list and "
        "therefore could not be converted.\r\n\r\nYou'll need to manually recredit the following courses.",
        log.file);
  }
  if (!nameWritten) {
    // A blank line separates the adults, and the courses follow indented by a tab. The flag
    // belongs to the caller, so it lasts over all courses of this adult.
    std::fprintf(log.file, "\r\n\r\n%s", adult.GetString());
    nameWritten = true;
  }
  CDate8 display;
  std::fprintf(log.file, "\r\n\t%s\t%s", display.Display(date).GetString(), course.GetString());
}

namespace {

// Counselors and contacts: the index, then each listed record on its own.
template <class IndexKE, class Index05, class DataKE, class Data05, size_t IndexRows, size_t DataRows>
bool ConvertContactFiles(const CString& folder, IndexKE& indexKE, Index05& index05, DataKE& dataKE, Data05& data05,
                         int records, const FIELD_MOVE (&indexMap)[IndexRows], const FIELD_MOVE (&dataMap)[DataRows],
                         void (*finish)(Data05&, const DataKE&)) {
  if (!indexKE.Read(folder)) return false;
  // The index is moved as a whole and keeps the record numbers, so each record below is written
  // under the number it was read from.
  ApplyMoves(index05, indexKE, indexMap);
  CSeenRecords seen;
  const bool converted = ConvertListedKE(indexKE, records, seen, [&](int r) {
    if (!dataKE.Read(r, folder)) return false;
    data05.Reset();
    ApplyMoves(data05, dataKE, dataMap);
    // finish runs after the rules so that it can set what they leave out. Counselors pass nullptr
    // because their rules are sufficient.
    if (finish) finish(data05, dataKE);
    return data05.Write(r);
  });
  if (!converted) return false;
  // The record still holds the last person converted and must be cleared before it is written to
  // the unused numbers.
  data05.Reset();
  seen.ForEachUnseen([&data05](int r) { data05.Write(r); });
  return index05.Write();
}

}  // namespace

bool ConvertCounselorsKE(const CString& folder) {
  // The four classes are named explicitly because neither nullptr here nor the lambda for contacts
  // would let the compiler deduce the types of the finish parameter.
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
