// The adult, counselor and contact areas of the 2000 step: every mapped
// field, the positions and course names, empty records for unused numbers,
// and orders whose free numbers a later add can take.
#include <fstream>
#include <string>
#include <vector>

#include "converter/models/kestrane/user_listKE.h"
#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// Gives the rules of one vehicle block that starts at offset to in the Kestrane record; from must
// hold six 2000 offsets in the order named below. For a block at 668 the make goes to 675. The
// widths include the closing zero, so a make keeps 11 characters. The model year is a number made
// from two texts, so it has no rule here and is checked on its own.
std::vector<From2000Test::RULE> VehicleRules(const std::vector<int>& from, int to) {
  // seat belts, make, model, per person, per accident, property
  const int at[] = {4, 7, 19, 41, 46, 51}, width[] = {3, 12, 12, 5, 5, 5};
  std::vector<From2000Test::RULE> rules;
  for (int i = 0; i < 6; ++i) rules.push_back({from[static_cast<size_t>(i)], 'T', to + at[i], width[i]});
  return rules;
}

class MembersTest : public From2000Test {
 protected:
  // A full adult record r from seed, with phone kinds, medical code and exam
  // class set to known values.
  void FullAdult(int r, unsigned seed) {
    // Each file gets its own seed, so that a field taken from the wrong file is likely to show as
    // a different text.
    fixture_.FillAll("ADATAW", r, seed);
    fixture_.FillAll("LPERW", r, seed + 1);
    fixture_.FillAll("OAADLTW", r, seed + 2);
    fixture_.SetShort("ADATAW", r, "PhoneKind", 3, 0);
    fixture_.SetShort("ADATAW", r, "PhoneKind", 4, 1);
    // Medical code 3 must come out as special needs code 2 with OtherMedical empty. Codes 0 and 1,
    // tested in MedicalTextAndPhysical, give code 0 and put the text into OtherMedical.
    fixture_.SetShort("ADATAW", r, "MedicalCode", 3);
    fixture_.SetText("ADATAW", r, "ExamClass", "2nd");
    fixture_.SetText("ADATAW", r, "ExamDate", "20020304");
    fixture_.SetText("ADATAW", r, "VehicleYear", "98", 0);
    // The second vehicle has no first year, which makes the conversion fall back on the 5 set as
    // its second year.
    fixture_.SetText("ADATAW", r, "VehicleYear", "", 1);
    fixture_.SetText("ADATAW", r, "SecondYear", "5", 1);
    fixture_.SetShort("ADATAW", r, "PositionCode", 10, 0);
    fixture_.SetShort("ADATAW", r, "PositionCode", 0, 1);
    // Notes 1 and 3 are emptied, so the remarks must hold notes 0 and 2 alone, without blank lines
    // for the others.
    fixture_.SetText("ADATAW", r, "Note", "", 1);
    fixture_.SetText("ADATAW", r, "Note", "", 3);
  }
  // An empty adult r in all three of its files.
  void TouchAdult(int r) {
    for (const char* file : {"ADATAW", "LPERW", "OAADLTW"}) fixture_.Record(file, r);
  }
  // The user list is there, as the definitions area leaves it.
  bool Adults(int status = 1) {
    // Only an active run gets the user list made here. An archive test calls Create itself where
    // it needs the list, and can then check that no archive list file appears.
    if (status == 1 && !UserListKE.Create()) return false;
    int s = status;
    return ConvertAdults2000(folder_, s);
  }
  // Reads the active run's file only; tests of an archive run go through AdultDataKE.Read instead.
  std::string AdultRecord(int n) const { return KestraneRecord("AdultData.qv2", n, sizeof(ADULT_DATA_KE)); }
};

