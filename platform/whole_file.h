// A whole file read into memory, straight through the descriptor: without
// the C++ streams, whose first use sets up the standard library's locales
// (some 400 KB of its code) in a program that never needs them.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

// False when the file cannot be opened or read to its end (errno tells why),
// when it is no plain file (OpenPlainFile of platform/files.h: a pipe or a
// device is never waited on), or when it holds more than largest bytes or
// more than fits in memory (errno EFBIG): no room is made for more than
// that, however large the file.
bool ReadWholeFile(const char* path, std::string& bytes, size_t largest);
// The most bytes a file read whole into memory may have on this computer:
// half its memory, so that the read fits beside the program's own.
size_t MemoryForWholeFile();
// Reads until count bytes are in or the file ends, going on after
// interruptions and short reads: the bytes read, -1 on an error (errno).
ssize_t ReadUpTo(int fd, char* into, size_t count);
// True when the file holds exactly these bytes: its size is checked first and
// its content compared piece by piece, without holding it in memory.
bool FileHoldsExactly(const char* path, std::string_view bytes);

// A file's first bytes mapped read-only, for a look at a table without
// keeping it: a page comes from the page cache only when it is touched and is
// never copied into memory of our own. Empty (Bytes() null) when the file
// cannot be opened or is shorter. The file must not be cut short while the
// view is open: a read past its new end would stop the program.
class CFileView {
 public:
  CFileView(const char* path, size_t bytes);
  ~CFileView();
  CFileView(const CFileView&) = delete;
  CFileView& operator=(const CFileView&) = delete;

  const void* Bytes() const { return bytes_; }

 private:
  void* bytes_ = nullptr;
  size_t size_ = 0;
};
