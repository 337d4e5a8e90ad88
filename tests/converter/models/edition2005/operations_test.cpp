// The record operations the conversion steps call on 2005 records.
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/sorting.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "program/records/record_lists.h"
#include "program/records/record_text.h"
#include "tests/converter/models/edition2005/edition2005_fixture.h"

namespace {

CString ScoutPosition(int code) { return code == 3 ? "Patrol Leader" : "Scribe"; }
CString AdultPosition(int code) { return code == 7 ? "Scoutmaster" : "Committee"; }
// The asterisk belongs to the name: the refusal message for badge 42 must show "Cooking*"
// unchanged as its caption.
CString BadgeName(int badge) { return badge == 42 ? "Cooking*" : "Other"; }
CString BadgeRequirements(int) { return "1a,1b,2,3"; }
CString BadgeYear(int) { return "2004"; }
// Course texts that sort otherwise than their codes.
CString CourseText(const CString& code, bool) { return code == "A9" ? "Zoology   (A9)" : "Basic   (" + code + ")"; }

class Edition2005Operations : public Edition2005Test {
 protected:
  // The lookups are replaced after the base SetUp has run, so nothing done there can overwrite
  // them. The record operations then get names, requirement lists and course texts from the
  // functions above and not from the real lists.
  void SetUp() override {
    Edition2005Test::SetUp();
    Lists05.ScoutPositionName = ScoutPosition;
    Lists05.AdultPositionName = AdultPosition;
    Lists05.MeritBadgeName = BadgeName;
    Lists05.RequirementList = BadgeRequirements;
    Lists05.RequirementYear = BadgeYear;
    Lists05.TrainingName = CourseText;
  }