TEST_F(MembersTest, AdultCarriesEveryMappedField) {
  FullAdult(2, 21);
  FullAdult(7, 71);
  fixture_.SetIndex("A_NDXW", {7, 2});
  fixture_.FillAll("ADULTW", 0, 5);
  fixture_.SetText("CENTDFW", 0, "AdultNoteLabel", "Skills", 0);
  fixture_.SetText("CENTDFW", 0, "AdultNoteLabel", "Hobby", 2);
  Write();
  ASSERT_TRUE(Adults());
  EXPECT_TRUE(MessageBoxLines().empty());

  // Each rule gives the 2000 offset, the kind, the Kestrane offset and the text width. The width
  // of a number is not used and stands at 0.
  std::vector<RULE> da{{186, 'T', 5, 16},  {202, 'T', 21, 2},  {204, 'T', 436, 9}, {234, 'T', 445, 12},
                       {214, 'T', 466, 9}, {266, 'T', 475, 9}, {246, 'T', 484, 20}, {300, 'T', 504, 3},
                       {56, 'S', 780, 0},  {62, 'S', 784, 0},  {4, 'S', 808, 0},   {0, 'S', 812, 0},
                       {2328, 'T', 4633, 1003}};
  // The Kestrane phone blocks are 28 bytes apart, from 274 to 358. An extension of -1 leaves out
  // that rule, for a phone whose 2000 record gives none.
  Append(da, PhoneRules(2115, 2120, -1, 274));
  Append(da, PhoneRules(2134, 2139, 2153, 302));
  Append(da, PhoneRules(2158, 2163, -1, 330));
  Append(da, PhoneRules(2177, 2182, -1, 358));
  Append(da, VehicleRules({2196, 2205, 2241, 2283, 2298, 2313}, 668));
  Append(da, VehicleRules({2199, 2217, 2253, 2288, 2303, 2318}, 724));
  for (int n = 0; n < 4; ++n) {
    da.push_back({2043 + 9 * n, 'T', 1072 + 9 * n, 9});
    da.push_back({2079 + 9 * n, 'T', 1144 + 9 * n, 9});
  }
  // Twenty entries whose spacing changes on the way: names go from 20 to 30 bytes apart, numbers
  // from 2 to 4 as they are widened, and the ten-byte texts to 9, which keeps 8 characters. For n
  // = 2 the name moves from 1483 to 2134.
  for (int n = 0; n < 20; ++n) {
    da.push_back({1443 + 20 * n, 'T', 2074 + 30 * n, 30});
    da.push_back({1843 + 10 * n, 'T', 2974 + 9 * n, 9});
    da.push_back({6 + 2 * n, 'S', 3244 + 4 * n, 0});
    da.push_back({843 + 20 * n, 'T', 3364 + 20 * n, 20});
    da.push_back({1243 + 10 * n, 'T', 3964 + 9 * n, 9});
  }
  for (int k = 0; k < 6; ++k) {
    da.push_back({615 + 20 * k, 'T', 1504 + 20 * k, 20});
    da.push_back({735 + 9 * k, 'T', 1804 + 9 * k, 9});
    da.push_back({789 + 9 * k, 'T', 1939 + 9 * k, 9});
  }
  std::vector<RULE> lp{{0, 'T', 23, 20}, {16, 'T', 48, 16}, {166, 'T', 64, 16},
                       {118, 'T', 386, 50}, {156, 'T', 457, 9}, {212, 'S', 804, 0}};
  Append(lp, AddressRules({34, 62, 214, 232, 235, 246}, 80));
  std::vector<RULE> oa{{22, 'T', 9, 9}, {31, 'T', 18, 9}, {40, 'T', 27, 9}, {49, 'T', 36, 9},
                       {58, 'T', 45, 20}, {77, 'T', 65, 9}, {308, 'T', 74, 30}, {338, 'T', 104, 80}};
  for (int k = 0; k < 6; ++k) {
    oa.push_back({86 + 19 * k, 'T', 184 + 20 * k, 20});
    oa.push_back({200 + 9 * k, 'T', 304 + 9 * k, 9});
    oa.push_back({254 + 9 * k, 'T', 358 + 9 * k, 9});
  }
  for (int r : {2, 7}) {
    SCOPED_TRACE("adult " + std::to_string(r));
    ExpectMapped("ADATAW", r, AdultRecord(r), da);
    ExpectMapped("LPERW", r, AdultRecord(r), lp);
    ExpectMapped("OAADLTW", r, KestraneRecord("AdultOA.qv2", r, sizeof(OA_KE)), oa);
    ASSERT_TRUE(AdultDataKE.Read(r));
    // The first two phones have fixed types, 7 and 1. The last two come from the kinds set in
    // FullAdult: kind 3 becomes type 2 and kind 4 stays 4.
    const int types[] = {7, 1, 2, 4};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(AdultDataKE.Phones[p].Type, types[p]);
    EXPECT_EQ(AdultDataKE.Vehicle1.Year, 98);
    EXPECT_EQ(AdultDataKE.Vehicle2.Year, 5) << "the second year when the first is empty";
    EXPECT_EQ(AdultDataKE.SpecialNeedsCode, 2);
    EXPECT_STREQ(AdultDataKE.ExamDate2, "20020304");
    EXPECT_EQ(AdultDataKE.OtherMedical[0], 0);
    // The two texts are notes 0 and 2, at 303 and 435. Each remark line is the label, two spaces
    // and the note, with a line break between the lines but none after the last.
    const std::string notes[] = {fixture_.Record("ADATAW", r).data() + 303, fixture_.Record("ADATAW", r).data() + 435};
    EXPECT_EQ(std::string(AdultDataKE.Remarks), "Skills  " + notes[0] + "\r\nHobby  " + notes[1]);
    EXPECT_STREQ(AdultDataKE.Positions.PositionName[0], "Scoutmaster");
    EXPECT_EQ(AdultDataKE.Positions.PositionCode[0], 10);
    EXPECT_EQ(AdultDataKE.Positions.PositionName[1][0], 0);
    ASSERT_TRUE(AdultOAKE.Read(r));
    EXPECT_EQ(AdultOAKE.Kind, 1);
    EXPECT_EQ(AdultOAKE.OADates[0][0], 0);
  }
  ASSERT_TRUE(AdultIndexKE.Read());
  EXPECT_EQ(AdultIndexKE.Count, 2);
  for (int j = 0; j < 3; ++j) {
    // ADULTW keeps three bytes for each adult from 10280 on, so adult 7's start 21 bytes further.
    // Each becomes two bytes in the Kestrane index, the value first and then a zero.
    EXPECT_EQ(AdultIndexKE.Carried12012[7][2 * j], fixture_.Record("ADULTW", 0)[10280 + 21 + j]);
    EXPECT_EQ(AdultIndexKE.Carried12012[7][2 * j + 1], 0);
  }
}

