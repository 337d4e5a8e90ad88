// CImage over QImage. File bytes are read and written by the platform's own
// file code, so names reach the disk exactly as the rest of the program
// spells them, and a save replaces the old file only when complete.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstring>

#include "platform/files.h"
#include "platform/image.h"

namespace {

bool ReadWholeFile(const char* path, QByteArray& bytes) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return false;
  int64_t length = file.GetLength();
  if (length <= 0 || length > INT32_MAX) return false;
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