  // A history of 15 positions started in 2001 to 2015.
  static void FillScoutHistory() {
    // The newest start goes in first: i = 0 gives "20150101" and i = 14 gives "20010101". The
    // second argument is i, which ends up in LeaderValue.
    for (int i = 0; i < 15; ++i) ScoutData05.AddLeadership(1, i, "20" + Two(15 - i) + "0101", "", false);
  }
  // Pads to two digits so that the dates keep eight characters and sort as text: 5 becomes "05",
  // and the caller builds "20050101". Meant for 0 to 99.
  static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
};

TEST_F(Edition2005Operations, SixteenthPositionReplacesTheOldestOnlyWhenNewer) {
  struct CASE {
    const char* Start;
    bool Added;
  };
  // The oldest of the fifteen rows starts on 20010101. A start in 2020 is newer and takes a place;
  // a start in 2000 is older than all fifteen and is dropped.
  const CASE cases[] = {{"20200101", true}, {"20000101", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.Start);
    ScoutData05.Reset();
    FillScoutHistory();
    // The rest of the case needs the oldest position in the last row, because that is the row that
    // gives way.
    ASSERT_STREQ(ScoutData05.LeaderStart[14], "20010101");
    // The answer has to be queued before the call that shows the box.
    QueueMessageBoxAnswer(IDOK);
    ScoutData05.AddLeadership(3, 1, c.Start, "20210101", true);
    // The pair is text first, caption second. The message appears in both cases, even when the new
    // position is then not taken in.
    EXPECT_EQ(MessageBoxPairs().back(),
              std::make_pair(std::string("Leadership History is full. Deleting oldest position to make room for new one."),
                             std::string("Info")));
    // The history runs from newest to oldest, so the 2020 start lands in row 0 with its name and
    // value, 2001 drops out, and 2002 moves into row 14.
    if (c.Added) {
      EXPECT_STREQ(ScoutData05.LeaderStart[0], "20200101");
      EXPECT_STREQ(ScoutData05.LeaderPosition[0], "Patrol Leader");
      EXPECT_EQ(ScoutData05.LeaderValue[0], 1);
      EXPECT_STREQ(ScoutData05.LeaderStart[14], "20020101");
    } else {
      // Both ends are unchanged: 2015 still leads and 2001 is still last.
      EXPECT_STREQ(ScoutData05.LeaderStart[0], "20150101");
      EXPECT_STREQ(ScoutData05.LeaderStart[14], "20010101");
    }
  }
  // Without the prompt a full history says nothing.
  const size_t boxes = RecordedMessageBoxes().size();
  AdultData05.Reset();
  // Starts rise from 2001 to 2016, so each add goes to the front. The sixteenth pushes 2001 out,
  // which leaves 2016 in row 0 and 2002 in row 14. The last argument, false, suppresses the
  // message.
  for (int i = 0; i < 16; ++i) AdultData05.AddLeadership(7, "20" + Two(i + 1) + "0101", "", false);
  EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
  EXPECT_STREQ(AdultData05.LeaderPosition[0], "Scoutmaster");
  EXPECT_STREQ(AdultData05.LeaderStart[0], "20160101");
  EXPECT_STREQ(AdultData05.LeaderStart[14], "20020101");
}

TEST_F(Edition2005Operations, PartialBadges) {
  // The entries are treated as done or not done: the 7 at index 3 is stored as 1, as the check of
  // PartialReqs further down shows.
  int requirements[50] = {};
  requirements[0] = 1;
  requirements[3] = 7;

  // An earned badge is refused and leaves the record as it was.
  Advancement05.EarnedBadge[10] = 42;
  // Advancement05 is copied as its plain record type, and the later comparison casts to the same
  // type, so just the record's own bytes are compared.
  const ADVANCEMENT05 before = Advancement05;
  QueueMessageBoxAnswer(IDOK);
  // In these calls 0 means refused, 1 means a badge newly entered, and -1 means a badge already in
  // the list was changed.
  EXPECT_EQ(Advancement05.SetPartialBadge(42, requirements, "20050101", "20050201", "Jones", false), 0);
  EXPECT_EQ(MessageBoxPairs().back(),
            std::make_pair(std::string("Scout has already completed this Merit Badge."), std::string("Cooking*")));
  // The same refusal with the last argument true, the merging form, is silent: the number of
  // recorded boxes must not grow.
  const size_t boxes = RecordedMessageBoxes().size();
  EXPECT_EQ(Advancement05.SetPartialBadge(42, requirements, "", "", "", true), 0);
  EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
  EXPECT_EQ(std::memcmp(&before, static_cast<ADVANCEMENT05*>(&Advancement05), sizeof before), 0);
  // Zero marks a free slot. It must therefore be refused as a badge number, and a search for it
  // must not report a free slot as a find.
  EXPECT_EQ(Advancement05.SetPartialBadge(0, requirements, "", "", "", false), 0);
  EXPECT_EQ(Advancement05.FindPartialBadge(0), -1);

  // A new badge takes the lowest free slot, whatever an earlier badge left
  // in it, with the definitions' requirement list and year.
  Advancement05.PartialBadge[0] = 17;
  // Slot 1 is free because its badge number is 0, yet it still holds a requirement and a
  // counselor. Taking the slot has to clear both, or the new badge would inherit them.
  Advancement05.PartialReqs[1][9] = 1;
  CopyText(Advancement05.PartialCounselor[1], "Left behind");
  EXPECT_EQ(Advancement05.SetPartialBadge(55, requirements, "20050301", "20050401", "", true), 1);
  EXPECT_EQ(Advancement05.FindPartialBadge(55), 1);
  EXPECT_STREQ(Advancement05.PartialReqList[1], "1a,1b,2,3");
  EXPECT_STREQ(Advancement05.PartialYear[1], "2004");
  EXPECT_STREQ(Advancement05.PartialCounselor[1], "");
  EXPECT_EQ(std::vector<int>(Advancement05.PartialReqs[1], Advancement05.PartialReqs[1] + 10),
            (std::vector<int>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));

  // Merged: the earlier start, the later progress, the requirements of both,
  // the counselor only when given; an empty date never replaces one.
  int more[50] = {};
  // Requirement 1 is new to the badge, which already has 0 and 3, so the merged flags begin 1, 1,
  // 0, 1.
  more[1] = 1;
  // Start 20050201 is earlier than the stored 20050301 and replaces it; progress 20050315 is
  // earlier than the stored 20050401 and does not. The second merge passes empty texts, which must
  // leave both dates and the counselor alone.
  EXPECT_EQ(Advancement05.SetPartialBadge(55, more, "20050201", "20050315", "Smith", true), -1);
  EXPECT_EQ(Advancement05.SetPartialBadge(55, more, "", "", "", true), -1);
  EXPECT_STREQ(Advancement05.PartialStart[1], "20050201");
  EXPECT_STREQ(Advancement05.PartialEnd[1], "20050401");
  EXPECT_STREQ(Advancement05.PartialCounselor[1], "Smith");
  EXPECT_EQ(std::vector<int>(Advancement05.PartialReqs[1], Advancement05.PartialReqs[1] + 4),
            (std::vector<int>{1, 1, 0, 1}));
  // Replaced without merge.
  EXPECT_EQ(Advancement05.SetPartialBadge(55, more, "20060101", "", "", false), -1);
  // Without merging, empty values count too: the progress date is emptied, and requirement 0 goes
  // because the passed array has just index 1 set.
  EXPECT_STREQ(Advancement05.PartialStart[1], "20060101");
  EXPECT_STREQ(Advancement05.PartialEnd[1], "");
  EXPECT_EQ(Advancement05.PartialReqs[1][0], 0);

  // No free slot left.
  for (int s = 0; s < 15; ++s)
    if (!Advancement05.PartialBadge[s]) Advancement05.PartialBadge[s] = 100 + s;
  // The free slots were filled with 100 plus their index, so 99 is not among them and the refusal
  // can come from nothing but the lack of room.
  EXPECT_EQ(Advancement05.SetPartialBadge(99, requirements, "", "", "", false), 0);
  EXPECT_EQ(Advancement05.FindPartialBadge(99), -1);
}

TEST_F(Edition2005Operations, AwardsAndTrainingStaySortedUntilFull) {
  EXPECT_TRUE(Advancement05.AddAward("World Conservation", "20040101", 0));
  // The odd capitals matter: the scout's list recognizes this award without regard to case and
  // stores flag 1 although 0 was passed. The adult's list, further down, keeps the 0 for the same
  // award.
  EXPECT_TRUE(Advancement05.AddAward("aRRow of LIGHT", "20030101", 0));
  EXPECT_TRUE(Advancement05.AddAward("Religious Emblem", "20050101", 0));
  EXPECT_STREQ(Advancement05.AwardName[0], "aRRow of LIGHT");
  EXPECT_EQ(Advancement05.AwardFlag[0], 1);
  EXPECT_STREQ(Advancement05.AwardName[1], "Religious Emblem");
  EXPECT_EQ(Advancement05.AwardFlag[1], 0);
  EXPECT_STREQ(Advancement05.AwardName[2], "World Conservation");

  EXPECT_TRUE(Advancement05.AddTraining("Swim", "20040101"));
  EXPECT_TRUE(Advancement05.AddTraining("First Aid", "20030101"));
  // A second "Swim" is a further entry, not a replacement. Among equal names the later date comes
  // first, so 2005 stands in row 1 and 2004 in row 2.
  EXPECT_TRUE(Advancement05.AddTraining("Swim", "20050101"));
  EXPECT_STREQ(Advancement05.TrainingName[0], "First Aid");
  EXPECT_STREQ(Advancement05.TrainingDate[1], "20050101");
  EXPECT_STREQ(Advancement05.TrainingDate[2], "20040101");

  // Flag 3 has to travel with its award: the next add sorts before it and moves it from row 0 to
  // row 1.
  EXPECT_TRUE(AdultData05.AddAward("Silver Beaver", "20010101", 3));
  EXPECT_TRUE(AdultData05.AddAward("Arrow of Light", "20020101", 0));
  EXPECT_STREQ(AdultData05.AwardName[0], "Arrow of Light");
  EXPECT_EQ(AdultData05.AwardFlag[0], 0);
  EXPECT_EQ(AdultData05.AwardFlag[1], 3);

  // The adult's courses sort by their course text, not their code.
  EXPECT_TRUE(AdultData05.AddTraining("A9", "20010101"));
  EXPECT_TRUE(AdultData05.AddTraining("Z1", "20020101"));
  EXPECT_STREQ(AdultData05.TrainingCode[0], "Z1");
  EXPECT_STREQ(AdultData05.TrainingCode[1], "A9");
  EXPECT_STREQ(AdultData05.TrainingDate[1], "20010101");

  // Three awards are in already, so 3 to 99 fill the list to exactly 100 rows and the next add
  // must be refused. The adult's training holds two entries, hence the start at 2 below.
  for (int i = 3; i < 100; ++i) ASSERT_TRUE(Advancement05.AddAward("Award " + std::to_string(i), "", 0));
  EXPECT_FALSE(Advancement05.AddAward("One too many", "", 0));
  for (int i = 2; i < 100; ++i) ASSERT_TRUE(AdultData05.AddTraining("C" + std::to_string(i), ""));
  EXPECT_FALSE(AdultData05.AddTraining("X", ""));
}

// Each add must leave the adult's and the scout's lists exactly as sorting
// the whole list after putting the entry into the last row leaves them: ties,
// names equal but for case, empty names, rows out of order and stray bytes in
// free rows.
TEST_F(Edition2005Operations, AddsLeaveTheListsAsAWholeSortDoes) {
  struct ROW {
    int at;  // -1: added; otherwise written straight into this row first
    const char* name;
    const char* date;
  };
  const struct {
    const char* what;
    // Rows are applied in order and the lists compared after each add. A name serves as award
    // name, adult course code and scout training name at once. As a course code, "A9" gets the
    // "Zoology" text while "a9" gets "Basic", because CourseText compares exactly; the two
    // therefore sort far apart there but count as near equals among the awards.
    std::vector<ROW> rows;
  } cases[] = {
      {"in order",
       {{-1, "Silver Beaver", "20010101"}, {-1, "Arrow of Light", "20020101"}, {-1, "A9", "20030101"},
        {-1, "arrow of light", "20020101"}, {-1, "Arrow of Light", "20020101"}, {-1, "Arrow of Light", "20040101"},
        {-1, "Basket", ""}, {-1, "A9", "20030101"}, {-1, "a9", "20030101"}, {-1, "Zed", "20050101"}}},
      {"one name, several dates",
       {{-1, "Bob", "20010101"}, {-1, "Bob", "20030101"}, {-1, "bob", "20020101"}, {-1, "Al", ""},
        {-1, "BOB", ""}, {-1, "Bob", "20040101"}}},
      {"an empty name added", {{-1, "Bob", "20010101"}, {-1, "", "20020101"}, {-1, "Al", "20030101"}}},
      {"a stray date in a free row", {{40, "", "20010101"}, {-1, "Bob", "20020101"}, {-1, "Al", "20030101"}}},
      {"rows out of order", {{0, "Zed", "20010101"}, {1, "Able", "20020101"}, {-1, "Moe", "20030101"}}},
      {"a free row first", {{1, "Bob", "20010101"}, {-1, "Al", "20020101"}, {-1, "Cy", "20030101"}}},
  };
  // Names are the sort key; dates and flags are moved along with them. The order of equal names
  // thus depends on how the sort treats ties, which the add has to reproduce.
  auto sortAwards = [](ADULT_DATA05& a) {
    BubbleSort(StringAscendingCompact, LIST_ENTRIES05, a.AwardName, sizeof a.AwardName[0], a.AwardDate,
               sizeof a.AwardDate[0], a.AwardFlag, sizeof a.AwardFlag[0]);
  };
  auto sortTraining = [](ADULT_DATA05& a) {
    // The adult's courses are sorted by text, so a temporary key column is built. An empty code
    // must get an empty key; CourseText would turn it into "Basic   ()" and sort a free row among
    // the courses. Equal texts are ordered by date, latest first, and the code is carried along.
    char keys[LIST_ENTRIES05][64];
    for (int i = 0; i < LIST_ENTRIES05; ++i)
      CopyText(keys[i], a.TrainingCode[i][0] ? CourseText(a.TrainingCode[i], true) : CString());
    MultipleSort(LIST_ENTRIES05, keys, sizeof keys[0], StringAscendingCompact, a.TrainingDate,
                 sizeof a.TrainingDate[0], StringDescending, a.TrainingCode, sizeof a.TrainingCode[0], nullptr);
  };
  // The expected entry is put into this row before sorting, so the row has to be free at that
  // moment.
  const int last = LIST_ENTRIES05 - 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AdultData05.Reset();
    Advancement05.Reset();
    // The copies are taken after the resets, so the real and the expected records begin with the
    // same bytes.
    ADULT_DATA05 expected = AdultData05;
    ADVANCEMENT05 expectedScout = Advancement05;
    int flag = 0;
    for (const ROW& row : c.rows) {
      SCOPED_TRACE(std::string(row.name) + " " + row.date);
      // A placed row is written into the real and the expected records alike, without sorting or
      // comparing. That way the lists can be out of order, or have a gap, before the next add.
      if (row.at >= 0) {
        // The cast gives both pointers one type, which the braced list needs, since AdultData05 is
        // not itself of type ADULT_DATA05.
        for (ADULT_DATA05* a : {static_cast<ADULT_DATA05*>(&AdultData05), &expected}) {
          CopyText(a->AwardName[row.at], row.name);
          CopyText(a->AwardDate[row.at], row.date);
          CopyText(a->TrainingCode[row.at], row.name);
          CopyText(a->TrainingDate[row.at], row.date);
        }
        for (ADVANCEMENT05* a : {static_cast<ADVANCEMENT05*>(&Advancement05), &expectedScout}) {
          CopyText(a->AwardName[row.at], row.name);
          CopyText(a->AwardDate[row.at], row.date);
          CopyText(a->TrainingName[row.at], row.name);
          CopyText(a->TrainingDate[row.at], row.date);
        }
        continue;
      }
      // A different flag for each add makes otherwise equal rows distinguishable: if two awards
      // with the same name and date came out in the wrong order, the byte comparison would show
      // it.
      ++flag;
      ASSERT_TRUE(AdultData05.AddAward(row.name, row.date, flag));
      CopyText(expected.AwardName[last], row.name);
      CopyText(expected.AwardDate[last], row.date);
      expected.AwardFlag[last] = flag;
      sortAwards(expected);
      ASSERT_TRUE(AdultData05.AddTraining(row.name, row.date));
      CopyText(expected.TrainingCode[last], row.name);
      CopyText(expected.TrainingDate[last], row.date);
      sortTraining(expected);
      // The whole record is compared, so leftovers behind a terminator and changes to unrelated
      // fields fail as well.
      ASSERT_EQ(std::memcmp(static_cast<ADULT_DATA05*>(&AdultData05), &expected, sizeof expected), 0);
      ASSERT_TRUE(Advancement05.AddAward(row.name, row.date, flag));
      ASSERT_TRUE(Advancement05.AddTraining(row.name, row.date));
      // The scout's expected lists are built with AddListEntry. The flag needs the special case:
      // "Arrow of Light" as the second add has counter 2 but must be stored with 1.
      AddListEntry(expectedScout.AwardName, expectedScout.AwardDate, expectedScout.AwardFlag, row.name, row.date,
                   SameText(row.name, "Arrow Of Light") ? 1 : flag);
      // Training has no flag column, hence nullptr.
      AddListEntry(expectedScout.TrainingName, expectedScout.TrainingDate, nullptr, row.name, row.date, 0);
      ASSERT_EQ(std::memcmp(static_cast<ADVANCEMENT05*>(&Advancement05), &expectedScout, sizeof expectedScout), 0);
    }
  }
  // Filled to the last row in a scrambled order, each name twice.
  AdultData05.Reset();
  Advancement05.Reset();
  ADULT_DATA05 expected = AdultData05;
  ADVANCEMENT05 expectedScout = Advancement05;
  for (int i = 0; i < last; ++i) {
    // 37 and 50 have no common factor, so the first fifty i give fifty different names and later
    // ones repeat them. A repeat comes 50 steps later, which shifts i % 7 by one, so its date
    // differs: i = 1 gives N37 with 20110101, i = 51 gives N37 with 20120101.
    const std::string name = "N" + std::to_string(i * 37 % 50), date = "20" + std::to_string(10 + i % 7) + "0101";
    ASSERT_TRUE(AdultData05.AddAward(name.c_str(), date.c_str(), i));
    ASSERT_TRUE(AdultData05.AddTraining(name.c_str(), date.c_str()));
    CopyText(expected.AwardName[last], name.c_str());
    CopyText(expected.AwardDate[last], date.c_str());
    expected.AwardFlag[last] = i;
    sortAwards(expected);
    CopyText(expected.TrainingCode[last], name.c_str());
    CopyText(expected.TrainingDate[last], date.c_str());
    sortTraining(expected);
    ASSERT_EQ(std::memcmp(static_cast<ADULT_DATA05*>(&AdultData05), &expected, sizeof expected), 0) << i;
    ASSERT_TRUE(Advancement05.AddAward(name.c_str(), date.c_str(), i));
    ASSERT_TRUE(Advancement05.AddTraining(name.c_str(), date.c_str()));
    // No name here is the special award, so the flag is passed on as it is.
    AddListEntry(expectedScout.AwardName, expectedScout.AwardDate, expectedScout.AwardFlag, name.c_str(),
                 date.c_str(), i);
    AddListEntry(expectedScout.TrainingName, expectedScout.TrainingDate, nullptr, name.c_str(), date.c_str(), 0);
    ASSERT_EQ(std::memcmp(static_cast<ADVANCEMENT05*>(&Advancement05), &expectedScout, sizeof expectedScout), 0)
        << i;
  }
}

