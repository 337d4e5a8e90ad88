// The award chain: the row chosen opens its dialog, and the dialog's result
// moves to the previous or next row or ends the chain. The dialogs are stubs
// that end on scripted codes.
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "program/advancement/award_dialogs.h"
#include "program/records/record_text.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"
#include "tests/support/test_support.h"

namespace {

using OPENED = std::vector<std::pair<int, int>>;  // display, key

// Replaces the opener of every display and key with a stub that notes which one was called and
// returns the next scripted code. The tests click in the hub and then compare the calls in opened_
// with the expected path, so the moves along the list are checked without real award dialogs. One
// scout is written to disk for the hub to show. The former openers are kept and put back in
// TearDown.
class AwardChainTest : public HubDialogTest {
 protected:
  void SetUp() override {
    HubDialogTest::SetUp();
    for (int display = 0; display < AWARD_DISPLAYS; ++display)
      for (int key = 0; key < AWARD_KEYS; ++key)
        saved_[display][key] = SetAwardDialog(display, key, [this, display, key](int) {
          opened_.emplace_back(display, key);
          // Runs before the code is returned, so the records are already changed when the hub
          // takes up the result.
          if (key == 0 && onScout_) onScout_();
          if (codes_.empty()) return 0;
          const int code = codes_.front();
          codes_.pop_front();
          return code;
        });
    Scout("Able", "Andy");
    WriteScouts();
  }
  void TearDown() override {
    // The openers outlive the fixture and the stubs hold its this pointer, so they must be
    // replaced before the fixture is destroyed.
    for (int display = 0; display < AWARD_DISPLAYS; ++display)
      for (int key = 0; key < AWARD_KEYS; ++key) SetAwardDialog(display, key, std::move(saved_[display][key]));
    HubDialogTest::TearDown();
  }

  AwardDialogOpener saved_[AWARD_DISPLAYS][AWARD_KEYS];
  OPENED opened_;
  std::deque<int> codes_;
  std::function<void()> onScout_;
};

// One case: the program's button, the row to start from, the codes returned in turn and the
// dialogs expected to open. Code 11 asks for the next row and 10 for the previous one; the others
// used here end the chain.
struct CHAIN {
  int radio;
  const char* row;
  std::vector<int> codes;
  OPENED opened;
};

TEST_F(AwardChainTest, ResultsMoveAlongTheListUntilOneEndsIt) {
  // For "Star" the chain opens key 4, goes on to 5 and 6 on two 11s, goes back to 5 on the 10, and
  // IDOK ends it. For "Varsity Pins" the step after key 2 is key 9, because keys 3 to 8 have no
  // row in that display.
  const CHAIN chains[] = {
      // Palms asks for the next row: the completed badges, which end it.
      {hub::BOY_SCOUTS, "Palms", {11, 0}, {{0, 7}, {0, 9}}},
      // The previous row of the first one ends the chain, as the next row of the last.
      {hub::BOY_SCOUTS, "Scout", {10}, {{0, 0}}},
      {hub::BOY_SCOUTS, "Advancement Remarks", {11}, {{0, 11}}},
      {hub::BOY_SCOUTS, "Star", {11, 11, 10, IDOK}, {{0, 4}, {0, 5}, {0, 6}, {0, 5}}},
      // Varsity has three award rows: its row index is not the key.
      {hub::VARSITY, "Varsity Pins", {11, 11, 11, 11}, {{1, 2}, {1, 9}, {1, 10}, {1, 11}}},
      {hub::VENTURING, "Venturing Silver", {11, IDCANCEL}, {{2, 8}, {2, 9}}},
      {hub::SEA_SCOUTS, "Merit Badges - Completed", {10, 10, 0}, {{3, 9}, {3, 3}, {3, 2}}},
      // "Partial MBs" of the remarks asks for the previous row.
      {hub::SEA_SCOUTS, "Advancement Remarks", {10, 0}, {{3, 11}, {3, 10}}},
  };
  RunHub([&](CHeadlessUser& user) {
    for (const CHAIN& chain : chains) {
      SCOPED_TRACE(chain.row);
      // All cases share one run of the hub, so the calls and codes of the case before must be
      // replaced first.
      opened_.clear();
      codes_.assign(chain.codes.begin(), chain.codes.end());
      // The program comes before the row, since the rows offered depend on it.
      user.Click(chain.radio);
      user.Choose(hub::AWARDS, chain.row);
      EXPECT_EQ(user.Text(hub::ADVANCEMENT), chain.row);
      user.Click(hub::ADVANCEMENT);
      EXPECT_EQ(opened_, chain.opened);
      // Left-over codes would mean that the chain stopped too early; one that ran too long would
      // show as extra calls in opened_.
      EXPECT_TRUE(codes_.empty());
    }
    user.Click(IDCANCEL);
  });
}

TEST_F(AwardChainTest, ADoubleClickOpensTheRowAndTheEndRefreshesTheSummary) {
  // The Scout rank dialog credits the rank, as a real one would on OK.
  onScout_ = [] {
    CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[1]], "20260520");
    RefreshSlotDates();
  };
  RunHub([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(hub::RANK), "");
    EXPECT_EQ(user.Selection(hub::AWARDS), "Scout");
    // codes_ is empty here, so the stub returns 0 and just the one dialog opens.
    user.DoubleClickItem(hub::AWARDS, 0);
    EXPECT_EQ(opened_, (OPENED{{0, 0}}));
    EXPECT_EQ(user.Text(hub::RANK), "Scout");
    // The end of the chain moves the selection to the first rank not yet earned, and the button's
    // text follows it.
    EXPECT_EQ(user.Selection(hub::AWARDS), "Tenderfoot");
    EXPECT_EQ(user.Text(hub::ADVANCEMENT), "Tenderfoot");
    user.Click(IDCANCEL);
  });
}

