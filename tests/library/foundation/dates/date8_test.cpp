/*
 * Checks CDate8 without a window: how typed text becomes a stored date of eight digits or a
 * special word, how it is displayed, and how dates are stepped, measured and compared. Typing
 * rules are laid down in tables, run row by row against a fixed today. Arithmetic is compared with
 * std::chrono over a broad sample of dates, with a few literal cases for the edges. The last date
 * is static and shared by all CDate8 objects, so tests that write it restore it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/date8.h"
#include "tests/library/foundation/dates/today.h"

namespace {

using namespace std::chrono;

// One case: the letters the date accepts as special entries, the text typed, the result of
// Validate and the text held afterwards. A refused entry is expected to leave an empty date.
struct Typed {
  const char* allowed;
  const char* typed;
  bool ok;
  const char* stored;
};

void ExpectTable(const std::vector<Typed>& table, bool pastOnly = false) {
  for (const Typed& row : table) {
    // A new date for each row keeps a value accepted in one row from passing for the result of the
    // next.
    CDate8 date(row.allowed, pastOnly);
    EXPECT_EQ(date.Validate(row.typed), row.ok) << "typed \"" << row.typed << "\" allowed \"" << row.allowed << "\"";
    EXPECT_EQ(date.GetDate().str(), row.stored) << "typed \"" << row.typed << "\"";
  }
}

// Puts the static last date back when the scope ends, also after an early return. The whole buffer
// is copied, so whatever follows the terminator is restored too.
class LastDateGuard {
public:
  LastDateGuard() { std::memcpy(saved_, CDate8::LastDate, sizeof saved_); }
  ~LastDateGuard() { std::memcpy(CDate8::LastDate, saved_, sizeof saved_); }

private:
  char saved_[sizeof CDate8::LastDate];
};

// Eight digits of a calendar date.
std::string Digits8(year_month_day d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return text;
}

// A spread of dates over two centuries, ends of months and leap days included.
std::vector<year_month_day> SampleDates() {
  std::vector<year_month_day> dates;
  // A step of 37 days is two more than five weeks, so the samples run through all seven weekdays
  // while the day of the month keeps shifting.
  for (sys_days d = sys_days{1900y / 1 / 1}; d < sys_days{2100y / 12 / 31}; d += days{37}) dates.emplace_back(d);
  // The years include 1900, which is divisible by 4 but has no leap day, and 2000, which has one.
  for (int y : {1900, 1999, 2000, 2023, 2024, 2099})
    for (unsigned m = 1; m <= 12; ++m) dates.emplace_back(year_month_day_last{year{y}, month_day_last{month{m}}});
  return dates;
}

// Adding months in chrono keeps the day number, which may not exist in the new month: 31 January
// 2024 plus one month is 31 February, not ok, and becomes 29 February.
year_month_day AddMonthsClamped(year_month_day d, int n) {
  year_month_day moved = d + months{n};
  return moved.ok() ? moved : year_month_day{year_month_day_last{moved.year(), month_day_last{moved.month()}}};
}

class DateEntry : public FixedToday {};

TEST_F(DateEntry, TypedDatesWithTodayInMid2025) {
  // A missing year means the current one, so 3/5 is stored as 20250305. Letters after a complete
  // date are ignored, but a further number is refused, as in "01/01/2024 1". Eight bare digits are
  // refused here although SetDate accepts them: typed digits without separators are read as month,
  // day and two-digit year.
  ExpectTable({
      {"", "", true, ""},
      {"", "   ", true, ""},
      {"", "3/5/8", true, "20080305"},
      {"", " 03/05/08 ", true, "20080305"},
      {"", "12-31-24", true, "20241231"},
      {"", "12.31.24", true, "20241231"},
      {"", "12 31 24", true, "20241231"},
      {"", "123124", true, "20241231"},
      {"", "123114", true, "20141231"},
      {"", "3/5", true, "20250305"},
      {"", "3/5/08abc", true, "20080305"},
      {"", "1/1/202", true, "20020101"},
      // Two-digit years: up to ten years ahead in this century, else the last.
      {"", "1/1/35", true, "20350101"},
      {"", "1/1/36", true, "19360101"},
      {"", "12/31/99", true, "19991231"},
      {"", "010100", true, "20000101"},
      // Four-digit years as typed.
      {"", "12/31/1924", true, "19241231"},
      {"", "12/31/2024", true, "20241231"},
      {"", "7/4/2076", true, "20760704"},
      {"", "1/2/1850", false, ""},
      // Leap days by the full year.
      {"", "2/29/01", false, ""},
      {"", "2/29/00", true, "20000229"},
      {"", "2/29/04", true, "20040229"},
      {"", "2/29/1900", false, ""},
      {"", "2/29/2000", true, "20000229"},
      // Ranges and shapes.
      {"", "13/1/24", false, ""},
      {"", "0/1/24", false, ""},
      {"", "1/0/24", false, ""},
      {"", "4/31/24", false, ""},
      {"", "4/30/24", true, "20240430"},
      {"", "1/32/24", false, ""},
      {"", "3/", false, ""},
      {"", "123/5/08", false, ""},
      {"", "20240101", false, ""},
      {"", "01/01/2024 1", false, ""},
  });
}

TEST_F(DateEntry, SpecialEntriesByAllowedLetters) {
  LastDateGuard guard;
  // The rows for S, same and l read the last date, so it must hold a known value first.
  std::strcpy(CDate8::LastDate, "20240102");
  // Case matters for one word: "Transfer" as spelled picks the entry if X is allowed, while
  // "transfer" is taken by its first letter as T for today. "complete" has no such rival and works
  // in lower case.
  ExpectTable({
      {"XCWNO*", "C", true, "Complete"},
      {"XCWNO*", "complete", true, "Complete"},
      {"XCWNO*", "n", true, "N/A"},
      {"XCWNO*", "Old", true, "OldRules"},
      {"XCWNO*", "x", true, "Transfer"},
      {"XCWNO*", "Transfer", true, "Transfer"},
      {"XCWNO*", "transfer", true, "20250615"},
      {"XCWNO*", "W", true, "Waived"},
      {"XCWNO*", "*", true, "********"},
      {"XCWNO*", "********", true, "********"},
      {"XCWNO*", "Q", false, ""},
      {"C", "C", true, "Complete"},
      {"C", "W", false, ""},
      {"C", "X", false, ""},
      {"C", "Transfer", false, ""},
      {"", "C", false, ""},
      {"", "*", false, ""},
      // Always accepted: today and the last date.
      {"", "T", true, "20250615"},
      {"", "today", true, "20250615"},
      {"", "S", true, "20240102"},
      {"", "same", true, "20240102"},
      {"", "l", true, "20240102"},
  });
}

TEST_F(DateEntry, TextStartingWithANulByteIsNoEntry) {
  CDate8 date("XCWNO*");
  // The explicit length 2 keeps the NUL byte and the C in the string. Built from the literal alone
  // it would be empty, and empty text is accepted.
  EXPECT_FALSE(date.Validate(CString("\0C", 2)));
  EXPECT_EQ(date.GetDate().str(), "");
}

TEST_F(DateEntry, BirthDatesNeverInTheFuture) {
  // With pastOnly set, a two-digit year that would fall after today goes back a century: on 15
  // June 2025, 6/15/25 stays in 2025 and 6/16/25 becomes 1925. A year typed in full is kept, even
  // 2030.
  ExpectTable({
                  {"", "6/15/25", true, "20250615"},
                  {"", "6/16/25", true, "19250616"},
                  {"", "1/1/10", true, "20100101"},
                  {"", "3/4/30", true, "19300304"},
                  {"", "12/31/99", true, "19991231"},
                  {"", "1/1/2030", true, "20300101"},
              },
              true);
}

TEST_F(DateEntry, TwoDigitYearsFollowToday) {
  SetToday(2031, 1, 1);
  // The limit is the current year plus ten, here 2041: 41 is read as 2041, and 42 would be eleven
  // years ahead, so it becomes 1942.
  ExpectTable({
      {"", "1/1/41", true, "20410101"},
      {"", "1/1/42", true, "19420101"},
      {"", "6/1/31", true, "20310601"},
  });
  SetToday(2095, 3, 1);
  // The window crosses the century: from 2095 it reaches 2105, so 05 is 2105, while 06 falls back
  // to 2006 and not to 1906.
  ExpectTable({
      {"", "1/1/05", true, "21050101"},
      {"", "1/1/06", true, "20060101"},
  });
}

TEST_F(DateEntry, TodaysDate) {
  EXPECT_EQ(GetTodaysDate(true), "06/15/25");
  EXPECT_EQ(GetTodaysDate(false), "20250615");
  SetToday(1999, 12, 31);
  EXPECT_EQ(GetTodaysDate(true), "12/31/99");
  EXPECT_EQ(GetTodaysDate(false), "19991231");
  // One second before midnight on a leap day, the date must neither roll over nor lose the 29th.
  SetToday(2024, 2, 29, 23, 59, 59);
  EXPECT_EQ(GetTodaysDate(false), "20240229");
}

TEST_F(DateEntry, UnattachedValidationLeavesTheLastDate) {
  LastDateGuard guard;
  std::strcpy(CDate8::LastDate, "20240102");
  CDate8 date;
  // This date was never attached to an edit field. An attached one does write LastDate when its
  // field is left, so code that merely checks text does not disturb what "same date" gives.
  EXPECT_TRUE(date.Validate("3/5/8"));
  EXPECT_STREQ(CDate8::LastDate, "20240102");
}

TEST(DateHeld, SetDateTakesEightDigitsOrEntries) {
  CDate8 date("C");
  date.SetDate("20240305");
  EXPECT_EQ(date.GetDate(), "20240305");
  EXPECT_EQ(date.GetMonth(), 3);
  EXPECT_EQ(date.GetDay(), 5);
  EXPECT_EQ(date.GetYear(true), 2024);
  EXPECT_EQ(date.GetYear(false), 24);
  // Seven digits are neither a date nor an entry, so the date held before is cleared rather than
  // kept, and the year then reads as 0.
  date.SetDate("2024035");
  EXPECT_EQ(date.GetDate(), "");
  EXPECT_EQ(date.GetYear(true), 0);
  date.SetDate("Complete");
  EXPECT_EQ(date.GetDate(), "Complete");
  date.SetDate("20241399");  // stored values are not range-checked
  EXPECT_EQ(date.GetMonth(), 13);
  // The overloads with a text argument read that text and not the held value, which still has
  // month 13 and day 99.
  EXPECT_EQ(date.GetDay("19991231"), 31);
  EXPECT_EQ(date.GetMonth("19991231"), 12);
  EXPECT_EQ(date.GetYear("19991231", false), 99);
}

TEST(DateHeld, CopiesTakeTheDateOnly) {
  CDate8 source("C");
  source.SetDate("20240305");
  CDate8 copy(source);
  EXPECT_EQ(copy.GetDate(), "20240305");
  // The copy has the date but not the letter C from its source, so it refuses that entry.
  // Assignment likewise leaves the target its own letters, which is why W still works below.
  EXPECT_FALSE(copy.Validate("C"));
  CDate8 assigned("XCWNO*");
  assigned = source;
  EXPECT_EQ(assigned.GetDate(), "20240305");
  EXPECT_TRUE(assigned.Validate("W"));
}

TEST(DateDisplay, Formats) {
  CDate8 date;
  // Indexed by the format number: 0 to 4 are the known layouts, and 5, beyond them, gives empty
  // text.
  const char* expected[] = {"03/05/24", "03/05/2024", "Mar 5, 2024", "March 5, 2024", "03/05", ""};
  for (int format = 0; format < 6; ++format) EXPECT_EQ(date.Display("20240305", false, format), expected[format]);
  EXPECT_EQ(date.Display("20001231", false, 3), "December 31, 2000");
  // The second argument chooses what an empty date looks like: the blank mask when true, nothing
  // when false.
  EXPECT_EQ(date.Display("", true, 0), "__/__/__");
  EXPECT_EQ(date.Display("", false, 0), "");
  CDate8 oldRules("O");
  EXPECT_EQ(oldRules.Display(CString("OldRules"), true, 1), "OldRules");
  EXPECT_EQ(date.Display(CString("OldRules"), true, 1), "__/__/__");  // not an entry this date takes
  EXPECT_EQ(date.Display(CString("20240305")), "03/05/24");
}

TEST_F(DateEntry, FormatShowsValidEntriesAndKeepsOthers) {
  CDate8 date("C");
  EXPECT_EQ(date.Format("3/5/8"), "03/05/08");
  EXPECT_EQ(date.Format("c"), "Complete");
  // Format returns its argument unchanged when it does not validate, so a wrong entry stays
  // visible for correction. GetDate with a text argument returns empty text in that case.
  EXPECT_EQ(date.Format("w"), "w");
  EXPECT_EQ(date.Format("2/30/24"), "2/30/24");
  EXPECT_EQ(date.Format("t"), "06/15/25");
  EXPECT_EQ(date.GetDate("12/1/24"), "20241201");
  EXPECT_EQ(date.GetDate("12/41/24"), "");
}

TEST(DateCalendar, LeapYearsAndWeekdaysAgreeWithTheCalendar) {
  for (int y = 1800; y <= 2400; ++y) EXPECT_EQ(CDate8::LeapYear(y), year{y}.is_leap()) << y;
  CDate8 date;
  for (year_month_day d : SampleDates()) {
    date.SetDate(Digits8(d).c_str());
    // Both sides number the days from Sunday as 0. A null name buffer is allowed when the number
    // alone is wanted.
    EXPECT_EQ(date.DayOfWeek(nullptr, false), static_cast<int>(weekday{sys_days{d}}.c_encoding())) << Digits8(d);
  }
  char name[16];
  date.SetDate("20240305");
  // The flag picks the short name, "Tue", or the full one; the 16 bytes hold the longest,
  // Wednesday, with its terminator.
  EXPECT_EQ(date.DayOfWeek(name, true), 2);
  EXPECT_STREQ(name, "Tue");
  date.SetDate("19000101");
  EXPECT_EQ(date.DayOfWeek(name, false), 1);
  EXPECT_STREQ(name, "Monday");
}

TEST(DateArithmetic, AddTimeAgreesWithTheCalendar) {
  CDate8 date;
  int step = 0;
  for (year_month_day d : SampleDates()) {
    // Different strides vary the two amounts independently, 0 to 29 months and 0 to 399 days, so
    // year ends and leap days are crossed in many combinations.
    int addMonths = step % 30, addDays = (step * 7) % 400;
    ++step;
    // The order matters: months are added first and cut to the end of the month, then the days are
    // counted from there.
    year_month_day expected{sys_days{AddMonthsClamped(d, addMonths)} + days{addDays}};
    EXPECT_EQ(date.AddTime(Digits8(d).c_str(), addMonths, addDays).str(), Digits8(expected))
        << Digits8(d) << " + " << addMonths << " months " << addDays << " days";
  }
  EXPECT_EQ(date.AddTime("20240131", 1, 0), "20240229");
  EXPECT_EQ(date.AddTime("20231231", 0, 1), "20240101");
  EXPECT_EQ(date.AddTime("", 1, 1), "");
}

// Days cut off at the end of a shorter month count towards the days to go.
TEST(DateArithmetic, SubtractTimeAgreesWithTheCalendar) {
  CDate8 date;
  int step = 0;
  for (year_month_day d : SampleDates()) {
    int backMonths = step % 30, backDays = (step * 11) % 400;
    ++step;
    year_month_day moved = d - months{backMonths};
    int cut = 0;
    if (!moved.ok()) {
      year_month_day last{year_month_day_last{moved.year(), month_day_last{moved.month()}}};
      // For 31 March 2023 less one month, chrono gives 31 February; the last day is the 28th, so 3
      // days were cut. Of 5 days to go back 2 remain, which ends on 26 February.
      cut = static_cast<int>(static_cast<unsigned>(moved.day()) - static_cast<unsigned>(last.day()));
      moved = last;
    }
    // The floor at 0 keeps a cut larger than the days asked for from moving the date forward
    // again.
    year_month_day expected{sys_days{moved} - days{std::max(backDays - cut, 0)}};
    EXPECT_EQ(date.SubtractTime(Digits8(d).c_str(), backMonths, backDays).str(), Digits8(expected))
        << Digits8(d) << " - " << backMonths << " months " << backDays << " days";
  }
  EXPECT_EQ(date.SubtractTime("20240331", 1, 0), "20240229");
  EXPECT_EQ(date.SubtractTime("20230331", 1, 5), "20230226");
  EXPECT_EQ(date.SubtractTime("20240101", 0, 1), "20231231");
}

TEST(DateArithmetic, MeasuresAgreeWithTheCalendar) {
  std::vector<year_month_day> dates = SampleDates();
  CDate8 date;
  for (size_t i = 0; i + 5 < dates.size(); i += 3) {
    // The partner index jumps about the list, so the second date may lie before the first and
    // negative spans are covered too.
    year_month_day from = dates[i], to = dates[(i * 7 + 5) % dates.size()];
    std::string a = Digits8(from), b = Digits8(to);
    int span = static_cast<int>((sys_days{to} - sys_days{from}).count());
    EXPECT_EQ(date.ComputeDays(a.c_str(), b.c_str()), span) << a << " " << b;
    // Measuring overwrites the held date: ComputeDays leaves the second argument in it and
    // ComputeMonths, below, the first. Callers that need their own date must keep it elsewhere.
    EXPECT_EQ(date.GetDate().str(), b);
    EXPECT_EQ(date.ComputeWeeks(a.c_str(), b.c_str()), span / 7);
    // Each try counts from the original day and not from the previous result, so a start on the
    // 31st is not worn down to the 28th. If the second date is the earlier one, the count stays 0.
    int whole = 0;
    while (sys_days{AddMonthsClamped(from, whole + 1)} <= sys_days{to}) ++whole;
    EXPECT_EQ(date.ComputeMonths(a.c_str(), b.c_str()), whole) << a << " " << b;
    EXPECT_EQ(date.GetDate().str(), a);
    EXPECT_EQ(date.ComputeYears(a.c_str(), b.c_str()), whole / 12);
    CDate8 first, second;
    first.SetDate(a.c_str());
    second.SetDate(b.c_str());
    EXPECT_EQ(second - first, span);
  }
}

TEST(DateArithmetic, AgesAndMeasuresOfNonDates) {
  CDate8 date;
  EXPECT_EQ(date.ComputeYears("20100615", "20250615"), 15);
  EXPECT_EQ(date.ComputeYears("20100615", "20250614"), 14);
  EXPECT_EQ(date.ComputeYears("20100531", "20250530"), 14);
  EXPECT_EQ(date.ComputeYears("20100131", "20250228"), 15);
  EXPECT_EQ(date.ComputeMonths("20240301", "20230501"), 0);
  // Special entries, empty text and text that is too short measure as 0, so a result of 0 does not
  // prove that two dates are equal.
  EXPECT_EQ(date.ComputeDays("Complete", "20240101"), 0);
  EXPECT_EQ(date.ComputeDays("20240101", ""), 0);
  EXPECT_EQ(date.ComputeMonths("2024", "20250101"), 0);
}

TEST(DateArithmetic, StepsAndDifferences) {
  CDate8 date, other("C");
  date.SetDate("20231231");
  ++date;
  EXPECT_EQ(date.GetDate(), "20240101");
  --date;
  --date;
  EXPECT_EQ(date.GetDate(), "20231230");
  // Two days lead from 30 December to 1 January and 59 more to 29 February. Going back 366 days
  // then crosses that leap day and lands on 28 February 2023.
  date += 61;
  EXPECT_EQ(date.GetDate(), "20240229");
  date -= 366;
  EXPECT_EQ(date.GetDate(), "20230228");
  other.SetDate("20230301");
  EXPECT_EQ(other - date, 1);
  EXPECT_EQ(date - other, -1);
  other.SetDate("Complete");
  // A special entry has no next day, so stepping leaves it as it is, and a difference with it is
  // 0.
  ++other;
  EXPECT_EQ(other.GetDate(), "Complete");
  EXPECT_EQ(other - date, 0);
}

TEST(DateArithmetic, NextMonthKeepsTheWeekday) {
  CDate8 date;
  for (sys_days d = sys_days{2020y / 1 / 1}; d < sys_days{2026y / 1 / 1}; d += days{1}) {
    year_month_day held{d};
    // Numbers the weekday within its month: days 1 to 7 give 1, days 29 to 31 give 5.
    unsigned week = (static_cast<unsigned>(held.day()) + 6) / 7;
    year_month next = year_month{held.year(), held.month()} + months{1};
    year_month_weekday nth{next.year(), next.month(), weekday{d}[week]};
    // If the next month has no fifth such weekday, five weeks are added instead: Friday 31 January
    // 2020 goes to 6 March. With the flag true the result is the last such weekday of the next
    // month, 28 February.
    year_month_day expected = nth.ok() ? year_month_day{sys_days{nth}} : year_month_day{d + days{35}};
    EXPECT_EQ(date.FindNextMonth(Digits8(held).c_str(), false).str(), Digits8(expected)) << Digits8(held);
    if (static_cast<unsigned>(held.day()) > 28) {
      year_month_day lastOne{sys_days{year_month_weekday_last{next.year(), next.month(), weekday_last{weekday{d}}}}};
      EXPECT_EQ(date.FindNextMonth(Digits8(held).c_str(), true).str(), Digits8(lastOne)) << Digits8(held);
    }
  }
  EXPECT_EQ(date.FindNextMonth("", false), "");
}

TEST(DateCompare, TextOrderAndSpecialEntries) {
  auto held = [](const char* value) {
    CDate8 d("XCWNO*");
    d.SetDate(value);
    return d;
  };
  CDate8 early = held("20240101"), late = held("20240102"), complete = held("Complete"), mask = held("********");
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(early <= late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(late >= early);
  EXPECT_FALSE(early > late);
  EXPECT_TRUE(early <= held("20240101"));
  for (const CDate8* d : {&early, &complete}) {
    // "Complete" is ordered neither before nor after a date. Even against itself <= and >= are
    // false, though == is true, so these operators do not give a full ordering for sorting.
    EXPECT_FALSE(complete < *d);
    EXPECT_FALSE(complete <= *d);
    EXPECT_FALSE(*d > complete);
    EXPECT_FALSE(*d >= complete);
  }
  // The mask is compared as text, and '*' comes before the digits in ASCII, so it counts as
  // earlier than a date.
  EXPECT_TRUE(mask < early);
  EXPECT_TRUE(complete == held("Complete"));
  EXPECT_FALSE(early == late);
}

}  // namespace
