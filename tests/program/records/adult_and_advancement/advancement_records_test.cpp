// A scout's advancement files and the Eagle honor roll: records built from
// the layouts, the version test, the rules' rank table, partial badges, the
// sorted lists, and what reads and writes do besides the transfer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// The stored size of one advancement record. Records lie back to back with no header before record
// 0, so record n starts at n times this size: record 3 begins at byte 131448.
constexpr size_t kAdvancementBytes = 43816;
constexpr size_t kScoutBytes = 6104;

// Offset of requirement date k, of placement slot s and of partial slot p.
constexpr size_t RequirementAt(int k) { return 7336 + 9 * k; }
// The offsets chain together. Numbers take 4 bytes per slot and 136 slots fit before the dates:
// 17828 + 136 * 4 = 18372. A change in one array's length moves everything behind it.
constexpr size_t PlacedBadgeAt(int s) { return 17828 + 4 * s; }
// A date takes 9 bytes, eight digits and the closing null. 136 of them end at 18372 + 136 * 9 =
// 19596, where the per-badge details begin.
constexpr size_t PlacedDateAt(int s) { return 18372 + 9 * s; }

// The records under test are global objects, so whatever one test leaves in them would be seen by
// the next. SetUp empties three of them and pins the clock; TearDown undoes the global switches
// and definitions that tests here change. Venture and DutyToGod are not emptied here, so a test
// has to read or create them before it looks at their fields.
class AdvancementTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // Ages in the default program test are counted from this day. The birth dates there sit
    // exactly on or one day off a birthday, so moving the clock changes their outcome.
    SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
    Advancement.Reset();
    Varsity.Reset();
    SeaScout.Reset();
  }
  void TearDown() override {
    ClearTestClock();
    // The Sea Scout test turns this on and leaves it on; without the reset later tests would read
    // in repair mode.
    RepairDataFiles = false;
    // The partial badge test overwrites the requirement list and year of badge 22 in the shared
    // definitions. Loading them again here restores them even when that test stops early.
    AdvancementDefinitions().LoadMeritBadges();
    RecordFileTest::TearDown();
  }
  // The scout's personal record with just a name, scrambled as record n,
  // and the name in the scout index, where the advancement messages take it.
  void WriteScout(int n, const char* first, const char* last) {
    // The name goes to two places because they are used separately: the stored personal record,
    // and the in-memory index from which message texts take the scout's name.
    RecordImage scout(kScoutBytes);
    scout.Text(4 + 5, first).Text(4 + 39, last);
    WriteScrambled("ScoutData.qv4", scout, n);
    CopyText(ScoutIndex.FirstName[n], first);
    CopyText(ScoutIndex.LastName[n], last);
  }
  // Places badge in the first free placement slot, earned on date.
  static void Earn(int badge, const char* date) {
    // A badge number of 0 marks a free slot. Only memory is changed, so a test must call Write
    // itself to get the badge to disk. With no free slot left the badge is silently dropped, and
    // the same badge earned twice would take two slots.
    for (int s = 0; s < BADGE_PLACES; ++s)
      if (!Advancement.BadgeNumber[s]) {
        Advancement.BadgeNumber[s] = badge;
        CopyText(Advancement.BadgeDate[s], date);
        return;
      }
  }
};

