/*
 * Turns a 2005 data set into the current format by copying records field by field. Move tables,
 * one namespace to a record type, pair places in an old record with places in a new one. An area
 * function reads the 2005 record from the work folder, resets the current record, applies the
 * table, patches by hand what the table cannot express and writes the result. The records are
 * shared global objects, so an area must write one before filling it again. Convert2005ToCurrent
 * empties the current files, runs the areas in a list headed by the satellite check, and then
 * carries pictures and archive attendance files over.
 */
#include "converter/app/convert2005.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "converter/app/carried_files.h"
#include "converter/app/conversion_areas.h"
#include "converter/app/conversion_report.h"
#include "converter/app/conversion_run.h"
#include "converter/app/convert_scouts05.h"
#include "converter/app/field_moves.h"
#include "converter/app/member_area05.h"
#include "converter/app/record_key05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "library/zel.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

using namespace moves;

// From the 2005 unit's council on the fields lie 20 bytes further on, from
// its photo type on 1,328 bytes further.
namespace unit_info {
using To = UNIT_INFO;
using From = UNIT_INFO05;
// Part takes an offset and a length: the first move fills bytes 4 to 35 counted from
// AnniversaryShown and leaves the four before them to ConvertUnitInfo05, which writes the version
// there. Reserved101176 takes two texts side by side, bytes 0 to 39 from OALodge and 40 to 47 from
// Carried101196. The six FieldLabel rows split by member kind, rows 0 to 2 for scouts and 3 to 5
// for adults, each row holding four labels. PerRow repeats a move of 100 awards for each of the 24
// patrols.
constexpr FIELD_MOVE kMoves[] = {
    Block(Part(TO(AnniversaryShown), 4, 32), FROM(Carried4)),
    Block(Span(TO(LDSUnit), TO(SpecialNeeds)), Span(FROM(Carried36), FROM(SpecialNeedsCode))),
    Block(TO(Patrol), FROM(Patrol)),
    Text(TO(CouncilName), FROM(Council)),
    Text(TO(CouncilNumber), FROM(CouncilNumber)),
    Text(TO(District), FROM(District)),
    Text(TO(County), FROM(County)),
    Text(TO(CharterOrganization), FROM(CharterOrg)),
    Text(TO(OriginalCharterDate), FROM(CharterDate)),
    Text(TO(ExpirationDate), FROM(CharterExpiration)),
    Text(TO(MailRecipient), FROM(MailRecipient)),
    Block(TO(MailAddress), FROM(MailAddress)),
    Block(TO(CharterAddress), FROM(CharterOrgAddress)),
    Block(TO(CharterPhone), FROM(CharterOrgPhone)),
    Text(TO(MeetingPlace), FROM(MeetingPlace)),
    Block(TO(MeetingAddress), FROM(MeetingAddress)),
    Block(TO(MeetingPhone), FROM(MeetingPhone)),
    Text(TO(MeetingTime), FROM(MeetingTime)),
    Text(TO(Website), FROM(Website)),
    Block(TO(Vehicle), Span(FROM(UnitVehicle1), FROM(UnitVehicle2))),
    Text(TO(Remarks), FROM(Remarks)),
    Text(TO(SpecialNeedsDescription), FROM(SpecialNeeds)),
    Texts(TO(UnitAward), FROM(UnitAwardName), 100),
    Texts(TO(UnitAwardDate), FROM(UnitAwardDate), 100),
    Texts(TO(PatrolName), FROM(PatrolName), 24),
    PerRow(Texts(TO(PatrolAward[0]), FROM(PatrolAwardName[0]), 100), TO(PatrolAward), FROM(PatrolAwardName), 24),
    PerRow(Texts(TO(PatrolAwardDate[0]), FROM(PatrolAwardDate[0]), 100), TO(PatrolAwardDate), FROM(PatrolAwardDate),
           24),
    Text(Part(TO(Reserved101176), 0, 40), FROM(OALodge)),
    Text(Part(TO(Reserved101176), 40, 8), FROM(Carried101196)),
    Block(TO(PhotoKind), FROM(PhotoType)),
    Text(TO(City), FROM(LocationCity)),
    Text(TO(State), FROM(LocationState)),
    Text(TO(Zip), FROM(LocationZip)),
    Text(TO(Country), FROM(Country)),
    Text(TO(AreaCode), FROM(LocationAreaCode)),
    Texts(TO(ScoutFieldLabels.Text), FROM(FieldLabel[0]), 4),
    Texts(TO(ScoutFieldLabels.Check), FROM(FieldLabel[1]), 4),
    Texts(TO(ScoutFieldLabels.Button), FROM(FieldLabel[2]), 4),
    Texts(TO(AdultFieldLabels.Text), FROM(FieldLabel[3]), 4),
    Texts(TO(AdultFieldLabels.Check), FROM(FieldLabel[4]), 4),
    Texts(TO(AdultFieldLabels.Button), FROM(FieldLabel[5]), 4),
    Block(Span(TO(USFormat), TO(AdultPhoneType)), FROM(ReportOptions)),
    Block(Span(TO(Reserved102968), Part(TO(Reserved), 0, 40)), FROM(Carried101640)),
};
}  // namespace unit_info

