// Field moves from a 2005 record into a current one, written as tables of
// data: each row names a field by its byte offset on both sides, how it is
// copied and how many elements follow each other.
#pragma once
#include <cstddef>
#include <span>

enum class Copy05 {
  Text,    // up to its terminator, cut to the target's room
  Block,   // the bytes as they stand
  Int,     // 32-bit ints
  Dates,   // 9-byte dates through CopyDates
  Rows40,  // 40-byte rows through CopyRows40
};

struct COPY_RULE05 {
  int From;     // byte offset in the 2005 record
  int To;       // byte offset in the current record
  Copy05 Kind;
  int Bytes;    // of one element in the 2005 record (4 for an int, 9 a date, 40 a row)
  int Count = 1;
  int ToBytes = 0;   // of one element in the current record; 0 the same
  int FromStep = 0;  // between elements; 0 their width
  int ToStep = 0;
};

constexpr int TargetBytes(const COPY_RULE05& move) { return move.ToBytes ? move.ToBytes : move.Bytes; }

// Whether every row lies inside both records: the tables are checked with
// this when they are compiled.
constexpr bool RulesFit(std::span<const COPY_RULE05> moves, size_t fromBytes, size_t toBytes) {
  for (const COPY_RULE05& m : moves) {
    const int fromStep = m.FromStep ? m.FromStep : m.Bytes;
    const int toStep = m.ToStep ? m.ToStep : TargetBytes(m);
    if (m.From < 0 || m.To < 0 || m.Bytes <= 0 || m.Count <= 0) return false;
    if (static_cast<size_t>(m.From + fromStep * (m.Count - 1) + m.Bytes) > fromBytes) return false;
    if (static_cast<size_t>(m.To + toStep * (m.Count - 1) + TargetBytes(m)) > toBytes) return false;
  }
  return true;
}

// Applies the rows in order from the 2005 record to the current one.
void ApplyCopyRules05(void* target, const void* source, std::span<const COPY_RULE05> moves);
