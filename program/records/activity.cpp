#include "program/records/activity.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/statistics.h"
#include "library/foundation/time_functions.h"
#include "platform/window.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/records/record_before.h"

CActivity Activity{ZeroStorage};
CActivityDesc ActivityDesc;
CAttend Attend;
CActivityTotals ActivityTotals{ZeroStorage};

namespace {

const char* const kDefaultCategories[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};

// Markers of the time as typed, shortened for lists and calendars.
CString ShortTime(const char* time) {
  CString text(time);
  text.Replace(" AM", "a");
  text.Replace(" PM", "p");
  return text;
}

CString ActivityKey(const char* date, const char* startTime, const char* type) {
  CString key;
  key.Format("%s%s%s", date, GetMilitaryTime(startTime), type);
  return key;
}

// Service hours (tenths) a scout below Second Class, or at First Class or
// Star, needs toward the next rank.
constexpr int kServiceBeforeSecondClass = 10;
constexpr int kServiceAfterFirstClass = 60;

// The kinds of activity whose totals are kept, told from the activity's type.
enum class TotalledKind { Other, Camping, Hiking, Service };

TotalledKind KindOf(const char* type) {
  if (std::strcmp(type, "Camping") == 0)
    return TotalledKind::Camping;
  if (std::strcmp(type, "Hiking") == 0)
    return TotalledKind::Hiking;
  return std::strcmp(type, "Serv Proj") == 0 ? TotalledKind::Service : TotalledKind::Other;
}

// One scout's share of one activity of the given kind, for a scout who attended it.
void CountScout(int scout, int slot, TotalledKind kind) {
  CActivityTotals& totals = ActivityTotals;
  const int rank = ScoutIndex.Rank[scout];
  const char* date = Activity.Date[slot];
  const bool credit = Activity.Credit[slot] != 0;
  if (credit)
    ++totals.CreditedActivities[scout];
  const int value = MarkerValue(Attend.Value[scout], Activity.Amount[slot]);
  if (kind == TotalledKind::Camping) {
    totals.CampingTotal[scout] += value;
    if (Activity.SummerCamp[slot]) {
      ++totals.SummerCamps[scout];
      totals.SummerCampNights[scout] += value;
    } else if (Activity.CabinCamp[slot]) {
      totals.CabinNights[scout] += value;
    }
    if (credit && value > 0)
      ++totals.CreditedCampouts[scout];
  }
  if (kind == TotalledKind::Hiking)
    totals.HikingTotal[scout] += value;
  if (kind == TotalledKind::Service) {
    totals.ServiceTotal[scout] += value;
    const bool beforeSecondClass = rank < 3;
    const bool sinceRank = (rank == 4 || rank == 5) && std::strcmp(date, ScoutIndex.RankDate[scout]) >= 0;
    if (beforeSecondClass || sinceRank) {
      totals.ServiceTowardRank[scout] += value;
      const int needed = beforeSecondClass ? kServiceBeforeSecondClass : kServiceAfterFirstClass;
      if (!totals.ServiceDate[scout][0] && totals.ServiceTowardRank[scout] >= needed)
        CopyText(totals.ServiceDate[scout], date);
    }
  }
  if (rank < 4) {
    const int activities = totals.CreditedActivities[scout];
    const int campouts = totals.CreditedCampouts[scout];
    if (activities >= 5 && campouts >= 2 && !totals.SecondClassDate[scout][0])
      CopyText(totals.SecondClassDate[scout], date);
    if (activities >= 10 && campouts >= 3 && !totals.FirstClassDate[scout][0])
      CopyText(totals.FirstClassDate[scout], date);
  }
}

// Adds the activity whose attendance is in Attend to the given scouts' totals.
void CountScouts(int slot, const std::vector<int>& scouts) {
  const TotalledKind kind = KindOf(Activity.Type[slot]);
  // The scouts who attended are picked out first without a branch per
  // scout: whether each attended is a toss-up the processor cannot foresee,
  // and over 2,000 activities its wrong guesses cost milliseconds.
  int attended[ATTEND_SCOUTS];
  size_t count = 0;
  for (size_t i = 0; i < scouts.size() && i < std::size(attended); ++i) {
    const int scout = scouts[i];
    const bool valid = CScoutIndex::ValidSlot(scout) && scout < ATTEND_SCOUTS;
    attended[count] = scout;
    count += valid & MemberAttended(Attend.Value[valid ? scout : 0]);
  }
  for (size_t i = 0; i < count; ++i) CountScout(attended[i], slot, kind);
}

// A summer camp counts for the adults too.
bool CountsAdults(int slot) {
  return KindOf(Activity.Type[slot]) == TotalledKind::Camping && Activity.SummerCamp[slot];
}

// Adds the activity whose attendance is in Attend to the totals.
void CountActivity(int slot, const std::vector<int>& scouts) {
  CountScouts(slot, scouts);
  if (!CountsAdults(slot))
    return;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int adult = AdultIndex.Order[p];
    if (CAdultIndex::ValidSlot(adult) && Attend.AdultAttended(adult, nullptr, nullptr))
      ++ActivityTotals.AdultSummerCamps[adult];
  }
}