namespace recharter {
using To = RECHARTER_INFO;
using From = RECHARTER_INFO05;
// A Span copies a whole run of neighbouring fields as one block, so the fields between its two
// ends must keep the same order and sizes in both records; inserting a field into either run would
// shift what follows. Only the first nine bytes of Carried142 go to SelectionDate.
constexpr FIELD_MOVE kMoves[] = {
    Block(Span(TO(RegistrationFee), TO(LeaderTrained)), Span(FROM(RegistrationFee), FROM(LeaderTrained))),
    Block(TO(FullBoysLife), FROM(FullBoysLife)),
    Block(Span(TO(QualityUnit), TO(PrintTransmittal)), Span(FROM(QualityUnit), FROM(PrintTransmittal))),
    Text(TO(EffectiveDate), FROM(EffectiveDate)),
    Text(TO(OldExpireDate), FROM(OldExpireDate)),
    Text(TO(NewExpireDate), FROM(NewExpireDate)),
    // The unit number goes to the team and crew numbers as well.
    Text(TO(UnitNumber), FROM(UnitNumber)),
    Text(TO(TeamNumber), FROM(UnitNumber)),
    Text(TO(CrewNumber), FROM(UnitNumber)),
    Text(TO(UnitTerm), FROM(UnitTerm)),
    Text(TO(LastReportEnd), FROM(Carried115)),
    Text(TO(AwardsNeededDate), FROM(Carried124)),
    Text(TO(BoardOfReviewDate), FROM(Carried133)),
    Text(TO(SelectionDate), Part(FROM(Carried142), 0, 9)),
};
}  // namespace recharter

namespace tour_permit {
using To = TOUR_PERMIT;
using From = TOUR_PERMIT05;
// UnitNumber takes three 2005 texts in one field: bytes 0 to 4 the unit number, 5 to 24 Carried187
// and 25 to 54 Carried207, so a reader of the later parts has to start at those offsets.
// TotalMileage is used twice: a 2005 permit of 300 miles gives 300 in each of the ten Miles
// entries and 300 again in TotalMiles.
constexpr FIELD_MOVE kMoves[] = {
    Block(Span(TO(PermitType), TO(Reserved4)), Span(FROM(PermitKind), FROM(Carried4))),
    // The two tour leaders move ahead of the first trained adult.
    Block(TO(TourLeader), FROM(TourLeader1)),
    Block(TO(AssistantLeader), FROM(TourLeader2)),
    Block(TO(TrainedAdult[0]), FROM(TrainedAdult1)),
    Block(Span(TO(TrainedAdult[1]), TO(CPRAdult)), Span(FROM(TrainedAdult2), FROM(CprAdult))),
    // One total mileage into all ten waypoints.
    ToEach(Move::Block, TO(Miles), FROM(TotalMileage), 10),
    Block(Span(TO(TotalMiles), TO(Climbing)), Span(FROM(TotalMileage), FROM(InvolvesClimbing))),
    Blocks(TO(Reservations), FROM(ItineraryReserved), 10),
    Block(TO(Transport), FROM(TravelBy)),
    Text(TO(Level), FROM(UnitTypeWord)),
    Text(Part(TO(UnitNumber), 0, 5), FROM(UnitNumber)),
    Text(Part(TO(UnitNumber), 5, 20), FROM(Carried187)),
    Text(Part(TO(UnitNumber), 25, 30), FROM(Carried207)),
    Text(TO(DepartureDate), FROM(DepartureDate)),
    Text(TO(ReturnDate), FROM(ReturnDate)),
    Text(TO(TripType), FROM(TripType)),
    Texts(TO(TrainingDate[0]), FROM(TrainingDates1), 3),
    Texts(TO(TrainingDate[1]), FROM(TrainingDates2), 3),
    Text(TO(CPRAgency), FROM(CprAgency)),
    Text(TO(CPRDate), FROM(CprDate)),
    Text(TO(Remarks), FROM(Remarks)),
    Texts(TO(WaypointDate), FROM(ItineraryDate), 10),
    Texts(TO(DeparturePoint), FROM(ItineraryFrom), 10),
    Texts(TO(Destination), FROM(ItineraryTo), 10),
    Texts(TO(OvernightStop), FROM(ItineraryOvernight), 10),
    Text(TO(TransportText), FROM(TravelByText)),
    Texts(TO(DriverLast), FROM(DriverLastName), 100),
    Texts(TO(DriverFirst), FROM(DriverFirstName), 100),
    Blocks(TO(DriverPhone), FROM(DriverPhone), 100),
    Blocks(TO(DriverVehicle), FROM(DriverVehicle), 100),
    // A licence longer than the current field loses its end.
    Texts(TO(DriverLicense), FROM(DriverLicense), 100),
    Blocks(TO(Passengers), FROM(DriverPassengers), 100),
};
}  // namespace tour_permit

