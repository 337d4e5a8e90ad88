/*
 * Turns a resource number, an embedded resource's name or a file path into a bitmap, then
 * recolours and resizes that bitmap in place before handing it to the caller. The order matters:
 * the corner colour is taken first, then the greys are mapped, then the transparent colour is
 * replaced, and the size is changed last.
 */
#include <cstdint>
#include <string>

#include "platform/gdiobj.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/whole_file.h"

namespace {

// COLORREF keeps red in its lowest byte, the pixels keep blue there: 0x00030201 becomes
// 0x00010203.
uint32_t Pixel(COLORREF c) { return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

HBITMAP ReadBitmap(const char* name, UINT flags) {
  uintptr_t value = reinterpret_cast<uintptr_t>(name);
  // A value up to 0xFFFF is a resource number carried in the pointer itself and must not be read
  // as a string.
  if (value <= 0xFFFF) return LoadBitmapResource(static_cast<UINT>(value));
  if (!(flags & LR_LOADFROMFILE)) {
    const EmbeddedResource* r = FindResource(name);
    return r ? ReadBitmapFile(r->data.data(), r->data.size()) : nullptr;
  }
  std::string bytes;
  return ReadWholeFile(name, bytes, kLargestPictureFile) ? ReadBitmapFile(bytes.data(), bytes.size()) : nullptr;
}

// The nearest source pixel for each target pixel.
void Resize(GdiObject& bitmap, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  // The division rounds down, so the source index stays inside the bitmap: from width 4 to 2, x =
  // 1 reads column 1 * 4 / 2 = 2.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] =
          bitmap.pixels[static_cast<size_t>(y * bitmap.height / height) * bitmap.width + x * bitmap.width / width];
  bitmap.pixels = std::move(pixels);
  bitmap.width = width;
  bitmap.height = height;
}

}  // namespace

HGDIOBJ LoadImage(HINSTANCE, const char* name, UINT type, int cx, int cy, UINT flags) {
  if (type != IMAGE_BITMAP || !name) return nullptr;
  HBITMAP bitmap = ReadBitmap(name, flags);
  if (!bitmap) return nullptr;
  // The pixel that stands for "transparent" is read before any colour changes.
  uint32_t corner = bitmap->pixels.empty() ? 0 : bitmap->pixels[0];
  if (flags & LR_LOADMAP3DCOLORS) {
    const struct { uint32_t grey; int index; } greys[] = {
        {0x808080, COLOR_3DSHADOW}, {0xC0C0C0, COLOR_3DFACE}, {0xDFDFDF, COLOR_3DLIGHT}};
    for (uint32_t& p : bitmap->pixels)
      for (const auto& g : greys)
        if (p == g.grey) {
          p = Pixel(GetSysColor(g.index));
          // Without this a new colour that equals a later grey of the table would be mapped a
          // second time.
          break;
        }
  }
  if (flags & LR_LOADTRANSPARENT) {
    uint32_t background = Pixel(GetSysColor((flags & LR_LOADMAP3DCOLORS) ? COLOR_3DFACE : COLOR_WINDOW));
    for (uint32_t& p : bitmap->pixels)
      if (p == corner) p = background;
  }
  // A zero or negative cx or cy keeps the bitmap's own size in that direction.
  int width = cx > 0 ? cx : bitmap->width, height = cy > 0 ? cy : bitmap->height;
  if (width != bitmap->width || height != bitmap->height) Resize(*bitmap, width, height);
  return bitmap;
}
