// Drawing through QPainter: one surface class serves a window's client area,
// a bitmap in memory, a printer, a PDF file and page pictures, so that the
// report viewer, printing and PDF share one drawing path. Windows draw into
// a canvas of their own; WM_PAINT redraws it when the window was
// invalidated, and drawing outside WM_PAINT lands there too.
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QRawFont>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/codepage_unicode.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/process.h"
#include "platform/document.h"
#include "platform/window_state.h"
#include "platform/qt/qt_draw.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/printing/qt_printing.h"
#include "platform/qt/qt_window_system.h"
#include "platform/textmeasure.h"

namespace {

QColor QtColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ColorOf(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

QRect Box(const CRect& r) {
  return QRect(QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
               QSize(std::abs(r.right - r.left), std::abs(r.bottom - r.top)));
}

QPen QtPen(const LOGPEN& pen) {
  if (pen.lopnStyle == static_cast<UINT>(PS_NULL)) return QPen(Qt::NoPen);
  int width = std::max<int>(1, pen.lopnWidth.x);
  QPen q(QtColor(pen.lopnColor), width);
  // Wide pens end square; hairlines end at their last point.
  q.setCapStyle(width > 1 ? Qt::SquareCap : Qt::FlatCap);
  q.setJoinStyle(Qt::MiterJoin);
  switch (pen.lopnStyle) {
    case PS_DASH: q.setStyle(Qt::DashLine); break;
    case PS_DOT: q.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: q.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: q.setStyle(Qt::DashDotDotLine); break;
    default: break;
  }
  return q;
}

QBrush QtBrush(const LOGBRUSH* brush) {
  if (!brush || brush->lbStyle == BS_NULL) return QBrush(Qt::NoBrush);
  if (brush->lbStyle != BS_HATCHED) return QBrush(QtColor(brush->lbColor));
  static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(QtColor(brush->lbColor), hatches[brush->lbHatch < 6 ? brush->lbHatch : 0]);
}

// A bitmap's pixels seen as an image, without copying.
QImage ImageOf(const GdiObject& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
    return QImage();
  // Bitmaps keep 0 in the top byte; copied as they are onto a window's
  // canvas they would be see-through, so they are made opaque.
  return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, bitmap.width * 4,
                QImage::Format_RGB32)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A font as drawn; measuring is the measurer's (textmeasure.h).
// A font as drawn: the measured face at its own width, and the horizontal
// scale a narrowed or widened LOGFONT asks for. Qt's own stretch would pick
// another face of the family (a condensed one), wider or narrower than measured.
struct Face {
  LOGFONT key = {};
  QFont font;
  qreal stretch = 1;
  TEXTMETRIC metrics;  // as measured at the surface's resolution
  // On pages each byte is one glyph at its own advance, unkerned and
  // unshaped: texts are set from this table instead of Qt laying out every
  // one of them again. Glyph 0: drawn through Qt's layout (a control
  // character, or one the face lacks and another face stands in for).
  struct Glyphs {
    QRawFont raw;
    QGlyphRun run;  // in this face, given each text's glyphs in turn
    quint32 index[256] = {};
    qreal advance[256] = {};
  };
  std::unique_ptr<Glyphs> glyphs;
  bool glyphsTried = false;
};

class CQtSurface : public CDrawSurface {
public:
  CQtSurface(SurfaceKind kind, CSize dpi, bool hinted) : kind_(kind), dpi_(dpi), hinted_(hinted) {}
  ~CQtSurface() override {
    if (painter_.isActive()) painter_.end();
  }

  SurfaceKind Kind() const override { return kind_; }
  CSize PixelsPerInch() const override { return dpi_; }

  void Text(CPoint p, const char* text, int length, const LOGFONT& font, COLORREF color,
            const COLORREF* background) override {
    if (!painter_.isActive()) return;
    Face& f = FaceOf(font);
    // Only this sets the painter's font, so the face it set tells whether it
    // changes: cheaper than comparing the fonts at every text.
    if (&f != fontSet_) painter_.setFont(f.font);
    fontSet_ = &f;
    // Texts mostly come in the colour of the text before.
    if (!textPenSet_ || textPen_ != color) painter_.setPen(QtColor(color));
    textPenSet_ = true;
    textPen_ = color;
    // Upright text at its own width goes straight to its place: a coordinate
    // system moved for each text would be a change of state in a PDF file.
    if (!font.lfEscapement && !background && f.stretch == 1) {
      const QPointF at(p.x, p.y + f.metrics.tmAscent);
      if (!DrawGlyphs(f, at, text, length)) painter_.drawText(at, ToQt(text, length));
      return;
    }
    const QString s = ToQt(text, length);
    painter_.save();
    painter_.translate(p.x, p.y);
    // Escapement is in tenths of a degree, counter-clockwise.
    if (font.lfEscapement) painter_.rotate(-font.lfEscapement / 10.0);
    if (background)
      painter_.fillRect(QRectF(0, 0, MeasureString(font, text, length).cx, f.metrics.tmHeight), QtColor(*background));
    if (f.stretch != 1) painter_.scale(f.stretch, 1);
    painter_.drawText(QPointF(0, f.metrics.tmAscent), s);
    painter_.restore();
  }

  void Line(CPoint from, CPoint to, const LOGPEN& pen) override {
    if (!painter_.isActive() || pen.lopnStyle == static_cast<UINT>(PS_NULL)) return;
    SetPen(QtPen(pen));
    Stroked(pen, [&] { painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y)); });
  }

