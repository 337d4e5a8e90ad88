// The 2005 UserList: the record a new data set starts with, built here byte
// by byte from the layout, and the list operations with their messages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "converter/models/edition2005/user_list05.h"
#include "platform/clock.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Written as a number so that the expected size comes from the layout and not from the type under
// test.
constexpr size_t kUserList05Bytes = 182988;

// The course codes in this edition's list order.
std::vector<std::string> UserList05Codes() {
  // The order counts: a code's place in this text is its entry number in the record. "H*" and
  // "S6x" are shorthand, expanded below to H01 to H88 and S60 to S75, which brings the list to 245
  // codes.
  const char* listed =
      "A01 A90 C07 C08 C09 C10 C20 C21 C22 C23 C30 C31 C32 C40 C41 C42 C60 C61 C90 CAA CF1 CF2 CF3 CF4 CF5 CF6 "
      "CS01 CS02 CS03 CS04 CS05 CS06 CS07 CS08 CS09 CS10 CS11 CS12 CS25 CS26 CS27 CS28 CS29 CS30 CS50 CS51 CS52 "
      "D00 D01 D02 D03 D10 D11 D20 D21 D22 D23 D24 D25 D30 D50 D61 D69 D70 D71 D72 D73 D74 D75 D76 DFS E00 E03 "
      "E21 E30 E31 E32 E33 E34 E90 E91 EFS H* L01 L02 L03 L04 L05 L06 L07 L08 P01 P02 P03 P04 P05 P20 P21 P30 P31 "
      "P50 P91 PFS S00 S07 S08 S09 S10 S11 S20 S21 S24 S32 S33 S34 S35 S50 S6x S78 S92 S93 S94 S95 SA SFS SSD "
      "T00 TTT V00 V01 V02 V03 V20 V21 V31 V33 V34 V35 V36 V90 VFS Y01 ACPR";
  std::vector<std::string> codes;
  std::istringstream words(listed);
  for (std::string code; words >> code;) {
    char buffer[8];
    if (code == "H*") {
      // The comma expression formats into the buffer first and then passes the buffer on; %02d
      // gives H01, not H1.
      for (int i = 1; i <= 88; ++i) codes.push_back((std::snprintf(buffer, sizeof buffer, "H%02d", i), buffer));
    } else if (code == "S6x") {
      for (int i = 60; i <= 75; ++i) codes.push_back((std::snprintf(buffer, sizeof buffer, "S%d", i), buffer));
    } else {
      codes.push_back(code);
    }
  }
  return codes;
}

// A course's name: the current list's, except for this edition's spellings.
std::string UserList05CourseName(const CUserList& current, const std::string& code) {
  // These spellings are part of the record and are compared byte for byte, so they must stay
  // letter for letter as they are.
  if (code == "H09") return "COPE Intstructor/Inspector";
  if (code == "L03") return "Career Seminar/Wrkshp Presentor";
  if (code == "S10") return "Troop Committee Challange";
  if (code == "V01") return "Instroduction to Varsity Scouting";
  // A code missing from the current list gives an empty name; the Create test checks that this
  // happens for none of them.
  const int slot = current.FindTraining(code.c_str());
  return slot < 0 ? std::string() : current.TrainingName[slot];
}

// Writes consecutive entries of one fixed-width text column, beginning at entry first. With offset
// 28500, width 20 and first 20, the opening text lands at 28900.
void PutTexts(RecordImage& image, size_t offset, size_t width, size_t first, const std::vector<const char*>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) image.Text(offset + (first + i) * width, texts[i]);
}

