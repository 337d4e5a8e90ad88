// Keeping completed ranks consistent when badges change: removing a badge
// from a completed rank, stashing and restoring Board of Review dates around
// a change, and checking every rank again when the rules come back on.
#include <gtest/gtest.h>

#include <string>

#include "program/advancement/rules/rank_dates.h"
#include "tests/program/advancement/scout_on_disk.h"

namespace {

class CompletedRanks : public ScoutOnDiskTest {
 protected:
  void SetUp() override {
    ScoutOnDiskTest::SetUp();
    // He turns 18 in 2013, after all the dates below, so the question about the age cannot disturb
    // these tests.
    SetBirthDate("19950101");
    // An Eagle of 2008 with his Bronze Palm.
    CompleteRanksThrough(4, "20070101");
    // Star, Life and Eagle get 6, 5 and 10 badges and the palm 5 more. Each badge has its own day
    // and precedes the Board of Review of its rank, so every rank starts out valid.
    PutBadges(STAR_SLOT, {{1, "20070201"}, {2, "20070202"}, {3, "20070203"}, {4, "20070204"}, {50, "20070205"},
                          {51, "20070206"}});
    PutBadges(LIFE_SLOT, {{5, "20070601"}, {7, "20070602"}, {8, "20070603"}, {52, "20070604"}, {54, "20070605"}});
    PutBadges(EAGLE_SLOT, {{11, "20071001"}, {6, "20071002"}, {10, "20071003"}, {129, "20071004"}, {14, "20071005"},
                           {55, "20071006"}, {56, "20071007"}, {58, "20071008"}, {59, "20071009"}, {60, "20071010"}});
    PutBadges(8, {{61, "20080301"}, {62, "20080302"}, {63, "20080303"}, {64, "20080304"}, {65, "20080305"}});
    for (int slot = STAR_SLOT; slot <= 8; ++slot) {
      const int first = AdvancementDefinitions().RankFirstReq[slot];
      for (int r = first; r < AdvancementDefinitions().RankLastReq[slot]; ++r)
        CopyText(Advancement.RequirementDate[r], "20070101");
    }
    SetRankDate(STAR_SLOT, "20070301");
    SetRankDate(LIFE_SLOT, "20070901");
    SetRankDate(EAGLE_SLOT, "20080101");
    SetRankDate(8, "20080401");
    // Must come last: the slot values the tests read, such as HighestSlot and NextSlot, have to
    // reflect the dates set above.
    RefreshSlotDates();
  }
};

// Both ends are included, and a rank without a date gives an empty string.
std::vector<std::string> CompletionDates(int from, int to) {
  std::vector<std::string> dates;
  for (int s = from; s <= to; ++s) dates.push_back(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[s]]);
  return dates;
}

const char* const kRemoval =
    "Caution: Merit badges can only be removed on incomplete ranks. If you proceed, Quorvane will erase the Board of "
    "Review dates for this rank and any higher ranks that the scout has completed. When you have finished editing the "
    "scout's records, you will need to reenter Board of Review dates for these ranks.\n\nIf you just need to change "
    "the completion date of this badge, click NO to this message. Then, double-click the badge and enter the new date "
    "in the popup window.\n\nClick YES to demote the scout and remove this badge from the scout's records.";

TEST_F(CompletedRanks, RemovingABadgeOfACompletedRankDemotesTheScoutOnlyWhenHeAgrees) {
  EXPECT_TRUE(ConfirmBadgeRemoval(9));  // above his highest slot: nothing to ask
  QueueMessageBoxAnswer(IDNO);
  // No leaves every date in place, Life included.
  EXPECT_FALSE(ConfirmBadgeRemoval(LIFE_SLOT));
  EXPECT_EQ(CompletionDates(STAR_SLOT, 8), (std::vector<std::string>{"20070301", "20070901", "20080101", "20080401"}));
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(ConfirmBadgeRemoval(LIFE_SLOT));
  // Yes erases Life and everything above it, while Star below keeps its date and becomes the
  // highest slot.
  EXPECT_EQ(CompletionDates(STAR_SLOT, 8), (std::vector<std::string>{"20070301", "", "", ""}));
  EXPECT_EQ(HighestSlot, STAR_SLOT);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kRemoval, kRemoval}));
}

