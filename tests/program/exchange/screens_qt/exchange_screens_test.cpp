// The district export dialogs and the counselor import as real windows, with
// a screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include "platform/qt/qt_internal.h"
#include "program/exchange/export_district_counselors_dlg.h"
#include "program/exchange/export_district_members_dlg.h"
#include "program/exchange/import_wolk_counselors_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/exchange/district_transfer/district_fixture.h"

namespace {

// Opens the district export dialogs and the counselor import as Qt windows over the records of the
// district fixture. Each test registers a script with WhenDialogShows before calling DoModal,
// which blocks while the script inspects the controls, takes a screenshot and clicks Cancel.
// DoModal must then return IDCANCEL, so nothing is exported or imported here.
class ExchangeScreens : public DistrictTransferTest {
 protected:
  void SetUp() override {
    DistrictTransferTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(ExchangeScreens, TheMembersDialogListsTheLeadersOfTheChosenLevel) {
  AddScout(0, "Al", "Adams");
  AddAdult(0, "Ann", "Able", 4);
  AddAdult(1, "Ben", "Bond", 0);
  WhenDialogShows(CExportDistrictMembersDlg::IDD, [](HWND h) {
    // Lets Qt's event loop run for a moment, so the window is laid out and painted before it is
    // examined and captured.
    WaitFor(100);
    auto* level = qobject_cast<QComboBox*>(Peer(h, CExportDistrictMembersDlg::IDC_UNIT_LEVEL));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->currentText(), QStringLiteral("Troop"));
    auto* adults = qobject_cast<QListWidget*>(Peer(h, CExportDistrictMembersDlg::IDC_ADULTS));
    ASSERT_NE(adults, nullptr);
    // One scout and two adults in different units were added; a count of 1 shows that the scout
    // and one of the adults are left out at the Troop level.
    EXPECT_EQ(adults->count(), 1);
    // The date control exists but stays hidden in the dialog's opening state.
    EXPECT_FALSE(Peer(h, CExportDistrictMembersDlg::IDC_DATE)->isVisible());
    Screenshot(h, "export_district_members");
    ClickOn(h, IDCANCEL);
  });
  CExportDistrictMembersDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ExchangeScreens, TheCounselorDialogsShowTheirTexts) {
  WhenDialogShows(CExportDistrictCounselorsDlg::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "export_district_counselors");
    ClickOn(h, IDCANCEL);
  });
  CExportDistrictCounselorsDlg exportDialog(nullptr);
  EXPECT_EQ(exportDialog.DoModal(), IDCANCEL);
  WhenDialogShows(CImportWOLKCounselorsDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* replace = qobject_cast<QAbstractButton*>(Peer(h, CImportWOLKCounselorsDlg::IDC_REPLACE));
    ASSERT_NE(replace, nullptr);
    // Replace is already chosen when the import dialog opens, before any click.
    EXPECT_TRUE(replace->isChecked());
    EXPECT_TRUE(Peer(h, CImportWOLKCounselorsDlg::IDC_BROWSE)->isVisible());
    Screenshot(h, "import_wolk_counselors");
    ClickOn(h, IDCANCEL);
  });
  CImportWOLKCounselorsDlg importDialog(nullptr);
  EXPECT_EQ(importDialog.DoModal(), IDCANCEL);
}

}  // namespace
