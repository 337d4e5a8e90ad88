// Star and Life driven headlessly with the clock on 1 June 2026: their rows,
// the merit badge positions, the time still missing, the earlier rules at
// OK and the Bugler service split when Life is reached.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "program/records/preferences.h"
#include "program/advancement/life_dlg.h"
#include "program/advancement/star_dlg.h"
#include "tests/program/advancement/rank_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace rank_ids;
// Control of the date dialog that the scripts type a date into and read the proposed date from.
constexpr int kDateField = 1002;
// Offset in the advancement record of three consecutive 4-byte ints, one rule choice each for
// Star, Life and Eagle; SetUp writes them at 16, 20 and 24.
constexpr size_t kStarRules = 16;
using BOXES = std::vector<std::pair<std::string, std::string>>;

// Badge numbers as the advancement record stores them. A number goes into a badge position and
// also indexes the status entries; 0 stands for an empty position.
constexpr int kCamping = 1, kCitCommunity = 2, kCitNation = 3, kCitWorld = 4, kCommunications = 5,
              kEnvironment = 7, kFirstAid = 8, kSafety = 12, kSports = 13;
// Row captions in row order: index k goes with LABEL + k, DATE + k and entry k of SetEntry, so row
// 5 is the Board of Review for both ranks.
const char* const kLabels[] = {"Participation", "Scout Spirit", "Service Project", "Pos'n of Responsibility",
                               "Scoutmaster Conference", "Board of Review"};

// Tests here write the record images first, then call Load, then run a dialog with a script.
// Answers and nested dialogs are queued ahead of the click that needs them.
class StarLifeTest : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    Preferences.PromptForCounselor = 0;
    // Star, Life and Eagle under the rules in force since 1999.
    Able().advancement.Int(kStarRules, 2).Int(kStarRules + 4, 2).Int(kStarRules + 8, 2);
  }
  // Positions from the rank's first one.
  void PutBadges(int slot, const std::vector<std::pair<int, const char*>>& badges) {
    // Badge positions run through the ranks in one array, so the rank's first position is the base
    // for everything written here.
    size_t p = static_cast<size_t>(AdvancementDefinitions().RankFirstSlot[slot]);
    for (const auto& [badge, date] : badges) {
      // Number and date are parallel arrays: 4 bytes per number, 9 per date (eight digits and the
      // terminator). Position 2, for example, lies 8 bytes into the numbers and 18 into the dates.
      Able().advancement.Int(rank_layout::kBadgeNumber + 4 * p, badge).Text(rank_layout::kBadgeDate + 9 * p, date);
      ++p;
    }
  }
  // Gives each rank from slot 1 up to and including the given one the same date. 3 leaves First
  // Class open, 4 makes Star the next rank, 5 completes Star.
  void CompleteThrough(int slot, const char* date) {
    for (int s = 1; s <= slot; ++s) SetRank(Able(), s, date);
  }
  // Six Star badges, four of them Eagle-required.
  void FullStar(const char* date) {
    // The order matters to the tests that pick a row: Safety is index 4 and Sports index 5.
    PutBadges(STAR_SLOT, {{kCamping, date}, {kCitCommunity, date}, {kCitNation, date}, {kCitWorld, date},
                          {kSafety, date}, {kSports, date}});
  }
  // Must be called before the click that opens the date dialog. The script keeps the pointer, not
  // a copy of the text, so pass a literal or something that outlives the dialog.
  static void AnswerDate(const char* typed) {
    ExpectDialog(CGetDate::IDD, [typed](CHeadlessUser& user) {
      user.Type(kDateField, typed);
      user.Click(IDOK);
    });
  }
};

