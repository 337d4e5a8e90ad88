/*
 * Makes, describes and deletes drawing objects by handle, and decodes bitmap files into 32-bit
 * pixels. CreateGdiObject enters a new object in the live set; DeleteObject, GetObject and Attach
 * ask IsGdiObject before they follow a handle, so one whose object is gone is refused. The
 * wrappers' Create methods call Fresh, which drops the old object and attaches a new one, then
 * fill in its fields. Wrapper and object are linked both ways, by m_hObject and owner, and
 * deletion has to cut these links, the temporary wrappers' and the cache entries. Stock objects
 * and cursors are shared and refuse deletion.
 */
#include "platform/gdiobj.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_set>

#include "platform/resources.h"

namespace {

// Kept for the whole process: global objects delete theirs at exit.
std::unordered_set<HGDIOBJ>& LiveObjects() {
  static auto* live = new std::unordered_set<HGDIOBJ>;
  return *live;
}

// The wrappers FromHandle made, kept for the life of the program.
std::vector<std::unique_ptr<CGdiObject>>& Temporaries() {
  // Never freed either: DeleteObject walks this list, and it may run from a global object's
  // destructor during exit.
  static auto* all = new std::vector<std::unique_ptr<CGdiObject>>;
  return *all;
}

// A name too long for lfFaceName is cut but still terminated; a null name becomes an empty one.
void CopyFace(LOGFONT& lf, const char* face) {
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
}

// Low byte first, read bytewise, so neither the alignment of p nor the machine's byte order
// matters: bytes 36 00 (hex) give 54.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const unsigned char* p) { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }

// The objects last found live: drawing asks about the same two or three
// fonts and pens at every text and line. DeleteObject forgets an object here.
HGDIOBJ RecentlyLive[4] = {};
// Counts up without end and is taken modulo the cache's size, so a new entry replaces the oldest
// of the four.
size_t NextRecent = 0;

}  // namespace

// The object is registered before its handle is handed out, since Attach and GetObject refuse
// handles outside the live set. It has no owner yet: the caller must attach or delete it.
HGDIOBJ CreateGdiObject(GdiKind kind) {
  HGDIOBJ h = new GdiObject;
  h->kind = kind;
  LiveObjects().insert(h);
  return h;
}

// Compares addresses only and never follows h, so it may be asked about a handle whose object is
// already deleted.
bool IsGdiObject(HGDIOBJ h) {
  if (!h) return false;
  for (HGDIOBJ recent : RecentlyLive)
    if (recent == h) return true;
  if (LiveObjects().count(h) == 0) return false;
  RecentlyLive[NextRecent++ % std::size(RecentlyLive)] = h;
  return true;
}

// Refuses null, dead and stock handles, so a second delete of the same handle returns FALSE. The
// links to the object are cut before its memory goes.
BOOL DeleteObject(HGDIOBJ h) {
  if (!IsGdiObject(h) || h->stock) return FALSE;
  // Otherwise the owner would still hold the dead handle and offer it for deletion in its
  // destructor.
  if (h->owner) h->owner->m_hObject = nullptr;
  for (auto& t : Temporaries())
    if (t->m_hObject == h) t->m_hObject = nullptr;
  LiveObjects().erase(h);
  // IsGdiObject above put h in this cache if it was not there; left in, the dead handle would go
  // on passing as live.
  for (HGDIOBJ& recent : RecentlyLive)
    if (recent == h) recent = nullptr;
  delete h;
  return TRUE;
}

// Returns the number of bytes written, or 0 when the handle is dead, out is null, the buffer is
// too small or the kind has no description. A larger buffer is accepted.
int GetObject(HGDIOBJ h, int size, void* out) {
  if (!IsGdiObject(h) || !out) return 0;
  switch (h->kind) {
    case GdiKind::Font:
      if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
      *static_cast<LOGFONT*>(out) = h->font;
      return sizeof(LOGFONT);
    case GdiKind::Pen:
      if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
      *static_cast<LOGPEN*>(out) = h->pen;
      return sizeof(LOGPEN);
    case GdiKind::Brush:
      if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
      *static_cast<LOGBRUSH*>(out) = h->brush;
      return sizeof(LOGBRUSH);
    case GdiKind::Bitmap: {
      if (size < static_cast<int>(sizeof(BITMAP))) return 0;
      BITMAP bm;
      bm.bmWidth = h->width;
      bm.bmHeight = h->height;
      bm.bmWidthBytes = h->width * 4;
      // Points into the object's own pixels, not a copy: valid only while the bitmap lives and its
      // vector is not resized.
      bm.bmBits = h->pixels.data();
      *static_cast<BITMAP*>(out) = bm;
      return sizeof(BITMAP);
    }
    default: return 0;
  }
}

