// The report viewer driven as a user drives it: page turns by buttons, keys
// and the wheel, zoom steps, scroll ranges, closing and the Settings command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "library/foundation/globals.h"
#include "library/reporting/email_options_dlg.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_settings.h"
#include "library/reporting/save_individual_reports.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/useraction.h"
#include "tests/library/reporting/viewer_report.h"
#include "tests/support/test_support.h"

namespace {

using namespace viewer_test;
using Ids = CScrollDialog;

// The viewer with its scale and display area in reach of the checks.
class CTestViewer : public CReportDisplay {
public:
  using CReportDisplay::CReportDisplay;
  using CReportDisplay::DisplayUnits;
  using CReportDisplay::GetScale;
  using CReportDisplay::OutputPrepared;
};

// The cast holds only for a script that drives a CTestViewer. The user object handed to a dialog
// opened from the viewer, such as the settings or mail options, belongs to another kind of window
// and must not be passed here.
CTestViewer& Viewer(CHeadlessUser& user) { return *static_cast<CTestViewer*>(user.Window()); }

CString Title(CHeadlessUser& user) { return user.Caption(); }

// Runs the viewer on the sample report with the script after its first layout.
int RunViewer(int pages, int zoom, const std::function<void(CHeadlessUser&)>& script, bool canRebuild = true,
              bool allowSave = true) {
  // The sample pages are written anew on every run, so a test that needs altered pages has to
  // change them inside its script, after this call.
  WriteSampleReport(pages, zoom);
  CTestViewer viewer(allowSave, canRebuild, false, nullptr);
  // The script must be registered before DoModal, because DoModal does not return until the dialog
  // has ended; the script runs while that call is still in progress.
  ExpectDialog(Ids::IDD, [&](CHeadlessUser& user) {
    user.Wait(1);  // the first layout
    script(user);
    // A script may leave the viewer open, and DoModal would then keep waiting. An ASSERT that
    // fails inside a script leaves only the script, so this line still closes the viewer in that
    // case.
    if (!user.Ended()) user.Escape();
  });
  return static_cast<int>(viewer.DoModal());
}

// The modifiers are set before the key goes down, since the viewer has to find them held when the
// key arrives. Both are released afterwards so that the next key or wheel turn in the same script
// starts plain.
void Key(CHeadlessUser& user, UINT vk, bool ctrl = false, bool shift = false) {
  user.HoldKey(VK_CONTROL, ctrl);
  user.HoldKey(VK_SHIFT, shift);
  user.PressKey(vk);
  user.HoldKey(VK_CONTROL, false);
  user.HoldKey(VK_SHIFT, false);
}

TEST(ViewerPages, ButtonsAndKeysTurnPagesWithinTheReport) {
  RunViewer(5, Ids::kWholePage, [](CHeadlessUser& user) {
    EXPECT_EQ(Title(user), "Troop Roster  (Page 1 of 5)");
    EXPECT_EQ(user.FocusId(), Ids::IDC_KEYTRAP);
    struct Turn {
      const char* what;
      std::function<void()> act;
      int page;
    };
    // The turns form one chain: each starts from the page the one before it left, so entries
    // cannot be reordered or dropped without changing the expected pages. Shift+Page Up, for
    // example, gives 2 only because Page Up has just gone from 5 to 4. The last entry goes to page
    // 5 first, so that First has somewhere to come from.
    const Turn turns[] = {
        {"Prev on the first page", [&] { user.Click(Ids::IDC_PREV); }, 1},
        {"Next", [&] { user.Click(Ids::IDC_NEXT); }, 2},
        {"Last", [&] { user.Click(Ids::IDC_LAST); }, 5},
        {"Next on the last page", [&] { user.Click(Ids::IDC_NEXT); }, 5},
        {"Page Up", [&] { Key(user, VK_PRIOR); }, 4},
        {"Shift+Page Up turns two", [&] { Key(user, VK_PRIOR, false, true); }, 2},
        {"Ctrl+End", [&] { Key(user, VK_END, true); }, 5},
        {"Ctrl+Page Up", [&] { Key(user, VK_PRIOR, true); }, 1},
        {"Page Down", [&] { Key(user, VK_NEXT); }, 2},
        {"Ctrl+Page Down", [&] { Key(user, VK_NEXT, true); }, 5},
        {"Ctrl+Home", [&] { Key(user, VK_HOME, true); }, 1},
        {"First", [&] { user.Click(Ids::IDC_LAST), user.Click(Ids::IDC_FIRST); }, 1},
    };
    for (const Turn& turn : turns) {
      turn.act();
      EXPECT_EQ(Viewer(user).m_currentPage, turn.page) << turn.what;
      // A click on a button would normally leave the focus on that button. The viewer must hand it
      // back to the key trap, or the key presses further down the chain would go to the button
      // instead.
      EXPECT_EQ(user.FocusId(), Ids::IDC_KEYTRAP) << turn.what;
    }
    Key(user, VK_NEXT);
    EXPECT_EQ(Title(user), "Troop Roster  (Page 2 of 5)");
  });
}

TEST(ViewerPages, ToolTipsNameTheKeysAndDisabledMailLeavesTheRest) {
  WriteSampleReport(2);
  // The third argument switches mail off. It also disables Settings, although the second argument,
  // which allows settings in the other tests, is true here.
  CTestViewer viewer(true, true, true, nullptr);
  ExpectDialog(Ids::IDD, [](CHeadlessUser& user) {
    user.Wait(1);
    EXPECT_EQ(user.ToolTip(Ids::IDC_NEXT), "Next Page (PgDn)");
    EXPECT_EQ(user.ToolTip(Ids::IDC_SETTINGS), "Modify page/font settings for this report (Ctrl+T)");
    EXPECT_EQ(user.ToolTip(Ids::IDC_ZOOM), "Zoom to selected scale");
    EXPECT_FALSE(user.IsEnabled(Ids::IDC_EMAIL));
    EXPECT_FALSE(user.IsEnabled(Ids::IDC_SETTINGS));
    EXPECT_TRUE(user.IsEnabled(Ids::IDC_SAVE));
    EXPECT_TRUE(user.IsEnabled(Ids::IDC_PRINT));
    user.Escape();
  });
  EXPECT_EQ(viewer.DoModal(), IDOK);
}

TEST(ViewerPages, TwoPageViewShowsPairsAndEndsOnTheLastTwo) {
  RunViewer(5, Ids::kWholePage, [](CHeadlessUser& user) {
    // The start on page 5 matters: a pair beginning there would have no right-hand page, so the
    // switch to two pages has to move back to 4.
    Key(user, VK_END, true);
    EXPECT_EQ(Title(user), "Troop Roster  (Page 5 of 5)");
    // Two pages chosen on the last page steps back so that two show.
    Key(user, VK_DIVIDE, true);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "Two  Pages");
    EXPECT_EQ(Title(user), "Troop Roster  (Pages 4-5 of 5)");
    user.Click(Ids::IDC_NEXT);
    // In two-page view the current page is the left one of the pair. Of five pages, 4 is the
    // highest that still has a neighbour, so Next and Last both stop there and not at 5.
    EXPECT_EQ(Viewer(user).m_currentPage, 4) << "no next page in two-page view";
    Key(user, VK_HOME, true);
    EXPECT_EQ(Title(user), "Troop Roster  (Pages 1-2 of 5)");
    user.Click(Ids::IDC_LAST);
    EXPECT_EQ(Title(user), "Troop Roster  (Pages 4-5 of 5)");
    // A zoom step shows the left page alone, and says so.
    Key(user, VK_ADD);
    EXPECT_EQ(Title(user), "Troop Roster  (Page 4 of 5)");
  });
}