// The defaults, field by field at the layout's offsets.
RecordImage UserList05Defaults() {
  RecordImage image(kUserList05Bytes);
  // Begins at entry 1, so entry 0 stays unwritten and the first text stands at byte 35.
  PutTexts(image, 0, 35, 1,
           {"BSA District Ldrs", "Business Contacts", "Campgrounds", "Parent Resources", "Religious Leaders"});
  // A hundred entries of 30 bytes bring the next column to 3700, and a hundred of 20 bytes the one
  // after that to 5700. A changed width or entry count would shift all later offsets.
  PutTexts(image, 700, 30, 0,
           {"Aquatics", "Backpacking", "Basketball", "Boards of Review", "Bookkeeping", "Bowling", "Business",
            "Camping Property", "Camping", "Campouts", "Citizenship", "Conservation", "Cross-country Skiing",
            "Cycling", "Downhill Skiing", "Drawing/art", "First Aid", "Fishing", "Freestyle Byking", "Golf", "Hikes",
            "Hockey", "Kayaking", "Knife/Axe Handling", "Map/Compass Use", "Mechanics", "Mountain Man",
            "Orienteering", "Outdoor Activities", "Outdoor Cooking", "Rafting", "Rappelling", "Ropework", "Sailing",
            "Scuba Diving", "Shooting Sports", "Slow-pitch Softball", "Snow Camping", "Soccer", "Spelunking",
            "Star Study", "Survival", "Swimming Supervision", "Swimming", "Tennis", "Transportation of Equipment",
            "Transportation of Scouts", "Troop Meetings", "Typing", "Video/Photography", "Volleyball",
            "Whitewater Canoeing", "Windsurfing"});
  PutTexts(image, 3700, 20, 0, {"Scouter's Key", "Silver Beaver"});

  const auto current = std::make_unique<CUserList>();
  const std::vector<std::string> codes = UserList05Codes();
  for (size_t i = 0; i < codes.size(); ++i) {
    // Name and code share the entry number but lie in separate columns: entry 2 has its name at
    // 5780 and its code at 17720.
    image.Text(5700 + i * 40, UserList05CourseName(*current, codes[i]).c_str());
    image.Text(17700 + i * 10, codes[i].c_str());
  }

  struct Adult { int entry; const char* name; const char* code; const char* committee; };
  // The entry numbers are explicit because the list has a gap: 18 and 19 stay empty. The case that
  // adds an empty adult name depends on this and expects 18.
  const Adult adults[] = {
      {1, "Executive Officer", "IH", ""},    {2, "Chartered Org Rep", "CR", ""},  {3, "Committee Chair", "CC", ""},
      {4, "Committee Member", "MC", ""},     {5, "11-Year-Olds Ldr", "10", ""},   {6, "Varsity Coach", "VC", ""},
      {7, "Asst Varsity Coach", "VA", ""},   {8, "Explorer Advisor", "EA", ""},   {9, "Explorer Assoc Adv", "AA", ""},
      {10, "Scoutmaster", "SM", ""},         {11, "Asst Scoutmaster", "SA", ""},  {12, "Bulk B/L Recipient", "BU", ""},
      {13, "Crew Advisor", "NL", ""},        {14, "Crew Assoc Adv", "NA", ""},    {15, "Skipper", "SK", ""},
      {16, "Mate", "MT", ""},                {17, "Consultant", "MC", ""},        {20, "Patrol Advisor", "SA", ""},
      {21, "Advancement Chr", "MC", "1"},    {22, "Camp/High Adv Chr", "MC", "2"}, {23, "Chaplain", "MC", "3"},
      {24, "Committee Vice-Chr", "MC", "4"}, {25, "Comm Service Chr", "MC", "5"}, {26, "FOS Chair", "MC", "6"},
      {27, "Health/Safety Chr", "MC", "7"},  {28, "Membership Chr", "MC", "8"},   {29, "Outdoors Chair", "MC", "9"},
      {30, "Popcorn Sales Chr", "MC", "10"}, {31, "Publicity Chair", "MC", "11"}, {32, "Scout Show Chr", "MC", "12"},
      {33, "Scout Week Chr", "MC", "13"},    {34, "Secretary", "MC", "14"},       {35, "Activities Chr", "MC", "15"},
      {36, "Transportation Chr", "MC", "16"}, {37, "Training Chair", "MC", "17"}, {38, "Treasurer", "MC", "18"},
      {39, "Fund Raising Chr", "MC", "19"},  {40, "Web Transition Chr", "MC", "20"},
  };
  for (const auto& a : adults) {
    // Three parallel columns: entry 10 has its name at 22100, its code at 23930 and its committee
    // number at 24230. The last two are three bytes wide, two characters and a terminator.
    image.Text(21900 + a.entry * 20, a.name);
    image.Text(23900 + a.entry * 3, a.code);
    image.Text(24200 + a.entry * 3, a.committee);
  }

  PutTexts(image, 24500, 20, 0,
           {"Arrow of Light", "Firem'n Chit", "Mile Swim, BSA", "Paul Bunyan", "Totin' Chip", "World Conservation"});
  PutTexts(image, 26500, 20, 0, {"CPR", "Junior Leader"});

  const std::vector<const char*> first = {"Senior Patrol Ldr", "Asst SPL", "Junior Asst SM", "Instructor",
                                          "Quartermaster", "Scribe", "Librarian", "Den Chief", "Troop Guide",
                                          "Patrol Leader", "Crew Chief", "Chaplain Aide", "Historian", "Bugler",
                                          "O/A Rep", "Asst Patrol Ldr"};
  const std::vector<const char*> second = {
      "Crew President", "Admin Vice Pres", "Program Vice Pres", "Secretary", "Treasurer", "Crew Patrol Ldr",
      "Activity Chair", "Boatswain", "Boatswains Mate", "Yeoman", "Purser", "Storekeeper", "Team Captain",
      "Team Co-Captain", "Prog Mgr - Advance", "Prog Mgr - High Adv", "Prog Mgr - Pers Dev", "Prog Mgr - Service",
      "Prog Mgr - Events", "Squad Leader", "Team Secretary"};
  // The first sixteen names take entries 1 to 16 and the other twenty-one take 20 to 40. Entries
  // 17 to 19 stay empty, which is why adding an empty scout position finds 17.
  PutTexts(image, 28500, 20, 1, first);
  PutTexts(image, 28500, 20, 20, second);
  // All named scout positions get a credit of 1 except entry 11, Crew Chief, and entry 16, Asst
  // Patrol Ldr.
  for (int entry = 1; entry <= 40; ++entry)
    if ((entry <= 16 || entry >= 20) && entry != 11 && entry != 16) image.Int(30500 + entry * 4, 1);

  PutTexts(image, 30900, 10, 0, {"Troop", "Team", "Post", "Crew", "Ship", "Patrol", "O/A"});
  PutTexts(image, 31200, 10, 0, {"Camping", "Hiking", "Serv Proj", "Meeting"});
  PutTexts(image, 31440, 8, 0, {"Nights", "Miles", "Hours", "Amount"});
  const int credits[] = {1, 1, 1, 0};
  const int colours[] = {255, 32768, 16711680, 65535};
  // Activity types are parallel columns as well: index 3 is Meeting with the unit Amount, credit 0
  // and colour 65535.
  for (int i = 0; i < 4; ++i) {
    image.Int(31632 + i * 4, credits[i]);
    image.Int(31728 + i * 4, colours[i]);
  }

  // The first fundraiser starts here, and the offsets added below are relative to it.
  image.Text(31984, "Popcorn");
  struct Product { const char* name; int wholesale; int retail; };
  const Product products[] = {
      {"Chocolate Caramel", 1075, 1500}, {"White Choc Caramel", 1075, 1500}, {"12oz Caramel Corn", 525, 700},
      {"28oz Caramel Corn", 1075, 1500}, {"3-Way Tin", 2150, 3000},         {"6pk Butter", 525, 700},
      {"15pk Butter", 750, 1000},        {"15pk Butter Light", 750, 1000},  {"2.5lb Popping Corn", 525, 700},
  };
  for (size_t i = 0; i < std::size(products); ++i) {
    // Product names are 21 bytes apart, prices 4 bytes apart in two columns of their own. The
    // third product (i = 2) has its name at 32056 and its wholesale price at 33364.
    image.Text(31984 + 30 + i * 21, products[i].name);
    image.Int(31984 + 1372 + i * 4, products[i].wholesale);
    image.Int(31984 + 1612 + i * 4, products[i].retail);
  }
  image.Int(31984 + 1852, 1);
  image.Int(172984, 0);
  return image;
}