// The lists copied over the current defaults; awards and scout courses
// widen from 20 to 30 bytes.
namespace user_list {
using To = USER_LISTS;
using From = USER_LIST05;
// Widened lists have to move entry by entry, because the entries no longer line up: entry 3 of an
// award list starts at byte 60 in the 2005 list and at byte 90 in the current one. Training name,
// code and years are parallel lists, so the three moves must keep the same count. Positions,
// activity types and fundraisers have no move here; ConvertUserList05 adds them one at a time.
constexpr FIELD_MOVE kMoves[] = {
    Texts(TO(POCCategory), FROM(POCCategory), 20),
    Texts(TO(POCSkill), FROM(POCSkill), 100),
    Texts(TO(AdultAward), FROM(AdultAward), 100),
    Texts(TO(TrainingName), FROM(TrainingName), 300),
    Texts(TO(TrainingCode), FROM(TrainingCode), 300),
    Blocks(TO(TrainingYears), FROM(TrainingValidity), 300),
    Texts(TO(ScoutAward), FROM(ScoutAward), 100),
    Texts(TO(ScoutTraining), FROM(ScoutTraining), 100),
    Texts(TO(ActivityLevel), FROM(ActivityLevel), 30),
};
}  // namespace user_list

namespace fundraiser {
using To = FUNDRAISER_DEFINITION;
using From = FUNDRAISER05;
// Item, Wholesale and Retail are parallel lists: product n keeps its number in all three, so a
// changed count must be changed in the three moves together.
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(Name), FROM(Name)),
    Texts(TO(Item), FROM(ProductName), 24),
    Blocks(TO(Wholesale), FROM(WholesalePrice), 24),
    Blocks(TO(Retail), FROM(RetailPrice), 24),
    Block(Span(TO(WholesalePricing), TO(AllowReturns)), Span(FROM(WholesalePricing), FROM(AllowReturns))),
};
}  // namespace fundraiser

namespace activity {
using To = ACTIVITY_TABLE;
using From = ACTIVITY05;
// Order is used from entry 1, so entry 0 is skipped on both sides. Count and Order arrive as the
// 2005 table had them and are only provisional, since KeepListedActivities rebuilds both. Start
// and end times are missing here because the current table keeps them as one text with AM or PM,
// which ApplyTimes puts together.
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(Count), FROM(Count)),
    Blocks(EntriesFrom(TO(Order), 1), EntriesFrom(FROM(Order), 1), ACTIVITIES05),
    Texts(TO(Level), FROM(Level), ACTIVITIES05),
    Texts(TO(Type), FROM(Type), ACTIVITIES05),
    Texts(TO(Date), FROM(Date), ACTIVITIES05),
    Texts(TO(Location), FROM(Location), ACTIVITIES05),
    Texts(TO(Remarks), FROM(Remarks), ACTIVITIES05),
    Blocks(TO(Amount), FROM(Amount), ACTIVITIES05),
    Blocks(TO(OnCalendar), FROM(OnCalendar), ACTIVITIES05),
    Blocks(TO(CabinCamp), FROM(CabinCamp), ACTIVITIES05),
    Blocks(TO(SummerCamp), FROM(SummerCamp), ACTIVITIES05),
    Blocks(TO(Credit), FROM(RankCredit), ACTIVITIES05),
    Blocks(TO(Backpacking), FROM(Backpacking), ACTIVITIES05),
    Blocks(TO(AttendancePercent), FROM(AttendPercent), ACTIVITIES05),
};
}  // namespace activity

