// CString: a byte string of Windows-1252 text, with the members the code uses.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "platform/wintypes.h"

// Lengths and indexes count bytes, one per character. The length is stored, so null bytes can lie
// inside the text, but members that work on a C string stop at the first one.
class CString {
public:
  CString() = default;
  CString(const char* s) : s_(s ? s : "") {}
  // Copies exactly n bytes without looking for a terminator, so all n must be readable. A negative
  // n or a null pointer gives an empty string.
  CString(const char* s, int n) : s_(s ? std::string(s, static_cast<size_t>(n > 0 ? n : 0)) : std::string()) {}
  // With the default count a single char converts to a string; a negative count gives an empty
  // one.
  CString(char c, int repeat = 1) : s_(static_cast<size_t>(repeat > 0 ? repeat : 0), c) {}
  CString(std::string s) : s_(std::move(s)) {}
  CString(std::string_view s) : s_(s) {}

  // printf-style; CString arguments may be passed for %s directly.
  template <class... A>
  void Format(const char* fmt, const A&... args) { FormatRaw(fmt, Arg(args)...); }
  // The text is built in a temporary first, so this string may appear among its own arguments,
  // which Format does not allow.
  template <class... A>
  void AppendFormat(const char* fmt, const A&... args) {
    CString t;
    t.Format(fmt, args...);
    s_ += t.s_;
  }

  // The string-table entry (platform/winres.h); false when there is none.
  int LoadString(unsigned int id);
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }

  CString Left(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int n) const;

  // The searches return an index from the start of the string, whatever the start argument, or -1
  // if nothing is found.
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* set) const;

  CString& Trim();
  CString& Trim(char c);
  CString& Trim(const char* set);
  CString& TrimLeft();
  CString& TrimLeft(char c);
  CString& TrimLeft(const char* set);
  CString& TrimRight();
  CString& TrimRight(char c);
  CString& TrimRight(const char* set);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;
  // Collation is plain byte order here and does not follow the locale.
  int Collate(const char* other) const { return Compare(other); }
  int CollateNoCase(const char* other) const { return CompareNoCase(other); }

  int Replace(char from, char to);
  int Replace(const char* from, const char* to);
  int Remove(char c);
  int Insert(int index, char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  CString SpanIncluding(const char* set) const;
  CString SpanExcluding(const char* set) const;

  // The buffer stays valid until the next change of the string.
  char* GetBuffer(int minLength = 0);
  // Sets the length exactly, cutting or padding with null bytes, so ReleaseBuffer is needed only
  // if the text written is shorter.
  char* GetBufferSetLength(int length);
  // With -1 the length is found by looking for the first null, so the writer must have terminated
  // the text; pass the length if it contains null bytes.
  void ReleaseBuffer(int newLength = -1);

  // Indexes are not checked here, unlike in Mid or Insert. Reading at GetLength() gives the null;
  // SetAt must stay below it.
  char GetAt(int i) const { return s_[static_cast<size_t>(i)]; }
  void SetAt(int i, char c) { s_[static_cast<size_t>(i)] = c; }
  char operator[](int i) const { return s_[static_cast<size_t>(i)]; }

  CString& operator=(const char* s) { s_ = s ? s : ""; return *this; }
  CString& operator=(char c) { s_.assign(1, c); return *this; }
  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const char* s) { if (s) s_ += s; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }

  // This implicit conversion lets the string be passed wherever a C string is expected. The
  // pointer is borrowed and becomes invalid when the string changes or is destroyed.
  operator const char*() const { return s_.c_str(); }
  const char* GetString() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
  friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
  friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.s_); }

  // Compares the full stored length, including anything after a null byte, whereas the overloads
  // with a C string stop there.
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
  friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
  // The ordering operators go through Compare, so they use unsigned byte order, in which "Z" comes
  // before "a", and ignore what follows a null byte.
  friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
  friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
  friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
  friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

private:
  template <class T>
  static const T& Arg(const T& v) { return v; }
  // A class object cannot be read by %s, so these overloads pass its character pointer instead.
  // They win over the template for their exact types; other values pass through unchanged. The
  // pointers remain valid because the arguments outlive the call.
  static const char* Arg(const CString& v) { return v.GetString(); }
  static const char* Arg(const std::string& v) { return v.c_str(); }
  // The attribute counts the hidden this as argument 1, so the format is 2 and the values start at
  // 3.
  void FormatRaw(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  std::string s_;
};

// Case-insensitive comparison with the Windows-1252 fold.
int CompareNoCase1252(const char* a, const char* b);
// Compares at most n bytes and stops earlier at a shared terminator. Returns -1, 0 or 1; neither
// pointer may be null.
int CompareNoCase1252(const char* a, const char* b, size_t n);
