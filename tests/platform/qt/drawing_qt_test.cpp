// One drawing path for pictures, PDF files and windows: a page drawn through
// CDC lands at the same places on a page picture and in a PDF, and the PDF's
// text can be read back. Fonts are pinned to the Liberation faces.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstring>

#include "platform/afxwin.h"
#include "platform/document.h"
#include "platform/image.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/qt/test_fonts.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kDrawingDpi = 150;

// Where each piece of text of the page went, in hundredths of an inch.
struct Placed {
  const char* text;
  CRect box;  // logical: y grows upward
};

// A report page as the reports draw it: hundredths of an inch with y up.
std::vector<Placed> DrawPage(CDC& dc) {
  std::vector<Placed> placed;
  dc.SetMapMode(MM_LOENGLISH);
  dc.SetBkMode(TRANSPARENT);
  CFont title, body, turned;
  LOGFONT heading = Font("Arial", -25, FW_BOLD);  // a quarter inch
  title.CreateFontIndirect(&heading);
  LOGFONT lf = Font("Times New Roman", -14);
  body.CreateFontIndirect(&lf);
  lf.lfEscapement = 900;
  turned.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&title);
  dc.TextOut(100, -100, "Troop Roster");
  CSize extent = dc.GetTextExtent("Troop Roster");
  placed.push_back({"Troop Roster", CRect(100, -100, 100 + extent.cx, -100 - extent.cy)});
  dc.SelectObject(&body);
  const char* names[] = {"Baden Powell", "Juliette Low", "Ernest Seton"};
  for (int i = 0; i < 3; ++i) {
    int y = -200 - i * 30;
    dc.TextOut(100, y, names[i]);
    CSize e = dc.GetTextExtent(names[i]);
    placed.push_back({names[i], CRect(100, y, 100 + e.cx, y - e.cy)});
  }
  CRect box(400, -200, 700, -320);
  dc.DrawText("Camping nights this year", &box, DT_CENTER | DT_WORDBREAK);
  dc.SelectObject(&turned);
  dc.TextOut(750, -500, "Sideways");
  dc.SelectObject(old);
  CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&pen);
  dc.MoveTo(100, -180);
  dc.LineTo(700, -180);
  dc.SelectObject(oldPen);
  CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(90, -90, 710, -400);
  dc.SelectObject(oldBrush);
  dc.FillSolidRect(100, -420, 200, 20, RGB(0, 0, 160));
  return placed;
}

QImage ToQImage(const CImage& page) {
  QImage image(page.Width(), page.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < page.Height(); ++y)
    std::memcpy(image.scanLine(y), page.Pixels().data() + static_cast<size_t>(y) * page.Width(),
                static_cast<size_t>(page.Width()) * 4);
  return image;
}

// The bounding box of the dark pixels inside a region.
QRect Ink(const QImage& image, const QRect& region) {
  QRect ink;
  QRect r = region.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ink = ink.united(QRect(x, y, 1, 1));
  return ink;
}

// A logical box (hundredths of an inch, y up) in page pixels, with a margin.
QRect Pixels(const CRect& box, int margin) {
  auto px = [](int v) { return v * kDrawingDpi / 100; };
  return QRect(QPoint(px(box.left) - margin, px(-box.top) - margin), QPoint(px(box.right) + margin, px(-box.bottom) + margin));
}

// A letter page of pictures or a PDF file, through the window system's factory.
DocumentRequest Letter(DocumentKind kind, int dpi, std::vector<CImage>* pages = nullptr, const char* path = "") {
  UseQtWindows();
  DocumentRequest page;
  page.kind = kind;
  page.printer.paperSize = DMPAPER_LETTER;
  page.dotsPerInch = dpi;
  page.pages = pages;
  page.path = path;
  return page;
}

