#include "converter/app/convert_scouts05.h"

#include "converter/app/member_area05.h"
#include "converter/app/scouts05_records.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "library/zel.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

// Entries without a last name are left out; the roll sorts itself.
void ConvertEagleHonorRoll05() {
  const EAGLE_HONOR_ROLL05& from = EagleHonorRoll05;
  EagleHonorRoll.SortedByDate = from.SortByDate;
  const int count = from.Count < 0 ? 0 : from.Count > EAGLES05 ? EAGLES05 : from.Count;
  for (int i = 0; i < count; ++i)
    if (from.LastName[i][0])
      EagleHonorRoll.Add(FieldText(from.LastName[i]), FieldText(from.FirstName[i]), FieldText(from.EagleDate[i]));
}

// The reset records at a scout number no scout uses; the results are not
// looked at, as for every filler.
bool WriteScoutFiller05(int r) {
  ScoutData.Write(r);
  Advancement.Write(r, CString(), true);
  Varsity.Write(r);
  Venture.Write(r);
  SeaScout.Write(r);
  DutyToGod.Write(r);
  ScoutFund.Write(r);
  ScoutOA.Write(r);
  ScoutMOS.Write(r);
  return true;
}

}  // namespace

bool ConvertScouts05(const CString& folder) {
  MEMBER_AREA05 area;
  UseIndexes05(area, ScoutIndex05, ScoutIndex, folder);
  // The lists and the honor roll are read with the index, before any scout.
  area.ReadIndex = [&folder] {
    return ScoutIndex05.Read(folder) && UserList05.Read(folder) && EagleHonorRoll05.Read(folder);
  };
  ParentIndex.Reset();
  EagleHonorRoll.Reset();
  CSeenRecords05 families;
  area.ReadMember = [&folder](int r) { return ReadScout05(r, folder); };
  area.ResetMember = ResetScout05;
  area.FillMember = [&families](int r) {
    families.Mark(ScoutData05.FamilyRecord);
    FillScout05(ScoutData05.FamilyRecord != -1);
    TakeListedName(ScoutIndex, r, ScoutData);
  };
  area.WriteMember = WriteScout05;
  area.WriteFiller = WriteScoutFiller05;
  area.WriteIndex = [&families] {
    ConvertEagleHonorRoll05();
    families.ForEachUnseen([](int f) {
      ParentData.Reset();
      ParentData.Write(f);
    });
    return ScoutIndex.Write() && ParentIndex.Write() && EagleHonorRoll.Write();
  };
  CSeenRecords05 scouts;
  return ConvertMemberArea05(area, scouts);
}
