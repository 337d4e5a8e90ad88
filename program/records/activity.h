// The unit's activities: the table of all activities in date order
// ("Activity"), each activity's description ("ActivityDesc") and attendance
// ("Attend"), both found by the activity's slot, and the members' totals
// ("ActivityTotals"). Amounts are tenths of the activity type's unit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "library/foundation/zero_storage.h"
#include "platform/cstring.h"
#include "program/records/place_identities.h"
#include "program/records/record_before.h"
#include "program/records/record_file.h"
#include "program/records/sorted_table.h"

class CProgressBar;

constexpr int ACTIVITY_SLOTS = 2000;
constexpr int ACTIVITY_CATEGORIES = 24;
constexpr int ATTEND_SCOUTS = 250;
constexpr int ATTEND_ADULTS = 500;

struct ACTIVITY_TABLE {
  int32_t Current;  // 1-based position of the activity being worked on
  char Level[ACTIVITY_SLOTS][10];
  char Type[ACTIVITY_SLOTS][10];  // "Camping", "Hiking", "Serv Proj", "Meeting" or a user type
  char Date[ACTIVITY_SLOTS][9];
  char Reserved58004[60000];
  char Location[ACTIVITY_SLOTS][30];
  char Remarks[ACTIVITY_SLOTS][35];
  char Reserved248004[120000];
  char StartTime[ACTIVITY_SLOTS][10];  // as typed, with " AM"/" PM"
  char EndTime[ACTIVITY_SLOTS][10];
  int32_t Amount[ACTIVITY_SLOTS];  // length in tenths of the type's unit
  int32_t OnCalendar[ACTIVITY_SLOTS];
  int32_t CabinCamp[ACTIVITY_SLOTS];
  int32_t SummerCamp[ACTIVITY_SLOTS];
  int32_t Credit[ACTIVITY_SLOTS];       // "Credit toward 2nd/1st Class"
  int32_t Backpacking[ACTIVITY_SLOTS];  // only for camping and hiking
  int32_t AttendancePercent[ACTIVITY_SLOTS];
  int32_t Count;
  int32_t Order[ACTIVITY_SLOTS + 1];
  PLACE_IDENTITIES<ACTIVITY_SLOTS> Identities;  // in bytes earlier editions left zero
  char Reserved480012[2032];
};
static_assert(sizeof(ACTIVITY_TABLE) == 482044);
static_assert(offsetof(ACTIVITY_TABLE, Level) == 4 && offsetof(ACTIVITY_TABLE, Type) == 20004 &&
              offsetof(ACTIVITY_TABLE, Date) == 40004 && offsetof(ACTIVITY_TABLE, Location) == 118004 &&
              offsetof(ACTIVITY_TABLE, Remarks) == 178004 && offsetof(ACTIVITY_TABLE, StartTime) == 368004 &&
              offsetof(ACTIVITY_TABLE, EndTime) == 388004 && offsetof(ACTIVITY_TABLE, Amount) == 408004 &&
              offsetof(ACTIVITY_TABLE, OnCalendar) == 416004 && offsetof(ACTIVITY_TABLE, CabinCamp) == 424004 &&
              offsetof(ACTIVITY_TABLE, SummerCamp) == 432004 && offsetof(ACTIVITY_TABLE, Credit) == 440004 &&
              offsetof(ACTIVITY_TABLE, Backpacking) == 448004 &&
              offsetof(ACTIVITY_TABLE, AttendancePercent) == 456004 && offsetof(ACTIVITY_TABLE, Count) == 464004 &&
              offsetof(ACTIVITY_TABLE, Order) == 464008 && offsetof(ACTIVITY_TABLE, Identities) == 472012 &&
              offsetof(ACTIVITY_TABLE, Reserved480012) == 480012);

struct ACTIVITY_DESC {
  char Description[2000];
  char Reserved[1040];
};
static_assert(sizeof(ACTIVITY_DESC) == 3040);

// One value per member: scouts by record number, then adults.
//   0 absent; > 0 present with the member's own amount; -'*' present but not
//   counted; -'0' present, adds nothing; other -c present with marker c,
//   adds the activity's amount.
struct ATTEND_RECORD {
  int32_t Value[ATTEND_SCOUTS + ATTEND_ADULTS];
};
static_assert(sizeof(ATTEND_RECORD) == 3000);

