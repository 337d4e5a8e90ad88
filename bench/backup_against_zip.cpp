// The backup set and its restore against Debian's zip and unzip of the same
// data folder, on the full unit sample, on a unit of a sixteenth its size and
// on the set a first start of the program makes, in the same run: runs taken
// in turn (backup, zip, restore, unzip), the medians and the median of the
// runs' ratios with its quartiles. Goals: on the full unit the backup at or
// below 0.75x zip and the restore at or below 0.5x unzip; on the small unit
// and the first start's set, once the one key derivation of each (600,000
// iterations) is taken off, at most 2x; the derivation's share of the
// restore is printed beside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "bench/bench_folder.h"
#include "bench/first_start.h"
#include "bench/spread.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/data_location.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/globals.h"
#include "library/foundation/restore_switch.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

extern char** environ;

namespace {

constexpr int kRuns = 11;

CBenchFolder& Folder() {
  static CBenchFolder folder("backup-zip");
  return folder;
}

std::string In(const std::string& name) { return (std::filesystem::path(Folder().Path()) / name).string(); }

// Runs a command to its end; false when it could not run or failed.
bool Run(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  if (!work()) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) { return SpreadOf(std::move(values)).median; }

// The runs' ratios a[i] / b[i], each a[i] less less[i] when given.
Spread Ratios(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& less = {}) {
  std::vector<double> ratios;
  for (size_t i = 0; i < a.size(); ++i) ratios.push_back((a[i] - (less.empty() ? 0 : less[i])) / b[i]);
  return SpreadOf(ratios);
}

enum class Unit { full, small, firstStart };

// The unit's data folder "<name>/Data" and its program folder, made the open
// set: the sample written by WriteUnitSample, or what the program's first
// start writes into its home "<name>".
bool PrepareUnit(const std::string& name, Unit unit) {
  CString data = In(name + "/Data").c_str(), program = In(name + "/program").c_str();
  if (unit == Unit::firstStart) {
    program = In(name).c_str();
    if (!MakeFirstStartSet(program.GetString()) || !SetDataSetGlobals()) return false;
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", data.GetString());
    FileSet = 1;
  } else {
    std::filesystem::create_directories(data.GetString());
    std::filesystem::create_directories(program.GetString());
    UNIT_SAMPLE_SIZE size;
    if (unit == Unit::small) size = {16, 32, 32, 32, 125, 4};
    if (!WriteUnitSample(data, 1, size)) return false;
  }
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", program.GetString());
  // The restore checks the backup's administrator password against this computer's.
  if (!DBAccess.Read()) return false;
  DBAccess.SetPassword(0, "Chief");
  Preferences.SetDataAccessPassword("Chief");
  return DBAccess.Write();
}

bool Backup(const CString& target) {
  std::filesystem::remove_all(target.GetString());
  std::filesystem::create_directories(target.GetString());
  CBackupSetSwitch set;
  return set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit();
}

bool Restore(const CString& source) {
  CRestoreRun run;
  return run.Begin() && RestoreActiveData(source, true, true, nullptr, false) && run.Commit([] { return true; });
}

void BM_BackupAndRestoreAgainstZip(benchmark::State& state) {
  const auto unit = static_cast<Unit>(state.range(0));
  const std::string name = unit == Unit::full ? "full" : unit == Unit::small ? "small" : "first start";
  if (!PrepareUnit(name, unit)) return state.SkipWithError("the unit could not be written");
  const CString set = In(name + "/set").c_str();
  const std::string data = FileDir[1], zipped = In(name + "/data.zip"), unzipped = In(name + "/unzipped");
  // One key derivation as the files' encryption makes it, timed in each run
  // right before the restore.
  const auto derive = [] {
    const CString passphrase = GenerateFullPassword("");
    unsigned char salt[16] = {}, key[32];
    return Pbkdf2Sha256(passphrase.GetString(), static_cast<size_t>(passphrase.GetLength()), salt, sizeof salt,
                        600000, key, sizeof key);
  };
  for (auto _ : state) {
    std::vector<double> derivation, backup, zip, restore, unzip;
    for (int run = 0; run < kRuns; ++run) {
      backup.push_back(Seconds([&] { return Backup(set); }));
      zip.push_back(Seconds([&] {
        std::filesystem::remove(zipped);
        return Run({"zip", "-qr", zipped, data});
      }));
      derivation.push_back(Seconds(derive));
      restore.push_back(Seconds([&] { return Restore(set); }));
      // The replaced files go on a thread after the restore; unzip starts when they are gone.
      WaitForRemovedFiles();
      unzip.push_back(Seconds([&] {
        std::filesystem::remove_all(unzipped);
        return Run({"unzip", "-qo", zipped, "-d", unzipped});
      }));
    }
    for (const auto& [what, times] : {std::pair{"backup", &backup}, {"zip", &zip}, {"restore", &restore},
                                      {"unzip", &unzip}, {"derivation", &derivation}})
      if (*std::min_element(times->begin(), times->end()) <= 0) {
        for (const auto& box : RecordedMessageBoxes()) std::printf("%s\n", box.text.GetString());
        return state.SkipWithError((std::string("a run of the ") + what + " failed").c_str());
      }
    const Spread backupX = Ratios(backup, zip), backupLessKey = Ratios(backup, zip, derivation);
    const Spread restoreX = Ratios(restore, unzip), restoreLessKey = Ratios(restore, unzip, derivation);
    state.counters["backup_ms"] = Median(backup) * 1e3;
    state.counters["zip_ms"] = Median(zip) * 1e3;
    state.counters["backup_x"] = backupX.median;
    state.counters["restore_ms"] = Median(restore) * 1e3;
    state.counters["unzip_ms"] = Median(unzip) * 1e3;
    state.counters["restore_x"] = restoreX.median;
    const double key = Median(derivation);
    const Spread keyShare = Ratios(derivation, restore);
    state.counters["derivation_ms"] = key * 1e3;
    std::printf("%s: backup %.0f ms, zip %.0f ms, %.2fx (%.2f-%.2f); without one key derivation of %.0f ms "
                "%.2fx (%.2f-%.2f)\n",
                name.c_str(), Median(backup) * 1e3, Median(zip) * 1e3, backupX.median, backupX.low, backupX.high,
                key * 1e3, backupLessKey.median, backupLessKey.low, backupLessKey.high);
    std::printf("%s: restore %.0f ms, unzip %.0f ms, %.2fx (%.2f-%.2f); the key derivation %.0f%% (%.0f-%.0f%%) of "
                "the restore, without it %.2fx (%.2f-%.2f)\n",
                name.c_str(), Median(restore) * 1e3, Median(unzip) * 1e3, restoreX.median, restoreX.low,
                restoreX.high, 100 * keyShare.median, 100 * keyShare.low, 100 * keyShare.high, restoreLessKey.median,
                restoreLessKey.low, restoreLessKey.high);
  }
}
BENCHMARK(BM_BackupAndRestoreAgainstZip)
    ->ArgName("unit")
    ->Arg(static_cast<int>(Unit::full))
    ->Arg(static_cast<int>(Unit::small))
    ->Arg(static_cast<int>(Unit::firstStart))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