// Empty when equal, else where the first byte differs (a 182,988-byte
// comparison would print both records whole).
std::string UserList05Difference(const std::string& got, const std::string& want) {
  // If one text is the beginning of the other, the scan stops at the end of the shorter one, and
  // the two sizes tell the cases apart.
  if (got == want) return "";
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return "sizes " + std::to_string(got.size()) + "/" + std::to_string(want.size()) + ", first difference at byte " +
         std::to_string(at);
}

class UserList05Test : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // The extensions belong to file sets 1 and 2 and have to be in place before a test reads or
    // writes a file, since they become part of the name.
    std::strcpy(FileExt[1], ".qv3");
    std::strcpy(FileExt[2], ".qv3a");
    // UserList05 is shared by all tests, so each starts from the defaults.
    UserList05.Reset();
  }
  void TearDown() override {
    // The expiry test sets the clock for the whole program; it is put back here, where it also
    // happens after a failed assertion.
    ClearTestClock();
    UserList05.Reset();
    RecordFileTest::TearDown();
  }
  // The cast to the plain record type limits the bytes to the record that is stored in the file.
  static std::string Bytes() { return BytesOf(static_cast<const USER_LIST05&>(UserList05), kUserList05Bytes); }
};

TEST_F(UserList05Test, CreateWritesTheDefaultsByteForByte) {
  const RecordImage expected = UserList05Defaults();
  // The cases below rely on this count: the last course, ACPR, is entry 244.
  ASSERT_EQ(UserList05Codes().size(), 245u);
  // An empty name in the expected image would mean that the current list does not know the code.
  for (const auto& code : UserList05Codes()) EXPECT_FALSE(UserList05CourseName(CUserList(), code).empty()) << code;

  // Entry 60 is empty in the defaults, so this text shows whether Create replaces the record in
  // memory as well as writing the file.
  CopyText(UserList05.ScoutPosition[60], "Left over");
  ASSERT_TRUE(UserList05.Create(""));
  EXPECT_EQ(UserList05Difference(Bytes(), expected.bytes()), "");
  EXPECT_EQ(UserList05Difference(ReadBytes(Path(active, "UserList.qv3")), expected.bytes()), "");

  // Read takes the whole record from the file.
  RecordImage changed = expected;
  // Changes a name, its credit and a number near the end of the data, so that a read that stops
  // early or keeps old fields is noticed. Entry 50 lies at 29500 for the name and 30700 for the
  // credit.
  changed.Text(28500 + 50 * 20, "Webmaster").Int(30500 + 50 * 4, 1).Int(172984, -1);
  WritePlain("UserList.qv3", changed, 0);
  ASSERT_TRUE(UserList05.Read(""));
  EXPECT_EQ(UserList05Difference(Bytes(), changed.bytes()), "");
  EXPECT_STREQ(UserList05.ScoutPosition[50], "Webmaster");

  // Write puts the record back as it is in memory.
  UserList05.ActivityGoal[1] = 75;
  ASSERT_TRUE(UserList05.Write(""));
  changed.Int(31888 + 1 * 4, 75);
  EXPECT_EQ(UserList05Difference(ReadBytes(Path(active, "UserList.qv3")), changed.bytes()), "");

  // Only the active set has the file.
  FileSet = 2;
  EXPECT_TRUE(UserList05.Write(""));
  EXPECT_TRUE(UserList05.Create(""));
  EXPECT_TRUE(ReadBytes(Path(archive, "UserList.qv3a")).empty());
}

