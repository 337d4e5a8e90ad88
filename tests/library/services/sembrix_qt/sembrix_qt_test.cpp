// The online service's windows as real windows: the status window while it
// works and the two questions of the online lock.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <string>
#include <vector>

#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/qt/qt_internal.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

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

class SembrixPeerWindows : public ftptest::CFtpTest {
protected:
  void SetUp() override {
    CFtpTest::SetUp();
    UseQtWindows();
  }
  static void Click(QMessageBox* box, const char* button) {
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QString::fromUtf8(button)) b->click();
  }
  // The peer with the options set, holding an empty lock record.
  bool StartPeer() { return peer.Start(options) && WriteBytes(JoinPath(peer.Root(), "status.zel"), record); }
  bool LogOn(CSembrix& sembrix) {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), peer.Port(), 1, "",
                         false);
  }

  ftptest::CFtpPeer peer;
  ftptest::PeerOptions options;
  const std::string record = std::string(sizeof(SEMBRIX_STATUS), '\0');
};

// The server cuts the first two downloads of the lock record: on real
// windows the leader is asked once after the silent retry, No brings the
// connection's advice and logs off with the cause kept for the session's
// box, and a fresh log-on fetches the record.
TEST_F(SembrixPeerWindows, ACutDownloadIsAskedOnceAndAFreshLogOnFetchesIt) {
  REQUIRE_FTP_PEER();
  options.cut = {"status.zel:2"};
  ASSERT_TRUE(StartPeer());
  std::vector<std::string> told;
  WhenMessageBoxShows([&told](QMessageBox* box) {
    told.push_back(box->text().toStdString());
    ScreenshotOf(box, "sembrix_cut_download");
    WhenMessageBoxShows([&told](QMessageBox* advice) {
      told.push_back(advice->text().toStdString());
      Click(advice, "OK");
    });
    Click(box, "&No");
  });
  CSembrix sembrix(nullptr, "Downloading Database");
  ASSERT_TRUE(LogOn(sembrix));
  EXPECT_FALSE(sembrix.Download("status.zel", ""));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "Unable to download: status.zel\n\nTry again?");
  EXPECT_EQ(told[1].rfind("Depending on your particular machine/firewall settings", 0), 0u);
  EXPECT_EQ(std::string(sembrix.DownloadCause()),
            "The FTP site broke off the transfer of status.zel or refused to send it.");
  EXPECT_FALSE(sembrix.Connected());
  EXPECT_FALSE(IsWindow(sembrix.m_hWnd)) << "the status window went with the log-off";

  ASSERT_TRUE(LogOn(sembrix));
  EXPECT_TRUE(sembrix.Download("status.zel", ""));
  EXPECT_EQ(ReadBytes(JoinPath(CSembrix::TempFolder(), "status.zel")), record);
  EXPECT_EQ(peer.Count("RETR"), 3);
  sembrix.Logoff(false);
}

// The server holds a download and sends nothing: on real windows the
// leader clicks Cancel in the status window, which stops it at once with no
// question, and the status window goes with the log-off.
TEST_F(SembrixPeerWindows, CancelInTheStatusWindowStopsAStalledDownload) {
  REQUIRE_FTP_PEER();
  options.stalled = {"RETR:1"};
  ASSERT_TRUE(StartPeer());
  CSembrix sembrix(nullptr, "Downloading Database");
  ASSERT_TRUE(LogOn(sembrix));
  EXPECT_FALSE(Peer(sembrix.m_hWnd, IDCANCEL)->isEnabled());
  WhenWindowShows(
      [this](HWND h) {
        const QWidget* cancel = h->templateId == CSembrix::IDD ? Peer(h, IDCANCEL) : nullptr;
        return cancel && cancel->isEnabled() && peer.Count("RETR") > 0;
      },
      [](HWND h) {
        ScreenshotOf(PeerWidget(h), "sembrix_status_cancel");
        ClickOn(h, IDCANCEL);
      });
  EXPECT_FALSE(sembrix.Download("status.zel", ""));
  EXPECT_TRUE(sembrix.DownloadCancelled());
  EXPECT_EQ(std::string(sembrix.DownloadCause()), "The download of status.zel was cancelled.");
  EXPECT_EQ(peer.Count("RETR"), 1);
  EXPECT_FALSE(IsWindow(sembrix.m_hWnd)) << "the status window went with the log-off";
}

}  // namespace
