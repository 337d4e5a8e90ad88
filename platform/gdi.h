// Device contexts. CDC keeps the drawing state (objects, colours, mapping
// mode, origins) and turns logical coordinates into device pixels; the
// window system's CDrawSurface draws the primitives: on a window, a bitmap,
// a printer page or, headless, into a record of calls.
#pragma once
#include <memory>
#include <vector>

#include "platform/gdiobj.h"
#include "platform/window.h"

class CPalette;

struct TEXTMETRIC {
  LONG tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
  LONG tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0, tmOverhang = 0;
  LONG tmDigitizedAspectX = 96, tmDigitizedAspectY = 96;
  BYTE tmFirstChar = 32, tmLastChar = 255, tmDefaultChar = '?', tmBreakChar = ' ';
  BYTE tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0, tmPitchAndFamily = 0, tmCharSet = 0;
};

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  const char* lpszOutput = nullptr;
  const char* lpszDatatype = nullptr;
  DWORD fwType = 0;
};

constexpr int MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5, MM_TWIPS = 6,
              MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
              R2_MERGEPEN = 15, R2_COPYPEN = 13, R2_WHITE = 16;
constexpr UINT TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
               TA_UPDATECP = 1, TA_NOUPDATECP = 0;
constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
               DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80,
               DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
               DT_END_ELLIPSIS = 0x8000, DT_PATH_ELLIPSIS = 0x4000;
constexpr UINT ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4;
constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                PATCOPY = 0x00F00021, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062, NOTSRCCOPY = 0x00330008,
                DSTINVERT = 0x00550009;
constexpr int BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4;
constexpr int DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10,
              BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24, RASTERCAPS = 38, LOGPIXELSX = 88, LOGPIXELSY = 90,
              PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111, PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113;
constexpr int DT_RASDISPLAY = 1, DT_RASPRINTER = 2;
constexpr int RC_BITBLT = 1, RC_STRETCHBLT = 0x800, RC_PALETTE = 0x100;
constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
               EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9, BF_LEFT = 0x1,
               BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF;
constexpr int ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;

// A printer and the page set-up chosen for it.
struct PrinterSettings {
  CString name;         // "" for the default printer
  int orientation = 1;  // DMORIENT_PORTRAIT 1, DMORIENT_LANDSCAPE 2
  int paperSize = 1;    // DMPAPER_LETTER 1, DMPAPER_LEGAL 5, DMPAPER_A4 9, ... (document.h)
  int paperWidth = 0;   // DMPAPER_USER: tenths of a millimetre, as DEVMODE keeps them
  int paperLength = 0;
  int copies = 1;
  bool collate = false;
  bool duplex = false;
  bool color = true;
};

// The kind of device a surface draws on.
enum class SurfaceKind { Window, Memory, Printer };

// What the window system implements. Coordinates are device pixels; fonts
// come with their height already in pixels. Text is measured by CDC alone
// (textmeasure.h), the same on every device.
class CDrawSurface {
public:
  virtual ~CDrawSurface() = default;
  virtual SurfaceKind Kind() const = 0;
  virtual CSize PixelSize() const = 0;
  virtual CSize PixelsPerInch() const = 0;
  // Printable-area offset from the paper's corner, and the paper's size (printers).
  virtual CPoint PrintOffset() const { return CPoint(); }
  virtual CSize PaperSize() const { return PixelSize(); }

  // Text whose top-left corner (before rotation by the font's escapement) is at p.
  virtual void Text(CPoint p, const char* text, int length, const LOGFONT& font, COLORREF color,
                    const COLORREF* background) = 0;
  virtual void Line(CPoint from, CPoint to, const LOGPEN& pen) = 0;
  // Shapes are outlined with the pen (PS_NULL: none) and filled with the brush (nullptr: none).
  virtual void Rectangle(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) = 0;
  virtual void Ellipse(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) = 0;
  virtual void Polygon(const std::vector<CPoint>& points, const LOGPEN& pen, const LOGBRUSH* brush) = 0;
  virtual void Fill(const CRect& r, COLORREF color) = 0;
  virtual void SetPixel(CPoint p, COLORREF color) = 0;
  virtual COLORREF GetPixel(CPoint p) = 0;
  // Copies from a bitmap's pixels, scaled into the target rectangle.
  virtual void Image(const CRect& target, const GdiObject& bitmap, const CRect& source, DWORD rop) = 0;
  virtual void Clip(const CRect* r) = 0;
  // How pens, brushes and fills combine with what is there (R2_ codes);
  // surfaces that cannot mix draw over.
  virtual void Mix(int) {}
  // The bitmap a memory surface draws into (nullptr: none).
  virtual void SelectBitmap(GdiObject* bitmap) = 0;
  // Printer documents and pages; false when the printer refuses.
  virtual bool StartDocument(const char* name) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument(bool aborted) = 0;
};

// The screen as a device (CClientDC(nullptr)): measures at 96 dots per inch, draws nothing.
std::unique_ptr<CDrawSurface> CreateScreenSurface();

class CDC : public CObject {
public:
  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A device context has a surface; m_hDC is this object, for code that tests it.
  CDC* m_hDC = nullptr;
  CDC* m_hAttribDC = nullptr;
  CDC* GetSafeHdc() const { return m_hDC; }

