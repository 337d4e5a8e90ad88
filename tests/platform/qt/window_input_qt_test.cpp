// A window of the program's own on real Qt widgets: the sizes it allows the
// user, the wheel with the keys held, and a part of it painted again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include "platform/afxwin.h"
#include "platform/qt/qt_internal.h"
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
  int edgesX = window.Width() - client.Width(), edgesY = window.Height() - client.Height();
  EXPECT_EQ(w->minimumSize(), QSize(300 - edgesX, 200 - edgesY));
  EXPECT_EQ(w->maximumSize(), QSize(900 - edgesX, 700 - edgesY));

  Wheel(w, -120, Qt::NoModifier);
  Wheel(w, 240, Qt::ControlModifier);
  EXPECT_EQ(viewer.wheels, (std::vector<CString>{"-120", "240 ctrl"}));

  // A part invalidated twice is painted once, as the two together.
  WaitFor(50);
  viewer.painted.clear();
  CRect a(10, 10, 50, 30), b(40, 20, 80, 60);
  viewer.InvalidateRect(&a);
  viewer.InvalidateRect(&b);
  viewer.UpdateWindow();
  ASSERT_FALSE(viewer.painted.empty());
  EXPECT_EQ(viewer.painted.front(), CRect(10, 10, 80, 60));
  viewer.DestroyWindow();
}

}  // namespace
