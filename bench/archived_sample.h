// The full unit's sample with archives, for the benchmarks of the backup set
// and its restore: the data folder "Data" and the program folder "program" in
// a CBenchFolder, the time of one run, the peak memory of one in a child and
// the counters and line of the comparison.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/bench_folder.h"
#include "bench/child_run.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/records/db_access.h"
#include "program/records/record_catalogue.h"

// The sample (written on the first call) with its member files copied into
// archives 1 to count and archives count + 1 to archives removed; the open set
// is the sample, read.
inline bool PrepareArchivedSample(const CBenchFolder& folder, int count, int archives) {
  const CString data = JoinPath(folder.Path().c_str(), "Data");
  static bool written = false;
  if (!written) {
    CreateFolder(data);
    written = WriteUnitSample(data, 1);
    if (!written) return false;
  }
  const CString program = JoinPath(folder.Path().c_str(), "program");
  CreateFolder(program);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", program.GetString());
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", data.GetString());
  FileSet = 1;
  char names[50][50] = {};
  int n = 0;
  DataFileNames(names, &n, 2, "");
  for (int a = 1; a <= archives; ++a) {
    const CString archive = JoinPath(data, ("Archive " + std::to_string(a)).c_str());
    if (a > count) {
      std::filesystem::remove_all(archive.GetString());
      continue;
    }
    CreateFolder(archive);
    for (int i = 0; i < n; ++i)
      if (!CopyFileTo(JoinPath(data, (std::string(names[i]) + ".qv4").c_str()),
                      JoinPath(archive, (std::string(names[i]) + ".qv4a").c_str())))
        return false;
  }
  return DBAccess.Read();
}

// The seconds work took, or -1 when it failed.
inline double Seconds(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  if (!work()) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The peak resident memory, in KB, of work run in a child; -1 when it failed
// (prepare as for RunInChild; copying archives keeps whole files in memory,
// which the allocator keeps).
inline long PeakKilobytes(const std::function<bool()>& work, const std::function<bool()>& prepare = nullptr) {
  return RunInChild(work, prepare).peakKb;
}

// The run of the set (what: "backup") against the library's own work on the
// same files (how: "packing and encryption"), with the peak memory at 1 and
// at 5 archives, into the counters and one printed line; false, with the
// benchmark skipped, when either run failed.
inline bool ReportSetRun(benchmark::State& state, const char* what, const char* how, double seconds, double library,
                         long peakOne, long peakFive) {
  if (library <= 0 || seconds <= 0) {
    state.SkipWithError((std::string("a ") + what + " failed").c_str());
    return false;
  }
  state.counters["library_s"] = library;
  state.counters[std::string(what) + "_s"] = seconds;
  state.counters["ratio"] = seconds / library;
  state.counters["peak_kb_1"] = static_cast<double>(peakOne);
  state.counters["peak_kb_5"] = static_cast<double>(peakFive);
  std::printf("%s set %.3f s, library %s %.3f s, ratio %.2f; peak %ld KB at 1 archive, %ld KB at 5\n", what, seconds,
              how, library, seconds / library, peakOne, peakFive);
  return true;
}
