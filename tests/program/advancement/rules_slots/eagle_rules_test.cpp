// The Eagle-required rules of the three epochs, written from the rules: which
// badge is required when, the dates that move a rank to later rules, the
// expected rank dates and the counts the rank dialogs read.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/date8.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/scout_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Rules = RulesTest;

TEST_F(Rules, BadgeClassesPerEpochWithNoChoiceFilled) {
  struct Row {
    int badge;
    int classes[3];  // epochs 0, 1, 2
  };
  const Row rows[] = {
      {1, {1, 1, 1}},   {2, {1, 1, 1}},   {3, {1, 1, 1}},  {4, {1, 1, 1}},  {5, {1, 1, 1}},
      {7, {1, 1, 1}},   {8, {1, 1, 1}},   {11, {1, 1, 1}}, {6, {1, 1, 1}},  {9, {1, 1, 1}},
      {12, {1, 1, 3}},  // Safety: required before 1999 only
      {13, {1, 1, 3}},  // Sports: part of the fitness choice before 1999
      {10, {1, 1, 1}},  {14, {1, 1, 1}},
      {39, {3, 3, 1}},  // Cycling and Hiking join the swimming choice in 1999
      {61, {3, 3, 1}},
      {129, {3, 1, 1}},  // Family Life from 09/01/94
      {50, {3, 3, 3}},   {28, {4, 4, 4}},  // "Beekeeping#" is discontinued
  };
  for (const Row& r : rows)
    for (int epoch = 0; epoch < 3; ++epoch)
      EXPECT_EQ(ClassifyEagleBadge(r.badge, epoch), r.classes[epoch]) << "badge " << r.badge << " epoch " << epoch;
}

TEST_F(Rules, AFilledChoiceMakesItsOtherBadgesClassTwo) {
  EmergencyGroupBadge = 6;
  EXPECT_EQ(ClassifyEagleBadge(6, 2), 1);
  EXPECT_EQ(ClassifyEagleBadge(9, 2), 2);
  FitnessGroupBadge = 13;
  EXPECT_EQ(ClassifyEagleBadge(10, 0), 2);
  EXPECT_EQ(ClassifyEagleBadge(14, 1), 2);
  EXPECT_EQ(ClassifyEagleBadge(10, 2), 1);  // its own category from 1999
  SwimmingGroupBadge = 39;
  EXPECT_EQ(ClassifyEagleBadge(14, 2), 2);
  EXPECT_EQ(ClassifyEagleBadge(61, 2), 2);
  Advancement.RulesDisabled = 1;
  EXPECT_EQ(ClassifyEagleBadge(61, 2), 1);
  EXPECT_EQ(ClassifyEagleBadge(28, 0), 1);
}

// A rank's own date against the two thresholds, from each incoming epoch.
TEST_F(Rules, EpochByTheRankDate) {
  struct Row {
    const char* date;
    int incoming;
    int epoch;
  };
  const Row rows[] = {
      {"19940831", 0, 0}, {"19940901", 0, 1}, {"19940831", 1, 1}, {"19940901", 1, 1},
      {"19990331", 0, 1}, {"19990331", 1, 1}, {"19990331", 2, 2}, {"19990401", 0, 2},
      {"19990401", 1, 2}, {"19930101", 2, 2},  // a date never lowers the epoch
      {"", 1, 1},  // no date at all: below both thresholds
  };
  for (const Row& r : rows) {
    Advancement.Reset();
    SetRankDate(STAR_SLOT, r.date);
    int epoch = r.incoming;
    EXPECT_EQ(SelectRulesEpoch(STAR_SLOT, epoch), r.epoch != r.incoming) << r.date << " from " << r.incoming;
    EXPECT_EQ(epoch, r.epoch) << r.date << " from " << r.incoming;
  }
  // With the rules off nothing moves.
  Advancement.Reset();
  Advancement.RulesDisabled = 1;
  SetRankDate(STAR_SLOT, "20200101");
  int epoch = 0;
  EXPECT_FALSE(SelectRulesEpoch(STAR_SLOT, epoch));
  EXPECT_EQ(epoch, 0);
}

CString Estimate(int slot) {
  CString date;
  EstimateRankDate(slot, date);
  return date;
}

