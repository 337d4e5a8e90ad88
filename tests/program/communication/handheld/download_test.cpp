// The download of a small unit, read back by the sqlite3 shell and compared
// with a golden text: a family of two scouts, a scout on his second palm, one
// past his last palm, one holding every Eagle-required badge, adults,
// counselors and activities around the transfer window's edges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "library/foundation/code_tables.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/records/advancement_definitions.h"
#include "program/records/report_services.h"
#include "tests/program/advancement/scout_fixture.h"
#include "tests/program/communication/handheld/handheld_fixture.h"

namespace {

// Slots of the scouts; the index orders them Baker Carl, Baker Dana, Clark,
// Evans, Ford.
enum { kDana = 0, kClark = 1, kCarl = 2, kEvans = 3, kFord = 4 };

// Fixture for the tests that read a finished download back. BuildUnit fills the program's shared
// record objects and writes them to their files, WriteHandheldDatabase turns those files into the
// handheld's database, and Dump or a direct query reads that database through the sqlite3 shell. A
// test that leaves out BuildUnit runs on the empty files the base class made.
class HandheldDownload : public HandheldTest {
 protected:
  void SetUp() override {
    HandheldTest::SetUp();
    BuildBadgeOrder();
    // Must follow the base SetUp, which resets Preferences. With the clock at 06/01/2024, these 30
    // days give the window whose edges the activities in BuildUnit sit on.
    Preferences.HandheldDays = 30;
    CopyText(UnitInfo.PatrolName[0], "Eagles");
    CopyText(UnitInfo.PatrolName[1], "Hawks");
    // Every slot starts without a patrol, so only the scouts that AddScout gives one belong to a
    // patrol.
    for (int32_t& patrol : UnitInfo.Patrol) patrol = UNIT_NO_PATROL;
  }

  // Sets type, area code, number and extension together; leaving out ext writes an empty extension
  // over whatever the phone held.
  static void SetPhone(PHONE_NUMBER& phone, int type, const char* area, const char* number, const char* ext = "") {
    phone.Type = static_cast<int16_t>(type);
    CopyText(phone.AreaCode, area);
    CopyText(phone.Number, number);
    CopyText(phone.Extension, ext);
  }

  // Writes one scout at the same slot of all five scout files, then lists him in the index. The
  // records are shared objects, so each is reset first and the two callbacks fill theirs between
  // Reset and Write. A failed ASSERT leaves only this function, and BuildUnit goes on with the
  // next scout.
  static void AddScout(int slot, const char* last, const char* nickname, int family, int patrol, int rank,
                       const std::function<void()>& person, const std::function<void()>& advancement) {
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, nickname);
    CopyText(ScoutData.Name.Nickname, nickname);
    CopyText(ScoutData.Name.Last, last);
    // Parent record the scout belongs to: 0 or 1 for the two that BuildUnit writes. Evans and Ford
    // pass -1, which names neither of them.
    ScoutData.FamilyRecord = family;
    ScoutData.BoyScout = 1;
    // Runs after the common fields are set, so a callback can add to them or replace them.
    person();
    ASSERT_TRUE(ScoutData.Write(slot));
    Advancement.Reset();
    advancement();
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
    // The three other programs' records are written empty rather than left out, so each scout has
    // a record at his slot in every file.
    Varsity.Reset();
    ASSERT_TRUE(Varsity.Write(slot));
    Venture.Reset();
    ASSERT_TRUE(Venture.Write(slot));
    SeaScout.Reset();
    ASSERT_TRUE(SeaScout.Write(slot));
    ASSERT_GT(ScoutIndex.Add(last, nickname, "", "", false, slot), 0);
    // Rank and patrol are looked up by slot, not by the position Add returned. Both are only in
    // memory until BuildUnit writes ScoutIndex and UnitInfo after the last scout.
    ScoutIndex.Rank[slot] = rank;
    UnitInfo.Patrol[slot] = patrol;
  }

