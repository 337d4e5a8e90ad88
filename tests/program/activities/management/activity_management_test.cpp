// Activity Management driven headlessly: the listed lines and their filters,
// the target date of a calendar day, and the record dialog reached through
// Add New, Edit/Review and a double-click, Delete, and Close recomputing the
// members' totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/activities/activity_management_dlg.h"
#include "program/activities/generate_schedule_dlg.h"
#include "tests/program/activities/management/activity_unit.h"
#include "tests/support/test_support.h"

namespace {

// Scripts a user through the activity list and checks captions, list lines, message boxes and the
// global tables behind them. A script is queued before the dialog opens, runs while the dialog is
// modal, and has to close it itself; a dialog opened from inside it needs its own script queued
// before the click. The tables are globals shared by test and dialog, so a test can fill them
// beforehand and read the result after the run returns. Amounts are stored in tenths of the unit
// and dates as year, month, day without separators, while the screen shows 3 for 30 and 01/05/26
// for 20260105.
constexpr UINT IDC_LEVEL_FILTER = 1511, IDC_TYPE_FILTER = 1514, IDC_DISPLAY_REMARKS = 2411, IDC_ADD_NEW = 1016;
constexpr UINT IDC_DELETE = 1497, IDC_LIST = 1962, IDC_AMOUNT_HEADER = 2905, IDC_LOCATION_HEADER = 3183;
constexpr UINT IDC_GENERATE = 2551, IDC_LEGEND = 3034, IDC_RECORD_DATE = 1456, IDC_RECORD_LOCATION = 1975;
constexpr UINT IDC_RECORD_AMOUNT = 1114;

class ActivityManagementTest : public ActivityUnitTest {
 protected:
  // Queues the script first, because the call that opens the dialog returns only after the script
  // has closed it. The empty defaults stand for opening without a calendar day.
  static void Run(const std::function<void(CHeadlessUser&)>& script, const char* date = "", const char* type = "") {
    ExpectDialog(CActivityManagementDlg::IDD, script);
    ActivityManagement(date, type);
  }
  // The dates ascend, so the list lines keep this order and index 2 is the Meeting. The lower-case
  // "troop" is deliberate: the level filter test depends on it.
  void StoreThree() {
    Store({"Camping", "20260105", "Troop", 30, "Lake", "bring boots", true, true});
    Store({"Hiking", "20260210", "troop", 55, "Ridge"});
    Store({"Meeting", "20260301", "Patrol", 0, "Hall"});
  }
};

TEST_F(ActivityManagementTest, AnEmptyTableListsNothingAndLocksTheButtons) {
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Activity Management  (0 activities listed)");
    EXPECT_TRUE(user.Items(IDC_LIST).empty());
    // With no line to act on, Delete and Edit/Review (IDOK) are locked, while Add New stays open.
    EXPECT_FALSE(user.IsEnabled(IDC_DELETE));
    EXPECT_FALSE(user.IsEnabled(IDOK));
    EXPECT_TRUE(user.IsEnabled(IDC_ADD_NEW));
    EXPECT_EQ(user.Items(IDC_LEVEL_FILTER), (std::vector<CString>{" All Levels", "Troop", "Patrol"}));
    EXPECT_EQ(user.Items(IDC_TYPE_FILTER),
              (std::vector<CString>{" All Activity Types", "Camping", "Hiking", "Meeting"}));
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityManagementTest, LinesShowTheCampMarksRemarksAndFilters) {
  StoreThree();
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Activity Management  (3 activities listed)");
    // The columns are level, type with its camp marks, date, amount and location. An amount of 55
    // shows as 5.5, 30 as 3 without a decimal, and 0 as an empty column. Only the first activity
    // was stored with both camp flags, hence (CS).
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Troop\tCamping  (CS)\t01/05/26\t3\tLake",
                                                          "troop\tHiking\t02/10/26\t5.5\tRidge",
                                                          "Patrol\tMeeting\t03/01/26\t\tHall"}));
    EXPECT_EQ(user.Text(IDC_LEGEND), "(S)ummer Camp     (C)abin Camp");
    EXPECT_EQ(user.Text(IDC_LOCATION_HEADER), "Location");
    user.Click(IDC_DISPLAY_REMARKS);
    EXPECT_EQ(user.Items(IDC_LIST)[0], "Troop\tCamping  (CS)\t01/05/26\t3\tLake  /  bring boots");
    EXPECT_EQ(user.Text(IDC_LOCATION_HEADER), "Location  /  Remarks");
    // The level compares without regard to case.
    user.Choose(IDC_LEVEL_FILTER, "Troop");
    EXPECT_EQ(user.Caption(), "Activity Management  (2 activities listed)");
    // The two filters combine: Troop leaves two of the three lines, and Hiking then leaves one,
    // which also switches the caption to the singular.
    user.Choose(IDC_TYPE_FILTER, "Hiking");
    EXPECT_EQ(user.Caption(), "Activity Management  (1 activity listed)");
    // With one type chosen, the amount header takes that type's unit, and the camp legend is blank
    // for Hiking.
    EXPECT_EQ(user.Text(IDC_AMOUNT_HEADER), "Miles");
    EXPECT_EQ(user.Text(IDC_LEGEND), "");
    user.Click(IDCANCEL);
  });
  // The remarks choice outlives the dialog in the preferences.
  EXPECT_EQ(Preferences.ActivityRemarks, 1);
}

