// Reading, writing and creating 2005 files through the record classes:
// the scrambling of the personal files, files outside the set, Create, and
// the version upgrade around the transfer.
#include <cstring>
#include <functional>

#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/converter/models/edition2005/edition2005_fixture.h"

namespace {

class Edition2005Accessors : public Edition2005Test {};

TEST_F(Edition2005Accessors, ScramblingWithATestKeyGivesTheExpectedBytes) {
  SetRecordKey05("Ab1");
  // Record 1 starts at key position 1: shifts 'b', '1', 'A', 'b', '1'. The
  // third byte would wrap to zero and takes its shift instead.
  const unsigned char plain[] = {0x10, 0x00, 0xBF, 0xFF, 0x61};
  // With the key "Ab1", 0x10 plus 'b' (0x62) gives 0x72, and zero stays zero. 0xBF plus 'A' (0x41)
  // wraps to zero, so 0x41 itself is stored. 0xFF plus 0x62 wraps to 0x61, and 0x61 plus '1'
  // (0x31) gives 0x92.
  const unsigned char stored[] = {0x72, 0x00, 0x41, 0x61, 0x92};
  ScoutData05.Reset();
  std::memset(static_cast<SCOUT_DATA05*>(&ScoutData05), 0, sizeof(SCOUT_DATA05));
  std::memcpy(&ScoutData05, plain, sizeof plain);
  ASSERT_TRUE(ScoutData05.Create(folder_));
  // Filled again because Create resets the object as well as writing record 0.
  std::memcpy(&ScoutData05, plain, sizeof plain);
  ASSERT_TRUE(ScoutData05.Write(1, folder_));
  const std::string file = FileOf("ScoutData.qv3");
  ASSERT_EQ(file.size(), 2u * sizeof(SCOUT_DATA05));
  EXPECT_EQ(file.substr(sizeof(SCOUT_DATA05), sizeof stored), std::string(reinterpret_cast<const char*>(stored), sizeof stored));
  // The object keeps the plain record, and reading gives it back.
  EXPECT_EQ(std::memcmp(&ScoutData05, plain, sizeof plain), 0);
  ScoutData05.Reset();
  ASSERT_TRUE(ScoutData05.Read(1, folder_));
  EXPECT_EQ(std::memcmp(&ScoutData05, plain, sizeof plain), 0);
}

TEST_F(Edition2005Accessors, ScrambledFilesKeepTheirZerosAndGainNone) {
  struct CASE {
    const char* File;
    std::function<bool(int, const CString&)> Read;
  };
  const CASE cases[] = {
      {"ScoutData", [](int n, const CString& f) { return ScoutData05.Read(n, f); }},
      {"ParentData", [](int n, const CString& f) { return ParentData05.Read(n, f); }},
      {"AdultData", [](int n, const CString& f) { return AdultData05.Read(n, f); }},
      {"POCData", [](int n, const CString& f) { return POCData05.Read(n, f); }},
      {"MBCData", [](int n, const CString& f) { return MBCData05.Read(n, f); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.File);
    CFixture05 fixture;
    fixture.FillAll(c.File, 2, 5);
    ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
    const std::vector<char>& plain = fixture.Record(c.File, 2);
    // Record 2 starts after two whole records. The size check below shows that it is also the last
    // one in the file.
    const std::string stored = FileOf(std::string(c.File) + ".qv3").substr(2 * plain.size());
    ASSERT_EQ(stored.size(), plain.size());
    // The key's characters are plain ASCII, so every other byte moves.
    for (size_t i = 0; i < plain.size(); ++i) {
      // Holds both ways: zeros stay zero, and no other byte may become zero, which is why a sum
      // that wraps to zero is replaced by its shift.
      ASSERT_EQ(plain[i] == 0, stored[i] == 0) << "byte " << i;
      // A replaced byte equals its plain value only for a shift of 0x80, which is beyond ASCII;
      // 0xBF, for example, turns into 0x41.
      ASSERT_TRUE(plain[i] == 0 || plain[i] != stored[i]) << "byte " << i;
    }
    EXPECT_TRUE(c.Read(2, folder_));
  }
}

TEST_F(Edition2005Accessors, FilesOutsideTheSetAreNotTouched) {
  // Set 2 with these names is an archive, which has no POCData file. Read and Write then report
  // success without touching the object or the disk.
  FileSet = 2;
  SetFileNames2005(".qv3a");
  CopyText(POCData05.Name.Last, "Kept");
  const POC_DATA05 before = POCData05;
  EXPECT_TRUE(POCData05.Read(4, folder_));
  EXPECT_EQ(std::memcmp(&before, static_cast<POC_DATA05*>(&POCData05), sizeof before), 0);
  EXPECT_TRUE(POCData05.Write(4, folder_));
  // Create still resets the object, so "Kept" is gone, but it makes no file.
  EXPECT_TRUE(POCData05.Create(folder_));
  EXPECT_STREQ(POCData05.Name.Last, "");
  EXPECT_EQ(POCData05.AdultLink, -1);
  EXPECT_TRUE(ReadBytes(Path("POCData.qv3a").c_str()).empty());
  // An archive does hold the scouts.
  EXPECT_TRUE(ScoutData05.Create(folder_));
  EXPECT_EQ(FileOf("ScoutData.qv3a").size(), sizeof(SCOUT_DATA05));
}

TEST_F(Edition2005Accessors, CreateLeavesOneResetRecordAndTheObjectPlain) {
  CFixture05 fixture;
  // Filling record 3 makes the file longer than one record, so the size check below proves that
  // Create cut it back.
  fixture.FillAll("AdultData", 3, 9);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
  ASSERT_TRUE(AdultData05.Create(folder_));
  EXPECT_EQ(AdultData05.RelativeLink, -1);
  EXPECT_EQ(AdultData05.PositionPatrol[3], 24);
  const std::string file = FileOf("AdultData.qv3");
  ASSERT_EQ(file.size(), sizeof(ADULT_DATA05));
  CAdultData05 reset;
  ASSERT_TRUE(AdultData05.Read(0, folder_));
  EXPECT_EQ(std::memcmp(static_cast<ADULT_DATA05*>(&reset), static_cast<ADULT_DATA05*>(&AdultData05), sizeof reset), 0);

  // The paired classes keep their kind and make their own file.
  ASSERT_TRUE(AdultMOS05.Create(folder_));
  // Kind has to survive the reset inside Create, since it tells the paired classes apart.
  EXPECT_EQ(AdultMOS05.Kind, 1);
  EXPECT_EQ(FileOf("AdultMOS.qv3").size(), sizeof(MOS05));
}

TEST_F(Edition2005Accessors, VersionZeroIsUpgradedOnReadAndBeforeWrite) {
  CFixture05 fixture;
  fixture.SetInt("Varsity", 1, "Version", 0);
  // The version takes 4 bytes and each date 9, so entry 2 lies at 4 + 2 * 9 = 22. The upgrade
  // moves it to entry 1, at 4 + 9 = 13.
  fixture.SetText("Varsity", 1, "LetterDates", "20010203", 2);  // old offset 22
  // Versions other than 0 must come through unchanged: Venture stays at 2 and keeps its fields.
  fixture.SetInt("Venture", 1, "Version", 2);
  fixture.SetInt("Venture", 1, "PrimaryBronze", 3);
  fixture.SetInt("DutyToGod", 1, "Version", 1);
  fixture.SetInt("DutyToGod", 1, "Items", 1, 120);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));