  void Rectangle(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) override {
    Shape(r, pen, brush, [this](const QRect& box) { painter_.drawRect(box); });
  }

  void Ellipse(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush) override {
    Shape(r, pen, brush, [this](const QRect& box) { painter_.drawEllipse(box); });
  }

  void Polygon(const std::vector<CPoint>& points, const LOGPEN& pen, const LOGBRUSH* brush) override {
    if (!painter_.isActive()) return;
    QPolygon polygon;
    for (const CPoint& p : points) polygon << QPoint(p.x, p.y);
    SetPen(QtPen(pen));
    painter_.setBrush(QtBrush(brush));
    Stroked(pen, [&] { painter_.drawPolygon(polygon); });
  }

  void Fill(const CRect& r, COLORREF color) override {
    if (painter_.isActive()) painter_.fillRect(Box(r), QtColor(color));
  }

  // A pixel of a canvas drawn at a finer device ratio is a block of its pixels.
  void SetPixel(CPoint p, COLORREF color) override {
    if (QImage* image = Pixels(); image && image->devicePixelRatio() == 1 && image->rect().contains(p.x, p.y))
      image->setPixel(p.x, p.y, QtColor(color).rgb());
    else if (painter_.isActive())
      painter_.fillRect(QRect(p.x, p.y, 1, 1), QtColor(color));
  }

  COLORREF GetPixel(CPoint p) override {
    QImage* image = Pixels();
    const qreal ratio = image ? image->devicePixelRatio() : 1;
    const QPoint at(static_cast<int>(p.x * ratio), static_cast<int>(p.y * ratio));
    if (!image || !image->rect().contains(at)) return RGB(255, 255, 255);
    return ColorOf(image->pixel(at));
  }

  void Image(const CRect& target, const GdiObject& bitmap, const CRect& source, DWORD rop) override {
    if (!painter_.isActive()) return;
    QRect to = Box(target);
    QImage picture = ImageOf(bitmap);
    painter_.save();
    if (Raster()) painter_.setCompositionMode(Composition(rop));
    if (picture.isNull()) {
      // A raster operation on the target alone (PatBlt).
      if (rop == DSTINVERT && Raster()) painter_.fillRect(to, Qt::white);
    } else {
      QRect from = Box(source);
      painter_.setRenderHint(QPainter::SmoothPixmapTransform, from.size() != to.size());
      painter_.drawImage(to, picture, from);
    }
    painter_.restore();
  }

  void Clip(const CRect* r) override {
    if (!painter_.isActive()) return;
    if (r) painter_.setClipRect(Box(*r));
    else painter_.setClipping(false);
  }

