// CImage over QImage. File bytes are read and written by the platform's own
// file code, so names reach the disk exactly as the rest of the program
// spells them, and a save replaces the old file only when complete.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/image.h"

namespace {

bool ReadWholeFile(const char* path, QByteArray& bytes) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return false;
  int64_t length = file.GetLength();
  if (length > static_cast<int64_t>(kLargestPictureFile)) {
    errno = EFBIG;
    return false;
  }
  if (length <= 0) return false;
  bytes.resize(static_cast<qsizetype>(length));
  return file.Read(bytes.data(), static_cast<UINT>(length)) == static_cast<UINT>(length);
}

QImage ToQImage(int width, int height, const std::vector<uint32_t>& pixels) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    std::memcpy(image.scanLine(y), pixels.data() + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
  return image;
}

void FromQImage(const QImage& source, int& width, int& height, std::vector<uint32_t>& pixels) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  width = image.width();
  height = image.height();
  pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * width, image.constScanLine(y), static_cast<size_t>(width) * 4);
}

// Transparent parts laid on white, as on paper.
QImage OnWhite(const QImage& source) {
  if (!source.hasAlphaChannel()) return source.convertToFormat(QImage::Format_RGB32);
  QImage opaque(source.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(0, 0, source);
  return opaque;
}

// The writer's name for the extension of path; nullptr when unknown.
const char* WriterFormat(const char* path) {
  const char* dot = std::strrchr(path, '.');
  if (!dot) return nullptr;
  static const char* const formats[][2] = {
      {"bmp", "BMP"}, {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"png", "PNG"}};
  QByteArray ext = QByteArray(dot + 1).toLower();
  for (const auto& format : formats)
    if (ext == format[0]) return format[1];
  return nullptr;
}

uint32_t LittleEndian(const unsigned char* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// A bitmap's header declares its size; the pixels must be in the file before
// any room is made for them (run-length bitmaps may expand, by 255 at most).
// Pictures are files users pick, so the header is not trusted.
bool BitmapFitsItsFile(const unsigned char* p, size_t size) {
  if (size < 2 || p[0] != 'B' || p[1] != 'M') return true;
  if (size < 54) return false;
  const uint64_t offset = LittleEndian(p + 10, 4);
  // The oldest header kind has 16-bit sides and no compression.
  const bool core = LittleEndian(p + 14, 4) == 12;
  const auto width = core ? static_cast<int32_t>(LittleEndian(p + 18, 2)) : static_cast<int32_t>(LittleEndian(p + 18, 4));
  const auto height = core ? static_cast<int32_t>(LittleEndian(p + 20, 2)) : static_cast<int32_t>(LittleEndian(p + 22, 4));
  const uint32_t bits = LittleEndian(p + (core ? 24 : 28), 2), compression = core ? 0 : LittleEndian(p + 30, 4);
  if (width <= 0 || height == 0 || height == INT32_MIN || bits == 0 || bits > 32 || offset > size) return false;
  const uint64_t rows = static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  const uint64_t pixels = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4 * rows;
  const bool runLength = compression == 1 || compression == 2;
  return pixels <= (size - offset) * (runLength ? 255 : 1);
}

}  // namespace

CImage::CImage(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<size_t>(width_) * height_) Release();
}

bool CImage::Load(const char* path) {
  Release();
  QByteArray bytes;
  return ReadWholeFile(path, bytes) && LoadFromMemory(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool CImage::LoadFromMemory(const void* data, size_t size) {
  Release();
  if (!BitmapFitsItsFile(static_cast<const unsigned char*>(data), size)) return false;
  QImage image;
  if (!image.loadFromData(static_cast<const uchar*>(data), static_cast<qsizetype>(size)) || image.isNull())
    return false;
  FromQImage(OnWhite(image), width_, height_, pixels_);
  return true;
}

bool CImage::Save(const char* path) const {
  const char* format = WriterFormat(path);
  if (IsNull() || !format) return false;
  QImage image = ToQImage(width_, height_, pixels_).convertToFormat(QImage::Format_RGB888);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) return false;
  return WriteFileAtomically(path, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void CImage::Release() {
  width_ = height_ = 0;
  pixels_.clear();
}

CImage CImage::Resampled(int width, int height) const {
  if (IsNull() || width <= 0 || height <= 0) return CImage();
  QImage opaque = ToQImage(width_, height_, pixels_).convertToFormat(QImage::Format_RGB32);
  CImage result;
  FromQImage(opaque.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), result.width_,
             result.height_, result.pixels_);
  return result;
}

bool ReadImageSize(const char* path, CSize& size) {
  QByteArray bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QSize found = reader.size();
  // Some readers cannot tell the size without decoding.
  if (!found.isValid()) found = QImage::fromData(bytes).size();
  if (found.width() <= 0 || found.height() <= 0) return false;
  size = CSize(found.width(), found.height());
  return true;
}
