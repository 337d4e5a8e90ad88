/*
 * Exercises the text helpers with tables of short strings, covering character classes, edits,
 * lookups in fixed-width tables and comparison from the right. The in-place edits work on a local
 * copy, since a literal can't be written to, while FilterString and RemoveChars have their return
 * values compared. The lookup tests preset the index to 99, which shows whether a call wrote to
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/zel.h"

namespace {

TEST(CharacterTests, ClassesOfCharacters) {
  struct Row { const char* text; bool alpha, digits, digitsOrMinus; };
  const Row rows[] = {
      {"IL", true, false, false},   {"I1", false, false, false}, {"", true, true, true},
      {"123", false, true, true},   {"-12", false, false, true}, {"1.2", false, false, false},
      {"\xC9t\xE9", false, false, false},  // letters beyond ASCII are not letters here
  };
  for (const Row& r : rows) {
    EXPECT_EQ(AllAlpha(r.text), r.alpha) << r.text;
    EXPECT_EQ(AllDigits(r.text, false), r.digits) << r.text;
    EXPECT_EQ(AllDigits(r.text, true), r.digitsOrMinus) << r.text;
  }
  // The last argument admits letters in addition to the list, and the one before it admits digits.
  // The blank must therefore be listed, or "a-b c" fails.
  EXPECT_TRUE(AllInList("a-b c", "- ", false, true));
  EXPECT_FALSE(AllInList("a-b c", "-", false, true));
  EXPECT_TRUE(InString('x', "xyz", false, false));
  EXPECT_TRUE(InString('7', "", true, false));
  EXPECT_FALSE(InString('7', "", false, true));
  EXPECT_EQ(GetPos('c', "abcc"), 2);
  EXPECT_EQ(GetPos('z', "abc"), -1);
  EXPECT_EQ(GetCharCount("(555) 123-4567", "()- "), 4);
}

TEST(TextEdits, ConvertChars) {
  struct Row { const char* text; const char* from; const char* to; const char* result; };
  const Row rows[] = {
      {"a,b,c", ",", ".", "a.b.c"},
      {"(555)", "()", "[]", "[555]"},
      {"a,b;c", ",;", ".", "a.b"},  // ';' has no counterpart: the text ends there
      {"abc", "b", nullptr, "a"},
      {"xyz", "q", "r", "xyz"},
  };
  for (const Row& r : rows) {
    char buffer[32];
    std::strcpy(buffer, r.text);
    ConvertChars(buffer, r.from, r.to);
    EXPECT_STREQ(buffer, r.result) << r.text;
  }
}

TEST(TextEdits, ConvertSubStringScansLeftToRightWithoutOverlap) {
  struct Row { const char* text; const char* find; const char* replacement; const char* result; };
  // In "a..b...c" the three dots become two: the first pair is replaced by one dot, and the result
  // is not scanned again. An empty search text changes nothing.
  const Row rows[] = {
      {"a..b...c", "..", ".", "a.b..c"}, {"aaa", "aa", "b", "ba"}, {"abc", "x", "yy", "abc"},
      {"a-b-c", "-", " - ", "a - b - c"}, {"abc", "", "z", "abc"}, {"", "a", "b", ""},
  };
  for (const Row& r : rows) {
    // The edit happens in place and the call takes no buffer size, so the caller must leave room
    // for growth: "a-b-c" grows from 5 to 9 characters.
    char buffer[32];
    std::strcpy(buffer, r.text);
    ConvertSubString(buffer, r.find, r.replacement);
    EXPECT_STREQ(buffer, r.result) << r.text;
  }
}

TEST(TextEdits, FilterAndRemoveChars) {
  // With true the listed characters are kept, and with false they are the ones dropped.
  EXPECT_EQ(FilterString("(555) 123", "0123456789", true), "555123");
  EXPECT_EQ(FilterString("(555) 123", "0123456789", false), "() ");
  EXPECT_EQ(FilterString("", "a", true), "");

  struct Row { const char* text; const char* trailing; const char* leading; const char* result; };
  // The trailing set comes before the leading one. Each is a set, not a sequence, so " :" strips
  // blanks and colons in whatever order they stand.
  const Row rows[] = {
      {" x ", " ", "", " x"},   {" x ", " ", " ", "x"},       {"  ", " ", " ", ""},
      {"", " ", " ", ""},       {"::a b::", ":", ":", "a b"}, {"x ", "", " ", "x "},
      {" :x: ", " :", " :", "x"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(RemoveChars(r.text, r.trailing, r.leading), r.result) << '"' << r.text << '"';
}

TEST(FixedTables, Lookups) {
  char table[5][10] = {"Alpha", "", "Gamma", "gamma", ""};
  int index = 99;
  EXPECT_TRUE(FindEmpty(table, 10, 5, index));
  EXPECT_EQ(index, 1);
  char full[2][4] = {"a", "b"};
  index = 99;
  EXPECT_FALSE(FindEmpty(full, 4, 2, index));
  // A failed FindEmpty leaves the index as it was, unlike FindStringIndex below, which sets it to
  // -1.
  EXPECT_EQ(index, 99);

  struct Row { const char* text; const int* values; int value; bool found; int index; };
  const int values[] = {1, 2, 3, 3, 0};
  // With values given, text and value must both match in the same entry. The empty text with value
  // 0 therefore skips entry 1, whose value is 2, and finds entry 4.
  const Row rows[] = {
      {"Gamma", nullptr, 0, true, 2}, {"gamma", nullptr, 0, true, 3}, {"GAMMA", nullptr, 0, false, -1},
      {"Gamma", values, 3, true, 2},  {"gamma", values, 3, true, 3},  {"Gamma", values, 1, false, -1},
      {"", values, 0, true, 4},
  };
  for (const Row& r : rows) {
    index = 99;
    EXPECT_EQ(FindStringIndex(r.text, table, 10, 5, index, r.values, r.value), r.found) << r.text;
    EXPECT_EQ(index, r.index) << r.text;
  }

  EXPECT_EQ(GetStringCount(table, 10, 4, 0), 1);
  EXPECT_EQ(GetStringCount(table, 10, 4, 2), 2);
  EXPECT_EQ(GetStringCount(table, 10, 2, 2), 1);
  EXPECT_EQ(GetStringCount(table, 10, 4, 1), 0);
}

TEST(FixedTables, StringIndexIgnoresCaseWithTheCodePageFold) {
  char table[4][8] = {"Alpha", "\xC9ric", "", "Beta"};
  struct Row { const char* text; int result; };
  // -7 is the caller's own result for "not found". The whole entry must match, so neither a prefix
  // nor a longer text is accepted, and an empty text finds the empty entry.
  const Row rows[] = {{"ALPHA", 0}, {"\xE9RIC", 1}, {"beta", 3}, {"", 2}, {"Alph", -7}, {"Alphas", -7}};
  for (const Row& r : rows)
    EXPECT_EQ(StringIndex(4, table, 8, r.text, -7), r.result) << r.text;
}

TEST(RightAlignedCompare, ComparesTheCommonTail) {
  struct Row { const char* a; const char* b; int exact, noCase; };
  // Only as many characters as the shorter text has are compared, so an empty text equals
  // anything. For "report.GPA" and "a.gpa" the tails are "t.GPA" and "a.gpa": the leftmost
  // difference, t against a, decides before the case of the letters does.
  const Row rows[] = {
      {"Smithson", "son", 0, 0},      {"son", "Smithson", 0, 0},   {"HELLO.TXT", ".txt", -1, 0},
      {"abc", "abd", -1, -1},         {"xbd", "abc", 1, 1},        {"", "abc", 0, 0},
      {"report.GPA", "t.gpa", -1, 0}, {"report.GPA", "a.gpa", 1, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(strcmpr(r.a, r.b), r.exact) << r.a << " " << r.b;
    EXPECT_EQ(stricmpr(r.a, r.b), r.noCase) << r.a << " " << r.b;
  }
}

}  // namespace
