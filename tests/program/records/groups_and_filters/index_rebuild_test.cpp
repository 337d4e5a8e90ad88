// Index rebuilds and refreshes on index files built from the layouts: names
// and facts copied from the member records, the name order, the photo
// clean-up, and what happens when the index or a record is damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/progress_bar.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/index_rebuild.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

constexpr size_t kScoutIndexBytes = 35012;
constexpr size_t kAdultIndexBytes = 42512;

// An index image: current 1, count, the order entries given, then the free slots.
RecordImage IndexImage(size_t bytes, int capacity, std::initializer_list<int> order) {
  RecordImage image(bytes);
  image.Int(0, 1).Int(4, static_cast<int32_t>(order.size()));
  bool used[500] = {};
  int p = 1;
  for (int slot : order) {
    image.Int(8 + 4 * p++, slot);
    if (slot >= 0 && slot < capacity) used[slot] = true;
  }
  for (int slot = 0; slot < capacity && p <= capacity; ++slot)
    if (!used[slot]) image.Int(8 + 4 * p++, slot);
  return image;
}

class IndexRebuildTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
    Preferences.Reset();
    UnitInfo.Reset();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    // Member files of six empty records each.
    ScoutData.Create();
    Advancement.Create();
    ScoutOA.Create();
    ScoutMOS.Create();
    AdultData.Create();
    AdultOA.Create();
    AdultMOS.Create();
    ASSERT_TRUE(ScoutData.Write(5) && Advancement.Write(5) && ScoutOA.Write(5) && ScoutMOS.Write(5));
    ASSERT_TRUE(AdultData.Write(5) && AdultOA.Write(5) && AdultMOS.Write(5));
    photos = JoinPath(active, "Photo");
    ASSERT_TRUE(MakeDirectory(photos));
  }
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }

  void WriteScout(int slot, const char* last, const char* first, const char* nickname, int photo) {
    ScoutData.Reset();
    CopyText(ScoutData.Name.Last, last);
    CopyText(ScoutData.Name.First, first);
    CopyText(ScoutData.Name.Nickname, nickname);
    CopyText(ScoutData.Name.Initial, "Q");
    CopyText(ScoutData.BirthDate, "20100301");
    ScoutData.PhotoNumber = photo;
    ScoutData.SwimmingLevel = 2;
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  // Every photo kind of record numbers 0 to 5 of the kind.
  void MakePhotos(const char* prefix) {
    for (int n = 0; n < 6; ++n)
      for (int kind = PICTURE_BMP; kind <= PICTURE_JPG; ++kind)
        ASSERT_TRUE(WriteBytes(GetPhotoPath(kind, prefix, n, 1), "picture"));
  }
  // The photos left, as "record.kind " pairs.
  std::string PhotosLeft(const char* prefix) {
    std::string left;
    for (int n = 0; n < 6; ++n)
      for (int kind = PICTURE_BMP; kind <= PICTURE_JPG; ++kind)
        if (FileExists(GetPhotoPath(kind, prefix, n, 1))) left += std::to_string(n) + "." + std::to_string(kind) + " ";
    return left;
  }
  std::string ScoutOrder() {
    std::string out;
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) out += std::string(ScoutIndex.LastName[ScoutIndex.Order[p]]) + " ";
    return out;
  }

  CString photos;
};

