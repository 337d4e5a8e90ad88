#include "platform/codepage.h"
#include "platform/codepage_unicode.h"

#include <cstdint>

namespace {

// Unicode code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which pass through as the C1 control of the same value.
const uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ByteFor(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp || (kHigh[i] == 0 && cp == static_cast<uint32_t>(0x80 + i)))
      return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The accented letters of Windows-1252 as a letter and one combining mark,
// the form some systems, input methods and files write them in. These are
// all the compositions whose result the code page holds: any other one has
// no byte of its own, so a full Unicode composition would change nothing.
struct Composition {
  char32_t mark;
  const char* letters;
  const char16_t* composed;
};
constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", u"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0x0301, "AEIOUYaeiouy", u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0x0302, "AEIOUaeiou", u"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0x0303, "ANOano", u"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0x0308, "AEIOUYaeiouy", u"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x030A, "Aa", u"\u00C5\u00E5"},
    {0x030C, "SZsz", u"\u0160\u017D\u0161\u017E"},
    {0x0327, "Cc", u"\u00C7\u00E7"},
};

// The one letter of letter + mark, 0 when the code page has none.
char32_t Composed(char32_t letter, char32_t mark) {
  if (letter >= 0x80 || mark < 0x0300 || mark > 0x0327) return 0;
  for (const Composition& row : kCompositions) {
    if (row.mark != mark) continue;
    for (int i = 0; row.letters[i]; ++i)
      if (static_cast<char32_t>(row.letters[i]) == letter) return row.composed[i];
  }
  return 0;
}

char32_t DecodeUtf8(std::string_view text, size_t& at);
char32_t DecodeUtf16(std::string_view bytes, size_t& at, bool bigEndian);

// The character at at, with the mark that follows it when the two make one.
template <typename Decode>
char32_t NextComposed(std::string_view text, size_t& at, Decode decode) {
  const char32_t c = decode(at);
  if (at >= text.size()) return c;
  size_t after = at;
  const char32_t both = Composed(c, decode(after));
  if (!both) return c;
  at = after;
  return both;
}

}  // namespace

unsigned char FoldUpper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
  }
}

unsigned char FoldLower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

char16_t UnicodeFrom1252(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80]) return kHigh[c - 0x80];
  return c;
}

std::string Utf8From1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) AppendUtf8(out, UnicodeFrom1252(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8To1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    // Plain ASCII, most of any text, is copied a run at a time.
    size_t ascii = i;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    // The run's last letter may take the mark that follows it.
    if (ascii < utf8.size() && ascii > i) --ascii;
    out += utf8.substr(i, ascii - i);
    i = ascii;
    if (i == utf8.size()) break;
    char byte = '?';
    CharacterTo1252(NextUtf8(utf8, i), byte);
    out += byte;
  }
  return out;
}

bool CharacterTo1252(char32_t c, char& byte) {
  byte = ByteFor(c);
  return byte != '?' || c == '?';
}

char Composed1252(char letter, char32_t mark) {
  const char32_t both = Composed(UnicodeFrom1252(static_cast<unsigned char>(letter)), mark);
  return both ? ByteFor(both) : 0;
}

char32_t NextUtf8(std::string_view text, size_t& at) {
  return NextComposed(text, at, [text](size_t& from) { return DecodeUtf8(text, from); });
}

char32_t NextUtf16(std::string_view bytes, size_t& at, bool bigEndian) {
  return NextComposed(bytes, at, [bytes, bigEndian](size_t& from) { return DecodeUtf16(bytes, from, bigEndian); });
}

namespace {

char32_t DecodeUtf8(std::string_view text, size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // The range of the first continuation byte excludes overlong forms,
  // surrogates and values beyond U+10FFFF.
  int extra = 0;
  char32_t c = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++at;
    return kNotACharacter;
  }
  if (text.size() - at <= static_cast<size_t>(extra)) {
    ++at;
    return kNotACharacter;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
    if (next < low || next > high) {
      ++at;
      return kNotACharacter;
    }
    low = 0x80;
    high = 0xBF;
    c = (c << 6) | (next & 0x3F);
  }
  at += static_cast<size_t>(extra) + 1;
  return c;
}

char32_t DecodeUtf16(std::string_view bytes, size_t& at, bool bigEndian) {
  const auto unit = [&](size_t i) -> char32_t {
    const unsigned char a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  if (bytes.size() - at < 2) {
    at = bytes.size();
    return kNotACharacter;
  }
  const char32_t first = unit(at);
  at += 2;
  if (first < 0xD800 || first > 0xDFFF) return first;
  if (first <= 0xDBFF && bytes.size() - at >= 2) {
    const char32_t second = unit(at);
    if (second >= 0xDC00 && second <= 0xDFFF) {
      at += 2;
      return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
  }
  return kNotACharacter;
}

}  // namespace
