// Field moves between two record layouts as data: each row copies a field,
// or a run of fields, of a source record into a field of a target record.
// Rows name their fields: a table between two layouts names them `To` and
// `From` where it is written and builds its rows from TO(member) and
// FROM(member), so offsets and widths come from the layouts and a row that
// does not fit them does not compile.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

enum class Move {
  Text,   // up to its terminator, cut to the target's width less one; the target is terminated
  Block,  // the bytes unchanged
  Short,  // a 16-bit short widened to the target's 32-bit int
  Badge,  // the same for a 2000 merit badge number: 144 becomes 199
};

// Where a field lies in its record and how wide it is; an array field also
// gives its entries.
struct FIELD_SPOT {
  size_t Offset;
  size_t Bytes;
  size_t Entries = 1;
  size_t EntryBytes = 0;
};

struct FIELD_MOVE {
  Move Kind;
  FIELD_SPOT From;  // the first source field; the width of one
  FIELD_SPOT To;    // the first target field; the width of one
  size_t Count = 1;  // fields in a run
  size_t FromStep = 0;
  size_t ToStep = 0;
  size_t Rows = 1;  // the run repeated, each row a row step further on
  size_t FromRowStep = 0;
  size_t ToRowStep = 0;
  size_t Limit = SIZE_MAX;  // characters of a text taken at most
};

namespace moves {
template <class T>
using FieldType = std::remove_cvref_t<T>;
template <class T>
constexpr size_t EntriesOf = std::is_array_v<T> ? std::extent_v<T> : 1;
template <class T>
constexpr size_t EntryBytesOf = sizeof(std::remove_extent_t<T>);
}  // namespace moves

// The field member of Layout as a FIELD_SPOT.
#define FIELD_OF(Layout, member)                                        \
  FIELD_SPOT {                                                          \
    offsetof(Layout, member), sizeof(Layout::member),                   \
        moves::EntriesOf<moves::FieldType<decltype(Layout::member)>>,   \
        moves::EntryBytesOf<moves::FieldType<decltype(Layout::member)>> \
  }
#define TO(member) FIELD_OF(To, member)
#define FROM(member) FIELD_OF(From, member)

namespace moves {

// A field of a record without a layout (the 2000 edition's): its offset, and
// a text runs to its terminator or the record's end.
constexpr FIELD_SPOT RawField(size_t offset) { return FIELD_SPOT{offset, SIZE_MAX, 1, SIZE_MAX}; }
// A short of such a record, or count fields step bytes apart.
constexpr FIELD_SPOT RawShort(size_t offset) { return FIELD_SPOT{offset, 2, 1, 2}; }
constexpr FIELD_SPOT RawRun(size_t offset, size_t step, size_t count) {
  return FIELD_SPOT{offset, step * count, count, step};
}

// The fields from first to last as one.
constexpr FIELD_SPOT Span(FIELD_SPOT first, FIELD_SPOT last) {
  if (last.Offset < first.Offset) throw "a span runs forward";
  const size_t bytes = last.Offset + last.Bytes - first.Offset;
  return FIELD_SPOT{first.Offset, bytes, 1, bytes};
}

// bytes of a field from offset on.
constexpr FIELD_SPOT Part(FIELD_SPOT field, size_t offset, size_t bytes) {
  if (offset + bytes > field.Bytes) throw "a part lies inside its field";
  return FIELD_SPOT{field.Offset + offset, bytes, 1, bytes};
}

// The entries of an array field from first on, as an array of their own.
constexpr FIELD_SPOT EntriesFrom(FIELD_SPOT array, size_t first) {
  if (first >= array.Entries) throw "an entry lies inside its array";
  return FIELD_SPOT{array.Offset + first * array.EntryBytes, (array.Entries - first) * array.EntryBytes,
                    array.Entries - first, array.EntryBytes};
}

// A field moved whole.
constexpr FIELD_MOVE One(Move kind, FIELD_SPOT to, FIELD_SPOT from) {
  if (kind == Move::Block && to.Bytes != from.Bytes) throw "a block moves between fields of one width";
  if ((kind == Move::Short || kind == Move::Badge) && (from.Bytes != 2 || to.Bytes != 4))
    throw "a short widens into an int";
  return FIELD_MOVE{kind, from, to};
}

constexpr FIELD_MOVE Text(FIELD_SPOT to, FIELD_SPOT from) { return One(Move::Text, to, from); }
constexpr FIELD_MOVE Block(FIELD_SPOT to, FIELD_SPOT from) { return One(Move::Block, to, from); }

// The first count entries of two array fields, each with its own stride.
constexpr FIELD_MOVE Run(Move kind, FIELD_SPOT to, FIELD_SPOT from, size_t count) {
  if (count > to.Entries || count > from.Entries) throw "a run stays inside its arrays";
  const FIELD_SPOT toEntry{to.Offset, to.EntryBytes, 1, to.EntryBytes};
  const FIELD_SPOT fromEntry{from.Offset, from.EntryBytes, 1, from.EntryBytes};
  FIELD_MOVE move = One(kind, toEntry, fromEntry);
  move.Count = count;
  move.FromStep = from.EntryBytes;
  move.ToStep = to.EntryBytes;
  return move;
}

constexpr FIELD_MOVE Texts(FIELD_SPOT to, FIELD_SPOT from, size_t count) { return Run(Move::Text, to, from, count); }
constexpr FIELD_MOVE Blocks(FIELD_SPOT to, FIELD_SPOT from, size_t count) { return Run(Move::Block, to, from, count); }

// One field into the first count entries of an array field.
constexpr FIELD_MOVE ToEach(Move kind, FIELD_SPOT to, FIELD_SPOT from, size_t count) {
  FIELD_MOVE move = Run(kind, to, FIELD_SPOT{from.Offset, from.Bytes, count, from.Bytes}, count);
  move.FromStep = 0;
  return move;
}

// A run repeated for the first rows entries of two outer array fields, the
// run lying in their first entries.
constexpr FIELD_MOVE PerRow(FIELD_MOVE run, FIELD_SPOT to, FIELD_SPOT from, size_t rows) {
  if (rows > to.Entries || rows > from.Entries) throw "rows stay inside their arrays";
  if (run.To.Offset + (run.Count - 1) * run.ToStep + run.To.Bytes > to.Offset + to.EntryBytes ||
      run.From.Offset + (run.Count - 1) * run.FromStep + run.From.Bytes > from.Offset + from.EntryBytes)
    throw "a run lies inside the first row";
  run.Rows = rows;
  run.FromRowStep = from.EntryBytes;
  run.ToRowStep = to.EntryBytes;
  return run;
}

// A text of a 2000 record, never more than limit characters.
constexpr FIELD_MOVE Limited(FIELD_MOVE move, size_t limit) {
  move.Limit = limit;
  return move;
}

}  // namespace moves

// Applies the rows in order. Source bytes past the source's end read as
// zero; a row that would reach outside the target is not applied (the tables
// are built from the layouts, so none does).
void ApplyMoves(void* target, size_t targetBytes, const void* source, size_t sourceBytes, const FIELD_MOVE* moves,
                size_t count);

template <class Target, class Source, size_t N>
void ApplyMoves(Target& target, const Source& source, const FIELD_MOVE (&moves)[N]) {
  ApplyMoves(&target, sizeof(Target), &source, sizeof(Source), moves, N);
}
