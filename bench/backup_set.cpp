// The backup set of a full unit with 5 full archives (the sample's member
// files copied into each), through the dialog's steps and set switch, against
// the library's own packing (BackupFilesZip) and EncryptData of the same files
// in the same run; the ratio should stay under 1.5. The peak memory of a
// backup with 1 and with 5 archives is measured in a child process each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "program/administration/backup_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"

namespace {

constexpr int kArchives = 5;

CBenchFolder& Folder() {
  static CBenchFolder folder("backup-set");
  return folder;
}

CString Data() { return JoinPath(Folder().Path().c_str(), "Data"); }

// The sample with its member files copied into archives 1 to count.
bool Prepare(int count) {
  static bool written = false;
  if (!written) {
    CreateFolder(Data());
    written = WriteUnitSample(Data(), 1);
    if (!written) return false;
  }
  const CString program = JoinPath(Folder().Path().c_str(), "program");
  CreateFolder(program);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", program.GetString());
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", Data().GetString());
  FileSet = 1;
  char names[50][50] = {};
  int n = 0;
  DataFileNames(names, &n, 2, "");
  for (int a = 1; a <= kArchives; ++a) {
    const CString archive = JoinPath(Data(), ("Archive " + std::to_string(a)).c_str());
    if (a > count) {
      std::filesystem::remove_all(archive.GetString());
      continue;
    }
    CreateFolder(archive);
    for (int i = 0; i < n; ++i)
      if (!CopyFileTo(JoinPath(Data(), (std::string(names[i]) + ".qv4").c_str()),
                      JoinPath(archive, (std::string(names[i]) + ".qv4a").c_str())))
        return false;
  }
  return DBAccess.Read();
}

double Seconds(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  if (!work()) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

// The peak resident memory, in KB, of a backup with count archives run in a child.
long PeakKilobytes(int count) {
  const pid_t child = fork();
  if (child == 0) {
    const CString target = JoinPath(Folder().Path().c_str(), ("peak-" + std::to_string(count)).c_str());
    CreateFolder(target);
    _exit(Prepare(count) && BackupSet(target) ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return usage.ru_maxrss;
}

void BM_BackupSetWithFiveArchives(benchmark::State& state) {
  const long peakOne = PeakKilobytes(1), peakFive = PeakKilobytes(kArchives);
  if (!Prepare(kArchives)) {
    state.SkipWithError("the sample data set could not be prepared");
    return;
  }
  const CString target = JoinPath(Folder().Path().c_str(), "target");
  CreateFolder(target);
  for (auto _ : state) {
    const double library = Seconds(LibraryOnly), backup = Seconds([&] { return BackupSet(target); });
    if (library <= 0 || backup <= 0) {
      state.SkipWithError("a backup failed");
      return;
    }
    state.counters["library_s"] = library;
    state.counters["backup_s"] = backup;
    state.counters["ratio"] = backup / library;
    state.counters["peak_kb_1"] = static_cast<double>(peakOne);
    state.counters["peak_kb_5"] = static_cast<double>(peakFive);
    std::printf("backup set %.3f s, library packing and encryption %.3f s, ratio %.2f; peak %ld KB at 1 archive, "
                "%ld KB at 5\n",
                backup, library, backup / library, peakOne, peakFive);
  }
}
BENCHMARK(BM_BackupSetWithFiveArchives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
