// Activity records: the table built from its layout, date/time/type order
// with slots kept for life, attendance values, categories, and the totals
// derived from a small troop's attendance files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/time_functions.h"
#include "program/records/activity.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Checks the activity table and the totals worked out from it, both in memory and in the files
// written. The first fixture empties the shared records and adds activities; the second lays
// attendance records beside them, so that a recount can combine the two and write a totals file,
// which the tests read at fixed offsets. An activity keeps its slot while its position in Order
// moves, and the slot also picks its attendance record.
constexpr size_t kTableBytes = 482044;
// One activity's attendance is 750 four-byte values: elements 0 to 249 belong to scouts, 250 to
// 749 to adults.
constexpr size_t kAttendBytes = 3000;
constexpr size_t kTotalsBytes = 100992;

class ActivityTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    Activity.Reset();
    Attend.Reset();
    ActivityTotals.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    UserList.Reset();
  }

  // Adds an activity and fills its slot as the activity dialog does.
  static int AddActivity(const char* date, const char* start, const char* type, int amount = 0, int credit = 0,
                         int summer = 0, int cabin = 0) {
    // Add answers a position in Order, counted from 1, and not a slot; the fields belong in the
    // slot that Order holds at that position.
    const int position = Activity.Add(date, start, type);
    EXPECT_GT(position, 0);
    const int slot = Activity.Order[position];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.StartTime[slot], start);
    CopyText(Activity.Type[slot], type);
    Activity.Amount[slot] = amount;
    Activity.Credit[slot] = credit;
    Activity.SummerCamp[slot] = summer;
    Activity.CabinCamp[slot] = cabin;
    return slot;
  }

  // The slots in use, in sorted order. Order's element 0 is skipped because positions start at 1.
  static std::vector<int> Slots() {
    return std::vector<int>(Activity.Order + 1, Activity.Order + 1 + Activity.Count);
  }
};

TEST_F(ActivityTest, ReadsATableBuiltFromTheLayout) {
  RecordImage image(kTableBytes);
  // Order starts at 464008 with four bytes a position, so position 1 holds slot 5 and position 2
  // holds slot 2.
  image.Int(0, 2).Int(464004, 2).Int(464008 + 4, 5).Int(464008 + 8, 2);
  // Each offset is the array's start plus the slot times the entry's width. For slot 5 a 10-byte
  // Level lies at 4 + 50, a 9-byte Date at 40004 + 45 and a 30-byte Location at 118004 + 150.
  image.Text(4 + 50, "Troop").Text(20004 + 50, "Camping").Text(40004 + 45, "20240315");
  image.Text(118004 + 150, "Lake Ridge").Text(178004 + 175, "Bring boots");
  image.Text(368004 + 50, "7:00 PM").Text(388004 + 50, "9:30 AM");
  image.Int(408004 + 20, 20).Int(416004 + 20, 1).Int(424004 + 20, 1).Int(432004 + 20, 0);
  image.Int(440004 + 20, 1).Int(448004 + 20, 1).Int(456004 + 20, 67);
  ASSERT_TRUE(WriteBytes(Path(active, "Activity.qv4"), image.bytes()));

  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.CurRec(), 2);
  EXPECT_EQ(Activity.GetIndex(5), 1);
  EXPECT_STREQ(Activity.Level[5], "Troop");
  EXPECT_STREQ(Activity.Type[5], "Camping");
  EXPECT_STREQ(Activity.Date[5], "20240315");
  EXPECT_STREQ(Activity.Location[5], "Lake Ridge");
  EXPECT_STREQ(Activity.Remarks[5], "Bring boots");
  EXPECT_EQ(Activity.GetTimes(5), CString("7:00p-9:30a"));
  EXPECT_EQ(Activity.Amount[5], 20);
  // The file holds 1 for each of these flags, so the sum is 4 only if all of them were read from
  // their own places.
  EXPECT_EQ(Activity.OnCalendar[5] + Activity.CabinCamp[5] + Activity.Credit[5] + Activity.Backpacking[5], 4);
  EXPECT_EQ(Activity.AttendancePercent[5], 67);
  EXPECT_EQ(GetActivityLength(5), 3);  // two nights
}

