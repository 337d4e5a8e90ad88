// The update offer as a real window: its text whole, and each button's
// answer; the download's window answering while the download runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <ctime>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "library/services/update_available_dlg.h"
#include "library/services/update_check.h"
#include "platform/clock.h"
#include "platform/qt/qt_internal.h"
#include "tests/library/services/update_check/update_server.h"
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

// Our version 4.9, the list of the update server already fetched, the
// server a TLS web server on loopback.
class UpdateDownloadWindows : public testing::Test {
protected:
  void SetUp() override {
    if (!CUpdateServer::Available()) GTEST_SKIP() << CUpdateServer::Hint();
    UseQtWindows();
    std::strcpy(FileDir[0], TestHome());
    SetVersionStringData("ProductVersion", "4.9");
    SetVersionStringData("InternalName", "Quorvane");
    EraseFolder(CCheckUpdate::TempFolder());
    ASSERT_TRUE(m_server.Start());
  }
  void TearDown() override {
    ClearTestClock();
    SetVersionStringData("ProductVersion", QV_VERSION);
    SetVersionStringData("InternalName", QV_PRODUCT_NAME);
    unlink(JoinPath(TestHome(), "builtin_settings.txt"));
    EraseFolder(CCheckUpdate::TempFolder());
  }
  static CString Downloaded(const char* name) { return JoinPath(CCheckUpdate::TempFolder(), name); }
  // The offer taken: true when the update was downloaded.
  bool DownloadOffered(const char* installer, int sizeKb) {
    EXPECT_TRUE(CreateFolder(CCheckUpdate::TempFolder()));
    EXPECT_TRUE(WriteBytes(Downloaded("version.txt"),
                           std::string("Quorvane,4.10,") + installer + "," + std::to_string(sizeKb) + ",d.txt,\n"));
    WhenDialogShows(CUpdateAvailable::IDD, [](HWND h) { ClickOn(h, IDOK); });
    char version[CCheckUpdate::kVersionSize] = {};
    char announcement[CCheckUpdate::kAnnouncementSize] = {};
    CCheckUpdate update(nullptr, version, announcement, false);
    return update.OfferListedUpdate("");
  }
  static QString Line(HWND h, UINT id) {
    auto* label = qobject_cast<QLabel*>(Peer(h, id));
    return label ? label->text() : QString();
  }
  CUpdateServer m_server;
};

// The window shows what arrives and answers meanwhile: a click on Cancel
// ends the download at once, and nothing of it is left.
TEST_F(UpdateDownloadWindows, TheProgressShowsAndCancelEndsTheDownloadAtOnce) {
  ASSERT_TRUE(m_server.Serve("trickle-setup.exe", std::string(64 << 10, 'x')));
  // From the click until the download has ended and its window is gone.
  QElapsedTimer sinceCancel;
  WhenDialogShows(CCheckUpdate::IDD, [&](HWND h) {
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Update Status"));
    EXPECT_EQ(Line(h, CCheckUpdate::IDC_STATUS_LINE), QStringLiteral("Downloading software update: Version 4.10"));
    EXPECT_TRUE(WaitUntil([&] {
      return Line(h, CCheckUpdate::IDC_PROGRESS_LINE).endsWith(" KB of 64 KB received") &&
             !Line(h, CCheckUpdate::IDC_PROGRESS_LINE).startsWith("0 ");
    })) << Line(h, CCheckUpdate::IDC_PROGRESS_LINE).toStdString();
    Screenshot(h, "update_download");
    sinceCancel.start();
    ClickOn(h, IDCANCEL);
  });
  EXPECT_FALSE(DownloadOffered("trickle-setup.exe", 64));
  ASSERT_TRUE(sinceCancel.isValid());
  EXPECT_LT(sinceCancel.elapsed(), 1000);
  EXPECT_NE(access(Downloaded("trickle-setup.exe"), F_OK), 0);
  EXPECT_NE(access(Downloaded("UpdateLocation.txt"), F_OK), 0);
  EXPECT_EQ(m_server.Requests(), std::vector<std::string>{"/updates/trickle-setup.exe"});
}

