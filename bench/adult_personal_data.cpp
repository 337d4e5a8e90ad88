// Adult Personal Data of every adult of the full unit (the sample's 500
// adults, about three pages each) beside what it must stay under by half
// again: one read and decrypt of every adult record plus a raw write of a
// page file as long as the report's. Both report pages per second.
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
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/reports/general/rep_adult_personal_data_dlg.h"

namespace {

// Nothing is written by the report; the kept file is only what the folder needs.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("adult-personal-data", "AdultData.qv4");
  return unit;
}

std::vector<int> EveryAdult() {
  std::vector<int> slots;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) slots.push_back(AdultIndex.SlotAt(p));
  return slots;
}

int BuildEveryAdult() {
  BuildAdultPersonalData(EveryAdult());
  return Report.PagesWritten;
}

void BM_AdultPersonalDataOfEveryAdult(benchmark::State& state) {
  Unit();
  long pages = 0;
  for (auto _ : state) pages += BuildEveryAdult();
  CountPages(state, pages);
}
BENCHMARK(BM_AdultPersonalDataOfEveryAdult)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: every adult record read once, and the report's page file bytes written raw.
void BM_ReadEveryAdultAndWriteRawPages(benchmark::State& state) {
  Unit();
  static const int pages = BuildEveryAdult();
  const std::string path = std::string(FileDir[0]) + "/raw.tmp";
  long written = 0;
  for (auto _ : state) {
    for (int adult : EveryAdult()) benchmark::DoNotOptimize(AdultData.Read(adult));
    WriteRawPages(path, pages);
    written += pages;
  }
  std::remove(path.c_str());
  CountPages(state, written);
}
BENCHMARK(BM_ReadEveryAdultAndWriteRawPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