// Rows against the template and the record: labels, entries, the letters
// "CX" and a completion date without letters; the earned list in position
// order with each badge's own R and P.
TEST_F(StarLifeTest, RowsAndBadgePositionsComeFromTheRecord) {
  CompleteThrough(4, "20251001");
  for (int k = 0; k < 5; ++k) SetEntry(STAR_SLOT, k, "Complete");
  SetEntry(LIFE_SLOT, 1, "20260105");
  PutBadges(STAR_SLOT, {{kCamping, "20250105"}, {kSafety, "20250210"}});
  // Status is looked up by badge number, not by position. Both ints of Safety are set and
  // Camping's stay 0, so row 0 must show unchecked boxes and row 1 checked ones.
  Able().advancement.Int(rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * kSafety, 1)
      .Int(rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * kSafety + 4, 1);
  Load();
  // Answers the save question at Cancel, since the script below changes date rows.
  QueueMessageBoxAnswer(IDNO);
  Run<CStarDlg>([](CHeadlessUser& user) {
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(user.Text(LABEL + k), kLabels[k]);
      EXPECT_EQ(user.Text(DATE + k), k < 5 ? "Complete" : "");
    }
    EXPECT_EQ(user.Items(EARNED), (std::vector<CString>{"Camping*\t01/05/25", "Safety\t02/10/25"}));
    EXPECT_EQ(user.Checked(BADGE_REPORTED), 0);
    EXPECT_EQ(user.Checked(BADGE_REPORTED + 1), 1);
    EXPECT_EQ(user.Checked(BADGE_PRESENTED + 1), 1);
    EXPECT_TRUE(user.IsVisible(BADGE_REPORTED + 1));
    // Two badges fill rows 0 and 1, so the boxes of the third row have nothing to show.
    EXPECT_FALSE(user.IsVisible(BADGE_REPORTED + 2));
    EXPECT_EQ(user.ToolTip(BADGE_REPORTED), "R - Reported to Council\r\nP - Presented to Scout");
    EXPECT_EQ(user.ToolTip(BADGE_RP_HEADING), user.ToolTip(BADGE_REPORTED));
    // Find returning 0 means the message begins with the text, not just contains it.
    EXPECT_EQ(user.Text(BADGE_MESSAGE).Find("NOTE: "), 0);
    // A single letter expands to a word where the row accepts it: X becomes Transfer here, while O
    // is not taken in row 1 and C is not taken for the Board of Review.
    user.Type(DATE, "X");
    EXPECT_EQ(user.Text(DATE), "Transfer");
    user.Type(DATE + 1, "O");
    EXPECT_NE(user.Text(DATE + 1), "OldRules");
    user.Type(DATE + 5, "C");
    EXPECT_NE(user.Text(DATE + 5), "Complete");
    user.Click(IDCANCEL);
  });
  Run<CLifeDlg>([](CHeadlessUser& user) {
    for (int k = 0; k < 6; ++k) EXPECT_EQ(user.Text(LABEL + k), kLabels[k]);
    EXPECT_EQ(user.Text(DATE + 1), "01/05/26");
    EXPECT_TRUE(user.Items(EARNED).empty());
    EXPECT_FALSE(user.IsEnabled(REMOVE));
    user.Click(IDCANCEL);
  });
}

// The hidden "&Categories" button answers Alt+C.
TEST_F(StarLifeTest, AltCShowsTheRankCategories) {
  CompleteThrough(4, "20251001");
  Load();
  QueueMessageBoxAnswer(IDOK);
  Run<CLifeDlg>([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(CATEGORIES));
    // Alt has to be down while C is pressed and released afterwards, or the following click would
    // run with the key still held.
    user.HoldKey(VK_MENU, true);
    user.PressKey('C');
    user.HoldKey(VK_MENU, false);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Current Rank Categories");
}

// The countdowns while Star is the scout's next rank.
TEST_F(StarLifeTest, TheMissingTimeCountsDownInDaysAndHours) {
  struct CASE {
    const char* firstClass;
    int service;  // tenths of an hour
    // An empty text means nothing is missing: the progress line must be hidden and, for
    // participation, the plain label shown in its place.
    const char* participation;
    const char* serviceLine;
  };
  // The expected values follow from four months since First Class and six hours of service. 1
  // March plus four months is 1 July, 30 days after 1 June; 35 tenths are 3.5 hours, leaving 2.5.
  // 1 February and 60 tenths meet both exactly, so the boundary itself counts as done.
  const CASE cases[] = {
      {"20260301", 35, "Participation\n(30 more days)", "Service Project\n(2.5 more hours)"},
      {"20260202", 50, "Participation\n(1 more day)", "Service Project\n(1.0 more hour)"},
      {"20260201", 60, "", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.firstClass);
    CompleteThrough(4, c.firstClass);
    ActivityTotals.ServiceTowardRank[Slot()] = c.service;
    Load();
    Run<CStarDlg>([&](CHeadlessUser& user) {
      EXPECT_EQ(user.IsVisible(PROGRESS), *c.participation != 0);
      EXPECT_EQ(user.IsVisible(LABEL), *c.participation == 0);
      if (*c.participation) {
        EXPECT_EQ(user.Text(PROGRESS), c.participation);
      }
      EXPECT_EQ(user.IsVisible(PROGRESS + 2), *c.serviceLine != 0);
      if (*c.serviceLine) {
        EXPECT_EQ(user.Text(PROGRESS + 2), c.serviceLine);
      }
      user.Click(IDOK);
    });
  }
}

TEST_F(StarLifeTest, ARankThatIsNotNextShowsThePlainLabels) {
  // First Class is still open, so Star is not the next rank. The same date in slot 4 would give
  // the 30-day countdown of the test above.
  CompleteThrough(3, "20260301");
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    for (int k : {0, 2, 3}) {
      EXPECT_FALSE(user.IsVisible(PROGRESS + k));
      EXPECT_TRUE(user.IsVisible(LABEL + k));
    }
    user.Click(IDOK);
  });
}

