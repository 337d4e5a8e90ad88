#include "platform/restext.h"

#include <array>
#include <cstdlib>

#include "platform/codepage.h"

namespace {

// What a character does between words and inside a bare word.
enum CharKind : unsigned char {
  kPlain = 0,
  kGap = 1,      // separates words: blanks, "|" and ","
  kQuote = 3,    // opens a text; ends a bare word as a gap does
  kComment = 4,  // starts a comment where a word would start
};

constexpr std::array<unsigned char, 256> kCharKinds = [] {
  std::array<unsigned char, 256> kinds{};
  for (unsigned char c : {' ', '\t', '\r', '|', ','}) kinds[c] = kGap;
  kinds['"'] = kQuote;
  kinds['#'] = kComment;
  return kinds;
}();

unsigned char KindOf(char c) { return kCharKinds[static_cast<unsigned char>(c)]; }

}  // namespace

// Splits a line into words; quoted texts keep their blanks and escapes. A
// start reads some 600 lines: each is scanned once, a run at a time.
bool SplitResourceLine(std::string_view line, std::vector<CString>& words, CString& error) {
  const size_t n = line.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char kind = KindOf(line[i]);
    if (kind == kGap) {
      ++i;
      continue;
    }
    if (kind == kComment) break;
    if (kind == kQuote) {
      // Runs between escapes are taken whole.
      std::string text;
      size_t from = ++i;
      unsigned char high = 0;  // the bits of the run's characters: ASCII while below 0x80
      for (;;) {
        while (i < n && line[i] != '"' && line[i] != '\\') high |= static_cast<unsigned char>(line[i++]);
        if (i < n && line[i] == '"') break;
        if (i + 1 >= n) {
          error = "unterminated text";
          return false;
        }
        text += line.substr(from, i - from);
        const char e = line[i + 1];
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        i += 2;
        from = i;
      }
      const std::string_view run = line.substr(from, i++ - from);
      // Most texts are plain ASCII without escapes: taken as they stand.
      if (text.empty() && high < 0x80) {
        words.emplace_back(run);
        continue;
      }
      text += run;
      words.push_back(CString(Utf8To1252(text)));
      continue;
    }
    const size_t start = i;
    while (i < n && (KindOf(line[i]) & kGap) == 0) ++i;
    words.emplace_back(line.substr(start, i - start));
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
