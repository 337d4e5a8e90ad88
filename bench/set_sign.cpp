// What the sign of the set costs a unit whose handheld keeps a copy of its
// download, on the full unit (the unit sample). `whole_over_read`: the sign
// of every file from nothing (the start that finds the set changed) over
// reading the same files whole, median of nine turns; at most 1.5.
// `kept_over_none`: 200 scout saves, each through the journal as the scout
// sheet saves and ended as a command ends (the set signed again), with a
// copy kept over the same saves without one, median of five turns; at most
// 3 on the disk: the save's files marked in one synced append at its
// commit, summed and signed in one old-or-new write at its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/records/handheld_copies_kept.h"
#include "program/records/handheld_set_sign.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaves = 200, kSignTurns = 9, kSaveTurns = 5;

CSampleUnitFolder& Sample() {
  static CSampleUnitFolder sample("set-sign", "ScoutData.qv4");
  return sample;
}

fs::path SignFile() { return HandheldDatabasePath().str() + ".sign"; }

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The set's data files read whole.
void ReadSetWhole() {
  std::vector<char> buffer;
  for (const auto& entry : fs::directory_iterator(FileDir[1])) {
    if (!entry.is_regular_file() || entry.path().extension() != ".qv4") continue;
    FILE* file = std::fopen(entry.path().c_str(), "rb");
    if (!file) continue;
    buffer.resize(entry.file_size());
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    std::fclose(file);
  }
}

// One save of the scout sheet, as one through the journal, and the end of
// its command.
bool SaveScout(int slot) {
  const int family = ScoutData.FamilyRecord >= 0 ? ScoutData.FamilyRecord : 0;
  ScoutData.Grade[0] = static_cast<char>('1' + slot % 9);
  const auto write = [&] {
    return ParentData.Write(family) && ParentIndex.Write() && ScoutData.Write(slot) && ScoutIndex.Write() &&
           UnitInfo.Write();
  };
  if (!SaveAsOne(write, ScoutIndex, ParentIndex, ParentData, ScoutData, UnitInfo) || !SyncDataFiles()) return false;
  if (DataWriteCalls().afterCommand) DataWriteCalls().afterCommand();
  return true;
}

void SaveScouts() {
  for (int i = 0; i < kSaves; ++i)
    if (!SaveScout(i % 250)) std::fprintf(stderr, "a save failed\n");
}

void BM_SetSign(benchmark::State& state) {
  Sample();
  if (!WriteHandheldDatabase(false) || !fs::exists(SignFile()) || !ScoutData.Read(0)) {
    state.SkipWithError("the download's copy and the set's sign were not kept");
    return;
  }
  const fs::path folder = HandheldFolder().str(), aside = HandheldFolder().str() + "-aside";
  for (auto _ : state) {
    std::vector<double> signs, reads, withCopy, without;
    for (int turn = 0; turn < kSignTurns; ++turn) {
      reads.push_back(SecondsOf(ReadSetWhole));
      fs::remove(SignFile());
      signs.push_back(SecondsOf([] {
        if (!SignActiveSet()) std::fprintf(stderr, "the set could not be signed\n");
      }));
    }
    for (int turn = 0; turn < kSaveTurns; ++turn) {
      withCopy.push_back(SecondsOf(SaveScouts));
      fs::rename(folder, aside);
      without.push_back(SecondsOf(SaveScouts));
      fs::rename(aside, folder);
    }
    const double sign = Median(signs), read = Median(reads), kept = Median(withCopy), none = Median(without);
    state.counters["whole_over_read"] = sign / read;
    state.counters["kept_over_none"] = kept / none;
    std::printf("the whole set signed %.1f ms, read whole %.1f ms: %.2f; %d saves with a copy kept %.3f s, "
                "without %.3f s: %.2f\n",
                sign * 1e3, read * 1e3, sign / read, kSaves, kept, none, kept / none);
  }
}
BENCHMARK(BM_SetSign)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
