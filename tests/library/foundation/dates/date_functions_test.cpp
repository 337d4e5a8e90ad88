/*
 * Checks free functions for clock texts, time conversion, elapsed time and the dates of
 * requirements. The CheckDates overloads either decide silently or ask the user, so answers are
 * queued before each call that may ask and the recorded boxes are examined afterwards. A Yes can
 * change the caller's data: one overload fills blank dates, the other clears the flags that turn
 * its checks on. The order of the calls within a test therefore matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/date_functions.h"
#include "library/foundation/time_functions.h"
#include "tests/library/foundation/dates/today.h"

namespace {

SYSTEMTIME Moment(int y, int mo, int d, int h, int mi, int s) {
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(mo);
  t.wDay = static_cast<WORD>(d);
  t.wHour = static_cast<WORD>(h);
  t.wMinute = static_cast<WORD>(mi);
  t.wSecond = static_cast<WORD>(s);
  return t;
}

struct Asked {
  std::string text, caption;
  UINT type;
};

// Copies text, caption and type out of the recorded boxes, so a result stays usable after the
// record is cleared or grows.
std::vector<Asked> Questions() {
  std::vector<Asked> out;
  for (const auto& b : RecordedMessageBoxes()) out.push_back({b.text.str(), b.caption.str(), b.type});
  return out;
}

const char kIncomplete[] = "Some reqt(s) are incomplete.  Credit anyway?";
const char kEarly[] = "Completion date earlier than other date(s). Credit anyway?";
constexpr UINT kYesNo = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1;

class ClockTexts : public FixedToday {};

TEST_F(ClockTexts, DateAndTime) {
  SetToday(2025, 6, 15, 13, 5, 9);
  // Here the flag adds the seconds, whereas for GetDateTime it selects the form of the date and
  // the seconds are present either way.
  EXPECT_EQ(GetCurTime(true), "13:05:09");
  EXPECT_EQ(GetCurTime(false), "13:05");
  EXPECT_EQ(GetDateTime(true), "06/15/25  13:05:09");
  EXPECT_EQ(GetDateTime(false), "20250615  13:05:09");
}

TEST(MilitaryTime, MarkersAndDigits) {
  // Noon and midnight are the special cases: 12 with AM becomes 00 and 12 with PM stays 12. PM
  // adds twelve to hours from 1 to 11, so 19:30 PM is unchanged, and the marker counts in capitals
  // alone: "7:30 pm" stays 0730.
  struct Row {
    const char* typed;
    const char* expected;
  } rows[] = {
      {"7:30 PM", "1930"},  {"12:15 AM", "0015"}, {"12:15 PM", "1215"}, {"7:30", "0730"},
      {"12:00 PM", "1200"}, {"12:00 AM", "0000"}, {"", "0000"},         {"7:30 pm", "0730"},
      {"19:30 PM", "1930"}, {"0:00 PM", "0000"},
  };
  for (const Row& row : rows) EXPECT_EQ(GetMilitaryTime(row.typed), row.expected) << row.typed;
}

TEST(TimeDifference, ElapsedHoursMinutesSeconds) {
  EXPECT_EQ(ComputeTimeDifference(Moment(2024, 5, 1, 10, 59, 30), Moment(2024, 5, 1, 11, 0, 10)), "0:00:40");
  // Hours are not folded into days, so longer spans go past 24, as the 26 hours below do: one to
  // midnight, 24 for the leap day, one more. An end before the start gives zero, not a negative
  // time.
  EXPECT_EQ(ComputeTimeDifference(Moment(2023, 12, 31, 12, 0, 0), Moment(2024, 1, 1, 6, 0, 0)), "18:00:00");
  // A leap day is a day like any other.
  EXPECT_EQ(ComputeTimeDifference(Moment(2024, 2, 28, 23, 0, 0), Moment(2024, 3, 1, 1, 0, 0)), "26:00:00");
  EXPECT_EQ(ComputeTimeDifference(Moment(2024, 5, 1, 10, 0, 0), Moment(2024, 5, 1, 9, 0, 0)), "0:00:00");
}

TEST(RequirementDates, FourArgumentCheck) {
  char dates[3][9] = {"20240101", "", "Complete"};
  // An empty completion date passes without checks, although one requirement is blank.
  EXPECT_TRUE(CheckDates(3, dates, "", false));
  EXPECT_FALSE(CheckDates(3, dates, "20240301", false));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckDates(3, dates, "20240301", true));
  EXPECT_STREQ(dates[1], "");
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(CheckDates(3, dates, "20240301", true));
  // Yes writes "Complete" into the blank entry of the caller's array, while No left it empty. From
  // here on these dates count as complete.
  EXPECT_STREQ(dates[1], "Complete");
  EXPECT_EQ(Questions().size(), 2u);

  ClearMessageBoxes();
  char late[2][9] = {"20240401", "20240501"};
  EXPECT_FALSE(CheckDates(2, late, "20240301", false));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(CheckDates(2, late, "20240301", true));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckDates(2, late, "20240301", true));
  std::vector<Asked> asked = Questions();
  ASSERT_EQ(asked.size(), 2u);  // Yes passes at once, without asking about the second date
  EXPECT_EQ(asked[0].text, kEarly);
  EXPECT_EQ(asked[0].caption, "Info");
  EXPECT_EQ(asked[0].type, kYesNo);
  // A completion on the same day as the latest requirement is not early, so it passes without a
  // question.
  EXPECT_TRUE(CheckDates(2, late, "20240501", false));
}

TEST(RequirementDates, IncompleteQuestionText) {
  char dates[2][9] = {"", ""};
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(CheckDates(2, dates, "20240301", true));
  std::vector<Asked> asked = Questions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, kIncomplete);
  EXPECT_EQ(asked[0].caption, "Info");
  EXPECT_EQ(asked[0].type, kYesNo);
}

TEST(RequirementDates, RequiredOfCount) {
  char dates[6][9] = {"20240101", "20240201", "", "Complete", "20240601", ""};
  // These flags are passed by reference and work both ways: true asks for the check, and the
  // function sets them to false once the user agrees.
  bool incomplete = true, early = true;
  // Four filled, three fit (two dates before and "Complete").
  EXPECT_TRUE(CheckDates(6, 3, dates, "20240301", incomplete, early, false));
  // Four entries are filled, but 20240601 is later than the completion date, so just three count
  // towards the four required. Five required would fail already on the number filled.
  EXPECT_FALSE(CheckDates(6, 4, dates, "20240301", incomplete, early, false));
  EXPECT_FALSE(CheckDates(6, 5, dates, "20240301", incomplete, early, false));
  EXPECT_TRUE(CheckDates(6, 5, dates, "", incomplete, early, false));
  EXPECT_TRUE(incomplete && early);

  // The answers are used in order, first for the incomplete question and then for the early one;
  // with one alone the second box would have no planned answer.
  QueueMessageBoxAnswer(IDYES);
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(CheckDates(6, 5, dates, "20240301", incomplete, early, true));
  EXPECT_FALSE(incomplete);
  EXPECT_FALSE(early);
  std::vector<Asked> asked = Questions();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, kIncomplete);
  EXPECT_EQ(asked[1].text, kEarly);
  // Both answered: nothing more is asked.
  EXPECT_TRUE(CheckDates(6, 6, dates, "20240301", incomplete, early, true));

  // Fresh flags are needed because the earlier pair has been cleared and would suppress the
  // questions. A No ends the call as refused and leaves the incomplete flag set for another try.
  bool stillIncomplete = true, stillEarly = true;
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckDates(6, 5, dates, "20240301", stillIncomplete, stillEarly, true));
  EXPECT_TRUE(stillIncomplete);
  // Without the incomplete check the badge needs only what was filled.
  bool noIncomplete = false;
  // 20240601 equals the latest filled date, which still fits, so no early date stands in the way.
  EXPECT_TRUE(CheckDates(6, 6, dates, "20240601", noIncomplete, stillEarly, false));
}

}  // namespace
