// The member areas beyond the plain field copies: indexes with no members,
// families shared or missing, positions looked up in the 2005 lists, the
// Eagle list and the contact categories.
#include "converter/models/edition2005/advancement_definitions05.h"
#include "tests/converter/app/fromKE/fromKE_fixture.h"

namespace {

using MembersTest = FromKETest;

// Drives the conversion with small hand-made KE records and checks the 2005 records it writes. A
// test sets fields through fixture_, lists the records with SetIndex, calls Convert(), then reads
// the results back through shared globals such as ScoutData05 and ParentData05. Set-up has to come
// before Convert(), and a record has to be Read() before its fields are compared, because the same
// global is reused for one record after another. FileSize reads a whole file to get its length on
// disk.
long FileSize(const CString& folder, const char* name) {
  const std::string bytes = ReadBytes(JoinPath(folder, name).GetString());
  return static_cast<long>(bytes.size());
}

TEST_F(MembersTest, EmptyIndexesLeaveOneEmptyRecordPerFile) {
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(ScoutIndex05.Read());
  EXPECT_EQ(ScoutIndex05.Count, 0);
  ASSERT_TRUE(AdultIndex05.Read());
  EXPECT_EQ(AdultIndex05.Count, 0);
  // The sizes are literal bytes, not sizeof, so a changed record layout fails here even when
  // writer and reader still agree with each other.
  const std::pair<const char*, long> files[] = {
      {"ScoutData.qv3", 5984}, {"ParentData.qv3", 3620},  {"AdultData.qv3", 11788}, {"MBCData.qv3", 2076},
      {"POCData.qv3", 2460},   {"ActivityDesc.qv3", 512}, {"Attend.qv3", 3000},
  };
  for (const auto& [name, bytes] : files) EXPECT_EQ(FileSize(folder_, name), bytes) << name;
  CParentData05 reset;
  ASSERT_TRUE(ParentData05.Read(0));
  // The casts narrow both objects to their PARENT_DATA05 part, so memcmp sees the record bytes and
  // nothing CParentData05 may add. The bytes, padding included, must match a newly constructed
  // record.
  EXPECT_EQ(0, std::memcmp(static_cast<PARENT_DATA05*>(&ParentData05), static_cast<PARENT_DATA05*>(&reset),
                           sizeof(PARENT_DATA05)));
}

TEST_F(MembersTest, FamiliesSharedMissingAndBetween) {
  // Order: a scout without a family, then two sharing family 4.
  const int alone = 0, first = 2, second = 1;
  // The scout without a family comes first, so a conversion that gave up at family -1 would lose
  // both Bakers behind it.
  SetIndex("ScoutIndex", {alone, first, second});
  fixture_.SetText("ScoutData", alone, "Name.Last", "Alone");
  fixture_.SetInt("ScoutData", alone, "FamilyRecord", -1);
  for (int scout : {first, second}) {
    fixture_.SetText("ScoutData", scout, "Name.Last", "Baker");
    fixture_.SetInt("ScoutData", scout, "FamilyRecord", 4);
  }
  fixture_.SetText("ParentData", 4, "Relative1.Name.Last", "Baker");
  fixture_.SetInt("ParentData", 4, "ScoutCount", 2);
  EXPECT_TRUE(Convert());
  EXPECT_TRUE(MessageBoxPairs().empty());
  EXPECT_FALSE(DataFilesDamaged);

  ASSERT_TRUE(ScoutData05.Read(alone));
  EXPECT_EQ(FieldText(ScoutData05.Name.Last), "Alone");
  EXPECT_EQ(ScoutData05.FamilyRecord, -1) << "a scout without a family keeps none";
  for (int scout : {first, second}) {
    ASSERT_TRUE(ScoutData05.Read(scout));
    EXPECT_EQ(FieldText(ScoutData05.Name.Last), "Baker") << "scouts after the one without a family";
    EXPECT_EQ(ScoutData05.FamilyRecord, 4);
  }
  ASSERT_TRUE(ParentData05.Read(4));
  EXPECT_EQ(FieldText(ParentData05.Relative1.Name.Last), "Baker");
  EXPECT_EQ(ParentData05.ScoutCount, 2);
  ASSERT_TRUE(ParentIndex05.Read());
  // The whole table is checked, so neither the -1 family nor the gap below family 4 may mark an
  // entry as used.
  for (int family = 0; family < SCOUTS05; ++family) EXPECT_EQ(ParentIndex05.InUse[family], family == 4) << family;
  // Families 0 to 3 are written empty: relations as a new record has them.
  ASSERT_TRUE(ParentData05.Read(2));
  // The expected 1 and -1 are not zero, so a gap filled with zero bytes would fail.
  EXPECT_EQ(ParentData05.Relative1.Relation, 1);
  EXPECT_EQ(ParentData05.RecordNumber, -1);
}

TEST_F(MembersTest, ScoutPositionsAndLeadership) {
  UserList05.Reset();
  const int listed = 5;  // a built-in scout position
  const std::string listedName = FieldText(UserList05.ScoutPosition[listed]).GetString();
  ASSERT_FALSE(listedName.empty());
  SetIndex("ScoutIndex", {0});
  fixture_.SetInt("ScoutData", 0, "FamilyRecord", -1);
  // No position code is set on the KE side: the 5 expected below has to come from finding this
  // name in the 2005 list.
  fixture_.SetText("ScoutData", 0, "PositionName", listedName, 0);
  fixture_.SetInt("ScoutData", 0, "PositionValue", 7, 0);
  fixture_.SetText("ScoutData", 0, "PositionDate", "20040901", 0);
  fixture_.SetText("ScoutData", 0, "PositionName", "Grand Vizier", 1);
  fixture_.SetText("ScoutData", 0, "LeaderPosition", "Grand Vizier", 0);
  fixture_.SetInt("ScoutData", 0, "LeaderValue", 2, 0);
  fixture_.SetText("ScoutData", 0, "LeaderStart", "20030101", 0);
  fixture_.SetText("ScoutData", 0, "LeaderEnd", "20031231", 0);
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(ScoutData05.Read(0));
  EXPECT_EQ(ScoutData05.PositionCode[0], listed);
  EXPECT_EQ(ScoutData05.PositionValue[0], 7);
  EXPECT_EQ(FieldText(ScoutData05.PositionName[0]), listedName.c_str());
  EXPECT_EQ(FieldText(ScoutData05.PositionDate[0]), "20040901");
  EXPECT_EQ(ScoutData05.PositionCode[1], 0) << "a name the 2005 list lacks is dropped";
  EXPECT_EQ(FieldText(ScoutData05.PositionName[1]), "");
  // The name dropped as a position in slot 1 stays here, since a leadership entry is carried over
  // as text and needs no match in the list.
  EXPECT_EQ(FieldText(ScoutData05.LeaderPosition[0]), "Grand Vizier");
  EXPECT_EQ(FieldText(ScoutData05.LeaderStart[0]), "20030101");
  EXPECT_EQ(FieldText(ScoutData05.LeaderEnd[0]), "20031231");
  EXPECT_EQ(ScoutData05.LeaderValue[0], 2);
}

TEST_F(MembersTest, AdultPositions) {
  UserList05.Reset();
  const std::string known = FieldText(UserList05.AdultPosition[3]).GetString();
  struct Case {
    std::string name;
    int codeKE;
    int code05;  // 0 dropped
  };
  // A listed name takes its 2005 index, not its old code: 9 becomes 3. An unlisted name depends on
  // the code, so Camp Cook stays with 20 and is dropped with 19.
  const Case cases[] = {{known, 9, 3}, {"Camp Cook", 20, 20}, {"Camp Cook", 19, 0}};
  SetIndex("AdultIndex", {1});
  for (int m = 0; m < 3; ++m) {
    fixture_.SetText("AdultData", 1, "PositionName", cases[m].name, m);
    fixture_.SetInt("AdultData", 1, "PositionCode", cases[m].codeKE, m);
    fixture_.SetInt("AdultData", 1, "PositionPatrol", 10 + m, m);
    fixture_.SetText("AdultData", 1, "PositionDate", "2005010" + std::to_string(m), m);
  }
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(AdultData05.Read(1));
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(AdultData05.PositionCode[m], cases[m].code05);
    const bool kept = cases[m].code05 != 0;
    // A dropped position loses its patrol as well: slot 2 was given patrol 12 but must read
    // NO_PATROL05.
    EXPECT_EQ(AdultData05.PositionPatrol[m], kept ? 10 + m : NO_PATROL05);
    EXPECT_EQ(FieldText(AdultData05.PositionName[m]), kept ? cases[m].name.c_str() : "");
  }
}

