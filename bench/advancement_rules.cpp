// The advancement rules engine at its worst: a scout with 136 merit badges
// entered in reverse date order, every either/or choice among them, placed
// automatically and by hand; the dates that follow from 17 leadership
// positions; and the Merit Badge Details list of 500 counselors. Beside them
// what they must beat: 2,000 copies of the whole advancement record (the
// placement, and the derived dates must cost less than one placement), and
// a plain read of the 500 counselor records (twice over, the list).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "platform/headless.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

// First Class in 1992; the badges from 1992 to 2003, one every month, the
// latest entered first, so the rules epochs change along the way.
ADVANCEMENT WorstCaseScout(bool manual) {
  Advancement.Reset();
  Advancement.ManualPlacement = manual;
  for (int slot = 1; slot <= 4; ++slot)
    CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]], "19920101");
  int placed = 0;
  for (int badge = CAdvancementDefinitions::BADGES - 1; badge >= 1 && placed < BADGE_PLACES; --badge) {
    if (!AdvancementDefinitions().BadgeName[badge][0]) continue;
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

// A data set of its own: 500 counselors, a third of them teaching Fire
// Safety, and a First Class scout with 17 leadership positions.
class BenchDataSet {
 public:
  BenchDataSet() {
    std::strcpy(FileDir[1], folder_.Path().c_str());
    std::strcpy(FileExt[1], ".qv4");
    FileSet = 1;
    LoadRecordKey();
    WriteCounselors();
    WriteScout();
  }

 private:
  void WriteCounselors() {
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
  void WriteScout() {
    ScoutData.Create();
    CopyText(ScoutData.BirthDate, "20080301");
    for (int i = 0; i < SCOUT_HISTORY; ++i) {
      char from[9], to[9];
      std::snprintf(from, sizeof from, "%04d%02d01", 2020 + i / 4, i % 4 * 3 + 1);
      std::snprintf(to, sizeof to, "%04d%02d15", 2020 + i / 4, i % 4 * 3 + 2);
      CopyText(ScoutData.HistoryTitle[i], "Patrol Leader");
      CopyText(ScoutData.HistoryFrom[i], from);
      CopyText(ScoutData.HistoryTo[i], to);
      ScoutData.HistoryCredit[i] = 1;
    }
    for (int i = 0; i < SCOUT_POSITIONS; ++i) {
      CopyText(ScoutData.PositionTitle[i], "Scribe");
      CopyText(ScoutData.PositionDate[i], i ? "20231101" : "20230901");
      ScoutData.PositionCredit[i] = 1;
    }
    ScoutData.Write(0);
    ScoutIndex.Reset();
    ScoutIndex.Rank[0] = 4;
    CopyText(ScoutIndex.RankDate[0], "20200101");
  }

  CBenchFolder folder_{"rules"};
};

void UseDataSet() { static BenchDataSet set; }

void BM_DetailsListOf500Counselors(benchmark::State& state) {
  UseDataSet();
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
  UseDataSet();
  CMBCData counselor;
  for (auto _ : state)
    for (int p = 1; p <= MBCIndex.Listed(); ++p) benchmark::DoNotOptimize(counselor.Read(MBCIndex.SlotAt(p), CString(), false));
}
BENCHMARK(BM_Read500CounselorRecords)->Unit(benchmark::kMillisecond);

// What a report pays per scout for the dates that follow from other data.
void BM_FillDerivedDatesWith17Positions(benchmark::State& state) {
  UseDataSet();
  Advancement.Reset();
  for (int slot = 1; slot <= 4; ++slot)
    CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]], "20200101");
  const ADVANCEMENT scout = Advancement;
  for (auto _ : state) {
    static_cast<ADVANCEMENT&>(Advancement) = scout;
    RefreshSlotDates();
    benchmark::DoNotOptimize(FillDerivedRankDates(0, true, "20240601", CString()));
  }
}
BENCHMARK(BM_FillDerivedDatesWith17Positions)->Unit(benchmark::kMicrosecond);

}  // namespace
