/*
 * Asks the Linux kernel, through /proc/self/maps and /proc/self/pagemap, which pages of a range
 * hold no memory yet. The mapping is checked first, because a page that is neither present nor
 * swapped is known to be zero-filled only when no file or sharing stands behind it. A failure at
 * any step leaves the answer false for the whole range.
 */
#include "platform/untouched_pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint64_t kPresent = uint64_t{1} << 63;
constexpr uint64_t kSwapped = uint64_t{1} << 62;

// Whether [from, to) lies in one private anonymous mapping: no file (inode
// 0) and not shared, as the process's map lists it.
bool InPrivateAnonymousMemory(uintptr_t from, uintptr_t to) {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return false;
  bool found = false;
  char line[512];
  while (!found && std::fgets(line, sizeof line, maps)) {
    uintptr_t start = 0, end = 0;
    char perms[8] = {};
    unsigned long long offset = 0, inode = 0;
    char device[16] = {};
    if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %7s %llx %15s %llu", &start, &end, perms, &offset, device,
                    &inode) != 6)
      continue;
    // The range's start picks the mapping; a range running past that mapping's end is refused,
    // even when another mapping adjoins it.
    if (from < start || from >= end) continue;
    found = true;
    if (to > end || inode != 0 || perms[3] != 'p') {
      std::fclose(maps);
      return false;
    }
  }
  std::fclose(maps);
  return found;
}

}  // namespace

size_t PageBytes() {
  static const auto bytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return bytes;
}

std::vector<bool> UntouchedPages(const void* from, size_t pages) {
  std::vector<bool> untouched(pages, false);
  const auto start = reinterpret_cast<uintptr_t>(from);
  if (pages == 0 || start % PageBytes() != 0 || !InPrivateAnonymousMemory(start, start + pages * PageBytes()))
    return untouched;
  const int map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (map < 0) return untouched;
  std::vector<uint64_t> entries(pages);
  const size_t bytes = pages * sizeof(uint64_t);
  // The page map holds one 64-bit entry per virtual page: with 4096-byte pages, address 0x10000 is
  // page 16, whose entry starts at byte 128.
  const auto offset = static_cast<off_t>(start / PageBytes() * sizeof(uint64_t));
  const bool read = ::pread(map, entries.data(), bytes, offset) == static_cast<ssize_t>(bytes);
  ::close(map);
  if (!read) return untouched;
  for (size_t i = 0; i < pages; ++i) untouched[i] = (entries[i] & (kPresent | kSwapped)) == 0;
  return untouched;
}
