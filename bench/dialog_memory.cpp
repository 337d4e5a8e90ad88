// Memory kept by dialogs opened and closed: 1,000 times the largest dialog of
// the program (the fundraiser sales grid, 207) with its controls, headless and
// as real Qt windows, the resident memory printed before and after (freed
// heap given back first). Opening and closing must keep nothing. Between two
// dialogs Qt's loop turns as the program's message loop turns it: Qt's
// posted events are delivered and the widgets of the closed dialog go. A
// third run opens them inside another dialog's loop, which turns neither
// until the outer dialog closes: each closed dialog's widgets go when its
// DoModal returns.
//   build/bench/bench_dialog_memory
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/afxwin.h"
#include "platform/headless.h"
#include "program/frame/program_parts.h"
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

bool OpenAndClose(bool qt, bool turn = true) {
  if (!qt) ExpectDialog(kDialog, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CClosingDialog dialog;
  const bool closed = dialog.DoModal() == IDCANCEL;
#ifdef QV_HAVE_QT
  // What the message loop does in each turn.
  if (qt && turn) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
#endif
  return closed;
}

long ResidentKilobytes();

// Opens and closes the dialogs inside its own loop and notes the resident
// memory before and after, while it is still open.
class COuterDialog : public CDialog {
public:
  explicit COuterDialog(int dialogs) : CDialog(kDialog), dialogs_(dialogs) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(WM_COMMAND, kOpenInner);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) != kOpenInner) return CDialog::OnCommand(wParam, lParam);
    before = ResidentKilobytes();
    for (int i = 0; i < dialogs_ && closed; ++i) closed = OpenAndClose(true, false);
    after = ResidentKilobytes();
    EndDialog(IDCANCEL);
    return TRUE;
  }
  long before = -1, after = -1;
  bool closed = true;

private:
  static constexpr UINT kOpenInner = 40001;
  int dialogs_;
};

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

// The same inside another dialog's loop, which does not turn the program's
// message loop until it closes.
void BM_OpenAndCloseInsideDialog(benchmark::State& state) {
#ifdef QV_HAVE_QT
  static int argc = 1;
  static char name[] = "bench_dialog_memory";
  static char* argv[] = {name, nullptr};
  InstallQtWindowSystem(argc, argv);
  for (int i = 0; i < 20; ++i)
    if (!OpenAndClose(true)) return state.SkipWithError("the dialog did not close");
  long before = 0, after = 0;
  for (auto _ : state) {
    COuterDialog outer(kDialogs);
    outer.DoModal();
    OpenAndClose(true);
    if (!outer.closed) return state.SkipWithError("the dialog did not close");
    before = outer.before, after = outer.after;
  }
  state.counters["kept_b_per_dialog"] = static_cast<double>(after - before) * 1024 / kDialogs;
  std::printf("inside a dialog: %d dialogs opened and closed, resident %ld KB before, %ld KB after (%+ld KB)\n",
              kDialogs, before, after, after - before);
#else
  state.SkipWithError("built without Qt");
#endif
}
BENCHMARK(BM_OpenAndCloseInsideDialog)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  // Nothing needs to show: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
