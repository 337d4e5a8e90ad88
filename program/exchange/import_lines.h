// The lines of a delimited import file: read with a buffer of 20,000
// characters (a longer line goes on as the next line), split at the chosen
// delimiter into at most 300 fields of at most 399 characters, empty fields
// kept and trailing blanks removed. Quotation marks mean nothing: they stay
// part of the text. A line whose first or second field is empty ends the
// file, as its end does.
#pragma once
#include <cstdio>
#include <vector>

constexpr int IMPORT_LINE_BUFFER = 20000;
constexpr int IMPORT_FIELDS = 300;
constexpr int IMPORT_FIELD_SIZE = 400;

class CImportLines {
 public:
  CImportLines(std::FILE* file, char delimiter);
  // Reads and splits the next line; false at the end of the file or at a
  // line whose first or second field is empty.
  bool Next();
  // The fields of the line (columns from 0).
  int Count() const { return count_; }
  const char* Column(int column) const;

 private:
  std::FILE* file_;
  char delimiter_[2];
  std::vector<char> line_;
  std::vector<char> fields_;
  int count_ = 0;
};
