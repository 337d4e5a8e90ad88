// Helpers of the advancement definition tests: a freshly built set of
// definitions and the ranges of its first/last tables.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "program/records/advancement_definitions.h"

using Defs = CAdvancementDefinitions;

inline std::unique_ptr<Defs> Fresh() {
  auto d = std::make_unique<Defs>();
  CString error;
  EXPECT_TRUE(BuildAdvancementDefinitions(*d, error)) << error.GetString();
  return d;
}

struct Range {
  int first, last;
};

inline bool operator==(const Range& a, const Range& b) { return a.first == b.first && a.last == b.last; }
inline std::ostream& operator<<(std::ostream& os, const Range& r) { return os << r.first << "-" << r.last; }

template <size_t N>
std::vector<Range> Ranges(const int32_t (&first)[N], const int32_t (&last)[N]) {
  std::vector<Range> out;
  for (size_t i = 0; i < N; ++i) out.push_back({first[i], last[i]});
  return out;
}
