// Properties of the placement on random scouts: nothing lost or doubled, a
// second placement changes nothing, the order of entry does not matter, the
// dates decide the order with the rules off, and the epochs never fall from
// Star to Eagle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "tests/program/advancement/scout_fixture.h"

namespace {

// Random scouts are generated from seeds, loaded into the global record and placed, and each test
// checks one property over the same 250 seeds. MakeScout decides what the scout has, EntryOrder in
// which order it was entered, and Load writes both into the record and refreshes the slot dates,
// which has to happen before the placement. Failures name the seed, from which the scout can be
// built again.
struct RandomScout {
  BADGES badges;  // in the order entered, distinct dates
  std::vector<std::string> dates;
  int earlyRanks = 0;  // Scout .. First Class completed
  bool starComplete = false;
  bool rulesOff = false;
};

// All choices come from one generator in sequence, so adding or moving a draw changes the scouts
// of every seed. Another compiler or standard library may also build a different scout from the
// same seed.
RandomScout MakeScout(unsigned seed) {
  std::mt19937 random(seed);
  RandomScout scout;
  std::vector<int> named;
  for (int b = 1; b < CAdvancementDefinitions::BADGES; ++b)
    if (AdvancementDefinitions().BadgeName[b][0]) named.push_back(b);
  // Taking the first entries of a shuffled list gives each scout distinct badges without checking
  // for repeats.
  std::shuffle(named.begin(), named.end(), random);
  const int count = std::uniform_int_distribution<int>(0, 45)(random);
  std::set<std::string> used;
  // Repeated dates vanish in the set, so the loop runs until there are enough distinct ones. Equal
  // dates would make the outcome depend on the order of entry.
  while (static_cast<int>(used.size()) < count) {
    char date[9];
    std::snprintf(date, sizeof date, "%04d%02d%02d", std::uniform_int_distribution<int>(1988, 2025)(random),
                  std::uniform_int_distribution<int>(1, 12)(random), std::uniform_int_distribution<int>(1, 28)(random));
    used.insert(date);
  }
  scout.dates.assign(used.begin(), used.end());
  // The set hands the dates out in ascending order; unshuffled, each badge would be later than the
  // one before it.
  std::shuffle(scout.dates.begin(), scout.dates.end(), random);
  // The date pointer stays null because the texts live in the dates vector; Load takes them from
  // there by the same index.
  for (int i = 0; i < count; ++i) scout.badges.push_back({named[static_cast<size_t>(i)], nullptr});
  scout.earlyRanks = std::uniform_int_distribution<int>(0, 4)(random);
  scout.starComplete = scout.earlyRanks == 4 && count >= 6 && random() % 3 == 0;
  scout.rulesOff = random() % 5 == 0;
  return scout;
}

// Loads the scout with the badges entered in the given order.
void Load(const RandomScout& scout, const std::vector<size_t>& order) {
  Advancement.Reset();
  Advancement.RulesDisabled = scout.rulesOff;
  CompleteRanksThrough(scout.earlyRanks, "19890101");
  size_t first = 0;
  if (scout.starComplete) {
    // A completed Star keeps the six badges it was credited with.
    BADGES star;
    for (; first < 6; ++first) star.push_back({scout.badges[first].first, scout.dates[first].c_str()});
    PutBadges(STAR_SLOT, star);
    // This is later than every generated date, which ends in 2025, so no badge is dated after the
    // completed Star.
    SetRankDate(STAR_SLOT, "20260101");
  }
  // The remaining badges start at Life's first position, or they would overwrite the six already
  // put in Star.
  int p = scout.starComplete ? AdvancementDefinitions().RankFirstSlot[LIFE_SLOT] : 0;
  for (size_t i : order) {
    if (i < first) continue;
    Advancement.BadgeNumber[p] = scout.badges[i].first;
    CopyText(Advancement.BadgeDate[p], scout.dates[i].c_str());
    ++p;
  }
  RefreshSlotDates();
}

std::vector<size_t> EntryOrder(size_t n, unsigned seed) {
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::mt19937 random(seed);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

// A multiset keeps repeats, so a doubled badge shows up as well as a lost one. Zeros are empty
// positions and are skipped.
std::multiset<int> PlacedBadges() {
  std::multiset<int> placed;
  for (int32_t b : Advancement.BadgeNumber)
    if (b) placed.insert(b);
  return placed;
}

constexpr unsigned kScouts = 250;

using Properties = RulesTest;

TEST_F(Properties, NoBadgeIsLostOrPlacedTwice) {
  for (unsigned seed = 1; seed <= kScouts; ++seed) {
    const RandomScout scout = MakeScout(seed);
    Load(scout, EntryOrder(scout.badges.size(), seed));
    const std::multiset<int> before = PlacedBadges();
    AssignBadgesToRanks(0, "", 0, 0, true);
    ASSERT_EQ(PlacedBadges(), before) << "seed " << seed;
  }
}

TEST_F(Properties, PlacingAgainChangesNothing) {
  for (unsigned seed = 1; seed <= kScouts; ++seed) {
    const RandomScout scout = MakeScout(seed);
    Load(scout, EntryOrder(scout.badges.size(), seed));
    AssignBadgesToRanks(0, "", 0, 0, true);
    const CAdvancement once = Advancement;
    RefreshSlotDates();
    AssignBadgesToRanks(0, "", 0, 0, true);
    // The comparison covers every byte of the record, so even remains behind the end of a
    // shortened text would count as a change.
    ASSERT_EQ(std::memcmp(&once, &Advancement, sizeof(ADVANCEMENT)), 0) << "seed " << seed;
  }
}

TEST_F(Properties, TheOrderOfEntryDoesNotMatter) {
  for (unsigned seed = 1; seed <= kScouts; ++seed) {
    const RandomScout scout = MakeScout(seed);
    Load(scout, EntryOrder(scout.badges.size(), seed));
    AssignBadgesToRanks(0, "", 0, 0, true);
    const CAdvancement first = Advancement;
    // Seeds from 1001 up shuffle the same badges differently from the first load.
    Load(scout, EntryOrder(scout.badges.size(), seed + 1000));
    AssignBadgesToRanks(0, "", 0, 0, true);
    ASSERT_EQ(std::memcmp(&first, &Advancement, sizeof(ADVANCEMENT)), 0) << "seed " << seed;
  }
}

TEST_F(Properties, WithTheRulesOffPositionsFollowTheDates) {
  for (unsigned seed = 1; seed <= kScouts; ++seed) {
    RandomScout scout = MakeScout(seed);
    scout.rulesOff = true;
    Load(scout, EntryOrder(scout.badges.size(), seed));
    // With Star complete its six badges keep their places whatever their dates, so the check
    // starts at the next slot; otherwise it starts at position 0. Text dates of year, month and
    // day sort correctly as strings.
    const int from = NextSlot > STAR_SLOT ? AdvancementDefinitions().RankFirstSlot[NextSlot] : 0;
    AssignBadgesToRanks(0, "", 0, 0, true);
    std::vector<std::string> dates;
    bool gap = false;
    for (int p = from; p < BADGE_PLACES; ++p) {
      if (!Advancement.BadgeNumber[p]) {
        gap = true;
        continue;
      }
      ASSERT_FALSE(gap) << "seed " << seed << ": a badge after an empty position " << p;
      dates.push_back(Advancement.BadgeDate[p]);
    }
    ASSERT_TRUE(std::is_sorted(dates.begin(), dates.end())) << "seed " << seed;
  }
}

TEST_F(Properties, EpochsNeverFallFromStarToEagle) {
  for (unsigned seed = 1; seed <= kScouts; ++seed) {
    const RandomScout scout = MakeScout(seed);
    Load(scout, EntryOrder(scout.badges.size(), seed));
    AssignBadgesToRanks(0, "", 0, 0, true);
    ASSERT_LE(Advancement.StarRules, Advancement.LifeRules) << "seed " << seed;
    ASSERT_LE(Advancement.LifeRules, Advancement.EagleRules) << "seed " << seed;
    ASSERT_GE(Advancement.StarRules, 0);
    // Together with the two comparisons above, the outer bounds hold all three epochs within 0 to
    // 2.
    ASSERT_LE(Advancement.EagleRules, 2);
  }
}

}  // namespace
