#include "converter/app/member_area05.h"

#include <cstddef>

#include "program/records/record_text.h"

bool CSeenRecords05::Mark(int record) {
  if (record < 0 || record >= Capacity) return false;
  seen_[static_cast<size_t>(record)] = true;
  if (record > highest_) highest_ = record;
  return true;
}

bool CSeenRecords05::Seen(int record) const {
  return record >= 0 && record < Capacity && seen_[static_cast<size_t>(record)];
}

void CSeenRecords05::ForEachUnseen(const std::function<void(int record)>& write) const {
  for (int record = 0; record <= highest_; ++record)
    if (!seen_[static_cast<size_t>(record)]) write(record);
}

bool ConvertMemberArea05(const MEMBER_AREA05& area, CSeenRecords05& seen) {
  if (!area.ReadIndex()) return false;
  const int count = area.Count();
  area.ResetIndex();
  // The index first: a slot it refuses is not converted.
  std::vector<int> records;
  for (int position = 1; position <= count; ++position) {
    const int record = area.RecordAt(position);
    if (area.AddToIndex(record) != 0) records.push_back(record);
  }
  for (const int record : records) {
    if (!area.ReadMember(record)) return false;
    seen.Mark(record);
    area.ResetMember();
    area.FillMember(record);
    if (!area.WriteMember(record)) return false;
  }
  const auto& filler = area.WriteFiller ? area.WriteFiller : area.WriteMember;
  seen.ForEachUnseen([&](int record) {
    area.ResetMember();
    filler(record);
  });
  return area.WriteIndex();
}

int AddIndexEntry05(CScoutIndex& index, const SCOUT_INDEX05& old, int record) {
  if (!CScoutIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Suffix[record]), false, record);
}

int AddIndexEntry05(CAdultIndex& index, const ADULT_INDEX05& old, int record) {
  if (!CAdultIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Suffix[record]), false, record);
}

int AddIndexEntry05(CPOCIndex& index, const POC_INDEX05& old, int record) {
  if (!CPOCIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]),
                   FieldText(old.MiddleInitial[record]), FieldText(old.Title[record]), 0, false, record);
}

int AddIndexEntry05(CMBCIndex& index, const MBC_INDEX05& old, int record) {
  if (!CMBCIndex::ValidSlot(record)) return 0;
  return index.Add(FieldText(old.LastName[record]), FieldText(old.FirstName[record]), false, record);
}
