// The Board of Review and the other rank date checks as scenario tables with
// the user's answers scripted, on a scout whose personal record is on disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "program/advancement/rules/rank_dates.h"
#include "tests/program/advancement/scout_on_disk.h"

namespace {

using RankDatesTest = ScoutOnDiskTest;

// The requirements of the slot's run before its completion entry, all on date.
void DateRequirements(int slot, const char* date) {
  for (int r = AdvancementDefinitions().RankFirstReq[slot]; r < AdvancementDefinitions().RankLastReq[slot]; ++r)
    CopyText(Advancement.RequirementDate[r], date);
}

// Points into the live Advancement record, so writing through it changes the scout. Index 0 is the
// slot's first requirement, and each text holds eight digits and a terminator.
char (*RankRun(int slot))[9] { return &Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[slot]]; }
// Index of the completion entry relative to RankRun, which makes Last(slot) + 1 the number of
// entries in the run.
int Last(int slot) { return AdvancementDefinitions().RankLastReq[slot] - AdvancementDefinitions().RankFirstReq[slot]; }
const char* Requirement(int slot, int r) { return Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[slot] + r]; }

// A Star scout's badges, all required, dated.
void StarBadges(const char* date, int count = 6) {
  // The count may be at most 6, the length of the table; a count of 5 leaves out badge 7 and so
  // makes an incomplete Star.
  BADGES badges;
  const int numbers[] = {1, 2, 3, 4, 5, 7};
  for (int i = 0; i < count; ++i) badges.push_back({numbers[i], date});
  PutBadges(STAR_SLOT, badges);
}

// Life in 1994 and Eagle's requirements into 1995, Family Life not among his badges.
void EagleOf1995WithoutFamilyLife() {
  CompleteRanksThrough(LIFE_SLOT, "19940101");
  Advancement.StarRules = Advancement.LifeRules = Advancement.EagleRules = 1;
  PutBadges(EAGLE_SLOT, {{8, "19940201"}, {11, "19940201"}, {6, "19940201"}, {12, "19940201"}, {10, "19940201"},
                         {50, "19940201"}, {51, "19940201"}, {52, "19940201"}, {54, "19940201"}, {55, "19940201"}});
  // The badges date from February 1994, but these requirements fall after 08/31/94, and that is
  // what makes Family Life necessary for this Eagle.
  DateRequirements(EAGLE_SLOT, "19950101");
}

const char* const kCaseTwo =
    "\n\nIf case #2 applies to this scout, Quorvane can automatically reapply this scout's badges based on the earlier "
    "advancement rules. Would you like to reapply the scout's badges?";

// Builds the whole text of the box, with the date as the user sees it (12/01/98 for "19981201").
// The Family Life line belongs only to a Board of Review before 09/01/94.
std::string EarlierRulesText(const char* shown, bool familyLife) {
  return std::string("Advancement Error: Board of Review date (") + shown +
         ") indicates that this scout completed the rank under the advancement rules that were in effect prior to "
         "April 1999. However, one of the following problems exist:\n\n(1) One or more of the reqts were completed "
         "after 04/01/99, or\n\n(2) " +
         (familyLife ? "Family Life was not Eagle-req'd until 09/01/94.\n      " : "") +
         "Hiking/Cycling were not Eagle-req'd until 01/01/99.\n      Pers Fitness was not a separate Eagle category "
         "until 01/01/99." + kCaseTwo;
}

// One row of the table. Rows are filled by position, so a new field in the middle shifts the
// values of every row.
struct BoardCase {
  const char* name;
  int slot;
  const char* boardOfReview;
  std::function<void()> scout;
  // Answers are used up in the order the boxes appear, so they must match the messages one for
  // one.
  std::vector<int> answers;
  // With 1 no box is shown and the outcome is that of a Yes to the reapply question: result false
  // and epoch 2 for a Star of 12/01/98.
  int silent;
  bool result;
  // Which earlier rules the badges should be reapplied under. It is 0 when nothing is to be
  // reapplied, which includes the user answering No.
  int epoch;
  std::vector<std::string> messages;
  std::function<void()> check;
};

