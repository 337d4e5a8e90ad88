/*
 * Turns a Kestrane data set in the work folder into a 2005 one. ConvertKETo2005 creates the 2005
 * files, runs a list of areas headed by the master system check, and then carries pictures and
 * archive attendance files over. An area reads the Kestrane record into a shared global object,
 * applies a move table to the matching global 2005 record, fills in by hand what the table leaves
 * out, and writes it. The unit, recharter, user list and activity records are not reset before
 * their moves, so a field without a move keeps what it held when the area began.
 */
#include "converter/app/convertKE.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "converter/app/carried_files.h"
#include "converter/app/conversion_areas.h"
#include "converter/app/field_moves.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/zel.h"
#include "program/records/record_text.h"

namespace {

using namespace moves;

// Has to run before the areas, which write single records into these files. The result is true
// whatever the calls return.
bool CreateFiles05() {
  // Results are not used: a file the set lacks is passed over by DataFile.
  ScoutIndex05.Create();
  ScoutData05.Create();
  Advancement05.Create();
  Varsity05.Create();
  Venture05.Create();
  SeaScout05.Create();
  DutyToGod05.Create();
  EagleHonorRoll05.Create();
  ScoutFund05.Create();
  ScoutOA05.Create();
  ScoutMOS05.Create();
  ParentIndex05.Create();
  ParentData05.Create();
  AdultIndex05.Create();
  AdultData05.Create();
  AdultFund05.Create();
  AdultOA05.Create();
  AdultMOS05.Create();
  POCIndex05.Create();
  POCData05.Create();
  MBCIndex05.Create();
  MBCData05.Create();
  Activity05.Create();
  ActivityDesc05.Create();
  Attend05.Create();
  ActivityTotals05.Create();
  UnitInfo05.Create();
  RecharterInfo05.Create();
  TourPermit05.Create();
  DBAccess05.Create();
  UserList05.Create();
  return true;
}

namespace unit_info {
using To = UNIT_INFO05;
using From = UNIT_INFO_KE;
// The Kestrane lists are shorter than the 2005 ones: 20 unit awards fill the first 20 places, and
// for each of the 24 patrols ten awards fill places 0 to 9 of that patrol's row, so rows must be
// stepped separately on each side. Rows 2 and 5 of FieldLabel have no Kestrane source. The unit's
// vehicle is missing here because its fields need their own table; ConvertUnitInfoKE handles it.
constexpr FIELD_MOVE kUnitInfoMap[] = {
    Block(TO(Carried4), FROM(Carried0)),
    Block(TO(Carried36), FROM(Carried32)),
    Block(TO(UnitType), FROM(UnitType)),
    Block(TO(MeetingDay), FROM(MeetingDay)),
    Block(TO(MeetingFrequency), FROM(MeetingFrequency)),
    Block(TO(SpecialNeedsCode), FROM(SpecialNeedsCode)),
    Block(TO(Patrol), FROM(Patrol)),
    Text(TO(Council), FROM(Council)),
    Text(TO(CouncilNumber), FROM(CouncilNumber)),
    Text(TO(District), FROM(District)),
    Text(TO(County), FROM(County)),
    Text(TO(CharterOrg), FROM(CharterOrg)),
    Text(TO(CharterDate), FROM(CharterDate)),
    Text(TO(CharterExpiration), FROM(CharterExpiration)),
    Text(TO(MailRecipient), FROM(MailRecipient)),
    Block(TO(MailAddress), FROM(MailAddress)),
    Block(TO(CharterOrgAddress), FROM(CharterOrgAddress)),
    Block(TO(CharterOrgPhone), FROM(CharterOrgPhone)),
    Text(TO(MeetingPlace), FROM(MeetingPlace)),
    Block(TO(MeetingAddress), FROM(MeetingAddress)),
    Block(TO(MeetingPhone), FROM(MeetingPhone)),
    Text(TO(MeetingTime), FROM(MeetingTime)),
    Text(TO(Website), FROM(Website)),
    Text(TO(Remarks), FROM(Remarks)),
    Text(TO(SpecialNeeds), FROM(SpecialNeeds)),
    Texts(TO(UnitAwardName), FROM(UnitAwardName), 20),
    Blocks(TO(UnitAwardDate), FROM(UnitAwardDate), 20),
    Texts(TO(PatrolName), FROM(PatrolName), 24),
    // Ten award entries a patrol here; the 2005 record has room for 100.
    PerRow(Texts(TO(PatrolAwardName[0]), FROM(PatrolAwardName[0]), 10), TO(PatrolAwardName), FROM(PatrolAwardName), 24),
    PerRow(Blocks(TO(PatrolAwardDate[0]), FROM(PatrolAwardDate[0]), 10), TO(PatrolAwardDate), FROM(PatrolAwardDate),
           24),
    Text(TO(OALodge), FROM(OALodge)),
    Text(TO(Carried101196), FROM(Carried11160)),
    Text(TO(LocationCity), FROM(LocationCity)),
    Text(TO(LocationState), FROM(LocationState)),
    Text(TO(LocationZip), FROM(LocationZip)),
    Text(TO(Country), FROM(Country)),
    Text(TO(LocationAreaCode), FROM(LocationAreaCode)),
    Texts(TO(FieldLabel[0]), FROM(AdultFieldLabel), 4),
    Texts(TO(FieldLabel[1]), FROM(Carried11270), 4),
    Texts(TO(FieldLabel[3]), FROM(ScoutFieldLabel), 4),
    Texts(TO(FieldLabel[4]), FROM(Carried11390), 4),
    Block(TO(ReportOptions), FROM(ReportOptions)),
    Block(TO(PhotoType), FROM(PhotoType)),
};
}  // namespace unit_info

namespace recharter {
using To = RECHARTER_INFO05;
using From = RECHARTER_INFO_KE;
// The block of sixteen ends at the third element of Carried52, and the four elements after it go
// to separate 2005 fields, so their indexes 3 to 6 must stay in step with the end of the block. No
// move fills Carried142, from which the step to the current format takes its SelectionDate.
constexpr FIELD_MOVE kRecharterMap[] = {
    // The sixteen fees and counts.
    Block(Span(TO(RegistrationFee), TO(LeaderTrained)), Span(FROM(RegistrationFee), FROM(Carried52[2]))),
    Block(TO(FullBoysLife), FROM(Carried52[3])),
    Block(TO(QualityUnit), FROM(Carried52[4])),
    Block(TO(BulkBoysLife), FROM(Carried52[5])),
    Block(TO(PrintTransmittal), FROM(Carried52[6])),
    Text(TO(EffectiveDate), FROM(Carried81)),
    Text(TO(OldExpireDate), FROM(Carried90)),
    Text(TO(NewExpireDate), FROM(Carried99)),
    Text(TO(UnitNumber), FROM(Carried108)),
    Text(TO(UnitTerm), FROM(Carried113)),
    Text(TO(Carried115), FROM(Carried116)),
    Text(TO(Carried124), FROM(Carried125)),
    Text(TO(Carried133), FROM(Carried134)),
};
}  // namespace recharter

namespace vehicle {
using To = VEHICLE;
using From = VEHICLE_KE;
// The Kestrane vehicle's fields lie in another order; each goes where the
// 2005 edition's own conversion put it.
constexpr FIELD_MOVE kVehicleMap[] = {
    Block(TO(SeatBelts), FROM(Year)),
    Text(TO(Year), FROM(SeatBelts)),
    Text(TO(Make), FROM(Make)),
    Text(TO(Model), FROM(Model)),
    Text(TO(License), FROM(License)),
    Text(TO(PerPerson), FROM(PerPerson)),
    Text(TO(PerAccident), FROM(PerAccident)),
    Text(TO(Property), FROM(Property)),
};
}  // namespace vehicle

namespace user_list {
using To = USER_LIST05;
using From = USER_LIST_KE;
// With the shift by one, Kestrane category 1 becomes 2005 category 0 and category 20 becomes 19;
// Kestrane entry 0 is not carried. Positions, activity types and fundraisers are not in the table,
// as ConvertUserListKE adds only those that have a name.
constexpr FIELD_MOVE kUserListMap[] = {
    // The Kestrane categories count from 1, the 2005 ones from 0.
    Texts(TO(POCCategory), EntriesFrom(FROM(POCCategory), 1), 20),
    Texts(TO(AdultAward), FROM(AdultAward), 40),
    Texts(TO(ScoutAward), FROM(ScoutAward), 40),
    Texts(TO(ScoutTraining), FROM(ScoutCourse), 20),
};
}  // namespace user_list

namespace fundraiser {
using To = FUNDRAISER05;
using From = FUNDRAISER_DEF_KE;
// Twelve Kestrane products fill the first twelve of the 24 places a 2005 definition has. Name,
// cost and price are parallel lists, so the three counts belong together.
constexpr FIELD_MOVE kFundraiserMap[] = {
    Text(TO(Name), FROM(Name)),
    Texts(TO(ProductName), FROM(Product), 12),
    Blocks(TO(WholesalePrice), FROM(ProductCost), 12),
    Blocks(TO(RetailPrice), FROM(ProductPrice), 12),
    Block(TO(WholesalePricing), FROM(IsDefault)),
    Block(TO(AllowReturns), FROM(Carried376)),
};
}  // namespace fundraiser

namespace activity_map {
using To = ACTIVITY05;
using From = ACTIVITY_KE;
// Level, the start and end times and the attendance percent have no move: ConvertActivitiesKE
// works them out from a level number, a single time text and the attendance records. Order is
// copied from entry 1, the first place in use.
constexpr FIELD_MOVE kActivityMap[] = {
    Block(TO(Count), FROM(Count)),
    Blocks(EntriesFrom(TO(Order), 1), EntriesFrom(FROM(Order), 1), ACTIVITIES_KE),
    Texts(TO(Type), FROM(Type), ACTIVITIES_KE),
    Blocks(TO(Date), FROM(Date), ACTIVITIES_KE),
    Texts(TO(Location), FROM(Location), ACTIVITIES_KE),
    Texts(TO(Remarks), FROM(Remarks), ACTIVITIES_KE),
    Blocks(TO(Amount), FROM(Amount), ACTIVITIES_KE),
    Blocks(TO(OnCalendar), FROM(OnCalendar), ACTIVITIES_KE),
    Blocks(TO(CabinCamp), FROM(CabinCamp), ACTIVITIES_KE),
    Blocks(TO(SummerCamp), FROM(SummerCamp), ACTIVITIES_KE),
    Blocks(TO(RankCredit), FROM(RankCredit), ACTIVITIES_KE),
};
}  // namespace activity_map

namespace totals {
using To = ACTIVITY_TOTALS05;
using From = ACTIVITY_TOTALS_KE;
// Per member the Kestrane edition's 15 categories fill the first 15 of 24.
constexpr FIELD_MOVE kTotalsMap[] = {
    PerRow(Blocks(TO(CategoryTotals1[0]), FROM(ScoutTotals[0]), CATEGORIES_KE), TO(CategoryTotals1), FROM(ScoutTotals),
           SCOUTS_KE),
    PerRow(Blocks(TO(CategoryTotals2[0]), FROM(AdultTotals[0]), CATEGORIES_KE), TO(CategoryTotals2), FROM(AdultTotals),
           ADULTS_KE),
    Block(TO(Carried72000[0]), FROM(Carried30000[0])),
    Block(TO(Carried72000[2]), FROM(Carried30000[1])),
    Block(TO(Carried72000[1]), FROM(Carried30000[2])),
    Block(TO(Carried72000[3]), FROM(Carried30000[3])),
    Block(TO(Carried72000[4]), FROM(Carried30000[4])),
    Block(TO(Carried72000[5]), FROM(Carried30000[5])),
    Block(TO(Carried72000[9]), FROM(Carried30000[6])),
    Block(TO(Carried72000[10]), FROM(Carried30000[7])),
    Block(TO(Carried72000[11]), FROM(Carried30000[8])),
    Texts(TO(Category), FROM(TypeName), CATEGORIES_KE),
    Block(TO(Carried84240), FROM(Carried39150[0])),
    Block(TO(Carried86490), FROM(Carried39150[1])),
    Block(TO(Carried88740), FROM(Carried39150[2])),
};
}  // namespace totals

}  // namespace