TEST_F(ActivityManagementTest, ACalendarDaySelectsItsActivityAndPresetsAddNew) {
  StoreThree();
  Run(
      [](CHeadlessUser& user) {
        // No activity is stored on 02/20, so the selected line is the 02/10 activity of the type
        // passed in. The type does not narrow the list, as the count of 4 below shows, and Add New
        // still starts from 02/20.
        EXPECT_EQ(user.Selection(IDC_LIST), "troop\tHiking\t02/10/26\t5.5\tRidge");
        ExpectDialog(CActivityDlg::IDD, [](CHeadlessUser& record) {
          EXPECT_EQ(record.Caption(), "Add New Activity");
          EXPECT_EQ(record.Text(IDC_RECORD_DATE), "02/20/26");
          record.Type(IDC_RECORD_LOCATION, "Park");
          record.Type(IDC_RECORD_AMOUNT, "2");
          // OK saves the new activity but leaves the record dialog open for another, so Cancel is
          // needed to get back to the list.
          record.Click(IDOK);
          record.Click(IDCANCEL);
        });
        user.Click(IDC_ADD_NEW);
        EXPECT_EQ(user.Caption(), "Activity Management  (4 activities listed)");
        user.Click(IDCANCEL);
      },
      "20260220", "Hiking");
  // Positions count from 1 and follow the date: 02/20 falls between 02/10 and 03/01, which makes
  // the new activity the third.
  EXPECT_EQ(FieldText(Activity.Location[Activity.SlotAt(3)]), "Park");
}

TEST_F(ActivityManagementTest, EditReviewOpensTheSelectedActivityWithTheFilters) {
  StoreThree();
  Run([](CHeadlessUser& user) {
    user.Choose(IDC_LEVEL_FILTER, "Troop");
    user.Choose(IDC_LIST, "Troop\tCamping  (CS)\t01/05/26\t3\tLake");
    ExpectDialog(CActivityDlg::IDD, [](CHeadlessUser& record) {
      EXPECT_EQ(record.Caption(), "Edit/Review Activity  (Troop)");
      EXPECT_EQ(record.Text(IDC_RECORD_LOCATION), "Lake");
      record.Type(IDC_RECORD_LOCATION, "Lake Wood");
      // When editing, OK closes the record dialog as well, so no Cancel follows, unlike in Add
      // New.
      record.Click(IDOK);
    });
    user.Click(IDOK);
    // The list is refreshed after the edit and the edited activity stays selected under its new
    // text.
    EXPECT_EQ(user.Selection(IDC_LIST), "Troop\tCamping  (CS)\t01/05/26\t3\tLake Wood");
    // A double-click opens it too.
    ExpectDialog(CActivityDlg::IDD, [](CHeadlessUser& record) { record.Click(IDCANCEL); });
    user.DoubleClickItem(IDC_LIST, 1);
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityManagementTest, DeleteTakesTheSelectedActivity) {
  StoreThree();
  Run([](CHeadlessUser& user) {
    user.ChooseIndex(IDC_LIST, 2);
    // The answer has to be queued before the click, because the confirmation box opens inside it.
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Caption(), "Activity Management  (2 activities listed)");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Delete Activity: Delete Meeting on 03/01/26?"}));
  EXPECT_EQ(Activity.Listed(), 2);
}

TEST_F(ActivityManagementTest, CloseRecomputesTheMembersTotals) {
  Attend.Reset();
  const int slot = Store({"Camping", "20260105", "Troop", 20});
  // Storing an activity clears the attendance in memory, so the mark for the first scout is set
  // afterwards and then written for that activity's slot.
  Attend.Value[ScoutIndex.SlotAt(1)] = -'X';
  ASSERT_TRUE(Attend.Write(slot));
  Run([](CHeadlessUser& user) { user.Click(IDCANCEL); });
  // Clearing the totals before reading them proves that the 20, which is 2 nights in tenths, comes
  // from the file written on closing and not from memory.
  ActivityTotals.Reset();
  ASSERT_TRUE(ActivityTotals.Read());
  EXPECT_EQ(ActivityTotals.CampingTotal[ScoutIndex.SlotAt(1)], 20);
}

TEST_F(ActivityManagementTest, AddNewIsRefusedAtTheLimit) {
  StoreThree();
  // Only the count is raised to the limit; the slots beyond the three stored activities stay
  // unfilled.
  Activity.Count = ACTIVITY_SLOTS;
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD_NEW);
    // The real count has to return before Cancel, since closing recomputes the totals from the
    // table.
    Activity.Count = 3;
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: The maximum number of activities has been reached.\n\nDelete old activities (Activities > Delete "
        "Activities...) to make room for new ones."}));
}

TEST_F(ActivityManagementTest, GenerateScheduleRefillsTheList) {
  Run([](CHeadlessUser& user) {
    ExpectDialog(CGenerateScheduleDlg::IDD, [](CHeadlessUser& schedule) {
      schedule.Type(1114, "1.0");       // Amount
      // Both ends of the range count, so the default weekly frequency gives 01/05 and 01/12, the
      // two activities expected below.
      schedule.Type(1679, "01/05/26");  // From
      schedule.Type(3236, "01/12/26");  // To
      schedule.Click(1697);             // Generate >>
      schedule.Click(IDOK);
      schedule.Click(IDCANCEL);
    });
    user.Click(IDC_GENERATE);
    EXPECT_EQ(user.Caption(), "Activity Management  (2 activities listed)");
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityManagementTest, WithoutTheRightNothingIsAddedOrDeleted) {
  // Activities must be listed here, because an empty table would lock Delete too and hide the
  // effect of the missing right.
  StoreThree();
  LogIn(USER_ADV);
  Run([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_ADD_NEW));
    EXPECT_FALSE(user.IsEnabled(IDC_DELETE));
    // The selected activity can still be opened without the right to add or delete.
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
}

}  // namespace
