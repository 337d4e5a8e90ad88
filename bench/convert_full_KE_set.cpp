// The Kestrane to 2005 step over a full Kestrane unit (250 scouts in 125
// families, 250 adults, 200 counselors and contacts, 1,000 activities, every
// field holding a value), written byte by byte by the tests' fixture writer,
// against reading every Kestrane file whole and writing every 2005 file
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
#include "converter/app/convertKE.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "library/zel.h"
#include "tests/support/edition2005/fixture05.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

CBenchFolder& Folder() {
  static CBenchFolder folder("convertKE");
  return folder;
}
// ConvertSeconds converts in work, on copies, so the fixture's files in source stay as written for
// every run.
std::string Work() { return Folder().Path() + "/work"; }
std::string Source() { return Folder().Path() + "/source"; }
std::string Scratch() { return Folder().Path() + "/scratch"; }

// Lists count records in an index file. The fill comes first because it would otherwise overwrite
// the count and the order. Order entries hold record numbers from 1: entry 0 gets 1 and entry 249
// gets 250.
void ListAll(CFixture05& f, const std::string& index, int count, int capacity) {
  f.FillAll(index, 0, 1);
  f.SetInt(index, 0, "Count", count);
  for (int n = 0; n < capacity; ++n) f.SetInt(index, 0, "Order", n, n + 1);
}

// Sets the named links of record n to -1. Call it after FillAll on the same record, which would
// put values back into them.
void NoLinks(CFixture05& f, const std::string& file, int n, std::initializer_list<const char*> links) {
  for (const char* link : links) f.SetInt(file, n, link, -1);
}

void FullSetKE(CFixture05& f) {
  ListAll(f, "ScoutIndex", SCOUTS_KE, SCOUTS_KE);
  for (int r = 0; r < SCOUTS_KE; ++r) {
    for (const char* file : {"ScoutData", "Advancement", "Venture", "Fundraiser"}) f.FillAll(file, r, 100 + r);
    f.FillAll("ScoutOA", r, 100 + r, 0);
    // Two scouts share a family: records 0 and 1 get family 0, records 248 and 249 get family 124.
    // The family loop below fills SCOUTS_KE / 2 records, so SCOUTS_KE has to be even for the last
    // scout's family to exist.
    f.SetInt("ScoutData", r, "FamilyRecord", r / 2);
    // Partial badges count from 1 and earned ones from 20, so no badge is in both lists while
    // there are at most 19 partial ones.
    for (int k = 0; k < PARTIAL_BADGES_KE; ++k) f.SetInt("Advancement", r, "PartialBadge", k + 1, k);
    for (int k = 0; k < EARNED_BADGES_KE; ++k) f.SetInt("Advancement", r, "EarnedBadge", 20 + k, k);
  }
  for (int family = 0; family < SCOUTS_KE / 2; ++family) {
    f.FillAll("ParentData", family, 500 + family);
    for (const char* relative : {"Relative1", "Relative2", "Relative3"})
      for (const char* link : {".AdultLink", ".POCLink", ".MBCLink"})
        f.SetInt("ParentData", family, relative + std::string(link), -1);
    f.SetInt("ParentIndex", 0, "InUse", 1, family);
  }
  ListAll(f, "AdultIndex", ADULTS_KE, ADULTS_KE);
  for (int r = 0; r < ADULTS_KE; ++r) {
    f.FillAll("AdultData", r, 800 + r);
    // Scouts and adults use the same record numbers of this file; the last argument, 0 or 1, keeps
    // their parts apart.
    f.FillAll("ScoutOA", r, 800 + r, 1);
    NoLinks(f, "AdultData", r, {"RelativeLink", "POCLink", "MBCLink"});
  }
  ListAll(f, "MBCIndex", COUNSELORS_KE, COUNSELORS_KE);
  ListAll(f, "POCIndex", CONTACTS_KE, CONTACTS_KE);
  // One loop fills both counselors and contacts, so it covers every listed counselor only while
  // COUNSELORS_KE is no larger than CONTACTS_KE.
  for (int r = 0; r < CONTACTS_KE; ++r) {
    f.FillAll("MBCData", r, 1100 + r);
    NoLinks(f, "MBCData", r, {"RelativeLink", "AdultLink", "POCLink"});
    f.FillAll("POCData", r, 1300 + r);
    NoLinks(f, "POCData", r, {"RelativeLink", "AdultLink", "MBCLink"});
  }
  f.FillAll("Activity", 0, 2);
  ListAll(f, "Activity", ACTIVITIES_KE, ACTIVITIES_KE);
  for (int r = 0; r < ACTIVITIES_KE; ++r) {
    f.FillAll("ActivityDesc", r, 1500 + r);
    f.FillAll("Attend", r, 2500 + r);
  }
  for (const char* file : {"ActivityTotals", "UnitInfo", "RecharterInfo", "UserList"}) f.FillAll(file, 0, 3);
  f.SetInt("Profile", 0, "IsMaster", 1);
}

// Filled by Prepare after the fixture is written; until then it is empty and ConvertSeconds would
// copy nothing.
std::vector<std::string> SourceFiles;

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const std::string& folder : {Work(), Source(), Scratch(), Folder().Path() + "/program"})
    fs::create_directories(folder);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s/program", Folder().Path().c_str());
  CFixture05 fixture(LayoutsKE(), "");
  FullSetKE(fixture);
  fixture.Write(Source(), ".qv2", 'A');
  SourceFiles = RegularFilesOf(Source());
}

// Times one conversion. The copying and the resetting of the global state come before the clock
// starts, so each run begins alike and only ConvertKETo2005 counts. A failed step is told on the
// standard error and its time is still returned.
double ConvertSeconds() {
  // The step reads the Kestrane files beside the 2005 ones it writes.
  for (const std::string& path : SourceFiles)
    fs::copy_file(path, Work() + "/" + fs::path(path).filename().string(), fs::copy_options::overwrite_existing);
  FileSet = 1;
  std::snprintf(FileDir[1], sizeof FileDir[1], "%s", Work().c_str());
  DataFilesDamaged = false;
  SetFileNamesKE(".qv2");
  SetFileNames2005(".qv3");
  ResetRecordsKE();
  ResetRecords05();
  int status = 1;
  const auto start = std::chrono::steady_clock::now();
  const bool converted = ConvertKETo2005(Work().c_str(), status, nullptr);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!converted) std::fprintf(stderr, "the conversion failed\n");
  return seconds;
}

// The work folder also holds the copied .qv2 files, so the extension picks out the converted ones.
// The list is empty before the first conversion.
std::vector<std::string> Written() {
  std::vector<std::string> files;
  for (const std::string& path : RegularFilesOf(Work()))
    if (fs::path(path).extension() == ".qv3") files.push_back(path);
  return files;
}

void BM_ConvertFullKESet(benchmark::State& state) {
  Prepare();
  for (auto _ : state)
    CountConversionRatio(state, kRuns, ConvertSeconds,
                         [] { return WholeFilesSeconds(SourceFiles, Written(), Scratch()); });
}
// One iteration is enough, as kRuns already asks for the repeated runs within it.
BENCHMARK(BM_ConvertFullKESet)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
