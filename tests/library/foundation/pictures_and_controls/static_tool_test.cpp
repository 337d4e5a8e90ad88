/*
 * Tests the tooltip of a static control: how long it stays up for texts of different lengths, and
 * what a press and its timer do. Each script runs while the headless host dialog is open and gets
 * the subclassed control with the simulated user. The tooltip's own delays and tool count serve as
 * evidence.
 */
#include <gtest/gtest.h>

#include "library/foundation/static_tool.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

class StaticTool : public testing::Test {
protected:
  void SetUp() override {
    LoadControlTemplates();
    SetTestClock(1700000000);
  }
  void TearDown() override {
    ClearTestClock();
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  void Run(const std::function<void(CStaticTool&, CHeadlessUser&)>& script) {
    // Declared before the host, so the control outlives the dialog it is attached to.
    CStaticTool tip;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      script(tip, user);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) { tip.SubclassDlgItem(IDC_HOST_TEXT, &dlg); });
    host.DoModal();
  }
};

CString TipText(CStaticTool& tip) {
  CString text;
  tip.ToolTip().GetText(text, &tip);
  return text;
}

TEST_F(StaticTool, LongTextsStayUpLongerAndNeverShorter) {
  Run([](CStaticTool& tip, CHeadlessUser&) {
    tip.SetToolTip("Short help", 0, 500);
    EXPECT_EQ(tip.ToolTip().GetToolCount(), 1);
    EXPECT_EQ(TipText(tip), "Short help");
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_AUTOPOP), 7000);
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_INITIAL), 500);

    tip.SetToolTip(CString('x', 151), 300, 50);
    EXPECT_EQ(tip.ToolTip().GetToolCount(), 1);  // the old tool went
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_AUTOPOP), 10000);
    // SetMaxTipWidth returns the width it replaces, so this reads the 300 set above and leaves 0
    // behind.
    EXPECT_EQ(tip.ToolTip().SetMaxTipWidth(0), 300);

    tip.SetToolTip("Short again", 0, 50);
    // Eleven characters alone would get 7000, as the first text did, but the 10000 reached earlier
    // is kept.
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_AUTOPOP), 10000);
    tip.SetToolTip(CString('y', 401), 0, 50);
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_AUTOPOP), 15000);
  });
}

TEST_F(StaticTool, APressShowsTheTipAndTheTimerRegistersItAnew) {
  Run([](CStaticTool& tip, CHeadlessUser& user) {
    tip.SetToolTip("Help text", 0, 50);
    user.Click(IDC_HOST_TEXT);
    user.Wait(6999);
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_INITIAL), 50);
    user.Click(IDC_HOST_TEXT);  // the running timer is not restarted
    // 6999 + 1 makes 7000 ms since the first press. Had the second press restarted the timer, the
    // initial delay would still be 50 here instead of 100.
    user.Wait(1);
    EXPECT_EQ(tip.ToolTip().GetDelayTime(TTDT_INITIAL), 100);
    EXPECT_EQ(TipText(tip), "Help text");
    EXPECT_EQ(tip.ToolTip().GetToolCount(), 1);
  });
}

}  // namespace
