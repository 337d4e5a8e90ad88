// Text fields of the records: fixed, zero-terminated arrays.
#pragma once
#include <cstddef>
#include <cstring>

#include "platform/cstring.h"

// Copies as much of text as the field holds (leaving room for the
// terminator) and zero-fills the rest, so no old bytes stay behind it.
inline void CopyText(char* field, size_t size, const char* text) {
  const size_t length = text ? strnlen(text, size - 1) : 0;
  if (length > 0)
    std::memcpy(field, text, length);
  std::memset(field + length, 0, size - length);
}
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  CopyText(field, N, text);
}

// Equal without regard to case (the Windows-1252 fold).
inline bool SameText(const char* a, const char* b) { return CompareNoCase1252(a, b) == 0; }

// A record's text field as a CString, bounded by the field even when a
// damaged record lacks its terminator.
inline CString FieldText(const char* field, size_t size) {
  return CString(field, static_cast<int>(strnlen(field, size)));
}
template <size_t N>
CString FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}
