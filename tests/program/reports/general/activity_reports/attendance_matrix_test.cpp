// The Activity Attendance Matrix: which activities become columns, the
// limit of 65 and its question, the paper, the tables per patrol and the
// dialog's choices.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/reports/general/attendance_matrix_report.h"
#include "program/reports/general/rep_activity_attendance_matrix_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/activity_reports/activity_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace attendance_matrix {

// Feeds the attendance matrix builder with choices over small sets of activities, then works the
// report's dialog through a scripted user. A test adds activities, writes the activity record,
// marks attendance under the slots it got back and builds; it then reads the outcome from the
// shared Report, Table and message box records or from the text dump. Those records are global, so
// a check speaks of the latest build. Answers to message boxes and the viewer's callback must be
// in place before the call that raises them, because the boxes come up inside that call.
constexpr UINT IDC_TITLE = 3229, IDC_TYPES = 1962, IDC_LEVELS = 1940, IDC_START = 3173, IDC_END = 1608;
constexpr UINT IDC_INCLUDE_TYPE = 1797, IDC_TYPE_LENGTH = 3294, IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512;
constexpr UINT IDC_BY_PATROL = 1719, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510, IDC_TOTALS = 1773;
// Compared as a whole line, the part before the colon included, so any change of wording in the
// question fails the limit test.
const char* const kLimitQuestion =
    "Attendance Matrix: You have exceeded the maximum number of columns for this report. Do you want to print the "
    "report with as many of your selected activities to the list as possible?";

class AttendanceMatrixTest : public ActivityReportTest {
 protected:
  // Every type and level chosen, every date.
  static ATTENDANCE_MATRIX_CHOICES Everything() {
    // The flags in chosen run parallel to items, so a test narrows the types by position: {true,
    // false, false, false} leaves Camping alone. The range stays unset, which leaves both ends
    // open.
    ATTENDANCE_MATRIX_CHOICES c;
    c.types.items = {"Camping", "Hiking", "Meeting", "Serv Proj"};
    c.types.chosen = {true, true, true, true};
    c.levels.items = {"Troop", "Patrol"};
    c.levels.chosen = {true, true};
    c.adults = false;
    return c;
  }
};

// Mixes both kinds of mark, plain numbers and marker characters, so the golden file covers how
// either one prints. The patrol count includes slots without scouts, which is why so few marks
// still give 25 pages.
TEST_F(AttendanceMatrixTest, GroupedByPatrolEveryPatrolSlotIsATableOfItsOwn) {
  const int camp = AddActivity({"20240302", "Camping"});
  const int hike = AddActivity({"20240309", "Hiking", "Patrol", 55});
  const int meeting = AddActivity({"20240316", "Meeting"});
  ASSERT_TRUE(Activity.Write());
  Mark(camp, {{kNew, 10}, {kScout, Marker('X')}, {kStar, Marker('*')}}, {{kPat, Marker('X')}});
  Mark(hike, {{kScout, Marker('X')}, {kPalm, 25}}, {{kKim, Marker('*')}});
  Mark(meeting, {{kVenturer, Marker('P')}});
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  c.includeType = true;
  c.typeChars = 4;
  c.byPatrol = true;
  c.adults = true;
  c.totals = true;
  // The filter is a global the builder reads for its adult table, so it has to be set before the
  // build and not through the choices.
  AdultFilter.Select(SELECT_ALL);
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  // The range went in empty and comes back filled with the first and last activity dates: the
  // build writes into the caller's choices. A record that is used again therefore keeps these
  // dates.
  EXPECT_EQ(c.range.start, "20240302");
  EXPECT_EQ(c.range.end, "20240316");
  EXPECT_EQ(Report.Orientation, 1);
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(kActivityGoldens + "matrix_by_patrol.txt", dump);
  // 25 patrol tables, each on its own page, then the adults.
  EXPECT_EQ(Report.PagesWritten, 26);
}

TEST_F(AttendanceMatrixTest, TwentySixColumnsPrintPortraitTwentySevenLandscape) {
  AddDays(27);
  ASSERT_TRUE(Activity.Write());
  // Activity.Order is walked from 1, not 0, and gives the slot that Mark needs for each position.
  for (int position = 1; position <= 27; ++position) Mark(Activity.Order[position], {{kScout, Marker('X')}});
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  // The end date is inclusive: it leaves January 1 to 26, so 26 columns out of the 27 activities.
  c.range.end = "20240126";
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  EXPECT_EQ(Report.Orientation, 1);
  report_test::ExpectGoldenAt(kActivityGoldens + "matrix_26.txt", report_test::Dump());

  // The end must be emptied again, or the old date would go on shutting out the 27th column.
  c.range.end = "";
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  EXPECT_EQ(Report.Orientation, 2);
  report_test::ExpectGoldenAt(kActivityGoldens + "matrix_27.txt", report_test::Dump());

  // Same 27 columns as the landscape build; the portrait choice alone overrides the automatic turn
  // of the paper.
  c.portrait = true;
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  EXPECT_EQ(Report.Orientation, 1);
}

