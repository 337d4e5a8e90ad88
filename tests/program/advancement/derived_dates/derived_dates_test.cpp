// Dates that follow from other data, filled on reading an advancement record,
// and the time served in positions of responsibility; the clock fixed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "program/advancement/rules/derived_dates.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/scout_on_disk.h"

namespace {

// Days between two yyyymmdd dates by the standard library's calendar.
int Days(const char* from, const char* to) {
  auto parse = [](const char* d) {
    const int v = std::stoi(d);
    return std::chrono::sys_days{std::chrono::year{v / 10000} / std::chrono::month{unsigned(v / 100 % 100)} /
                                 std::chrono::day{unsigned(v % 100)}};
  };
  return static_cast<int>((parse(to) - parse(from)).count());
}

class Derived : public ScoutOnDiskTest {
 protected:
  void SetUp() override {
    ScoutOnDiskTest::SetUp();
    ActivityTotals.Reset();
    SetBirthDate("20100315");
    // The administrator is at work.
    DBAccess.Reset();
    CopyText(DBAccess.Password[0], "admin");
    CopyText(Preferences.DataAccessPassword, "admin");
  }
  void TearDown() override {
    DBAccess.Reset();
    CopyText(Preferences.DataAccessPassword, "");
    ScoutOnDiskTest::TearDown();
  }
  static void Position(int i, const char* from, const char* to, int credit = 1) {
    CopyText(ScoutData.HistoryTitle[i], "Patrol Leader");
    CopyText(ScoutData.HistoryFrom[i], from);
    CopyText(ScoutData.HistoryTo[i], to);
    ScoutData.HistoryCredit[i] = credit;
  }
  static void CurrentPosition(int i, const char* from, int credit = 1) {
    CopyText(ScoutData.PositionTitle[i], "Scribe");
    CopyText(ScoutData.PositionDate[i], from);
    ScoutData.PositionCredit[i] = credit;
  }
};

// The scout starts at 11 or with the Arrow of Light, whichever comes first.
TEST_F(Derived, ScoutRankStartsWithTheArrowOfLightOrTheEleventhBirthday) {
  struct Row {
    const char* award;  // date of the Arrow of Light, nullptr for none
    const char* asOf;
    const char* start;
  };
  const Row rows[] = {{"20210601", "20220101", "20210315"},
                      {"20210101", "20220101", "20210101"},
                      {nullptr, "20220101", "20210315"},
                      {nullptr, "20210314", ""},
                      {"20200901", "20210314", "20200901"}};
  for (const Row& r : rows) {
    Advancement.Reset();
    if (r.award) Advancement.AddAward("ARROW OF LIGHT", r.award, 1);
    RefreshSlotDates();
    EXPECT_EQ(FillDerivedRankDates(kScout, true, r.asOf, ""), r.start[0] != 0) << r.asOf;
    EXPECT_STREQ(Advancement.RequirementDate[0], r.start) << r.asOf;
  }
}

TEST_F(Derived, ActivityAndServiceDatesCompleteEarlyRankRequirements) {
  CopyText(ActivityTotals.SecondClassDate[kScout], "20230101");
  CopyText(ActivityTotals.FirstClassDate[kScout], "20230301");
  CopyText(ActivityTotals.ServiceDate[kScout], "20230201");
  CopyText(Advancement.RequirementDate[0], "20220101");
  CompleteRanksThrough(2, "20220601");
  RefreshSlotDates();
  EXPECT_TRUE(FillDerivedRankDates(kScout, true, "20240101", ""));
  EXPECT_STREQ(Advancement.RequirementDate[30], "20230101");
  EXPECT_STREQ(Advancement.RequirementDate[53], "20230301");
  EXPECT_STREQ(Advancement.RequirementDate[38], "20230201");
  EXPECT_EQ(ScoutIndex.Changed[0][kScout], 1);  // the Second Class dates are progress on his next rank
  // After First Class the service counts for Star.
  Advancement.Reset();
  CompleteRanksThrough(4, "20230101");
  CopyText(Advancement.RequirementDate[0], "20220101");
  CopyText(Advancement.RequirementDate[30], "x");
  CopyText(Advancement.RequirementDate[53], "x");
  RefreshSlotDates();
  EXPECT_TRUE(FillDerivedRankDates(kScout, true, "20230301", ""));
  EXPECT_STREQ(Advancement.RequirementDate[78], "20230201");
  EXPECT_STREQ(Advancement.RequirementDate[38], "");
}

TEST_F(Derived, BeActiveFollowsTheTimeSinceTheLastRank) {
  struct Row {
    int inactive, fileSet;
    const char* asOf;
    const char* filled;
  };
  const Row rows[] = {{0, 1, "20240101", "20230701"},   // six months after Star, for Life
                      {0, 1, "20230630", ""},           // not yet
                      {1, 1, "20240101", ""},           // marked inactive
                      {0, 2, "20240101", ""}};          // an archive
  for (const Row& r : rows) {
    Advancement.Reset();
    CopyText(Advancement.RequirementDate[0], "20220101");
    CompleteRanksThrough(STAR_SLOT, "20230101");
    Advancement.Inactive = r.inactive;
    FileSet = r.fileSet;
    if (r.fileSet == 2) {
      ASSERT_TRUE(WriteBytes(Path(archive, "ScoutData.qv4a"), ReadBytes(Path(active, "ScoutData.qv4"))));
    }
    RefreshSlotDates();
    FillDerivedRankDates(kScout, true, r.asOf, "");
    EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[LIFE_SLOT]], r.filled) << r.asOf;
    FileSet = 1;
  }
}

