// The converter's Eagle honor roll fill over new active data and 100 full
// archives (250 scouts each, every tenth an Eagle Scout) against reading the
// same index, scout and advancement files whole, in the same run: the
// median of 5 runs each, taken in turn, and the ratio. Goal: at most 3x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "converter/app/conversion_run.h"
#include "library/zel.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"

namespace fs = std::filesystem;

namespace {

// Builds a data set on disk through the program's own record globals, then times two ways of going
// over it. The active set and the first archive are written once per process; after that each
// round recreates the roll, times the fill, and times a plain read of the same 303 files. The
// steps share FileSet, NewDataFolder and the global records, so both WriteSet and ResetRoll leave
// FileSet at 1 for what follows.
constexpr int kRuns = 5, kArchives = 100, kScouts = 250;
const char* const kFiles[] = {"ScoutIndex", "ScoutData", "Advancement"};

CBenchFolder& Folder() {
  static CBenchFolder folder("eagle-fill");
  return folder;
}

// One set of full scouts; the archives are links to the same files.
void WriteSet(const CString& folder, int set) {
  CreateFolder(folder);
  FileSet = set;
  ScoutData.Create(folder);
  Advancement.Create(folder);
  ScoutIndex.Create(folder);
  ScoutIndex.Reset();
  ScoutIndex.Count = kScouts;
  for (int n = 0; n < kScouts; ++n) {
    // Positions count from 1 and record slots from 0: position 1 holds slot 0 and position 250
    // holds slot 249.
    ScoutIndex.Order[n + 1] = n;
    ScoutData.Reset();
    std::snprintf(ScoutData.Name.Last, sizeof ScoutData.Name.Last, "Scout%03d", n);
    std::snprintf(ScoutData.Name.First, sizeof ScoutData.Name.First, "Set%d", set);
    ScoutData.Write(n, folder);
    Advancement.Reset();
    // Gives 25 scouts per set an Eagle date. Slot 10 gets 20051111 (month 1 + 10, day 1 + 10); the
    // remainder by 28 keeps the day valid in every month.
    if (n % 10 == 0)
      std::snprintf(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT]], 9, "2005%02d%02d",
                    1 + n % 12, 1 + n % 28);
    Advancement.Write(n, folder);
  }
  ScoutIndex.Write(folder);
  FileSet = 1;
}

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  // The links below and WholeReadSeconds spell these extensions out, so a change here must be made
  // there too.
  std::snprintf(FileExt[1], sizeof FileExt[1], ".qv4");
  std::snprintf(FileExt[2], sizeof FileExt[2], ".qv4a");
  NewDataFolder = Folder().Path().c_str();
  WriteSet(NewDataFolder, 1);
  WriteSet(ArchiveFolder(1), 2);
  // Starts at 2 because archive 1 holds the real files, which must exist before create_hard_link
  // can link to them.
  for (int number = 2; number <= kArchives; ++number) {
    fs::create_directories(ArchiveFolder(number).GetString());
    for (const char* file : kFiles)
      fs::create_hard_link(std::string(ArchiveFolder(1).GetString()) + "/" + file + ".qv4a",
                           std::string(ArchiveFolder(number).GetString()) + "/" + file + ".qv4a");
  }
}

void ResetRoll() {
  FileSet = 1;
  EagleHonorRoll.Create(NewDataFolder);
}

// The roll is recreated before the clock starts, so only the fill is timed.
double FillSeconds() {
  ResetRoll();
  const auto start = std::chrono::steady_clock::now();
  FillEagleHonorRoll();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floor: every file the fill reads, read whole once.
double WholeReadSeconds() {
  std::vector<char> buffer;
  const auto start = std::chrono::steady_clock::now();
  auto readAll = [&buffer](const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    // The buffer is shared by the reads of one pass and keeps its capacity, so a smaller file
    // after a larger one needs no new allocation.
    buffer.resize(fs::file_size(path));
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    std::fclose(file);
  };
  for (const char* file : kFiles) readAll(std::string(NewDataFolder.GetString()) + "/" + file + ".qv4");
  for (int number = 1; number <= kArchives; ++number)
    for (const char* file : kFiles) readAll(std::string(ArchiveFolder(number).GetString()) + "/" + file + ".qv4a");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. Five values give index 2; the list must not be
// empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_EagleHonorRollFill(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::vector<double> fill, whole;
    for (int run = 0; run < kRuns; ++run) {
      fill.push_back(FillSeconds());
      whole.push_back(WholeReadSeconds());
    }
    state.counters["fill_s"] = Median(fill);
    state.counters["whole_read_s"] = Median(whole);
    // Divides the medians instead of taking the median of each round's ratio: 0.30 s over 0.12 s
    // gives 2.5.
    state.counters["ratio"] = Median(fill) / Median(whole);
    state.counters["eagles"] = EagleHonorRoll.Count;
  }
}
// One iteration already holds the five rounds. The framework's own time covers fills and reads
// together, so the counters carry the result.
BENCHMARK(BM_EagleHonorRollFill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
