// The definitions area of the 2000 step: the unit's lists, the activity
// types mapped onto Kestrane categories and the prior totals, in the active
// run and in the archive runs that follow it.
#include <fstream>
#include <string>
#include <vector>

#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// One activity type and the category its totals must reach. The number of a new category is known
// only after the conversion has added it, so 99 holds its place until Category() puts in the real
// one. A second type with exactly the same code ("Bike" under K) and a type without a code are not
// carried.
struct TypeCase {
  char letter;
  const char* code;
  int category;  // -1 not carried; 99 the new category
};

// Ten 2000 types and where their totals go.
const TypeCase kTypes[10] = {
    {'C', "Camp", 0},     {'H', "Hike", 1}, {'m', "mtgs", 3}, {'B', "Bike", 99}, {'K', "Bike", -1},
    {'E', "", -1},        {'S', "SvcPr", 2}, {'M', "MEETs", 3}, {'N', "Mtng", 3}, {'h', "hike", 99},
};

class DefinitionsTest : public From2000Test {
 protected:
  // The count differs from slot to slot, so a credit can be traced to its type: Bike in slot 3
  // gets 5 + 3 = 8, which the active run's test expects as its credit.
  void WriteTypes(CFixture2000& fixture) {
    for (int t = 0; t < 10; ++t) {
      fixture.SetByte("ACTDEFW", 0, "Letter", kTypes[t].letter, t);
      fixture.SetText("ACTDEFW", 0, "Code", kTypes[t].code, t);
      fixture.SetShort("ACTDEFW", 0, "Count", 5 + t, t);
    }
  }
  // The totals lie in one run of ten per member, so type 1 of member 3 is slot 31. The type must
  // stay within 0 to 9, or the value lands in another member's row.
  static void SetTotal(CFixture2000& fixture, bool scout, int member, int type, int value) {
    fixture.SetShort("TPARTW", 0, scout ? "ScoutTotal" : "AdultTotal", value, 10 * member + type);
  }
  // Works for kTypes only: 99 stands there in slot 3 for Bike and in slot 9 for hike, so each slot
  // other than 3 that holds 99 is taken as hike.
  int Category(int t, int bike, int hike) const {
    const int c = kTypes[t].category;
    return c != 99 ? c : t == 3 ? bike : hike;
  }
};

TEST_F(DefinitionsTest, ActiveRunMapsTypesAndCarriesTotals) {
  WriteTypes(fixture_);
  // Each type has its own value, so a total that lands in the wrong category shows. Scout 3 has 7
  // to 16 and adult 4 has 20 to 29, and the step writes them times ten.
  for (int t = 0; t < 10; ++t) {
    SetTotal(fixture_, true, 3, t, 7 + t);
    SetTotal(fixture_, false, 4, t, 20 + t);
  }
  // Scout 5's member value of 9 is above the camping total of 4, so 90 replaces 40. Scout 6's
  // value of 1 is below its total, so 40 stays.
  fixture_.SetShort("TPARTW", 0, "MemberValue", 9, 5);
  SetTotal(fixture_, true, 5, 0, 4);
  fixture_.SetShort("TPARTW", 0, "MemberValue", 1, 6);
  SetTotal(fixture_, true, 6, 0, 4);
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  EXPECT_TRUE(MessageBoxLines().empty());

  const int bike = UserListKE.FindActivityType("Bike");
  const int hike = UserListKE.FindActivityType("hike");
  // The built-in categories end at 3, so a type the unit added itself must have a number from 4
  // up.
  ASSERT_GE(bike, 4);
  ASSERT_GE(hike, 4);
  EXPECT_EQ(UserListKE.FindActivityType("Hike"), -1) << "Hike is the built-in Hiking";
  EXPECT_EQ(UserListKE.FindActivityType("mtgs"), -1);
  EXPECT_STREQ(UserListKE.ActivityUnit[bike], "Amount");
  EXPECT_EQ(UserListKE.ActivityCredit[bike], 8);
  for (int t = 0; t < 10; ++t) {
    SCOPED_TRACE(kTypes[t].code);
    EXPECT_EQ(Context2000.TypeLetter2000[t], static_cast<unsigned char>(kTypes[t].letter));
    EXPECT_EQ(Context2000.TypeMap2000[t], Category(t, bike, hike));
  }

  // Both objects are emptied and read back, so the checks from here on see what reached the files
  // and not what the conversion left in memory.
  ActivityTotalsKE.Reset();
  UserListKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read() && UserListKE.Read());
  EXPECT_STREQ(ActivityTotalsKE.TypeName[bike], "Bike");
  EXPECT_EQ(UserListKE.FindActivityType("Bike"), bike) << "the list was written";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][1], 80) << "a 2000 total of 8 for Hike";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][bike], 100) << "the first Bike only";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][3], 90 + 140 + 150) << "the three meeting types add up";
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][2], 260);
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][bike], 230);
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][0], 70) << "a prior total of 7 becomes 70";
  EXPECT_EQ(ActivityTotalsKE.Carried30000[0][5], 90);
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[5][0], 90) << "camping raised to the member value";
  EXPECT_EQ(ActivityTotalsKE.Carried30000[0][6], 10);
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[6][0], 40) << "never lowered";
}