// Every value is placed by its byte offset and then looked up by its field name, so a field that
// is moved or resized shows up here even if reading and writing still agree with each other.
// Values go to slot 1 or higher where possible, because slot 0 would not reveal a wrong element
// size.
TEST_F(AdvancementTest, ReadsARecordBuiltFromTheLayout) {
  RecordImage image(kAdvancementBytes);
  image.Int(4, 1).Int(8, 1).Int(12, 1).Int(16, 0).Int(20, 1).Int(24, 2);
  // All of this belongs to partial slot 1, one element past each array's start: 4 bytes for the
  // badge number, 50 for the flags, 300 for the requirement list, 5 for the year. With 15 slots
  // the arrays meet exactly, for example 28 + 15 * 4 = 88 and 88 + 15 * 50 = 838.
  image.Int(28 + 4, 22).Text(88 + 50 + 2, "\x01").Text(838 + 300, "1,2,3").Text(5338 + 5, "2005");
  image.Text(5413 + 50, "Telescope").Text(6163 + 9, "20240101").Text(6298 + 9, "20240301");
  // Requirements 9 and 27 complete the first two rank slots; their dates come back below as
  // RankDatesTable[1] and [2].
  image.Text(RequirementAt(9), "20230105").Text(RequirementAt(27), "20230601");
  // The two runs lie 124 bytes apart, which is 31 ints: one for each rank slot from 0 to 30.
  image.Int(9220 + 4 * 2, 1).Int(9344 + 4 * 2, 1);
  // The first and the last of the 136 placement slots, to catch an array that is one slot short.
  image.Int(PlacedBadgeAt(0), 14).Text(PlacedDateAt(0), "20240510").Int(PlacedBadgeAt(135), 90);
  // These details are indexed by badge number, not by placement slot. Badge 14 starts at 19596 +
  // 68 * 14 = 20548, with the counselor's name 8 bytes in and the counselor's ID 48 bytes in.
  image.Int(19596 + 68 * 14, 1).Int(19596 + 68 * 14 + 4, 1).Text(19596 + 68 * 14 + 8, "Cal Ng");
  image.Text(19596 + 68 * 14 + 48, "998877").Text(33196, "CPR").Text(36196, "20240202");
  image.Int(37096, 1).Text(37496, "Arrow of Light").Text(40496, "20221201").Text(41396, "Working on Star");
  image.Text(RequirementAt(0), "20221201");  // already taken from the Arrow of Light
  WritePlain("Advancement.qv4", image, 3);
  WriteScout(3, "Al", "Ito");

  ASSERT_TRUE(Advancement.Read(3, ""));
  EXPECT_EQ(Advancement.Inactive, 1);
  EXPECT_EQ(Advancement.RulesDisabled, 1);
  EXPECT_EQ(Advancement.ManualPlacement, 1);
  EXPECT_EQ(Advancement.LifeRules, 1);
  EXPECT_EQ(Advancement.PartialBadge[1], 22);
  EXPECT_EQ(Advancement.PartialFlags[1][2], 1);
  EXPECT_STREQ(Advancement.PartialRequirements[1], "1,2,3");
  EXPECT_STREQ(Advancement.PartialYear[1], "2005");
  EXPECT_STREQ(Advancement.PartialRemarks[1], "Telescope");
  EXPECT_STREQ(Advancement.PartialStart[1], "20240101");
  EXPECT_STREQ(Advancement.PartialProgress[1], "20240301");
  EXPECT_STREQ(Advancement.RequirementDate[27], "20230601");
  EXPECT_EQ(Advancement.RankReported[2], 1);
  EXPECT_EQ(Advancement.RankPresented[2], 1);
  EXPECT_EQ(Advancement.BadgeNumber[0], 14);
  EXPECT_STREQ(Advancement.BadgeDate[0], "20240510");
  EXPECT_EQ(Advancement.BadgeNumber[135], 90);
  EXPECT_EQ(Advancement.Badge[14].Reported, 1);
  EXPECT_STREQ(Advancement.Badge[14].Counselor, "Cal Ng");
  EXPECT_STREQ(Advancement.Badge[14].CounselorID, "998877");
  EXPECT_STREQ(Advancement.TrainingName[0], "CPR");
  EXPECT_EQ(Advancement.AwardPresented[0], 1);
  EXPECT_STREQ(Advancement.AwardName[0], "Arrow of Light");
  EXPECT_STREQ(Advancement.Remarks, "Working on Star");
  // The rules now know the scout's ranks: Tenderfoot done, Second Class next.
  EXPECT_STREQ(RankDatesTable[1], "20230105");
  EXPECT_STREQ(RankDatesTable[2], "20230601");
  // Reading also refreshes the rank globals, without a separate call to RefreshSlotDates. Slot 2
  // is the highest with a completion date, so slot 3 is next.
  EXPECT_EQ(HighestSlot, 2);
  EXPECT_EQ(NextSlot, 3);
  EXPECT_EQ(HighestRank, 2);
  // Reading wrote nothing back.
  EXPECT_EQ(ReadBytes(Path(active, "Advancement.qv4")).substr(3 * kAdvancementBytes), image.bytes());
}

// A slot counts as reached when its last requirement has an entry. The highest such slot wins even
// if lower ones are empty: slot 3 alone gives highest 3 and next 4. The rank stops at 7, since the
// slots above it are palms, so slot 30 still gives rank 7. Its next slot is 31, one past the last,
// which callers must not use as an index unchecked.
TEST_F(AdvancementTest, RankTableFollowsTheCompletionDates) {
  struct Case { std::vector<int> slots; int highest; int next; int rank; };
  const Case cases[] = {
      {{}, 0, 1, 0},        {{1, 2}, 2, 3, 2},   {{1, 2, 3, 4, 5, 6, 7}, 7, 8, 7},
      {{7, 8}, 8, 9, 7},    {{30}, 30, 31, 7},    {{3}, 3, 4, 3},
  };
  for (const auto& c : cases) {
    Advancement.Reset();
    // The text need not be a date: "Waived" completes a rank just as a date does.
    for (int slot : c.slots) CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]], "Waived");
    // The rank globals are derived values. After a direct change to RequirementDate they stay
    // stale until this call.
    RefreshSlotDates();
    EXPECT_EQ(HighestSlot, c.highest);
    EXPECT_EQ(NextSlot, c.next);
    EXPECT_EQ(HighestRank, c.rank);
    EXPECT_STREQ(RankDatesTable[0], "");
  }
  // The last palm's completion is the last requirement date.
  EXPECT_EQ(AdvancementDefinitions().RankLastReq[30], RANK_REQUIREMENTS - 1);
}

// The first int of each record is its format number. The images are zero apart from a 1 there, and
// that alone must make the read fail, raise the damage flag and show one message.
TEST_F(AdvancementTest, ANewerFormatIsRefused) {
  struct File { const char* name; size_t bytes; };
  const File files[] = {{"Advancement.qv4", 43816}, {"Varsity.qv4", 4936}, {"Venture.qv4", 10224},
                        {"SeaScout.qv4", 5180},     {"DutyToGod.qv4", 3400}};
  for (const auto& f : files) {
    // Cleared for each file; otherwise the flag raised by the first one would hide a later class
    // that fails to raise it.
    DataFilesDamaged = false;
    WritePlain(f.name, RecordImage(f.bytes).Int(0, 1), 0);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    // Starting from true means that a file name without a matching branch below fails the test
    // instead of passing unread.
    bool ok = true;
    const std::string name = f.name;
    if (name == "Advancement.qv4") ok = Advancement.Read(0, "");
    if (name == "Varsity.qv4") ok = Varsity.Read(0, "");
    if (name == "Venture.qv4") ok = Venture.Read(0, "");
    if (name == "SeaScout.qv4") ok = SeaScout.Read(0, "");
    if (name == "DutyToGod.qv4") ok = DutyToGod.Read(0, "");
    EXPECT_FALSE(ok) << f.name;
    EXPECT_TRUE(DataFilesDamaged) << f.name;
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << f.name;
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
    // Find gives the position of the text, or -1 when it is absent, so 0 or more means the message
    // contains it.
    EXPECT_GE(RecordedMessageBoxes()[0].text.Find("does not recognize this newer file format"), 0);
  }
}

