// Leaving Individual Advancement always saves: the scout record, his
// advancement record and the index, then the activity totals; leaving one
// scout for another saves the one left. The scout's files and the index are
// saved as one: a failed save keeps the dialog and the scout shown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kTotalsBytes = 100992;

class SavingTest : public HubDialogTest {
 protected:
  void SetUp() override {
    HubDialogTest::SetUp();
    Preferences.NoteShown[NOTE_INACTIVE_SCOUT] = 1;  // the note was switched off earlier
    Scout("Adams", "Al");
    Scout("Baker", "Bo");
    Rewrite();
  }
  // Both scouts in Boy Scouts only, active, and stale totals that the close recomputes.
  void Rewrite() {
    for (int slot : {SlotOf("Adams"), SlotOf("Baker")}) ScoutIndex.Venturer[slot] = 0;
    WriteScouts();
    ASSERT_TRUE(WriteBytes(Path(active, "ActivityTotals.qv4"), std::string(kTotalsBytes, 'x')));
  }
  // The scout's program flags and Inactive as the files hold them now.
  void ExpectSaved(const char* last, bool venturer, bool inactive) {
    const int slot = SlotOf(last);
    CScoutIndex index;
    ASSERT_TRUE(index.Read());
    EXPECT_EQ(index.BoyScout[slot], 1);
    EXPECT_EQ(index.Venturer[slot], venturer ? 1 : 0);
    CScoutData scout;
    ASSERT_TRUE(scout.Read(slot));
    EXPECT_EQ(scout.Venturer, venturer ? 1 : 0);
    EXPECT_EQ(IntIn(RecordOnDisk("Advancement.qv4", hub_layout::kAdvancementBytes, slot), hub_layout::kInactive),
              inactive ? 1 : 0);
  }
  void ChangeScout(CHeadlessUser& user) {
    user.Click(hub::VENTURER);
    user.Click(hub::INACTIVE);
  }
};

TEST_F(SavingTest, CloseEscapeAndTheCloseBoxWriteTheFourFiles) {
  const std::function<void(CHeadlessUser&)> ways[] = {
      [](CHeadlessUser& user) { user.Click(IDCANCEL); },
      [](CHeadlessUser& user) { user.Escape(); },
      [](CHeadlessUser& user) { user.Close(); },
  };
  for (const auto& leave : ways) {
    Rewrite();
    RunHub([&](CHeadlessUser& user) {
      ChangeScout(user);
      leave(user);
    });
    ExpectSaved("Adams", true, true);
    const std::string totals = FileBytes("ActivityTotals.qv4");
    EXPECT_EQ(totals.size(), kTotalsBytes);
    EXPECT_NE(totals, std::string(kTotalsBytes, 'x'));
  }
}

// The totals follow a scout's rank: the close counts again those whose rank
// changed while it was open and writes the others' totals as they stand.
TEST_F(SavingTest, TheCloseRecountsOnlyTheScoutsWhoseRankChanged) {
  const int adams = SlotOf("Adams"), baker = SlotOf("Baker");
  ActivityTotals.HikingTotal[adams] = 99;
  ActivityTotals.HikingTotal[baker] = 77;
  RunHub([&](CHeadlessUser& user) {
    ++ScoutIndex.Rank[baker];  // as a rank dialog does
    user.Click(IDCANCEL);
  });
  RecordImage totals(kTotalsBytes);
  totals.bytes() = FileBytes("ActivityTotals.qv4");
  EXPECT_EQ(totals.IntAt(81000 + 4 * adams), 99);
  EXPECT_EQ(totals.IntAt(81000 + 4 * baker), 0);
}

TEST_F(SavingTest, LeavingAScoutSavesHimBeforeTheNextIsLoaded) {
  RunHub([&](CHeadlessUser& user) {
    ChangeScout(user);
    user.Click(hub::NEXT);
    ExpectSaved("Adams", true, true);
    EXPECT_EQ(user.Checked(hub::VENTURER), BST_UNCHECKED);
    ChangeScout(user);
    user.ChooseIndex(hub::SCOUTS, 0);
    ExpectSaved("Baker", true, true);
    // A selection without him saves him too, and writes nothing for nobody.
    user.Click(hub::VENTURER);
    user.Choose(hub::SELECTION, "Hawks");
    ExpectSaved("Adams", false, true);
    user.Click(IDCANCEL);
  });
  ExpectSaved("Adams", false, true);
  ExpectSaved("Baker", true, true);
}

// Next, another scout in the list, another selection and Close each meet a
// failing disk: nothing is written, the index in memory is as before, and
// Adams stays shown with his changes until a save goes through.
TEST_F(SavingTest, AFailedSaveKeepsTheScoutShownAndTheOldFiles) {
  const auto before = killed_saves::Read(active);
  std::vector<char> index(sizeof ScoutIndex);
  std::memcpy(index.data(), &ScoutIndex, sizeof ScoutIndex);
  const std::function<void(CHeadlessUser&)> ways[] = {
      [](CHeadlessUser& user) { user.Click(hub::NEXT); },
      [](CHeadlessUser& user) { user.ChooseIndex(hub::SCOUTS, 1); },
      [](CHeadlessUser& user) { user.Choose(hub::SELECTION, "Hawks"); },
      [](CHeadlessUser& user) { user.Click(IDCANCEL); },
  };
  RunHub([&](CHeadlessUser& user) {
    ChangeScout(user);
    const CString selection = user.Text(hub::SELECTION);
    for (const auto& leave : ways) {
      user.AnswerNextBox(IDOK);  // the failure
      // The second change on the disk (the journal's contents) fails.
      sabotage::FailingAt(2, [&] {
        leave(user);
        return true;
      });
      EXPECT_FALSE(user.Ended());
      EXPECT_EQ(user.Text(hub::NAME), "Adams,   Al");
      EXPECT_EQ(user.Selection(hub::SCOUTS), "Adams,   Al");
      EXPECT_EQ(user.Text(hub::SELECTION), selection);
      EXPECT_EQ(user.Checked(hub::VENTURER), BST_CHECKED);
      EXPECT_EQ(killed_saves::Read(active), before);
      EXPECT_EQ(std::memcmp(index.data(), &ScoutIndex, sizeof ScoutIndex), 0);
    }
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 4u);
  for (const std::string& box : boxes) EXPECT_NE(box.find("Nothing has been saved."), std::string::npos) << box;
  ExpectSaved("Adams", true, true);
}

TEST_F(SavingTest, TheProgramDefaultsApplyWhenNoBoxIsLeft) {
  UnitInfo.UnitLevel = 4;  // a ship
  RunHub([](CHeadlessUser& user) {
    user.Click(hub::BOY_SCOUT);
    user.Click(IDCANCEL);
  });
  const int slot = SlotOf("Adams");
  EXPECT_EQ(ScoutIndex.BoyScout[slot], 1);
  EXPECT_EQ(ScoutIndex.SeaScout[slot], 1);
}

}  // namespace
