// The scout record: a scrambled per-member file read from images built from
// the layout, its reset and its leadership history.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "record_fixture.h"

namespace {

// Checks how scout records are unscrambled on reading, scrambled on writing, reset, and how their
// leadership history is kept in order. The file tests place an image at a record number and
// scramble it from that same number, since the key position depends on it; they then go through
// the global ScoutData or a CRecordReader. The history tests need no files: they work on local
// records, with position titles set in the global UserList and restored afterwards.
constexpr size_t kScoutBytes = 6104;

class ScoutRecordTest : public RecordFileTest {};

// A data set on a read-only share or of another account opens for viewing.
TEST_F(ScoutRecordTest, AScoutOfAReadOnlyDataSetCanBeViewed) {
  RecordImage scout(kScoutBytes);
  scout.Text(9, "Zed").Text(43, "Smith");
  // The image becomes record 3, behind 3 * 6104 = 18312 zero bytes, and is scrambled from key
  // position 3, the number passed to Read below.
  WriteScrambled("ScoutData.qv4", scout, 3);
  ASSERT_EQ(chmod(Path(active, "ScoutData.qv4"), 0444), 0);
  ASSERT_EQ(chmod(active, 0555), 0);
  // The bits name the failure: 1 for a failed read, 2 for a message, 4 for data marked as damaged,
  // 8 for a wrong last name.
  const int result = RunAsOrdinaryUser([] {
    const bool read = ScoutData.Read(3, "");
    return (read ? 0 : 1) | (RecordedMessageBoxes().empty() ? 0 : 2) | (!DataFilesDamaged ? 0 : 4) |
           (std::strcmp(ScoutData.Name.Last, "Smith") == 0 ? 0 : 8);
  });
  chmod(active, 0755);
  EXPECT_EQ(result, 0);
}

// The image is written at plain offsets and read back through the struct's fields, so a member
// that moved or changed size shows up as a wrong value. Neighbouring fields get different values
// for the same reason.
TEST_F(ScoutRecordTest, ReadsAScrambledRecordBuiltFromTheLayout) {
  RecordImage scout(kScoutBytes);
  scout.Text(9, "Zed").Text(43, "Smith").Text(68, "Z").Text(84, "123456789");
  scout.Short(104, 3).Text(106, "217").Text(111, "555-0199").Text(125, "12");
  scout.Text(160, "zed@example.org").Int(280, 1).Text(288, "20100314").Text(309, "8");
  scout.Text(390, "S123").Text(410, "IL").Int(416, 6).Int(420, 4).Int(444, 0).Int(460, 2).Text(464, "20220601");
  // Sums in the offsets are base plus element size times index: 581 + 5 * 3 = 596 is PriorUnit[3],
  // with five bytes for a unit number.
  scout.Int(476, 17).Int(480 + 4 * 2, 1).Text(500, "20210901").Text(581 + 5 * 3, "417");
  scout.Int(656 + 4, 12).Text(672 + 20, "Scribe").Text(712 + 9, "20230101");
  scout.Int(732, 1).Text(792, "Patrol Leader").Text(1092, "20220101").Text(1227, "20221231");
  scout.Text(1364, "Ann Smith").Short(1424, 1).Text(1431, "555-0110").Text(1480, "Dr. Lee");
  scout.Text(1946 + 9, "20230420").Text(1982, "Needs an inhaler nearby").Int(3488, 4);
  // Links take 260 bytes, so the fourth begins at 3628 + 780 = 4408.
  scout.Text(3492 + 30, "Bugler").Int(3612 + 8, 1).Text(3628 + 260 * 3, "/docs/zed.pdf");
  scout.Int(4668, 1).Int(4680, 1).Text(4684, "Good scout").Text(6084, "");
  WriteScrambled("ScoutData.qv4", scout, 3);

  ASSERT_TRUE(ScoutData.Read(3, ""));
  EXPECT_STREQ(ScoutData.Name.First, "Zed");
  EXPECT_STREQ(ScoutData.Name.Last, "Smith");
  EXPECT_STREQ(ScoutData.Name.Nickname, "Z");
  EXPECT_STREQ(ScoutData.BSAID, "123456789");
  EXPECT_EQ(ScoutData.Phone[0].Type, 3);
  EXPECT_STREQ(ScoutData.Phone[0].Extension, "12");
  EXPECT_STREQ(ScoutData.Email1, "zed@example.org");
  EXPECT_EQ(ScoutData.EmailReports1, 1);
  EXPECT_STREQ(ScoutData.BirthDate, "20100314");
  EXPECT_STREQ(ScoutData.LicenseState, "IL");
  EXPECT_EQ(ScoutData.FamilyRecord, 6);
  EXPECT_EQ(ScoutData.Relation[0], 4);
  EXPECT_EQ(ScoutData.SwimmingLevel, 2);
  EXPECT_EQ(ScoutData.PhotoNumber, 17);
  EXPECT_EQ(ScoutData.RecharterValue[2], 1);
  EXPECT_STREQ(ScoutData.PriorUnit[3], "417");
  EXPECT_EQ(ScoutData.PositionCode[1], 12);
  EXPECT_STREQ(ScoutData.PositionTitle[1], "Scribe");
  EXPECT_STREQ(ScoutData.PositionDate[1], "20230101");
  EXPECT_STREQ(ScoutData.HistoryTitle[0], "Patrol Leader");
  EXPECT_STREQ(ScoutData.HistoryTo[0], "20221231");
  EXPECT_STREQ(ScoutData.EmergencyContact[0], "Ann Smith");
  EXPECT_STREQ(ScoutData.EmergencyPhone[0].Number, "555-0110");
  EXPECT_STREQ(ScoutData.Physical[1], "20230420");
  EXPECT_STREQ(ScoutData.SpecialNeedsDescription, "Needs an inhaler nearby");
  EXPECT_EQ(ScoutData.SpecialNeeds, 4);
  EXPECT_STREQ(ScoutData.Other.Text[1], "Bugler");
  EXPECT_EQ(ScoutData.Other.Check[2], 1);
  EXPECT_STREQ(ScoutData.Other.Link[3], "/docs/zed.pdf");
  EXPECT_EQ(ScoutData.BoyScout, 1);
  EXPECT_EQ(ScoutData.SeaScout, 1);
  EXPECT_STREQ(ScoutData.Remarks, "Good scout");
}

// A pass over many scouts reads each record only as far as it needs, through
// one open of the file, unscrambled from the record's own key position.
TEST_F(ScoutRecordTest, AReaderUnscramblesTheLeadingBytesOfEachRecord) {
  RecordImage smith(kScoutBytes), jones(kScoutBytes);
  smith.Text(43, "Smith").Text(288, "20100314").Text(309, "8");
  jones.Text(43, "Jones").Text(288, "20111225").Text(309, "7");
  // Two zero records come first, so Smith is record 2 and Jones record 3, scrambled from positions
  // 2 and 3.
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutData.qv4"), std::string(2 * kScoutBytes, '\0') +
                                                           smith.Scrambled(2).bytes() + jones.Scrambled(3).bytes()));
  CRecordReader reader(CScoutData::Catalogue, 0);
  // make_unique starts the struct at zero, which the check of Grade below depends on.
  auto scout = std::make_unique<SCOUT_DATA>();
  // The birth date begins at 288 and takes eight digits and a closing zero: 288 + 9 = 297. The
  // grade at 309 lies beyond that and must stay 0, although the file holds one.
  const unsigned throughBirthDate = 297;
  ASSERT_TRUE(reader.Read(scout.get(), throughBirthDate, 3));
  EXPECT_STREQ(scout->Name.Last, "Jones");
  EXPECT_STREQ(scout->BirthDate, "20111225");
  // Going back from record 3 to record 2 shows that the reader takes both the file position and
  // the key position from the record number and not from the previous read.
  ASSERT_TRUE(reader.Read(scout.get(), throughBirthDate, 2));
  EXPECT_STREQ(scout->Name.Last, "Smith");
  EXPECT_STREQ(scout->BirthDate, "20100314");
  EXPECT_EQ(scout->Grade[0], 0);  // past the bytes read
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(ScoutRecordTest, WriteChangesOnlyTheScrambledBytesOnDisk) {
  ScoutData.Reset();
  std::strcpy(ScoutData.Name.Last, "Smith");
  std::strcpy(ScoutData.Remarks, "Likes knots");
  // A plain copy of the record, compared later with the object and, once scrambled, with the file.
  const std::string before = BytesOf<SCOUT_DATA>(ScoutData, kScoutBytes);
  ASSERT_TRUE(ScoutData.Create(""));
  // Create resets the record in memory, so the fields are filled again to match the saved copy.
  ScoutData.Reset();
  std::strcpy(ScoutData.Name.Last, "Smith");
  std::strcpy(ScoutData.Remarks, "Likes knots");
  ExpectFatalError();
  // A number out of range goes through the fatal error path, which needs the three queued answers.
  // The flag and the boxes it leaves are cleared before the good write.
  EXPECT_FALSE(ScoutData.Write(250, ""));
  EXPECT_EQ(RecordedMessageBoxes().at(0).caption, CString("Record Out of Range: 250"));
  DataFilesDamaged = false;
  ClearMessageBoxes();

  ASSERT_TRUE(ScoutData.Write(7, ""));
  // Scrambling must not show in the object: after Write it still holds the plain bytes.
  EXPECT_EQ(BytesOf<SCOUT_DATA>(ScoutData, kScoutBytes), before);
  // Record 7 begins at 7 * 6104 = 42728. The rest of the file is taken whole, so the comparison
  // also fails if anything follows this record.
  const std::string stored = ReadBytes(Path(active, "ScoutData.qv4")).substr(7 * kScoutBytes);
  RecordImage plain(kScoutBytes);
  plain.bytes() = before;
  EXPECT_EQ(stored, plain.Scrambled(7).bytes());
  // Zero stays zero and other bytes never become zero, because the key byte is added once more
  // when a sum wraps to 0: 0xC0 + 0x40 gives 0, then 0x40. Text therefore keeps its length when
  // scrambled.
  for (size_t i = 0; i < kScoutBytes; ++i)
    EXPECT_EQ(stored[i] == 0, before[i] == 0) << i;
}