// Slots 2, 3 and 4 are Tenderfoot, Second Class and First Class. The scout function need not date
// the rank under test, since the test body writes the Board of Review itself.
const BoardCase kBoardCases[] = {
    {"previous rank missing", 3, "20200601", [] { CompleteRanksThrough(1, "20200101"); }, {IDOK}, 0, false, 0,
     {"Info: Board of Review invalid. Scout has not completed Tenderfoot rank."}, nullptr},
    {"previous rank later", 3, "20200501", [] { CompleteRanksThrough(2, "20200601"); }, {IDOK}, 0, false, 0,
     {"Info: Board of Review date cannot be earlier than Tenderfoot rank date."}, nullptr},
    {"previous rank held by a word counts as done", 3, "20000501",
     [] {
       // A word in place of a date has no day to compare with, so the check passes without a box.
       CompleteRanksThrough(2, "Transfer");
       DateRequirements(3, "20000301");
     },
     {}, 0, true, 0, {}, nullptr},
    {"a later next rank only warns", 3, "20200701",
     [] {
       CompleteRanksThrough(4, "20200601");
       // CompleteRanksThrough gives every rank the same date, so the two lower ranks are moved
       // back. That leaves First Class of 06/01/20 as the only conflict with a Board of Review on
       // 07/01/20, and that conflict does not refuse the date.
       SetRankDate(1, "20200101");
       SetRankDate(2, "20200201");
       DateRequirements(3, "20200301");
     },
     {IDOK}, 0, true, 0, {"Info: Board of Review date should not be later than 1st Class rank date (06/01/20)."},
     nullptr},
    {"Star before 1999 under current rules: reapply", STAR_SLOT, "19981201",
     [] {
       CompleteRanksThrough(4, "19980101");
       // Badges and ranks all precede the Board of Review; the trouble is only that the current
       // rules are applied to a date before 1999. Yes returns false with epoch 2, so this call
       // does not credit the rank.
       StarBadges("19980601");
     },
     {IDYES}, 0, false, 2, {EarlierRulesText("12/01/98", false)}, nullptr},
    {"Star before 09/01/94 names Family Life too", STAR_SLOT, "19931201",
     [] {
       CompleteRanksThrough(4, "19930101");
       StarBadges("19930601");
     },
     {IDNO}, 0, false, 0, {EarlierRulesText("12/01/93", true)}, nullptr},
    {"rules of 09/01/94 before their start", LIFE_SLOT, "19940601",
     [] {
       CompleteRanksThrough(STAR_SLOT, "19930101");
       // Rule set 1 starts on 09/01/94, so a Board of Review on 06/01/94 is too early even for it.
       // The box names only Family Life, and Yes gives epoch 1 instead of 2.
       Advancement.LifeRules = 1;
     },
     {IDYES}, 0, false, 1,
     {std::string("Advancement Error: Board of Review:  06/01/94\n\nFamily Life was not Eagle-req'd until "
                  "09/01/94.\n      ") +
      kCaseTwo},
     nullptr},
    {"asked again silently", STAR_SLOT, "19981201", [] { CompleteRanksThrough(4, "19980101"); }, {}, 1, false, 2, {},
     nullptr},
    {"by hand the rank may be credited anyway", STAR_SLOT, "19981201",
     [] {
       // Manual placement adds a second question after the No to reapplying. Without it that No
       // ends the check with false, as in the 1993 case above.
       Advancement.ManualPlacement = 1;
       CompleteRanksThrough(4, "19980101");
       StarBadges("19980601");
       DateRequirements(STAR_SLOT, "19980901");
     },
     {IDNO, IDYES}, 0, true, 0,
     {EarlierRulesText("12/01/98", false), "Advancement: Credit this rank anyway?"}, nullptr},
    {"a missing badge", STAR_SLOT, "20200601",
     [] {
       CompleteRanksThrough(4, "20200101");
       StarBadges("20200301", 5);
     },
     {IDOK}, 0, false, 0, {"Info: All MBs must be complete in order to credit rank."}, nullptr},
    {"incomplete Second Class of 1998: N/A where the rules had no requirement", 3, "19981201",
     [] {
       CompleteRanksThrough(2, "19980101");
       DateRequirements(3, "19980601");
       // 28 is the first entry of Second Class in the record, so these two are Requirement(3, 7)
       // and Requirement(3, 10). The literal has to move along if the definitions change.
       CopyText(Advancement.RequirementDate[28 + 7], "");
       CopyText(Advancement.RequirementDate[28 + 10], "");
     },
     {IDYES}, 0, true, 0, {"Advancement: Some reqt(s) are incomplete. Credit anyway?"},
     [] {
       // Agreeing to credit fills the empty entries: "N/A" if the rules on the Board of Review
       // date had no such requirement, otherwise "Complete".
       EXPECT_STREQ(Requirement(3, 7), "N/A");
       EXPECT_STREQ(Requirement(3, 10), "Complete");
     }},
    {"incomplete Second Class of 2007: Complete", 3, "20070101",
     [] {
       CompleteRanksThrough(2, "20060101");
       DateRequirements(3, "20060601");
       CopyText(Advancement.RequirementDate[28 + 7], "");
       CopyText(Advancement.RequirementDate[28 + 19], "");
     },
     {IDYES}, 0, true, 0, {"Advancement: Some reqt(s) are incomplete. Credit anyway?"},
     [] {
       // The same entry 7 was "N/A" for the Board of Review of 1998, so the fill depends on that
       // date and not on the entry alone.
       EXPECT_STREQ(Requirement(3, 7), "Complete");
       EXPECT_STREQ(Requirement(3, 19), "N/A");  // not asked before 2008
     }},
    {"First Class requirement 21 on the last day before it was asked", 4, "20060531",
     [] {
       CompleteRanksThrough(3, "20050101");
       DateRequirements(4, "20050601");
       // 51 is the first entry of First Class. The requirements have the same dates here and in
       // the next case, so the one day between the two Boards of Review decides what is filled in.
       CopyText(Advancement.RequirementDate[51 + 21], "");
     },
     {IDYES}, 0, true, 0, {"Advancement: Some reqt(s) are incomplete. Credit anyway?"},
     [] { EXPECT_STREQ(Requirement(4, 21), "N/A"); }},
    {"First Class requirement 21 from the day it was asked", 4, "20060601",
     [] {
       CompleteRanksThrough(3, "20050101");
       DateRequirements(4, "20050601");
       CopyText(Advancement.RequirementDate[51 + 21], "");
     },
     {IDYES}, 0, true, 0, {"Advancement: Some reqt(s) are incomplete. Credit anyway?"},
     [] { EXPECT_STREQ(Requirement(4, 21), "Complete"); }},
    {"incomplete and refused", 3, "20070101",
     [] {
       CompleteRanksThrough(2, "20060101");
       // Only the first entry is dated and the rest stay empty. After a No they must still be
       // empty, which the check on entry 1 confirms.
       CopyText(Advancement.RequirementDate[28], "20060601");
     },
     {IDNO}, 0, false, 0, {"Advancement: Some reqt(s) are incomplete. Credit anyway?"},
     [] { EXPECT_STREQ(Requirement(3, 1), ""); }},
    {"a requirement after the Board of Review", 3, "20070101",
     [] {
       CompleteRanksThrough(2, "20060101");
       DateRequirements(3, "20060601");
       // Entry 30 is the third of Second Class, now a month later than the Board of Review of
       // 01/01/07.
       CopyText(Advancement.RequirementDate[30], "20070201");
     },
     {IDNO}, 0, false, 0,
     {"Advancement: Board of Review date earlier than other requirement date(s). Credit anyway?"}, nullptr},
    {"Eagle after 08/31/94 without Family Life", EAGLE_SLOT, "19950601",
     [] {
       EagleOf1995WithoutFamilyLife();
     },
     {IDOK}, 0, false, 0, {"Info: Must have Family Life if any reqt's completed after 08/31/94."}, nullptr},
    {"the same Eagle with the rules off", EAGLE_SLOT, "19950601",
     [] {
       // With the rules off the missing Family Life is not looked at, and the same records pass
       // without a box.
       Advancement.RulesDisabled = 1;
       EagleOf1995WithoutFamilyLife();
     },
     {}, 0, true, 0, {}, nullptr},
    {"the next rank after the 18th birthday", STAR_SLOT, "20080101",
     [] {
       // He turns 18 on 01/01/08, the very day of the Board of Review, so the birthday itself
       // already brings up the question.
       ScoutOnDiskTest::SetBirthDate("19900101");
       CompleteRanksThrough(4, "20070101");
       StarBadges("20070601");
       DateRequirements(STAR_SLOT, "20070901");
     },
     {IDNO}, 0, false, 0, {"Advancement: Completed after 18th birthday. Credit anyway?"}, nullptr},
    {"a rank below the next one is not asked about the age", STAR_SLOT, "20080101",
     [] {
       CompleteRanksThrough(LIFE_SLOT, "20070101");
       // Life has to be later than the Star date of 01/01/08, or the warning about a later next
       // rank would appear.
       SetRankDate(LIFE_SLOT, "20090101");
       StarBadges("20070601");
       DateRequirements(STAR_SLOT, "20070901");
     },
     {}, 0, true, 0, {}, nullptr},
};

