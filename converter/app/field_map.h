// Field-by-field copies between two record layouts as tables of data: each
// row names a target and a source field by offset and width, what kind of
// value it holds and how many entries of it follow one another.
#pragma once
#include <cstddef>
#include <cstdint>

enum class FieldKind : uint8_t {
  Text,   // up to the terminator, cut to the target's room and terminated there
  Block,  // bytes as they stand (ints, dates, phone numbers, addresses)
};

struct FIELD_MAP {
  uint32_t To;
  uint32_t ToBytes;  // of one entry
  uint32_t From;
  uint32_t FromBytes;
  FieldKind Kind;
  uint32_t Count = 1;
  uint32_t ToStride = 0;    // 0: the entry's bytes
  uint32_t FromStride = 0;
};

void ApplyFieldMap(void* target, const void* source, const FIELD_MAP* rows, size_t count);
template <size_t N>
void ApplyFieldMap(void* target, const void* source, const FIELD_MAP (&rows)[N]) {
  ApplyFieldMap(target, source, rows, N);
}

// Copies a text of at most fromBytes into a field of toBytes, never past it.
void CopyTextField(char* target, size_t toBytes, const char* source, size_t fromBytes);

// Rows by member name: the two layouts are named To and From where used.
#define FIELD_TEXT(to, from) \
  FIELD_MAP { offsetof(To, to), sizeof(To::to), offsetof(From, from), sizeof(From::from), FieldKind::Text }
#define FIELD_BLOCK(to, from) \
  FIELD_MAP { offsetof(To, to), sizeof(To::to), offsetof(From, from), sizeof(From::from), FieldKind::Block }
// n entries of two arrays, each entry with its own array's stride.
#define FIELD_TEXTS(to, from, n)                                                                               \
  FIELD_MAP {                                                                                                  \
    offsetof(To, to[0]), sizeof(To::to[0]), offsetof(From, from[0]), sizeof(From::from[0]), FieldKind::Text, n \
  }
#define FIELD_BLOCKS(to, from, n)                                                                               \
  FIELD_MAP {                                                                                                   \
    offsetof(To, to[0]), sizeof(To::to[0]), offsetof(From, from[0]), sizeof(From::from[0]), FieldKind::Block, n \
  }