TEST_F(ScoutRecordTest, ArchiveAndTransferSetsHoldScouts) {
  FileSet = 2;
  ASSERT_TRUE(ScoutData.Create(""));
  // Create makes a file of exactly one record; higher numbers extend it when they are written, as
  // record 7 does above.
  EXPECT_EQ(ReadBytes(Path(archive, "ScoutData.qv4a")).size(), kScoutBytes);
}

TEST(ScoutRecord, ResetLinksNoFamilyAndMarksBothParentsGuardians) {
  CScoutData scout;
  RecordImage expected(kScoutBytes);
  // Constructing the object already resets it, so no call is needed. 416 is FamilyRecord, where -1
  // stands for no family, and 420 is Relation[0]; bytes not named here must be zero.
  expected.Int(416, -1).Int(420, 1).Int(424, 2).Int(428, 11).Int(432, 1).Int(436, 1).Int(456, 1);
  EXPECT_EQ(BytesOf<SCOUT_DATA>(scout, kScoutBytes), expected.bytes());
}

class LeadershipHistoryTest : public testing::Test {
 protected:
  void SetUp() override {
    // UserList is global, so a full copy is kept and put back in TearDown. AddLeadership turns a
    // position number into its title through this list: 3 gives "Patrol Leader", 4 gives "Scribe".
    saved_ = UserList;
    std::strcpy(UserList.ScoutPosition[3], "Patrol Leader");
    std::strcpy(UserList.ScoutPosition[4], "Scribe");
  }
  void TearDown() override { UserList = saved_; }

