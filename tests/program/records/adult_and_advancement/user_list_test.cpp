// The unit's lists: the built-in defaults, the file read from an image built
// from the layout, and the list operations.
#include <gtest/gtest.h>

#include <string>

#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// The last used field, the fundraiser in progress, ends at 176084. The remaining 10000 bytes are
// reserve and are written as zeros.
constexpr size_t kUserListBytes = 186084;

// Counts the rows whose text is not empty. The row count and width are deduced from the array
// itself, so it works for tables of different sizes and cannot run past their end.
template <size_t Count, size_t N>
int Named(const char (&table)[Count][N]) {
  int n = 0;
  for (const auto& entry : table) n += entry[0] ? 1 : 0;
  return n;
}

// Reset fills the global list with the built-in defaults, not with blanks. Each test therefore
// starts from the same known rows, whatever the one before it added or renamed.
class UserListTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UserList.Reset();
  }
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }
};

TEST_F(UserListTest, DefaultsCountEveryList) {
  EXPECT_EQ(Named(UserList.POCCategory), 5);
  EXPECT_EQ(Named(UserList.POCSkill), 53);
  EXPECT_EQ(Named(UserList.AdultAward), 2);
  EXPECT_EQ(Named(UserList.ScoutAward), 6);
  EXPECT_EQ(Named(UserList.ScoutTraining), 2);
  EXPECT_EQ(Named(UserList.ActivityLevel), 7);
  EXPECT_EQ(Named(UserList.TrainingCode), 248);
  EXPECT_EQ(Named(UserList.TrainingName), 248);
  for (int i = 0; i < TRAINING_COURSES; ++i) {
    EXPECT_EQ(UserList.TrainingYears[i], 0) << i;
    // Checks the position as well as the number: slots 0 to 247 are filled without a gap and the
    // rest are free.
    EXPECT_EQ(UserList.TrainingCode[i][0] != 0, i < 248) << i;
  }
  EXPECT_EQ(Named(UserList.AdultPosition), 40);
  EXPECT_EQ(Named(UserList.AdultPositionCode), 47);  // 40 named, and 43-49 with "MC"
  EXPECT_EQ(Named(UserList.CommitteeCode), 20);
  EXPECT_EQ(Named(UserList.ScoutPosition), 37);
  EXPECT_EQ(Named(UserList.ActivityType), 4);
  EXPECT_EQ(Named(UserList.FundraiserDefinition[0].Item), 9);
  for (int f = 1; f < FUNDRAISERS; ++f) EXPECT_EQ(UserList.FundraiserDefinition[f].Name[0], 0);
  EXPECT_EQ(UserList.FundraiserInProgress, 0);
  // Follows from the years checked above: a course with 0 years does not expire.
  EXPECT_FALSE(UserList.AnyTrainingExpires());
}

