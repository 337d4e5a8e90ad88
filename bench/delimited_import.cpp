// The delimited import of 250 new scouts with every one of the 199 fields of
// the scout layout, into the full sample unit without its scouts (its 2,000
// activities, adults, counselors and contacts stay), beside writing the same
// scouts through the record classes directly: each added to the scout and
// family indexes and its ten records written, then the indexes and the unit
// record. Both run in the same program; the ratio (goal: under 3) is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/delimited_import.h"
#include "program/exchange/field_layouts.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

// The text printed at the end of the second benchmark spells out 250 itself, so a change here
// needs one there too.
constexpr int kScouts = 250;
constexpr int kFields = 199;

// Made at the first call and kept until the program ends, so both benchmarks work in the same
// folder.
CBenchFolder& Folder() {
  static CBenchFolder folder("delimited-import");
  return folder;
}

// A value of the kind the line asks for, different for every scout.
std::string FieldValue(const char* line, int n, int scout) {
  const std::string name = FieldLineName(line).GetString();
  char text[64];
  // The comma operator runs snprintf first and then returns the buffer, copied into the
  // std::string result.
  if (n == 1) return std::snprintf(text, sizeof text, "Scout%03d", scout), text;
  if (n == 2) return std::snprintf(text, sizeof text, "First%03d", scout), text;
  // Tested on the whole line and before the name tests, so a date field gets a date whatever it is
  // called. Scout 30 gets 7/3/2010; the day stays within 1 to 28 and so exists in every month.
  if (std::strstr(line, "MM/DD/YY")) {
    std::snprintf(text, sizeof text, "%d/%d/%d", 1 + scout % 12, 1 + scout % 28, 2000 + scout % 20);
    return text;
  }
  if (name.find("(Y/N)") != std::string::npos) return scout % 2 ? "Y" : "N";
  if (name.find("Phone") != std::string::npos || name.find("Fax") != std::string::npos ||
      name.find("Pager") != std::string::npos || name.find("Voice Mail") != std::string::npos) {
    // Multiplying by 7 keeps the numbers distinct: scout 3 gets 0021, scout 249 gets 1743, well
    // below the wrap at 10000.
    std::snprintf(text, sizeof text, "434-555-%04d", scout * 7 % 10000);
    return text;
  }
  // From here to the seat belts the value is fixed, the same for each scout.
  if (name.find("Relation") != std::string::npos) return "Mother";
  if (name.find("Sex") != std::string::npos) return "Male";
  if (name == "Highest Cub Badge") return "Webelos";
  if (name.find("Seat Belts") != std::string::npos) return "5";
  // Any other field gets its own name and the scout's number, cut to 63 characters by the buffer.
  std::snprintf(text, sizeof text, "%s %d", name.c_str(), scout);
  return text;
}

// Sample() fills the file and the field numbers; the record vectors stay empty until the import
// benchmark has run, and then hold one entry per slot.
struct SAMPLE {
  CString file;
  // Field numbers in column order: the first column of the file is field 1, the last is kFields.
  std::vector<int> fields;
  // The records the import made, for the direct writes.
  std::vector<CScoutData> scouts;
  std::vector<CParentData> families;
  std::vector<CAdvancement> advancement;
  std::vector<COA> oa;
  std::vector<CMOS> mos;
};

// Builds the data once and hands out the same object afterwards, by reference because the import
// benchmark adds its records to it.
SAMPLE& Sample() {
  static SAMPLE sample;
  static bool made = false;
  if (made) return sample;
  made = true;
  UNIT_SAMPLE_SIZE size;
  size.Scouts = 0;
  if (!WriteUnitSample(Folder().Path().c_str(), 1, size)) std::fprintf(stderr, "the sample could not be written\n");
  ReadOpenSet();
  Preferences.IncludeMicOSay = 1;
  FIELD_LAYOUT layout = {};
  ExportFieldLayout(layout, LAYOUT_SCOUT, false);
  std::string lines;
  for (int n = 1; n <= kFields; ++n) sample.fields.push_back(n);
  for (int scout = 0; scout < kScouts; ++scout) {
    // Values are joined without quotes, so a comma inside one would shift the columns after it.
    for (int n = 1; n <= kFields; ++n) lines += FieldValue(layout[n], n, scout) + (n < kFields ? "," : "\r\n");
  }
  sample.file = JoinPath(Folder().Path().c_str(), "Scout.txt");
  std::FILE* out = std::fopen(sample.file.GetString(), "wb");
  if (out) {
    std::fwrite(lines.data(), 1, lines.size(), out);
    std::fclose(out);
  }
  return sample;
}

