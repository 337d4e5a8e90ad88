// Delete Activities on a full unit (the unit sample: 2,000 activities with
// attendance, 250 scouts, 500 adults): the oldest 1,000 activities folded
// into the prior totals and removed, the totals recomputed, all as one save,
// beside one read of the Attend file whole and 1,000 attendance and
// description writes in one save. The ratio is printed and should stay under 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/kept_files.h"
#include "bench/oldest_activities.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "platform/afx.h"
#include "program/activities/delete_activities_dlg.h"
#include "program/records/activity.h"

namespace {

constexpr int kDeleted = 1000;
const char* const kFiles[] = {"Activity.qv4", "Attend.qv4", "ActivityDesc.qv4", "ActivityTotals.qv4"};

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("activity-deletion", "Activity.qv4");
  return sample;
}

// Every run starts from the sample's files and records.
void Restore() {
  PutBackFiles(kFiles);
  Activity.Read();
  ActivityTotals.Read();
}

double Seconds(const std::function<bool()>& work) { return BestSeconds(3, Restore, work); }

// The Attend file read whole, then the attendance and description of the
// oldest activities written empty in one save.
bool Floor() {
  CFile attend;
  if (!attend.Open(ActiveFile("Attend.qv4").c_str(), CFile::modeRead)) return false;
  std::vector<char> bytes(static_cast<size_t>(attend.GetLength()));
  if (attend.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return false;
  CDataTransaction save;
  Attend.Reset();
  ActivityDesc.Reset();
  for (int position = 1; position <= kDeleted; ++position) {
    const int slot = Activity.SlotAt(position);
    if (!Attend.Write(slot) || !ActivityDesc.Write(slot)) return false;
  }
  return save.Commit();
}

bool DeleteOldest() {
  const int deleted = DeleteQualifyingActivities(OldestActivities(kDeleted));
  std::printf("deleted %d activities\n", deleted);
  return deleted > 0;
}

void BM_ActivityDeletion(benchmark::State& state) {
  Sample();
  KeepFiles(kFiles);
  for (auto _ : state) {
    const double floor = Seconds(Floor);
    const double seconds = Seconds(DeleteOldest);
    state.counters["ratio"] = seconds / floor;
    std::printf("floor %.3f s, delete %.3f s, ratio %.2f\n", floor, seconds, seconds / floor);
  }
}
BENCHMARK(BM_ActivityDeletion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
