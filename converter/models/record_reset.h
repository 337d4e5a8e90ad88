// The resets both older editions' record classes share: every byte of the
// layout zero, and an index whose free positions hold the records in order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace record_reset {

template <class Layout>
void Zero(Layout* record) {
  std::memset(record, 0, sizeof(Layout));
}

// An index after reset: current position 1, position k holding record k-1.
template <class Layout, size_t N>
void ResetIndex(Layout* record, int32_t (&order)[N]) {
  Zero(record);
  record->CurrentPosition = 1;
  for (size_t k = 1; k < N; ++k) order[k] = static_cast<int32_t>(k - 1);
}

}  // namespace record_reset
