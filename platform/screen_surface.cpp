// The screen as a device context sees it: text measures as anywhere else,
// drawing on the whole screen is not something the programs do.
#include "platform/gdi.h"
#include "platform/winsys.h"

namespace {

class CScreenSurface : public CDrawSurface {
public:
  SurfaceKind Kind() const override { return SurfaceKind::Window; }
  // Asked anew on each call, so a changed work area shows at once.
  CSize PixelSize() const override { return WindowSystem().WorkArea().Size(); }
  // Fixed whatever the real screen has: a 12-point height comes to 16 pixels.
  CSize PixelsPerInch() const override { return CSize(96, 96); }
  void Text(CPoint, const char*, int, const LOGFONT&, COLORREF, const COLORREF*) override {}
  void Line(CPoint, CPoint, const LOGPEN&) override {}
  void Rectangle(const CRect&, const LOGPEN&, const LOGBRUSH*) override {}
  void Ellipse(const CRect&, const LOGPEN&, const LOGBRUSH*) override {}
  void Polygon(const std::vector<CPoint>&, const LOGPEN&, const LOGBRUSH*) override {}
  void Fill(const CRect&, COLORREF) override {}
  void SetPixel(CPoint, COLORREF) override {}
  // White even after SetPixel on the same point, because nothing drawn here is kept.
  COLORREF GetPixel(CPoint) override { return RGB(255, 255, 255); }
  void Image(const CRect&, const GdiObject&, const CRect&, DWORD) override {}
  void Clip(const CRect*) override {}
  void SelectBitmap(GdiObject*) override {}
  // The document and page calls all report failure, so a caller that checks them learns that this
  // surface cannot print.
  bool StartDocument(const char*) override { return false; }
  bool StartPage() override { return false; }
  bool EndPage() override { return false; }
  bool EndDocument(bool) override { return false; }
};

}  // namespace

// The caller owns the surface; it has no fields, so several can exist without affecting each
// other.
std::unique_ptr<CDrawSurface> CreateScreenSurface() { return std::make_unique<CScreenSurface>(); }
