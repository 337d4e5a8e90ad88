// Define Adult Training as a real window over the built-in courses, with a
// screenshot for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/adults/define_training_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/scouts/unit_fixture.h"

namespace {

class TrainingScreens : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(TrainingScreens, DefineAdultTraining) {
  WhenDialogShows(CDefineTrainingDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "Define Adult Training");
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "define_adult_training");
    ClickOn(h, IDCANCEL);
  });
  CDefineTrainingDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
