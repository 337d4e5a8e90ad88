// Closing Individual Advancement on the first scout of units of 1/16, 1/4 and
// the whole sample's size (members and activities alike): the close saves the
// scout, the index and the activity totals, and must stay flat in the size of
// the unit. "close_ratio" on the full unit is its close time over the 1/16
// unit's (it should stay below 1.2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "platform/headless.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "program/frame/program_parts.h"
#include "program/records/activity.h"
#include "program/records/data_sets.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"

namespace {

// A unit of 1/part of the sample's size, written once per size and made the
// open data set again before each benchmark that uses it.
class SizedUnit {
 public:
  explicit SizedUnit(int part) : folder_(("individual-advancement-" + std::to_string(part)).c_str()) {
    UNIT_SAMPLE_SIZE size;
    size.Scouts /= part;
    size.Adults /= part;
    size.Contacts /= part;
    size.Counselors /= part;
    size.Activities /= part;
    size.Fundraisers = std::max(1, size.Fundraisers / part);
    written_ = WriteUnitSample(folder_.Path().c_str(), 1, size);
    if (!written_) std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.Path().c_str());
  }
  bool Open() const {
    setenv("QUORVANE_HOME", folder_.Path().c_str(), 1);
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", folder_.Path().c_str());
    FileSet = 1;
    if (written_) ReadOpenSet();
    return written_ && ScoutIndex.Listed() > 0;
  }

 private:
  CBenchFolder folder_;
  bool written_ = false;
};

const SizedUnit& Unit(int part) {
  static std::map<int, std::unique_ptr<SizedUnit>> units;
  auto& unit = units[part];
  if (!unit) unit = std::make_unique<SizedUnit>(part);
  return *unit;
}

void BM_CloseIndividualAdvancement(benchmark::State& state) {
  const int part = static_cast<int>(state.range(0));
  if (!Unit(part).Open()) {
    state.SkipWithError("the sample unit could not be opened");
    return;
  }
  // The administrator works on the data, all scouts listed.
  Preferences.SembrixActive = 0;
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
  ScoutFilter.Reset(false);
  for (auto _ : state) {
    state.PauseTiming();
    ScoutIndex.Current = 1;
    ExpectDialog(CIndividualAdvancementDlg::IDD, [&state](CHeadlessUser& user) {
      state.ResumeTiming();
      user.Click(IDCANCEL);
    });
    CIndividualAdvancementDlg dlg(-1, false, nullptr);
    benchmark::DoNotOptimize(dlg.DoModal());
  }
  state.counters["scouts"] = ScoutIndex.Listed();
  state.counters["activities"] = Activity.Listed();
}
BENCHMARK(BM_CloseIndividualAdvancement)->Arg(16)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the full unit's close time over the 1/16 unit's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto small = times_.find("BM_CloseIndividualAdvancement/16");
    const auto full = times_.find("BM_CloseIndividualAdvancement/1");
    if (small != times_.end() && full != times_.end())
      std::printf("\nclose_ratio (full unit / 1/16 unit): %.2f real, %.2f CPU\n", full->second.first / small->second.first,
                  full->second.second / small->second.second);
  }

 private:
  std::map<std::string, std::pair<double, double>> times_;  // real, CPU
};

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
