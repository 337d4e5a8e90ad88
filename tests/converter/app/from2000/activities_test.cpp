// The activity area of the 2000 step: the table rebuilt in date order, type
// names, values, attendance marks and descriptions.
#include <string>
#include <vector>

#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// Converts activity tables of the 2000 edition and compares what ActivityKE, ActivityDescKE and
// AttendKE read back. An ActivityRow carries both the source values and the type name and amount
// expected from them. The tests fill the fixture with AddRows and single edits, call Write, and
// then run the conversion through Activities, so every edit has to come before Write.
struct ActivityRow {
  const char* date;
  char letter;
  int a1, a2, record;  // A1, A2, A3
  const char* type;    // Kestrane type name
  int amount;
};

class ActivitiesTest : public From2000Test {
 protected:
  void SetUp() override {
    From2000Test::SetUp();
    // Mtng and MEET are different codes that both become Meeting. No definition has the letter Q,
    // so a row with it gets an empty type name.
    const char letters[] = {'C', 'H', 'S', 'N', 'm', 'B', 'x'};
    const char* codes[] = {"Camp", "Hike", "SvcPr", "Mtng", "MEET", "Bike", ""};
    for (int t = 0; t < 7; ++t) {
      fixture_.SetByte("ACTDEFW", 0, "Letter", letters[t], t);
      fixture_.SetText("ACTDEFW", 0, "Code", codes[t], t);
    }
    fixture_.SetByte("ACTDEFW", 0, "Letter", 'B', 8);  // the last match wins
    fixture_.SetText("ACTDEFW", 0, "Code", "Bikes", 8);
  }

  void AddRows(const std::vector<ActivityRow>& rows) {
    fixture_.SetShort("ACTIVW", 0, "Count", static_cast<int>(rows.size()));
    for (size_t k = 0; k < rows.size(); ++k) {
      // The source table is filled from index 1, while the converted records count from 0.
      const int i = static_cast<int>(k) + 1;
      const ActivityRow& row = rows[k];
      fixture_.SetText("ACTIVW", 0, "Date", row.date, i);
      fixture_.SetByte("ACTIVW", 0, "Letter", row.letter, i);
      fixture_.SetShort("ACTIVW", 0, "A1", row.a1, i);
      fixture_.SetShort("ACTIVW", 0, "A2", row.a2, i);
      fixture_.SetShort("ACTIVW", 0, "A3", row.record, i);
      // a[1] is the digit as a character, so A5 of row 1 holds '5' * 10 + 1 = 531. Values differ
      // by column and row, which exposes swapped columns.
      for (const char* a : {"A4", "A5", "A6", "A7"}) fixture_.SetShort("ACTIVW", 0, a, a[1] * 10 + i, i);
      fixture_.SetText("ACTIVW", 0, "Location", "Lake " + std::to_string(i), i);
      fixture_.SetText("ACTIVW", 0, "Remarks", "Remark " + std::to_string(i), i);
      fixture_.SetText("ACTDSCW", row.record, "Description", "Description " + std::to_string(i));
      fixture_.Record("ATTENDW", row.record);
    }
  }

  // The user list must be created first; if that fails, the conversion does not run.
  bool Activities() { return UserListKE.Create() && ConvertActivities2000(folder_); }
};