// Each object is made at its first request and kept in the table, so a number gives the same
// handle every time.
HGDIOBJ GetStockObject(int index) {
  static HGDIOBJ stock[18] = {};
  if (index < 0 || index >= 18) return nullptr;
  if (stock[index]) return stock[index];
  HGDIOBJ h = nullptr;
  auto brush = [&](UINT style, COLORREF c) {
    h = CreateGdiObject(GdiKind::Brush);
    h->brush.lbStyle = style;
    h->brush.lbColor = c;
  };
  auto pen = [&](int style, COLORREF c) {
    h = CreateGdiObject(GdiKind::Pen);
    h->pen.lopnStyle = static_cast<UINT>(style);
    h->pen.lopnWidth.x = 0;  // one pixel at any scale
    h->pen.lopnColor = c;
  };
  switch (index) {
    case WHITE_BRUSH: brush(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: brush(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: brush(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: brush(BS_SOLID, RGB(0, 0, 0)); break;
    case NULL_BRUSH: brush(BS_NULL, 0); break;
    case WHITE_PEN: pen(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: pen(PS_SOLID, 0); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case ANSI_FIXED_FONT: case ANSI_VAR_FONT: case SYSTEM_FONT: case DEFAULT_GUI_FONT:
      h = CreateGdiObject(GdiKind::Font);
      // Negative means character height rather than cell height: 8 points at 96 per inch is 10.67,
      // rounded to 11.
      h->font.lfHeight = -11;
      h->font.lfWeight = FW_NORMAL;
      CopyFace(h->font, index == ANSI_FIXED_FONT ? "Courier New" : "MS Sans Serif");
      break;
    // Numbers within the range but without an object here, such as 9 or 14.
    default: return nullptr;
  }
  h->stock = true;
  stock[index] = h;
  return h;
}

// Names sharing a number need one label: COLOR_3DFACE is 15 like COLOR_BTNFACE, and a second label
// would be a duplicate case. Unlisted numbers give the light grey.
COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: case COLOR_BTNHIGHLIGHT: case COLOR_HIGHLIGHTTEXT: case COLOR_CAPTIONTEXT:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: case COLOR_WINDOWFRAME: case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
    case COLOR_BTNSHADOW: case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: case COLOR_BTNFACE: case COLOR_MENU: case COLOR_SCROLLBAR: return RGB(192, 192, 192);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
  }
  return RGB(192, 192, 192);
}

// One shared brush per colour number, marked stock so that a caller's DeleteObject leaves it
// alone. Its style stays the default BS_SOLID.
HBRUSH GetSysColorBrush(int index) {
  static HGDIOBJ brushes[32] = {};
  if (index < 0 || index >= 32) return nullptr;
  if (!brushes[index]) {
    brushes[index] = CreateGdiObject(GdiKind::Brush);
    brushes[index]->brush.lbColor = GetSysColor(index);
    brushes[index]->stock = true;
  }
  return brushes[index];
}

// ---------------------------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

// Sets the link both ways. What the wrapper held before is not deleted here, so callers such as
// Fresh and LoadBitmap call DeleteObject first.
BOOL CGdiObject::Attach(HGDIOBJ h) {
  if (!IsGdiObject(h)) return FALSE;
  m_hObject = h;
  h->owner = this;
  return TRUE;
}

// Gives the handle up without deleting it. The owner is cleared only if it is this wrapper,
// because a stock or temporary wrapper holds a handle it does not own.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (IsGdiObject(h) && h->owner == this) h->owner = nullptr;
  m_hObject = nullptr;
  return h;
}

// For a stock object the wrapper lets go, the object stays and the result is FALSE. The :: is
// needed because the member hides the global function.
BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = Detach();
  return ::DeleteObject(h);
}

// Sets no owner, unlike Attach: many wrappers may hold the same stock object at once.
BOOL CGdiObject::CreateStockObject(int index) {
  HGDIOBJ h = GetStockObject(index);
  if (!h) return FALSE;
  m_hObject = h;
  return TRUE;
}

CGdiObject* CGdiObject::Temporary(HGDIOBJ h, const std::type_info& type, CGdiObject* (*make)()) {
  // One wrapper per handle and class, found again on the next call.
  for (auto& t : Temporaries()) {
    // typeid of a reference to a polymorphic object gives its real class, so a CFont wrapper and a
    // plain one for the same handle stay apart.
    const CGdiObject& wrapper = *t;
    if (wrapper.m_hObject == h && typeid(wrapper) == type) return t.get();
  }
  std::unique_ptr<CGdiObject> wrapper(make());
  // The object's owner is left as it is, so this wrapper only borrows the handle.
  wrapper->m_hObject = h;
  CGdiObject* p = wrapper.get();
  Temporaries().push_back(std::move(wrapper));
  return p;
}

