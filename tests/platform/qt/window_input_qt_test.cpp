// A window of the program's own on real Qt widgets: the sizes it allows the
// user, the wheel with the keys held, and a part of it painted again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include "platform/afxwin.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

class CViewer : public CWnd {
public:
  std::vector<CString> wheels;
  std::vector<CRect> painted;

protected:
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize = {300, 200};
    info->ptMaxTrackSize = {900, 700};
  }
  afx_msg BOOL OnMouseWheel(UINT keys, short delta, CPoint) {
    CString s;
    // The sign of delta is kept and the Control key shows as a suffix: 240 with MK_CONTROL set
    // becomes "240 ctrl".
    s.Format("%d%s", delta, (keys & MK_CONTROL) ? " ctrl" : "");
    wheels.push_back(s);
    return TRUE;
  }
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    painted.push_back(dc.m_ps.rcPaint);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CViewer, CWnd)
  ON_WM_GETMINMAXINFO()
  ON_WM_MOUSEWHEEL()
  ON_WM_PAINT()
END_MESSAGE_MAP()

void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers) {
  QPoint local(20, 20);
  // The turn goes in the angle delta, where Qt counts 120 for a notch of a common wheel; the pixel
  // delta stays empty. The global position is mapped from the local one so that the two agree.
  QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
  ProcessQtEvents();
}

TEST(QtWindowInput, SizesAllowedWheelWithKeysAndPaintedParts) {
  UseQtWindows();
  CViewer viewer;
  ASSERT_TRUE(viewer.CreateEx(0, "QvViewer", "Report", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 540, 440),
                              nullptr, 0));
  WaitFor(100);
  QWidget* w = PeerWidget(viewer.m_hWnd);
  ASSERT_NE(w, nullptr);
  // The limits are the window's outer sizes; Qt's are the client's.
  CRect window, client;
  viewer.GetWindowRect(&window);
  viewer.GetClientRect(&client);
  // Frame and caption are measured, not assumed: were they 8 by 30 in all, the minimum of 300 by
  // 200 would reach Qt as 292 by 170.
  int edgesX = window.Width() - client.Width(), edgesY = window.Height() - client.Height();
  EXPECT_EQ(w->minimumSize(), QSize(300 - edgesX, 200 - edgesY));
  EXPECT_EQ(w->maximumSize(), QSize(900 - edgesX, 700 - edgesY));

  Wheel(w, -120, Qt::NoModifier);
  Wheel(w, 240, Qt::ControlModifier);
  EXPECT_EQ(viewer.wheels, (std::vector<CString>{"-120", "240 ctrl"}));

  // A part invalidated twice is painted once, as the two together.
  WaitFor(50);
  // Drops the paints that came from showing the window, so that front() below belongs to the two
  // invalidations.
  viewer.painted.clear();
  // The rectangles overlap, and the paint expected is the smallest rectangle around both: left and
  // top 10 from a, right 80 and bottom 60 from b.
  CRect a(10, 10, 50, 30), b(40, 20, 80, 60);
  viewer.InvalidateRect(&a);
  viewer.InvalidateRect(&b);
  viewer.UpdateWindow();
  ASSERT_FALSE(viewer.painted.empty());
  EXPECT_EQ(viewer.painted.front(), CRect(10, 10, 80, 60));
  viewer.DestroyWindow();
}

// A window that draws itself with its own scroll bars, moving them as Windows
// programs do: the bar shows where the window puts it.
class CScrolledPane : public CWnd {
public:
  std::vector<CString> scrolls;

protected:
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) { Follow(SB_VERT, code, pos, bar); }
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar) { Follow(SB_HORZ, code, pos, bar); }
  DECLARE_MESSAGE_MAP()

private:
  // Logs the message as bar, code and position, then moves from the position the window has stored
  // and stores the result. The next message starts from there, so steps add up; a code not named
  // here leaves the position as it was.
  void Follow(int which, UINT code, UINT pos, CScrollBar* bar) {
    // The end of a scroll moves nothing and stays out of the log, so the expected list holds
    // movements alone.
    if (code == SB_ENDSCROLL) return;
    CString s;
    s.Format("%s %u %u%s", which == SB_VERT ? "v" : "h", code, pos, bar ? " from a control" : "");
    scrolls.push_back(s);
    int now = GetScrollPos(which);
    if (code == SB_LINEDOWN) ++now;
    if (code == SB_PAGEDOWN) now += 20;
    if (code == SB_THUMBTRACK) now = static_cast<int>(pos);
    SetScrollPos(which, now);
  }
};