// A new file holds exactly one record in its reset state. The whole content is compared, so stray
// bytes in padding or unused fields fail too.
TEST_F(AdvancementTest, CreateWritesOneResetRecordPerFile) {
  ASSERT_TRUE(Advancement.Create(""));
  // A reset advancement record is not all zeros: the three ints at 16, 20 and 24 start at 2.
  EXPECT_EQ(ReadBytes(Path(active, "Advancement.qv4")),
            RecordImage(kAdvancementBytes).Int(16, 2).Int(20, 2).Int(24, 2).bytes());
  ASSERT_TRUE(Venture.Create(""));
  EXPECT_EQ(ReadBytes(Path(active, "Venture.qv4")), RecordImage(10224).bytes());  // no primary bronze
  ASSERT_TRUE(Varsity.Create(""));
  ASSERT_TRUE(SeaScout.Create(""));
  ASSERT_TRUE(DutyToGod.Create(""));
  ASSERT_TRUE(EagleHonorRoll.Create(""));
  EXPECT_EQ(ReadBytes(Path(active, "Varsity.qv4")), std::string(4936, '\0'));
  EXPECT_EQ(ReadBytes(Path(active, "SeaScout.qv4")), std::string(5180, '\0'));
  EXPECT_EQ(ReadBytes(Path(active, "DutyToGod.qv4")), std::string(3400, '\0'));
  EXPECT_EQ(ReadBytes(Path(active, "EagleHonorRoll.qv4")), std::string(152008, '\0'));
  // The honor roll is kept only with the active data.
  FileSet = 2;
  // With another file set chosen, the write reports success yet leaves no archive file, so callers
  // need not treat this as an error.
  EXPECT_TRUE(EagleHonorRoll.Write(""));
  EXPECT_TRUE(ReadBytes(Path(archive, "EagleHonorRoll.qv4a")).empty());
}

TEST_F(AdvancementTest, OlderYouthRecordsBuiltFromTheLayouts) {
  RecordImage venture(10224);
  // Reported and Presented are two runs of ten ints. Reported[0] is at 1508 and Reported[9] at
  // 1508 + 36 = 1544; Presented starts at 1548, which puts Presented[9] at 1584.
  venture.Int(4, 3).Text(8 + 9 * 72, "20240101").Int(1544, 1).Int(1584, 1).Int(1508, 1);
  // Item 45 is the first one with sub-items, so it has row 0 and item 165 has row 120. A row is 40
  // bytes, which puts the last flag of row 120 at 3384 + 4800 + 39 = 8223.
  venture.Text(3384, "\x01\x00\x01").Text(3384 + 40 * 120 + 39, "\x01");
  WritePlain("Venture.qv4", venture, 1);
  ASSERT_TRUE(Venture.Read(1, ""));
  EXPECT_EQ(Venture.PrimaryBronze, 3);
  EXPECT_STREQ(Venture.RequirementDate[72], "20240101");
  EXPECT_EQ(Venture.Reported[0], 1);   // award 1
  EXPECT_EQ(Venture.Reported[9], 1);   // award 10, Ranger
  EXPECT_EQ(Venture.Presented[9], 1);
  EXPECT_EQ(Venture.Presented[0], 0);
  EXPECT_EQ(Venture.SubItems[45 - VENTURE_FIRST_SUBITEMS][0], 1);
  EXPECT_EQ(Venture.SubItems[165 - VENTURE_FIRST_SUBITEMS][39], 1);

  RecordImage varsity(4936);
  // Dates start at 4 with 9 bytes each; the runs at 140 and 152 hold three ints each, so + 4 is
  // element 1 and + 8 is element 2.
  varsity.Text(4 + 9 * 4, "20230101").Int(140 + 4, 1).Int(152 + 8, 1).Int(764 + 16, 5);
  // Fifty pins fix these offsets: names end at 784 + 50 * 30 = 2284 and dates at 2734. The flags
  // start at 2736, because ints are kept on a multiple of 4, and 2736 + 200 gives the record size
  // of 4936.
  varsity.Text(784 + 30, "Caving").Text(2284 + 9, "20220101").Int(2736 + 4, 1);
  WritePlain("Varsity.qv4", varsity, 0);
  ASSERT_TRUE(Varsity.Read(0, ""));
  EXPECT_STREQ(Varsity.RequirementDate[4], "20230101");
  EXPECT_EQ(Varsity.Reported[1], 1);
  EXPECT_EQ(Varsity.Presented[2], 1);
  EXPECT_EQ(Varsity.Emphasis[4], 5);
  EXPECT_STREQ(Varsity.PinName[1], "Caving");
  EXPECT_STREQ(Varsity.PinDate[1], "20220101");
  EXPECT_EQ(Varsity.PinPresented[1], 1);

  RecordImage duty(3400);
  // Each office has ten dates: 4 + 90 = 94 for the teacher, 94 + 90 = 184 for the priest. Those
  // end at 274, and the flags start at the next multiple of 4, 276.
  duty.Text(4 + 9 * 9, "20200101").Text(94, "20210101").Text(184 + 9 * 3, "20220101");
  // DeaconFlags[94] is the last int before TeacherFlags[0]: 276 + 4 * 95 = 656. Setting both
  // neighbors shows that neither run overlaps the other.
  duty.Int(276 + 4 * 94, 1).Int(656, 1).Int(1012 + 4 * 96, 1);
  WritePlain("DutyToGod.qv4", duty, 0);
  ASSERT_TRUE(DutyToGod.Read(0, ""));
  EXPECT_STREQ(DutyToGod.Deacon[9], "20200101");
  EXPECT_STREQ(DutyToGod.Teacher[0], "20210101");
  EXPECT_STREQ(DutyToGod.Priest[3], "20220101");
  EXPECT_EQ(DutyToGod.DeaconFlags[94], 1);
  EXPECT_EQ(DutyToGod.TeacherFlags[0], 1);
  EXPECT_EQ(DutyToGod.PriestFlags[96], 1);
}

