// The member indexes and activity totals of a full data set: 250 scouts, 500
// adults, contacts and counselors, 2,000 activities with attendance (the
// unit sample). Building every index and the activity table, recomputing the
// totals, and reading the same files through the accessors, beside reading
// them raw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/globals.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

struct PERSON {
  std::string last, first;
};

// The same count and seed give the same people each time. Names are drawn independently, so two
// people may share one.
std::vector<PERSON> People(int count, unsigned seed) {
  static const char* const syllables[] = {"an", "ber", "co", "dell", "ev", "fa", "gor", "hal", "ish", "jo", "ka", "lin"};
  std::mt19937 random(seed);
  // Joins syllables and makes the first letter a capital: "ber" and "co" become "Berco". The
  // arithmetic relies on every syllable starting with a lower-case ASCII letter.
  auto word = [&](int parts) {
    std::string w;
    for (int i = 0; i < parts; ++i)
      w += syllables[random() % 12];
    w[0] = static_cast<char>(w[0] - 'a' + 'A');
    return w;
  };
  std::vector<PERSON> people;
  // Last names have two or three syllables, first names two. Braces evaluate from left to right,
  // so the draws for the last name come first and the list does not depend on the compiler.
  for (int i = 0; i < count; ++i)
    people.push_back({word(2 + static_cast<int>(random() % 2)), word(2)});
  return people;
}

const char* const kTypes[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};
// The empty string stands for an activity without a start time.
const char* const kTimes[] = {"", "7:00 AM", "9:30 AM", "1:00 PM", "7:00 PM"};

void BuildIndexes() {
  // The names are made on the first call only; later calls spend their time on the indexes alone.
  // Each list has a seed of its own, so the four differ.
  static const std::vector<PERSON> scouts = People(250, 1), adults = People(500, 2), contacts = People(500, 3),
                                   counselors = People(500, 4);
  // The indexes are global and outlive a run, so each run starts by emptying them; otherwise it
  // would add to the entries of the one before.
  ScoutIndex.Reset();
  AdultIndex.Reset();
  POCIndex.Reset();
  MBCIndex.Reset();
  for (const PERSON& p : scouts)
    ScoutIndex.Add(p.last.c_str(), p.first.c_str(), "", "", false, -1);
  for (const PERSON& p : adults)
    AdultIndex.Add(p.last.c_str(), p.first.c_str(), "", "", false, -1);
  for (const PERSON& p : contacts)
    POCIndex.Add(p.last.c_str(), p.first.c_str(), "", "", 0, false, -1);
  for (const PERSON& p : counselors)
    MBCIndex.Add(p.last.c_str(), p.first.c_str(), false, -1);
}

void BuildActivities() {
  // Seeded anew in each call, so every run adds the same activities in the same order.
  std::mt19937 random(5);
  Activity.Reset();
  for (int i = 0; i < ACTIVITY_SLOTS; ++i) {
    // Eight digits and the terminating zero.
    char date[9];
    // Years 10 to 24, and days only up to 28, so that the date exists in every month.
    const unsigned year = 10 + random() % 15, month = 1 + random() % 12, day = 1 + random() % 28;
    // The padding keeps the width at eight digits: year 13, month 4 and day 7 give "20130407".
    std::snprintf(date, sizeof date, "20%02u%02u%02u", year, month, day);
    const char* start = kTimes[random() % 5];
    const char* type = kTypes[random() % 4];
    // Add returns a position in the order, not a slot. Order turns it into the slot, which is what
    // the arrays below are indexed by.
    const int slot = Activity.Order[Activity.Add(date, start, type)];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.StartTime[slot], start);
    CopyText(Activity.Type[slot], type);
    // 10, 20, 30 or 40.
    Activity.Amount[slot] = 10 + 10 * static_cast<int>(random() % 4);
    Activity.Credit[slot] = static_cast<int>(random() % 2);
    // True for about one activity in twenty.
    Activity.SummerCamp[slot] = random() % 20 == 0;
  }
}

