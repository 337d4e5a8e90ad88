// Placement scenarios: a scout as the leaders entered him, placed again, and
// where his badges, epochs and notices end up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/program/advancement/scout_fixture.h"
#include "tests/support/test_support.h"

namespace {

// A table of scouts drives one parameterized test: each entry fills the global record, names the
// arguments for AssignBadgesToRanks and lists the positions, epochs and messages expected
// afterwards. Only the slots an entry lists are compared. The tests after the table cover what it
// cannot express: calls that must change nothing, excluded epochs, the separate placement steps,
// the sorting of the work list and which scout gets marked. Record, work list and scout index are
// globals, so each test sets up what it relies on before placing.
struct Scenario {
  const char* name;
  std::function<void()> scout;  // builds the record
  // The call: badge and date to add, the caller's slot, notify.
  int badge;
  const char* date;
  int slot;
  std::vector<std::pair<int, std::vector<int>>> positions;  // slot -> its positions afterwards
  std::vector<int> epochs;                                  // Star, Life, Eagle
  std::vector<std::string> messages;                        // "caption: text"
  // Being last and having a default, this can be left out of an entry; only the case without
  // notices sets it.
  bool notify = true;
};

const char* kRulesChanged =
    "Info: This scout's Eagle Merit Badge rules status has changed. Merit badges may have been adjusted accordingly.";

// Star and Life are complete under epoch 0 with all their positions filled, so what differs
// between callers is the Eagle work alone.
void EagleCandidate1992(const BADGES& eagle) {
  CompleteRanksThrough(4, "19910101");
  SetRankDate(STAR_SLOT, "19910601");
  SetRankDate(LIFE_SLOT, "19920101");
  Advancement.StarRules = Advancement.LifeRules = 0;
  PutBadges(STAR_SLOT, {{1, "19910201"}, {2, "19910202"}, {3, "19910203"}, {4, "19910204"}, {50, "19910205"},
                        {51, "19910206"}});
  PutBadges(LIFE_SLOT, {{5, "19910701"}, {7, "19910702"}, {52, "19910703"}, {53, "19910704"}, {54, "19910705"}});
  PutBadges(EAGLE_SLOT, eagle);
}

// The entries run from latest to earliest, so plain date order gives their exact reverse: 8, 11,
// 6, 12, 10, 55, 56, 57, 129, 39.
const BADGES kEagleWork = {{39, "19930301"}, {129, "19930201"}, {57, "19921130"}, {56, "19921120"},
                           {55, "19921110"}, {10, "19921001"},  {12, "19920901"}, {6, "19920801"},
                           {11, "19920701"}, {8, "19920601"}};

const Scenario kScenarios[] = {
    {"badges entered out of date order: the earliest go to Star",
     [] {
       CompleteRanksThrough(4, "20200101");
       PutBadges(STAR_SLOT, {{1, "20230601"}, {2, "20230501"}, {3, "20230401"}, {4, "20230301"}, {5, "20230201"},
                             {7, "20230101"}});
       // These two are the earliest of all eight. They move to the front of Star and push out its
       // latest ones, 2 and 1, which end up in Life.
       PutBadges(LIFE_SLOT, {{8, "20221201"}, {50, "20221101"}});
     },
     0, "", 0, {{STAR_SLOT, {50, 8, 7, 5, 4, 3}}, {LIFE_SLOT, {2, 1, 0, 0, 0}}}, {2, 2, 2}, {}},
    {"a Star of 1993 keeps the rules before 09/01/94: Safety and Sports count",
     [] {
       CompleteRanksThrough(4, "19930101");
       PutBadges(STAR_SLOT, {{51, "19930801"}, {50, "19930701"}, {2, "19930601"}, {1, "19930501"}, {13, "19930401"},
                             {12, "19930301"}});
     },
     0, "", 0, {{STAR_SLOT, {12, 13, 1, 2, 50, 51}}}, {0, 0, 0}, {}},
    {"the same badges in 2005: Safety and Sports are electives, two places wait for required badges",
     [] {
       CompleteRanksThrough(4, "20050101");
       // The badges, months and days are those of the 1993 case. Here 12 and 13 use up the two
       // elective places and 1 and 2 count as required, so 50 and 51 move on to Life and two Star
       // positions stay 0.
       PutBadges(STAR_SLOT, {{51, "20050801"}, {50, "20050701"}, {2, "20050601"}, {1, "20050501"}, {13, "20050401"},
                             {12, "20050301"}});
     },
     0, "", 0, {{STAR_SLOT, {12, 13, 1, 2, 0, 0}}, {LIFE_SLOT, {50, 51, 0, 0, 0}}}, {2, 2, 2}, {}},
    {"Eagle moves to later rules when they bring one more required badge",
     [] { EagleCandidate1992(kEagleWork); }, 0, "", 0,
     {{EAGLE_SLOT, {8, 11, 6, 12, 10, 55, 56, 57, 129, 39}}}, {0, 0, 2}, {}},
    {"Eagle keeps the rules of 1992 when later ones bring no more",
     [] {
       BADGES work = kEagleWork;
       // The two latest badges, 39 and 129, are exchanged for 58 and 59 on the same dates. That
       // takes away the gain later rules brought in the case before, and Eagle stays at epoch 0.
       work[0] = {58, "19930301"};
       work[1] = {59, "19930201"};
       EagleCandidate1992(work);
     },
     0, "", 0, {{EAGLE_SLOT, {8, 11, 6, 12, 10, 55, 56, 57, 59, 58}}}, {0, 0, 0}, {}},
    {"Cycling and Hiking after Swimming do not take Eagle places kept for required badges",
     [] {
       CompleteRanksThrough(4, "20050101");
       SetRankDate(STAR_SLOT, "20050601");
       SetRankDate(LIFE_SLOT, "20060101");
       PutBadges(STAR_SLOT, {{1, "20050201"}, {2, "20050202"}, {3, "20050203"}, {4, "20050204"}, {50, "20050205"},
                             {51, "20050206"}});
       PutBadges(LIFE_SLOT, {{52, "20050701"}, {53, "20050702"}, {54, "20050703"}, {55, "20050704"}, {56, "20050705"}});
       // By date alone 39 and 61 would come fourth and fifth, after 57, 58 and 14. Both are passed
       // over and land in slot 8, which leaves the places to 5, 7, 8, 11, 6, 10 and 129.
       PutBadges(EAGLE_SLOT, {{129, "20071201"}, {10, "20071101"}, {6, "20071001"}, {11, "20070901"}, {8, "20070801"},
                              {7, "20070701"}, {5, "20070601"}, {61, "20070501"}, {39, "20070401"}, {14, "20070301"}});
       PutBadges(8, {{58, "20070201"}, {57, "20070101"}});
     },
     0, "", 0, {{EAGLE_SLOT, {57, 58, 14, 5, 7, 8, 11, 6, 10, 129}}, {8, {39, 61, 0, 0, 0}}}, {2, 2, 2}, {}},
    {"by hand from Life: Star stays as entered, Life and the slots above are placed again",
     [] {
       Advancement.ManualPlacement = 1;
       CompleteRanksThrough(4, "20200101");
       // 50 and 51 are later than the other four yet stand first, so a Star sorted by date would
       // show up as a changed order.
       PutBadges(STAR_SLOT, {{50, "20230101"}, {51, "20230102"}, {1, "20200201"}, {2, "20200202"}, {3, "20200203"},
                             {4, "20200204"}});
       // Life is entered out of order on purpose: with 53 added it must come out as 5, 52, 53.
       PutBadges(LIFE_SLOT, {{52, "20220201"}, {5, "20220101"}});
       PutBadges(EAGLE_SLOT, {{54, "20240101"}});
     },
     53, "20230101", LIFE_SLOT,
     {{STAR_SLOT, {50, 51, 1, 2, 3, 4}}, {LIFE_SLOT, {5, 52, 53, 0, 0}}, {EAGLE_SLOT, {54, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
     {2, 2, 2}, {}},
    {"a badge added from the Life dialog that lands in Star says so",
     [] { CompleteRanksThrough(4, "20200101"); }, 1, "20200601", LIFE_SLOT, {{STAR_SLOT, {1, 0, 0, 0, 0, 0}}},
     {2, 2, 2}, {"Info: Camping* has been moved to Star."}},
    {"a rules change for the dialog's rank is told",
     [] {
       CompleteRanksThrough(4, "19930101");
       // Five badges leave one Star position open. The call adds 51 as the sixth, and the record
       // then falls under epoch 0, which the notice reports.
       PutBadges(STAR_SLOT, {{12, "19930301"}, {13, "19930401"}, {1, "19930501"}, {2, "19930601"}, {50, "19930701"}});
     },
     51, "19930801", STAR_SLOT, {{STAR_SLOT, {12, 13, 1, 2, 50, 51}}}, {0, 0, 0}, {kRulesChanged}},
    {"without notices the same rules change is not told",
     [] {
       CompleteRanksThrough(4, "19930101");
       PutBadges(STAR_SLOT, {{12, "19930301"}, {13, "19930401"}, {1, "19930501"}, {2, "19930601"}, {50, "19930701"}});
     },
     51, "19930801", STAR_SLOT, {{STAR_SLOT, {12, 13, 1, 2, 50, 51}}}, {0, 0, 0}, {}, false},
    {"with the rules off only the move is told",
     [] {
       Advancement.RulesDisabled = 1;
       CompleteRanksThrough(4, "19930101");
       // Seven badges compete for six places once 51 is added. It has the latest date, 19930801
       // against 19930702 for 52, so it goes to Life.
       PutBadges(STAR_SLOT, {{12, "19930301"}, {13, "19930401"}, {1, "19930501"}, {2, "19930601"}, {50, "19930701"},
                             {52, "19930702"}});
     },
     51, "19930801", STAR_SLOT, {{STAR_SLOT, {12, 13, 1, 2, 50, 52}}, {LIFE_SLOT, {51, 0, 0, 0, 0}}}, {0, 0, 0},
     {"Info: Fish and Wildlife has been moved to Life."}},
    {"ranks without badges take their epochs from their dates",
     [] { CompleteRanksThrough(4, "19940301"); }, 0, "", 0, {{STAR_SLOT, {0, 0, 0, 0, 0, 0}}}, {0, 1, 1}, {}},
};

class Placement : public RulesTest, public testing::WithParamInterface<Scenario> {};

TEST_P(Placement, Scenario) {
  const Scenario& s = GetParam();
  s.scout();
  Loaded();
  // Every expected box needs an answer queued before the placement runs; the comparison at the end
  // catches a missing or additional one.
  for (size_t i = 0; i < s.messages.size(); ++i) QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(AssignBadgesToRanks(s.badge, s.date, s.slot, 0, s.notify));
  for (const auto& [slot, badges] : s.positions) EXPECT_EQ(Positions(slot), badges) << "slot " << slot;
  EXPECT_EQ(Epochs(), s.epochs);
  EXPECT_EQ(MessageBoxLines(), s.messages);
}

// Test names may hold only letters, digits and underscores, so the index stands in for the
// descriptive names. Inserting an entry renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Scouts, Placement, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return "Case" + std::to_string(info.index); });

TEST_F(RulesTest, ABadgeAlreadyPlacedOrAScoutWithEverySlotCompleteChangesNothing) {
  CompleteRanksThrough(4, "20200101");
  PutBadges(LIFE_SLOT, {{1, "20210101"}});
  Loaded();
  const CAdvancement before = Advancement;
  // The badge is already in Life under another date. The call refuses it, and the byte comparison
  // shows that the old date was not replaced.
  EXPECT_FALSE(AssignBadgesToRanks(1, "20220101", 0, 0, true));
  EXPECT_EQ(std::memcmp(&before, &Advancement, sizeof(ADVANCEMENT)), 0);

  CompleteRanksThrough(LAST_SLOT, "20240101");
  Loaded();
  // 31 is the value NextSlot takes once no slot is left to work on. Both calls below must then
  // return false, with a badge to add as well as without one.
  EXPECT_EQ(NextSlot, 31);
  const CAdvancement complete = Advancement;
  EXPECT_FALSE(AssignBadgesToRanks(0, "", 0, 0, true));
  EXPECT_FALSE(AssignBadgesToRanks(60, "20240201", 0, 0, true));
  EXPECT_EQ(std::memcmp(&complete, &Advancement, sizeof(ADVANCEMENT)), 0);
  // Notices were allowed in all three calls, so a refused placement is silent by itself.
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Reapplying under earlier rules: the caller excludes the later epochs.
TEST_F(RulesTest, ExcludedEpochsAreNotTried) {
  EagleCandidate1992(kEagleWork);
  Loaded();
  // The same candidate ends with Eagle at epoch 2 when this fourth argument is 0. With 1 the
  // positions are the same and only the epoch differs.
  EXPECT_TRUE(AssignBadgesToRanks(0, "", 0, 1, true));
  EXPECT_EQ(Epochs(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Positions(EAGLE_SLOT), (std::vector<int>{8, 11, 6, 12, 10, 55, 56, 57, 129, 39}));
}

// The trials of the earlier rules leave no trace in the record.
TEST_F(RulesTest, TrialsLeaveTheRecordAsTheChosenEpochPlacesIt) {
  EagleCandidate1992(kEagleWork);
  Loaded();
  const CAdvancement start = Advancement;
  ClearWorkList();
  UnplaceBadges(0, "", 0);
  // The epoch is passed by reference: it goes in as 0 and comes back as the one chosen, 2.
  int epoch = 0;
  EXPECT_TRUE(PlaceBadgesForEpoch(EAGLE_SLOT, epoch, 0));
  EXPECT_EQ(epoch, 2);
  const CAdvancement tried = Advancement;
  // Assigning through the base puts back the record's data, so the direct placement starts from
  // the same bytes as the trials did. The work list lies outside the record and is cleared
  // separately.
  static_cast<ADVANCEMENT&>(Advancement) = start;
  ClearWorkList();
  UnplaceBadges(0, "", 0);
  int direct = 2;
  EXPECT_FALSE(PlaceSlotBadges(EAGLE_SLOT, direct));
  // Placing directly under epoch 2 must give the same bytes as reaching it through the trials;
  // anything a rejected trial left behind would differ here.
  EXPECT_EQ(std::memcmp(&tried, &Advancement, sizeof(ADVANCEMENT)), 0);
  EXPECT_EQ(Positions(EAGLE_SLOT), (std::vector<int>{8, 11, 6, 12, 10, 55, 56, 57, 129, 39}));
}

TEST_F(RulesTest, TheWorkListSortsByDateUndatedFirstAndKeepsEqualDatesInOrder) {
  ClearWorkList();
  const BADGES entered = {{5, "20200301"}, {6, ""}, {7, "20200101"}, {8, "20200301"}, {9, "complete"}, {10, "20200101"}};
  for (size_t i = 0; i < entered.size(); ++i) {
    // The entries go to 1, 3, 5 and so on up to 11, with empty places between them. Position 0
    // stays unused, and the reading loop below starts at 1 too.
    WorkBadges[2 * i + 1] = entered[i].first;  // with gaps
    CopyText(WorkBadgeDates[2 * i + 1], entered[i].second);
  }
  SortWorkList();
  std::vector<int> order;
  // The loop stops at the first 0, so the six badges are found only if sorting closed the gaps. Of
  // equal dates 7 stays before 10 and 5 before 8; "complete" comes last because letters sort after
  // digits.
  for (int i = 1; WorkBadges[i]; ++i) order.push_back(WorkBadges[i]);
  EXPECT_EQ(order, (std::vector<int>{6, 7, 10, 5, 8, 9}));
  EXPECT_EQ(CompactWorkList(), 6);
}

// The fault: loops that read scout after scout leave the index's current
// position on another scout; the scout placed is the one marked.
TEST_F(RulesTest, CompletingAPartialBadgeMarksTheScoutWhoseRecordIsPlaced) {
  ScoutIndex.Add("Able", "Ann", "", "", false, 3);
  ScoutIndex.Add("Baker", "Bob", "", "", false, 7);
  // Current is a position in the index, not a slot, hence GetIndex. It points to the scout in slot
  // 3 while the record belongs to slot 7, so marking by the wrong one of the two is noticed.
  ScoutIndex.Current = ScoutIndex.GetIndex(3);
  AdvancementScout = 7;  // as reading his record leaves it
  CompleteRanksThrough(4, "20200101");
  char flags[PARTIAL_FLAGS] = {1};
  ASSERT_EQ(Advancement.SetPartialBadge(50, flags, "20200201", "20200301", "", false), 1);
  Loaded();
  EXPECT_TRUE(AssignBadgesToRanks(50, "20200401", 0, 0, true));
  // Placing the badge as completed also removes its partial entry; -1 means none was found.
  EXPECT_EQ(Advancement.FindPartialBadge(50), -1);
  EXPECT_EQ(Positions(STAR_SLOT)[0], 50);
  EXPECT_EQ(ScoutIndex.Changed[0][7], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][7], 1);
  // Slot 3 must stay unmarked in both reports; checking slot 7 alone would not notice both scouts
  // being marked.
  EXPECT_EQ(ScoutIndex.Changed[0][3], 0);
  EXPECT_EQ(ScoutIndex.Changed[1][3], 0);
}

}  // namespace
