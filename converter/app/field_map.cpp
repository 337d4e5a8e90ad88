/*
 * Moves fields between two records from a table of rows, where a row repeats its move Count times
 * and its kind picks a text or a byte copy.
 */
#include "converter/app/field_map.h"

#include <algorithm>
#include <cstring>

void CopyTextField(char* target, size_t toBytes, const char* source, size_t fromBytes) {
  if (toBytes == 0) return;
  const size_t length = strnlen(source, std::min(fromBytes, toBytes - 1));
  // memmove allows the two fields to overlap.
  std::memmove(target, source, length);
  target[length] = 0;
}

void ApplyFieldMap(void* target, const void* source, const FIELD_MAP* rows, size_t count) {
  auto* to = static_cast<char*>(target);
  const auto* from = static_cast<const char*>(source);
  for (size_t r = 0; r < count; ++r) {
    const FIELD_MAP& row = rows[r];
    // A stride of 0 means the entries lie back to back, one field width apart.
    const uint32_t toStride = row.ToStride ? row.ToStride : row.ToBytes;
    const uint32_t fromStride = row.FromStride ? row.FromStride : row.FromBytes;
    for (uint32_t i = 0; i < row.Count; ++i) {
      char* t = to + row.To + i * toStride;
      const char* s = from + row.From + i * fromStride;
      if (row.Kind == FieldKind::Text)
        CopyTextField(t, row.ToBytes, s, row.FromBytes);
      else
        std::memcpy(t, s, std::min(row.ToBytes, row.FromBytes));
    }
  }
}