TEST_F(Rules, ExpectedDatesFollowTheRankBelowWithTheDayCutToTheMonth) {
  SetRankDate(4, "20231031");
  EXPECT_EQ(Estimate(STAR_SLOT), "20240229");  // four months on, leap February
  EXPECT_EQ(Estimate(LIFE_SLOT), "20240829");
  EXPECT_EQ(Estimate(EAGLE_SLOT), "20250228");
  EXPECT_EQ(Estimate(12), Estimate(EAGLE_SLOT));  // a palm's estimate is Eagle's
  // A later requirement or badge date of the rank wins over the estimate.
  CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[STAR_SLOT] + 1], "20240505");
  PutBadges(STAR_SLOT, {{1, "20240610"}, {50, "Complete"}});
  EXPECT_EQ(Estimate(STAR_SLOT), "20240610");
  EXPECT_EQ(Estimate(LIFE_SLOT), "20241210");
  // The rank's own date is its date, even when earlier.
  SetRankDate(STAR_SLOT, "20240301");
  EXPECT_EQ(Estimate(STAR_SLOT), "20240301");
  // A special word in place of the date takes part in no comparison.
  SetRankDate(STAR_SLOT, "Complete");
  EXPECT_EQ(Estimate(STAR_SLOT), "20240610");
  // The incoming date stays when it is later.
  CString date = "20300101";
  EstimateRankDate(STAR_SLOT, date);
  EXPECT_EQ(date, "20300101");
}

TEST_F(Rules, EarlyRanksCountFromTheHighestOneCompleted) {
  CopyText(Advancement.RequirementDate[40], "20210101");  // a Second Class requirement
  CopyText(Advancement.RequirementDate[60], "20200601");  // a First Class requirement
  EXPECT_EQ(Estimate(4), "20210101");
  SetRankDate(3, "20200301");  // Second Class complete: its own requirements no longer count
  EXPECT_EQ(Estimate(4), "20200601");
  EXPECT_EQ(Estimate(1), "20200601");
  EXPECT_EQ(Estimate(STAR_SLOT), "20201001");
  Advancement.Reset();
  EXPECT_EQ(Estimate(EAGLE_SLOT), "");
}

TEST_F(Rules, UnderCurrentRulesTheFirstSwimmingChoiceCountsAndTheSecondIsAnElectiveForEagle) {
  SetRankDate(4, "20200101");
  PutBadges(STAR_SLOT, {{39, "20200201"}, {14, "20200301"}, {1, "20200401"}});
  int map[201];
  int open = 0;
  bool full = false;
  CountEagleBadges(STAR_SLOT, map, 2, open, full);
  EXPECT_EQ(SwimmingGroupBadge, 39);
  EXPECT_EQ(RequiredCount, 3);    // required toward Star
  EXPECT_EQ(CountedRequired, 2);  // Swimming no longer counts toward Eagle
  EXPECT_EQ(open, 3);
  EXPECT_FALSE(full);
  EXPECT_EQ(map[14], STAR_SLOT);
  EXPECT_EQ(map[2], 0);
  // Under the earlier rules Swimming fills the fitness choice instead.
  CountEagleBadges(STAR_SLOT, map, 0, open, full);
  EXPECT_EQ(FitnessGroupBadge, 14);
  EXPECT_EQ(SwimmingGroupBadge, 0);
  EXPECT_EQ(RequiredCount, 2);
}

