// The activity record dialog as a real window: the attendance list shows
// each credited member's marker inside the list's width, with a screenshot
// for a person to look at (build/screenshots/activity_attendance.png).
#include <gtest/gtest.h>

#include <cstdlib>

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/activities/activity_dlg.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/activities/management/activity_unit.h"

namespace {

constexpr UINT IDC_ATTENDANCE = 1962;

class AttendanceScreen : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    UseQtWindows();
    ASSERT_NO_FATAL_FAILURE(SetUpActivityTypes(active));
    for (const char* last : {"Carter", "Delgado-Reyes"}) ScoutIndex.Add(last, "Sam", "", "", false, -1);
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    ResetActivityTypes();
    UsersTest::TearDown();
  }
};

TEST_F(AttendanceScreen, EveryMarkerShowsInsideTheList) {
  // A stored campout with every scout credited, the widest marker among them.
  Attend.Reset();
  const char* const markers[] = {"X", "*", "12.5", "9999.9"};
  for (int slot = 0; slot < 4; ++slot) {
    const CString marker = markers[slot];
    Attend.Value[slot] = marker == "X" ? -'X' : marker == "*" ? -'*' : static_cast<int>(std::atof(marker) * 10);
  }
  ACTIVITY_FIELDS fields;
  fields.type = "Camping";
  fields.date = "20260605";
  fields.amount = 20;
  ActivityDesc.Reset();
  ASSERT_TRUE(SaveActivity(fields, false, false));
  Activity.Current = 1;
  WhenDialogShows(CActivityDlg::IDD, [&](HWND h) {
    WaitFor(100);
    auto* list = qobject_cast<QListWidget*>(Peer(h, IDC_ATTENDANCE));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    CRect units(0, 0, 4, 8);
    CWnd::FromHandle(h)->MapDialogRect(&units);
    const double unit = units.right / 4.0;
    const QFontMetrics metrics(list->font());
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) {
      const QString text = list->item(row)->text();
      const int tab = static_cast<int>(text.indexOf('\t'));
      ASSERT_GT(tab, 0) << text.toStdString();
      const QString name = text.left(tab), marker = text.mid(tab + 1);
      // The name ends before the marker's column, and the marker ends inside the rows' visible width.
      const double column = 2 + 76 * unit;
      EXPECT_LT(2 + metrics.horizontalAdvance(name), column) << name.toStdString();
      EXPECT_LE(column + metrics.horizontalAdvance(marker), list->viewport()->width() - 2) << marker.toStdString();
      shown += !marker.isEmpty();
    }
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(ClippedControls(h).empty());
    Screenshot(h, "activity_attendance");
    ClickOn(h, IDCANCEL);
  });
  CActivityDlg dialog(CActivityDlg::EDIT, "", "");
  dialog.DoModal();
}

}  // namespace