TEST_F(AttendanceMatrixTest, SixtyFiveColumnsAskNothingSixtySixAsk) {
  AddDays(66);
  ASSERT_TRUE(Activity.Write());
  // The limit is inclusive: 65 columns build without a box, and the 66th activity brings the
  // question.
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  c.longDates = true;
  // March 9 as the 65th date fits a run of 28 dates a month, 28 + 28 + 9 = 65; plain calendar days
  // from January 1 would make it the 69th.
  c.range.end = "20240309";  // the 65th day
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(Report.Orientation, 2);
  EXPECT_EQ(Table.Columns, 65);
  report_test::ExpectGoldenAt(kActivityGoldens + "matrix_65.txt", report_test::Dump());

  // The 66th: No builds nothing, Yes the first 65.
  ATTENDANCE_MATRIX_CHOICES all = Everything();
  // The two answers go with two separate builds of the same open range, each queued just before
  // the build that asks.
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(BuildAttendanceMatrix(all));
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(BuildAttendanceMatrix(all));
  EXPECT_EQ(Table.Columns, 65);
  // Exactly two questions in the whole test, so the first build, with 65 columns, added none.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kLimitQuestion, kLimitQuestion}));
}

// With one type chosen the adults' title names it and the scouts' title does not. Both say 12, not
// 13, because the added hike is of a type left unchosen.
TEST_F(AttendanceMatrixTest, OnlyTheAdultsTitleNamesASingleType) {
  AddDays(12);
  AddActivity({"20240301", "Hiking"});
  ASSERT_TRUE(Activity.Write());
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  c.types.chosen = {true, false, false, false};
  c.adults = true;
  AdultFilter.Select(SELECT_ALL);
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  const std::string dump = report_test::Dump();
  EXPECT_NE(dump.find("\"Total Camping Activities: 12\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Total Activities: 12\""), std::string::npos) << "the scouts' title";
}

TEST_F(AttendanceMatrixTest, WhatCountsAndWhatPasses) {
  // "*" shows but counts nothing; a level no list item names passes; a
  // type left unchosen or off the calendar does not.
  const int first = AddActivity({"20240302", "Camping", ""});
  AddActivity({"20240303", "Hiking"});
  // Its type and level are both chosen, so the last flag, false, is what keeps it out once
  // calendarOnly is set. With the hike gone as well, one column of three is left.
  AddActivity({"20240304", "Camping", "Troop", 10, false, true, false, false});
  ASSERT_TRUE(Activity.Write());
  Mark(first, {{kNew, Marker('*')}, {kScout, Marker('X')}});
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  c.types.chosen = {true, false, false, false};
  c.calendarOnly = true;
  c.totals = true;
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  EXPECT_EQ(Table.Columns, 1);
  const std::string dump = report_test::Dump();
  // Two scouts have a mark in this column, but the total is 1: the "X" counts and the "*" does
  // not.
  EXPECT_NE(dump.find("\"Total Attendance:\" | rule-vertical t0 to-margin \"\" | center f0 40u \"1\""),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("center f0 40u \"*\""), std::string::npos);
}

TEST_F(AttendanceMatrixTest, PhoneLinesUnderTheNames) {
  // A scout's line shows his family's home phone, an adult's her first
  // phone; a scout without a family has an empty one.
  AddDays(1);
  ASSERT_TRUE(Activity.Write());
  GiveHomePhone(kScout, 0, 0, "555-0101");
  // AdultData holds one record at a time, so the adult is read first, changed in place and written
  // back; writing without the read would store whatever the record held before.
  ASSERT_TRUE(AdultData.Read(kPat));
  CopyText(AdultData.Phone[0].Number, "555-0199");
  ASSERT_TRUE(AdultData.Write(kPat));
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  c.phone = true;
  c.adults = true;
  AdultFilter.Select(SELECT_ALL);
  ASSERT_TRUE(BuildAttendanceMatrix(c));
  const std::string dump = report_test::Dump();
  // The search for the phone starts at the scout's name, so a number printed above him cannot
  // satisfy the check.
  const size_t carl = dump.find("\"Baker, Carl\"");
  ASSERT_NE(carl, std::string::npos);
  EXPECT_NE(dump.find("\"   555-0101\"", carl), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"   (H) 555-0199\"", dump.find("\"Adams, Pat\"")), std::string::npos) << dump;
}

