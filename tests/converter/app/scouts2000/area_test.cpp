// The 2000 scout area on small sets: which records it writes, the palm file,
// partial badges, positions and their credit, family codes and the texts it
// builds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tests/converter/app/scouts2000/scouts2000_fixture.h"

namespace {

// Writes small sets of 2000 scout records, converts them and checks the Kestrane records that come
// out. Each test puts fields into fixture_ by file, record number and path, enters its scouts with
// AddScout, and then converts through Run or, where the files must be changed in between, by
// calling the converter itself. The results are read back through global record objects such as
// ScoutDataKE, which hold one record at a time, so each Read replaces what the checks before it
// looked at. The order of the AddScout calls matters: it becomes the order of the index and of the
// new families.
class Scouts2000Area : public Scouts2000Test {};

// Callers name the record type explicitly, so sizeof counts just that type's bytes even where the
// argument is an object of a class derived from it.
template <class Record>
std::string BytesOf(const Record& record) {
  // The length is passed along because a record is full of zero bytes, at which a plain C string
  // would end.
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The numbers are added out of order and with gaps, so that record number, index order and family
// number all differ: scout 5 is second in the index and gets family 1.
TEST_F(Scouts2000Area, ScoutsZeroFiveThreeLeaveEmptyRecordsBetween) {
  AddScout(0, "Adams", "Al");
  AddScout(5, "Baker", "Bo");
  AddScout(3, "Cole", "Cy");
  // A name alone puts nothing in the venturing and O/A records. Without these two fields a
  // member's record there could equal an empty one, and the comparison below could not tell them
  // apart.
  for (int r : members_) {
    fixture_.SetShort("VENTURW", r, "Code", 1);
    fixture_.SetText("OASCTW", r, "OA.VigilName", "Wapiti");
  }
  ASSERT_TRUE(Run());

  // The run leaves converted data in the global records, so they are reset before their bytes are
  // taken as the pattern of an empty record.
  ResetRecordsKE();
  struct FILE_KIND {
    const char* Base;
    std::string Empty;
  };
  // Empty serves twice: as the bytes to compare with and, through its size, as the record length
  // of the file.
  const FILE_KIND files[] = {
      {"ScoutData", BytesOf<SCOUT_DATA_KE>(ScoutDataKE)},
      {"Advancement", BytesOf<ADVANCEMENT_KE>(AdvancementKE)},
      {"Venture", BytesOf<VENTURE_KE>(VentureKE)},
      {"ScoutOA", BytesOf<OA_KE>(ScoutOAKE)},
  };
  for (const FILE_KIND& f : files) {
    // Six records, because the file reaches to the highest scout number, 5, and not just to the
    // number of scouts, 3.
    ASSERT_EQ(RecordsKE(f.Base, static_cast<int>(f.Empty.size())), 6u) << f.Base;
    for (int r = 0; r < 6; ++r) {
      const bool member = r == 0 || r == 3 || r == 5;
      // Both sides are truth values: record 1 must equal the empty pattern and is no member,
      // record 3 must differ from it and is one.
      EXPECT_EQ(RecordKE(f.Base, r, static_cast<int>(f.Empty.size())) == f.Empty, !member) << f.Base << " " << r;
    }
  }
  // No fundraiser data comes from the 2000 set, so here the members' records are empty as well.
  const std::string emptyFund = BytesOf<FUNDRAISER_KE>(FundraiserKE);
  ASSERT_EQ(RecordsKE("Fundraiser", 2092), 6u);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(RecordKE("Fundraiser", r, 2092), emptyFund) << r;

  // Families are new records in the order of the index; the rest are empty.
  const std::string emptyFamily = BytesOf<PARENT_DATA_KE>(ParentDataKE);
  // The family file gets as many records as the scout file, although just three families exist.
  ASSERT_EQ(RecordsKE("ParentData", 1872), 6u);
  // Indexed by scout number. The index order 0, 5, 3 hands out families 0, 1 and 2, so scout 3 has
  // family 2; the -1 entries stand for numbers without a scout and are not looked up.
  const int familyOf[] = {0, -1, -1, 2, -1, 1};
  for (int r : {0, 3, 5}) {
    ASSERT_TRUE(ScoutDataKE.Read(r));
    EXPECT_EQ(ScoutDataKE.FamilyRecord, familyOf[r]) << r;
    // The link must hold both ways: the scout names the family, and the family lists that scout as
    // its single member.
    ASSERT_TRUE(ParentDataKE.Read(familyOf[r]));
    EXPECT_EQ(ParentDataKE.RecordNumber, familyOf[r]);
    EXPECT_EQ(ParentDataKE.ScoutCount, 1);
    EXPECT_EQ(ParentDataKE.Scouts[0], r);
  }
  for (int f = 3; f < 6; ++f) EXPECT_EQ(RecordKE("ParentData", f, 1872), emptyFamily) << f;
  ASSERT_TRUE(ParentIndexKE.Read());
  // InUse is indexed by family number, so 2 is the last family taken and 3 the first one free.
  EXPECT_EQ(ParentIndexKE.InUse[2], 1);
  EXPECT_EQ(ParentIndexKE.InUse[3], 0);

  // The index: the 2000 order first, then the free numbers ascending.
  ASSERT_TRUE(ScoutIndexKE.Read());
  EXPECT_EQ(ScoutIndexKE.Count, 3);
  EXPECT_EQ(ScoutIndexKE.CurrentPosition, 1);
  const int order[] = {0, 5, 3, 1, 2, 4, 6, 7};
  // Order counts from 1, hence i + 1. After the members 0, 5 and 3 come the unused numbers 1, 2,
  // 4, 6, 7 and so on.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ScoutIndexKE.Order[i + 1], order[i]) << i;
  // The highest number is free and therefore closes the ascending list in the last slot.
  EXPECT_EQ(ScoutIndexKE.Order[SCOUTS_KE], SCOUTS_KE - 1);
  // Names are stored by scout number, not by position in the order: Baker is second in the index
  // but found at 5.
  EXPECT_STREQ(ScoutIndexKE.LastName[5], "Baker");
  EXPECT_STREQ(ScoutIndexKE.FirstName[5], "Bo");
}

// Bytes behind the count, and a number twice within it, never give a
// number to two scouts: the next new scout takes a free number.
TEST_F(Scouts2000Area, RepeatedIndexNumbersKeepTheFreeList) {
  AddScout(4, "Owen", "Oz");
  AddScout(2, "Page", "Pat");
  // The list now reads 4, 2, 4, so scout 4 stands in it twice.
  members_.push_back(4);
  fixture_.SetIndex("S_NDXW", members_);
  // These slots are set after SetIndex, which would otherwise write over them, and before
  // WriteSet. That is why the steps are called one by one here.
  fixture_.SetShort("S_NDXW", 0, "Head.Members", 2, 3);
  fixture_.SetShort("S_NDXW", 0, "Head.Members", 4, 4);
  ASSERT_TRUE(fixture_.WriteSet(folder_.GetString(), 1));
  int status = 1;
  ASSERT_TRUE(ConvertScouts2000(folder_, status));
  ASSERT_TRUE(ScoutIndexKE.Read());
  // The repeated 4 is not counted: three entries give two scouts.
  EXPECT_EQ(ScoutIndexKE.Count, 2);
  // Copies slots 1 to SCOUTS_KE, leaving out slot 0, which is not part of the order.
  std::vector<int> order(ScoutIndexKE.Order + 1, ScoutIndexKE.Order + SCOUTS_KE + 1);
  EXPECT_EQ(order[0], 4);
  EXPECT_EQ(order[1], 2);
  std::sort(order.begin(), order.end());
  // Once sorted, the list must be 0, 1, 2 and so on. A number held twice would push another one
  // out and show up as a mismatch.
  for (int i = 0; i < SCOUTS_KE; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  // One family for each scout.
  ASSERT_TRUE(ParentIndexKE.Read());
  EXPECT_EQ(ParentIndexKE.InUse[1], 1);
  EXPECT_EQ(ParentIndexKE.InUse[2], 0);
  // Add returns the position in the order, here the third, and not the scout number. The number
  // found at that position is 0, the lowest one free after 4 and 2 are taken.
  EXPECT_EQ(ScoutIndexKE.Add("Quinn", "Q", false), 3);
  EXPECT_EQ(ScoutIndexKE.Order[3], 0);
}

// Each case gets a scout of its own, so one run shows that a palm file counts for the scout it
// belongs to and that a missing or short one does not fail the run.
TEST_F(Scouts2000Area, PalmFileOnlyWhenFlaggedAndWhole) {
  struct CASE {
    const char* What;
    int Flag;
    // 3072 bytes is the whole file; 3000 leaves the last 72 out, and then nothing of it may be
    // used.
    size_t Bytes;  // of the palm file, 0 none
    bool Palms;
  };
  const CASE cases[] = {
      {"no flag, file there", 0, 3072, false},
      {"flag, whole file", 1, 3072, true},
      {"flag, no file", 1, 0, false},
      {"flag, file cut short", 1, 3000, false},
  };
  for (int r = 0; r < 4; ++r) {
    AddScout(r, "Scout" + std::to_string(r), "S");
    fixture_.SetShort("ADVW", r, "PalmFlag", cases[r].Flag);
    // The same values are set for all four scouts, so just the flag and the file decide whether
    // they arrive.
    fixture_.SetShort("PALM2000", r, "EarnedBadge", 77);
    fixture_.SetText("PALM2000", r, "RankDate", "20040101");
    fixture_.SetShort("PALM2000", r, "Table5728", 6, 19);
    if (cases[r].Bytes) WritePalm(r, 1, cases[r].Bytes);
  }
  ASSERT_TRUE(Run());
  for (int r = 0; r < 4; ++r) {
    ASSERT_TRUE(AdvancementKE.Read(r));
    const CASE& c = cases[r];
    // Palm data continues the tables of the main record: badge 0 follows the first 36 badges at
    // 36, date 0 lands on rank item 107, and table entry 19 follows ten others at 29.
    EXPECT_EQ(AdvancementKE.EarnedBadge[36], c.Palms ? 77 : 0) << c.What;
    EXPECT_STREQ(AdvancementKE.RankReqDate[107], c.Palms ? "20040101" : "") << c.What;
    EXPECT_EQ(AdvancementKE.Carried5728[29], c.Palms ? 6 : 0) << c.What;
  }
}

TEST_F(Scouts2000Area, PartialBadges) {
  AddScout(2, "Dean", "Di");
  // Badge 144 has another number in Kestrane, 199. Slot 0 shows this for a partial badge, and
  // earned badge 4 shows the same change in the other table.
  fixture_.SetShort("ADVW", 2, "PartialBadge", 144, 0);
  fixture_.SetText("ADVW", 2, "PartialCounselor", "Mr Green", 0);
  fixture_.SetText("ADVW", 2, "PartialDate", "20010203", 0);
  // A counselor and a date without a badge number: the slot must come out blank rather than keep
  // the leftover texts.
  fixture_.SetShort("ADVW", 2, "PartialBadge", 0, 1);
  fixture_.SetText("ADVW", 2, "PartialCounselor", "Ghost", 1);
  fixture_.SetText("ADVW", 2, "PartialDate", "20010304", 1);
  // Slot 2 stays unused, which shows that slots are not moved together. Number 51 is the same in
  // both editions.
  fixture_.SetShort("ADVW", 2, "PartialBadge", 51, 3);
  fixture_.SetShort("ADVW", 2, "EarnedBadge", 144, 4);
  ASSERT_TRUE(Run());
  ASSERT_TRUE(AdvancementKE.Read(2));
  const ADVANCEMENT_KE& a = AdvancementKE;
  EXPECT_EQ(a.PartialBadge[0], 199);
  EXPECT_STREQ(a.PartialCounselor[0], "Mr Green");
  EXPECT_STREQ(a.PartialStart[0], "20010203");
  // The 2000 record has one date for a partial badge, and it fills both the start and the end.
  EXPECT_STREQ(a.PartialEnd[0], "20010203");
  EXPECT_EQ(a.PartialBadge[1], 0);
  EXPECT_STREQ(a.PartialCounselor[1], "");
  EXPECT_STREQ(a.PartialStart[1], "");
  EXPECT_EQ(a.PartialBadge[3], 51);
  EXPECT_EQ(a.EarnedBadge[4], 199);
}

// Number, name and credit value are checked together, since each is derived from the 2000 code,
// and for some codes from the unit's own name or the credit field too.
TEST_F(Scouts2000Area, CurrentPositionsAndTheirCredit) {
  struct CASE {
    int Code;
    const char* Own;
    int Credit;
    int Number;  // 0: no position
    const char* Name;
    int Value;
  };
  // Codes 10, 12, 13 and 15 give credit although the field says 0, while 16 and 17 follow the
  // field. Code 17 takes the unit's own name and gets a number from 41 up; code 18 gives no
  // position at all, even with credit set.
  const CASE cases[] = {
      {13, "", 0, 12, "Chaplain Aide", 1},
      {12, "", 0, 32, "Team Captain", 1},
      {15, "", 0, 14, "Bugler", 1},
      {20, "O/A Troop Rep", 0, 15, "O/A Rep", 1},
      {17, "Webmaster", 0, 41, "Webmaster", 0},
      {17, "Webmaster", 1, 41, "Webmaster", 1},
      {17, "Drummer", 0, 42, "Drummer", 0},
      {16, "", 0, 16, "Asst Patrol Ldr", 0},
      {16, "", 1, 16, "Asst Patrol Ldr", 1},
      {10, "", 0, 10, "Patrol Leader", 1},
      {18, "", 1, 0, "", 0},
  };
  const int count = static_cast<int>(std::size(cases));
  for (int r = 0; r < count; ++r) {
    AddScout(r, "Scout" + std::to_string(r), "S");
    // All scouts share record 0 of this file, with two codes each: scout r has entries 2r and 2r +
    // 1. Credit and start date exist once per scout and are indexed by r alone.
    fixture_.SetShort("PLPW", 0, "PositionCode", cases[r].Code, 2 * r);
    SetOwnName("PLPW", 0, 2 * r, cases[r].Own);
    fixture_.SetShort("PLPW", 0, "Credit", cases[r].Credit, r);
    // The remainder keeps the text at eight characters: scout 10 gets 20010100 again, not a ninth
    // digit.
    fixture_.SetText("PLPW", 0, "StartDate", "2001010" + std::to_string(r % 10), r);
  }
  // The second position: no date, no credit.
  fixture_.SetShort("PLPW", 0, "PositionCode", 10, 1);
  ASSERT_TRUE(Run());
  for (int r = 0; r < count; ++r) {
    const CASE& c = cases[r];
    ASSERT_TRUE(ScoutDataKE.Read(r));
    const SCOUT_DATA_KE& s = ScoutDataKE;
    EXPECT_EQ(s.PositionCode[0], c.Number) << r;
    EXPECT_STREQ(s.PositionName[0], c.Name) << r;
    EXPECT_EQ(s.PositionValue[0], c.Value) << r;
    // Where no position results, the date is dropped too, although the source record has one.
    EXPECT_STREQ(s.PositionDate[0], c.Number ? ("2001010" + std::to_string(r % 10)).c_str() : "") << r;
  }
  ASSERT_TRUE(ScoutDataKE.Read(0));
  EXPECT_EQ(ScoutDataKE.PositionCode[1], 10);
  EXPECT_STREQ(ScoutDataKE.PositionName[1], "Patrol Leader");
  // Patrol Leader earns credit as a first position even with the field at 0, but not as a second
  // one.
  EXPECT_EQ(ScoutDataKE.PositionValue[1], 0);
  EXPECT_STREQ(ScoutDataKE.PositionDate[1], "");

  // The unit's own names are now positions of the user list, each once.
  UserListKE.Reset();
  ASSERT_TRUE(UserListKE.Read());
  // Two scouts hold Webmaster, yet it takes one slot and Drummer follows directly at 42.
  EXPECT_STREQ(UserListKE.ScoutPosition[41], "Webmaster");
  // The slot's credit stays 0 although the second Webmaster has credit: that credit belongs to the
  // scout's position, not to the list.
  EXPECT_EQ(UserListKE.ScoutPositionCredit[41], 0);
  EXPECT_STREQ(UserListKE.ScoutPosition[42], "Drummer");
  EXPECT_STREQ(UserListKE.ScoutPosition[43], "");
}

TEST_F(Scouts2000Area, LeadershipHistory) {
  struct ENTRY {
    int Code;
    const char* Own;
    int Credit;
    const char* Name;
    int Value;
  };
  // History stores names instead of numbers. The O/A entries differ from current positions: code
  // 17 keeps the unit's own text as it is, and code 20 becomes O/A Rep but without credit when the
  // field is 0, where a current position gets it.
  const ENTRY entries[] = {
      {16, "", 0, "Asst Patrol Ldr", 0},
      {16, "", 1, "Asst Patrol Ldr", 1},
      {10, "", 0, "Patrol Leader", 1},
      {17, "Drummer", 1, "Drummer", 1},
      {17, "O/A Troop Rep", 0, "O/A Troop Rep", 0},
      {13, "", 0, "Chaplain Aide", 1},
      {12, "", 0, "Team Captain", 1},
      {20, "O/A Troop Rep", 0, "O/A Rep", 0},
  };
  AddScout(7, "Evans", "Ed");
  for (int k = 0; k < static_cast<int>(std::size(entries)); ++k) {
    fixture_.SetShort("LPHISTW", 7, "Code", entries[k].Code, k);
    SetOwnName("LPHISTW", 7, k, entries[k].Own);
    fixture_.SetShort("LPHISTW", 7, "Credit", entries[k].Credit, k);
    // The last digit of both dates is the entry number, so an entry moved to a wrong slot would be
    // noticed.
    fixture_.SetText("LPHISTW", 7, "Start", "1999010" + std::to_string(k), k);
    fixture_.SetText("LPHISTW", 7, "End", "2000010" + std::to_string(k), k);
  }
  ASSERT_TRUE(Run());
  ASSERT_TRUE(ScoutDataKE.Read(7));
  for (int k = 0; k < static_cast<int>(std::size(entries)); ++k) {
    EXPECT_STREQ(ScoutDataKE.LeaderPosition[k], entries[k].Name) << k;
    EXPECT_EQ(ScoutDataKE.LeaderValue[k], entries[k].Value) << k;
    EXPECT_STREQ(ScoutDataKE.LeaderStart[k], ("1999010" + std::to_string(k)).c_str()) << k;
    EXPECT_STREQ(ScoutDataKE.LeaderEnd[k], ("2000010" + std::to_string(k)).c_str()) << k;
  }
  // History names are not added to the user list.
  ASSERT_TRUE(UserListKE.Read());
  // 41 is the first slot that a unit's own name takes, so an empty text there means that Drummer
  // was not entered.
  EXPECT_STREQ(UserListKE.ScoutPosition[41], "");
}

TEST_F(Scouts2000Area, FamilyCodesAndRelations) {
  struct CASE {
    int Relation[3];
    int Code[3];  // SD shorts 14, 28, 42
    int Relations[3];
    int Codes[3];
  };
  // Each row lists three 2000 relations and codes and then the expected values. Relation 4 becomes
  // 3 and 10 becomes 11; code 12 becomes 1 and 0 becomes -4. In the last row, 11 and -1 leave
  // relatives 1 and 2 at their preset 1 and 2, while the valid 8 still becomes 7.
  const CASE cases[] = {
      {{4, 0, 10}, {12, 8, 9}, {3, 1, 11}, {1, 0, 0}},
      {{1, 2, 3}, {13, 15, 5}, {2, 5, 6}, {2, 3, -2}},
      {{5, 6, 7}, {0, 0, 0}, {4, 9, 10}, {-4, -4, -4}},
      // Codes the 2000 edition never wrote keep the new family's relations.
      {{11, -1, 8}, {9, 9, 9}, {1, 2, 7}, {0, 0, 0}},
  };
  const char* relation[] = {"Relation1", "Relation2", "Relation3"};
  const char* code[] = {"Code14", "Code28", "Code42"};
  for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
    AddScout(r, "Scout" + std::to_string(r), "S");
    for (int i = 0; i < 3; ++i) {
      fixture_.SetShort("SDATAW", r, relation[i], cases[r].Relation[i]);
      fixture_.SetShort("SDATAW", r, code[i], cases[r].Code[i]);
    }
  }
  ASSERT_TRUE(Run());
  for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
    ASSERT_TRUE(ScoutDataKE.Read(r));
    // The family is found through the scout's own link and not by assuming that both have the same
    // number.
    ASSERT_TRUE(ParentDataKE.Read(ScoutDataKE.FamilyRecord));
    const PERSON_KE* people[] = {&ParentDataKE.Relative1, &ParentDataKE.Relative2, &ParentDataKE.Relative3};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(people[i]->Relation, cases[r].Relations[i]) << r << " " << i;
      EXPECT_EQ(people[i]->Carried308, cases[r].Codes[i]) << r << " " << i;
    }
  }
}

