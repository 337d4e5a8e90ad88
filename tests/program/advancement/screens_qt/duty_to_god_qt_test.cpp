// The Duty To God sheet and its group credit as real windows: every text
// whole, the tick that completes a category asking its date through Qt's
// mouse, and screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/group_credit_duty_to_god_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/duty_to_god/duty_to_god_fixture.h"

namespace {

// Runs the Duty To God sheet and its group credit dialog as real windows over scouts prepared by
// the fixture. Flags and dates go into the record first, LoadScout then makes them current, and a
// callback registered before DoModal works the window and closes it. One test only looks at two
// certificate pages, one ticks the last open requirement and follows the date to disk, and one
// checks the group credit texts.
class DutyToGodWindow : public DutyToGodTest {
 protected:
  void SetUp() override {
    DutyToGodTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(DutyToGodWindow, TheSheetShowsACertificateWhole) {
  for (int n = 0; n < 6; ++n) Duty().Int(duty_layout::Flag(DEACON_CERTIFICATE, n), 1);
  Duty()
      .Text(duty_layout::Date(DEACON_CERTIFICATE, 1), "20260105")
      .Text(duty_layout::Date(DEACON_CERTIFICATE, 7), "20251120");
  LoadScout();
  CDutyToGodDlg sheet("Duty To God", nullptr, 0);
  // The sheet is recognised by the first 11 characters of its title, the length of "Duty To God",
  // because the scout's name follows them. Capturing the sheet by reference is fine since DoModal
  // runs while it is still in scope.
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

TEST_F(DutyToGodWindow, TheCompletingTickAsksTheDateAndOkWritesIt) {
  // Flags 0 to 8 are set, leaving only row 9 of the ten open, so that a single tick completes the
  // category.
  for (int n = 0; n < 9; ++n) Duty().Int(duty_layout::Flag(DEACON_CERTIFICATE, n), 1);
  LoadScout();
  CDutyToGodDlg sheet("Duty To God", nullptr, 0);
  WhenWindowShows([](HWND h) { return h->text.Left(11) == "Duty To God"; }, [](HWND h) {
    WaitFor(200);
    auto* list = qobject_cast<QListWidget*>(Peer(h, duty_ids::LIST));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 10);
    // The prompt's handler must be in place before the click below, because the click is what
    // opens the prompt. It accepts the offered date without typing.
    WhenDialogShows(CGetDate::IDD, [](HWND prompt) {
      WaitFor(100);
      Screenshot(prompt, "duty_to_god_category_date");
      ClickOn(prompt, IDOK);
    });
    const QRect last = list->visualItemRect(list->item(9));
    // Six pixels in from the row's left edge lands on the tick box rather than on the text.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(last.left() + 6, last.center().y()));
    QWidget* field = Peer(h, duty_ids::DateField(0));
    // The field is polled because the date arrives only after the prompt has been answered.
    EXPECT_TRUE(WaitUntil([field] { return field->property("text").toString() == QStringLiteral("06/01/26"); }));
    ClickOn(BarButton(h, IDOK));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, 0), "20260601");
  EXPECT_EQ(FlagOnDisk(DEACON_CERTIFICATE, 9), 1);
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
