/*
 * Holds one edition's records in memory, gives them their starting values and does sorted
 * insertion and small edits on them. The base classes' Read, Write and Create move a record to and
 * from disk, so an edit made here reaches its file only through a later Write. The name indexes
 * and the activities share one scheme: Order lists record numbers in key order from position 1,
 * with the unused numbers behind Count. Adding finds a position by halving, then takes a free
 * record number there.
 */
#include "converter/models/kestrane/recordsKE.h"

#include <algorithm>
#include <cstring>

#include "converter/models/kestrane/user_listKE.h"
#include "converter/models/record_reset.h"
#include "library/foundation/messages.h"
#include "library/foundation/sorting.h"
#include "program/records/record_text.h"

CScoutIndexKE ScoutIndexKE;
CScoutDataKE ScoutDataKE;
CAdvancementKE AdvancementKE;
CVentureKE VentureKE;
CFundraiserKE FundraiserKE;
CParentIndexKE ParentIndexKE;
CParentDataKE ParentDataKE;
CAdultIndexKE AdultIndexKE;
CAdultDataKE AdultDataKE;
COAKE ScoutOAKE(0);
COAKE AdultOAKE(1);
CPOCIndexKE POCIndexKE;
CPOCDataKE POCDataKE;
CMBCIndexKE MBCIndexKE;
CMBCDataKE MBCDataKE;
CActivityKE ActivityKE;
CActivityTotalsKE ActivityTotalsKE;
CActivityDescKE ActivityDescKE;
CAttendKE AttendKE;
CUnitInfoKE UnitInfoKE;
CRecharterInfoKE RecharterInfoKE;
CProfileListKE ProfileListKE;
CProfileKE ProfileKE;

