// Completed Merit Badges driven headlessly over "Able, Andy" (today 1 June
// 2026): the list of ranks and their badges, Add, Remove with the demotion
// question, a new badge date against the Boards of Review, manual placement
// and the way out through Previous.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "program/advancement/completed_badges_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/rank_dialog_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

namespace ids {
constexpr int RANK = 3090, NOTE = 3070, RANKS = 2075, COUNT = 3054, DATE = 1456, BADGES = 1191, ADD = 1016,
              REMOVE = 2412, PREVIOUS = 2344, PARTIAL = 2103;
}  // namespace ids
constexpr int kAskedDate = 1002;
using PAIRS = std::vector<std::pair<std::string, std::string>>;
using LINES = std::vector<CString>;

constexpr int kCamping = 1, kCitCommunity = 2, kCitNation = 3, kCitWorld = 4, kCommunications = 5, kSafety = 12,
              kSports = 13;
const char kManualNotice[] = "This option is not available for scouts in Manual MB Placement mode.";

class CompletedBadgesTest : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    Preferences.PromptForCounselor = 0;
    Preferences.OmitCompletedBadges = 0;
    Able().advancement.Int(16, 2).Int(20, 2).Int(24, 2);  // Star, Life and Eagle under the 1999 rules
  }
  static int RunCompleted(DialogScript script, const char* previous = "Palms") {
    ExpectDialog(CCompletedBadgesDlg::IDD, std::move(script));
    CCompletedBadgesDlg dlg(previous, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  void Put(size_t position, int badge, const char* date) {
    Able().advancement.Int(rank_layout::kBadgeNumber + 4 * position, badge)
        .Text(rank_layout::kBadgeDate + 9 * position, date);
  }
  // Ranks 1 .. slot completed on date, Star's six badges earned on badgeDate.
  void StarScout(int slot, const char* date, const char* badgeDate) {
    for (int s = 1; s <= slot; ++s) SetRank(Able(), s, date);
    size_t p = 0;
    for (int badge : {kCamping, kCitCommunity, kCitNation, kCitWorld, kSafety, kSports}) Put(p++, badge, badgeDate);
  }
  static void AnswerDate(const char* typed, const char* shown = nullptr) {
    ExpectDialog(CGetDate::IDD, [typed, shown](CHeadlessUser& user) {
      if (shown) {
        EXPECT_EQ(user.Text(kAskedDate), shown);
      }
      user.Type(kAskedDate, typed);
      user.Click(IDOK);
    });
  }
  // The completion date of the badge wherever the placement put it.
  static std::string DateOf(const std::string& record, int badge) {
    for (size_t p = 0; p < 136; ++p)
      if (IntIn(record, rank_layout::kBadgeNumber + 4 * p) == badge) return TextIn(record, rank_layout::kBadgeDate + 9 * p);
    return "none";
  }
  // The rank list's lines from the first rank header up to the Eagle header.
  static LINES ThroughLife(CHeadlessUser& user) {
    LINES lines = user.Items(ids::RANKS);
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == "Eagle") lines.resize(i);
    return lines;
  }
};

TEST_F(CompletedBadgesTest, EveryBadgeStandsUnderItsRankWithTheDialogsTexts) {
  StarScout(4, "20251001", "20251101");
  Put(6, kCommunications, "20260102");
  Load();
  const int result = RunCompleted(
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Caption(), "Completed Merit Badges - Able,   Andy");
        EXPECT_EQ(user.Text(ids::RANK), "Current Rank:  1st Class");
        EXPECT_EQ(user.Text(ids::NOTE),
                  "NOTE: This function will only adjust badges for ranks above the scout's current rank.");
        EXPECT_EQ(user.Text(ids::PREVIOUS), "V. Silver");
        EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 7");
        EXPECT_EQ(ThroughLife(user),
                  (LINES{"Star", "\tCamping*\t11/01/25", "\tCit In Community*\t11/01/25",
                         "\tCit In Nation*\t11/01/25", "\tCit In World*\t11/01/25",
                         "\tSafety\t11/01/25", "\tSports\t11/01/25", "Life", "\tCommunications*\t01/02/26"}));
        const LINES all = user.Items(ids::RANKS);
        EXPECT_EQ(all.back(), "8th Gold");
        EXPECT_EQ(all.size(), 9u + 24u);  // Star, Life and the 24 rank headers from Eagle on
        user.Click(ids::PARTIAL);
      },
      "V. Silver");
  EXPECT_EQ(result, CCompletedBadgesDlg::kPartialBadges);
  EXPECT_EQ(Record(), before_);
}

