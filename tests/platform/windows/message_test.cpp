#include <gtest/gtest.h>

#include <memory>

#include "platform/afxwin.h"
#include "platform/document.h"
#include "platform/headless.h"
#include "platform/loop_watch.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/useraction.h"
#include "platform/winsys.h"
#include "tests/platform/windows/demo_dialog.h"
#include "tests/support/forwarding_window_system.h"

namespace {

constexpr UINT WM_DEMO = WM_USER + 7;

// A window whose map covers each kind of entry.
class CTarget : public CWnd {
public:
  std::vector<CString> calls;
  bool enableSave = true;

  BOOL CreateTop() { return CreateEx(0, "QvTest", "Target", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0); }

protected:
  afx_msg void OnSave() { calls.push_back("save"); }
  afx_msg void OnRange(UINT id) {
    CString s;
    s.Format("range %u", id);
    calls.push_back(s);
  }
  afx_msg void OnUpdateSave(CCmdUI* ui) { ui->Enable(enableSave); }
  afx_msg LRESULT OnDemo(WPARAM w, LPARAM l) {
    CString s;
    s.Format("demo %d %d", static_cast<int>(w), static_cast<int>(l));
    calls.push_back(s);
    return 99;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    CString s;
    s.Format("timer %d", static_cast<int>(id));
    calls.push_back(s);
  }
  afx_msg void OnSize(UINT, int cx, int cy) {
    CString s;
    s.Format("size %dx%d", cx, cy);
    calls.push_back(s);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTarget, CWnd)
  ON_COMMAND(200, OnSave)
  ON_UPDATE_COMMAND_UI(200, OnUpdateSave)
  ON_COMMAND_RANGE(300, 310, OnRange)
  ON_MESSAGE(WM_DEMO, OnDemo)
  ON_WM_TIMER()
  ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(MessageMaps, DispatchCommandsRangesMessagesAndUpdates) {
  CTarget t;
  ASSERT_TRUE(t.CreateTop());
  EXPECT_EQ(t.calls, (std::vector<CString>{"size 192x73"}));  // caption and sizing border taken off
  t.calls.clear();
  t.SendMessage(WM_COMMAND, 200);
  t.SendMessage(WM_COMMAND, 305);
  t.SendMessage(WM_COMMAND, 311);  // outside the range: nobody
  EXPECT_EQ(t.SendMessage(WM_DEMO, 4, 5), 99);
  EXPECT_EQ(t.calls, (std::vector<CString>{"save", "range 305", "demo 4 5"}));

  CCmdUI ui;
  ui.m_nID = 200;
  t.enableSave = false;
  EXPECT_TRUE(ui.DoUpdate(&t, TRUE));
  EXPECT_TRUE(ui.m_bEnableChanged);
  ui.m_nID = 999;  // no handler at all
  EXPECT_FALSE(ui.DoUpdate(&t, FALSE));
  t.DestroyWindow();
}

TEST(MessageMaps, PostedMessagesWaitForTheLoopAndTimersForTheClock) {
  SetTestClock(1700000000);
  CTarget t;
  ASSERT_TRUE(t.CreateTop());
  t.calls.clear();
  t.PostMessage(WM_COMMAND, 200);
  t.SetTimer(7, 100);
  EXPECT_TRUE(t.calls.empty());
  PumpPostedMessages();
  EXPECT_EQ(t.calls, (std::vector<CString>{"save"}));
  RunFor(250);
  EXPECT_EQ(t.calls, (std::vector<CString>{"save", "timer 7", "timer 7"}));
  t.KillTimer(7);
  RunFor(1000);
  EXPECT_EQ(t.calls.size(), 3u);
  t.DestroyWindow();
  // Posted to a window that is gone: nobody receives it.
  t.calls.clear();
  t.PostMessage(WM_COMMAND, 200);
  PumpPostedMessages();
  EXPECT_TRUE(t.calls.empty());
  ClearTestClock();
}

// A window destroyed with a message posted and a timer running: the next
// windows never get them, and the old handle names nothing any more.
TEST(MessageMaps, NothingMeantForADestroyedWindowReachesALaterOne) {
  SetTestClock(1700000000);
  for (int attempt = 0; attempt < 50; ++attempt) {
    auto gone = std::make_unique<CTarget>();
    ASSERT_TRUE(gone->CreateTop());
    HWND old = gone->m_hWnd;
    gone->PostMessage(WM_DEMO, 1, 2);
    gone->SetTimer(3, 10);
    gone->DestroyWindow();
    gone.reset();
    CTarget later;
    ASSERT_TRUE(later.CreateTop());
    EXPECT_NE(later.m_hWnd, old);
    EXPECT_FALSE(IsWindow(old));
    later.calls.clear();
    RunFor(50);
    EXPECT_TRUE(later.calls.empty()) << "attempt " << attempt;
    EXPECT_FALSE(::PostMessage(old, WM_DEMO, 1, 2));
    EXPECT_EQ(::SendMessage(old, WM_DEMO, 1, 2), 0);
    later.DestroyWindow();
  }
  ClearTestClock();
}

TEST(MessageMaps, MenusAndDrawingObjectsAreNeverMistakenForLaterOnes) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    HMENU oldMenu = menu.m_hMenu;
    menu.DestroyMenu();
    CMenu later;
    ASSERT_TRUE(later.CreatePopupMenu());
    EXPECT_NE(later.m_hMenu, oldMenu);
    EXPECT_FALSE(IsMenu(oldMenu));

    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = pen.m_hObject;
    pen.DeleteObject();
    CBrush brush(RGB(1, 2, 3));
    EXPECT_NE(brush.m_hObject, oldPen);
    EXPECT_FALSE(IsGdiObject(oldPen));
  }
}

