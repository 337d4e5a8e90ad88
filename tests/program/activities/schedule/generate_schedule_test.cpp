// Generate Schedule: the dates of each frequency, and the dialog generating,
// removing and saving a series with empty attendance and description, refused
// when it would overflow the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "program/activities/generate_schedule_dlg.h"
#include "tests/program/activities/management/activity_unit.h"
#include "tests/support/test_support.h"

namespace {

// Checks the date arithmetic on its own first, then the dialog that turns a form and a date range
// into a series of activities. Generate fills a list from the form, Remove takes single dates out,
// and OK saves one activity per listed date and empties the form for the next series. Saving goes
// into the global activity table and the attendance file, which the tests read back after the
// dialog closes. The weekly frequency is the default, so scripts choose one only to change it.
constexpr UINT IDC_TYPE = 3269, IDC_LEVEL = 1940, IDC_START = 3179, IDC_AMOUNT = 1114, IDC_AMOUNT_LABEL = 3157;
constexpr UINT IDC_LOCATION = 1975, IDC_REMARKS = 2411, IDC_CREDIT = 3320, IDC_FROM = 1679, IDC_TO = 3236;
constexpr UINT IDC_BI_WEEKLY = 2392, IDC_DATES = 1962, IDC_COUNT = 3126, IDC_GENERATE = 1697, IDC_REMOVE = 2412;
constexpr UINT IDC_WEEKLY = 1678;
using G = CGenerateScheduleDlg;

TEST(ScheduleDates, EachFrequency) {
  struct CASE {
    int frequency;
    const char* from;
    const char* to;
    std::vector<const char*> dates;
  };
  // Both ends of the range count, and the weekday comes from the first date. In the second monthly
  // case the next first Friday, 04/03, lies past the end of 04/01, so the series stops in March. A
  // start after the end gives an empty list.
  const CASE cases[] = {
      // Monday to the Monday three weeks later.
      {G::WEEKLY, "20260105", "20260126", {"20260105", "20260112", "20260119", "20260126"}},
      {G::BI_WEEKLY, "20260105", "20260126", {"20260105", "20260119"}},
      // Thursdays of January 2026: 1, 8, 15, 22, 29; the 29th is in neither pair of weeks.
      {G::FIRST_THIRD_WEEK, "20260101", "20260131", {"20260101", "20260115"}},
      {G::SECOND_FOURTH_WEEK, "20260101", "20260131", {"20260108", "20260122"}},
      // From the 30th: the last Friday of each month (May 29, not May 22).
      {G::MONTHLY, "20260130", "20260630", {"20260130", "20260227", "20260327", "20260424", "20260529", "20260626"}},
      // From the 2nd: the first Friday of the next month, 28 or 35 days on.
      {G::MONTHLY, "20260102", "20260401", {"20260102", "20260206", "20260306"}},
      {G::WEEKLY, "20260105", "20260104", {}},
  };
  for (const CASE& c : cases) {
    // The cases share one assertion, so the trace tells which frequency and start date failed.
    SCOPED_TRACE(testing::Message() << c.frequency << " " << c.from);
    // Converted to the element type that ScheduleDates returns, so that the two vectors can be
    // compared directly.
    std::vector<CString> expected(c.dates.begin(), c.dates.end());
    EXPECT_EQ(ScheduleDates(c.from, c.to, c.frequency), expected);
  }
}

class GenerateScheduleTest : public ActivityUnitTest {
 protected:
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(G::IDD, script);
    GenerateSchedule();
  }
  // Leaves the frequency alone, so a test gets weekly dates unless it chooses otherwise. The 2.5
  // is stored as 25 tenths.
  static void FillForm(CHeadlessUser& user, const char* from, const char* to) {
    user.Choose(IDC_TYPE, "Hiking");
    user.Type(IDC_AMOUNT, "2.5");
    user.Type(IDC_START, "7:00 PM");
    user.Type(IDC_LOCATION, "Ridge");
    user.Type(IDC_REMARKS, "boots");
    user.Type(IDC_FROM, from);
    user.Type(IDC_TO, to);
  }
  // The table holds this many activities.
  static void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      const int position = Activity.Add("20250101", "", "Meeting");
      // Add returns a position, but the fields are indexed by slot. The slot is looked up at once,
      // because a later Add may shift positions.
      const int slot = Activity.SlotAt(position);
      CopyText(Activity.Date[slot], "20250101");
      CopyText(Activity.Type[slot], "Meeting");
    }
    ASSERT_TRUE(Activity.Write());
  }
};

