// A median with the quartiles around it, for benchmarks that print the spread
// of paired runs' ratios.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

struct Spread {
  double median = 0, low = 0, high = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return {values[n / 2], values[n / 4], values[(3 * n) / 4]};
}