TEST_F(MembersTest, UnusedNumbersBelowTheHighestGetEmptyRecords) {
  FullAdult(2, 21);
  FullAdult(7, 71);
  fixture_.SetIndex("A_NDXW", {7, 2});
  Write();
  ASSERT_TRUE(Adults());
  CAdultDataKE empty;
  COAKE emptyOA(1);
  // The cast to the plain record struct takes the bytes that go into the file, leaving out
  // whatever else the class object holds.
  const std::string emptyData(reinterpret_cast<const char*>(static_cast<ADULT_DATA_KE*>(&empty)), sizeof(ADULT_DATA_KE));
  const std::string emptyOABytes(reinterpret_cast<const char*>(static_cast<OA_KE*>(&emptyOA)), sizeof(OA_KE));
  // The highest number in use is 7, so the file must hold the eight records 0 to 7, although only
  // two adults are listed.
  EXPECT_EQ(ReadBytes(Path("AdultData.qv2").c_str()).size(), 8 * sizeof(ADULT_DATA_KE));
  for (int s = 0; s < 8; ++s) {
    SCOPED_TRACE(s);
    const bool full = s == 2 || s == 7;
    EXPECT_EQ(AdultRecord(s) == emptyData, !full);
    EXPECT_EQ(KestraneRecord("AdultOA.qv2", s, sizeof(OA_KE)) == emptyOABytes, !full);
  }
}