TEST(ViewerPages, OnePageReportGoesNowhere) {
  RunViewer(1, 100, [](CHeadlessUser& user) {
    for (UINT vk : {VK_NEXT, VK_PRIOR}) Key(user, vk);
    // Thirty notches each way are far more than one page needs, so both page ends are reached and
    // pushed against. With only one page there is nothing to turn to in either direction.
    UserWheel(user.Window()->m_hWnd, -120 * 30);
    UserWheel(user.Window()->m_hWnd, 120 * 30);
    EXPECT_EQ(Viewer(user).m_currentPage, 1);
    EXPECT_EQ(Title(user), "Troop Roster  (Page 1 of 1)");
  });
}

TEST(ViewerZoom, FittedScalesFollowTheDisplayArea) {
  RunViewer(3, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    const int text = GetPageWidth(100, true) + 5;
    // The display area as it is after the choice (a bar may have taken room).
    struct Fit {
      const char* choice;
      std::function<int(CSize)> scale;
    };
    // Each formula is the display size over the page size in percent, rounded down, less a small
    // allowance of 2 across and 1 down. Choices that must show a full sheet take the smaller of
    // the two results. Two pages count as 1700 units across, twice the 850 of one letter page,
    // with the height unchanged.
    const Fit fits[] = {{"Whole  Page", [](CSize d) { return std::min<int>(d.cx * 100 / 850 - 2, d.cy * 100 / 1100 - 1); }},
                        {"Page  Width", [](CSize d) { return static_cast<int>(d.cx * 100 / 850 - 2); }},
                        {"Text  Width", [&](CSize d) { return static_cast<int>(d.cx * 100 / text - 2); }},
                        {"Two  Pages", [](CSize d) { return std::min<int>(d.cx * 100 / 1700 - 2, d.cy * 100 / 1100 - 1); }},
                        {"150%", [](CSize) { return 150; }}};
    for (const Fit& fit : fits) {
      user.Choose(Ids::IDC_ZOOM, fit.choice);
      // The display is measured after the choice has been made, and both sides of the comparison
      // use that same state; a size taken earlier could differ by the room of a scroll bar.
      EXPECT_EQ(viewer.GetScale(), fit.scale(viewer.DisplayUnits())) << fit.choice;
    }
    // The worked case: a display 800 by 600 hundredths wide and high shows a
    // letter page whole at 53 percent.
    EXPECT_EQ(std::min(800 * 100 / 850 - 2, 600 * 100 / 1100 - 1), 53);
  });
}

TEST(ViewerZoom, StepsGoToTheNextListedPercentage) {
  RunViewer(3, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    const int fitted = viewer.GetScale();
    // The fitted scale depends on the window size, so the two bounds secure what the choice of the
    // next step below relies on: outside 25 to 66 its three answers would not cover the case.
    ASSERT_GT(fitted, 25);
    ASSERT_LT(fitted, 66);
    Key(user, VK_ADD);
    // The step goes to the first listed percentage strictly above the fitted one: 40 goes to 50,
    // and exactly 33 also goes to 50, not to 33 again.
    const int above = fitted < 33 ? 33 : fitted < 50 ? 50 : 66;
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), CString(std::to_string(above).c_str()) + "%");
    struct Step {
      UINT vk;
      bool ctrl;
      const char* selection;
    };
    // The first four entries use the main keyboard and the last four the numeric keypad. Both sets
    // reach the same four fitted choices, and each entry selects a choice different from the one
    // before it, so a key that did nothing would be noticed.
    const Step steps[] = {{VK_OEM_PLUS, true, "Text  Width"},  {VK_OEM_MINUS, true, "Page  Width"},
                          {'8', true, "Whole  Page"},           {VK_OEM_2, true, "Two  Pages"},
                          {VK_MULTIPLY, true, "Whole  Page"},   {VK_SUBTRACT, true, "Page  Width"},
                          {VK_ADD, true, "Text  Width"},        {VK_DIVIDE, true, "Two  Pages"}};
    for (const Step& step : steps) {
      Key(user, step.vk, step.ctrl);
      EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), step.selection) << step.vk;
    }
    user.Choose(Ids::IDC_ZOOM, "400%");
    // 400% is the last entry of the list and 25% the first. At either end the step reports false
    // and the selection stays as it was, without wrapping round to the other end.
    EXPECT_FALSE(viewer.ZoomIn());
    Key(user, VK_OEM_MINUS);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "300%");
    user.Choose(Ids::IDC_ZOOM, "25%");
    EXPECT_FALSE(viewer.ZoomOut());
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "25%");
    // Ctrl with the wheel zooms instead of scrolling.
    UserWheel(viewer.m_hWnd, 120, MK_CONTROL);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "33%");
    UserWheel(viewer.m_hWnd, -120, MK_CONTROL);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "25%");
  });
}