TEST_F(Scouts2000Area, TextsBuiltFromSeveralFields) {
  fixture_.SetText("CENTDFW", 0, "ScoutNoteLabel", "Diet", 0);
  // This label has no note for the scout, so its line must be missing from the remarks.
  fixture_.SetText("CENTDFW", 0, "ScoutNoteLabel", "Pets", 1);
  fixture_.SetText("CENTDFW", 0, "ScoutNoteLabel", "Swim", 2);
  // 0: notes and the exam of class 2; 1: emergency phone, exam of no class.
  AddScout(0, "Ford", "Flo");
  fixture_.SetText("SDATAW", 0, "Note", "No nuts", 0);
  fixture_.SetText("SDATAW", 0, "Note", "Strong", 2);
  fixture_.SetText("SDATAW", 0, "ExamClass", "2");
  fixture_.SetText("SDATAW", 0, "ExamDate", "20020615");
  // The code decides where the medical text goes: 3 sends it to the special needs, with code 2,
  // while 1, as for the next scout, sends it to the other medical text.
  fixture_.SetShort("SDATAW", 0, "MedicalCode", 3);
  fixture_.SetText("SDATAW", 0, "Medical", "Asthma");
  fixture_.SetText("SDATAW", 0, "CubBadge", "wolf");
  fixture_.SetShort("SDATAW", 0, "PhoneKind", 1);
  fixture_.SetText("SDATAW", 0, "Phone.AreaCode", "555");
  fixture_.SetText("SDATAW", 0, "Phone.Number", "1234567");
  AddScout(1, "Gray", "Gus");
  fixture_.SetShort("SDATAW", 1, "PhoneKind", 2);
  fixture_.SetText("SDATAW", 1, "Phone.AreaCode", "555");
  fixture_.SetText("SDATAW", 1, "Phone.Number", "7654321");
  fixture_.SetText("SDATAW", 1, "ExamClass", "x");
  fixture_.SetText("SDATAW", 1, "ExamDate", "20020615");
  fixture_.SetShort("SDATAW", 1, "MedicalCode", 1);
  fixture_.SetText("SDATAW", 1, "Medical", "Bee stings");
  // 2: medical text of 130 characters leaves no room for the exam.
  AddScout(2, "Hale", "Hal");
  fixture_.SetText("SDATAW", 2, "Medical", std::string(130, 'm'));
  fixture_.SetText("SDATAW", 2, "ExamDate", "20020615");
  ASSERT_TRUE(Run());

  ASSERT_TRUE(ScoutDataKE.Read(0));
  // Label and note are joined by two spaces, and lines by a carriage return and line feed, with
  // none after the last.
  EXPECT_STREQ(ScoutDataKE.Remarks, "Diet  No nuts\r\nSwim  Strong");
  EXPECT_STREQ(ScoutDataKE.ExamDate2, "20020615");
  // The exam date found its place in class 2, so it is not repeated as text.
  EXPECT_STREQ(ScoutDataKE.OtherMedical, "");
  EXPECT_EQ(ScoutDataKE.SpecialNeedsCode, 2);
  EXPECT_STREQ(ScoutDataKE.SpecialNeeds, "Asthma");
  EXPECT_EQ(ScoutDataKE.HighestCubBadge, 2);
  EXPECT_EQ(ScoutDataKE.Phone1.Type, 3);
  EXPECT_STREQ(ScoutDataKE.Phone1.Number, "1234567");
  EXPECT_STREQ(ScoutDataKE.EmergencyPhone, "");

  ASSERT_TRUE(ScoutDataKE.Read(1));
  EXPECT_STREQ(ScoutDataKE.Remarks, "");
  // An unknown class leaves no date field for the exam, so it is added to the text as month, day
  // and two-digit year.
  EXPECT_STREQ(ScoutDataKE.OtherMedical, "Bee stings\r\nLast Physical: 06/15/02");
  EXPECT_STREQ(ScoutDataKE.ExamDate1, "");
  EXPECT_EQ(ScoutDataKE.SpecialNeedsCode, 0);
  EXPECT_EQ(ScoutDataKE.Phone1.Type, 0);
  EXPECT_STREQ(ScoutDataKE.Phone1.Number, "");
  // Phone kind 2 becomes the emergency phone, written as one text, and leaves the first phone
  // empty.
  EXPECT_STREQ(ScoutDataKE.EmergencyPhone, "(555) 7654321");
  EXPECT_EQ(ScoutDataKE.HighestCubBadge, 0);

  ASSERT_TRUE(ScoutDataKE.Read(2));
  // The exam line would add 25 characters. It is left out whole, and the medical text is not cut
  // to make room.
  EXPECT_EQ(std::string(ScoutDataKE.OtherMedical), std::string(130, 'm'));
}

