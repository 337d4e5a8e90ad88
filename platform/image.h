// Pictures in the common formats (BMP, GIF, JPEG, PNG) as plain values:
// loaded from files or memory, resampled smoothly, saved, and handed to the
// drawing code as 32-bit pixels. The toolkit that decodes them stays behind
// this header.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/wintypes.h"

// The largest picture file that is read: the toolkit decodes no picture of
// more than 256 MB, and no picture file is larger than its pixels (a bitmap
// about as large), so a larger file cannot be shown.
constexpr size_t kLargestPictureFile = size_t{256} << 20;

class CImage {
public:
  CImage() = default;
  // Pixels 0xAARRGGBB, top row first, width x height of them.
  CImage(int width, int height, std::vector<uint32_t> pixels);

  // The format is recognised from the contents; false (and no picture) when
  // the file is missing, unreadable, not a picture or larger than
  // kLargestPictureFile (errno EFBIG, nothing read). Transparent parts are
  // laid on white.
  bool Load(const char* path);
  bool LoadFromMemory(const void* data, size_t size);
  // Writes 24-bit colour in the format of the path's extension (bmp, jpg,
  // jpeg, png); an existing file is replaced only by a complete one.
  bool Save(const char* path) const;
  void Release();

  bool IsNull() const { return width_ <= 0 || height_ <= 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  CSize Size() const { return CSize(width_, height_); }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

  // An opaque copy smoothly resampled to the size; null for an empty size.
  CImage Resampled(int width, int height) const;

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

// The pixel size of a picture file without decoding its pixels; false when
// it cannot be read or has no area.
bool ReadImageSize(const char* path, CSize& size);