// Takes the source by value, so the caller's record cannot be changed through it.
void ConvertVehicleKE(VEHICLE& target, VEHICLE_KE source) { ApplyMoves(target, source, vehicle::kVehicleMap); }

// The master system check stands first in the list so that an unsuitable set is refused ahead of
// the real areas. The lambdas refer to folder and status, which outlive the list.
bool ConvertKETo2005(CString folder, int& status, CProgressBar* progress) {
  CreateFiles05();
  if (progress) progress->Increment(1);
  const std::vector<ConversionArea> areas = {
      {"", [&] { return CheckMasterSystemKE(folder, status); }},
      {"Unit General Information", [&] { return ConvertUnitInfoKE(folder); }},
      {"Recharter Info", [&] { return ConvertRecharterInfoKE(folder); }},
      {"User List\n\tActivity Totals", [&] { return ConvertUserListKE(folder); }},
      {"Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", [&] { return ConvertScoutsKE(folder); }},
      {"Adult Data\n\tAdult O/A", [&] { return ConvertAdultsKE(folder); }},
      {"Merit Badge Counselors", [&] { return ConvertCounselorsKE(folder); }},
      {"Points of Contact", [&] { return ConvertContactsKE(folder); }},
      {"Activities/Attendance", [&] { return ConvertActivitiesKE(folder); }},
  };
  const bool result = RunConversionAreas(areas, status, progress, kCaptionKE);
  // A refused or stopped run ends here without carrying any files. With a failed area that was
  // passed over, the function goes on, carries the pictures and still returns false through
  // result.
  if (status == -1) return false;
  CarryPictures(folder);
  // An archive keeps each member's attendance history in a file of its own;
  // the Kestrane edition gave adults as many slots as scouts.
  if (FileSet == 2) CarryAttendanceFiles(folder, ".qv2a", ".qv3a", kScoutSlots);
  if (progress) progress->Increment(1);
  return result;
}

