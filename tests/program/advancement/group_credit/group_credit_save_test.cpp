// A Process saves every chosen scout and the index as one: a failing disk
// credits nobody (old files, the index in memory as before, the dialog open
// with its choices), and a kill at any disk step leaves all old or all new.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/advancement/group_credit_early_rank_dlg.h"
#include "tests/program/advancement/group_credit/group_credit_fixture.h"
#include "tests/program/records/killed_saves.h"

namespace {

constexpr UINT kTenderfootButton = 1173, kTenderfootRows = 1966;

class GroupCreditSaveTest : public GroupCreditFixture {
 protected:
  // Two scouts of the Scout rank.
  void SetUp() override {
    GroupCreditFixture::SetUp();
    SetRank(Scout("Able", "Al"), 1, "20260101");
    SetRank(Scout("Cole", "Cy"), 1, "20260101");
    WriteAll();
  }
  // Every Tenderfoot requirement for both, dated 1 May 2026, up to the date.
  static void ChooseTenderfootForBoth(CHeadlessUser& user) {
    SelectAll(user);
    user.Click(kTenderfootButton);
    user.Type(IDC_GC_DATE, "05/01/26");
  }
  static void RunEarlyRanks(DialogScript script) {
    ExpectDialog(CGroupCreditEarlyRankDlg::IDD, std::move(script));
    CGroupCreditEarlyRankDlg dlg(nullptr);
    dlg.DoModal();
  }
};

TEST_F(GroupCreditSaveTest, AFailedDiskCreditsNobodyAndKeepsTheDialogAndTheIndex) {
  const auto before = killed_saves::Read(active);
  std::vector<char> index(sizeof ScoutIndex);
  std::memcpy(index.data(), &ScoutIndex, sizeof ScoutIndex);
  RunEarlyRanks([](CHeadlessUser& user) {
    ChooseTenderfootForBoth(user);
    ClearMessageBoxes();
    user.AnswerNextBox(IDOK);  // the failure
    // The second change on the disk (the journal's contents) fails.
    sabotage::FailingAt(2, [&] {
      user.Click(IDOK);
      return true;
    });
    EXPECT_FALSE(user.Ended());
    // The choices stay for another try.
    EXPECT_EQ(user.Item(kTenderfootRows)->SendMessage(LB_GETSELCOUNT, 0, 0), 18);
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(2 selected)");
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Nothing has been saved."), std::string::npos) << boxes[0];
  EXPECT_EQ(killed_saves::Read(active), before);
  EXPECT_EQ(std::memcmp(index.data(), &ScoutIndex, sizeof ScoutIndex), 0);
}

TEST_F(GroupCreditSaveTest, AKilledProcessLeavesEveryScoutAndTheIndexAllOldOrAllNew) {
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [] {
        RunEarlyRanks([](CHeadlessUser& user) {
          ChooseTenderfootForBoth(user);
          user.AnswerNextBox(IDOK);  // the results
          user.Click(IDOK);
          user.Click(IDCANCEL);
        });
      },
      8);
}

}  // namespace
