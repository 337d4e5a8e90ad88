// The family record: a scrambled per-member file, read from images built from
// the layout, and its list of scouts.
#include <gtest/gtest.h>

#include "program/records/parent_data.h"
#include "record_fixture.h"

namespace {

constexpr size_t kFamilyBytes = 3872;

class FamilyRecordTest : public RecordFileTest {};

TEST_F(FamilyRecordTest, ReadsAScrambledRecordBuiltFromTheLayout) {
  RecordImage family(kFamilyBytes);
  family.Text(4 + 5, "Robert").Text(4 + 39, "Baker").Int(4 + 412, 17).Int(4 + 416, -1).Int(4 + 420, 3);
  family.Text(684 + 39, "Baker").Int(684 + 392, 1);
  family.Short(1364, 2).Text(1366, "312").Text(1371, "555-0142");
  family.Text(1548, "12 Elm St").Text(1608, "Springfield").Text(1628, "IL").Text(1631, "62701");
  family.Text(1744 + 39, "Grant").Text(2452, "Ada");
  family.Int(2824, 2).Int(2828, 4).Int(2832, 9).Int(2868, 1);
  // Record 1 of the file; record 0 is something else entirely.
  std::string file = RecordImage(kFamilyBytes).Text(100, "other").Scrambled(0).bytes() + family.Scrambled(1).bytes();
  ASSERT_TRUE(WriteBytes(Path(active, "ParentData.qv4"), file));

  ASSERT_TRUE(ParentData.Read(1, ""));
  EXPECT_STREQ(ParentData.Parent[0].Name.First, "Robert");
  EXPECT_STREQ(ParentData.Parent[0].Name.Last, "Baker");
  EXPECT_EQ(ParentData.Parent[0].AdultLink, 17);
  EXPECT_EQ(ParentData.Parent[0].POCLink, -1);
  EXPECT_EQ(ParentData.Parent[0].MBCLink, 3);
  EXPECT_EQ(ParentData.Parent[1].Sex, 1);
  EXPECT_EQ(ParentData.HomePhone.Type, 2);
  EXPECT_STREQ(ParentData.HomePhone.Number, "555-0142");
  EXPECT_STREQ(ParentData.HomeAddress.City, "Springfield");
  EXPECT_STREQ(ParentData.HomeAddress.Zip, "62701");
  EXPECT_STREQ(ParentData.Alternate.Name.Last, "Grant");
  EXPECT_STREQ(ParentData.AlternateSpouse, "Ada");
  EXPECT_EQ(ParentData.ScoutCount, 2);
  EXPECT_EQ(ParentData.Scouts[1], 9);
  EXPECT_EQ(ParentData.OwnRecord, 1);
}

TEST_F(FamilyRecordTest, WriteScramblesOnDiskAndLeavesTheObjectPlain) {
  ParentData.Reset();
  std::strcpy(ParentData.Parent[0].Name.Last, "Baker");
  ParentData.AddScout(4);
  ParentData.OwnRecord = 7;
  const std::string before = BytesOf(ParentData, kFamilyBytes);
  ASSERT_TRUE(CreateRecords(true, "", "ParentData", &ParentData, kFamilyBytes, 7));

  ASSERT_TRUE(ParentData.Write(7, ""));
  EXPECT_EQ(BytesOf(ParentData, kFamilyBytes), before);
  RecordImage plain(kFamilyBytes);
  plain.bytes() = before;
  const std::string file = ReadBytes(Path(active, "ParentData.qv4"));
  ASSERT_EQ(file.size(), 8 * kFamilyBytes);
  EXPECT_EQ(file.substr(7 * kFamilyBytes), plain.Scrambled(7).bytes());
  EXPECT_NE(file.substr(7 * kFamilyBytes), before);
}

TEST_F(FamilyRecordTest, CreateWritesOneScrambledResetRecordAndKeepsTheObjectUsable) {
  std::strcpy(ParentData.Parent[0].Name.Last, "Left over");
  ASSERT_TRUE(ParentData.Create(""));
  CParentData reset;
  EXPECT_EQ(BytesOf(ParentData, kFamilyBytes), BytesOf(reset, kFamilyBytes));
  RecordImage plain(kFamilyBytes);
  plain.bytes() = BytesOf(reset, kFamilyBytes);
  EXPECT_EQ(ReadBytes(Path(active, "ParentData.qv4")), plain.Scrambled(0).bytes());
}

TEST_F(FamilyRecordTest, ReadsFromTheArchiveWithItsExtension) {
  ParentData.Reset();
  ParentData.OwnRecord = 0;
  FileSet = 2;
  ASSERT_TRUE(ParentData.Create(""));
  EXPECT_TRUE(FileExists(Path(archive, "ParentData.qv4a")));
  EXPECT_FALSE(FileExists(Path(active, "ParentData.qv4")));
  ParentData.OwnRecord = 5;
  ASSERT_TRUE(ParentData.Read(0, ""));
  EXPECT_EQ(ParentData.OwnRecord, -1);
}

TEST_F(FamilyRecordTest, RecordOutOfRangeIsFatal) {
  ASSERT_TRUE(ParentData.Create(""));
  ExpectFatalError();
  EXPECT_FALSE(ParentData.Read(250, ""));
  ASSERT_FALSE(RecordedMessageBoxes().empty());
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Record Out of Range: 250"));
  EXPECT_TRUE(DataFilesDamaged);
  // Damaged data: further accesses fail silently and leave the object alone.
  ParentData.OwnRecord = 42;
  EXPECT_FALSE(ParentData.Read(0, ""));
  EXPECT_EQ(ParentData.OwnRecord, 42);
}

TEST(FamilyRecord, ResetLinksNothingAndMarksTheSecondParentFemale) {
  CParentData family;
  for (const FAMILY_PERSON* person : {&family.Parent[0], &family.Parent[1], &family.Alternate}) {
    EXPECT_EQ(person->AdultLink, -1);
    EXPECT_EQ(person->POCLink, -1);
    EXPECT_EQ(person->MBCLink, -1);
  }
  EXPECT_EQ(family.Parent[0].Sex, 0);
  EXPECT_EQ(family.Parent[1].Sex, 1);
  EXPECT_EQ(family.OwnRecord, -1);
  EXPECT_EQ(family.ScoutCount, 0);
  for (int32_t scout : family.Scouts)
    EXPECT_EQ(scout, -1);
  EXPECT_EQ(family.Version, 0);
}

TEST(FamilyRecord, ScoutListAddsOnceRefusesAnEleventhAndRemovesInPlace) {
  CParentData family;
  EXPECT_TRUE(family.AddScout(5));
  EXPECT_TRUE(family.AddScout(5));
  EXPECT_EQ(family.ScoutCount, 1);
  for (int scout = 10; scout < 19; ++scout)
    EXPECT_TRUE(family.AddScout(scout));
  EXPECT_FALSE(family.AddScout(99));
  EXPECT_EQ(family.ScoutCount, 10);

  EXPECT_EQ(family.RemoveScout(77), 10);
  EXPECT_EQ(family.RemoveScout(10), 9);
  EXPECT_EQ(family.Scouts[0], 5);
  EXPECT_EQ(family.Scouts[1], 11);
  EXPECT_EQ(family.Scouts[8], 18);
  EXPECT_EQ(family.Scouts[9], -1);

  CParentData single;
  single.AddScout(3);
  EXPECT_EQ(single.RemoveScout(3), 0);
  EXPECT_EQ(single.Scouts[0], -1);
}

TEST(FamilyRecord, ADamagedCountNeverReachesOutsideTheList) {
  CParentData family;
  family.ScoutCount = 1000;
  EXPECT_FALSE(family.AddScout(4));
  EXPECT_EQ(family.RemoveScout(-1), 9);
  family.ScoutCount = -3;
  EXPECT_TRUE(family.AddScout(4));
  EXPECT_EQ(family.ScoutCount, 1);
  EXPECT_EQ(family.Scouts[0], 4);
}

}  // namespace