TEST_F(Edition2005Operations, ClearPositionsEmptiesTheBlockAndPatrols) {
  // Filling with a non-zero byte makes it visible both which bytes are cleared and which are left.
  std::memset(&AdultData05, 0x33, sizeof(ADULT_DATA05));
  AdultData05.ClearPositions();
  const char* bytes = reinterpret_cast<const char*>(&AdultData05);
  // Offsets 1124 to 1291 must be zero except for the sixteen bytes from 1140 to 1155, which are
  // skipped here; the patrol entries are checked for 24 instead of zero.
  for (size_t i = 1124; i < 1292; ++i)
    if (i < 1140 || i >= 1156) ASSERT_EQ(bytes[i], 0) << i;
  for (int32_t patrol : AdultData05.PositionPatrol) EXPECT_EQ(patrol, 24);
  // The bytes just before and just after the block must keep the fill, so the clearing may not run
  // over either end.
  EXPECT_EQ(bytes[1123], 0x33);
  EXPECT_EQ(bytes[1292], 0x33);
}

TEST_F(Edition2005Operations, EagleHonorRollSortsAndRefusesWhenFull) {
  EXPECT_TRUE(EagleHonorRoll05.Add("Young", "Al", "19990101"));
  EXPECT_TRUE(EagleHonorRoll05.Add("Adams", "Bo", "20010101"));
  // Last name decides, then first name: Adams Al, Adams Bo, Young Al. The dates have no say yet.
  EXPECT_TRUE(EagleHonorRoll05.Add("Adams", "Al", "19980101"));
  EXPECT_EQ(EagleHonorRoll05.Count, 3);
  EXPECT_STREQ(EagleHonorRoll05.FirstName[0], "Al");
  EXPECT_STREQ(EagleHonorRoll05.LastName[1], "Adams");
  EXPECT_STREQ(EagleHonorRoll05.LastName[2], "Young");
  // Setting the switch moves nothing by itself; the next Add sorts by it. By date the order is
  // 1997 Zed, 1998 Adams, 1999 Young, 2001 Adams.
  EagleHonorRoll05.SortByDate = 1;
  EXPECT_TRUE(EagleHonorRoll05.Add("Zed", "Cy", "19970101"));
  EXPECT_STREQ(EagleHonorRoll05.LastName[0], "Zed");
  EXPECT_STREQ(EagleHonorRoll05.LastName[3], "Adams");
  // A wait cursor shown during an add must have been taken back by its end.
  EXPECT_EQ(WaitCursorDepth(), 0);

  EagleHonorRoll05.Reset();
  // Names and count are both set to full, so the roll has neither an empty row nor a count below
  // 1000.
  for (int i = 0; i < 1000; ++i) CopyText(EagleHonorRoll05.LastName[i], "Full");
  EagleHonorRoll05.Count = 1000;
  const EAGLE_HONOR_ROLL05 before = EagleHonorRoll05;
  EXPECT_FALSE(EagleHonorRoll05.Add("Late", "Lee", "20050101"));
  EXPECT_EQ(std::memcmp(&before, static_cast<EAGLE_HONOR_ROLL05*>(&EagleHonorRoll05), sizeof before), 0);
}

