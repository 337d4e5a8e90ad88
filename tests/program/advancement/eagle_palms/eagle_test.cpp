// The Eagle dialog driven headlessly (today 1 June 2026): its rows and
// countdowns, the R/P pairs, Add once the rank is complete, the Board of
// Review reaching the record only through OK, and the Eagle Honor Roll.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/msgbox.h"
#include "program/advancement/eagle_dlg.h"
#include "tests/program/advancement/eagle_palms/eagle_palms_fixture.h"

namespace {

using namespace eagle_ids;
using EAGLE_BOXES = std::vector<std::pair<std::string, std::string>>;
const char* const kEagleLabels[] = {"Participation", "Scout Spirit", "Pos'n of Responsibility", "Eagle Project",
                                    "Scoutmaster Conference", "Board of Review"};
const char kHonorRollQuestion[] = "Add scout to  Eagle Honor Roll?";

class EagleTest : public EaglePalmsTest {
 protected:
  // A Life scout whose Eagle waits only for its Board of Review.
  void ReadyForEagle() {
    RanksThrough(LIFE_SLOT, "20250101");
    PutRun(0, 21, 1, "20250601");
    for (int k = 0; k < 5; ++k) SetEntry(EAGLE_SLOT, k, "20250901");
  }
};

// Labels and template rows; while Eagle is next the Participation line
// counts the days to six months after Life.
TEST_F(EagleTest, RowsAndTheParticipationCountdown) {
  RanksThrough(LIFE_SLOT, "20260301");
  Load();
  EXPECT_EQ(RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) {
              EXPECT_EQ(user.Caption(), "Eagle - Able,   Andy");
              for (int k = 0; k < 6; ++k)
                if (k != 0) {
                  EXPECT_EQ(user.Text(LABEL[k]), kEagleLabels[k]);
                }
              EXPECT_TRUE(user.IsVisible(PARTICIPATION_COUNT));
              EXPECT_FALSE(user.IsVisible(LABEL[0]));
              EXPECT_EQ(user.Text(PARTICIPATION_COUNT), "Participation\n(92 more days)");
              EXPECT_EQ(user.ToolTip(RP_HEADING), "R - Reported to Council\r\nP - Presented to Scout");
              EXPECT_EQ(user.ToolTip(LINE_PRESENTED[0]), user.ToolTip(RP_HEADING));
              EXPECT_EQ(user.ToolTip(BADGE_RP_HEADING), user.ToolTip(RP_HEADING));
              user.Type(DATE[0], "C");
              EXPECT_EQ(user.Text(DATE[0]), "Complete");
              user.Focus(DATE[1]);
              EXPECT_FALSE(user.IsVisible(PARTICIPATION_COUNT));
              EXPECT_EQ(user.Text(LABEL[0]), kEagleLabels[0]);
              QueueMessageBoxAnswer(IDNO);
              user.Click(PREVIOUS);
            }),
            CRankDlg::kPrevious);
  EXPECT_EQ(Record(), before_);
}

// The rule note takes the 1994 remark only for a scout whose Eagle would
// have come before the rules changed.
TEST_F(EagleTest, TheRuleNoteMentionsTheOldRulesOnlyForAnEarlyEagle) {
  struct CASE {
    const char* life;
    bool remark;
  };
  for (const CASE& c : {CASE{"19930101", true}, CASE{"20260101", false}}) {
    SCOPED_TRACE(c.life);
    for (int s = 1; s <= LIFE_SLOT; ++s) SetRank(Able(), s, c.life);
    Able().advancement.Int(16, 0).Int(20, 0).Int(24, 0);
    Load();
    RankDialogTest::Run<CEagleDlg>([&](CHeadlessUser& user) {
      const CString note = user.Text(NOTE);
      EXPECT_EQ(note.Find("NOTE: "), 0);
      EXPECT_EQ(note.Find("\nif all requirements completed prior to 09/01/94") > 0, c.remark) << note.GetString();
      user.Click(IDCANCEL);
    });
  }
}

