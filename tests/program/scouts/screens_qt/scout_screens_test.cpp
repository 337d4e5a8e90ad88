// The scout record sheet and Scout Management as real windows: the pages of
// a scout with a sibling, with a screenshot of each for a person to look at
// (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QTabBar>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"
#include "program/scouts/patrol_assign_dlg.h"
#include "program/scouts/scout_management_dlg.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

// Shows the scout sheet, Scout Management and the patrol assignment dialog as real windows over
// records each test writes first. A test registers a callback with WhenWindowShows or
// WhenDialogShows and only then calls DoModal, which blocks while the callback works on the open
// window. The callback therefore has to end with a click on Cancel, since nothing else in the test
// closes the window. Expectations cover captions, positions and text widths; the screenshots are
// not compared with anything.
class ScoutScreens : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(ScoutScreens, BothPersonalPages) {
  RecordImage family = FamilyOf(0, {0, 1});
  // Offsets count from the start of the address block: the state at +80 and the next field at +83
  // leave room for two letters and a terminator.
  family.Text(kHomeAddress, "12 Elm St").Text(kHomeAddress + 60, "Springfield").Text(kHomeAddress + 80, "IL");
  family.Text(kHomeAddress + 83, "62701").Text(kHomePhone + 2, "217").Text(kHomePhone + 7, "555-1234");
  PutFamilyRecord(family, 0);
  PutScout(Scout("Sam", "Baker", 0).Text(kScoutBirth, "20120304").Text(kScoutGrade, "7"), 0);
  PutScout(Scout("Tom", "Baker", 0), 1);
  ScoutIndex.Current = ScoutIndex.GetIndex(0);
  CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, false, false, false, -1, nullptr, 0);
  WhenWindowShows([](HWND h) { return h->text.Find("Scout - ") == 0; }, [&](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "Scout - Baker,   Sam");
    // The record list sits beside the last tab, never over it.
    QWidget* selector = Peer(h, IDC_TAB_SELECTOR);
    auto* bar = Peer(h, AFX_IDC_TAB_CONTROL)->findChild<QTabBar*>();
    ASSERT_TRUE(selector && bar);
    const QRect last = bar->tabRect(bar->count() - 1);
    // tabRect is in the tab bar's own coordinates, so both points are mapped to the shared
    // top-level window before they are compared. QRect's right edge is the last pixel inside it: a
    // tab starting at 300 and 80 wide ends at 379, and the selector must start at 380 or later.
    const QPoint lastRight = bar->mapTo(selector->window(), last.topRight());
    EXPECT_GT(selector->mapTo(selector->window(), QPoint(0, 0)).x(), lastRight.x());
    Screenshot(h, "scout_personal_1");
    sheet.SetActivePage(CScoutMain::PAGE_PERSONAL2);
    WaitFor(200);
    Screenshot(h, "scout_personal_2");
    QWidget* cancel = BarButton(h, IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    ClickOn(cancel);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(ScoutScreens, MedicalPriorExperienceAndRemarksPages) {
  PutFamilyRecord(FamilyOf(0, {0}).Text(1392 + 11, "Ford").Text(1392 + 27, "Taurus").Int(1392, 5), 0);
  // Offsets are raw positions in the scout record. The phone at 1424 has the same inner layout as
  // kHomePhone above, with the area code at +2 and the number at +7.
  PutScout(Scout("Sam", "Baker", 0)
               .Text(1364, "Ann Baker")
               .Text(1424 + 2, "217")
               .Text(1424 + 7, "555-1234")
               .Text(1716, "Peanuts")
               .Int(3488, 2)
               .Text(509, "20190901")
               .Text(545, "20211231")
               .Text(601, "Crew")
               .Text(581, "12")
               .Text(637, "117")
               .Text(4684, "Plays trumpet at campfires."),
           0);
  ScoutIndex.Current = ScoutIndex.GetIndex(0);
  CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, false, false, false, -1, nullptr, 0);
  WhenWindowShows([](HWND h) { return h->text.Find("Scout - ") == 0; }, [&](HWND h) {
    // std::pair deduces const char* for each name, so literals of different lengths still give one
    // element type, which the braced list needs.
    for (auto [page, name] : {std::pair{CScoutMain::PAGE_PERSONAL2, "scout_personal_2_filled"},
                              std::pair{CScoutMain::PAGE_PRIOR, "scout_prior_experience"},
                              std::pair{CScoutMain::PAGE_REMARKS, "scout_remarks"}}) {
      sheet.SetActivePage(page);
      WaitFor(200);
      Screenshot(h, name);
    }
    ClickOn(BarButton(h, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// Whether the list shows a row's text after its tab stop (in dialog units)
// whole, beside its scroll bar.
bool ColumnFits(HWND dialog, UINT list, int tabStop, const QString& text) {
  // MapDialogRect converts the rectangle in place from dialog units to pixels, so only the right
  // edge matters here. Horizontally four units make one average character: at 8 pixels a
  // character, 150 becomes 300.
  CRect stop(0, 0, tabStop, 0);
  CWnd::FromHandle(dialog)->MapDialogRect(&stop);
  // The cast gives null for a missing or non-scrolling control, which then counts as not fitting.
  auto* area = qobject_cast<QAbstractScrollArea*>(Peer(dialog, list));
  if (!area) return false;
  // The viewport leaves out the scroll bar, unlike the area itself. A stop at 300 with 120 pixels
  // of text needs a viewport of at least 420.
  return stop.right + QFontMetrics(area->font()).horizontalAdvance(text) <= area->viewport()->width();
}

// The patrol column of the scout lists holds the longest patrol name.
TEST_F(ScoutScreens, ThePatrolColumnShowsWholePatrolNames) {
  UnitInfo.UnitLevel = kTroop;
  CopyText(UnitInfo.PatrolName[3], "Flaming Arrow Patrol");
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Alexander", "Worthington-Smythe", 0), 0);
  // Puts the scout in slot 0 into the patrol named in PatrolName[3], so the long name has a row to
  // appear in.
  UnitInfo.Patrol[0] = 3;
  ASSERT_TRUE(UnitInfo.Write());
  const QString longest = QStringLiteral("Flaming Arrow Patrol");
  CScoutManagementDlg management;
  WhenWindowShows([](HWND h) { return h->text.Find("Scout Management") == 0; }, [&](HWND h) {
    WaitFor(200);
    EXPECT_TRUE(ColumnFits(h, CScoutManagementDlg::IDC_LIST, 150, longest));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // clipped controls.
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    ClickOn(h, IDCANCEL);
  });
  management.DoModal();
  CPatrolAssignDlg assignments(nullptr);
  // Registered only after the first dialog has closed, and matched by resource ID instead of
  // caption.
  WhenDialogShows(CPatrolAssignDlg::IDD, [&](HWND h) {
    WaitFor(200);
    EXPECT_TRUE(ColumnFits(h, 2575, 150, longest));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    ClickOn(h, IDCANCEL);
  });
  assignments.DoModal();
}

TEST_F(ScoutScreens, ScoutManagement) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  PutScout(Scout("Sam", "Baker", 0), 0);
  PutScout(Scout("Tom", "Baker", 0), 1);
  CScoutManagementDlg dialog;
  WhenWindowShows([](HWND h) { return h->text.Find("Scout Management") == 0; }, [&](HWND h) {
    WaitFor(200);
    EXPECT_EQ(CString(h->text), "Scout Management  (2 scouts)");
    Screenshot(h, "scout_management");
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