// The scouts' part of each list; the third category list is not carried.
namespace totals {
using To = ACTIVITY_TOTALS;
using From = ACTIVITY_TOTALS05;
// The numbers of Carried72000 do not follow the order of the current fields: list 1 holds the
// summer camp nights and list 2 the cabin nights. The adult lists are moved with a count of
// SCOUTS05, the length of a 2005 list, so that copying stops at the end of the old list; later
// adult places keep their reset value.
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(ScoutPrior), FROM(CategoryTotals1)),
    Blocks(TO(AdultPrior), FROM(CategoryTotals2), SCOUTS05),
    Block(TO(PriorCabinNights), FROM(Carried72000[0])),
    Block(TO(SummerCampNights), FROM(Carried72000[1])),
    Block(TO(CabinNights), FROM(Carried72000[2])),
    Block(TO(ServiceTowardRank), FROM(Carried72000[3])),
    Block(TO(CreditedActivities), FROM(Carried72000[4])),
    Block(TO(CreditedCampouts), FROM(Carried72000[5])),
    Block(TO(SummerCamps), FROM(Carried72000[6])),
    Blocks(TO(AdultSummerCamps), FROM(Carried72000[7]), SCOUTS05),
    Block(TO(HikingTotal), FROM(Carried72000[9])),
    Block(TO(CampingTotal), FROM(Carried72000[10])),
    Block(TO(ServiceTotal), FROM(Carried72000[11])),
    Texts(TO(Category), FROM(Category), 24),
    Texts(TO(SecondClassDate), FROM(Carried84240), SCOUTS05),
    Texts(TO(FirstClassDate), FROM(Carried86490), SCOUTS05),
    Texts(TO(ServiceDate), FROM(Carried88740), SCOUTS05),
};
}  // namespace totals

// Joins each 2005 time and its morning flag into the current text. An empty time is not copied, so
// the slot keeps the value from Activity.Reset. The loop runs to ACTIVITY_SLOTS, and the 2005
// arrays must therefore have at least that many entries. It has to run before
// KeepListedActivities, which counts a time as content.
void ApplyTimes(const ACTIVITY05& old, CActivity& activity) {
  for (int j = 0; j < ACTIVITY_SLOTS; ++j) {
    const CString start = ActivityTime05(old.StartTime[j], sizeof old.StartTime[j], old.StartAM[j]);
    if (!start.IsEmpty()) CopyText(activity.StartTime[j], start);
    const CString end = ActivityTime05(old.EndTime[j], sizeof old.EndTime[j], old.EndAM[j]);
    if (!end.IsEmpty()) CopyText(activity.EndTime[j], end);
  }
}

// The activities' record numbers in the 2005 order, each once.
std::vector<int> ActivityRecords(const ACTIVITY05& old) {
  // Duplicates are still in this list; KeepListedActivities drops them.
  std::vector<int> records;
  // The count comes from the file and bounds the reads of Order below, so it is forced into 0 to
  // ACTIVITIES05: a stored -3 becomes 0 and lists nothing.
  const int count = old.Count < 0 ? 0 : old.Count > ACTIVITIES05 ? ACTIVITIES05 : old.Count;
  for (int p = 1; p <= count; ++p) {
    const int record = old.Order[p];
    // Numbers outside the slots are dropped here because KeepListedActivities uses each record
    // number as an index without checking it again.
    if (CActivity::ValidSlot(record)) records.push_back(record);
  }
  return records;
}

