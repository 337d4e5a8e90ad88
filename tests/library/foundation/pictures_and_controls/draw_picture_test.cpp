/*
 * Checks where pictures land when drawn in a window, printed on a page or stretched from a bitmap.
 * The headless platform records painting as text lines giving the target's left, top, right and
 * bottom, the picture's size and the source area. Run subclasses a dialog control as a square
 * frame and lets the script draw into it. Tests compare the recorded lines, and the frame's new
 * place where it shrinks.
 */
#include <gtest/gtest.h>

#include "library/foundation/dib.h"
#include "library/foundation/picture.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

using Lines = std::vector<CString>;

// The pixels are a uniform opaque grey, since the recorded lines tell size and place and not
// content.
CImage Blank(int width, int height) {
  return CImage(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xFF808080));
}

class DrawPictureTest : public testing::Test {
protected:
  void SetUp() override { LoadControlTemplates(); }
  void TearDown() override {
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  // Runs the host with its text as a 120 x 120 frame at 50,40.
  void Run(const std::function<void(CStatic&)>& script) {
    CStatic frame;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      // Opening the dialog may already have painted the frame; clearing leaves just what the
      // script draws.
      RecordedPaint(frame.m_hWnd).clear();
      script(frame);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) {
      frame.SubclassDlgItem(IDC_HOST_TEXT, &dlg);
      frame.MoveWindow(50, 40, 120, 120);
    });
    host.DoModal();
  }
};

// Turns the window's screen rectangle into its parent's coordinates, the ones MoveWindow takes.
CRect PlaceInParent(CWnd& window) {
  CRect r;
  window.GetWindowRect(&r);
  window.GetParent()->ScreenToClient(&r);
  return r;
}

TEST_F(DrawPictureTest, FitsCentresOrFillsTheWindow) {
  struct Case {
    CSize picture;
    bool fit, centre;
    const char* drawn;
  };
  // Fitting keeps the proportions: 600 x 300 becomes 120 x 60, and centring puts it 30 down. For 7
  // x 3 at width 100 the height is 42.86, drawn as 43. Without fit the picture is stretched over
  // the whole frame.
  const Case cases[] = {
      {{600, 300}, true, true, "image 0,30,120,90 600x300 from 0,0,600,300"},
      {{600, 300}, true, false, "image 0,0,120,60 600x300 from 0,0,600,300"},
      {{300, 600}, true, true, "image 30,0,90,120 300x600 from 0,0,300,600"},
      {{7, 3}, true, false, "image 0,0,100,43 7x3 from 0,0,7,3"},  // taken up to whole pixels
      {{600, 300}, false, true, "image 0,0,120,120 600x300 from 0,0,600,300"},
  };
  Run([&](CStatic& frame) {
    for (const Case& c : cases) {
      // The 7 x 3 case needs a frame of 100, because at 120 its height would be 51.43 and would
      // not show rounding up.
      frame.MoveWindow(50, 40, c.picture.cx == 7 ? 100 : 120, c.picture.cx == 7 ? 100 : 120);
      DrawPicture(frame, Blank(c.picture.cx, c.picture.cy), c.fit, c.centre, false);
      EXPECT_EQ(RecordedPaint(frame.m_hWnd), Lines{c.drawn}) << c.picture.cx << "x" << c.picture.cy;
      RecordedPaint(frame.m_hWnd).clear();
    }
    // An empty picture must draw nothing at all, not even a blank area.
    DrawPicture(frame, CImage(), true, true, false);
    EXPECT_TRUE(RecordedPaint(frame.m_hWnd).empty());
  });
}

TEST_F(DrawPictureTest, ShrinksTheFrameRoundThePicture) {
  Run([](CStatic& frame) {
    DrawPicture(frame, Blank(600, 300), true, true, true);
    // The picture is 60 high in a frame of 120, so the top moves from 40 to 70 and the bottom to
    // 130. The picture then starts at 0,0 of the smaller frame.
    EXPECT_EQ(PlaceInParent(frame), CRect(50, 70, 170, 130));
    EXPECT_EQ(RecordedPaint(frame.m_hWnd), Lines{"image 0,0,120,60 600x300 from 0,0,600,300"});
    frame.MoveWindow(50, 40, 120, 120);
    DrawPicture(frame, Blank(300, 600), true, false, true);
    // Without centring the top left corner stays at 50,40 and the width shrinks to 60.
    EXPECT_EQ(PlaceInParent(frame), CRect(50, 40, 110, 160));
  });
}

TEST_F(DrawPictureTest, PrintsPhotosIntoBoxesThatRunUpward) {
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, "Headless Printer", nullptr, nullptr));
  // Earlier tests may have left print jobs, so the new one is counted from here.
  size_t job = RecordedPrintJobs().size();
  dc.StartDoc("Photos");
  dc.StartPage();
  dc.SetMapMode(MM_LOENGLISH);
  // This mode counts hundredths of an inch with y growing upward, so the bottom is the more
  // negative value. The picture fits as 200 x 50, centred from -175 to -225; at 600 dots an inch
  // that is 1050 to 1350 on the page.
  DrawPicture(&dc, Blank(400, 100), CRect(100, -100, 300, -300));
  dc.EndPage();
  dc.EndDoc();
  ASSERT_EQ(RecordedPrintJobs().size(), job + 1);
  ASSERT_EQ(RecordedPrintJobs().back().pages.size(), 1u);
  EXPECT_EQ(RecordedPrintJobs().back().pages[0], Lines{"image 600,1050,1800,1350 400x100 from 0,0,400,100"});
}

TEST_F(DrawPictureTest, BitmapsStretchToTheirBox) {
  Run([](CStatic& frame) {
    const EmbeddedResource* browse = FindResource("bitmaps/16196.bmp");
    ASSERT_NE(browse, nullptr);
    CDib dib;
    ASSERT_TRUE(dib.AttachMemory(browse->data.data() + 14, browse->data.size() - 14));
    CClientDC dc(&frame);
    EXPECT_TRUE(dib.Draw(&dc, CPoint(5, 6), CSize(146, 202)));
    // The size becomes the opposite corner: 5 + 146 = 151 and 6 + 202 = 208. Proportions are not
    // kept, as the square picture fills a taller box.
    EXPECT_EQ(RecordedPaint(frame.m_hWnd), Lines{"image 5,6,151,208 16x16 from 0,0,16,16"});
    EXPECT_FALSE(CDib().Draw(&dc, CPoint(0, 0), CSize(10, 10)));
  });
}

}  // namespace
