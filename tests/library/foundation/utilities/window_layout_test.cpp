/*
 * Checks the window helpers on a real three-level tree: a framed top window, an edit inside it and
 * another edit inside that one. The fixture builds the tree anew for each test, so the coordinates
 * in the checks start from the rectangles in SetUp. Moves and sizes are read back through the
 * window system, and the fonts through the handle that each window reports.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "library/zel.h"
#include "platform/afxwin.h"

namespace {

class WindowLayout : public testing::Test {
protected:
  // Parents must exist before their children, and a fatal assertion stops the chain at the first
  // failure.
  void SetUp() override {
    ASSERT_TRUE(top_.CreateEx(0, "QvTest", "Layout", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(child_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top_, 1001));
    ASSERT_TRUE(grandchild_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), &child_, 1002));
  }
  // Destroying the top window also destroys the windows below it.
  void TearDown() override { top_.DestroyWindow(); }

  // GetWindowRect answers in screen coordinates. Converting to the parent's client area makes the
  // result comparable with the rectangle given to Create.
  CRect ChildRect() {
    CRect r;
    child_.GetWindowRect(&r);
    top_.ScreenToClient(&r);
    return r;
  }

  CWnd top_;
  CEdit child_;
  CEdit grandchild_;
};

TEST_F(WindowLayout, BorderSizeAddsTheFrame) {
  CSize plain = GetBorderSize(&child_, 3);
  EXPECT_EQ(plain.cx, 3);
  EXPECT_EQ(plain.cy, 3);

  CRect outer, client;
  top_.GetWindowRect(&outer);
  top_.GetClientRect(&client);
  CSize framed = GetBorderSize(&top_, 3);
  EXPECT_EQ(framed.cx, 3 + (outer.Width() - client.Width()) / 2);
  EXPECT_GT(framed.cy, framed.cx);  // the caption is above the client area
}

TEST_F(WindowLayout, MoveAndResizeControls) {
  MoveControl(&child_, 5, -3);
  EXPECT_EQ(ChildRect(), CRect(15, 17, 115, 67));
  // The third argument splits the width change over both sides: 11 gives 5 to the left and 6 to
  // the right, so 15 to 115 becomes 10 to 121. The height grows downwards only.
  ResizeControl(&child_, 11, 6, true, false);
  EXPECT_EQ(ChildRect(), CRect(10, 17, 121, 73));  // 5 to the left, 6 to the right
  // Now the height is split, 3 up and 4 down, while the width loses 4 at the right edge.
  ResizeControl(&child_, -4, 7, false, true);
  EXPECT_EQ(ChildRect(), CRect(10, 14, 117, 77));
}

TEST_F(WindowLayout, NewFontGoesToTheWindowAndEveryChild) {
  FONT_HANDLE_LIST* before = pFontList;
  LOGFONT old;
  ::GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof old, &old);

  SetNewFont(&top_, FW_BOLD, "Liberation Serif", 2, true);
  ASSERT_NE(pFontList, before);
  EXPECT_EQ(pFontList->next, before);
  HFONT made = pFontList->font;
  for (CWnd* w : {static_cast<CWnd*>(&top_), static_cast<CWnd*>(&child_), static_cast<CWnd*>(&grandchild_)}) {
    CFont* font = w->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_hObject, made);
  }
  LOGFONT lf;
  top_.GetFont()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, "Liberation Serif");
  // The size change is subtracted, because a negative font height gives the character size: -11
  // would become -13, two units larger.
  EXPECT_EQ(lf.lfHeight, old.lfHeight - 2);
  EXPECT_EQ(lf.lfItalic, 1);

  // An empty face keeps the current one; the newest font heads the list.
  SetNewFont(&child_, FW_NORMAL, "", 0, false);
  EXPECT_EQ(pFontList->next->font, made);
  LOGFONT second;
  child_.GetFont()->GetLogFont(&second);
  EXPECT_STREQ(second.lfFaceName, "Liberation Serif");
  EXPECT_EQ(second.lfItalic, 0);
  EXPECT_EQ(grandchild_.GetFont()->m_hObject, pFontList->font);
  // The second call covers only the child's branch. The top window still uses the first font, so
  // that handle must stay valid after a newer one heads the list.
  EXPECT_EQ(top_.GetFont()->m_hObject, made);
}

TEST_F(WindowLayout, WindowLocationInTheWorkArea) {
  CRect work = ScreenWorkArea();
  struct Row { int vertical, horizontal; int left, top; };
  // Vertical 3 and 4 mean top and bottom, horizontal 1 and 2 mean left and right, and 0 centers.
  const Row rows[] = {
      {3, 1, 0, 0},
      {4, 2, work.right - 200, work.bottom - 100},
      {0, 0, (work.Width() - 200) / 2, (work.Height() - 100) / 2},
  };
  for (const Row& r : rows) {
    SetWindowLocation(&top_, r.vertical, r.horizontal);
    CRect placed;
    top_.GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(r.left, r.top, r.left + 200, r.top + 100)) << r.vertical << r.horizontal;
  }
}

}  // namespace
