// The text resources' line syntax: words, quoted texts with escapes in UTF-8
// read as Windows-1252, separators and comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/restext.h"

namespace {

struct ResourceLineCase {
  const char* line;
  std::vector<std::string> words;
  const char* error;  // empty when the line reads
};

const ResourceLineCase kResourceLines[] = {
    {"LTEXT \"Name:\", 12 | 0x1F  # a comment", {"LTEXT", "Name:", "12", "0x1F"}, ""},
    {"\"say \\\"hi\\\"\\n\\tnow\\\\\"", {"say \"hi\"\n\tnow\\"}, ""},
    {"\"caf\xC3\xA9 \xE2\x82\xAC\" plain\"quoted\"", {"caf\xE9 \x80", "plain", "quoted"}, ""},
    {"\"\" \"a,b|c\"", {"", "a,b|c"}, ""},
    {"\"open", {}, "unterminated text"},
    {"\"ends in an escape\\\"", {}, "unterminated text"},
};

TEST(ResourceLines, SplitIntoWordsAndTexts) {
  for (const ResourceLineCase& c : kResourceLines) {
    SCOPED_TRACE(c.line);
    std::vector<CString> words;
    CString error;
    const bool read = SplitResourceLine(c.line, words, error);
    EXPECT_EQ(read, *c.error == 0);
    EXPECT_EQ(std::string(error.GetString()), c.error);
    if (!read) continue;
    std::vector<std::string> got;
    for (const CString& word : words) got.emplace_back(word.GetString(), word.GetLength());
    EXPECT_EQ(got, c.words);
  }
}

}  // namespace
