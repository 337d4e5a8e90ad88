#include "converter/models/edition2005/records05.h"

#include <algorithm>
#include <cstring>

#include "converter/models/record_reset.h"
#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "library/foundation/statistics.h"
#include "platform/window.h"
#include "program/records/leadership_history.h"
#include "program/records/record_lists.h"
#include "program/records/record_text.h"

LISTS05 Lists05;

CScoutIndex05 ScoutIndex05;
CScoutData05 ScoutData05;
CAdvancement05 Advancement05;
CVarsity05 Varsity05;
CVenture05 Venture05;
CSeaScout05 SeaScout05;
CDutyToGod05 DutyToGod05;
CEagleHonorRoll05 EagleHonorRoll05;
CParentIndex05 ParentIndex05;
CParentData05 ParentData05;
CAdultIndex05 AdultIndex05;
CAdultData05 AdultData05;
COA05 ScoutOA05(0);
COA05 AdultOA05(1);
CMOS05 ScoutMOS05(0);
CMOS05 AdultMOS05(1);
CFund05 ScoutFund05(0);
CFund05 AdultFund05(1);
CPOCIndex05 POCIndex05;
CPOCData05 POCData05;
CMBCIndex05 MBCIndex05;
CMBCData05 MBCData05;
CActivity05 Activity05;
CActivityDesc05 ActivityDesc05;
CAttend05 Attend05;
CActivityTotals05 ActivityTotals05;
CUnitInfo05 UnitInfo05;
CRecharterInfo05 RecharterInfo05;
CTourPermit05 TourPermit05;
CDBAccess05 DBAccess05;

namespace {

using record_reset::ResetIndex;
using record_reset::Zero;

CString Lookup(CString (*lookup)(int), int entry) { return lookup ? lookup(entry) : CString(); }

// The text the adult training list sorts by: the course text with its code.
CString TrainingKey(const char* code) {
  if (!code[0]) return CString();
  return Lists05.TrainingName ? Lists05.TrainingName(CString(code), true) : CString(code);
}

// One array of a list inside a record, row by row.
struct ListColumn {
  char* rows;
  size_t width;
  char* Row(int i) const { return rows + static_cast<size_t>(i) * width; }
};
template <class Row, size_t N>
ListColumn ColumnOf(Row (&rows)[N]) {
  return {reinterpret_cast<char*>(rows), sizeof(Row)};
}

// How many rows before the last are in use, when those come first and every
// free row after them is the same byte for byte (a sort only shuffles such
// rows among themselves); -1 otherwise. The last row is the one being added.
template <size_t Columns>
int UsedRowsFirst(const ListColumn (&columns)[Columns], int last) {
  int used = 0;
  while (used < last && columns[0].Row(used)[0]) ++used;
  for (int i = used + 1; i < last; ++i)
    for (const ListColumn& column : columns)
      if (std::memcmp(column.Row(i), column.Row(used), column.width) != 0) return -1;
  return used;
}

// Moves the last row of every column to row at; the rows from at on move one down.
template <size_t Columns>
void InsertLastRowAt(const ListColumn (&columns)[Columns], int at, int last) {
  for (const ListColumn& column : columns) std::rotate(column.Row(at), column.Row(last), column.Row(last + 1));
}

// A list sorted by key (empty keys last) and then the latest date first, with
// the new entry in its last row. Where the used rows come first, each strictly
// before the next, and the free rows are alike, the sorted list is the one
// with the new row put behind the rows that come before it: that is done and
// true returned. Where two rows could tie it is false, and the caller sorts.
template <size_t Columns, class Key>
bool PutInOrder(const ListColumn (&columns)[Columns], const DATE05* dates, int last, Key key) {
  const int used = UsedRowsFirst(columns, last);
  if (used < 0 || !key(last)[0]) return false;
  // Negative: row a comes first; 0: a tie.
  const auto order = [&](int a, int b) {
    const int byKey = CompareNoCase1252(key(a), key(b));
    return byKey ? byKey : -CompareNoCase1252(dates[a], dates[b]);
  };
  for (int i = 0; i < used; ++i)
    if (!key(i)[0] || (i + 1 < used && order(i, i + 1) >= 0)) return false;
  int at = used;
  while (at > 0 && order(at - 1, last) > 0) --at;
  if (at > 0 && order(at - 1, last) == 0) return false;
  InsertLastRowAt(columns, at, last);
  return true;
}

}  // namespace

