/*
 * Carries one scout from the 2005 records to the current ones by way of global record objects:
 * ReadScout05 loads the 2005 globals, ResetScout05 clears the current ones, FillScout05 moves the
 * data across and WriteScout05 stores the result. Fields that only change place or width are
 * listed in the kMoves tables; what needs a decision, such as position codes, leadership history
 * and inserted requirement slots, has a function of its own. The fill leaves alone what the 2005
 * data do not supply, so it relies on the reset before it.
 */
#include "converter/app/scouts05_records.h"

#include <cstring>

#include "converter/app/field_moves.h"
#include "converter/app/field_copiers.h"
#include "converter/app/member_area05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "program/records/advancement_records.h"
#include "program/records/leadership_history.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/user_list.h"

namespace {

using namespace moves;

namespace relative {
using To = FAMILY_PERSON;
using From = PERSON05;
// The runs from Sex to EmailReports1 and from AdultLink to MBCLink move as whole blocks, which
// holds only while both records keep the same layout between those ends. CopyRelative05 needs
// EmailReports1 to arrive this way.
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(Phone[0]), FROM(Phone1)),
    Block(TO(Phone[1]), FROM(Phone2)),
    Block(TO(Phone[2]), FROM(Phone3)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(BirthDate), FROM(Carried220)),
    Text(TO(LicenseNumber), FROM(DriversLicense)),
    Text(TO(LicenseState), FROM(LicenseState)),
    Text(TO(Occupation), FROM(Employer)),
    Text(TO(Employer), FROM(Occupation)),
    Block(Span(TO(Sex), TO(EmailReports1)), Span(FROM(Sex), FROM(Carried324))),
    Block(Span(TO(AdultLink), TO(MBCLink)), Span(FROM(AdultLink), FROM(MBCLink))),
};
}  // namespace relative

namespace scout {
using To = SCOUT_DATA;
using From = SCOUT_DATA05;
// The one 2005 EmailReports value sets both current flags. Name, e-mail addresses, positions and
// leadership history are absent here because FillScout05 handles them apart.
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(BSAID), FROM(MemberId)),
    Block(TO(Phone[0]), FROM(Phone1)),
    Block(TO(Phone[1]), FROM(Phone2)),
    Text(TO(BirthDate), FROM(BirthDate)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(Grade), FROM(Grade)),
    Text(TO(School), FROM(School)),
    Text(TO(CubFrom), FROM(CubScoutFrom)),
    Text(TO(CubTo), FROM(CubScoutTo)),
    Text(TO(LicenseNumber), FROM(DriversLicense)),
    Text(TO(LicenseState), FROM(LicenseState)),
    Block(TO(FamilyRecord), FROM(FamilyRecord)),
    Block(Span(TO(Sex), TO(SetByReset)), Span(FROM(Sex), FROM(Carried344))),
    Block(TO(EmailReports1), FROM(EmailReports)),
    Block(TO(EmailReports2), FROM(EmailReports)),
    Block(TO(PhotoNumber), FROM(PhotoType)),
    Block(TO(SwimmingLevel), FROM(SwimmingLevel)),
    Block(TO(RecharterValue), FROM(CharterStatus)),
    Text(TO(JoinedDate), FROM(JoinedUnit)),
    PRIOR_SERVICE_MOVES05(SCOUT_PRIOR_SERVICE),
    Text(TO(EmergencyContact[0]), FROM(EmergencyContact1)),
    Text(TO(EmergencyContact[1]), FROM(EmergencyContact2)),
    Text(TO(Doctor), FROM(Doctor)),
    Text(TO(InsuranceCompany), FROM(Insurance)),
    Block(TO(EmergencyPhone[0]), FROM(EmergencyPhone1)),
    Block(TO(EmergencyPhone[1]), FROM(EmergencyPhone2)),
    Block(TO(DoctorPhone), FROM(DoctorPhone)),
    Block(TO(InsurancePhone), FROM(InsurancePhone)),
    HEALTH_MOVES05,
    Text(TO(Physical[0]), FROM(ExamDate1)),
    Text(TO(Physical[1]), FROM(ExamDate2)),
    Text(TO(Physical[2]), FROM(ExamDate3)),
    Text(TO(TetanusDate), FROM(TetanusDate)),
    Text(TO(SpecialNeedsDescription), FROM(SpecialNeeds)),
    Block(Span(TO(HealthForm), TO(SpecialNeeds)), Span(FROM(HealthForm), FROM(SpecialNeedsCode))),
    Texts(TO(Other.Text), FROM(OtherFields), 4),
    Block(TO(Other.Check), FROM(OtherChecks)),
    Texts(TO(Other.Link), FROM(FileLinks), 4),
    Block(TO(BoyScout), FROM(ProgramFlags[0])),
    Block(TO(Varsity), FROM(ProgramFlags[2])),
    Block(TO(Venturer), FROM(ProgramFlags[2])),
    Block(TO(SeaScout), FROM(ProgramFlags[3])),
    Text(TO(Remarks), FROM(Remarks)),
};
}  // namespace scout

