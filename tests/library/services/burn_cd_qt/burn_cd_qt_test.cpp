// The CD writing dialog as a real window, writing to an image file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "library/services/burn_cd.h"
#include "platform/files.h"
#include "platform/qt/qt_internal.h"
#include "tests/library/services/burn_cd/iso_reader.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Both handlers are queued before DoModal: the first starts the write, the second closes the
// success box so that DoModal can return. The image is read back only after that.
TEST(BurnCDWindow, WritesToAnImageAndSaysSo) {
  UseQtWindows();
  const CString folder = MakeTempFolder("burn_cd_qt");
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "QV4Data.bak"), "the backup"));
  const std::string image = std::string(JoinPath(folder, "disc.iso"));
  CBurnCD burn("Backup");
  ASSERT_TRUE(burn.SelectBurner(("stdio:" + image).c_str()));
  ASSERT_TRUE(burn.AddFile(("stdio:" + image).c_str(), "QV4Data.bak", folder));
  bool wasBusy = false;
  WhenDialogShows(CBurnCD::IDD, [&](HWND h) {
    // Gives the window time to appear before its controls are read and the screenshot is taken.
    WaitFor(100);
    auto* status = qobject_cast<QLabel*>(Peer(h, CBurnCD::IDC_STATUS));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Please insert a writable disc before proceeding."));
    EXPECT_FALSE(Peer(h, CBurnCD::IDC_ERASE_CD)->isVisible());
    Screenshot(h, "burn_cd");
    ClickOn(h, IDOK);
    // Read right after the click, while the kit should still be at work. The result is kept in
    // wasBusy and checked once DoModal has returned.
    wasBusy = !Peer(h, IDOK)->isEnabled() && !Peer(h, IDCANCEL)->isEnabled();
  });
  WhenDialogShows(16172, [](HWND h) { ClickOn(h, IDOK); });
  EXPECT_EQ(burn.DoModal(), IDOK);
  EXPECT_TRUE(wasBusy);
  EXPECT_EQ(isotest::IsoPaths(image), (std::vector<std::string>{"/", "/QV4Data.bak"}));
}

}  // namespace