// Sets one attendance element to 0 in every activity, as far as the
// attendance records can be read; only the active data has them.
void ClearAttendance(int element) {
  if (FileSet != 1)
    return;
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.Order[p];
    if (!Attend.Read(slot))
      return;
    Attend.Value[element] = 0;
    Attend.Write(slot);
  }
}

// The scouts' marks lead an attendance record.
constexpr unsigned kScoutMarkBytes = sizeof(int32_t) * ATTEND_SCOUTS;

// Runs count on every activity in date order with its attendance in Attend:
// the scouts' marks, and the adults' where adultsToo(slot) asks for them.
// The attendance file is opened once for the pass: closing Activity
// Management runs it over up to 2,000 activities.
template <typename Count, typename AdultsToo>
void ForEachAttendance(Count count, AdultsToo adultsToo) {
  CRecordReader attendance(CAttend::Catalogue, 0);
  std::vector<std::pair<int, unsigned>> reads;
  for (int slot : Activity.ListedSlots())
    reads.emplace_back(slot, adultsToo(slot) ? sizeof(ATTEND_RECORD) : kScoutMarkBytes);
  attendance.ExpectReads(std::move(reads));
  ATTEND_RECORD& record = Attend;
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.Order[p];
    // A record that cannot be read has marked the data damaged; counting
    // what is left in memory would only add another activity's attendance.
    if (!CActivity::ValidSlot(slot) ||
        !attendance.Read(&record, adultsToo(slot) ? sizeof record : kScoutMarkBytes, slot))
      break;
    count(slot);
  }
}

}  // namespace

// The activity table.

void CActivity::Reset() {
  std::memset(static_cast<ACTIVITY_TABLE*>(this), 0, sizeof(ACTIVITY_TABLE));
  ResetOrder();
}

int CActivity::Add(const char* date, const char* startTime, const char* type) {
  int taken = -1;
  return Insert(ActivityKey(date, startTime, type), -1, "The maximum number of activities has already been reached.",
                nullptr, CString(), &taken);
}

int CActivity::Remove(int position, bool clearAll) {
  const int slot = TakeOut(position);
  if (slot < 0)
    return slot;
  for (char* text : {Level[slot], Type[slot], StartTime[slot], EndTime[slot]})
    std::memset(text, 0, 10);
  CopyText(Date[slot], "");
  CopyText(Location[slot], "");
  CopyText(Remarks[slot], "");
  for (int32_t* values : {Amount, OnCalendar, CabinCamp, SummerCamp, Credit, Backpacking})
    values[slot] = 0;
  // An edit removes and adds the activity again and keeps its percentage
  // and its identity.
  if (clearAll) {
    AttendancePercent[slot] = 0;
    Identities.Place[slot] = 0;
  }
  return slot;
}

bool CActivity::SettleIdentities(const CString&) { return SettlePlaceIdentities(Identities.Place, ListedFlags()); }

CString CActivity::GetTimes(int slot) const {
  CString times;
  if (!ValidSlot(slot) || !StartTime[slot][0])
    return times;
  times = ShortTime(StartTime[slot]);
  if (EndTime[slot][0])
    times += "-" + ShortTime(EndTime[slot]);
  return times;
}

CString CActivity::KeyOf(int slot) const {
  return ValidSlot(slot) ? ActivityKey(FieldText(Date[slot]), FieldText(StartTime[slot]), FieldText(Type[slot]))
                         : CString();
}

int GetActivityLength(int slot) {
  if (!CActivity::ValidSlot(slot))
    return 1;
  return ComputeActivityLength(Activity.Amount[slot], UserList.GetActivityUnit(Activity.Type[slot]));
}

// Descriptions and attendance.

void CActivityDesc::Reset() { std::memset(static_cast<ACTIVITY_DESC*>(this), 0, sizeof(ACTIVITY_DESC)); }

void CAttend::Reset() { std::memset(static_cast<ATTEND_RECORD*>(this), 0, sizeof(ATTEND_RECORD)); }

bool CAttend::Attended(int element, int* attended, int* counted) const {
  const int value = Value[element];
  const bool present = MemberAttended(value);
  if (present && attended)
    ++*attended;
  if (value != -'*' && counted)
    ++*counted;
  return present;
}