class BoardOfReview : public RankDatesTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(BoardOfReview, Case) {
  const BoardCase& c = GetParam();
  c.scout();
  // The records must be in place before this call, and the Board of Review is written only after
  // it, so the refresh still sees the scout without the new date.
  RefreshSlotDates();
  CurrentRankSlot = c.slot;
  CopyText(RankRun(c.slot)[Last(c.slot)], c.boardOfReview);
  for (int answer : c.answers) QueueMessageBoxAnswer(answer);
  // No case expects -1, so the comparison below also proves that the check sets the epoch on every
  // path, refusals included.
  int epoch = -1;
  EXPECT_EQ(CheckBoardOfReview(Last(c.slot), RankRun(c.slot), &epoch, c.silent), c.result);
  EXPECT_EQ(epoch, c.epoch);
  // The full list is compared, so an extra box, a missing one or a changed order fails the case.
  EXPECT_EQ(MessageBoxLines(), c.messages);
  if (c.check) c.check();
}

// Test names may hold only letters, digits and underscores, which rules out the texts in the
// table. Names therefore use the row index, and a row inserted in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Ranks, BoardOfReview, testing::ValuesIn(kBoardCases),
                         [](const testing::TestParamInfo<BoardCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(RankDatesTest, ParticipationNeedsTheTimeSinceThePreviousRank) {
  CompleteRanksThrough(4, "20230115");
  RefreshSlotDates();
  CurrentRankSlot = STAR_SLOT;
  EXPECT_TRUE(CheckParticipationDate(""));
  EXPECT_TRUE(CheckParticipationDate("Complete"));
  // Star asks for four months after First Class: from 01/15/23 that is 05/15/23, and the exact day
  // is enough. An empty date or a word passes unasked.
  EXPECT_TRUE(CheckParticipationDate("20230515"));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(CheckParticipationDate("20230514"));  // three months and thirty days
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(CheckParticipationDate("20230514"));
  CurrentRankSlot = EAGLE_SLOT;
  QueueMessageBoxAnswer(IDOK);
  // Life is not done, so there is no date to count from. This box only informs, and the date is
  // refused whatever the time in rank.
  EXPECT_FALSE(CheckParticipationDate("20240101"));
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Advancement: Insufficient time in rank--credit 'Participation' anyway?",
                                      "Advancement: Insufficient time in rank--credit 'Participation' anyway?",
                                      "Info: 'Participation' date invalid. Scout has not completed previous rank."}));
}

