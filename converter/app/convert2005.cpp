#include "converter/app/convert2005.h"

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "converter/app/conversion_areas.h"
#include "converter/app/conversion_run.h"
#include "converter/app/convert_scouts05.h"
#include "converter/app/copy_rules05.h"
#include "converter/app/member_area05.h"
#include "converter/app/record_key05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "library/zel.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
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

using enum Field05;

// From 2005 byte 1092 on the fields lie 20 bytes further on, from 101204 on
// 1,328 bytes further.
constexpr COPY_RULE05 kUnitInfoRules[] = {
    {4, 4, Block, 32},
    {36, 36, Int, 4, 5},
    {56, 56, Block, 1000},
    {1092, 1112, Text, 30},
    {1122, 1142, Text, 5},
    {1127, 1147, Text, 30},
    {1157, 1177, Text, 30},
    {1187, 1207, Text, 50},
    {1237, 1257, Text, 9},
    {1246, 1266, Text, 9},
    {1255, 1275, Text, 30},
    {1285, 1305, Block, 97},
    {1422, 1442, Block, 97},
    {1520, 1540, Block, 28},
    {1548, 1568, Text, 40},
    {1588, 1608, Block, 97},
    {1686, 1706, Block, 28},
    {1714, 1734, Text, 10},
    {1724, 1744, Text, 80},
    {1804, 1824, Block, 76, 2},
    {1956, 1976, Text, 200},
    {2156, 2176, Text, 1000},
    {3156, 3176, Text, 30, 100},
    {6156, 6176, Text, 9, 100},
    {7056, 7076, Text, 20, 24},
    {7556, 7576, Text, 30, 2400},
    {79556, 79576, Text, 9, 2400},
    {101156, 101176, Text, 40},
    {101196, 101216, Text, 8},
    {101204, 102532, Int, 4},
    {101208, 102536, Text, 20},
    {101228, 102556, Text, 3},
    {101231, 102559, Text, 11},
    {101242, 102570, Text, 3},
    {101245, 102573, Text, 5},
    {101250, 102578, Text, 15, 24},
    {101612, 102940, Int, 4, 7},
    {101640, 102968, Block, 76},
};

constexpr COPY_RULE05 kRecharterRules[] = {
    {0, 0, Int, 4, 16},
    {12152, 64, Int, 4},
    {64, 68, Int, 4, 4},
    {80, 84, Text, 9, 3},
    {107, 111, Text, 5},
    // The unit number goes to the team and crew numbers as well.
    {107, 116, Text, 5},
    {107, 121, Text, 5},
    {112, 126, Text, 3},
    {115, 129, Text, 9, 4},
};

constexpr COPY_RULE05 kTourPermitRules[] = {
    {0, 0, Int, 4, 3},
    // The two tour leaders move ahead of the first trained adult.
    {16, 12, Int, 4},
    {20, 16, Int, 4},
    {12, 20, Int, 4},
    {24, 24, Int, 4, 2},
    // One total mileage into all ten waypoints.
    {72, 36, Int, 4, 1, 0, 0, 0, 10, 0, 4},
    {72, 116, Int, 4, 5},
    {92, 136, Int, 4, 10},
    {132, 216, Int, 4, 10},
    {172, 256, Text, 10},
    {182, 266, Text, 5},
    {187, 271, Text, 20},
    {207, 291, Text, 30},
    {237, 321, Text, 9},
    {246, 330, Text, 9},
    {255, 339, Text, 20},
    {275, 359, Text, 9, 6},
    {329, 413, Text, 25},
    {354, 438, Text, 9},
    {363, 456, Text, 400},
    {763, 856, Text, 9, 10},
    {853, 1036, Text, 30, 10},
    {1153, 1636, Text, 30, 10},
    {1453, 2236, Text, 30, 10},
    {1753, 2836, Text, 100},
    {1853, 2936, Text, 20, 100},
    // Drivers' first names to the first names (20 wide), licences to the
    // licences (16 wide: a longer number loses its end).
    {3853, 9336, Text, 16, 100, 16, 20, 20},
    {5454, 6536, Block, 28, 100},
    {10256, 11336, Block, 76, 100},
    {8254, 4936, Text, 20, 100, 20, 16, 16},
    {17856, 18936, Int, 4, 100},
};