  // A printer context for a printer name ("" or nullptr: the default printer).
  BOOL CreateDC(const char* lpszDriverName, const char* lpszDeviceName, const char* lpszOutput,
                const void* lpInitData);
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  // Takes a surface the caller made (the window system's).
  void AttachSurface(std::unique_ptr<CDrawSurface> surface);
  CDrawSurface* Surface() const { return surface_.get(); }
  bool IsPrinting() const { return surface_ && surface_->Kind() == SurfaceKind::Printer; }

  int SaveDC();
  BOOL RestoreDC(int nSavedDC);

  CGdiObject* SelectObject(CGdiObject* pObject);
  CFont* SelectObject(CFont* pFont);
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CBitmap* SelectObject(CBitmap* pBitmap);
  HGDIOBJ SelectObject(HGDIOBJ hObject);
  CGdiObject* SelectStockObject(int nIndex);
  CFont* GetCurrentFont() const { return CFont::FromHandle(font_); }
  CPen* GetCurrentPen() const { return CPen::FromHandle(pen_); }
  CBrush* GetCurrentBrush() const { return CBrush::FromHandle(brush_); }

  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const { return state_.textColor; }
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const { return state_.bkColor; }
  int SetBkMode(int nBkMode);
  int GetBkMode() const { return state_.bkMode; }
  UINT SetTextAlign(UINT nFlags);
  UINT GetTextAlign() const { return state_.textAlign; }
  int SetStretchBltMode(int nStretchMode);
  int SetROP2(int nDrawMode);
  int GetROP2() const { return state_.rop2; }
  int SetMapMode(int nMapMode);
  int GetMapMode() const { return state_.mapMode; }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetViewportOrg(int x, int y);
  CPoint GetWindowOrg() const { return state_.windowOrg; }
  CPoint GetViewportOrg() const { return state_.viewportOrg; }
  CSize SetWindowExt(int cx, int cy);
  CSize SetViewportExt(int cx, int cy);
  void LPtoDP(POINT* lpPoints, int nCount = 1) const;
  void LPtoDP(RECT* lpRect) const;
  void DPtoLP(POINT* lpPoints, int nCount = 1) const;
  void DPtoLP(RECT* lpRect) const;
  int GetDeviceCaps(int nIndex) const;

  BOOL TextOut(int x, int y, const char* lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, const char* lpszString, UINT nCount,
                  const int* lpDxWidths);
  int DrawText(const char* lpszString, int nCount, RECT* lpRect, UINT nFormat);
  int DrawText(const CString& str, RECT* lpRect, UINT nFormat) { return DrawText(str, str.GetLength(), lpRect, nFormat); }
  CSize TabbedTextOut(int x, int y, const char* lpszString, int nCount, int nTabPositions, const int* lpnTabStopPositions,
                      int nTabOrigin);
  CSize GetTextExtent(const char* lpszString, int nCount) const;
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
  CSize GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }
  CSize GetTabbedTextExtent(const char* lpszString, int nCount, int nTabPositions, const int* lpnTabStopPositions) const;
  BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;
  BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, int* lpBuffer) const;

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return state_.position; }
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int x1, int y1, int x2, int y2, int, int) { return Rectangle(x1, y1, x2, y2); }
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  BOOL Polygon(const POINT* lpPoints, int nCount);
  BOOL Polyline(const POINT* lpPoints, int nCount);
  void FillRect(const RECT* lpRect, CBrush* pBrush);
  void FillSolidRect(const RECT* lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void FrameRect(const RECT* lpRect, CBrush* pBrush);
  void Draw3dRect(const RECT* lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  BOOL DrawEdge(RECT* lpRect, UINT nEdge, UINT nFlags);
  void DrawFocusRect(const RECT* lpRect);
  void InvertRect(const RECT* lpRect);
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;
  BOOL DrawIcon(int x, int y, HICON hIcon);
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                  int nSrcHeight, DWORD dwRop);
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
  int SelectClipRgn(void* pRgn);
  int GetClipBox(RECT* lpRect) const;

  CPalette* SelectPalette(CPalette*, BOOL) { return nullptr; }
  UINT RealizePalette() { return 0; }

  int StartDoc(DOCINFO* lpDocInfo);
  int StartDoc(const char* lpszDocName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

protected:
  struct State {
    COLORREF textColor = RGB(0, 0, 0), bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    CPoint windowOrg, viewportOrg, position;
    CSize windowExt = CSize(1, 1), viewportExt = CSize(1, 1);
    CRect clip;
    bool clipped = false;
  };
  std::unique_ptr<CDrawSurface> surface_;
  State state_;
  HGDIOBJ font_ = nullptr, pen_ = nullptr, brush_ = nullptr, bitmap_ = nullptr;
  std::vector<std::pair<State, std::vector<HGDIOBJ>>> saved_;

private:
  CPoint ToDevice(int x, int y) const;
  CRect ToDevice(const RECT& r) const;
  LOGFONT DeviceFont() const;
  int ToDeviceLength(int logical, bool vertical) const;
  int ToLogicalLength(int device, bool vertical) const;
  void Shape(int kind, const RECT& r);
};

// Painting a window's client area in WM_PAINT: validates the window.
class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  struct PAINTSTRUCT {
    CRect rcPaint;
    BOOL fErase = TRUE;
  } m_ps;
  HWND m_hWnd;
};

class CClientDC : public CDC {
public:
  explicit CClientDC(CWnd* pWnd);
  HWND m_hWnd;
};

class CWindowDC : public CClientDC {
public:
  using CClientDC::CClientDC;
};

class CPalette : public CGdiObject {};
