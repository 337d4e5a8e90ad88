// Rows of field moves (COPY_RULE05) written by member name, for tables
// between two layouts named To and From where they are used. A block must
// have the same width on both sides; a text is cut at its target field.
#pragma once
#include <cstddef>

#include "converter/app/copy_rules05.h"

constexpr COPY_RULE05 MoveField(size_t from, size_t fromBytes, size_t to, size_t toBytes, Field05 kind, int count = 1) {
  if (kind != Field05::Text && fromBytes != toBytes) throw "a block moves between fields of one width";
  const int fromWidth = static_cast<int>(fromBytes), toWidth = static_cast<int>(toBytes);
  return COPY_RULE05{static_cast<int>(from), static_cast<int>(to), kind, fromWidth, count, fromWidth, toWidth, toWidth};
}

#define FIELD_TEXT(to, from) \
  MoveField(offsetof(From, from), sizeof(From::from), offsetof(To, to), sizeof(To::to), Field05::Text)
#define FIELD_BLOCK(to, from) \
  MoveField(offsetof(From, from), sizeof(From::from), offsetof(To, to), sizeof(To::to), Field05::Block)
// n entries of two arrays, each entry with its own array's stride.
#define FIELD_TEXTS(to, from, n) \
  MoveField(offsetof(From, from[0]), sizeof(From::from[0]), offsetof(To, to[0]), sizeof(To::to[0]), Field05::Text, n)
#define FIELD_BLOCKS(to, from, n) \
  MoveField(offsetof(From, from[0]), sizeof(From::from[0]), offsetof(To, to[0]), sizeof(To::to[0]), Field05::Block, n)