// An index as the 2000 set holds it and the order it must become: first the members, each once,
// then the unused numbers rising from the lowest. For the entries 3, 3, 5 the repeat is dropped,
// so the count falls from 3 to 2 and the order goes on with 0, 1, 2, 4.
struct OrderCase {
  const char* name;
  std::vector<int> entries;  // behind the count too
  int count;
  std::vector<int> order;  // first positions of the Kestrane order
  int count2;
};

TEST_F(MembersTest, OrderHoldsTheMembersThenTheUnusedNumbers) {
  const OrderCase cases[] = {
      {"entries behind the count repeat used numbers", {1, 0, 1, 1, 0, 0}, 2, {1, 0, 2, 3, 4, 5}, 2},
      {"a repeat among the used entries", {3, 3, 5}, 3, {3, 5, 0, 1, 2, 4}, 2},
      {"no members", {4, 4}, 0, {0, 1, 2, 3, 4, 5}, 0},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    fixture_ = CFixture2000();
    fixture_.SetIndex("A_NDXW", c.entries);
    // Sets the count on its own after the entries, so that a case can leave entries behind it;
    // those must not be taken as members.
    fixture_.SetShort("A_NDXW", 0, "Head.Count", c.count);
    for (int r : c.entries) FullAdult(r, 10 + static_cast<unsigned>(r));
    Write();
    ResetRecordsKE();
    ASSERT_TRUE(Adults());
    AdultIndexKE.Reset();
    ASSERT_TRUE(AdultIndexKE.Read());
    EXPECT_EQ(AdultIndexKE.Count, c.count2);
    // The order is counted from 1, so these are positions 1 to 6.
    EXPECT_EQ(std::vector<int>(AdultIndexKE.Order + 1, AdultIndexKE.Order + 7), c.order);
    // Every position, not just the first six, must hold a number in range that no other position
    // has. A number held twice could later be given to a second member.
    std::vector<bool> seen(ADULTS_KE, false);
    for (int p = 1; p <= ADULTS_KE; ++p) {
      const int r = AdultIndexKE.Order[p];
      ASSERT_TRUE(r >= 0 && r < ADULTS_KE);
      EXPECT_FALSE(seen[static_cast<size_t>(r)]) << "record " << r << " twice in the order";
      seen[static_cast<size_t>(r)] = true;
    }
    // The next member added takes a number no member uses.
    const int position = AdultIndexKE.Add("Zed", "New", false);
    ASSERT_GT(position, 0);
    const int taken = AdultIndexKE.Order[position];
    // The new member's own position is skipped. The same number at another of these positions
    // would mean that two members share one record and that saving one overwrites the other.
    for (int p = 1; p <= c.count2; ++p)
      if (p != position) EXPECT_NE(AdultIndexKE.Order[p], taken);
  }
}

TEST_F(MembersTest, MissingMemberRecordFailsWithoutEmptyRecords) {
  FullAdult(1, 3);
  // Adult 5 is listed, but the adult files end at record 1, so reading it has to fail.
  fixture_.SetIndex("A_NDXW", {1, 5});
  Write();
  // The list is made outside the call under test, so that the expected false can come only from
  // the conversion; Adults() would also return false if making the list failed.
  ASSERT_TRUE(UserListKE.Create());
  int status = 1;
  EXPECT_FALSE(ConvertAdults2000(folder_, status));
  // Writing record 1 is enough to make the file two records long. Filling the unused numbers below
  // 5 as well would make it at least five.
  EXPECT_EQ(ReadBytes(Path("AdultData.qv2").c_str()).size(), 2 * sizeof(ADULT_DATA_KE))
      << "record 1 written, no empty record 0 behind the failure";
}

