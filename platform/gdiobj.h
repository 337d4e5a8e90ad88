// Drawing objects: fonts, pens, brushes, bitmaps. Each is a GdiObject value
// behind a handle; the window system turns them into its own when drawing.
#pragma once
#include <cstring>
#include <typeinfo>
#include <vector>

#include "platform/object.h"
#include "platform/window.h"

// LOGFONT itself is in wintypes.h: records store it.
constexpr LONG FW_DONTCARE = 0, FW_THIN = 100, FW_LIGHT = 300, FW_REGULAR = 400, FW_MEDIUM = 500,
               FW_SEMIBOLD = 600, FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0, SYMBOL_CHARSET = 2, OUT_DEFAULT_PRECIS = 0,
               OUT_TT_PRECIS = 4, CLIP_DEFAULT_PRECIS = 0, CLIP_LH_ANGLES = 0x10, DEFAULT_QUALITY = 0, PROOF_QUALITY = 2,
               DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2, FF_DONTCARE = 0x00, FF_ROMAN = 0x10,
               FF_SWISS = 0x20, FF_MODERN = 0x30, FF_SCRIPT = 0x40, FF_DECORATIVE = 0x50;

using LPLOGFONT = LOGFONT*;

constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
              PS_INSIDEFRAME = 6;
constexpr UINT BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2, BS_PATTERN = 3;
constexpr int HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4,
              HS_DIAGCROSS = 5;

struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  uintptr_t lbHatch = 0;
};

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;
};

enum class GdiKind { Font, Pen, Brush, Bitmap, Palette, Region, Icon, Cursor };

class CGdiObject;

// A drawing object. Bitmaps hold 32-bit pixels (0x00RRGGBB, top row first).
struct GdiObject {
  GdiKind kind = GdiKind::Font;
  LOGFONT font = {};
  LOGPEN pen;
  LOGBRUSH brush;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  UINT resourceId = 0;  // bitmaps, icons and cursors loaded from resources
  CRect region;
  bool stock = false;   // stock objects are never deleted
  CGdiObject* owner = nullptr;
};

HGDIOBJ CreateGdiObject(GdiKind kind);
BOOL DeleteObject(HGDIOBJ h);
// Whether a handle names a drawing object that still exists.
bool IsGdiObject(HGDIOBJ h);
int GetObject(HGDIOBJ h, int size, void* out);

constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5, HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
              ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17;
HGDIOBJ GetStockObject(int index);

class CGdiObject : public CObject {
public:
  HGDIOBJ m_hObject = nullptr;
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ h);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  int GetObject(int size, void* out) const { return ::GetObject(m_hObject, size, out); }
  static CGdiObject* FromHandle(HGDIOBJ h) { return FromHandleAs<CGdiObject>(h); }

protected:
  // The object of class T for a handle: its owner when that is a T, else a
  // wrapper of class T that never deletes the handle.
  template <class T>
  static T* FromHandleAs(HGDIOBJ h) {
    if (!IsGdiObject(h)) return nullptr;
    if (T* owner = dynamic_cast<T*>(h->owner)) return owner;
    return static_cast<T*>(Temporary(h, typeid(Wrapper<T>), [] { return static_cast<CGdiObject*>(new Wrapper<T>); }));
  }

private:
  template <class T>
  struct Wrapper : T {
    ~Wrapper() override { this->m_hObject = nullptr; }
  };
  static CGdiObject* Temporary(HGDIOBJ h, const std::type_info& type, CGdiObject* (*make)());
};

class CFont : public CGdiObject {
public:
  operator HFONT() const { return m_hObject; }
  static CFont* FromHandle(HFONT h) { return FromHandleAs<CFont>(h); }
  BOOL CreateFontIndirect(const LOGFONT* lf);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename);
  // Size in tenths of a point, at the screen's 96 pixels per inch.
  BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
  BOOL CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC = nullptr);
  int GetLogFont(LOGFONT* lf) const;
};

class CPen : public CGdiObject {
public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  operator HPEN() const { return m_hObject; }
  static CPen* FromHandle(HPEN h) { return FromHandleAs<CPen>(h); }
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* lp);
  int GetLogPen(LOGPEN* lp) const;
};

class CBrush : public CGdiObject {
public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  operator HBRUSH() const { return m_hObject; }
  static CBrush* FromHandle(HBRUSH h) { return FromHandleAs<CBrush>(h); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreatePatternBrush(class CBitmap* bitmap);
  BOOL CreateSysColorBrush(int index);
  int GetLogBrush(LOGBRUSH* lb) const;
};

class CBitmap : public CGdiObject {
public:
  operator HBITMAP() const { return m_hObject; }
  static CBitmap* FromHandle(HBITMAP h) { return FromHandleAs<CBitmap>(h); }
  // From the resources: "bitmaps/<id>.bmp" of any deliverable.
  BOOL LoadBitmap(UINT nIDResource);
  BOOL LoadBitmap(const char* name);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
  int GetBitmap(BITMAP* bm) const;
  CSize GetBitmapDimension() const;
};

// Reads a Windows bitmap file (1, 4, 8, 24 or 32 bits, uncompressed) into a bitmap object.
HBITMAP ReadBitmapFile(const char* bytes, size_t size);
HBITMAP LoadBitmapResource(UINT id);

constexpr UINT LR_DEFAULTCOLOR = 0x0, LR_LOADFROMFILE = 0x10, LR_LOADTRANSPARENT = 0x20,
               LR_DEFAULTSIZE = 0x40, LR_LOADMAP3DCOLORS = 0x1000, LR_CREATEDIBSECTION = 0x2000, LR_SHARED = 0x8000;
// A bitmap by resource number (MAKEINTRESOURCE), resource name or, with
// LR_LOADFROMFILE, file path; cx and cy 0 keep its size. LR_LOADMAP3DCOLORS
// turns the classic greys into the system's 3-D colours, LR_LOADTRANSPARENT
// the top-left pixel's colour into the background. The caller deletes it.
HGDIOBJ LoadImage(HINSTANCE instance, const char* name, UINT type, int cx, int cy, UINT flags);

// The system's standard cursors by number (the program's own: cursor.h).
#define MAKEINTRESOURCE(i) (reinterpret_cast<const char*>(static_cast<uintptr_t>(i)))
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
BOOL DestroyCursor(HCURSOR cursor);

// System colours (the classic scheme).
constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_WINDOW = 5,
              COLOR_WINDOWFRAME = 6, COLOR_MENU = 4, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9,
              COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_3DFACE = 15,
              COLOR_BTNSHADOW = 16, COLOR_3DSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18,
              COLOR_BTNHIGHLIGHT = 20, COLOR_3DHILIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22,
              COLOR_INFOTEXT = 23, COLOR_INFOBK = 24;
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
