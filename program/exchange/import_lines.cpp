#include "program/exchange/import_lines.h"

#include <cstring>
#include <string>

#include "library/foundation/parsers.h"

CImportLines::CImportLines(const CString& path) : file_(std::fopen(path.GetString(), "r")) {}

CImportLines::~CImportLines() {
  if (file_) std::fclose(file_);
}

bool CImportLines::Next(int bufferSize, CString& line) {
  if (!file_ || bufferSize < 2) return false;
  std::string buffer(static_cast<size_t>(bufferSize), '\0');
  if (!std::fgets(buffer.data(), bufferSize, file_)) return false;
  size_t length = std::strlen(buffer.c_str());
  if (length > 0 && buffer[length - 1] == '\n') --length;
  if (length > 0 && buffer[length - 1] == '\r') --length;
  line = CString(buffer.c_str(), static_cast<int>(length));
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
