// The Individual History report of a full unit (the sample's 250 scouts, about
// three pages each) beside what it must stay under by half again: the same
// scouts' records read as the report reads them (advancement through the
// rules engine, personal, family, Order of the Arrow) plus a raw write of a
// page file as long as the report's. Both report pages, bytes and the peak
// memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/raw_pages.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"

namespace {

// The sample with the advancement file kept aside: the derived dates the
// first read stores are stored again in every run.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("individual-history", "Advancement.qv4");
  return unit;
}

SCOUT_PASSES EveryScout() {
  SCOUT_PASSES passes;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p)
    if (ScoutIndex.BoyScout[ScoutIndex.SlotAt(p)]) passes.scouts.push_back(ScoutIndex.SlotAt(p));
  return passes;
}

void Count(benchmark::State& state, long pages) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(pages * PAGE_RECORD_SIZE) / 1e6 / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int BuildHistory() {
  std::vector<char> printed(SCOUT_SLOTS, 0);
  INDIVIDUAL_HISTORY_CHOICES choices;
  choices.palmInProgress = 1;
  choices.earnedBadgeList = 1;
  choices.earnedPalmList = 1;
  choices.signatureBlock = 1;
  BuildIndividualHistoryReport(choices, EveryScout(), printed);
  return Report.PagesWritten;
}

void BM_IndividualHistoryOfEveryScout(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  long pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    pages += BuildHistory();
  }
  Count(state, pages);
}
BENCHMARK(BM_IndividualHistoryOfEveryScout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the records the report reads, and its page file's bytes written raw.
void BM_ReadTheSameRecordsAndWriteRawPages(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  static const int pages = (unit.Restore(), BuildHistory());
  const std::string path = std::string(FileDir[0]) + "/raw.tmp";
  long written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    for (int scout : EveryScout().scouts) {
      benchmark::DoNotOptimize(Advancement.Read(scout));
      benchmark::DoNotOptimize(ScoutData.Read(scout));
      if (ScoutData.FamilyRecord >= 0) benchmark::DoNotOptimize(ParentData.Read(ScoutData.FamilyRecord));
      benchmark::DoNotOptimize(ScoutOA.Read(scout));
    }
    WriteRawPages(path, pages);
    written += pages;
  }
  std::remove(path.c_str());
  Count(state, written);
}
BENCHMARK(BM_ReadTheSameRecordsAndWriteRawPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