TEST_F(ActivityTest, ResetTableIsWrittenWithEverySlotFree) {
  ASSERT_TRUE(Activity.Create());
  RecordImage image(kTableBytes);
  image.Int(0, 1);
  // Order lists the free slots too: position k starts with slot k - 1, so a fresh table hands out
  // slots 0, 1, 2 and so on.
  for (int k = 1; k <= 2000; ++k)
    image.Int(464008 + 4 * k, k - 1);
  EXPECT_EQ(ReadBytes(Path(active, "Activity.qv4")), image.bytes());
}

TEST_F(ActivityTest, KeepsDateTimeAndTypeOrder) {
  const int evening = AddActivity("20240310", "7:00 PM", "Meeting");
  const int morning = AddActivity("20240310", "9:00 AM", "Meeting");
  const int earlier = AddActivity("20240301", "8:00 PM", "Hiking");
  const int midnight = AddActivity("20240310", "12:15 AM", "Meeting");
  const int same = AddActivity("20240310", "7:00 PM", "meeting");
  const int camping = AddActivity("20240310", "7:00 PM", "Camping");
  // 12:15 AM sorts as 0015, ahead of 9:00 AM. The three at 7:00 PM go by type without regard to
  // case, and "meeting", added later, lands before the "Meeting" it equals.
  EXPECT_EQ(Slots(), (std::vector<int>{earlier, midnight, morning, camping, same, evening}));
  EXPECT_EQ(Activity.KeyOf(evening), CString("202403101900Meeting"));
}

TEST_F(ActivityTest, RemovedSlotIsReusedAndItsFieldsCleared) {
  const int first = AddActivity("20240101", "", "Meeting", 15);
  const int second = AddActivity("20240201", "", "Meeting");
  const int third = AddActivity("20240301", "", "Meeting");
  Activity.AttendancePercent[first] = 40;
  CopyText(Activity.Location[first], "Hall");
  EXPECT_EQ(Activity.Remove(1, false), first);
  EXPECT_EQ(Slots(), (std::vector<int>{second, third}));
  // The freed slot moves to the first position behind the two still in use, which is where the
  // next Add takes its slot from.
  EXPECT_EQ(Activity.Order[3], first);
  EXPECT_STREQ(Activity.Date[first], "");
  EXPECT_STREQ(Activity.Location[first], "");
  EXPECT_EQ(Activity.Amount[first], 0);
  // With false the attendance percentage outlives the removal; the same call with true below
  // clears it.
  EXPECT_EQ(Activity.AttendancePercent[first], 40);
  // The earliest date puts the reused slot at position 1, so the next removal hits it again.
  EXPECT_EQ(AddActivity("20231201", "", "Meeting"), first);
  EXPECT_EQ(Activity.Remove(1, true), first);
  EXPECT_EQ(Activity.AttendancePercent[first], 0);
  // Two activities are left, so position 3 is past the end and nothing is removed.
  EXPECT_EQ(Activity.Remove(3, true), -1);
}

TEST_F(ActivityTest, RefusesTheActivityBeyondTwoThousand) {
  // Setting Count alone makes the table look full without adding 2000 activities.
  Activity.Count = 2000;
  QueueMessageBoxAnswer(IDOK);
  // 0 can mean refusal because real positions start at 1.
  EXPECT_EQ(Activity.Add("20240101", "", "Meeting"), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("The maximum number of activities has already been reached."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));
  EXPECT_EQ(Activity.Count, 2000);
}

