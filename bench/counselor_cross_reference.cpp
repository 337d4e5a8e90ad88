// The Counselors Cross Reference over the sample's 500 counselors, each made
// to teach 136 badges, so that every badge lists all 500: it must stay under
// twice a plain read of the same counselor records in the same run. Both
// count the reads of each record ("most_reads"): the report reads each
// counselor once.
#include <benchmark/benchmark.h>

#include "bench/record_reads.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/reporting/report_layouts.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/report_services.h"
#include "program/reports/members/counselor_lists.h"

namespace {

// The sample with every counselor teaching badges 1 to 136.
const CSampleUnitFolder& Unit() {
  static const CSampleUnitFolder& unit = [] () -> const CSampleUnitFolder& {
    static CSampleUnitFolder folder("counselor-cross-reference", "MBCData.qv4");
    for (int p = 1; p <= MBCIndex.Listed(); ++p) {
      const int slot = MBCIndex.SlotAt(p);
      if (!MBCData.Read(slot)) continue;
      for (int k = 0; k < MBC_BADGES; ++k) MBCData.BadgeTaught[k] = k + 1;
      MBCData.Write(slot);
    }
    folder.Keep();
    BuildBadgeOrder();
    return folder;
  }();
  return unit;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  MBCFilter.Reset(false);
  MeasureReads(state, [&unit] { unit.Restore(); }, run);
  state.counters["counselors"] = MBCIndex.Listed();
}

void BM_CounselorCrossReference(benchmark::State& state) {
  Measure(state, [] { benchmark::DoNotOptimize(BuildCounselorCrossReferenceReport(COUNSELOR_LIST_CHOICES{})); });
  state.counters["pages"] = Report.PagesWritten;
}
BENCHMARK(BM_CounselorCrossReference)->Unit(benchmark::kMillisecond);

void BM_ReadCounselors(benchmark::State& state) {
  Measure(state, [] {
    for (int p = 1; p <= MBCIndex.Listed(); ++p) benchmark::DoNotOptimize(MBCData.Read(MBCIndex.SlotAt(p)));
  });
}
BENCHMARK(BM_ReadCounselors)->Unit(benchmark::kMillisecond);

}  // namespace