// The table lists the activities of the 2005 order that hold some text, in
// that order; every other place is free and empty, as a removed activity
// leaves it, whatever the 2005 table held there (free places out of order,
// an activity left off the list), so that the main program's start takes the
// table as it is. A listed activity without any text is left off with a line
// in the conversion report. The listed record numbers.
std::vector<int> KeepListedActivities(const std::vector<int>& records) {
  // Indexed by record number, not by position in the order. It serves twice: first as "already
  // met", then, after being cleared, as "already in the new order".
  std::vector<bool> placed(ACTIVITY_SLOTS, false);
  std::vector<int> listed;
  for (const int record : records) {
    if (placed[static_cast<size_t>(record)]) continue;
    // Marked before the content test, so a record without content that is listed twice gets one
    // report line, not two.
    placed[static_cast<size_t>(record)] = true;
    // Looks at the current table, not the 2005 one, so the moves and ApplyTimes must already have
    // filled Activity.
    if (ActivityHoldsEntry(Activity, record)) {
      listed.push_back(record);
      continue;
    }
    CString line;
    line.Format("Activity record %d has no date, type, location, remarks or time; it was left out.", record);
    AddToConversionReport(line);
  }
  // Every place in the order, the listed first; the rest are then taken out
  // from the end, each emptied, and stay in ascending order.
  int position = 0;
  // Positions count from 1, hence the increment before the store; position then holds the last
  // place used, and the loop over the free slots continues from there.
  for (const int record : listed) Activity.Order[++position] = record;
  // Records left out for lack of content are still marked from the first pass. Without clearing,
  // they would be missing from the new order, which has to name every slot once.
  std::fill(placed.begin(), placed.end(), false);
  for (const int record : listed) placed[static_cast<size_t>(record)] = true;
  // With records 5 and 2 listed, the order now reads 5, 2, 0, 1, 3, 4, 6 and so on.
  for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot)
    if (!placed[static_cast<size_t>(slot)]) Activity.Order[++position] = slot;
  // The table is declared full for the moment, so that the removals below find every position in
  // use.
  Activity.Count = ACTIVITY_SLOTS;
  // Remove is given a position, not a record number. With two listed activities it runs from
  // ACTIVITY_SLOTS down to 3, and working from the end keeps positions 1 and 2 out of its way.
  for (int last = ACTIVITY_SLOTS; last > static_cast<int>(listed.size()); --last) Activity.Remove(last, true);
  return listed;
}

}  // namespace

// The size is passed along because the text is read from a fixed-width record field. An empty text
// returns early, otherwise an activity without a time would show a bare "PM". Any nonzero flag
// means morning: "7:30" with 0 gives "7:30 PM".
CString ActivityTime05(const char* time, int size, int morning) {
  const CString text = FieldText(time, static_cast<size_t>(size));
  if (text.IsEmpty()) return text;
  CString result;
  result.Format("%s %s", text.GetString(), morning != 0 ? "AM" : "PM");
  return result;
}

// One nonzero entry in Satellite is enough to refuse the set. A failed read returns before status
// is touched, so the run can tell an unreadable file from a refusal.
bool CheckSatellites(const CString& folder, int& status) {
  if (!DBAccess05.Read(folder)) return false;
  for (const int32_t given : DBAccess05.Satellite)
    if (given != 0)
      return RefuseSet("Data cannot be converted while any satellites are currently distributed. You should merge "
                       "all of your Satellite data through the File>Database Management dialog in Quorvane 2005 "
                       "before converting your data to the new file formats.",
                       status);
  return true;
}

// The order matters: Reset gives the fields without a move a defined value, the moves follow, and
// the version is written last so that neither step can replace it.
bool ConvertUnitInfo05(const CString& folder) {
  if (!UnitInfo05.Read(folder)) return false;
  UnitInfo.Reset();
  ApplyMoves(static_cast<UNIT_INFO&>(UnitInfo), static_cast<const UNIT_INFO05&>(UnitInfo05), unit_info::kMoves);
  // The record's format version.
  const int32_t version = 1;
  // The cast selects the record part of the object, so the version lands in the first four bytes
  // of the record that is written, wherever that part lies within UnitInfo.
  std::memcpy(static_cast<UNIT_INFO*>(&UnitInfo), &version, sizeof version);
  return UnitInfo.Write();
}

