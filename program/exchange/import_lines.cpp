#include "program/exchange/import_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "platform/files.h"

std::FILE* OpenImportFile(const CString& path, uint64_t mostBytes) {
  std::FILE* file = OpenPlainFileStream(path.GetString(), "rb");
  struct stat info {};
  if (file && (::fstat(::fileno(file), &info) != 0 || static_cast<uint64_t>(info.st_size) > mostBytes)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

bool RefuseImportFile(const CString& path, uint64_t mostBytes, const char* what, const char* outcome) {
  const CString refusal =
      OutsideFileRefusal(path, static_cast<int64_t>(std::min<uint64_t>(mostBytes, INT64_MAX)), what);
  if (refusal.IsEmpty()) return false;
  Error(refusal + "\n\n" + outcome, "Error");
  return true;
}

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

LINE_READ CLineReader::Read(int longest, CString& line) {
  line.Empty();
  cutAtNul_ = false;
  if (!file_) return LINE_READ::End;
  int c = std::getc(file_);
  if (c == EOF) return LINE_READ::End;
  const bool first = number_ == 0;
  ++number_;
  // One character more than the line may hold: a carriage return before
  // the line feed, or the sign that the line is too long. The first line
  // keeps room for a byte-order mark before its text.
  const size_t room = static_cast<size_t>(std::max(longest, 0)) + 1;
  const size_t keep = room + (first ? 3 : 0);
  buffer_.clear();
  size_t length = 0;
  for (; c != EOF && c != '\n'; c = std::getc(file_)) {
    if (buffer_.size() < keep) buffer_.push_back(static_cast<char>(c));
    ++length;
  }
  if (first && buffer_.compare(0, 3, kByteOrderMark) == 0) {
    buffer_.erase(0, 3);
    length -= 3;
  }
  if (buffer_.size() > room) buffer_.resize(room);
  if (length > 0 && buffer_.size() == length && buffer_.back() == '\r') {
    buffer_.pop_back();
    --length;
  }
  const bool tooLong = length > static_cast<size_t>(std::max(longest, 0));
  if (tooLong) buffer_.resize(room - 1);
  cutAtNul_ = buffer_.find('\0') != std::string::npos;
  line = CString(buffer_.c_str());
  if (!tooLong) return LINE_READ::Line;
  ++tooLong_;
  return LINE_READ::TooLong;
}

int CLineReader::CountRest() {
  if (!file_) return 0;
  int count = 0;
  bool open = false;  // a last line without its line feed
  char piece[1 << 16];
  for (size_t n; (n = std::fread(piece, 1, sizeof piece, file_)) > 0;) {
    count += static_cast<int>(std::count(piece, piece + n, '\n'));
    open = piece[n - 1] != '\n';
  }
  return count + (open ? 1 : 0);
}

void IMPORT_STOP::At(CLineReader& lines, const CString& text, const char* delimiters, int empty) {
  line = lines.LineNumber();
  emptyField = empty;
  // The NUL ended the text within that field or before it: it is the last.
  nul = lines.CutAtNul() && CountImportFields(text, delimiters) <= empty;
  why.Empty();
  unread = lines.CountRest();
}

void IMPORT_STOP::At(CLineReader& lines, const CString& reason) {
  line = lines.LineNumber();
  emptyField = 0;
  nul = false;
  why = reason;
  unread = lines.CountRest();
}

CString ImportStopText(const IMPORT_STOP& stop, const char* first, const char* second) {
  CString text;
  if (stop.line <= 0) return text;
  CString why = stop.why;
  if (stop.emptyField > 0) {
    const char* name = stop.emptyField == 1 ? first : second;
    CString field;
    field.Format("its %s field%s%s%s", stop.emptyField == 1 ? "first" : "second", name && *name ? " (" : "",
                 name && *name ? name : "", name && *name ? ")" : "");
    why = stop.nul ? "its text ends at a zero byte (NUL) before " + field : field + " is empty";
    why += ", and a line without its first two fields ends the import";
  }
  CString unread;
  if (stop.unread == 0)
    unread = "It was the last line of the file.";
  else if (stop.unread == 1)
    unread = "The line after it was not read.";
  else
    unread.Format("The %d lines after it were not read.", stop.unread);
  text.Format("The import stopped at line %d: %s. %s", stop.line, why.GetString(), unread.GetString());
  return text;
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
  const int empty = Column(0)[0] == '\0' ? 1 : Column(1)[0] == '\0' ? 2 : 0;
  if (empty > 0) {
    read_.stop.At(lines_, line, delimiter_, empty);
    return false;
  }
  ++read_.lines;
  return true;
}

void CDelimitedLines::StopHere(const CString& why) { read_.stop.At(lines_, why); }

CString LinesNotReadText(const IMPORT_LINES_READ& read) { return LongLinesText(read.tooLong, IMPORT_LINE_BUFFER - 1); }

CString NoImportLineText(const IMPORT_LINES_READ& read, const char* first, const char* second) {
  CString text = "No line could be read from the import file.";
  if (read.stop.line > 0) text += " " + ImportStopText(read.stop, first, second);
  if (read.tooLong > 0) text += " " + LinesNotReadText(read);
  return text +
         "\n\nEach line must hold one record: its fields in the order of \"Fields to Import\", separated by the "
         "chosen delimiter, with the first two fields filled in, and end with a line break.";
}

const char* CDelimitedLines::Column(int column) const {
  if (column < 0 || column >= count_) return "";
  return fields_.data() + static_cast<size_t>(column) * IMPORT_FIELD_SIZE;
}