  // Enters one activity. The Activity record holds the fields of all activities in arrays by slot
  // and is written once, at the end of BuildUnit; attendance has a record of its own per activity
  // and is written here.
  static void AddActivity(const char* date, const char* type, const char* start, const char* end, int amount,
                          const char* location, const std::function<void()>& attendance) {
    const int position = Activity.Add(date, start, type);
    ASSERT_GT(position, 0);
    // Add returns a place in the activities' order, while the fields and the attendance record go
    // by slot; Order leads from one to the other. Using the position itself could fill another
    // activity's fields.
    const int slot = Activity.Order[position];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], type);
    CopyText(Activity.StartTime[slot], start);
    CopyText(Activity.EndTime[slot], end);
    CopyText(Activity.Location[slot], location);
    CopyText(Activity.Remarks[slot], "Bring water");
    Activity.Amount[slot] = amount;
    // Clears the marks of the activity entered before, so an empty callback gives an activity
    // nobody attended.
    Attend.Reset();
    attendance();
    ASSERT_TRUE(Attend.Write(slot));
  }

  // Lays the whole unit on disk: families first, then the scouts who name them by record number,
  // adults, counselors and activities. The golden text depends on every value here, so a changed
  // value needs the golden written anew.
  void BuildUnit() {
    // The family of Carl and Dana: two parents, a grandmother, one car.
    ParentData.Reset();
    CopyText(ParentData.Parent[0].Name.Nickname, "Bob");
    CopyText(ParentData.Parent[0].Name.Last, "Baker");
    SetPhone(ParentData.Parent[0].Phone[0], 1, "434", "555-0101", "12");
    SetPhone(ParentData.Parent[0].Phone[1], 3, "434", "555-0102");
    CopyText(ParentData.Parent[0].Email1, "bob@baker.example");
    CopyText(ParentData.Parent[1].Name.Nickname, "Sue");
    CopyText(ParentData.Parent[1].Name.Last, "Baker");
    CopyText(ParentData.Alternate.Name.Nickname, "Ida");
    CopyText(ParentData.Alternate.Name.Last, "Moss");
    SetPhone(ParentData.Alternate.Phone[0], 7, "804", "555-0199");
    SetPhone(ParentData.HomePhone, 7, "434", "555-0100");
    CopyText(ParentData.HomeAddress.Line1, "12 Oak Lane");
    CopyText(ParentData.HomeAddress.City, "Oldtown");
    CopyText(ParentData.HomeAddress.State, "VA");
    CopyText(ParentData.HomeAddress.Zip, "22901");
    ParentData.Vehicle[0].SeatBelts = 7;
    CopyText(ParentData.Vehicle[0].Year, "05");
    CopyText(ParentData.Vehicle[0].Make, "Dodge");
    CopyText(ParentData.Vehicle[0].Model, "Caravan");
    CopyText(ParentData.Vehicle[0].License, "VA 123");
    ParentData.Vehicle[1].SeatBelts = 5;  // no make or model: no vehicle
    CopyText(ParentData.Vehicle[1].Year, "99");
    ASSERT_TRUE(ParentData.Write(0));
    ParentData.Reset();
    CopyText(ParentData.Parent[0].Name.First, "Al");  // no nickname: called by the first name
    CopyText(ParentData.Parent[0].Name.Last, "Clark");
    ASSERT_TRUE(ParentData.Write(1));

    // 28 + 29 characters: the pair fits.
    AddScout(kCarl, "Baker", "Carl", 0, 0, 2, [] {
      CopyText(ScoutData.BirthDate, "20100120");
      SetPhone(ScoutData.Phone[0], 7, "434", "555-0100");
      // These addresses have 28 and 29 characters, 57 together, while Dana's have 29 each, 58
      // together. The two scouts thus stand on either side of the limit by a single character, and
      // changing the length of any of the four addresses loses that edge.
      CopyText(ScoutData.Email1, "carl.baker@scouts.example.or");
      CopyText(ScoutData.Email2, "carl.baker.2@scouts.example.o");
      CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
      CopyText(ScoutData.PositionDate[0], "20240105");
      CopyText(ScoutData.EmergencyContact[0], "Ida Moss");
      SetPhone(ScoutData.EmergencyPhone[0], 0, "804", "555-0199");
      CopyText(ScoutData.Doctor, "Dr. Hale");
      CopyText(ScoutData.Physical[0], "20240110");
      CopyText(ScoutData.TetanusDate, "20200301");
      CopyText(ScoutData.Allergies, "Peanuts");
      CopyText(ScoutData.OtherMedical, "Inhaler in pack");
      ScoutData.SwimmingLevel = 2;
    }, [] {
      SetRankDate(1, "20230901");
      // RequirementDate is one list for all ranks, and RankFirstReq tells where a rank's part
      // begins; this dates a single requirement at the start of the part for slot 2.
      CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[2]], "20231001");
      // A partial badge begun under an older list keeps its year.
      Advancement.PartialBadge[0] = 59;
      Advancement.PartialFlags[0][0] = 1;
      Advancement.PartialFlags[0][2] = 1;
      CopyText(Advancement.PartialRequirements[0], "1,2,3");
      CopyText(Advancement.PartialYear[0], "1999");
      CopyText(Advancement.PartialStart[0], "20240115");
      Advancement.PartialBadge[1] = 33;
      // Takes the current list from the definitions, unlike the badge before it with its own
      // "1,2,3", so both kinds of partial badge are in the download.
      CopyText(Advancement.PartialRequirements[1], AdvancementDefinitions().BadgeRequirements[33]);
      CopyText(Advancement.PartialYear[1], "2004");
      Advancement.AddAward("50-Miler", "20230815", 1);
      // An award without a date, beside the dated one above.
      Advancement.AddAward("Mile Swim", "", 0);
    });
    // 29 + 29 characters: only the first goes.
    AddScout(kDana, "Baker", "Dana", 0, 1, 0, [] {
      ScoutData.Sex = 1;
      ScoutData.Relation[0] = 1;
      CopyText(ScoutData.Email1, "dana.baker@scouts.example.org");
      CopyText(ScoutData.Email2, "dana.baker2@scouts.example.or");
    }, [] {});
    // Eagle and his first palm: Star, Life, Eagle, an earlier palm and the current one.
    AddScout(kClark, "Clark", "Eli", 1, UNIT_NO_PATROL, 7, [] {
      ScoutData.SpecialNeeds = 2;
      ScoutData.Varsity = 1;
    }, [] {
      CompleteRanksThrough(EAGLE_SLOT + 1, "20230110");
      Advancement.ManualPlacement = 1;
      PutBadges(STAR_SLOT, {{1, "20210105"}});
      PutBadges(LIFE_SLOT, {{4, "20220105"}});
      PutBadges(EAGLE_SLOT, {{6, "20221005"}});
      PutBadges(EAGLE_SLOT + 1, {{40, "20230305"}});
      // The completed ranks end at EAGLE_SLOT + 1, so these two badges count toward the slot after
      // it.
      PutBadges(EAGLE_SLOT + 2, {{41, "20240305"}, {42, "20240405"}});
    });
    // Every rank through the last slot is dated, so no further rank is left to work toward.
    AddScout(kEvans, "Evans", "Fred", -1, 0, 7, [] {}, [] { CompleteRanksThrough(LAST_SLOT, "20240102"); });
    // First Class, every Eagle-required badge earned and electives still open.
    AddScout(kFord, "Ford", "Gus", -1, 1, 4, [] {}, [] {
      CompleteRanksThrough(4, "20220601");
      // Together with the lists for Life and Eagle this makes 4 + 4 + 9 = 17 badges, no number
      // twice. His ranks end at 4, so all three ranks are still open.
      PutBadges(STAR_SLOT, {{1, "20230101"}, {2, "20230102"}, {3, "20230103"}, {4, "20230104"}});
      PutBadges(LIFE_SLOT, {{5, "20230201"}, {6, "20230202"}, {7, "20230203"}, {129, "20230204"}});
      PutBadges(EAGLE_SLOT, {{8, "20230301"},
                             {9, "20230302"},
                             {10, "20230303"},
                             {11, "20230304"},
                             {12, "20230305"},
                             {13, "20230306"},
                             {14, "20230307"},
                             {39, "20230308"},
                             {61, "20230309"}});
    });
    ASSERT_TRUE(ScoutIndex.Write());
    ASSERT_TRUE(UnitInfo.Write());

    AdultData.Reset();
    CopyText(AdultData.Name.Nickname, "Pat");
    CopyText(AdultData.Name.Last, "Adams");
    CopyText(AdultData.SpouseName, "Lee");
    SetPhone(AdultData.Phone[0], 7, "434", "555-0200");
    // Phones 1 and 2 stay empty between the two that are filled, just as the first vehicle stays
    // empty before the second below.
    SetPhone(AdultData.Phone[3], 2, "434", "555-0209");
    CopyText(AdultData.Email1, "pat@adams.example");
    CopyText(AdultData.BirthDate, "19700101");
    CopyText(AdultData.PositionTitle[0], "Scoutmaster");
    CopyText(AdultData.PositionDate[0], "20200901");
    CopyText(AdultData.HomeAddress.Line1, "3 Elm St");
    AdultData.SpecialNeedsCategory = 1;
    CopyText(AdultData.Vehicle[1].Make, "Ford");
    CopyText(AdultData.Vehicle[1].Model, "F-150");
    AdultData.Vehicle[1].SeatBelts = 3;
    AdultData.AddTraining("S11", "20190301");
    AdultData.AddTraining("ZZZ9", "20180101");
    AdultData.AddAward("Scouter's Key", "20210601", 1);
    ASSERT_TRUE(AdultData.Write(0));
    ASSERT_GT(AdultIndex.Add("Adams", "Pat", "", "", false, 0), 0);
    AdultData.Reset();
    CopyText(AdultData.Name.Nickname, "Kim");
    CopyText(AdultData.Name.Last, "Young");
    AdultData.AddTraining("Y01", "20240201");
    ASSERT_TRUE(AdultData.Write(1));
    ASSERT_GT(AdultIndex.Add("Young", "Kim", "", "", false, 1), 0);
    ASSERT_TRUE(AdultIndex.Write());

    MBCData.Reset();
    CopyText(MBCData.Name.Nickname, "Ida");
    CopyText(MBCData.Name.Last, "Irving");
    MBCData.BadgeTaught[0] = 1;
    MBCData.BadgeTaught[1] = 136;
    MBCData.BadgeTaught[2] = 150;  // past the handheld's list
    CopyText(MBCData.OrientationDate, "20150401");
    CopyText(MBCData.Remarks, std::string(120, 'r').c_str());
    ASSERT_TRUE(MBCData.Write(0));
    ASSERT_GT(MBCIndex.Add("Irving", "Ida", false, 0), 0);
    ASSERT_TRUE(MBCIndex.Write());

    // Today 06/01/2024 +- 30 days: 05/02 and 07/01 are in, the days beside
    // them and an activity without a date are not.
    AddActivity("20240501", "Camping", "", "", 20, "Too early", [] {});
    // The end is an earlier time of day than the start, as for an overnight trip.
    AddActivity("20240502", "Camping", "7:00 PM", "9:30 AM", 20, "Camp Shenandoah", [] {
      // A mark is stored as its character's negative, 'X' as -88 and '*' as -42, while a number
      // such as Dana's 15 is stored as it is; the sign tells them apart.
      Attend.Value[kCarl] = -'X';
      Attend.Value[kDana] = 15;
      Attend.Value[ATTEND_SCOUTS + 1] = -'*';
    });
    // The hour has a leading zero here and none in the campout's "7:00 PM", so both ways of
    // writing it occur.
    AddActivity("20240701", "Hiking", "08:00 AM", "", 125, "", [] {});
    AddActivity("20240702", "Hiking", "", "", 0, "Too late", [] {});
    AddActivity("", "Meeting", "", "", 0, "Undated", [] {});
    ASSERT_TRUE(Activity.Write());
  }

  // Every row of the tables but the built-in texts, a line per field with a
  // value: "Table[key].Field = 'text'" (tabs and line ends written as \t,
  // \r and \n), fields without value left out.
  static std::string Dump() {
    std::string dump;
    CDaoDatabase db;
    EXPECT_TRUE(db.Open(HandheldDatabasePath()));
    std::vector<std::string> tables;
    for (const char* table : {"Definition", "Scouts", "Parents", "MeritBadges", "PartialMB", "Advancement", "Varsity",
                              "Venture", "SeaScout", "ScoutAwards", "Adults", "AdultAwards", "AdultTraining", "MBC",
                              "Activities", "ScoutAttend", "AdultAttend"}) {
      std::vector<std::string> fields;
      // The key comes first in each row, so the value of fields[f] is found at values[f + 1].
      std::string columns = "ZELRecno";
      for (const DaoFieldDescription& field : db.Fields(table)) {
        if (field.name == "ZELRecno") continue;
        fields.push_back(field.name.str());
        // quote() writes text in quotes and a missing value as a bare NULL. Tabs and line ends
        // become visible escapes, because a real line end inside a field would break its row in
        // two when the rows are read line by line.
        columns += ", replace(replace(replace(quote(\"" + field.name.str() +
                   "\"), char(9), '\\t'), char(13), '\\r'), char(10), '\\n')";
      }
      const std::string where = std::string(table) == "Definition" ? " WHERE ZELRecno < 0" : "";
      std::istringstream rows(SqliteQuery(HandheldDatabasePath().str(), "SELECT " + columns + " FROM \"" + table +
                                                                            "\"" + where + " ORDER BY rowid"));
      std::string row;
      while (std::getline(rows, row)) {
        std::vector<std::string> values;
        // The shell puts '|' between columns, so the unit's texts must hold none: one inside a
        // value would shift every field after it.
        std::istringstream parts(row);
        std::string value;
        while (std::getline(parts, value, '|')) values.push_back(value);
        for (size_t f = 0; f < fields.size() && f + 1 < values.size(); ++f) {
          // Only a missing value is left out. An empty text arrives as '' and gets its line, so
          // the golden tells the two apart, and a text reading NULL would still have its quotes.
          if (values[f + 1] == "NULL") continue;
          // Each download's mark is its own: named, not written out.
          const bool mark = std::string(table) == "Definition" && values[0] == "-10" && fields[f] == "Item3";
          dump += std::string(table) + "[" + values[0] + "]." + fields[f] + " = " +
                  (mark ? std::string("(the download's mark)") : values[f + 1]) + "\n";
        }
      }
    }
    return dump;
  }
};