  // Pens and brushes mix with what is there; text and pictures draw over.
  void Mix(int rop2) override {
    switch (rop2) {
      case R2_XORPEN: mix_ = QPainter::RasterOp_SourceXorDestination; break;
      case R2_NOTXORPEN: mix_ = QPainter::RasterOp_NotSourceXorDestination; break;
      case R2_NOT: mix_ = QPainter::RasterOp_NotDestination; break;
      case R2_MASKPEN: mix_ = QPainter::RasterOp_SourceAndDestination; break;
      case R2_MERGEPEN: mix_ = QPainter::RasterOp_SourceOrDestination; break;
      default: mix_ = QPainter::CompositionMode_SourceOver; break;
    }
  }

  void SelectBitmap(GdiObject*) override {}
  bool StartDocument(const char*) override { return false; }
  bool StartPage() override { return false; }
  bool EndPage() override { return false; }
  bool EndDocument(bool) override { return false; }

protected:
  // The pixels drawn on, where there are any to read.
  virtual QImage* Pixels() { return nullptr; }
  virtual bool Raster() const { return true; }
  virtual bool StrokeShift() const { return false; }

  // Begins painting on a device, which gives the painter its default font and pen.
  bool BeginPainting(QPaintDevice* device) {
    fontSet_ = nullptr;
    textPenSet_ = false;
    return painter_.begin(device);
  }

  void SetPen(const QPen& pen) {
    painter_.setPen(pen);
    textPenSet_ = false;
  }

  QPainter painter_;

private:
  static QPainter::CompositionMode Composition(DWORD rop) {
    switch (rop) {
      case SRCAND: return QPainter::RasterOp_SourceAndDestination;
      case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
      case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
      case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
      case DSTINVERT: return QPainter::RasterOp_SourceXorDestination;
      default: return QPainter::CompositionMode_SourceOver;
    }
  }

  template <class Draw>
  void Mixed(Draw draw) {
    bool mixing = mix_ != QPainter::CompositionMode_SourceOver && Raster();
    if (mixing) painter_.setCompositionMode(mix_);
    draw();
    if (mixing) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  // GDI lays a pen of odd width over the pixels that start at its points; Qt
  // centres the stroke on the points. At one device pixel a pixel both land
  // alike; on a finer canvas Qt's would lie half a pixel early.
  template <class Draw>
  void Stroked(const LOGPEN& pen, Draw draw) {
    const bool shift =
        StrokeShift() && pen.lopnStyle != static_cast<UINT>(PS_NULL) && std::max<int>(1, pen.lopnWidth.x) % 2;
    if (shift) painter_.translate(0.5, 0.5);
    Mixed(draw);
    if (shift) painter_.translate(-0.5, -0.5);
  }

  template <class Draw>
  void Shape(const CRect& r, const LOGPEN& pen, const LOGBRUSH* brush, Draw draw) {
    if (!painter_.isActive()) return;
    QRect box = Box(r);
    SetPen(QtPen(pen));
    painter_.setBrush(QtBrush(brush));
    // The outline runs inside the rectangle, as GDI draws it.
    Stroked(pen, [&] { draw(pen.lopnStyle == static_cast<UINT>(PS_NULL) ? box : box.adjusted(0, 0, -1, -1)); });
  }

  // The text set glyph by glyph from the face's table; false where Qt must
  // lay it out (the screen's hinted widths, a decorated font, a byte
  // without its own glyph).
  bool DrawGlyphs(Face& f, QPointF at, const char* text, int length) {
    if (!f.glyphsTried) {
      f.glyphsTried = true;
      if (!hinted_ && !f.font.underline() && !f.font.strikeOut()) f.glyphs = GlyphsOf(f.font);
    }
    if (!f.glyphs || length <= 0) return false;
    Face::Glyphs& g = *f.glyphs;
    const size_t n = static_cast<size_t>(length);
    if (runIndexes_.size() < n) {
      runIndexes_.resize(n);
      runPositions_.resize(n);
    }
    qreal x = 0;
    for (size_t i = 0; i < n; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (!g.index[byte]) return false;
      runIndexes_[i] = g.index[byte];
      runPositions_[i] = QPointF(x, 0);
      x += g.advance[byte];
    }
    g.run.setRawData(runIndexes_.data(), runPositions_.data(), length);
    painter_.drawGlyphRun(at, g.run);
    return true;
  }

  static std::unique_ptr<Face::Glyphs> GlyphsOf(const QFont& font) {
    auto g = std::make_unique<Face::Glyphs>();
    g->raw = QRawFont::fromFont(font);
    if (!g->raw.isValid()) return nullptr;
    QString bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) bytes[b] = QChar(UnicodeFrom1252(static_cast<unsigned char>(b)));
    const QList<quint32> indexes = g->raw.glyphIndexesForString(bytes);
    if (indexes.size() != 256) return nullptr;
    const QList<QPointF> advances = g->raw.advancesForGlyphIndexes(indexes);
    if (advances.size() != 256) return nullptr;
    g->run.setRawFont(g->raw);
    // Control and format characters (a soft hyphen) are Qt's to handle.
    for (int b = 0; b < 256; ++b) {
      const QChar::Category kind = bytes[b].category();
      if (kind == QChar::Other_Control || kind == QChar::Other_Format) continue;
      g->index[b] = indexes[b];
      g->advance[b] = advances[b].x();
    }
    return g;
  }

