/*
 * Runs a table of moves between two records given as plain bytes. ApplyMoves works out the source
 * and target offsets for the fields of a move and calls MoveOne, which copies by kind and is told
 * how many source bytes are left. Moves run in table order, so a later one overwrites an earlier
 * one on the same target bytes.
 */
#include "converter/app/field_moves.h"

#include <algorithm>
#include <cstring>

#include "converter/app/scouts2000_rules.h"

namespace {

void MoveOne(const FIELD_MOVE& move, char* to, const char* from, size_t available) {
  switch (move.Kind) {
    case Move::Text: {
      // A text that fills the target field loses its last byte to the terminator.
      const size_t most = std::min({move.From.Bytes, available, move.To.Bytes - 1, move.Limit});
      const size_t length = strnlen(from, most);
      std::memcpy(to, from, length);
      to[length] = 0;
      return;
    }
    case Move::Block: {
      const size_t bytes = std::min(move.From.Bytes, available);
      std::memcpy(to, from, bytes);
      // A source that ends inside the block leaves the rest zero.
      std::memset(to + bytes, 0, move.To.Bytes - bytes);
      return;
    }
    case Move::Short:
    case Move::Badge: {
      int16_t value = 0;
      // A short cut off by the source's end counts as 0.
      if (available >= sizeof value) std::memcpy(&value, from, sizeof value);
      const int32_t wide = move.Kind == Move::Badge ? BadgeNumber2000(value) : value;
      std::memcpy(to, &wide, sizeof wide);
      return;
    }
  }
}

}  // namespace

void ApplyMoves(void* target, size_t targetBytes, const void* source, size_t sourceBytes, const FIELD_MOVE* moves,
                size_t count) {
  auto* to = static_cast<char*>(target);
  const auto* from = static_cast<const char*>(source);
  for (const FIELD_MOVE* move = moves; move != moves + count; ++move) {
    const size_t last = move->Rows * move->Count - 1;
    const size_t end = move->To.Offset + move->ToRowStep * (move->Rows - 1) + move->ToStep * (move->Count - 1);
    // Checked before the first write, so a move is applied whole or not at all.
    if (end + move->To.Bytes > targetBytes) continue;
    for (size_t i = 0; i <= last; ++i) {
      // With Rows 2 and Count 3, i = 4 is row 1, field 1.
      const size_t row = i / move->Count, field = i % move->Count;
      const size_t a = move->From.Offset + move->FromRowStep * row + move->FromStep * field;
      const size_t b = move->To.Offset + move->ToRowStep * row + move->ToStep * field;
      MoveOne(*move, to + b, from + std::min(a, sourceBytes), a < sourceBytes ? sourceBytes - a : 0);
    }
  }
}