// Indexes.

void CScoutIndex05::Reset(bool partial) {
  if (!partial) return ResetIndex(static_cast<SCOUT_INDEX05*>(this), Order);
  Count = 0;
  std::memset(Order, 0, sizeof Order);
  std::memset(LastName, 0, sizeof LastName);
  std::memset(FirstName, 0, sizeof FirstName);
}

void CAdultIndex05::Reset(bool partial) {
  if (!partial) return ResetIndex(static_cast<ADULT_INDEX05*>(this), Order);
  Count = 0;
  std::memset(Order, 0, sizeof Order);
  std::memset(LastName, 0, sizeof LastName);
  std::memset(FirstName, 0, sizeof FirstName);
}

CString CAdultIndex05::GetName(int record) const {
  if (record < 0 || record >= ADULTS05) return CString();
  CString name;
  name.Format("%s,   %s", FieldText(LastName[record]), FieldText(FirstName[record]));
  return name;
}

void CPOCIndex05::Reset(bool) { ResetIndex(static_cast<POC_INDEX05*>(this), Order); }
void CMBCIndex05::Reset(bool) { ResetIndex(static_cast<MBC_INDEX05*>(this), Order); }
void CParentIndex05::Reset() { Zero(static_cast<PARENT_INDEX05*>(this)); }
void CActivity05::Reset() { ResetIndex(static_cast<ACTIVITY05*>(this), Order); }

// Persons.

void CScoutData05::Reset() {
  Zero(static_cast<SCOUT_DATA05*>(this));
  FamilyRecord = -1;
  Carried344 = 1;
}

void CScoutData05::AddLeadership(int code, int value, const CString& start, const CString& end, bool prompt) {
  const CString name = Lookup(Lists05.ScoutPositionName, code);
  CLeadershipHistory<LEADER_HISTORY05, 20>(LeaderPosition, LeaderStart, LeaderEnd, LeaderValue)
      .Add(name, value, start, end, prompt);
}

void CParentData05::Reset() {
  Zero(static_cast<PARENT_DATA05*>(this));
  PERSON05* relatives[] = {&Relative1, &Relative2, &Relative3};
  const int32_t relation[] = {1, 2, 11};
  const int32_t guardian[] = {1, 1, 0};
  for (int i = 0; i < 3; ++i) {
    relatives[i]->Relation = relation[i];
    relatives[i]->Guardian = guardian[i];
    relatives[i]->AdultLink = relatives[i]->POCLink = relatives[i]->MBCLink = -1;
  }
  std::fill(std::begin(Scouts), std::end(Scouts), -1);
  RecordNumber = -1;
}

void CAdultData05::Reset() {
  Zero(static_cast<ADULT_DATA05*>(this));
  RelativeLink = POCLink = MBCLink = -1;
  std::fill(std::begin(PositionPatrol), std::end(PositionPatrol), NO_PATROL05);
}

void CAdultData05::AddLeadership(int code, const CString& start, const CString& end, bool prompt) {
  const CString name = Lookup(Lists05.AdultPositionName, code);
  CLeadershipHistory<LEADER_HISTORY05, 20>(LeaderPosition, LeaderStart, LeaderEnd, nullptr)
      .Add(name, 0, start, end, prompt);
}

// Adding re-sorts the whole list; where the used rows are already in order
// and the free rows alike, the sort would only carry the new row up behind
// the used rows that do not come after it, so it is put there directly.
bool CAdultData05::AddAward(const CString& name, const CString& date, int flag) {
  const int last = LIST_ENTRIES05 - 1;
  if (AwardName[last][0]) return false;
  CopyText(AwardName[last], name);
  CopyText(AwardDate[last], date);
  AwardFlag[last] = flag;
  const ListColumn columns[] = {ColumnOf(AwardName), ColumnOf(AwardDate), ColumnOf(AwardFlag)};
  const auto after = [this](int a, int b) { return StringAscendingCompact(AwardName[a], AwardName[b], false); };
  int used = UsedRowsFirst(columns, last);
  for (int i = 0; used > 0 && i + 1 < used; ++i)
    if (after(i, i + 1)) used = -1;
  if (used < 0) {
    BubbleSort(StringAscendingCompact, LIST_ENTRIES05, AwardName, sizeof AwardName[0], AwardDate,
               sizeof AwardDate[0], AwardFlag, sizeof AwardFlag[0]);
    return true;
  }
  int at = used;
  while (at > 0 && after(at - 1, last)) --at;
  InsertLastRowAt(columns, at, last);
  return true;
}

