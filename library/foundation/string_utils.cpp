/*
 * Tests characters, edits texts and searches tables of fixed-width entries. The table functions
 * read through Entry, which turns an index into a view no longer than the entry, and the character
 * tests rest on InString. ConvertChars and ConvertSubString change the caller's buffer, while
 * FilterString and RemoveChars return a new string.
 */
#include "library/foundation/string_utils.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

const char kDigits[] = "0123456789";
const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Entry i of a table; an entry that fills its whole width ends there.
std::string_view Entry(const void* table, int size, int i) {
  const char* p = static_cast<const char*>(table) + static_cast<size_t>(i) * static_cast<size_t>(size);
  return std::string_view(p, strnlen(p, static_cast<size_t>(size)));
}

int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int CompareRight(const char* a, const char* b, bool noCase) {
  size_t la = std::strlen(a), lb = std::strlen(b);
  size_t n = la < lb ? la : lb;
  // Both pointers move to the last n characters: "report.txt" and ".txt" give n = 4 and compare
  // ".txt" with ".txt", so 0.
  const char* ta = a + la - n;
  const char* tb = b + lb - n;
  return Sign(noCase ? CompareNoCase1252(ta, tb, n) : std::strncmp(ta, tb, n));
}

}  // namespace

bool InString(char c, CString list, bool digits, bool letters) {
  // strchr also finds the terminator of its set, so a zero character would otherwise pass as a
  // digit or letter.
  if (c == '\0')
    return false;
  return list.Find(c) >= 0 || (digits && std::strchr(kDigits, c)) || (letters && std::strchr(kLetters, c));
}

bool AllInList(CString text, const char* list, bool digits, bool letters) {
  CString set(list);
  for (char c : text.str())
    if (!InString(c, set, digits, letters))
      return false;
  return true;
}

bool AllAlpha(CString text) { return AllInList(text, "", false, true); }

bool AllDigits(CString text, bool allowMinus) { return AllInList(text, allowMinus ? "-" : "", true, false); }

int GetPos(char c, const char* buffer) {
  const char* p = std::strchr(buffer, c);
  return p && c != '\0' ? static_cast<int>(p - buffer) : -1;
}

int GetCharCount(const char* text, const char* set) {
  int n = 0;
  for (const char* p = text; *p; ++p)
    if (std::strchr(set, *p))
      ++n;
  return n;
}

void ConvertChars(char* text, const char* from, const char* to) {
  size_t toLength = to ? std::strlen(to) : 0;
  for (char* p = text; *p; ++p) {
    const char* hit = std::strchr(from, *p);
    if (!hit)
      continue;
    size_t at = static_cast<size_t>(hit - from);
    // With from "xyz" and to "ab", y becomes b, but z has no partner and ends the text.
    if (at >= toLength) {
      *p = '\0';
      return;
    }
    *p = to[at];
  }
}

void ConvertSubString(char* text, const char* find, const char* replacement) {
  size_t findLength = std::strlen(find);
  // An empty find would match at each place without moving p on, and the loop would not end.
  if (findLength == 0)
    return;
  std::string out;
  for (const char* p = text; *p;) {
    if (std::strncmp(p, find, findLength) == 0) {
      out += replacement;
      p += findLength;
    } else {
      out += *p++;
    }
  }
  // The buffer must have room for the longer result: "aa" with "a" replaced by "bcd" needs 7
  // bytes.
  std::memcpy(text, out.c_str(), out.size() + 1);
}

CString FilterString(CString text, CString set, bool keep) {
  CString out;
  for (char c : text.str())
    if ((set.Find(c) >= 0) == keep)
      out += c;
  return out;
}

CString RemoveChars(CString text, const char* trailing, const char* leading) {
  const std::string& s = text.str();
  size_t first = leading ? s.find_first_not_of(leading) : 0;
  if (first == std::string::npos)
    return CString();
  // For an empty text size() - 1 wraps round to npos, which the next test catches.
  size_t last = trailing ? s.find_last_not_of(trailing) : s.size() - 1;
  if (last == std::string::npos || last < first)
    return CString();
  return CString(s.substr(first, last - first + 1));
}

bool FindEmpty(const void* table, int size, int count, int& index) {
  for (int i = 0; i < count; ++i)
    if (Entry(table, size, i).empty()) {
      index = i;
      return true;
    }
  // index keeps its old value here, whereas FindStringIndex sets it to -1.
  return false;
}

bool FindStringIndex(CString text, const void* table, int size, int count, int& index,
                     const int* values, int value) {
  for (int i = 0; i < count; ++i)
    if (Entry(table, size, i) == text.str() && (!values || values[i] == value)) {
      index = i;
      return true;
    }
  index = -1;
  return false;
}

int GetStringCount(const void* table, int size, int last, int first) {
  int n = 0;
  // last is included, and an empty entry ends the count: "a", "b", "", "c" from 0 gives 2.
  for (int i = first; i <= last && !Entry(table, size, i).empty(); ++i)
    ++n;
  return n;
}

int StringIndex(int count, const void* table, int size, const char* text, int fallback) {
  std::string_view wanted(text);
  for (int i = 0; i < count; ++i) {
    std::string_view entry = Entry(table, size, i);
    // The lengths must agree first, or the entry "Bob" would match the text "Bobby" on its three
    // characters.
    if (entry.size() == wanted.size() && CompareNoCase1252(entry.data(), text, entry.size()) == 0)
      return i;
  }
  return fallback;
}

int strcmpr(const char* a, const char* b) { return CompareRight(a, b, false); }

int stricmpr(const char* a, const char* b) { return CompareRight(a, b, true); }
