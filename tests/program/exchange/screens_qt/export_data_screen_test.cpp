// The Export Data dialog as a real window: the fields in their columns, the
// counselors' Orvella button, and a screenshot of each for a person to look
// at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/exchange/export_data_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/exchange/district_transfer/district_fixture.h"

namespace {

// Works the Export Data dialog with real mouse events and watches how its two field lists and its
// buttons follow the chosen area. The script is registered before DoModal and runs while that call
// blocks. It moves two counselor fields across, switches to an area where the chosen list is
// disabled, and ends with Cancel.
class ExportDataScreen : public DistrictTransferTest {
 protected:
  void SetUp() override {
    DistrictTransferTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(ExportDataScreen, TheFieldsMoveBetweenTheListsOnRealWindows) {
  WhenDialogShows(CExportDataDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* available = qobject_cast<QListWidget*>(Peer(h, CExportDataDlg::IDC_AVAILABLE));
    auto* chosen = qobject_cast<QListWidget*>(Peer(h, CExportDataDlg::IDC_EXPORT_FIELDS));
    ASSERT_NE(available, nullptr);
    ASSERT_NE(chosen, nullptr);
    ChooseInCombo(h, CExportDataDlg::IDC_AREA, QStringLiteral("MBC Data"));
    WaitFor(50);
    EXPECT_TRUE(Peer(h, CExportDataDlg::IDC_ORVELLA)->isVisible());
    EXPECT_TRUE(Peer(h, CExportDataDlg::IDC_OPTION_FIRST)->isVisible());
    // The clicks below use index 1 twice, and the first field added leaves the list in between, so
    // three are needed at the start. Cancel comes before the return because DoModal would
    // otherwise go on waiting.
    if (available->count() < 3) {
      ADD_FAILURE() << "no counselor fields offered";
      ClickOn(h, IDCANCEL);
      return;
    }
    // A click on the second field and "Add >>", a double-click on the next.
    const QRect second = available->visualItemRect(available->item(1));
    // A Qt list takes its mouse events on the viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, second.center());
    ProcessQtEvents();
    ClickOn(h, CExportDataDlg::IDC_ADD);
    EXPECT_EQ(chosen->count(), 1);
    // The rectangle is fetched again because the list has changed: with A, B and C offered, B has
    // moved over and index 1 is now C.
    const QRect next = available->visualItemRect(available->item(1));
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, next.center());
    QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, next.center());
    ProcessQtEvents();
    EXPECT_EQ(chosen->count(), 2);
    Screenshot(h, "export_data_counselors");
    ChooseInCombo(h, CExportDataDlg::IDC_AREA, QStringLiteral("Scout Rank Dates"));
    WaitFor(50);
    // For the rank dates the list of chosen fields is greyed out and the Orvella button goes away,
    // though both were usable a moment before.
    EXPECT_FALSE(chosen->isEnabled());
    EXPECT_FALSE(Peer(h, CExportDataDlg::IDC_ORVELLA)->isVisible());
    Screenshot(h, "export_data_rank_dates");
    ClickOn(h, IDCANCEL);
  });
  CExportDataDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
