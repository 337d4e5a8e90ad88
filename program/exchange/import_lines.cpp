#include "program/exchange/import_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"

std::FILE* OpenImportFile(const CString& path, uint64_t mostBytes) {
  std::FILE* file = std::fopen(path.GetString(), "rb");
  struct stat info {};
  if (file && (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode) ||
               static_cast<uint64_t>(info.st_size) > mostBytes)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

namespace {

// The size of the file at path; 0 when it cannot be looked at.
uint64_t ImportFileSize(const CString& path) {
  struct stat info {};
  return ::stat(path.GetString(), &info) == 0 && info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

}  // namespace

bool RefuseLargeImportFile(const CString& path, uint64_t mostBytes, const char* what, const char* outcome) {
  const uint64_t size = ImportFileSize(path);
  if (size <= mostBytes) return false;
  Error(TooLargeText(path, static_cast<int64_t>(std::min<uint64_t>(size, INT64_MAX)), static_cast<int64_t>(mostBytes),
                     what) +
            "\n\n" + outcome,
        "Error");
  return true;
}

LINE_READ CLineReader::Read(int longest, CString& line) {
  line.Empty();
  if (!file_) return LINE_READ::End;
  int c = std::getc(file_);
  if (c == EOF) return LINE_READ::End;
  ++number_;
  // One character more than the line may hold: a carriage return before
  // the line feed, or the sign that the line is too long.
  const size_t room = static_cast<size_t>(std::max(longest, 0)) + 1;
  buffer_.clear();
  size_t length = 0;
  for (; c != EOF && c != '\n'; c = std::getc(file_)) {
    if (buffer_.size() < room) buffer_.push_back(static_cast<char>(c));
    ++length;
  }
  if (length > 0 && buffer_.size() == length && buffer_.back() == '\r') {
    buffer_.pop_back();
    --length;
  }
  const bool tooLong = length > static_cast<size_t>(std::max(longest, 0));
  if (tooLong) buffer_.resize(room - 1);
  line = CString(buffer_.c_str());
  if (!tooLong) return LINE_READ::Line;
  ++tooLong_;
  return LINE_READ::TooLong;
}

CImportLines::CImportLines(const CString& path, uint64_t mostBytes)
    : file_(OpenImportFile(path, mostBytes)), lines_(file_) {}

CImportLines::~CImportLines() {
  if (file_) std::fclose(file_);
}

bool CImportLines::Next(int longest, CString& line) {
  for (;;) {
    const LINE_READ read = lines_.Read(longest, line);
    if (read != LINE_READ::TooLong) return read == LINE_READ::Line;
  }
}

CString LongLinesText(int count, int longest) {
  CString text;
  if (count > 0)
    text.Format("%d line%s longer than %d characters could not be read.", count, count == 1 ? "" : "s", longest);
  return text;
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
    : lines_(file), delimiter_{delimiter, '\0'}, fields_(IMPORT_FIELDS * IMPORT_FIELD_SIZE) {}

bool CDelimitedLines::Next() {
  count_ = 0;
  CString line;
  for (;;) {
    const LINE_READ read = lines_.Read(IMPORT_LINE_BUFFER - 1, line);
    if (read == LINE_READ::End) return false;
    if (read == LINE_READ::Line) break;
    ++read_.tooLong;
  }
  count_ = ParseString(IMPORT_FIELDS, IMPORT_FIELD_SIZE, line, fields_.data(), delimiter_, true);
  if (Column(0)[0] == '\0' || Column(1)[0] == '\0') return false;
  ++read_.lines;
  return true;
}

CString LinesNotReadText(const IMPORT_LINES_READ& read) { return LongLinesText(read.tooLong, IMPORT_LINE_BUFFER - 1); }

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
