/*
 * Keeps the family record's scout list packed at the front, with entries past the count set to -1.
 * Adding appends and removing closes the gap, both within a count clamped to 0 to 10. Only the
 * object changes; writing it is left to the caller.
 */
#include "program/records/parent_data.h"

#include <algorithm>
#include <cstring>

CParentData ParentData;

namespace {

// The count as far as the list can hold it, whatever a damaged record says.
int UsedEntries(int32_t count) { return std::clamp<int32_t>(count, 0, FAMILY_SCOUTS); }

}  // namespace

void CParentData::Reset() {
  std::memset(static_cast<PARENT_DATA*>(this), 0, sizeof(PARENT_DATA));
  for (FAMILY_PERSON* person : {&Parent[0], &Parent[1], &Alternate}) {
    // The zero left by the memset would read as a link to record 0.
    person->AdultLink = -1;
    person->POCLink = -1;
    person->MBCLink = -1;
  }
  OwnRecord = -1;
  Parent[1].Sex = 1;
  ClearScouts();
  Version = kCurrentRecordVersion;
}

bool CParentData::AddScout(int scoutRecord) {
  const int used = UsedEntries(ScoutCount);
  for (int i = 0; i < used; ++i)
    if (Scouts[i] == scoutRecord)
      return true;
  // Checked after the search, so a scout already in a full list still gives true.
  if (used == FAMILY_SCOUTS)
    return false;
  Scouts[used] = scoutRecord;
  ScoutCount = used + 1;
  return true;
}

int CParentData::RemoveScout(int scoutRecord) {
  const int used = UsedEntries(ScoutCount);
  for (int i = 0; i < used; ++i) {
    if (Scouts[i] != scoutRecord)
      continue;
    // With 4 used and a match at 1, two entries move down, the count becomes 3 and entry 3 is set
    // to -1.
    std::memmove(&Scouts[i], &Scouts[i + 1], sizeof(int32_t) * (used - i - 1));
    ScoutCount = used - 1;
    Scouts[ScoutCount] = -1;
    break;
  }
  return ScoutCount;
}

void CParentData::ClearScouts() {
  ScoutCount = 0;
  for (int32_t& scout : Scouts)
    scout = -1;
}