TEST_F(IndexRebuildTest, ScoutIndexIsRebuiltFromTheRecordsAndSorted) {
  // Slots 4, 1, 2 listed out of order; the index file holds stale names and flags.
  RecordImage index = IndexImage(kScoutIndexBytes, 250, {4, 1, 2});
  index.Text(12012 + 20 * 4, "Stale").Int(1012 + 4 * 3, 6).Int(9012 + 4 * 1, 1).Int(10012 + 4 * 2, 1);
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), index.bytes()));
  ASSERT_TRUE(ScoutIndex.Read());

  WriteScout(4, "Smithe", "Al", "", 1);
  WriteScout(1, "Smith", "Zed", "Z", 2);
  WriteScout(2, "Adams", "Bo", "Bobby", 0);
  Advancement.Reset();
  CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[2]], "20240101");
  ASSERT_TRUE(Advancement.Write(1));
  ScoutOA.Reset(true);
  CopyText(ScoutOA.OrdealDate, "20230505");
  ScoutOA.Active = 3;
  ASSERT_TRUE(ScoutOA.Write(2));
  MakePhotos("Scout");

  CProgressBar progress;
  progress.m_nMaximum = 10;
  RebuildScoutIndex(false, &progress);

  EXPECT_EQ(progress.m_nCurrent, 3);
  // Smith's padded key sorts before Smithe; the nickname fills the first-name column.
  EXPECT_EQ(ScoutOrder(), "Adams Smith Smithe ");
  EXPECT_STREQ(ScoutIndex.FirstName[2], "Bobby");
  EXPECT_STREQ(ScoutIndex.FirstName[4], "Al");
  EXPECT_STREQ(ScoutIndex.Initial[1], "Q");
  EXPECT_STREQ(ScoutIndex.LastName[3], "");
  EXPECT_EQ(ScoutIndex.Rank[1], 2);
  EXPECT_STREQ(ScoutIndex.RankDate[1], "20240101");
  EXPECT_EQ(ScoutIndex.Rank[3], 0);
  EXPECT_EQ(ScoutIndex.OAFlag[2], 1);
  EXPECT_EQ(ScoutIndex.OAValue[2], 3);
  EXPECT_EQ(ScoutIndex.OAFlag[1], 0);
  EXPECT_EQ(ScoutIndex.BoyScout[4], 1);
  EXPECT_EQ(ScoutIndex.SwimmingLevel[4], 2);
  // Changed flags stay unless asked.
  EXPECT_EQ(ScoutIndex.Changed[0][1], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][2], 1);
  // Only the photo of each listed scout's own kind stays.
  EXPECT_EQ(PhotosLeft("Scout"), "1.2 4.1 ");
  // The index is left for the caller to write.
  EXPECT_EQ(ReadBytes(Path(active, "ScoutIndex.qv4")), index.bytes());

  Preferences.FormalName = 1;
  RebuildScoutIndex(true, nullptr);
  EXPECT_STREQ(ScoutIndex.FirstName[2], "Bo");
  EXPECT_EQ(ScoutIndex.Changed[0][1], 0);
  EXPECT_EQ(ScoutIndex.Changed[1][2], 0);
}

// The award notice the advancement read gives names its scout: the index
// holds the scout's names before the advancement is read.
TEST_F(IndexRebuildTest, TheWorldConservationNoticeOfTheRebuildNamesTheScout) {
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), IndexImage(kScoutIndexBytes, 250, {3}).bytes()));
  ASSERT_TRUE(ScoutIndex.Read());
  WriteScout(3, "Park", "Ned", "", 0);
  Advancement.Reset();
  const int badges[] = {4, 7, 106};  // World, Environmental Science, Soil and Water
  for (int i = 0; i < 3; ++i) {
    Advancement.BadgeNumber[i] = badges[i];
    CopyText(Advancement.BadgeDate[i], "20230101");
  }
  ASSERT_TRUE(Advancement.Write(3, "", true));
  // The administrator, who may write the Scout rank's start the read derives.
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  RebuildScoutIndex(false, nullptr);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text.Find("Ned Park has completed the World Conservation award on 01/01/23."),
            0);
  DBAccess.Reset();
}

// Reading a scout's advancement may fill a derived date and write the index
// while the pass is under way: the scouts not reached yet keep their names
// in the file, or the next start would find listed members without one.
TEST_F(IndexRebuildTest, AnIndexWrittenDuringTheRebuildNamesEveryListedScout) {
  RecordImage index = IndexImage(kScoutIndexBytes, 250, {3, 1});
  index.Text(12012 + 20 * 3, "Parks").Text(12012 + 20 * 1, "Adam");
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), index.bytes()));
  ASSERT_TRUE(ScoutIndex.Read());
  WriteScout(3, "Park", "Ned", "", 0);  // turned 11 long ago: the Scout rank's start is derived
  WriteScout(1, "Adams", "Bo", "", 0);
  ScoutData.BirthDate[0] = '\0';  // nothing to derive for the second scout
  ASSERT_TRUE(ScoutData.Write(1));
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);

  RebuildScoutIndex(false, nullptr);
  DBAccess.Reset();

  const std::string written = ReadBytes(Path(active, "ScoutIndex.qv4"));
  ASSERT_EQ(written.size(), kScoutIndexBytes);
  EXPECT_STREQ(written.c_str() + 12012 + 20 * 3, "Park");
  EXPECT_STREQ(written.c_str() + 12012 + 20 * 1, "Adam");
  EXPECT_EQ(ScoutOrder(), "Adams Park ");
}