// The plain frame lets clicks through to the viewer, as Windows does.
TEST(ViewerZoom, ClicksInTheDisplayAreaZoomInAndOut) {
  RunViewer(2, 100, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    // The frame's rectangle comes in screen coordinates, while the clicks are sent to the viewer
    // in its own client coordinates. Without the conversion the points would miss the display
    // area.
    viewer.ScreenToClient(&display);
    const CPoint inside = display.CenterPoint();
    UserClick(viewer.m_hWnd, inside);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "125%");
    // A double click arrives as a press followed by a double-click message. From 125% the press
    // goes to 150% and the second message to 200%.
    UserDoubleClick(viewer.m_hWnd, inside);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "200%") << "the press and the double click each zoom";
    UserRightClick(viewer.m_hWnd, inside);
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "150%");
    // The point lies two units right of the display area and two above it, so the same kind of
    // click that zoomed before must now leave the scale alone.
    UserClick(viewer.m_hWnd, CPoint(display.right + 2, display.top - 2));
    EXPECT_EQ(user.Selection(Ids::IDC_ZOOM), "150%") << "outside the display area";
  });
}

TEST(ViewerScroll, BarsShowOnlyWhenThePageIsLargerAndSpanItsScaledSize) {
  RunViewer(2, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    EXPECT_FALSE(user.IsVisible(Ids::IDC_VBAR));
    EXPECT_FALSE(user.IsVisible(Ids::IDC_HBAR));
    for (int zoom : {100, 200}) {
      user.Choose(Ids::IDC_ZOOM, zoom == 100 ? "100%" : "200%");
      SCOPED_TRACE(zoom);
      EXPECT_TRUE(user.IsVisible(Ids::IDC_VBAR));
      EXPECT_TRUE(user.IsVisible(Ids::IDC_HBAR));
      EXPECT_TRUE(user.IsVisible(Ids::IDC_CORNER));
      SCROLLINFO v, h;
      viewer.m_vbar.GetScrollInfo(&v);
      viewer.m_hbar.GetScrollInfo(&h);
      // The area is read after the zoom has brought up the bars, because they take room from it
      // and the bars' page size has to match what remains visible.
      const CSize d = viewer.DisplayUnits();
      // The scaled page, with the sheet's inset (margin less 0.10 inch) on both sides.
      EXPECT_EQ(v.nMax, 1100 * zoom / 100 + 2 * (zoom * 15 / 100));
      EXPECT_EQ(static_cast<int>(v.nPage), d.cy);
      // Across, the inset is 65 units a side, so the range is 850 + 130 = 980 at 100% and 1960 at
      // 200%.
      EXPECT_EQ(h.nMax, 850 * zoom / 100 + 2 * (zoom * 65 / 100));
      EXPECT_EQ(static_cast<int>(h.nPage), d.cx);
      // One line of body text (17 units with the built-in fonts) and five columns.
      EXPECT_EQ(viewer.m_vLine, 17 * zoom / 100);
      EXPECT_EQ(viewer.m_hLine, 40 * zoom / 100);
    }
    // The display area gets the bars' room back when they go.
    CRect shown;
    // This rectangle is taken while both bars still show at 200%, so it is the smaller of the two
    // sizes compared below.
    viewer.m_display.GetWindowRect(&shown);
    user.Choose(Ids::IDC_ZOOM, "Whole  Page");
    CRect whole;
    viewer.m_display.GetWindowRect(&whole);
    EXPECT_EQ(whole.Width(), shown.Width() + viewer.m_barRoom);
    EXPECT_EQ(whole.Height(), shown.Height() + viewer.m_barRoom);
    EXPECT_FALSE(user.IsVisible(Ids::IDC_CORNER));
  });
}

TEST(ViewerScroll, LineScrollingTurnsPagesAfterAHoldOff) {
  RunViewer(3, 100, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    // End without Ctrl moves to the foot of the current page; with Ctrl it would go to the last
    // page, where Down could not turn any further.
    Key(user, VK_END);
    const int limit = viewer.m_vbar.GetScrollLimit();
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), limit);
    // Down at the bottom goes to the top of the next page at once ...
    Key(user, VK_DOWN);
    EXPECT_EQ(viewer.m_currentPage, 2);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 0);
    // ... and a further press within 200 ms is ignored.
    user.Wait(150);
    Key(user, VK_DOWN);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 0);
    user.Wait(60);
    Key(user, VK_DOWN);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 17);
    Key(user, VK_DOWN, false, true);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 17 + 34) << "Shift doubles the step";
    Key(user, VK_DOWN, true);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 17 + 34 + 3) << "Ctrl steps by 3";

    // Up at the top of page 3 arms a turn; only a press after the hold-off turns.
    Key(user, VK_NEXT);
    ASSERT_EQ(viewer.m_currentPage, 3);
    Key(user, VK_UP);
    EXPECT_EQ(viewer.m_currentPage, 3);
    Key(user, VK_UP);
    EXPECT_EQ(viewer.m_currentPage, 3) << "held off";
    user.Wait(200);
    Key(user, VK_UP);
    EXPECT_EQ(viewer.m_currentPage, 2);
    // The same limit can be used for page 2 because the pages share one size and the scale has not
    // changed since it was read on page 1.
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), limit) << "the bottom of the previous page shows";

    // Home and End, Left and Right.
    Key(user, VK_HOME);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 0);
    Key(user, VK_RIGHT);
    Key(user, VK_RIGHT);
    // Each press moves 40 units, but how far the page can move sideways depends on the window. The
    // expected value is therefore cut to the limit, and after Left it is kept from falling below
    // zero.
    EXPECT_EQ(viewer.m_hbar.GetScrollPos(), std::min(80, viewer.m_hbar.GetScrollLimit()));
    Key(user, VK_LEFT);
    EXPECT_EQ(viewer.m_hbar.GetScrollPos(), std::min(80, viewer.m_hbar.GetScrollLimit()) - 40 > 0
                                                ? std::min(80, viewer.m_hbar.GetScrollLimit()) - 40
                                                : 0);
  });
}

TEST(ViewerScroll, ScrollBarActionsMoveTheView) {
  RunViewer(2, 100, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    HWND bar = viewer.m_vbar.m_hWnd;
    UserScroll(bar, SB_CTL, SB_LINEDOWN);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 17);
    UserScroll(bar, SB_CTL, SB_PAGEDOWN);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 17 + viewer.m_vPage);
    // Dragging the thumb sets an absolute position, unlike the line and page actions around it,
    // which add to the current one.
    UserScroll(bar, SB_CTL, SB_THUMBTRACK, 300);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 300);
    UserScroll(bar, SB_CTL, SB_BOTTOM);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), viewer.m_vbar.GetScrollLimit());
    UserScroll(bar, SB_CTL, SB_PAGEUP);
    UserScroll(bar, SB_CTL, SB_TOP);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 0);
    UserScroll(viewer.m_hbar.m_hWnd, SB_CTL, SB_LINERIGHT);
    EXPECT_EQ(viewer.m_hbar.GetScrollPos(), std::min(40, viewer.m_hbar.GetScrollLimit()));
    // The bar was taken all the way to the bottom and back, yet the page is still the first: these
    // actions move only the view and did not turn a page as the arrow keys do.
    EXPECT_EQ(viewer.m_currentPage, 1);
  });
}

