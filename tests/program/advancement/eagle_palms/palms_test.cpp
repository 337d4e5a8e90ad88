// The palms dialog driven headlessly (today 1 June 2026): the grid, the palm
// it opens on, the note, leaving an edited palm only when it is valid, and
// badge changes undone by Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/advancement/palms_dlg.h"
#include "tests/program/advancement/eagle_palms/eagle_palms_fixture.h"

namespace {

using namespace eagle_ids;
constexpr int kPalmDate[] = {1457, 1458, 1469, 1478, 1479};
constexpr int kPalmBoardOfReview = 1479;
constexpr int kGoldPalm = 2166, kNoPalm = 2181;

class PalmsTest : public EaglePalmsTest {
 protected:
  static int RunPalms(DialogScript script) {
    ExpectDialog(CPalmsDlg::IDD, std::move(script));
    CPalmsDlg dlg(nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  // An Eagle since 1 January 2025 with his 21 badges; palm 1's badges follow
  // from position 21.
  void Eagle() {
    RanksThrough(EAGLE_SLOT, "20250101");
    PutRun(0, 21, 1, "20241201");
  }
  // The completion date of the badge wherever the placement put it.
  static std::string DateOf(const std::string& record, int badge) {
    for (size_t p = 0; p < 136; ++p)
      if (IntIn(record, rank_layout::kBadgeNumber + 4 * p) == badge) return TextIn(record, rank_layout::kBadgeDate + 9 * p);
    return "";
  }
  // The first try to show the Gold Palm is refused and empties the Bronze
  // Palm's Board of Review; the second shows it; OK ends.
  static void LeaveBronzeAfterARefusal(CHeadlessUser& user) {
    QueueMessageBoxAnswer(IDOK);
    user.Click(kGoldPalm);
    EXPECT_EQ(user.Text(PALM_NAME), "Bronze Palm");
    EXPECT_EQ(user.Text(kPalmBoardOfReview), "");
    user.Click(kGoldPalm);
    EXPECT_EQ(user.Text(PALM_NAME), "Gold Palm");
    user.Click(IDOK);
  }
  static int PalmEntry(int palm, int k) { return AdvancementDefinitions().RankFirstReq[EAGLE_SLOT + palm] + k; }
};

// Each grid button shows its palm: the palm's name over the palm's own dates.
TEST_F(PalmsTest, EachButtonShowsItsPalm) {
  struct BUTTON {
    int id;
    int palm;
    const char* name;
  };
  const BUTTON grid[] = {
      {2165, 1, "Bronze Palm"}, {2166, 2, "Gold Palm"},   {2177, 3, "Silver Palm"}, {2182, 4, "2nd Bronze"},
      {2183, 5, "2nd Gold"},    {2184, 6, "2nd Silver"},  {2185, 7, "3rd Bronze"},  {2186, 8, "3rd Gold"},
      {2187, 9, "3rd Silver"},  {2188, 10, "4th Bronze"}, {2167, 11, "4th Gold"},   {2168, 12, "4th Silver"},
      {2169, 13, "5th Bronze"}, {2170, 14, "5th Gold"},   {2171, 15, "5th Silver"}, {2172, 16, "6th Bronze"},
      {2173, 17, "6th Gold"},   {2174, 18, "6th Silver"}, {2175, 19, "7th Bronze"}, {2176, 20, "7th Gold"},
      {2178, 21, "7th Silver"}, {2179, 22, "8th Bronze"}, {2180, 23, "8th Gold"},   {2181, 0, ""}};
  Eagle();
  for (const BUTTON& b : grid) {
    EXPECT_EQ(CPalmsDlg::PalmOfButton(b.id), b.palm) << b.id;
    if (b.palm) {
      CString date;
      date.Format("202601%02d", b.palm);
      Able().advancement.Text(Entry(PalmEntry(b.palm, 0)), date);
    }
  }
  Load();
  RunPalms([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Palms - Able,   Andy");
    EXPECT_FALSE(user.IsEnabled(kNoPalm));
    for (const BUTTON& b : grid) {
      if (!b.palm) continue;
      user.Click(b.id);
      EXPECT_EQ(user.Text(PALM_NAME), b.name);
      CString shown;
      shown.Format("01/%02d/26", b.palm);
      EXPECT_EQ(user.Text(kPalmDate[0]), shown);
      EXPECT_EQ(CurrentRankSlot, EAGLE_SLOT + b.palm);
    }
    user.Click(IDOK);
  });
  EXPECT_EQ(Record(), before_);
}

// The first palm without a Board of Review is shown, with the badges it
// still needs; all 23 complete open on the last.
TEST_F(PalmsTest, ItOpensOnTheFirstPalmStillOpen) {
  struct CASE {
    int completed;  // palms with their Board of Review
    int badges;     // in the palm shown
    int shown;
    const char* name;
    const char* note;
  };
  const CASE cases[] = {{0, 0, 1, "Bronze Palm", "NOTE:  5 MBs remaining"},
                        {0, 4, 1, "Bronze Palm", "NOTE:  1 MB remaining"},
                        {2, 0, 3, "Silver Palm", "NOTE:  5 MBs remaining"},
                        {23, 5, 23, "8th Gold", "NOTE:  0 MBs remaining"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    Able().advancement = RecordImage(hub_layout::kAdvancementBytes);
    Eagle();
    int next = 21;
    for (int palm = 1; palm <= c.completed; ++palm) {
      SetRank(Able(), EAGLE_SLOT + palm, "20260101");
      PutRun(next, 5, next + 1, "20251201");
      next += 5;
    }
    if (c.completed < 23) PutRun(next, c.badges, next + 1, "20251201");
    Load();
    CurrentRankSlot = LIFE_SLOT;  // left by the rank dialog opened last
    RunPalms([&](CHeadlessUser& user) {
      EXPECT_EQ(CurrentRankSlot, EAGLE_SLOT + c.shown);
      EXPECT_EQ(user.Text(PALM_NAME), c.name);
      EXPECT_EQ(user.Text(NOTE), c.note);
      EXPECT_EQ(user.Items(EARNED).size(), static_cast<size_t>(c.badges));
      EXPECT_EQ(user.IsEnabled(REMOVE), c.badges > 0);
      user.Click(IDCANCEL);
    });
  }
}

// The dates that follow from the unit's data are those of the palm about to
// be shown, whatever rank dialog was opened last: three months after Eagle
// the Bronze Palm's participation is met.
TEST_F(PalmsTest, TheDerivedDatesAreThoseOfThePalmShown) {
  Eagle();
  Load();
  CurrentRankSlot = LIFE_SLOT;
  RunPalms([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kPalmDate[0]), "04/01/25");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(TextIn(Record(), Entry(PalmEntry(1, 0))), "20250401");
}

// An edited palm is checked before another is shown: a refused Board of
// Review is emptied and keeps the palm; then the palm may be left.
TEST_F(PalmsTest, AnInvalidBoardOfReviewKeepsThePalmShown) {
  Eagle();
  for (int k = 0; k < 4; ++k) Able().advancement.Text(Entry(PalmEntry(1, k)), "20250501");
  Load();
  RunPalms([](CHeadlessUser& user) {
    user.Type(kPalmBoardOfReview, "5/15/26");
    LeaveBronzeAfterARefusal(user);
  });
  EXPECT_GE(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(TextIn(Record(), Entry(PalmEntry(1, 4))), "");
}

// A badge change stores the palm at once; a new Board of Review that went
// in with it is still checked before the palm is left.
TEST_F(PalmsTest, ABoardOfReviewStoredWithABadgeIsStillChecked) {
  Eagle();
  // The Board of Review comes before the other requirements.
  for (int k = 0; k < 4; ++k) Able().advancement.Text(Entry(PalmEntry(1, k)), "20251215");
  PutRun(21, 4, 30, "20251101");
  Load();
  RunPalms([](CHeadlessUser& user) {
    user.Type(kPalmBoardOfReview, "12/1/25");
    user.Choose(BADGE_LIST, AdvancementDefinitions().BadgeName[50]);
    AnswerDate("11/2/25");
    QueueMessageBoxAnswer(IDOK);  // the placement's notice
    user.Click(ADD);
    EXPECT_EQ(user.Text(kPalmBoardOfReview), "12/01/25");
    LeaveBronzeAfterARefusal(user);
  });
  const std::string after = Record();
  EXPECT_EQ(TextIn(after, Entry(PalmEntry(1, 4))), "");
  EXPECT_NE(DateOf(after, 50), "");
}

// Badges change the record at once; Cancel without saving reads it back,
// and the neighbour buttons end with their codes.
TEST_F(PalmsTest, CancelUndoesABadgeAndTheButtonsEndWithTheirCodes) {
  Eagle();
  PutRun(21, 2, 30, "20260101");
  const size_t flags = Flags(30);
  Able().advancement.Int(flags, 1).Int(flags + 4, 1);
  Load();
  EXPECT_EQ(RunPalms([](CHeadlessUser& user) {
              EXPECT_EQ(user.Checked(LINE_PRESENTED[0]), 1);
              user.Choose(BADGE_LIST, AdvancementDefinitions().BadgeName[50]);
              AnswerDate("1/2/26");
              user.Click(ADD);
              EXPECT_EQ(user.Items(EARNED).size(), 3u);
              user.ChooseIndex(EARNED, 0);
              user.Click(REMOVE);
              EXPECT_EQ(user.Items(EARNED).size(), 2u);
              EXPECT_EQ(user.Checked(LINE_PRESENTED[0]), 0);
              QueueMessageBoxAnswer(IDNO);
              user.Click(PREVIOUS);
            }),
            CPalmsDlg::kEagle);
  EXPECT_EQ(MessageBoxPairs().back().first, "Save changes?");
  EXPECT_EQ(Record(), before_);
  EXPECT_EQ(RunPalms([](CHeadlessUser& user) { user.Click(NEXT); }), CPalmsDlg::kCompletedBadges);
}

// The palm's and the lines' pairs: P ticks R; without a Board of Review the
// palm's marks are stored as 0, the badges' as ticked.
TEST_F(PalmsTest, ThePairsOfThePalmAndItsBadges) {
  Eagle();
  PutRun(21, 2, 30, "20260101");
  Load();
  RunPalms([](CHeadlessUser& user) {
    user.Click(PRESENTED);
    EXPECT_EQ(user.Checked(REPORTED), 1);
    user.Click(LINE_PRESENTED[1]);
    EXPECT_EQ(user.Checked(LINE_REPORTED[1]), 1);
    EXPECT_FALSE(user.IsVisible(LINE_REPORTED[2]));
    user.Click(IDOK);
  });
  const std::string after = Record();
  EXPECT_EQ(IntIn(after, rank_layout::kRankReported + 4 * (EAGLE_SLOT + 1)), 0);
  EXPECT_EQ(IntIn(after, rank_layout::kRankPresented + 4 * (EAGLE_SLOT + 1)), 0);
  EXPECT_EQ(IntIn(after, Flags(31)), 1);
  EXPECT_EQ(IntIn(after, Flags(31) + 4), 1);
  EXPECT_EQ(IntIn(after, Flags(30)), 0);
}

}  // namespace
