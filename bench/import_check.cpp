// The check after an import over a full unit (250 scouts of the sample data
// set, every rank examined as if all were new), beside what it must stay
// under twice over: placing each scout's badges once, as a change of his
// badges does (read with placement and derived dates, then write).
#include <benchmark/benchmark.h>

#include "bench/unit_sample/sample_folder.h"
#include "program/advancement/rules/import_check.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

// The sample with the advancement file kept aside, so that every run starts
// from the imported state.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("import", "Advancement.qv4");
  return unit;
}

void BM_CheckImportOf250Scouts(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  static int nothingBefore[SCOUT_SLOTS] = {};
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CheckImportedAdvancement(nothingBefore));
  }
}
BENCHMARK(BM_CheckImportOf250Scouts)->Unit(benchmark::kMillisecond);

void BM_Place250ScoutsOnce(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int scout = ScoutIndex.SlotAt(p);
      // What a change of his badges costs: a read that places them and
      // fills the derived dates, and the write.
      benchmark::DoNotOptimize(Advancement.Read(scout));
      benchmark::DoNotOptimize(Advancement.Write(scout));
    }
  }
}
BENCHMARK(BM_Place250ScoutsOnce)->Unit(benchmark::kMillisecond);

}  // namespace