TEST(ViewerScroll, WheelNotchScrollsFiveLinesOrNineWithAKey) {
  RunViewer(3, 100, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    HWND h = viewer.m_hWnd;
    // Starting at 200 leaves room above and below, so none of the three notches meets a page end.
    // The positions run 200, 285, 438 and 353: plus 5 lines, plus 9 lines with Shift held, minus 5
    // lines, each line being 17 units.
    viewer.m_vbar.SetScrollPos(200);
    UserWheel(h, -120);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 200 + 5 * 17);
    UserWheel(h, -120, MK_SHIFT);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 200 + 14 * 17);
    UserWheel(h, 120);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 200 + 9 * 17);
    // A series that reaches the end of the page stops there ...
    const int limit = viewer.m_vbar.GetScrollLimit();
    // With 20 units left, the first line of 17 does not reach the end and the second does. The
    // rest of the notch is dropped there, so the reader sees the foot of the page before it turns.
    viewer.m_vbar.SetScrollPos(limit - 20);
    UserWheel(h, -120);
    EXPECT_EQ(viewer.m_currentPage, 1);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), limit);
    // ... unless its first step reaches it.
    UserWheel(h, -120);
    // This notch begins at the limit, so its first step turns the page. The position of 0 shows
    // that the four remaining steps are not spent on the new page.
    EXPECT_EQ(viewer.m_currentPage, 2);
    EXPECT_EQ(viewer.m_vbar.GetScrollPos(), 0);
  });
}

TEST(ViewerClose, EscEnterAndTheCloseBoxEndWithOneAndRemoveThePageFile) {
  struct Case {
    const char* how;
    bool mail;
    std::function<void(CHeadlessUser&)> close;
  };
  const Case cases[] = {{"Esc", false, [](CHeadlessUser& user) { user.Escape(); }},
                        {"Enter", false, [](CHeadlessUser& user) { user.Enter(); }},
                        {"Close", false, [](CHeadlessUser& user) { user.Click(Ids::IDC_CLOSE); }},
                        {"close box", false, [](CHeadlessUser& user) { user.Close(); }},
                        {"Esc after a mail request", true, [](CHeadlessUser& user) { user.Escape(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::string path;
    const int result = RunViewer(2, 75, [&](CHeadlessUser& user) {
      // The path is copied while the viewer is open, because the file's existence is checked only
      // after the viewer has closed.
      path = Report.FilePath;
      Report.MailRequested = c.mail;
      user.Choose(Ids::IDC_ZOOM, "150%");
      c.close(user);
      EXPECT_TRUE(user.Ended());
    });
    EXPECT_EQ(result, IDOK);
    // The page file outlives the viewer in one case alone, when mail was requested; each of the
    // other ways to close removes it.
    EXPECT_EQ(std::filesystem::exists(path), c.mail);
  }
}

TEST(ViewerClose, ZoomChoiceAndPlacementAreKeptForTheNextViewer) {
  WriteSampleReport(2);
  // The viewer is built here and not through RunViewer, because its fields are read after DoModal
  // has returned and RunViewer's own viewer is gone by then.
  CTestViewer viewer(true, true, false, nullptr);
  ExpectDialog(Ids::IDD, [](CHeadlessUser& user) {
    user.Wait(1);
    user.Choose(Ids::IDC_ZOOM, "Page  Width");
    user.Window()->MoveWindow(20, 30, 700, 500);
    user.Escape();
  });
  EXPECT_EQ(viewer.DoModal(), IDOK);
  EXPECT_EQ(viewer.m_zoomChoice, Ids::kPageWidth);
  // MoveWindow takes a position and a size while the placement holds edges, so the right edge is
  // 20 + 700 = 720 and the bottom 30 + 500 = 530. The placement must have been stored before the
  // window was destroyed.
  EXPECT_EQ(CRect(viewer.m_placement.rcNormalPosition), CRect(20, 30, 720, 530));
}

TEST(ViewerLayout, WindowKeepsItsMinimumSizeAndButtonsShareTheWidth) {
  RunViewer(2, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    // The size asked for is below the minimum in both directions, so each is raised on its own:
    // 300 to 450 and 200 to 250.
    viewer.MoveWindow(0, 0, 300, 200);
    CRect r;
    viewer.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 450);
    EXPECT_EQ(r.Height(), 250);
    viewer.MoveWindow(0, 0, 1000, 700);
    CRect client;
    viewer.GetClientRect(&client);
    CRect zoom;
    viewer.m_zoom.GetWindowRect(&zoom);
    // Ten equal slots, or nine beside a zoom box of its template width.
    const int w = client.Width(), z = viewer.m_zoomWidth;
    // Take a client width of 1000. With a zoom box of 120, a tenth is too narrow for the box, so
    // the nine buttons share the rest: 880 / 9 = 97. With a box of 80, a tenth would be enough,
    // but the slot is cut to 80. A button is thus at most as wide as the zoom box.
    const int slot = std::min(w / 10 < z ? (w - z) / 9 : w / 10, z);
    // The value -1 marks the first button, which must start at 0. After that the variable holds
    // the right edge of the button before, so the check demands that the buttons touch without a
    // gap or an overlap.
    int left = -1;
    for (UINT id : {Ids::IDC_CLOSE, Ids::IDC_FIRST, Ids::IDC_PREV, Ids::IDC_NEXT, Ids::IDC_LAST, Ids::IDC_SAVE,
                    Ids::IDC_EMAIL, Ids::IDC_SETTINGS, Ids::IDC_PRINT}) {
      CRect b;
      user.Item(id)->GetWindowRect(&b);
      viewer.ScreenToClient(&b);
      EXPECT_EQ(b.Width(), slot) << id;
      EXPECT_EQ(b.left, left + 1 == 0 ? 0 : left) << id;
      left = b.right;
    }
  });
}

TEST(ViewerSettings, WithoutSettingsAllowedOnlyTheInfoShows) {
  const int result = RunViewer(
      2, Ids::kWholePage,
      [](CHeadlessUser& user) {
        // The answer has to be waiting before the key is pressed, as the message box opens and is
        // answered within that key press.
        QueueMessageBoxAnswer(IDOK);
        Key(user, 'T', true);
        ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes()[0].text,
                  "Because of the special nature of this report, settings can only be changed using the "
                  "File/Preferences option.");
        EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
        // The refusal must not end the viewer, and the focus has to return to the key trap so that
        // the keys go on working once the box is gone.
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusId(), Ids::IDC_KEYTRAP);
      },
      false);
  EXPECT_EQ(result, IDOK);
}