// One position code and what both of an adult's position slots must become. A patrol of 24 is
// expected wherever none is carried. Only code 17 keeps its patrol, counted one lower: 3 becomes 2
// in the first slot, and 4 becomes 3 in the second. Code 49 takes its name from the unit's own
// text.
struct PositionCase {
  const char* name;
  int code;
  const char* ownName;
  int patrol;
  const char* position;
  int number;  // -1: the new user entry
  int patrolKE;
};

TEST_F(MembersTest, AdultPositions) {
  const PositionCase cases[] = {
      {"own position, new to the list", 49, "Trailer Boss", 3, "Trailer Boss", -1, 24},
      {"own position already listed", 49, "Scoutmaster", 3, "Scoutmaster", 10, 24},
      {"17 becomes Patrol Advisor with its patrol", 17, "", 3, "Patrol Advisor", 20, 2},
      {"5 stays", 5, "", 3, "11-Year-Olds Ldr", 5, 24},
      {"0 is no position", 0, "", 3, "", 0, 24},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The conversion reads and adds to the shared user list and fills the shared adult record, so
    // both must be emptied; otherwise a position added by one case would already be listed in the
    // next.
    UserListKE.Reset();
    AdultDataKE.Reset();
    CFixture2000 fixture;
    fixture.SetShort("ADATAW", 0, "PositionCode", c.code, 0);
    fixture.SetShort("ADATAW", 0, "PositionCode", c.code, 1);
    fixture.SetText("ADATAW", 0, "OwnPosition", c.ownName, 0);
    fixture.SetText("ADATAW", 0, "OwnPosition", c.ownName, 1);
    fixture.SetShort("ADATAW", 0, "PositionPatrol", c.patrol, 0);
    fixture.SetShort("ADATAW", 0, "PositionPatrol", c.patrol + 1, 1);
    fixture.SetText("ADATAW", 0, "PositionDate", "20010203");
    ASSERT_TRUE(fixture.WriteSet(folder_.GetString(), 1, "ADATAW"));
    CRecord2000 da(File2000::ADataW);
    ASSERT_TRUE(da.Read(folder_, 1));
    ConvertAdultPositions2000(da);
    const ADULT_POSITIONS_KE& p = AdultDataKE.Positions;
    // Adding the name again is expected to give back the number it already has. A second entry
    // would have another number, and the comparison of the codes below would fail.
    const int number = c.number == -1 ? UserListKE.AddAdultPosition(c.ownName, false) : c.number;
    if (c.number == -1) EXPECT_GE(number, 41) << "a user entry";
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(j);
      EXPECT_STREQ(p.PositionName[j], c.position);
      EXPECT_EQ(p.PositionCode[j], c.position[0] ? number : 0);
      EXPECT_EQ(p.PositionPatrol[j], c.patrolKE == 24 ? 24 : c.patrolKE + j);
    }
    // The date needs a position to belong to: with code 0 it is dropped even though the record
    // holds one.
    EXPECT_STREQ(p.PositionDate[0], c.position[0] ? "20010203" : "");
    EXPECT_STREQ(p.PositionDate[1], "") << "the one date is the first position's";
  }
}

