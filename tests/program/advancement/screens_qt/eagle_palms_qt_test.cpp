// Eagle and the palms as real windows over an Eagle candidate and a palm in
// progress: every text whole, the chosen palm's button bold; screenshots for
// a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/eagle_dlg.h"
#include "program/advancement/palms_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/rank_dialog_fixture.h"

namespace {

// Shows the Eagle and palms dialogs for a scout whose ranks and badges are written straight into
// the record, then checks titles, clipping and, for palms, which button is bold. Data must be in
// place before Load, and Load must come before the dialog is built.
class EaglePalmsWindow : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    UseQtWindows();
    // With rules checking off, the positions can be filled with badges 1, 2, 3 and so on without
    // regard to which are Eagle required.
    Able().advancement.Int(hub_layout::kRulesDisabled, 1);
  }
  void PutBadges(int from, int count, const char* date) {
    // Position p receives badge p + 1; numbers lie 4 bytes apart in the record and dates 9.
    for (int p = from; p < from + count; ++p)
      Able().advancement.Int(rank_layout::kBadgeNumber + 4 * static_cast<size_t>(p), p + 1)
          .Text(rank_layout::kBadgeDate + 9 * static_cast<size_t>(p), date);
  }
};

TEST_F(EaglePalmsWindow, EagleShowsItsTenBadgesAndTheCountdowns) {
  for (int slot = 1; slot <= LIFE_SLOT; ++slot) SetRank(Able(), slot, "20260301");
  // Star's six and Life's five positions take 11 of the 19 badges, so eight of Eagle's ten are
  // filled and two stay open.
  PutBadges(0, 19, "20260215");
  SetEntry(EAGLE_SLOT, 1, "20260401");
  Load();
  CEagleDlg dlg(nullptr);
  WhenDialogShows(CEagleDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Eagle - Able,   Andy"));
    EXPECT_TRUE(Peer(h, 2744)->isVisible());
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "rank_eagle");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
}

TEST_F(EaglePalmsWindow, PalmsShowTheChosenPalmInBold) {
  for (int slot = 1; slot <= EAGLE_SLOT + 1; ++slot) SetRank(Able(), slot, "20250101");
  PutBadges(0, 29, "20241201");
  // Ranks are complete through the first palm, so a dated entry in the slot after it makes the
  // second palm the one in progress, whose button is expected in bold.
  SetEntry(EAGLE_SLOT + 2, 0, "20250601");
  Load();
  CPalmsDlg dlg(nullptr);
  WhenDialogShows(CPalmsDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Palms - Able,   Andy"));
    EXPECT_TRUE(Peer(h, 2166)->font().bold());
    EXPECT_FALSE(Peer(h, 2165)->font().bold());
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "palms");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
}

}  // namespace
