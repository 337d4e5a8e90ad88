// Completed Merit Badges as a real window over a Life scout with badges in
// Star, Life and Eagle: every text whole; a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionSlider>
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

// The darkness of the middle of the scroll bar's thumb and of its track
// beside it, as drawn.
struct BarLook {
  int thumb, track;
  int before, after;  // the track's length above and below the thumb
};
BarLook LookOf(QScrollBar* bar) {
  QImage drawn = bar->grab().toImage();
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  option.subControls = QStyle::SC_All;
  QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  int x = thumb.center().x();
  int free = thumb.top() - groove.top() > groove.bottom() - thumb.bottom() ? (groove.top() + thumb.top()) / 2
                                                                          : (thumb.bottom() + groove.bottom()) / 2;
  double scale = drawn.devicePixelRatio();
  auto grey = [&](int y) { return qGray(drawn.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale))); };
  return {255 - grey(thumb.center().y()), 255 - grey(free), thumb.top() - groove.top(), groove.bottom() - thumb.bottom()};
}

// The rank list holds more lines than it shows: its bar follows the list's
// top line and its thumb stands out darker than the track, at the top
// while the list shows its top and at the bottom once it is scrolled down.
TEST_F(CompletedBadgesWindow, RankListBarShowsWhereTheListIs) {
  for (int slot = 1; slot <= 6; ++slot) SetRank(Able(), slot, "20251201");
  Load();
  CCompletedBadgesDlg dlg("Palms", nullptr);
  WhenDialogShows(CCompletedBadgesDlg::IDD, [](HWND h) {
    WaitFor(200);
    auto* list = qobject_cast<QListWidget*>(Peer(h, 2075));
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    CListBox* ranks = static_cast<CListBox*>(CWnd::FromHandle(::GetDlgItem(h, 2075)));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(ranks->GetTopIndex(), 0);
    BarLook top = LookOf(bar);
    EXPECT_GT(top.thumb, top.track + 20);
    EXPECT_LE(top.before, 1);
    EXPECT_GT(top.after, 20);
    ranks->SetTopIndex(ranks->GetCount() - 1);
    ProcessQtEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    BarLook bottom = LookOf(bar);
    EXPECT_GT(bottom.thumb, bottom.track + 20);
    EXPECT_LE(bottom.after, 1);
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
}

}  // namespace
