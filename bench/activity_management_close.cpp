// Closing Activity Management with nothing changed on a full unit (the unit
// sample: 2,000 activities with attendance, 250 scouts, 500 adults): the
// close recomputes and writes the members' activity totals. Beside it the
// floor, one read pass over the activity records: the activity table and
// each activity's attendance record read once, in date order. "ratio" is the
// close over the floor; the close must stay under 0.2 s.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/activities/activity_management_dlg.h"
#include "program/records/activity.h"

namespace {

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("activity-management-close", "ActivityTotals.qv4");
  return sample;
}

std::string DataPath(const char* file) { return std::string(FileDir[1]) + "/" + file; }

// The table and every listed activity's attendance, read raw once.
bool ReadPass() {
  const int table = ::open(DataPath("Activity.qv4").c_str(), O_RDONLY | O_CLOEXEC);
  const int attend = ::open(DataPath("Attend.qv4").c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = table >= 0 && attend >= 0;
  std::vector<char> bytes(sizeof(ACTIVITY_TABLE));
  ok = ok && ::pread(table, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
  ATTEND_RECORD record;
  for (int p = 1; ok && p <= Activity.Listed(); ++p)
    ok = ::pread(attend, &record, sizeof record, static_cast<off_t>(Activity.Order[p]) * sizeof record) ==
         static_cast<ssize_t>(sizeof record);
  if (table >= 0) ::close(table);
  if (attend >= 0) ::close(attend);
  return ok;
}

double Seconds(void (*work)()) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Activity Management opened from the menu and closed at once; only the
// close is timed.
double CloseSeconds() {
  std::chrono::steady_clock::time_point closing;
  ExpectDialog(CActivityManagementDlg::IDD, [&closing](CHeadlessUser& user) {
    closing = std::chrono::steady_clock::now();
    user.Click(IDCANCEL);
  });
  ActivityManagement();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - closing).count();
}

void BM_CloseActivityManagement(benchmark::State& state) {
  Sample();
  double close = 0, floor = 0;
  int runs = 0;
  for (auto _ : state) {
    Sample().Restore();
    floor += Seconds([] { benchmark::DoNotOptimize(ReadPass()); });
    close += CloseSeconds();
    ++runs;
  }
  state.counters["activities"] = Activity.Listed();
  state.counters["close_ms"] = 1000 * close / runs;
  state.counters["floor_ms"] = 1000 * floor / runs;
  state.counters["ratio"] = close / floor;
  std::printf("close %.1f ms, one read pass %.1f ms, ratio %.2f (goal: close under 200 ms)\n", 1000 * close / runs,
              1000 * floor / runs, close / floor);
}
BENCHMARK(BM_CloseActivityManagement)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