// Picks rows at the ends of each block and next to its gaps, where a missing or doubled default
// would shift the rest. Slot numbers matter because the lists are addressed by slot, so a default
// in the wrong place would change what that number means.
TEST_F(UserListTest, DefaultsHoldTheExactRows) {
  struct Course { int slot; const char* code; const char* name; };
  const Course courses[] = {
      {0, "A01", "New Leader Essentials"},        {27, "CS01", "NCS: Management"},
      {70, "D76", "Merit Badge Counselor Orient"}, {123, "H41", "Essentials of Climbing/Rappelling"},
      {157, "H75", "Essentials of Climbing/Rappelling"}, {245, "Y01", "Youth Protection Training"},
      {246, "WS81", "Weather Hazards Training"},  {247, "ACPR", "Adult CPR"},
  };
  for (const auto& c : courses) {
    EXPECT_STREQ(UserList.TrainingCode[c.slot], c.code) << c.slot;
    EXPECT_STREQ(UserList.TrainingName[c.slot], c.name) << c.slot;
  }
  EXPECT_STREQ(UserList.POCCategory[4], "Religious Leaders");
  EXPECT_STREQ(UserList.POCSkill[0], "Aquatics");
  EXPECT_STREQ(UserList.POCSkill[45], "Transportation of Equipment");
  EXPECT_STREQ(UserList.POCSkill[52], "Windsurfing");
  EXPECT_STREQ(UserList.AdultAward[1], "Silver Beaver");
  EXPECT_STREQ(UserList.ScoutAward[1], "Firem'n Chit");
  EXPECT_STREQ(UserList.ScoutAward[5], "World Conservation");
  EXPECT_STREQ(UserList.ScoutTraining[1], "Junior Leader");
  EXPECT_STREQ(UserList.ActivityLevel[6], "O/A");

  struct AdultRow { int slot; const char* name; const char* code; const char* committee; };
  // Committee codes run with the slots, from "1" at slot 21 to "20" at slot 40. The empty names at
  // 0, 18, 43 and 49 are gaps to be kept, not rows to be closed up.
  const AdultRow adults[] = {
      {0, "", "", ""},          {1, "Executive Officer", "IH", ""}, {10, "Scoutmaster", "SM", ""},
      {18, "", "", ""},         {20, "Patrol Advisor", "SA", ""},   {21, "Advancement Chr", "MC", "1"},
      {40, "Web Transition Chr", "MC", "20"}, {42, "ScoutParent Coord", "PC", ""},
      {43, "", "MC", ""},       {49, "", "MC", ""},                 {50, "", "", ""},
  };
  for (const auto& a : adults) {
    EXPECT_STREQ(UserList.AdultPosition[a.slot], a.name) << a.slot;
    EXPECT_STREQ(UserList.AdultPositionCode[a.slot], a.code) << a.slot;
    EXPECT_STREQ(UserList.CommitteeCode[a.slot], a.committee) << a.slot;
  }
  struct ScoutRow { int slot; const char* name; int credit; };
  const ScoutRow scouts[] = {{1, "Senior Patrol Ldr", 1}, {11, "Crew Chief", 0},  {16, "Asst Patrol Ldr", 0},
                             {17, "", 0},                 {35, "Prog Mgr - High Adv", 1}, {40, "Team Secretary", 1},
                             {41, "", 0}};
  for (const auto& s : scouts) {
    EXPECT_STREQ(UserList.ScoutPosition[s.slot], s.name) << s.slot;
    EXPECT_EQ(UserList.PositionCredit[s.slot], s.credit) << s.slot;
  }

  struct TypeRow { const char* name; const char* unit; int credit; int color; int reserved; };
  // The last number is -1 for a type without a reserved role. The blank fifth row has it too,
  // since 0 already belongs to Camping.
  const TypeRow types[] = {{"Camping", "Nights", 1, 255, 0},
                           {"Hiking", "Miles", 1, 32768, 1},
                           {"Serv Proj", "Hours", 1, 16711680, 2},
                           {"Meeting", "Amount", 0, 65535, -1},
                           {"", "", 0, 0, -1}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(UserList.ActivityType[i], types[i].name);
    EXPECT_STREQ(UserList.ActivityUnit[i], types[i].unit);
    EXPECT_EQ(UserList.ActivityCredit[i], types[i].credit);
    EXPECT_EQ(UserList.ActivityColor[i], types[i].color);
    EXPECT_EQ(UserList.ActivityMinPercent[i], 0);
    EXPECT_EQ(UserList.ActivityReserved[i], types[i].reserved);
  }
  EXPECT_EQ(UserList.ActivityReserved[23], -1);

  const FUNDRAISER_DEFINITION& popcorn = UserList.FundraiserDefinition[0];
  EXPECT_STREQ(popcorn.Name, "Popcorn");
  EXPECT_EQ(popcorn.WholesalePricing, 1);
  EXPECT_EQ(popcorn.AllowReturns, 0);
  EXPECT_STREQ(popcorn.Item[4], "3-Way Tin");
  EXPECT_EQ(popcorn.Wholesale[4], 2150);
  EXPECT_EQ(popcorn.Retail[4], 3000);
  EXPECT_STREQ(popcorn.Item[8], "2.5lb Popping Corn");
  EXPECT_EQ(popcorn.Retail[8], 700);
  EXPECT_EQ(popcorn.Item[9][0], 0);
}

