// The imports from the outside programs' files as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/qt/qt_internal.h"
#include "program/exchange/import_cub_scouts_dlg.h"
#include "program/exchange/import_data_dlg.h"
#include "program/exchange/import_mis_dlg.h"
#include "program/exchange/import_orvella_dlg.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "program/records/preferences.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/exchange/district_transfer/district_fixture.h"

namespace {

// Opens the dialogs that import other programs' files as Qt windows and checks the choices they
// offer at the start. Each script is registered just before its dialog's DoModal, runs while that
// call blocks, and leaves by Cancel, so no file is read in. The dialogs follow one another within
// a test, each finished before the next script is given.
class OutsideImportScreens : public DistrictTransferTest {
 protected:
  void SetUp() override {
    DistrictTransferTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(OutsideImportScreens, EachDialogShowsItsChoices) {
  // Preferences is shared by the whole process, so the old delimiter is kept here and put back
  // once the dialog has closed; later tests would otherwise start with this one's choice.
  const int32_t savedDelimiter = Preferences.ExportDelimiterChoice;
  // Must be set before the dialog opens, since the format box takes its first selection from it: 1
  // shows as "Tab delimited".
  Preferences.ExportDelimiterChoice = 1;
  WhenDialogShows(CImportOrvellaDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* format = qobject_cast<QComboBox*>(Peer(h, CImportOrvellaDlg::IDC_FORMAT));
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->currentText(), QStringLiteral("Tab delimited"));
    auto* replace = qobject_cast<QAbstractButton*>(Peer(h, CImportOrvellaDlg::IDC_REPLACE));
    ASSERT_NE(replace, nullptr);
    EXPECT_TRUE(replace->isChecked());
    Screenshot(h, "import_orvella");
    ClickOn(h, IDCANCEL);
  });
  CImportOrvellaDlg orvella(nullptr);
  EXPECT_EQ(orvella.DoModal(), IDCANCEL);
  Preferences.ExportDelimiterChoice = savedDelimiter;

  WhenDialogShows(CImportMISDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* mls = qobject_cast<QAbstractButton*>(Peer(h, CImportMISDlg::IDC_MLS));
    auto* mis = qobject_cast<QAbstractButton*>(Peer(h, CImportMISDlg::IDC_MIS));
    ASSERT_NE(mls, nullptr);
    ASSERT_NE(mis, nullptr);
    // The two buttons are alternatives, and MLS is the one chosen at the start; both states are
    // checked, so a dialog opening with both set would fail.
    EXPECT_TRUE(mls->isChecked());
    EXPECT_FALSE(mis->isChecked());
    Screenshot(h, "import_mis");
    ClickOn(h, IDCANCEL);
  });
  CImportMISDlg mis(nullptr);
  EXPECT_EQ(mis.DoModal(), IDCANCEL);

  WhenDialogShows(CImportCubScoutsDlg::IDD, [](HWND h) {
    WaitFor(100);
    EXPECT_TRUE(Peer(h, CImportCubScoutsDlg::IDC_BROWSE)->isVisible());
    // The cast gives null for another kind of widget as well as for a missing one, so this checks
    // that the location is a text field.
    EXPECT_NE(qobject_cast<QLineEdit*>(Peer(h, CImportCubScoutsDlg::IDC_LOCATION)), nullptr);
    Screenshot(h, "import_cub_scouts");
    ClickOn(h, IDCANCEL);
  });
  CImportCubScoutsDlg cubs(nullptr);
  EXPECT_EQ(cubs.DoModal(), IDCANCEL);
}

TEST_F(OutsideImportScreens, TheDelimitedAndScoutNetImportsShowTheirChoices) {
  WhenDialogShows(CImportDataDlg::IDD, [](HWND h) {
    WaitFor(100);
    // The area is chosen first because the field lists and the options checked below depend on it.
    ChooseInCombo(h, CImportDataDlg::IDC_AREA, QStringLiteral("MBC Data"));
    WaitFor(100);
    auto* chosen = qobject_cast<QListWidget*>(Peer(h, CImportDataDlg::IDC_IMPORT_FIELDS));
    ASSERT_NE(chosen, nullptr);
    // Two fields stand in the import list although the script added none: choosing the area put
    // them there.
    EXPECT_EQ(chosen->count(), 2);
    EXPECT_TRUE(Peer(h, CImportDataDlg::IDC_REPLACE)->isVisible());
    EXPECT_TRUE(Peer(h, CImportDataDlg::IDC_REQUIRED_FIRST)->isVisible());
    Screenshot(h, "import_data");
    ClickOn(h, IDCANCEL);
  });
  CImportDataDlg data(nullptr);
  EXPECT_EQ(data.DoModal(), IDCANCEL);

  WhenDialogShows(CImportScoutNetDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* type = qobject_cast<QComboBox*>(Peer(h, CImportScoutNetDlg::IDC_UNIT_TYPE));
    ASSERT_NE(type, nullptr);
    // Counts the unit types offered, so adding or removing one in the dialog means changing this
    // number.
    EXPECT_EQ(type->count(), 5);
    Screenshot(h, "import_scoutnet");
    ClickOn(h, IDCANCEL);
  });
  CImportScoutNetDlg scoutnet(nullptr);
  EXPECT_EQ(scoutnet.DoModal(), IDCANCEL);
}

}  // namespace
