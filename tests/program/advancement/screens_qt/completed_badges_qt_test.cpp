// Completed Merit Badges as a real window over a Life scout with badges in
// Star, Life and Eagle: every text whole; a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/completed_badges_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/rank_dialog_fixture.h"

namespace {

class CompletedBadgesWindow : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(CompletedBadgesWindow, ShowsTheRanksWithTheirBadgesWhole) {
  for (int slot = 1; slot <= 6; ++slot) SetRank(Able(), slot, "20251201");
  Able().advancement.Int(16, 2).Int(20, 2).Int(24, 2);
  const int badges[] = {1, 2, 3, 4, 12, 13, 5, 7, 8, 16, 18, 6};
  size_t p = 0;
  for (int badge : badges) {
    Able().advancement.Int(rank_layout::kBadgeNumber + 4 * p, badge)
        .Text(rank_layout::kBadgeDate + 9 * p, p < 11 ? "20251101" : "20260215");
    ++p;
  }
  Load();
  CCompletedBadgesDlg dlg("Palms", nullptr);
  WhenDialogShows(CCompletedBadgesDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Completed Merit Badges - Able,   Andy"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "completed_badges");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
}

}  // namespace
