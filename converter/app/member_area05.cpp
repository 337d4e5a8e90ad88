#include "converter/app/member_area05.h"

#include <cstddef>

#include "converter/app/copy_rules05.h"
#include "program/records/record_text.h"

namespace {

using enum Field05;

constexpr COPY_RULE05 kOARules[] = {
    {0, 0, Text, 9, 5},  // call-out to vigil dates
    {45, 45, Text, 40},  {85, 85, Text, 30},  {115, 115, Text, 9}, {124, 124, Text, 80},
    {204, 204, Text, 30, 6}, {384, 384, Text, 9, 6}, {438, 438, Text, 9, 6},
};

constexpr COPY_RULE05 kMOSRules[] = {
    {0, 0, Text, 9, 4},      {36, 36, Text, 30},     {66, 66, Text, 9},       {75, 75, Text, 80},
    {155, 155, Text, 81},    {236, 236, Int, 4, 2},  {244, 244, Text, 30, 10}, {544, 544, Text, 9, 10},
};

// Prizes widen from 20 to 80 bytes; of each fundraiser's quantities only
// the 24 products the edition had.
constexpr COPY_RULE05 kFundRules[] = {
    {0, 0, Text, 9, 250},
    {2250, 2250, Text, 20, 50, 20, 80, 80},
    {3250, 6250, Text, 80, 50},
    {7252, 10252, Int, 4, 250},
    {8252, 11252, Int, 4, 24, 0, 0, 0, 50, 240},
    {20252, 23252, Int, 4, 24, 0, 0, 0, 50, 240},
};

}  // namespace

void FillOA05(OA_RECORD& target, const OA05& source) { ApplyRules05(target, source, kOARules); }
void FillMOS05(MOS_RECORD& target, const MOS05& source) { ApplyRules05(target, source, kMOSRules); }
void FillFund05(FUND_RECORD& target, const FUND05& source) { ApplyRules05(target, source, kFundRules); }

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
  area.KeepOrder(records);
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
