/*
 * Interprets a table of field moves over two raw byte records. For each rule the zero entries are
 * first replaced by their defaults, then every field's two offsets are worked out and checked
 * against the record sizes before copying.
 */
#include "converter/app/copy_rules05.h"

#include <algorithm>
#include <cstring>

namespace {

bool Fits(size_t offset, size_t bytes, size_t recordBytes) { return offset + bytes <= recordBytes; }

}  // namespace

void ApplyRules05(void* target, size_t targetBytes, const void* source, size_t sourceBytes, const COPY_RULE05* rules,
                  size_t count) {
  auto* to = static_cast<char*>(target);
  const auto* from = static_cast<const char*>(source);
  for (size_t r = 0; r < count; ++r) {
    const COPY_RULE05& rule = rules[r];
    const size_t bytes = static_cast<size_t>(rule.Kind == Field05::Int ? 4 : rule.Bytes);
    const size_t toBytes = rule.ToBytes > 0 ? static_cast<size_t>(rule.ToBytes) : bytes;
    const size_t fromStep = rule.FromStep > 0 ? static_cast<size_t>(rule.FromStep) : bytes;
    const size_t toStep = rule.ToStep > 0 ? static_cast<size_t>(rule.ToStep) : fromStep;
    const size_t rowStep = static_cast<size_t>(rule.RowStep);
    const size_t toRowStep = rule.ToRowStep > 0 ? static_cast<size_t>(rule.ToRowStep) : rowStep;
    // One counter covers rows and fields: with Count 3 and Rows 2, i = 4 gives row 1, field 1.
    for (int i = 0; i < rule.Count * rule.Rows; ++i) {
      const auto row = static_cast<size_t>(i / rule.Count), field = static_cast<size_t>(i % rule.Count);
      const size_t a = static_cast<size_t>(rule.From) + rowStep * row + fromStep * field;
      const size_t b = static_cast<size_t>(rule.To) + toRowStep * row + toStep * field;
      // Ends this rule at the first field that does not fit; fields already copied stay, and the
      // next rule still runs.
      if (!Fits(a, bytes, sourceBytes) || !Fits(b, rule.Kind == Field05::Text ? toBytes : bytes, targetBytes)) break;
      if (rule.Kind == Field05::Text) {
        // A field without its terminator loses its last byte to it.
        const size_t length = strnlen(from + a, std::min(bytes, toBytes - 1));
        // With both widths 5, an unterminated ABCDE gives length 4 and arrives as ABCD.
        std::memcpy(to + b, from + a, length);
        to[b + length] = 0;
      } else {
        std::memcpy(to + b, from + a, bytes);
      }
    }
  }
}