TEST_F(RankDatesTest, CreditingIsSilentAndAllOrNothing) {
  CompleteRanksThrough(2, "20230101");
  RefreshSlotDates();
  DateRequirements(3, "20230201");
  EXPECT_FALSE(CreditRankDate(3, Last(3) + 1, RankRun(3), "20221231"));  // before Tenderfoot
  CopyText(RankRun(3)[4], "20230401");
  EXPECT_FALSE(CreditRankDate(3, Last(3) + 1, RankRun(3), "20230301"));  // a later requirement
  // CheckBoardOfReview would ask about a missing requirement, but crediting has nobody to ask and
  // refuses.
  CopyText(RankRun(3)[4], "");
  EXPECT_FALSE(CreditRankDate(3, Last(3) + 1, RankRun(3), "20230301"));  // a missing one
  // A word counts as done and has no date that could be later than 03/01/23.
  CopyText(RankRun(3)[4], "Waived");
  EXPECT_TRUE(CreditRankDate(3, Last(3) + 1, RankRun(3), "20230301"));
  EXPECT_STREQ(Requirement(3, Last(3)), "20230301");
  // Success updates the completion entry, the table of rank dates and the next slot together;
  // callers need not refresh them.
  EXPECT_STREQ(RankDatesTable[3], "20230301");
  EXPECT_EQ(NextSlot, 4);
  EXPECT_FALSE(CreditRankDate(5, 6, RankRun(5), "20230301"));  // First Class not done
  EXPECT_TRUE(MessageBoxLines().empty());
}

