// The text files of the outside programs' imports (the counselor program,
// the pack program, the church's membership export): read line by line
// through a buffer of fixed size, a longer line going on as the next one,
// the line break cut, and split into a table of fields.
#pragma once
#include <cstdio>
#include <vector>

#include "platform/afx.h"

class CImportLines {
 public:
  // Opened for reading only: a read-only file or medium imports as well.
  explicit CImportLines(const CString& path);
  ~CImportLines();
  CImportLines(const CImportLines&) = delete;
  CImportLines& operator=(const CImportLines&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // The next piece of at most bufferSize - 1 characters up to its line
  // feed, the line feed (and a carriage return before it) cut; false at the
  // end of the file.
  bool Next(int bufferSize, CString& line);

 private:
  std::FILE* file_ = nullptr;
};

// The line split at any of delimiters into at most maxFields fields of at
// most size - 1 characters each, empty fields kept and trailing blanks
// removed.
std::vector<CString> SplitImportLine(const CString& line, int maxFields, int size, const char* delimiters);
// Field n counted from 1; empty past the fields the line had.
CString ImportField(const std::vector<CString>& fields, int n);
// How many fields the line holds, empty ones counted.
int CountImportFields(const CString& line, const char* delimiters);
// The first count characters.
CString Cut(const CString& text, int count);