TEST_F(MembersTest, EagleListJoinsTheHonorRoll) {
  fixture_.AddEagle("Smith", "John", "19990612");
  fixture_.AddEagle("Jones", "Al", "20010203");
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(EagleHonorRoll05.Read());
  ASSERT_EQ(EagleHonorRoll05.Count, 2);
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i)
    names.push_back(std::string(FieldText(EagleHonorRoll05.LastName[i]).GetString()) + "/" +
                    FieldText(EagleHonorRoll05.FirstName[i]).GetString() + "/" +
                    FieldText(EagleHonorRoll05.EagleDate[i]).GetString());
  // Sorting makes the check independent of the order in which the honor roll stores its entries.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Jones/Al/20010203", "Smith/John/19990612"}));
}

TEST_F(MembersTest, ContactCategoriesCountFromZero) {
  SetIndex("POCIndex", {0, 1});
  // KE categories start at 1 and the 2005 ones at 0, so 1 becomes 0 and 12 becomes 11.
  fixture_.SetInt("POCData", 0, "Category", 1);
  fixture_.SetInt("POCData", 1, "Category", 12);
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(POCData05.Read(0));
  EXPECT_EQ(POCData05.Category, 0);
  ASSERT_TRUE(POCData05.Read(1));
  EXPECT_EQ(POCData05.Category, 11);
}

}  // namespace