// Members of the same name stay in the order of their record numbers, so
// rebuild after rebuild gives the same index bytes.
TEST_F(IndexRebuildTest, MembersOfTheSameNameKeepTheOrderOfTheirRecordNumbers) {
  const RecordImage index = IndexImage(kScoutIndexBytes, 250, {5, 3, 0, 4, 1, 2});
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), index.bytes()));
  ASSERT_TRUE(ScoutIndex.Read());
  for (int slot : {5, 3, 0, 4, 1, 2}) WriteScout(slot, slot == 2 ? "Adams" : "Baker", "Al", "", 0);
  RebuildScoutIndex(false, nullptr);
  const std::vector<int32_t> expected{2, 0, 1, 3, 4, 5};
  EXPECT_EQ(std::vector<int32_t>(&ScoutIndex.Order[1], &ScoutIndex.Order[7]), expected);
  const auto bytes = [] {
    return std::string(reinterpret_cast<const char*>(static_cast<SCOUT_INDEX*>(&ScoutIndex)), kScoutIndexBytes);
  };
  const std::string first = bytes();
  for (int again = 0; again < 3; ++again) RebuildScoutIndex(false, nullptr);
  EXPECT_TRUE(bytes() == first);
}

TEST_F(IndexRebuildTest, AFailedRecordReadStopsTheRebuildAndKeepsEveryPhoto) {
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), IndexImage(kScoutIndexBytes, 250, {3, 1, 9}).bytes()));
  ASSERT_TRUE(ScoutIndex.Read());
  WriteScout(3, "Young", "Al", "", 1);
  WriteScout(1, "Adams", "Bo", "", 1);
  // Record 9 lies beyond the end of the scout file.
  MakePhotos("Scout");
  ExpectFatalError();

  RebuildScoutIndex(false, nullptr);

  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(ScoutOrder(), "Young Adams  ");
  EXPECT_EQ(PhotosLeft("Scout"), "0.1 0.2 0.3 1.1 1.2 1.3 2.1 2.2 2.3 3.1 3.2 3.3 4.1 4.2 4.3 5.1 5.2 5.3 ");
}

TEST_F(IndexRebuildTest, AnIndexThatFailedToReadDeletesNoPhoto) {
  // The index file is missing: the read fails and leaves an empty index.
  ExpectFatalError();
  EXPECT_FALSE(ScoutIndex.Read());
  ScoutIndex.Reset();
  MakePhotos("Scout");
  MakePhotos("Adult");
  RebuildScoutIndex(false, nullptr);
  RebuildAdultIndex(nullptr);
  EXPECT_EQ(PhotosLeft("Scout").size(), 18u * 4);
  EXPECT_EQ(PhotosLeft("Adult").size(), 18u * 4);
}

TEST_F(IndexRebuildTest, ADamagedOrderEntryStopsTheRebuildWithoutTouchingTheArrays) {
  RecordImage index = IndexImage(kScoutIndexBytes, 250, {1, 400});
  index.Int(4, 2);
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), index.bytes()));
  // A repair reads the damaged index (the read says so) and rebuilds from it.
  WriteScout(1, "Adams", "Bo", "", 0);
  RepairDataFiles = true;
  EXPECT_FALSE(ScoutIndex.Read());
  MakePhotos("Scout");
  RebuildScoutIndex(false, nullptr);
  RepairDataFiles = false;
  EXPECT_STREQ(ScoutIndex.LastName[1], "Adams");
  EXPECT_EQ(PhotosLeft("Scout").size(), 18u * 4);

  // A count beyond the capacity marks the data damaged on reading; the
  // rebuild then walks no further than the order array.
  RecordImage huge = IndexImage(kScoutIndexBytes, 250, {});
  huge.Int(4, 100000);
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), huge.bytes()));
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ScoutIndex.Read());
  EXPECT_TRUE(DataFilesDamaged);
  RebuildScoutIndex(false, nullptr);
  EXPECT_TRUE(DataFilesDamaged);
}