// The created file carries the defaults at the layout's offsets.
TEST_F(UserListTest, CreateWritesTheDefaultsAtTheLayoutOffsets) {
  ASSERT_TRUE(UserList.Create(""));
  RecordImage file(0);
  file.bytes() = ReadBytes(Path(active, "UserList.qv4"));
  // Stops the test on a short file, because the lookups below read at fixed offsets without
  // checking the length.
  ASSERT_EQ(file.bytes().size(), kUserListBytes);
  auto textAt = [&](size_t offset) { return std::string(file.bytes().c_str() + offset); };
  EXPECT_EQ(textAt(0), "BSA District Ldrs");
  EXPECT_EQ(textAt(700), "Aquatics");
  EXPECT_EQ(textAt(3700), "Scouter's Key");
  // Courses have 300 slots: names of 40 bytes end at 6700 + 12000 = 18700, where the codes begin,
  // and codes of 10 bytes end at 21700, where the years begin.
  EXPECT_EQ(textAt(6700 + 40 * 70), "Merit Badge Counselor Orient");
  EXPECT_EQ(textAt(18700 + 10 * 247), "ACPR");
  EXPECT_EQ(textAt(22900 + 20 * 10), "Scoutmaster");
  EXPECT_EQ(textAt(24900 + 3 * 10), "SM");
  EXPECT_EQ(textAt(25200 + 3 * 40), "20");
  EXPECT_EQ(textAt(25500), "Arrow of Light");
  EXPECT_EQ(textAt(28500 + 30), "Junior Leader");
  EXPECT_EQ(textAt(31500 + 20 * 27), "Boatswain");
  // Positions have 100 slots of 20 bytes, so the credits begin at 31500 + 2000 = 33500. This is
  // the credit of slot 27, the Boatswain checked above.
  EXPECT_EQ(file.IntAt(33500 + 4 * 27), 1);
  EXPECT_EQ(textAt(33900 + 10 * 6), "O/A");
  EXPECT_EQ(textAt(34200 + 10 * 2), "Serv Proj");
  EXPECT_EQ(textAt(34440 + 8 * 1), "Miles");
  EXPECT_EQ(file.IntAt(34632), 1);
  EXPECT_EQ(file.IntAt(34728 + 4 * 3), 65535);
  EXPECT_EQ(file.IntAt(34984 + 4 * 2), 2);
  EXPECT_EQ(file.IntAt(34984 + 4 * 3), -1);
  EXPECT_EQ(textAt(35080), "Popcorn");
  // Inside a fundraiser the item names start at 30 with 21 bytes each. Wholesale prices start at
  // 1372 and retail prices 240 bytes later, room for 60 items.
  EXPECT_EQ(textAt(35080 + 30 + 21 * 2), "12oz Caramel Corn");
  EXPECT_EQ(file.IntAt(35080 + 1372 + 4 * 2), 525);
  EXPECT_EQ(file.IntAt(35080 + 1612 + 4 * 2), 700);
  EXPECT_EQ(file.IntAt(35080 + 1852), 1);
  // Fifty fundraisers of 2820 bytes lie between 35080 and this field: 35080 + 50 * 2820 = 176080.
  EXPECT_EQ(file.IntAt(176080), 0);
  EXPECT_EQ(file.bytes().find_first_not_of('\0', 176084), std::string::npos);
}

