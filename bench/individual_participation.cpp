// Individual Participation for every scout of a full unit (the sample's 250
// scouts and 2,000 activities, every type, all three blocks) beside what it
// must stay within half again of: one read of every attendance record plus
// a raw write of a page file as long as the report's. Both count the reads
// of each record ("most_reads"): an attendance record is read once per
// build, not once per scout.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench/record_reads.h"
#include "bench/raw_pages.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/user_list.h"
#include "program/reports/general/individual_participation_report.h"

namespace {

const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("individual-participation", "Attend.qv4");
  return unit;
}

int BuildEveryScout() {
  INDIVIDUAL_PARTICIPATION_CHOICES choices;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) choices.members.push_back(ScoutIndex.Order[p]);
  for (int type = 0; type < ACTIVITY_TYPES; ++type)
    if (UserList.ActivityType[type][0]) choices.types.push_back(type);
  choices.ratios = choices.percentages = true;
  BuildIndividualParticipation(choices);
  return Report.PagesWritten;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  long pages = 0;
  MeasureReads(state, [&unit] { unit.Restore(); }, [&] { pages += run(); });
  state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(pages * PAGE_RECORD_SIZE) / 1e6 / static_cast<double>(state.iterations());
}

void BM_IndividualParticipationOfEveryScout(benchmark::State& state) { Measure(state, BuildEveryScout); }
BENCHMARK(BM_IndividualParticipationOfEveryScout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: every attendance record read once, the page file's bytes
// written raw.
void BM_ReadAttendanceOnceAndWriteRawPages(benchmark::State& state) {
  static const int pages = (Unit().Restore(), ScoutFilter.Reset(false), BuildEveryScout());
  const std::string path = std::string(FileDir[0]) + "/raw.tmp";
  Measure(state, [&] {
    for (int position = 1; position <= Activity.Count; ++position)
      benchmark::DoNotOptimize(Attend.Read(Activity.Order[position]));
    WriteRawPages(path, pages);
    return pages;
  });
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadAttendanceOnceAndWriteRawPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