TEST_F(Edition2005Operations, NamesAttendanceAndIndexResets) {
  CopyText(AdultIndex05.LastName[4], "Baker");
  CopyText(AdultIndex05.FirstName[4], "Ann");
  // The format is last name, comma, three spaces, first name. An index of -1 gives an empty text.
  EXPECT_EQ(AdultIndex05.GetName(4), CString("Baker,   Ann"));
  EXPECT_EQ(AdultIndex05.GetName(-1), CString());

  ScoutIndex05.Count = 4;
  const int order[] = {7, 2, 9, 5};
  // Positions count from 1, so the record numbers go into Order[1] to Order[4].
  for (int p = 0; p < 4; ++p) ScoutIndex05.Order[p + 1] = order[p];
  Attend05.Scout[7] = 1;
  Attend05.Scout[2] = NOT_COUNTED05;
  Attend05.Scout[9] = -'X';
  Attend05.Scout[100] = 1;  // not in the index
  int attended = 0, counted = 0;
  // The call adds to the counters it is given, so they start at 0 and gather the totals over all
  // four scouts. The one marked NOT_COUNTED05 is why counted ends at 3, not 4.
  for (int scout : order) Attend05.ScoutAttended(scout, &attended, &counted);
  EXPECT_EQ(attended, 2);
  EXPECT_EQ(counted, 3);
  // Both counters may be null when just the answer is wanted.
  EXPECT_FALSE(Attend05.ScoutAttended(250, nullptr, nullptr));
  // Two of the four scouts in the index make 50. Dividing by the three counted ones would give 66,
  // and including record 100, which is outside the index, would give 75.
  EXPECT_EQ(Attend05.ScoutAttendancePercent(), 50);
  ScoutIndex05.Count = 0;
  // An empty index must give 0 and not divide by zero.
  EXPECT_EQ(Attend05.ScoutAttendancePercent(), 0);

  // Reset: current position 1, position k holding record k-1, count 0.
  Activity05.Count = 5;
  Activity05.Reset();
  EXPECT_EQ(Activity05.CurrentPosition, 1);
  EXPECT_EQ(Activity05.Count, 0);
  EXPECT_EQ(Activity05.Order[2000], 1999);
  MBCIndex05.Reset();
  EXPECT_EQ(MBCIndex05.Order[1], 0);
  EXPECT_EQ(MBCIndex05.Order[500], 499);
  // The partial form leaves the other arrays.
  ScoutIndex05.Carried1012[3] = 8;
  ScoutIndex05.CurrentPosition = 6;
  CopyText(ScoutIndex05.Suffix[3], "Jr");
  ScoutIndex05.Reset(true);
  EXPECT_EQ(ScoutIndex05.Carried1012[3], 8);
  EXPECT_EQ(ScoutIndex05.CurrentPosition, 6);
  EXPECT_STREQ(ScoutIndex05.Suffix[3], "Jr");
  // Order[1] held 7 from the attendance check above, so the 0 shows that the partial form does
  // rebuild the order.
  EXPECT_EQ(ScoutIndex05.Order[1], 0);
}