TEST_F(ActivityTest, TimesAsListsShowThem) {
  struct {
    const char* start;
    const char* end;
    const char* shown;
  } cases[] = {{"", "9:00 PM", ""},
               {"7:00 AM", "", "7:00a"},
               {"7:00 PM", "9:00 PM", "7:00p-9:00p"},
               {"11:30 AM", "1:00 PM", "11:30a-1:00p"}};
  // GetTimes takes a slot, so slot 9 can be used without being added. An end without a start shows
  // nothing.
  for (const auto& c : cases) {
    CopyText(Activity.StartTime[9], c.start);
    CopyText(Activity.EndTime[9], c.end);
    EXPECT_EQ(Activity.GetTimes(9), CString(c.shown)) << c.start << "-" << c.end;
  }
}

TEST_F(ActivityTest, MilitaryTimes) {
  struct {
    const char* typed;
    const char* military;
  } cases[] = {{"7:30 PM", "1930"}, {"12:15 AM", "0015"}, {"12:15 PM", "1215"}, {"7:30", "0730"},
               {"12:00 PM", "1200"}, {"12:00 AM", "0000"}, {"", "0000"},        {"7:30 pm", "0730"}};
  // Only capital "PM" adds twelve hours, so "7:30 pm" stays 0730. 12 AM turns into hour 00, 12 PM
  // stays 12, and an empty time gives 0000.
  for (const auto& c : cases)
    EXPECT_EQ(GetMilitaryTime(c.typed), CString(c.military)) << c.typed;
}

TEST_F(ActivityTest, AttendanceValuesCountAsPresentAndCounted) {
  ScoutIndex.Add("Able", "A", "", "", false, -1);
  ScoutIndex.Add("Baker", "B", "", "", false, -1);
  ScoutIndex.Add("Cole", "C", "", "", false, -1);
  Attend.Value[0] = 15;
  Attend.Value[1] = -'*';
  Attend.Value[2] = -'0';
  Attend.Value[3] = -'X';  // not in the index
  // Adult 4 is element 254, behind the 250 scouts.
  Attend.Value[250 + 4] = -'X';
  int attended = 0, counted = 0;
  for (int scout = 0; scout < 4; ++scout)
    Attend.ScoutAttended(scout, &attended, &counted);
  EXPECT_EQ(attended, 3);
  EXPECT_EQ(counted, 3);
  // The counters may be null when only the yes or no is wanted.
  EXPECT_FALSE(Attend.ScoutAttended(1, nullptr, nullptr));
  EXPECT_TRUE(Attend.AdultAttended(4, nullptr, nullptr));
  EXPECT_FALSE(Attend.AdultAttended(3, nullptr, nullptr));
  // Adults run from 0 to 499, so 500 would lie just past the record's end and has to be refused.
  EXPECT_FALSE(Attend.AdultAttended(500, nullptr, nullptr));
  // Able and Cole make two of the three scouts in the index, 66.7 rounded to 67; the mark of slot
  // 3 must not enter into it.
  EXPECT_EQ(Attend.ScoutAttendancePercent(), 67);
}

TEST_F(ActivityTest, CategoriesKeepOrClearTheirPriorTotals) {
  EXPECT_STREQ(ActivityTotals.Category[2], "Serv Proj");
  EXPECT_EQ(ActivityTotals.FindCategory("Hiking"), 1);
  // FindCategory heeds case, while RenameCategory below finds its category without it.
  EXPECT_EQ(ActivityTotals.FindCategory("hiking"), -1);
  ActivityTotals.ScoutPrior[3][1] = 25;
  ActivityTotals.AdultPrior[7][1] = 5;
  ActivityTotals.ScoutPrior[3][0] = 9;

  // A name that differs only in case is still the same category, so its prior totals stay.
  ActivityTotals.SetCategory(1, "HIKING");
  EXPECT_EQ(ActivityTotals.ScoutPrior[3][1], 25);
  ActivityTotals.RenameCategory("hiking", "Trail");
  EXPECT_STREQ(ActivityTotals.Category[1], "Trail");
  EXPECT_EQ(ActivityTotals.AdultPrior[7][1], 5);
  // A different name makes a new category: the prior totals in its column go for scouts and adults
  // alike, and the other columns stay.
  ActivityTotals.SetCategory(1, "Biking");
  EXPECT_EQ(ActivityTotals.ScoutPrior[3][1], 0);
  EXPECT_EQ(ActivityTotals.AdultPrior[7][1], 0);
  EXPECT_EQ(ActivityTotals.ScoutPrior[3][0], 9);
  ActivityTotals.SetCategory(-1, "Nothing");

  // Removal needs the exact name, so this call changes nothing.
  ActivityTotals.RemoveCategory("camping");
  EXPECT_STREQ(ActivityTotals.Category[0], "Camping");
  ActivityTotals.RemoveCategory("Camping");
  EXPECT_STREQ(ActivityTotals.Category[0], "");
  EXPECT_EQ(ActivityTotals.ScoutPrior[3][0], 0);
}

