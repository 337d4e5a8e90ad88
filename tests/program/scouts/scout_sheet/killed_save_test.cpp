// A new scout's save killed at every disk step, and one whose disk fails:
// after the start-up's recovery every data file is old or every one is new;
// a failed save leaves the sheet open with what was typed, one message, and
// the records in memory as they were.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/records/killed_saves.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

constexpr UINT IDC_BIRTH_DATE = 1528;

class KilledScoutSave : public ScoutSheetTest {
protected:
  // A new scout typed and saved; the sheet is then closed.
  static void AddBaker() {
    Add([](CHeadlessUser& user) {
      user.Type(IDC_LAST, "Baker");
      user.Type(IDC_FIRST, "Sam");
      user.Type(IDC_BIRTH_DATE, "03/04/2012");
      user.AnswerNextBox(IDNO);  // ScoutNET
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
  }
};

TEST_F(KilledScoutSave, AKillAtEveryDiskStepLeavesEveryFileOldOrEveryFileNew) {
  killed_saves::ExpectOldOrNewAfterEveryKill(active, [] { AddBaker(); }, 8);
}

TEST_F(KilledScoutSave, AFailedDiskKeepsTheOldFilesTheTypedSheetAndTheRecordsInMemory) {
  const auto before = killed_saves::Read(active);
  Add([](CHeadlessUser& user) {
    user.Type(IDC_LAST, "Baker");
    user.Type(IDC_FIRST, "Sam");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.AnswerNextBox(IDOK);  // the failure
    // The second change on the disk (the journal's contents) fails.
    sabotage::plan = {2, 0, nullptr};
    SetDiskStepHook(sabotage::Hook);
    user.Click(IDOK);
    SetDiskStepHook(nullptr);
    sabotage::plan = {};
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
    EXPECT_EQ(user.Text(IDC_LAST), "Baker");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[1].find("Nothing has been saved."), std::string::npos) << boxes[1];
  EXPECT_EQ(killed_saves::Read(active), before);
  EXPECT_EQ(ScoutIndex.Count, 0);
  EXPECT_EQ(ParentIndex.InUse[0], 0);
}

}  // namespace