TEST_F(AttendanceMatrixTest, NoQualifyingActivityShowsNoReport) {
  AddDays(2);
  ASSERT_TRUE(Activity.Write());
  ATTENDANCE_MATRIX_CHOICES c = Everything();
  // The start lies after both activities. Nothing becomes a column, so the build tells the user
  // and returns false instead of showing an empty report.
  c.range.start = "20240601";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(BuildAttendanceMatrix(c));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No data qualifies for this report."}));
}

TEST_F(AttendanceMatrixTest, TheDialogsChoicesAndWhatItRemembers) {
  // Three Patrol activities and a later Troop one: the remembered Patrol level must keep the
  // January 4 column out of the report.
  for (const char* date : {"20240101", "20240102", "20240103"}) AddActivity({date, "Camping", "Patrol"});
  AddActivity({"20240104", "Camping", "Troop"});
  ASSERT_TRUE(Activity.Write());
  // The remembered level is found whatever its case.
  ActivityDefault.Level = "PATROL";
  std::string dump;
  // The script only runs once DoModal opens the dialog further down, so preferences and remembered
  // values have to be set before that.
  ExpectDialog(CRepActivityAttendanceMatrix::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_TYPES), (std::vector<CString>{"Camping", "Hiking", "Meeting", "Serv Proj"}));
    EXPECT_EQ(user.Selection(IDC_TYPE_LENGTH), "First Character");
    EXPECT_EQ(user.ToolTip(IDC_TYPE_LENGTH),
              "This allows you to save space by truncating the activity type name in the column headers.");
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    // The box starts ticked, so the first click clears it, which disables and blanks the length;
    // the second click brings the former choice back.
    user.Click(IDC_INCLUDE_TYPE);
    EXPECT_FALSE(user.IsEnabled(IDC_TYPE_LENGTH));
    EXPECT_EQ(user.Selection(IDC_TYPE_LENGTH), "");
    user.Click(IDC_INCLUDE_TYPE);
    EXPECT_EQ(user.Selection(IDC_TYPE_LENGTH), "First Character");
    // Grouping by patrol is switched on first, to show that leaving out the scouts clears it as
    // well as disabling it.
    user.Click(IDC_BY_PATROL);
    user.Click(IDC_INCLUDE_SCOUTS);
    EXPECT_EQ(user.Checked(IDC_BY_PATROL), 0);
    EXPECT_FALSE(user.IsEnabled(IDC_BY_PATROL));
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTS));
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_EQ(user.Selection(IDC_ADULTS), " All Adults");
    EXPECT_FALSE(user.IsEnabled(IDC_ADULTS));
    // Nothing chosen, then a date that is none.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The choice made here stays through the refused tries that follow, so each later OK gets past
    // the type check and fails on its dates alone.
    user.ToggleItem(IDC_TYPES, 0);
    user.Type(IDC_START, "13/45/24");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // A start after the end, refused as by every other report.
    user.Type(IDC_START, "01/03/24");
    user.Type(IDC_END, "01/02/24");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // Emptied dates are valid and mean an open range. The build fills them in, and the dialog
    // shows them afterwards.
    user.Type(IDC_START, "");
    user.Type(IDC_END, "");
    user.Type(IDC_TITLE, "Winter Sign-In");
    user.Click(IDC_TOTALS);
    // The dump is taken while the viewer is up, so the expectation must stand before the OK that
    // opens it.
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    EXPECT_EQ(user.Text(IDC_START), "01/01/24");
    // The range follows the activities on record, not the columns: January 4 is the Troop activity
    // that the chosen level leaves out.
    EXPECT_EQ(user.Text(IDC_END), "01/04/24");
    user.Click(IDCANCEL);
  });
  CRepActivityAttendanceMatrix dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Type selected.", "Info: Invalid date.",
                                                    "Info: Ending date earlier than starting date"}));
  EXPECT_NE(dump.find("\"Winter Sign-In\""), std::string::npos) << dump;
  EXPECT_EQ(Preferences.AttendanceMatrix.Setting1, 1);
  // The adults' box was cleared in the script, and that state is what gets saved.
  EXPECT_EQ(Preferences.AttendanceMatrix.IncludeAdults, 0);
  EXPECT_EQ(ActivityDefault.StartDate, "20240101");
  EXPECT_EQ(ActivityDefault.EndDate, "20240104");
  EXPECT_EQ(dump.find("01/04"), std::string::npos) << "the Troop activity";
  // Saved back in the spelling of the list item, not in the capitals it was remembered with.
  EXPECT_EQ(ActivityDefault.Level, "Patrol");
}

}  // namespace attendance_matrix
