#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/handle_arena.h"

namespace {

// Whether the memory page holding p is in memory.
bool Resident(void* p) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) / page * page);
  unsigned char state = 0;
  return mincore(start, page, &state) == 0 && (state & 1);
}

// Objects made and freed one after another, as a report makes a font per field.
void MakeAndFree(CHandleArena& arena, int count) {
  for (int i = 0; i < count; ++i) {
    void* p = arena.Allocate(160);
    std::memset(p, 1, 160);
    arena.Release(p);
  }
}

TEST(HandleArena, ABlockThatEmptiedWhileBeingFilledGoesBackWhenLeft) {
  CHandleArena arena(160);
  void* first = arena.Allocate(160);
  std::memset(first, 1, 160);
  arena.Release(first);
  EXPECT_TRUE(Resident(first));  // still the block being filled
  MakeAndFree(arena, 2 * 65536 / 160);
  EXPECT_FALSE(Resident(first));
}

TEST(HandleArena, ABlockWithALiveObjectStays) {
  CHandleArena arena(160);
  void* kept = arena.Allocate(160);
  std::memset(kept, 1, 160);
  MakeAndFree(arena, 2 * 65536 / 160);
  EXPECT_TRUE(Resident(kept));
  arena.Release(kept);
  EXPECT_FALSE(Resident(kept));
}

}  // namespace