TEST(QtDrawing, TextIsMeasuredFromTheFontsWithoutADisplay) {
  std::vector<CImage> pages;
  CDC dc;
  dc.AttachSurface(OpenDocument(Letter(DocumentKind::Picture, 600, &pages)));
  ASSERT_NE(dc.Surface(), nullptr);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5100);  // 8.5 inches
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 6600);
  CFont font;
  LOGFONT regular = Font("Arial", -100);
  font.CreateFontIndirect(&regular);
  dc.SelectObject(&font);
  // Liberation Sans keeps Arial's widths: H 722, e 556, l 222, o 556 thousandths of the em.
  EXPECT_EQ(dc.GetTextExtent("Hello").cx, 228);
  CFont bold;
  LOGFONT heavy = Font("Arial", -100, FW_BOLD);
  bold.CreateFontIndirect(&heavy);
  dc.SelectObject(&bold);
  EXPECT_NEAR(dc.GetTextExtent("Hello").cx, 244.5, 1);  // bold: H 722, e 556, l 278, o 611
  // A squeezed font: the average width asked for.
  LOGFONT narrow = Font("Arial", -100);
  narrow.lfWidth = 20;
  CFont squeezed;
  squeezed.CreateFontIndirect(&narrow);
  dc.SelectObject(&squeezed);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_NEAR(tm.tmAveCharWidth, 20, 1);
  EXPECT_LT(dc.GetTextExtent("Hello").cx, 228);
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(QtDrawing, APageLandsAlikeOnAPictureAndInAPdf) {
  std::vector<CImage> pages;
  std::vector<Placed> placed;
  {
    CDC dc;
    dc.AttachSurface(OpenDocument(Letter(DocumentKind::Picture, kDrawingDpi, &pages)));
    ASSERT_GT(dc.StartDoc("Roster"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    placed = DrawPage(dc);
    dc.EndPage();
    dc.EndDoc();
  }
  ASSERT_EQ(pages.size(), 1u);
  QImage picture = ToQImage(pages[0]);
  picture.save(QStringLiteral(QV_BINARY_DIR "/screenshots/page_picture.png"));

  CString pdf = JoinPath(MakeTempFolder("pdf"), "roster.pdf");
  {
    CDC dc;
    dc.AttachSurface(OpenDocument(Letter(DocumentKind::Pdf, kDrawingDpi, nullptr, pdf)));
    ASSERT_GT(dc.StartDoc("Roster"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_EQ(DrawPage(dc).size(), placed.size());
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
  }
  ASSERT_TRUE(FileExists(pdf));

  QByteArray text;
  ASSERT_TRUE(RunTool(QStringLiteral("pdftotext"), {ToQt(pdf), QStringLiteral("-")}, &text));
  for (const char* words : {"Troop Roster", "Baden Powell", "Juliette Low", "Ernest Seton", "Camping nights", "Sideways"})
    EXPECT_TRUE(text.contains(words)) << words << " missing from: " << text.toStdString();

  CString raster = JoinPath(TestHome(), "pdf/roster");
  ASSERT_TRUE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDrawingDpi), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), ToQt(pdf), ToQt(raster)}));
  QImage rendered(ToQt(raster) + QStringLiteral(".png"));
  ASSERT_EQ(rendered.size(), picture.size());
  rendered.save(QStringLiteral(QV_BINARY_DIR "/screenshots/page_pdf.png"));
  for (const Placed& p : placed) {
    QRect region = Pixels(p.box, 6);
    QRect inPicture = Ink(picture, region), inPdf = Ink(rendered, region);
    ASSERT_FALSE(inPicture.isEmpty()) << p.text;
    ASSERT_FALSE(inPdf.isEmpty()) << p.text;
    EXPECT_NEAR(inPicture.left(), inPdf.left(), 1) << p.text;
    EXPECT_NEAR(inPicture.top(), inPdf.top(), 1) << p.text;
    EXPECT_NEAR(inPicture.right(), inPdf.right(), 2) << p.text;
    EXPECT_NEAR(inPicture.bottom(), inPdf.bottom(), 1) << p.text;
    // And where the layout put it: the ink starts at the text's own box.
    EXPECT_NEAR(inPicture.left(), p.box.left * kDrawingDpi / 100, 3) << p.text;
  }
}