// The keyboard of a window system that knows it: everything else is the headless one's.
class CKeyboardSystem : public CForwardingWindowSystem {
public:
  using CForwardingWindowSystem::CForwardingWindowSystem;
  bool shiftDown = false;

  std::optional<bool> KeyHeldNow(int vk) override {
    return vk == VK_SHIFT ? std::optional<bool>(shiftDown) : std::nullopt;
  }
};

class CPainted : public CWnd {
public:
  std::vector<CRect> painted;

protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    painted.push_back(dc.m_ps.rcPaint);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPainted, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

// Only the parts invalidated are painted; all of it once the whole was
// invalidated; scrolling the window moves its children along.
TEST(Painting, InvalidatedPartsAndScrolling) {
  CPainted w;
  ASSERT_TRUE(w.CreateEx(0, "QvPainted", "Pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  w.UpdateWindow();
  w.painted.clear();
  CRect a(10, 10, 50, 30), b(40, 20, 80, 60), client;
  w.GetClientRect(&client);
  w.InvalidateRect(&a);
  w.InvalidateRect(&b);
  w.UpdateWindow();
  w.InvalidateRect(&a);
  w.Invalidate();
  w.InvalidateRect(&b);
  w.UpdateWindow();
  w.RedrawWindow(&b);
  EXPECT_EQ(w.painted, (std::vector<CRect>{CRect(10, 10, 80, 60), client, b}));

  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 100, 105, 120), &w, 1));
  w.ScrollWindow(0, -40);
  CRect moved;
  child.GetWindowRect(&moved);
  w.ScreenToClient(&moved);
  EXPECT_EQ(moved, CRect(5, 60, 105, 80));
  w.DestroyWindow();
}

class CScrolled : public CWnd {
public:
  std::vector<CString> scrolls;

protected:
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) { Log("v", code, pos, bar); }
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar) { Log("h", code, pos, bar); }
  DECLARE_MESSAGE_MAP()

private:
  void Log(const char* which, UINT code, UINT pos, CScrollBar* bar) {
    CString s;
    s.Format("%s %u %u%s", which, code, pos, bar ? " control" : "");
    scrolls.push_back(s);
  }
};

BEGIN_MESSAGE_MAP(CScrolled, CWnd)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

