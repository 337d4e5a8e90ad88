/*
 * Tests the progress bar both as plain arithmetic and by what it paints. Run opens a host dialog,
 * puts the bar in place of one of its controls, and calls the test's script while the dialog is
 * open. Painting is recorded as lines of text, in order: the background fill, the bar itself, then
 * the caption. Drawn returns these lines and clears them, so each check sees only what was painted
 * since the one before.
 */
#include <gtest/gtest.h>

#include "library/foundation/progress_bar.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

class ProgressBar : public testing::Test {
protected:
  void SetUp() override { LoadControlTemplates(); }
  void TearDown() override {
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  // Runs the host with a 300 x 20 bar in place of its text.
  void Run(const std::function<void(CProgressBar&)>& script) {
    // Declared before the host, so the bar is destroyed after the dialog whose control it takes
    // over.
    CProgressBar bar;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      // Drops what was painted while the dialog opened, so the script sees only its own effects.
      RecordedPaint(bar.m_hWnd).clear();
      script(bar);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) {
      // The control must be taken over before it is moved, since the bar has no window until then.
      bar.SubclassDlgItem(IDC_HOST_TEXT, &dlg);
      bar.MoveWindow(10, 40, 300, 20);
    });
    host.DoModal();
  }
};

using Lines = std::vector<CString>;

// Texts are centred at their true widths in the Arial stand-in: "33%" 32 and
// "0%" 23 pixels wide, 17 high at -16; "Scout 7 of 400" 71 wide, 12 high at -11.

// What the bar drew since the last look, and forgets it.
Lines Drawn(CProgressBar& bar) {
  Lines lines = RecordedPaint(bar.m_hWnd);
  RecordedPaint(bar.m_hWnd).clear();
  return lines;
}

TEST_F(ProgressBar, DrawsThePercentageAndAMatchingBar) {
  Run([](CProgressBar& bar) {
    bar.m_nMaximum = 3;
    bar.SetCurrent(1);
    // One of three is 33%, which makes the bar 300 * 33 / 100 = 99 pixels wide. The text starts at
    // (300 - 32) / 2 = 134 across and (20 - 17) / 2 = 1 down.
    EXPECT_EQ(Drawn(bar), (Lines{"fill 0,0,300,20 FFFFFF", "image 0,0,99,20 99x20 from 0,0,99,20",
                                 "text 134,1 \"33%\" Arial -16 400 000000"}));
  });
}

TEST_F(ProgressBar, AnEmptyRangeShowsNothingDone) {
  Run([](CProgressBar& bar) {
    bar.SetCurrent(5);
    bar.Invalidate();
    bar.UpdateWindow();
    // No bar line is expected between background and text, because nothing is drawn for a width of
    // zero. The text starts at (300 - 23) / 2, cut to 138.
    EXPECT_EQ(Drawn(bar), (Lines{"fill 0,0,300,20 FFFFFF", "text 138,1 \"0%\" Arial -16 400 000000"}));
  });
}

TEST_F(ProgressBar, RedrawsOnlyWhenTheBarChangesButEveryPaintDrawsItAll) {
  Run([](CProgressBar& bar) {
    bar.m_nMaximum = 300;
    bar.SetCurrent(100);
    EXPECT_EQ(Drawn(bar).size(), 3u);
    bar.Increment(1);  // 33.7% still shows 33
    EXPECT_TRUE(Drawn(bar).empty());
    bar.Invalidate();
    bar.UpdateWindow();
    EXPECT_EQ(Drawn(bar).size(), 3u);
    // The position is now 103 of 300, or 34.3%, so the number shown changes and the bar is drawn
    // again.
    bar.Increment(2);
    EXPECT_EQ(Drawn(bar).back(), "text 134,1 \"34%\" Arial -16 400 000000");
  });
}

