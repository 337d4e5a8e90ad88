// The Merit Badge Matrix of 65 badges over every scout of the full unit (the
// sample's 250), beside what it must stay under by half again: reading the
// same scouts' advancement records through the rules engine (placement and
// derived dates) in the same run.
#include <benchmark/benchmark.h>

#include "bench/unit_sample/sample_folder.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"

namespace {

// The sample with the advancement file kept aside: the derived dates the
// first read stores are stored again in every run.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("merit-badge-matrix", "Advancement.qv4");
  return unit;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    run();
  }
}

void BM_MeritBadgeMatrix65Badges(benchmark::State& state) {
  Measure(state, [] {
    MERIT_BADGE_MATRIX_CHOICES choices;
    for (int badge = 1; badge <= MATRIX_MAX_BADGES; ++badge) choices.badges.push_back(badge);
    benchmark::DoNotOptimize(BuildMeritBadgeMatrix(choices));
  });
}
BENCHMARK(BM_MeritBadgeMatrix65Badges)->Unit(benchmark::kMillisecond);

void BM_ReadScoutsThroughRulesEngine(benchmark::State& state) {
  Measure(state, [] {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) benchmark::DoNotOptimize(Advancement.Read(ScoutIndex.SlotAt(p)));
  });
}
BENCHMARK(BM_ReadScoutsThroughRulesEngine)->Unit(benchmark::kMillisecond);

}  // namespace
