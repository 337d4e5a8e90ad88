// One dense report page drawn as the viewer draws it, at 100% and 400%, with
// the kept character-width fits (repaints) and measuring every field afresh
// (first paint), on the screen as measured (nothing drawn), on a real raster
// surface and into a PDF file. Milliseconds per page.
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

const CBenchFolder kFolder("drawing");

// 60 lines of 9 fields: names, numbers squeezed into narrow columns, rules.
void DensePage() {
  static bool ready = false;
  if (ready) return;
  kFolder.HoldReports();
  StartDefaultReport(1, 0, 0);
  std::memset(&Page, 0, sizeof Page);
  Page.Widest = 1100;
  for (int line = 0; line < 60; ++line) {
    std::string text = "Member " + std::to_string(line) + " of Troop 14 Eagle Patrol";
    int i = 0;
    Page.Codes[line][i++] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 220);
    for (int column = 0; column < 6; ++column) {
      text += "\t" + std::to_string(1000 + line * 37 + column * 101) + (column % 2 ? " nights" : "");
      Page.Codes[line][i++] = LayoutCode(CODE_TEXT, column % 3 == 2 ? TEXT_CENTER : TEXT_RIGHT, BODY_FONT, 45 + column * 8);
    }
    text += "\t";
    Page.Codes[line][i++] = LayoutCode(CODE_GRAPHIC, RULE_VERTICAL, 1, 0);
    text += "\t";
    Page.Codes[line][i++] = LayoutCode(CODE_GRAPHIC, RULE_BOTTOM, 1, 0);
    std::snprintf(Page.Text[line], REPORT_LINE_CHARS, "%s", text.c_str());
  }
  Page.Lines = Page.DataEnd = 60;
  Page.HasData = true;
  ReportFile(1, 0);
  ready = true;
}

void BM_DrawDensePage(benchmark::State& state) {
  DensePage();
  const int zoom = static_cast<int>(state.range(0));
  CReportDrawing drawing;
  drawing.m_keepFits = state.range(1) != 0;
  CDrawTarget target(static_cast<int>(state.range(2)), kFolder.Path() + "/drawing.pdf");
  if (!target.Ready(state)) return;
  for (auto _ : state)
    if (!target.Page([&] { return drawing.DrawPage(1, target.Dc(), zoom, CPoint(20, 20)); }))
      state.SkipWithError("the page cannot be read");
}
BENCHMARK(BM_DrawDensePage)
    ->ArgNames({"zoom", "keptFits", "target"})
    ->ArgsProduct({{100, 400}, {1, 0}, {kScreen, kRaster, kPdf}})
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
