// Delete Activities of the oldest 500 activities of the full unit (the unit
// sample) while the handheld folder keeps many copies of downloads (50: as
// many Downloads the handheld never took), beside the same deletion with one
// copy kept. Each freed place is noted for every copy kept, so the copies'
// number must cost the command little: `many_over_one`, the median of the
// ratios of nine turns (each a deletion with one copy, then one with many,
// each from the same files), must stay at most 1.2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/kept_files.h"
#include "bench/oldest_activities.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "program/activities/delete_activities_dlg.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/records/activity.h"
#include "program/records/handheld_copies_kept.h"

namespace {

constexpr int kDeleted = 500, kManyCopies = 50, kTurns = 9;
const char* const kFiles[] = {"Activity.qv4", "Attend.qv4", "ActivityDesc.qv4", "ActivityTotals.qv4"};

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("activity-deletion-copies", "Activity.qv4");
  return sample;
}

// A program folder of its own for each side, beside the sample's data.
std::string Home(int copies) { return std::string(FileDir[1]) + "/home-" + std::to_string(copies); }

void UseHome(int copies) { std::snprintf(FileDir[0], sizeof FileDir[0], "%s", Home(copies).c_str()); }

// The downloads that leave their copies in the home's handheld folder.
bool Download(int copies) {
  UseHome(copies);
  std::filesystem::create_directories(Home(copies));
  for (int n = 0; n < copies; ++n)
    if (!WriteHandheldDatabase(false)) return false;
  if (static_cast<int>(KeptHandheldNumbers().size()) != copies) return false;
  std::filesystem::copy_file(HandheldNotesPath().str(), HandheldNotesPath().str() + ".kept",
                             std::filesystem::copy_options::overwrite_existing);
  return true;
}

// Every run starts from the sample's files and records, and the notes the
// downloads began (without them no copy could be vouched for, and they go).
void Restore() {
  PutBackFiles(kFiles);
  Activity.Read();
  ActivityTotals.Read();
  std::filesystem::copy_file(HandheldNotesPath().str() + ".kept", HandheldNotesPath().str(),
                             std::filesystem::copy_options::overwrite_existing);
}

bool DeleteOldest() { return DeleteQualifyingActivities(OldestActivities(kDeleted)) > 0; }

double Seconds(int copies) {
  UseHome(copies);
  const double seconds = BestSeconds(1, Restore, DeleteOldest);
  // A note that could not be written drops copies: the next turn would
  // measure fewer.
  if (static_cast<int>(KeptHandheldNumbers().size()) != copies)
    std::fprintf(stderr, "%d copies kept of %d\n", static_cast<int>(KeptHandheldNumbers().size()), copies);
  return seconds;
}

void BM_DeleteActivitiesWithCopiesKept(benchmark::State& state) {
  Sample();
  KeepFiles(kFiles);
  if (!Download(1) || !Download(kManyCopies)) state.SkipWithError("the downloads were not kept");
  for (auto _ : state) {
    double best[2] = {1e9, 1e9};
    std::vector<double> ratios;
    for (int turn = 0; turn < kTurns; ++turn) {
      const double one = Seconds(1), many = Seconds(kManyCopies);
      best[0] = std::min(best[0], one);
      best[1] = std::min(best[1], many);
      ratios.push_back(many / one);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    state.counters["one_s"] = best[0];
    state.counters["many_s"] = best[1];
    state.counters["many_over_one"] = median;
    std::printf("best: one copy %.3f s, %d copies %.3f s; median of the turns' ratios %.2f (%.2f - %.2f)\n", best[0],
                kManyCopies, best[1], median, ratios.front(), ratios.back());
  }
}
BENCHMARK(BM_DeleteActivitiesWithCopiesKept)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
