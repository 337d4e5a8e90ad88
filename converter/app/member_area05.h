// The frame the 2005 member areas (scouts, adults, counselors, contacts)
// share: the index keeps the 2005 order as it stands, every member keeps its
// record number, the numbers below the highest that no member uses get reset
// records so the files have no holes, and the index is written last.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "converter/app/seen_records.h"
#include "converter/models/edition2005/records05.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"

// The prior-service and health rows of the scout and adult move tables,
// written inside a table whose To and From name the two records.
#define PRIOR_SERVICE_MOVES05(entries)                   \
  Texts(TO(PriorFrom), FROM(PriorFrom), entries),        \
  Texts(TO(PriorTo), FROM(PriorTo), entries),            \
  Texts(TO(PriorUnit), FROM(PriorLevel), entries),       \
  Texts(TO(PriorLevel), FROM(PriorCouncil), entries),    \
  Texts(TO(PriorCouncil), FROM(PriorUnit), entries)
#define HEALTH_MOVES05                          \
  Text(TO(PolicyNumber), FROM(Policy)),         \
  Text(TO(PolicyGroup), FROM(GroupPolicy)),     \
  Text(TO(Medications), FROM(Medications)),     \
  Text(TO(Allergies), FROM(Allergies)),         \
  Text(TO(OtherMedical), FROM(OtherMedical))

// Record numbers a member area has written, and the highest of them.
class CSeenRecords05 : public CSeenRecordSet {
 public:
  static constexpr int Capacity = 2000;
  CSeenRecords05() : CSeenRecordSet(Capacity, -1) {}
};

// What one member area does; every step is given by the area.
struct MEMBER_AREA05 {
  // Reads the 2005 index; false fails the area.
  std::function<bool()> ReadIndex;
  // The 2005 index's count and order entry p (1..count), after ReadIndex.
  std::function<int()> Count;
  std::function<int(int position)> RecordAt;
  // Empties the current index, then puts the 2005 names of one slot into it
  // at that slot; the second returns the position, 0 when refused.
  std::function<void()> ResetIndex;
  std::function<int(int record)> AddToIndex;
  // Puts the added members' slots in the 2005 order (positions 1 on).
  std::function<void(const std::vector<int>& records)> KeepOrder;
  // Reads the member's 2005 records; false fails the area.
  std::function<bool(int record)> ReadMember;
  // Resets the current record objects (kind-bearing ones keep their kind).
  std::function<void()> ResetMember;
  // Fills the current records from the 2005 ones just read.
  std::function<void(int record)> FillMember;
  // Writes the current records at the number; false at the first failure.
  std::function<bool(int record)> WriteMember;
  // Writes the reset records at an unused number; WriteMember when empty.
  std::function<bool(int record)> WriteFiller;
  // Writes what follows the members (the index first); the area's result.
  std::function<bool()> WriteIndex;
};

// Runs the area. A failed read or write ends it at once with false: the
// members written so far stay, the fillers and the index are not written.
// A slot the current index refuses (listed twice, not a record number) is
// passed over with its member, so no record is written twice or out of range.
bool ConvertMemberArea05(const MEMBER_AREA05& area, CSeenRecords05& seen);

// Index steps of the four kinds: the names of slot `record` of the 2005 index
// into the current one at the same slot (position, 0 when refused).
int AddIndexEntry05(CScoutIndex& index, const SCOUT_INDEX05& old, int record);
int AddIndexEntry05(CAdultIndex& index, const ADULT_INDEX05& old, int record);
int AddIndexEntry05(CPOCIndex& index, const POC_INDEX05& old, int record);
int AddIndexEntry05(CMBCIndex& index, const MBC_INDEX05& old, int record);

// The index steps of an area from the 2005 index object (read from folder)
// and the current one.
template <class Index05, class Index>
void UseIndexes05(MEMBER_AREA05& area, Index05& old, Index& index, const CString& folder = CString()) {
  area.ReadIndex = [&old, folder] { return old.Read(folder); };
  // A count beyond the order array walks only the array.
  area.Count = [&old] {
    const int most = static_cast<int>(sizeof old.Order / sizeof old.Order[0]) - 1;
    return old.Count < 0 ? 0 : old.Count > most ? most : static_cast<int>(old.Count);
  };
  area.RecordAt = [&old](int position) { return static_cast<int>(old.Order[position]); };
  area.ResetIndex = [&index] { index.Reset(); };
  area.AddToIndex = [&old, &index](int record) { return AddIndexEntry05(index, old, record); };
  // The same slots the adding sorted by name, in the order the unit had.
  area.KeepOrder = [&index](const std::vector<int>& records) {
    for (size_t p = 0; p < records.size(); ++p) index.Order[p + 1] = records[p];
  };
  area.WriteIndex = [&index] { return index.Write(); };
}

// The Order of the Arrow, Mic-O-Say and fundraising records of a member, the
// same for scouts and adults: into the current record, reset before.
void FillOA05(OA_RECORD& target, const OA05& source);
void FillMOS05(MOS_RECORD& target, const MOS05& source);
void FillFund05(FUND_RECORD& target, const FUND05& source);