TEST_F(HandheldDownload, TheUnitAsTheHandheldReceivesIt) {
  // The read-back needs the sqlite3 program; where it is absent the test is skipped rather than
  // failed.
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  BuildUnit();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  EXPECT_TRUE(MessageBoxLines().empty());
  // Ford, read last, holds every Eagle-required badge with positions still
  // open: the rules' short note says none is missing, where his row says
  // nothing.
  for (int slot : {STAR_SLOT, LIFE_SLOT, EAGLE_SLOT}) {
    // The note depends on this global slot and on the scout still held in the shared records after
    // the download, so nothing that reads another scout may come before this loop.
    CurrentRankSlot = slot;
    EXPECT_EQ(EagleBadgeRuleNote(true), "(0 more Eagle MBs req'd)") << slot;
  }
  const std::string golden = std::string(QV_SOURCE_DIR) + "/tests/program/communication/handheld/goldens/download.txt";
  const std::string dump = Dump();
  // When the variable is set, even to an empty text, the dump becomes the new golden and the test
  // ends without comparing anything.
  if (std::getenv("QV_UPDATE_GOLDENS")) {
    std::ofstream(golden, std::ios::binary) << dump;
    return;
  }
  EXPECT_EQ(dump, ReadBytes(golden.c_str()));
}