// Accepts only a master system with no satellite open. A failed read returns false without
// touching status, which keeps a damaged file apart from a refusal.
bool CheckMasterSystemKE(const CString& folder, int& status) {
  // An archive holds neither record: the reset ones describe a merged master.
  ProfileListKE.Reset();
  ProfileKE.Reset();
  if (!ProfileListKE.Read(folder) || !ProfileKE.Read(folder)) return false;
  // A single nonzero entry means that some satellite is still out and the set is not merged.
  const bool merged = std::all_of(std::begin(ProfileListKE.SatelliteOpen), std::end(ProfileListKE.SatelliteOpen),
                                  [](int32_t open) { return open == 0; });
  if (ProfileKE.IsMaster != 0 && merged) return true;
  return RefuseSet(kMasterSystemOnly, status);
}

// The 2005 record has room for two vehicles and the Kestrane one for a single vehicle, so only
// UnitVehicle1 is filled. The version is set after the moves.
bool ConvertUnitInfoKE(const CString& folder) {
  if (!UnitInfoKE.Read(folder)) return false;
  UNIT_INFO05& unit = UnitInfo05;
  ApplyMoves(unit, static_cast<const UNIT_INFO_KE&>(UnitInfoKE), unit_info::kUnitInfoMap);
  ConvertVehicleKE(unit.UnitVehicle1, UnitInfoKE.UnitVehicle);
  unit.Carried0 = 1;  // the record's version
  return UnitInfo05.Write();
}