TEST_F(Rules, OpenPositionsAreReservedWhenTheRequiredBadgesWouldNotFitOtherwise) {
  SetRankDate(4, "20200101");
  int map[201];
  int open = 0;
  bool full = false;
  PutBadges(STAR_SLOT, {{50, "20200201"}, {1, "20200401"}});
  CountEagleBadges(STAR_SLOT, map, 2, open, full);
  EXPECT_FALSE(RequiredOnly);  // three still needed, four open
  PutBadges(STAR_SLOT, {{50, "20200201"}, {51, "20200301"}, {1, "20200401"}});
  CountEagleBadges(STAR_SLOT, map, 2, open, full);
  EXPECT_TRUE(RequiredOnly);  // three needed, three open
  // Life assumes Star's four while Star is not full.
  Advancement.Reset();
  PutBadges(LIFE_SLOT, {{50, "20200201"}});
  CountEagleBadges(LIFE_SLOT, map, 2, open, full);
  EXPECT_FALSE(LowerRanksSatisfied);
  EXPECT_EQ(RequiredCount, 4);
  EXPECT_EQ(open, 4);
  EXPECT_FALSE(RequiredOnly);  // three needed, four open
  // Nine electives fill what epoch 2 allows: every open Eagle position is reserved.
  Advancement.Reset();
  PutBadges(STAR_SLOT, {{50, ""}, {51, ""}, {52, ""}, {53, ""}, {54, ""}, {55, ""}});
  PutBadges(LIFE_SLOT, {{56, ""}, {57, ""}, {58, ""}, {1, ""}, {2, ""}});
  CountEagleBadges(EAGLE_SLOT, map, 2, open, full);
  EXPECT_TRUE(full);
  EXPECT_TRUE(RequiredOnly);
  CountEagleBadges(EAGLE_SLOT, map, 0, open, full);  // epoch 0 allows ten
  EXPECT_FALSE(full);
  // A palm takes any badge.
  CountEagleBadges(8, map, 2, open, full);
  EXPECT_FALSE(RequiredOnly);
  EXPECT_FALSE(LowerRanksSatisfied);
}

TEST_F(Rules, SlotsAndTheHighestRank) {
  struct Row {
    std::vector<int> slots;
    int highest, next, rank;
  };
  const Row rows[] = {{{}, 0, 1, 0}, {{1, 2, 3}, 3, 4, 3}, {{7}, 7, 8, 7}, {{5, 12}, 12, 13, 7}, {{30}, 30, 31, 7}};
  for (const Row& r : rows) {
    Advancement.Reset();
    for (int s : r.slots) SetRankDate(s, "Waived");
    RefreshSlotDates();
    EXPECT_EQ(HighestSlot, r.highest);
    EXPECT_EQ(NextSlot, r.next);
    EXPECT_EQ(HighestRank, r.rank);
  }
}

TEST_F(Rules, RuleNotesInBothForms) {
  struct Row {
    BADGES star;
    int disabled;
    const char* shortNote;
    const char* longNote;
  };
  const Row rows[] = {
      {{{1, "20200201"}, {50, "20200301"}}, 0, "(3 more Eagle MBs req'd)", "NOTE: 3 of 4 MBs remaining must be Eagle-req'd"},
      {{{1, "20200201"}, {50, "20200301"}, {51, "20200401"}, {52, "20200501"}}, 0, "(2 more Eagle MBs req'd)",
       "NOTE: 2 of 2 MBs remaining must be Eagle-req'd"},
      {{{1, ""}, {2, ""}, {3, ""}, {50, ""}, {51, ""}}, 0, "(1 more Eagle MB req'd)",
       "NOTE: 1 of 1 MB remaining must be Eagle-req'd"},
      {{{1, ""}, {2, ""}, {3, ""}, {4, ""}, {51, ""}}, 0, "(0 more Eagle MBs req'd)",
       "NOTE: 0 of 1 MB remaining must be Eagle-req'd"},
      {{{1, ""}, {2, ""}, {3, ""}, {4, ""}, {51, ""}, {52, ""}}, 0, "", ""},
      {{{1, ""}}, 1, "", "NOTE: Eagle MB rules checking has been disabled"},
  };
  for (const Row& r : rows) {
    Advancement.Reset();
    Advancement.RulesDisabled = r.disabled;
    PutBadges(STAR_SLOT, r.star);
    CurrentRankSlot = STAR_SLOT;
    EXPECT_EQ(EagleBadgeRuleNote(true), r.shortNote);
    EXPECT_EQ(EagleBadgeRuleNote(false), r.longNote);
  }
}

TEST_F(Rules, EagleNoteCountsTowardElevenOrTwelve) {
  PutBadges(STAR_SLOT, {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {7, ""}});
  PutBadges(LIFE_SLOT, {{8, ""}, {11, ""}, {6, ""}, {12, ""}, {13, ""}});
  CurrentRankSlot = EAGLE_SLOT;
  Advancement.EagleRules = 0;
  EXPECT_EQ(EagleBadgeRuleNote(true), "(0 more Eagle MBs req'd)");
  Advancement.EagleRules = 2;  // Safety and Sports no longer count
  EXPECT_EQ(EagleBadgeRuleNote(true), "(3 more Eagle MBs req'd)");
}

