#include "converter/app/convert_scouts05.h"

#include <vector>

#include "converter/app/scouts05_records.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"

namespace {

// Record numbers written so far and the highest of them.
class CSeen {
 public:
  void Mark(int n) {
    if (n < 0 || n >= static_cast<int>(seen_.size())) return;
    seen_[n] = true;
    if (n > highest_) highest_ = n;
  }
  bool Has(int n) const { return seen_[n]; }
  int Highest() const { return highest_; }

 private:
  std::vector<bool> seen_ = std::vector<bool>(2000);
  int highest_ = -1;
};

void ConvertEagleHonorRoll05() {
  const EAGLE_HONOR_ROLL05& from = EagleHonorRoll05;
  EagleHonorRoll.SortedByDate = from.SortByDate;
  const int count = from.Count < 0 ? 0 : from.Count > EAGLES05 ? EAGLES05 : from.Count;
  for (int i = 0; i < count; ++i)
    if (from.LastName[i][0])
      EagleHonorRoll.Add(FieldText(from.LastName[i]), FieldText(from.FirstName[i]), FieldText(from.EagleDate[i]));
}

void CopyScoutIndex05() {
  const SCOUT_INDEX05& from = ScoutIndex05;
  ScoutIndex.Count = from.Count;
  for (int j = 1; j <= SCOUTS05; ++j) ScoutIndex.Order[j] = from.Order[j];
  for (int i = 0; i < SCOUTS05; ++i) {
    CopyText(ScoutIndex.LastName[i], FieldText(from.LastName[i]));
    CopyText(ScoutIndex.FirstName[i], FieldText(from.FirstName[i]));
    CopyText(ScoutIndex.Initial[i], FieldText(from.MiddleInitial[i]));
    CopyText(ScoutIndex.Suffix[i], FieldText(from.Suffix[i]));
  }
}

}  // namespace

bool ConvertScouts05(const CString& folder) {
  if (!ScoutIndex05.Read(folder) || !UserList05.Read(folder) || !EagleHonorRoll05.Read(folder)) return false;
  ScoutIndex.Reset();
  ParentIndex.Reset();
  EagleHonorRoll.Reset();
  CopyScoutIndex05();

  CSeen scouts, families;
  const int count = ScoutIndex.Listed();
  for (int p = 1; p <= count; ++p) {
    const int r = ScoutIndex.Order[p];
    if (!ReadScout05(r, folder)) return false;
    const int family = ScoutData05.FamilyRecord;
    scouts.Mark(r);
    families.Mark(family);
    ResetScout05();
    FillScout05(family != -1);
    if (!WriteScout05(r)) return false;
  }
  ConvertEagleHonorRoll05();

  ResetScout05();
  for (int r = 0; r <= scouts.Highest(); ++r) {
    if (scouts.Has(r)) continue;
    ScoutData.Write(r);
    Advancement.Write(r, CString(), true);
    Varsity.Write(r);
    Venture.Write(r);
    SeaScout.Write(r);
    DutyToGod.Write(r);
    ScoutFund.Write(r);
    ScoutOA.Write(r);
    ScoutMOS.Write(r);
  }
  for (int f = 0; f <= families.Highest(); ++f)
    if (!families.Has(f)) ParentData.Write(f);

  return ScoutIndex.Write() && ParentIndex.Write() && EagleHonorRoll.Write();
}
