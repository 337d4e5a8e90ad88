// Device-independent bitmaps: ".bmp" files read and written as they stand,
// bitmap resources attached in place, and drawing stretched into a
// rectangle. Palettes, DIB sections, memory-mapped files and driver
// compression belong to the Windows display and have no counterpart here.
#pragma once
#include <vector>

#include "platform/afxwin.h"

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
  WORD bfType;  // "BM"
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: top row first
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};
static_assert(sizeof(RGBQUAD) == 4);

constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
constexpr WORD DIB_FILE_TYPE = 0x4D42;  // "BM" as a little-endian word

class CDib : public CObject {
  DECLARE_DYNAMIC(CDib)
public:
  CDib() = default;
  // A header of the size and depth with a zeroed colour table; no bits yet.
  CDib(CSize size, int bitsPerPixel);
  ~CDib() override = default;
  CDib(const CDib&) = delete;
  CDib& operator=(const CDib&) = delete;

  CSize GetDimensions() const;
  // Attaches a header with its colour table and bits following it, as a
  // bitmap resource holds them after its file header; size bytes in all.
  // The bits are borrowed: they must outlive the bitmap.
  BOOL AttachMemory(const void* header, size_t size);
  // Draws the whole bitmap stretched to origin and size (uncompressed
  // bitmaps only).
  BOOL Draw(CDC* pDC, CPoint origin, CSize size) const;
  BOOL Read(CFile* pFile);
  BOOL Write(CFile* pFile) const;
  void Empty();
  DWORD GetSizeImage() const { return m_dwSizeImage; }
  int GetSizeHeader() const { return static_cast<int>(sizeof(BITMAPINFOHEADER)) + 4 * m_nColorTableEntries; }
  int GetColorTableEntries() const { return m_nColorTableEntries; }
  const BITMAPINFOHEADER* GetHeader() const { return m_lpBMIH; }
  const BYTE* GetImage() const { return m_lpImage; }

private:
  // Takes the header's entry count and image size; false for a header that
  // does not describe a bitmap.
  bool ComputeMetrics();

  const BYTE* m_lpImage = nullptr;
  const BITMAPINFOHEADER* m_lpBMIH = nullptr;
  std::vector<BYTE> m_ownedHeader;  // header and colour table, when owned
  std::vector<BYTE> m_ownedImage;   // bits, when owned
  DWORD m_dwSizeImage = 0;
  int m_nColorTableEntries = 0;
};