namespace family {
using To = PARENT_DATA;
using From = PARENT_DATA05;
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(HomePhone), FROM(HomePhone)),
    Block(TO(Vehicle[0]), FROM(Vehicle1)),
    Block(TO(Vehicle[1]), FROM(Vehicle2)),
    Block(TO(HomeAddress), FROM(HomeAddress)),
    Block(TO(MailAddress), FROM(MailingAddress)),
    Block(TO(AlternateHomePhone), FROM(Relative3HomePhone)),
    Text(TO(AlternateSpouse), FROM(Relative3Spouse)),
    Text(TO(AlternateRemarks), FROM(Relative3Remarks)),
    Block(TO(AlternateAddress), FROM(Relative3Address)),
    Block(TO(AlternateMailAddress), FROM(Relative3MailingAddress)),
    Block(TO(AlternateVehicle), FROM(Vehicle3)),
    Block(TO(ScoutCount), FROM(ScoutCount)),
    Block(TO(Scouts), FROM(Scouts)),
    Block(TO(OwnRecord), FROM(RecordNumber)),
};
}  // namespace family

// The 2005 rank dates lie in a list per rank, the current ones in one list.
namespace advancement {
using To = ADVANCEMENT;
using From = ADVANCEMENT05;
// The slots run on from list to list: 10 dates fill 0 to 9, 18 fill 10 to 27, 22 fill 28 to 49.
// The next list starts at 51 and the one after it at 76, which leaves 50 and 75 free for
// MoveRequirementSlots05 to shift dates into. RankReported and RankPresented are filled from entry
// 1, so entry 0 gets nothing here.
constexpr FIELD_MOVE kMoves[] = {
    Block(Span(TO(Inactive), TO(EagleRules)), Span(FROM(Inactive), FROM(RankRules))),
    Block(TO(PartialBadge), FROM(PartialBadge)),
    Block(TO(PartialFlags), FROM(PartialReqs)),
    Texts(TO(PartialRequirements), FROM(PartialReqList), PARTIAL_BADGES05),
    Texts(TO(PartialYear), FROM(PartialYear), PARTIAL_BADGES05),
    Texts(TO(PartialRemarks), FROM(PartialCounselor), PARTIAL_BADGES05),
    Block(TO(PartialStart), FROM(PartialStart)),
    Block(TO(PartialProgress), FROM(PartialEnd)),
    Blocks(TO(RequirementDate), FROM(ScoutRankDates), 10),
    Blocks(EntriesFrom(TO(RequirementDate), 10), FROM(TenderfootDates), 18),
    Blocks(EntriesFrom(TO(RequirementDate), 28), FROM(SecondClassDates), 22),
    Blocks(EntriesFrom(TO(RequirementDate), 51), FROM(FirstClassDates), 24),
    Blocks(EntriesFrom(TO(RequirementDate), 76), FROM(StarDates), 6),
    Blocks(EntriesFrom(TO(RequirementDate), 82), FROM(LifeDates), 6),
    Blocks(EntriesFrom(TO(RequirementDate), 88), FROM(EagleDates), 6),
    Blocks(EntriesFrom(TO(RequirementDate), 94), FROM(PalmDates), 115),
    Blocks(EntriesFrom(TO(RankReported), 1), FROM(RankReported), 30),
    Blocks(EntriesFrom(TO(RankPresented), 1), FROM(RankPresented), 30),
    Block(TO(BadgeNumber), FROM(EarnedBadge)),
    Block(TO(BadgeDate), FROM(EarnedDate)),
    Text(TO(Remarks), FROM(Remarks)),
};
}  // namespace advancement

// One badge's details.
namespace badge_detail {
using To = BADGE_STATUS;
using From = BADGE_DETAIL05;
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(Reported), FROM(Carried0)),
    Block(TO(Presented), FROM(Carried0)),
    Text(TO(Counselor), FROM(Carried8)),
    Text(TO(CounselorID), FROM(Carried48)),
};
}  // namespace badge_detail