bool CAttend::ScoutAttended(int scoutSlot, int* attended, int* counted) const {
  return scoutSlot >= 0 && scoutSlot < ATTEND_SCOUTS && Attended(scoutSlot, attended, counted);
}

bool CAttend::AdultAttended(int adultSlot, int* attended, int* counted) const {
  return adultSlot >= 0 && adultSlot < ATTEND_ADULTS && Attended(ATTEND_SCOUTS + adultSlot, attended, counted);
}

int CAttend::ScoutAttendancePercent() const {
  int attended = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    ScoutAttended(ScoutIndex.Order[p], &attended, nullptr);
  return GetPercent(attended, ScoutIndex.Count, true, true);
}

// Totals.

void CActivityTotals::Reset() {
  std::memset(static_cast<ACTIVITY_TOTALS*>(this), 0, sizeof(ACTIVITY_TOTALS));
  SetDefaults();
}

void CActivityTotals::SetDefaults() {
  for (int i = 0; i < 4; ++i)
    CopyText(Category[i], kDefaultCategories[i]);
}

int CActivityTotals::FindCategory(const char* name) const {
  for (int i = 0; i < ACTIVITY_CATEGORIES; ++i)
    if (std::strcmp(Category[i], name) == 0)
      return i;
  return -1;
}

void CActivityTotals::SetCategory(int index, const char* name) {
  if (index < 0 || index >= ACTIVITY_CATEGORIES)
    return;
  if (!SameText(Category[index], name))
    ClearPriorTotals(index);
  CopyText(Category[index], name);
}

void CActivityTotals::RemoveCategory(const char* name) {
  const int index = FindCategory(name);
  if (index < 0)
    return;
  CopyText(Category[index], "");
  ClearPriorTotals(index);
}

void CActivityTotals::RenameCategory(const char* oldName, const char* newName) {
  for (auto& category : Category)
    if (SameText(category, oldName))
      CopyText(category, newName);
}

void CActivityTotals::ClearPriorTotals(int index) {
  for (auto& scout : ScoutPrior)
    scout[index] = 0;
  for (auto& adult : AdultPrior)
    adult[index] = 0;
}

void CActivityTotals::ClearScoutDerived(int scout) {
  for (int32_t* values : {SummerCampNights, CabinNights, ServiceTowardRank, CreditedActivities, CreditedCampouts,
                          SummerCamps, HikingTotal, CampingTotal, ServiceTotal})
    values[scout] = 0;
  CopyText(SecondClassDate[scout], "");
  CopyText(FirstClassDate[scout], "");
  CopyText(ServiceDate[scout], "");
}

void CActivityTotals::ClearScoutTotals(int scout) {
  std::memset(ScoutPrior[scout], 0, sizeof ScoutPrior[scout]);
  PriorCabinNights[scout] = 0;
  ClearScoutDerived(scout);
}

void CActivityTotals::ClearAdultTotals(int adult) {
  std::memset(AdultPrior[adult], 0, sizeof AdultPrior[adult]);
  AdultSummerCamps[adult] = 0;
}

// Passes.

// The progress bar steps once per activity when the bar control is there to
// take the step.
void RecalcActivityTotals(CProgressBar* /*progress*/, DerivedWrite write) {
  CWaitCursor wait;
  const CRecordBefore before(ActivityTotals);
  for (int scout = 0; scout < ATTEND_SCOUTS; ++scout)
    ActivityTotals.ClearScoutDerived(scout);
  std::memset(ActivityTotals.AdultSummerCamps, 0, sizeof ActivityTotals.AdultSummerCamps);
  const std::vector<int> listed = ScoutIndex.ListedSlots();
  ForEachAttendance([&listed](int slot) { CountActivity(slot, listed); }, CountsAdults);
  before.Write(ActivityTotals, write);
}

void RecalcScoutActivityTotals(const std::vector<int>& scouts) {
  if (!scouts.empty()) {
    CWaitCursor wait;
    for (int scout : scouts)
      if (CScoutIndex::ValidSlot(scout))
        ActivityTotals.ClearScoutDerived(scout);
    ForEachAttendance([&scouts](int slot) { CountScouts(slot, scouts); }, [](int) { return false; });
  }
  ActivityTotals.Write();
}

void ClearScoutActivities(int scoutSlot) {
  if (!CScoutIndex::ValidSlot(scoutSlot))
    return;
  ClearAttendance(scoutSlot);
  ActivityTotals.ClearScoutTotals(scoutSlot);
  ActivityTotals.Write();
}

void ClearAdultActivities(int adultSlot) {
  if (!CAdultIndex::ValidSlot(adultSlot))
    return;
  ClearAttendance(ATTEND_SCOUTS + adultSlot);
  ActivityTotals.ClearAdultTotals(adultSlot);
  ActivityTotals.Write();
}