TEST_F(DefinitionsTest, ActiveRunCopiesTheUnitsLists) {
  // The category's slots move up by one, from 0 to 1 and from 19 to 20, while its flag stays in
  // slot 19. The text keeps 29 of its 32 characters.
  const std::string longCategory = "Camp Staff and Summer Volunteers";  // 32 characters
  fixture_.SetText("CENTDFW", 0, "POCCategory", longCategory, 0);
  fixture_.SetText("CENTDFW", 0, "POCCategory", "Doctors", 19);
  fixture_.SetByte("CENTDFW", 0, "POCCategoryFlag", 1, 19);
  fixture_.SetText("CENTDFW", 0, "Text1588", "Eighteen letters!!", 2);
  fixture_.SetText("CENTDFW", 0, "AdultAward", "Silver Beaver", 19);
  fixture_.SetText("CENTDFW", 0, "ScoutCourse", "Junior Leader", 0);
  fixture_.SetText("CENTDFW", 0, "ScoutAward", "Lifesaving", 39);
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  UserListKE.Reset();
  ASSERT_TRUE(UserListKE.Read());
  EXPECT_EQ(std::string(UserListKE.POCCategory[1]), longCategory.substr(0, 29));
  EXPECT_STREQ(UserListKE.POCCategory[20], "Doctors");
  EXPECT_EQ(UserListKE.POCCategoryFlag[19][0], 1);
  EXPECT_STREQ(UserListKE.Carried775[2], "Eighteen letters!!");
  EXPECT_STREQ(UserListKE.AdultAward[19], "Silver Beaver");
  EXPECT_STREQ(UserListKE.ScoutCourse[0], "Junior Leader");
  EXPECT_STREQ(UserListKE.ScoutAward[39], "Lifesaving");
}

// The archive set: scout 3 lists the letters H and B, adult 4 the letter K.
void WriteArchive(CFixture2000& archive) {
  archive.SetIndex("S_NDXW", {3});
  archive.SetIndex("A_NDXW", {4});
  archive.SetText("ADVW", 3, "Letters", "HB");
  // The adult's letters are set byte by byte: B in the first slot and E in the last. E is the type
  // without a code, so B's total is the only one to arrive.
  archive.SetByte("ADATAW", 4, "Letters", 'B');
  archive.SetByte("ADATAW", 4, "Letters", 'E', 9);
  // The slots 30 to 39 are scout 3's row and 40 to 49 adult 4's. Type 1 of the scout is thus 3 and
  // comes out as 30, and type 3 is 5 and comes out as 50.
  for (int t = 0; t < 10; ++t) {
    archive.SetShort("TPARTW", 0, "ScoutTotal", 2 + t, 30 + t);
    archive.SetShort("TPARTW", 0, "AdultTotal", 4 + t, 40 + t);
  }
  archive.SetShort("TPARTW", 0, "MemberValue", 1, 3);
  // Member 5 is not in the archive's scout index, so this value must not be carried.
  archive.SetShort("TPARTW", 0, "MemberValue", 3, 5);
}

TEST_F(DefinitionsTest, ArchiveRunUsesTheActiveRunsTypeMap) {
  WriteTypes(fixture_);
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  // The number is taken now, from the active run's list; the archive run is then expected to use
  // the same number for its totals.
  const int bike = UserListKE.FindActivityType("Bike");

  // The new fixture defines no activity types, so the letters can be resolved only through the map
  // that the active run left in Context2000. Resetting the context between the two runs would lose
  // all totals but camping.
  fixture_ = CFixture2000();
  WriteArchive(fixture_);
  Write(2);
  status = 2;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  ActivityTotalsKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read());
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][1], 30) << "Hike, letter H";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][bike], 50) << "Bike, letter B; K's second Bike is not carried";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][2], 0) << "S is not among the scout's letters";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][0], 10) << "camping raised to the member value";
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][bike], 70);
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][1], 0);
  EXPECT_EQ(ActivityTotalsKE.Carried30000[0][5], 0) << "only indexed scouts";
  EXPECT_FALSE(std::ifstream(Path("UserList.qv2a")).good()) << "an archive has no user list";
}