// An archive run, whose list is the reset one and has no file, numbers the
// unit's own adult positions as the active run did.
TEST_F(MembersTest, ArchiveRunsKeepTheActiveRunsOwnAdultPositions) {
  Context2000.Reset();
  // Starts a new set in which adult r holds names[r] as its own position, by code 49, and lists
  // the adults in that order.
  const auto ownPositions = [this](std::vector<const char*> names) {
    fixture_ = CFixture2000();
    std::vector<int> members;
    for (size_t r = 0; r < names.size(); ++r) {
      const int n = static_cast<int>(r);
      members.push_back(n);
      TouchAdult(n);
      fixture_.SetShort("ADATAW", n, "PositionCode", 49, 0);
      fixture_.SetText("ADATAW", n, "OwnPosition", names[r], 0);
    }
    fixture_.SetIndex("A_NDXW", members);
  };
  ownPositions({"Trailer Boss"});
  Write();
  ASSERT_TRUE(Adults());
  ASSERT_TRUE(AdultDataKE.Read(0));
  const int trailerBoss = AdultDataKE.Positions.PositionCode[0];
  ASSERT_GE(trailerBoss, 41);

  // The new name comes first on purpose. If the archive run numbered from its own list, which
  // lacks Trailer Boss, Camp Cook would take that number, and the same code would mean two
  // positions in the two runs.
  ownPositions({"Camp Cook", "Trailer Boss"});
  Write(2);
  ASSERT_TRUE(UserListKE.Create());  // as the archive's definitions area leaves it
  ASSERT_TRUE(Adults(2));
  ASSERT_TRUE(AdultDataKE.Read(0));
  EXPECT_STREQ(AdultDataKE.Positions.PositionName[0], "Camp Cook");
  EXPECT_EQ(AdultDataKE.Positions.PositionCode[0], trailerBoss + 1);
  ASSERT_TRUE(AdultDataKE.Read(1));
  EXPECT_EQ(AdultDataKE.Positions.PositionCode[0], trailerBoss);
}

struct CourseCase {
  int unitType;
  const char* name2000;
  const char* nameKE;
};

TEST(Courses2000, NamedForTheUnitType) {
  // The name must match as a whole but in any letter case: "FAST START" is found, "fast starts" is
  // not and stays as typed. A course without a name for the unit type, such as "basic" for type 1,
  // is also kept as it is. CPR gets the same name for both unit types tried here.
  const CourseCase cases[] = {
      {0, "basic", "Boy Scout Ldr Basic Training"}, {0, "Fast Start", "Boy Scout Leader Fast Start"},
      {0, "sm fundamentals", "Scoutmastership Fundamentals"}, {1, "FAST START", "Varsity Sct Ldr Fast Start"},
      {1, "SM Fundamentals", "Varsity Sct Ldr Fundamentals"}, {1, "basic", "basic"},
      {3, "Basic", "Adult Venture Ldr Basic Trng"}, {3, "fast start", "Venture Fast Start"},
      {3, "SM Fundamentals", "SM Fundamentals"}, {2, "cpr", "Adult CPR"}, {0, "CPR", "Adult CPR"},
      {2, "basic", "basic"}, {0, "fast starts", "fast starts"},
  };
  for (const CourseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.unitType) + " " + c.name2000);
    EXPECT_EQ(CourseName2000(c.name2000, c.unitType), c.nameKE);
  }
}

TEST_F(MembersTest, CourseNamesFollowTheActiveRunsUnitType) {
  fixture_.SetIndex("A_NDXW", {0});
  TouchAdult(0);
  fixture_.SetText("ADATAW", 0, "TrainingName", "FAST START", 0);
  fixture_.SetText("ADATAW", 0, "TrainingName", "basic", 1);
  Write(2);
  // Set by hand to what an active run would have left in the context, since no such run comes
  // before this archive run.
  Context2000.UnitTypeCode2000 = 1;
  ASSERT_TRUE(Adults(2));
  ASSERT_TRUE(AdultDataKE.Read(0));
  EXPECT_STREQ(AdultDataKE.TrainingName[0], "Varsity Sct Ldr Fast Start");
  EXPECT_STREQ(AdultDataKE.TrainingName[1], "basic");
  EXPECT_FALSE(std::ifstream(Path("UserList.qv2a")).good());
}