// A date entered beside Add is taken without asking; the new line is
// selected, and with "Omit completed MB's" the badge leaves the badge list.
TEST_F(CompletedBadgesTest, AddPlacesTheBadgeAndOkWritesTheRecord) {
  StarScout(4, "20251001", "20251101");
  Preferences.OmitCompletedBadges = 1;
  Load();
  RunCompleted([](CHeadlessUser& user) {
    QueueMessageBoxAnswer(IDOK);
    user.Click(ids::ADD);
    user.Choose(ids::BADGES, "Communications*");
    user.Type(ids::DATE, "2/3/26");
    user.Click(ids::ADD);
    EXPECT_EQ(user.Selection(ids::RANKS), "\tCommunications*\t02/03/26");
    EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 7");
    for (const CString& badge : user.Items(ids::BADGES)) EXPECT_NE(badge, "Communications*");
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxPairs(),
            (PAIRS{{"No badge selected.", "Info"}}));
  const std::string after = Record();
  EXPECT_EQ(IntIn(after, rank_layout::kBadgeNumber + 4 * 6), kCommunications);
  EXPECT_EQ(TextIn(after, rank_layout::kBadgeDate + 9 * 6), "20260203");
  EXPECT_EQ(ScoutIndex.Changed[0][Slot()], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][Slot()], 1);
}

// The badge record and the index flags are saved as one: a kill at any disk
// step leaves both old or both new.
TEST_F(CompletedBadgesTest, AKilledSaveLeavesTheBadgesAndTheIndexBothOldOrBothNew) {
  StarScout(4, "20251001", "20251101");
  Load();
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [] {
        RunCompleted([](CHeadlessUser& user) {
          user.Choose(ids::BADGES, "Communications*");
          user.Type(ids::DATE, "2/3/26");
          user.Click(ids::ADD);
          user.Click(IDOK);
        });
      },
      8);
}

// Cancel answered Yes to "Save changes?" on a failing disk keeps the dialog
// open with the new badge; the files and the index stay as they were.
TEST_F(CompletedBadgesTest, CancelSavingOnAFailingDiskStaysOpen) {
  StarScout(4, "20251001", "20251101");
  Load();
  const auto files = killed_saves::Read(active);
  std::vector<char> index(sizeof ScoutIndex);
  std::memcpy(index.data(), &ScoutIndex, sizeof ScoutIndex);
  RunCompleted([&](CHeadlessUser& user) {
    user.Choose(ids::BADGES, "Communications*");
    user.Type(ids::DATE, "2/3/26");
    user.Click(ids::ADD);
    ClearMessageBoxes();
    user.AnswerNextBox(IDYES);  // Save changes?
    user.AnswerNextBox(IDOK);   // the failure
    // The second change on the disk (the journal's contents) fails.
    sabotage::FailingAt(2, [&] {
      user.Click(IDCANCEL);
      return true;
    });
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 7");
    EXPECT_EQ(killed_saves::Read(active), files);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[1].find("Nothing has been saved."), std::string::npos) << boxes[1];
  EXPECT_EQ(Record(), before_);
  EXPECT_EQ(std::memcmp(index.data(), &ScoutIndex, sizeof ScoutIndex), 0);
}

// Removing from a completed rank asks first: No leaves everything, Yes
// demotes the scout by clearing that rank's Board of Review. The badge taken
// out loses its reported and presented marks, so earning it again starts clean.
TEST_F(CompletedBadgesTest, RemoveFromACompletedRankDemotesOnlyAfterYes) {
  StarScout(5, "20251201", "20251101");
  const size_t sports = rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * kSports;
  Able().advancement.Int(sports, 1).Int(sports + 4, 1);
  Load();
  RunCompleted([](CHeadlessUser& user) {
    QueueMessageBoxAnswer(IDOK);
    user.ChooseIndex(ids::RANKS, 0);
    user.Click(ids::REMOVE);  // a rank header
    user.ChooseIndex(ids::RANKS, 6);
    QueueMessageBoxAnswer(IDNO);
    user.Click(ids::REMOVE);
    EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 6");
    EXPECT_EQ(user.Text(ids::RANK), "Current Rank:  Star");
    user.ChooseIndex(ids::RANKS, 6);
    QueueMessageBoxAnswer(IDYES);
    user.Click(ids::REMOVE);
    EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 5");
    EXPECT_EQ(user.Text(ids::RANK), "Rank:  1st Class");
    user.Click(IDOK);
  });
  const PAIRS boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{"No badge selected.", "Info"}));
  EXPECT_EQ(boxes[1].second, "Caution");
  EXPECT_EQ(boxes[1].first.find("Merit badges can only be removed on incomplete ranks."), 0u);
  const std::string after = Record();
  EXPECT_EQ(TextIn(after, RankEntry(STAR_SLOT, 5)), "");
  EXPECT_EQ(IntIn(after, rank_layout::kBadgeNumber + 4 * 5), 0);
  EXPECT_EQ(IntIn(after, sports), 0);
  EXPECT_EQ(IntIn(after, sports + 4), 0);
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 4);
  EXPECT_EQ(std::string(ScoutIndex.RankDate[Slot()]), "20251201");
}

