// "Completed" group credit of one merit badge for the 250 scouts of the
// sample unit, pressed in "Group Credit - Merit Badges", beside placing the
// same badge for the same scouts directly (read, placement, write), which it
// must stay under twice. Both start from the same advancement file.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/unit_sample/sample_folder.h"
#include "platform/headless.h"
#include "program/advancement/group_credit_merit_badge_dlg.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"

namespace {

constexpr int kBadge = 17;  // an elective badge
constexpr int IDC_BADGE_CHOICE = 1509;
const char* const kDate = "20260501";

// The sample with every scout in automatic placement and without the badge,
// the advancement file kept aside so that each run starts there.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("mb-credit", "Advancement.qv4");
  static const bool prepared = [] {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int scout = ScoutIndex.SlotAt(p);
      Advancement.Read(scout);
      Advancement.ManualPlacement = 0;
      for (int32_t& badge : Advancement.BadgeNumber)
        if (badge == kBadge) badge = 0;
      Advancement.Write(scout);
    }
    Preferences.PromptForCounselor = 0;
    Preferences.SembrixActive = 0;
    DBAccess.Reset();
    DBAccess.SetPassword(0, "chief");
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
    unit.Keep();
    return true;
  }();
  benchmark::DoNotOptimize(prepared);
  return unit;
}

void BM_GroupCreditCompletedFor250Scouts(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    ExpectDialog(CGroupCreditMeritBadgeDlg::IDD, [&state](CHeadlessUser& user) {
      user.Choose(IDC_BADGE_CHOICE, AdvancementDefinitions().BadgeName[kBadge]);
      const int rows = static_cast<int>(user.Items(IDC_GC_MEMBERS).size());
      for (int row = 0; row < rows; ++row) user.ToggleItem(IDC_GC_MEMBERS, row);
      user.Type(IDC_GC_DATE, "05/01/26");
      user.AnswerNextBox(IDOK);  // the results
      state.ResumeTiming();
      user.Click(IDOK);
      state.PauseTiming();
      user.Click(IDCANCEL);
    });
    CGroupCreditMeritBadgeDlg dlg(nullptr);
    benchmark::DoNotOptimize(dlg.DoModal());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GroupCreditCompletedFor250Scouts)->Unit(benchmark::kMillisecond);

// What the group credit must stay under twice.
void BM_PlaceTheBadgeFor250Scouts(benchmark::State& state) {
  const CSampleUnitFolder& unit = Unit();
  for (auto _ : state) {
    state.PauseTiming();
    unit.Restore();
    state.ResumeTiming();
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int scout = ScoutIndex.SlotAt(p);
      benchmark::DoNotOptimize(Advancement.Read(scout));
      benchmark::DoNotOptimize(AssignBadgesToRanks(kBadge, kDate, 0, 0, false));
      benchmark::DoNotOptimize(Advancement.Write(scout));
    }
  }
}
BENCHMARK(BM_PlaceTheBadgeFor250Scouts)->Unit(benchmark::kMillisecond);

}  // namespace
