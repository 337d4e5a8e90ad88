// The Advancement Status report of a full unit (the sample's 250 scouts)
// grouped by rank, beside what it must stay under by half again: reading the
// same scouts' advancement records through the rules engine (placement and
// derived dates) in the same run. Both count the reads of each record of the
// data files ("most_reads"): the report reads none more than twice.
#include <benchmark/benchmark.h>

#include "bench/record_reads.h"
#include "bench/unit_sample/sample_folder.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"

namespace {

// The sample with the advancement file kept aside: the derived dates the
// first read stores are stored again in every run.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("advancement-status", "Advancement.qv4");
  return unit;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  MeasureReads(state, [&unit] { unit.Restore(); }, run);
}

// dateShown 1 reads each personal record a second time, for the birth date.
void StatusByRank(benchmark::State& state, int dateShown) {
  Measure(state, [dateShown] {
    ADVANCEMENT_STATUS_CHOICES choices;
    choices.listMode = 3;
    choices.dateShown = dateShown;
    benchmark::DoNotOptimize(BuildAdvancementStatusReport(choices));
  });
}

void BM_AdvancementStatusByRank(benchmark::State& state) { StatusByRank(state, 0); }
BENCHMARK(BM_AdvancementStatusByRank)->Unit(benchmark::kMillisecond);

void BM_AdvancementStatusByRankWithBirthDates(benchmark::State& state) { StatusByRank(state, 1); }
BENCHMARK(BM_AdvancementStatusByRankWithBirthDates)->Unit(benchmark::kMillisecond);

void BM_ReadScoutsThroughRulesEngine(benchmark::State& state) {
  Measure(state, [] {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int scout = ScoutIndex.SlotAt(p);
      if (ScoutIndex.BoyScout[scout]) benchmark::DoNotOptimize(Advancement.Read(scout));
    }
  });
}
BENCHMARK(BM_ReadScoutsThroughRulesEngine)->Unit(benchmark::kMillisecond);

}  // namespace