// Yes clears every higher rank's Board of Review too.
TEST_F(CompletedBadgesTest, RemoveFromStarAlsoTakesLifeAway) {
  StarScout(6, "20251201", "20251101");
  size_t p = 6;
  for (int badge : {kCommunications, 7, 8, 16, 18}) Put(p++, badge, "20251102");
  Load();
  RunCompleted([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(ids::RANK), "Current Rank:  Life");
    user.ChooseIndex(ids::RANKS, 6);
    QueueMessageBoxAnswer(IDYES);
    user.Click(ids::REMOVE);
    EXPECT_EQ(user.Text(ids::RANK), "Rank:  1st Class");
    user.Click(IDOK);
  });
  const std::string after = Record();
  EXPECT_EQ(TextIn(after, RankEntry(STAR_SLOT, 5)), "");
  EXPECT_EQ(TextIn(after, RankEntry(LIFE_SLOT, 5)), "");
  EXPECT_EQ(ScoutIndex.Rank[Slot()], 4);
}

// A later date for a Star badge unsettles Star's Board of Review: OK there
// keeps the erasure, Cancel reads the record back with nothing pending.
TEST_F(CompletedBadgesTest, ReDatingAgainstTheBoardOfReview) {
  for (int answer : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(answer);
    StarScout(5, "20251201", "20251101");
    Load();
    RecordedMessageBoxes().clear();
    RunCompleted([answer](CHeadlessUser& user) {
      AnswerDate("5/1/26", "11/01/25");
      QueueMessageBoxAnswer(answer);
      user.DoubleClickItem(ids::RANKS, 6);
      const bool kept = answer == IDCANCEL;
      EXPECT_EQ(user.Text(ids::RANK), kept ? "Rank:  Star" : "Rank:  1st Class");
      EXPECT_EQ(user.Items(ids::RANKS)[6], kept ? "\tSports\t11/01/25" : "\tSports\t05/01/26");
      if (!kept) QueueMessageBoxAnswer(IDNO);  // "Save changes?"
      user.Click(IDCANCEL);
    });
    const PAIRS boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), answer == IDOK ? 2u : 1u);
    EXPECT_EQ(boxes[0].second, "Caution");
    EXPECT_NE(boxes[0].first.find("Click CANCEL to discard all of your changes to this scout's Merit Badges."),
              std::string::npos);
    EXPECT_EQ(Record(), before_);
    EXPECT_EQ(FieldText(Advancement.BadgeDate[5]), "20251101");
  }
}

TEST_F(CompletedBadgesTest, ManualPlacementRefusesAddAndRemoveButTakesANewDate) {
  StarScout(4, "20251001", "20251101");
  Able().advancement.Int(hub_layout::kManualPlacement, 1);
  Load();
  RunCompleted([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(ids::NOTE), "NOTE: This dialog cannot be used for scouts in Manual MB Placement mode.");
    user.Choose(ids::BADGES, "Communications*");
    QueueMessageBoxAnswer(IDOK);
    user.Click(ids::ADD);
    user.ChooseIndex(ids::RANKS, 1);
    QueueMessageBoxAnswer(IDOK);
    user.Click(ids::REMOVE);
    EXPECT_EQ(user.Text(ids::COUNT), "Earned Merit Badges: 6");
    AnswerDate("12/2/25");
    user.DoubleClickItem(ids::RANKS, 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxPairs(), (PAIRS{{kManualNotice, "Info"}, {kManualNotice, "Info"}}));
  EXPECT_EQ(DateOf(Record(), kCamping), "20251202");
}

// Previous and Partial MBs run the Cancel handling; either answer to "Save
// changes?" still ends with the button's code.
TEST_F(CompletedBadgesTest, TheNeighbourButtonsAskToSaveAndEndWithTheirCode) {
  struct CASE {
    int button, answer, code;
    const char* saved;
  };
  const CASE cases[] = {{ids::PREVIOUS, IDYES, 10, "20251203"},
                        {ids::PREVIOUS, IDNO, 10, "20251101"},
                        {ids::PARTIAL, IDNO, 11, "20251101"}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.saved);
    StarScout(4, "20251001", "20251101");
    Load();
    RecordedMessageBoxes().clear();
    const int result = RunCompleted([&c](CHeadlessUser& user) {
      AnswerDate("12/3/25");
      user.DoubleClickItem(ids::RANKS, 1);
      QueueMessageBoxAnswer(c.answer);
      user.Click(c.button);
    });
    EXPECT_EQ(result, c.code);
    EXPECT_EQ(MessageBoxPairs(), (PAIRS{{"Save changes?", "Data Changed"}}));
    EXPECT_EQ(DateOf(Record(), kCamping), c.saved);
  }
}

}  // namespace