// The requirement rows: one item per date of the matching list, each the
// requirement's title and text; a rank above Star skips the badge texts of
// the ranks below it.
TEST_F(HandheldDownload, TheRequirementRowsDescribeEachDateOfTheirLists) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(true));
  // Key of a requirement row and the number of items it should hold.
  const struct {
    int key, items;
  } rows[] = {{0, 10}, {1, 18}, {2, 23}, {3, 25}, {4, 6},  {5, 6},  {6, 6},  {7, 5},  {10, 24}, {11, 21}, {12, 28},
              {13, 25}, {14, 14}, {15, 11}, {16, 20}, {17, 11}, {18, 12}, {20, 5}, {21, 10}, {26, 10}, {27, 19},
              {28, 18}, {29, 17}};
  for (const auto& row : rows) {
    const std::string where = "ZELRecno = " + std::to_string(row.key);
    // Adds two tests that each give 1: the last expected item is filled and the one after it is
    // not. For key 0 these are Item10 and Item11, and the answer must be 2. A missing row gives no
    // answer at all and fails as well.
    EXPECT_EQ(SqliteQuery(HandheldDatabasePath().str(),
                          "SELECT (Item" + std::to_string(row.items) + " IS NOT NULL) + (Item" +
                              std::to_string(row.items + 1) + " IS NULL) FROM Definition WHERE " + where),
              "2\n")
        << row.key;
  }
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  // Reads one item of one row; the shell ends its answer with a line end, hence the "\n" added to
  // each expected text.
  const auto item = [](int key, int n) {
    return SqliteQuery(HandheldDatabasePath().str(),
                       "SELECT Item" + std::to_string(n) + " FROM Definition WHERE ZELRecno = " + std::to_string(key));
  };
  // Titles and texts are numbered apart, because the skipped badge texts have no title in the row.
  // For Life the text is one ahead of the title; for the palm's fifth item it is three ahead,
  // title palm + 4 with text palm + 7.
  const int life = d.RankFirstReq[LIFE_SLOT];
  EXPECT_EQ(item(5, 1), HandheldRequirementItem(d.RankReqTitle[life], d.RankReqText[life + 1]).str() + "\n");
  const int palm = d.RankFirstReq[EAGLE_SLOT + 1];
  EXPECT_EQ(item(7, 5), HandheldRequirementItem(d.RankReqTitle[palm + 4], d.RankReqText[palm + 7]).str() + "\n");
  // Numbering runs on from row to row. Keys 26 to 29 hold 10 + 19 + 18 + 17 = 64 items, so the
  // last is 63 counted from 0; keys 10 to 18 hold 166, so the last Venture item below is 165.
  EXPECT_EQ(item(29, 17), HandheldRequirementItem(d.SeaScoutReqTitle[63], d.SeaScoutReqText[63]).str() + "\n");
  EXPECT_EQ(item(18, 12), HandheldRequirementItem(d.VentureReqTitle[165], d.VentureReqText[165]).str() + "\n");
}

