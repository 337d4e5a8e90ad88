// Individual Advancement and Advancement Remarks as real windows: no text cut
// off, Alt+D reaching the hidden rules switch, Enter making a new line in the
// remark; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/advancement_remarks_dlg.h"
#include "program/advancement/individual_advancement_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/hub_fixture.h"

namespace {

constexpr int IDC_HUB_NAME = 1010, IDC_RULES_DISABLED = 1052, IDC_REMARK = 2411;

// The tests share one Venturer, who has to be written out before a dialog opens. His long name and
// titles put the clipping checks to real use.
class HubWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    UseQtWindows();
    SCOUT& s = Scout("Montgomery-Whitley", "Bartholomew", VENTURER);
    s.scout.Text(hub_layout::kBirthDate, "20090704")
        .Text(hub_layout::kPositionTitle, "Senior Patrol Leader")
        .Text(hub_layout::kPositionTitle + 20, "Order/Arrow Rep.");
    s.advancement.Text(hub_layout::kRemarks, "Camp staff 2025.");
    // Patrols are keyed by record slot, and SlotOf finds the slot by last name, so the scout must
    // have been added first.
    patrols_[SlotOf("Montgomery-Whitley")] = 0;
    WriteScouts();
  }
};

TEST_F(HubWindow, ShowsEveryTextWholeAndAltDShowsTheRulesSwitch) {
  CIndividualAdvancementDlg dlg(-1, false, nullptr);
  // The callback is set up before DoModal because DoModal does not return until the dialog closes.
  // The click at its end is what lets the test go on.
  WhenDialogShows(CIndividualAdvancementDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Individual Advancement"));
    EXPECT_TRUE(ClippedControls(h).empty());
    Screenshot(h, "individual_advancement");
    // Checked before the key is pressed, so that the later check shows the shortcut made the
    // switch appear.
    EXPECT_FALSE(Peer(h, IDC_RULES_DISABLED)->isVisible());
    // The key goes to the top-level window and not to the name field.
    PressKey(Peer(h, IDC_HUB_NAME)->window(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([h] { return Peer(h, IDC_RULES_DISABLED)->isVisible(); }));
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(HubWindow, TheRemarkTakesNewLinesAndIsSaved) {
  // The scout is made current and his advancement record read before the dialog is built.
  ScoutIndex.Current = 1;
  ASSERT_TRUE(Advancement.Read(SlotOf("Montgomery-Whitley")));
  CAdvancementRemarksDlg dlg(nullptr);
  WhenDialogShows(CAdvancementRemarksDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_TRUE(PeerWidget(h)->windowTitle().startsWith(QStringLiteral("Advancement Remarks - Montgomery-Whitley")));
    EXPECT_TRUE(ClippedControls(h).empty());
    QWidget* remark = Peer(h, IDC_REMARK);
    ClickOn(remark);
    // Ctrl+End moves the caret behind the existing text. Without it the new line would go in
    // wherever the click had put the caret.
    PressKey(remark, Qt::Key_End, Qt::ControlModifier);
    PressKey(remark, Qt::Key_Return);
    QTest::keyClicks(remark, "Eagle project done.");
    Screenshot(h, "advancement_remarks");
    ClickOn(h, IDOK);
  });
  // This dialog answers OK with 0, not with IDOK.
  EXPECT_EQ(dlg.DoModal(), 0);
  const std::string record = RecordOnDisk("Advancement.qv4", hub_layout::kAdvancementBytes, SlotOf("Montgomery-Whitley"));
  // The comparison runs to the terminating zero, so it covers the end of the remark too. Return is
  // stored as a carriage return and a line feed.
  EXPECT_STREQ(record.c_str() + hub_layout::kRemarks, "Camp staff 2025.\r\nEagle project done.");
}

}  // namespace
