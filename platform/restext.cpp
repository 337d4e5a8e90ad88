#include "platform/restext.h"

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"

// Splits a line into words; quoted texts keep their blanks and escapes.
bool SplitResourceLine(std::string_view line, std::vector<CString>& words, CString& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '|' || c == ',') { ++i; continue; }
    if (c == '#') break;
    if (c == '"') {
      // Runs between escapes are taken whole.
      std::string text;
      size_t from = ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i + 1 < line.size()) {
          text += line.substr(from, i - from);
          const char e = line[i + 1];
          text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
          i += 2;
          from = i;
        } else {
          ++i;
        }
      }
      if (!closed) {
        error = "unterminated text";
        return false;
      }
      const std::string_view run = line.substr(from, i++ - from);
      // Most texts are plain ASCII without escapes: taken as they stand.
      if (text.empty() && std::all_of(run.begin(), run.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        words.emplace_back(run);
        continue;
      }
      text += run;
      words.push_back(CString(Utf8To1252(text)));
      continue;
    }
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '|' &&
           line[i] != ',' && line[i] != '"')
      ++i;
    words.push_back(CString(line.substr(start, i - start)));
  }
  return true;
}


bool ResourceNumber(const CString& word, long& value) {
  if (word.IsEmpty()) return false;
  char* end = nullptr;
  value = std::strtol(word, &end, 0);
  return *end == 0;
}

bool ForEachResourceLine(std::string_view text, const char* source, CString& error,
                         const std::function<bool(int, std::vector<CString>&, CString&)>& line) {
  int lineNo = 0;
  size_t pos = 0;
  // One list of words for every line: a start reads thousands of lines.
  std::vector<CString> words;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view one = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    words.clear();
    CString problem;
    if (!SplitResourceLine(one, words, problem) || (!words.empty() && !line(lineNo, words, problem))) {
      error.Format("%s:%d: %s", source, lineNo, problem.GetString());
      return false;
    }
  }
  return true;
}