  // Fifteen positions with from-dates 2001 (oldest) to 2015 (newest).
  static void Fill(CScoutData& scout) {
    // 2001 * 10000 + 101 gives 20010101, the first of January as a date text. The oldest is added
    // first, so entry 0 ends up as 2015 and entry 14 as 2001. The last argument, false, keeps
    // AddLeadership from showing a message.
    for (int year = 2001; year <= 2015; ++year)
      scout.AddLeadership(3, 1, CString(std::to_string(year * 10000 + 101)), "", false);
  }

  CUserList saved_;
};

// The entries arrive as 2020, 2022, 2021 and must come out as 2022, 2021, 2020, so the from-date
// decides the place and not the order of the calls. Title, end date and credit have to move along
// with it.
TEST_F(LeadershipHistoryTest, KeepsNewestFirstWithEmptyEntriesLast) {
  CScoutData scout;
  scout.AddLeadership(3, 1, "20200101", "20201231", true);
  scout.AddLeadership(4, 0, "20220101", "", true);
  scout.AddLeadership(3, 1, "20210101", "20211231", true);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_STREQ(scout.HistoryFrom[0], "20220101");
  EXPECT_STREQ(scout.HistoryTitle[0], "Scribe");
  EXPECT_EQ(scout.HistoryCredit[0], 0);
  EXPECT_STREQ(scout.HistoryFrom[1], "20210101");
  EXPECT_STREQ(scout.HistoryTo[1], "20211231");
  EXPECT_STREQ(scout.HistoryFrom[2], "20200101");
  EXPECT_STREQ(scout.HistoryTitle[3], "");
}

