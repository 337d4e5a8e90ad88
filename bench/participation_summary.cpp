// The Participation Summary of a full unit (the sample's 250 scouts and
// 2,000 activities, every type, percentages since the date joined) beside
// what it must stay within three times of: reading every attendance record
// and every scout record once in the same run. Both count the reads of
// each record ("most_reads"): the report reads a scout's record once, not
// once per activity.
#include <benchmark/benchmark.h>

#include "bench/record_reads.h"
#include "bench/unit_sample/sample_folder.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "program/reports/general/participation_summary_report.h"

namespace {

const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("participation-summary", "Attend.qv4");
  return unit;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  MeasureReads(state, [&unit] { unit.Restore(); }, run);
}

void BM_ParticipationSummaryPercentages(benchmark::State& state) {
  Measure(state, [] {
    PARTICIPATION_CHOICES choices;
    choices.mode = SCOUT_PERCENTAGES;
    for (int type = 0; type < ACTIVITY_TYPES; ++type)
      if (UserList.ActivityType[type][0]) choices.types.push_back(type);
    choices.zeroAttendance = true;
    choices.summary = true;
    benchmark::DoNotOptimize(BuildParticipationSummary(choices));
  });
}
BENCHMARK(BM_ParticipationSummaryPercentages)->Unit(benchmark::kMillisecond);

void BM_ReadAttendanceAndScoutsOnce(benchmark::State& state) {
  Measure(state, [] {
    for (int position = 1; position <= Activity.Count; ++position)
      benchmark::DoNotOptimize(Attend.Read(Activity.Order[position]));
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) benchmark::DoNotOptimize(ScoutData.Read(ScoutIndex.Order[p]));
  });
}
BENCHMARK(BM_ReadAttendanceAndScoutsOnce)->Unit(benchmark::kMillisecond);

}  // namespace