// The lists copied over the current defaults; awards and scout courses
// widen from 20 to 30 bytes.
constexpr COPY_RULE05 kUserListRules[] = {
    {0, 0, Text, 35, 20},
    {700, 700, Text, 30, 100},
    {3700, 3700, Text, 20, 100, 20, 30, 30},
    {5700, 6700, Text, 40, 300},
    {17700, 18700, Text, 10, 300},
    {20700, 21700, Int, 4, 300},
    {24500, 25500, Text, 20, 100, 20, 30, 30},
    {26500, 28500, Text, 20, 100, 20, 30, 30},
    {30900, 33900, Text, 10, 30},
};

// One fundraiser entry, offsets within the entry.
constexpr COPY_RULE05 kFundraiserRules[] = {
    {0, 0, Text, 30},
    {30, 30, Text, 21, 24},
    {1372, 1372, Int, 4, 24},
    {1612, 1612, Int, 4, 24},
    {1852, 1852, Int, 4, 2},
};

constexpr COPY_RULE05 kActivityRules[] = {
    {284004, 464004, Int, 4},
    {284012, 464012, Int, 4, 2000},
    {4, 4, Text, 10, 2000},
    {20004, 20004, Text, 10, 2000},
    {40004, 40004, Text, 9, 2000},
    {58004, 118004, Text, 30, 2000},
    {118004, 178004, Text, 35, 2000},
    {228004, 408004, Int, 4, 2000},
    {236004, 416004, Int, 4, 2000},
    {244004, 424004, Int, 4, 2000},
    {252004, 432004, Int, 4, 2000},
    {260004, 440004, Int, 4, 2000},
    {268004, 448004, Int, 4, 2000},
    {276004, 456004, Int, 4, 2000},
};

// The scouts' part of each list; the int list at 80000 is not carried.
constexpr COPY_RULE05 kActivityTotalsRules[] = {
    {0, 0, Int, 4, 6000},
    {24000, 24000, Int, 4, 6000},
    {72000, 72000, Int, 4, 250, 0, 0, 0, 8, 1000},
    {81000, 81000, Int, 4, 250, 0, 0, 0, 3, 1000},
    {84000, 84000, Text, 10, 24},
    {84240, 84240, Text, 9, 250},
    {86490, 86490, Text, 9, 250},
    {88740, 88740, Text, 9, 250},
};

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
  std::vector<int> records;
  const int count = old.Count < 0 ? 0 : old.Count > ACTIVITIES05 ? ACTIVITIES05 : old.Count;
  for (int p = 1; p <= count; ++p) {
    const int record = old.Order[p];
    if (CActivity::ValidSlot(record)) records.push_back(record);
  }
  return records;
}

}  // namespace

CString ActivityTime05(const char* time, int size, int morning) {
  const CString text = FieldText(time, static_cast<size_t>(size));
  if (text.IsEmpty()) return text;
  CString result;
  result.Format("%s %s", text.GetString(), morning != 0 ? "AM" : "PM");
  return result;
}

bool CheckSatellites(const CString& folder, int& status) {
  if (!DBAccess05.Read(folder)) return false;
  for (const int32_t given : DBAccess05.Satellite)
    if (given != 0) {
      Message("Data cannot be converted while any satellites are currently distributed. You should merge all of "
              "your Satellite data through the File>Database Management dialog in Quorvane 2005 before converting "
              "your data to the new file formats.",
              "Info");
      status = -1;
      return false;
    }
  return true;
}

bool ConvertUnitInfo05(const CString& folder) {
  if (!UnitInfo05.Read(folder)) return false;
  UnitInfo.Reset();
  ApplyRules05(static_cast<UNIT_INFO&>(UnitInfo), static_cast<const UNIT_INFO05&>(UnitInfo05), kUnitInfoRules);
  // The record's format version.
  const int32_t version = 1;
  std::memcpy(static_cast<UNIT_INFO*>(&UnitInfo), &version, sizeof version);
  return UnitInfo.Write();
}

bool ConvertRecharterInfo05(const CString& folder) {
  if (!RecharterInfo05.Read(folder) || !DBAccess05.Read(folder) || !TourPermit05.Read(folder)) return false;
  RecharterInfo.Reset();
  ApplyRules05(static_cast<RECHARTER_INFO&>(RecharterInfo), static_cast<const RECHARTER_INFO05&>(RecharterInfo05),
               kRecharterRules);
  // Passwords stay scrambled with the same key, rights stay as they were.
  static_assert(sizeof(DB_ACCESS_RECORD) == sizeof(DB_ACCESS05));
  std::memcpy(static_cast<DB_ACCESS_RECORD*>(&DBAccess), static_cast<const DB_ACCESS05*>(&DBAccess05),
              sizeof(DB_ACCESS_RECORD));
  TourPermit.Reset();
  ApplyRules05(static_cast<TOUR_PERMIT&>(TourPermit), static_cast<const TOUR_PERMIT05&>(TourPermit05),
               kTourPermitRules);
  return RecharterInfo.Write() && DBAccess.Write() && TourPermit.Write();
}

