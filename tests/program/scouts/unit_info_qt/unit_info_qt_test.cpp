// The unit's general information as a real window: its picture with a unit's
// data in it, and a level chosen and saved through Qt's events.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/scouts/unit_general_info_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/scouts/unit_info/unit_info_fixture.h"

namespace {

class QtUnitInfoTest : public UnitInfoTest {
 protected:
  void SetUp() override {
    UseQtWindows();
    UnitInfoTest::SetUp();
  }
};

TEST_F(QtUnitInfoTest, ShowsTheUnitAndSavesANewLevelInBothRecords) {
  CUnitGeneralInfoDlg dialog(0, nullptr);
  WhenDialogShows(CUnitGeneralInfoDlg::IDD, [](HWND h) {
    Screenshot(h, "unit_general_info");
    auto* district = qobject_cast<QLineEdit*>(Peer(h, IDC_DISTRICT));
    ASSERT_NE(district, nullptr);
    EXPECT_EQ(district->text(), QStringLiteral("Blue Ridge"));
    ChooseInCombo(h, IDC_LEVEL, QStringLiteral("Crew"));
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(UnitLevelInFile(), 3);
  EXPECT_EQ(RecharterLevelInFile(), 3);
}

}  // namespace