// A window's own scroll bars take their room from the client area while they
// show, keep the position inside the range less a page, and the user's
// actions on them reach the window itself.
TEST(OwnScrollBars, RoomRangeAndTheUsersActions) {
  CScrolled w;
  ASSERT_TRUE(w.CreateEx(0, "QvScrolled", "Pages", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 400, 300),
                         nullptr, 0));
  CRect withBar;
  w.GetClientRect(&withBar);
  w.ShowScrollBar(SB_HORZ);
  CRect both;
  w.GetClientRect(&both);
  EXPECT_EQ(both.Height(), withBar.Height() - GetSystemMetrics(SM_CYHSCROLL));
  w.ShowScrollBar(SB_BOTH, FALSE);
  CRect none;
  w.GetClientRect(&none);
  EXPECT_EQ(none.Width(), withBar.Width() + GetSystemMetrics(SM_CXVSCROLL));

  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = 100;
  info.nPage = 20;
  info.nPos = 95;
  w.SetScrollInfo(SB_VERT, &info);
  EXPECT_EQ(w.GetScrollPos(SB_VERT), 81);
  EXPECT_EQ(w.GetScrollLimit(SB_VERT), 81);

  UserScroll(w.m_hWnd, SB_VERT, SB_PAGEUP);
  UserScroll(w.m_hWnd, SB_HORZ, SB_THUMBTRACK, 7);
  UserScroll(w.m_hWnd, SB_HORZ, SB_THUMBPOSITION, 9);
  EXPECT_EQ(w.scrolls, (std::vector<CString>{"v 2 0", "v 8 0", "h 5 7", "h 4 9", "h 8 0"}));
  w.DestroyWindow();
}

// Shift held as the program starts is seen before any input arrived; from the
// first input on, GetKeyState answers as of that input and GetAsyncKeyState
// as the keyboard is now.
TEST(KeyState, ShiftHeldAtStartThenAsOfTheInput) {
  ResetMessageQueue();
  CKeyboardSystem keyboard(WindowSystem());
  SetWindowSystem(&keyboard);
  keyboard.shiftDown = true;
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  SetKeyHeld(VK_SHIFT, false);  // an input event said it is up
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  keyboard.shiftDown = false;
  SetKeyHeld(VK_SHIFT, true);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  SetWindowSystem(nullptr);
  ResetMessageQueue();
}

// Work that must not come up over another window waits while a dialog, a
// box or a system dialog is open, also one that the handler opens right
// after another has closed, and runs once at the loop's first turn after,
// not inside the handler that opened them.
TEST(NestedLoops, WorkWaitsUntilNothingIsOpenAndRunsOnceAtTheNextTurn) {
  LoadDemoTemplates();
  SetTestClock(1700000000);
  using Open = std::function<void(const std::function<void()>& inside)>;
  const Open dialog = [](const std::function<void()>& inside) {
    ExpectDialog(CDemoDetails::IDD, [&inside](CHeadlessUser& user) {
      inside();
      user.Click(IDCANCEL);
    });
    CDemoDetails(nullptr).DoModal();
  };
  const Open box = [](const std::function<void()>& inside) {
    SetMessageBoxHandler([&inside](const char*, const char*, UINT) {
      inside();
      return IDOK;
    });
    AfxMessageBox("Go on?");
    SetMessageBoxHandler(nullptr);
  };
  const Open fileDialog = [](const std::function<void()>& inside) {
    ExpectFileDialog([&inside](FileDialogRequest&) {
      inside();
      return false;
    });
    CFileDialog(TRUE).DoModal();
  };
  const auto turnLoop = [] { RunFor(50); };
  const struct {
    const char* what;
    Open open;
  } cases[] = {
      {"dialog", dialog},
      {"box", box},
      {"file dialog", fileDialog},
      {"box in a dialog", [&](const std::function<void()>& inside) { dialog([&] { box(inside); turnLoop(); }); }},
      {"box after a dialog", [&](const std::function<void()>& inside) { dialog(inside); box(turnLoop); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int runs = 0;
    c.open([&runs] {
      EXPECT_TRUE(NestedLoopRuns());
      RunWhenNothingOpen([&runs] { ++runs; });
      RunFor(50);
      EXPECT_EQ(runs, 0);
    });
    EXPECT_FALSE(NestedLoopRuns());
    EXPECT_EQ(runs, 0);
    RunFor(10);
    EXPECT_EQ(runs, 1);
    RunFor(50);
    EXPECT_EQ(runs, 1);
  }
  // With nothing open it runs at once.
  int runs = 0;
  RunWhenNothingOpen([&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  ClearTestClock();
}

}  // namespace
