// The handheld's transfer dialog and its wait as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/qt_internal.h"
#include "program/communication/handheld/handheld_sync_dlg.h"
#include "program/communication/handheld/handheld_transfer_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/users_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Opens the two handheld dialogs as Qt windows and works them from a callback that WhenDialogShows
// sets before DoModal. The callback must end the dialog with a button, since DoModal returns only
// then.
class HandheldScreens : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(HandheldScreens, TheTransferDialogExplainsItsThreeActions) {
  Preferences.HandheldType = 1;
  Preferences.HandheldDays = 45;
  WhenDialogShows(CHikoraTransferDlg::IDD, [](HWND h) {
    // Gives the window a moment to settle before its widgets are read and the screenshot is taken.
    WaitFor(100);
    auto* days = qobject_cast<QLineEdit*>(Peer(h, CHikoraTransferDlg::IDC_DAYS));
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->text(), QStringLiteral("45"));
    auto* location = qobject_cast<QLineEdit*>(Peer(h, CHikoraTransferDlg::IDC_LOCATION));
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->isEnabled());
    auto* download = qobject_cast<QAbstractButton*>(Peer(h, CHikoraTransferDlg::IDC_DOWNLOAD));
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->text(), QStringLiteral("Download\nto\nHandheld"));
    Screenshot(h, "hikora_transfer");
    ClickOn(h, CHikoraTransferDlg::IDC_PALM);
    // The click may take effect only after further events, so the disabled state is waited for
    // rather than read at once.
    EXPECT_TRUE(WaitUntil([location] { return !location->isEnabled(); }));
    ClickOn(h, IDCANCEL);
  });
  CHikoraTransferDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The type was 1 at the start: choosing Palm stores 0 even though the dialog was left with
  // Cancel.
  EXPECT_EQ(Preferences.HandheldType, 0);
}

TEST_F(HandheldScreens, ThePalmWaitShowsOnlyItsButton) {
  WhenDialogShows(CHikoraSyncDlg::IDD, [](HWND h) {
    WaitFor(100);
    EXPECT_FALSE(Peer(h, IDCANCEL)->isVisible());
    EXPECT_TRUE(Peer(h, IDOK)->isVisible());
    Screenshot(h, "hikora_sync_palm");
    ClickOn(h, IDOK);
  });
  // The 0 asks for the Palm wait, the same value that choosing Palm leaves in HandheldType.
  CHikoraSyncDlg dialog(0, TestHome());
  EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