TEST_F(DefinitionsTest, ArchiveWithoutAnActiveRunCarriesNoTotals) {
  WriteArchive(fixture_);
  Write(2);
  int status = 2;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  ActivityTotalsKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read());
  // No active run has filled the type map, so the letters lead nowhere. Camping is still raised
  // from the scout's member value, 1 to 10, which needs no map.
  for (int c = 1; c < CATEGORIES_KE; ++c) EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][c], 0);
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][0], 10);
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][0], 0);
}

// A code that differs from a type only by letter case is that type: no box,
// and its totals go there.
TEST_F(DefinitionsTest, ACodeDifferingOnlyByCaseIsThatType) {
  const TypeCase types[2] = {{'B', "Bike", 99}, {'b', "BIKE", 99}};
  for (int t = 0; t < 2; ++t) {
    fixture_.SetByte("ACTDEFW", 0, "Letter", types[t].letter, t);
    fixture_.SetText("ACTDEFW", 0, "Code", types[t].code, t);
  }
  // The total stands under the second type, BIKE, so 60 in Bike's category shows that this type
  // was joined to the first and not dropped.
  SetTotal(fixture_, true, 3, 1, 6);
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  EXPECT_TRUE(MessageBoxLines().empty());
  const int bike = UserListKE.FindActivityType("Bike");
  ASSERT_GE(bike, 4);
  EXPECT_EQ(Context2000.TypeMap2000[0], bike);
  EXPECT_EQ(Context2000.TypeMap2000[1], bike);
  EXPECT_EQ(UserListKE.FindActivityType("BIKE"), -1) << "no second type";
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][bike], 60);
}

// Types that share a category add their totals, for scouts and adults, in
// the active run and in an archive run whose members list both letters; a
// member with nothing for one of them keeps the other's.
TEST_F(DefinitionsTest, TotalsOfTypesDifferingOnlyByCaseAddUp) {
  const TypeCase types[2] = {{'B', "Bike", 99}, {'b', "BIKE", 99}};
  struct MEMBER {
    int Record;
    int Bike, BIKE;
  };
  // Member 3 has both totals, 3 and 4, for 70. Members 4 and 5 have one each, for 50 and 60, so a
  // zero for one type must not wipe out the other's total, whichever comes first.
  const MEMBER members[] = {{3, 3, 4}, {4, 5, 0}, {5, 0, 6}};
  for (int t = 0; t < 2; ++t) {
    fixture_.SetByte("ACTDEFW", 0, "Letter", types[t].letter, t);
    fixture_.SetText("ACTDEFW", 0, "Code", types[t].code, t);
  }
  for (const MEMBER& m : members)
    for (const bool scout : {true, false}) {
      SetTotal(fixture_, scout, m.Record, 0, m.Bike);
      SetTotal(fixture_, scout, m.Record, 1, m.BIKE);
    }
  Write();
  int status = 1;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  const int bike = UserListKE.FindActivityType("Bike");
  ASSERT_GE(bike, 4);
  ActivityTotalsKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read());
  for (const MEMBER& m : members) {
    SCOPED_TRACE(m.Record);
    EXPECT_EQ(ActivityTotalsKE.ScoutTotals[m.Record][bike], 10 * (m.Bike + m.BIKE));
    EXPECT_EQ(ActivityTotalsKE.AdultTotals[m.Record][bike], 10 * (m.Bike + m.BIKE));
  }

  // The archive: scout 3 lists both letters (B twice), adult 4 only b.
  fixture_ = CFixture2000();
  fixture_.SetIndex("S_NDXW", {3});
  fixture_.SetIndex("A_NDXW", {4});
  // B is listed twice but must count once: 2 + 7 gives 90, where counting it again would give 110.
  fixture_.SetText("ADVW", 3, "Letters", "BbB");
  fixture_.SetByte("ADATAW", 4, "Letters", 'b');
  // Both kinds of member get totals for both records, so the adult's 70 shows that the letter b
  // alone let a total through, although one for B is there too.
  for (const bool scout : {true, false})
    for (int record : {3, 4}) {
      SetTotal(fixture_, scout, record, 0, 2);
      SetTotal(fixture_, scout, record, 1, 7);
    }
  Write(2);
  status = 2;
  ASSERT_TRUE(ConvertDefinitions2000(folder_, status));
  ActivityTotalsKE.Reset();
  ASSERT_TRUE(ActivityTotalsKE.Read());
  EXPECT_EQ(ActivityTotalsKE.ScoutTotals[3][bike], 90) << "each type once, both added";
  EXPECT_EQ(ActivityTotalsKE.AdultTotals[4][bike], 70) << "only the type the adult lists";
}

}  // namespace