TEST_F(LeadershipHistoryTest, AFullHistoryDropsItsOldestForANewerPosition) {
  CScoutData scout;
  Fill(scout);
  QueueMessageBoxAnswer(IDOK);
  scout.AddLeadership(4, 1, "20100601", "", true);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            CString("Leadership History is full. Deleting oldest position to make room for new one."));
  EXPECT_STREQ(scout.HistoryFrom[0], "20150101");
  // June 2010 belongs after January 2011, which is entry 4, and so becomes entry 5. The older ones
  // move down by one, 2001 falls off the end, and 2002 is now entry 14.
  EXPECT_STREQ(scout.HistoryFrom[5], "20100601");
  EXPECT_STREQ(scout.HistoryTitle[5], "Scribe");
  EXPECT_STREQ(scout.HistoryFrom[14], "20020101");
}

TEST_F(LeadershipHistoryTest, AFullHistoryIgnoresAPositionOlderThanAll) {
  CScoutData scout;
  Fill(scout);
  const std::string before = BytesOf<SCOUT_DATA>(scout, kScoutBytes);
  QueueMessageBoxAnswer(IDOK);
  // The message appears even though nothing is stored; with false as the last argument, further
  // down, the same position is dropped silently and the count stays at 1.
  scout.AddLeadership(4, 1, "19990101", "", true);
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(BytesOf<SCOUT_DATA>(scout, kScoutBytes), before);
  scout.AddLeadership(4, 1, "19990101", "", false);
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
}

TEST_F(LeadershipHistoryTest, RemovingAnEntryClosesTheGap) {
  CScoutData scout;
  // The end date "x" gives the entries a text that is not empty, so the loop at the end can tell
  // whether the freed last entry was cleared.
  for (int year = 2011; year <= 2015; ++year)
    scout.AddLeadership(3, 1, CString(std::to_string(year * 10000 + 101)), "x", false);
  // Entry 2 is 2013, counted from 2015 at 0; 2012 and 2011 move up, and entry 4 must be left empty
  // in its title, end date and credit.
  scout.RemoveLeadership(2);
  EXPECT_STREQ(scout.HistoryFrom[0], "20150101");
  EXPECT_STREQ(scout.HistoryFrom[1], "20140101");
  EXPECT_STREQ(scout.HistoryFrom[2], "20120101");
  EXPECT_STREQ(scout.HistoryFrom[3], "20110101");
  for (int entry = 4; entry < SCOUT_HISTORY; ++entry) {
    EXPECT_STREQ(scout.HistoryTitle[entry], "");
    EXPECT_STREQ(scout.HistoryTo[entry], "");
    EXPECT_EQ(scout.HistoryCredit[entry], 0);
  }
}

}  // namespace