// Reading a Sea Scout record also loads the same scout's advancement record and takes two
// requirement dates from merit badges there: badge 14 gives swimming, badge 9 gives lifesaving.
// The placement slots used are 3 and 9, so the lookup has to go by badge number and not by
// position.
TEST_F(AdvancementTest, SeaScoutRequirementsFollowTheMeritBadges) {
  RecordImage advancement(kAdvancementBytes);
  advancement.Int(16, 2).Int(PlacedBadgeAt(3), 14).Text(PlacedDateAt(3), "20230704");
  advancement.Int(PlacedBadgeAt(9), 9).Text(PlacedDateAt(9), "20240101");
  WritePlain("Advancement.qv4", advancement, 2);
  WriteScout(2, "Sal", "Reef");

  RecordImage sea(5180);
  // The date at requirement 0 makes this scout one who has begun. Requirement 21 is swimming; its
  // old 1999 date must give way to the badge's 20230704.
  sea.Text(4, "20220101").Text(4 + 9 * 21, "19990101");
  WritePlain("SeaScout.qv4", sea, 2);
  ASSERT_TRUE(SeaScout.Read(2, ""));
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], "20230704");
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_LIFESAVING], "20240101");
  EXPECT_EQ(Advancement.BadgeNumber[3], 14);  // the scout's advancement came along

  // Not begun: the record stays as stored.
  WritePlain("SeaScout.qv4", RecordImage(5180).Text(4 + 9 * 21, "19990101"), 2);
  ASSERT_TRUE(SeaScout.Read(2, ""));
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], "19990101");
  // Badge 9 is still on file with its date, but it is not copied over for a scout who has not
  // begun.
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_LIFESAVING], "");

  // Nor during a repair.
  WritePlain("SeaScout.qv4", sea, 2);
  // In repair mode the read must leave the stored data as found, even though this scout has begun
  // and has both badges.
  RepairDataFiles = true;
  ASSERT_TRUE(SeaScout.Read(2, ""));
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], "19990101");
}

// The award needs badges 4 and 7 plus either 51 or 106. Its date is the latest of the three,
// taking the earlier of 51 and 106 when both are earned. In the first case that pair gives
// 20230301, which is later than 20230101 and 20230201 and so becomes the award date.
TEST_F(AdvancementTest, WorldConservationIsAddedOnWrite) {
  struct Case { const char* world; const char* environment; const char* wildlife; const char* soil; const char* date; };
  const Case cases[] = {
      {"20230101", "20230201", "20230301", "20230401", "20230301"},  // Fish and Wildlife first
      {"20230101", "20230201", "", "20220401", "20230201"},          // Soil and Water long before
      {"20230501", "20230201", "20230301", "", "20230501"},
      {"20230101", "", "20230301", "20230401", ""},                  // Environmental Science missing
      {"20230101", "20230201", "", "", ""},
  };
  WriteScout(5, "Ned", "Park");
  ASSERT_TRUE(Advancement.Create(""));
  for (const auto& c : cases) {
    Advancement.Reset();
    if (*c.world) Earn(4, c.world);
    if (*c.environment) Earn(7, c.environment);
    if (*c.wildlife) Earn(51, c.wildlife);
    if (*c.soil) Earn(106, c.soil);
    ClearMessageBoxes();
    // An answer is queued only where a message is expected, so the queue does not carry a leftover
    // into the next case.
    if (*c.date) QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(Advancement.Write(5, ""));
    // An empty date makes HasAward match by name alone. For the cases without an award this
    // therefore checks that it is absent under any date.
    EXPECT_EQ(Advancement.HasAward("World Conservation", c.date), *c.date != 0) << c.date;
    EXPECT_EQ(RecordedMessageBoxes().size(), *c.date ? 1u : 0u);
    if (!*c.date) continue;
    // Turns the stored form into the displayed one: 20230301 becomes 03/01/23.
    CString shown = CString(c.date).Mid(4, 2) + "/" + CString(c.date).Mid(6, 2) + "/" + CString(c.date).Mid(2, 2);
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "Ned Park has completed the World Conservation award on " + shown +
                  ".\n\nYou can generate an award application for him through the Reports>Awards/Advancement menu.");
    EXPECT_EQ(Advancement.AwardPresented[0], 0);
    // The award went to disk with the record; a second save adds nothing.
    CAdvancement stored;
    // A separate object is read, so the check sees what is on disk and not what the global still
    // holds in memory.
    ASSERT_TRUE(stored.Read(5, "", true, true));
    EXPECT_TRUE(stored.HasAward("world conservation", c.date));
    ClearMessageBoxes();
    // The award already in the record is what stops the second save from announcing it again. No
    // answer is queued, since no message may come.
    ASSERT_TRUE(Advancement.Write(5, ""));
    EXPECT_EQ(Advancement.CountAwards(), 1);
    EXPECT_TRUE(RecordedMessageBoxes().empty());
  }
}

