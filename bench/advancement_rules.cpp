// The advancement rules engine at its worst: a scout with 136 merit badges
// entered in reverse date order, every either/or choice among them, placed
// automatically and by hand; and the Merit Badge Details list of 500
// counselors. Beside them what they must beat: 2,000 copies of the whole
// advancement record, and a plain read of the 500 counselor records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// First Class in 1992; the badges from 1992 to 2003, one every month, the
// latest entered first, so the rules epochs change along the way.
ADVANCEMENT WorstCaseScout(bool manual) {
  Advancement.Reset();
  Advancement.ManualPlacement = manual;
  for (int slot = 1; slot <= 4; ++slot)
    CopyText(Advancement.RequirementDate[AdvancementDefinitions.RankLastReq[slot]], "19920101");
  int placed = 0;
  for (int badge = CAdvancementDefinitions::BADGES - 1; badge >= 1 && placed < BADGE_PLACES; --badge) {
    if (!AdvancementDefinitions.BadgeName[badge][0]) continue;
    const int month = BADGE_PLACES - 1 - placed;
    char date[9];
    std::snprintf(date, sizeof date, "%04d%02d15", 1992 + month / 12, month % 12 + 1);
    Advancement.BadgeNumber[placed] = badge;
    CopyText(Advancement.BadgeDate[placed], date);
    ++placed;
  }
  // The epochs one placement settles on, so no notice interrupts the runs.
  RefreshSlotDates();
  const ADVANCEMENT entered = Advancement;
  AssignBadgesToRanks(0, CString(), manual ? STAR_SLOT : 0, 0, false);
  ADVANCEMENT scout = entered;
  scout.StarRules = Advancement.StarRules;
  scout.LifeRules = Advancement.LifeRules;
  scout.EagleRules = Advancement.EagleRules;
  return scout;
}

void Place(benchmark::State& state, bool manual) {
  const ADVANCEMENT scout = WorstCaseScout(manual);
  for (auto _ : state) {
    static_cast<ADVANCEMENT&>(Advancement) = scout;
    RefreshSlotDates();
    benchmark::DoNotOptimize(AssignBadgesToRanks(0, CString(), manual ? STAR_SLOT : 0, 0, false));
  }
}

void BM_PlaceWorstCaseAutomatically(benchmark::State& state) { Place(state, false); }
BENCHMARK(BM_PlaceWorstCaseAutomatically)->Unit(benchmark::kMicrosecond);

void BM_PlaceWorstCaseByHand(benchmark::State& state) { Place(state, true); }
BENCHMARK(BM_PlaceWorstCaseByHand)->Unit(benchmark::kMicrosecond);

// What a placement must beat.
void BM_CopyWholeRecord2000Times(benchmark::State& state) {
  static ADVANCEMENT copies[2];
  for (auto _ : state)
    for (int i = 0; i < 2000; ++i) {
      ADVANCEMENT* from = &copies[i % 2];
      ADVANCEMENT* to = &copies[1 - i % 2];
      benchmark::DoNotOptimize(from);
      benchmark::DoNotOptimize(to);
      std::memcpy(to, from, sizeof(ADVANCEMENT));
      benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyWholeRecord2000Times)->Unit(benchmark::kMicrosecond);

// 500 counselors in a data set of their own, a third of them teaching Fire Safety.
class Counselors {
 public:
  Counselors() {
    folder_ = (std::filesystem::temp_directory_path() / ("quorvane-bench-mbc-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder_);
    std::strcpy(FileDir[1], folder_.c_str());
    std::strcpy(FileExt[1], ".qv4");
    FileSet = 1;
    LoadRecordKey();
    MBCIndex.Reset();
    MBCData.Create();
    for (int i = 0; i < MBC_SLOTS; ++i) {
      char last[20], first[16];
      std::snprintf(last, sizeof last, "Counselor%03d", (i * 7919) % MBC_SLOTS);
      std::snprintf(first, sizeof first, "Pat%d", i);
      const int slot = MBCIndex.SlotAt(MBCIndex.Add(last, first, false, -1));
      MBCData.Reset();
      CopyText(MBCData.Name.Last, last);
      CopyText(MBCData.Name.First, first);
      for (int b = 0; b < MBC_BADGES; ++b) MBCData.BadgeTaught[b] = (b + i) % 199 + 1;
      if (i % 3) MBCData.BadgeTaught[49] = 0;
      MBCData.Write(slot);
    }
    MBCIndex.Write();
  }
  ~Counselors() { std::filesystem::remove_all(folder_); }

 private:
  std::string folder_;
};

void UseCounselors() { static Counselors counselors; }

void BM_DetailsListOf500Counselors(benchmark::State& state) {
  UseCounselors();
  char date[9] = "20240101", name[40] = "", id[20] = "";
  for (auto _ : state) {
    ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
    CMeritBadgeDetailsDlg dlg(50, date, name, id);
    benchmark::DoNotOptimize(dlg.DoModal());
  }
}
BENCHMARK(BM_DetailsListOf500Counselors)->Unit(benchmark::kMillisecond);

// What the list must beat twice over.
void BM_Read500CounselorRecords(benchmark::State& state) {
  UseCounselors();
  CMBCData counselor;
  for (auto _ : state)
    for (int p = 1; p <= MBCIndex.Listed(); ++p) benchmark::DoNotOptimize(counselor.Read(MBCIndex.SlotAt(p), CString(), false));
}
BENCHMARK(BM_Read500CounselorRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
