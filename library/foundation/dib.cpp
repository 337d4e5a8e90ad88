/*
 * Holds a bitmap as a header with its colour table and a pointer to the bits, which are either the
 * object's own or borrowed. Read and AttachMemory empty the object first, let ComputeMetrics check
 * the header and derive the sizes, and set the image pointer last, so a failure leaves an empty
 * bitmap. Draw and Write put a new file header in front of these pieces and refuse a bitmap
 * without bits.
 */
#include "library/foundation/dib.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "library/foundation/messages.h"

IMPLEMENT_DYNAMIC(CDib, CObject)

namespace {

// Far beyond any picture the program shows; keeps damaged headers from
// asking for absurd amounts of memory.
constexpr int64_t kMaxSide = 32768;
constexpr int64_t kMaxImage = 256 * 1024 * 1024;

// Colour-table entries of a header whose biClrUsed is zero; depths above 8 bits then have no
// table.
int DefaultEntries(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

bool KnownDepth(int bitsPerPixel) {
  for (int bits : {1, 4, 8, 16, 24, 32})
    if (bits == bitsPerPixel) return true;
  return false;
}

bool ReadExactly(CFile* file, void* buffer, size_t count) {
  return file->Read(buffer, static_cast<UINT>(count)) == count;
}

}  // namespace

// biSizeImage stays zero, so ComputeMetrics works it out from width, height and depth. An 8-bit
// bitmap gets 40 + 4 * 256 = 1064 bytes of header and table.
CDib::CDib(CSize size, int bitsPerPixel) {
  int entries = DefaultEntries(bitsPerPixel);
  m_ownedHeader.assign(sizeof(BITMAPINFOHEADER) + 4 * static_cast<size_t>(entries), 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(m_ownedHeader.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = size.cx;
  header->biHeight = size.cy;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(bitsPerPixel);
  header->biCompression = BI_RGB;
  header->biClrUsed = header->biClrImportant = static_cast<DWORD>(entries);
  m_lpBMIH = header;
  if (!ComputeMetrics()) Empty();
}

CSize CDib::GetDimensions() const {
  return m_lpBMIH ? CSize(m_lpBMIH->biWidth, m_lpBMIH->biHeight) : CSize();
}

bool CDib::ComputeMetrics() {
  const BITMAPINFOHEADER& h = *m_lpBMIH;
  int64_t width = h.biWidth, height = std::llabs(h.biHeight);
  if (h.biSize != sizeof(BITMAPINFOHEADER) || !KnownDepth(h.biBitCount) || width <= 0 || height <= 0 ||
      width > kMaxSide || height > kMaxSide || h.biClrUsed > 256)
    return false;
  m_nColorTableEntries = h.biClrUsed ? static_cast<int>(h.biClrUsed) : DefaultEntries(h.biBitCount);
  // Rows are padded to whole 32-bit words: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32
  // = 8 words or 32 bytes. The product is taken in 64 bits because 32768 by 32768 at 32 bits is
  // 2^32 bytes, which a DWORD would wrap to 0 before the limit is tested.
  int64_t size = h.biSizeImage ? h.biSizeImage : (h.biBitCount * width + 31) / 32 * 4 * height;
  if (size > kMaxImage) return false;
  m_dwSizeImage = static_cast<DWORD>(size);
  return true;
}

BOOL CDib::AttachMemory(const void* header, size_t size) {
  Empty();
  if (!header || size < sizeof(BITMAPINFOHEADER)) return FALSE;
  // The header may sit at any address (a bitmap resource has it after the
  // 14-byte file header), so it is read from a copy; the bits stay borrowed.
  const auto* bytes = static_cast<const BYTE*>(header);
  m_ownedHeader.assign(bytes, bytes + sizeof(BITMAPINFOHEADER));
  m_lpBMIH = reinterpret_cast<const BITMAPINFOHEADER*>(m_ownedHeader.data());
  if (!ComputeMetrics() || static_cast<size_t>(GetSizeHeader()) + m_dwSizeImage > size) {
    Empty();
    Error("AttachMemory error", "Error");
    return FALSE;
  }
  // The entry count is known only now, so the copy is taken again with the colour table. Assigning
  // may move the vector's storage, hence the fresh header pointer.
  m_ownedHeader.assign(bytes, bytes + GetSizeHeader());
  m_lpBMIH = reinterpret_cast<const BITMAPINFOHEADER*>(m_ownedHeader.data());
  m_lpImage = bytes + GetSizeHeader();
  return TRUE;
}

BOOL CDib::Draw(CDC* pDC, CPoint origin, CSize size) const {
  if (!pDC || !m_lpBMIH || !m_lpImage) return FALSE;
  // The drawing layer reads bitmaps as files: put one together in memory.
  BITMAPFILEHEADER file{};
  file.bfType = DIB_FILE_TYPE;
  // The bits start after 14 bytes of file header, 40 of info header and 4 per colour: 1078 for 256
  // colours.
  file.bfOffBits = static_cast<DWORD>(sizeof file) + static_cast<DWORD>(GetSizeHeader());
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(m_lpBMIH), static_cast<size_t>(GetSizeHeader()));
  bytes.append(reinterpret_cast<const char*>(m_lpImage), m_dwSizeImage);
  CBitmap bitmap;
  if (!bitmap.Attach(ReadBitmapFile(bytes.data(), bytes.size()))) return FALSE;
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return FALSE;
  CBitmap* old = memory.SelectObject(&bitmap);
  pDC->SetStretchBltMode(COLORONCOLOR);
  CSize source = bitmap.GetBitmapDimension();
  BOOL drawn = pDC->StretchBlt(origin.x, origin.y, size.cx, size.cy, &memory, 0, 0, source.cx, source.cy, SRCCOPY);
  // The bitmap must leave the device context before either is destroyed.
  memory.SelectObject(old);
  return drawn;
}

BOOL CDib::Read(CFile* pFile) {
  Empty();
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  bool ok = ReadExactly(pFile, &file, sizeof file) && file.bfType == DIB_FILE_TYPE &&
            ReadExactly(pFile, &info, sizeof info) && info.biSize >= sizeof info &&
            file.bfOffBits >= sizeof file + info.biSize;
  if (ok) {
    // Later header versions keep their first 40 bytes; the rest is skipped.
    DWORD extra = info.biSize - static_cast<DWORD>(sizeof info);
    // ComputeMetrics accepts only the 40-byte size, and in memory the colour table follows these
    // 40 bytes directly. With a 108-byte header, 68 bytes are skipped to reach the table in the
    // file.
    info.biSize = sizeof info;
    m_ownedHeader.assign(reinterpret_cast<const BYTE*>(&info), reinterpret_cast<const BYTE*>(&info + 1));
    m_lpBMIH = reinterpret_cast<const BITMAPINFOHEADER*>(m_ownedHeader.data());
    ok = ComputeMetrics() && pFile->Seek(extra, CFile::current) >= 0;
  }
  // The image the header declares must be in the file before room is made
  // for it: a damaged or hostile header may declare hundreds of megabytes.
  const int64_t length = ok ? pFile->GetLength() : -1;
  ok = ok && length >= file.bfOffBits && m_dwSizeImage <= length - file.bfOffBits;
  if (ok) {
    size_t table = 4 * static_cast<size_t>(m_nColorTableEntries);
    m_ownedHeader.resize(sizeof info + table);
    m_lpBMIH = reinterpret_cast<const BITMAPINFOHEADER*>(m_ownedHeader.data());
    m_ownedImage.resize(m_dwSizeImage);
    // The file may leave a gap between table and bits, so the bits are found by bfOffBits.
    ok = ReadExactly(pFile, m_ownedHeader.data() + sizeof info, table) &&
         pFile->Seek(file.bfOffBits, CFile::begin) == file.bfOffBits &&
         ReadExactly(pFile, m_ownedImage.data(), m_dwSizeImage);
  }
  if (!ok) {
    Empty();
    Error("Unable to read picture file.", "Error");
    return FALSE;
  }
  m_lpImage = m_ownedImage.data();
  return TRUE;
}

BOOL CDib::Write(CFile* pFile) const {
  bool ok = m_lpBMIH && m_lpImage;
  if (ok) {
    BITMAPFILEHEADER file{};
    file.bfType = DIB_FILE_TYPE;
    file.bfOffBits = static_cast<DWORD>(sizeof file) + static_cast<DWORD>(GetSizeHeader());
    // Header and table lie together in m_ownedHeader, so one write covers both; the first failing
    // write stops the rest.
    ok = pFile->Write(&file, sizeof file) && pFile->Write(m_lpBMIH, static_cast<UINT>(GetSizeHeader())) &&
         pFile->Write(m_lpImage, m_dwSizeImage);
  }
  if (!ok) Error("write error", "Error");
  return ok;
}

void CDib::Empty() {
  m_lpImage = nullptr;
  m_lpBMIH = nullptr;
  m_ownedHeader.clear();
  m_ownedImage.clear();
  m_dwSizeImage = 0;
  m_nColorTableEntries = 0;
}
