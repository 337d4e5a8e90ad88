// The Outdoor/Ranger and Trust dialogs as real windows over a scout part of
// the way through them: every label and date whole, the bold headings, the
// two R and P pairs; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/venturing_bronze_outdoor_dlg.h"
#include "program/advancement/venturing_trust_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/award_dialog_fixture.h"

namespace {

using namespace award_layout;

class VenturingWindow : public AwardDialogTest {
 protected:
  void SetUp() override {
    AwardDialogTest::SetUp();
    UseQtWindows();
  }

  template <class Dialog>
  void Show(const char* title, const char* picture, std::initializer_list<int> headings) {
    Dialog dlg(nullptr);
    WhenDialogShows(Dialog::IDD, [&](HWND h) {
      WaitFor(200);
      EXPECT_EQ(PeerWidget(h)->windowTitle(), QString::fromUtf8(title));
      EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
      for (int heading : headings) EXPECT_TRUE(PeerWidget(::GetDlgItem(h, heading))->font().bold()) << heading;
      Screenshot(h, picture);
      ClickOn(h, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), 0);
  }
};

TEST_F(VenturingWindow, OutdoorRangerShowsItsElectivesAndTwoCompletions) {
  for (int row : {1, 2, 3, 4, 9, 12}) SetVentureDate(3, row, "20260115");
  SetVentureDate(3, 27, "20260301");
  Able().venture.Int(kVentureReported + 8, 1).Int(kPrimaryBronze, 3);
  Load();
  Show<CVenturingBronzeOutdoorDlg>("Outdoor/Ranger - Able,   Andy", "venturing_outdoor_ranger", {2987});
}

TEST_F(VenturingWindow, TrustShowsItsGroupsUnderBoldHeadings) {
  for (int row = 1; row <= 12; ++row) SetVentureDate(7, row, "20260210");
  SetVentureDate(7, 13, "Complete");
  Load();
  Show<CVenturingTrustDlg>("Trust - Able,   Andy", "venturing_trust", {3466, 3465, 3464, 3463, 3462, 3467});
}

}  // namespace
