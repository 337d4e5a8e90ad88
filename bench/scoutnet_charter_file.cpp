// The council's charter renewal file of the full unit (500 adults, 250
// scouts, the sample's charter codes) with its list of problems, beside what
// it must stay under twice: one read of the records its member walks read
// (every adult, and every chartered scout with his family and advancement
// record). The file's `over_read_pass` counter is its time over the read
// pass of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/scoutnet_charter_file.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "program/exchange/scoutnet_file.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/recharter_info.h"
#include "program/records/scout_data.h"

namespace {

// The file and its list go with their objects; the kept file is only what
// the folder needs.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("scoutnet-charter", "ScoutData.qv4");
  return unit;
}

double readPassSeconds = 0;

// Every record of a renewal file has its type's number of fields, whatever
// the sample's texts hold.
bool FieldsInPlace(const CString& path) {
  const std::map<std::string, size_t> fields = {{"001", 7},  {"010", 68}, {"011", 23}, {"012", 20},
                                                {"015", 19}, {"016", 20}, {"900", 2}};
  std::ifstream file(path.GetString(), std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    const auto found = fields.find(line.substr(0, 3));
    if (found == fields.end() || line.size() < 2 || line.substr(line.size() - 2) != ",\r" ||
        static_cast<size_t>(std::count(line.begin(), line.end(), ',')) != found->second)
      return false;
  }
  return true;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ReadWhatTheWalksRead(benchmark::State& state) {
  Unit();
  double total = 0;
  long passes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int p = 1; p <= AdultIndex.Listed(); ++p) benchmark::DoNotOptimize(AdultData.Read(AdultIndex.SlotAt(p)));
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      if (RecharterInfo.ScoutStatus[slot] == NOT_CHARTERED) continue;
      benchmark::DoNotOptimize(ScoutData.Read(slot));
      if (ScoutData.FamilyRecord >= 0) benchmark::DoNotOptimize(ParentData.Read(ScoutData.FamilyRecord));
      benchmark::DoNotOptimize(Advancement.Read(slot));
    }
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++passes;
  }
  readPassSeconds = total / static_cast<double>(passes);
  state.counters["adults"] = AdultIndex.Listed();
  state.counters["scouts"] = ScoutIndex.Listed();
}
BENCHMARK(BM_ReadWhatTheWalksRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CharterRenewalFile(benchmark::State& state) {
  Unit();
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", FileDir[1]);
  ScoutNetMode = 0;
  double total = 0, bytes = 0;
  long runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CScoutNetOutput output;
    CScoutNetErrorList errors;
    if (!output.Open(ScoutNetFileName("CHT", RecharterInfo.UnitLevel, "123")) || !errors.Open())
      state.SkipWithError("the file could not be made");
    if (!WriteScoutNetCharterRecords()) state.SkipWithError("a member could not be read");
    if (!errors.Close() || !output.Close()) state.SkipWithError("the file could not be written");
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++runs;
    const CString path = JoinPath(output.Folder(), output.FileName());
    bytes = static_cast<double>(std::filesystem::file_size(path.GetString()));
    if (!FieldsInPlace(path)) state.SkipWithError("a record has the wrong number of fields");
  }
  if (readPassSeconds > 0) state.counters["over_read_pass"] = total / static_cast<double>(runs) / readPassSeconds;
  state.counters["bytes"] = bytes;
}
BENCHMARK(BM_CharterRenewalFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
