/*
 * Reads, compares and maps files through bare descriptors from OpenPlainFile. ReadUpTo hides
 * interruptions and short reads, so a count below the one asked for means the end of the file. A
 * size from fstat only refuses early or reserves room when reading; the bytes that really arrive
 * decide the result.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/files.h"

ssize_t ReadUpTo(int fd, char* into, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, into + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // An error discards the count of bytes already placed in the buffer.
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool ReadWholeFile(const char* path, std::string& bytes, size_t largest) {
  bytes.clear();
  largest = std::min(largest, MemoryForWholeFile());
  const int fd = OpenPlainFile(path);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    if (static_cast<uintmax_t>(st.st_size) > largest) {
      ::close(fd);
      errno = EFBIG;
      return false;
    }
    bytes.reserve(static_cast<size_t>(st.st_size));
  }
  char buffer[16384];
  ssize_t n = 0;
  bool tooLarge = false;
  // A file that grows while it is read is held to the bound all the same.
  while (!tooLarge && (n = ReadUpTo(fd, buffer, sizeof buffer)) > 0) {
    // The text never exceeds the bound, so this subtraction cannot wrap. With a bound of 20000 and
    // 16384 bytes held, 3616 are left and a piece of 4000 is refused.
    tooLarge = static_cast<size_t>(n) > largest - bytes.size();
    if (!tooLarge) bytes.append(buffer, static_cast<size_t>(n));
  }
  // Closing may overwrite errno, so it is kept and put back.
  const int error = tooLarge ? EFBIG : errno;
  ::close(fd);
  // Swapping gives the memory back; clear() would keep the capacity.
  if (tooLarge) std::string().swap(bytes);
  errno = error;
  return !tooLarge && n == 0;
}

size_t MemoryForWholeFile() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return SIZE_MAX / 2;
  return static_cast<size_t>(pages) / 2 * static_cast<size_t>(pageSize);
}

bool FileHoldsExactly(const char* path, std::string_view bytes) {
  const int fd = OpenPlainFile(path);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == bytes.size();
  char buffer[16384];
  size_t done = 0;
  // Reading one byte past the expected end shows a file that grew since its size was taken.
  for (bool end = false; same && !end;) {
    // For 16384 expected bytes, the first read fills the buffer and the second asks for one byte;
    // getting none proves the end.
    const size_t want = std::min(sizeof buffer, bytes.size() - done + 1);
    const ssize_t n = ReadUpTo(fd, buffer, want);
    end = n >= 0 && static_cast<size_t>(n) < want;
    same = n >= 0 && static_cast<size_t>(n) <= bytes.size() - done &&
           (n == 0 || std::memcmp(buffer, bytes.data() + done, static_cast<size_t>(n)) == 0);
    if (same) done += static_cast<size_t>(n);
  }
  ::close(fd);
  return same && done == bytes.size();
}

CFileView::CFileView(const char* path, size_t bytes) {
  const int fd = OpenPlainFile(path);
  if (fd < 0) return;
  struct stat st {};
  // mmap refuses a length of zero.
  if (bytes > 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) >= bytes) {
    void* at = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      // The mapping outlives the descriptor, which is closed below.
      bytes_ = at;
      size_ = bytes;
    }
  }
  ::close(fd);
}

CFileView::~CFileView() {
  if (bytes_) ::munmap(bytes_, size_);
}
