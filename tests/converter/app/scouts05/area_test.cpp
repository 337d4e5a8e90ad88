// The scout area as a whole: families shared, missing and out of the file,
// the two requirement lists that gained a slot, positions and their list,
// the Eagle honor roll, and an archive without the active set's files.
#include <functional>

#include "converter/app/conversion_areas.h"
#include "converter/app/scouts05_records.h"
#include "tests/converter/app/scouts05/scouts05_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// "caption: first line" of every box shown.
Strings BoxLines() {
  Strings lines;
  // find returns npos for a text without a line break, and substr then takes the whole text.
  for (const auto& [text, caption] : MessageBoxPairs())
    lines.push_back(caption + ": " + text.substr(0, text.find('\n')));
  return lines;
}

// RunConversionAreas gets this name, and the failure box must repeat it after "Unable to
// convert:", so its tabs and line breaks count in the comparison.
constexpr const char* kScoutArea = "Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA";

class Scouts05Area : public Scouts05Test {};

// Goes through RunConversionAreas instead of Convert, so that the question after a failed area is
// covered too. Each case builds its own 2005 set, converts it and reads the scouts, families and
// both indexes back from the current files.
TEST_F(Scouts05Area, FamiliesAsTheScoutsNameThem) {
  struct CASE {
    const char* name;
    // A number at or above familyRecords names a record the 2005 file does not have: the last case
    // uses 4 where there are 2 records.
    std::vector<int> families;  // per scout in name order: its family record, -1 none
    int familyRecords;          // family records in the 2005 file
    bool converted;             // the area's result
    int scoutsWritten;          // scouts with their records written, in name order
    std::vector<int> inUse;     // family records marked in use afterwards
    Strings boxes;
  };
  const CASE cases[] = {
      {"two scouts of one family", {0, 0}, 1, true, 2, {0}, {}},
      {"a scout without a family among others", {-1, 1, -1}, 2, true, 3, {1}, {}},
      {"only scouts without a family", {-1, -1}, 0, true, 2, {}, {}},
      {"a family beyond the file stops the area",
       {0, 4, 0},
       2,
       false,
       1,
       {0},
       {"Unable to Read File", "Fatal Error", "Database Error", "Quorvane 2005 ACTIVE FILES"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp once per test, not once per case. Calling it here gives every case
    // new folders and new current files. It does not touch fixture_, which is replaced separately,
    // or the scouts of the case before would still be in it.
    SetUp();
    fixture_ = CFixture05();
    CUnitBuilder05 unit(fixture_);
    const char* names[] = {"Adams", "Baker", "Cole"};
    std::vector<int> scouts;
    for (size_t i = 0; i < c.families.size(); ++i) scouts.push_back(unit.AddScout(names[i], "Kid"));
    // Families are numbered from 0 in the order added, so record f must later show the name
    // "Parent" plus f.
    for (int f = 0; f < c.familyRecords; ++f) unit.AddFamily("Parent" + std::to_string(f), "Pat");
    for (size_t i = 0; i < c.families.size(); ++i)
      if (c.families[i] >= 0) {
        // A number beyond the file has no family record to link to, so it goes straight into the
        // scout's field. With {0, 4, 0} and 2 records, Adams and Cole are linked and Baker gets
        // the bare 4.
        if (c.families[i] < c.familyRecords)
          unit.LinkScout(scouts[i], c.families[i]);
        else
          fixture_.SetInt("ScoutData", scouts[i], "FamilyRecord", c.families[i]);
      }
    unit.Finish();
    ASSERT_TRUE(WriteSource());

    // Both answers are queued before the run because the boxes come up inside it, and they are
    // given in this order.
    QueueMessageBoxAnswer(IDNO);  // the fatal-error question: go on
    QueueMessageBoxAnswer(IDNO);  // the area's question: go on with the next
    int status = 1;
    const bool result =
        RunConversionAreas({{kScoutArea, [&] { return ConvertScouts05(source_); }}}, status, nullptr, kCaption2005);
    EXPECT_EQ(result, c.converted);
    EXPECT_EQ(status, 1);
    Strings captions;
    for (const auto& [text, caption] : MessageBoxPairs()) captions.push_back(caption);
    EXPECT_EQ(captions, c.boxes);
    if (!c.converted)
      EXPECT_NE(MessageBoxPairs().back().first.find(std::string("Unable to convert:\n\n\t") + kScoutArea),
                std::string::npos);
    RecordedMessageBoxes().clear();
    // UseSet clears this flag only when the next case begins, but the reads below already need it
    // cleared.
    DataFilesDamaged = false;

    // In the failing case this covers Adams alone: Baker's family number stops the area, so Baker
    // and Cole are not written.
    for (int i = 0; i < c.scoutsWritten; ++i) {
      auto scout = Current<SCOUT_DATA>(CScoutData::Catalogue, scouts[i]);
      EXPECT_STREQ(scout->Name.Last, names[i]);
      EXPECT_EQ(scout->FamilyRecord, c.families[i]);
      if (c.families[i] < 0) continue;
      auto family = Current<PARENT_DATA>(CParentData::Catalogue, c.families[i]);
      EXPECT_EQ(family->Parent[0].Name.Last, "Parent" + std::to_string(c.families[i]));
      // Relation and Guardian are checked in the scout's record although the 2005 edition keeps
      // them with the relatives in the family record; the area brings them over.
      EXPECT_EQ(scout->Relation[0], 1);
      EXPECT_EQ(scout->Guardian[2], 0);
      EXPECT_EQ(scout->Relation[2], 11);
    }
    if (!c.converted) {
      // The members before the failure stay; index and family flags are not
      // written.
      EXPECT_EQ(Records(CScoutData::Catalogue), static_cast<long>(c.scoutsWritten));
      // One scout record is in the file, yet the count is still 0: the index is written only after
      // all scouts have passed.
      EXPECT_EQ(Current<SCOUT_INDEX>(CScoutIndex::Catalogue)->Count, 0);
      EXPECT_EQ(Current<PARENT_INDEX>(CParentIndex::Catalogue)->InUse[0], 0);
      continue;
    }
    auto index = Current<PARENT_INDEX>(CParentIndex::Catalogue);
    std::vector<int> inUse;
    for (int f = 0; f < FAMILY_RECORDS; ++f)
      if (index->InUse[f]) inUse.push_back(f);
    EXPECT_EQ(inUse, c.inUse);
    EXPECT_EQ(Current<SCOUT_INDEX>(CScoutIndex::Catalogue)->Count, static_cast<int>(c.families.size()));
    // No holes: every family number up to the highest used has its record.
    const long families = c.inUse.empty() ? 1 : c.inUse.back() + 1;
    // Where only family 1 is in use, 1 + 1 = 2 records are expected, so family 0 is written
    // although no scout names it. Where no family is in use the file still holds one record.
    EXPECT_EQ(Records(CParentData::Catalogue), families);
  }
}

TEST_F(Scouts05Area, RequirementListsGainTheirSlot) {
  // Slots are current requirement numbers: 47-49 and the new 50 of the first
  // list, 73-74 and the new 75 of the second.
  struct CASE {
    const char* name;
    std::vector<std::pair<int, const char*>> before;
    // Slots not listed must be empty. The tail moves up one slot whether or not it is full, but
    // "N/A" goes into its first slot only if the last old slot held a date. So 49 alone gives
    // "N/A" in 47 and its date in 50, while 47 alone keeps its date and repeats it in 48.
    std::vector<std::pair<int, const char*>> after;
  };
  const CASE cases[] = {
      {"empty lists stay empty", {}, {}},
      {"the last date of the first list", {{49, "20040101"}}, {{47, "N/A"}, {50, "20040101"}}},
      {"the whole tail of the first list",
       {{47, "20010101"}, {48, "20020101"}, {49, "20030101"}},
       {{47, "N/A"}, {48, "20010101"}, {49, "20020101"}, {50, "20030101"}}},
      {"a date before the last stays and moves on", {{47, "20010101"}}, {{47, "20010101"}, {48, "20010101"}}},
      {"the last date of the second list", {{74, "20050505"}}, {{73, "N/A"}, {75, "20050505"}}},
      {"both tails",
       {{73, "20010101"}, {74, "20020202"}, {49, "20030303"}},
       {{47, "N/A"}, {50, "20030303"}, {73, "N/A"}, {74, "20010101"}, {75, "20020202"}}},
      {"dates outside the tails stay",
       {{46, "19990101"}, {72, "19980101"}, {51, "19970101"}},
       {{46, "19990101"}, {72, "19980101"}, {51, "19970101"}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Nine characters hold eight digits of a date and the terminator; the zeros make every slot an
    // empty string.
    char dates[RANK_REQUIREMENTS][9] = {};
    for (const auto& [slot, date] : c.before) CopyText(dates[slot], date);
    MoveRequirementSlots05(dates);
    char expected[RANK_REQUIREMENTS][9] = {};
    for (const auto& [slot, date] : c.after) CopyText(expected[slot], date);
    // All slots are compared, not just the listed ones, so a date that strays outside the two
    // tails fails as well.
    for (int slot = 0; slot < RANK_REQUIREMENTS; ++slot) EXPECT_STREQ(dates[slot], expected[slot]) << "slot " << slot;
  }
}

TEST_F(Scouts05Area, PositionsByNameAndHistoryNamesInTheListInMemory) {
  CUnitBuilder05 unit(fixture_);
  const int scout = unit.AddScout("Baker", "Ann");
  unit.Finish();
  // The last argument is the element within the field: element 0 gets a name the default list has,
  // element 1 one it does not have.
  fixture_.SetText("ScoutData", scout, "PositionName", "Den Chief", 0);
  fixture_.SetInt("ScoutData", scout, "PositionValue", 1, 0);
  fixture_.SetText("ScoutData", scout, "PositionDate", "20040301", 0);
  fixture_.SetText("ScoutData", scout, "PositionName", "Camp Cook", 1);
  fixture_.SetText("ScoutData", scout, "PositionDate", "20040401", 1);
  fixture_.SetText("ScoutData", scout, "LeaderPosition", "Camp Cook", 0);
  fixture_.SetInt("ScoutData", scout, "LeaderValue", 1, 0);
  fixture_.SetText("ScoutData", scout, "LeaderStart", "20030101", 0);
  fixture_.SetText("ScoutData", scout, "LeaderEnd", "20031231", 0);
  ASSERT_TRUE(WriteSource());
  // Taken before the conversion, as the state the list file must still have afterwards.
  const std::string listFile = BytesOf(*Current<USER_LISTS>(CUserList::Catalogue));

  ASSERT_TRUE(Convert());
  auto converted = Current<SCOUT_DATA>(CScoutData::Catalogue, scout);
  EXPECT_EQ(converted->PositionCode[0], 8);
  EXPECT_STREQ(converted->PositionTitle[0], "Den Chief");
  EXPECT_STREQ(converted->PositionDate[0], "20040301");
  EXPECT_EQ(converted->PositionCredit[0], 1);
  // Not in the list: the current position stays empty ...
  EXPECT_EQ(converted->PositionCode[1], 0);
  // The date 20040401 is dropped together with the unknown name, so no date is left without a
  // position.
  EXPECT_STREQ(converted->PositionTitle[1], "");
  EXPECT_STREQ(converted->PositionDate[1], "");
  // ... while the history adds it to the list in memory and keeps it.
  EXPECT_STREQ(converted->HistoryTitle[0], "Camp Cook");
  EXPECT_STREQ(converted->HistoryFrom[0], "20030101");
  EXPECT_STREQ(converted->HistoryTo[0], "20031231");
  EXPECT_EQ(converted->HistoryCredit[0], 1);
  // Slot 50 is the first one open to added names; the credit stored with it comes from the history
  // entry's LeaderValue.
  EXPECT_STREQ(UserList.ScoutPositionName(50), "Camp Cook");
  EXPECT_EQ(UserList.PositionCredit[50], 1);
  // The list file, written by the user-list area, is not written again.
  EXPECT_TRUE(BytesOf(*Current<USER_LISTS>(CUserList::Catalogue)) == listFile);
  EXPECT_EQ(BoxLines(), Strings{});
}

TEST_F(Scouts05Area, AFullPositionListLeavesTheHistoryItsOwnNames) {
  CUnitBuilder05 unit(fixture_);
  const int scout = unit.AddScout("Baker", "Ann");
  unit.Finish();
  const char* names[] = {"Camp Cook", "Webmaster", "Scribe"};
  // Value and start date both rise with i (20010101 to 20010103), so a credit that lost its entry
  // during sorting would show.
  for (int i = 0; i < 3; ++i) {
    fixture_.SetText("ScoutData", scout, "LeaderPosition", names[i], i);
    fixture_.SetInt("ScoutData", scout, "LeaderValue", i, i);
    fixture_.SetText("ScoutData", scout, "LeaderStart", "2001010" + std::to_string(i + 1), i);
  }
  ASSERT_TRUE(WriteSource());
  // Takes every slot a new name could go to. This has to follow SetUp, which puts the default
  // lists back, and precede the conversion, which looks the names up.
  for (int slot = 50; slot < POSITION_SLOTS; ++slot)
    CopyText(UserList.ScoutPosition[slot], ("Full " + std::to_string(slot)).c_str());

  ASSERT_TRUE(Convert());
  auto converted = Current<SCOUT_DATA>(CScoutData::Catalogue, scout);
  // Newest first; a name the list has takes the list's entry.
  const char* titles[] = {"Scribe", "Webmaster", "Camp Cook", ""};
  // Scribe started last, on 20010103, and so comes first with its value 2. The fourth entry shows
  // that nothing follows the three.
  const int credits[] = {2, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(converted->HistoryTitle[i], titles[i]);
    EXPECT_EQ(converted->HistoryCredit[i], credits[i]);
  }
  EXPECT_EQ(BoxLines(), Strings{});
}

TEST_F(Scouts05Area, EagleHonorRollKeepsNamedEntriesSorted) {
  CUnitBuilder05 unit(fixture_);
  unit.AddScout("Baker", "Ann");
  unit.Finish();
  const struct {
    const char* last;
    const char* first;
    const char* date;
  } roll[] = {{"Young", "Yan", "19990101"},
              {"", "Ghost", "20000101"},
              {"Able", "Al", "20010101"},
              {"Mills", "Mo", "19950505"},
              {"Zed", "Beyond", "19900101"}};
  // The whole roll is one record, number 0, and i picks the entry inside it.
  for (int i = 0; i < 5; ++i) {
    fixture_.SetText("EagleHonorRoll", 0, "LastName", roll[i].last, i);
    fixture_.SetText("EagleHonorRoll", 0, "FirstName", roll[i].first, i);
    fixture_.SetText("EagleHonorRoll", 0, "EagleDate", roll[i].date, i);
  }
  fixture_.SetInt("EagleHonorRoll", 0, "Count", 4);  // the last entry lies beyond the count
  fixture_.SetInt("EagleHonorRoll", 0, "SortByDate", 1);
  ASSERT_TRUE(WriteSource());

  ASSERT_TRUE(Convert());
  auto converted = Current<EAGLE_HONOR_ROLL>(CEagleHonorRoll::Catalogue);
  EXPECT_EQ(converted->SortedByDate, 1);
  // Of the 4 entries counted, the one without a last name is dropped, which leaves 3.
  EXPECT_EQ(converted->Count, 3);
  // By date the order is 19950505, 19990101, 20010101. By name Able would come first, so this
  // order proves that SortByDate was followed.
  const char* sorted[] = {"Mills", "Young", "Able", ""};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(converted->LastName[i], sorted[i]);
  // First name and date must have moved along with the last name.
  EXPECT_STREQ(converted->FirstName[2], "Al");
  EXPECT_STREQ(converted->Date[2], "20010101");
}

TEST_F(Scouts05Area, AnArchiveWithoutTheActiveSetsFilesConvertsItsScouts) {
  // SetUp has already chosen set 1. The switch has to come before WriteSource, which takes the
  // file extension and the set letter from FileSet.
  UseSet(2);
  CUnitBuilder05 unit(fixture_);
  const int scout = unit.AddScout("Baker", "Ann");
  unit.LinkScout(scout, unit.AddFamily("Baker", "Bob"));
  unit.Finish();
  fixture_.SetText("ScoutData", scout, "PositionName", "Den Chief", 0);
  ASSERT_TRUE(WriteSource());
  // Makes sure of the premise: the fixture writer left these three out of the archive it wrote.
  for (const char* absent : {"UserList.qv3a", "EagleHonorRoll.qv3a", "ScoutFund.qv3a"})
    EXPECT_FALSE(FileExists(JoinPath(source_, absent))) << absent;

  ASSERT_TRUE(Convert());
  EXPECT_EQ(BoxLines(), Strings{});
  auto converted = Current<SCOUT_DATA>(CScoutData::Catalogue, scout);
  EXPECT_STREQ(converted->Name.Last, "Baker");
  EXPECT_EQ(converted->PositionCode[0], 8);  // looked up in the lists in memory
  EXPECT_EQ(converted->FamilyRecord, 0);
  EXPECT_STREQ(Current<PARENT_DATA>(CParentData::Catalogue, 0)->Parent[0].Name.Last, "Baker");
  EXPECT_EQ(Current<SCOUT_INDEX>(CScoutIndex::Catalogue)->Count, 1);
  // UseSet calls Create for these three as well, and still none of them may lie in the target.
  for (const char* absent : {"ScoutFund.qv4a", "EagleHonorRoll.qv4a", "UserList.qv4a"})
    EXPECT_FALSE(FileExists(JoinPath(target_, absent))) << absent;
}

// A unit listed out of name order keeps its order.
TEST_F(Scouts05Area, IndexOrderAsTheUnitHadIt) {
  CUnitBuilder05 unit(fixture_);
  for (const char* name : {"Abel", "Baker", "Cole", "Dunn"}) unit.AddScout(name, "Kid");
  unit.Finish();
  const int order[] = {3, 1, 0, 2};
  // Positions in Order count from 1, while the scout numbers stored there count from 0. The order
  // 3, 1, 0, 2 reads Dunn, Baker, Abel, Cole.
  for (int p = 0; p < 4; ++p) fixture_.SetInt("ScoutIndex", 0, "Order", order[p], p + 1);
  ASSERT_TRUE(WriteSource());
  ASSERT_TRUE(Convert());
  auto index = Current<SCOUT_INDEX>(CScoutIndex::Catalogue);
  ASSERT_EQ(index->Count, 4);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(index->Order[p + 1], order[p]) << p;
  // LastName goes by scout number and not by position, so Dunn, scout 3, stays at 3 although
  // listed first.
  EXPECT_STREQ(index->LastName[3], "Dunn");
}

}  // namespace