// The fault: with all 30 slots complete there is no next rank, and nothing
// may be written past the requirement dates.
TEST_F(Derived, AScoutWithEverySlotCompleteGetsNothing) {
  CopyText(Advancement.RequirementDate[0], "20220101");
  CompleteRanksThrough(LAST_SLOT, "20200101");
  RefreshSlotDates();
  ASSERT_EQ(NextSlot, 31);
  const CAdvancement before = Advancement;
  EXPECT_FALSE(FillDerivedRankDates(kScout, true, "20240101", ""));
  EXPECT_EQ(std::memcmp(&before, &Advancement, sizeof(ADVANCEMENT)), 0);
}

TEST_F(Derived, PositionTimeCountsOverlapsOnceAndRestartsAfterAGap) {
  struct Row {
    std::vector<std::pair<const char*, const char*>> past;
    const char* current;  // start of a current position, nullptr none
    const char* from;
    int months;
    bool done;
    const char* result;
    const char* runStart;
    const char* runEnd;
  };
  const Row rows[] = {
      // One continuous current position: no gap, the run is the projection.
      {{}, "20230101", "20230101", 4, false, "", "20230101", "20240601"},
      // Overlapping positions: their common days count once.
      {{{"20230101", "20230301"}, {"20230201", "20230415"}}, nullptr, "20221201", 4, false, "", "20230101", "20230415"},
      // A gap after enough time: done on the day the months were served.
      {{{"20230101", "20230301"}, {"20230601", "20231001"}}, nullptr, "20221201", 2, true, "20230301", "", ""},
      // Not enough before the gap: the run starts again from the days served.
      {{{"20230101", "20230301"}, {"20230601", "20231001"}}, nullptr, "20221201", 3, false, "",
       "20230403", "20231001"},
      // Service before the rank does not count.
      {{{"20220101", "20220601"}}, nullptr, "20230101", 4, false, "", "20240601", "20240601"},
  };
  for (const Row& r : rows) {
    ScoutData.Reset();
    for (size_t i = 0; i < r.past.size(); ++i) Position(static_cast<int>(i), r.past[i].first, r.past[i].second);
    if (r.current) CurrentPosition(0, r.current);
    Position(5, "20230101", "20231231", 0);  // without credit: ignored
    CString start, end;
    char result[9] = "x";
    EXPECT_EQ(PositionTimeDate(r.from, r.months, start, end, result, "20240601"), r.done);
    if (r.done) {
      EXPECT_STREQ(result, r.result);
    } else {
      EXPECT_EQ(start, r.runStart);
      EXPECT_EQ(end, r.runEnd);
    }
  }
  // The days behind the runs.
  EXPECT_EQ(Days("20230101", "20230301") + Days("20230601", "20231001"), Days("20230403", "20231001"));
  EXPECT_EQ(Days("20230101", "20230415"), 104);
}

TEST_F(Derived, RemainingTimeInRankCountsTheDaysToTheProjectedDate) {
  ScoutIndex.Rank[kScout] = 4;
  CopyText(ScoutIndex.RankDate[kScout], "20230101");
  ScoutData.Reset();
  CurrentPosition(1, "20230101");
  char out[9] = "x";
  EXPECT_EQ(RemainingTimeInRank(kScout, out, "20230315"), Days("20230315", "20230501"));
  EXPECT_STREQ(out, "");
  EXPECT_EQ(RemainingTimeInRank(kScout, out, "20230601"), 0);
  EXPECT_STREQ(out, "20230501");
  CopyText(Advancement.RequirementDate[79], "20230601");  // Star's position requirement done
  EXPECT_EQ(RemainingTimeInRank(kScout, out, "20230601"), 0);
  EXPECT_STREQ(out, "");
  ScoutIndex.Rank[kScout] = 7;  // palms have no such requirement
  EXPECT_EQ(RemainingTimeInRank(kScout, out, "20230601"), 0);
}