TEST_F(AdvancementTest, WorldConservationIsLeftAloneWhenNotAsked) {
  WriteScout(0, "Ned", "Park");
  ASSERT_TRUE(Advancement.Create(""));
  // Badges 4, 7 and 106 are enough for the award. The reset comes first because Earn appends, and
  // because awards from the step before would otherwise count as present.
  auto earnAll = [] {
    Advancement.Reset();
    Earn(4, "20230101");
    Earn(7, "20230101");
    Earn(106, "20230101");
  };
  earnAll();
  // With the third argument true, Write skips the award check, so no message appears though the
  // badges are complete.
  ASSERT_TRUE(Advancement.Write(0, "", true));
  earnAll();
  // The name differs in letter case and has an extra word at the end, and its date is not the
  // computed one. It must still be taken as the same award, leaving the count at 1.
  ASSERT_TRUE(Advancement.AddAward("WORLD CONSERVATION AWARD", "20200101", 1));
  ASSERT_TRUE(Advancement.Write(0, ""));
  EXPECT_EQ(Advancement.CountAwards(), 1);
  EXPECT_TRUE(RecordedMessageBoxes().empty());

  // A full award list: the scout is told, nothing is added.
  earnAll();
  // The names are runs of 1 to 20 letters, starting over after 20. Repeated entries are accepted,
  // so this fills the list to its last slot.
  for (int i = 0; i < SCOUT_AWARDS; ++i) ASSERT_TRUE(Advancement.AddAward(CString('a', i % 20 + 1), "20200101", 0));
  QueueMessageBoxAnswer(IDOK);
  ASSERT_TRUE(Advancement.Write(0, ""));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  const CString text = RecordedMessageBoxes()[0].text;
  const CString full = "\n\nThis scout's special awards file is currently full. Unable to add World Conservation.";
  // The note about the full list is added at the end of the usual announcement; the next check
  // covers its beginning.
  EXPECT_EQ(text.Right(full.GetLength()), full);
  EXPECT_EQ(text.Find("Ned Park has completed the World Conservation award on 01/01/23."), 0);
  EXPECT_FALSE(Advancement.HasAward("World Conservation", ""));

  // An archive is never checked.
  earnAll();
  FileSet = 2;
  ASSERT_TRUE(WriteBytes(Path(archive, "Advancement.qv4a"), std::string(kAdvancementBytes, '\0')));
  ASSERT_TRUE(Advancement.Write(0, ""));
  EXPECT_EQ(Advancement.CountAwards(), 0);
}

// SetPartialBadge returns 1 for a new entry, -1 for an update and 0 for a refusal. A new entry
// copies the badge's current requirement list and year into the scout's record, so later changes
// to the definitions do not shift the meaning of flags already set.
TEST_F(AdvancementTest, PartialBadgesTakeTheirSlots) {
  char flags[PARTIAL_FLAGS] = {1, 0, 1};
  EXPECT_EQ(Advancement.SetPartialBadge(22, flags, "20240101", "20240201", "Telescope", false), 1);
  EXPECT_EQ(Advancement.PartialBadge[0], 22);
  EXPECT_STREQ(Advancement.PartialRequirements[0], AdvancementDefinitions().BadgeRequirements[22]);
  EXPECT_STREQ(Advancement.PartialYear[0], AdvancementDefinitions().BadgeYear[22]);
  EXPECT_EQ(Advancement.PartialFlags[0][2], 1);

  // An update keeps the list the badge was started with.
  CopyText(AdvancementDefinitions().BadgeRequirements[22], "1,2");
  CopyText(AdvancementDefinitions().BadgeYear[22], "2099");
  char none[PARTIAL_FLAGS] = {};
  // Without merging, an update replaces flags and remarks outright, even with blanks. The list and
  // year stay as they were at the start.
  EXPECT_EQ(Advancement.SetPartialBadge(22, none, "20240105", "20240301", "", false), -1);
  EXPECT_STRNE(Advancement.PartialRequirements[0], "1,2");
  EXPECT_STRNE(Advancement.PartialYear[0], "2099");
  EXPECT_EQ(Advancement.PartialFlags[0][0], 0);
  EXPECT_STREQ(Advancement.PartialRemarks[0], "");
  AdvancementDefinitions().LoadMeritBadges();

  EXPECT_EQ(Advancement.SetPartialBadge(0, flags, "", "", "", false), 0);
  EXPECT_EQ(Advancement.SetPartialBadge(-3, flags, "", "", "", false), 0);
  // Unused slots hold badge number 0, yet a search for 0 must not find one of them.
  EXPECT_EQ(Advancement.FindPartialBadge(0), -1);
  EXPECT_EQ(Advancement.FindPartialBadge(22), 0);
  EXPECT_EQ(Advancement.FindPartialBadge(23), -1);
}

// Merging takes the earlier start and the later progress date, and joins the flags so that a set
// one is not lost: {1,0,0,1} with {0,1,0,0} gives {1,1,0,1}. New remarks replace the old unless
// they are empty. Empty dates are ignored, which matters because an empty text would sort before
// any real start date.
TEST_F(AdvancementTest, MergingKeepsTheWidestProgress) {
  struct Case {
    const char* start; const char* last; const char* remarks;  // merged in
    const char* startAfter; const char* lastAfter; const char* remarksAfter;
  };
  const Case cases[] = {
      {"20231201", "20240101", "", "20231201", "20240301", "Telescope"},
      {"20240201", "20240401", "Moon log", "20240101", "20240401", "Moon log"},
      {"", "", "", "20240101", "20240301", "Telescope"},
  };
  for (const auto& c : cases) {
    Advancement.Reset();
    char stored[PARTIAL_FLAGS] = {1, 0, 0, 1};
    ASSERT_EQ(Advancement.SetPartialBadge(22, stored, "20240101", "20240301", "Telescope", false), 1);
    char merged[PARTIAL_FLAGS] = {0, 1, 0, 0};
    EXPECT_EQ(Advancement.SetPartialBadge(22, merged, c.start, c.last, c.remarks, true), -1);
    EXPECT_STREQ(Advancement.PartialStart[0], c.startAfter);
    EXPECT_STREQ(Advancement.PartialProgress[0], c.lastAfter);
    EXPECT_STREQ(Advancement.PartialRemarks[0], c.remarksAfter);
    const std::vector<int> f(Advancement.PartialFlags[0], Advancement.PartialFlags[0] + 5);
    EXPECT_EQ(f, (std::vector<int>{1, 1, 0, 1, 0}));
  }
}