TEST_F(UserListTest, ReadsAListBuiltFromTheLayout) {
  RecordImage image(kUserListBytes);
  image.Text(6700 + 40 * 3, "Hazardous Weather").Text(18700 + 10 * 3, "HW1").Int(21700 + 4 * 3, 2);
  image.Text(34200 + 10 * 5, "Campout").Text(34440 + 8 * 5, "Nights");
  // Fundraiser 2 begins two whole definitions in, at 35080 + 5640 = 40720. Its flag for returns is
  // the int at 1856, just after the one for wholesale pricing.
  image.Text(35080 + 2820 * 2, "Wreaths").Int(35080 + 2820 * 2 + 1856, 1).Int(176080, 2);
  ASSERT_TRUE(WriteBytes(Path(active, "UserList.qv4"), image.bytes()));

  ASSERT_TRUE(UserList.Read(""));
  // Codes are found in any letter case; the file holds "HW1".
  EXPECT_EQ(UserList.FindTraining("hw1"), 3);
  EXPECT_TRUE(UserList.AnyTrainingExpires());
  EXPECT_EQ(UserList.GetTrainingName("HW1", true, false), "Hazardous Weather   (HW1)");
  EXPECT_EQ(UserList.FindActivityType("Campout"), 5);
  EXPECT_EQ(UserList.GetActivityUnit("Campout"), "Nights");
  EXPECT_STREQ(UserList.FundraiserDefinition[2].Name, "Wreaths");
  EXPECT_EQ(UserList.FundraiserDefinition[2].AllowReturns, 1);
  EXPECT_EQ(UserList.FundraiserInProgress, 2);
}

TEST_F(UserListTest, UserListLivesOnlyInTheActiveSet) {
  // As with the honor roll, writing under another file set succeeds without creating a file.
  FileSet = 2;
  EXPECT_TRUE(UserList.Write(""));
  EXPECT_TRUE(ReadBytes(Path(archive, "UserList.qv4a")).empty());
}

TEST_F(UserListTest, ActivityTypes) {
  // A name in another letter case updates the type in place.
  EXPECT_EQ(UserList.AddActivityType("camping", "Nights", 7, 50, 0), 0);
  // The update also takes over the new spelling of the name, while the reserved number of the slot
  // is kept.
  EXPECT_STREQ(UserList.ActivityType[0], "camping");
  EXPECT_EQ(UserList.ActivityColor[0], 7);
  EXPECT_EQ(UserList.ActivityMinPercent[0], 50);
  EXPECT_EQ(UserList.ActivityCredit[0], 0);
  EXPECT_EQ(UserList.ActivityReserved[0], 0);
  // The unit lookup compares exactly.
  EXPECT_EQ(UserList.GetActivityUnit("Camping"), "Amount");
  // An exact match returns the type's own unit. The differently spelled name above falls back to
  // "Amount", so callers must pass the name as stored.
  EXPECT_EQ(UserList.GetActivityUnit("camping"), "Nights");

  EXPECT_EQ(UserList.AddActivityType("   ", "x", 1, 1, 1), -1);
  // Blanks around the name are cut off before it is stored, and the first free slot is used. A
  // name of blanks alone is refused with -1.
  EXPECT_EQ(UserList.AddActivityType("  Court Hnr ", "Hours", 3, 0, 1), 4);
  EXPECT_STREQ(UserList.ActivityType[4], "Court Hnr");
  // Finding a type is exact about letter case, unlike adding, renaming or the training lookups.
  EXPECT_EQ(UserList.FindActivityType("court hnr"), -1);

  // Renaming reaches every matching slot.
  CopyText(UserList.ActivityType[9], "HIKING");
  UserList.RenameActivityType("hiking", "Trek");
  EXPECT_STREQ(UserList.ActivityType[1], "Trek");
  EXPECT_STREQ(UserList.ActivityType[9], "Trek");
  EXPECT_EQ(UserList.ActivityCredit[1], 1);

  // Returns the slot that was cleared. Other types stay where they are, so the gap remains, and
  // the reserved number goes back to -1 rather than 0.
  EXPECT_EQ(UserList.RemoveActivityType("Meeting"), 3);
  EXPECT_EQ(UserList.ActivityType[3][0], 0);
  EXPECT_EQ(UserList.ActivityUnit[3][0], 0);
  EXPECT_EQ(UserList.ActivityColor[3], 0);
  EXPECT_EQ(UserList.ActivityReserved[3], -1);
  EXPECT_EQ(UserList.RemoveActivityType("Meeting"), -1);

  // One-letter names fill every slot, so a new name finds neither a match nor room.
  for (int i = 0; i < ACTIVITY_TYPES; ++i) CopyText(UserList.ActivityType[i], CString(static_cast<char>('A' + i), 1));
  EXPECT_EQ(UserList.AddActivityType("New", "x", 0, 0, 0), -1);
}