TEST(ViewerSettings, ViewerEndsWithTwoOnlyAfterAChangeAcceptedWithOk) {
  struct Case {
    const char* what;
    std::function<void(CHeadlessUser&)> settings;
    int result;
  };
  const Case cases[] = {
      {"OK after a change", [](CHeadlessUser& s) { s.Type(CReportSettings::IDC_LEFT, "1.00"), s.Click(IDOK); }, 2},
      {"OK without a change", [](CHeadlessUser& s) { s.Click(IDOK); }, 1},
      {"Cancel after a change", [](CHeadlessUser& s) { s.Type(CReportSettings::IDC_LEFT, "1.00"), s.Click(IDCANCEL); },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path;
    const int result = RunViewer(2, Ids::kWholePage, [&](CHeadlessUser& user) {
      path = Report.FilePath;
      // The settings script is registered from within the viewer's own script, ahead of the click,
      // because the click does not return until the settings dialog has closed.
      ExpectDialog(CReportSettings::IDD, c.settings);
      user.Click(Ids::IDC_SETTINGS);
    });
    EXPECT_EQ(result, c.result);
    // The typed 1.00 inch is stored as 100 hundredths. Cancel and an untouched OK both leave the
    // margin at 75, so the result of 2 and the new margin go together.
    EXPECT_EQ(Report.LeftMargin, c.result == 2 ? 100 : 75);
    EXPECT_FALSE(std::filesystem::exists(path)) << "removed both by the change and by the close";
  }
}

// Printing the whole report closes the viewer; printing the page on the
// screen leaves it open.
TEST(ViewerPrint, WholeReportClosesCurrentPageStays) {
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole report" : "current page");
    // The list of print jobs carries over between passes; without the clearing, the second pass
    // would find two jobs instead of one.
    RecordedPrintJobs().clear();
    const int result = RunViewer(3, Ids::kWholePage, [&](CHeadlessUser& user) {
      // The move to page 2 keeps the current page apart from the first page of the report.
      user.Click(Ids::IDC_NEXT);
      ExpectDialog(PRINTDLGORD, [&](CHeadlessUser& print) {
        if (!whole) print.Click(IDC_PRINT_SELECTION);
        print.Click(IDOK);
      });
      Key(user, 'P', true);
      // For the single page the viewer is still open at this point and RunViewer closes it with
      // Escape, which is why both passes end with IDOK.
      EXPECT_EQ(user.Ended(), whole);
      ASSERT_EQ(RecordedPrintJobs().size(), 1u);
      EXPECT_EQ(RecordedPrintJobs()[0].pages.size(), whole ? 3u : 1u);
      EXPECT_EQ(RecordedPrintJobs()[0].document, "Report report");
    });
    EXPECT_EQ(result, IDOK);
  }
}

TEST(ViewerMenus, SaveAsTextWritesTheChosenFileAndCloses) {
  const CString folder = MakeTempFolder("saved");
  WorkingDir = folder;
  const CString chosen = JoinPath(folder, "roster.txt");
  RunViewer(2, Ids::kWholePage, [&](CHeadlessUser& user) {
    // The menu choice and the file dialog's answer are both set up before the click on Save, since
    // that one click runs through the menu, the dialog and the writing of the file.
    ChooseFromNextPopupMenu(CReportDisplay::ID_SAVE_TEXT);
    ExpectFileDialog([&](FileDialogRequest& request) {
      EXPECT_FALSE(request.open);
      EXPECT_EQ(request.fileName, "Troop Roster.txt");
      EXPECT_EQ(request.defaultExtension, "txt");
      EXPECT_EQ(request.initialFolder, folder);
      EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
      request.chosen = {chosen};
      // Returning true stands for accepting the dialog with the chosen file; false stands for
      // Cancel.
      return true;
    });
    user.Click(Ids::IDC_SAVE);
    EXPECT_TRUE(user.Ended());
    ASSERT_EQ(RecordedPopupMenus().size(), 1u);
    EXPECT_EQ(RecordedPopupMenus()[0], (std::vector<CString>{"PDF...\t(*.pdf)", "Web Page...\t(*.html)",
                                                             "Rich Text...\t(*.rtf)", "Text...\t(*.txt)"}));
  });
  const std::string text = ReadBytes(chosen);
  // The form feed stands between pages and does not follow the last one, so two pages give exactly
  // one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "two pages";
  EXPECT_NE(text.find("Page 2 line 40"), std::string::npos);
  // Saving and mailing share the code that writes the file, so the test also makes sure that a
  // plain save leaves no attachment and no mail request behind.
  EXPECT_TRUE(SingleAttachment.IsEmpty());
  EXPECT_FALSE(Report.MailRequested);
  EXPECT_EQ(WorkingDir, folder);
}

