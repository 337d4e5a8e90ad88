#include "program/exchange/import_lines.h"

#include <cstring>

#include "library/foundation/parsers.h"
#include "platform/cstring.h"

CImportLines::CImportLines(std::FILE* file, char delimiter)
    : file_(file), delimiter_{delimiter, '\0'}, line_(IMPORT_LINE_BUFFER), fields_(IMPORT_FIELDS * IMPORT_FIELD_SIZE) {}

bool CImportLines::Next() {
  count_ = 0;
  if (!file_ || std::fgets(line_.data(), IMPORT_LINE_BUFFER, file_) == nullptr) return false;
  size_t length = std::strlen(line_.data());
  // The line end, as the file's text mode would have taken it off.
  if (length > 0 && line_[length - 1] == '\n') --length;
  if (length > 0 && line_[length - 1] == '\r') --length;
  count_ = ParseString(IMPORT_FIELDS, IMPORT_FIELD_SIZE, CString(line_.data(), static_cast<int>(length)),
                       fields_.data(), delimiter_, true);
  return Column(0)[0] != '\0' && Column(1)[0] != '\0';
}

const char* CImportLines::Column(int column) const {
  if (column < 0 || column >= count_) return "";
  return fields_.data() + static_cast<size_t>(column) * IMPORT_FIELD_SIZE;
}
