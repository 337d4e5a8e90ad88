/*
 * Checks that UntouchedPages marks a page only where private anonymous memory has been neither
 * read nor written since it was mapped or handed back. Each test maps eight pages and compares the
 * answer as a string of marks. The first test's steps build on one another, since even a read
 * changes what the next query finds. The second turns to shared memory, a mapped file and ranges
 * that are misaligned, empty or partly unmapped.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/untouched_pages.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kMappedPages = 8;

// A failed mmap stays in at as MAP_FAILED for the tests to assert on, and the destructor then
// unmaps nothing.
struct FreshMapping {
  explicit FreshMapping(int flags, int fd = -1) {
    at = static_cast<char*>(mmap(nullptr, kMappedPages * PageBytes(), PROT_READ | PROT_WRITE, flags, fd, 0));
  }
  ~FreshMapping() {
    if (at != MAP_FAILED) munmap(at, kMappedPages * PageBytes());
  }
  char* at;
};

std::string UntouchedMarks(const std::vector<bool>& untouched) {
  std::string marks;
  for (bool u : untouched) marks += u ? '.' : '#';
  return marks;
}

TEST(UntouchedPages, OnlyPagesNeverUsedInPrivateAnonymousMemoryCount) {
  FreshMapping fresh(MAP_PRIVATE | MAP_ANONYMOUS);
  ASSERT_NE(fresh.at, MAP_FAILED);
  EXPECT_EQ(UntouchedMarks(UntouchedPages(fresh.at, kMappedPages)), "........");
  fresh.at[2 * PageBytes() + 17] = 1;                               // written
  // Without volatile the compiler could drop this unused read, and page 5 would stay untouched.
  volatile char seen = fresh.at[5 * PageBytes()];                   // read: mapped too
  (void)seen;
  EXPECT_EQ(UntouchedMarks(UntouchedPages(fresh.at, kMappedPages)), "..#..#..");
  // A page handed back is zero-filled again at its next use.
  ASSERT_EQ(madvise(fresh.at + 2 * PageBytes(), PageBytes(), MADV_DONTNEED), 0);
  EXPECT_EQ(UntouchedMarks(UntouchedPages(fresh.at, kMappedPages)), ".....#..");
  // This read touches page 2 again, so it has to come after the marks are compared.
  EXPECT_EQ(fresh.at[2 * PageBytes() + 17], 0);
  // Part of the range only.
  EXPECT_EQ(UntouchedMarks(UntouchedPages(fresh.at + 4 * PageBytes(), 3)), ".#.");
}

TEST(UntouchedPages, NothingIsVouchedForWhereMemoryMayHoldData) {
  FreshMapping anonymous(MAP_PRIVATE | MAP_ANONYMOUS);
  FreshMapping shared(MAP_SHARED | MAP_ANONYMOUS);
  const std::string path = MakeTempFolder("untouched").str() + "/file";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMappedPages * PageBytes())), 0);
  ASSERT_EQ(pwrite(fd, "data", 4, 0), 4);
  FreshMapping file(MAP_PRIVATE, fd);
  // The mapping keeps the file's pages reachable without the descriptor.
  close(fd);
  ASSERT_NE(anonymous.at, MAP_FAILED);
  ASSERT_NE(shared.at, MAP_FAILED);
  ASSERT_NE(file.at, MAP_FAILED);
  const std::string none(kMappedPages, '#');
  EXPECT_EQ(UntouchedMarks(UntouchedPages(shared.at, kMappedPages)), none);
  EXPECT_EQ(UntouchedMarks(UntouchedPages(file.at, kMappedPages)), none);  // its pages hold the file's bytes
  EXPECT_EQ(UntouchedMarks(UntouchedPages(anonymous.at + 1, kMappedPages - 1)), std::string(kMappedPages - 1, '#'));  // not page aligned
  EXPECT_TRUE(UntouchedPages(anonymous.at, 0).empty());
  // A range that runs past its mapping.
  ASSERT_EQ(munmap(anonymous.at + 6 * PageBytes(), 2 * PageBytes()), 0);
  // Pages 0 to 5 are still untouched, but the two unmapped ones turn the whole answer to '#'.
  EXPECT_EQ(UntouchedMarks(UntouchedPages(anonymous.at, kMappedPages)), none);
  EXPECT_EQ(UntouchedMarks(UntouchedPages(anonymous.at, 6)), "......");
  ASSERT_EQ(munmap(anonymous.at, 6 * PageBytes()), 0);
  // Keeps the destructor from unmapping addresses already given back, which a later mapping might
  // have taken.
  anonymous.at = static_cast<char*>(MAP_FAILED);
}

}  // namespace