// A badge with a placement slot cannot also be partial. The refusal returns 0 in both modes, but
// the message appears only when not merging, so the count stays at 1 after the second call.
TEST_F(AdvancementTest, AnEarnedBadgeIsNoPartialBadge) {
  Earn(22, "20240101");
  char flags[PARTIAL_FLAGS] = {1};
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(Advancement.SetPartialBadge(22, flags, "", "", "", false), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Scout has already completed this Merit Badge.");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, AdvancementDefinitions().BadgeName[22]);
  EXPECT_EQ(Advancement.SetPartialBadge(22, flags, "", "", "", true), 0);
  EXPECT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(Advancement.FindPartialBadge(22), -1);
}

TEST_F(AdvancementTest, FifteenPartialBadgesFillTheRecord) {
  char flags[PARTIAL_FLAGS] = {};
  for (int b = 0; b < PARTIAL_BADGES; ++b) ASSERT_EQ(Advancement.SetPartialBadge(30 + b, flags, "", "", "", false), 1);
  // A copy of the whole record, to prove that the refused sixteenth badge changes no byte, such as
  // a date written before the room was checked. The caller learns of it by the 0 alone, as no
  // message is shown.
  const std::string full = BytesOf(Advancement, kAdvancementBytes);
  EXPECT_EQ(Advancement.SetPartialBadge(90, flags, "20240101", "", "", false), 0);
  EXPECT_EQ(BytesOf(Advancement, kAdvancementBytes), full);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// Partial badges stay packed from slot 0. Removing 43 from slot 3 moves badge 44 down with all its
// fields and empties slot 4. Each badge gets its own flag value and remarks, so a field left
// behind in the move would be noticed.
TEST_F(AdvancementTest, RemovingAPartialBadgeClosesTheGap) {
  char flags[PARTIAL_FLAGS] = {};
  for (int b = 0; b < 5; ++b) {
    flags[0] = static_cast<char>(b);
    CString remarks;
    remarks.Format("badge %d", b);
    ASSERT_EQ(Advancement.SetPartialBadge(40 + b, flags, "20240101", "", remarks, false), 1);
  }
  EXPECT_TRUE(Advancement.RemovePartialBadge(43));
  EXPECT_FALSE(Advancement.RemovePartialBadge(43));
  const std::vector<int> badges(Advancement.PartialBadge, Advancement.PartialBadge + 6);
  EXPECT_EQ(badges, (std::vector<int>{40, 41, 42, 44, 0, 0}));
  EXPECT_STREQ(Advancement.PartialRemarks[3], "badge 4");
  EXPECT_EQ(Advancement.PartialFlags[3][0], 4);
  EXPECT_STREQ(Advancement.PartialRequirements[3], AdvancementDefinitions().BadgeRequirements[44]);
  EXPECT_STREQ(Advancement.PartialStart[4], "");
  EXPECT_STREQ(Advancement.PartialRequirements[4], "");

  char out[PARTIAL_FLAGS] = {};
  CString remarks, start, year;
  // A null pointer means that the caller does not want that value. The missing badge below is
  // asked for with nothing but nulls, as a plain test for presence.
  EXPECT_TRUE(Advancement.GetPartialBadge(44, out, nullptr, &start, nullptr, &remarks, &year));
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(start, "20240101");
  EXPECT_EQ(remarks, "badge 4");
  EXPECT_EQ(year, AdvancementDefinitions().BadgeYear[44]);
  EXPECT_FALSE(Advancement.GetPartialBadge(43, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Names sort without regard to letter case, and equal names put the later date first. So "arrow of
// light" stands before "Mile Swim, BSA", and the 2024 swim before the 2023 one. The presented
// flags have to move along with their names.
TEST_F(AdvancementTest, AwardTrainingAndPinListsStaySorted) {
  EXPECT_TRUE(Advancement.AddAward("arrow of light", "20220101", 0));
  // Added with 0 but stored as 1: the Arrow of Light counts as presented whatever the caller
  // passes.
  EXPECT_EQ(Advancement.AwardPresented[0], 1);
  EXPECT_TRUE(Advancement.AddAward("Mile Swim, BSA", "20230101", 0));
  EXPECT_TRUE(Advancement.AddAward("Mile Swim, BSA", "20240101", 1));
  EXPECT_STREQ(Advancement.AwardName[0], "arrow of light");
  EXPECT_STREQ(Advancement.AwardDate[1], "20240101");
  EXPECT_EQ(Advancement.AwardPresented[1], 1);
  EXPECT_STREQ(Advancement.AwardDate[2], "20230101");
  EXPECT_EQ(Advancement.AwardPresented[2], 0);
  EXPECT_TRUE(Advancement.HasAward("MILE SWIM, BSA", ""));
  EXPECT_FALSE(Advancement.HasAward("Mile Swim, BSA", "20220101"));
  EXPECT_EQ(Advancement.CountAwards(), 3);

  EXPECT_TRUE(Advancement.AddTraining("Junior Leader", "20240101"));
  EXPECT_TRUE(Advancement.AddTraining("CPR", "20240101"));
  EXPECT_STREQ(Advancement.TrainingName[0], "CPR");
  EXPECT_TRUE(Advancement.HasTraining("cpr", "20240101"));
  EXPECT_EQ(Advancement.CountTraining(), 2);
  for (int i = 2; i < SCOUT_TRAINING; ++i) ASSERT_TRUE(Advancement.AddTraining("First Aid", "20200101"));
  EXPECT_FALSE(Advancement.AddTraining("Lifeguard", "20200101"));

  // Bowling and Caving alternate, 25 each, with the presented flag tied to the name. After
  // sorting, slot 0 must hold a Bowling with 0 and slot 49 a Caving with 1.
  for (int i = 0; i < VARSITY_PINS; ++i) ASSERT_TRUE(Varsity.AddPin(i % 2 ? "Caving" : "Bowling", "20200101", i % 2));
  EXPECT_FALSE(Varsity.AddPin("Soccer", "20200101", 0));
  EXPECT_EQ(Varsity.CountPins(), 50);
  EXPECT_STREQ(Varsity.PinName[0], "Bowling");
  EXPECT_EQ(Varsity.PinPresented[0], 0);
  EXPECT_EQ(Varsity.PinPresented[49], 1);
  EXPECT_TRUE(Varsity.HasPin("caving", "20200101"));
}

TEST_F(AdvancementTest, EagleHonorRoll) {
  EagleHonorRoll.Reset();
  EXPECT_TRUE(EagleHonorRoll.Add("Young", "Tom", "19990105"));
  FULL_NAME name{};
  CopyText(name.First, "Amy");
  CopyText(name.Initial, "B");
  CopyText(name.Last, "Adams");
  CopyText(name.Suffix, "Jr.");
  EXPECT_TRUE(EagleHonorRoll.AddFullName(name, "20100302"));
  CopyText(name.Initial, "");
  CopyText(name.Suffix, "");
  CopyText(name.First, "Lee");
  EXPECT_TRUE(EagleHonorRoll.AddFullName(name, "20050607"));
  EXPECT_EQ(EagleHonorRoll.Count, 3);
  // Lee precedes Amy here, so the first name does not decide between the two; the one without a
  // suffix stands first.
  EXPECT_EQ(EagleHonorRoll.GetLine(0), "Adams,   Lee\t06/07/05");
  EXPECT_EQ(EagleHonorRoll.GetLine(1), "Adams Jr.,   Amy B\t03/02/10");
  EXPECT_EQ(EagleHonorRoll.GetYear(2), "1999");

  EagleHonorRoll.Sort(true);
  EXPECT_EQ(EagleHonorRoll.SortedByDate, 1);
  EXPECT_EQ(EagleHonorRoll.GetLine(0), "01/05/99\tYoung,   Tom");
  // The roll keeps the order chosen by the last Sort. By date, 20000101 falls between 1999 and
  // 2005, hence index 1; by name Baker would have come after both Adams entries.
  EXPECT_TRUE(EagleHonorRoll.Add("Baker", "Sam", "20000101"));
  EXPECT_STREQ(EagleHonorRoll.LastName[1], "Baker");

  EXPECT_FALSE(EagleHonorRoll.Remove(-1));
  EXPECT_TRUE(EagleHonorRoll.Remove(0));
  EXPECT_EQ(EagleHonorRoll.Count, 3);
  EXPECT_STREQ(EagleHonorRoll.LastName[0], "Baker");
  // Removal closes the gap and empties the slot behind the new end, so no old name stays in the
  // record.
  EXPECT_EQ(EagleHonorRoll.LastName[3][0], 0);
}

// Many added at once make the same roll as adding each in turn, also past
// what the roll holds; an entry without a last name is left out.
TEST_F(AdvancementTest, EagleHonorRollTakesManyAtOnceAsOneByOne) {
  std::vector<std::pair<FULL_NAME, CString>> eagles;
  for (int i = 0; i < 1010; ++i) {
    FULL_NAME name{};
    // 1013 is prime and does not divide 7919, so the 1010 numbers are all different and come in
    // mixed order: 0, 828, 643 and so on.
    CopyText(name.Last, CString("Scout") + CString(std::to_string((i * 7919) % 1013).c_str()));
    CopyText(name.First, "Al");
    // Used as sort keys, not as calendar days. They repeat after 300 entries, so the run by date
    // also has ties to settle.
    eagles.emplace_back(name, CString(std::to_string(19900101 + i % 300).c_str()));
  }
  for (const bool byDate : {false, true}) {
    EagleHonorRoll.Reset();
    EXPECT_TRUE(EagleHonorRoll.Add("Young", "Tom", "19990105"));
    EagleHonorRoll.Sort(byDate);
    // One entry is already there, so 1011 compete for 1000 places. The later calls find the roll
    // full, and their results are ignored on purpose.
    for (const auto& [name, date] : eagles) EagleHonorRoll.AddFullName(name, date);
    // Copies just the stored part of the roll. It lives on the heap because it takes about 150 KB.
    auto oneByOne = std::make_unique<EAGLE_HONOR_ROLL>(EagleHonorRoll);
    EagleHonorRoll.Reset();
    EXPECT_TRUE(EagleHonorRoll.Add("Young", "Tom", "19990105"));
    EagleHonorRoll.Sort(byDate);
    EagleHonorRoll.AddFullNames(eagles);
    EXPECT_EQ(EagleHonorRoll.Count, 1000);
    // Compares the whole stored part, unused bytes included, so both ways must agree on order, on
    // ties and on who is left out.
    EXPECT_EQ(std::memcmp(oneByOne.get(), static_cast<EAGLE_HONOR_ROLL*>(&EagleHonorRoll), sizeof(EAGLE_HONOR_ROLL)), 0);
  }
  EagleHonorRoll.Reset();
  FULL_NAME nameless{};
  CopyText(nameless.First, "Kim");
  // The nameless entry comes first, so skipping it must not leave a hole: the second entry lands
  // in slot 0.
  EagleHonorRoll.AddFullNames({{nameless, "20010101"}, eagles[0]});
  EXPECT_EQ(EagleHonorRoll.Count, 1);
  EXPECT_STREQ(EagleHonorRoll.FirstName[0], "Al");
  EXPECT_EQ(EagleHonorRoll.FirstName[1][0], 0);
}

// A special entry is shown as stored; an entry without a date shows none.
TEST_F(AdvancementTest, EagleHonorRollShowsSpecialAndMissingDates) {
  EagleHonorRoll.Reset();
  // Text that is not an eight-digit date passes through unchanged, where 19990105 would be shown
  // as 01/05/99.
  EXPECT_TRUE(EagleHonorRoll.Add("Cole", "Ann", "Transfer"));
  EXPECT_TRUE(EagleHonorRoll.Add("Dale", "Bo", ""));
  EXPECT_EQ(EagleHonorRoll.GetLine(0), "Cole,   Ann\tTransfer");
  EXPECT_EQ(EagleHonorRoll.GetLine(1), "Dale,   Bo\t");
}

TEST_F(AdvancementTest, EagleHonorRollHoldsAThousand) {
  RecordImage image(152008);
  // The count and the sort flag come first. The arrays then follow from 1000 places: first names
  // from 8, last names from 8 + 18 * 1000 = 18008, dates from 18008 + 25 * 1000 = 43008.
  image.Int(0, 999).Int(4, 0);
  for (int i = 0; i < 999; ++i) {
    CString last;
    // Padding with zeros makes text order equal to number order, so the stored roll is already
    // sorted by name.
    last.Format("Scout%04d", i);
    image.Text(18008 + 25 * i, last).Text(8 + 18 * i, "Al").Text(43008 + 9 * i, "20000101");
  }
  WritePlain("EagleHonorRoll.qv4", image, 0);
  ASSERT_TRUE(EagleHonorRoll.Read(""));
  EXPECT_EQ(EagleHonorRoll.Count, 999);
  EXPECT_TRUE(EagleHonorRoll.Add("Aaron", "Zed", "20240101"));
  EXPECT_EQ(EagleHonorRoll.Count, 1000);
  // Inserting at the front shifts all 999 entries by one, and the last of them reaches index 999,
  // the final place.
  EXPECT_STREQ(EagleHonorRoll.LastName[0], "Aaron");
  EXPECT_STREQ(EagleHonorRoll.LastName[999], "Scout0998");
  EXPECT_FALSE(EagleHonorRoll.Add("Zulu", "Last", "20240101"));
  EXPECT_EQ(EagleHonorRoll.Count, 1000);
}

// The sex is looked at first, then whether a program is already set, then the unit. Forcing adds
// the unit's programs to those already set without clearing any. In an LDS unit age decides: the
// 13-year-old in a crew gets Boy Scout alone, and at 16 Venturing is added even in a troop.
TEST_F(AdvancementTest, DefaultProgramsFollowSexAgeAndUnit) {
  struct Case {
    int sex; const char* birth; int lds; int level; bool force;
    int set[4];     // Boy Scout, Varsity, Venturing, Sea Scout before
    int after[4];
  };
  const Case cases[] = {
      {1, "20100101", 0, 0, false, {1, 1, 0, 0}, {0, 0, 1, 0}},  // a girl: Venturing
      {1, "20100101", 0, 0, false, {0, 0, 0, 1}, {0, 0, 0, 1}},  // unless a Sea Scout
      {0, "20100101", 0, 0, false, {0, 0, 1, 0}, {0, 0, 1, 0}},  // already set: left
      {0, "20100101", 0, 0, false, {0, 0, 0, 0}, {1, 0, 0, 0}},  // a troop
      {0, "20100101", 0, 1, false, {0, 0, 0, 0}, {1, 1, 0, 0}},  // a team
      {0, "20100101", 0, 2, false, {0, 0, 0, 0}, {1, 0, 0, 0}},  // a post
      {0, "20100101", 0, 3, true, {0, 1, 0, 0}, {1, 1, 1, 0}},   // a crew, forced
      {0, "20100101", 0, 4, false, {0, 0, 0, 0}, {1, 0, 0, 1}},  // a ship
      {0, "20100615", 1, 1, false, {0, 0, 0, 0}, {1, 1, 0, 0}},  // LDS, 15 today
      {0, "20090615", 1, 0, false, {0, 0, 0, 0}, {1, 0, 1, 0}},  // LDS, 16 today
      {0, "20110616", 1, 3, false, {0, 0, 0, 0}, {1, 0, 0, 0}},  // LDS, 13
  };
  for (const auto& c : cases) {
    ScoutData.Reset();
    ScoutData.Sex = c.sex;
    CopyText(ScoutData.BirthDate, c.birth);
    ScoutData.BoyScout = c.set[0];
    ScoutData.Varsity = c.set[1];
    ScoutData.Venturer = c.set[2];
    ScoutData.SeaScout = c.set[3];
    UnitInfo.LDSUnit = c.lds;
    UnitInfo.UnitLevel = c.level;
    SetDefaultPrograms(c.force);
    // Gathering the flags in a vector compares all four at once and prints the full set on
    // failure.
    const std::vector<int> flags{ScoutData.BoyScout, ScoutData.Varsity, ScoutData.Venturer, ScoutData.SeaScout};
    EXPECT_EQ(flags, std::vector<int>(c.after, c.after + 4)) << c.sex << " " << c.birth << " " << c.level;
  }
  // The last case leaves an LDS crew in the shared unit data, which would steer later tests.
  UnitInfo.Reset();
}

}  // namespace
