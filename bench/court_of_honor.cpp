// The Court of Honor report over the full sample with every award of its
// scouts and adults in the period, by award, with the summary and the 4403
// in three copies, beside what it must stay under by half again: collecting
// the same awards (the records read and each award qualified) in the same
// run. "awards" counts what the report recorded (at most the 5,000 limit).
// The update pass over the same awards (Court of Honor and 4403 chosen, so
// every listed award is reported and presented) must stay under twice the
// report: "records_written" counts the records it wrote, "most_writes" the
// most writes of one record (1: each record touched is written once).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/kept_files.h"
#include "bench/record_reads.h"
#include "bench/unit_sample/sample_folder.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/scout_data.h"
#include "program/reports/advancement/court_of_honor_report.h"

namespace {

// The files the update pass writes besides the advancement records.
constexpr const char* kFlagFiles[] = {"Varsity.qv4", "Venture.qv4", "SeaScout.qv4", "AdultData.qv4"};

const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("court-of-honor", "Advancement.qv4");
  static const bool kept = (KeepFiles(kFlagFiles), true);
  (void)kept;
  return unit;
}

COH_PERIOD WholePeriod() {
  COH_PERIOD period;
  period.include = COH_PERIOD_ONLY;
  period.start = "19000101";
  period.end = "20991231";
  return period;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  int awards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    awards = run();
  }
  state.counters["awards"] = awards;
}

void BM_CourtOfHonorReport(benchmark::State& state) {
  COH_TABLES tables;
  Measure(state, [&tables] {
    COH_CHOICES choices;
    choices.period = WholePeriod();
    choices.byAward = true;
    // The sample's badges, ranks and special awards come just under the limit.
    choices.includeTraining = choices.includeOA = choices.includeServiceStars = false;
    benchmark::DoNotOptimize(BuildCourtOfHonorReport(choices, tables));
    return static_cast<int>(tables.rows.size());
  });
}
BENCHMARK(BM_CourtOfHonorReport)->Unit(benchmark::kMillisecond);

void BM_CourtOfHonorUpdatePass(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  COH_TABLES tables;
  int mostWrites = 0;
  size_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    PutBackFiles(kFlagFiles);
    recordWrites.clear();
    counting = true;
    state.ResumeTiming();
    COH_CHOICES choices;
    choices.period = WholePeriod();
    choices.period.updatePass = true;
    choices.byAward = true;
    choices.includeTraining = choices.includeOA = choices.includeServiceStars = false;
    benchmark::DoNotOptimize(BuildCourtOfHonorReport(choices, tables));
    state.PauseTiming();
    counting = false;
    written = recordWrites.size();
    for (const auto& [record, writes] : recordWrites) mostWrites = std::max(mostWrites, writes);
    state.ResumeTiming();
  }
  state.counters["awards"] = static_cast<double>(tables.rows.size());
  state.counters["records_written"] = static_cast<double>(written);
  state.counters["most_writes"] = mostWrites;
}
BENCHMARK(BM_CourtOfHonorUpdatePass)->Unit(benchmark::kMillisecond);

// The records the report reads and the qualification of each dated award.
void BM_CollectAwards(benchmark::State& state) {
  Measure(state, [] {
    const COH_PERIOD period = WholePeriod();
    COH_LEGEND legend;
    CString mark;
    int awards = 0;
    const auto qualify = [&](const char* date, int32_t* presented, int32_t* reported, const char* joined) {
      if (AwardQualifies(period, date, joined, mark, presented, reported, legend)) ++awards;
    };
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.SlotAt(p);
      if (!ScoutData.Read(slot) || !Advancement.Read(slot) || !Varsity.Read(slot) || !Venture.Read(slot) ||
          !SeaScout.Read(slot) || !ScoutOA.Read(slot))
        break;
      for (int place = 0; place < BADGE_PLACES; ++place) {
        const int badge = Advancement.BadgeNumber[place];
        if (badge > 0 && badge < CAdvancementDefinitions::BADGES)
          qualify(Advancement.BadgeDate[place], &Advancement.Badge[badge].Presented,
                  &Advancement.Badge[badge].Reported, ScoutData.JoinedDate);
      }
      for (int rank = 1; rank < CAdvancementDefinitions::RANK_SLOTS; ++rank)
        qualify(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[rank]],
                &Advancement.RankPresented[rank], &Advancement.RankReported[rank], ScoutData.JoinedDate);
      for (int i = 0; i < SCOUT_AWARDS; ++i)
        qualify(Advancement.AwardDate[i], &Advancement.AwardPresented[i], nullptr, ScoutData.JoinedDate);
    }
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.SlotAt(p);
      if (!AdultData.Read(slot) || !AdultOA.Read(slot)) break;
      for (int i = 0; i < ADULT_AWARDS; ++i)
        qualify(AdultData.AwardDate[i], &AdultData.AwardPresented[i], nullptr, AdultData.JoinedDate);
    }
    return awards;
  });
}
BENCHMARK(BM_CollectAwards)->Unit(benchmark::kMillisecond);

}  // namespace
