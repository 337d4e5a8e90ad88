// The activity calendar over a unit with three coloured activity types, today
// fixed at June 15, 2025 (May, June and July 2025 shown): the cells' texts
// and counts, the tool tips, the painted frames, the type choice, the month
// titles and a click on a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "program/activities/activity_calendar_dlg.h"
#include "program/activities/activity_dlg.h"
#include "program/activities/activity_management_dlg.h"
#include "program/shared/command_registry.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Opens the activity calendar without real windows and checks what its day cells, tool tips,
// titles and legend show. The fixture fixes the clock and defines three activity types,
// AddActivity stores records in the shared Activity data, and Run then opens the dialog with a
// script that clicks and reads. Activities must be added before Run so that the calendar finds
// them on opening. Cells are numbered through all three months, 42 to a month, so a day's cell is
// the month's first-day constant plus the day less one.
constexpr UINT IDC_TYPES = 1508, IDC_SECOND_TITLE = 3063, IDC_NEXT_MONTH = 2103;
constexpr UINT kMonthNames[] = {3062, 3063, 3064}, kYears[] = {3168, 3169, 3170};
constexpr UINT kFirstLegendLabel = 3133;
constexpr COLORREF kGreen = RGB(0, 128, 0), kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0);
// May 1, 2025 is a Thursday: the fifth cell of the first month.
constexpr int kMay1 = 4, kJune1 = 42, kJuly1 = 84 + 2;

// Gives each test a unit without members or activities. The tests rely on the fixed clock for the
// months shown and on the three types for colours and for how long an activity lasts.
class ActivityCalendarTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    // Set before a dialog opens, since the months shown follow from today's date. A test that
    // needs other months sets the clock again before Run.
    SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
    UserList.Reset();
    // Every type name is blanked first, so exactly the three below are defined, whatever Reset
    // leaves in the list.
    for (int i = 0; i < ACTIVITY_TYPES; ++i) CopyText(UserList.ActivityType[i], "");
    const char* types[] = {"Camping", "Hiking", "Meeting"};
    // The unit matters for the cells: an amount in nights spreads an activity over several days,
    // while one in miles does not.
    const char* units[] = {"Nights", "Miles", "Amount"};
    const COLORREF colours[] = {kGreen, kBlue, kRed};
    for (int i = 0; i < 3; ++i) {
      CopyText(UserList.ActivityType[i], types[i]);
      CopyText(UserList.ActivityUnit[i], units[i]);
      UserList.ActivityColor[i] = static_cast<int32_t>(colours[i]);
    }
    UnitInfo.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    ScoutFilter.Reset(true);
    AdultFilter.Reset(true);
    for (const char* file : {"ScoutData.qv4", "AdultData.qv4", "Attend.qv4", "ActivityDesc.qv4"})
      ASSERT_TRUE(WriteBytes(Path(active, file), ""));
    Activity.Reset();
    Attend.Reset();
    ActivityDesc.Reset();
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    // The test clock holds for the whole process, so leaving it set would give later tests a false
    // today.
    ClearTestClock();
    ScoutIndex.Reset();
    UnitInfo.Reset();
    UserList.Reset();
    Activity.Reset();
    Attend.Reset();
    ActivityDesc.Reset();
    UsersTest::TearDown();
  }
  // amount in tenths of the type's unit.
  static void AddActivity(const char* type, const char* date, int amount, const char* start = "",
                          const char* end = "", const char* location = "") {
    // Add takes the date, start and type and its result is turned into a slot; the other fields
    // are then filled in at that slot.
    const int slot = Activity.SlotAt(Activity.Add(date, start, type));
    // A failed assertion here leaves only this helper. The test is marked as failed but goes on.
    ASSERT_GE(slot, 0);
    CopyText(Activity.Type[slot], type);
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.StartTime[slot], start);
    CopyText(Activity.EndTime[slot], end);
    CopyText(Activity.Location[slot], location);
    Activity.Amount[slot] = amount;
    // Both are emptied first, so the description and attendance written for this slot hold nothing
    // from an earlier activity.
    ActivityDesc.Reset();
    Attend.Reset();
    ASSERT_TRUE(ActivityDesc.Write(slot) && Attend.Write(slot));
  }
  // The cast is unchecked: pass the calendar's own user, not the one a nested dialog's script
  // receives.
  static CActivityCalendarDlg& Calendar(CHeadlessUser& user) {
    return *static_cast<CActivityCalendarDlg*>(user.Window());
  }
  static std::vector<std::string> Texts(const CCalendarDayCell& cell) {
    std::vector<std::string> texts;
    for (int i = 0; i < cell.Count(); ++i) texts.push_back(cell.Text(i).GetString());
    return texts;
  }
  // Clicks and tool tips go by control ID while the tests count cells, so this links the two.
  static UINT CellId(const CCalendarDayCell& cell) { return static_cast<UINT>(cell.GetDlgCtrlID()); }
  // What the cell draws when painted afresh.
  static std::vector<CString> Paint(CHeadlessUser& user, UINT id) {
    // Clearing the record first and forcing the paint with UpdateWindow, which doesn't wait for
    // the message queue, means the result holds this one painting and nothing earlier.
    RecordedPaint(user.Control(id)).clear();
    user.Item(id)->Invalidate();
    user.Item(id)->UpdateWindow();
    return RecordedPaint(user.Control(id));
  }
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    // Each script has to end by clicking Cancel itself, as Run does not add it.
    ExpectDialog(CActivityCalendarDlg::IDD, script);
    CActivityCalendarDlg dialog(nullptr);
    dialog.DoModal();
  }
};

