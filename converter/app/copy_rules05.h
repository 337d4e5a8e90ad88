// Field moves of the 2005 to current step as data: each rule copies a field
// (or a run of equal fields) from a byte offset of the 2005 record to a byte
// offset of the current one.
#pragma once
#include <cstddef>

enum class Field05 {
  Text,   // up to its terminator; the target is terminated
  Block,  // Bytes bytes unchanged
  Int,    // four bytes
};

struct COPY_RULE05 {
  int From;
  int To;
  Field05 Kind;
  int Bytes;          // width of the 2005 field (4 for an int)
  int Count = 1;      // a run of fields
  int FromStep = 0;   // distance between fields of a run; 0: Bytes
  int ToStep = 0;     // in the current record; 0: FromStep
  int ToBytes = 0;    // width of the current field; 0: Bytes
  int Rows = 1;       // the run repeated, each row RowStep further on
  int RowStep = 0;    // in the 2005 record
  int ToRowStep = 0;  // in the current record; 0: RowStep
};

// Applies the rules in order. A rule that would reach outside either record
// is not applied (the tables are checked by the tests).
void ApplyRules05(void* target, size_t targetBytes, const void* source, size_t sourceBytes, const COPY_RULE05* rules,
                  size_t count);

template <class Target, class Source, size_t N>
void ApplyRules05(Target& target, const Source& source, const COPY_RULE05 (&rules)[N]) {
  ApplyRules05(&target, sizeof(Target), &source, sizeof(Source), rules, N);
}
