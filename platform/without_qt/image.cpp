// Pictures in a build without Qt, which holds the decoders: no file format
// is read or written, so loading and saving fail as for an unreadable file;
// pictures made from pixels still resample.
#include "platform/image.h"

#include <algorithm>

CImage::CImage(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<size_t>(width_) * height_) Release();
}

bool CImage::Load(const char*) {
  Release();
  return false;
}

bool CImage::LoadFromMemory(const void*, size_t) {
  Release();
  return false;
}

bool CImage::Save(const char*) const { return false; }

void CImage::Release() {
  width_ = height_ = 0;
  pixels_.clear();
}

// Each new pixel is the average of the source pixels it covers (the nearest
// one when enlarging), made opaque.
CImage CImage::Resampled(int width, int height) const {
  if (IsNull() || width <= 0 || height <= 0) return CImage();
  std::vector<uint32_t> out(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int x0 = x * width_ / width, x1 = std::max(x0 + 1, (x + 1) * width_ / width);
      const int y0 = y * height_ / height, y1 = std::max(y0 + 1, (y + 1) * height_ / height);
      uint64_t sum[3] = {};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 3; ++c) sum[c] += (pixels_[static_cast<size_t>(sy) * width_ + sx] >> (8 * c)) & 0xFF;
      const uint64_t n = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
      out[static_cast<size_t>(y) * width + x] =
          0xFF000000u | static_cast<uint32_t>((sum[2] / n) << 16 | (sum[1] / n) << 8 | sum[0] / n);
    }
  return CImage(width, height, std::move(out));
}

bool ReadImageSize(const char*, CSize&) { return false; }
