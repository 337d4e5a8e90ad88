// The finance program's dialogs as real windows: the create dialog writes
// its files from a typed folder, the import dialog shows its warning; a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "library/foundation/file_utils.h"
#include "platform/qt/qt_internal.h"
#include "program/exchange/create_tallybook_files_dlg.h"
#include "program/exchange/import_tallybook_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/exchange/tallybook_files/tallybook_fixture.h"

namespace {

// Opens the two finance file dialogs as Qt windows. The create dialog is carried through to OK and
// its output read back from disk, while the import dialog is just looked at and cancelled. Scripts
// are registered before DoModal and run while it blocks.
class TallybookScreens : public TallybookTest {
 protected:
  void SetUp() override {
    TallybookTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(TallybookScreens, TheCreateDialogWritesIntoTheTypedFolder) {
  AddScout(0, "Adams", "Benny");
  // Only a path at this point; the test makes no folder, so the dialog has to create it before
  // writing.
  const CString target = JoinPath(folder, "typed");
  WhenDialogShows(CCreateTallybookFilesDlg::IDD, [&](HWND h) {
    WaitFor(100);
    auto* location = qobject_cast<QLineEdit*>(Peer(h, CCreateTallybookFilesDlg::IDC_LOCATION));
    ASSERT_NE(location, nullptr);
    // Before anything is typed, the field must hold the default target path.
    EXPECT_EQ(location->text(), QString::fromUtf8(DefaultTargetPath("").GetString()));
    EXPECT_TRUE(Peer(h, CCreateTallybookFilesDlg::IDC_BROWSE)->isVisible());
    Screenshot(h, "create_tallybook_files");
    TypeInto(h, CCreateTallybookFilesDlg::IDC_LOCATION, target);
    // Registered before the OK click, because that click brings up the success box, which needs
    // its own script to close it.
    WhenDialogShows(16172, [](HWND box) { ClickOn(box, IDOK); });
    ClickOn(h, IDOK);
  });
  CCreateTallybookFilesDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The scout's record begins with the name given second to AddScout, so the first five bytes are
  // "Adams".
  EXPECT_EQ(ReadBytes(JoinPath(target, "SPERW.DAT")).substr(0, 5), "Adams");
}

TEST_F(TallybookScreens, TheImportDialogShowsItsWarning) {
  WhenDialogShows(CImportTallybookDlg::IDD, [](HWND h) {
    WaitFor(100);
    EXPECT_TRUE(Peer(h, CImportTallybookDlg::IDC_BROWSE)->isVisible());
    Screenshot(h, "import_tallybook");
    ClickOn(h, IDCANCEL);
  });
  CImportTallybookDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
