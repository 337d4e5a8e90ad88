// A new scout's save killed at every disk step, and one whose disk fails:
// after the start-up's recovery every data file is old or every one is new;
// a failed save leaves the sheet open with what was typed, one message, and
// the records in memory as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "library/foundation/data_transaction.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

constexpr UINT IDC_BIRTH_DATE = 1528;

class KilledScoutSave : public ScoutSheetTest {
protected:
  // Every file of the data folder by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(active.GetString()))
      files[entry.path().filename().string()] = ReadBytes(entry.path().c_str());
    return files;
  }
  void PutFiles(const std::map<std::string, std::string>& files) {
    for (const auto& entry : std::filesystem::directory_iterator(active.GetString()))
      if (!files.count(entry.path().filename().string())) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteBytes(Path(active, name.c_str()), bytes));
  }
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
  const auto before = Files();
  int step = 1;
  std::map<std::string, std::string> after;
  bool sawOld = false, sawNew = false;
  for (;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100);
    PutFiles(before);
    const bool killed = sabotage::KilledAt(step, 0, [] { AddBaker(); });
    ASSERT_TRUE(FinishDataJournal(active));
    const auto files = Files();
    if (!killed) {
      after = files;
      break;
    }
    if (files == before) {
      sawOld = true;
      continue;
    }
    sawNew = true;
    if (after.empty()) after = files;
    EXPECT_EQ(files, after);
  }
  EXPECT_NE(after, before);
  EXPECT_TRUE(sawOld && sawNew);
  EXPECT_GE(step, 8);
}

TEST_F(KilledScoutSave, AFailedDiskKeepsTheOldFilesTheTypedSheetAndTheRecordsInMemory) {
  const auto before = Files();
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
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(ScoutIndex.Count, 0);
  EXPECT_EQ(ParentIndex.InUse[0], 0);
}

}  // namespace