// The same for courses, sorted by course text and then the latest date
// first; where two rows could tie the full sort decides.
bool CAdultData05::AddTraining(const CString& code, const CString& date) {
  const int last = LIST_ENTRIES05 - 1;
  if (TrainingCode[last][0]) return false;
  CopyText(TrainingCode[last], code);
  CopyText(TrainingDate[last], date);
  // The list sorts by the course text, so each entry's text is its key.
  char keys[LIST_ENTRIES05][64];
  const ListColumn columns[] = {ColumnOf(TrainingCode), ColumnOf(TrainingDate)};
  const int used = UsedRowsFirst(columns, last);
  if (used >= 0) {
    for (int i = 0; i < used; ++i) CopyText(keys[i], TrainingKey(TrainingCode[i]));
    CopyText(keys[last], TrainingKey(TrainingCode[last]));
    if (PutInOrder(columns, TrainingDate, last, [&keys](int row) { return keys[row]; })) return true;
  }
  for (int i = 0; i < LIST_ENTRIES05; ++i) CopyText(keys[i], TrainingKey(TrainingCode[i]));
  MultipleSort(LIST_ENTRIES05, keys, sizeof keys[0], StringAscendingCompact, TrainingDate, sizeof TrainingDate[0],
               StringDescending, TrainingCode, sizeof TrainingCode[0], nullptr);
  return true;
}

void CAdultData05::ClearPositions() {
  std::memset(reinterpret_cast<char*>(static_cast<ADULT_DATA05*>(this)) + ADULT05_POSITIONS_AT, 0,
              ADULT05_POSITIONS_BYTES);
  std::fill(std::begin(PositionPatrol), std::end(PositionPatrol), NO_PATROL05);
}

void CPOCData05::Reset() {
  Zero(static_cast<POC_DATA05*>(this));
  RelativeLink = AdultLink = MBCLink = -1;
}

void CMBCData05::Reset() {
  Zero(static_cast<MBC_DATA05*>(this));
  RelativeLink = AdultLink = POCLink = -1;
}

// Advancement.

void CAdvancement05::Reset() {
  Zero(static_cast<ADVANCEMENT05*>(this));
  std::fill(std::begin(RankRules), std::end(RankRules), 2);
}

bool CAdvancement05::HasEarnedBadge(int badge) const {
  return std::find(std::begin(EarnedBadge), std::end(EarnedBadge), badge) != std::end(EarnedBadge);
}

int CAdvancement05::FindPartialBadge(int badge) const {
  if (badge <= 0) return -1;
  for (int slot = 0; slot < PARTIAL_BADGES05; ++slot)
    if (PartialBadge[slot] == badge) return slot;
  return -1;
}

