#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/headless.h"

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

}  // namespace