// The exam class picks the date field by its leading digit, so "1 (basic)" counts as class 1. A
// date that fits none of the three fields is added to the medical text instead. A null other
// stands for the case with the long text, which must come out unchanged.
struct MedicalCase {
  const char* name;
  int code;
  const char* examClass;
  const char* date;
  const char* other;  // OtherMedical after
  int exam;           // 1-3 the exam field holding the date, 0 none
};

TEST_F(MembersTest, MedicalTextAndPhysical) {
  const std::string long120(120, 'x');
  const MedicalCase cases[] = {
      {"class 3", 0, "3", "20020304", "Asthma", 3},
      {"class 1 text", 1, "1 (basic)", "20020304", "Asthma", 1},
      {"other class", 0, "4", "20020304", "Asthma\r\nLast Physical: 03/04/02", 0},
      {"no class, no date", 0, "", "", "Asthma", 0},
      {"long text keeps the date out", 0, "", "20020304", nullptr, 0},
  };
  for (const MedicalCase& c : cases) {
    SCOPED_TRACE(c.name);
    fixture_ = CFixture2000();
    fixture_.SetIndex("A_NDXW", {0});
    TouchAdult(0);
    fixture_.SetShort("ADATAW", 0, "MedicalCode", c.code);
    // With 120 characters of text the date line is left out altogether; the text is not cut to
    // make room for it.
    fixture_.SetText("ADATAW", 0, "Medical", c.other ? "Asthma" : long120);
    fixture_.SetText("ADATAW", 0, "ExamClass", c.examClass);
    fixture_.SetText("ADATAW", 0, "ExamDate", c.date);
    Write();
    ASSERT_TRUE(Adults());
    ASSERT_TRUE(AdultDataKE.Read(0));
    EXPECT_EQ(std::string(AdultDataKE.OtherMedical), c.other ? c.other : long120);
    const char* exams[] = {AdultDataKE.ExamDate1, AdultDataKE.ExamDate2, AdultDataKE.ExamDate3};
    // The two fields that were not chosen must be empty, so a date copied to more than one of them
    // fails here.
    for (int e = 1; e <= 3; ++e) EXPECT_STREQ(exams[e - 1], e == c.exam ? c.date : "");
    EXPECT_EQ(AdultDataKE.SpecialNeedsCode, 0);
  }
}

TEST_F(MembersTest, CounselorCarriesEveryMappedFieldAndItsBadges) {
  fixture_.FillAll("MBCOUNSW", 4, 9);
  fixture_.SetShort("MBCOUNSW", 4, "Count", 3);
  // Counselor 6 has a badge stored behind a count of 0, which must not be carried. Counselor 1
  // claims 45 badges where the record has room for 30, so the count is cut to 30 instead of
  // reading past the badge list.
  fixture_.SetShort("MBCOUNSW", 6, "Count", 0);
  fixture_.SetShort("MBCOUNSW", 6, "Badges", 12, 0);
  fixture_.SetText("MBCOUNSW", 6, "Last", "Zero");
  fixture_.SetShort("MBCOUNSW", 1, "Count", 45);
  for (int k = 0; k < 30; ++k) fixture_.SetShort("MBCOUNSW", 1, "Badges", 100 + k, k);
  fixture_.SetText("MBCOUNSW", 1, "Last", "Many");
  fixture_.SetIndex("MB_NDXW", {4, 6, 1});
  Write();
  ASSERT_TRUE(ConvertCounselors2000(folder_));
  // The text at 140 has two rules because it goes to two places in the Kestrane record, 5 and 48.
  std::vector<RULE> rules{{124, 'T', 23, 20}, {140, 'T', 5, 16}, {140, 'T', 48, 16}, {241, 'T', 274, 50},
                          {332, 'T', 324, 80}};
  Append(rules, AddressRules({152, 179, 206, 224, 227, 238}, 64));
  Append(rules, PhoneRules(279, 284, -1, 162));
  Append(rules, PhoneRules(298, 303, 317, 190));
  ExpectMapped("MBCOUNSW", 4, KestraneRecord("MBCData.qv2", 4, sizeof(MBC_DATA_KE)), rules);
  const int counts[] = {3, 0, 30};
  const int records[] = {4, 6, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(records[i]);
    ASSERT_TRUE(MBCDataKE.Read(records[i]));
    for (int k = 0; k < 30; ++k)
      EXPECT_EQ(MBCDataKE.BadgesTaught[k],
                k < counts[i] ? fixture_.GetShort("MBCOUNSW", records[i], "Badges", k) : 0);
  }
  // The object still holds the counselor read last, number 1, whose phones were never filled in:
  // the first phone has type 7 even then.
  EXPECT_EQ(MBCDataKE.Phones[0].Type, 7);
  ASSERT_TRUE(MBCIndexKE.Read());
  EXPECT_EQ(MBCIndexKE.Count, 3);
  // Record 4 is a listed counselor and gets category 1; record 0 is unused and stays at 0.
  EXPECT_EQ(MBCIndexKE.Category[4], 1);
  EXPECT_EQ(MBCIndexKE.Category[0], 0);
  EXPECT_EQ(ReadBytes(Path("MBCData.qv2").c_str()).size(), 7 * sizeof(MBC_DATA_KE));
}

