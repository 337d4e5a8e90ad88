// The text files of the imports: read line by line through a buffer of
// fixed size, a longer line going on as the next one, the line break cut,
// and split into a table of fields.
#pragma once
#include <cstdio>
#include <vector>

#include "platform/afx.h"

// The file opened for reading only (a read-only file or medium imports as
// well); null for anything that is not a regular file, such as a folder.
std::FILE* OpenImportFile(const CString& path);

class CImportLines {
 public:
  // Opened by OpenImportFile.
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

// The lines of a delimited import file: read with a buffer of 20,000
// characters (a longer line goes on as the next line), split at the chosen
// delimiter into at most 300 fields of at most 399 characters, empty fields
// kept and trailing blanks removed. Quotation marks mean nothing: they stay
// part of the text. A line whose first or second field is empty ends the
// file, as its end does. A line longer than the buffer is passed over whole
// and counted.
constexpr int IMPORT_LINE_BUFFER = 20000;
constexpr int IMPORT_FIELDS = 300;
constexpr int IMPORT_FIELD_SIZE = 400;

// What a delimited file's reading met: the lines read (the one that ended
// the file not counted) and the lines too long to be read.
struct IMPORT_LINES_READ {
  int lines = 0;
  int tooLong = 0;
};

class CDelimitedLines {
 public:
  CDelimitedLines(std::FILE* file, char delimiter);
  // Reads and splits the next line, passing over lines too long; false at
  // the end of the file or at a line whose first or second field is empty.
  bool Next();
  // The fields of the line (columns from 0).
  int Count() const { return count_; }
  const char* Column(int column) const;
  const IMPORT_LINES_READ& Read() const { return read_; }

 private:
  std::FILE* file_;
  char delimiter_[2];
  std::vector<char> line_;
  std::vector<char> fields_;
  int count_ = 0;
  IMPORT_LINES_READ read_;
};

// "n lines longer than ... could not be read." (empty for none).
CString LinesNotReadText(const IMPORT_LINES_READ& read);
// The message for a file of which no line could be read, saying how the
// lines must look.
CString NoImportLineText(const IMPORT_LINES_READ& read);
