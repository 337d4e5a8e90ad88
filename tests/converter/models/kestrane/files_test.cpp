// The Kestrane file set: the description against the file table, every
// file's records read and written through its class, files outside the set
// and the reading rules of single records.
#include <cstring>
#include <functional>

#include "platform/files.h"
#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/converter/models/kestrane/kestrane_fixture.h"

namespace {

// Checks the layout description against itself and against the file table, then moves real records
// through the global record objects and compares bytes with those the fixture writes. EveryFile
// wraps each object in a FILE_CASE, so one loop can handle them all. Two pieces of global state
// steer the accessors: FileSet decides whether a file is touched, and SetFileNamesKE sets the
// suffix. The last tests cover single reading rules and the stop after a failed transfer.
class KestraneFiles : public KestraneTest {};

TEST_F(KestraneFiles, EveryTableCoversItsRecordWithoutGapOrOverlap) {
  for (const LAYOUT_FILE05& layout : LayoutsKE()) {
    int next = 0;
    for (const LAYOUT_FIELD05& field : layout.Fields) {
      // An offset above next is a gap, one below it an overlap. The fields therefore have to be
      // listed in the order of their offsets.
      EXPECT_EQ(field.Offset, next) << layout.Name << "." << field.Field;
      EXPECT_EQ(field.Width % field.Element, 0) << layout.Name << "." << field.Field;
      // Continues from the field's own offset, so one misplaced field does not make all later ones
      // fail.
      next = field.Offset + field.Width;
    }
    EXPECT_EQ(next, layout.RecordBytes) << layout.Name;
  }
}

TEST_F(KestraneFiles, FileTableAgreesWithTheDescription) {
  size_t files = 0;
  for (size_t i = 0; i < FILES_KE; ++i) {
    const FILE_ROW_KE& row = FileRowsKE[i];
    const LAYOUT_FILE05& layout = LayoutFile05(row.BaseName, LayoutsKE());
    EXPECT_EQ(static_cast<int>(row.RecordBytes), layout.RecordBytes) << row.BaseName;
    EXPECT_EQ(row.LastRecord, layout.LastRecord) << row.BaseName;
    EXPECT_FALSE(layout.Scrambled) << row.BaseName;
    EXPECT_EQ(row.AllSets, layout.Sets == "ART") << row.BaseName;
    // The row number is cast to FileKE, so rows and enumerators have to keep the same order.
    const DATA_FILE& file = DataFileKE(static_cast<FileKE>(i));
    // Indexed by FileSet: nothing belongs to set 0, every file to set 1, and sets 2 and 3 hold
    // just the files marked AllSets.
    const bool expected[4] = {false, true, row.AllSets, row.AllSets};
    for (int set = 0; set < 4; ++set) EXPECT_EQ(file.InFileSet[set], expected[set]) << row.BaseName << " " << set;
    EXPECT_FALSE(file.Scrambled);
    if (row.AdultBaseName) {
      EXPECT_EQ(std::string(row.AdultBaseName), layout.AdultName);
      EXPECT_EQ(file.AdultLastRecord, layout.AdultLastRecord);
    }
    // A row with an adult name stands for two files on disk.
    files += row.AdultBaseName ? 2 : 1;
  }
  EXPECT_EQ(files, 24u);
  SetFileNamesKE(".qv2t");
  EXPECT_STREQ(DataFileKE(FileKE::ScoutData).FileName, "ScoutData.qv2t");
  EXPECT_STREQ(DataFileKE(FileKE::OA).AdultFileName, "AdultOA.qv2t");
}

// Hides the differences between the record classes. Object and Bytes give raw access to the
// memory, and Read and Write take a record number even where the class has none.
struct FILE_CASE {
  const char* File;
  int Kind;
  int Record;
  void* Object;
  size_t Bytes;
  std::function<bool(int, const CString&)> Read;
  std::function<bool(int, const CString&)> Write;
};

// The lambdas hold a reference, so the object has to outlive the case; the global record objects
// do. The size is that of the whole class, which the round trip requires to equal the record's.
template <class T>
FILE_CASE Numbered(const char* file, int record, T& object, int kind = 0) {
  return {file, kind, record, &object, sizeof(object),
          [&object](int n, const CString& f) { return object.Read(n, f); },
          [&object](int n, const CString& f) { return object.Write(n, f); }};
}

// For files of one record: the number is accepted and dropped, and the case stays at record 0.
template <class T>
FILE_CASE Single(const char* file, T& object) {
  return {file, 0, 0, &object, sizeof(object), [&object](int, const CString& f) { return object.Read(f); },
          [&object](int, const CString& f) { return object.Write(f); }};
}

// Records 249, 199 and 999 are the last their files can hold. ScoutOA appears twice, and kind 1
// selects the adult file.
std::vector<FILE_CASE> EveryFile() {
  return {
      Single("ScoutIndex", ScoutIndexKE),       Numbered("ScoutData", 249, ScoutDataKE),
      Numbered("Advancement", 3, AdvancementKE), Numbered("Venture", 7, VentureKE),
      Numbered("Fundraiser", 2, FundraiserKE),   Single("ParentIndex", ParentIndexKE),
      Numbered("ParentData", 5, ParentDataKE),   Single("AdultIndex", AdultIndexKE),
      Numbered("AdultData", 249, AdultDataKE),   Numbered("ScoutOA", 4, ScoutOAKE),
      Numbered("ScoutOA", 7, AdultOAKE, 1),      Single("POCIndex", POCIndexKE),
      Numbered("POCData", 199, POCDataKE),       Single("MBCIndex", MBCIndexKE),
      Numbered("MBCData", 6, MBCDataKE),         Single("Activity", ActivityKE),
      Single("ActivityTotals", ActivityTotalsKE), Numbered("ActivityDesc", 999, ActivityDescKE),
      Numbered("Attend", 12, AttendKE),          Single("UnitInfo", UnitInfoKE),
      Single("RecharterInfo", RecharterInfoKE),  Single("ProfileList", ProfileListKE),
      Single("Profile", ProfileKE),              Single("UserList", UserListKE),
  };
}

std::string FileName(const FILE_CASE& c) {
  const LAYOUT_FILE05& layout = LayoutFile05(c.File, LayoutsKE());
  return (c.Kind ? layout.AdultName : layout.Name) + ".qv2";
}

TEST_F(KestraneFiles, EveryFileReadsAndWritesTheWritersBytes) {
  for (const FILE_CASE& c : EveryFile()) {
    SCOPED_TRACE(FileName(c));
    // The record sits behind one of zeros, so its place in the file counts.
    CFixture05 filled = Fixture();
    filled.FillAll(c.File, c.Record, 11, c.Kind);
    if (c.Record > 0) filled.Record(c.File, c.Record - 1, c.Kind);
    // The fill may have overwritten Kind, so it is set again afterwards. The final argument picks
    // the file, the fourth is the value.
    if (std::string(c.File) == "ScoutOA") filled.SetInt(c.File, c.Record, "Kind", c.Kind, 0, c.Kind);
    ASSERT_TRUE(filled.Write(folder_.GetString(), ".qv2", 'A', c.File));
    ASSERT_EQ(c.Bytes, filled.Record(c.File, c.Record, c.Kind).size());

    // Stale bytes make anything the read leaves out show up in the comparison. They also overwrite
    // Kind at offset 664, which has to be put back before the read.
    std::memset(c.Object, 0x5A, c.Bytes);
    // The pair's kind chooses its file.
    if (std::string(c.File) == "ScoutOA") std::memcpy(static_cast<char*>(c.Object) + 664, &c.Kind, 4);
    ASSERT_TRUE(c.Read(c.Record, folder_));
    EXPECT_EQ(std::memcmp(c.Object, filled.Record(c.File, c.Record, c.Kind).data(), c.Bytes), 0);

    // Written into a set whose record is still empty, the file becomes the
    // writer's.
    const CString other = MakeTempFolder("setKE2");
    CFixture05 empty = Fixture();
    // Creates the file at full length with empty records, so the write below has to hit its place
    // and leave the earlier record alone.
    empty.Record(c.File, c.Record, c.Kind);
    ASSERT_TRUE(empty.Write(other.GetString(), ".qv2", 'A', c.File));
    ASSERT_TRUE(c.Write(c.Record, other));
    const std::vector<char> expected = filled.FileBytes(c.File, c.Kind);
    // Compares whole files, so a wrong length or a changed neighbour fails too.
    EXPECT_TRUE(ReadBytes((std::string(other.GetString()) + "/" + FileName(c)).c_str()) ==
                std::string(expected.begin(), expected.end()));
  }
}

TEST_F(KestraneFiles, FilesOutsideTheSetAreNotTouched) {
  FileSet = 2;
  SetFileNamesKE(".qv2a");
  for (const FILE_CASE& c : EveryFile()) {
    const FILE_ROW_KE* row = nullptr;
    for (const FILE_ROW_KE& r : FileRowsKE)
      if (std::string(r.BaseName) == c.File) row = &r;
    ASSERT_NE(row, nullptr);
    if (row->AllSets) continue;
    SCOPED_TRACE(c.File);
    std::memset(c.Object, 0x33, c.Bytes);
    // Reading a file outside the set reports success and leaves the object as it was, so a caller
    // cannot tell from the result that nothing was read.
    EXPECT_TRUE(c.Read(c.Record, folder_));
    for (size_t i = 0; i < c.Bytes; ++i) ASSERT_EQ(static_cast<const char*>(c.Object)[i], 0x33) << "byte " << i;
    EXPECT_TRUE(c.Write(c.Record, folder_));
    EXPECT_FALSE(FileExists(Path(std::string(c.File) + ".qv2a").c_str()));
  }
  // An archive does hold the scouts.
  EXPECT_TRUE(ScoutDataKE.Create(folder_));
  EXPECT_EQ(FileOf("ScoutData.qv2a").size(), sizeof(SCOUT_DATA_KE));
}

TEST_F(KestraneFiles, AnEmptyTwentiethFirstClassItemReadsAsNotApplicable) {
  CFixture05 fixture = Fixture();
  // Item 69 is the twentieth of rank group 4, which starts at 50. Its neighbour 68 gets a date and
  // 70 stays empty, to show that neither is changed by the rule.
  fixture.SetText("Advancement", 1, "RankReqDate", "20010203", 68);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv2", 'A', "Advancement"));
  ASSERT_TRUE(AdvancementKE.Read(1, folder_));
  EXPECT_STREQ(reinterpret_cast<const char*>(&AdvancementKE) + 6609, "N/A");
  EXPECT_STREQ(AdvancementKE.RankReqDate[68], "20010203");
  EXPECT_STREQ(AdvancementKE.RankReqDate[70], "");
  EXPECT_STREQ(AdvancementKE.RankReqDate[0], "");
  // The file keeps its empty item.
  EXPECT_EQ(FileOf("Advancement.qv2")[sizeof(ADVANCEMENT_KE) + 6609], 0);
}

TEST_F(KestraneFiles, TheOrderOfTheArrowPairKeepsItsKind) {
  // A leftover text shows that Create clears the record, while Kind has to survive the clearing
  // because it picks the file.
  CopyText(AdultOAKE.VigilName, "Kept");
  ASSERT_TRUE(AdultOAKE.Create(folder_));
  EXPECT_EQ(AdultOAKE.Kind, 1);
  EXPECT_STREQ(AdultOAKE.VigilName, "");
  const std::string created = FileOf("AdultOA.qv2");
  ASSERT_EQ(created.size(), 668u);
  int32_t kind;
  std::memcpy(&kind, created.data() + 664, 4);
  EXPECT_EQ(kind, 1);
  // The file has one record so far; writing record 7 extends it to eight. Its Kind then lies at 7
  // * 668 + 664 = 5340, the last four bytes.
  ASSERT_TRUE(AdultOAKE.Write(7, folder_));
  const std::string written = FileOf("AdultOA.qv2");
  ASSERT_EQ(written.size(), 8u * 668u);
  std::memcpy(&kind, written.data() + 7 * 668 + 664, 4);
  EXPECT_EQ(kind, 1);
  EXPECT_FALSE(FileExists(Path("ScoutOA.qv2").c_str()));
}

}  // namespace

namespace {

class KestraneFailures : public KestraneTest {};

TEST_F(KestraneFailures, AFailedTransferStopsEveryLaterAccessor) {
  CFixture05 fixture = Fixture();
  fixture.Record("ScoutData", 1);
  ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv2", 'A', "ScoutData"));
  // The answers have to be queued before the read, since the boxes come up inside it.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  // Record 250 is one past the last allowed, 249.
  EXPECT_FALSE(ScoutDataKE.Read(250, folder_));
  EXPECT_TRUE(DataFilesDamaged);
  const size_t boxes = RecordedMessageBoxes().size();
  // Record 1 exists and would be readable; it fails because DataFilesDamaged is set. The flag
  // stops other classes, Create and Write as well, and without another box.
  EXPECT_FALSE(ScoutDataKE.Read(1, folder_));
  EXPECT_FALSE(UnitInfoKE.Create(folder_));
  EXPECT_FALSE(AdultOAKE.Write(1, folder_));
  EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
  const std::vector<std::string> lines = MessageBoxLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Record Out of Range: 250: ", 0), 0u);
}

}  // namespace
