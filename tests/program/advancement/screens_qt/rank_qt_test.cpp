// First Class and Star as real windows over a scout in the middle of his
// ranks: every text whole, the countdowns shown in place of their labels;
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/first_class_dlg.h"
#include "program/advancement/star_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/rank_dialog_fixture.h"

namespace {

using namespace rank_ids;

// The scout has slots 1 to 3 earned on one day and slot 4 open. The First Class test fills in
// entries for slot 4, and the Star test marks it earned.
class RankWindow : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    UseQtWindows();
    Able().scout.Text(hub_layout::kBirthDate, "20120704");
    for (int slot = 1; slot <= 3; ++slot) SetRank(Able(), slot, "20250915");
  }
};

TEST_F(RankWindow, FirstClassShowsEveryRequirementWhole) {
  // Entries 0 to 11 get a date and entry 20 a text in place of one, so the window shows dated,
  // worded and blank entries together.
  for (int k = 0; k < 12; ++k) SetEntry(4, k, "20251020");
  SetEntry(4, 20, "N/A");
  // Load follows the last change to the scout, so the dialog opens over the finished data.
  Load();
  CFirstClassDlg dlg(nullptr);
  WhenDialogShows(CFirstClassDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("First Class - Able,   Andy"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "rank_first_class");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
}

TEST_F(RankWindow, StarShowsItsBadgesAndTheTimeStillMissing) {
  SetRank(Able(), 4, "20260401");
  const char* badges[][2] = {{"1", "20260110"}, {"8", "20260214"}, {"12", "20260320"}};
  size_t p = 0;
  for (const auto& badge : badges) {
    // Badge numbers are 4 bytes apart and dates 9, which is eight digits and a terminator. For the
    // third badge p is 2, so its number goes 8 bytes in and its date 18.
    Able().advancement.Int(rank_layout::kBadgeNumber + 4 * p, std::atoi(badge[0]))
        .Text(rank_layout::kBadgeDate + 9 * p, badge[1]);
    ++p;
  }
  Able().advancement.Int(16, 2).Int(20, 2).Int(24, 2);
  // The service total is kept by record slot, apart from the scout's advancement record.
  ActivityTotals.ServiceTowardRank[Slot()] = 25;
  Load();
  CStarDlg dlg(nullptr);
  WhenDialogShows(CStarDlg::IDD, [](HWND h) {
    WaitFor(200);
    // A countdown takes the place of the label with the same offset: at offset 0 the progress text
    // is visible and the label hidden.
    EXPECT_TRUE(Peer(h, PROGRESS)->isVisible());
    EXPECT_FALSE(Peer(h, LABEL)->isVisible());
    EXPECT_TRUE(Peer(h, PROGRESS + 2)->isVisible());
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "rank_star");
    ClickOn(h, IDCANCEL);
  });
  // Cancel ends this dialog with 0, not with IDCANCEL.
  EXPECT_EQ(dlg.DoModal(), 0);
}

}  // namespace