// Only the recharter record is converted in this area; it does not touch the 2005 tour permit or
// access record, which ConvertRecharterInfo05 reads alongside it.
bool ConvertRecharterInfoKE(const CString& folder) {
  if (!RecharterInfoKE.Read(folder)) return false;
  ApplyMoves(static_cast<RECHARTER_INFO05&>(RecharterInfo05), static_cast<const RECHARTER_INFO_KE&>(RecharterInfoKE),
               recharter::kRecharterMap);
  return RecharterInfo05.Write();
}

bool ConvertUserListKE(const CString& folder) {
  if (!UserListKE.Read(folder)) return false;
  ApplyMoves(static_cast<USER_LIST05&>(UserList05), static_cast<const USER_LIST_KE&>(UserListKE),
               user_list::kUserListMap);
  // Adult and scout positions share the entry number in this loop but are tested separately, as
  // one list may have a name where the other is blank. The scout credit comes from the same entry
  // as its name.
  for (int entry = FIRST_USER_POSITION_KE; entry < LIST_POSITIONS_KE; ++entry) {
    const CString adult = FieldText(UserListKE.AdultPosition[entry]);
    if (!adult.IsEmpty()) CUserList05::AddAdultPosition(adult, false);
    const CString scout = FieldText(UserListKE.ScoutPosition[entry]);
    if (!scout.IsEmpty()) CUserList05::AddScoutPosition(scout, UserListKE.ScoutPositionCredit[entry], false);
  }
  // Types 0 to 2 are the built-in ones both editions share.
  for (int type = 3; type < CATEGORIES_KE; ++type) {
    const CString name = FieldText(UserListKE.ActivityType[type]);
    if (name.IsEmpty()) continue;
    // The two zeros stand where the Kestrane list has nothing to give; name, unit and credit are
    // taken from the same type number.
    UserList05.AddActivityType(name, FieldText(UserListKE.ActivityUnit[type]), 0, 0, UserListKE.ActivityCredit[type]);
  }
  // Definition i keeps its number in the 2005 list, and unnamed ones are passed over without
  // closing the gap.
  for (int i = 0; i < 10; ++i) {
    const FUNDRAISER_DEF_KE& from = UserListKE.FundraiserDef[i];
    if (!from.Name[0]) continue;
    ApplyMoves(UserList05.Fundraisers[i], from, fundraiser::kFundraiserMap);
  }
  return UserList05.Write();
}