TEST_F(ProgressBar, StepsStopAtTheBounds) {
  // This bar never gets a window, so stepping has to work without one.
  CProgressBar bar;
  bar.m_nMaximum = 100;
  bar.m_nStep = 5;
  bar.m_nCurrent = 98;
  // A step of 0 means m_nStep: 98 + 5 would be 103 and is held at the maximum of 100.
  bar.Increment(0);
  EXPECT_EQ(bar.m_nCurrent, 100);
  bar.m_nMinimum = 10;
  // 100 - 95 would be 5 and is held at the minimum of 10.
  bar.Decrement(95);
  EXPECT_EQ(bar.m_nCurrent, 10);
  bar.Decrement(0);
  EXPECT_EQ(bar.m_nCurrent, 10);
  bar.Increment(7);
  EXPECT_EQ(bar.m_nCurrent, 17);
  bar.Reset();
  EXPECT_EQ(bar.m_nCurrent, 0);
  EXPECT_EQ(bar.m_nStep, 1);
  EXPECT_EQ(bar.m_strColorName, "darkgreen");
  EXPECT_EQ(bar.m_nLastPercent, -1);
}

TEST_F(ProgressBar, PercentIsTakenToTheTenthThenCut) {
  struct Case {
    int current, minimum, maximum, percent;
  };
  // The percentage is rounded to one decimal and the rest cut off: 9995 of 10000 is 99.95, becomes
  // 100.0 and shows 100, while 9994 becomes 99.9 and shows 99. An empty range gives 0 instead of
  // dividing by zero, and a negative value is cut towards zero.
  const Case cases[] = {
      {1, 0, 3, 33}, {2, 0, 3, 66}, {9995, 0, 10000, 100}, {9994, 0, 10000, 99},
      {5, 0, 200, 2}, {7, 0, 0, 0}, {50, 50, 150, 50}, {-1, 0, 3, -33},
  };
  CProgressBar bar;
  for (const Case& c : cases) {
    bar.m_nCurrent = c.current;
    bar.m_nMinimum = c.minimum;
    bar.m_nMaximum = c.maximum;
    EXPECT_EQ(bar.Percent(), c.percent) << c.current << " in " << c.minimum << ".." << c.maximum;
  }
}

TEST_F(ProgressBar, SolidBarsTurnTheTextInsideThemToTheInverseColour) {
  Run([](CProgressBar& bar) {
    bar.m_strColorName = "";
    bar.m_crSolid = RGB(0, 0, 255);
    bar.m_nMaximum = 2;
    bar.SetCurrent(1);
    // The bar ends at 150, in the middle of a text that runs from 134 to 166. The text is
    // therefore drawn twice at the same place, in the inverse of blue for the part over the bar
    // and in black for the rest.
    EXPECT_EQ(Drawn(bar), (Lines{"fill 0,0,300,20 FFFFFF", "fill 0,0,150,20 0000FF",
                                 "text 134,1 \"50%\" Arial -16 400 FFFF00",
                                 "text 134,1 \"50%\" Arial -16 400 000000"}));
  });
}

TEST_F(ProgressBar, ShowsTheTextRoundThePositionOrNone) {
  Run([](CProgressBar& bar) {
    bar.m_nMaximum = 400;
    bar.m_bPercentText = false;
    bar.m_strTextBefore = "Scout ";
    bar.m_strTextAfter = " of 400";
    bar.m_nFontSize = 8;
    bar.m_strFontFace = "Liberation Sans";
    bar.SetCurrent(7);
    // Without the percentage the position itself stands between the two texts. The whole is 71
    // pixels wide, so it starts at (300 - 71) / 2, cut to 114.
    EXPECT_EQ(Drawn(bar).back(), "text 114,4 \"Scout 7 of 400\" Liberation Sans -11 400 000000");
    bar.SetCurrent(8);  // the same 2%, another text
    EXPECT_EQ(Drawn(bar).back(), "text 114,4 \"Scout 8 of 400\" Liberation Sans -11 400 000000");
    bar.m_bShowText = false;
    bar.SetCurrent(200);
    // Half of 400 gives a bar of 150 pixels, and with the text turned off nothing follows it.
    EXPECT_EQ(Drawn(bar), (Lines{"fill 0,0,300,20 FFFFFF", "image 0,0,150,20 150x20 from 0,0,150,20"}));
  });
}

}  // namespace