// Empties both indexes in memory and on disk before each run, so that no run adds to the scouts of
// the one before. Callers do this before starting their clock.
void EmptyScouts() {
  ScoutIndex.Reset();
  ParentIndex.Reset();
  ScoutIndex.Write();
  ParentIndex.Write();
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Mean seconds of one import, left here for the direct writes to compare with.
double importSeconds = 0;

void BM_ImportScoutsEveryField(benchmark::State& state) {
  SAMPLE& sample = Sample();
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    EmptyScouts();
    IMPORTED_ADVANCEMENT advancement;
    // Timed by hand because the framework's own time also covers EmptyScouts.
    const auto start = std::chrono::steady_clock::now();
    const int count = ImportDelimitedFile(sample.file, ',', IMPORT_SCOUTS, sample.fields, advancement);
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++runs;
    if (count != kScouts) state.SkipWithError("the import did not take every scout");
  }
  importSeconds = total / static_cast<double>(runs);
  // Keep what the import made for the direct writes.
  sample.scouts.assign(kScouts, CScoutData());
  sample.families.assign(kScouts, CParentData());
  sample.advancement.assign(kScouts, CAdvancement());
  sample.oa.assign(kScouts, COA(0));
  sample.mos.assign(kScouts, CMOS(0));
  // The indexes were empty before the last run, so its scouts are looked for in slots 0 to 249.
  // The scout is read first, since its FamilyRecord says which family to read.
  for (int slot = 0; slot < kScouts; ++slot) {
    sample.scouts[slot].Read(slot);
    sample.families[slot].Read(sample.scouts[slot].FamilyRecord);
    sample.advancement[slot].Read(slot);
    sample.oa[slot].Read(slot);
    sample.mos[slot].Read(slot);
  }
  state.counters["scouts"] = kScouts;
}
BENCHMARK(BM_ImportScoutsEveryField)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_WriteTheSameScoutsDirectly(benchmark::State& state) {
  SAMPLE& sample = Sample();
  // The vectors are empty when a filter leaves out the import benchmark; there is then nothing to
  // write or compare.
  if (sample.scouts.empty()) {
    state.SkipWithError("run with the import benchmark first");
    return;
  }
  double total = 0;
  long runs = 0;
  for (auto _ : state) {
    EmptyScouts();
    const auto start = std::chrono::steady_clock::now();
    bool written = true;
    for (int i = 0; i < kScouts && written; ++i) {
      const CScoutData& kept = sample.scouts[i];
      // Add gives a position in the list, while the records are written by slot, so SlotAt has to
      // translate before anything is stored.
      const int position = ScoutIndex.Add(kept.Name.Last, kept.Name.Nickname, kept.Name.Initial, kept.Name.Suffix,
                                          false, -1);
      const int slot = ScoutIndex.SlotAt(position);
      const int family = ParentIndex.Add();
      ScoutData = kept;
      ParentData = sample.families[i];
      // The copies still carry the links of the import, so both sides are tied to the new numbers.
      // Without ClearScouts the family would keep its old scout entries beside the new one.
      ScoutData.FamilyRecord = family;
      ParentData.OwnRecord = family;
      ParentData.ClearScouts();
      ParentData.AddScout(slot);
      Advancement = sample.advancement[i];
      // These five kinds were not kept from the import; they are written blank so that the number
      // of writes per scout stays the same.
      Varsity.Reset();
      Venture.Reset();
      SeaScout.Reset();
      DutyToGod.Reset();
      ScoutFund.Reset(true);
      ScoutOA = sample.oa[i];
      ScoutMOS = sample.mos[i];
      // The index holds its own copy of these two values, and it must be set before the index is
      // written after the loop.
      ScoutIndex.BoyScout[slot] = ScoutData.BoyScout;
      ScoutIndex.OAValue[slot] = ScoutOA.Active;
      UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
      // The chain stops at the first write that fails, which also ends the loop and skips the
      // index writes.
      written = ParentData.Write(family) && ScoutData.Write(slot) && Advancement.Write(slot) && Varsity.Write(slot) &&
                Venture.Write(slot) && SeaScout.Write(slot) && DutyToGod.Write(slot) && ScoutFund.Write(slot) &&
                ScoutOA.Write(slot) && ScoutMOS.Write(slot);
    }
    // Written once for all the scouts, and still inside the timed part.
    written = written && ScoutIndex.Write() && ParentIndex.Write() && UnitInfo.Write();
    total += Seconds(std::chrono::steady_clock::now() - start);
    ++runs;
    if (!written) state.SkipWithError("a record could not be written");
  }
  // With an import of 0.30 s and direct writes of 0.12 s the ratio is 2.5, within the goal.
  const double direct = total / static_cast<double>(runs);
  state.counters["import_over_direct"] = importSeconds / direct;
  std::printf("250 scouts, every field: import %.3f s, direct writes %.3f s, ratio %.2f (goal under 3)\n",
              importSeconds, direct, importSeconds / direct);
}
// Registered after the import benchmark because it needs that one's records and time; both average
// over five runs.
BENCHMARK(BM_WriteTheSameScoutsDirectly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
