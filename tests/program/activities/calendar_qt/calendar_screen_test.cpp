// The activity calendar as a real window, with a screenshot for a person to
// look at (build/screenshots/activity_calendar.png).
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/clock.h"
#include "platform/qt/qt_internal.h"
#include "program/activities/activity_calendar_dlg.h"
#include "program/records/activity.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/users_fixture.h"

namespace {

class CalendarScreen : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    UseQtWindows();
    SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
    UserList.Reset();
    Activity.Reset();
  }
  void TearDown() override {
    ClearTestClock();
    UserList.Reset();
    Activity.Reset();
    UsersTest::TearDown();
  }
  static void Add(const char* type, const char* date, int amount, const char* location) {
    const int slot = Activity.SlotAt(Activity.Add(date, "", type));
    CopyText(Activity.Type[slot], type);
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Location[slot], location);
    Activity.Amount[slot] = amount;
  }
};

TEST_F(CalendarScreen, ThreeMonthsWithFramedDaysAndTheLegend) {
  Add(UserList.ActivityType[0], "20250530", 30, "Camp Alpha");
  Add(UserList.ActivityType[1], "20250610", 50, "Ridge");
  Add(UserList.ActivityType[2], "20250610", 10, "Church");
  Add(UserList.ActivityType[2], "20250717", 10, "Church");
  WhenDialogShows(CActivityCalendarDlg::IDD, [](HWND h) {
    WaitFor(100);
    QWidget* june = Peer(h, 3062 + 1);
    ASSERT_NE(june, nullptr);
    EXPECT_TRUE(june->isVisible());
    // Every cell of a day is a visible widget; the cells outside the months are not.
    EXPECT_TRUE(Peer(h, 2751)->isVisible());   // May 1
    EXPECT_FALSE(Peer(h, 2747)->isVisible());  // before it
    Screenshot(h, "activity_calendar");
    ClickOn(h, IDCANCEL);
  });
  CActivityCalendarDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
