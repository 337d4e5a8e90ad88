// Leaving Individual Advancement always saves: the scout record, his
// advancement record and the index, then the activity totals; leaving one
// scout for another saves the one left.
#include <gtest/gtest.h>

#include <string>

#include "program/frame/feature_notes.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/individual_advancement/hub_test.h"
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
