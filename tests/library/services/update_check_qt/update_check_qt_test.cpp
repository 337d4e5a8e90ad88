// The update offer as a real window: its text whole, and each button's answer.
#include <gtest/gtest.h>

#include <QLabel>

#include "library/services/update_available_dlg.h"
#include "library/services/update_check.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

class UpdateWindows : public testing::Test {
protected:
  void SetUp() override { UseQtWindows(); }
};

TEST_F(UpdateWindows, TheOfferShowsItsTextAndAnswersEachButton) {
  const CString text =
      "There is currently an update available for Quorvane.\n\nEstimated Download Time:\n\n\tDial Up (56K):  5 "
      "minutes\n\tHigh Speed (Broadband):  Less than 1 minute\n\nWould you like to download the update at this time?";
  const struct {
    UINT button;
    int answer;
  } cases[] = {{CUpdateAvailable::IDC_VIEW_DETAILS, CUpdateAvailable::kViewDetails}, {IDOK, IDOK}, {IDCANCEL, IDCANCEL}};
  for (const auto& c : cases) {
    WhenDialogShows(CUpdateAvailable::IDD, [&](HWND h) {
      WaitFor(100);
      auto* label = qobject_cast<QLabel*>(Peer(h, CUpdateAvailable::IDC_TEXT));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().toStdString(), std::string(text));
      if (c.button == IDOK) Screenshot(h, "update_available");
      ClickOn(h, c.button);
    });
    CUpdateAvailable offer(text);
    EXPECT_EQ(offer.DoModal(), c.answer);
  }
}

TEST_F(UpdateWindows, TheStatusWindowSaysWhatIsFetched) {
  char version[CCheckUpdate::kVersionSize] = {};
  char announcement[CCheckUpdate::kAnnouncementSize] = {};
  CCheckUpdate update(nullptr, version, announcement, false);
  update.DisplayStatus();
  update.SetStatus("Downloading software update: Version ", "4.10");
  WaitFor(100);
  auto* line = qobject_cast<QLabel*>(Peer(update.m_hWnd, CCheckUpdate::IDC_STATUS_LINE));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("Downloading software update: Version 4.10"));
  EXPECT_EQ(PeerWidget(update.m_hWnd)->windowTitle(), QStringLiteral("Update Status"));
  ScreenshotOf(PeerWidget(update.m_hWnd), "update_status");
  update.HideStatus();
  EXPECT_FALSE(IsWindow(update.m_hWnd));
}

}  // namespace
