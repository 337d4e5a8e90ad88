// The backup set of a full unit with 5 full archives (the sample's member
// files copied into each), through the dialog's steps and set switch, against
// the library's own packing (BackupFilesZip) and EncryptData of the same files
// in the same run; the ratio should stay under 1.5. The peak memory of a
// backup with 1 and with 5 archives is measured in a child process each, from
// the prepared set on, and should be equal.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/archived_sample.h"
#include "bench/bench_folder.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "program/database/backup_set.h"
#include "program/records/record_catalogue.h"

namespace {

constexpr int kArchives = 5;

CBenchFolder& Folder() {
  static CBenchFolder folder("backup-set");
  return folder;
}

bool BackupSet(const CString& target) {
  CBackupSetSwitch set;
  return set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) && set.Commit();
}

// The library's packing and encryption of the same files, into two containers.
bool LibraryOnly() {
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, GetProductName(), "");
  const CString container = JoinPath(FileDir[0], "backup.tmp");
  char names[2000][50] = {};
  int count = 0;
  DataFileNames(names, &count, 1, "");
  bool first = true;
  if (!BackupFilesZip(FileDir[1], FileDir[0], names, count, 1, first, header, nullptr) ||
      !EncryptData(container, "", true))
    return false;
  count = 0;
  for (int a = 1; a <= kArchives; ++a) DataFileNames(names, &count, 2, ("Archive " + std::to_string(a) + "\\").c_str());
  first = true;
  return CFile::Remove(container) && BackupFilesZip(FileDir[1], FileDir[0], names, count, 2, first, header, nullptr) &&
         EncryptData(container, "", true) && CFile::Remove(container);
}

// The peak resident memory, in KB, of a backup with count archives run in a
// child, from the prepared set on.
long PeakKilobytesOfBackup(int count) {
  const CString target = JoinPath(Folder().Path().c_str(), ("peak-" + std::to_string(count)).c_str());
  return PeakKilobytes([&] { return BackupSet(target); },
                       [&] { return CreateFolder(target) && PrepareArchivedSample(Folder(), count, kArchives); });
}

void BM_BackupSetWithFiveArchives(benchmark::State& state) {
  const long peakOne = PeakKilobytesOfBackup(1), peakFive = PeakKilobytesOfBackup(kArchives);
  if (!PrepareArchivedSample(Folder(), kArchives, kArchives)) {
    state.SkipWithError("the sample data set could not be prepared");
    return;
  }
  const CString target = JoinPath(Folder().Path().c_str(), "target");
  CreateFolder(target);
  for (auto _ : state) {
    const double library = Seconds(LibraryOnly), backup = Seconds([&] { return BackupSet(target); });
    if (!ReportSetRun(state, "backup", "packing and encryption", backup, library, peakOne, peakFive)) return;
  }
}
BENCHMARK(BM_BackupSetWithFiveArchives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