// The window's close box ends the download as Cancel does: at once, nothing
// told and nothing left.
TEST_F(UpdateDownloadWindows, TheCloseBoxEndsTheDownloadAsCancelDoes) {
  if (!TestXServer()) GTEST_SKIP() << "the close box is the X window manager's";
  ASSERT_TRUE(m_server.Serve("trickle-setup.exe", std::string(64 << 10, 'x')));
  QElapsedTimer sinceClose;
  HWND shown = nullptr;
  // A close box that does nothing leaves the download to Cancel, a second later.
  QTimer stillOpen;
  stillOpen.setSingleShot(true);
  QObject::connect(&stillOpen, &QTimer::timeout, [&] {
    if (!IsWindow(shown)) return;
    ADD_FAILURE() << "the close box left the download running";
    ClickOn(shown, IDCANCEL);
  });
  WhenDialogShows(CCheckUpdate::IDD, [&](HWND h) {
    EXPECT_TRUE(WaitUntil([&] { return !Line(h, CCheckUpdate::IDC_PROGRESS_LINE).startsWith("0 "); }));
    shown = h;
    sinceClose.start();
    EXPECT_TRUE(ClickCloseBox(h));
    stillOpen.start(1000);
  });
  EXPECT_FALSE(DownloadOffered("trickle-setup.exe", 64));
  ASSERT_TRUE(sinceClose.isValid());
  EXPECT_LT(sinceClose.elapsed(), 1000);
  EXPECT_NE(access(Downloaded("trickle-setup.exe"), F_OK), 0);
  EXPECT_EQ(m_server.Requests(), std::vector<std::string>{"/updates/trickle-setup.exe"});
}

// A server without the installer, something in the download's place, a
// server that stops after the headers and one too slow for the stated size:
// each ends in one box that names the cause, and nothing is left. The
// window's clock runs fast for the last two.
TEST_F(UpdateDownloadWindows, EachFailedDownloadEndsInOneBoxNamingTheCause) {
  ASSERT_TRUE(m_server.Serve("stall-setup.exe", std::string(64 << 10, 'x')));
  ASSERT_TRUE(m_server.Serve("trickle-setup.exe", std::string(64 << 10, 'x')));
  const struct {
    const char* installer;
    int sizeKb;
    const char* planted;  // "link", "pipe" or ""
    int step;             // the window's clock per turn in ms; 0 for the real clock
    const char* cause;
  } cases[] = {
      {"setup.exe", 64, "", 0, "the update server does not have it (HTTP error 404)"},
      {"setup.exe", 64, "link", 0, "something other than a file"},
      {"setup.exe", 64, "pipe", 0, "something other than a file"},
      {"stall-setup.exe", 64, "", 1000, "nothing arrived from the update server for 30 seconds"},
      {"trickle-setup.exe", 1, "", 5000, "it was not done within the 2 minutes allowed for an update of 1 KB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.installer) + " " + c.planted);
    ASSERT_TRUE(CreateFolder(CCheckUpdate::TempFolder()));
    const CString place = Downloaded(c.installer);
    if (std::string(c.planted) == "link") {
      ASSERT_EQ(symlink("/dev/null", place), 0);
    } else if (std::string(c.planted) == "pipe") {
      ASSERT_TRUE(MakeNamedPipe(place));
    }
    if (c.step) {
      SetTestClock(std::time(nullptr));
      const size_t asked = m_server.Requests().size();
      WhenDialogShows(CCheckUpdate::IDD, [&, asked](HWND h) {
        // The server's bytes arrive on the real clock: the window's runs
        // fast once the server has the request and, from a trickle, bytes came.
        QElapsedTimer waited;
        waited.start();
        while (IsWindow(h) && waited.elapsed() < kPatience &&
               (m_server.Requests().size() == asked || (std::string(c.installer).rfind("trickle-", 0) == 0 &&
                                                        Line(h, CCheckUpdate::IDC_PROGRESS_LINE).startsWith("0 KB ")))) {
          WaitFor(20);
          AdvanceTestClock(20);
        }
        for (int turn = 0; turn < 100 && IsWindow(h); ++turn) {
          WaitFor(100);
          AdvanceTestClock(c.step);
        }
      });
    }
    QStringList boxes;
    WhenMessageBoxShows([&](QMessageBox* box) {
      boxes << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(DownloadOffered(c.installer, c.sizeKb));
    ClearTestClock();
    WaitFor(200);
    ASSERT_EQ(boxes.size(), 1);
    const QString told = boxes[0];
    EXPECT_TRUE(told.startsWith(QString("Unable to download the update ") + c.installer + ": " + c.cause))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("Nothing of it was kept. Please try again later.")) << told.toStdString();
    struct stat left {};
    EXPECT_EQ(lstat(place, &left) == 0, *c.planted != '\0');
    EraseFolder(CCheckUpdate::TempFolder());
  }
}

}  // namespace