  Face& FaceOf(const LOGFONT& font) {
    // Most texts come in the font of the text before.
    if (fontSet_ && std::memcmp(&fontSet_->key, &font, sizeof font) == 0) return *fontSet_;
    for (Face& f : faces_)
      if (std::memcmp(&f.key, &font, sizeof font) == 0) return f;
    // The faces move: the one the painter has is no longer known.
    fontSet_ = nullptr;
    if (faces_.size() >= 16) faces_.erase(faces_.begin());
    Face f;
    f.key = font;
    f.font = QtFont(font);
    f.stretch = f.font.stretch() > 0 ? f.font.stretch() / 100.0 : 1;
    f.font.setStretch(QFont::Unstretched);
    // Pages draw at the unhinted widths measured; only the screen may hint.
    f.font.setHintingPreference(hinted_ ? QFont::PreferDefaultHinting : QFont::PreferNoHinting);
    f.metrics = MeasureFont(font, dpi_);
    faces_.push_back(std::move(f));
    return faces_.back();
  }

  SurfaceKind kind_;
  CSize dpi_;
  bool hinted_;
  QPainter::CompositionMode mix_ = QPainter::CompositionMode_SourceOver;
  std::vector<Face> faces_;
  Face* fontSet_ = nullptr;  // the face whose font the painter has
  bool textPenSet_ = false;  // the painter's pen is textPen_, set by a text
  COLORREF textPen_ = 0;
  std::vector<quint32> runIndexes_;  // the glyphs of the text being set
  std::vector<QPointF> runPositions_;
};

// ---------------------------------------------------------------------------
// Windows.

struct Canvas {
  QImage image;
  bool painting = false;    // inside the window's WM_PAINT
  bool drawnOutside = false;  // changed by drawing outside WM_PAINT: show as it is
  // Drawn on outside WM_PAINT at least once: holds more than a repaint gives, so it is kept.
  bool keep = false;
  bool released = false;  // let go while the window was idle; its WM_PAINT draws it again
};

std::unordered_map<HWND, Canvas>& Canvases() {
  static auto* all = new std::unordered_map<HWND, Canvas>;
  return *all;
}

// A canvas holds the widget's device pixels (QT_SCALE_FACTOR, a fine screen),
// so what the program draws is as sharp as Qt's own text; drawing on it
// stays in the window's own pixels.
bool CanvasFits(const QImage& image, const QWidget* w) {
  const qreal ratio = w->devicePixelRatioF();
  return image.devicePixelRatio() == ratio && image.size() == (QSizeF(w->size()) * ratio).toSize();
}

