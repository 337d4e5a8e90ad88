#include "converter/app/convertKE.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "converter/app/conversion_areas.h"
#include "converter/app/field_map.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/zel.h"
#include "program/records/record_text.h"

namespace {

constexpr int kAttendanceSlots = 250;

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

void CopyPhotos(const CString& folder) {
  const CString photos = JoinPath(FileDir[FileSet], "Photo");
  MakeDirectory(photos);
  FilterCopy(folder, photos, "*.bmp,*.gif,*.jpg", nullptr, "");
}

// An archive keeps each member's attendance history in a file of its own.
void CopyAttendanceFiles(const CString& folder) {
  if (FileSet != 2) return;
  for (const char* kind : {"ScoutAttend", "AdultAttend"}) {
    for (int slot = 0; slot < kAttendanceSlots; ++slot) {
      CString from, to;
      from.Format("%s%03d.qv2a", kind, slot);
      to.Format("%s%03d.qv3a", kind, slot);
      const CString source = JoinPath(folder, from);
      if (FileExists(source.GetString())) CopyFileTo(source, JoinPath(FileDir[FileSet], to));
    }
  }
}

namespace unit_info {
using To = UNIT_INFO05;
using From = UNIT_INFO_KE;
constexpr COPY_RULE05 kUnitInfoMap[] = {
    FIELD_BLOCK(Carried4, Carried0),
    FIELD_BLOCK(Carried36, Carried32),
    FIELD_BLOCK(UnitType, UnitType),
    FIELD_BLOCK(MeetingDay, MeetingDay),
    FIELD_BLOCK(MeetingFrequency, MeetingFrequency),
    FIELD_BLOCK(SpecialNeedsCode, SpecialNeedsCode),
    FIELD_BLOCK(Patrol, Patrol),
    FIELD_TEXT(Council, Council),
    FIELD_TEXT(CouncilNumber, CouncilNumber),
    FIELD_TEXT(District, District),
    FIELD_TEXT(County, County),
    FIELD_TEXT(CharterOrg, CharterOrg),
    FIELD_TEXT(CharterDate, CharterDate),
    FIELD_TEXT(CharterExpiration, CharterExpiration),
    FIELD_TEXT(MailRecipient, MailRecipient),
    FIELD_BLOCK(MailAddress, MailAddress),
    FIELD_BLOCK(CharterOrgAddress, CharterOrgAddress),
    FIELD_BLOCK(CharterOrgPhone, CharterOrgPhone),
    FIELD_TEXT(MeetingPlace, MeetingPlace),
    FIELD_BLOCK(MeetingAddress, MeetingAddress),
    FIELD_BLOCK(MeetingPhone, MeetingPhone),
    FIELD_TEXT(MeetingTime, MeetingTime),
    FIELD_TEXT(Website, Website),
    FIELD_TEXT(Remarks, Remarks),
    FIELD_TEXT(SpecialNeeds, SpecialNeeds),
    FIELD_TEXTS(UnitAwardName, UnitAwardName, 20),
    FIELD_BLOCKS(UnitAwardDate, UnitAwardDate, 20),
    FIELD_TEXTS(PatrolName, PatrolName, 24),
    // Ten award entries a patrol here; the 2005 record has room for 100.
    COPY_RULE05{offsetof(From, PatrolAwardName), offsetof(To, PatrolAwardName), Field05::Text, 20, 10, 20, 30, 30, 24,
                200, 3000},
    COPY_RULE05{offsetof(From, PatrolAwardDate), offsetof(To, PatrolAwardDate), Field05::Block, 9, 10, 9, 9, 9, 24, 90,
                900},
    FIELD_TEXT(OALodge, OALodge),
    FIELD_TEXT(Carried101196, Carried11160),
    FIELD_TEXT(LocationCity, LocationCity),
    FIELD_TEXT(LocationState, LocationState),
    FIELD_TEXT(LocationZip, LocationZip),
    FIELD_TEXT(Country, Country),
    FIELD_TEXT(LocationAreaCode, LocationAreaCode),
    FIELD_TEXTS(FieldLabel[0], AdultFieldLabel, 4),
    FIELD_TEXTS(FieldLabel[1], Carried11270, 4),
    FIELD_TEXTS(FieldLabel[3], ScoutFieldLabel, 4),
    FIELD_TEXTS(FieldLabel[4], Carried11390, 4),
    FIELD_BLOCK(ReportOptions, ReportOptions),
    FIELD_BLOCK(PhotoType, PhotoType),
};
}  // namespace unit_info

namespace recharter {
using To = RECHARTER_INFO05;
using From = RECHARTER_INFO_KE;
constexpr COPY_RULE05 kRecharterMap[] = {
    COPY_RULE05{0, 0, Field05::Block, 64, 1, 64, 64, 64},  // the sixteen fees and counts
    COPY_RULE05{64, offsetof(To, FullBoysLife), Field05::Block, 4, 1, 4, 4, 4},
    COPY_RULE05{68, 64, Field05::Block, 4, 1, 4, 4, 4},
    COPY_RULE05{72, 68, Field05::Block, 4, 1, 4, 4, 4},
    COPY_RULE05{76, 76, Field05::Block, 4, 1, 4, 4, 4},
    FIELD_TEXT(EffectiveDate, Carried81),
    FIELD_TEXT(OldExpireDate, Carried90),
    FIELD_TEXT(NewExpireDate, Carried99),
    FIELD_TEXT(UnitNumber, Carried108),
    FIELD_TEXT(UnitTerm, Carried113),
    FIELD_TEXT(Carried115, Carried116),
    FIELD_TEXT(Carried124, Carried125),
    FIELD_TEXT(Carried133, Carried134),
};
}  // namespace recharter

namespace vehicle {
using To = VEHICLE;
using From = VEHICLE_KE;
// The Kestrane vehicle's fields lie in another order; each goes where the
// 2005 edition's own conversion put it.
constexpr COPY_RULE05 kVehicleMap[] = {
    COPY_RULE05{0, 0, Field05::Block, 4, 1, 4, 4, 4},
    FIELD_TEXT(Year, SeatBelts),
    FIELD_TEXT(Make, Make),
    FIELD_TEXT(Model, Model),
    FIELD_TEXT(License, License),
    FIELD_TEXT(PerPerson, PerPerson),
    FIELD_TEXT(PerAccident, PerAccident),
    FIELD_TEXT(Property, Property),
};
}  // namespace vehicle

namespace user_list {
using To = USER_LIST05;
using From = USER_LIST_KE;
constexpr COPY_RULE05 kUserListMap[] = {
    // The Kestrane categories count from 1, the 2005 ones from 0.
    COPY_RULE05{offsetof(From, POCCategory[1]), offsetof(To, POCCategory), Field05::Text, 35, 20, 35, 35, 35},
    FIELD_TEXTS(AdultAward, AdultAward, 40),
    FIELD_TEXTS(ScoutAward, ScoutAward, 40),
    FIELD_TEXTS(ScoutTraining, ScoutCourse, 20),
};
}  // namespace user_list

namespace fundraiser {
using To = FUNDRAISER05;
using From = FUNDRAISER_DEF_KE;
constexpr COPY_RULE05 kFundraiserMap[] = {
    FIELD_TEXT(Name, Name),
    FIELD_TEXTS(ProductName, Product, 12),
    FIELD_BLOCKS(WholesalePrice, ProductCost, 12),
    FIELD_BLOCKS(RetailPrice, ProductPrice, 12),
    FIELD_BLOCK(WholesalePricing, IsDefault),
    FIELD_BLOCK(AllowReturns, Carried376),
};
}  // namespace fundraiser

namespace activity_map {
using To = ACTIVITY05;
using From = ACTIVITY_KE;
constexpr COPY_RULE05 kActivityMap[] = {
    FIELD_BLOCK(Count, Count),
    COPY_RULE05{offsetof(From, Order[1]), offsetof(To, Order[1]), Field05::Block, 4, ACTIVITIES_KE, 4, 4, 4},
    FIELD_TEXTS(Type, Type, ACTIVITIES_KE),
    FIELD_BLOCKS(Date, Date, ACTIVITIES_KE),
    FIELD_TEXTS(Location, Location, ACTIVITIES_KE),
    FIELD_TEXTS(Remarks, Remarks, ACTIVITIES_KE),
    FIELD_BLOCKS(Amount, Amount, ACTIVITIES_KE),
    FIELD_BLOCKS(OnCalendar, OnCalendar, ACTIVITIES_KE),
    FIELD_BLOCKS(CabinCamp, CabinCamp, ACTIVITIES_KE),
    FIELD_BLOCKS(SummerCamp, SummerCamp, ACTIVITIES_KE),
    FIELD_BLOCKS(RankCredit, RankCredit, ACTIVITIES_KE),
};
}  // namespace activity_map

namespace totals {
using To = ACTIVITY_TOTALS05;
using From = ACTIVITY_TOTALS_KE;
// Per member the Kestrane edition's 15 categories fill the first 15 of 24.
constexpr COPY_RULE05 kTotalsMap[] = {
    COPY_RULE05{offsetof(From, ScoutTotals), offsetof(To, CategoryTotals1), Field05::Block, 60, SCOUTS_KE, 60, 96, 60},
    COPY_RULE05{offsetof(From, AdultTotals), offsetof(To, CategoryTotals2), Field05::Block, 60, ADULTS_KE, 60, 96, 60},
    FIELD_BLOCK(Carried72000[0], Carried30000[0]),
    FIELD_BLOCK(Carried72000[2], Carried30000[1]),
    FIELD_BLOCK(Carried72000[1], Carried30000[2]),
    FIELD_BLOCK(Carried72000[3], Carried30000[3]),
    FIELD_BLOCK(Carried72000[4], Carried30000[4]),
    FIELD_BLOCK(Carried72000[5], Carried30000[5]),
    FIELD_BLOCK(Carried72000[9], Carried30000[6]),
    FIELD_BLOCK(Carried72000[10], Carried30000[7]),
    FIELD_BLOCK(Carried72000[11], Carried30000[8]),
    FIELD_TEXTS(Category, TypeName, CATEGORIES_KE),
    FIELD_BLOCK(Carried84240, Carried39150[0]),
    FIELD_BLOCK(Carried86490, Carried39150[1]),
    FIELD_BLOCK(Carried88740, Carried39150[2]),
};
}  // namespace totals

}  // namespace