TEST_F(UserList05Test, DefaultsComeFromTheBuiltInFile) {
  // A separate record on the heap: the builder is tried without UserList05, and 182,988 bytes stay
  // off the stack.
  auto list = std::make_unique<USER_LIST05>();
  CString error;
  EXPECT_TRUE(BuildUserList05Defaults(*list, error)) << error.GetString();
  EXPECT_EQ(error, "");
  EXPECT_EQ(UserList05Difference(BytesOf(*list, kUserList05Bytes), UserList05Defaults().bytes()), "");
}

struct UserList05Case {
  const char* what;
  std::function<int()> act;
  int result;
  // The messages must match this list exactly, in order; an empty list means that none may appear.
  std::vector<std::string> boxes;  // "caption: text"
  // An empty function differs from nullptr: it turns off the comparison with the starting record.
  // Cases that fill the list themselves need it, and some of those make the comparison inside act.
  std::function<void()> check;     // nullptr: the record is left as it was
};

void FillUserEntries(char (&names)[POSITIONS05][20]) {
  // Fills the user entries up to the end of the list, so that the next add finds no room.
  for (int entry = FIRST_USER_POSITION05; entry < POSITIONS05; ++entry)
    CopyText(names[entry], ("Own " + std::to_string(entry)).c_str());
}

