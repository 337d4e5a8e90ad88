// The delimited export of every scout of the full unit (the sample's 250)
// with every one of the 212 scout fields, beside what it must stay under
// twice: one read of the records the writer reads (scout, family, Order of
// the Arrow and Mic-O-Say records of every scout). The export's
// `over_read_pass` counter is its time over the read pass of the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/export_writer.h"
#include "program/exchange/field_layouts.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"

namespace {

// The export writes no data file; the kept file is only what the folder needs.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("delimited-export", "ScoutData.qv4");
  return unit;
}

// Seconds of one read pass, measured by the first benchmark.
double readPassSeconds = 0;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ReadWhatTheWriterReads(benchmark::State& state) {
  Unit();
  double total = 0;
  long passes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      benchmark::DoNotOptimize(ScoutData.Read(slot));
      if (ScoutData.FamilyRecord >= 0) benchmark::DoNotOptimize(ParentData.Read(ScoutData.FamilyRecord));
      benchmark::DoNotOptimize(ScoutOA.Read(slot));
      benchmark::DoNotOptimize(ScoutMOS.Read(slot));
    }
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++passes;
  }
  readPassSeconds = total / static_cast<double>(passes);
  state.counters["scouts"] = ScoutIndex.Listed();
}
BENCHMARK(BM_ReadWhatTheWriterReads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportEveryScoutEveryField(benchmark::State& state) {
  Unit();
  ScoutFilter.Reset(false);
  Preferences.IncludeMicOSay = 1;
  EXPORT_CHOICES choices;
  choices.recordType = EXPORT_SCOUTS;
  choices.includeNames = 1;
  // Every number of the layout, those of unlabelled user fields included.
  FIELD_LAYOUT layout = {};
  ExportFieldLayout(layout, LAYOUT_SCOUT, true);
  for (int n = 1; n <= 212; ++n) choices.fields.push_back({FieldLineName(layout[n]), n});
  const CString path = JoinPath(FileDir[0], "Scout.txt");
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (WriteExportFile(choices, path) != ExportOutcome::Complete) state.SkipWithError("the export stopped");
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++runs;
  }
  if (readPassSeconds > 0) state.counters["over_read_pass"] = total / static_cast<double>(runs) / readPassSeconds;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path.GetString()));
}
BENCHMARK(BM_ExportEveryScoutEveryField)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
