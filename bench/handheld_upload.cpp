// The upload of the full unit's sample after a Sync that changed nothing,
// beside the download that wrote the handheld database (about 10,500 rows,
// every activity within the window). Each upload compares every row with the
// records, runs the advancement check over every scout and reopens the data
// set. The two run in turns; `upload_over_download` is the upload's best
// processor time over the download's; it must stay at most 3.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/unit_sample/sample_folder.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/whole_file.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/database/startup_dlg.h"
#include "program/records/activity.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

constexpr int kDays = 365;

// The sample with its activities spread over today plus or minus a year.
const CSampleUnitFolder& Unit() {
  static const CSampleUnitFolder unit("handheld-upload", "Advancement.qv4");
  static const bool dated = [] {
    std::strcpy(FileDir[0], FileDir[1]);
    const CString first = CDate.SubtractTime(GetTodaysDate(false), 0, kDays);
    for (int p = 1; p <= Activity.Listed(); ++p)
      CopyText(Activity.Date[Activity.Order[p]], CDate.AddTime(first, 0, (p - 1) * 2 * kDays / Activity.Listed()));
    Preferences.HandheldDays = kDays;
    return Activity.Write();
  }();
  if (!dated) std::fprintf(stderr, "the activities could not be dated anew\n");
  return unit;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool Download() { return WriteHandheldDatabase(false); }

// What the handheld holds: the first download. Each Sync's own download is
// written over it and the handheld's sync puts it back (the desktop's own
// file read back would be no sync).
std::string& Held() {
  static std::string held;
  return held;
}

// The upload, with the loading window of the reopened set let run.
bool Upload() {
  if (!WriteFileAtomically(HandheldDatabasePath(), Held().data(), Held().size())) return false;
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
  ReadHandheldDatabase(false);
  return PendingDialogScripts() == 0;
}

void BM_UploadOverDownload(benchmark::State& state) {
  Unit();
  Download();  // the first read of each advancement record may store dates it derives
  if (!ReadWholeFile(HandheldDatabasePath(), Held(), size_t{1} << 30)) state.SkipWithError("no download");
  double best[2] = {1e9, 1e9};
  for (auto _ : state) {
    for (int which = 0; which < 2; ++which) {
      const double start = CpuSeconds();
      if (!(which == 0 ? Download() : Upload())) state.SkipWithError("a run stopped");
      best[which] = std::min(best[which], CpuSeconds() - start);
    }
  }
  state.counters["download_ms"] = best[0] * 1000;
  state.counters["upload_ms"] = best[1] * 1000;
  state.counters["upload_over_download"] = best[1] / best[0];
}
BENCHMARK(BM_UploadOverDownload)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