// Built on HubDialogTest directly, so the real award dialogs open here and not the stubs.
class RowDialogTest : public HubDialogTest {};

// The rank rows open the rank dialogs, whose neighbour buttons walk the list
// from Scout through Eagle and the palms to the completed merit badges.
TEST_F(RowDialogTest, TheRankRowsOpenTheRankDialogsFromScoutToThePalms) {
  Scout("Able", "Andy");
  WriteScouts();
  constexpr int kNextRank = 1205, kPreviousRank = 1204, kNextOfEagle = 2103, kPreviousOfEagle = 2344;
  // Dialog ids in the order in which they must open, each with its button for the next row. Eagle
  // and Palms use another id for that button than the six ranks before them.
  const std::pair<UINT, int> ranks[] = {{160, kNextRank}, {163, kNextRank}, {161, kNextRank},    {151, kNextRank},
                                        {162, kNextRank}, {156, kNextRank}, {150, kNextOfEagle}, {157, kNextOfEagle}};
  constexpr UINT kCompletedBadges = 149;
  std::vector<CString> captions;
  RunHub([&](CHeadlessUser& user) {
    for (const auto& [id, next] : ranks)
      ExpectDialog(id, [&, next = next](CHeadlessUser& rank) {
        captions.push_back(rank.Caption());
        rank.Click(static_cast<UINT>(next));
      });
    ExpectDialog(kCompletedBadges, [](CHeadlessUser& badges) { badges.Click(IDCANCEL); });
    // A single click opens all nine dialogs: the hub starts on "Scout", each "next" leads to the
    // following one, and Cancel in the completed badges ends the walk.
    user.Click(hub::ADVANCEMENT);
    // The way back: "previous" in Star must open First Class, and further down the one in Palms
    // must open Eagle.
    ExpectDialog(162, [](CHeadlessUser& star) { star.Click(kPreviousRank); });
    ExpectDialog(151, [](CHeadlessUser& firstClass) { firstClass.Click(IDCANCEL); });
    user.Choose(hub::AWARDS, "Star");
    user.Click(hub::ADVANCEMENT);
    ExpectDialog(157, [](CHeadlessUser& palms) { palms.Click(kPreviousOfEagle); });
    ExpectDialog(150, [](CHeadlessUser& eagle) { eagle.Click(IDCANCEL); });
    user.Choose(hub::AWARDS, "Palms");
    user.Click(hub::ADVANCEMENT);
    user.Click(IDCANCEL);
  });
  // Only the first walk notes captions; the scripts for the way back do not, so eight are
  // expected.
  EXPECT_EQ(captions, (std::vector<CString>{"Scout - Able,   Andy", "Tenderfoot - Able,   Andy",
                                            "Second Class - Able,   Andy", "First Class - Able,   Andy",
                                            "Star - Able,   Andy", "Life - Able,   Andy", "Eagle - Able,   Andy",
                                            "Palms - Able,   Andy"}));
  EXPECT_TRUE(MessageBoxPairs().empty());
}

