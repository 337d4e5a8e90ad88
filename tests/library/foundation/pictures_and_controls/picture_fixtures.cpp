/*
 * Builds small picture files in memory and writes them to disk for the tests. BitmapFile appends
 * headers, an optional colour table and the pixel rows to one string, using Put16 and Put32 to
 * store numbers low byte first whatever the host's own order. WhiteBitmap is a 1-bit case of it,
 * TinyGif returns fixed bytes, and WriteFixture puts any such string on disk.
 */
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace

std::string BitmapFile(int width, int height, int bitsPerPixel, const std::function<uint32_t(int, int)>& colour) {
  int entries = bitsPerPixel == 1 ? 2 : 0;
  // Bitmap rows are padded to a multiple of four bytes: 2 pixels of 24 bits need 6 bytes and take
  // (48 + 31) / 32 * 4 = 8.
  int rowBytes = (bitsPerPixel * width + 31) / 32 * 4;
  std::string s = "BM";
  // The two headers take 14 + 40 = 54 bytes and each colour table entry 4. An 8 x 8 bitmap of 1
  // bit is 54 + 8 + 32 = 94 bytes long.
  Put32(s, static_cast<uint32_t>(54 + 4 * entries + rowBytes * height));
  Put32(s, 0);
  Put32(s, static_cast<uint32_t>(54 + 4 * entries));
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(width));
  Put32(s, static_cast<uint32_t>(height));
  Put16(s, 1);
  Put16(s, static_cast<uint32_t>(bitsPerPixel));
  for (int i = 0; i < 6; ++i) Put32(s, 0);  // compression, image size, resolution, colours used, important
  if (entries) {
    Put32(s, 0x000000);
    Put32(s, 0xFFFFFF);
  }
  // A positive height in the header means that the bottom row is stored first, hence the downward
  // count.
  for (int y = height - 1; y >= 0; --y) {
    std::string row(static_cast<size_t>(rowBytes), '\0');
    for (int x = 0; x < width; ++x) {
      uint32_t c = colour(x, y);
      if (bitsPerPixel == 1) {
        // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x80 >> 2 = 0x20 in byte
        // 1.
        if (c) row[static_cast<size_t>(x / 8)] = static_cast<char>(row[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
      } else {
        // Bitmaps store blue first, then green and red.
        row[static_cast<size_t>(3 * x)] = static_cast<char>(c & 0xFF);
        row[static_cast<size_t>(3 * x + 1)] = static_cast<char>((c >> 8) & 0xFF);
        row[static_cast<size_t>(3 * x + 2)] = static_cast<char>((c >> 16) & 0xFF);
      }
    }
    s += row;
  }
  return s;
}

std::string WhiteBitmap(int width, int height) {
  return BitmapFile(width, height, 1, [](int, int) { return 0xFFFFFFu; });
}

std::string TinyGif(bool transparent) {
  static const unsigned char bytes[] = {
      'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,  // screen, 2-colour table
      0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                                      // red, blue
      0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,              // image 1 x 1
      0x02, 0x02, 0x44, 0x01, 0x00,                                            // LZW data
      0x3B};
  // The length is passed because the data holds zero bytes, where a plain C string would end. The
  // screen header takes 13 bytes and the colour table 6, so an insertion at 19 falls just before
  // the image.
  std::string gif(reinterpret_cast<const char*>(bytes), sizeof bytes);
  // A graphic control block before the image makes colour 0 transparent.
  if (transparent) gif.insert(19, std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
  return gif;
}

void WriteFixture(const char* path, const std::string& bytes) {
  CreateFolder(PathFolder(path));
  WriteBytes(path, bytes);
}