TEST_F(Scouts2000Area, VenturingFileIsOptional) {
  AddScout(4, "Ives", "Ike");
  fixture_.SetShort("VENTURW", 4, "Code", 3);
  // Entry 42 is the last of the 43 dates in this table, so the check covers its far end.
  fixture_.SetText("VENTURW", 4, "Dates", "20030303", 42);
  ASSERT_TRUE(Run());
  ASSERT_TRUE(VentureKE.Read(4));
  EXPECT_EQ(VentureKE.Carried0, 3);
  EXPECT_STREQ(VentureKE.AwardReqDate[42], "20030303");

  std::remove(Path("VENTURW.DAT").c_str());
  int status = 1;
  // The converter is called directly, since Run would write the removed file again. The output of
  // the first run is still there, so the zeros below also show that old values are overwritten.
  ASSERT_TRUE(ConvertScouts2000(folder_, status));
  ASSERT_TRUE(VentureKE.Read(4));
  EXPECT_EQ(VentureKE.Carried0, 0);
  EXPECT_STREQ(VentureKE.AwardReqDate[42], "");
}

TEST_F(Scouts2000Area, MissingScoutFileFailsTheArea) {
  AddScout(1, "Jones", "Jo");
  fixture_.SetIndex("S_NDXW", members_);
  ASSERT_TRUE(fixture_.WriteSet(folder_.GetString(), 1));
  // Unlike the venturing file, the leadership history must exist: the area returns false after a
  // single message box, whose answer has to be queued beforehand.
  std::remove(Path("LPHISTW.DAT").c_str());
  QueueMessageBoxAnswer(IDOK);
  int status = 1;
  EXPECT_FALSE(ConvertScouts2000(folder_, status));
  EXPECT_EQ(MessageBoxLines().size(), 1u);
}