// With Star full the next badge lands in Life at once; Cancel without saving
// leaves the file and the record in memory as they were.
TEST_F(StarLifeTest, ABadgeBeyondStarLandsInLifeAndCancelUndoesIt) {
  CompleteThrough(4, "20251001");
  FullStar("20251101");
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    // All six positions are taken but the Board of Review is empty, so adding stays possible.
    EXPECT_TRUE(user.IsEnabled(ADD));
    user.Choose(BADGE_LIST, "Communications*");
    AnswerDate("5/1/26");
    QueueMessageBoxAnswer(IDOK);  // where the badge went
    user.Click(ADD);
    // The Star list keeps its six rows; the new badge is reported by the message box instead.
    EXPECT_EQ(user.Items(EARNED).size(), 6u);
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs(),
            (BOXES{{"Communications* has been moved to Life.", "Info"}, {"Save changes?", "Data Changed"}}));
  EXPECT_EQ(Record(), before_);
  // Checks the copy in memory as well: the first Life position, where the added badge would have
  // gone, is empty again.
  EXPECT_EQ(Advancement.BadgeNumber[AdvancementDefinitions().RankFirstSlot[LIFE_SLOT]], 0);
}

TEST_F(StarLifeTest, AddNeedsABadgeAndStopsOnceTheRankIsComplete) {
  CompleteThrough(5, "20251001");
  FullStar("20250901");
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(ADD));
    EXPECT_TRUE(user.IsEnabled(REMOVE));
    // Emptying the Board of Review reopens the rank. Focus then moves to another row before the
    // button is checked, so the edited row has been left by then.
    user.Type(DATE + 5, "");
    user.Focus(DATE);
    EXPECT_TRUE(user.IsEnabled(ADD));
    QueueMessageBoxAnswer(IDOK);
    user.Click(ADD);
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  // The save question at Cancel comes later, so the refusal is the first box recorded.
  EXPECT_EQ(MessageBoxLines().front(), "Info: No badge selected.");
  EXPECT_EQ(Record(), before_);
}

// Removing from a completed rank demotes the scout after the question; the
// position taken out is the one the row shows.
TEST_F(StarLifeTest, RemoveAsksBeforeDemotingAndTakesTheRowsBadge) {
  CompleteThrough(5, "20251001");
  FullStar("20250901");
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    // Index 4 is Safety. The first round answers No and must leave both the list and the Board of
    // Review date alone; the second answers Yes.
    user.ChooseIndex(EARNED, 4);
    QueueMessageBoxAnswer(IDNO);
    user.Click(REMOVE);
    EXPECT_EQ(user.Items(EARNED).size(), 6u);
    EXPECT_EQ(user.Text(DATE + 5), "10/01/25");
    user.ChooseIndex(EARNED, 4);
    QueueMessageBoxAnswer(IDYES);
    user.Click(REMOVE);
    EXPECT_EQ(user.Items(EARNED).size(), 5u);
    EXPECT_EQ(user.Text(DATE + 5), "");
    EXPECT_EQ(user.Selection(EARNED), "Camping*\t09/01/25");
    user.Click(IDOK);
  });
  const std::string after = Record();
  std::vector<int> star;
  // Star's positions are the first six of the array, so p needs no base here.
  for (size_t p = 0; p < 6; ++p) star.push_back(IntIn(after, rank_layout::kBadgeNumber + 4 * p));
  // Sports moved up from position 5 to 4 and the last position became 0: removal closes the hole
  // when placement is not manual.
  EXPECT_EQ(star, (std::vector<int>{kCamping, kCitCommunity, kCitNation, kCitWorld, kSports, 0}));
  EXPECT_EQ(TextIn(after, RankEntry(STAR_SLOT, 5)), "");
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 4);
}