// A small troop: four scouts of different ranks, one adult, six activities
// added out of date order, attendance files written from the layout.
class TotalsTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    AddScout("Able", 0, "");
    AddScout("Baker", 4, "20240201");
    AddScout("Cole", 3, "20231101");
    AddScout("Dunn", 1, "20231001");
    AdultIndex.Add("Lee", "Kim", "", "", false, -1);

    // The freshly reset table gives these six activities slots 0 to 5, which are also their
    // indexes in attend_.
    const int camp = AddActivity("20240110", "", "Camping", 20, 1, 0, 1);
    const int service = AddActivity("20240115", "", "Serv Proj", 30, 1);
    const int service2 = AddActivity("20240301", "", "Serv Proj", 30, 1);
    const int service3 = AddActivity("20240302", "", "Serv Proj", 30, 1);
    const int summer = AddActivity("20240701", "", "Camping", 60, 1, 1);
    const int hike = AddActivity("20240115", "", "Hiking", 50);
    attend_.assign(6, RecordImage(kAttendBytes));
    // A positive mark is the amount credited to that person, and -'X' stands for the activity's
    // whole Amount: here Able gets 20 and Baker 10.
    Mark(camp, 0, -'X').Mark(camp, 1, 10).Mark(camp, 2, -'*').Mark(camp, 3, -'0').Mark(camp, 7, 20);
    Mark(camp, 250, -'X');
    Mark(service, 0, -'X').Mark(service, 1, 40).Mark(service, 2, 30);
    Mark(service2, 0, 30).Mark(service2, 1, 30);
    Mark(service3, 0, 30).Mark(service3, 1, -'X');
    Mark(summer, 0, 60).Mark(summer, 1, 60).Mark(summer, 250, -'X');
    Mark(hike, 0, 50).Mark(hike, 3, -'*');
    WriteAttendance();
  }

  static void AddScout(const char* last, int rank, const char* rankDate) {
    const int slot = ScoutIndex.Order[ScoutIndex.Add(last, "X", "", "", false, -1)];
    ScoutIndex.Rank[slot] = rank;
    CopyText(ScoutIndex.RankDate[slot], rankDate);
  }
  // Changes only the record in memory and returns the fixture for chaining; WriteAttendance has to
  // follow before a recount can see the mark.
  TotalsTest& Mark(int slot, int element, int value) {
    attend_[slot].Int(4 * element, value);
    return *this;
  }
  // Records are joined in slot order without gaps, so slot n starts at n * 3000.
  void WriteAttendance() {
    std::string file;
    for (const RecordImage& record : attend_)
      file += record.bytes();
    ASSERT_TRUE(WriteBytes(Path(active, "Attend.qv4"), file));
  }
  // Reads the totals back from disk; the size check comes first because the offsets used on the
  // result rely on it.
  RecordImage Written() {
    RecordImage totals(kTotalsBytes);
    totals.bytes() = ReadBytes(Path(active, "ActivityTotals.qv4"));
    EXPECT_EQ(totals.bytes().size(), kTotalsBytes);
    return totals;
  }
  static std::string Text(const RecordImage& image, size_t offset) { return image.bytes().c_str() + offset; }

  std::vector<RecordImage> attend_;
};

