// Windows-1252, the code page of the data files, and its meeting with Unicode.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Case folding of one Windows-1252 byte, used by every case-insensitive rule.
unsigned char FoldUpper1252(unsigned char c);
unsigned char FoldLower1252(unsigned char c);

// Conversions at the boundary to the user interface and to file names.
std::string Utf8From1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8To1252(std::string_view utf8);

// What the decoders below give for bytes that start no valid character.
constexpr char32_t kNotACharacter = 0xFFFFFFFF;
// The Windows-1252 byte of one Unicode character; false, with '?', when the
// code page has none (kNotACharacter included).
bool CharacterTo1252(char32_t c, char& byte);
// The Windows-1252 letter that letter and the combining mark that follows it
// make together ('e' and U+0301 give 0xE9); 0 when the code page has none.
char Composed1252(char letter, char32_t mark);
// The decoders below read a letter followed by a combining mark that together
// make one letter Windows-1252 holds ("e" and U+0308) as that letter (U+00EB).
// The UTF-8 character at text[at] (at < text.size()), at moved past it. A
// byte that starts no valid character (a stray or missing continuation, an
// overlong form, a surrogate, beyond U+10FFFF) is kNotACharacter, at moved
// by one.
char32_t NextUtf8(std::string_view text, size_t& at);
// The UTF-16 character at bytes[at] in either byte order, a surrogate pair
// joined, at moved past it; a lone surrogate or an odd last byte is
// kNotACharacter.
char32_t NextUtf16(std::string_view bytes, size_t& at, bool bigEndian);
