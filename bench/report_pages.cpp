// A per-member report over 500 adults: three pages each, about 1,500 pages
// and 212 MB of page file. The engine's run is measured beside a raw write
// of the same number of bytes, the floor no page file can beat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench/bench_folder.h"
#include "bench/raw_pages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_units.h"

namespace {

constexpr int kAdults = 500;
constexpr int kLinesPerAdult = 150;  // three letter pages with their headings

const CBenchFolder kFolder("report");

char Lines[REPORT_PAGE_LINES][REPORT_LINE_CHARS];
int32_t Codes[REPORT_PAGE_LINES][REPORT_LINE_CODES];

void BuildAdult(int adult) {
  std::snprintf(Page.Member, sizeof Page.Member, "Adult %d", adult);
  std::snprintf(Header.Continued, sizeof Header.Continued, "Adult %d", adult);
  for (int line = 0; line < kLinesPerAdult; line += 5) {
    // Builders hand over a few lines at a time.
    for (int i = 0; i < 5; ++i) {
      std::snprintf(Lines[i], REPORT_LINE_CHARS, "Course %d\t%02d/%02d/%02d\tTrained\t%d", line + i, 1 + i % 12,
                    1 + line % 28, 20 + adult % 6, adult * 10 + i);
      Codes[i][0] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 300);
      Codes[i][1] = LayoutCode(CODE_TEXT, TEXT_LEFT, BODY_FONT, 150);
      Codes[i][2] = LayoutCode(CODE_TEXT, TEXT_CENTER, BODY_FONT, 150);
      Codes[i][3] = LayoutCode(CODE_TEXT, TEXT_RIGHT, BODY_FONT, 120);
    }
    BuildReportLines(Lines, Codes, 5, true);
  }
  FormFeed(1, false, false);
}

int BuildReport() {
  kFolder.HoldReports();
  StartDefaultReport(0, 0, 0);
  std::snprintf(Header.Title, sizeof Header.Title, "Training Status Details");
  std::snprintf(Column.Main.Text, sizeof Column.Main.Text, "Course\tDate\tStatus\tHours");
  const int32_t columns[] = {-300, -150, -20150, -10120};
  std::memcpy(Column.Main.Codes, columns, sizeof columns);
  StartPage(0, true);
  for (int adult = 0; adult < kAdults; ++adult) BuildAdult(adult);
  EndReport(false);
  return Report.PagesWritten;
}

void Count(benchmark::State& state, long pages) {
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
  state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(pages * PAGE_RECORD_SIZE);
}

void BM_BuildPerMemberReport(benchmark::State& state) {
  long pages = 0;
  for (auto _ : state) pages += BuildReport();
  Count(state, pages);
}
BENCHMARK(BM_BuildPerMemberReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same number of page records written raw into the same folder.
void BM_RawWriteOfTheSameBytes(benchmark::State& state) {
  static const int pages = BuildReport();
  const std::string path = kFolder.Path() + "/raw.tmp";
  long written = 0;
  for (auto _ : state) {
    WriteRawPages(path, pages);
    written += pages;
  }
  Count(state, written);
}
BENCHMARK(BM_RawWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