TEST_F(UserListTest, ScoutPositions) {
  // An existing position in another letter case: its slot, nothing changed.
  QueueMessageBoxAnswer(IDOK);
  // The last argument turns messages on. The existing slot is returned either way, and its
  // spelling and credit are left alone even though 0 was passed.
  EXPECT_EQ(UserList.AddScoutPosition("patrol leader", 0, true), 10);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Position is already in the list");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
  EXPECT_STREQ(UserList.ScoutPosition[10], "Patrol Leader");
  EXPECT_EQ(UserList.PositionCredit[10], 1);

  // New positions start at slot 50 although 17 and 41 are empty: the slots below 50 belong to the
  // system.
  EXPECT_EQ(UserList.AddScoutPosition("Webmaster", 0, false), 50);
  EXPECT_EQ(UserList.AddScoutPosition("Leave No Trace", 1, false), 51);
  EXPECT_EQ(UserList.PositionCredit[50], 0);
  EXPECT_EQ(UserList.PositionCredit[51], 1);
  EXPECT_TRUE(UserList.DeleteScoutPosition(50));
  EXPECT_EQ(UserList.ScoutPosition[50][0], 0);
  EXPECT_EQ(UserList.PositionCredit[51], 1);
  // Deleting slot 50 did not move slot 51, so the freed slot is the first one to be used again.
  EXPECT_EQ(UserList.AddScoutPosition("Outdoor Ethics", 1, false), 50);

  for (int s = 52; s < POSITION_SLOTS; ++s) CopyText(UserList.ScoutPosition[s], CString('a', s - 40));
  QueueMessageBoxAnswer(IDOK);
  // A full list gives 0, not -1. Slot 0 holds no position, so 0 cannot be mistaken for a real
  // result.
  EXPECT_EQ(UserList.AddScoutPosition("One Too Many", 1, true), 0);
  EXPECT_EQ(RecordedMessageBoxes().back().text,
            "Leadership position definitions list is full. Unable to add new position.");
  EXPECT_EQ(UserList.AddScoutPosition("One Too Many", 1, false), 0);

  // System slots never go, filled or not, and always say so.
  for (int slot : {10, 19, 49}) {
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(UserList.DeleteScoutPosition(slot));
    EXPECT_EQ(RecordedMessageBoxes().back().text, "Cannot delete system defined leadership position.");
  }
  EXPECT_STREQ(UserList.ScoutPosition[10], "Patrol Leader");
}

TEST_F(UserListTest, AdultPositionsKeepTheirCodes) {
  // The code of slot 50 is empty by default, so adding the position is what sets it to "MC".
  // Deleting clears the name but leaves that code in place.
  EXPECT_EQ(UserList.AddAdultPosition("Webmaster", false), 50);
  EXPECT_STREQ(UserList.AdultPositionCode[50], "MC");
  EXPECT_STREQ(UserList.CommitteeCode[50], "");
  EXPECT_TRUE(UserList.DeleteAdultPosition(50));
  EXPECT_EQ(UserList.AdultPosition[50][0], 0);
  EXPECT_STREQ(UserList.AdultPositionCode[50], "MC");
  EXPECT_EQ(UserList.AddAdultPosition("SCOUTMASTER", false), 10);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(UserList.DeleteAdultPosition(41));
  EXPECT_STREQ(UserList.AdultPosition[41], "ScoutParent");
}