TEST_F(ActivityCalendarTest, ActivitiesMenuOpensLastThisAndNextMonthInTheirColumns) {
  // Registered directly instead of through Run, because here the menu command has to open the
  // dialog.
  ExpectDialog(CActivityCalendarDlg::IDD, [](CHeadlessUser& user) {
    const CActivityCalendarDlg& calendar = Calendar(user);
    // The reference date is the first day of the first month shown, one month before today's.
    EXPECT_EQ(calendar.ReferenceDate(), "20250501");
    const char* names[] = {"May", "June", "July"};
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(user.Text(kMonthNames[m]), names[m]);
      EXPECT_EQ(user.Text(kYears[m]), "2025");
      EXPECT_EQ(user.ToolTip(kMonthNames[m]), "Click here to jump to a specific date");
    }
    // June 1 is a Sunday, July 1 a Tuesday.
    const struct {
      // Cell number of the month's first day, and how many days the month has.
      int first, days;
    } months[] = {{kMay1, 31}, {kJune1, 30}, {kJuly1, 31}};
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < CActivityCalendarDlg::kCellsPerMonth; ++i) {
        const CCalendarDayCell& cell = calendar.Cell(m * 42 + i);
        // For May, cell 4 gives 4 - 4 + 1 = 1 and cell 34 gives 31. Cell 3 gives 0 and cell 35
        // gives 32, both outside the month, so those cells must be hidden.
        const int day = m * 42 + i - months[m].first + 1;
        const bool inMonth = day >= 1 && day <= months[m].days;
        EXPECT_EQ(cell.IsWindowVisible() != FALSE, inMonth) << m << " " << i;
        if (inMonth) {
          EXPECT_EQ(atoi(cell.Date().Right(2)), day);
        }
      }
    EXPECT_EQ(user.ToolTip(IDC_NEXT_MONTH), "Next Month");
    EXPECT_EQ(user.Items(IDC_TYPES), (std::vector<CString>{" All Activity Types", "Camping", "Hiking", "Meeting"}));
    EXPECT_EQ(user.Selection(IDC_TYPES), " All Activity Types");
    // Moves all three columns on by one month, so June comes first and August last.
    user.Click(IDC_NEXT_MONTH);
    EXPECT_EQ(calendar.ReferenceDate(), "20250601");
    EXPECT_EQ(user.Text(kMonthNames[2]), "August");
    user.Click(IDCANCEL);
  });
  ASSERT_TRUE(RunCommandHandler(32983));  // Activities > Activity Calendar...
}

