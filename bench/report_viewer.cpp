// The viewer's repaints and page turns on a 200-page report: a repaint draws
// the page it already read (kept pages) or reads it from the page file again
// (the cost a read per paint would add); a page turn reads the new page once
// and then repaints it from what it read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_drawing.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_units.h"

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

// A screen context in hundredths of an inch, as the viewer paints.
struct Screen {
  CDC dc;
  Screen() {
    dc.AttachSurface(CreateScreenSurface());
    dc.SetMapMode(MM_LOENGLISH);
  }
  ~Screen() { dc.SelectStockObject(SYSTEM_FONT); }
};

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
  Screen screen;
  drawing.DrawPage(7, &screen.dc, 75, CPoint(20, 20));
  for (auto _ : state)
    if (!drawing.DrawPage(7, &screen.dc, 75, CPoint(20, 20))) state.SkipWithError("the page cannot be read");
}
BENCHMARK(BM_Repaint)->ArgNames({"keptPages"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A turn to the next page and the repaints that follow it (scrolling, the
// window uncovered): five paints per turn.
void BM_PageTurnWithRepaints(benchmark::State& state) {
  Report200();
  CReportDrawing drawing;
  drawing.m_keepPages = state.range(0) != 0;
  Screen screen;
  int page = 0;
  for (auto _ : state) {
    page = page % kPages + 1;
    for (int paint = 0; paint < 5; ++paint)
      if (!drawing.DrawPage(page, &screen.dc, 75, CPoint(20, 20 + paint))) state.SkipWithError("the page cannot be read");
  }
}
BENCHMARK(BM_PageTurnWithRepaints)->ArgNames({"keptPages"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
