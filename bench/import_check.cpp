// The check after an import over a full unit (250 scouts of the sample data
// set, every rank examined as if all were new), beside what it must stay
// under twice over: placing each scout's badges once, as a change of his
// badges does (read with placement and derived dates, then write).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/unit_sample/unit_sample.h"
#include "platform/msgbox.h"
#include "program/advancement/rules/import_check.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"

namespace {

// The sample in a folder of its own, written once, with the advancement
// file kept aside so that every run starts from the imported state.
class ImportedUnit {
 public:
  ImportedUnit() {
    folder_ = std::filesystem::temp_directory_path() / ("quorvane-bench-import-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    // The list of erased dates goes to the program folder: keep it here.
    setenv("QUORVANE_HOME", folder_.c_str(), 1);
    if (!WriteUnitSample(folder_.c_str(), 1))
      std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.c_str());
    std::filesystem::copy_file(File(), Kept(), std::filesystem::copy_options::overwrite_existing);
  }
  ~ImportedUnit() { std::filesystem::remove_all(folder_); }
  void Restore() const {
    std::filesystem::copy_file(Kept(), File(), std::filesystem::copy_options::overwrite_existing);
    ClearMessageBoxes();
  }

 private:
  std::filesystem::path File() const { return folder_ / "Advancement.qv4"; }
  std::filesystem::path Kept() const { return folder_ / "Advancement.kept"; }
  std::filesystem::path folder_;
};

const ImportedUnit& Unit() {
  static ImportedUnit unit;
  return unit;
}

void BM_CheckImportOf250Scouts(benchmark::State& state) {
  const ImportedUnit& unit = Unit();
  static int nothingBefore[SCOUT_SLOTS] = {};
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CheckImportedAdvancement(nothingBefore));
  }
}
BENCHMARK(BM_CheckImportOf250Scouts)->Unit(benchmark::kMillisecond);

void BM_Place250ScoutsOnce(benchmark::State& state) {
  const ImportedUnit& unit = Unit();
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int scout = ScoutIndex.SlotAt(p);
      // What a change of his badges costs: a read that places them and
      // fills the derived dates, and the write.
      benchmark::DoNotOptimize(Advancement.Read(scout));
      benchmark::DoNotOptimize(Advancement.Write(scout));
    }
  }
}
BENCHMARK(BM_Place250ScoutsOnce)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
