// Memory kept by dialogs opened and closed: 1,000 times the largest dialog of
// the program (the fundraiser sales grid, 207) with its controls, headless and
// as real Qt windows, the resident memory printed before and after (freed
// heap given back first). Opening and closing must keep nothing. Between two
// dialogs the Qt widgets of the closed one go as the program's message loop
// lets them go; until a loop turns they are kept (a dialog opened from a
// dialog keeps its widgets until the outer one closes).
//   build/bench/bench_dialog_memory
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/afxwin.h"
#include "platform/headless.h"
#ifdef QV_HAVE_QT
#include <QCoreApplication>
#include <QEvent>

#include "platform/qt/qt_window_system.h"
#endif

namespace {

constexpr UINT kDialog = 207;
constexpr int kDialogs = 1000;

// Closes itself as soon as it is shown, as a user's Cancel would.
class CClosingDialog : public CDialog {
public:
  CClosingDialog() : CDialog(kDialog) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(WM_COMMAND, IDCANCEL);
    return TRUE;
  }
};

bool OpenAndClose(bool qt) {
  if (!qt) ExpectDialog(kDialog, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CClosingDialog dialog;
  const bool closed = dialog.DoModal() == IDCANCEL;
#ifdef QV_HAVE_QT
  // What the message loop does after each turn.
  if (qt) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
  return closed;
}

long ResidentKilobytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void BM_OpenAndCloseDialogs(benchmark::State& state) {
  const bool qt = state.range(0) != 0;
#ifdef QV_HAVE_QT
  if (qt) {
    static int argc = 1;
    static char name[] = "bench_dialog_memory";
    static char* argv[] = {name, nullptr};
    InstallQtWindowSystem(argc, argv);
  } else if (QtWindowSystemInstalled()) {
    RemoveQtWindowSystem();
  }
#else
  if (qt) return state.SkipWithError("built without Qt");
#endif
  // The first dialogs make what stays for the program's life (fonts, styles).
  for (int i = 0; i < 20; ++i)
    if (!OpenAndClose(qt)) return state.SkipWithError("the dialog did not close");
  const long before = ResidentKilobytes();
  for (auto _ : state)
    for (int i = 0; i < kDialogs; ++i)
      if (!OpenAndClose(qt)) return state.SkipWithError("the dialog did not close");
  const long after = ResidentKilobytes();
  const double dialogs = static_cast<double>(state.iterations()) * kDialogs;
  state.counters["before_kb"] = static_cast<double>(before);
  state.counters["after_kb"] = static_cast<double>(after);
  state.counters["kept_b_per_dialog"] = static_cast<double>(after - before) * 1024 / dialogs;
  std::printf("%s: %.0f dialogs opened and closed, resident %ld KB before, %ld KB after (%+ld KB)\n",
              qt ? "Qt windows" : "headless", dialogs, before, after, after - before);
}
BENCHMARK(BM_OpenAndCloseDialogs)->ArgName("qt")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Nothing needs to show: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
