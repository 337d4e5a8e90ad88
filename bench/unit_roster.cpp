// The Unit Roster of a full unit (the sample's 250 scouts, with addresses,
// parents and adults) by patrol with the patrol leaders first and the
// advisors, beside the alphabetical roster of the same selection in the same
// run; the grouped roster must stay under twice the alphabetical one. Both
// count the reads of each record of the data files ("most_reads"): the
// passes over a patrol read no scout's records again.
#include <benchmark/benchmark.h>

#include "bench/record_reads.h"
#include "bench/unit_sample/sample_folder.h"
#include "program/records/member_filters.h"
#include "program/reports/members/rep_unit_roster_dlg.h"

namespace {

const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("unit-roster", "Advancement.qv4");
  return unit;
}

void Roster(benchmark::State& state, int sort) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  UNIT_ROSTER_CHOICES choices;
  choices.sort = sort;
  choices.leadershipFirst = sort == ROSTER_BY_PATROL;
  choices.advisors = sort == ROSTER_BY_PATROL;
  choices.addressAndParents = 1;
  choices.address = ROSTER_HOME;
  choices.alternateRelative = 1;
  choices.includeAdults = 1;
  MeasureReads(state, [&unit] { unit.Restore(); }, [&choices] {
    benchmark::DoNotOptimize(BuildUnitRosterReport(choices));
  });
}

void BM_UnitRosterAlphabetical(benchmark::State& state) { Roster(state, ROSTER_ALPHABETICAL); }
BENCHMARK(BM_UnitRosterAlphabetical)->Unit(benchmark::kMillisecond);

void BM_UnitRosterByPatrolLeadershipFirst(benchmark::State& state) { Roster(state, ROSTER_BY_PATROL); }
BENCHMARK(BM_UnitRosterByPatrolLeadershipFirst)->Unit(benchmark::kMillisecond);

}  // namespace