QImage NewCanvas(const QWidget* w) {
  const qreal ratio = w->devicePixelRatioF();
  QImage image((QSizeF(w->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

// Clears the canvas and has the window draw itself on it; false when the
// window went while drawing.
bool PaintCanvas(HWND h, const QWidget* widget, bool resized) {
  Canvas& c = Canvases()[h];
  if (resized) c.image = NewCanvas(widget);
  c.released = false;
  // Windows that draw themselves erase to their background; dialogs keep
  // theirs, and statics show what lies under them (a group box's shade).
  const bool seeThrough = h->kind == WindowKind::Dialog || h->kind == WindowKind::Static;
  c.image.fill(seeThrough ? QColor(Qt::transparent) : widget->palette().color(QPalette::Window));
  c.painting = true;
  h->needsPaint = false;
  h->invalid.SetRectEmpty();  // the whole canvas was cleared
  ++h->paintCount;
  SendMessage(h, WM_PAINT);
  auto it = Canvases().find(h);
  if (it == Canvases().end()) return false;
  it->second.painting = false;
  return true;
}

// A window that draws only in its WM_PAINT is drawn whole at every paint, so
// its canvas is only a work area: once no window has been painted for a
// while, such canvases go (the Tip of the Day's 400 KB beside Qt's own
// buffer of the same window) and a paint makes them again.
constexpr int kCanvasIdleMs = 500;

void ReleaseIdleCanvases() {
  bool released = false;
  for (auto& [h, c] : Canvases()) {
    if (c.painting || c.keep || c.image.isNull()) continue;
    c.image = QImage();
    c.released = released = true;
  }
  if (!released) return;
  GiveBackFreedHeap();
  // Nothing has drawn for a while: the program waits for its user.
  ReleaseProgramCode();
}

void ReleaseCanvasesWhenIdle() {
  static QTimer* idle = [] {
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(kCanvasIdleMs);
    QObject::connect(timer, &QTimer::timeout, ReleaseIdleCanvases);
    return timer;
  }();
  idle->start();
}

// Shows on a control of Qt's own (a label, a frame) what a program drew on it
// outside its own painting, through a CClientDC.
class CCanvasOverlay : public QWidget {
public:
  CCanvasOverlay(HWND h, QWidget* control) : QWidget(control), h_(h) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    auto it = Canvases().find(h_);
    if (it == Canvases().end()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, it->second.image);
  }

private:
  HWND h_;
};

// Controls that Qt draws do not show the canvas themselves.
CCanvasOverlay* OverlayOf(HWND h, QWidget* w) {
  if (!(h->style & WS_CHILD) || h->kind == WindowKind::Dialog || h->kind == WindowKind::Window ||
      h->kind == WindowKind::View || PaintsItself(h) || dynamic_cast<CPaintPeer*>(w))
    return nullptr;
  auto* overlay = w->findChild<CCanvasOverlay*>(QString(), Qt::FindDirectChildrenOnly);
  if (!overlay) overlay = new CCanvasOverlay(h, w);
  overlay->setGeometry(w->rect());
  overlay->show();
  overlay->raise();
  return overlay;
}

class CWindowSurface : public CQtSurface {
public:
  explicit CWindowSurface(HWND h) : CQtSurface(SurfaceKind::Window, CSize(96, 96), true), h_(h) {
    QWidget* w = PeerWidget(h);
    if (!w) return;
    Canvas* c = &Canvases()[h];
    // Drawing outside WM_PAINT goes over what the window last drew, as on a screen.
    if (c->released && !c->painting) {
      if (!PaintCanvas(h, w, true)) return;
      c = &Canvases()[h];
    } else if (!CanvasFits(c->image, w)) {
      c->image = NewCanvas(w);
      // Over a control of Qt's own only what is drawn shows.
      c->image.fill(OverlayOf(h, w) ? QColor(Qt::transparent) : w->palette().color(QPalette::Window));
    }
    if (QWidget* overlay = OverlayOf(h, w)) overlay_ = overlay;
    BeginPainting(&c->image);
  }
  ~CWindowSurface() override {
    if (painter_.isActive()) painter_.end();
    auto it = Canvases().find(h_);
    if (it == Canvases().end() || it->second.painting) return;
    it->second.drawnOutside = it->second.keep = true;
    if (QWidget* w = PeerWidget(h_)) w->update();
    if (overlay_) overlay_->update();
  }
  CSize PixelSize() const override {
    auto it = Canvases().find(h_);
    if (it != Canvases().end()) {
      const QSize size = it->second.image.deviceIndependentSize().toSize();
      return CSize(size.width(), size.height());
    }
    CRect client;
    CWnd::FromHandle(h_)->GetClientRect(&client);
    return client.Size();
  }

protected:
  QImage* Pixels() override {
    auto it = Canvases().find(h_);
    return it == Canvases().end() ? nullptr : &it->second.image;
  }
  bool StrokeShift() const override {
    auto it = Canvases().find(h_);
    return it != Canvases().end() && it->second.image.devicePixelRatio() != 1;
  }

private:
  HWND h_;
  QPointer<QWidget> overlay_;
};

// ---------------------------------------------------------------------------
// Bitmaps in memory: drawing goes straight into the selected bitmap's pixels.

class CMemorySurface : public CQtSurface {
public:
  CMemorySurface() : CQtSurface(SurfaceKind::Memory, CSize(96, 96), true) {}
  ~CMemorySurface() override { Release(); }

  CSize PixelSize() const override { return image_.isNull() ? CSize(1, 1) : CSize(image_.width(), image_.height()); }

  void SelectBitmap(GdiObject* bitmap) override {
    Release();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    bitmap_ = bitmap;
    bitmap_->pixels.resize(static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height));
    image_ = QImage(reinterpret_cast<uchar*>(bitmap_->pixels.data()), bitmap->width, bitmap->height, bitmap->width * 4,
                    QImage::Format_RGB32);
    BeginPainting(&image_);
  }

protected:
  QImage* Pixels() override { return image_.isNull() ? nullptr : &image_; }

private:
  // Bitmaps keep 0x00RRGGBB: the alpha Qt wrote goes when the bitmap goes back.
  void Release() {
    if (painter_.isActive()) painter_.end();
    if (bitmap_ && IsGdiObject(bitmap_))
      for (uint32_t& p : bitmap_->pixels) p &= 0x00FFFFFF;
    image_ = QImage();
    bitmap_ = nullptr;
  }

  GdiObject* bitmap_ = nullptr;
  QImage image_;
};

// ---------------------------------------------------------------------------
// Pages: printers, PDF files and page pictures.

// The request's paper, upright, turned by its orientation, with its margins.
QPageLayout PageLayoutOf(const DocumentRequest& request, QPageSize::SizeMatchPolicy match) {
  double width = 0, height = 0;
  PageInches(request, width, height);
  bool landscape = request.printer.orientation == 2;
  QPageSize size(landscape ? QSizeF(height, width) : QSizeF(width, height), QPageSize::Inch, QString(), match);
  const CRect& m = request.margins;
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(m.left / 100.0, m.top / 100.0, m.right / 100.0, m.bottom / 100.0), QPageLayout::Inch);
}

// The paper and its margins in pixels, from the request's own sizes: Qt's
// page sizes keep whole points, which would lose a fraction of a hundredth.
QRect PaperPixels(const DocumentRequest& request, int dpi) {
  double width = 0, height = 0;
  PageInches(request, width, height);
  return QRect(0, 0, static_cast<int>(std::lround(width * dpi)), static_cast<int>(std::lround(height * dpi)));
}
QRect PaintPixels(const DocumentRequest& request, int dpi) {
  const QRect paper = PaperPixels(request, dpi);
  const CRect& m = request.margins;
  auto pixels = [dpi](int hundredths) { return static_cast<int>(std::lround(hundredths * dpi / 100.0)); };
  return paper.adjusted(pixels(m.left), pixels(m.top), -pixels(m.right), -pixels(m.bottom));
}

class CPageSurface : public CQtSurface {
public:
  CPageSurface(CSize dpi) : CQtSurface(SurfaceKind::Printer, dpi, false) {}

  bool StartDocument(const char* name) override {
    if (inDocument_) return false;
    inDocument_ = Begin(name ? name : "");
    firstPage_ = true;
    return inDocument_;
  }
  bool StartPage() override {
    if (!inDocument_) return false;
    bool ok = firstPage_ || NextPage();
    firstPage_ = false;
    return ok;
  }
  bool EndPage() override { return inDocument_ && PageDone(); }
  bool EndDocument(bool aborted) override {
    if (!inDocument_) return false;
    inDocument_ = false;
    return Finish(aborted);
  }

protected:
  virtual bool Begin(const char* name) = 0;
  virtual bool NextPage() = 0;
  virtual bool PageDone() { return true; }
  virtual bool Finish(bool aborted) = 0;

private:
  bool inDocument_ = false;
  bool firstPage_ = true;
};

// The printers' library beside ZEL, opened the first time a printer is
// asked for; null (said once on the standard error) when it cannot be.
const QtPrinting* LoadQtPrinting() {
  static const QtPrinting* const printing = [] () -> const QtPrinting* {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&QtPrinterNames), &self) == 0 || !self.dli_fname) return nullptr;
    const std::string path = std::string(PathFolder(self.dli_fname)) + "/" QV_QT_PRINTING_LIBRARY;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = library ? reinterpret_cast<const QtPrinting* (*)()>(dlsym(library, QV_QT_PRINTING_ENTRY)) : nullptr;
    if (!entry) {
      const char* reason = dlerror();
      std::fprintf(stderr, "%s could not be loaded%s%s\n", path.c_str(), reason ? ": " : "", reason ? reason : "");
      return nullptr;
    }
    return entry();
  }();
  return printing;
}