BEGIN_MESSAGE_MAP(CScrolledPane, CWnd)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

QScrollBar* OwnBar(HWND h, bool vertical) {
  // Looks no deeper than this window's own bars, since child windows inside it may have bars of
  // the same names. The peer must exist already; a missing bar gives null.
  return PeerWidget(h)->findChild<QScrollBar*>(vertical ? "qv_own_vbar" : "qv_own_hbar", Qt::FindDirectChildrenOnly);
}

TEST(QtWindowInput, WindowsShowTheirOwnScrollBarsAndTheUsersScrollingReachesThem) {
  UseQtWindows();
  for (bool child : {false, true}) {
    SCOPED_TRACE(child ? "child window" : "top-level window");
    CWnd host;
    if (child) {
      ASSERT_TRUE(host.CreateEx(0, "QvHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 540, 440), nullptr, 0));
    }
    CScrolledPane pane;
    const DWORD style = WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | (child ? WS_CHILD : WS_OVERLAPPEDWINDOW);
    const CRect place = child ? CRect(10, 10, 310, 210) : CRect(60, 60, 460, 360);
    ASSERT_TRUE(pane.CreateEx(0, "QvPane", "Pane", style, place, child ? &host : nullptr, 0));
    CRect client;
    pane.GetClientRect(&client);
    CRect window;
    pane.GetWindowRect(&window);
    const CRect edges = NonClientEdges(pane.m_hWnd);
    EXPECT_EQ(client.Width(), window.Width() - edges.left - edges.right);
    // With the same frame on both sides the difference is the bar alone: edges of 8 on the left
    // and 25 on the right would mean a bar of 17.
    EXPECT_EQ(edges.right - edges.left, GetSystemMetrics(SM_CXVSCROLL)) << "the bar takes its room";

    SCROLLINFO info;
    // nPos is not filled in here, so the mask must not name it; the position is set separately
    // below.
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 100;
    info.nPage = 20;
    pane.SetScrollInfo(SB_VERT, &info);
    pane.SetScrollPos(SB_VERT, 30);
    pane.SetScrollRange(SB_HORZ, 0, 50);
    WaitFor(50);
    QScrollBar* v = OwnBar(pane.m_hWnd, true);
    QScrollBar* h = OwnBar(pane.m_hWnd, false);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(v->isVisible());
    // Both ends of the range count, so the last page of 20 begins at 100 - 20 + 1 = 81.
    EXPECT_EQ(v->maximum(), 81);
    EXPECT_EQ(v->pageStep(), 20);
    EXPECT_EQ(v->value(), 30);
    EXPECT_EQ(v->geometry().right(), PeerWidget(pane.m_hWnd)->width() - 1);

    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    h->setSliderPosition(12);
    ProcessQtEvents();
    // Codes 1, 3 and 5 are a line down, a page down and the thumb's track; only the last carries a
    // position here. The vertical bar thus goes 30 + 1 + 20 = 51.
    EXPECT_EQ(pane.scrolls, (std::vector<CString>{"v 1 0", "v 3 0", "h 5 12"}));
    EXPECT_EQ(pane.GetScrollPos(SB_VERT), 51);
    EXPECT_EQ(v->value(), 51) << "the bar shows the window's position";
    EXPECT_EQ(h->value(), 12);

    // The bar must be hidden, not deleted, as v is still read below; the client area then gets the
    // bar's width back.
    pane.ShowScrollBar(SB_VERT, FALSE);
    WaitFor(50);
    EXPECT_FALSE(v->isVisible());
    CRect wider;
    pane.GetClientRect(&wider);
    EXPECT_EQ(wider.Width(), client.Width() + GetSystemMetrics(SM_CXVSCROLL));
    pane.DestroyWindow();
    if (child) host.DestroyWindow();
  }
}

}  // namespace