namespace {

// Deletes the wrapper's old object, then attaches one with default fields for the caller to fill.
// Callers test their arguments first, so that a refused call keeps the old object.
BOOL Fresh(CGdiObject& o, GdiKind kind) {
  o.DeleteObject();
  return o.Attach(CreateGdiObject(kind));
}

}  // namespace

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
  if (!lf || !Fresh(*this, GdiKind::Font)) return FALSE;
  m_hObject->font = *lf;
  return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename) {
  LOGFONT lf = {};
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = bItalic;
  lf.lfUnderline = bUnderline;
  lf.lfStrikeOut = cStrikeOut;
  lf.lfCharSet = nCharSet;
  lf.lfOutPrecision = nOutPrecision;
  lf.lfClipPrecision = nClipPrecision;
  lf.lfQuality = nQuality;
  lf.lfPitchAndFamily = nPitchAndFamily;
  CopyFace(lf, lpszFacename);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
  LOGFONT lf = {};
  lf.lfHeight = nPointSize;
  lf.lfWeight = FW_NORMAL;
  CopyFace(lf, lpszFaceName);
  return CreatePointFontIndirect(&lf, pDC);
}

// The added 360 is half the divisor and rounds to the nearest pixel: 80 tenths give (7680 + 360) /
// 720 = 11, stored as -11.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC*) {
  if (!lf) return FALSE;
  LOGFONT copy = *lf;
  // Tenths of a point to pixels at 96 per inch, as a character height.
  copy.lfHeight = -((lf->lfHeight * 96 + 360) / 720);
  return CreateFontIndirect(&copy);
}

int CFont::GetLogFont(LOGFONT* lf) const { return GetObject(sizeof(LOGFONT), lf); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  if (!Fresh(*this, GdiKind::Pen)) return FALSE;
  m_hObject->pen.lopnStyle = static_cast<UINT>(style);
  m_hObject->pen.lopnWidth.x = width;
  m_hObject->pen.lopnColor = color;
  return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lp) {
  return lp ? CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor) : FALSE;
}

int CPen::GetLogPen(LOGPEN* lp) const { return GetObject(sizeof(LOGPEN), lp); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (!Fresh(*this, GdiKind::Brush)) return FALSE;
  m_hObject->brush.lbColor = color;
  return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) {
  if (!Fresh(*this, GdiKind::Brush)) return FALSE;
  m_hObject->brush.lbStyle = BS_HATCHED;
  m_hObject->brush.lbColor = color;
  m_hObject->brush.lbHatch = static_cast<uintptr_t>(hatch);
  return TRUE;
}

// The pixels are copied, so the bitmap may be changed or deleted afterwards without touching the
// brush.
BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  if (!bitmap || !IsGdiObject(bitmap->m_hObject) || !Fresh(*this, GdiKind::Brush)) return FALSE;
  m_hObject->brush.lbStyle = BS_PATTERN;
  m_hObject->width = bitmap->m_hObject->width;
  m_hObject->height = bitmap->m_hObject->height;
  m_hObject->pixels = bitmap->m_hObject->pixels;
  return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

int CBrush::GetLogBrush(LOGBRUSH* lb) const { return GetObject(sizeof(LOGBRUSH), lb); }

// Loads before deleting, so a missing or unreadable resource leaves the current bitmap in place.
BOOL CBitmap::LoadBitmap(UINT nIDResource) {
  HBITMAP h = LoadBitmapResource(nIDResource);
  if (!h) return FALSE;
  DeleteObject();
  return Attach(h);
}

BOOL CBitmap::LoadBitmap(const char* name) {
  const EmbeddedResource* r = FindResource(name);
  HBITMAP h = r ? ReadBitmapFile(r->data.data(), r->data.size()) : nullptr;
  if (!h) return FALSE;
  DeleteObject();
  return Attach(h);
}

// Starts all zero, which is black. bits is used only at 32 bits a pixel and must then hold width *
// height * 4 bytes, 1024 for 16 by 16.
BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
  if (width <= 0 || height <= 0 || !Fresh(*this, GdiKind::Bitmap)) return FALSE;
  m_hObject->width = width;
  m_hObject->height = height;
  m_hObject->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  if (bits && bitsPerPixel == 32) std::memcpy(m_hObject->pixels.data(), bits, m_hObject->pixels.size() * 4);
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) { return CreateBitmap(width, height, 1, 32, nullptr); }

int CBitmap::GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }

CSize CBitmap::GetBitmapDimension() const {
  return IsGdiObject(m_hObject) ? CSize(m_hObject->width, m_hObject->height) : CSize();
}