// The full unit's sample data set in a folder of its own, written once.
class FullDataSet {
 public:
  FullDataSet() {
    if (!WriteUnitSample(folder_.Path().c_str(), 1))
      std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.Path().c_str());
  }
  std::string Path(const char* name) const { return folder_.Path() + "/" + name + ".qv4"; }

 private:
  CBenchFolder folder_{"indexes"};
};

// The first benchmark that asks writes the data set; later ones share it. Callers ask before their
// timed loop, so the writing is not measured.
const FullDataSet& DataSet() {
  static FullDataSet set;
  return set;
}

void BM_BuildAllIndexes(benchmark::State& state) {
  for (auto _ : state) {
    BuildIndexes();
    benchmark::DoNotOptimize(ScoutIndex.Count);
  }
}
BENCHMARK(BM_BuildAllIndexes)->Unit(benchmark::kMillisecond);

void BM_BuildActivityTable(benchmark::State& state) {
  for (auto _ : state) {
    BuildActivities();
    benchmark::DoNotOptimize(Activity.Count);
  }
}
BENCHMARK(BM_BuildActivityTable)->Unit(benchmark::kMillisecond);

void BM_RecalcActivityTotals(benchmark::State& state) {
  DataSet();
  // These reads replace what the two build benchmarks left in the same global tables, and stay
  // outside the timed loop: only the recalculation is measured.
  ScoutIndex.Read();
  AdultIndex.Read();
  Activity.Read();
  for (auto _ : state)
    RecalcActivityTotals(nullptr);
}
BENCHMARK(BM_RecalcActivityTotals)->Unit(benchmark::kMillisecond);

// The index files, the activity table and every attendance record, through
// the accessors and raw with stdio.
void BM_ReadThroughAccessors(benchmark::State& state) {
  DataSet();
  for (auto _ : state) {
    ScoutIndex.Read();
    AdultIndex.Read();
    POCIndex.Read();
    MBCIndex.Read();
    Activity.Read();
    ActivityTotals.Read();
    for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot)
      Attend.Read(slot);
  }
}
BENCHMARK(BM_ReadThroughAccessors)->Unit(benchmark::kMillisecond);

// Opens, seeks, reads and closes on every call, so each attendance record costs a full round. A
// file that does not open is passed over.
void ReadRaw(const std::string& path, void* buffer, size_t length, long offset) {
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, offset, SEEK_SET);
    benchmark::DoNotOptimize(std::fread(buffer, 1, length, f));
    std::fclose(f);
  }
}

void BM_ReadRaw(benchmark::State& state) {
  const FullDataSet& set = DataSet();
  // One buffer serves all the reads below, each overwriting it from the start. It must be at least
  // as long as the longest of them.
  std::vector<char> buffer(sizeof(ACTIVITY_TABLE));
  for (auto _ : state) {
    ReadRaw(set.Path("ScoutIndex"), buffer.data(), sizeof(SCOUT_INDEX), 0);
    ReadRaw(set.Path("AdultIndex"), buffer.data(), sizeof(ADULT_INDEX), 0);
    ReadRaw(set.Path("POCIndex"), buffer.data(), sizeof(POC_INDEX), 0);
    ReadRaw(set.Path("MBCIndex"), buffer.data(), sizeof(MBC_INDEX), 0);
    ReadRaw(set.Path("Activity"), buffer.data(), sizeof(ACTIVITY_TABLE), 0);
    ReadRaw(set.Path("ActivityTotals"), buffer.data(), sizeof(ACTIVITY_TOTALS), 0);
    // Records lie 3,000 bytes apart in the file, so slot 2 starts at byte 6,000. The loop covers
    // the same slots as BM_ReadThroughAccessors, which keeps the two times comparable.
    for (int slot = 0; slot < ACTIVITY_SLOTS; ++slot)
      ReadRaw(set.Path("Attend"), buffer.data(), sizeof(ATTEND_RECORD), static_cast<long>(slot) * 3000);
  }
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

}  // namespace