TEST_F(Edition2005Operations, ResetDefaults) {
  // Nothing is changed in this test before the checks, so these are the values the records hold
  // once the fixture's SetUp is done.
  EXPECT_EQ(ScoutData05.FamilyRecord, -1);
  EXPECT_EQ(ScoutData05.Carried344, 1);
  EXPECT_EQ(ParentData05.Relative3.Relation, 11);
  EXPECT_EQ(ParentData05.Relative2.Guardian, 1);
  EXPECT_EQ(ParentData05.Relative3.Guardian, 0);
  EXPECT_EQ(ParentData05.Relative1.MBCLink, -1);
  EXPECT_EQ(ParentData05.RecordNumber, -1);
  EXPECT_EQ(Advancement05.RankRules[2], 2);
  EXPECT_EQ(ActivityTotals05.Category[2], std::string("Serv Proj"));
  EXPECT_EQ(UnitInfo05.Patrol[249], 24);
  EXPECT_STREQ(UnitInfo05.Country, "US");
  // Comparing vectors checks the seven options in one step and prints both sequences when they
  // differ.
  EXPECT_EQ(std::vector<int>(UnitInfo05.ReportOptions, UnitInfo05.ReportOptions + 7),
            (std::vector<int>{1, 1, 3, 4, 1, 3, 4}));
  EXPECT_EQ(RecharterInfo05.BoysLifeFee, 1080);
  EXPECT_EQ(TourPermit05.TourLeader1, -1);
  // Neighbouring rows 8 and 9 differ in the first column, so a default written to the whole column
  // would fail here.
  EXPECT_EQ(DBAccess05.Rights[8][0], 1);
  EXPECT_EQ(DBAccess05.Rights[9][0], 0);
  EXPECT_EQ(DBAccess05.Rights[24][0], 1);
  EXPECT_EQ(DBAccess05.Rights[0][1], 0);
  EXPECT_EQ(DBAccess05.Carried8932[9], -1);
  EXPECT_EQ(AdultOA05.Kind, 1);
  EXPECT_EQ(ScoutFund05.Kind, 0);
}

}  // namespace