  ASSERT_TRUE(Varsity05.Read(1, folder_));
  EXPECT_EQ(Varsity05.Version, 1);
  EXPECT_STREQ(Varsity05.LetterDates[1], "20010203");  // new offset 13
  ASSERT_TRUE(Venture05.Read(1, folder_));
  EXPECT_EQ(Venture05.Version, 2);
  EXPECT_EQ(Venture05.PrimaryBronze, 3);
  ASSERT_TRUE(DutyToGod05.Read(1, folder_));
  EXPECT_EQ(DutyToGod05.Items[120], 1);

  // A record set to version 0 in memory goes out as version 1.
  std::memset(static_cast<VARSITY05*>(&Varsity05), 0, sizeof(VARSITY05));
  // The date is placed by its byte offset because the structure describes the new layout only.
  // Nine bytes include the terminating zero.
  std::memcpy(reinterpret_cast<char*>(&Varsity05) + 22, "20040506", 9);
  ASSERT_TRUE(Varsity05.Write(2, folder_));
  const std::string stored = FileOf("Varsity.qv3").substr(2 * sizeof(VARSITY05));
  int32_t version;
  std::memcpy(&version, stored.data(), 4);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(stored.substr(13, 9), std::string("20040506", 9));
}

TEST_F(Edition2005Accessors, AFailedTransferStopsEveryLaterAccessor) {
  CFixture05 fixture;
  fixture.Record("ScoutData", 1);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3"));
  // One answer for each box of the failed read, in order: OK to the range message, No to the fatal
  // error, OK to the last.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ScoutData05.Read(250, folder_));
  EXPECT_TRUE(DataFilesDamaged);
  const size_t boxes = RecordedMessageBoxes().size();
  // Record 1 was written above, so this read fails only because DataFilesDamaged is set. Create of
  // another class is refused too, and neither call raises another box.
  EXPECT_FALSE(ScoutData05.Read(1, folder_));
  EXPECT_FALSE(UnitInfo05.Create(folder_));
  EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
  const std::vector<std::string> lines = MessageBoxLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Record Out of Range: 250: ", 0), 0u);
  EXPECT_EQ(lines[1].rfind("Fatal Error: ", 0), 0u);
}

}  // namespace
