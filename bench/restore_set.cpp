// The restore of a full unit's backup set with 5 full archives (the sample's
// member files copied into each), through the dialog's steps and one commit,
// against the library's DecryptData and UncompressZIPFile of the same files
// in the same run; the ratio should stay under 1.5. The peak memory of a
// restore with 1 and with 5 archives is measured in a child process each,
// both sets written before. The same restore also runs with the backup
// files dropped from the system's cache before each run, so that it reads
// them from the disk, as after a restart or from a memory stick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "bench/archived_sample.h"
#include "bench/bench_folder.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"

namespace {

constexpr int kArchives = 5;

CBenchFolder& Folder() {
  static CBenchFolder folder("restore-set");
  return folder;
}

CString Target(int count) { return JoinPath(Folder().Path().c_str(), ("set-" + std::to_string(count)).c_str()); }

// The sample with its member files copied into archives 1 to count, backed
// up into Target(count).
bool Prepare(int count) {
  if (!PrepareArchivedSample(Folder(), count, kArchives)) return false;
  DBAccess.SetPassword(0, "Chief");
  Preferences.SetDataAccessPassword("Chief");
  CBackupSetSwitch set;
  CreateFolder(Target(count));
  return DBAccess.Write() && set.Begin(Target(count)) && BackupActiveData(Target(count), nullptr) &&
         BackupArchives(Target(count), nullptr) && set.Commit();
}

bool RestoreSet(const CString& folder) {
  CRestoreRun run;
  return run.Begin() && RestoreActiveData(folder, true, true, nullptr, false) && RestoreArchives(folder, nullptr) &&
         run.Commit([] { return true; });
}

// The library's decryption and expansion of the same two files.
bool LibraryOnly(const CString& folder) {
  const CString work = JoinPath(Folder().Path().c_str(), "library");
  std::filesystem::remove_all(work.GetString());
  CreateFolder(work);
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) {
    const CString copy = JoinPath(work, name), expanded = JoinPath(work, "expanded");
    if (!CopyFileTo(JoinPath(folder, name), copy) || DecryptData(copy, StoredEncryptionPassword(), true) != DECRYPT_OK ||
        !CreateFolder(expanded) || !UncompressZIPFile(copy, expanded, BackupZipHeader(), "backup"))
      return false;
  }
  std::filesystem::remove_all(work.GetString());
  return true;
}

void BM_RestoreSetWithFiveArchives(benchmark::State& state) {
  if (!Prepare(1) || !Prepare(kArchives)) {
    state.SkipWithError("the sample data set could not be prepared");
    return;
  }
  const long peakOne = PeakKilobytes([] { return RestoreSet(Target(1)); });
  const long peakFive = PeakKilobytes([] { return RestoreSet(Target(kArchives)); });
  for (auto _ : state) {
    const double library = Seconds([] { return LibraryOnly(Target(kArchives)); });
    const double restore = Seconds([] { return RestoreSet(Target(kArchives)); });
    if (!ReportSetRun(state, "restore", "decryption and expansion", restore, library, peakOne, peakFive)) return;
  }
}
BENCHMARK(BM_RestoreSetWithFiveArchives)->Unit(benchmark::kMillisecond)->Iterations(1);

// The set's backup files written to the disk and dropped from the cache.
bool DropFromCache(const CString& folder) {
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) {
    const int fd = ::open(JoinPath(folder, name), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool dropped = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    if (!dropped) return false;
  }
  return true;
}

void BM_RestoreSetFromDisk(benchmark::State& state) {
  static const bool prepared = Prepare(kArchives);
  if (!prepared) return state.SkipWithError("the sample data set could not be prepared");
  for (auto _ : state) {
    if (!DropFromCache(Target(kArchives))) return state.SkipWithError("the backup files could not be dropped");
    const double restore = Seconds([] { return RestoreSet(Target(kArchives)); });
    if (restore < 0) return state.SkipWithError("a restore failed");
    state.SetIterationTime(restore);
  }
}
BENCHMARK(BM_RestoreSetFromDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