// Saving as PDF notes the smaller spacing only for a report wider than its
// page; a portrait report that fits is saved without a word.
TEST(ViewerMenus, OnlyAWideReportIsToldOfItsFittingToPdf) {
  struct Case {
    const char* name;
    int widestBeyondPage;  // units past the printable width
    std::vector<std::string> boxes;
  } const cases[] = {
      {"fits its page", 0, {}},
      {"wider than its page", 200,
       {"PDF Report: This is a wide formatted report. When saving wide reports, the system will automatically build "
        "the pages using smaller tab spacing/fonts so that they will print properly from Acrobat Reader."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are compared as a complete list at the end of each pass, so those of the pass
    // before must be gone.
    RecordedMessageBoxes().clear();
    RunViewer(1, Ids::kWholePage, [&](CHeadlessUser& user) {
      Report.WidestLine = GetPageWidth(100, true) + c.widestBeyondPage;
      // The flag is cleared so that its value after the call can come only from the call. It ends
      // up set in both cases; the message box alone depends on the width.
      Report.FitToPage = false;
      if (!c.boxes.empty()) QueueMessageBoxAnswer(IDOK);
      // This step is called directly and not through the Save menu, so neither a menu choice nor a
      // file dialog has to be set up.
      EXPECT_TRUE(Viewer(user).OutputPrepared(OUTPUT_PDF));
      ReleasePdfLibrary();
      EXPECT_TRUE(Report.FitToPage);
    });
    EXPECT_EQ(MessageBoxLines(), c.boxes);
  }
}

// Pages 1 and 2 are Ann's (two addressees, her name in last-first form
// with its trailing blank), page 3 Bob's.
void MakePerMember() {
  // An empty member name marks a page that continues the section before it. It has no addressees
  // and does not begin a section, which makes page 2 part of the first member's pages.
  struct Section {
    const char* member;
    std::vector<std::pair<const char*, const char*>> addressees;
  } const sections[] = {{"Adams, Ann", {{"Adams, Ann ", "ann@example.org"}, {"Adams, Al ", "al@example.org"}}},
                        {"", {}},
                        {"Baker, Bob", {{"Baker, Bob ", "bob@example.org"}}}};
  for (int i = 0; i < 3; ++i) {
    // A page is changed by reading it into the shared Page, altering it there and writing it back
    // under the same index. A first argument of 0 reads and 1 writes; the indexes start at 0, so
    // page 1 is index 0.
    ASSERT_TRUE(ReportFile(0, i));
    Page.BeginsSection = *sections[i].member != 0;
    std::snprintf(Page.Member, sizeof Page.Member, "%s", sections[i].member);
    Page.Addressees = static_cast<int32_t>(sections[i].addressees.size());
    for (int a = 0; a < Page.Addressees; ++a) {
      std::snprintf(Page.Addressee[a], sizeof Page.Addressee[a], "%s", sections[i].addressees[a].first);
      std::snprintf(Page.Email[a], sizeof Page.Email[a], "%s", sections[i].addressees[a].second);
    }
    ASSERT_TRUE(ReportFile(1, i));
  }
  Report.PerMember = true;
}

TEST(ViewerMail, PerMemberRtfMakesAFileAndMailLinesForEachMember) {
  const CString home = MakeTempFolder("home");
  const CString mail = JoinPath(home, "TempEmail");
  RunViewer(3, Ids::kWholePage, [&](CHeadlessUser& user) {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", home.GetString());
    // The pages are altered here, after RunViewer has written the sample report and before the
    // click on Email reads them for the split by member.
    MakePerMember();
    ChooseFromNextPopupMenu(CReportDisplay::ID_MAIL_RTF);
    ExpectDialog(CEmailOptionsDlg::IDD, [](CHeadlessUser& options) { options.Click(IDOK); });
    user.Click(Ids::IDC_EMAIL);
    EXPECT_TRUE(user.Ended());
  });
  std::string listing;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(mail.GetString()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they go into the text
  // that is compared with the golden file.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) listing += "file: " + name + "\n";
  std::string list = EmailList.GetString();
  // The temporary folder can differ from run to run, so each mention of it is replaced by a fixed
  // mark. The loop ends because the mark does not contain the path it replaces.
  for (size_t at; (at = list.find(mail.GetString())) != std::string::npos;) list.replace(at, mail.GetLength(), "<mail>");
  listing += "EmailList:\n" + list;
  listing += std::string("SingleAttachment: ") + SingleAttachment.GetString() + "\n";
  listing += std::string("MailRequested: ") + (Report.MailRequested ? "yes" : "no") + "\n";
  listing += "--- Troop Roster Baker Bob.rtf\n" + ReadBytes(JoinPath(mail, "Troop Roster Baker Bob.rtf"));
  report_test::ExpectGoldenAt("tests/library/reporting/viewer/goldens/per_member_mail.txt", listing);
  // Report is shared by the tests, and a request left standing would make a later viewer keep its
  // page file on closing.
  Report.MailRequested = false;
}

TEST(ViewerMail, ASingleMessageChoiceMailsTheWholeReportAsOneFile) {
  const CString home = MakeTempFolder("single");
  RunViewer(3, Ids::kWholePage, [&](CHeadlessUser& user) {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", home.GetString());
    MakePerMember();
    ChooseFromNextPopupMenu(CReportDisplay::ID_MAIL_RTF);
    ExpectDialog(CEmailOptionsDlg::IDD, [](CHeadlessUser& options) {
      options.Click(CEmailOptionsDlg::IDC_SINGLE);
      options.Click(IDOK);
    });
    user.Click(Ids::IDC_EMAIL);
    EXPECT_TRUE(user.Ended());
  });
  // The two results exclude each other: the list with a line for each member stays empty, and the
  // one file goes into SingleAttachment.
  EXPECT_TRUE(EmailList.IsEmpty());
  EXPECT_NE(SingleAttachment.Find("Troop Roster.rtf"), -1) << SingleAttachment.GetString();
  // Choosing the single message switches off the per-member flag, so the report is written as one
  // whole and is not split at the sections.
  EXPECT_FALSE(Report.PerMember);
  Report.MailRequested = false;
  Report.PerMember = true;
}

TEST(ViewerMail, PerMemberSaveWritesAFilePerMemberIntoTheChosenFolder) {
  const CString folder = MakeTempFolder("members");
  RunViewer(3, Ids::kWholePage, [&](CHeadlessUser& user) {
    MakePerMember();
    std::snprintf(Report.OutputName, sizeof Report.OutputName, "Record");
    ChooseFromNextPopupMenu(CReportDisplay::ID_SAVE_HTML);
    ExpectDialog(CSaveIndividualReports::IDD, [&](CHeadlessUser& dialog) {
      // The path is typed with a slash and a blank at its end. Both must be stripped, as
      // WorkingDir is later compared with the bare folder.
      dialog.Type(CSaveIndividualReports::IDC_PATH, folder + "/ ");
      dialog.Click(IDOK);
    });
    user.Click(Ids::IDC_SAVE);
    EXPECT_TRUE(user.Ended());
  });
  const std::string ann = ReadBytes(JoinPath(folder, "Record Adams Ann.html"));
  const std::string bob = ReadBytes(JoinPath(folder, "Record Baker Bob.html"));
  // Page 2 carries no member name of its own, so finding its last line here shows that it went
  // along with the section that page 1 began.
  EXPECT_NE(ann.find("Page 2 line 40"), std::string::npos);
  EXPECT_EQ(ann.find("Page 3 line 1<"), std::string::npos);
  EXPECT_EQ(ann.find("<HR"), std::string::npos) << "a member's own file has no section rule";
  EXPECT_NE(bob.find("Page 3 line 40"), std::string::npos);
  for (const std::string* page : {&ann, &bob}) EXPECT_EQ(page->substr(page->size() - 8), "</HTML>\n");
  EXPECT_EQ(WorkingDir, folder);
  EXPECT_TRUE(Report.PerMember);
}

TEST(ViewerMenus, TheDefaultReportPreviewShowsTheViewer) {
  WriteSampleReport(2);
  // The flag is set inside the script and checked outside it, so the test fails if no viewer was
  // opened and the script did not run at all.
  bool shown = false;
  ExpectDialog(Ids::IDD, [&](CHeadlessUser& user) {
    user.Wait(1);
    shown = Title(user) == "Troop Roster  (Page 1 of 2)";
    user.Escape();
  });
  PreviewDefaultReport(true);
  EXPECT_TRUE(shown);
}

TEST(ViewerMenus, VerticalHeadingsWarnAndNoClosesTheViewer) {
  RunViewer(2, Ids::kWholePage, [&](CHeadlessUser& user) {
    Report.VerticalHeadings = true;
    ChooseFromNextPopupMenu(CReportDisplay::ID_MAIL_HTML);
    // The warning comes after a format has been chosen, and No is more than a return to the
    // viewer: it ends the viewer, and no mail request is left.
    QueueMessageBoxAnswer(IDNO);
    user.Click(Ids::IDC_EMAIL);
    EXPECT_TRUE(user.Ended());
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Report Table Headers");
    EXPECT_NE(RecordedMessageBoxes()[0].text.Find("when saved as HTML."), -1);
  });
  EXPECT_FALSE(Report.MailRequested);
}

TEST(ViewerMenus, LabelAndScoutNetReportsHaveTheirOwnSaveMenus) {
  RunViewer(2, Ids::kWholePage, [](CHeadlessUser& user) {
    // The three parts share one viewer and switch flags on the shared Report between clicks. Each
    // part needs the viewer still open, so the two that are cancelled come first and the ScoutNET
    // choice, which closes it, comes last.
    Report.LabelReport = true;
    ChooseFromNextPopupMenu(CReportDisplay::ID_SAVE_TEXT);
    ExpectFileDialog([](FileDialogRequest&) { return false; });
    user.Click(Ids::IDC_SAVE);
    Report.PerMember = true;
    ChooseFromNextPopupMenu(CReportDisplay::ID_MAIL_RTF);
    ExpectDialog(CEmailOptionsDlg::IDD, [](CHeadlessUser& options) { options.Click(IDCANCEL); });
    user.Click(Ids::IDC_EMAIL);
    EXPECT_FALSE(user.Ended()) << "Cancel leaves the viewer open";
    // Both flags go back to false before the last part, because a label report would get the short
    // menu again.
    Report.PerMember = false;
    Report.LabelReport = false;
    Report.ScoutNetFile = true;
    ChooseFromNextPopupMenu(Ids::ID_SAVE_SCOUTNET);
    user.Click(Ids::IDC_SAVE);
    EXPECT_TRUE(user.Ended()) << "ScoutNET closes the viewer for the caller";
    const std::vector<CString> labels{"PDF...\t(*.pdf)", "Rich Text...\t(*.rtf)", "Text...\t(*.txt)"};
    ASSERT_EQ(RecordedPopupMenus().size(), 3u);
    EXPECT_EQ(RecordedPopupMenus()[0], labels);
    EXPECT_EQ(RecordedPopupMenus()[1], labels);
    // Only the last entry is checked here: ScoutNET is added at the end of the menu.
    EXPECT_EQ(RecordedPopupMenus()[2].back(), "ScoutNET...\t(*.csv)");
    EXPECT_EQ(Report.OutputMode, OUTPUT_SCOUTNET);
  });
  // This close differs from the ordinary ones in that the page file is kept.
  EXPECT_TRUE(std::filesystem::exists(Report.FilePath)) << "the caller still needs the pages";
}

TEST(ViewerMenus, ReportsWithPicturesCannotBeSavedOrMailed) {
  RunViewer(
      2, Ids::kWholePage,
      [](CHeadlessUser& user) {
        QueueMessageBoxAnswer(IDOK);
        QueueMessageBoxAnswer(IDOK);
        user.Click(Ids::IDC_SAVE);
        Key(user, 'E', true);
        ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
        for (const MessageBoxRecord& box : RecordedMessageBoxes()) {
          EXPECT_EQ(box.text, "This option is not available for reports that contain pictures.");
          EXPECT_EQ(box.caption, "Info");
        }
        // No menu was opened, so the refusal comes before a format is even offered, both for the
        // Save button and for Ctrl+E.
        EXPECT_TRUE(RecordedPopupMenus().empty());
      },
      true, false);
}

TEST(ViewerPaint, PagesAreReadOncePerTurnNotPerPaint) {
  RunViewer(3, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    auto painted = [&](const char* text) {
      RecordedPaint(viewer.m_hWnd).clear();
      viewer.Invalidate();
      viewer.UpdateWindow();
      for (const CString& call : RecordedPaint(viewer.m_hWnd))
        if (call.Find(text) >= 0) return true;
      return false;
    };
    EXPECT_TRUE(painted("\"Page 1 line 1\""));
    user.Click(Ids::IDC_NEXT);
    EXPECT_TRUE(painted("\"Page 2 line 40\""));
    // The page file gone, page 2 still repaints from what the turn read.
    std::filesystem::resize_file(Report.FilePath, 0);
    EXPECT_TRUE(painted("\"Page 2 line 40\""));
    QueueMessageBoxAnswer(IDOK);
    user.Click(Ids::IDC_NEXT);
    EXPECT_FALSE(painted("\"Page 3 line 1\""));
  });
  ClearMessageBoxes();
}

// Scrolled to the end at full size, the far edges of the sheet show.
TEST(ViewerPaint, TheSheetsFarEdgesCanBeScrolledIntoView) {
  RunViewer(2, 150, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    // Both bars go to their ends before the paint is recorded, so the sheet is drawn as far up and
    // left as scrolling can bring it.
    UserScroll(viewer.m_hbar.m_hWnd, SB_CTL, SB_RIGHT);
    UserScroll(viewer.m_vbar.m_hWnd, SB_CTL, SB_BOTTOM);
    RecordedPaint(viewer.m_hWnd).clear();
    viewer.Invalidate();
    viewer.UpdateWindow();
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    viewer.ScreenToClient(&display);
    CRect sheet;
    for (const CString& call : RecordedPaint(viewer.m_hWnd)) {
      int l = 0, t = 0, r = 0, b = 0;
      if (std::sscanf(call, "fill %d,%d,%d,%d FFFFFF", &l, &t, &r, &b) == 4) sheet = CRect(l, t, r, b);
    }
    ASSERT_FALSE(sheet.IsRectEmpty());
    // The comparison is strict: a strip of background must remain beyond the sheet, which shows
    // that its edge is really in view and not just level with the display's.
    EXPECT_LT(sheet.right, display.right);
    EXPECT_LT(sheet.bottom, display.bottom);
  });
}

// The white sheets as the paint drew them, in the viewer's client area (a
// sheet painted more than once counts once).
std::vector<CRect> PaintedSheets(CTestViewer& viewer) {
  RecordedPaint(viewer.m_hWnd).clear();
  viewer.Invalidate();
  viewer.UpdateWindow();
  std::vector<CRect> sheets;
  for (const CString& call : RecordedPaint(viewer.m_hWnd)) {
    int l = 0, t = 0, r = 0, b = 0;
    char colour[8] = {};
    // The colour is read as a fifth field and then compared, so fills in other colours are passed
    // over. The limit of 7 characters leaves room for the ending zero in the 8-character buffer.
    if (std::sscanf(call, "fill %d,%d,%d,%d %7s", &l, &t, &r, &b, colour) == 5 && std::strcmp(colour, "FFFFFF") == 0 &&
        std::find(sheets.begin(), sheets.end(), CRect(l, t, r, b)) == sheets.end())
      sheets.emplace_back(l, t, r, b);
  }
  return sheets;
}

// Whole Page and Two Pages show every sheet whole, and Page Width the whole
// width, at every window size, without a scroll bar across what fits.
TEST(ViewerPaint, FittedChoicesShowTheWholeSheetAtEveryWindowSize) {
  RunViewer(3, Ids::kWholePage, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    // The sizes differ in shape as well as in area: in the low, wide window of 1200 by 400 the
    // height limits a whole sheet.
    for (const CSize window : {CSize(640, 480), CSize(1024, 768), CSize(1600, 1200), CSize(1200, 400)}) {
      viewer.MoveWindow(0, 0, window.cx, window.cy);
      for (const char* choice : {"Whole  Page", "Two  Pages", "Page  Width"}) {
        SCOPED_TRACE(testing::Message() << window.cx << "x" << window.cy << " " << choice);
        user.Choose(Ids::IDC_ZOOM, choice);
        CRect display;
        viewer.m_display.GetWindowRect(&display);
        viewer.ScreenToClient(&display);
        const std::vector<CRect> sheets = PaintedSheets(viewer);
        // The first letter tells the three choices apart: W for the whole page, T for two pages, P
        // for the page width.
        ASSERT_EQ(sheets.size(), choice[0] == 'T' ? 2u : 1u);
        for (const CRect& sheet : sheets) {
          EXPECT_GE(sheet.left, display.left);
          EXPECT_LE(sheet.right, display.right);
          // Page Width fits only the width, so the sheet may run past the foot of the display and
          // a vertical bar is allowed there. Only the horizontal checks apply to it.
          if (choice[0] != 'P') {
            EXPECT_GE(sheet.top, display.top);
            EXPECT_LE(sheet.bottom, display.bottom);
          }
        }
        EXPECT_FALSE(user.IsVisible(Ids::IDC_HBAR));
        if (choice[0] != 'P') {
          EXPECT_FALSE(user.IsVisible(Ids::IDC_VBAR));
        }
      }
    }
  });
}