// Works in stages: the table and its times first, then the totals, then a description and an
// attendance record for each listed activity. Activity05 is written last because the attendance
// loop still puts percentages into it.
bool ConvertActivitiesKE(const CString& folder) {
  if (!ActivityKE.Read(folder) || !ActivityTotalsKE.Read(folder)) return false;
  ACTIVITY05& activity = Activity05;
  ApplyMoves(activity, static_cast<const ACTIVITY_KE&>(ActivityKE), activity_map::kActivityMap);
  for (int j = 0; j < ACTIVITIES_KE; ++j) {
    const int level = ActivityKE.UnitLevel[j];
    // The level is a number from the file used as an index into UnitWord, so a negative or too
    // large one gives an empty text instead of a read outside the table.
    const bool known = level >= 0 && level < static_cast<int>(std::size(AdvancementDefinitionsKE.UnitWord));
    CopyText(activity.Level[j], known ? FieldText(AdvancementDefinitionsKE.UnitWord[level]) : CString());
    // The field may be filled to its last byte with no terminator. The buffer is one byte longer
    // and zeroed, so the copy is a proper string in any case.
    char timeKE[sizeof ActivityKE.Time[j] + 1] = {};
    std::memcpy(timeKE, ActivityKE.Time[j], sizeof ActivityKE.Time[j]);
    // SplitActivityTime leaves its flag alone when it finds no time, so the locals start from the
    // record's own values and an activity without a time gets them back unchanged.
    int startAM = activity.StartAM[j], endAM = activity.EndAM[j];
    SplitActivityTime(activity.StartTime[j], startAM, timeKE, true);
    SplitActivityTime(activity.EndTime[j], endAM, timeKE, false);
    activity.StartAM[j] = startAM;
    activity.EndAM[j] = endAM;
  }
  ApplyMoves(static_cast<ACTIVITY_TOTALS05&>(ActivityTotals05),
               static_cast<const ACTIVITY_TOTALS_KE&>(ActivityTotalsKE), totals::kTotalsMap);

  CSeenRecords seen;
  const bool described = ConvertListedKE(ActivityKE, ACTIVITIES_KE, seen, [&folder](int r) {
    if (!ActivityDescKE.Read(r, folder)) return false;
    // The one global description record is reused for every activity, hence the reset. The copy
    // takes as many bytes as the 2005 field holds, so the Kestrane field must be at least that
    // long.
    ActivityDesc05.Reset();
    std::memcpy(ActivityDesc05.Description, ActivityDescKE.Description, sizeof ActivityDesc05.Description);
    return ActivityDesc05.Write(r);
  });
  if (!described) return false;
  // Every listed record is within the file now.
  const int count = std::clamp<int>(ActivityKE.Count, 0, ACTIVITIES_KE);
  for (int i = 1; i <= count; ++i) {
    const int r = ActivityKE.Order[i];
    if (!AttendKE.Read(r, folder)) return false;
    Attend05.Reset();
    // Here the size is that of the Kestrane lists, so the 2005 lists must be at least as long; any
    // places beyond keep their reset value.
    std::memcpy(Attend05.Scout, AttendKE.Scout, sizeof AttendKE.Scout);
    std::memcpy(Attend05.Adult, AttendKE.Adult, sizeof AttendKE.Adult);
    if (!Attend05.Write(r)) return false;
    // Computed from Attend05 just after it is filled, and capped: a result of 104 is stored as
    // 100.
    activity.AttendPercent[r] = std::min(Attend05.ScoutAttendancePercent(), 100);
  }
  // Reset once, since the same two blank records are written to every slot that no listed activity
  // filled.
  ActivityDesc05.Reset();
  Attend05.Reset();
  seen.ForEachUnseen([](int r) {
    ActivityDesc05.Write(r);
    Attend05.Write(r);
  });
  // The first result is kept in a variable so that the totals are written even when the activity
  // table fails; the area still returns false then.
  const bool written = Activity05.Write();
  return ActivityTotals05.Write() && written;
}

