// The Ordinary rank, the Varsity Letter and the Denali Award as real windows
// over a scout part of the way through them: every label and date whole, the
// fields of emphasis in their boxes; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/denali_award_dlg.h"
#include "program/advancement/sea_scout_ordinary_dlg.h"
#include "program/advancement/varsity_letter_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/award_dialog_fixture.h"

namespace {

using namespace award_layout;

class AwardWindow : public AwardDialogTest {
 protected:
  void SetUp() override {
    AwardDialogTest::SetUp();
    UseQtWindows();
  }

  template <class Dialog>
  void Show(const char* title, const char* picture) {
    Dialog dlg(nullptr);
    WhenDialogShows(Dialog::IDD, [&](HWND h) {
      WaitFor(200);
      EXPECT_EQ(PeerWidget(h)->windowTitle(), QString::fromUtf8(title));
      EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
      Screenshot(h, picture);
      ClickOn(h, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), 0);
  }
};

TEST_F(AwardWindow, OrdinaryShowsItsNineteenRowsWhole) {
  SetSeaDate(1, 1, "20250901");
  SetSeaDate(1, 10, "20251101");
  for (int row = 1; row <= 12; ++row) SetSeaDate(2, row, "20260115");
  SetSeaDate(2, 13, "Complete");
  Able().seaScout.Int(kSeaReported + 8, 1);
  Load();
  Show<CSeaScoutOrdinaryDlg>("Sea Scout Ordinary - Able,   Andy", "award_sea_scout_ordinary");
}

TEST_F(AwardWindow, VarsityLetterShowsItsRows) {
  for (size_t row = 0; row < 5; ++row) Able().varsity.Text(kLetterFirstDate + 9 * row, "20251020");
  Able().varsity.Int(kLetterReported, 1).Int(kLetterPresented, 1);
  Load();
  Show<CVarsityLetterDlg>("Varsity Letter - Able,   Andy", "award_varsity_letter");
}

TEST_F(AwardWindow, DenaliShowsItsFieldsOfEmphasis) {
  Able().varsity.Text(kLetterCompletion, "20251020");
  for (size_t row = 0; row < 6; ++row) Able().varsity.Text(kDenaliFirstDate + 9 * row, "20260210");
  Able().varsity.Int(kEmphasis, 1).Int(kEmphasis + 4, 4).Int(kEmphasis + 8, 2);
  Load();
  Show<CDenaliAwardDlg>("Varsity Denali - Able,   Andy", "award_denali");
}

}  // namespace
