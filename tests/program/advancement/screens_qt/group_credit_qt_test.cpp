// The early rank, merit badge and Venturing group credit as real windows
// over a few scouts: every label whole, the lists filled; screenshots for a
// person to look at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/checklist.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/group_credit_early_rank_dlg.h"
#include "program/advancement/group_credit_merit_badge_dlg.h"
#include "program/advancement/group_credit_venturing_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/awards_fixture.h"

namespace {

constexpr UINT IDC_GROUP_BADGE = 1509, IDC_GROUP_PARTIAL = 1178, IDC_GROUP_REQUIREMENTS = 2479;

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

// The requirements stand in columns; a click on a box in the second column
// ticks that requirement.
TEST_F(GroupCreditWindow, MeritBadgesPartial) {
  Show<CGroupCreditMeritBadgeDlg>("Group Credit - Merit Badges", "group_credit_merit_badges", [](HWND h) {
    ChooseInCombo(h, IDC_GROUP_BADGE, "Camping*");
    ClickOn(h, IDC_GROUP_PARTIAL);
    WaitFor(100);
    auto* list = qobject_cast<QListWidget*>(Peer(h, IDC_GROUP_REQUIREMENTS));
    ASSERT_NE(list, nullptr);
    const int last = list->count() - 1;
    const QRect first = list->visualItemRect(list->item(0)), shown = list->visualItemRect(list->item(last));
    EXPECT_GT(shown.left(), first.left());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(shown.left() + 6, shown.center().y()));
    WaitFor(100);
    auto* model = static_cast<CCheckListBox*>(CWnd::FromHandle(::GetDlgItem(h, IDC_GROUP_REQUIREMENTS)));
    EXPECT_EQ(model->GetCheck(last), 1);
    EXPECT_EQ(model->GetCheck(last - 1), 0);
  });
}

TEST_F(GroupCreditWindow, VenturingRequirements) {
  Show<CGroupCreditVenturingDlg>("Group Credit - Venturing Requirements", "group_credit_venturing");
}

}  // namespace