// Covers three records in one area. All three are read before the first is changed, so an
// unreadable permit leaves the current recharter and access records as they were.
bool ConvertRecharterInfo05(const CString& folder) {
  if (!RecharterInfo05.Read(folder) || !DBAccess05.Read(folder) || !TourPermit05.Read(folder)) return false;
  RecharterInfo.Reset();
  ApplyMoves(static_cast<RECHARTER_INFO&>(RecharterInfo), static_cast<const RECHARTER_INFO05&>(RecharterInfo05),
               recharter::kMoves);
  // Passwords stay scrambled with the same key, rights stay as they were.
  static_assert(sizeof(DB_ACCESS_RECORD) == sizeof(DB_ACCESS05));
  // The access record needs no reset, since the copy replaces all of it. It relies on both layouts
  // being the same; the assertion checks only the size, so reordered fields of equal size would go
  // unnoticed.
  std::memcpy(static_cast<DB_ACCESS_RECORD*>(&DBAccess), static_cast<const DB_ACCESS05*>(&DBAccess05),
              sizeof(DB_ACCESS_RECORD));
  TourPermit.Reset();
  ApplyMoves(static_cast<TOUR_PERMIT&>(TourPermit), static_cast<const TOUR_PERMIT05&>(TourPermit05),
               tour_permit::kMoves);
  // The writes stop at the first failure: if the recharter record cannot be written, the access
  // record and the tour permit are not attempted.
  return RecharterInfo.Write() && DBAccess.Write() && TourPermit.Write();
}

// Reset comes first because the lists start from the current defaults; the moves overwrite some of
// them, and the loops then add the user's own entries.
bool ConvertUserList05(const CString& folder) {
  if (!UserList05.Read(folder)) return false;
  const USER_LIST05& old = UserList05;
  UserList.Reset();
  ApplyMoves(static_cast<USER_LISTS&>(UserList), old, user_list::kMoves);
  // Entries up to 40 are the system's own in both editions.
  for (int entry = 41; entry < POSITIONS05; ++entry)
    UserList.AddAdultPosition(FieldText(old.AdultPosition[entry]), false);
  // The credit is taken from the same entry as the name, so the two stay together even if the
  // position ends up at another number in the current list.
  for (int entry = 41; entry < POSITIONS05; ++entry)
    UserList.AddScoutPosition(FieldText(old.ScoutPosition[entry]), old.ScoutPositionCredit[entry], false);
  for (int type = 0; type < ACTIVITY_TYPES05; ++type)
    UserList.AddActivityType(FieldText(old.ActivityType[type]), FieldText(old.ActivityUnit[type]),
                             old.ActivityColor[type], old.ActivityGoal[type], old.ActivityCredit[type]);
  // A definition keeps its number n, and an unnamed one is skipped, leaving the reset definition
  // in that place rather than closing the gap.
  for (int n = 0; n < FUNDRAISERS05; ++n)
    if (old.Fundraisers[n].Name[0] != '\0')
      ApplyMoves(UserList.FundraiserDefinition[n], old.Fundraisers[n], fundraiser::kMoves);
  return UserList.Write();
}

// The steps build on each other: the moves and ApplyTimes fill the table, KeepListedActivities
// decides from it which records count, and descriptions and attendance are then converted for
// those records alone. A failed read or write among them returns before the table is written.
bool ConvertActivities05(const CString& folder) {
  if (!Activity05.Read(folder) || !ActivityTotals05.Read(folder)) return false;
  const ACTIVITY05& old = Activity05;
  Activity.Reset();
  ApplyMoves(static_cast<ACTIVITY_TABLE&>(Activity), old, activity::kMoves);
  ApplyTimes(old, Activity);
  ActivityTotals.Reset();
  ApplyMoves(static_cast<ACTIVITY_TOTALS&>(ActivityTotals), static_cast<const ACTIVITY_TOTALS05&>(ActivityTotals05),
               totals::kMoves);

  const std::vector<int> records = KeepListedActivities(ActivityRecords(old));
  CSeenRecords05 seen;
  for (const int record : records) {
    if (!ActivityDesc05.Read(record, folder)) return false;
    // Marks the record as filled, which keeps the blanking pass further down from overwriting its
    // description and attendance.
    seen.Mark(record);
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, FieldText(ActivityDesc05.Description));
    if (!ActivityDesc.Write(record)) return false;
  }
  for (const int record : records) {
    if (!Attend05.Read(record, folder)) return false;
    static_assert(sizeof(ATTEND_RECORD) == sizeof(ATTEND05));
    // Attendance has the same layout in both editions and is copied whole, so no reset is needed
    // between records.
    std::memcpy(static_cast<ATTEND_RECORD*>(&Attend), static_cast<const ATTEND05*>(&Attend05), sizeof(ATTEND05));
    if (!Attend.Write(record)) return false;
  }
  // Records that are not listed, including those left out for lack of content, get an empty
  // description and empty attendance, so a slot reused later does not start with old data. Results
  // of these writes are not checked.
  seen.ForEachUnseen([](int record) {
    ActivityDesc.Reset();
    Attend.Reset();
    ActivityDesc.Write(record);
    Attend.Write(record);
  });
  return Activity.Write() && ActivityTotals.Write();
}

