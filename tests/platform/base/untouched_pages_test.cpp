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

constexpr size_t kPages = 8;

struct Mapping {
  explicit Mapping(int flags, int fd = -1) {
    at = static_cast<char*>(mmap(nullptr, kPages * PageBytes(), PROT_READ | PROT_WRITE, flags, fd, 0));
  }
  ~Mapping() {
    if (at != MAP_FAILED) munmap(at, kPages * PageBytes());
  }
  char* at;
};

std::string Marks(const std::vector<bool>& untouched) {
  std::string marks;
  for (bool u : untouched) marks += u ? '.' : '#';
  return marks;
}

TEST(UntouchedPages, OnlyPagesNeverUsedInPrivateAnonymousMemoryCount) {
  Mapping fresh(MAP_PRIVATE | MAP_ANONYMOUS);
  ASSERT_NE(fresh.at, MAP_FAILED);
  EXPECT_EQ(Marks(UntouchedPages(fresh.at, kPages)), "........");
  fresh.at[2 * PageBytes() + 17] = 1;                               // written
  volatile char seen = fresh.at[5 * PageBytes()];                   // read: mapped too
  (void)seen;
  EXPECT_EQ(Marks(UntouchedPages(fresh.at, kPages)), "..#..#..");
  // A page handed back is zero-filled again at its next use.
  ASSERT_EQ(madvise(fresh.at + 2 * PageBytes(), PageBytes(), MADV_DONTNEED), 0);
  EXPECT_EQ(Marks(UntouchedPages(fresh.at, kPages)), ".....#..");
  EXPECT_EQ(fresh.at[2 * PageBytes() + 17], 0);
  // Part of the range only.
  EXPECT_EQ(Marks(UntouchedPages(fresh.at + 4 * PageBytes(), 3)), ".#.");
}

TEST(UntouchedPages, NothingIsVouchedForWhereMemoryMayHoldData) {
  Mapping anonymous(MAP_PRIVATE | MAP_ANONYMOUS);
  Mapping shared(MAP_SHARED | MAP_ANONYMOUS);
  const std::string path = MakeTempFolder("untouched").str() + "/file";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kPages * PageBytes())), 0);
  ASSERT_EQ(pwrite(fd, "data", 4, 0), 4);
  Mapping file(MAP_PRIVATE, fd);
  close(fd);
  ASSERT_NE(anonymous.at, MAP_FAILED);
  ASSERT_NE(shared.at, MAP_FAILED);
  ASSERT_NE(file.at, MAP_FAILED);
  const std::string none(kPages, '#');
  EXPECT_EQ(Marks(UntouchedPages(shared.at, kPages)), none);
  EXPECT_EQ(Marks(UntouchedPages(file.at, kPages)), none);  // its pages hold the file's bytes
  EXPECT_EQ(Marks(UntouchedPages(anonymous.at + 1, kPages - 1)), std::string(kPages - 1, '#'));  // not page aligned
  EXPECT_TRUE(UntouchedPages(anonymous.at, 0).empty());
  // A range that runs past its mapping.
  ASSERT_EQ(munmap(anonymous.at + 6 * PageBytes(), 2 * PageBytes()), 0);
  EXPECT_EQ(Marks(UntouchedPages(anonymous.at, kPages)), none);
  EXPECT_EQ(Marks(UntouchedPages(anonymous.at, 6)), "......");
  ASSERT_EQ(munmap(anonymous.at, 6 * PageBytes()), 0);
  anonymous.at = static_cast<char*>(MAP_FAILED);
}

}  // namespace
