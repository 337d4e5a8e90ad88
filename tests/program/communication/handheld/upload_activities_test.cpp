// The upload's activities: an edited activity back under its own record
// number with the values the handheld does not hold, and its attendance.
#include <gtest/gtest.h>

#include <string>

#include "program/communication/handheld/handheld_values.h"
#include "tests/program/communication/handheld/upload_fixture.h"

namespace {

class HandheldUploadActivities : public HandheldUpload {
 protected:
  void EditActivity(int slot, const std::string& set) {
    Edit("UPDATE Activities SET " + set + " WHERE ZELRecno = " + std::to_string(slot));
  }
  // The marker list of the activity with the member's field set to value.
  void SetMarker(const char* table, int slot, int member, int count, const std::string& value) {
    std::string list;
    for (int i = 0; i < count; ++i) {
      if (i > 0) list += '\t';
      if (i == member) {
        list += value;
        continue;
      }
      const int stored = Attend.Value[(std::string(table) == "ScoutAttend" ? 0 : ATTEND_SCOUTS) + i];
      if (stored != 0) list += HandheldMarker(stored).str();
    }
    Edit(std::string("UPDATE ") + table + " SET MarkerList = " + Quoted(list) + " WHERE ZELRecno = " +
         std::to_string(slot));
  }
};

// What an edited activity keeps, loses and takes.
TEST_F(HandheldUploadActivities, AnEditedActivityKeepsItsRecordNumber) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* set;
    std::string type, date, start, end;
    int amount;
    int cabin, summer, backpacking;
  } cases[] = {
      // The amount shown as "100" stays 100.5.
      {"Type = 'Hiking'", "Hiking", kCampoutDate, "7:00 PM", "9:00 AM", 1005, 0, 0, 1},
      {"Type = 'Serv Proj'", "Serv Proj", kCampoutDate, "7:00 PM", "9:00 AM", 1005, 0, 0, 0},
      {"Time = '6:30', TimeAMPM = 1, Amount = '2.5'", "Camping", kCampoutDate, "6:30 AM", "9:00 AM", 25, 1, 1, 1},
      // A date the handheld garbled keeps the activity on its day.
      {"Date = 'soon', Location = 'A camp whose name is longer than its field'", "Camping", kCampoutDate,
       "7:00 PM", "9:00 AM", 1005, 1, 1, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.set);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    EditActivity(campout, c.set);
    EXPECT_FALSE(Upload());
    ASSERT_TRUE(Activity.Read());
    EXPECT_EQ(Activity.Listed(), 2);
    EXPECT_STREQ(Activity.Type[campout], c.type.c_str());
    EXPECT_STREQ(Activity.Date[campout], c.date.c_str());
    EXPECT_STREQ(Activity.StartTime[campout], c.start.c_str());
    EXPECT_STREQ(Activity.EndTime[campout], c.end.c_str());
    EXPECT_EQ(Activity.Amount[campout], c.amount);
    EXPECT_EQ(Activity.CabinCamp[campout], c.cabin);
    EXPECT_EQ(Activity.SummerCamp[campout], c.summer);
    EXPECT_EQ(Activity.Backpacking[campout], c.backpacking);
    EXPECT_EQ(Activity.OnCalendar[campout], 1);
    EXPECT_EQ(Activity.Credit[campout], 1);
    EXPECT_EQ(Activity.AttendancePercent[campout], 50);
    EXPECT_STREQ(Activity.Level[campout], "Troop");
    // Cut to its field.
    EXPECT_STREQ(Activity.Location[campout],
                 std::string(c.set).find("Location") == std::string::npos ? "Camp Wood" : "A camp whose name is longer t");
  }
}

// Moved before the campout, the meeting keeps its record number, so its
// attendance stays its own.
TEST_F(HandheldUploadActivities, AMovedActivityKeepsItsAttendance) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  EditActivity(meeting, "Date = '05/20/24'");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.Order[1], meeting);
  EXPECT_EQ(Activity.Order[2], campout);
  EXPECT_STREQ(Activity.Date[meeting], "20240520");
  EXPECT_STREQ(Activity.StartTime[meeting], "7:30 PM");
  ASSERT_TRUE(Attend.Read(meeting));
  EXPECT_EQ(Attend.Value[kScout], -'X');
}

// Attendance comes back for members the handheld held; the percentage is
// counted again when the handheld asks for it, and the totals follow.
TEST_F(HandheldUploadActivities, AttendanceFromTheHandheld) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  EditActivity(campout, "RecalcAttend = 1");
  ASSERT_TRUE(Attend.Read(campout));
  SetMarker("AdultAttend", campout, kMother, ATTEND_ADULTS, "X");
  // Eve has no row: her cleared field is not hers to clear.
  Edit("DELETE FROM Scouts WHERE ZELRecno = 1");
  ASSERT_TRUE(Attend.Read(campout));
  Attend.Value[kEagle] = 0;
  SetMarker("ScoutAttend", campout, kScout, ATTEND_SCOUTS, "2");
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(Attend.Read(campout));
  EXPECT_EQ(Attend.Value[kScout], 20);
  EXPECT_EQ(Attend.Value[kEagle], -'X');
  EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + kAdult], -'*');
  EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + kMother], -'X');
  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.AttendancePercent[campout], 100);
  ASSERT_TRUE(ActivityTotals.Read());
  EXPECT_NE(ActivityTotals.CampingTotal[kScout], 0);
}

// A key of a slot without an activity comes from a damaged file only.
TEST_F(HandheldUploadActivities, AnUnknownActivityIsPassedOver) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("INSERT INTO Activities (ZELRecno, Type, Date) VALUES (1500, 'Hiking', '05/05/24')");
  Edit("INSERT INTO ScoutAttend (ZELRecno, MarkerList) VALUES (1500, '5')");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Upload());
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text.str(),
            "2 rows of the handheld database were passed over: they name no record of this unit.");
  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.Listed(), 2);
  EXPECT_FALSE(Activity.Type[1500][0]);
}

}  // namespace
