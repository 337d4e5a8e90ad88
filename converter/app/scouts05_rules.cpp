/*
 * Runs a copy table: ApplyCopyRules05 turns each row into byte addresses in both records and
 * copies its elements one by one as the row's kind asks, trusting that RulesFit has already
 * checked the offsets.
 */
#include "converter/app/scouts05_rules.h"

#include <algorithm>
#include <cstring>

#include "converter/app/field_copiers.h"

void ApplyCopyRules05(void* target, const void* source, std::span<const COPY_RULE05> moves) {
  auto* to = static_cast<char*>(target);
  const auto* from = static_cast<const char*>(source);
  for (const COPY_RULE05& m : moves) {
    const int toBytes = TargetBytes(m);
    // A step of 0 packs the elements: 4-byte ints from offset 8 are read at 8, 12 and 16.
    const int fromStep = m.FromStep ? m.FromStep : m.Bytes;
    const int toStep = m.ToStep ? m.ToStep : toBytes;
    for (int i = 0; i < m.Count; ++i) {
      char* t = to + m.To + toStep * i;
      const char* f = from + m.From + fromStep * i;
      switch (m.Kind) {
        case Copy05::Text: {
          // A text that fills its field without a terminator is cut, never
          // run on into the next field.
          const size_t length = strnlen(f, static_cast<size_t>(std::min(m.Bytes, toBytes - 1)));
          std::memcpy(t, f, length);
          t[length] = 0;
          break;
        }
        case Copy05::Block:
        case Copy05::Int:
          // When the widths differ only the smaller is copied, so the rest of a wider target keeps
          // what it held.
          std::memcpy(t, f, static_cast<size_t>(std::min(m.Bytes, toBytes)));
          break;
        case Copy05::Dates:
          CopyDates(t, f, 1);
          break;
        case Copy05::Rows40:
          CopyRows40(t, f, 1);
          break;
      }
    }
  }
}
