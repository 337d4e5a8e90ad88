#include "platform/handle_arena.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_LEAK_CHECKED 1
#endif
#endif
#ifdef QV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Address space is reserved a chunk at a time and never unmapped; memory is
// taken a block at a time as the chunk fills.
constexpr std::size_t kChunkBytes = std::size_t{1} << 32;
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

std::mutex& Lock() {
  static auto* lock = new std::mutex;
  return *lock;
}

}  // namespace

struct CHandleArena::Chunk {
  char* base = nullptr;
  std::size_t used = 0;
  // Objects alive per block: mapped zeroed, so a page of counts costs memory
  // only once a block it counts is opened.
  std::uint32_t* live = nullptr;
  Chunk* next = nullptr;
};

namespace {

void* Reserve(std::size_t bytes, int protection) {
  void* base = mmap(nullptr, bytes, protection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (base == MAP_FAILED) throw std::bad_alloc();
  return base;
}

}  // namespace

CHandleArena::CHandleArena(std::size_t objectSize)
    : slot_((objectSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t)) {}

void* CHandleArena::Allocate(std::size_t size) {
  if (size > slot_ || slot_ > kBlockBytes) throw std::bad_alloc();
  std::lock_guard<std::mutex> guard(Lock());
  Chunk* c = chunks_;
  if (c) {
    // Objects never straddle two blocks, so a block's count covers all of each.
    std::size_t inBlock = c->used % kBlockBytes;
    if (inBlock + slot_ > kBlockBytes) c->used += kBlockBytes - inBlock;
  }
  if (!c || c->used + slot_ > kChunkBytes) {
    // Reserved without access, so it costs no memory until a block is opened.
    void* base = Reserve(kChunkBytes, PROT_NONE);
#ifdef QV_LEAK_CHECKED
    // The leak checker scans only the heap and the globals: what the objects
    // here hold (menu items, texts) would look leaked without this.
    __lsan_register_root_region(base, kChunkBytes);
#endif
    c = new Chunk;
    c->base = static_cast<char*>(base);
    c->live = static_cast<std::uint32_t*>(
        Reserve(kChunkBytes / kBlockBytes * sizeof(std::uint32_t), PROT_READ | PROT_WRITE));
    c->next = chunks_;
    chunks_ = c;
  }
  std::size_t block = c->used / kBlockBytes;
  if (c->used % kBlockBytes == 0) {
    if (mprotect(c->base + block * kBlockBytes, kBlockBytes, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
    // The block being left may have emptied while it was still being filled;
    // Release kept it then, and nothing would give it back later.
    if (block > 0 && c->live[block - 1] == 0) madvise(c->base + (block - 1) * kBlockBytes, kBlockBytes, MADV_DONTNEED);
  }
  void* p = c->base + c->used;
  ++c->live[block];
  c->used += slot_;
  return p;
}

void CHandleArena::Release(void* p) {
  if (!p) return;
  std::lock_guard<std::mutex> guard(Lock());
  char* at = static_cast<char*>(p);
  for (Chunk* c = chunks_; c; c = c->next) {
    if (at < c->base || at >= c->base + kChunkBytes) continue;
    std::size_t block = static_cast<std::size_t>(at - c->base) / kBlockBytes;
    bool current = c == chunks_ && block == c->used / kBlockBytes;
    if (--c->live[block] == 0 && !current)
      madvise(c->base + block * kBlockBytes, kBlockBytes, MADV_DONTNEED);
    return;
  }
}