// Every check that can fail comes before the object is created, so returning null leaves nothing
// to free. The caller owns the result.
HBITMAP ReadBitmapFile(const char* data, size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  // 14 bytes of file header and 40 of bitmap header; the fixed reads below stay within them.
  if (size < 54 || p[0] != 'B' || p[1] != 'M') return nullptr;
  uint32_t offset = U32(p + 10);
  uint32_t header = U32(p + 14);
  int32_t width = static_cast<int32_t>(U32(p + 18));
  int32_t height = static_cast<int32_t>(U32(p + 22));
  int bits = U16(p + 28);
  uint32_t compression = U32(p + 30);
  // The limits also keep the sizes computed below small and make negating the height safe.
  if (width <= 0 || height == 0 || compression != 0 || width > 16384 || height > 16384 || height < -16384)
    return nullptr;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return nullptr;
  bool bottomUp = height > 0;
  int rows = bottomUp ? height : -height;
  // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, so 8 words or 32 bytes.
  size_t stride = ((static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32) * 4;
  // offset is tested first, or size - offset would wrap round.
  if (offset > size || stride * static_cast<size_t>(rows) > size - offset) return nullptr;
  // Counted, not added to the pointer: the header's sizes may be anything.
  const size_t paletteAt = 14 + static_cast<size_t>(header);
  // A count of 0 means the full table, 16 colours at 4 bits.
  const size_t colours = bits <= 8 ? (U32(p + 46) ? U32(p + 46) : (1u << bits)) : 0;
  if (colours && (paletteAt > size || colours > (size - paletteAt) / 4)) return nullptr;
  const unsigned char* palette = p + std::min(paletteAt, size);
  auto colourAt = [](const unsigned char* bgr) {
    return (static_cast<uint32_t>(bgr[2]) << 16) | (static_cast<uint32_t>(bgr[1]) << 8) | bgr[0];
  };
  // Each index's colour, black past the file's table.
  uint32_t table[256] = {};
  for (size_t i = 0; i < std::min<size_t>(colours, std::size(table)); ++i) table[i] = colourAt(palette + i * 4);
  const unsigned mask = bits <= 8 ? (1u << bits) - 1 : 0;
  HBITMAP h = CreateGdiObject(GdiKind::Bitmap);
  h->width = width;
  h->height = rows;
  // A row at a time, each cleared while it is in the cache and then filled:
  // a toolbar's bitmap is 170 KB of fresh pages, not worth clearing whole first.
  const size_t columns = static_cast<size_t>(width);
  h->pixels.reserve(columns * static_cast<size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    // A positive height stores the bottom row first, so y = 0 then reads the last stored row.
    const unsigned char* row = p + offset + stride * static_cast<size_t>(bottomUp ? rows - 1 - y : y);
    h->pixels.resize(h->pixels.size() + columns);
    uint32_t* to = h->pixels.data() + h->pixels.size() - columns;
    // One loop a depth: a start reads the toolbar's 42,000 pixels.
    if (bits >= 24) {
      const size_t bytes = static_cast<size_t>(bits / 8);
      for (size_t x = 0; x < columns; ++x) to[x] = colourAt(row + x * bytes);
    } else if (bits == 8) {
      for (size_t x = 0; x < columns; ++x) to[x] = table[row[x]];
    } else {
      // The first pixel of a byte is in its highest bits.
      for (size_t x = 0; x < columns; ++x) {
        const size_t bit = x * static_cast<size_t>(bits);
        // At 4 bits, pixel 0 shifts by 4 and pixel 1 by 0; at 1 bit, pixel 9 is in byte 1, shifted
        // by 6.
        to[x] = table[(row[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & mask];
      }
    }
  }
  return h;
}

HBITMAP LoadBitmapResource(UINT id) {
  char name[32];
  std::snprintf(name, sizeof name, "bitmaps/%u.bmp", id);
  const EmbeddedResource* r = FindResource(name);
  HBITMAP h = r ? ReadBitmapFile(r->data.data(), r->data.size()) : nullptr;
  if (h) h->resourceId = id;
  return h;
}

// The name is a number in pointer form, as MAKEINTRESOURCE makes it. Each number gets one shared
// cursor, created at first use.
HCURSOR LoadCursor(HINSTANCE, const char* name) {
  static auto* cursors = new std::map<uintptr_t, HCURSOR>;
  uintptr_t id = reinterpret_cast<uintptr_t>(name) & 0xFFFF;
  HCURSOR& c = (*cursors)[id];
  if (!c) {
    c = CreateGdiObject(GdiKind::Cursor);
    c->resourceId = static_cast<UINT>(id);
    c->stock = true;
  }
  return c;
}

// LoadCursor's cursors are shared, so there is nothing to free and the call just succeeds.
BOOL DestroyCursor(HCURSOR) { return TRUE; }