TEST_F(UserListTest, TrainingNames) {
  struct Case { const char* code; bool withCode; bool codeFirst; const char* text; };
  // The code is shown as the caller wrote it, hence "(a01)". An unknown code is shown even when no
  // code was asked for, so the reader can still tell which course is meant; an empty code gives an
  // empty text.
  const Case cases[] = {
      {"a01", true, false, "New Leader Essentials   (a01)"},
      {"A01", true, true, "(A01)   New Leader Essentials"},
      {"A01", false, false, "New Leader Essentials"},
      {"XYZ", true, false, "Unknown/Discontinued   (XYZ)"},
      {"XYZ", false, false, "Unknown/Discontinued   (XYZ)"},
      {"", true, false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UserList.GetTrainingName(c.code, c.withCode, c.codeFirst), c.text) << c.code;

  // Two slots with one code: the first is found, the last is shown.
  CopyText(UserList.TrainingCode[260], "a01");
  CopyText(UserList.TrainingName[260], "Leader Essentials 2");
  // The two lookups disagree when a code occurs twice: the search stops at slot 0, while the name
  // comes from slot 260. Code that combines them must not assume that they mean the same slot.
  EXPECT_EQ(UserList.FindTraining("A01"), 0);
  EXPECT_EQ(UserList.GetTrainingName("A01", false, false), "Leader Essentials 2");
  // Free slots have empty codes, but an empty code must not match them.
  EXPECT_EQ(UserList.FindTraining(""), -1);
  EXPECT_EQ(UserList.FindTraining("nope"), -1);

  EXPECT_EQ(UserList.GetTrainingNameAt(1, true, true), "(A90)   Wood Badge");
  // Reading by slot does not check that the slot is filled, so a free one yields just the spacing
  // and the brackets.
  EXPECT_EQ(UserList.GetTrainingNameAt(299, true, false), "   ()");
}

TEST_F(UserListTest, ParseTrainingCodeUndoesEveryListFormat) {
  struct Case { const char* entry; const char* code; };
  // The code may stand at either end or alone. When a name has brackets of its own, the last pair
  // holds the code, so "(1967)   (C21)" gives C21. Codes are cut to 9 characters, which with the
  // closing null fill the 10-byte field.
  const Case cases[] = {
      {"Wood Badge   (A90)", "A90"},
      {"(A90)   Wood Badge", "A90"},
      {"Unknown/Discontinued   (A90)", "A90"},
      {"A90", "A90"},
      {"Cub Scout Ldr Basic Trng (1967)   (C21)", "C21"},
      {"(ABCDEFGHIJKL)", "ABCDEFGHI"},
  };
  for (const auto& c : cases) EXPECT_EQ(CUserList::ParseTrainingCode(c.entry), c.code) << c.entry;
}

TEST_F(UserListTest, TrainingExpiryGoesBackWholeYears) {
  CopyText(UserList.TrainingCode[248], "CPR2");
  UserList.TrainingYears[248] = 2;
  // Two years before February 29, 2024 there is no such day, so the date falls back to February
  // 28, 2022 and not on to March 1.
  SetTestClock(CTime(2024, 2, 29, 12, 0, 0).GetTime());
  EXPECT_EQ(UserList.GetTrainingExpiryDate("cpr2"), "20220228");
  SetTestClock(CTime(2025, 7, 31, 12, 0, 0).GetTime());
  EXPECT_EQ(UserList.GetTrainingExpiryDate("CPR2"), "20230731");
  // A course without an expiry and an unknown code both give an empty text, so the caller cannot
  // tell them apart by this result.
  EXPECT_EQ(UserList.GetTrainingExpiryDate("A01"), "");
  EXPECT_EQ(UserList.GetTrainingExpiryDate("none"), "");
  EXPECT_TRUE(UserList.AnyTrainingExpires());
}

}  // namespace