void ConvertVehicleKE(VEHICLE& target, VEHICLE_KE source) { ApplyRules05(target, source, vehicle::kVehicleMap); }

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
  if (status == -1) return false;
  CopyPhotos(folder);
  CopyAttendanceFiles(folder);
  if (progress) progress->Increment(1);
  return result;
}

bool CheckMasterSystemKE(const CString& folder, int& status) {
  // An archive holds neither record: the reset ones describe a merged master.
  ProfileListKE.Reset();
  ProfileKE.Reset();
  if (!ProfileListKE.Read(folder) || !ProfileKE.Read(folder)) return false;
  const bool merged = std::all_of(std::begin(ProfileListKE.SatelliteOpen), std::end(ProfileListKE.SatelliteOpen),
                                  [](int32_t open) { return open == 0; });
  if (ProfileKE.IsMaster != 0 && merged) return true;
  Message(
      "Data can only be converted on a Master System after all of the Satellites have been merged. If you are a "
      "Master System, you should merge all of your Satellite data before converting your data.",
      "Info");
  status = -1;
  return false;
}

bool ConvertUnitInfoKE(const CString& folder) {
  if (!UnitInfoKE.Read(folder)) return false;
  UNIT_INFO05& unit = UnitInfo05;
  ApplyRules05(unit, static_cast<const UNIT_INFO_KE&>(UnitInfoKE), unit_info::kUnitInfoMap);
  ConvertVehicleKE(unit.UnitVehicle1, UnitInfoKE.UnitVehicle);
  unit.Carried0 = 1;  // the record's version
  return UnitInfo05.Write();
}

