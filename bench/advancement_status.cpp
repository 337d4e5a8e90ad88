// The Advancement Status report of a full unit (the sample's 250 scouts)
// grouped by rank, beside what it must stay under by half again: reading the
// same scouts' advancement records through the rules engine (placement and
// derived dates) in the same run. Both count the reads of each record of the
// data files ("most_reads"): the report reads none more than twice.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "bench/unit_sample/sample_folder.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"

namespace {

// Record reads by file and offset while counting; the data files are opened
// and read by the shared library, whose calls come here first.
bool counting = false;
std::map<FILE*, std::string> openFiles;
std::map<std::pair<std::string, long>, int> recordReads;

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

FILE* Opened(FILE* file, const char* path) {
  if (file && counting) openFiles[file] = path;
  return file;
}

int MostReadsOfARecord() {
  int most = 0;
  for (const auto& [record, reads] : recordReads) most = std::max(most, reads);
  return most;
}

}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode) {
  static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
  return Opened(real(path, mode), path);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
  static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen64");
  return Opened(real(path, mode), path);
}

extern "C" size_t fread(void* buffer, size_t size, size_t count, FILE* file) {
  static const auto real = Real<size_t (*)(void*, size_t, size_t, FILE*)>("fread");
  if (counting)
    if (const auto found = openFiles.find(file); found != openFiles.end())
      ++recordReads[{found->second, ftello(file)}];
  return real(buffer, size, count, file);
}

extern "C" int fclose(FILE* file) {
  static const auto real = Real<int (*)(FILE*)>("fclose");
  openFiles.erase(file);
  return real(file);
}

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
  int most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    recordReads.clear();
    counting = true;
    state.ResumeTiming();
    run();
    state.PauseTiming();
    counting = false;
    most = std::max(most, MostReadsOfARecord());
    state.ResumeTiming();
  }
  state.counters["most_reads"] = most;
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

BENCHMARK_MAIN();
