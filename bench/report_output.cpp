// A 1,000-page dense report saved as text, RTF, HTML and PDF, beside reading
// the same pages back from the page file in the same run. Pages per second.
//   xvfb-run -a build/bench/bench_report_output
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/dense_report.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_drawing.h"
#include "program/frame/program_parts.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

namespace {

constexpr int kPages = 1000;
const CBenchFolder kFolder("output");

void DenseReport() {
  static bool ready = false;
  if (!ready) WriteDenseReport(kFolder, kPages);
  ready = true;
}

void BM_ReadPages(benchmark::State& state) {
  DenseReport();
  for (auto _ : state)
    for (int page = 0; page < kPages; ++page)
      if (!ReportFile(0, page)) state.SkipWithError("the page cannot be read");
  state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadPages)->Unit(benchmark::kMillisecond);

void BM_SavePages(benchmark::State& state) {
  DenseReport();
  const int mode = static_cast<int>(state.range(0));
  if (mode == OUTPUT_PDF && !LoadPdfLibrary()) return state.SkipWithError("no PDF writer");
  CReportDrawing drawing;
  for (auto _ : state)
    if (!drawing.SaveReport(mode, kPages)) state.SkipWithError("the report was not saved");
  if (mode == OUTPUT_PDF) ReleasePdfLibrary();
  state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SavePages)
    ->ArgName("mode")
    ->Arg(OUTPUT_TEXT)
    ->Arg(OUTPUT_RTF)
    ->Arg(OUTPUT_HTML)
    ->Arg(OUTPUT_PDF)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// PDF files are written by the Qt window system's document surfaces; run
// under a display (xvfb-run) for the PDF row.
int main(int argc, char** argv) {
  ConnectProgramParts();
#ifdef QV_HAVE_QT
  InstallQtWindowSystem(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
