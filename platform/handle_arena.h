// Memory for objects whose address is their handle (windows, menus, GDI
// objects). No address is ever given out twice, so a handle kept after its
// object was destroyed never names a later object: IsWindow, IsMenu and
// IsGdiObject stay false for it and nothing meant for it reaches another.
#pragma once
#include <cstddef>

class CHandleArena {
public:
  explicit CHandleArena(std::size_t objectSize);
  CHandleArena(const CHandleArena&) = delete;
  CHandleArena& operator=(const CHandleArena&) = delete;
  void* Allocate(std::size_t size);
  // The memory of a block whose objects are all gone goes back to the system;
  // its addresses stay reserved.
  void Release(void* p);

private:
  struct Chunk;
  std::size_t slot_;
  Chunk* chunks_ = nullptr;
};

// operator new/delete of a handle type: one arena per type.
#define QV_HANDLE_ALLOCATION(Type)                                                      \
  static CHandleArena& Arena() {                                                        \
    static auto* arena = new CHandleArena(sizeof(Type));                                \
    return *arena;                                                                      \
  }                                                                                     \
  static void* operator new(std::size_t n) { return Arena().Allocate(n); }              \
  static void operator delete(void* p) { Arena().Release(p); }
