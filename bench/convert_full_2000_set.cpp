// The whole 2000 chain over a 2000 unit at the edition's capacities (200
// scouts, adults, counselors and contacts, 800 activities), written byte by
// byte by the tests' fixture writer: the 2000, Kestrane and 2005 steps as the
// converter runs them, against reading every source file whole and writing
// the three sets the chain writes (Kestrane, 2005, current) whole, in the
// same run: the median of 3 runs each, and the ratio. Goal: at most 4x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/whole_files.h"
#include "converter/app/convert2000.h"
#include "converter/app/convert2005.h"
#include "converter/app/convertKE.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "library/zel.h"
#include "tests/support/edition2000/unit2000.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

CBenchFolder& Folder() {
  static CBenchFolder folder("convert2000");
  return folder;
}
std::string Source() { return Folder().Path() + "/source"; }
std::string Work() { return Folder().Path() + "/work"; }
std::string Target() { return Folder().Path() + "/new"; }
std::string Scratch() { return Folder().Path() + "/scratch"; }

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const std::string& folder : {Source(), Target(), Scratch(), Folder().Path() + "/program"})
    fs::create_directories(folder);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s/program", Folder().Path().c_str());
  std::snprintf(FileExt[1], sizeof FileExt[1], ".qv4");
  CFixture2000 fixture;
  CUnitBuilder2000 unit(fixture, "");
  unit.Build({200, 200, 200, 200, 800});
  fixture.WriteSet(Source(), 1);
  unit.WritePalms(Source(), 1);
}

// The chain on a fresh copy of the source in the work folder, as the
// converter's active run does; the copy is not timed.
double ConvertSeconds() {
  fs::remove_all(Work());
  fs::remove_all(Target());
  fs::create_directories(Target());
  fs::copy(Source(), Work());
  Context2000.Reset();
  ResetRecordsKE();
  ResetRecords05();
  SetFileNamesKE(".qv2");
  SetFileNames2005(".qv3");
  DataFilesDamaged = false;
  FileSet = 1;
  const CString work = Work().c_str();
  const auto start = std::chrono::steady_clock::now();
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", Work().c_str());
  int status = 1;
  bool converted = Convert2000ToKE(work, status, nullptr);
  status = 1;
  converted = ConvertKETo2005(work, status, nullptr) && converted;
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", Target().c_str());
  status = 1;
  converted = Convert2005ToCurrent(work, status, nullptr) && converted;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!converted) std::fprintf(stderr, "the conversion failed\n");
  return seconds;
}

// The files the chain wrote: the Kestrane and 2005 sets in the work folder
// and the current set.
std::vector<std::string> Written() {
  std::vector<std::string> files;
  for (const std::string& path : RegularFilesOf(Work())) {
    const std::string ext = fs::path(path).extension().string();
    if (ext == ".qv2" || ext == ".qv3") files.push_back(path);
  }
  for (const std::string& path : RegularFilesOf(Target())) files.push_back(path);
  return files;
}

void BM_ConvertFull2000Set(benchmark::State& state) {
  Prepare();
  for (auto _ : state)
    CountConversionRatio(state, kRuns, ConvertSeconds,
                         [] { return WholeFilesSeconds(RegularFilesOf(Source()), Written(), Scratch()); });
}
BENCHMARK(BM_ConvertFull2000Set)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
