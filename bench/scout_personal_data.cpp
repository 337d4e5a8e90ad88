// Scout Personal Data of every scout of the full unit (the sample's 250
// scouts, about three pages each) beside what it must stay under by half
// again: one read and decrypt of every scout and family record plus a raw
// write of a page file as long as the report's. Both report pages per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/raw_pages.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_scout_personal_data_dlg.h"

namespace {

// Nothing is written by the report; the kept file is only what the folder needs.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("scout-personal-data", "ScoutData.qv4");
  return unit;
}

std::vector<int> EveryScout() {
  std::vector<int> slots;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) slots.push_back(ScoutIndex.SlotAt(p));
  return slots;
}

int BuildEveryScout() {
  BuildScoutPersonalDataReport(EveryScout());
  return Report.PagesWritten;
}

void BM_ScoutPersonalDataOfEveryScout(benchmark::State& state) {
  Unit();
  long pages = 0;
  for (auto _ : state) pages += BuildEveryScout();
  CountPages(state, pages);
}
BENCHMARK(BM_ScoutPersonalDataOfEveryScout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: every scout and family record read once, and the report's page
// file bytes written raw.
void BM_ReadEveryScoutAndWriteRawPages(benchmark::State& state) {
  Unit();
  static const int pages = BuildEveryScout();
  const std::string path = std::string(FileDir[0]) + "/raw.tmp";
  long written = 0;
  for (auto _ : state) {
    for (int scout : EveryScout()) {
      benchmark::DoNotOptimize(ScoutData.Read(scout));
      if (ScoutData.FamilyRecord >= 0) benchmark::DoNotOptimize(ParentData.Read(ScoutData.FamilyRecord));
    }
    WriteRawPages(path, pages);
    written += pages;
  }
  std::remove(path.c_str());
  CountPages(state, written);
}
BENCHMARK(BM_ReadEveryScoutAndWriteRawPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
