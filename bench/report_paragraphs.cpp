// Word wrap of the paragraphs of permission slips and activity reports: the
// same body text for every member (measurements come from the cache), and a
// different text each time (every prefix measured afresh).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_folder.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/report_units.h"

namespace {

char Lines[REPORT_PAGE_LINES][REPORT_LINE_CHARS];
int32_t Codes[REPORT_PAGE_LINES][REPORT_LINE_CODES];

std::string Body(int variant) {
  std::string text;
  for (int sentence = 0; sentence < 8; ++sentence)
    text += "Scouts of patrol " + std::to_string(variant + sentence) +
            " will hike to the lake, camp overnight and return by noon on Sunday. ";
  return text;
}

const CBenchFolder kFolder("paragraphs");

// A report with the built-in fonts; its page file goes to a folder of its own.
void Prepare() {
  static bool ready = false;
  if (ready) return;
  kFolder.HoldReports();
  StartDefaultReport(0, 0, 0);
  ready = true;
}

void BM_WrapTheSameParagraph(benchmark::State& state) {
  Prepare();
  const std::string body = Body(0);
  long lines = 0;
  for (auto _ : state) {
    int count = 0;
    lines += BuildParagraph(REPORT_PAGE_LINES, count, body.c_str(), Lines, Codes, "Activity", 12, 0, false, 0);
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WrapTheSameParagraph);

void BM_WrapADifferentParagraphEachTime(benchmark::State& state) {
  Prepare();
  long lines = 0;
  int variant = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string body = Body(variant++ * 10);
    state.ResumeTiming();
    int count = 0;
    lines += BuildParagraph(REPORT_PAGE_LINES, count, body.c_str(), Lines, Codes, "Activity", 12, 0, false, 0);
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WrapADifferentParagraphEachTime);

}  // namespace
