// The O/A Eligibility report of a full unit: the sample's 2,000 activities,
// all of them camping with every scout and adult attending, counted for the
// 250 scouts and 500 adults, with the election form. Beside it in the same
// run, the floors: the same 2,000 attendance records read one by one (the
// goal: under 1.5 times that), and those with the member and O/A records of
// every scout and adult that the list reads besides.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/unit_sample/sample_folder.h"
#include "platform/clock.h"
#include "program/records/adult_data.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/oa_eligibility_report.h"

namespace {

// Every activity a campout of the past that everybody attended.
const CSampleUnitFolder& Unit() {
  static CSampleUnitFolder unit("oa-eligibility", "Attend.qv4");
  static const bool camping = [] {
    SetTestClock(CTime(2099, 12, 31, 12, 0, 0).GetTime());
    for (int p = 1; p <= Activity.Listed(); ++p) {
      const int slot = Activity.SlotAt(p);
      CopyText(Activity.Type[slot], "Camping");
      if (!Attend.Read(slot)) return false;
      for (int s = 1; s <= ScoutIndex.Listed(); ++s) Attend.Value[ScoutIndex.SlotAt(s)] = -'X';
      for (int a = 1; a <= AdultIndex.Listed(); ++a) Attend.Value[ATTEND_SCOUTS + AdultIndex.SlotAt(a)] = -'X';
      if (!Attend.Write(slot)) return false;
    }
    unit.Keep();
    return Activity.Write();
  }();
  if (!camping) std::fprintf(stderr, "the sample's activities could not be made campouts\n");
  return unit;
}

void BM_OAEligibilityOfEveryMember(benchmark::State& state) {
  Unit();
  ScoutFilter.Reset(false);
  AdultFilter.Reset(false);
  OA_ELIGIBILITY_CHOICES choices;
  choices.startDate = "19000101";
  choices.electionForm = 1;
  for (auto _ : state) benchmark::DoNotOptimize(BuildOAEligibilityReport(choices));
  state.counters["activities"] = Activity.Listed();
}
BENCHMARK(BM_OAEligibilityOfEveryMember)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the attendance of every activity read once.
void BM_ReadEveryAttendanceRecord(benchmark::State& state) {
  Unit();
  for (auto _ : state)
    for (int p = 1; p <= Activity.Listed(); ++p) benchmark::DoNotOptimize(Attend.Read(Activity.SlotAt(p)));
  state.counters["activities"] = Activity.Listed();
}
BENCHMARK(BM_ReadEveryAttendanceRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor with the records of every member: attendance, then each scout's
// and adult's own and O/A records.
void BM_ReadAttendanceAndMemberRecords(benchmark::State& state) {
  Unit();
  for (auto _ : state) {
    for (int p = 1; p <= Activity.Listed(); ++p) benchmark::DoNotOptimize(Attend.Read(Activity.SlotAt(p)));
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      benchmark::DoNotOptimize(ScoutData.Read(ScoutIndex.SlotAt(p)) && ScoutOA.Read(ScoutIndex.SlotAt(p)));
    for (int p = 1; p <= AdultIndex.Listed(); ++p)
      benchmark::DoNotOptimize(AdultData.Read(AdultIndex.SlotAt(p)) && AdultOA.Read(AdultIndex.SlotAt(p)));
  }
}
BENCHMARK(BM_ReadAttendanceAndMemberRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
