// The floor that report benchmarks measure against: a page file of the same
// number of page records written raw and unbuffered, and the page counters.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "library/reporting/report_layouts.h"

// Writes pages page records to path, replacing the file.
inline void WriteRawPages(const std::string& path, int pages) {
  static const std::unique_ptr<REPORT_PAGE> page = [] {
    auto filled = std::make_unique<REPORT_PAGE>();
    std::memset(filled.get(), 'x', sizeof(REPORT_PAGE));
    return filled;
  }();
  std::FILE* file = std::fopen(path.c_str(), "w+b");
  if (!file) return;
  std::setvbuf(file, nullptr, _IONBF, 0);
  for (int n = 0; n < pages; ++n) std::fwrite(page.get(), PAGE_RECORD_SIZE, 1, file);
  std::fclose(file);
}

// Pages per iteration and per second.
inline void CountPages(benchmark::State& state, long pages) {
  state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
  state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