TEST_F(GenerateScheduleTest, ASeriesIsGeneratedTrimmedAndSaved) {
  Attend.Value[0] = -'X';  // what the last dialog left in memory never reaches a new slot
  // Starts the attendance file with nonzero bytes, so zeros read back from that stretch must have
  // been written by the save.
  ASSERT_TRUE(WriteBytes(Path(active, "Attend.qv4"), std::string(3000 * 4, '\x07')));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_LEVEL), "Troop");
    EXPECT_EQ(user.Text(IDC_AMOUNT_LABEL), "Nights:");
    EXPECT_EQ(user.Text(IDC_AMOUNT), "");
    EXPECT_EQ(user.Checked(IDC_CREDIT), 1);
    EXPECT_FALSE(user.IsEnabled(IDOK));
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    // Choosing Hiking changes the label to its unit and switches the credit off, since the fixture
    // credits only Camping.
    FillForm(user, "01/05/26", "01/26/26");
    EXPECT_EQ(user.Text(IDC_AMOUNT_LABEL), "Miles:");
    EXPECT_EQ(user.Checked(IDC_CREDIT), 0);
    user.Click(IDC_GENERATE);
    EXPECT_EQ(user.Items(IDC_DATES), (std::vector<CString>{"01/05/26", "01/12/26", "01/19/26", "01/26/26"}));
    EXPECT_EQ(user.Text(IDC_COUNT), "4  Date(s)");
    user.Click(IDC_BI_WEEKLY);
    // Generating again replaces the list instead of adding to it: 01/05 and 01/19 remain, not six
    // dates.
    user.Click(IDC_GENERATE);
    EXPECT_EQ(user.Text(IDC_COUNT), "2  Date(s)");
    user.Click(IDC_WEEKLY);
    user.Click(IDC_GENERATE);
    // Index 1 is 01/12, the date missing from the saved series checked below.
    user.ChooseIndex(IDC_DATES, 1);
    user.Click(IDC_REMOVE);
    EXPECT_EQ(user.Text(IDC_COUNT), "3  Date(s)");
    // OK saves but keeps the dialog open, so the cleared form can be checked before Cancel ends
    // the run.
    user.Click(IDOK);
    // Empty again for the next series.
    EXPECT_TRUE(user.Items(IDC_DATES).empty());
    EXPECT_EQ(user.Text(IDC_COUNT), "");
    EXPECT_EQ(user.Text(IDC_FROM), "");
    EXPECT_EQ(user.Text(IDC_AMOUNT), "");
    EXPECT_EQ(user.Selection(IDC_TYPE), "Camping");
    EXPECT_EQ(user.Text(IDC_AMOUNT_LABEL), "Nights:");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  // The list was already empty at Cancel, so there was nothing left to offer for saving.
  EXPECT_TRUE(MessageBoxLines().empty());
  ASSERT_EQ(Activity.Listed(), 3);
  const char* dates[] = {"20260105", "20260119", "20260126"};
  for (int p = 1; p <= 3; ++p) {
    const int slot = Activity.SlotAt(p);
    EXPECT_EQ(FieldText(Activity.Date[slot]), dates[p - 1]);
    EXPECT_EQ(FieldText(Activity.Type[slot]), "Hiking");
    EXPECT_EQ(FieldText(Activity.Level[slot]), "Troop");
    EXPECT_EQ(FieldText(Activity.StartTime[slot]), "7:00 PM");
    EXPECT_EQ(FieldText(Activity.Location[slot]), "Ridge");
    EXPECT_EQ(FieldText(Activity.Remarks[slot]), "boots");
    EXPECT_EQ(Activity.Amount[slot], 25);
    EXPECT_EQ(Activity.OnCalendar[slot], 1);
    EXPECT_EQ(Activity.Credit[slot], 0);
    // Reads each new slot's attendance from disk, overwriting what is in memory, so the mark set
    // at the start cannot influence the check.
    ASSERT_TRUE(Attend.Read(slot));
    // ASSERT stops at the first wrong value instead of reporting a failure for every one in the
    // record.
    for (int value : Attend.Value) ASSERT_EQ(value, 0);
  }
}

// An untouched amount is refused rather than generated as 0.
TEST_F(GenerateScheduleTest, TheAmountIsRequired) {
  Run([](CHeadlessUser& user) {
    FillForm(user, "01/05/26", "01/26/26");
    // Blanks the amount last, so that it is the one field missing from an otherwise complete form.
    user.Type(IDC_AMOUNT, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_GENERATE);
    EXPECT_TRUE(user.Items(IDC_DATES).empty());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: amount required"});
}

TEST_F(GenerateScheduleTest, DatesAreRequiredInOrder) {
  Run([](CHeadlessUser& user) {
    // The start lies after the end. ScheduleDates would return an empty list for this, but the
    // dialog refuses it with a box and puts the focus on the From field.
    FillForm(user, "01/26/26", "01/05/26");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_GENERATE);
    EXPECT_EQ(user.FocusId(), IDC_FROM);
    // The second refusal comes from an empty end date; the list has stayed empty through both.
    user.Type(IDC_TO, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_GENERATE);
    EXPECT_TRUE(user.Items(IDC_DATES).empty());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
}

TEST_F(GenerateScheduleTest, TheTableLimitCountsTheListedDates) {
  // With six dates listed the table would reach 1995 + 6 = 2001, one too many. Removing one gives
  // exactly 2000, which is still accepted.
  Fill(1995);
  Run([](CHeadlessUser& user) {
    FillForm(user, "01/05/26", "02/09/26");  // six Mondays
    user.Click(IDC_GENERATE);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refusal keeps the list, so the user can shorten it and try again.
    EXPECT_EQ(user.Text(IDC_COUNT), "6  Date(s)");
    user.ChooseIndex(IDC_DATES, 5);
    user.Click(IDC_REMOVE);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: This procedure will exceed the maximum number of activities.\n\nDelete "
                                      "some activities first and then try again."}));
  EXPECT_EQ(Activity.Listed(), 2000);
}

TEST_F(GenerateScheduleTest, ClosingOffersToSaveTheListedDates) {
  Run([](CHeadlessUser& user) {
    FillForm(user, "01/05/26", "01/12/26");
    user.Click(IDC_GENERATE);
    // Dates still listed make Cancel ask first; answering Yes saves both as OK would and then
    // closes the dialog.
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Activity.Listed(), 2);
}

}  // namespace