TEST_F(HandheldDownload, TheBadgeCatalogueListsEveryDefinedBadge) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  int defined = 0;
  // Counting starts at 1, and a number whose name is empty is not a defined badge.
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge)
    if (AdvancementDefinitions().BadgeName[badge][0]) ++defined;
  EXPECT_EQ(Count("MBlist"), std::to_string(defined) + "\n");
  // quote() doubles an apostrophe inside a text, so this plain comparison suits only a badge whose
  // name and list have none.
  EXPECT_EQ(Rows("MBlist", "ZELRecno = 33"), "33|" + std::string("'") + AdvancementDefinitions().BadgeName[33] + "'|'" +
                                                 AdvancementDefinitions().BadgeRequirements[33] + "'\n");
}

TEST_F(HandheldDownload, ProtectedFieldsGoEmpty) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  BuildUnit();
  // Set after BuildUnit and not written to disk, so the download has to heed the UnitInfo in
  // memory.
  UnitInfo.ProtectBirthDate = 1;
  UnitInfo.ProtectOtherMedical = 1;
  ASSERT_TRUE(WriteHandheldDatabase(false));
  // Key 2 is Carl, who has both a birth date and a medical remark, so their absence comes from the
  // protection. The fields hold an empty text, not NULL.
  EXPECT_EQ(SqliteQuery(HandheldDatabasePath().str(), "SELECT quote(DOB), quote(Other) FROM Scouts WHERE ZELRecno = 2"),
            "''|''\n");
  EXPECT_EQ(SqliteQuery(HandheldDatabasePath().str(), "SELECT quote(DOB) FROM Adults WHERE ZELRecno = 0"), "''\n");
}