// A report's as-of date fills the record in memory only; a read fills and saves.
TEST_F(Derived, OnlyAReadAsOfTodaySavesAndOnlyWhenADateWasStored) {
  ASSERT_TRUE(Advancement.Create());
  ASSERT_TRUE(ScoutIndex.Write());
  Advancement.AddAward("Arrow of Light", "20210101", 1);
  ASSERT_TRUE(Advancement.Write(kScout, "", true));
  const std::string stored = ReadBytes(Path(active, "Advancement.qv4"));

  RefreshSlotDates();
  EXPECT_TRUE(FillDerivedRankDates(kScout, true, "20240101", ""));
  EXPECT_EQ(ReadBytes(Path(active, "Advancement.qv4")), stored);

  ASSERT_TRUE(Advancement.Read(kScout));
  EXPECT_STREQ(Advancement.RequirementDate[0], "20210101");
  EXPECT_FALSE(ReadBytes(Path(active, "Advancement.qv4")) == stored);
  EXPECT_EQ(ScoutIndex.Changed[0][kScout], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][kScout], 1);
  // Read again: nothing new, nothing written.
  const std::string saved = ReadBytes(Path(active, "Advancement.qv4"));
  const std::string index = ReadBytes(Path(active, "ScoutIndex.qv4"));
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), index));
  ScoutIndex.Changed[1][kScout] = 0;
  ASSERT_TRUE(Advancement.Read(kScout));
  EXPECT_EQ(ReadBytes(Path(active, "Advancement.qv4")), saved);
  EXPECT_EQ(ScoutIndex.Changed[1][kScout], 0);
}

// The fault: a record read from another folder was saved into the active set.
TEST_F(Derived, ARecordReadFromAnArchiveFolderNeverWritesIntoTheActiveSet) {
  ASSERT_TRUE(Advancement.Create());
  ASSERT_TRUE(ScoutIndex.Write());
  ASSERT_TRUE(Advancement.Write(kScout));
  const std::string activeRecord = ReadBytes(Path(active, "Advancement.qv4"));
  const std::string activeIndex = ReadBytes(Path(active, "ScoutIndex.qv4"));

  // The archive's copy of the scout, kept in its own folder.
  ASSERT_TRUE(WriteBytes(Path(archive, "ScoutData.qv4"), ReadBytes(Path(active, "ScoutData.qv4"))));
  ASSERT_TRUE(WriteBytes(Path(archive, "Advancement.qv4"), std::string(sizeof(ADVANCEMENT) * (kScout + 1), '\0')));
  Advancement.Reset();
  Advancement.AddAward("Arrow of Light", "20210101", 1);
  ASSERT_TRUE(Advancement.Write(kScout, archive, true));
  ASSERT_TRUE(Advancement.Read(kScout, archive));
  EXPECT_STREQ(Advancement.RequirementDate[0], "20210101");
  EXPECT_EQ(AdvancementScout, -1);
  EXPECT_EQ(ReadBytes(Path(active, "Advancement.qv4")), activeRecord);
  EXPECT_EQ(ReadBytes(Path(active, "ScoutIndex.qv4")), activeIndex);
  EXPECT_EQ(ScoutIndex.Changed[0][kScout], 0);
  // It went back where it came from.
  CAdvancement archived;
  ASSERT_TRUE(archived.Read(kScout, archive, true, true));
  EXPECT_STREQ(archived.RequirementDate[0], "20210101");
}

TEST_F(Derived, SeaScoutRequirementsTakeTheSwimmingAndLifesavingDates) {
  ASSERT_TRUE(Advancement.Create());
  CopyText(Advancement.RequirementDate[0], "20220101");
  PutBadges(STAR_SLOT, {{9, "20230301"}, {14, "20230201"}});
  ASSERT_TRUE(Advancement.Write(kScout, "", true));
  SeaScout.Reset();
  SyncSeaScoutBadgeDates(kScout, "");
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], "");  // not a Sea Scout
  CopyText(SeaScout.RequirementDate[0], "20230101");
  SyncSeaScoutBadgeDates(kScout, "");
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], "20230201");
  EXPECT_STREQ(SeaScout.RequirementDate[SEA_SCOUT_LIFESAVING], "20230301");
}

TEST_F(Derived, WorldConservationBadgeDatesInTheirOrder) {
  PutBadges(STAR_SLOT, {{106, "20230401"}, {4, "20230101"}});
  char dates[4][9];
  WorldConservationBadgeDates(dates);
  EXPECT_STREQ(dates[0], "20230101");
  EXPECT_STREQ(dates[1], "");
  EXPECT_STREQ(dates[2], "");
  EXPECT_STREQ(dates[3], "20230401");
}

}  // namespace
