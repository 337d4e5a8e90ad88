// Drawing on a screen scaled by 2 (QT_SCALE_FACTOR): what a window's own
// painting draws lands on its device pixels, as sharp as Qt's own text, not
// drawn at one pixel to the point and blown up. The whole runner runs scaled.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

#include "platform/afxwin.h"
#include "platform/qt/qt_internal.h"
#include "platform/textmeasure.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/qt/test_fonts.h"

namespace {

const LOGFONT kCaption = Font("Arial", -16);

void StartScaled() {
  // Before the application exists: the scale holds for the whole process.
  setenv("QT_SCALE_FACTOR", "2", 1);
  UseQtWindows();
}

class CCaption : public CWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    CFont font;
    font.CreateFontIndirect(&kCaption);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(4, 4, "Sharp Rw");
    dc.SelectObject(old);
    dc.MoveTo(4, 30);
    dc.LineTo(100, 30);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCaption, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

bool Ink(QRgb p) { return qGray(p) < 250; }

// Of the 2 by 2 blocks of device pixels that hold ink, how many differ
// inside: none when a picture of one pixel to the point was blown up.
int MixedBlocks(const QImage& image, const QRect& logical, int& inked) {
  int mixed = 0;
  inked = 0;
  for (int y = logical.top(); y <= logical.bottom(); ++y)
    for (int x = logical.left(); x <= logical.right(); ++x) {
      const QRgb a = image.pixel(2 * x, 2 * y), b = image.pixel(2 * x + 1, 2 * y),
                 c = image.pixel(2 * x, 2 * y + 1), d = image.pixel(2 * x + 1, 2 * y + 1);
      if (!Ink(a) && !Ink(b) && !Ink(c) && !Ink(d)) continue;
      ++inked;
      if (a != b || a != c || a != d) ++mixed;
    }
  return mixed;
}

TEST(ScaledDrawing, TextAndLinesAreDrawnAtTheScreensOwnPixels) {
  StartScaled();
  CCaption caption;
  ASSERT_TRUE(caption.CreateEx(0, "QvCaption", "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 260, 140), nullptr, 0));
  ASSERT_TRUE(WaitUntil([&] { return PeerWidget(caption.m_hWnd) && PeerWidget(caption.m_hWnd)->isVisible(); }));
  QWidget* peer = PeerWidget(caption.m_hWnd);
  ASSERT_EQ(peer->devicePixelRatioF(), 2.0);
  const QImage shot = peer->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), QSize(320, 80));
  ScreenshotOf(peer, "scaled_caption");

  int inked = 0;
  const int mixed = MixedBlocks(shot, QRect(4, 4, 90, 22), inked);
  ASSERT_GT(inked, 50);
  EXPECT_GT(mixed * 4, inked) << "the glyphs' edges fall inside the blocks of a blown-up picture";

  // The same text drawn straight at twice the pixels, as Qt would draw it.
  QImage reference(shot.size(), QImage::Format_RGB32);
  reference.setDevicePixelRatio(2);
  reference.fill(Qt::white);
  {
    QPainter painter(&reference);
    QFont font = QtFont(kCaption);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + MeasureFont(kCaption, CSize(96, 96)).tmAscent), QStringLiteral("Sharp Rw"));
  }
  int differ = 0, total = 0;
  for (int y = 8; y < 52; ++y)
    for (int x = 8; x < 200; ++x) {
      if (!Ink(shot.pixel(x, y)) && !Ink(reference.pixel(x, y))) continue;
      ++total;
      if (std::abs(qGray(shot.pixel(x, y)) - qGray(reference.pixel(x, y))) > 64) ++differ;
    }
  ASSERT_GT(total, 0);
  EXPECT_LT(differ * 10, total) << differ << " of " << total << " ink pixels differ from the reference";

  // A line one point wide covers two whole rows of device pixels, no grey beside them.
  for (int y = 57; y <= 64; ++y) {
    const int grey = qGray(shot.pixel(60, y));
    EXPECT_TRUE(grey == 0 || grey == 255) << "row " << y << ": " << grey;
  }
  EXPECT_EQ(qGray(shot.pixel(60, 60)), 0);
  EXPECT_EQ(qGray(shot.pixel(60, 61)), 0);
  caption.DestroyWindow();
}

}  // namespace