// Takes one side of a Kestrane time text such as "7-9 PM" and writes it as a 2005 time with a
// morning flag. The start is the part before the dash, the end the part after it. time needs room
// for six characters, the terminator included.
void SplitActivityTime(char* time, int& morning, const char* timeKE, bool start) {
  char fields[2][12] = {};
  ParseString(2, sizeof fields[0], timeKE, fields, "-", true);
  const CString field = fields[start ? 0 : 1];
  const CString digits = FilterString(field, "1234567890", true);
  // At most a field's eleven digits; anything past four is no time anyway.
  long long v = std::strtoll(digits.Left(9).GetString(), nullptr, 10);
  // No digits, or only zeros, means no time: time and morning both keep what the caller put in.
  if (v == 0) return;
  bool afternoon = false;
  // A number up to 12 is an hour without minutes: 7 becomes 700 and prints as "7:00". From 1300 on
  // it is read as a 24-hour time: 1930 becomes 730, prints as "7:30" and counts as afternoon.
  if (v <= 12) {
    v *= 100;
  } else if (v >= 1300) {
    v -= 1200;
    afternoon = true;
  }
  // A 2005 time holds five characters: an odd number is cut there.
  std::snprintf(time, 6, "%lld:%02lld", v / 100, v % 100);
  CString letters = FilterString(field, "ampAMP", true);
  letters.MakeUpper();
  // A written A or P decides first, then the 24-hour reading. With neither, 8:00 to 11:59 is taken
  // as morning and the rest as afternoon: in "7-9 PM" the start has no letter, and its 700 is
  // below 800, so it becomes 7:00 in the evening.
  if (letters.Left(1) == "A")
    morning = 1;
  else if (letters.Left(1) == "P" || afternoon)
    morning = 0;
  else
    morning = v >= 800 && v < 1200 ? 1 : 0;
}
