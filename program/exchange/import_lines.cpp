#include "program/exchange/import_lines.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "library/foundation/parsers.h"

CImportLines::CImportLines(const CString& path) : file_(std::fopen(path.GetString(), "r")) {}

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

bool CDelimitedLines::Next() {
  count_ = 0;
  int length = 0;
  if (!ReadPiece(file_, line_.data(), IMPORT_LINE_BUFFER, length)) return false;
  count_ = ParseString(IMPORT_FIELDS, IMPORT_FIELD_SIZE, CString(line_.data(), length), fields_.data(), delimiter_,
                       true);
  return Column(0)[0] != '\0' && Column(1)[0] != '\0';
}

const char* CDelimitedLines::Column(int column) const {
  if (column < 0 || column >= count_) return "";
  return fields_.data() + static_cast<size_t>(column) * IMPORT_FIELD_SIZE;
}