// Every download carries a mark of its own: a number one past the last,
// random digits and the set's identity. Its copy is kept as written,
// private, with the identities of the set and of each place its rows were
// written from. The copies of the last downloads stay while no mark has
// come back; older ones go.
TEST_F(HandheldDownload, EachDownloadIsMarkedAndKeptAsWritten) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  // Enough downloads to reach a number of two digits, which the length check and the file name at
  // the end both rely on.
  constexpr int kDownloads = 10;
  BuildUnit();
  // Its two families listed, as the scout window lists them, and the set
  // given its identities, as the program's start gives them.
  ASSERT_EQ(ParentIndex.Add(), 0);
  ASSERT_EQ(ParentIndex.Add(), 1);
  GiveMissingIdentities();
  std::vector<std::string> marks;
  const std::string set = SetIdentity().str();
  ASSERT_FALSE(set.empty());
  for (int n = 1; n <= kDownloads; ++n) {
    ASSERT_TRUE(WriteHandheldDatabase(false));
    const std::string mark = MarkOf(HandheldDatabasePath()).str();
    ASSERT_EQ(mark.rfind(std::to_string(n) + "-", 0), 0u) << mark;
    // The number's digits, then 17 for a dash and sixteen random digits, then a dash and the set's
    // identity. With an identity of 32 characters the tenth mark has 2 + 17 + 33 = 52.
    EXPECT_EQ(mark.size(), std::to_string(n).size() + 17 + (set.empty() ? 0 : set.size() + 1));
    EXPECT_EQ(HandheldMarkSet(mark.c_str()).str(), set);
    // Compares only the dash and the random digits. The numbers always differ and the set is
    // always the same, so whole marks would prove nothing about the random part.
    for (const std::string& earlier : marks)
      EXPECT_NE(mark.substr(mark.find('-'), 17), earlier.substr(earlier.find('-'), 17));
    marks.push_back(mark);
    // Sent leaves out the table of identities, which only the copy holds; all else must be equal.
    EXPECT_EQ(Sent(CopyOf(HandheldDatabasePath())), Sent(HandheldDatabasePath()));
    struct stat kept {};
    ASSERT_EQ(stat(CopyOf(HandheldDatabasePath()), &kept), 0);
    // The mask drops the file type from st_mode, leaving the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(kept.st_mode & 0777, 0600u);
  }
  CDaoDatabase copy;
  ASSERT_TRUE(OpenHandheldCopy(marks.back().c_str(), copy));
  const std::optional<HANDHELD_IDENTITIES> identities = ReadCopyIdentities(copy);
  ASSERT_TRUE(identities);
  EXPECT_EQ(identities->set.str(), set);
  const std::pair<const char*, IDENTIFIED_PLACE> tables[] = {
      {"Scouts", IDENTIFIED_PLACE::Scout}, {"Parents", IDENTIFIED_PLACE::Family}, {"Adults", IDENTIFIED_PLACE::Adult},
      {"MBC", IDENTIFIED_PLACE::Counselor}, {"Activities", IDENTIFIED_PLACE::Activity}};
  size_t places = 0;
  for (const auto& [table, kind] : tables) {
    // Only keys from 0 up stand for a place in the program's records.
    const std::string keys = SqliteQuery(HandheldDatabasePath().str(),
                                         std::string("SELECT ZELRecno FROM ") + table + " WHERE ZELRecno >= 0");
    // The shell gives one key per line. Each pass also counts a place, and the total must match
    // the copy's list below, so an identity for a row that was not sent would fail the test.
    for (size_t at = 0, end; (end = keys.find('\n', at)) != std::string::npos; at = end + 1, ++places) {
      const int key = std::stoi(keys.substr(at, end - at));
      EXPECT_EQ(identities->Of(kind, key), PlaceIdentity(kind, key)) << table << " " << key;
      // Without this check, two places that both lack an identity would pass as equal.
      EXPECT_NE(identities->Of(kind, key), 0u) << table << " " << key;
    }
  }
  EXPECT_EQ(identities->places.size(), places);
  EXPECT_GT(places, 0u);
  // The last download's copy stays along with the kKeptDownloads before it, one more than the
  // constant in all.
  for (int n = 1; n <= kDownloads; ++n)
    EXPECT_EQ(FileExists(HandheldCopyPath(marks[n - 1].c_str())), n >= kDownloads - kKeptDownloads) << n;
  // The number in a copy's file name is filled up to three digits, so the tenth is 010.
  EXPECT_TRUE(FileExists(Handheld("handheld.qv4.010.sent")));
}

