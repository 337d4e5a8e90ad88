// The partial merit badges, their requirement editor and the Eagle Honor Roll
// as real windows: no text cut off, a tick through Qt's mouse reaching the
// record, the bold clear buttons; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <cstring>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/eagle_honor_roll_dlg.h"
#include "program/advancement/partial_mb_dlg.h"
#include "program/advancement/partial_req_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/hub_fixture.h"

namespace {

constexpr int IDC_PARTIAL_CHECKLIST = 2479, IDC_REQ_CLEAR1 = 1292, IDC_REQ_INSERT1 = 1808;

// Setup makes one scout current with his advancement record loaded, so a test can set partial
// badges on him directly and then open the dialog over them.
class PartialWindows : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    UseQtWindows();
    // NthBadge searches the badge names and requirement lists, so the definitions are loaded
    // before a test calls it.
    AdvancementDefinitions().LoadMeritBadges();
    Scout("Montgomery-Whitley", "Bartholomew");
    WriteScouts();
    ScoutIndex.Current = 1;
    ASSERT_TRUE(Advancement.Read(SlotOf("Montgomery-Whitley")));
  }
  // The first badges on offer with a requirement list.
  static int NthBadge(int n) {
    // Counting starts at 1 because 0 is the answer when too few badges match.
    for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
      const char* name = AdvancementDefinitions().BadgeName[badge];
      // The test for an empty name comes first, since otherwise strlen minus one would index
      // before the start of the name. A name ending in '#' is passed over.
      const bool offered = name[0] && name[std::strlen(name) - 1] != '#';
      // The countdown stands last in the condition, so n drops only for a badge that is offered
      // and has requirements. With n = 1 the first match lowers it to 0 and the second match is
      // returned.
      if (offered && AdvancementDefinitions().BadgeRequirements[badge][0] && n-- == 0) return badge;
    }
    return 0;
  }
};

TEST_F(PartialWindows, PartialBadgesTakeATickThroughTheMouse) {
  // No requirement is ticked at the start, so a flag found set at the end comes from the mouse
  // click.
  const char none[PARTIAL_FLAGS] = {};
  const int badge = NthBadge(0);
  ASSERT_NE(Advancement.SetPartialBadge(badge, none, "20260105", "20260320", "Working on the project", false), 0);
  ASSERT_NE(Advancement.SetPartialBadge(NthBadge(1), none, "", "", "", false), 0);
  CPartialMBDlg dlg(nullptr);
  WhenDialogShows(CPartialMBDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_TRUE(PeerWidget(h)->windowTitle().startsWith(QStringLiteral("Partial Merit Badges - Montgomery-Whitley")));
    EXPECT_TRUE(ClippedControls(h).empty());
    auto* list = qobject_cast<QListWidget*>(Peer(h, IDC_PARTIAL_CHECKLIST));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    const QRect first = list->visualItemRect(list->item(0));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself. Six pixels in from the left edge is where the tick box is hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 6, first.center().y()));
    ProcessQtEvents();
    Screenshot(h, "partial_merit_badges");
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), 0);
  char flags[PARTIAL_FLAGS] = {};
  // The badge is read back from the advancement record after OK. Null is passed for the values the
  // test does not look at.
  ASSERT_TRUE(Advancement.GetPartialBadge(badge, flags, nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(flags[0], 1);
}

TEST_F(PartialWindows, RequirementEditorShowsBoldClearButtons) {
  // The buffers take their sizes from the dialog's own constants. The list has twelve entries,
  // with 3a and 3b standing for two of them.
  char list[CPartialReqDlg::LIST_BYTES] = "1,2,3a,3b,4,5,6,7,8,9,10,11";
  char year[CPartialReqDlg::YEAR_BYTES] = "2024";
  CPartialReqDlg dlg("Montgomery-Whitley, Bartholomew", NthBadge(0), list, year, nullptr);
  WhenDialogShows(CPartialReqDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_TRUE(ClippedControls(h).empty());
    // The insert button is checked as well, which shows that the bold font belongs to the clear
    // button and is not the font of the whole dialog.
    EXPECT_TRUE(Peer(h, IDC_REQ_CLEAR1)->font().bold());
    EXPECT_FALSE(Peer(h, IDC_REQ_INSERT1)->font().bold());
    Screenshot(h, "partial_badge_requirements");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(PartialWindows, HonorRollShowsItsList) {
  // The roll is created, emptied, filled and written before the dialog opens, so the two names
  // added here are what it has to show.
  ASSERT_TRUE(EagleHonorRoll.Create());
  EagleHonorRoll.Reset();
  EagleHonorRoll.Add("Montgomery-Whitley", "Bartholomew", "20240512");
  EagleHonorRoll.Add("Adams", "Al", "19990105");
  ASSERT_TRUE(EagleHonorRoll.Write());
  CEagleHonorRollDlg dlg(nullptr);
  WhenDialogShows(CEagleHonorRollDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Eagle Honor Roll"));
    EXPECT_TRUE(ClippedControls(h).empty());
    Screenshot(h, "eagle_honor_roll");
    ClickOn(h, IDOK);
  });
  // Here OK comes back as IDOK, while the partial badge dialog above returns 0 for it.
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace
