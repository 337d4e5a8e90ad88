// The record operations the conversion steps call: index insertion, the
// family index and list, leadership history, partial badges, categories and
// the reset records.
#include <cstring>
#include <functional>
#include <string>

#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/converter/models/kestrane/kestrane_fixture.h"

namespace {

// Runs the operations on the shared Kestrane record objects and checks what they return, what they
// leave in the records and which message boxes they raise. The records are globals that the base
// fixture resets before each test, and a test that runs several cases on one object resets it
// again in between. Where a box is expected, its answer is queued before the call and the box is
// then compared as a pair of text and caption. The name and activity indexes hand out positions
// from 1, which Order turns into record numbers from 0.
class KestraneOperations : public KestraneTest {};

using Pair = std::pair<std::string, std::string>;

// The names at positions 1..Count of an index, "Last/First".
template <class Index>
std::vector<std::string> Names(const Index& index) {
  std::vector<std::string> names;
  for (int k = 1; k <= index.Count; ++k) {
    // The name arrays go by record number, so a position has to pass through Order first.
    const int n = index.Order[k];
    names.push_back(std::string(index.LastName[n]) + "/" + index.FirstName[n]);
  }
  return names;
}

// Add returns the position the name was given, or 0 when nothing was inserted. Each case starts
// from an index that holds only Smith/Anna.
TEST_F(KestraneOperations, IndexInsertionByNameWithoutRegardToCase) {
  struct CASE {
    const char* Last;
    const char* First;
    bool Ask;
    int Answer;  // 0 no question expected
    int Position;
    std::vector<std::string> After;
  };
  // A name equal to one already there goes in ahead of it: after IDYES, SMITH/ANNA takes position
  // 1 and Smith/Anna moves to 2. IDNO leaves the index as it was. With Ask false the same
  // duplicate goes in without a question.
  const CASE cases[] = {
      // The last name is padded to 19 characters before the first name.
      {"Smith", "Ann", false, 0, 1, {"Smith/Ann", "Smith/Anna"}},
      {"Smithers", "A", false, 0, 2, {"Smith/Anna", "Smithers/A"}},
      {"SMITH", "ANNA", true, IDNO, 0, {"Smith/Anna"}},
      {"SMITH", "ANNA", true, IDYES, 1, {"SMITH/ANNA", "Smith/Anna"}},
      {"smith", "anna", false, 0, 1, {"smith/anna", "Smith/Anna"}},
      {"Adams", "Zed", true, 0, 1, {"Adams/Zed", "Smith/Anna"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::string(c.Last) + ", " + c.First);
    ScoutIndexKE.Reset();
    ASSERT_EQ(ScoutIndexKE.Add("Smith", "Anna", true), 1);
    // Counted after the first Add, so that the checks below see only the boxes of the call under
    // test.
    const size_t boxes = RecordedMessageBoxes().size();
    if (c.Answer) QueueMessageBoxAnswer(c.Answer);
    EXPECT_EQ(ScoutIndexKE.Add(c.Last, c.First, c.Ask), c.Position);
    EXPECT_EQ(Names(ScoutIndexKE), c.After);
    if (c.Answer) {
      ASSERT_EQ(RecordedMessageBoxes().size(), boxes + 1);
      // Both asking cases pass the name in capitals, so this caption does not show whether Add
      // changes the case.
      EXPECT_EQ(MessageBoxPairs().back(), Pair("Duplicate Name in Scout File - Save anyway?", "SMITH, ANNA"));
    } else {
      EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
    }
  }
}

TEST_F(KestraneOperations, IndexesTakeFreeOrGivenRecordNumbersUpToTheirCapacity) {
  struct CASE {
    const char* Name;
    // Brings the four index objects under one signature. The lambdas pass false for the duplicate
    // question, which leaves the full message as the box to expect.
    std::function<int(const char*, const char*, int)> Add;
    int Capacity;
    const char* Full;
  };
  const CASE cases[] = {
      {"adults", [](const char* l, const char* f, int r) { return AdultIndexKE.Add(l, f, false, r); }, 250,
       "The maximum number of adults has already been reached."},
      {"contacts", [](const char* l, const char* f, int r) { return POCIndexKE.Add(l, f, false, r); }, 200,
       "The maximum number of POCs has already been reached."},
      {"counselors", [](const char* l, const char* f, int r) { return MBCIndexKE.Add(l, f, false, r); }, 200,
       "The maximum number of MBCs has already been reached."},
      // Last, so that its index is looked at below.
      {"scouts", [](const char* l, const char* f, int r) { return ScoutIndexKE.Add(l, f, false, r); }, 250,
       "The maximum number of scouts has already been reached."},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetRecordsKE();
    // Record 7 given, then the free ones: 7 is not handed out twice.
    EXPECT_EQ(c.Add("M", "Given", 7), 1);
    // The given record counts towards the capacity, so 249 more fill an index of 250. "M" sorts
    // before every "N" name and the zero-padded numbers sort in counting order, which puts name i
    // at position i + 1.
    for (int i = 1; i < c.Capacity; ++i) {
      char last[8];
      std::snprintf(last, sizeof last, "N%04d", i);
      ASSERT_EQ(c.Add(last, "", -1), i + 1);
    }
    QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(c.Add("Z", "Late", -1), 0);
    EXPECT_EQ(MessageBoxPairs().back(), Pair(c.Full, "Info"));
  }
  // Every record number is used once.
  std::vector<int> used(250, 0);
  // With 250 entries over 250 slots, a count of 1 in each slot means that Order holds 0 to 249
  // without a gap or a repeat.
  for (int k = 1; k <= 250; ++k) ++used[static_cast<size_t>(ScoutIndexKE.Order[k])];
  EXPECT_EQ(std::count(used.begin(), used.end(), 1), 250);
  EXPECT_STREQ(ScoutIndexKE.LastName[7], "M");
  ScoutIndexKE.CurrentPosition = 1;
  EXPECT_EQ(ScoutIndexKE.CurRec(), 7);
  // Position 252 lies beyond the 250 entries, and CurRec answers -1 instead of a record number.
  ScoutIndexKE.CurrentPosition = 252;
  EXPECT_EQ(ScoutIndexKE.CurRec(), -1);
}

// Add stores no field: the caller fills the record at the new position.
int AddActivity(const char* date, const char* type) {
  const int position = ActivityKE.Add(date, type);
  // A refused entry has no record, so nothing may be copied.
  if (position <= 0) return position;
  // CurRec goes by CurrentPosition, so this must be set before the fields are stored; otherwise
  // they would land in another entry's record.
  ActivityKE.CurrentPosition = position;
  CopyText(ActivityKE.Date[ActivityKE.CurRec()], date);
  CopyText(ActivityKE.Type[ActivityKE.CurRec()], type);
  return position;
}

TEST_F(KestraneOperations, ActivitiesSortByDateThenTypeWithCaseCounting) {
  ASSERT_EQ(AddActivity("20050301", "Hiking"), 1);
  EXPECT_EQ(AddActivity("20050301", "Camping"), 1);
  EXPECT_EQ(AddActivity("20050301", "camping"), 3);
  EXPECT_EQ(AddActivity("20050101", "Meeting"), 1);
  EXPECT_EQ(ActivityKE.Count, 4);
  // Records are numbered as they were added: Hiking 0, Camping 1, camping 2, Meeting 3. The
  // earlier date puts 3 first; within 20050301 capitals sort before small letters, which gives 1,
  // 0, 2.
  EXPECT_EQ(ActivityKE.Order[1], 3);
  EXPECT_EQ(ActivityKE.Order[2], 1);
  EXPECT_EQ(ActivityKE.Order[3], 0);
  EXPECT_EQ(ActivityKE.Order[4], 2);
  // The position after the last entry already names the next free record.
  EXPECT_EQ(ActivityKE.Order[5], 4);

  ActivityKE.Reset();
  // Setting Count alone is enough to make the index look full without adding a thousand records.
  ActivityKE.Count = 1000;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(ActivityKE.Add("20050101", "Hiking"), 0);
  EXPECT_EQ(MessageBoxPairs().back(), Pair("The maximum number of activities has already been reached.", "Info"));
}

TEST_F(KestraneOperations, FamilyIndexAndScoutList) {
  ParentIndexKE.InUse[0] = 1;
  EXPECT_EQ(ParentIndexKE.Add(), 1);
  // The second call gets 2 because the first marked record 1 as used. Here the result is a record
  // number, for which 0 is valid, so failure is -1 and not 0 as in the name indexes.
  EXPECT_EQ(ParentIndexKE.Add(), 2);
  for (int& used : ParentIndexKE.InUse) used = 1;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(ParentIndexKE.Add(), -1);
  EXPECT_EQ(MessageBoxPairs().back(), Pair("Error in parent file.  Cannot save data.", "Parent File"));

  for (int s = 0; s < 10; ++s) EXPECT_TRUE(ParentDataKE.AddScout(20 + s));
  // A scout already listed counts as success even though all ten places are taken; only a new one
  // is turned away.
  EXPECT_TRUE(ParentDataKE.AddScout(25));  // listed already
  EXPECT_FALSE(ParentDataKE.AddScout(40));
  EXPECT_EQ(ParentDataKE.ScoutCount, 10);
  EXPECT_EQ(ParentDataKE.Scouts[9], 29);
  ParentDataKE.ClearScouts();
  EXPECT_EQ(ParentDataKE.ScoutCount, 0);
  EXPECT_EQ(ParentDataKE.Scouts[0], -1);
}

void FillHistory() {
  for (int i = 0; i < 15; ++i) {
    char start[9];
    // Gives starts from 20010101 to 20150101, eight characters and the terminator. The value i
    // goes in with each date, so the test can tell whether both move together.
    std::snprintf(start, sizeof start, "20%02d0101", i + 1);
    ScoutDataKE.AddLeadership(1, i, start, "", false);
  }
}

TEST_F(KestraneOperations, SixteenthPositionDropsTheOldestOnlyWhenNotOlder) {
  // AddLeadership is given a position number and stores the name found under it in the user list,
  // so the names must be there first.
  CopyText(UserListKE.ScoutPosition[1], "Patrol Leader");
  CopyText(UserListKE.ScoutPosition[3], "Scribe");
  struct CASE {
    const char* Start;
    bool Added;
  };
  // The oldest entry starts on 20010101. A start of 20200101 pushes it out, while 20000101 would
  // itself be the oldest and is left out.
  const CASE cases[] = {{"20200101", true}, {"20000101", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.Start);
    ScoutDataKE.Reset();
    FillHistory();
    // Oldest first.
    ASSERT_STREQ(ScoutDataKE.LeaderStart[0], "20010101");
    ASSERT_STREQ(ScoutDataKE.LeaderStart[14], "20150101");
    // Copies only the base record, which is also the part that memcmp looks at below.
    const SCOUT_DATA_KE before = ScoutDataKE;
    QueueMessageBoxAnswer(IDOK);
    ScoutDataKE.AddLeadership(3, 1, c.Start, "20210101", true);
    // The box comes in both cases, also when the new position is then not added.
    EXPECT_EQ(MessageBoxPairs().back(),
              Pair("Leadership History is full. Deleting oldest position to make room for new one.", "Info"));
    if (c.Added) {
      EXPECT_STREQ(ScoutDataKE.LeaderStart[0], "20020101");
      EXPECT_STREQ(ScoutDataKE.LeaderStart[14], "20200101");
      EXPECT_STREQ(ScoutDataKE.LeaderPosition[14], "Scribe");
      EXPECT_STREQ(ScoutDataKE.LeaderEnd[14], "20210101");
      EXPECT_EQ(ScoutDataKE.LeaderValue[14], 1);
      // The entry of 2002 was filled with value 1, so its value has moved to the front along with
      // its date.
      EXPECT_EQ(ScoutDataKE.LeaderValue[0], 1);
    } else {
      EXPECT_EQ(std::memcmp(&before, static_cast<SCOUT_DATA_KE*>(&ScoutDataKE), sizeof before), 0);
    }
  }
  // A history with room sorts the new entry in, empty entries last.
  ScoutDataKE.Reset();
  ScoutDataKE.AddLeadership(1, 0, "20050101", "", false);
  ScoutDataKE.AddLeadership(3, 1, "20030101", "", false);
  EXPECT_STREQ(ScoutDataKE.LeaderPosition[0], "Scribe");
  EXPECT_STREQ(ScoutDataKE.LeaderPosition[1], "Patrol Leader");
  EXPECT_STREQ(ScoutDataKE.LeaderPosition[2], "");
}

TEST_F(KestraneOperations, PartialBadgeIsFoundInItsOwnSlot) {
  // The badge number is what the search goes by; the other arrays are read at the index where it
  // was found, here 3. Requirement 49 is the last of the fifty flags.
  AdvancementKE.PartialBadge[3] = 42;
  AdvancementKE.PartialReqs[3][49] = 1;
  CopyText(AdvancementKE.PartialStart[3], "20040101");
  CopyText(AdvancementKE.PartialEnd[3], "20040202");
  CopyText(AdvancementKE.PartialCounselor[3], "Jones");
  int32_t flags[50] = {};
  CString start, end, counselor;
  EXPECT_TRUE(AdvancementKE.GetPartialBadge(42, flags, &start, &end, &counselor));
  EXPECT_EQ(flags[49], 1);
  EXPECT_EQ(start, CString("20040101"));
  EXPECT_EQ(end, CString("20040202"));
  EXPECT_EQ(counselor, CString("Jones"));
  // Without a flag array nothing is copied.
  CString untouched("x");
  EXPECT_TRUE(AdvancementKE.GetPartialBadge(42, nullptr, &untouched));
  EXPECT_EQ(untouched, CString("x"));
  EXPECT_FALSE(AdvancementKE.GetPartialBadge(0, flags));
  EXPECT_FALSE(AdvancementKE.GetPartialBadge(41, flags));
}

TEST_F(KestraneOperations, CategoriesAndPositionsAreCleared) {
  ActivityTotalsKE.ScoutTotals[5][4] = 3;
  ActivityTotalsKE.AdultTotals[249][4] = 2;
  ActivityTotalsKE.ScoutTotals[5][3] = 9;
  // Naming a category also clears its totals for scouts and adults, so old counts do not pass to
  // the new type. Category 3 keeps its 9.
  ActivityTotalsKE.SetType(4, "Biking");
  EXPECT_STREQ(ActivityTotalsKE.TypeName[4], "Biking");
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[5][4], 0);
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[249][4], 0);
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[5][3], 9);
  const ACTIVITY_TOTALS_KE before = ActivityTotalsKE;
  ActivityTotalsKE.SetType(-1, "None");
  ActivityTotalsKE.SetType(15, "None");
  EXPECT_EQ(std::memcmp(&before, static_cast<ACTIVITY_TOTALS_KE*>(&ActivityTotalsKE), sizeof before), 0);

  AdultDataKE.Positions.PositionCode[2] = 7;
  CopyText(AdultDataKE.Positions.PositionName[3], "Scoutmaster");
  AdultDataKE.Positions.PositionPatrol[1] = 3;
  // Clearing means going back to the defaults and not to zero bytes, hence the comparison with a
  // newly built object.
  AdultDataKE.ClearPositions();
  CAdultDataKE reset;
  EXPECT_EQ(std::memcmp(static_cast<ADULT_DATA_KE*>(&reset), static_cast<ADULT_DATA_KE*>(&AdultDataKE),
                        sizeof(ADULT_DATA_KE)),
            0);
  // 24 is the patrol named "Unassigned" in the unit's defaults; a zero here would point to patrol
  // 0.
  EXPECT_EQ(AdultDataKE.Positions.PositionPatrol[0], 24);
}

TEST_F(KestraneOperations, ResetRecordsHoldTheirDefaults) {
  EXPECT_EQ(ActivityKE.Count, 0);
  EXPECT_EQ(ActivityKE.CurrentPosition, 1);
  // An empty index has Order[k] = k - 1, so position 1000 leads to record 999.
  EXPECT_EQ(ActivityKE.Order[1], 0);
  EXPECT_EQ(ActivityKE.Order[1000], 999);
  EXPECT_STREQ(ActivityTotalsKE.TypeName[3], "Meeting");
  EXPECT_STREQ(ActivityTotalsKE.TypeName[4], "");
  EXPECT_EQ(POCIndexKE.Order[200], 199);
  EXPECT_EQ(MBCIndexKE.Carried8812, 1);
  EXPECT_EQ(POCIndexKE.Carried8812, 0);
  EXPECT_NE(ProfileKE.IsMaster, 0);
  EXPECT_STREQ(ProfileListKE.ProfileName[0], "Master System");
  for (int open : ProfileListKE.SatelliteOpen) EXPECT_EQ(open, 0);
  EXPECT_EQ(ParentDataKE.Relative2.Relation, 2);
  EXPECT_EQ(ParentDataKE.Relative2.Sex, 1);
  EXPECT_EQ(ParentDataKE.Relative3.Relation, 11);
  EXPECT_EQ(ParentDataKE.Relative3.Guardian, 0);
  // Links use -1 for none, since 0 is a valid record number.
  EXPECT_EQ(ParentDataKE.Relative2.MBCLink, -1);
  EXPECT_EQ(ScoutDataKE.FamilyRecord, -1);
  EXPECT_EQ(AdvancementKE.RankRules[2], 2);
  EXPECT_EQ(UnitInfoKE.Patrol[249], 24);
  EXPECT_STREQ(UnitInfoKE.PatrolName[24], "Unassigned");
  EXPECT_EQ(UnitInfoKE.ReportOptions[6], 4);
  EXPECT_EQ(RecharterInfoKE.BoysLifeFee, 1080);
  EXPECT_EQ(AdultOAKE.Kind, 1);
  EXPECT_EQ(ScoutOAKE.Kind, 0);
}

}  // namespace
