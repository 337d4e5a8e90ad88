#include "program/exchange/import_lines.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "library/foundation/parsers.h"

std::FILE* OpenImportFile(const CString& path) {
  std::FILE* file = std::fopen(path.GetString(), "rb");
  struct stat info {};
  if (file && (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode))) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

CImportLines::CImportLines(const CString& path) : file_(OpenImportFile(path)) {}

CImportLines::~CImportLines() {
  if (file_) std::fclose(file_);
}

namespace {

// The next piece of a line into buffer, as CString's length without the
// line break; false at the end of the file.
bool ReadPiece(std::FILE* file, char* buffer, int size, int& length) {
  if (!file || size < 2 || !std::fgets(buffer, size, file)) return false;
  size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') --n;
  if (n > 0 && buffer[n - 1] == '\r') --n;
  length = static_cast<int>(n);
  return true;
}

}  // namespace

bool CImportLines::Next(int bufferSize, CString& line) {
  std::string buffer(static_cast<size_t>(std::max(bufferSize, 0)), '\0');
  int length = 0;
  if (!ReadPiece(file_, buffer.data(), bufferSize, length)) return false;
  line = CString(buffer.c_str(), length);
  return true;
}

std::vector<CString> SplitImportLine(const CString& line, int maxFields, int size, const char* delimiters) {
  std::vector<CString> fields(static_cast<size_t>(maxFields));
  ParseCString(maxFields, size, line, fields.data(), delimiters, true);
  return fields;
}

CString ImportField(const std::vector<CString>& fields, int n) {
  return n >= 1 && n <= static_cast<int>(fields.size()) ? fields[n - 1] : CString();
}

int CountImportFields(const CString& line, const char* delimiters) {
  int count = 1;
  for (int i = 0; i < line.GetLength(); ++i)
    if (std::strchr(delimiters, line[i]) && line[i] != '\0') ++count;
  return count;
}

CString Cut(const CString& text, int count) { return text.GetLength() > count ? text.Left(count) : text; }

CDelimitedLines::CDelimitedLines(std::FILE* file, char delimiter)
    : file_(file), delimiter_{delimiter, '\0'}, line_(IMPORT_LINE_BUFFER), fields_(IMPORT_FIELDS * IMPORT_FIELD_SIZE) {}

namespace {

// After a piece that filled the buffer: true when its line ended there
// (its break or the file's end follows), else the rest of the line is
// passed over and false.
bool LineEndsHere(std::FILE* file, const char* piece) {
  if (piece[IMPORT_LINE_BUFFER - 2] == '\n') return true;
  int c = std::getc(file);
  if (c == '\r') c = std::getc(file);
  if (c == EOF || c == '\n') return true;
  while (c != EOF && c != '\n') c = std::getc(file);
  return false;
}

}  // namespace

bool CDelimitedLines::Next() {
  count_ = 0;
  int length = 0;
  for (;;) {
    if (!ReadPiece(file_, line_.data(), IMPORT_LINE_BUFFER, length)) return false;
    if (std::strlen(line_.data()) < IMPORT_LINE_BUFFER - 1 || LineEndsHere(file_, line_.data())) break;
    ++read_.tooLong;
  }
  count_ = ParseString(IMPORT_FIELDS, IMPORT_FIELD_SIZE, CString(line_.data(), length), fields_.data(), delimiter_,
                       true);
  if (Column(0)[0] == '\0' || Column(1)[0] == '\0') return false;
  ++read_.lines;
  return true;
}

CString LinesNotReadText(const IMPORT_LINES_READ& read) {
  CString text;
  if (read.tooLong > 0)
    text.Format("%d line%s longer than %d characters could not be read.", read.tooLong,
                read.tooLong == 1 ? "" : "s", IMPORT_LINE_BUFFER - 1);
  return text;
}

CString NoImportLineText(const IMPORT_LINES_READ& read) {
  CString text = "No line could be read from the import file.";
  if (read.tooLong > 0) text += " " + LinesNotReadText(read);
  return text +
         "\n\nEach line must hold one record: its fields in the order of \"Fields to Import\", separated by the "
         "chosen delimiter, with the first two fields filled in, and end with a line break.";
}

const char* CDelimitedLines::Column(int column) const {
  if (column < 0 || column >= count_) return "";
  return fields_.data() + static_cast<size_t>(column) * IMPORT_FIELD_SIZE;
}
