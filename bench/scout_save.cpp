// A scout's save on a full unit (the unit sample): the family record, the
// family index, the scout record, the scout index and the unit record, 1,000
// times written one by one and synced as a command's end does, and 1,000
// times as one transaction through the journal; the ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/data_file.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kSaves = 1000;

void WriteSample() {
  static CBenchFolder folder("scout-save");
  static const bool written = WriteUnitSample(folder.Path().c_str(), 1);
  if (!written) std::fprintf(stderr, "the sample data set could not be written to %s\n", folder.Path().c_str());
}

// The writes of one save of scout slot, as the scout sheet makes them.
bool WriteScout(int slot) {
  const int family = ScoutData.FamilyRecord >= 0 ? ScoutData.FamilyRecord : 0;
  ScoutData.Grade[0] = static_cast<char>('1' + slot % 9);
  return ParentData.Write(family) && ParentIndex.Write() && ScoutData.Write(slot) && ScoutIndex.Write() &&
         UnitInfo.Write();
}

double Seconds(bool journal) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSaves; ++i) {
    const int slot = i % 250;
    if (journal)
      SaveAsOne([slot] { return WriteScout(slot); }, ScoutIndex, ParentIndex, ParentData, ScoutData, UnitInfo);
    else if (WriteScout(slot))
      SyncDataFiles();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ThousandScoutSaves(benchmark::State& state) {
  WriteSample();
  if (!ScoutData.Read(0) || !ParentData.Read(ScoutData.FamilyRecord >= 0 ? ScoutData.FamilyRecord : 0)) {
    state.SkipWithError("the sample's first scout could not be read");
    return;
  }
  for (auto _ : state) {
    const double direct = Seconds(false), journalled = Seconds(true);
    state.counters["direct_s"] = direct;
    state.counters["journal_s"] = journalled;
    state.counters["ratio"] = journalled / direct;
    std::printf("1000 scout saves: %.3f s one by one, %.3f s through the journal, ratio %.2f\n", direct, journalled,
                journalled / direct);
  }
}
BENCHMARK(BM_ThousandScoutSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
