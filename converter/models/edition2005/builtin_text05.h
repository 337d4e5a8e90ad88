// Reading the 2005 edition's built-in lists from the converter's embedded
// text files (edition2005/ below the converter's resources), which share the
// line format of the current advancement definitions: one record a line,
// fields split at "|", "#" comments, escapes for tabs and other bytes.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/cstring.h"
#include "program/records/advancement_definitions.h"

class CBuiltInText05 {
 public:
  // file is the name below folder (edition2005/ unless another edition's);
  // faults go to error as "<file> line <n>: <what>".
  CBuiltInText05(const char* file, CString& error, const char* folder = "edition2005/")
      : file_(file), folder_(folder), error_(error) {}

  bool Read(std::vector<DEFINITION_LINE>& lines);
  bool Fail(int line, const char* what);
  // The fields after the kind number exactly count.
  bool Expect(const DEFINITION_LINE& l, size_t count);
  bool Number(const DEFINITION_LINE& l, const CString& text, int& value);
  // Writes text into entry index of count fields of width bytes, zero-filled
  // behind it; refuses an entry outside the table and a text too long.
  bool Put(const DEFINITION_LINE& l, char* table, size_t width, size_t count, int index, const CString& text);
  template <size_t N, size_t W>
  bool Put(const DEFINITION_LINE& l, char (&table)[N][W], int index, const CString& text) {
    return Put(l, table[0], W, N, index, text);
  }
  // The same for an int table.
  template <size_t N, class Int>
  bool PutNumber(const DEFINITION_LINE& l, Int (&table)[N], int index, const CString& text) {
    int value = 0;
    if (!Number(l, text, value)) return false;
    if (index < 0 || static_cast<size_t>(index) >= N) return Fail(l.line, "more entries than the table holds");
    table[index] = value;
    return true;
  }

 private:
  const char* file_;
  const char* folder_;
  CString& error_;
};