// A previous rank held by a special word is done and has no date to be
// earlier than: group credit and the Sea Scout ranks credit the next one.
TEST_F(RankDatesTest, APreviousRankHeldByAWordCountsAsDone) {
  CompleteRanksThrough(2, "Complete");
  RefreshSlotDates();
  DateRequirements(3, "20230201");
  EXPECT_TRUE(CreditRankDate(3, Last(3) + 1, RankRun(3), "20230301"));
  EXPECT_STREQ(RankDatesTable[3], "20230301");

  SeaScout.Reset();
  // Run 3 of the Sea Scout record is Able, between Ordinary (2) and Quartermaster (4). The pointer
  // reaches into the live record, as RankRun does.
  char(*able)[9] = &SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutFirstReq[3]];
  const int last = AdvancementDefinitions().SeaScoutLastReq[3] - AdvancementDefinitions().SeaScoutFirstReq[3];
  for (int r = 0; r < last; ++r) CopyText(able[r], "20230501");
  CopyText(able[last], "20230601");
  CopyText(SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[2]], "N/A");
  EXPECT_TRUE(CheckSeaScoutCompletion(last, able, 3));
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(RankDatesTest, SeaScoutCompletion) {
  SeaScout.Reset();
  char(*able)[9] = &SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutFirstReq[3]];
  const int last = AdvancementDefinitions().SeaScoutLastReq[3] - AdvancementDefinitions().SeaScoutFirstReq[3];
  CopyText(able[last], "20230601");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckSeaScoutCompletion(last, able, 3));
  // Ordinary now has a date, but a month after Able's 06/01/23, so the refusal changes from "not
  // completed" to "earlier than".
  CopyText(SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[2]], "20230701");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckSeaScoutCompletion(last, able, 3));
  CopyText(SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[2]], "20230101");
  CopyText(SeaScout.RequirementDate[AdvancementDefinitions().SeaScoutLastReq[4]], "20230501");
  // The other requirements of the run are still empty, so one call meets three conditions in turn:
  // Quartermaster of 05/01/23, the incomplete run and this late date.
  CopyText(able[2], "20230801");
  QueueMessageBoxAnswer(IDOK);   // the later Quartermaster warns
  QueueMessageBoxAnswer(IDYES);  // incomplete: credit anyway
  QueueMessageBoxAnswer(IDYES);  // a requirement after the completion
  EXPECT_TRUE(CheckSeaScoutCompletion(last, able, 3));
  // Agreeing fills only the empty entries; the one dated after the completion keeps its date.
  EXPECT_STREQ(able[0], "Complete");
  EXPECT_STREQ(able[2], "20230801");
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: Completion date invalid. Scout has not completed Ordinary.",
                                      "Info: Completion date cannot be earlier than Ordinary date.",
                                      "Info: Completion date should not be later than Quartermaster date (05/01/23).",
                                      "Advancement: Some reqt(s) are incomplete. Credit anyway?",
                                      "Sea Scout: Completion date earlier than other requirement date(s). Credit anyway?"}));
}

}  // namespace