bool ConvertUserList05(const CString& folder) {
  if (!UserList05.Read(folder)) return false;
  const USER_LIST05& old = UserList05;
  UserList.Reset();
  ApplyRules05(static_cast<USER_LISTS&>(UserList), old, kUserListRules);
  // Entries up to 40 are the system's own in both editions.
  for (int entry = 41; entry < POSITIONS05; ++entry)
    UserList.AddAdultPosition(FieldText(old.AdultPosition[entry]), false);
  for (int entry = 41; entry < POSITIONS05; ++entry)
    UserList.AddScoutPosition(FieldText(old.ScoutPosition[entry]), old.ScoutPositionCredit[entry], false);
  for (int type = 0; type < ACTIVITY_TYPES05; ++type)
    UserList.AddActivityType(FieldText(old.ActivityType[type]), FieldText(old.ActivityUnit[type]),
                             old.ActivityColor[type], old.ActivityGoal[type], old.ActivityCredit[type]);
  for (int n = 0; n < FUNDRAISERS05; ++n)
    if (old.Fundraisers[n].Name[0] != '\0')
      ApplyRules05(UserList.FundraiserDefinition[n], old.Fundraisers[n], kFundraiserRules);
  return UserList.Write();
}

bool ConvertActivities05(const CString& folder) {
  if (!Activity05.Read(folder) || !ActivityTotals05.Read(folder)) return false;
  const ACTIVITY05& old = Activity05;
  Activity.Reset();
  ApplyRules05(static_cast<ACTIVITY_TABLE&>(Activity), old, kActivityRules);
  ApplyTimes(old, Activity);
  ActivityTotals.Reset();
  ApplyRules05(static_cast<ACTIVITY_TOTALS&>(ActivityTotals), static_cast<const ACTIVITY_TOTALS05&>(ActivityTotals05),
               kActivityTotalsRules);

  const std::vector<int> records = ActivityRecords(old);
  CSeenRecords05 seen;
  for (const int record : records) {
    if (!ActivityDesc05.Read(record, folder)) return false;
    seen.Mark(record);
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, FieldText(ActivityDesc05.Description));
    if (!ActivityDesc.Write(record)) return false;
  }
  for (const int record : records) {
    if (!Attend05.Read(record, folder)) return false;
    static_assert(sizeof(ATTEND_RECORD) == sizeof(ATTEND05));
    std::memcpy(static_cast<ATTEND_RECORD*>(&Attend), static_cast<const ATTEND05*>(&Attend05), sizeof(ATTEND05));
    if (!Attend.Write(record)) return false;
  }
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

// An archive's per-member attendance files, unchanged under their new names.
void CopyAttendanceFiles(const CString& folder) {
  const CString target = FileDir[FileSet];
  const struct {
    const char* name;
    int slots;
  } kinds[] = {{"ScoutAttend%03d", 250}, {"AdultAttend%03d", 500}};
  for (const auto& kind : kinds)
    for (int slot = 0; slot < kind.slots; ++slot) {
      CString base;
      base.Format(kind.name, slot);
      const CString from = JoinPath(folder, base + ".qv3a");
      if (!FileExists(from)) continue;
      CopyFileTo(from.GetString(), JoinPath(target, base + ".qv4a").GetString(), false);
    }
}

// A failed area that the user passed over must not keep the later ones from
// reading and writing.
ConversionArea Area(const char* name, std::function<bool()> run) {
  return {name, [run = std::move(run)] {
            DataFilesDamaged = false;
            return run();
          }};
}

}  // namespace

bool Convert2005ToCurrent(CString folder, int& status, CProgressBar* bar) {
  const CRecordKeyLoan key;
  CreateCurrentFiles();
  if (bar) bar->Increment(1);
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
  if (status == -1) return false;
  const CString photos = JoinPath(FileDir[FileSet], "Photo");
  MakeDirectory(photos);
  FilterCopy(folder, photos, "*.bmp,*.gif,*.jpg", nullptr, "");
  if (FileSet == 2) CopyAttendanceFiles(folder);
  if (bar) bar->Increment(1);
  return result;
}