// Each display's "Merit Badges - Completed" opens the completed badges,
// whose "Previous" names that display's award before them.
TEST_F(RowDialogTest, TheCompletedBadgesRowNamesTheAwardBeforeIt) {
  Scout("Able", "Andy");
  WriteScouts();
  const std::pair<int, const char*> displays[] = {
      {hub::BOY_SCOUTS, "Palms"}, {hub::VARSITY, "V. Pins"}, {hub::VENTURING, "V. Silver"},
      {hub::SEA_SCOUTS, "Quartermaster"}};
  constexpr UINT kCompletedBadges = 149;
  constexpr int kPreviousButton = 2344;
  std::vector<CString> previous;
  RunHub([&](CHeadlessUser& user) {
    for (const auto& [radio, name] : displays) {
      user.Click(radio);
      user.Choose(hub::AWARDS, "Merit Badges - Completed");
      // Registered anew for each display, since every pass opens the dialog once. The button's
      // text is read before Cancel closes it.
      ExpectDialog(kCompletedBadges, [&](CHeadlessUser& badges) {
        previous.push_back(badges.Text(kPreviousButton));
        badges.Click(IDCANCEL);
      });
      user.Click(hub::ADVANCEMENT);
    }
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(previous, (std::vector<CString>{"Palms", "V. Pins", "V. Silver", "Quartermaster"}));
}

// Every program's partial row opens the partial badges; "Adv Remarks" walks on.
TEST_F(RowDialogTest, ThePartialRowOpensThePartialBadgesInEveryProgram) {
  Scout("Able", "Andy");
  WriteScouts();
  std::vector<CString> captions;
  RunHub([&](CHeadlessUser& user) {
    for (int radio : {hub::BOY_SCOUTS, hub::VARSITY, hub::VENTURING, hub::SEA_SCOUTS}) {
      // Each pass needs two scripts, because the button in the partial badges ends that dialog and
      // the chain then opens the remarks, where Cancel stops it.
      ExpectDialog(158, [&](CHeadlessUser& partial) {
        captions.push_back(partial.Caption());
        partial.Click(2103);  // "Adv Remarks"
      });
      ExpectDialog(159, [](CHeadlessUser& remarks) { remarks.Click(IDCANCEL); });
      user.Click(radio);
      user.Choose(hub::AWARDS, "Merit Badges - Partial");
      user.Click(hub::ADVANCEMENT);
    }
    user.Click(IDCANCEL);
  });
  // Round brackets make four equal captions, one for each program.
  EXPECT_EQ(captions, std::vector<CString>(4, "Partial Merit Badges - Able,   Andy"));
  EXPECT_TRUE(MessageBoxPairs().empty());
}

TEST(AwardRows, EveryDisplayListsItsAwardsThenTheSharedRows) {
  const std::vector<std::vector<const char*>> rows = {
      {"Scout", "Tenderfoot", "Second Class", "First Class", "Star", "Life", "Eagle", "Palms"},
      {"Varsity Letter", "Denali Award", "Varsity Pins"},
      {"Bronze - Arts and Hobbies", "Bronze - Religious Life", "Bronze - Outdoor/Ranger", "Bronze - Sea Scout",
       "Bronze - Sports", "Venturing Quest", "Venturing Trust", "Venturing Gold", "Venturing Silver"},
      {"Apprentice", "Ordinary", "Able", "Quartermaster"},
  };
  for (int display = 0; display < AWARD_DISPLAYS; ++display) {
    // Keys past a display's own awards must give an empty name: Varsity is blank from key 3 on,
    // while Venturing's nine rows fill 0 to 8.
    for (int key = 0; key < KEY_COMPLETED_BADGES; ++key) {
      const size_t k = static_cast<size_t>(key);
      EXPECT_EQ(AwardRowName(display, key), k < rows[display].size() ? rows[display][k] : "") << display << key;
    }
    EXPECT_EQ(AwardRowName(display, 9), "Merit Badges - Completed");
    EXPECT_EQ(AwardRowName(display, 10), "Merit Badges - Partial");
    EXPECT_EQ(AwardRowName(display, 11), "Advancement Remarks");
  }
  EXPECT_EQ(AwardRowName(HUB_BUTTONS, BUTTON_DUTY_TO_GOD), "Duty To God Award");
  EXPECT_EQ(AwardRowName(DISPLAY_VARSITY, 12), "");
  // Varsity has no row for key 5, so the call gives 0, the same result that ends a chain.
  EXPECT_EQ(RunAwardDialog(DISPLAY_VARSITY, 5, -1), 0);
}

}  // namespace