// An archive has no user list: the unit's own names that the active run
// added keep their numbers, and the archive's own new ones follow them.
TEST_F(Scouts2000Area, ArchiveRunKeepsTheActiveRunsPositions) {
  AddScout(0, "Kent", "Kim");
  fixture_.SetShort("PLPW", 0, "PositionCode", 17, 0);
  fixture_.SetText("PLPW", 0, "OwnName", "Webmaster", 0);
  ASSERT_TRUE(Run(1));

  // The archive is a set of its own, so the fixture and the member list start afresh. Just what
  // the program keeps in memory carries over from the first run.
  fixture_ = CFixture2000();
  members_.clear();
  AddScout(0, "Lane", "Lou");
  fixture_.SetShort("PLPW", 0, "PositionCode", 17, 0);
  fixture_.SetText("PLPW", 0, "OwnName", "Drummer", 0);
  AddScout(1, "Moss", "Max");
  // Entry 2 is the first position of scout 1. The names come in the reverse order of their
  // numbers, so numbering by first appearance within the archive would give Drummer 41 and fail.
  fixture_.SetShort("PLPW", 0, "PositionCode", 17, 2);
  fixture_.SetText("PLPW", 0, "OwnName", "Webmaster", 2);
  // The definitions area of the archive run comes first and resets the list.
  UseSet(2);
  ASSERT_TRUE(UserListKE.Create());
  ASSERT_TRUE(Run(2));
  UseSet(2);
  ASSERT_TRUE(ScoutDataKE.Read(0));
  EXPECT_EQ(ScoutDataKE.PositionCode[0], 42);
  EXPECT_STREQ(ScoutDataKE.PositionName[0], "Drummer");
  ASSERT_TRUE(ScoutDataKE.Read(1));
  EXPECT_EQ(ScoutDataKE.PositionCode[0], 41);
  EXPECT_STREQ(ScoutDataKE.PositionName[0], "Webmaster");
  // Looked at in memory, with no Read since the run: the active run's name is back at 41 and the
  // new one follows it.
  EXPECT_STREQ(UserListKE.ScoutPosition[41], "Webmaster");
  EXPECT_STREQ(UserListKE.ScoutPosition[42], "Drummer");
}

}  // namespace