namespace {

using record_reset::ResetIndex;
using record_reset::Zero;

// The sorted part of an index: positions 1 to count of order, keyed by a
// text built from the record numbers there.
struct SORTED_VIEW {
  int32_t& Count;
  int32_t* Order;  // positions 0..capacity
  int Capacity;
};

// Where a new key goes by halving over positions 1..Count: an equal key ends
// at its position, otherwise the lower bound. compare(key, record) < 0 when
// key sorts before the record's.
template <class Compare>
int FindPosition(const SORTED_VIEW& index, Compare compare, bool* equal) {
  *equal = false;
  int low = 1;
  int high = index.Count;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = compare(index.Order[middle]);
    if (c == 0) {
      *equal = true;
      // With several equal keys this is whichever one the halving meets first, not the first in
      // order. InsertAt then puts the new entry in front of it.
      return middle;
    }
    if (c < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  // With keys A, C, E at positions 1 to 3 and a new D, the search looks at C, then E, and ends
  // with low 3, so D goes between C and E. An empty index gives 1.
  return low;
}

// Takes a free record number into the sorted part at position. A given
// record number is swapped out of the free positions so that they keep
// every other free number.
int InsertAt(const SORTED_VIEW& index, int position, int record) {
  // The caller has checked that Count is below Capacity; otherwise this position would lie past
  // the end of Order.
  const int count = ++index.Count;
  const int free = index.Order[count];
  if (record < 0) {
    record = free;
  } else {
    // With 5, 3, 0, 1 from position 1 and Count 2, inserting record 1 at position 1 puts 0 in the
    // last place and gives 1, 5, 3, 0. A record equal to free needs no swap, as its place is
    // overwritten below.
    for (int k = count + 1; k <= index.Capacity; ++k)
      if (index.Order[k] == record) {
        index.Order[k] = free;
        break;
      }
  }
  for (int k = count; k > position; --k) index.Order[k] = index.Order[k - 1];
  index.Order[position] = record;
  return record;
}

// The last name is padded to 19 characters, the most its 20-byte field holds with the ending zero,
// so the first name starts at a fixed column. Without the padding Lee, Ann and LeeA, nn would give
// the same key.
CString NameKey(const char* last, const char* first) {
  CString key;
  key.Format("%-19s%s", last, first);
  return key;
}

struct NAME_INDEX {
  int32_t& Count;
  int32_t* Order;
  int Capacity;
  char (*LastName)[20];
  char (*FirstName)[16];
  const char* Full;
  const char* Duplicate;
};

int AddName(const NAME_INDEX& index, const CString& last, const CString& first, bool ask, int record) {
  if (index.Count >= index.Capacity) {
    Message(index.Full, "Info");
    return 0;
  }
  // A record number outside the file would write outside the name tables.
  if (record >= index.Capacity) return 0;
  const CString key = NameKey(last, first);
  const SORTED_VIEW view{index.Count, index.Order, index.Capacity};
  bool equal = false;
  const int position = FindPosition(
      view,
      [&](int n) {
        // A record number outside the tables, as a damaged file can hold, counts as sorting after
        // the new key; the search goes on to the left without reading a name there.
        if (n < 0 || n >= index.Capacity) return -1;
        return CompareNoCase1252(key, NameKey(FieldText(index.LastName[n]), FieldText(index.FirstName[n])));
      },
      &equal);
  if (equal && ask) {
    CString caption;
    caption.Format("%s, %s", last.GetString(), first.GetString());
    if (!YesNo(index.Duplicate, caption, true)) return 0;
  }
  // Only Order is shifted. Names stay at their record number, so the numbers kept as links in
  // other records still fit.
  const int taken = InsertAt(view, position, record);
  CopyText(index.LastName[taken], 20, last);
  CopyText(index.FirstName[taken], 16, first);
  return position;
}

}  // namespace

// Indexes.

void CScoutIndexKE::Reset() { ResetIndex(static_cast<SCOUT_INDEX_KE*>(this), Order); }
void CAdultIndexKE::Reset() { ResetIndex(static_cast<ADULT_INDEX_KE*>(this), Order); }
void CPOCIndexKE::Reset() { ResetIndex(static_cast<CONTACT_INDEX_KE*>(this), Order); }
void CMBCIndexKE::Reset() {
  ResetIndex(static_cast<CONTACT_INDEX_KE*>(this), Order);
  Carried8812 = 1;
}
void CParentIndexKE::Reset() { Zero(static_cast<PARENT_INDEX_KE*>(this)); }

int CScoutIndexKE::Add(const CString& last, const CString& first, bool ask, int record) {
  return AddName({Count, Order, SCOUTS_KE, LastName, FirstName, "The maximum number of scouts has already been reached.",
                  "Duplicate Name in Scout File - Save anyway?"},
                 last, first, ask, record);
}

int CAdultIndexKE::Add(const CString& last, const CString& first, bool ask, int record) {
  return AddName({Count, Order, ADULTS_KE, LastName, FirstName, "The maximum number of adults has already been reached.",
                  "Duplicate Name in Adult File - Save anyway?"},
                 last, first, ask, record);
}

int CPOCIndexKE::Add(const CString& last, const CString& first, bool ask, int record) {
  return AddName({Count, Order, CONTACTS_KE, LastName, FirstName, "The maximum number of POCs has already been reached.",
                  "Duplicate Name in POC File - Save anyway?"},
                 last, first, ask, record);
}

int CMBCIndexKE::Add(const CString& last, const CString& first, bool ask, int record) {
  return AddName({Count, Order, COUNSELORS_KE, LastName, FirstName,
                  "The maximum number of MBCs has already been reached.", "Duplicate Name in MBC File - Save anyway?"},
                 last, first, ask, record);
}

// The result is a 0-based record number, unlike the 1-based positions the other indexes return.
int CParentIndexKE::Add() {
  for (int n = 0; n < FAMILIES_KE; ++n)
    if (InUse[n] == 0) {
      InUse[n] = 1;
      return n;
    }
  Error("Error in parent file.  Cannot save data.", "Parent File");
  return -1;
}

// Activities.

void CActivityKE::Reset() { ResetIndex(static_cast<ACTIVITY_KE*>(this), Order); }

// Date and type only choose the position; they are not stored. The caller has to put them at
// record Order[position] before the next Add, because that search compares the stored texts. An
// activity with the same date and type is accepted without a question.
int CActivityKE::Add(const CString& date, const CString& type) {
  if (Count >= ACTIVITIES_KE) {
    Message("The maximum number of activities has already been reached.", "Info");
    return 0;
  }
  CString key;
  key.Format("%s%s", date.GetString(), type.GetString());
  const SORTED_VIEW view{Count, Order, ACTIVITIES_KE};
  bool equal = false;
  const int position = FindPosition(
      view,
      [&](int n) {
        if (n < 0 || n >= ACTIVITIES_KE) return -1;
        CString other;
        other.Format("%s%s", FieldText(Date[n]).GetString(), FieldText(Type[n]).GetString());
        return std::strcmp(key, other);
      },
      &equal);
  InsertAt(view, position, -1);
  return position;
}

void CActivityDescKE::Reset() { Zero(static_cast<ACTIVITY_DESC_KE*>(this)); }
void CAttendKE::Reset() { Zero(static_cast<ATTEND_KE*>(this)); }

void CActivityTotalsKE::Reset() {
  Zero(static_cast<ACTIVITY_TOTALS_KE*>(this));
  const char* names[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};
  for (int i = 0; i < 4; ++i) CopyText(TypeName[i], names[i]);
}

void CActivityTotalsKE::SetType(int category, const CString& name) {
  // Past the last category there is no column to clear.
  if (category < 0 || category >= CATEGORIES_KE) return;
  CopyText(TypeName[category], name);
  for (int n = 0; n < SCOUTS_KE; ++n) ScoutTotals[n][category] = 0;
  for (int n = 0; n < ADULTS_KE; ++n) AdultTotals[n][category] = 0;
}

// Persons.

void CScoutDataKE::Reset() {
  Zero(static_cast<SCOUT_DATA_KE*>(this));
  FamilyRecord = -1;
  Carried360 = 1;
}

void CScoutDataKE::AddLeadership(int position, int credit, const CString& start, const CString& end, bool tell) {
  constexpr int last = LEADER_HISTORY_KE - 1;
  if (LeaderPosition[last][0]) {
    if (tell) Message("Leadership History is full. Deleting oldest position to make room for new one.", "Info");
    // The dates are compared as text. A start equal to the oldest still goes in; an earlier one
    // leaves the history unchanged.
    if (std::strncmp(start, LeaderStart[0], sizeof LeaderStart[0]) < 0) return;
    // Drops entry 0 and moves the rest down one place, which frees the last entry. All four arrays
    // must shift together, since an entry is one index across them.
    for (int i = 0; i < last; ++i) {
      LeaderValue[i] = LeaderValue[i + 1];
      std::memcpy(LeaderPosition[i], LeaderPosition[i + 1], sizeof LeaderPosition[i]);
      std::memcpy(LeaderStart[i], LeaderStart[i + 1], sizeof LeaderStart[i]);
      std::memcpy(LeaderEnd[i], LeaderEnd[i + 1], sizeof LeaderEnd[i]);
    }
  }
  LeaderValue[last] = credit;
  const bool known = position >= 0 && position < LIST_POSITIONS_KE;
  CopyText(LeaderPosition[last], known ? UserListKE.ScoutPosition[position] : "");
  CopyText(LeaderStart[last], start);
  CopyText(LeaderEnd[last], end);
  // The new entry was written last whatever its date; sorting by start moves it to its place.
  BubbleSort(StringAscendingCompact, LEADER_HISTORY_KE, LeaderStart, sizeof LeaderStart[0], LeaderPosition,
             sizeof LeaderPosition[0], LeaderEnd, sizeof LeaderEnd[0], LeaderValue, sizeof LeaderValue[0]);
}

void CParentDataKE::Reset() {
  Zero(static_cast<PARENT_DATA_KE*>(this));
  PERSON_KE* relatives[] = {&Relative1, &Relative2, &Relative3};
  const int32_t relation[] = {1, 2, 11};
  const int32_t guardian[] = {1, 1, 0};
  for (int i = 0; i < 3; ++i) {
    relatives[i]->Relation = relation[i];
    relatives[i]->Guardian = guardian[i];
    // Record numbers start at 0, so the zeros left by Zero would link to real records.
    relatives[i]->AdultLink = relatives[i]->POCLink = relatives[i]->MBCLink = -1;
  }
  Relative2.Sex = 1;
  RecordNumber = -1;
  ClearScouts();
}

bool CParentDataKE::AddScout(int scout) {
  // Limits a damaged count before it is used as an index: a ScoutCount of -3 is taken as 0, so the
  // scout goes to Scouts[0] and the count becomes 1.
  const int listed = std::clamp<int>(ScoutCount, 0, FAMILY_SCOUTS_KE);
  for (int i = 0; i < listed; ++i)
    if (Scouts[i] == scout) return true;
  if (listed >= FAMILY_SCOUTS_KE) return false;
  Scouts[listed] = scout;
  ScoutCount = listed + 1;
  return true;
}

void CParentDataKE::ClearScouts() {
  ScoutCount = 0;
  std::fill(std::begin(Scouts), std::end(Scouts), -1);
}

void CAdultDataKE::Reset() {
  Zero(static_cast<ADULT_DATA_KE*>(this));
  RelativeLink = POCLink = MBCLink = -1;
  ClearPositions();
}

void CAdultDataKE::ClearPositions() {
  std::memset(&Positions, 0, sizeof Positions);
  // 24 is the entry that CUnitInfoKE::Reset names Unassigned; a zero would mean the first patrol.
  std::fill(std::begin(Positions.PositionPatrol), std::end(Positions.PositionPatrol), 24);
}

void CPOCDataKE::Reset() {
  Zero(static_cast<POC_DATA_KE*>(this));
  RelativeLink = AdultLink = MBCLink = -1;
}

void CMBCDataKE::Reset() {
  Zero(static_cast<MBC_DATA_KE*>(this));
  RelativeLink = AdultLink = POCLink = -1;
}

// Advancement.

void CAdvancementKE::Reset() {
  Zero(static_cast<ADVANCEMENT_KE*>(this));
  std::fill(std::begin(RankRules), std::end(RankRules), 2);
}

bool CAdvancementKE::Read(int record, const CString& folder) {
  // Calls the base version by name, as this Read hides it. The N/A below is set in memory only and
  // reaches the file with the next Write of the record.
  if (!CMemberModelRecordFile::Read(record, folder)) return false;
  constexpr int kFirstClassTwentieth = 69;
  if (!RankReqDate[kFirstClassTwentieth][0]) CopyText(RankReqDate[kFirstClassTwentieth], "N/A");
  return true;
}

bool CAdvancementKE::GetPartialBadge(int badge, int32_t* requirements, CString* start, CString* end,
                                     CString* counselor) const {
  // An unused slot holds 0, so a search for badge 0 would find one and report it as in progress.
  if (badge <= 0) return false;
  for (int slot = 0; slot < PARTIAL_BADGES_KE; ++slot) {
    if (PartialBadge[slot] != badge) continue;
    // Without a flag array this is a yes or no question, and start, end and counselor are left
    // alone even when given. With one, the array needs room for a whole row of PartialReqs.
    if (!requirements) return true;
    std::copy(std::begin(PartialReqs[slot]), std::end(PartialReqs[slot]), requirements);
    if (start) *start = FieldText(PartialStart[slot]);
    if (end) *end = FieldText(PartialEnd[slot]);
    if (counselor) *counselor = FieldText(PartialCounselor[slot]);
    return true;
  }
  return false;
}

void CVentureKE::Reset() { Zero(static_cast<VENTURE_KE*>(this)); }
void CFundraiserKE::Reset() { Zero(static_cast<FUNDRAISER_KE*>(this)); }

void COAKE::Reset(bool keepKind) {
  // Zero clears Kind as well, and Kind chooses the file. Without keepKind the object ends up on
  // the scout file, as 0.
  const int32_t kind = Kind;
  Zero(static_cast<OA_KE*>(this));
  if (keepKind) Kind = kind;
}

// Unit and profiles.

void CUnitInfoKE::Reset() {
  Zero(static_cast<UNIT_INFO_KE*>(this));
  std::fill(std::begin(Patrol), std::end(Patrol), 24);
  CopyText(PatrolName[24], "Unassigned");
  CopyText(Country, "US");
  const int32_t options[] = {1, 1, 3, 4, 1, 3, 4};
  std::copy(std::begin(options), std::end(options), ReportOptions);
}

void CRecharterInfoKE::Reset() {
  Zero(static_cast<RECHARTER_INFO_KE*>(this));
  RegistrationFee = 700;
  TransferFee = 100;
  BoysLifeFee = 1080;
  UnitFee = 2000;
}

void CProfileListKE::Reset() {
  Zero(static_cast<PROFILE_LIST_KE*>(this));
  CopyText(ProfileName[0], "Master System");
  std::fill(std::begin(Carried1272), std::end(Carried1272), -1);
}

void CProfileKE::Reset() {
  Zero(static_cast<PROFILE_KE*>(this));
  IsMaster = 1;
  std::fill(std::begin(Carried4), std::end(Carried4), 1);
  CopyText(ProfileName, "Master System");
}

void ResetRecordsKE() {
  ScoutIndexKE.Reset();
  ScoutDataKE.Reset();
  AdvancementKE.Reset();
  VentureKE.Reset();
  FundraiserKE.Reset();
  ParentIndexKE.Reset();
  ParentDataKE.Reset();
  AdultIndexKE.Reset();
  AdultDataKE.Reset();
  // Kind is set before the reset because Reset(true) keeps whatever it finds; this brings back the
  // right file even if Kind was changed.
  ScoutOAKE.Kind = 0;
  ScoutOAKE.Reset(true);
  AdultOAKE.Kind = 1;
  AdultOAKE.Reset(true);
  POCIndexKE.Reset();
  POCDataKE.Reset();
  MBCIndexKE.Reset();
  MBCDataKE.Reset();
  ActivityKE.Reset();
  ActivityTotalsKE.Reset();
  ActivityDescKE.Reset();
  AttendKE.Reset();
  UnitInfoKE.Reset();
  RecharterInfoKE.Reset();
  ProfileListKE.Reset();
  ProfileKE.Reset();
  UserListKE.Reset();
}