TEST_F(ActivityCalendarTest, MultiDayActivitiesContinueAcrossMonthEndsAndFromBeforeTheFirstMonth) {
  // 50 tenths are 5 nights, so the activity covers 6 days. Only the last three fall in the months
  // shown.
  AddActivity("Camping", "20250428", 50, "", "", "Lake");        // 5 nights: April 28 to May 3
  AddActivity("Camping", "20250530", 30, "6:00 PM", "", "Camp Alpha");  // 3 nights: 4 days
  // 120 tenths are 12 miles; read as nights, they would fill 13 days.
  AddActivity("Hiking", "20250703", 120, "8:00 AM", "4:00 PM");  // miles: one day
  AddActivity("Meeting", "20250801", 10, "7:00 PM", "9:00 PM", "Hall");  // after the last shown day
  Run([](CHeadlessUser& user) {
    const CActivityCalendarDlg& calendar = Calendar(user);
    const auto texts = [&](int cell) { return Texts(calendar.Cell(cell)); };
    using Texts = std::vector<std::string>;
    // May 1 already says "continued", because the activity's first day lies before the calendar.
    // Only the first day shows a start time.
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(texts(kMay1 + day - 1), Texts{"Camping  (continued,  Lake)"});
    EXPECT_EQ(texts(kMay1 + 3), Texts{});
    // May 30 is cell 4 + 29. The activity runs on through May 31 to June 1 and 2, across the
    // hidden cells between the two months.
    EXPECT_EQ(texts(kMay1 + 29), Texts{"Camping  (6:00p,  Camp Alpha)"});
    EXPECT_EQ(texts(kMay1 + 30), Texts{"Camping  (continued,  Camp Alpha)"});
    EXPECT_EQ(texts(kJune1), Texts{"Camping  (continued,  Camp Alpha)"});
    EXPECT_EQ(texts(kJune1 + 1), Texts{"Camping  (continued,  Camp Alpha)"});
    EXPECT_EQ(texts(kJune1 + 2), Texts{});
    EXPECT_EQ(texts(kJuly1 + 2), Texts{"Hiking  (8:00a-4:00p)"});
    int filled = 0;
    for (int i = 0; i < CActivityCalendarDlg::kCells; ++i) filled += calendar.Cell(i).Count();
    // Three days of the April camp, four of the May camp and one hike. The August meeting must add
    // nothing, and the total would reveal a text in any cell not checked above.
    EXPECT_EQ(filled, 3 + 4 + 1);
    EXPECT_EQ(user.ToolTip(CellId(calendar.Cell(kMay1 + 29))), "Camping  (6:00p,  Camp Alpha)");
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityCalendarTest, TwoActivitiesOnADayPaintItBlackAndListBothInTheTip) {
  AddActivity("Hiking", "20250610", 50, "9:00 AM", "", "Ridge");
  AddActivity("Meeting", "20250610", 10, "7:00 PM", "9:00 PM");
  // An amount of 0 nights still takes up the day it starts on.
  AddActivity("Camping", "20250612", 0, "", "", "Camp");
  AddActivity("Retired", "20250613", 10);  // a type no longer defined
  Run([](CHeadlessUser& user) {
    const CActivityCalendarDlg& calendar = Calendar(user);
    const UINT both = CellId(calendar.Cell(kJune1 + 9)), one = CellId(calendar.Cell(kJune1 + 11));
    const UINT retired = CellId(calendar.Cell(kJune1 + 12)), none = CellId(calendar.Cell(kJune1 + 13));
    // Only a day with more than one activity gets the heading and the blank line; a single
    // activity's tip is just its text.
    EXPECT_EQ(user.ToolTip(both), "Multiple Activities:\n\nHiking  (9:00a,  Ridge)\nMeeting  (7:00p-9:00p)");
    EXPECT_EQ(user.ToolTip(one), "Camping  (Camp)");
    EXPECT_EQ(user.ToolTip(retired), "Retired");
    EXPECT_EQ(user.ToolTip(none), "");
    // Black with a white day number; one activity framed in its type's colour, grey without a type.
    using Lines = std::vector<CString>;
    // With two activities no single type's colour would fit, so the cell is filled and the number
    // turns white to stay readable.
    EXPECT_EQ(Paint(user, both), (Lines{"fill 0,0,29,24 000000", "text 8,6 \"10\" MS Sans Serif -11 400 FFFFFF"}));
    EXPECT_EQ(Paint(user, one), (Lines{"rect 0,0,29,24 008000 none", "text 8,6 \"12\" MS Sans Serif -11 400 000000"}));
    // Only the first drawing step, the frame, is compared here.
    EXPECT_EQ(Paint(user, retired).front(), "rect 0,0,29,24 808080 none");
    EXPECT_EQ(Paint(user, none), (Lines{"text 8,6 \"14\" MS Sans Serif -11 400 000000"}));
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityCalendarTest, AChosenTypeShowsOnlyItsActivities) {
  AddActivity("Hiking", "20250610", 50);
  AddActivity("Meeting", "20250610", 10);
  AddActivity("Meeting", "20250617", 10);
  Run([](CHeadlessUser& user) {
    const CActivityCalendarDlg& calendar = Calendar(user);
    // Counts for June 10 and June 17. Hiking alone must leave 1 and 0, so the choice takes away
    // one of two texts on one day and the only text on the other.
    const auto counts = [&] {
      return std::vector<int>{calendar.Cell(kJune1 + 9).Count(), calendar.Cell(kJune1 + 16).Count()};
    };
    EXPECT_EQ(counts(), (std::vector<int>{2, 1}));
    user.Choose(IDC_TYPES, "Hiking");
    EXPECT_EQ(counts(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Texts(calendar.Cell(kJune1 + 9)), std::vector<std::string>{"Hiking"});
    user.Choose(IDC_TYPES, " All Activity Types");
    EXPECT_EQ(counts(), (std::vector<int>{2, 1}));
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityCalendarTest, ADateInJuneOnTheSecondTitleShowsMayToJuly) {
  // With today in January, the first column falls in the year before, which checks that the year
  // titles follow their months.
  SetTestClock(CTime(2025, 1, 15, 12, 0, 0).GetTime());
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kMonthNames[0]), "December");
    EXPECT_EQ(user.Text(kYears[0]), "2024");
    ExpectDialog(CGetDate::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Text(CGetDate::IDC_PROMPT), "Enter date to search for");
      // The date's month goes into the column whose title was clicked, here the second, so May
      // comes first. The day is dropped: June 30 still gives a reference date of May 1.
      ask.Type(CGetDate::IDC_DATE, "06/30/25");
      ask.Click(IDOK);
    });
    user.Click(IDC_SECOND_TITLE);
    EXPECT_EQ(Calendar(user).ReferenceDate(), "20250501");
    const char* names[] = {"May", "June", "July"};
    for (int m = 0; m < 3; ++m) EXPECT_EQ(user.Text(kMonthNames[m]), names[m]);
    // Cancelling the question must leave the months as they are.
    ExpectDialog(CGetDate::IDD, [](CHeadlessUser& ask) { ask.Click(IDCANCEL); });
    user.Click(IDC_SECOND_TITLE);
    EXPECT_EQ(Calendar(user).ReferenceDate(), "20250501");
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityCalendarTest, AnEmptyDayOffersANewActivityThereAndShowsItAfterwards) {
  Run([](CHeadlessUser& user) {
    const UINT june20 = CellId(Calendar(user).Cell(kJune1 + 19));
    // Answering No must create nothing; the same day is then clicked again and answered with Yes.
    user.AnswerNextBox(IDNO);
    user.Click(june20);
    EXPECT_EQ(Calendar(user).Cell(kJune1 + 19).Count(), 0);
    user.AnswerNextBox(IDYES);
    ExpectDialog(CActivityDlg::IDD, [](CHeadlessUser& record) {
      EXPECT_EQ(record.Caption(), "Add New Activity");
      // The new record starts with the date of the clicked cell.
      EXPECT_EQ(record.Text(1456), "06/20/25");
      record.Type(1114, "2");  // the amount
      record.Click(IDOK);
      // OK saves the new activity but leaves the dialog open, so Cancel is needed to get back to
      // the calendar.
      record.Click(IDCANCEL);
    });
    user.Click(june20);
    EXPECT_EQ(Texts(Calendar(user).Cell(kJune1 + 19)), std::vector<std::string>{"Camping"});
    user.Click(IDCANCEL);
  });
  const std::vector<std::pair<CString, CString>> boxes = {{"Create new activity on 06/20/25", "Create New Activity"},
                                                          {"Create new activity on 06/20/25", "Create New Activity"}};
  // One question for each click on the empty day, whichever answer it got. The size is asserted
  // first because the loop reads both entries.
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(RecordedMessageBoxes()[i].text, boxes[i].first);
    EXPECT_EQ(RecordedMessageBoxes()[i].caption, boxes[i].second);
  }
}

TEST_F(ActivityCalendarTest, ADayWithAnActivityOpensItsManagementListAndTheCalendarShowsTheChange) {
  AddActivity("Hiking", "20250610", 50, "", "", "Ridge");
  Run([](CHeadlessUser& user) {
    ExpectDialog(CActivityManagementDlg::IDD, [](CHeadlessUser& list) {
      // Registered inside the list's script, so that it is in place before the click on OK opens
      // the record.
      ExpectDialog(CActivityDlg::IDD, [](CHeadlessUser& record) {
        EXPECT_EQ(record.Caption(), "Edit/Review Activity");
        EXPECT_EQ(record.Text(1975), "Ridge");
        record.Type(1975, "Summit");
        record.Click(IDOK);
      });
      list.Click(IDOK);  // Edit/Review of the day's activity, selected on opening
      list.Click(IDCANCEL);
    });
    user.Click(CellId(Calendar(user).Cell(kJune1 + 9)));
    // Read while the calendar is still open: it has to take up the changed location by itself once
    // the list closes.
    EXPECT_EQ(Texts(Calendar(user).Cell(kJune1 + 9)), std::vector<std::string>{"Hiking  (Summit)"});
    user.Click(IDCANCEL);
  });
  // A day that has an activity must not ask about creating one.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(ActivityCalendarTest, ADayKeepsFifteenTextsAndCountsTheRestInItsTip) {
  // Two more than a cell keeps, all on one day.
  for (int i = 0; i < 17; ++i) AddActivity("Meeting", "20250605", 10);
  Run([](CHeadlessUser& user) {
    const CCalendarDayCell& cell = Calendar(user).Cell(kJune1 + 4);
    EXPECT_EQ(cell.Count(), CCalendarDayCell::kMaxTexts);
    const std::string tip = user.ToolTip(CellId(cell)).GetString();
    // The heading ends in two line breaks, 14 separate the fifteen texts, and one comes before "(2
    // more)": 17 in all.
    EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n'), 2 + 15);
    EXPECT_TRUE(tip.ends_with("\nMeeting\n(2 more)")) << tip;
    user.Click(IDCANCEL);
  });
}

TEST_F(ActivityCalendarTest, TheLegendShowsTheDefinedTypesFramedInTheirColours) {
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kFirstLegendLabel), "Camping");
    EXPECT_EQ(user.Text(3144), "Hiking");
    EXPECT_EQ(user.Text(3150), "Meeting");
    // Only three types are defined, so this label stays hidden.
    EXPECT_FALSE(user.Item(3151)->IsWindowVisible());
    HWND dialog = user.Window()->m_hWnd;
    // The frames are drawn by the dialog around its labels, not by the labels, so they are
    // recorded under the dialog's window.
    RecordedPaint(dialog).clear();
    user.Window()->Invalidate();
    user.Window()->UpdateWindow();
    // The black square of "Multiple Activities", then each label framed one pixel outside.
    EXPECT_EQ(RecordedPaint(dialog), (std::vector<CString>{"fill 15,351,27,364 000000", "rect 14,255,115,274 008000 none",
                                                           "rect 125,255,226,274 0000FF none",
                                                           "rect 236,255,337,274 FF0000 none"}));
    user.Click(IDCANCEL);
  });
}

}  // namespace