TEST_F(Rules, RankCategoriesNameTheRulesOfEachRankNotYetReached) {
  SetTestClock(1'800'000'000);  // 2027
  CompleteRanksThrough(STAR_SLOT, "20230101");
  Advancement.StarRules = 1;
  Advancement.LifeRules = 1;
  Loaded();
  QueueMessageBoxAnswer(IDOK);
  ShowRankCategories();
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Current Rank Categories");
  EXPECT_EQ(MessageBoxPairs()[0].first,
            "Star Category:\t01/01/23     \nLife Category:\t07/01/23     Old Rules\n"
            "Eagle Category:\t01/01/24     Current Rules");
}

// Without any date the rules are those a date of today would bring.
TEST_F(Rules, RankCategoriesOfAScoutWithoutAnyDate) {
  SetTestClock(1'800'000'000);
  Advancement.StarRules = Advancement.LifeRules = Advancement.EagleRules = 0;
  Loaded();
  QueueMessageBoxAnswer(IDOK);
  ShowRankCategories();
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].first,
            "Star Category:\t     Current Rules\nLife Category:\t     Current Rules\n"
            "Eagle Category:\t     Current Rules");
}

TEST_F(Rules, ABadgeAlreadyUsedIsNamedWithItsRank) {
  PutBadges(LIFE_SLOT, {{50, "20200101"}});
  EXPECT_TRUE(CheckBadgeUnused(1, true));
  EXPECT_FALSE(CheckBadgeUnused(50, false));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckBadgeUnused(50, true));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Fire Safety has already been used for Life."}));
}

TEST_F(Rules, ChoiceOfTheNextRequiredBadge) {
  struct Row {
    int slot, badge, epoch;
    int emergency, fitness, swimming;
    const char* message;  // nullptr: accepted
  };
  const char* notRequired = "Next badge must be Eagle required.";
  const char* category = "Cannot be counted as Eagle req'd.  Scout has already completed a badge from this category.";
  const Row rows[] = {
      {5, 50, 2, 0, 0, 0, notRequired},  {5, 12, 2, 0, 0, 0, notRequired}, {5, 12, 0, 0, 0, 0, nullptr},
      {5, 9, 2, 6, 0, 0, nullptr},  // Star takes a filled choice's other badge
      {6, 50, 0, 0, 0, 0, notRequired},  {6, 129, 1, 0, 0, 0, nullptr},
      {7, 9, 2, 6, 0, 0, category},      {7, 61, 2, 0, 0, 14, category},  {7, 61, 2, 0, 13, 0, nullptr},
      {7, 13, 1, 0, 10, 0, category},    {7, 14, 1, 0, 0, 39, nullptr},   {7, 51, 1, 0, 0, 0, notRequired},
  };
  for (const Row& r : rows) {
    ClearMessageBoxes();
    CurrentRankSlot = r.slot;
    EmergencyGroupBadge = r.emergency;
    FitnessGroupBadge = r.fitness;
    SwimmingGroupBadge = r.swimming;
    if (r.message) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(CheckRequiredBadgeChoice(r.badge, r.epoch), r.message == nullptr) << r.slot << "/" << r.badge;
    if (r.message) {
      EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{std::string("Info: ") + r.message}));
    }
  }
}

TEST_F(Rules, OutdatedBadgesAreAddedOnlyWhenTheUserSaysYes) {
  EXPECT_FALSE(IsOutdatedBadge(50, true));
  EXPECT_TRUE(IsOutdatedBadge(28, false));
  QueueMessageBoxAnswer(IDYES);
  EXPECT_FALSE(IsOutdatedBadge(28, true));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_TRUE(IsOutdatedBadge(28, true));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Outdated Merit Badge: Outdated Badge - Add anyway?",
                                                         "Outdated Merit Badge: Outdated Badge - Add anyway?"}));
}

}  // namespace