class CPrinterSurface : public CPageSurface {
public:
  CPrinterSurface(const DocumentRequest& request, const QtPrinting& printing)
      : CPageSurface(CSize()), printing_(printing) {
    const PrinterSettings& settings = request.printer;
    // A standard paper by its name, so the printer feeds the right one.
    printer_.reset(printing.openPrinter(ToQt(settings.name), PageLayoutOf(request, QPageSize::FuzzyMatch),
                                        std::max(1, settings.copies), settings.collate, settings.duplex,
                                        settings.color));
  }
  CSize PixelsPerInch() const override { return CSize(Resolution(), Resolution()); }
  CSize PixelSize() const override {
    QRect r = printer_->pageLayout().paintRectPixels(Resolution());
    return CSize(r.width(), r.height());
  }
  CPoint PrintOffset() const override {
    QRect r = printer_->pageLayout().paintRectPixels(Resolution());
    return CPoint(r.x(), r.y());
  }
  CSize PaperSize() const override {
    QRect r = printer_->pageLayout().fullRectPixels(Resolution());
    return CSize(r.width(), r.height());
  }

protected:
  bool Raster() const override { return false; }
  bool Begin(const char* name) override {
    printing_.setDocumentName(printer_.get(), ToQt(name));
    return BeginPainting(printer_.get());
  }
  bool NextPage() override { return printer_->newPage(); }
  bool Finish(bool aborted) override {
    if (aborted) printing_.abort(printer_.get());
    return painter_.end() || aborted;
  }

private:
  int Resolution() const { return printing_.resolution(printer_.get()); }

