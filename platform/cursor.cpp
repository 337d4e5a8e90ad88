/*
 * Decodes embedded cursor files into shared cursor objects and keeps track of the one shown. A
 * load looks in the map by resource id first; only a file that decodes is stored there, so a
 * failed id is searched for again on the next call. The hot spot lives in the map beside the
 * handle, which is why CursorHotSpot searches by handle and gives a default point for a cursor not
 * loaded here.
 */
#include "platform/cursor.h"

#include <cstring>
#include <map>

#include "platform/resources.h"

namespace {

struct LoadedCursor {
  HCURSOR handle = nullptr;
  CPoint hotSpot;
};

std::map<UINT, LoadedCursor>& Loaded() {
  static std::map<UINT, LoadedCursor> loaded;
  return loaded;
}

HCURSOR shown = nullptr;

uint32_t Read32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The first picture of a cursor file: directory, entry with the hot spot,
// then a bitmap of twice the height (32-bit colours bottom up, then the mask).
bool ReadCursorFile(std::string_view data, LoadedCursor& out) {
  auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  // 22 bytes cover the 6-byte directory and its first 16-byte entry; type 2 means cursor.
  if (data.size() < 22 || Read16(bytes + 2) != 2 || Read16(bytes + 4) < 1) return false;
  uint32_t offset = Read32(bytes + 18);
  // Comparing offset first keeps the unsigned subtraction from wrapping.
  if (offset > data.size() || data.size() - offset < 40) return false;
  const unsigned char* header = bytes + offset;
  int32_t width = static_cast<int32_t>(Read32(header + 4));
  // A 32-row picture is stored with height 64, picture plus mask.
  int32_t height = static_cast<int32_t>(Read32(header + 8)) / 2;
  if (Read16(header + 14) != 32 || width <= 0 || width > 256 || height <= 0 || height > 256) return false;
  size_t pixelBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  uint32_t headerSize = Read32(header);
  if (headerSize > data.size() - offset || data.size() - offset - headerSize < pixelBytes) return false;
  HCURSOR h = CreateGdiObject(GdiKind::Cursor);
  h->width = width;
  h->height = height;
  h->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const unsigned char* rows = header + headerSize;
  // Rows are turned over: with height 32, file row 0 lands in picture row 31.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      h->pixels[static_cast<size_t>((height - 1 - y) * width + x)] = Read32(rows + (static_cast<size_t>(y) * width + x) * 4);
  h->stock = true;
  out.handle = h;
  out.hotSpot = CPoint(Read16(bytes + 10), Read16(bytes + 12));
  return true;
}

}  // namespace

HCURSOR LoadCursorResource(UINT id) {
  auto it = Loaded().find(id);
  if (it != Loaded().end()) return it->second.handle;
  char name[32];
  std::snprintf(name, sizeof name, "cursors/%u.cur", id);
  LoadedCursor cursor;
  const EmbeddedResource* r = FindResource(name);
  if (!r || !ReadCursorFile(r->data, cursor)) return nullptr;
  cursor.handle->resourceId = id;
  Loaded()[id] = cursor;
  return cursor.handle;
}

CPoint CursorHotSpot(HCURSOR cursor) {
  for (const auto& [id, loaded] : Loaded())
    if (loaded.handle == cursor) return loaded.hotSpot;
  return CPoint();
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR before = shown;
  shown = cursor;
  return before;
}

HCURSOR GetCursor() { return shown; }
