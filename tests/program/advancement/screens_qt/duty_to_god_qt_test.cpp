// The Duty To God sheet and its group credit as real windows: every text
// whole, and screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/group_credit_duty_to_god_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/duty_to_god/duty_to_god_fixture.h"

namespace {

class DutyToGodWindow : public DutyToGodTest {
 protected:
  void SetUp() override {
    DutyToGodTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(DutyToGodWindow, TheSheetShowsACertificateWhole) {
  for (int n = 0; n < 6; ++n) Duty().Int(duty_layout::Flag(DEACON_CERTIFICATE, n), 1);
  Duty().Text(duty_layout::Date(DEACON_CERTIFICATE, 1), "20260105").Text(duty_layout::Date(DEACON_CERTIFICATE, 7), "20251120");
  LoadScout();
  CDutyToGodDlg sheet("Duty To God", nullptr, 0);
  WhenWindowShows([](HWND h) { return h->text.Left(11) == "Duty To God"; }, [&sheet](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Duty To God - Able,   Andy"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "duty_to_god_deacon");
    sheet.SetActivePage(PRIEST_CERTIFICATE);
    WaitFor(200);
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "duty_to_god_priest");
    ClickOn(BarButton(h, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(DutyToGodWindow, GroupCreditShowsWhole) {
  for (const char* last : {"Baker", "Clark"}) Scout(last, "Bob");
  LoadScout();
  CGroupCreditDutyToGodDlg dlg(nullptr);
  WhenDialogShows(CGroupCreditDutyToGodDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "group_credit_duty_to_god");
    ClickOn(h, IDCANCEL);
  });
  dlg.DoModal();
}

}  // namespace