bool ConvertRecharterInfoKE(const CString& folder) {
  if (!RecharterInfoKE.Read(folder)) return false;
  ApplyRules05(static_cast<RECHARTER_INFO05&>(RecharterInfo05), static_cast<const RECHARTER_INFO_KE&>(RecharterInfoKE),
               recharter::kRecharterMap);
  return RecharterInfo05.Write();
}

bool ConvertUserListKE(const CString& folder) {
  if (!UserListKE.Read(folder)) return false;
  ApplyRules05(static_cast<USER_LIST05&>(UserList05), static_cast<const USER_LIST_KE&>(UserListKE),
               user_list::kUserListMap);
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
    UserList05.AddActivityType(name, FieldText(UserListKE.ActivityUnit[type]), 0, 0, UserListKE.ActivityCredit[type]);
  }
  for (int i = 0; i < 10; ++i) {
    const FUNDRAISER_DEF_KE& from = UserListKE.FundraiserDef[i];
    if (!from.Name[0]) continue;
    ApplyRules05(UserList05.Fundraisers[i], from, fundraiser::kFundraiserMap);
  }
  return UserList05.Write();
}

bool ConvertActivitiesKE(const CString& folder) {
  if (!ActivityKE.Read(folder) || !ActivityTotalsKE.Read(folder)) return false;
  ACTIVITY05& activity = Activity05;
  ApplyRules05(activity, static_cast<const ACTIVITY_KE&>(ActivityKE), activity_map::kActivityMap);
  for (int j = 0; j < ACTIVITIES_KE; ++j) {
    const int level = ActivityKE.UnitLevel[j];
    const bool known = level >= 0 && level < static_cast<int>(std::size(AdvancementDefinitionsKE.UnitWord));
    CopyText(activity.Level[j], known ? FieldText(AdvancementDefinitionsKE.UnitWord[level]) : CString());
    char timeKE[sizeof ActivityKE.Time[j] + 1] = {};
    std::memcpy(timeKE, ActivityKE.Time[j], sizeof ActivityKE.Time[j]);
    int startAM = activity.StartAM[j], endAM = activity.EndAM[j];
    SplitActivityTime(activity.StartTime[j], startAM, timeKE, true);
    SplitActivityTime(activity.EndTime[j], endAM, timeKE, false);
    activity.StartAM[j] = startAM;
    activity.EndAM[j] = endAM;
  }
  ApplyRules05(static_cast<ACTIVITY_TOTALS05&>(ActivityTotals05),
               static_cast<const ACTIVITY_TOTALS_KE&>(ActivityTotalsKE), totals::kTotalsMap);

  CSeenRecords seen;
  const bool described = ConvertListedKE(ActivityKE, ACTIVITIES_KE, seen, [&folder](int r) {
    if (!ActivityDescKE.Read(r, folder)) return false;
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
    std::memcpy(Attend05.Scout, AttendKE.Scout, sizeof AttendKE.Scout);
    std::memcpy(Attend05.Adult, AttendKE.Adult, sizeof AttendKE.Adult);
    if (!Attend05.Write(r)) return false;
    activity.AttendPercent[r] = std::min(Attend05.ScoutAttendancePercent(), 100);
  }
  ActivityDesc05.Reset();
  Attend05.Reset();
  seen.ForEachUnseen([](int r) {
    ActivityDesc05.Write(r);
    Attend05.Write(r);
  });
  const bool written = Activity05.Write();
  return ActivityTotals05.Write() && written;
}

void SplitActivityTime(char* time, int& morning, const char* timeKE, bool start) {
  char fields[2][12] = {};
  ParseString(2, sizeof fields[0], timeKE, fields, "-", true);
  const CString field = fields[start ? 0 : 1];
  const CString digits = FilterString(field, "1234567890", true);
  // At most a field's eleven digits; anything past four is no time anyway.
  long long v = std::strtoll(digits.Left(9).GetString(), nullptr, 10);
  if (v == 0) return;
  bool afternoon = false;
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
  if (letters.Left(1) == "A")
    morning = 1;
  else if (letters.Left(1) == "P" || afternoon)
    morning = 0;
  else
    morning = v >= 800 && v < 1200 ? 1 : 0;
}
