/*
 * Implements the string's formatting, slicing, searching, editing and case folding on one
 * std::string member. Slices and spans return new strings, while the edits work in place and
 * return either the string itself, for chaining, or a count or length. Slices and insertions clamp
 * their positions, so out-of-range values shorten the result instead of failing. Direct writing is
 * a two-step matter: GetBuffer enlarges the string, and ReleaseBuffer must then set its true
 * length.
 */
#include "platform/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"

namespace {

// strchr also finds the terminator, so without the first test a null byte in the text would count
// as a member of every set. The set itself must not be null.
bool InSet(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Formats twice, once to measure and once to write. The string is overwritten between the passes,
// so no argument may point into this same string.
void CString::FormatRaw(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list copy;
  // A va_list cannot be read twice, so the measuring pass uses up a copy and leaves ap for the
  // second.
  va_copy(copy, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // A negative count reports a formatting error; the string is then left empty.
  if (n < 0) {
    s_.clear();
  } else {
    // vsnprintf needs room for its terminator. For "%d" with 42, n is 2, three bytes are reserved,
    // and the final resize drops the null.
    s_.assign(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(s_.data(), s_.size(), fmt, ap);
    s_.resize(static_cast<size_t>(n));
  }
  va_end(ap);
}

CString CString::Left(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(s_.substr(0, static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // The first index is already clamped, so the difference cannot be negative. On "abcde", Mid(3,
  // 10) becomes a count of 2 and returns "de".
  count = std::clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<size_t>(n)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  auto p = s_.find(c, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
  // A start equal to the length is allowed here, unlike in the character search, because an empty
  // substring can match at the very end.
  if (start < 0 || start > GetLength() || !sub) return -1;
  auto p = s_.find(sub, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  auto p = s_.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* set) const {
  auto p = s_.find_first_of(set);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char c) {
  size_t i = 0;
  while (i < s_.size() && s_[i] == c) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(const char* set) {
  size_t i = 0;
  while (i < s_.size() && InSet(set, s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && IsSpace(s_.back())) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(char c) {
  while (!s_.empty() && s_.back() == c) s_.pop_back();
  return *this;
}

CString& CString::TrimRight(const char* set) {
  while (!s_.empty() && InSet(set, s_.back())) s_.pop_back();
  return *this;
}

// Cutting the tail first leaves fewer bytes to shift when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::MakeUpper() {
  // The cast to unsigned char hands the fold values from 0 to 255; accented letters would
  // otherwise be negative where char is signed.
  for (char& c : s_) c = static_cast<char>(FoldUpper1252(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : s_) c = static_cast<char>(FoldLower1252(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

// Null compares as an empty string. The comparison ends at the first null byte, even if the string
// continues after it.
int CString::Compare(const char* other) const { return std::strcmp(s_.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const { return CompareNoCase1252(s_.c_str(), other ? other : ""); }

int CString::Replace(char from, char to) {
  int n = 0;
  for (char& c : s_) {
    if (c == from) { c = to; ++n; }
  }
  return n;
}

int CString::Replace(const char* from, const char* to) {
  // An empty pattern would match at the same position forever, since pos would not advance.
  if (!from || !*from) return 0;
  std::string f(from), t(to ? to : "");
  int n = 0;
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t hit = s_.find(f, pos);
    if (hit == std::string::npos) break;
    out.append(s_, pos, hit - pos);
    out += t;
    // The search resumes after the match in the old text, so inserted text is never searched
    // again. Replacing "aa" with "b" in "aaa" gives "ba" and returns 1.
    pos = hit + f.size();
    ++n;
  }
  if (n) {
    out.append(s_, pos, std::string::npos);
    s_.swap(out);
  }
  return n;
}

int CString::Remove(char c) {
  auto old = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
  return static_cast<int>(old - s_.size());
}

int CString::Insert(int index, char c) {
  index = std::clamp(index, 0, GetLength());
  s_.insert(s_.begin() + index, c);
  return GetLength();
}

int CString::Insert(int index, const char* text) {
  index = std::clamp(index, 0, GetLength());
  s_.insert(static_cast<size_t>(index), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // erase stops at the end of the string by itself, so a count that is too large just removes the
  // rest.
  if (index < GetLength() && count > 0) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString CString::SpanIncluding(const char* set) const {
  size_t i = 0;
  while (i < s_.size() && InSet(set, s_[i])) ++i;
  return CString(s_.substr(0, i));
}

CString CString::SpanExcluding(const char* set) const {
  size_t i = 0;
  while (i < s_.size() && !InSet(set, s_[i])) ++i;
  return CString(s_.substr(0, i));
}

char* CString::GetBuffer(int minLength) {
  size_t len = s_.size();
  // Only grows, never shrinks. Until ReleaseBuffer is called, GetLength reports the enlarged size,
  // padding included.
  if (minLength > 0 && static_cast<size_t>(minLength) > len) s_.resize(static_cast<size_t>(minLength), '\0');
  return s_.data();
}

char* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(length > 0 ? length : 0), '\0');
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(s_.c_str()));
  // The minimum prevents growth: a length beyond the buffer leaves the size unchanged.
  s_.resize(std::min(static_cast<size_t>(newLength), s_.size()));
}

int CompareNoCase1252(const char* a, const char* b) {
  // The largest size_t serves as "no limit", so the terminating null ends the comparison.
  return CompareNoCase1252(a, b, static_cast<size_t>(-1));
}

int CompareNoCase1252(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // Equal bytes fold alike; only where they differ is folding needed.
    if (a[i] == b[i]) {
      if (a[i] == 0) return 0;
      continue;
    }
    int ca = FoldLower1252(static_cast<unsigned char>(a[i]));
    int cb = FoldLower1252(static_cast<unsigned char>(b[i]));
    // The order is that of the folded byte values, not of a language's alphabet.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  // The first n bytes matched. "Abc" and "abD" are equal for n = 2, but for n = 3 the result is
  // -1.
  return 0;
}