namespace varsity {
using To = VARSITY;
using From = VARSITY05;
// Letter dates take slots 0 to 4 and Denali dates 5 to 14. Reported and Presented use entry 1 for
// the letter and 2 for Denali; entry 0 is not written.
constexpr FIELD_MOVE kMoves[] = {
    Blocks(TO(RequirementDate), FROM(LetterDates), 5),
    Blocks(EntriesFrom(TO(RequirementDate), 5), FROM(DenaliDates), 10),
    Block(Span(TO(Reported[1]), TO(Reported[2])), Span(FROM(LetterReported), FROM(DenaliReported))),
    Block(Span(TO(Presented[1]), TO(Presented[2])), Span(FROM(LetterPresented), FROM(DenaliPresented))),
    Block(TO(Emphasis), FROM(FieldOfEmphasis)),
};
}  // namespace varsity

namespace venture {
using To = VENTURE;
using From = VENTURE05;
// Each award's dates start where the ones before end: 24 + 21 = 45, 45 + 28 = 73, and so on up to
// slot 165. A SubItems entry is the date slot less 45, where the outdoor dates begin: quest 112 -
// 45 = 67, trust 123 - 45 = 78, gold 143 - 45 = 98. Entries 28 to 66, which would belong to the
// sea scout and sports dates, get nothing.
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(PrimaryBronze), FROM(PrimaryBronze)),
    Blocks(TO(RequirementDate), FROM(ArtsDates), 24),
    Blocks(EntriesFrom(TO(RequirementDate), 24), FROM(MinistryDates), 21),
    Blocks(EntriesFrom(TO(RequirementDate), 45), FROM(OutdoorDates), 28),
    Blocks(EntriesFrom(TO(RequirementDate), 73), FROM(SeascoutDates), 25),
    Blocks(EntriesFrom(TO(RequirementDate), 98), FROM(SportsDates), 14),
    Blocks(EntriesFrom(TO(RequirementDate), 112), FROM(QuestDates), 11),
    Blocks(EntriesFrom(TO(RequirementDate), 123), FROM(TrustDates), 20),
    Blocks(EntriesFrom(TO(RequirementDate), 143), FROM(GoldDates), 11),
    Blocks(EntriesFrom(TO(RequirementDate), 154), FROM(SilverDates), 12),
    Blocks(TO(Reported), FROM(AwardReported), 9),
    Blocks(TO(Presented), FROM(AwardPresented), 9),
    Blocks(TO(SubItems), FROM(OutdoorBlocks), 28),
    Blocks(EntriesFrom(TO(SubItems), 67), FROM(QuestBlocks), 11),
    Blocks(EntriesFrom(TO(SubItems), 78), FROM(TrustBlocks), 20),
    Blocks(EntriesFrom(TO(SubItems), 98), FROM(GoldBlocks), 11),
};
}  // namespace venture

namespace sea_scout {
using To = SEA_SCOUT;
using From = SEA_SCOUT05;
// Sub-items carry the same number as their date slot, so both groups start at 0, 10, 29 and 47; a
// change to one offset needs the same change to the other.
constexpr FIELD_MOVE kMoves[] = {
    Blocks(TO(RequirementDate), FROM(ApprenticeDates), 10),
    Blocks(EntriesFrom(TO(RequirementDate), 10), FROM(OrdinaryDates), 19),
    Blocks(EntriesFrom(TO(RequirementDate), 29), FROM(AbleDates), 18),
    Blocks(EntriesFrom(TO(RequirementDate), 47), FROM(QuartermasterDates), 17),
    Blocks(EntriesFrom(TO(Reported), 1), FROM(RankReported), 4),
    Blocks(EntriesFrom(TO(Presented), 1), FROM(RankPresented), 4),
    Blocks(TO(SubItems), FROM(ApprenticeBlocks), 10),
    Blocks(EntriesFrom(TO(SubItems), 10), FROM(OrdinaryBlocks), 19),
    Blocks(EntriesFrom(TO(SubItems), 29), FROM(AbleBlocks), 18),
    Blocks(EntriesFrom(TO(SubItems), 47), FROM(QuartermasterBlocks), 17),
};
}  // namespace sea_scout

// Looks each 2005 position name up in the user's list and stores its code. An empty or unlisted
// name gives 0 and its slot stays as the reset left it; the others keep their slot number, so gaps
// are not closed up.
void FillPositions() {
  const SCOUT_DATA05& from = ScoutData05;
  for (int i = 0; i < SCOUT_POSITIONS; ++i) {
    const CString name = FieldText(from.PositionName[i]);
    // An empty name would match a free entry of the list.
    const int code =
        name.IsEmpty() ? 0
                       : StringIndex(POSITION_SLOTS, UserList.ScoutPosition, sizeof UserList.ScoutPosition[0], name, 0);
    if (code == 0) continue;
    ScoutData.PositionCode[i] = code;
    ScoutData.PositionCredit[i] = from.PositionValue[i];
    CopyText(ScoutData.PositionTitle[i], name);
    CopyText(ScoutData.PositionDate[i], FieldText(from.PositionDate[i]));
  }
}