TEST_F(MembersTest, ContactCarriesEveryMappedField) {
  fixture_.FillAll("POCW", 3, 13);
  fixture_.SetShort("POCW", 3, "PhoneKind", 5, 0);
  // Kind 2 gives no phone, so the fourth phone must end with type 0 and no number, and the rules
  // below cover only the first three.
  fixture_.SetShort("POCW", 3, "PhoneKind", 2, 1);
  fixture_.SetShort("POCW", 3, "Category", 6);
  // The text has 17 characters and the Kestrane name keeps 15, so "+x" is lost. The same cut text
  // must appear as first name, as nickname and in the index.
  fixture_.SetText("POCW", 3, "First", "Fifteen letters+x");
  fixture_.SetIndex("P_NDXW", {3});
  Write();
  ASSERT_TRUE(ConvertContacts2000(folder_));
  std::vector<RULE> rules{{6, 'T', 23, 20},   {70, 'T', 64, 16},   {198, 'T', 290, 50}, {39, 'T', 340, 30},
                          {296, 'T', 430, 400}, {0, 'S', 832, 0}};
  for (int k = 0; k < 4; ++k) rules.push_back({236 + 15 * k, 'T', 836 + 15 * k, 15});
  Append(rules, AddressRules({82, 109, 163, 181, 184, 195}, 80));
  Append(rules, PhoneRules(686, 691, -1, 178));
  Append(rules, PhoneRules(705, 710, 724, 206));
  Append(rules, PhoneRules(729, 734, -1, 234));
  ExpectMapped("POCW", 3, KestraneRecord("POCData.qv2", 3, sizeof(POC_DATA_KE)), rules);
  ASSERT_TRUE(POCDataKE.Read(3));
  EXPECT_STREQ(POCDataKE.Name.First, "Fifteen letters");
  EXPECT_STREQ(POCDataKE.Name.Nickname, "Fifteen letters");
  // Types 7 and 1 are fixed by the phone's place; 5 is the kind set above, and 0 is what an
  // unfilled phone keeps.
  const int types[] = {7, 1, 5, 0};
  for (int p = 0; p < 4; ++p) EXPECT_EQ(POCDataKE.Phones[p].Type, types[p]);
  EXPECT_EQ(POCDataKE.Phones[3].Number[0], 0) << "a kind-2 phone stays empty";
  ASSERT_TRUE(POCIndexKE.Read());
  EXPECT_EQ(POCIndexKE.Category[3], 6);
  EXPECT_STREQ(POCIndexKE.FirstName[3], "Fifteen letters");
}

}  // namespace
