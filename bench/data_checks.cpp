// The start-up's check of a full unit's data set (the unit sample): every
// file's size and the five tables read and checked, beside what it must stay
// well under, reading the same tables through their accessors.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "program/records/activity.h"
#include "program/records/data_checks.h"
#include "program/records/member_indexes.h"

namespace {

void WriteSample() {
  static CBenchFolder folder("data-checks");
  static const bool written = WriteUnitSample(folder.Path().c_str(), 1);
  if (!written) std::fprintf(stderr, "the sample data set could not be written to %s\n", folder.Path().c_str());
}

void BM_CheckFullDataSet(benchmark::State& state) {
  WriteSample();
  DATA_DAMAGE damage;
  for (auto _ : state)
    if (!FindDataDamage(CString(), &damage)) state.SkipWithError(damage.Problem.GetString());
}
BENCHMARK(BM_CheckFullDataSet)->Unit(benchmark::kMillisecond);

void BM_ReadTheTables(benchmark::State& state) {
  WriteSample();
  for (auto _ : state)
    benchmark::DoNotOptimize(ScoutIndex.Read() && AdultIndex.Read() && POCIndex.Read() && MBCIndex.Read() &&
                             Activity.Read() && ParentIndex.Read());
}
BENCHMARK(BM_ReadTheTables)->Unit(benchmark::kMillisecond);

}  // namespace