TEST_F(TotalsTest, DerivesTotalsAndDatesInDateOrder) {
  // Prior figures must survive the recount without being added in: camping below is 20 + 60 = 80,
  // not 135.
  ActivityTotals.ScoutPrior[0][0] = 55;
  ActivityTotals.PriorCabinNights[0] = 3;
  // Stale derived totals, one for a scout slot and one for an adult slot outside the index; both
  // must be 0 afterwards.
  ActivityTotals.HikingTotal[7] = 99;
  ActivityTotals.AdultSummerCamps[3] = 4;
  RecalcActivityTotals(nullptr);
  const RecordImage t = Written();
  auto at = [&](size_t base, int scout) { return t.IntAt(base + 4 * scout); };

  // Able, no rank: every credited activity counts toward Second Class.
  EXPECT_EQ(at(82000, 0), 80);  // camping
  EXPECT_EQ(at(74000, 0), 20);  // cabin nights
  EXPECT_EQ(at(73000, 0), 60);  // summer-camp nights
  EXPECT_EQ(at(78000, 0), 1);   // summer camps
  EXPECT_EQ(at(81000, 0), 50);  // hiking
  EXPECT_EQ(at(83000, 0), 90);  // service
  EXPECT_EQ(at(75000, 0), 90);  // toward the next rank
  // The camp, three services and summer camp carry credit; the hike does not.
  EXPECT_EQ(at(76000, 0), 5);   // credited activities
  EXPECT_EQ(at(77000, 0), 2);   // credited campouts
  EXPECT_EQ(Text(t, 88740 + 0 * 9), "20240115");
  // July 1 brings both the fifth credited activity and the second credited campout.
  EXPECT_EQ(Text(t, 84240 + 0 * 9), "20240701");
  EXPECT_EQ(Text(t, 86490 + 0 * 9), "");
  EXPECT_EQ(t.IntAt(0), 55);
  EXPECT_EQ(t.IntAt(72000), 3);

  // Baker, First Class since February: only later service counts toward Star.
  EXPECT_EQ(at(82000, 1), 70);
  EXPECT_EQ(at(83000, 1), 100);
  // The 40 of January 15 is before his rank date, which leaves 30 + 30. The date below is March 2,
  // when the sum reaches 60.
  EXPECT_EQ(at(75000, 1), 60);
  EXPECT_EQ(Text(t, 88740 + 1 * 9), "20240302");
  EXPECT_EQ(at(76000, 1), 5);
  EXPECT_EQ(Text(t, 84240 + 1 * 9), "");

  // Cole, Second Class: service only in the total; "*" is not counted.
  EXPECT_EQ(at(83000, 2), 30);
  EXPECT_EQ(at(75000, 2), 0);
  EXPECT_EQ(at(82000, 2), 0);
  EXPECT_EQ(at(76000, 2), 1);
  EXPECT_EQ(Text(t, 88740 + 2 * 9), "");

  // Dunn: "0" is present and adds nothing; slot 7 is not in the index.
  EXPECT_EQ(at(76000, 3), 1);
  EXPECT_EQ(at(77000, 3), 0);
  EXPECT_EQ(at(82000, 3), 0);
  EXPECT_EQ(at(81000, 7), 0);

  // Adults count only summer camps.
  EXPECT_EQ(at(79000, 0), 1);
  EXPECT_EQ(at(79000, 3), 0);
  EXPECT_STREQ(t.bytes().c_str() + 84000, "Camping");
}

TEST_F(TotalsTest, RecalculatingTwiceGivesTheSameTotals) {
  RecalcActivityTotals(nullptr);
  // Equal bytes show that a recount starts from zero and does not add to the totals of the last
  // one.
  const std::string once = Written().bytes();
  RecalcActivityTotals(nullptr);
  EXPECT_EQ(Written().bytes(), once);
}