TEST_F(IndexRebuildTest, AdultIndexIsRebuiltWithLeaderAndArrowFlags) {
  ASSERT_TRUE(WriteBytes(Path(active, "AdultIndex.qv4"), IndexImage(kAdultIndexBytes, 500, {2, 0}).bytes()));
  ASSERT_TRUE(AdultIndex.Read());
  for (int slot : {2, 0}) {
    AdultData.Reset();
    CopyText(AdultData.Name.Last, slot == 2 ? "Baker" : "Young");
    CopyText(AdultData.Name.First, "Pat");
    AdultData.LeaderReports = slot == 2;
    AdultData.PhotoNumber = 3;
    ASSERT_TRUE(AdultData.Write(slot));
  }
  AdultOA.Reset(true);
  CopyText(AdultOA.OrdealDate, "19990101");
  ASSERT_TRUE(AdultOA.Write(0));
  MakePhotos("Adult");

  RebuildAdultIndex(nullptr);

  EXPECT_EQ(AdultIndex.Order[1], 2);
  EXPECT_EQ(AdultIndex.Order[2], 0);
  EXPECT_STREQ(AdultIndex.FirstName[0], "Pat");
  EXPECT_EQ(AdultIndex.LeaderReports[2], 1);
  EXPECT_EQ(AdultIndex.LeaderReports[0], 0);
  EXPECT_EQ(AdultIndex.OAFlag[0], 1);
  EXPECT_EQ(PhotosLeft("Adult"), "0.3 2.3 ");
}

TEST_F(IndexRebuildTest, CounselorAndContactRefreshesKeepTheirOrderAndWriteTheIndex) {
  MBCData.Create();
  MBCIndex.Reset();
  MBCIndex.Add("Adams", "Kim", false, -1);
  MBCIndex.Add("Baker", "Lee", false, -1);
  MBCData.Reset();
  CopyText(MBCData.Name.Last, "Zimmer");
  CopyText(MBCData.Name.First, "Kim");
  MBCData.Active = 1;
  ASSERT_TRUE(MBCData.Write(0));
  MBCData.Reset();
  CopyText(MBCData.Name.Last, "Baker");
  ASSERT_TRUE(MBCData.Write(1));

  CProgressBar progress;
  progress.m_nMaximum = 10;
  RefreshMBCIndex(&progress);

  EXPECT_EQ(progress.m_nCurrent, 2);
  EXPECT_EQ(MBCIndex.Order[1], 0);
  EXPECT_STREQ(MBCIndex.LastName[0], "Zimmer");
  EXPECT_EQ(MBCIndex.Active[0], 1);
  EXPECT_EQ(MBCIndex.Active[1], 0);
  std::string written = ReadBytes(Path(active, "MBCIndex.qv4"));
  ASSERT_EQ(written.size(), 32012u);
  EXPECT_EQ(written.substr(4012, 7), std::string("Zimmer\0", 7));

  POCData.Create();
  POCIndex.Reset();
  POCIndex.Add("Scout Shop", "", "", "", 1, false, -1);
  POCData.Reset();
  CopyText(POCData.Organization, "Scout Shop");
  POCData.ListByOrganization = 1;
  POCData.Category = 4;
  ASSERT_TRUE(POCData.Write(0));

  RefreshPOCIndex(nullptr);

  EXPECT_EQ(POCIndex.Category[0], 4);
  EXPECT_EQ(POCIndex.Category[7], 0);
  EXPECT_EQ(POCIndex.ByOrganization[0], 1);
  EXPECT_STREQ(POCIndex.Organization[0], "Scout Shop");
  EXPECT_EQ(ReadBytes(Path(active, "POCIndex.qv4")).size(), 52512u);
}

// A record the adult file never had written holds kind 0; reading it must
// not send the adult object's next access to the scout file.
TEST_F(IndexRebuildTest, AnAdultRecordNeverWrittenKeepsTheObjectOnTheAdultFile) {
  AdultOA.Reset(true);
  CopyText(AdultOA.OrdealDate, "20010101");
  ASSERT_TRUE(AdultOA.Write(3));  // records 1, 2 and 4 of the adult file stay zeros
  ASSERT_TRUE(AdultOA.Read(1));
  EXPECT_EQ(AdultOA.Kind, 1);
  ASSERT_TRUE(AdultOA.Read(3));
  EXPECT_STREQ(AdultOA.OrdealDate, "20010101");
  EXPECT_EQ(ReadBytes(Path(active, "ScoutOA.qv4")).size(), 6u * 1500);
}

}  // namespace