  const QtPrinting& printing_;
  std::unique_ptr<QPagedPaintDevice> printer_;
};

class CPdfSurface : public CPageSurface {
public:
  CPdfSurface(const DocumentRequest& request, int dpi)
      : CPageSurface(CSize(dpi, dpi)),
        file_(QtPath(request.path)),
        writer_(&file_),
        layout_(PageLayoutOf(request, QPageSize::ExactMatch)),
        paper_(PaperPixels(request, dpi)),
        paint_(PaintPixels(request, dpi)) {
    writer_.setResolution(dpi);
    writer_.setPageLayout(layout_);
    writer_.setCreator(QStringLiteral(QV_PRODUCT_NAME));
  }
  ~CPdfSurface() override {
    if (painter_.isActive()) painter_.end();
    file_.cancelWriting();
  }
  // Drawing starts at the margins' corner, as on a printer.
  CSize PixelSize() const override { return CSize(paint_.width(), paint_.height()); }
  CPoint PrintOffset() const override { return CPoint(paint_.x(), paint_.y()); }
  CSize PaperSize() const override { return CSize(paper_.width(), paper_.height()); }

protected:
  bool Raster() const override { return false; }
  bool Begin(const char* name) override {
    // A new document is as private as the data it shows; an old one keeps its permissions.
    const bool fresh = !FileExists(PathFromQt(file_.fileName()));
    if (!file_.open(QIODevice::WriteOnly)) return false;
    if (fresh && !file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
    writer_.setTitle(ToQt(name));
    return BeginPainting(&writer_);
  }
  bool NextPage() override { return writer_.newPage(); }
  // The old file is replaced only by a complete one, and the rename is on disk.
  bool Finish(bool aborted) override {
    painter_.end();
    if (aborted) {
      file_.cancelWriting();
      return true;
    }
    return file_.commit() && SyncFolderOf(PathFromQt(file_.fileName()));
  }

private:
  QSaveFile file_;
  QPdfWriter writer_;
  QPageLayout layout_;
  QRect paper_, paint_;
};

class CPageImageSurface : public CPageSurface {
public:
  CPageImageSurface(const DocumentRequest& request, int dpi)
      : CPageSurface(CSize(dpi, dpi)),
        size_(PaperPixels(request, dpi).size()),
        paint_(PaintPixels(request, dpi)),
        pages_(request.pages) {}
  // The picture is the whole paper; drawing starts at the margins' corner.
  CSize PixelSize() const override { return CSize(paint_.width(), paint_.height()); }
  CPoint PrintOffset() const override { return CPoint(paint_.x(), paint_.y()); }
  CSize PaperSize() const override { return CSize(size_.width(), size_.height()); }

protected:
  QImage* Pixels() override { return image_.isNull() ? nullptr : &image_; }
  bool Begin(const char*) override { return NextPage(); }
  bool NextPage() override {
    if (painter_.isActive()) painter_.end();
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(Qt::white);
    if (!BeginPainting(&image_)) return false;
    painter_.translate(paint_.x(), paint_.y());
    return true;
  }
  bool PageDone() override {
    if (painter_.isActive()) painter_.end();
    if (pages_) {
      QImage page = image_.convertToFormat(QImage::Format_ARGB32);
      std::vector<uint32_t> pixels(static_cast<size_t>(page.width()) * static_cast<size_t>(page.height()));
      for (int y = 0; y < page.height(); ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(page.width()), page.constScanLine(y),
                    static_cast<size_t>(page.width()) * 4);
      pages_->emplace_back(page.width(), page.height(), std::move(pixels));
    }
    return true;
  }
  bool Finish(bool) override {
    if (painter_.isActive()) painter_.end();
    return true;
  }

private:
  QSize size_;
  QRect paint_;
  std::vector<CImage>* pages_;
  QImage image_;
};

}  // namespace

