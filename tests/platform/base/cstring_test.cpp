/*
 * Checks CString, the code page conversions and the string collections against fixed inputs and
 * their expected results. CString's text is treated as Windows-1252 bytes, so an accented letter
 * is one byte here and folding and comparing go by that code page. The conversions are tested at
 * two levels: whole strings through Utf8From1252 and Utf8To1252, and one character a call through
 * NextUtf8 and NextUtf16, which move an offset on. Each test builds its own data, so their order
 * does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/afx.h"
#include "platform/codepage.h"

namespace {

struct FoldCase { const char* in; const char* upper; const char* lower; };

TEST(CStringCase, Windows1252Folding) {
  // No single distance joins the two cases: 0xE9 to 0xC9 is 0x20, 0x9A to 0x8A is 0x10 and 0xFF to
  // 0x9F is 0x60.
  const FoldCase cases[] = {
      {"abcXYZ", "ABCXYZ", "abcxyz"},
      {"\xE9t\xE9", "\xC9T\xC9", "\xE9t\xE9"},                // été
      {"\xF7\xD7", "\xF7\xD7", "\xF7\xD7"},                    // division and multiplication signs stay
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
      {"\xDF\xB5", "\xDF\xB5", "\xDF\xB5"},                    // sharp s and micro have no upper case
      {"O'Brien-2", "O'BRIEN-2", "o'brien-2"},
  };
  for (const auto& c : cases) {
    CString up = c.in, low = c.in;
    EXPECT_STREQ(up.MakeUpper(), c.upper) << c.in;
    EXPECT_STREQ(low.MakeLower(), c.lower) << c.in;
    EXPECT_EQ(CString(c.upper).CompareNoCase(c.lower), 0) << c.in;
  }
  EXPECT_LT(CString("apple").CompareNoCase("BANANA"), 0);
  // Bytes must compare as unsigned: 0xE9 as a signed char is negative and would sort before 'Z'.
  EXPECT_GT(CString("\xE9").CompareNoCase("Z"), 0);
}

TEST(CStringCompare, NoCaseOrderOfSharedAndDifferingBytes) {
  // n limits how many bytes are compared, size_t(-1) meaning no limit: "Abcx" and "aBcy" are equal
  // at 3, as they first differ in the fourth byte. The '_' row holds only if letters fold to lower
  // case: 0x5F is below 'a' (0x61) but above 'A' (0x41).
  const struct {
    const char* a;
    const char* b;
    size_t n;
    int sign;
  } cases[] = {
      {"Smith", "Smith", size_t(-1), 0},   {"Smith", "smITH", size_t(-1), 0},  {"Smith", "Smithe", size_t(-1), -1},
      {"Smithe", "SMITH", size_t(-1), 1},   {"Smith, Al", "Smith, b", size_t(-1), -1},
      {"Smith_", "SmithA", size_t(-1), -1},  // '_' lies between 'Z' and 'a'
      {"", "", size_t(-1), 0},       {"Abcx", "aBcy", 3, 0},               {"", "", size_t(-1), 0},
      {"", "a", size_t(-1), -1},
  };
  for (const auto& c : cases) {
    const int got = CompareNoCase1252(c.a, c.b, c.n);
    // Reduces the result to -1, 0 or 1, since only its sign is promised.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
  }
}

TEST(CStringFormat, PrintfCodesAndCStringArguments) {
  CString name = "Smith", s;
  s.Format("%s, %-5s|%05d|%.2f|%c|%x", name, "Al", 42, 3.14159, 'Q', 255);
  EXPECT_STREQ(s, "Smith, Al   |00042|3.14|Q|ff");
  // The result must grow to whatever the arguments need, here 3000 characters, and not be cut at a
  // fixed size.
  s.Format("%s", CString(std::string(3000, 'x')));
  EXPECT_EQ(s.GetLength(), 3000);
  s.AppendFormat("%d", 7);
  EXPECT_EQ(s.Right(2), CString("x7"));
}

struct TrimCase { const char* in; const char* set; const char* both; const char* left; const char* right; };

TEST(CStringTrim, WhitespaceAndSets) {
  // A null set stands for the calls without an argument, which trim whitespace. A set is single
  // characters in any order, not a substring: ". ," takes ".", "," and " " off the front of "., x
  // ,." and leaves "x ,.".
  const TrimCase cases[] = {
      {"  a b \t\r\n", nullptr, "a b", "a b \t\r\n", "  a b"},
      {"", nullptr, "", "", ""},
      {"--x--", "-", "x", "x--", "--x"},
      {"., x ,.", ". ,", "x", "x ,.", "., x"},
      {"xyz", "xyz", "", "", ""},
  };
  for (const auto& c : cases) {
    CString b = c.in, l = c.in, r = c.in;
    if (c.set) {
      b.Trim(c.set); l.TrimLeft(c.set); r.TrimRight(c.set);
    } else {
      b.Trim(); l.TrimLeft(); r.TrimRight();
    }
    EXPECT_STREQ(b, c.both) << c.in;
    EXPECT_STREQ(l, c.left) << c.in;
    EXPECT_STREQ(r, c.right) << c.in;
  }
}

TEST(CStringEdit, SubstringsSearchAndChanges) {
  CString s = "Troop 123, Anytown";
  EXPECT_STREQ(s.Left(5), "Troop");
  // A count or start beyond the 18 characters is cut to what is there: Left gives the whole
  // string, Mid an empty one.
  EXPECT_STREQ(s.Left(99), s);
  EXPECT_STREQ(s.Mid(6, 3), "123");
  EXPECT_STREQ(s.Mid(40), "");
  EXPECT_STREQ(s.Right(7), "Anytown");
  EXPECT_EQ(s.Find(','), 9);
  EXPECT_EQ(s.Find("town"), 14);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.ReverseFind('o'), 15);
  EXPECT_EQ(s.FindOneOf("0123456789"), 6);
  EXPECT_STREQ(s.SpanExcluding(","), "Troop 123");
  EXPECT_STREQ(CString("123abc").SpanIncluding("0123456789"), "123");

  CString t = "a-b-c";
  // Replaced text is not searched again, or the new dashes would match without end. Two dashes
  // become four, which Remove then counts.
  EXPECT_EQ(t.Replace("-", "--"), 2);
  EXPECT_STREQ(t, "a--b--c");
  EXPECT_EQ(t.Remove('-'), 4);
  t.Insert(1, "XY");
  t.Delete(0, 1);
  EXPECT_STREQ(t, "XYbc");

  char* buf = t.GetBuffer(20);
  std::strcpy(buf, "filled");
  // Writing through the buffer leaves the length unknown to the string; ReleaseBuffer takes it
  // anew from the terminating null, here 6.
  t.ReleaseBuffer();
  EXPECT_EQ(t.GetLength(), 6);
  EXPECT_TRUE(CString("b") > CString("a"));
  EXPECT_TRUE(CString("a") + 'b' + "c" == "abc");
}

TEST(CodePage, Utf8RoundTrip) {
  const std::string bytes = "Caf\xE9 \x80 \x93quoted\x94 \x85";
  std::string utf8 = Utf8From1252(bytes);
  EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6");
  EXPECT_EQ(Utf8To1252(utf8), bytes);
  EXPECT_EQ(Utf8To1252("\xE4\xB8\xAD!"), "?!");   // not in the code page
  EXPECT_EQ(Utf8To1252("\xC3"), "?");             // cut short
}

// One character at a time: what is no valid UTF-8 or UTF-16 moves on by
// one byte or unit, and only 1252's own characters have a byte.
TEST(CodePage, OneCharacterOfUtf8OrUtf16) {
  // The refused rows are overlong forms, a surrogate, a value above 0x10FFFF, a byte that cannot
  // lead, a cut sequence and a stray continuation byte. Each uses one byte, so the 'A' after
  // "\xC3" is still read.
  const struct {
    std::string bytes;
    char32_t c;
    size_t used;
  } utf8[] = {
      {"A", U'A', 1},           {"\xC3\xA9", 0xE9, 2},       {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4}, {"\xC0\xAF", kNotACharacter, 1}, {"\xE0\x80\xAF", kNotACharacter, 1},
      {"\xED\xA0\x80", kNotACharacter, 1}, {"\xF4\x90\x80\x80", kNotACharacter, 1}, {"\xF8\x88", kNotACharacter, 1},
      {"\xC3", kNotACharacter, 1}, {"\xC3" "A", kNotACharacter, 1}, {"\xA9", kNotACharacter, 1},
  };
  for (const auto& c : utf8) {
    size_t at = 0;
    EXPECT_EQ(NextUtf8(c.bytes, at), c.c) << c.bytes;
    EXPECT_EQ(at, c.used) << c.bytes;
  }
  const struct {
    std::string bytes;  // big-endian
    char32_t c;
    // Rows with a zero byte state their length, as a plain literal would end there. The pair D83D
    // DE00 gives 0x1F600; a lone half uses only its own unit.
    size_t used;
  } utf16[] = {
      {std::string("\0A", 2), U'A', 2},          {"\x20\xAC", 0x20AC, 2},
      {std::string("\xD8\x3D\xDE\0", 4), 0x1F600, 4}, {std::string("\xD8\x3D\0A", 4), kNotACharacter, 2},
      {std::string("\xDE\0\xD8\x3D", 4), kNotACharacter, 2}, {"A", kNotACharacter, 1},
  };
  for (const auto& c : utf16) {
    for (const bool big : {true, false}) {
      std::string bytes = c.bytes;
      // Swaps each pair to make the little-endian form; an odd last byte stays in place.
      for (size_t i = 0; !big && i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
      size_t at = 0;
      EXPECT_EQ(NextUtf16(bytes, at, big), c.c) << c.bytes << big;
      EXPECT_EQ(at, c.used) << c.bytes << big;
    }
  }
  char byte = 0;
  EXPECT_TRUE(CharacterTo1252(0x20AC, byte));
  EXPECT_EQ(byte, '\x80');
  EXPECT_TRUE(CharacterTo1252(0x81, byte));  // unassigned in 1252: the byte of the same number
  EXPECT_EQ(byte, '\x81');
  // A real '?' succeeds, so the return value, not the byte, tells it from a character without one.
  EXPECT_TRUE(CharacterTo1252(U'?', byte));
  EXPECT_FALSE(CharacterTo1252(0x0141, byte));
  EXPECT_EQ(byte, '?');
  EXPECT_FALSE(CharacterTo1252(kNotACharacter, byte));
}

// A letter and a combining mark that make one letter of the code page are
// that letter, from UTF-8 and UTF-16 alike; a mark without one is a '?' of its own.
TEST(CodePage, ALetterAndItsCombiningMarkAreOneCharacter) {
  // Literals are split where the next letter is a hex digit, or the escape would swallow it.
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"Zoe\xCC\x88", "Zo\xEB"},
      {"Zoe\xCC\x88\xF0\x9F\x98\x80" "Camp", "Zo\xEB?Camp"},
      {"C\xCC\xA7" "a va", "\xC7" "a va"},
      {"S\xCC\x8C" "a Y\xCC\x88", "\x8A" "a \x9F"},
      {"A\xCC\x8A" "se", "\xC5" "se"},
      {"n\xCC\x81", "n?"},                  // the code page has no n acute
      {"e\xCC\x88\xCC\x81", "\xEB?"},       // one mark to a letter
      {"\xC3\xA9\xCC\x81", "\xE9?"},        // a letter already composed
      {"\xCC\x88" "e", "?e"},                // a mark before its letter
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8To1252(c.utf8), c.bytes) << c.utf8;
  size_t at = 0;
  EXPECT_EQ(NextUtf8("e\xCC\x81x", at), 0xE9u);
  // One byte for the letter and two for its mark; the 'x' is left for the next call.
  EXPECT_EQ(at, 3u);
  for (const bool big : {true, false}) {
    const std::string bytes = big ? std::string("\0e\x03\x01\0x", 6) : std::string("e\0\x01\x03x\0", 6);
    at = 0;
    EXPECT_EQ(NextUtf16(bytes, at, big), 0xE9u) << big;
    EXPECT_EQ(at, 4u) << big;
  }
}

TEST(Collections, ArrayAndListOrder) {
  CStringArray a;
  a.Add("one");
  a.Add("three");
  a.InsertAt(1, "two");
  // Setting index 4 of three elements grows the array to five and leaves an empty string at 3.
  a.SetAtGrow(4, "five");
  ASSERT_EQ(a.GetSize(), 5);
  EXPECT_STREQ(a[1], "two");
  EXPECT_TRUE(a[3].IsEmpty());
  a.RemoveAt(3);
  EXPECT_STREQ(a.GetAt(3), "five");

  CStringList l;
  l.AddTail("b");
  l.AddHead("a");
  POSITION c = l.AddTail("c");
  l.InsertBefore(c, "bb");
  CString joined;
  // GetNext returns the element at p and moves p on, to null after the tail, which ends the loop.
  for (POSITION p = l.GetHeadPosition(); p;) joined += l.GetNext(p);
  EXPECT_STREQ(joined, "abbbc");
  l.RemoveAt(l.Find("bb"));
  EXPECT_EQ(l.GetCount(), 3);
  EXPECT_STREQ(l.GetTail(), "c");
}

}  // namespace
