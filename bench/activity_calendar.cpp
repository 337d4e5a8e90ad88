// The activity calendar filled with the sample's 2,000 activities, all moved
// into the three shown months, beside one pass formatting every activity's
// text; the counter x_floor is the fill over that floor and should stay
// under 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/date8.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "program/activities/activity_calendar_dlg.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"

namespace {

constexpr int kShownDays = 31 + 30 + 31;

// Today June 15, 2025: May to July shown, every activity on one of their days.
void PrepareUnit() {
  static CSampleUnitFolder unit("activity-calendar", "Activity.qv4");
  SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
  CDate8 day;
  const int count = Activity.Listed();
  for (int p = 1; p <= count; ++p) {
    day.SetDate("20250501");
    day += (p - 1) * kShownDays / count;
    CopyText(Activity.Date[Activity.SlotAt(p)], day.GetDate());
  }
}

void FormatEveryActivity() {
  for (int p = 1; p <= Activity.Listed(); ++p) {
    const int slot = Activity.SlotAt(p);
    CString text;
    text.Format("%s  (%s,  %s)", Activity.Type[slot], Activity.GetTimes(slot).GetString(), Activity.Location[slot]);
    benchmark::DoNotOptimize(text);
  }
}

double BestSeconds(const std::function<void()>& work) {
  double best = 0;
  for (int run = 0; run < 20; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run == 0 || seconds < best) best = seconds;
  }
  return best;
}

void BM_CalendarFill2000Activities(benchmark::State& state) {
  PrepareUnit();
  const double floor = BestSeconds(FormatEveryActivity);
  ExpectDialog(CActivityCalendarDlg::IDD, [&state, floor](CHeadlessUser& user) {
    CWnd* calendar = user.Window();
    const auto fill = [calendar] { calendar->SendMessage(WM_COMMAND, ID_REFRESH_CALENDAR); };
    for (auto _ : state) fill();
    state.counters["x_floor"] = BestSeconds(fill) / floor;
    user.Click(IDCANCEL);
  });
  CActivityCalendarDlg dialog(nullptr);
  dialog.DoModal();
}
BENCHMARK(BM_CalendarFill2000Activities)->Unit(benchmark::kMillisecond);

void BM_FormatEveryActivityText(benchmark::State& state) {
  PrepareUnit();
  for (auto _ : state) FormatEveryActivity();
}
BENCHMARK(BM_FormatEveryActivityText)->Unit(benchmark::kMillisecond);

}  // namespace