std::unique_ptr<CDrawSurface> QtWindowSurface(HWND h) { return std::make_unique<CWindowSurface>(h); }

std::unique_ptr<CDrawSurface> QtMemorySurface() { return std::make_unique<CMemorySurface>(); }

std::unique_ptr<CDrawSurface> QtDocumentSurface(const DocumentRequest& request) {
  int dpi = std::max(1, request.dotsPerInch);
  if (request.kind == DocumentKind::Pdf) return std::make_unique<CPdfSurface>(request, dpi);
  if (request.kind == DocumentKind::Picture) return std::make_unique<CPageImageSurface>(request, dpi);
  const QtPrinting* printing = LoadQtPrinting();
  if (!printing) return nullptr;
  const QString name = printing->findPrinter(ToQt(request.printer.name));
  if (name.isEmpty()) return nullptr;
  DocumentRequest chosen = request;
  chosen.printer.name = FromQt(name);
  return std::make_unique<CPrinterSurface>(chosen, *printing);
}

std::vector<CString> QtPrinterNames() {
  std::vector<CString> names;
  if (const QtPrinting* printing = LoadQtPrinting())
    for (const QString& name : printing->printerNames()) names.push_back(FromQt(name));
  return names;
}

CString QtPrinterStatus(const CString& name) {
  const QtPrinting* printing = LoadQtPrinting();
  switch (printing ? printing->printerState(ToQt(name)) : -1) {
    case -1: return "Not available";
    case 0: return "Ready";
    case 1: return "Printing";
    case 2: return "Paused";
    default: return "Error";
  }
}

bool PaintsItself(HWND h) { return HandlesMessage(h, WM_PAINT); }

void PaintPeer(HWND h, QWidget* widget) {
  Canvas& c = Canvases()[h];
  bool resized = !CanvasFits(c.image, widget);
  if ((resized || h->needsPaint || !c.drawnOutside) && !PaintCanvas(h, widget, resized)) return;
  Canvas& painted = Canvases()[h];
  painted.drawnOutside = false;
  QPainter painter(widget);
  painter.drawImage(0, 0, painted.image);
  if (!painted.keep) ReleaseCanvasesWhenIdle();
}

void ForgetCanvas(HWND h) { Canvases().erase(h); }