// Unlike FillPositions, this offers each name to the user's position list to be added, so a
// position the list lacked can still get a code.
void FillHistory() {
  const SCOUT_DATA05& from = ScoutData05;
  for (int i = 0; i < LEADER_HISTORY05; ++i) {
    const CString name = FieldText(from.LeaderPosition[i]);
    if (name.IsEmpty()) continue;
    const int credit = from.LeaderValue[i];
    const CString start = FieldText(from.LeaderStart[i]), end = FieldText(from.LeaderEnd[i]);
    const int code = UserList.AddScoutPosition(name, credit, false);
    if (code != 0) {
      ScoutData.AddLeadership(code, credit, start, end, false);
    } else {
      // No room left in the position list: the entry keeps its own name
      // rather than the empty name of list entry 0.
      CLeadershipHistory<SCOUT_HISTORY, 20> history(ScoutData.HistoryTitle, ScoutData.HistoryFrom, ScoutData.HistoryTo,
                                                    ScoutData.HistoryCredit);
      history.Add(name, credit, start, end, false);
    }
  }
}

// Badge details are indexed by badge number, not by place in the earned list, so only badges which
// that list names get their details moved.
void FillAdvancement() {
  const ADVANCEMENT05& from = Advancement05;
  ApplyMoves(static_cast<ADVANCEMENT&>(Advancement), from, advancement::kMoves);
  for (int32_t badge : from.EarnedBadge) {
    // A badge number the details cannot hold is a damaged slot: left alone.
    if (badge <= 0 || badge >= BADGE_NUMBERS) continue;
    ApplyMoves(Advancement.Badge[badge], from.BadgeDetail[badge], badge_detail::kMoves);
  }
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (from.TrainingName[i][0])
      Advancement.AddTraining(FieldText(from.TrainingName[i]), FieldText(from.TrainingDate[i]));
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (from.AwardName[i][0])
      Advancement.AddAward(FieldText(from.AwardName[i]), FieldText(from.AwardDate[i]), from.AwardFlag[i]);
  // Has to follow the table, which places the dates it shifts, and to run once only: a second run
  // would shift them again.
  MoveRequirementSlots05(Advancement.RequirementDate);
}

// Requirement slots (dates of ADVANCEMENT::RequirementDate) of the two moves.
struct SLOT_MOVE {
  int Added;  // the slot after the list, which the last date moves into
  int First;  // the first slot that moves; it becomes the new requirement
};
// Distances in bytes divided by the 9 bytes of a date: (7786 - 7336) / 9 = 50 and (7759 - 7336) /
// 9 = 47, then 75 and 73. So dates 47 to 49 move to 48 to 50, and dates 73 and 74 move to 74 and
// 75.
constexpr SLOT_MOVE kSlotMoves[] = {
    {(7786 - 7336) / 9, (7759 - 7336) / 9},
    {(8011 - 7336) / 9, (7993 - 7336) / 9},
};

}  // namespace

// Relation and guardian go out through pointers because FillScout05 keeps them in ScoutData, not
// in the family record.
void CopyRelative05(FAMILY_PERSON* target, int* relation, int* guardian, PERSON05 source) {
  CopyName05(&target->Name, source.Name);
  SplitEmails(target->Email1, FieldText(source.Email));
  ApplyMoves(*target, source, relative::kMoves);
  // Needs the split addresses and the moved EmailReports1, so it comes last: a second address
  // takes over the choice made for the first, and without a second address the flag is 0.
  target->EmailReports2 = target->Email2[0] && target->EmailReports1 ? 1 : 0;
  *relation = source.Relation;
  *guardian = source.Guardian;
}

// The array must reach slot 75, the highest one written, so it needs at least 76 dates.
void MoveRequirementSlots05(char (*dates)[9]) {
  for (const SLOT_MOVE& move : kSlotMoves) {
    // From the top down, so that each date is copied on before its slot is overwritten; going up
    // would repeat the first date in every slot.
    for (int slot = move.Added; slot > move.First; --slot) std::memcpy(dates[slot], dates[slot - 1], 9);
    // A filled last slot means the final date of the old run was set, so the requirement inserted
    // before it reads N/A.
    if (dates[move.Added][0]) CopyText(dates[move.First], 9, "N/A");
  }
}