TEST_F(ActivitiesTest, TableRebuiltInDateOrderWithTypesAndValues) {
  // The meetings' amounts are A2 less 156: 160 gives 4 and 157 gives 1. Record 799 is the highest
  // one used here and must still convert.
  const std::vector<ActivityRow> rows{
      {"20020301", 'N', 3, 160, 5, "Meeting", 4},   {"20020301", 'C', 3, 0, 2, "Camping", 30},
      {"20010101", 'B', 3, 156, 0, "Bikes", 30},    {"20030101", 'H', 3, 150, 799, "Hiking", 0},
      {"20030101", 'm', 3, 157, 7, "Meeting", 1},   {"20040101", 'S', 0, 0, 8, "Serv Proj", 0},
      {"20050101", 'Q', 0, 0, 9, "", 0},
  };
  AddRows(rows);
  Write();
  UnitInfoKE.UnitType = 3;
  ASSERT_TRUE(Activities());
  EXPECT_TRUE(MessageBoxLines().empty());
  // Clears the table in memory so that the checks below see what was stored in the file.
  ActivityKE.Reset();
  ASSERT_TRUE(ActivityKE.Read());
  ASSERT_EQ(ActivityKE.Count, 7);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int c = static_cast<int>(k);  // records in the order of the 2000 table
    const int i = c + 1;
    SCOPED_TRACE(rows[k].type);
    EXPECT_STREQ(ActivityKE.Date[c], rows[k].date);
    EXPECT_STREQ(ActivityKE.Type[c], rows[k].type);
    EXPECT_EQ(ActivityKE.Amount[c], rows[k].amount);
    EXPECT_EQ(ActivityKE.OnCalendar[c], '5' * 10 + i);
    EXPECT_EQ(ActivityKE.CabinCamp[c], '4' * 10 + i);
    EXPECT_EQ(ActivityKE.SummerCamp[c], '6' * 10 + i);
    EXPECT_EQ(ActivityKE.RankCredit[c], '7' * 10 + i);
    EXPECT_EQ(ActivityKE.UnitLevel[c], 3);
    EXPECT_EQ(std::string(ActivityKE.Location[c]), "Lake " + std::to_string(i));
    EXPECT_EQ(std::string(ActivityKE.Remarks[c]), "Remark " + std::to_string(i));
    // Descriptions are renumbered with their activities: the one at source record 799 is read back
    // at record 3.
    ASSERT_TRUE(ActivityDescKE.Read(c));
    EXPECT_EQ(std::string(ActivityDescKE.Description), "Description " + std::to_string(i));
  }
  // By date, then type name: the two activities of 1 March 2002 stand as
  // Camping (record 1) before Meeting (record 0).
  EXPECT_EQ(std::vector<int>(ActivityKE.Order + 1, ActivityKE.Order + 8), (std::vector<int>{2, 1, 0, 3, 4, 5, 6}));
  EXPECT_EQ(ActivityKE.CurrentPosition, 1);
}

TEST_F(ActivitiesTest, AttendanceCodesBecomeMarks) {
  AddRows({{"20020301", 'N', 0, 0, 5, "Meeting", 0}});
  // Codes from 156 up become the code less 156 (158 gives 2, 300 gives 144), and smaller ones are
  // negated (42 gives -42).
  const int codes[][2] = {{0, 156}, {1, 158}, {2, 42}, {3, 0}, {199, 300}};
  for (const auto& code : codes) {
    fixture_.SetShort("ATTENDW", 5, "Scout", code[1], code[0]);
    // Adults get the codes in mirrored places, so mixing up the two lists would show.
    fixture_.SetShort("ATTENDW", 5, "Adult", code[1], 199 - code[0]);
  }
  Write();
  ASSERT_TRUE(Activities());
  // Attendance of source record 5 moves to record 0, the number its activity gets.
  ASSERT_TRUE(AttendKE.Read(0));
  const int marks[][2] = {{0, 0}, {1, 2}, {2, -42}, {3, 0}, {199, 144}};
  for (const auto& mark : marks) {
    EXPECT_EQ(AttendKE.Scout[mark[0]], mark[1]) << "scout " << mark[0];
    EXPECT_EQ(AttendKE.Adult[199 - mark[0]], mark[1]) << "adult " << 199 - mark[0];
  }
  // Places beyond the 200 filled here must come out as zero.
  for (int j = 200; j < SCOUTS_KE; ++j) EXPECT_EQ(AttendKE.Scout[j], 0);
}

TEST_F(ActivitiesTest, RecordOutsideTheFileFailsTheArea) {
  AddRows({{"20020301", 'N', 0, 0, 5, "Meeting", 0}});
  // Set after AddRows, which stored 5 here. 800 is one past the record 799 that converts above.
  fixture_.SetShort("ACTIVW", 0, "A3", 800, 1);
  Write();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Activities());
  EXPECT_EQ(MessageBoxLines().size(), 1u);
}

}  // namespace
