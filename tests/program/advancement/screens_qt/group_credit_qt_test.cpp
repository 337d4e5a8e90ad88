// The early rank, merit badge and Venturing group credit as real windows
// over a few scouts: every label whole, the lists filled; screenshots for a
// person to look at.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/group_credit_early_rank_dlg.h"
#include "program/advancement/group_credit_merit_badge_dlg.h"
#include "program/advancement/group_credit_venturing_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/awards_fixture.h"

namespace {

constexpr UINT IDC_GROUP_BADGE = 1509, IDC_GROUP_PARTIAL = 1178;

class GroupCreditWindow : public AwardsTest {
 protected:
  void SetUp() override {
    AwardsTest::SetUp();
    Scout("Able", "Al");
    Scout("Baker", "Bo");
    Scout("Cole", "Cy", VENTURER);
    Scout("Dunn", "Di", VENTURER);
    WriteAll();
    UseQtWindows();
  }

  // Shows the dialog, lets prepare act on it, checks and takes its picture.
  template <class Dialog>
  void Show(const char* title, const char* picture, const std::function<void(HWND)>& prepare = {}) {
    Dialog dlg(nullptr);
    WhenDialogShows(Dialog::IDD, [&](HWND h) {
      if (prepare) prepare(h);
      WaitFor(200);
      EXPECT_EQ(PeerWidget(h)->windowTitle(), QString::fromUtf8(title));
      EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
      Screenshot(h, picture);
      ClickOn(h, IDCANCEL);
    });
    dlg.DoModal();
  }
};

TEST_F(GroupCreditWindow, EarlyRankRequirements) {
  Show<CGroupCreditEarlyRankDlg>("Group Credit - Early Rank Requirements", "group_credit_early_ranks");
}

TEST_F(GroupCreditWindow, MeritBadgesPartial) {
  Show<CGroupCreditMeritBadgeDlg>("Group Credit - Merit Badges", "group_credit_merit_badges", [](HWND h) {
    ChooseInCombo(h, IDC_GROUP_BADGE, "Camping*");
    ClickOn(h, IDC_GROUP_PARTIAL);
  });
}

TEST_F(GroupCreditWindow, VenturingRequirements) {
  Show<CGroupCreditVenturingDlg>("Group Credit - Venturing Requirements", "group_credit_venturing");
}

}  // namespace
