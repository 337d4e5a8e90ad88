// How the 2000 step reads the 2000 files: names of the two sets, shorts,
// texts bounded by the record and the field, the index head, and the orders
// rebuilt from it.
#include <cstdint>
#include <vector>

#include "converter/app/edition2000/files2000.h"
#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// The set number picks the file: set 1 is the active set and keeps the plain name, set 2 is the
// archive. TGENW and CHARTER exist in set 1 only, so a caller asks InSet2000 before expecting an
// archive file.
TEST(Files2000, ArchiveNamesHaveABeforeThePoint) {
  EXPECT_EQ(FileName2000(File2000::ADataW, 1), "ADATAW.DAT");
  EXPECT_EQ(FileName2000(File2000::ADataW, 2), "ADATAWA.DAT");
  EXPECT_EQ(FileName2000(File2000::SNdxW, 2), "S_NDXWA.DAT");
  EXPECT_FALSE(InSet2000(File2000::TGenW, 2));
  EXPECT_FALSE(InSet2000(File2000::Charter, 2));
  EXPECT_TRUE(InSet2000(File2000::TGenW, 1));
}

// Ties the two descriptions of the old files together: the name before the point is the key into
// the layouts. A record size, last record or set changed in one must be changed in the other too.
TEST(Files2000, TableMatchesTheLayoutDescription) {
  for (size_t i = 0; i < FILES_2000; ++i) {
    const FILE_ROW_2000& row = FileRows2000[i];
    std::string base = row.Name;
    base = base.substr(0, base.find('.'));
    SCOPED_TRACE(base);
    const LAYOUT_FILE05& layout = LayoutFile05(base, Layouts2000());
    EXPECT_EQ(static_cast<int>(row.RecordBytes), layout.RecordBytes);
    EXPECT_EQ(row.LastRecord, layout.LastRecord);
    EXPECT_EQ(row.ActiveOnly, layout.Sets == "A");
  }
}

TEST_F(From2000Test, ShortsAreSignedAndTextsStopAtTheRecordAndTheField) {
  fixture_.SetShortAt("CHARTER", 0, 66, -3);
  fixture_.SetInt("CHARTER", 0, "Fees", -700, 0);
  fixture_.SetText("CHARTER", 0, "Text221", "ABCDEFGH");
  // A text that runs to the last byte of the record has no terminator.
  std::vector<char>& bytes = fixture_.Record("CHARTER", 0);
  // Bytes 247 to 255 are the last nine of the 256, which is why nine letters are expected below.
  for (int i = 247; i < 256; ++i) bytes[static_cast<size_t>(i)] = 'Z';
  Write();
  CRecord2000 charter(File2000::Charter);
  ASSERT_TRUE(charter.Read(folder_, 1));
  EXPECT_EQ(charter.Short(66), -3);
  EXPECT_EQ(charter.Int32(0), -700);
  EXPECT_EQ(charter.Text(247), "ZZZZZZZZZ");
  // Only one of the two bytes of this short lies inside the record.
  EXPECT_EQ(charter.Short(255), 0) << "a short past the record reads as zero";
  // Five bytes hold four characters and the terminator, so ABCDEFGH is cut to ABCD. The extra
  // argument below counts characters, not bytes with the terminator.
  char field[5];
  charter.CopyTo(field, 221);
  EXPECT_STREQ(field, "ABCD");
  charter.CopyTo(field, 221, 2);
  EXPECT_STREQ(field, "AB");
}

TEST_F(From2000Test, MissingOrShortFileFailsWithoutMarkingTheDataDamaged) {
  Write();
  // One answer is enough, because the two failing reads may raise only one box between them.
  QueueMessageBoxAnswer(IDOK);
  CRecord2000 adult(File2000::ADataW);
  EXPECT_FALSE(adult.Read(folder_, 1, 3)) << "no adult records were written";
  EXPECT_FALSE(adult.Read(folder_, 2, 0)) << "no archive set";
  EXPECT_FALSE(DataFilesDamaged);
  // Only the missing file is told; a short read of a non-fatal read is not.
  EXPECT_EQ(MessageBoxLines().size(), 1u);
}

struct IndexCase {
  const char* name;
  int count;
  std::vector<int> entries;
  std::vector<int> members;
};

TEST_F(From2000Test, IndexHeadGivesEachMemberOnce) {
  IndexCase cases[] = {
      {"in name order", 3, {7, 2, 5}, {7, 2, 5}},
      {"empty", 0, {4}, {}},
      {"a repeat is left out", 3, {7, 2, 7}, {7, 2}},
      {"outside 0-199 left out", 3, {200, -1, 199}, {199}},
      {"count above 200 stops at 200", 300, {}, {}},
  };
  // The last case stores 0 to 199 while its count claims 300, so the reader has to stop at the 200
  // slots.
  for (int r = 0; r < 200; ++r) cases[4].entries.push_back(r);
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFixture2000 fixture;
    fixture.SetShort("A_NDXW", 0, "Head.Count", c.count);
    // Entries are written whatever the count says: the empty case leaves a 4 behind a count of 0,
    // and it must not come out.
    for (size_t i = 0; i < c.entries.size(); ++i)
      fixture.SetShort("A_NDXW", 0, "Head.Members", c.entries[i], static_cast<int>(i));
    ASSERT_TRUE(fixture.WriteSet(folder_.GetString(), 1, "A_NDXW"));
    CRecord2000 index(File2000::ANdxW);
    ASSERT_TRUE(index.Read(folder_, 1));
    if (c.count > 200)
      EXPECT_EQ(IndexMembers2000(index).size(), 200u);
    else
      EXPECT_EQ(IndexMembers2000(index), c.members);
  }
}

TEST(Files2000, RebuiltOrderListsMembersThenFreeNumbersAscending) {
  int32_t order[7] = {};
  // The numbers start at element 1, so an array of seven holds 0 to 5. Members 4 and 1 keep their
  // order, then 0, 2, 3 and 5 fill the rest.
  RebuildOrder2000(order, {4, 1});
  EXPECT_EQ(std::vector<int32_t>(order + 1, order + 7), (std::vector<int32_t>{4, 1, 0, 2, 3, 5}));
  int32_t full[4] = {};
  // Every number is a member here, so nothing is left to append.
  RebuildOrder2000(full, {2, 0, 1});
  EXPECT_EQ(std::vector<int32_t>(full + 1, full + 4), (std::vector<int32_t>{2, 0, 1}));
}

}  // namespace
