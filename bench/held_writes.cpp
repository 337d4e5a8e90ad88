// A save holding W record writes: the attendance of W activities of the full
// unit sample read and written back changed inside one save, for W = 500,
// 1,000 and 2,000. Each read inside the save looks through the held writes,
// so the time per write (and the commit's per write) must stay flat as W
// grows; the table prints both per W.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/kept_files.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_transaction.h"
#include "program/records/activity.h"

namespace {

const char* const kFiles[] = {"Attend.qv4"};

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("held-writes", "Attend.qv4");
  return sample;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_HeldWrites(benchmark::State& state) {
  Sample();
  KeepFiles(kFiles);
  const int writes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PutBackFiles(kFiles);
    sync();
    CAttend attend;
    CDataTransaction save;
    const auto start = Clock::now();
    for (int slot = 0; slot < writes; ++slot) {
      // Twice each: the second read finds the first write held.
      for (int pass = 0; pass < 2; ++pass) {
        if (!attend.Read(slot)) state.SkipWithError("read failed");
        attend.Value[0] = attend.Value[0] == 1 ? 0 : 1;
        if (!attend.Write(slot)) state.SkipWithError("write failed");
      }
    }
    const double held = Since(start);
    const auto commitStart = Clock::now();
    if (!save.Commit()) state.SkipWithError("commit failed");
    const double commit = Since(commitStart);
    state.counters["us_per_write"] = held * 1e6 / (2.0 * writes);
    state.counters["commit_us_per_write"] = commit * 1e6 / writes;
    std::printf("W %5d: read+write %.1f us each, commit %.1f ms (%.1f us per write)\n", writes,
                held * 1e6 / (2.0 * writes), commit * 1e3, commit * 1e6 / writes);
  }
}
BENCHMARK(BM_HeldWrites)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
