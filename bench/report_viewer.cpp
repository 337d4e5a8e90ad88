// The viewer's repaints and page turns on a 200-page report: a repaint draws
// the page it already read (kept pages) or reads it from the page file again
// (the cost a read per paint would add); a page turn reads the new page once
// and then repaints it from what it read. Paints go to the screen as measured
// (nothing drawn), a real raster surface or a PDF file (a page each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/draw_targets.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"
#include "program/frame/program_parts.h"

namespace {

constexpr int kPages = 200;

const CBenchFolder kFolder("viewer");

void Report200() {
  static bool ready = false;
  if (ready) return;
  kFolder.HoldReports();
  StartDefaultReport(0, 0, 0);
  for (int page = 0; page < kPages; ++page) {
    std::memset(&Page, 0, sizeof Page);
    Page.Widest = GetPageWidth(100, true);
    for (int line = 0; line < 55; ++line) {
      std::string text = "Member " + std::to_string(page * 55 + line) + "\tEagle Patrol\t" + std::to_string(line * 3);
      Page.Codes[line][0] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300);
      Page.Codes[line][1] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300);
      Page.Codes[line][2] = LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 120);
      std::snprintf(Page.Text[line], REPORT_LINE_CHARS, "%s", text.c_str());
    }
    Page.Lines = Page.DataEnd = 55;
    Page.HasData = true;
    ReportFile(1, page);
  }
  ready = true;
}

// What each paint would add if it read its page again.
void BM_ReadPage(benchmark::State& state) {
  Report200();
  int page = 0;
  for (auto _ : state) {
    page = (page + 37) % kPages;
    if (!ReportFile(0, page)) state.SkipWithError("the page cannot be read");
  }
}
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMicrosecond);

void BM_Repaint(benchmark::State& state) {
  Report200();
  CReportDrawing drawing;
  drawing.m_keepPages = state.range(0) != 0;
  CDrawTarget target(static_cast<int>(state.range(1)), kFolder.Path() + "/repaint.pdf");
  if (!target.Ready(state)) return;
  auto paint = [&] { return drawing.DrawPage(7, target.Dc(), 75, CPoint(20, 20)); };
  target.Page(paint);
  for (auto _ : state)
    if (!target.Page(paint)) state.SkipWithError("the page cannot be read");
}
BENCHMARK(BM_Repaint)
    ->ArgNames({"keptPages", "target"})
    ->ArgsProduct({{1, 0}, {kScreen, kRaster, kPdf}})
    ->Unit(benchmark::kMillisecond);

// A turn to the next page and the repaints that follow it (scrolling, the
// window uncovered): five paints per turn.
void BM_PageTurnWithRepaints(benchmark::State& state) {
  Report200();
  CReportDrawing drawing;
  drawing.m_keepPages = state.range(0) != 0;
  CDrawTarget target(static_cast<int>(state.range(1)), kFolder.Path() + "/turns.pdf");
  if (!target.Ready(state)) return;
  int page = 0;
  for (auto _ : state) {
    page = page % kPages + 1;
    for (int paint = 0; paint < 5; ++paint)
      if (!target.Page([&] { return drawing.DrawPage(page, target.Dc(), 75, CPoint(20, 20 + paint)); }))
        state.SkipWithError("the page cannot be read");
  }
}
BENCHMARK(BM_PageTurnWithRepaints)
    ->ArgNames({"keptPages", "target"})
    ->ArgsProduct({{1, 0}, {kScreen, kRaster, kPdf}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  InstallDrawTargets(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
