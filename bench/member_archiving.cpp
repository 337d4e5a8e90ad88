// Archiving a scout of the full unit (the unit sample) who attended all of
// its 2,000 activities: his records read, his attendance file written, the
// copy into an empty archive and the switch back, as one save, beside one
// read pass over the 2,000 attendance records and his records. The ratio is
// printed and should stay under 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "bench/kept_files.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_location.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "program/administration/member_archiving.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"

namespace {

const char* const kFiles[] = {"Attend.qv4", "ActivityTotals.qv4", "ScoutIndex.qv4", "ParentIndex.qv4"};
const LEAVING kLeaving = {"20260520", "Troop", "42", "123"};

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("member-archiving", "Attend.qv4");
  return sample;
}

int Scout() { return ScoutIndex.Order[1]; }

// The scout marked present at every activity.
bool AttendEverything() {
  CDataTransaction save;
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.Order[p];
    if (!Attend.Read(slot)) return false;
    Attend.Value[Scout()] = -'X';
    if (!Attend.Write(slot)) return false;
  }
  return save.Commit();
}

// An empty archive 1 and the sample's files and records.
void Restore() {
  std::filesystem::remove_all(BuildArchivePath(1).GetString());
  CreateArchiveSet(1);
  PutBackFiles(kFiles);
  ReadOpenSet();
}

double Seconds(const std::function<bool()>& work) { return BestSeconds(3, Restore, work); }

bool ReadScout(int slot) {
  return ScoutData.Read(slot) && ParentData.Read(ScoutData.FamilyRecord) && Advancement.Read(slot) &&
         Varsity.Read(slot) && Venture.Read(slot) && SeaScout.Read(slot) && DutyToGod.Read(slot) &&
         ScoutFund.Read(slot) && ScoutOA.Read(slot) && ScoutMOS.Read(slot);
}

// One read of every attendance record and of his records.
bool Floor() {
  long present = 0;
  for (int p = 1; p <= Activity.Listed(); ++p) {
    if (!Attend.Read(Activity.Order[p])) return false;
    present += Attend.Value[Scout()] != 0;
  }
  return present == Activity.Listed() && ReadScout(Scout());
}

bool Archive() {
  const int slot = Scout();
  CDataTransaction save;
  return ReadScout(slot) && CopyScoutToFileSet(2, slot, kLeaving, false) && save.Commit();
}

void BM_MemberArchiving(benchmark::State& state) {
  Sample();
  if (!AttendEverything()) std::fprintf(stderr, "the attendance could not be written\n");
  KeepFiles(kFiles);
  for (auto _ : state) {
    const double floor = Seconds(Floor);
    const double seconds = Seconds(Archive);
    state.counters["ratio"] = seconds / floor;
    std::printf("floor %.3f s, archive %.3f s, ratio %.2f\n", floor, seconds, seconds / floor);
  }
}
BENCHMARK(BM_MemberArchiving)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