// With manual placement a rank may hold a gap: the rows address the badges
// by the positions they carry.
TEST_F(StarLifeTest, RowsFollowTheirPositionsAcrossAGap) {
  CompleteThrough(4, "20251001");
  Able().advancement.Int(hub_layout::kManualPlacement, 1);
  // Safety sits at position 2 but shows in row 1. Code that took the row for the position would
  // hit the empty position 1.
  PutBadges(STAR_SLOT, {{kCamping, "20251101"}, {0, ""}, {kSafety, "20251102"}});
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(EARNED), (std::vector<CString>{"Camping*\t11/01/25", "Safety\t11/02/25"}));
    user.Click(BADGE_PRESENTED + 1);
    // Marking a badge as presented also marks it as reported, hence both status ints are 1 below.
    EXPECT_EQ(user.Checked(BADGE_REPORTED + 1), 1);
    user.Click(IDOK);
  });
  std::string after = Record();
  const size_t safety = rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * kSafety;
  const size_t camping = rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * kCamping;
  EXPECT_EQ(IntIn(after, safety), 1);
  EXPECT_EQ(IntIn(after, safety + 4), 1);
  EXPECT_EQ(IntIn(after, camping), 0);

  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    user.ChooseIndex(EARNED, 1);
    user.Click(REMOVE);
    EXPECT_EQ(user.Items(EARNED), (std::vector<CString>{"Camping*\t11/01/25"}));
    user.Click(IDOK);
  });
  after = Record();
  EXPECT_EQ(IntIn(after, rank_layout::kBadgeNumber), kCamping);
  // Offset 8 is position 2, Safety's own. Its status is cleared together with the position, while
  // Camping at position 0 stays.
  EXPECT_EQ(IntIn(after, rank_layout::kBadgeNumber + 8), 0);
  EXPECT_EQ(IntIn(after, safety), 0);
}

// A later date for a badge of a completed rank unsettles its Board of
// Review: erasing it is offered, and Cancel there discards the change.
TEST_F(StarLifeTest, ReDatingABadgeOfACompletedRankAsksBeforeErasingTheBoardOfReview) {
  CompleteThrough(5, "20251201");
  FullStar("20251101");
  Load();
  Run<CStarDlg>([](CHeadlessUser& user) {
    // Cancel runs first and has to restore the old date, which the second round confirms when the
    // date dialog proposes 11/01/25 again.
    for (int answer : {IDCANCEL, IDOK}) {
      ExpectDialog(CGetDate::IDD, [](CHeadlessUser& date) {
        EXPECT_EQ(date.Text(kDateField), "11/01/25");
        // 1 May 2026 is later than the Board of Review of 1 December 2025, which is what raises
        // the question.
        date.Type(kDateField, "5/1/26");
        date.Click(IDOK);
      });
      QueueMessageBoxAnswer(answer);
      user.DoubleClickItem(EARNED, 5);
      const bool kept = answer == IDCANCEL;
      EXPECT_EQ(user.Text(DATE + 5), kept ? "12/01/25" : "");
      EXPECT_EQ(user.Items(EARNED)[5], kept ? "Sports\t11/01/25" : "Sports\t05/01/26");
    }
    user.Click(IDOK);
  });
  const BOXES boxes = MessageBoxPairs();
  // One box per round: the final OK must not ask again.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].second, "Caution");
  EXPECT_NE(boxes[0].first.find("Click CANCEL to discard all of your changes to this scout's rank."), std::string::npos);
  const std::string after = Record();
  EXPECT_EQ(TextIn(after, RankEntry(STAR_SLOT, 5)), "");
  EXPECT_EQ(TextIn(after, rank_layout::kBadgeDate + 9 * 5), "20260501");
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 4);
}

