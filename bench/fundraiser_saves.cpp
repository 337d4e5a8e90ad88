// Save, Delete and Erase Sales of a fundraiser on a full unit (the unit
// sample: 250 scouts and 500 adults, 750 fund records of 36,256 bytes), each
// through the journal as one save, beside reading and writing both fund
// files whole; the ratios are printed and should stay under 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/kept_files.h"
#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/private_files.h"
#include "platform/afx.h"
#include "program/activities/fundraisers.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// The fundraiser in progress of the sample, with sales for most members.
constexpr int kFundraiser = 0;
const char* const kFiles[] = {"ScoutFund.qv4", "AdultFund.qv4", "UserList.qv4"};

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("fundraiser-saves", "ScoutFund.qv4");
  return sample;
}

// Every run starts from the sample's files and records.
void Restore() {
  PutBackFiles(kFiles);
  UserList.Read();
}

double Seconds(const std::function<bool()>& work) { return BestSeconds(5, Restore, work); }

// Both fund files read and written whole, each as an old-or-new save.
bool CopyFundFilesWhole() {
  for (const char* file : {"ScoutFund.qv4", "AdultFund.qv4"}) {
    CFile source;
    if (!source.Open(ActiveFile(file).c_str(), CFile::modeRead) || !ReplaceFileFrom(source, ActiveFile(file).c_str()))
      return false;
  }
  return true;
}

// Save with the first product emptied and returns off: most records change.
bool SaveChanged() {
  FUNDRAISER_DEFINITION entry = Fundraiser(kFundraiser);
  CopyText(entry.Item[0], "");
  entry.AllowReturns = 0;
  return SaveFundraiser(kFundraiser, entry, true);
}

void BM_FundraiserSaves(benchmark::State& state) {
  Sample();
  KeepFiles(kFiles);
  for (auto _ : state) {
    const double whole = Seconds(CopyFundFilesWhole);
    const struct {
      const char* name;
      std::function<bool()> work;
    } runs[] = {{"save", SaveChanged},
                {"delete", [] { return DeleteFundraiser(kFundraiser); }},
                {"erase", [] { return EraseFundraiserSales(kFundraiser); }}};
    std::printf("both fund files read and written whole: %.3f s\n", whole);
    for (const auto& run : runs) {
      const double seconds = Seconds(run.work);
      state.counters[std::string(run.name) + "_ratio"] = seconds / whole;
      std::printf("%-6s %.3f s, ratio %.2f\n", run.name, seconds, seconds / whole);
    }
  }
}
BENCHMARK(BM_FundraiserSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