int CAdvancement05::SetPartialBadge(int badge, const int requirements[50], const CString& start, const CString& end,
                                    const CString& counselor, bool merge) {
  if (badge <= 0) return 0;
  if (HasEarnedBadge(badge)) {
    if (!merge) Message("Scout has already completed this Merit Badge.", Lookup(Lists05.MeritBadgeName, badge));
    return 0;
  }
  int slot = FindPartialBadge(badge);
  const int result = slot >= 0 ? -1 : 1;
  if (slot < 0) {
    for (int s = 0; s < PARTIAL_BADGES05 && slot < 0; ++s)
      if (PartialBadge[s] == 0) slot = s;
    if (slot < 0) return 0;
    // A free slot may hold what an earlier badge left there.
    PartialBadge[slot] = badge;
    std::memset(PartialReqs[slot], 0, sizeof PartialReqs[slot]);
    CopyText(PartialCounselor[slot], "");
    CopyText(PartialStart[slot], "");
    CopyText(PartialEnd[slot], "");
    CopyText(PartialReqList[slot], Lookup(Lists05.RequirementList, badge));
    CopyText(PartialYear[slot], Lookup(Lists05.RequirementYear, badge));
  }
  if (merge) {
    // The earliest start and the latest progress are kept; an empty date
    // never replaces a stored one.
    if (!start.IsEmpty() && (!PartialStart[slot][0] || std::strncmp(start, PartialStart[slot], 9) < 0))
      CopyText(PartialStart[slot], start);
    if (std::strncmp(end, PartialEnd[slot], 9) > 0) CopyText(PartialEnd[slot], end);
    if (!counselor.IsEmpty()) CopyText(PartialCounselor[slot], counselor);
  } else {
    CopyText(PartialStart[slot], start);
    CopyText(PartialEnd[slot], end);
    CopyText(PartialCounselor[slot], counselor);
  }
  for (int i = 0; i < 50; ++i) {
    const bool done = requirements && requirements[i] != 0;
    PartialReqs[slot][i] = (done || (merge && PartialReqs[slot][i] == 1)) ? 1 : 0;
  }
  return result;
}

// Both lists sort by name and then the latest date first; an add into a list
// in order is put in place, as for the adult's courses.
bool CAdvancement05::AddAward(const CString& name, const CString& date, int flag) {
  if (SameText(name, "Arrow Of Light")) flag = 1;
  const int last = LIST_ENTRIES05 - 1;
  if (!AwardName[last][0]) {
    const ListColumn columns[] = {ColumnOf(AwardName), ColumnOf(AwardDate), ColumnOf(AwardFlag)};
    CopyText(AwardName[last], name);
    CopyText(AwardDate[last], date);
    AwardFlag[last] = flag;
    if (PutInOrder(columns, AwardDate, last, [this](int row) { return AwardName[row]; })) return true;
    CopyText(AwardName[last], "");  // the full add below puts it back
  }
  return AddListEntry(AwardName, AwardDate, AwardFlag, name, date, flag);
}

bool CAdvancement05::AddTraining(const CString& name, const CString& date) {
  const int last = LIST_ENTRIES05 - 1;
  if (!TrainingName[last][0]) {
    const ListColumn columns[] = {ColumnOf(TrainingName), ColumnOf(TrainingDate)};
    CopyText(TrainingName[last], name);
    CopyText(TrainingDate[last], date);
    if (PutInOrder(columns, TrainingDate, last, [this](int row) { return TrainingName[row]; })) return true;
    CopyText(TrainingName[last], "");
  }
  return AddListEntry(TrainingName, TrainingDate, nullptr, name, date, 0);
}

void CVarsity05::Reset() {
  Zero(static_cast<VARSITY05*>(this));
  Version = 1;
}

void CVenture05::Reset() {
  Zero(static_cast<VENTURE05*>(this));
  Version = 1;
}

void CSeaScout05::Reset() { Zero(static_cast<SEA_SCOUT05*>(this)); }

void CDutyToGod05::Reset() {
  Zero(static_cast<DUTY_TO_GOD05*>(this));
  Version = 1;
}

void CEagleHonorRoll05::Reset() { Zero(static_cast<EAGLE_HONOR_ROLL05*>(this)); }

bool CEagleHonorRoll05::Add(const CString& last, const CString& first, const CString& date) {
  if (Count >= EAGLES05) return false;
  const int at = std::max(Count, 0);
  CopyText(LastName[at], last);
  CopyText(FirstName[at], first);
  CopyText(EagleDate[at], date);
  CWaitCursor wait;
  if (SortByDate == 1)
    MultipleSort(at + 1, EagleDate, sizeof EagleDate[0], StringAscendingCompact, LastName, sizeof LastName[0],
                 StringAscending, FirstName, sizeof FirstName[0], StringAscending);
  else
    MultipleSort(at + 1, LastName, sizeof LastName[0], StringAscendingCompact, FirstName, sizeof FirstName[0],
                 StringAscending, EagleDate, sizeof EagleDate[0], StringAscending);
  Count = static_cast<int32_t>(
      std::count_if(std::begin(LastName), std::end(LastName), [](const char* name) { return name[0] != 0; }));
  return true;
}