// A recount of some scouts gives them what the whole recount gives and leaves
// the others' totals and the adults' counts as they were.
TEST_F(TotalsTest, RecountingSomeScoutsMatchesTheWholeRecountForThem) {
  RecalcActivityTotals(nullptr);
  const RecordImage whole = Written();
  // Wrong values are planted for Able, Baker and an adult; only Baker's may be corrected when
  // scout 1 alone is recounted.
  ActivityTotals.HikingTotal[0] = 99;
  ActivityTotals.HikingTotal[1] = 99;
  CopyText(ActivityTotals.ServiceDate[1], "20990101");
  ActivityTotals.AdultSummerCamps[0] = 7;
  RecalcScoutActivityTotals({1});
  RecordImage t = Written();
  EXPECT_EQ(t.IntAt(81000 + 4 * 1), whole.IntAt(81000 + 4 * 1));
  EXPECT_EQ(Text(t, 88740 + 1 * 9), "20240302");
  EXPECT_EQ(t.IntAt(81000), 99);
  EXPECT_EQ(t.IntAt(79000), 7);
  // With nobody to recount the totals in memory are written as they stand.
  ActivityTotals.HikingTotal[1] = 5;
  RecalcScoutActivityTotals({});
  EXPECT_EQ(Written().IntAt(81000 + 4 * 1), 5);
}

TEST_F(TotalsTest, ClearingAScoutEmptiesHisAttendanceAndTotals) {
  RecalcActivityTotals(nullptr);
  ActivityTotals.ScoutPrior[1][2] = 12;
  ActivityTotals.PriorCabinNights[1] = 2;
  ClearScoutActivities(1);
  const std::string file = ReadBytes(Path(active, "Attend.qv4"));
  for (int slot = 0; slot < 6; ++slot) {
    RecordImage record(kAttendBytes);
    record.bytes() = file.substr(slot * kAttendBytes, kAttendBytes);
    // Baker's element must be 0 in every activity's record, and Able's beside it untouched.
    EXPECT_EQ(record.IntAt(4 * 1), 0);
    EXPECT_EQ(record.IntAt(4 * 0), attend_[slot].IntAt(0));
  }
  const RecordImage t = Written();
  // Prior totals hold 24 categories for each scout, so scout 1's category 2 is element 26.
  EXPECT_EQ(t.IntAt(4 * (1 * 24 + 2)), 0);
  EXPECT_EQ(t.IntAt(72000 + 4), 0);
  EXPECT_EQ(t.IntAt(83000 + 4), 0);
  EXPECT_EQ(Text(t, 88740 + 9), "");
  EXPECT_EQ(t.IntAt(83000), 90);
}

TEST_F(TotalsTest, ClearingAnAdultEmptiesHisAttendanceAndCounts) {
  RecalcActivityTotals(nullptr);
  ActivityTotals.AdultPrior[0][3] = 8;
  ClearAdultActivities(0);
  const std::string file = ReadBytes(Path(active, "Attend.qv4"));
  RecordImage summer(kAttendBytes);
  // Slot 4 is the summer camp, where adult 0 was marked at element 250.
  summer.bytes() = file.substr(4 * kAttendBytes, kAttendBytes);
  EXPECT_EQ(summer.IntAt(4 * 250), 0);
  EXPECT_EQ(summer.IntAt(0), 60);
  const RecordImage t = Written();
  EXPECT_EQ(t.IntAt(24000 + 4 * 3), 0);
  EXPECT_EQ(t.IntAt(79000), 0);
}

TEST_F(TotalsTest, OutsideTheActiveDataOnlyTheTotalsAreCleared) {
  // With this file set the totals go to the archive folder, while the attendance in the active
  // folder must keep Able's mark.
  FileSet = 2;
  ActivityTotals.HikingTotal[0] = 50;
  ClearScoutActivities(0);
  EXPECT_EQ(ReadBytes(Path(active, "Attend.qv4")).substr(0, 4), attend_[0].bytes().substr(0, 4));
  RecordImage t(kTotalsBytes);
  t.bytes() = ReadBytes(Path(archive, "ActivityTotals.qv4a"));
  EXPECT_EQ(t.IntAt(81000), 0);
}

}  // namespace