TEST_F(CompletedRanks, DatesStillBackedByTheBadgesComeBackSilently) {
  // Indexed by slot number and not from the first stashed slot, so Eagle's date is found at
  // saved[EAGLE_SLOT]. Stash and restore must be given the same starting slot.
  char saved[31][9];
  StashBoardOfReviewDates(LIFE_SLOT, saved);
  EXPECT_EQ(CompletionDates(LIFE_SLOT, 8), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(NextSlot, LIFE_SLOT);
  EXPECT_STREQ(saved[EAGLE_SLOT], "20080101");
  // The badges are assigned again from Life upward while the dates are stashed. The set has not
  // changed, so each saved date still fits and returns without a box.
  AssignBadgesToRanks(0, "", LIFE_SLOT, 0, false);
  EXPECT_TRUE(RestoreBoardOfReviewDates(LIFE_SLOT, saved, true));
  EXPECT_EQ(CompletionDates(LIFE_SLOT, 8), (std::vector<std::string>{"20070901", "20080101", "20080401"}));
  EXPECT_EQ(NextSlot, 9);
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Eagle's last badge re-dated after his Board of Review, then the dates put back.
std::vector<std::string> RestoreAfterLateBadge(bool proceed, bool rankContext) {
  char saved[31][9];
  StashBoardOfReviewDates(LIFE_SLOT, saved);
  // The badge now dates from 02/01/08, after the Eagle Board of Review of 01/01/08. Bronze Palm of
  // 04/01/08 is later than the badge but falls too, because it rests on Eagle.
  CopyText(Advancement.BadgeDate[AdvancementDefinitions().RankLastSlot[EAGLE_SLOT]], "20080201");
  QueueMessageBoxAnswer(proceed ? IDOK : IDCANCEL);
  EXPECT_EQ(RestoreBoardOfReviewDates(LIFE_SLOT, saved, rankContext), proceed);
  // The dates are the same after OK and Cancel: Life is back, the other two are empty. Cancel only
  // returns false, and discarding the changes is left to the caller.
  EXPECT_EQ(CompletionDates(LIFE_SLOT, 8), (std::vector<std::string>{"20070901", "", ""}));
  return MessageBoxLines();
}

// The last line is added by each test, because it names the badges or the rank depending on the
// context flag.
const std::string kInvalid =
    "Caution: The date that you have entered makes the following Board of Review date(s) invalid:\n\n"
    "\t01/01/08\tEagle\n\t04/01/08\tBronze Palm\n\nIf you proceed, these dates will be erased. When you have "
    "finished editing the scout's records, you will need to reenter Board of Review dates for these ranks.\n\n"
    "Click OK to proceed.\n";

TEST_F(CompletedRanks, ADateTheBadgesNoLongerAllowIsErasedWhenTheUserProceeds) {
  EXPECT_EQ(RestoreAfterLateBadge(true, false),
            (std::vector<std::string>{kInvalid + "Click CANCEL to discard all of your changes to this scout's Merit Badges."}));
}

TEST_F(CompletedRanks, CancelTellsTheRankDialogToDiscardItsChange) {
  EXPECT_EQ(RestoreAfterLateBadge(false, true),
            (std::vector<std::string>{kInvalid + "Click CANCEL to discard all of your changes to this scout's rank."}));
}

TEST_F(CompletedRanks, RecheckingStopsAtTheFirstRankTheRulesRefuse) {
  // With consistent records a recheck changes nothing, so the erasures further down come from the
  // swapped badge alone.
  RecheckRankDates();
  EXPECT_EQ(CompletionDates(STAR_SLOT, 8), (std::vector<std::string>{"20070301", "20070901", "20080101", "20080401"}));
  // Without Family Life the Eagle of 2008 falls, and the palm after it.
  const int familyLife = AdvancementDefinitions().RankFirstSlot[EAGLE_SLOT] + 3;
  // Index 3 of Eagle's badges is number 129 from SetUp. Its date stays and 57 is a number he does
  // not have yet, so only the missing Family Life can refuse the rank.
  Advancement.BadgeNumber[familyLife] = 57;
  RecheckRankDates();
  EXPECT_EQ(CompletionDates(STAR_SLOT, 8), (std::vector<std::string>{"20070301", "20070901", "", ""}));
  EXPECT_EQ(HighestSlot, LIFE_SLOT);
  // A recheck erases the refused ranks without asking, unlike RestoreBoardOfReviewDates.
  EXPECT_TRUE(MessageBoxLines().empty());
}

}  // namespace
