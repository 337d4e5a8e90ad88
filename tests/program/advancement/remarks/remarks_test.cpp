// "Advancement Remarks" over a scout's advancement record on disk: saving,
// Cancel with and without saving, "Partial MBs" and the locked form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/advancement/advancement_remarks_dlg.h"
#include "tests/program/advancement/hub_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Each test plays a script of typing and clicks on the modal remarks dialog, then compares the
// dialog's result, the recorded message boxes and the files on disk. SetUp writes a scout with
// "Old remark" and reads his record into the global Advancement, so every test starts from the
// same stored text. The helpers read the record and the index back from disk, so a change left
// only in memory does not pass for a saved one.
constexpr int IDC_REMARK = 2411, IDC_PARTIAL_BADGES = 2344;
using hub_layout::kAdvancementBytes;
using hub_layout::kRemarks;

class RemarksTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    Scout("Adams", "Al").advancement.Text(kRemarks, "Old remark");
    slot_ = SlotOf("Adams");
    WriteScouts();
    ScoutIndex.Current = 1;
    ASSERT_TRUE(Advancement.Read(slot_));
  }
  int Run(DialogScript script) {
    // The script must be registered before DoModal, which returns only after the dialog has
    // closed.
    ExpectDialog(CAdvancementRemarksDlg::IDD, std::move(script));
    return static_cast<int>(CAdvancementRemarksDlg(nullptr).DoModal());
  }
  std::string RemarkOnDisk() {
    const std::string record = RecordOnDisk("Advancement.qv4", kAdvancementBytes, slot_);
    // Building the string from a C pointer ends it at the first zero byte, so whatever follows the
    // remark in the record is left out.
    return std::string(record.c_str() + kRemarks);
  }
  int ChangedOnDisk(int report) {
    CScoutIndex index;
    EXPECT_TRUE(index.Read());
    return index.Changed[report][slot_];
  }
  static void Retype(CHeadlessUser& user) { user.Type(IDC_REMARK, "Eagle project:\npark benches"); }

  int slot_ = -1;
};

TEST_F(RemarksTest, OkSavesTheRemarkAndMarksTheReports) {
  for (int rankSlot : {0, 1}) {  // the progress report is marked only while its rank is the next one
    SCOPED_TRACE(rankSlot);
    // The first pass saves a new remark and sets marks. Without clearing and rewriting both files,
    // the second pass would find them and no longer open with "Old remark".
    ScoutIndex.Changed[0][slot_] = ScoutIndex.Changed[1][slot_] = 0;
    WriteScouts();
    ASSERT_TRUE(Advancement.Read(slot_));
    CurrentRankSlot = rankSlot;
    EXPECT_EQ(Run([&](CHeadlessUser& user) {
                EXPECT_EQ(user.Caption(), "Advancement Remarks - " + ScoutIndex.GetName(slot_, false));
                EXPECT_EQ(user.Text(IDC_REMARK), "Old remark");
                Retype(user);
                user.Click(IDOK);
              }),
              0);
    EXPECT_EQ(RemarkOnDisk(), "Eagle project:\r\npark benches");
    EXPECT_EQ(ChangedOnDisk(1), 1);
    EXPECT_EQ(ChangedOnDisk(0), rankSlot == NextSlot ? 1 : 0);
  }
  // This is a global that outlives the test, so the last pass must not leave its 1 behind.
  CurrentRankSlot = 0;
}

struct LEAVING {
  const char* name;
  bool change;
  int button;
  int answer;  // to "Save changes?", 0 when not asked
  int result;
  bool saved;
};

TEST_F(RemarksTest, LeavingAsksAboutAChangeFirst) {
  const LEAVING cases[] = {
      {"cancel unchanged", false, IDCANCEL, 0, 0, false},
      {"cancel, yes", true, IDCANCEL, IDYES, 0, true},
      {"cancel, no", true, IDCANCEL, IDNO, 0, false},
      {"partial unchanged", false, IDC_PARTIAL_BADGES, 0, 10, false},
      {"partial, yes", true, IDC_PARTIAL_BADGES, IDYES, 10, true},
      {"partial, no", true, IDC_PARTIAL_BADGES, IDNO, 10, false},
  };
  for (const LEAVING& c : cases) {
    SCOPED_TRACE(c.name);
    WriteScouts();
    ASSERT_TRUE(Advancement.Read(slot_));
    Advancement.Inactive = 1;  // an edit in memory that only a read back drops
    // The recorded boxes add up over the cases; without clearing them a later case would also see
    // the questions of earlier ones.
    RecordedMessageBoxes().clear();
    if (c.answer) QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(Run([&](CHeadlessUser& user) {
                if (c.change) Retype(user);
                user.Click(c.button);
              }),
              c.result);
    EXPECT_EQ(RemarkOnDisk(), c.saved ? "Eagle project:\r\npark benches" : "Old remark");
    EXPECT_EQ(MessageBoxLines(), c.answer ? std::vector<std::string>{"Data Changed: Save changes?"}
                                          : std::vector<std::string>{});
    // Only the answer No reads the record back, which turns the 1 set above into the stored 0. Yes
    // saves what is in memory, and an unchanged remark leaves memory alone, so both keep the 1.
    EXPECT_EQ(Advancement.Inactive, c.answer == IDNO ? 0 : 1);
  }
}

TEST_F(RemarksTest, WithoutTheRightOkIsLockedAndTheChangeDiscarded) {
  LogIn(USER_SCOUTS);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              EXPECT_EQ(user.Text(IDOK), "Locked");
              EXPECT_FALSE(user.IsEnabled(IDOK));
              Retype(user);
              // OK is disabled here, so the script leaves by the other button, which still returns
              // 10 after the change is dropped.
              user.Click(IDC_PARTIAL_BADGES);
            }),
            10);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"System Locked: You do not have authorization to update this area of the "
                                      "program. Changes will be discarded."}));
  EXPECT_EQ(RemarkOnDisk(), "Old remark");
}

TEST_F(RemarksTest, TheRemarkStopsAt399Characters) {
  const std::string typed(420, 'r');
  Run([&](CHeadlessUser& user) {
    user.Type(IDC_REMARK, typed.c_str());
    EXPECT_EQ(user.Text(IDC_REMARK).GetLength(), 399);
    user.Click(IDOK);
  });
  // Of 420 typed characters 21 are refused. Equality also needs a zero byte right behind the
  // 399th, since RemarkOnDisk reads up to the first one.
  EXPECT_EQ(RemarkOnDisk(), std::string(399, 'r'));
}

}  // namespace