// A mark's number and the set it names, as the cell the handheld carries
// back holds them; a cell that is no mark of ours names nothing.
TEST(HandheldMarks, NumberAndSetOfAMark) {
  // The longest identity accepted; the case with one more character is refused.
  const std::string set(32, 'a');
  // Number 0 with an empty name means the cell is no mark. Refused are a dash with no identity
  // after it, an identity that is not hexadecimal, a wrong separator, a 'g' among the random
  // digits, a leading zero and only fifteen digits. A short identity in capitals such as 5D0C
  // passes.
  const struct {
    std::string mark;
    int number;
    std::string named;
  } cases[] = {
      {"1-0123456789abcdef", 1, ""},
      {"12-0123456789abcdef-" + set, 12, set},
      {"12-0123456789abcdef-5D0C", 12, "5D0C"},
      {"12-0123456789abcdef-", 0, ""},
      {"12-0123456789abcdef-" + set + "a", 0, ""},
      {"12-0123456789abcdef-xyz", 0, ""},
      {"12-0123456789abcdef+" + set, 0, ""},
      {"12-0123456789abcdeg", 0, ""},
      {"012-0123456789abcdef", 0, ""},
      {"12-0123456789abcde", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    EXPECT_EQ(HandheldMarkNumber(c.mark.c_str()), c.number);
    EXPECT_EQ(HandheldMarkSet(c.mark.c_str()).str(), c.named);
  }
}

// A file that cannot be removed stops the build with the note; the file stays.
TEST_F(HandheldDownload, AnOldFileInUseIsLeftAndTold) {
  ASSERT_TRUE(CreateFolder(HandheldFolder()));
  // A folder stands where the database file belongs, and the file put into it keeps it from being
  // removed even as an empty folder.
  ASSERT_TRUE(CreateFolder(HandheldDatabasePath()));
  ASSERT_TRUE(WriteBytes(JoinPath(HandheldDatabasePath(), "keep"), "x"));
  // The answer has to be queued before the download, which shows its note while it runs.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(WriteHandheldDatabase(false));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Please make sure the transfer database is not in use and "
                                                        "that you are not currently performing a sync operation."});
}

}  // namespace