namespace {

// Every current file, emptied in this order before the areas fill them.
void CreateCurrentFiles() {
  ScoutIndex.Create();
  ScoutData.Create();
  Advancement.Create();
  Varsity.Create();
  Venture.Create();
  SeaScout.Create();
  DutyToGod.Create();
  EagleHonorRoll.Create();
  ScoutFund.Create();
  ScoutOA.Create();
  ScoutMOS.Create();
  ParentIndex.Create();
  ParentData.Create();
  AdultIndex.Create();
  AdultData.Create();
  AdultFund.Create();
  AdultOA.Create();
  AdultMOS.Create();
  POCIndex.Create();
  POCData.Create();
  MBCIndex.Create();
  MBCData.Create();
  Activity.Create();
  ActivityDesc.Create();
  Attend.Create();
  ActivityTotals.Create();
  UnitInfo.Create();
  RecharterInfo.Create();
  TourPermit.Create();
  DBAccess.Create();
  UserList.Create();
}

// A failed area that the user passed over must not keep the later ones from
// reading and writing.
ConversionArea Area(const char* name, std::function<bool()> run) {
  // The flag is cleared inside the wrapper, right before each area, because any area may set it
  // again; clearing it once ahead of the list would help only the first. The wrapper owns the
  // function by move, so it stays valid after Area returns.
  return {name, [run = std::move(run)] {
            DataFilesDamaged = false;
            return run();
          }};
}

}  // namespace

bool Convert2005ToCurrent(CString folder, int& status, CProgressBar* bar) {
  // Held by a local object until the function returns, so it spans creating the files, all areas
  // and the carried files.
  const CRecordKeyLoan key;
  // Happens before the satellite check, so the current files of this set must hold nothing worth
  // keeping when the function is called.
  CreateCurrentFiles();
  if (bar) bar->Increment(1);
  // The lambdas hold folder and status by reference, which works because the list is used up
  // within this call. The bar's eleven steps are one above, one for each of the nine areas and one
  // at the end.
  const std::vector<ConversionArea> areas{
      Area("", [&] { return CheckSatellites(folder, status); }),
      Area("Unit General Information", [&] { return ConvertUnitInfo05(folder); }),
      Area("Recharter Info", [&] { return ConvertRecharterInfo05(folder); }),
      Area("User List\n\tActivity Totals", [&] { return ConvertUserList05(folder); }),
      Area("Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", [&] { return ConvertScouts05(folder); }),
      Area("Adult Data\n\tAdult O/A", [&] { return ConvertAdults05(folder); }),
      Area("Merit Badge Counselors", [&] { return ConvertCounselors05(folder); }),
      Area("Points of Contact", [&] { return ConvertContacts05(folder); }),
      Area("Activities/Attendance", [&] { return ConvertActivities05(folder); }),
  };
  const bool result = RunConversionAreas(areas, status, bar, kCaption2005);
  // A stopped run leaves without carrying files or the last bar step. A failed area that was
  // passed over does not stop here: pictures are still carried, and the caller gets false from
  // result.
  if (status == -1) return false;
  CarryPictures(folder);
  // An archive's per-member attendance files, unchanged under their new names.
  if (FileSet == 2) CarryAttendanceFiles(folder, ".qv3a", ".qv4a", 500);
  if (bar) bar->Increment(1);
  return result;
}