void COA05::Reset(bool keepKind) {
  const int32_t kind = keepKind ? Kind : 0;
  Zero(static_cast<OA05*>(this));
  Kind = kind;
}

void CMOS05::Reset(bool keepKind) {
  const int32_t kind = keepKind ? Kind : 0;
  Zero(static_cast<MOS05*>(this));
  Kind = kind;
}

void CFund05::Reset(bool keepKind) {
  const int32_t kind = keepKind ? Kind : 0;
  Zero(static_cast<FUND05*>(this));
  Kind = kind;
}

// Activities.

void CActivityDesc05::Reset() { Zero(static_cast<ACTIVITY_DESC05*>(this)); }
void CAttend05::Reset() { Zero(static_cast<ATTEND05*>(this)); }

bool CAttend05::ScoutAttended(int scout, int* attended, int* counted) const {
  if (scout < 0 || scout >= SCOUTS05) return false;
  const int32_t mark = Scout[scout];
  const bool present = mark != 0 && mark != NOT_COUNTED05;
  if (present && attended) ++*attended;
  if (mark != NOT_COUNTED05 && counted) ++*counted;
  return present;
}

int CAttend05::ScoutAttendancePercent() const {
  const int listed = std::clamp<int>(ScoutIndex05.Count, 0, SCOUTS05);
  int attended = 0;
  for (int p = 1; p <= listed; ++p) ScoutAttended(ScoutIndex05.Order[p], &attended, nullptr);
  return GetPercent(attended, listed, true, true);
}

void CActivityTotals05::Reset() {
  Zero(static_cast<ACTIVITY_TOTALS05*>(this));
  const char* const categories[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};
  for (int i = 0; i < 4; ++i) CopyText(Category[i], categories[i]);
}

// Unit.

void CUnitInfo05::Reset() {
  Zero(static_cast<UNIT_INFO05*>(this));
  std::fill(std::begin(Patrol), std::end(Patrol), NO_PATROL05);
  CopyText(Country, "US");
  const int32_t options[] = {1, 1, 3, 4, 1, 3, 4};
  std::copy(std::begin(options), std::end(options), ReportOptions);
}

void CRecharterInfo05::Reset() {
  Zero(static_cast<RECHARTER_INFO05*>(this));
  RegistrationFee = 700;
  TransferFee = 100;
  BoysLifeFee = 1080;
  UnitFee = 2000;
}

void CTourPermit05::Reset() {
  Zero(static_cast<TOUR_PERMIT05*>(this));
  // Adult references are negative for none, as the current permit keeps them.
  TrainedAdult1 = TourLeader1 = TourLeader2 = TrainedAdult2 = CprAdult = -1;
}

void CDBAccess05::Reset() {
  Zero(static_cast<DB_ACCESS05*>(this));
  for (int row = 0; row < 25; ++row)
    if (row <= 8 || row >= 19) Rights[row][0] = 1;
  std::fill(std::begin(Carried8932), std::end(Carried8932), -1);
}

void ResetRecords05() {
  ScoutIndex05.Reset();
  ScoutData05.Reset();
  Advancement05.Reset();
  Varsity05.Reset();
  Venture05.Reset();
  SeaScout05.Reset();
  DutyToGod05.Reset();
  EagleHonorRoll05.Reset();
  ParentIndex05.Reset();
  ParentData05.Reset();
  AdultIndex05.Reset();
  AdultData05.Reset();
  ScoutOA05.Reset(true);
  AdultOA05.Reset(true);
  ScoutMOS05.Reset(true);
  AdultMOS05.Reset(true);
  ScoutFund05.Reset(true);
  AdultFund05.Reset(true);
  POCIndex05.Reset();
  POCData05.Reset();
  MBCIndex05.Reset();
  MBCData05.Reset();
  Activity05.Reset();
  ActivityDesc05.Reset();
  Attend05.Reset();
  ActivityTotals05.Reset();
  UnitInfo05.Reset();
  RecharterInfo05.Reset();
  TourPermit05.Reset();
  DBAccess05.Reset();
}
