// The layout description against the record classes: every table adds up to
// its record, the file table agrees with it, and each file's bytes as the
// fixture writer builds them come out field by field through its class and
// go back in unchanged.
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "tests/converter/models/edition2005/edition2005_fixture.h"
#include "tests/converter/models/edition2005/members05.h"

namespace {

// Pairs a member table with its length, so that tables of different sizes fit one type. It owns
// nothing, and the table has to outlive it.
struct MEMBERS05 {
  const MEMBER05* Rows;
  size_t Count;
};
// Taking the array by reference lets the compiler supply N, so the count cannot drift from the
// table. A plain pointer would not match.
template <size_t N>
MEMBERS05 Members(const MEMBER05 (&rows)[N]) {
  return {rows, N};
}

// One data file: its layout name, which of a pair, the record tried, the
// object and how it reads and writes.
struct FILE_CASE05 {
  const char* File;
  int Kind;
  int Record;
  void* Object;
  size_t Size;
  // Both functions take a record number even where the file has a single record, so the round-trip
  // test can treat the cases alike.
  std::function<bool(int, const CString&)> Read;
  std::function<bool(int, const CString&)> Write;
  MEMBERS05 Fields;
};

// Record 3 is tried so that a class that ignored the number, or placed a record wrongly, would not
// pass by landing on the start of the file. The functions hold a reference to the object, which
// must outlive the case.
template <class Object>
FILE_CASE05 Multi(const char* file, int kind, Object& object, MEMBERS05 fields) {
  return {file, kind, 3, &object, sizeof object,
          [&object](int n, const CString& f) { return object.Read(n, f); },
          [&object](int n, const CString& f) { return object.Write(n, f); }, fields};
}

// The record number is accepted and dropped, as these classes read and write with a folder alone.
template <class Object>
FILE_CASE05 One(const char* file, Object& object, MEMBERS05 fields) {
  return {file, 0, 0, &object, sizeof object, [&object](int, const CString& f) { return object.Read(f); },
          [&object](int, const CString& f) { return object.Write(f); }, fields};
}

// A paired file appears twice, as kind 0 and kind 1, with one member table for both but a separate
// object for each.
std::vector<FILE_CASE05> FileCases() {
  return {
      One("ScoutIndex", ScoutIndex05, Members(kScoutIndexMembers05)),
      Multi("ScoutData", 0, ScoutData05, Members(kScoutDataMembers05)),
      Multi("Advancement", 0, Advancement05, Members(kAdvancementMembers05)),
      Multi("Varsity", 0, Varsity05, Members(kVarsityMembers05)),
      Multi("Venture", 0, Venture05, Members(kVentureMembers05)),
      Multi("SeaScout", 0, SeaScout05, Members(kSeaScoutMembers05)),
      Multi("DutyToGod", 0, DutyToGod05, Members(kDutyToGodMembers05)),
      One("EagleHonorRoll", EagleHonorRoll05, Members(kEagleHonorRollMembers05)),
      One("ParentIndex", ParentIndex05, Members(kParentIndexMembers05)),
      Multi("ParentData", 0, ParentData05, Members(kParentDataMembers05)),
      One("AdultIndex", AdultIndex05, Members(kAdultIndexMembers05)),
      Multi("AdultData", 0, AdultData05, Members(kAdultDataMembers05)),
      Multi("ScoutOA", 0, ScoutOA05, Members(kScoutOAMembers05)),
      Multi("ScoutOA", 1, AdultOA05, Members(kScoutOAMembers05)),
      Multi("ScoutMOS", 0, ScoutMOS05, Members(kScoutMOSMembers05)),
      Multi("ScoutMOS", 1, AdultMOS05, Members(kScoutMOSMembers05)),
      Multi("ScoutFund", 0, ScoutFund05, Members(kScoutFundMembers05)),
      Multi("ScoutFund", 1, AdultFund05, Members(kScoutFundMembers05)),
      One("POCIndex", POCIndex05, Members(kPOCIndexMembers05)),
      Multi("POCData", 0, POCData05, Members(kPOCDataMembers05)),
      One("MBCIndex", MBCIndex05, Members(kMBCIndexMembers05)),
      Multi("MBCData", 0, MBCData05, Members(kMBCDataMembers05)),
      One("Activity", Activity05, Members(kActivityMembers05)),
      Multi("ActivityDesc", 0, ActivityDesc05, Members(kActivityDescMembers05)),
      Multi("Attend", 0, Attend05, Members(kAttendMembers05)),
      One("ActivityTotals", ActivityTotals05, Members(kActivityTotalsMembers05)),
      One("UnitInfo", UnitInfo05, Members(kUnitInfoMembers05)),
      One("RecharterInfo", RecharterInfo05, Members(kRecharterInfoMembers05)),
      One("TourPermit", TourPermit05, Members(kTourPermitMembers05)),
      One("DBAccess", DBAccess05, Members(kDBAccessMembers05)),
  };
}

// Gives the first row with that name, or null if there is none. The pointer goes into the layout's
// own rows. Unused rows share the name "-", so asking for it finds the first of them.
const LAYOUT_FIELD05* DescribedField(const LAYOUT_FILE05& layout, const char* name) {
  for (const LAYOUT_FIELD05& field : layout.Fields)
    if (field.Field == name) return &field;
  return nullptr;
}

// The class's fields sit where the description puts them, and every named
// row of the description is a field of the class.
void ExpectSameFields(const LAYOUT_FILE05& layout, MEMBERS05 members) {
  // The loop finds a row for each member, and the count afterwards finds rows left without a
  // member. Both are needed, since a field described but absent from the class would pass the
  // loop.
  for (size_t i = 0; i < members.Count; ++i) {
    const MEMBER05& member = members.Rows[i];
    const LAYOUT_FIELD05* field = DescribedField(layout, member.Field);
    // A failed ASSERT returns from this helper only, before the null row is used; the calling test
    // goes on.
    ASSERT_NE(field, nullptr) << layout.Name << "." << member.Field;
    EXPECT_EQ(static_cast<size_t>(field->Offset), member.Offset) << layout.Name << "." << member.Field;
    EXPECT_EQ(static_cast<size_t>(field->Width), member.Size) << layout.Name << "." << member.Field;
  }
  size_t named = 0;
  for (const LAYOUT_FIELD05& field : layout.Fields) named += field.Field != "-";
  EXPECT_EQ(named, members.Count) << layout.Name;
}

class Edition2005Layouts : public Edition2005Test {};

TEST_F(Edition2005Layouts, EveryTableCoversItsRecordWithoutGapOrOverlap) {
  // The family and recharter records are longer than their fields: the
  // rest of each is described as not used.
  for (const LAYOUT_FILE05& layout : Layouts05()) {
    // Here next is where the row before ended. An offset above it is a gap and one below it an
    // overlap, so a single comparison finds both.
    int next = 0;
    for (const LAYOUT_FIELD05& field : layout.Fields) {
      EXPECT_EQ(field.Offset, next) << layout.Name << "." << field.Field;
      EXPECT_EQ(field.Width % field.Element, 0) << layout.Name << "." << field.Field;
      next = field.Offset + field.Width;
    }
    EXPECT_EQ(next, layout.RecordBytes) << layout.Name;
  }
  const LAYOUT_FIELD05* parentTail = DescribedField(LayoutFile05("ParentData"), "-");
  ASSERT_NE(parentTail, nullptr);
  // This last row starts where the row before it ends and runs to the end of the record.
  EXPECT_EQ(LayoutFile05("ParentData").Fields.back().Offset, 2620);
  EXPECT_EQ(LayoutFile05("ParentData").Fields.back().Type, "unused");
  EXPECT_EQ(LayoutFile05("RecharterInfo").Fields.back().Offset, 12156);
  EXPECT_EQ(LayoutFile05("RecharterInfo").Fields.back().Type, "unused");
}

TEST_F(Edition2005Layouts, FileTableAgreesWithTheDescription) {
  size_t files = 0;
  for (size_t i = 0; i < FILES05; ++i) {
    const FILE_ROW05& row = FileRows05[i];
    const LAYOUT_FILE05& layout = LayoutFile05(row.BaseName);
    EXPECT_EQ(static_cast<int>(row.RecordBytes), layout.RecordBytes) << row.BaseName;
    EXPECT_EQ(row.LastRecord, layout.LastRecord) << row.BaseName;
    EXPECT_EQ(row.Scrambled, layout.Scrambled) << row.BaseName;
    EXPECT_EQ(row.AllSets, layout.Sets == "ART") << row.BaseName;
    // The row's index doubles as its File05 value, so the enum and the table must keep the same
    // order.
    const DATA_FILE& file = DataFile05(static_cast<File05>(i));
    // Set 0 holds no file, set 1 holds them all, and sets 2 and 3 hold only the files marked for
    // all sets.
    const bool expected[4] = {false, true, row.AllSets, row.AllSets};
    for (int set = 0; set < 4; ++set) EXPECT_EQ(file.InFileSet[set], expected[set]) << row.BaseName << " " << set;
    if (row.AdultBaseName) {
      EXPECT_EQ(std::string(row.AdultBaseName), layout.AdultName);
      EXPECT_EQ(row.AdultLastRecord, layout.AdultLastRecord);
    }
    // A paired row stands for two files on disk, its own and the adult one.
    files += row.AdultBaseName ? 2 : 1;
  }
  EXPECT_EQ(files, 31u);
  // Replacing the .qv3 given by SetUp shows that the adult names and the second name table change
  // along with the main names.
  SetFileNames2005(".qv3a");
  EXPECT_STREQ(DataFile05(File05::ScoutData).FileName, "ScoutData.qv3a");
  EXPECT_STREQ(DataFile05(File05::MOS).AdultFileName, "AdultMOS.qv3a");
  EXPECT_STREQ(FileNames05[static_cast<size_t>(File05::Fund)].FileName, "ScoutFund.qv3a");
}

TEST_F(Edition2005Layouts, PartsSitWhereTheDescriptionSaysInsideRecords) {
  ExpectSameFields(LayoutFile05("Name05"), Members(kName05Members05));
  ExpectSameFields(LayoutFile05("Person05"), Members(kPerson05Members05));
  ExpectSameFields(LayoutFile05("BadgeDetail05"), Members(kBadgeDetail05Members05));
}

TEST_F(Edition2005Layouts, WritersBytesReadThroughEachClassAndWrittenBackUnchanged) {
  unsigned seed = 11;
  for (const FILE_CASE05& c : FileCases()) {
    SCOPED_TRACE(std::string(c.File) + (c.Kind ? " (adult file)" : ""));
    const LAYOUT_FILE05& layout = LayoutFile05(c.File);
    ExpectSameFields(layout, c.Fields);

    CFixture05 fixture;
    fixture.FillAll(c.File, c.Record, ++seed, c.Kind);
    // A paired record names the file it belongs to.
    if (!layout.AdultName.empty()) fixture.SetInt(c.File, c.Record, "Kind", c.Kind, 0, c.Kind);
    ASSERT_TRUE(fixture.Write(folder_.GetString(), ".qv3", 'A', c.File));
    // Emptying the objects after the file is written means that what is compared next came from
    // the read.
    ResetRecords05();
    ASSERT_TRUE(c.Read(c.Record, folder_));
    const std::vector<char> plain = fixture.Record(c.File, c.Record, c.Kind);
    const char* object = static_cast<const char*>(c.Object);
    // The object's bytes are compared at the offsets they have in the record, member by member, so
    // a failure names its field. Unused rows are not members and are left out.
    for (size_t i = 0; i < c.Fields.Count; ++i) {
      const MEMBER05& member = c.Fields.Rows[i];
      EXPECT_EQ(std::memcmp(object + member.Offset, plain.data() + member.Offset, member.Size), 0) << member.Field;
    }

    // Filled field by field through the class, written over a set whose
    // record is empty: the file's bytes are the writer's.
    const std::vector<char> expected = fixture.FileBytes(c.File, c.Kind);
    CFixture05 empty;
    // Called for its effect: asking for a record adds it, so the file is there with a record for
    // Write to go over.
    empty.Record(c.File, c.Record, c.Kind);
    const CString other = MakeTempFolder("set2005-written");
    ASSERT_TRUE(empty.Write(other.GetString(), ".qv3", 'A', c.File));
    ResetRecords05();
    char* target = static_cast<char*>(c.Object);
    for (size_t i = 0; i < c.Fields.Count; ++i) {
      const MEMBER05& member = c.Fields.Rows[i];
      std::memcpy(target + member.Offset, plain.data() + member.Offset, member.Size);
    }
    // Unused bytes belong to no member, yet they are part of the record. Left as the reset made
    // them, they would go out in place of the writer's bytes, and the comparison of whole files
    // could fail.
    for (const LAYOUT_FIELD05& field : layout.Fields)
      if (field.Field == "-") std::memcpy(target + field.Offset, plain.data() + field.Offset, static_cast<size_t>(field.Width));
    ASSERT_TRUE(c.Write(c.Record, other));
    const std::string written = ReadBytes((std::string(other.GetString()) + "/" +
                                           (c.Kind ? layout.AdultName : layout.Name) + ".qv3").c_str());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(written == std::string(expected.begin(), expected.end()));
  }
}

}  // namespace