// A sheet that fits the display only without its inset gets the bar that
// reaches its far edge.
TEST(ViewerPaint, ASheetPushedInByItsInsetCanBeScrolledToItsFoot) {
  RunViewer(2, 100, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    // The display a little taller than the sheet at 100%, less than the sheet and its inset.
    for (int height = 1000; height < 1400; height += 4) {
      viewer.MoveWindow(0, 0, 1500, height);
      const CSize d = viewer.DisplayUnits();
      // At 100% the sheet is 1100 units high and its inset 15 on each side, so the height sought
      // lies between 1100 and 1130. Steps of 4 are small enough not to jump over that range.
      if (d.cy > 1100 && d.cy < 1100 + 2 * 15) break;
    }
    const CSize d = viewer.DisplayUnits();
    // The loop can also run out without finding a height, so the two bounds are checked again
    // before the result is used.
    ASSERT_GT(d.cy, 1100);
    ASSERT_LT(d.cy, 1130);
    // The display is taller than the sheet here, so a decision based on the sheet alone would hide
    // the bar; the inset has to be counted as well.
    EXPECT_TRUE(user.IsVisible(Ids::IDC_VBAR));
    UserScroll(viewer.m_vbar.m_hWnd, SB_CTL, SB_BOTTOM);
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    viewer.ScreenToClient(&display);
    const std::vector<CRect> sheets = PaintedSheets(viewer);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_LE(sheets[0].bottom, display.bottom);
  });
}

TEST(ViewerPaint, TwoPageViewDrawsBothSheetsSideBySide) {
  RunViewer(3, Ids::kTwoPages, [](CHeadlessUser& user) {
    CTestViewer& viewer = Viewer(user);
    RecordedPaint(viewer.m_hWnd).clear();
    viewer.Invalidate();
    viewer.UpdateWindow();
    // A value of -1 means that the text was not painted. If the second sheet were missing, its
    // value would stay -1 and the last comparison would fail.
    int left = -1, right = -1;
    for (const CString& call : RecordedPaint(viewer.m_hWnd)) {
      int x = 0, y = 0;
      if (call.Find("\"Page 1 line 1\"") >= 0) std::sscanf(call, "text %d,%d", &left, &y);
      if (call.Find("\"Page 2 line 1\"") >= 0) std::sscanf(call, "text %d,%d", &right, &x);
    }
    ASSERT_GE(left, 0);
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    // A third of the display's width is a loose bound that does not depend on the exact scale, yet
    // it is too far for two pages drawn over each other.
    EXPECT_GT(right, left + display.Width() / 3);
  });
}

}  // namespace