struct ACTIVITY_TOTALS {
  int32_t ScoutPrior[ATTEND_SCOUTS][ACTIVITY_CATEGORIES];  // "Set Prior Totals", by category
  int32_t AdultPrior[ATTEND_ADULTS][ACTIVITY_CATEGORIES];
  int32_t PriorCabinNights[ATTEND_SCOUTS];
  // Derived by RecalcActivityTotals from here to ServiceDate.
  int32_t SummerCampNights[ATTEND_SCOUTS];
  int32_t CabinNights[ATTEND_SCOUTS];  // outside summer camp
  int32_t ServiceTowardRank[ATTEND_SCOUTS];
  int32_t CreditedActivities[ATTEND_SCOUTS];
  int32_t CreditedCampouts[ATTEND_SCOUTS];
  int32_t SummerCamps[ATTEND_SCOUTS];
  int32_t AdultSummerCamps[ATTEND_ADULTS];
  int32_t HikingTotal[ATTEND_SCOUTS];
  int32_t CampingTotal[ATTEND_SCOUTS];
  int32_t ServiceTotal[ATTEND_SCOUTS];
  char Category[ACTIVITY_CATEGORIES][10];
  char SecondClassDate[ATTEND_SCOUTS][9];  // the Second Class activity count was met
  char FirstClassDate[ATTEND_SCOUTS][9];
  char ServiceDate[ATTEND_SCOUTS][9];  // the service time of the next rank was met
  char Reserved[10002];
};
static_assert(sizeof(ACTIVITY_TOTALS) == 100992);
static_assert(offsetof(ACTIVITY_TOTALS, AdultPrior) == 24000 &&
              offsetof(ACTIVITY_TOTALS, PriorCabinNights) == 72000 &&
              offsetof(ACTIVITY_TOTALS, SummerCampNights) == 73000 && offsetof(ACTIVITY_TOTALS, CabinNights) == 74000 &&
              offsetof(ACTIVITY_TOTALS, ServiceTowardRank) == 75000 &&
              offsetof(ACTIVITY_TOTALS, CreditedActivities) == 76000 &&
              offsetof(ACTIVITY_TOTALS, CreditedCampouts) == 77000 && offsetof(ACTIVITY_TOTALS, SummerCamps) == 78000 &&
              offsetof(ACTIVITY_TOTALS, AdultSummerCamps) == 79000 && offsetof(ACTIVITY_TOTALS, HikingTotal) == 81000 &&
              offsetof(ACTIVITY_TOTALS, CampingTotal) == 82000 && offsetof(ACTIVITY_TOTALS, ServiceTotal) == 83000 &&
              offsetof(ACTIVITY_TOTALS, Category) == 84000 && offsetof(ACTIVITY_TOTALS, SecondClassDate) == 84240 &&
              offsetof(ACTIVITY_TOTALS, FirstClassDate) == 86490 && offsetof(ACTIVITY_TOTALS, ServiceDate) == 88740 &&
              offsetof(ACTIVITY_TOTALS, Reserved) == 90990);

class CActivity : public ACTIVITY_TABLE,
                  public COneRecordFile<CActivity, DataFileId::Activity>,
                  public CSortedTable<CActivity, ACTIVITY_SLOTS> {
 public:
  CActivity() { Reset(); }
  explicit CActivity(ZERO_STORAGE) { ResetOrder(); }
  void Reset();
  // The position for a new activity, in order of date, 24-hour start time and
  // type; 0 when the table is full. The caller fills the slot at that position.
  int Add(const char* date, const char* startTime, const char* type);
  // Takes the activity out of the order and clears its fields; clearAll (the
  // activity is deleted) also clears the attendance percentage and its
  // identity. Returns its slot (-1 for none).
  int Remove(int position, bool clearAll);
  // "7:00p-9:00p"; the start alone without an end; empty without a start.
  CString GetTimes(int slot) const;
  CString KeyOf(int slot) const;
  bool SettleIdentities(const CString& folder);
};
static_assert(std::is_standard_layout_v<CActivity> && sizeof(CActivity) == sizeof(ACTIVITY_TABLE));

class CActivityDesc : public ACTIVITY_DESC, public CMemberRecordFile<CActivityDesc, DataFileId::ActivityDesc> {
 public:
  CActivityDesc() { Reset(); }
  void Reset();
};
static_assert(std::is_standard_layout_v<CActivityDesc> && sizeof(CActivityDesc) == sizeof(ACTIVITY_DESC));

class CAttend : public ATTEND_RECORD, public CMemberRecordFile<CAttend, DataFileId::Attend> {
 public:
  CAttend() { Reset(); }
  void Reset();
  // Whether the member attended (value neither 0 nor "*"); attended counts
  // those, counted every value but "*". Either count may be null.
  bool ScoutAttended(int scoutSlot, int* attended, int* counted) const;
  bool AdultAttended(int adultSlot, int* attended, int* counted) const;
  // Percentage of the scouts in the scout index who attended, rounded.
  int ScoutAttendancePercent() const;

 private:
  bool Attended(int element, int* attended, int* counted) const;
};
static_assert(std::is_standard_layout_v<CAttend> && sizeof(CAttend) == sizeof(ATTEND_RECORD));

class CActivityTotals : public ACTIVITY_TOTALS, public COneRecordFile<CActivityTotals, DataFileId::ActivityTotals> {
 public:
  CActivityTotals() { Reset(); }
  explicit CActivityTotals(ZERO_STORAGE) { SetDefaults(); }
  void Reset();
  // The category's index, -1 when no name equals it exactly.
  int FindCategory(const char* name) const;
  // A name other than the current one (ignoring case) clears that
  // category's prior totals first.
  void SetCategory(int index, const char* name);
  void RemoveCategory(const char* name);
  // Every category named old (ignoring case) takes the new name; totals stay.
  void RenameCategory(const char* oldName, const char* newName);

  void ClearScoutDerived(int scout);
  void ClearScoutTotals(int scout);
  void ClearAdultTotals(int adult);

 private:
  void ClearPriorTotals(int index);
  // What Reset sets other than zero.
  void SetDefaults();
};
static_assert(std::is_standard_layout_v<CActivityTotals> && sizeof(CActivityTotals) == sizeof(ACTIVITY_TOTALS));

extern CActivity Activity;
extern CActivityDesc ActivityDesc;
extern CAttend Attend;
extern CActivityTotals ActivityTotals;

// Days the activity lasts, from its amount and its type's unit.
int GetActivityLength(int slot);
// Recomputes the derived totals from every activity's attendance, in date
// order, and writes ActivityTotals. progress may be null.
void RecalcActivityTotals(CProgressBar* progress, DerivedWrite write = DerivedWrite::Always);
// The same for these scouts alone (slots), whose rank changed; the others'
// totals stand. Writes ActivityTotals also when the list is empty.
void RecalcScoutActivityTotals(const std::vector<int>& scouts);
// Take a member out of every activity's attendance and out of the totals;
// used whenever the member's record number is freed or taken anew.
void ClearScoutActivities(int scoutSlot);
void ClearAdultActivities(int adultSlot);
