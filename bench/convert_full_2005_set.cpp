// The 2005 to current step over a full 2005 unit (250 scouts in 125
// families, 500 adults, counselors and contacts, 2,000 activities, a full
// Eagle honor roll), written byte by byte by the tests' fixture writer,
// against reading every source file whole and writing every converted file
// whole, in the same run: the median of 3 runs each, and the ratio.
// Goal: at most 4x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/whole_files.h"
#include "converter/app/convert2005.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "tests/support/edition2005/fixture05.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

CBenchFolder& Folder() {
  static CBenchFolder folder("convert2005");
  return folder;
}
std::string Source() { return Folder().Path() + "/source"; }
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
  CFixture05 fixture;
  CUnitBuilder05::FullSet(fixture);
  for (int i = 0; i < EAGLES05; ++i) {
    fixture.SetText("EagleHonorRoll", 0, "LastName", "Eagle" + std::to_string((i * 7919) % EAGLES05), i);
    fixture.SetText("EagleHonorRoll", 0, "FirstName", "Scout", i);
    fixture.SetText("EagleHonorRoll", 0, "EagleDate",
                    "2001" + std::to_string(1000 + i % 12 * 100 + 1 + i % 28).substr(1), i);
  }
  fixture.SetInt("EagleHonorRoll", 0, "Count", EAGLES05);
  fixture.Write(Source(), ".qv3", 'A');
}

double ConvertSeconds() {
  FileSet = 1;
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", Target().c_str());
  DataFilesDamaged = false;
  SetFileNames2005(".qv3");
  ResetRecords05();
  int status = 1;
  const auto start = std::chrono::steady_clock::now();
  const bool converted = Convert2005ToCurrent(Source().c_str(), status, nullptr);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!converted) std::fprintf(stderr, "the conversion failed\n");
  return seconds;
}

void BM_ConvertFull2005Set(benchmark::State& state) {
  Prepare();
  for (auto _ : state)
    CountConversionRatio(state, kRuns, ConvertSeconds, [] {
      return WholeFilesSeconds(RegularFilesOf(Source()), RegularFilesOf(Target()), Scratch());
    });
}
BENCHMARK(BM_ConvertFull2005Set)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
