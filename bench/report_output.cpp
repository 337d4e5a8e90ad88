// A 1,000-page dense report saved as text, RTF, HTML and PDF, beside reading
// the same pages back from the page file in the same run. Pages per second.
//   xvfb-run -a build/bench/bench_report_output
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "library/foundation/globals.h"
#include "library/reporting/page_file.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#ifdef QV_HAVE_QT
#include "platform/qt/qt_window_system.h"
#endif

namespace {

constexpr int kPages = 1000;
const CBenchFolder kFolder("output");

// 60 lines a page of a name, six numbers and a rule; every page's numbers differ.
void DenseReport() {
  static bool ready = false;
  if (ready) return;
  kFolder.HoldReports();
  StartDefaultReport(1, 0, 0);
  for (int page = 0; page < kPages; ++page) {
    std::memset(&Page, 0, sizeof Page);
    Page.Widest = GetPageWidth(100, true);
    for (int line = 0; line < 60; ++line) {
      std::string text = "Member " + std::to_string(page * 60 + line) + " of Troop 14";
      int i = 0;
      Page.Codes[line][i++] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 220);
      for (int column = 0; column < 6; ++column) {
        text += "\t" + std::to_string(1000 + page * 13 + line * 37 + column * 101);
        Page.Codes[line][i++] = LayoutCode(CODE_TEXT, column % 3 == 2 ? TEXT_CENTER : TEXT_RIGHT, BODY_FONT, 80);
      }
      text += "\t";
      Page.Codes[line][i++] = LayoutCode(CODE_GRAPHIC, RULE_BOTTOM, 1, 0);
      std::snprintf(Page.Text[line], REPORT_LINE_CHARS, "%s", text.c_str());
    }
    Page.Lines = Page.DataEnd = 60;
    Page.HasData = true;
    Page.BeginsSection = page == 0;
    ReportFile(1, page);
  }
  Report.WidestLine = GetPageWidth(100, true);
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "%s", kFolder.Path().c_str());
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "dense");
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
#ifdef QV_HAVE_QT
  InstallQtWindowSystem(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