// P ticks R and clearing R clears P, on the rank and on a badge line;
// without a Board of Review the rank's marks are stored as 0.
TEST_F(EagleTest, ThePairsAndTheRankMarksWithoutABoardOfReview) {
  RanksThrough(LIFE_SLOT, "20250101");
  PutRun(0, 13, 1, "20250601");
  Load();
  RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(EARNED).size(), 2u);
    EXPECT_FALSE(user.IsVisible(LINE_REPORTED[2]));
    user.Click(PRESENTED);
    EXPECT_EQ(user.Checked(REPORTED), 1);
    user.Click(LINE_PRESENTED[1]);
    EXPECT_EQ(user.Checked(LINE_REPORTED[1]), 1);
    user.Click(LINE_PRESENTED[0]);
    user.Click(LINE_REPORTED[0]);
    EXPECT_EQ(user.Checked(LINE_PRESENTED[0]), 0);
    user.Click(IDOK);
  });
  const std::string after = Record();
  EXPECT_EQ(IntIn(after, rank_layout::kRankReported + 4 * EAGLE_SLOT), 0);
  EXPECT_EQ(IntIn(after, rank_layout::kRankPresented + 4 * EAGLE_SLOT), 0);
  EXPECT_EQ(IntIn(after, Flags(12)), 0);
  EXPECT_EQ(IntIn(after, Flags(13)), 1);
  EXPECT_EQ(IntIn(after, Flags(13) + 4), 1);
}

// Leaving a date field places the badges at once, but a new Board of
// Review stays in its field until OK; with it and ten badges Add is off.
TEST_F(EagleTest, TheBoardOfReviewWaitsForOkAndThenAddIsOff) {
  ReadyForEagle();
  Load();
  RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(EARNED).size(), 10u);
    EXPECT_TRUE(user.IsEnabled(ADD));
    user.Type(DATE[5], "10/1/25");
    user.Type(DATE[1], "8/1/25");
    user.Focus(DATE[0]);
    EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankFirstReq[EAGLE_SLOT] + 1], "20250801");
    EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT]], "");
    EXPECT_FALSE(user.IsEnabled(ADD));
    user.Type(DATE[5], "");
    user.Focus(DATE[0]);
    EXPECT_TRUE(user.IsEnabled(ADD));
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Record(), before_);
}

// Reaching Eagle from Life offers the honor roll once, restarts the service
// counted toward the next rank and marks the rank reported.
TEST_F(EagleTest, TheHonorRollIsOfferedOnceAndAFullRollDoesNotStopTheSave) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    RecordedMessageBoxes().clear();
    EagleHonorRoll.Reset();
    if (full) EagleHonorRoll.Count = EAGLE_ENTRIES;
    ReadyForEagle();
    ActivityTotals.ServiceTowardRank[Slot()] = 35;
    CopyText(ActivityTotals.ServiceDate[Slot()], "20250301");
    Load();
    QueueMessageBoxAnswer(IDYES);
    if (full) QueueMessageBoxAnswer(IDOK);
    RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) {
      user.Type(DATE[5], "10/1/25");
      user.Click(REPORTED);
      user.Click(IDOK);
    });
    EAGLE_BOXES expected = {{kHonorRollQuestion, "Info"}};
    if (full) expected.emplace_back("Eagle Honor Roll file is full. Cannot add new member.", "Info");
    EXPECT_EQ(MessageBoxPairs(), expected);
    const std::string after = Record();
    EXPECT_EQ(TextIn(after, RankEntry(EAGLE_SLOT, 5)), "20251001");
    EXPECT_EQ(IntIn(after, rank_layout::kRankReported + 4 * EAGLE_SLOT), 1);
    EXPECT_EQ(ScoutIndex.Rank[Slot()], EAGLE_SLOT);
    EXPECT_EQ(ActivityTotals.ServiceTowardRank[Slot()], 0);
    EXPECT_STREQ(ActivityTotals.ServiceDate[Slot()], "");
    // The file holds the first round's entry; a full roll is not written.
    EagleHonorRoll.Reset();
    ASSERT_TRUE(EagleHonorRoll.Read());
    EXPECT_EQ(EagleHonorRoll.Count, 1);
    EXPECT_STREQ(EagleHonorRoll.LastName[0], "Able");
    EXPECT_STREQ(EagleHonorRoll.Date[0], "20251001");
  }
  // Opened again as an Eagle: a change is saved without the offer.
  RecordedMessageBoxes().clear();
  ASSERT_TRUE(Advancement.Read(Slot()));
  RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) {
    user.Click(PRESENTED);
    user.Click(IDOK);
  });
  EXPECT_TRUE(MessageBoxPairs().empty());
  EXPECT_EQ(IntIn(Record(), rank_layout::kRankPresented + 4 * EAGLE_SLOT), 1);
}

TEST_F(EagleTest, PalmsEndsWithItsCode) {
  RanksThrough(LIFE_SLOT, "20250101");
  Load();
  EXPECT_EQ(RankDialogTest::Run<CEagleDlg>([](CHeadlessUser& user) { user.Click(NEXT); }), CRankDlg::kNext);
}

}  // namespace
