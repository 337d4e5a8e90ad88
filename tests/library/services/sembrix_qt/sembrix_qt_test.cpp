// The online service's windows as real windows: the status window while it
// works and the two questions of the online lock.
#include <gtest/gtest.h>

#include <QLabel>

#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

class SembrixWindows : public testing::Test {
protected:
  void SetUp() override { UseQtWindows(); }
};

TEST_F(SembrixWindows, TheStatusWindowShowsWhatTheConnectionDoes) {
  CSembrix sembrix(nullptr, "Downloading Database");
  sembrix.ConnectToInternet();
  WaitFor(100);
  auto* line = qobject_cast<QLabel*>(Peer(sembrix.m_hWnd, CSembrix::IDC_STATUS_LINE));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("Connecting to Internet"));
  EXPECT_EQ(PeerWidget(sembrix.m_hWnd)->windowTitle(), QStringLiteral("Sembrix Status   -   Downloading Database"));
  sembrix.SetStatus("Downloading File: ", "status.zel");
  EXPECT_EQ(line->text(), QStringLiteral("Downloading File: status.zel"));
  ScreenshotOf(PeerWidget(sembrix.m_hWnd), "sembrix_status");
  sembrix.Logoff(false);
  EXPECT_FALSE(IsWindow(sembrix.m_hWnd));
}

TEST_F(SembrixWindows, TheLockedDialogEndsWithExit) {
  WhenDialogShows(CSembrixLocked::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "sembrix_locked");
    ClickOn(h, IDCANCEL);
  });
  CSembrixLocked dialog(true, "Lee Scouter", "lee@example.org", "555-0202", "03/14/26", "12:00p", nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(SembrixWindows, TheUploadPromptKeepsTheLockOnRequest) {
  WhenDialogShows(CSembrixUploadPrompt::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "sembrix_upload_prompt");
    ClickOn(h, CSembrixUploadPrompt::IDC_KEEP_LOCKED);
    ClickOn(h, IDOK);
  });
  CSembrixUploadPrompt prompt(nullptr);
  EXPECT_EQ(prompt.DoModal(), IDOK);
  EXPECT_EQ(prompt.m_Choice, 1);
}

}  // namespace