// With withFamily false, ParentData and the scout's Relation and Guardian entries are left alone.
// That matters when FamilyRecord is -1: ReadScout05 then reads no family, and ParentData05 still
// holds whatever was there before.
void FillScout05(bool withFamily) {
  const SCOUT_DATA05& from = ScoutData05;
  CopyName05(&ScoutData.Name, from.Name);
  SplitEmails(ScoutData.Email1, FieldText(from.Email));
  ApplyMoves(static_cast<SCOUT_DATA&>(ScoutData), from, scout::kMoves);
  // The table moves a level but no date, so a level other than 0 gets the word Complete in place
  // of one. It tests the level just moved and must follow the table.
  if (ScoutData.SwimmingLevel != 0) CopyText(ScoutData.SwimmingDate, "Complete");
  FillPositions();
  FillHistory();

  if (withFamily) {
    const PARENT_DATA05& family = ParentData05;
    int relation = 0, guardian = 0;
    CopyRelative05(&ParentData.Parent[0], &relation, &guardian, family.Relative1);
    ScoutData.Relation[0] = relation;
    ScoutData.Guardian[0] = guardian;
    CopyRelative05(&ParentData.Parent[1], &relation, &guardian, family.Relative2);
    ScoutData.Relation[1] = relation;
    ScoutData.Guardian[1] = guardian;
    CopyRelative05(&ParentData.Alternate, &relation, &guardian, family.Relative3);
    ScoutData.Relation[2] = relation;
    ScoutData.Guardian[2] = guardian;
    ApplyMoves(static_cast<PARENT_DATA&>(ParentData), family, family::kMoves);
  }

  FillAdvancement();
  ApplyMoves(static_cast<VARSITY&>(Varsity), static_cast<const VARSITY05&>(Varsity05), varsity::kMoves);
  ApplyMoves(static_cast<VENTURE&>(Venture), static_cast<const VENTURE05&>(Venture05), venture::kMoves);
  ApplyMoves(static_cast<SEA_SCOUT&>(SeaScout), static_cast<const SEA_SCOUT05&>(SeaScout05), sea_scout::kMoves);
  // Copied as it stands.
  static_assert(sizeof(DUTY_TO_GOD) <= sizeof(DUTY_TO_GOD05));
  // The casts pick the plain record inside each object, so the copy stays out of the rest of the
  // class. The assert keeps it from reading past the end of the 2005 record.
  std::memcpy(static_cast<DUTY_TO_GOD*>(&DutyToGod), static_cast<const DUTY_TO_GOD05*>(&DutyToGod05), sizeof(DUTY_TO_GOD));
  // After the copy, which would otherwise overwrite it with 2005 bytes.
  DutyToGod.Version = 0;
  FillFund05(ScoutFund, ScoutFund05);
  FillOA05(ScoutOA, ScoutOA05);
  FillMOS05(ScoutMOS, ScoutMOS05);
}

// ScoutData05 is read first because its FamilyRecord names the family read at the end. The chain
// stops at the first failure, so the globals may then hold a mix of this scout and the one before.
bool ReadScout05(int r, const CString& folder) {
  if (!ScoutData05.Read(r, folder) || !Advancement05.Read(r, folder) || !Varsity05.Read(r, folder) ||
      !Venture05.Read(r, folder) || !SeaScout05.Read(r, folder) || !DutyToGod05.Read(r, folder) ||
      !ScoutFund05.Read(r, folder) || !ScoutOA05.Read(r, folder) || !ScoutMOS05.Read(r, folder))
    return false;
  // A scout without a family (-1) has no family record to read.
  return ScoutData05.FamilyRecord == -1 || ParentData05.Read(ScoutData05.FamilyRecord, folder);
}

// The family is cleared along with the scout's own records, so a scout without one does not keep
// the last family's data.
void ResetScout05() {
  ResetScoutRecords();
  ParentData.Reset();
}

// The records are written one after another and nothing is undone here, so a failure part way
// leaves the earlier ones written.
bool WriteScout05(int r) {
  if (!ScoutData.Write(r) || !Advancement.Write(r, CString(), true) || !Varsity.Write(r) || !Venture.Write(r) ||
      !SeaScout.Write(r) || !DutyToGod.Write(r) || !ScoutFund.Write(r) || !ScoutOA.Write(r) || !ScoutMOS.Write(r))
    return false;
  const int family = ScoutData.FamilyRecord;
  if (family == -1) return true;
  if (!ParentData.Write(family)) return false;
  // Marked only once the write has succeeded; the range test keeps a bad number from being used as
  // a subscript.
  if (family >= 0 && family < FAMILY_RECORDS) ParentIndex.InUse[family] = 1;
  return true;
}