// OK with a Board of Review before the 1999 rules: the first pass asks to
// apply the earlier rules, the second refuses with the rank's own text.
TEST_F(StarLifeTest, EarlierRulesGetTwoPassesAtOk) {
  CompleteThrough(4, "19980101");
  for (int k = 0; k < 5; ++k) SetEntry(STAR_SLOT, k, "19980601");
  // The other entries are from June 1998, but the badges are dated 1 June 1999, after the 04/01/99
  // limit. That makes the earlier rules impossible to apply although the Board of Review typed
  // below, 1 December 1998, lies before it.
  FullStar("19990601");
  Load();
  // Yes goes to the first box, the offer of the earlier rules; the OK queued in the script goes to
  // the refusal after it.
  QueueMessageBoxAnswer(IDYES);
  Run<CStarDlg>([](CHeadlessUser& user) {
    user.Type(DATE + 5, "12/1/98");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    // The refusal keeps the dialog open and empties the Board of Review, so the script still has
    // to leave through Cancel.
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(DATE + 5), "");
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  const BOXES boxes = MessageBoxPairs();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].second, "Advancement Error");
  EXPECT_EQ(boxes[1], (std::pair<std::string, std::string>{
                          "Unable to apply earlier advancement rules.  Not all requirements were completed prior to "
                          "04/01/99.",
                          "Info"}));
  EXPECT_EQ(Record(), before_);
}

// Reaching Life ends credited Bugler service at the Board of Review.
TEST_F(StarLifeTest, LifeSplitsBuglerServiceAtItsBoardOfReview) {
  CompleteThrough(5, "20250601");
  PutBadges(STAR_SLOT, {{kCamping, "20250101"}, {kCitCommunity, "20250101"}, {kCitNation, "20250101"},
                        {kCitWorld, "20250101"}, {kSafety, "20250101"}, {kSports, "20250101"}});
  PutBadges(LIFE_SLOT, {{kCommunications, "20251201"}, {kEnvironment, "20251201"}, {kFirstAid, "20251201"},
                        {15, "20251201"}, {16, "20251201"}});
  // Five rows are filled in advance, so the date typed in the script is the last thing Life needs.
  for (int k = 0; k < 5; ++k) SetEntry(LIFE_SLOT, k, "20260301");
  // The current position is credited and began on 1 September 2025, before the Board of Review of
  // 1 April 2026, so it has to be split.
  Able().scout.Int(rank_layout::kPositionCode, 14).Int(rank_layout::kPositionCredit, 1)
      .Text(rank_layout::kPositionDate, "20250901");
  // A finished entry that runs past the Board of Review, to 15 April 2026, has to be split as
  // well. Its capital spelling tells the original entry from those the split creates.
  Able().scout.Int(rank_layout::kHistoryCredit, 1).Text(rank_layout::kHistoryTitle, "BUGLER")
      .Text(rank_layout::kHistoryFrom, "20240101").Text(rank_layout::kHistoryTo, "20260415");
  Load();
  Run<CLifeDlg>([](CHeadlessUser& user) {
    user.Type(DATE + 5, "4/1/26");
    user.Click(IDOK);
  });
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(ScoutIndex.Rank[Slot()], LIFE_SLOT);
  // Clears the record in memory and reads it again, so the checks below see what was saved.
  ScoutData.Reset();
  ASSERT_TRUE(ScoutData.Read(Slot()));
  EXPECT_EQ(ScoutData.PositionCode[0], 14);
  EXPECT_EQ(ScoutData.PositionCredit[0], 0);
  // The current position goes on without credit from the day after the Board of Review.
  EXPECT_STREQ(ScoutData.PositionDate[0], "20260402");
  std::vector<std::string> history;
  // The first empty title ends the list.
  for (int i = 0; i < SCOUT_HISTORY && ScoutData.HistoryTitle[i][0]; ++i)
    history.push_back(std::string(ScoutData.HistoryTitle[i]) + " " + ScoutData.HistoryFrom[i] + "-" +
                      ScoutData.HistoryTo[i] + (ScoutData.HistoryCredit[i] ? " credit" : ""));
  // Credit ends on 1 April and the rest starts on 2 April. The old entry yields the uncredited
  // part up to 15 April and its shortened original; the current position adds its credited part.
  // The entries stand with the latest start first.
  EXPECT_EQ(history, (std::vector<std::string>{"Bugler 20260402-20260415", "Bugler 20250901-20260401 credit",
                                               "BUGLER 20240101-20260401 credit"}));
}

}  // namespace
