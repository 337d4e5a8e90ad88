// The household addressee of a scout's parents, an adult's training status
// for a position, and when a course runs out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/general/member_blocks.h"

namespace {

// Checks helpers that work on records alone, without a report page: the household names built from
// two parents, the training status and dates of the adult in AdultData, and the expiry of a course
// against UserList and the clock. Most cases stand in tables run by one loop. As the helpers read
// global records, each test resets or refills the ones it relies on before it calls them. Output
// buffers are often filled with junk first, so that text left unwritten is noticed.
FAMILY_PERSON Parent(const char* first, const char* last, const char* email1 = "", const char* email2 = "") {
  FAMILY_PERSON parent{};
  CopyText(parent.Name.First, first);
  CopyText(parent.Name.Nickname, first);
  CopyText(parent.Name.Last, last);
  CopyText(parent.Email1, email1);
  CopyText(parent.Email2, email2);
  return parent;
}

FULL_NAME ScoutName(const char* last) {
  FULL_NAME name{};
  CopyText(name.First, "Joe");
  CopyText(name.Last, last);
  return name;
}

struct ONE_LINE_CASE {
  FAMILY_PERSON p1, p2;
  // On one line this asks for the last names alone, as in "Smith/Jones". With several lines it
  // adds the last name to the first names instead.
  bool lastNames;
  const char* expected;
};

TEST(BuildParentsNameTest, OneLineNamesTheHousehold) {
  Preferences.Reset();
  const FAMILY_PERSON none{};
  // Last names are compared without regard to case: Smith and SMITH share one name, spelled as the
  // first parent has it. A missing parent leaves neither "&" nor "/" behind.
  const ONE_LINE_CASE cases[] = {
      {Parent("John", "Smith"), Parent("Mary", "Smith"), false, "John & Mary Smith"},
      {Parent("John", "Smith"), Parent("Mary", "SMITH"), false, "John & Mary Smith"},
      {Parent("John", "Smith"), Parent("Mary", "Jones"), false, "John Smith & Mary Jones"},
      {Parent("John", "Smith"), none, false, "John Smith"},
      {none, Parent("Mary", "Jones"), false, "Mary Jones"},
      {none, none, false, ""},
      {Parent("John", "Smith"), Parent("Mary", "Smith"), true, "Smith"},
      {Parent("John", "Smith"), Parent("Mary", "Jones"), true, "Smith/Jones"},
      {Parent("John", "Smith"), none, true, "Smith"},
      {none, Parent("Mary", "Jones"), true, "Jones"},
  };
  for (const ONE_LINE_CASE& c : cases) {
    char out[PARENT_LINE_CHARS];
    // The junk makes the case of no parents count: "" is found only if the call writes the end of
    // the string itself.
    std::memset(out, 'x', sizeof out);
    // The sixth argument, true here and false in the next test, asks for one line.
    BuildParentsName(out, c.p1, c.p2, ScoutName("Smith"), c.lastNames, true, false, false);
    EXPECT_STREQ(out, c.expected) << c.p1.Name.Last << "/" << c.p2.Name.Last << " last names " << c.lastNames;
  }
}

// Ends each row with "|", so that an empty row shows: "John Smith||" is a filled row and an empty
// one.
std::string Lines(const char (*out)[PARENT_LINE_CHARS], int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(out[i]) + "|";
  return text;
}

TEST(BuildParentsNameTest, SeveralLinesGiveEachParentALineAndTheirEmails) {
  Preferences.Reset();
  const FAMILY_PERSON none{};
  // The rows are not cleared between the calls, so an empty row expected below must have been
  // emptied by the call just made.
  char out[6][PARENT_LINE_CHARS];
  // Everyone a Smith: first names only.
  BuildParentsName(out[0], Parent("John", "Smith"), Parent("Mary", "Smith"), ScoutName("Smith"), false, false, false,
                   false);
  // Without the last name, the blank that would stand before it stays at the end of the row.
  EXPECT_EQ(Lines(out, 2), "John |Mary |");
  // With the last names asked for, or a parent of another name, every line has it.
  BuildParentsName(out[0], Parent("John", "Smith"), Parent("Mary", "Smith"), ScoutName("Smith"), true, false, false,
                   false);
  EXPECT_EQ(Lines(out, 2), "John Smith|Mary Smith|");
  BuildParentsName(out[0], Parent("John", "Smith", "john@example.org"),
                   Parent("Mary", "Jones", "mary@example.org", "mj@example.org"), ScoutName("Smith"), false, false,
                   true, false);
  // A parent can take three rows, a name and two e-mails, so six hold the largest household.
  // John's missing second address leaves no gap: Mary moves up to the third row, and the spare row
  // at the end is empty.
  EXPECT_EQ(Lines(out, 6),
            "John Smith|   john@example.org|Mary Jones|   mary@example.org|   mj@example.org||");
  // No second parent: one line, unless always.
  BuildParentsName(out[0], Parent("John", "Smith"), none, ScoutName("Smith"), false, false, false, false);
  EXPECT_EQ(Lines(out, 2), "John Smith||");
  BuildParentsName(out[0], Parent("John", "Smith"), none, ScoutName("Smith"), false, false, false, true);
  // With the last argument true, the missing parent's row holds one blank instead of nothing.
  EXPECT_EQ(Lines(out, 2), "John Smith| |");
}

struct TRAINING_CASE {
  int unitKind;
  const char* position;
  std::initializer_list<const char*> courses;
  const char* status;
  const char* dates;  // the four date slots, "|" after each
};

TEST(PositionTrainingTest, StatusAndDatesFollowTheUnitKindAndPosition) {
  // For SM, the first three slots date A01, S11 and S24, and the fourth is "N/A". S11 with SFS
  // gives "P" and dates the second slot only. Positions must match in case, so "sm" gets the
  // status "N/A", while the courses "a01" and "p21" still count. Kind 5 gives an empty status and
  // no dates.
  const TRAINING_CASE cases[] = {
      {0, "SM", {"A01", "S11", "S24"}, "T", "01/02/20|01/02/20|01/02/20|N/A|"},
      {0, "SA", {"S21"}, "T*", "|||N/A|"},
      {0, "SM", {"S11", "SFS"}, "P", "|01/02/20||N/A|"},
      {0, "SM", {"SFS"}, "F", "|||N/A|"},
      {0, "SM", {}, "", "|||N/A|"},
      {0, "CC", {"A01", "S10"}, "T", "01/02/20|N/A|N/A|01/02/20|"},
      {0, "MC", {"S10"}, "P", "|N/A|N/A|01/02/20|"},
      {0, "CR", {"D72"}, "T", "||||"},
      {0, "CR", {"A01"}, "", "01/02/20||||"},
      {0, "sm", {"A01", "S11", "S24"}, "N/A", "01/02/20|01/02/20|01/02/20||"},
      {1, "VC", {"A01", "S11", "V21"}, "T", "01/02/20|01/02/20|01/02/20||"},
      {1, "VA", {"V20"}, "T*", "||||"},
      {1, "CC", {"A01", "S10"}, "T", "01/02/20|N/A||01/02/20|"},
      {2, "XX", {"L01"}, "T", "||||"},
      {2, "EA", {"E21"}, "T*", "||||"},
      {2, "EA", {"A01"}, "", "||||"},
      {3, "NL", {"a01", "p21"}, "T", "01/02/20|01/02/20|||"},
      {4, "SK", {"P20"}, "T*", "||||"},
      {3, "NL", {"PFS"}, "F", "||||"},
      {3, "CR", {"D72"}, "T", "||||"},
      {5, "SM", {"A01"}, "", "||||"},
  };
  for (const TRAINING_CASE& c : cases) {
    AdultData.Reset();
    int entry = 0;
    for (const char* code : c.courses) {
      CopyText(AdultData.TrainingCode[entry], code);
      CopyText(AdultData.TrainingDate[entry++], "20200102");
    }
    // The call gets a pointer to the first row alone and steps on by itself, so the row width of
    // 12 has to agree with the function's.
    char dates[6][12];
    std::memset(dates, 'x', sizeof dates);
    EXPECT_EQ(std::string(GetPositionTrainingStatus(c.unitKind, c.position, dates[0]).GetString()), c.status)
        << c.unitKind << " " << c.position;
    std::string shown;
    for (int slot = 0; slot < 4; ++slot) shown += std::string(dates[slot]) + "|";
    EXPECT_EQ(shown, c.dates) << c.unitKind << " " << c.position;
    // The status asked for without dates must agree with the one that comes with them.
    EXPECT_EQ(std::string(AdultTrainingStatus(c.unitKind, c.position).GetString()), c.status);
  }
}

TEST(PositionTrainingTest, ALaterEntryOfTheSameCourseGivesTheDate) {
  AdultData.Reset();
  CopyText(AdultData.TrainingCode[0], "A01");
  CopyText(AdultData.TrainingDate[0], "20190101");
  // Entries 1 to 4 stay empty, so the search may not stop at the first gap, and the other case
  // still names the same course.
  CopyText(AdultData.TrainingCode[5], "a01");
  CopyText(AdultData.TrainingDate[5], "20210303");
  char dates[6][12];
  GetPositionTrainingStatus(0, "SM", dates[0]);
  EXPECT_STREQ(dates[0], "03/03/21");
}

TEST(TrainingExpiredTest, ACourseRunsOutOneDayPastItsYears) {
  // Expiry is counted from the current day, so the clock is held at noon on June 1, 2024.
  SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
  // Clears the table so that only the two courses set below are defined and "ZZZ" is unknown.
  std::memset(UserList.TrainingCode, 0, sizeof UserList.TrainingCode);
  CopyText(UserList.TrainingCode[0], "YPT");
  UserList.TrainingYears[0] = 2;
  CopyText(UserList.TrainingCode[1], "A01");
  UserList.TrainingYears[1] = 0;
  EXPECT_FALSE(TrainingExpired("YPT", "20220601"));  // exactly two years
  // Two years from May 31, 2022 ended on May 31, 2024, one day before the clock's date.
  EXPECT_TRUE(TrainingExpired("YPT", "20220531"));
  EXPECT_TRUE(TrainingExpired("ypt", "20100101"));
  EXPECT_FALSE(TrainingExpired("A01", "20000101"));  // never runs out
  EXPECT_FALSE(TrainingExpired("ZZZ", "20000101"));  // not a defined course
  // A missing date, like a missing course code below, does not count as expired.
  EXPECT_FALSE(TrainingExpired("YPT", ""));
  EXPECT_FALSE(TrainingExpired("", "20000101"));
  // The clock is shared by the whole program, so it is released for the tests that follow.
  ClearTestClock();
}

}  // namespace