// A window that paints itself: its peer shows what WM_PAINT drew.
class CSwatch : public CWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(0, 0, r.Width() / 2, r.Height(), RGB(200, 0, 0));
    CFont font;
    font.CreatePointFont(100, "Arial");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(r.Width() / 2 + 4, 4, "Swatch");
    dc.SelectObject(old);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSwatch, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(QtDrawing, AWindowShowsWhatItsPaintHandlerDraws) {
  UseQtWindows();
  CSwatch swatch;
  ASSERT_TRUE(swatch.CreateEx(0, "QvSwatch", "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 140), nullptr, 0));
  ASSERT_TRUE(WaitUntil([&] { return PeerWidget(swatch.m_hWnd) && PeerWidget(swatch.m_hWnd)->isVisible(); }));
  QImage shot = PeerWidget(swatch.m_hWnd)->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(200, 40));
  EXPECT_EQ(QColor(shot.pixel(20, 20)), QColor(200, 0, 0));
  EXPECT_FALSE(Ink(shot, QRect(104, 0, 96, 40)).isEmpty());  // the caption
  EXPECT_GE(swatch.m_hWnd->paintCount, 1);
  swatch.DestroyWindow();
}

// A dialog that draws a picture on a plain static frame from its own painting,
// as the photograph dialog does.
class CFramedPicture : public CDialog {
public:
  CFramedPicture() : CDialog(9481) {}

protected:
  afx_msg void OnPaint() {
    CPaintDC own(this);
    CWnd* frame = GetDlgItem(101);
    CClientDC dc(frame);
    CRect r;
    frame->GetClientRect(&r);
    r.DeflateRect(4, 4);
    dc.FillSolidRect(&r, RGB(0, 120, 200));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFramedPicture, CDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(QtDrawing, APictureDrawnOnAControlShowsInTheWindow) {
  UseQtWindows();
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 9481 "Photograph"
SIZE 120 100
LTEXT 101 "" 10 10 80 60 SS_SUNKEN
DEFPUSHBUTTON IDOK "OK" 60 80 50 14
END
)",
                                                     "framed_picture");
  ASSERT_TRUE(loaded);
  CFramedPicture dialog;
  WhenDialogShows(9481, [](HWND h) {
    WaitFor(100);
    QWidget* frame = Peer(h, 101);
    QImage shot = PeerWidget(h)->grab().toImage();
    QPoint middle = frame->mapTo(PeerWidget(h), frame->rect().center());
    EXPECT_EQ(QColor(shot.pixel(middle)), QColor(0, 120, 200));
    Screenshot(h, "framed_picture");
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A window that draws only when painted gives its canvas back once idle; a
// drawing made outside its painting after that still goes over what the
// window draws, as on a screen.
class CRedSquare : public CDialog {
public:
  CRedSquare() : CDialog(9482) {}

protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    dc.FillSolidRect(0, 0, 20, 20, RGB(200, 0, 0));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRedSquare, CDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(QtDrawing, DrawingOutsidePaintingGoesOverTheWindowsOwnAfterItsCanvasWasGivenBack) {
  UseQtWindows();
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 9482 "Squares"
SIZE 120 60
DEFPUSHBUTTON IDOK "OK" 60 40 50 14
END
)",
                                                     "red_square");
  ASSERT_TRUE(loaded);
  CRedSquare dialog;
  WhenDialogShows(9482, [](HWND h) {
    WaitFor(100);
    EXPECT_EQ(QColor(PeerWidget(h)->grab().toImage().pixel(10, 10)), QColor(200, 0, 0));
    WaitFor(1000);  // idle: the canvas goes
    {
      CClientDC dc(CWnd::FromHandle(h));
      dc.FillSolidRect(30, 0, 20, 20, RGB(0, 0, 200));
    }
    // Shown as drawn until the window is painted again.
    const QImage shot = PeerWidget(h)->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(10, 10)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(40, 10)), QColor(0, 0, 200));
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