TEST_F(UserList05Test, ListOperations) {
  const std::string full = "Info: Leadership position definitions list is full. Unable to add new position.";
  const std::string known = "Info: Position is already in the list";
  const std::string system = "Info: Cannot delete system defined leadership position.";
  CUserList05& u = UserList05;
  // Some cases pack several answers into one number. For the exact-name search, "hiking" gives -1
  // and "Hiking" gives 1, so -1 * 10 + 1 = -9. Three courses that are not found add up to -3, and
  // a result of 3 made of 1 and 2 means that both comparisons held.
  const UserList05Case cases[] = {
      {"a position in another letter case is the existing one",
       [&] { return CUserList05::AddScoutPosition("PATROL leader", 0, true); }, 10, {known}, nullptr},
      {"the same for an adult position", [&] { return CUserList05::AddAdultPosition("scoutmaster", true); }, 10,
       {known}, nullptr},
      {"letter case is folded beyond ASCII",
       [&] {
         // The same letter in small and capital form, as single bytes above 127. The add must find
         // entry 50 and leave both its spelling and entry 51 alone.
         CopyText(u.ScoutPosition[50], "Se\xF1or Guide");
         return CUserList05::AddScoutPosition("SE\xD1OR GUIDE", 1, true);
       },
       50, {known},
       [&] {
         EXPECT_STREQ(u.ScoutPosition[50], "Se\xF1or Guide");
         EXPECT_STREQ(u.ScoutPosition[51], "");
       }},
      {"quiet without prompt", [&] { return CUserList05::AddAdultPosition("Scoutmaster", false); }, 10, {}, nullptr},
      {"an empty name finds the first empty system entry",
       [&] { return CUserList05::AddScoutPosition("", 1, false); }, 17, {}, nullptr},
      {"an empty adult name too", [&] { return CUserList05::AddAdultPosition("", false); }, 18, {}, nullptr},
      {"a new scout position takes entry 50 with its credit",
       [&] { return CUserList05::AddScoutPosition(" Webmaster", 1, true); }, 50, {},
       [&] {
         // The leading blank is kept, unlike in activity types, which are trimmed.
         EXPECT_STREQ(u.ScoutPosition[50], " Webmaster");
         EXPECT_EQ(u.ScoutPositionCredit[50], 1);
       }},
      {"a new adult position gets the code MC and no committee number",
       [&] { return CUserList05::AddAdultPosition("Webmaster", true); }, 50, {},
       [&] {
         EXPECT_STREQ(u.AdultPosition[50], "Webmaster");
         // New adult positions take a fixed code. The delete case below expects it to remain after
         // the name is gone.
         EXPECT_STREQ(u.AdultPositionCode[50], "MC");
         EXPECT_STREQ(u.CommitteeNumber[50], "");
       }},
      {"the 51st user position is refused",
       [&] {
         FillUserEntries(u.ScoutPosition);
         // Taken after the filling, so it proves that the refused add itself changes nothing; the
         // copy in the loop below is from before the filling.
         const std::string before = Bytes();
         const int entry = CUserList05::AddScoutPosition("Extra", 1, true);
         EXPECT_TRUE(Bytes() == before);
         return entry;
       },
       0, {full}, [] {}},
      {"the 51st adult position without prompt",
       [&] {
         FillUserEntries(u.AdultPosition);
         return CUserList05::AddAdultPosition("Extra", false);
       },
       0, {}, [] {}},
      {"a system scout position is not deleted", [&] { return int(u.DeleteScoutPosition(49)); }, 0, {system},
       nullptr},
      {"nor a system adult position", [&] { return int(u.DeleteAdultPosition(1)); }, 0, {system}, nullptr},
      {"an entry past the list is not deleted", [&] { return int(u.DeleteScoutPosition(100)); }, 0, {}, nullptr},
      {"a user scout position is deleted with its credit",
       [&] {
         // Added without a message first, so the box list of the case shows just what the delete
         // says.
         CUserList05::AddScoutPosition("Webmaster", 1, false);
         return int(u.DeleteScoutPosition(50));
       },
       1, {},
       [&] {
         EXPECT_STREQ(u.ScoutPosition[50], "");
         EXPECT_EQ(u.ScoutPositionCredit[50], 0);
       }},
      {"a deleted adult position keeps its code",
       [&] {
         CUserList05::AddAdultPosition("Webmaster", false);
         return int(u.DeleteAdultPosition(50));
       },
       1, {},
       [&] {
         EXPECT_STREQ(u.AdultPosition[50], "");
         EXPECT_STREQ(u.AdultPositionCode[50], "MC");
       }},
      {"Camping again replaces all its values",
       [&] { return u.AddActivityType("camping", "Trips", 99, 50, 0); }, 0, {},
       [&] {
         // The match ignores case, and the entry then takes over the new spelling, so "Camping"
         // becomes "camping" in its old place, entry 0.
         EXPECT_STREQ(u.ActivityType[0], "camping");
         EXPECT_STREQ(u.ActivityUnit[0], "Trips");
         EXPECT_EQ(u.ActivityColor[0], 99);
         EXPECT_EQ(u.ActivityGoal[0], 50);
         EXPECT_EQ(u.ActivityCredit[0], 0);
       }},
      {"a framed name is stored trimmed in entry 4",
       [&] { return u.AddActivityType("  Court Hnr  ", "Hours", 3, 10, 1); }, 4, {},
       [&] {
         // Entry 4 is the first free one behind the four default types.
         EXPECT_STREQ(u.ActivityType[4], "Court Hnr");
         EXPECT_STREQ(u.ActivityUnit[4], "Hours");
         EXPECT_EQ(u.ActivityGoal[4], 10);
       }},
      {"a blank name adds nothing", [&] { return u.AddActivityType("   ", "Hours", 1, 1, 1); }, -1, {}, nullptr},
      {"a full type list adds nothing",
       [&] {
         // Fills the entries behind the four default types, which leaves none for the new name.
         for (int i = 4; i < ACTIVITY_TYPES05; ++i) CopyText(u.ActivityType[i], std::to_string(i).c_str());
         const std::string before = Bytes();
         const int entry = u.AddActivityType("New", "Hours", 1, 1, 1);
         EXPECT_TRUE(Bytes() == before);
         return entry;
       },
       -1, {}, [] {}},
      {"a type is found by its exact name only",
       [&] { return u.FindActivityType("hiking") * 10 + u.FindActivityType("Hiking"); }, -9, {}, nullptr},
      {"the unit of an unknown type is Amount",
       [&] { return int(u.GetActivityUnit("Hiking") == "Miles") + 2 * int(u.GetActivityUnit("hiking") == "Amount"); },
       3, {}, nullptr},
      {"removing a type clears all five",
       [&] { return u.RemoveActivityType("Serv Proj"); }, 2, {},
       [&] {
         EXPECT_STREQ(u.ActivityType[2], "");
         EXPECT_STREQ(u.ActivityUnit[2], "");
         EXPECT_EQ(u.ActivityColor[2] + u.ActivityGoal[2] + u.ActivityCredit[2], 0);
       }},
      {"renaming ignores letter case",
       [&] {
         // The rename finds "Meeting" in spite of the capitals, whereas FindActivityType wants the
         // exact new name. The type stays in entry 3 and keeps its unit.
         u.RenameActivityType("MEETING", "Mtg");
         return u.FindActivityType("Mtg");
       },
       3, {}, [&] { EXPECT_STREQ(u.ActivityUnit[3], "Amount"); }},
      {"an unknown course code", [&] { return int(u.GetTrainingName("ZZZ", true) == "(ZZZ)"); }, 1, {}, nullptr},
      {"an empty course code", [&] { return int(u.GetTrainingName("", true).IsEmpty()); }, 1, {}, nullptr},
      {"a known code with the code shown as given",
       [&] { return int(u.GetTrainingName("a01", true) == "New Leader Essentials   (a01)"); }, 1, {}, nullptr},
      {"a known code alone", [&] { return int(u.GetTrainingName("SSD", false) == "Safe Swim Defense"); }, 1, {},
       nullptr},
      {"a course by its entry",
       [&] { return int(u.GetTrainingNameAt(244, true) == "Adult CPR   (ACPR)") + 2 * int(u.GetTrainingNameAt(300, true).IsEmpty()); },
       3, {}, nullptr},
      {"a course found without regard to case", [&] { return u.FindTraining("acpr"); }, 244, {}, nullptr},
      {"an empty or missing course is not found",
       [&] { return u.FindTraining("") + u.FindTraining("C33") + u.FindTraining("WS81"); }, -3, {}, nullptr},
      {"the popcorn fundraiser is current",
       [&] { return u.CurrentFundraiser * 10 + int(FieldText(u.Fundraisers[u.CurrentFundraiser].Name) == "Popcorn"); },
       1, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins with the defaults and no recorded messages, so the cases do not depend on
    // their order.
    UserList05.Reset();
    ClearMessageBoxes();
    // One OK answer for each expected message, queued before the operation runs.
    for (size_t i = 0; i < c.boxes.size(); ++i) QueueMessageBoxAnswer(IDOK);
    // Has to be taken after the reset and before act, since it is what the cases without a check
    // are measured against.
    const std::string before = Bytes();
    EXPECT_EQ(c.act(), c.result);
    EXPECT_EQ(MessageBoxLines(), c.boxes);
    if (c.check)
      c.check();
    else
      EXPECT_TRUE(Bytes() == before);
  }
}

TEST_F(UserList05Test, TrainingExpiryGoesBackWholeYears) {
  // Entry 0 is A01, now valid for two years. A90 keeps its default validity and gives no date.
  UserList05.TrainingValidity[0] = 2;
  // A leap day is the hard case: two years back, 2022 has no 29 February, so the result is the
  // 28th.
  SetTestClock(CTime(2024, 2, 29, 12, 0, 0).GetTime());
  EXPECT_EQ(UserList05.GetTrainingExpiryDate("a01"), "20220228");
  EXPECT_EQ(UserList05.GetTrainingExpiryDate("A90"), "");
  EXPECT_EQ(UserList05.GetTrainingExpiryDate("none"), "");
  EXPECT_EQ(UserList05.GetTrainingExpiryDate(""), "");
}

// Fields read from a file may lack their terminator; the operations stay
// inside each field.
TEST_F(UserList05Test, UnterminatedFieldsStayInsideTheirEntry) {
  // Ten letters fill the field to its last byte, in the last entry of the list. A comparison that
  // looked for a terminator would run on into the data that follows and miss the match.
  std::memset(UserList05.TrainingCode[299], 'Q', sizeof UserList05.TrainingCode[299]);
  // The same for the last activity type, whose search is exact and not free of case.
  std::memset(UserList05.ActivityType[23], 'T', sizeof UserList05.ActivityType[23]);
  EXPECT_EQ(UserList05.FindTraining("QQQQQQQQQQ"), 299);
  EXPECT_EQ(UserList05.FindActivityType("TTTTTTTTTT"), 23);
}

}  // namespace
