// A restore replaces the data set wholly or not at all: a step that fails
// anywhere leaves the old set and says so; a run killed anywhere leaves a
// set that the next start completes or takes back.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "platform/msgbox.h"
#include "tests/library/foundation/backup_container/layout.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/library/foundation/backup_container/sample_data.h"
#include "tests/support/folder_files.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

class AllOrNothingRestore : public layout::ContainerTest {
protected:
  void SetUp() override {
    ContainerTest::SetUp();
    target_ = JoinPath(root_, "Data");
    zip_ = JoinPath(root_, "QV4Data.bak");
    const std::string photo = sample::Random(1500, 3);
    WriteBytes(zip_, layout::Header99() + layout::GoodEntry("ScoutData.qv4", sample::Records(3000, 1)) +
                         layout::GoodEntry("AdultData.qv4", sample::Records(2000, 2)) +
                         layout::GoodEntry("UnitInfo.qv4", "unit") + layout::GoodEntry("notes.txt", sample::Text()) +
                         layout::GoodEntry("Photo\\Scout001.bmp", photo) +
                         layout::GoodEntry("Transfer\\Scout.qv4t", "transfer") + layout::GoodEntry("Empty.qv4", ""));
    LayOldSet();
    old_ = layout::Digest(target_);
    new_ = old_;
    new_["ScoutData.qv4"] = sample::Records(3000, 1);
    new_["AdultData.qv4"] = sample::Records(2000, 2);
    new_["UnitInfo.qv4"] = "unit";
    new_["notes.txt"] = sample::Text();
    new_["Photo/Scout001.bmp"] = photo;
    new_["Transfer"] = "<folder>";
    new_["Transfer/Scout.qv4t"] = "transfer";
    new_["Empty.qv4"] = "";
    new_ = layout::Digested(new_);
  }

  // The live set with what a backup of the active set does not hold: the
  // archives, other pictures and the user's own files.
  void LayOldSet() {
    std::filesystem::remove_all(target_.GetString());
    CreateFolder(JoinPath(target_, "Photo"));
    CreateFolder(JoinPath(target_, "Archive 1"));
    WriteBytes(JoinPath(target_, "ScoutData.qv4"), "old scouts");
    WriteBytes(JoinPath(target_, "AdultData.qv4"), "old adults");
    WriteBytes(JoinPath(target_, "notes.txt"), "old notes");
    ::chmod(JoinPath(target_, "notes.txt"), 0640);
    WriteBytes(JoinPath(target_, "Photo/Scout001.bmp"), "old photo");
    WriteBytes(JoinPath(target_, "Photo/Scout002.bmp"), "another photo");
    WriteBytes(JoinPath(target_, "Archive 1/ScoutData.qv4a"), "archive");
    WriteBytes(JoinPath(target_, "mine.txt"), "the user's own");
  }

  bool Restore() { return UncompressZIPFile(zip_, target_, layout::Header99().c_str(), "backup"); }

  // The names of the steps of a whole restore; the old set is laid again.
  std::vector<std::string> Steps() {
    const auto seen = sabotage::Steps([this] { EXPECT_TRUE(Restore()); });
    EXPECT_EQ(layout::Digest(target_), new_);
    LayOldSet();
    return seen;
  }

  CString target_, zip_;
  std::map<std::string, std::string> old_, new_;
};

TEST_F(AllOrNothingRestore, SwitchesTheWholeSetAndKeepsWhatTheBackupDoesNotHold) {
  ASSERT_TRUE(Restore());
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(layout::Digest(target_), new_);
  EXPECT_EQ(layout::Mode(JoinPath(target_, "notes.txt")), 0640u) << "a replaced file keeps its mode";
  EXPECT_EQ(layout::Mode(JoinPath(target_, "UnitInfo.qv4")), 0600u);
  EXPECT_EQ(layout::Mode(JoinPath(target_, "Transfer")), 0700u);
  EXPECT_EQ(layout::Mode(JoinPath(target_, "Transfer/Scout.qv4t")), 0600u);
}

TEST_F(AllOrNothingRestore, AFailureAtAnyStepKeepsTheOldSetAndSaysSo) {
  const std::vector<std::string> steps = Steps();
  ASSERT_GT(steps.size(), 40u);
  for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + ": " + steps[static_cast<size_t>(step) - 1]);
    for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDNO);
    const bool restored = sabotage::FailingAt(step, [this] { return Restore(); });
    const size_t shown = RecordedMessageBoxes().size();
    ClearMessageBoxes();
    if (restored) {
      // Only the removal of the work folder comes after the switch; the next start removes it.
      EXPECT_EQ(steps[static_cast<size_t>(step) - 1], "remove work folder");
      EXPECT_TRUE(CleanInterruptedWork(target_));
      EXPECT_EQ(layout::Digest(target_), new_);
    } else {
      EXPECT_GT(shown, 0u) << "the failure is reported";
      EXPECT_EQ(layout::Digest(target_), old_);
    }
    LayOldSet();
  }
}

// A work folder, whose files are synced where they are taken to, gets the
// same switch without a journal or a sync; a failing step still leaves the
// files it held.
TEST_F(AllOrNothingRestore, AWorkFolderGetsTheSameSwitchWithoutSyncs) {
  NEEDED_FILES work;
  work.workFolder = true;
  const auto restore = [&] { return UncompressZIPFile(zip_, target_, layout::Header99().c_str(), "backup", work); };
  const auto synced = [](const std::vector<std::string>& steps) {
    return std::count_if(steps.begin(), steps.end(), [](const std::string& step) { return step.find("sync") == 0; });
  };
  EXPECT_GT(synced(Steps()), 0);
  const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(restore()); });
  EXPECT_EQ(layout::Digest(target_), new_);
  EXPECT_EQ(synced(steps), 0);
  for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + ": " + steps[static_cast<size_t>(step) - 1]);
    LayOldSet();
    for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDNO);
    const bool restored = sabotage::FailingAt(step, restore);
    ClearMessageBoxes();
    // A work folder left by a failed removal goes at the next start.
    if (restored) {
      EXPECT_TRUE(CleanInterruptedWork(target_));
    }
    EXPECT_EQ(layout::Digest(target_), restored ? new_ : old_);
  }
}

TEST_F(AllOrNothingRestore, AKilledRestoreIsCompletedOrTakenBackAtTheNextStart) {
  const int steps = static_cast<int>(Steps().size());
  std::mt19937 gen(63);
  int olds = 0, news = 0;
  for (int trial = 0; trial < 20; ++trial) {
    const int step = 1 + static_cast<int>(gen() % static_cast<unsigned>(steps));
    SCOPED_TRACE("killed at step " + std::to_string(step));
    EXPECT_TRUE(sabotage::KilledAt(step, 0, [this] { Restore(); }));
    EXPECT_TRUE(CleanInterruptedWork(target_));
    const auto tree = layout::Digest(target_);
    EXPECT_TRUE(tree == old_ || tree == new_);
    olds += tree == old_;
    news += tree == new_;
    LayOldSet();
  }
  EXPECT_GT(olds, 0);
  EXPECT_GT(news, 0);
}

// The start that finishes a killed switch fails a step of its own and is
// killed too; the start after that still ends with one whole set.
TEST_F(AllOrNothingRestore, AnInterruptedFinishIsFinishedByTheNextStart) {
  const std::vector<std::string> steps = Steps();
  const int first = static_cast<int>(std::find(steps.begin(), steps.end(), "keep old file") - steps.begin()) + 1;
  const int last = static_cast<int>(std::find(steps.begin(), steps.end(), "remove work folder") - steps.begin());
  ASSERT_LT(first, last);
  std::mt19937 gen(64);
  for (int trial = 0; trial < 10; ++trial) {
    const int step = first + static_cast<int>(gen() % static_cast<unsigned>(last - first));
    const int failAt = 1 + static_cast<int>(gen() % 4), killAt = failAt + 1 + static_cast<int>(gen() % 8);
    SCOPED_TRACE("killed at " + std::to_string(step) + ", then failed at " + std::to_string(failAt) +
                 " and killed at " + std::to_string(killAt));
    EXPECT_TRUE(sabotage::KilledAt(step, 0, [this] { Restore(); }));
    sabotage::KilledAt(killAt, failAt, [this] { CleanInterruptedWork(target_); });
    EXPECT_TRUE(CleanInterruptedWork(target_));
    const auto tree = layout::Digest(target_);
    EXPECT_TRUE(tree == old_ || tree == new_);
    LayOldSet();
  }
}

// A switch cut short is finished before the next restore into the same
// folder, so it can never later overwrite what that restore brought.
TEST_F(AllOrNothingRestore, AnInterruptedSwitchIsFinishedBeforeTheNextRestore) {
  const std::vector<std::string> steps = Steps();
  const auto rename = std::find(steps.rbegin(), steps.rend(), "rename");  // the last file switched in
  ASSERT_NE(rename, steps.rend());
  EXPECT_TRUE(sabotage::KilledAt(static_cast<int>(steps.rend() - rename), 0, [this] { Restore(); }));
  WriteBytes(zip_, layout::Header99() + layout::GoodEntry("ScoutData.qv4", "third"));
  ASSERT_TRUE(Restore());
  auto expected = new_;
  expected["ScoutData.qv4"] = "third";
  EXPECT_EQ(layout::Digest(target_), expected);
  EXPECT_TRUE(CleanInterruptedWork(target_));
  EXPECT_EQ(layout::Digest(target_), expected);
}

}  // namespace

namespace {

// A switch that replaces one file and retires another (and with adds_ adds
// a third): a failure or a kill at any step leaves both old files, or the
// new files alone once completed.
class RetiringSwitch : public layout::ContainerTest {
protected:
  void SetUp() override {
    ContainerTest::SetUp();
    target_ = JoinPath(root_, "Backups");
    Lay();
  }
  void Lay() {
    std::filesystem::remove_all(target_.GetString());
    CreateFolder(target_);
    WriteBytes(JoinPath(target_, "QV4Data.bak"), "old data");
    WriteBytes(JoinPath(target_, "QV4Archive.bak"), "old archives");
    WriteBytes(JoinPath(target_, "mine.txt"), "the user's own");
    // The earlier set copied through another system: its names in another case.
    if (spelled_) {
      std::filesystem::rename(JoinPath(target_, "QV4Archive.bak").GetString(),
                              JoinPath(target_, "qv4archive.bak").GetString());
      WriteBytes(JoinPath(target_, "QV4DATAPHOTO.BAK"), "old photos");
    }
  }
  bool Switch() {
    CRestoreSwitch change;
    CDescriptorFile out;
    if (!change.Begin(target_) || !change.Stage("QV4Data.bak", out) || !out.Write("new data", 8) || !out.Sync())
      return false;
    out.Close();
    change.Keep("QV4Data.bak");
    if (adds_) {
      if (!change.Stage("QV4DataPhoto.bak", out) || !out.Write("new photos", 10) || !out.Sync()) return false;
      out.Close();
      change.Keep("QV4DataPhoto.bak");
    }
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak", "QV4DataPhoto.bak"}) change.RetireEverySpelling(name);
    return change.Commit();
  }
  // As the folder's reader names them.
  std::map<std::string, std::string> Old() {
    std::map<std::string, std::string> files{
        {"QV4Archive.bak", "old archives"}, {"QV4Data.bak", "old data"}, {"mine.txt", "the user's own"}};
    if (spelled_) files["QV4DataPhoto.bak"] = "old photos";
    return files;
  }
  std::map<std::string, std::string> New() {
    std::map<std::string, std::string> files{{"QV4Data.bak", "new data"}, {"mine.txt", "the user's own"}};
    if (adds_) files["QV4DataPhoto.bak"] = "new photos";
    return files;
  }
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(target_.GetString()))
      files[e.path().filename().string()] = e.is_directory() ? "<folder>" : ReadBytes(e.path().c_str());
    return files;
  }
  CString target_;
  bool adds_ = false, spelled_ = false;
};

TEST_F(RetiringSwitch, TheRetiredFileGoesWithTheSwitchAndComesBackWithAFailure) {
  const int steps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(Switch()); }).size());
  EXPECT_EQ(Files(), New());
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    Lay();
    // Only the removal of the work folder may fail after the switch; the
    // next switch in the folder removes it.
    const bool switched = sabotage::FailingAt(step, [this] { return Switch(); });
    EXPECT_TRUE(FinishInterruptedRestores(target_));
    EXPECT_EQ(Files(), switched ? New() : Old());
  }
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    Lay();
    EXPECT_TRUE(sabotage::KilledAt(step, 0, [this] { Switch(); }));
    EXPECT_TRUE(FinishInterruptedRestores(target_));
    const auto files = Files();
    EXPECT_TRUE(files == Old() || files == New());
  }
}

// The switch's names as the folder's reader sees them.
std::map<std::string, std::string> Counted(const CSwitchedFolder& folder) {
  std::map<std::string, std::string> files;
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak", "QV4DataPhoto.bak", "mine.txt"}) {
    const CString path = folder.Path(name);
    if (!path.IsEmpty() && FileExists(path)) files[name] = ReadBytes(path);
  }
  return files;
}

// A folder a switch may have written, read after the switch was killed at
// any step, going in or being taken back: where the folder can be written it
// is settled first; mounted read-only, or with only its own entry read-only
// (its work folder writable), it stays byte for byte as it is, and each name
// reads as what settling it would have left: the new files, or the old ones,
// never some of each. The same where the earlier set's names come in another
// case: every spelling goes with the switch, and none is left beside the new.
TEST_F(RetiringSwitch, AKilledSwitchReadsAsItsSettlingLeavesItWritableOrNot) {
  adds_ = true;
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&boxes](const char* text, const char* caption, UINT) {
    boxes.push_back(std::string(caption) + ": " + text);
    return IDOK;
  });
  std::string skipped;
  int told = 0, old = 0, renewed = 0;
  for (const bool spelled : {false, true}) {
    SCOPED_TRACE(spelled ? "the earlier set in another case" : "the earlier set by the exact names");
    spelled_ = spelled;
    Lay();
    const std::map<std::string, std::string> laid = EveryEntryBelow(target_);
    const int steps = static_cast<int>(sabotage::Steps([this] { EXPECT_TRUE(Switch()); }).size());
    ASSERT_EQ(Counted([this] {
                CSwitchedFolder folder;
                EXPECT_TRUE(folder.Settle(target_, "Info"));
                return folder;
              }()),
              New());
    // Killed going in (failAt 0), and killed while a failed step is taken back.
    int trial = 0;
    for (int failAt = 0; failAt <= steps; ++failAt)
      for (int killAt = failAt + 1; killAt <= steps + 1; ++killAt) {
        if (!InStepShare(++trial)) continue;
        SCOPED_TRACE("failing step " + std::to_string(failAt) + ", killed at step " + std::to_string(killAt));
        Lay();
        if (!sabotage::KilledAt(killAt, failAt, [this] { Switch(); })) continue;
        const std::map<std::string, std::string> left = EveryEntryBelow(target_);
        std::vector<std::map<std::string, std::string>> unwritable;
        WithFolderUnwritable(target_, skipped, [&](const char* how) {
          SCOPED_TRACE(how);
          boxes.clear();
          CSwitchedFolder folder;
          const bool settled = folder.Settle(target_, "Info");
          unwritable.push_back(Counted(folder));
          EXPECT_TRUE(unwritable.back() == Old() || unwritable.back() == New())
              << testing::PrintToString(unwritable.back());
          EXPECT_EQ(EveryEntryBelow(target_), left);
          // Told once where it could not settle the switch, else not at all.
          EXPECT_EQ(boxes.size(), settled ? 0u : 1u) << testing::PrintToString(boxes);
          if (!settled && !boxes.empty()) {
            EXPECT_EQ(boxes[0], "Info: The folder\n\n" + std::string(target_) +
                                    "\n\nholds files whose writing was cut short, and the folder cannot be written "
                                    "to finish it. The files that counted when it stopped are read; nothing is "
                                    "changed there.");
          }
          told += settled ? 0 : 1;
        });
        boxes.clear();
        CSwitchedFolder folder;
        EXPECT_TRUE(folder.Settle(target_, "Info"));
        EXPECT_EQ(boxes, std::vector<std::string>{});
        const std::map<std::string, std::string> settled = Counted(folder);
        EXPECT_TRUE(settled == Old() || settled == New());
        EXPECT_EQ(EveryEntryBelow(target_), settled == Old() ? laid : settled);
        for (const auto& readOnly : unwritable) EXPECT_EQ(readOnly, settled);
        old += settled == Old() ? 1 : 0;
        renewed += settled == New() ? 1 : 0;
      }
  }
  SetMessageBoxHandler(nullptr);
  EXPECT_GT(old, 0);
  EXPECT_GT(renewed, 0);
  if (!skipped.empty()) GTEST_SKIP() << "read-only half: " << skipped;
  EXPECT_GT(told, 0);
}

}  // namespace

namespace {

// A set of more files than the process may hold open (archives bring
// thousands) switches in, replacing and adding, and the files it replaced go.
TEST_F(RetiringSwitch, ManyMoreFilesThanDescriptorsSwitchIn) {
  constexpr int kFiles = 300;
  for (int i = 0; i < kFiles; i += 2) WriteBytes(JoinPath(target_, ("f" + std::to_string(i)).c_str()), "old");
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlimit low{std::min<rlim_t>(limit.rlim_cur, 128), limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  bool switched = false;
  {
    CRestoreSwitch change;
    switched = change.Begin(target_);
    for (int i = 0; switched && i < kFiles; ++i) {
      const std::string name = "f" + std::to_string(i);
      CDescriptorFile out;
      switched = change.Stage(name.c_str(), out) && out.Write(name.data(), static_cast<UINT>(name.size()));
      out.Close();
      change.Keep(name.c_str());
    }
    switched = switched && change.Commit();
  }
  ::setrlimit(RLIMIT_NOFILE, &limit);
  ASSERT_TRUE(switched);
  const auto files = Files();
  EXPECT_EQ(files.size(), kFiles + 3u) << "the set and the files that were there, no work folder";
  for (int i = 0; i < kFiles; i += 37) EXPECT_EQ(files.at("f" + std::to_string(i)), "f" + std::to_string(i));
}

// A held switch keeps the replaced files aside until the new ones proved
// themselves: put back, confirmed, or killed before its end (taken back).
class HeldSwitch : public RetiringSwitch {
protected:
  // The new data file comes in moved from a work file, as an expanded one does.
  bool Hold(CRestoreSwitch& change) {
    const CString expanded = JoinPath(root_, "expanded.qv4");
    WriteBytes(expanded, "new data");
    if (!change.Begin(target_) || !change.StageFile("QV4Data.bak", expanded)) return false;
    change.Retire("QV4Archive.bak");
    return !FileExists(expanded) && change.CommitHeld();
  }
};

TEST_F(HeldSwitch, PutBackBringsTheOldFilesAndConfirmLetsThemGo) {
  {
    CRestoreSwitch change;
    ASSERT_TRUE(Hold(change));
    EXPECT_EQ(Files().at("QV4Data.bak"), "new data");
    EXPECT_TRUE(change.PutBack());
    EXPECT_EQ(Files(), Old());
  }
  {
    CRestoreSwitch change;
    ASSERT_TRUE(Hold(change));
    change.Confirm();
    EXPECT_EQ(Files(), New());
  }
  {
    // Neither: going out of scope puts back.
    Lay();
    CRestoreSwitch change;
    ASSERT_TRUE(Hold(change));
  }
  EXPECT_EQ(Files(), Old());
}

// Once confirmed, a switch stays: also when its work folder could not go
// (as a crash just after the confirmation leaves it), and when it goes on a
// thread of its own.
TEST_F(HeldSwitch, AConfirmedSwitchStaysWhateverBecomesOfItsWorkFolder) {
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "removed on a thread" : "removed at once");
    Lay();
    {
      CRestoreSwitch change;
      if (later) change.RemoveLater();
      ASSERT_TRUE(Hold(change));
      SetDiskStepHook([](int, const char* what) { return std::strcmp(what, "remove work folder") != 0; });
      change.Confirm();
      SetDiskStepHook(nullptr);
    }
    EXPECT_TRUE(FinishInterruptedRestores(target_));
    EXPECT_EQ(Files(), New());
  }
  Lay();
  CRestoreSwitch change;
  change.RemoveLater();
  ASSERT_TRUE(Hold(change));
  change.Confirm();
  WaitForRemovedFiles();
  EXPECT_EQ(Files(), New()) << "the work folder is gone";
}

TEST_F(HeldSwitch, AKilledHeldSwitchIsTakenBackAtTheNextStart) {
  const int steps = static_cast<int>(sabotage::Steps([this] {
                                       CRestoreSwitch change;
                                       EXPECT_TRUE(Hold(change));
                                       change.Confirm();
                                     }).size());
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    Lay();
    const bool killed = sabotage::KilledAt(step, 0, [this] {
      CRestoreSwitch change;
      if (Hold(change)) {
        // The program dies while it opens the new files.
        kill(getpid(), SIGKILL);
      }
    });
    EXPECT_TRUE(killed);
    EXPECT_TRUE(FinishInterruptedRestores(target_));
    EXPECT_EQ(Files(), Old());
  }
}

}  // namespace

namespace {

// Files retired from a folder that receives nothing new go too, and come
// back when the switch is put back.
TEST_F(HeldSwitch, FilesRetiredFromAFolderWithNothingNewGoAndComeBack) {
  CreateFolder(JoinPath(target_, "Archive 5"));
  WriteBytes(JoinPath(target_, "Archive 5/ScoutData.qv4a"), "archived");
  for (const bool confirm : {false, true}) {
    CRestoreSwitch change;
    ASSERT_TRUE(change.Begin(target_));
    change.Retire("Archive 5\\ScoutData.qv4a");
    ASSERT_TRUE(change.CommitHeld());
    EXPECT_FALSE(FileExists(JoinPath(target_, "Archive 5/ScoutData.qv4a")));
    if (confirm) change.Confirm();
    else EXPECT_TRUE(change.PutBack());
    EXPECT_EQ(FileExists(JoinPath(target_, "Archive 5/ScoutData.qv4a")), !confirm);
  }
}

// A folder retired whole goes in one step, with all it holds, and comes
// back whole; a kill anywhere leaves it whole or gone, never emptied.
TEST_F(HeldSwitch, ARetiredFolderGoesWholeAndComesBackWhole) {
  const CString archive = JoinPath(target_, "Archive 5");
  const auto layArchive = [&] {
    CreateFolder(JoinPath(archive, "Photo"));
    WriteBytes(JoinPath(archive, "ScoutData.qv4a"), "archived");
    WriteBytes(JoinPath(archive, "Photo/Scout001.jpg"), "picture");
  };
  const auto retire = [this](CRestoreSwitch& change) {
    if (!change.Begin(target_)) return false;
    change.Retire("Archive 5");
    return change.CommitHeld();
  };
  for (const bool confirm : {false, true}) {
    layArchive();
    CRestoreSwitch change;
    ASSERT_TRUE(retire(change));
    EXPECT_FALSE(FolderExists(archive));
    if (confirm) change.Confirm();
    else EXPECT_TRUE(change.PutBack());
    EXPECT_EQ(FolderExists(archive), !confirm);
    if (!confirm) {
      EXPECT_EQ(ReadBytes(JoinPath(archive, "Photo/Scout001.jpg")), "picture");
    }
  }
  const auto run = [&] {
    CRestoreSwitch change;
    if (!retire(change)) return;
    change.Settle();
    change.Confirm();
  };
  layArchive();
  const int steps = static_cast<int>(sabotage::Steps(run).size());
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    Lay();
    layArchive();
    EXPECT_TRUE(sabotage::KilledAt(step, 0, run));
    EXPECT_TRUE(FinishInterruptedRestores(target_));
    if (FolderExists(archive)) {
      EXPECT_EQ(ReadBytes(JoinPath(archive, "ScoutData.qv4a")), "archived");
      EXPECT_EQ(ReadBytes(JoinPath(archive, "Photo/Scout001.jpg")), "picture");
    }
  }
}

// Held switches of two folders linked as the restore links the program
// folder's to the data folder's: a kill before any step, whichever folder
// the next start puts right first, leaves both old or both new.
class LinkedSwitches : public RetiringSwitch {
protected:
  void SetUp() override {
    RetiringSwitch::SetUp();
    program_ = JoinPath(root_, "Program");
    LayProgram();
  }
  void LayProgram() {
    std::filesystem::remove_all(program_.GetString());
    CreateFolder(program_);
    WriteBytes(JoinPath(program_, "notes.txt"), "old notes");
  }
  // Both committed held, the new files proven, the data folder's settled,
  // then both confirmed, the program folder's first.
  void Run() {
    const CString data = JoinPath(root_, "data.new"), notes = JoinPath(root_, "notes.new");
    WriteBytes(data, "new data");
    WriteBytes(notes, "new notes");
    CRestoreSwitch dataSwitch, programSwitch;
    if (!dataSwitch.Begin(target_) || !programSwitch.Begin(program_)) return;
    programSwitch.Follow(dataSwitch);
    if (!dataSwitch.StageFile("QV4Data.bak", data) || !programSwitch.StageFile("notes.txt", notes)) return;
    dataSwitch.Retire("QV4Archive.bak");
    if (!dataSwitch.CommitHeld() || !programSwitch.CommitHeld()) return;
    dataSwitch.Settle();
    programSwitch.Confirm();
    dataSwitch.Confirm();
  }
  std::string Notes() { return ReadBytes(JoinPath(program_, "notes.txt")); }
  CString program_;
};

TEST_F(LinkedSwitches, AKillBeforeAnyStepLeavesBothFoldersOldOrBothNew) {
  const int steps = static_cast<int>(sabotage::Steps([this] { Run(); }).size());
  ASSERT_EQ(Files(), New());
  ASSERT_EQ(Notes(), "new notes");
  const CString kept = JoinPath(root_, "as-killed");
  int old = 0, renewed = 0;
  for (int step = 1; step <= steps; ++step) {
    Lay();
    LayProgram();
    EXPECT_TRUE(sabotage::KilledAt(step, 0, [this] { Run(); }));
    // What the kill left, put right once from each side.
    std::filesystem::remove_all(kept.GetString());
    CreateFolder(kept);
    for (const CString& folder : {target_, program_})
      std::filesystem::copy(folder.GetString(), JoinPath(kept, PathName(folder)).GetString(),
                            std::filesystem::copy_options::recursive);
    for (const bool dataFirst : {false, true}) {
      SCOPED_TRACE(std::string(dataFirst ? "the data folder" : "the program folder") +
                   " put right first, killed at step " + std::to_string(step));
      for (const CString& folder : {target_, program_}) {
        std::filesystem::remove_all(folder.GetString());
        std::filesystem::copy(JoinPath(kept, PathName(folder)).GetString(), folder.GetString(),
                              std::filesystem::copy_options::recursive);
      }
      for (const CString& folder : dataFirst ? std::vector{target_, program_} : std::vector{program_, target_})
        EXPECT_TRUE(FinishInterruptedRestores(folder));
      const bool wasOld = Files() == Old() && Notes() == "old notes";
      const bool isNew = Files() == New() && Notes() == "new notes";
      EXPECT_TRUE(wasOld || isNew) << Notes();
      old += wasOld ? 1 : 0;
      renewed += isNew ? 1 : 0;
      for (const CString& folder : {target_, program_})
        for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
          EXPECT_FALSE(IsSwitchWorkFolder(entry.path().filename().c_str())) << entry.path();
    }
  }
  EXPECT_GT(old, 0);
  EXPECT_GT(renewed, 0);
}

}  // namespace

namespace {

struct RefusalCase {
  const char* name;
  const char* entry;  // what the switch brings in
  std::function<void(const CString& target)> lay;
  int error;
  const char* inTheWay;
};

// A switch that cannot go in says why before it touches anything: the error
// and the entry that stands in the way, not whatever a later step left.
TEST_F(RetiringSwitch, ARefusedSwitchNamesWhatStandsInTheWayAndWhy) {
  const CString elsewhere = JoinPath(root_, "Elsewhere");
  CreateFolder(elsewhere);
  const RefusalCase cases[] = {
      {"a link where a folder must be", "Archive 1\\ScoutData.qv4a",
       [&](const CString& target) { ASSERT_EQ(::symlink(elsewhere, JoinPath(target, "Archive 1")), 0); }, ELOOP,
       "Archive 1"},
      {"a file where a folder must be", "Photo\\Scout001.bmp",
       [](const CString& target) { WriteBytes(JoinPath(target, "Photo"), "a file"); }, ENOTDIR, "Photo"},
      {"a folder where a file goes", "UnitInfo.qv4",
       [](const CString& target) { CreateFolder(JoinPath(target, "UnitInfo.qv4")); }, EISDIR, "UnitInfo.qv4"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lay();
    c.lay(target_);
    CRestoreSwitch change;
    CDescriptorFile out;
    ASSERT_TRUE(change.Begin(target_) && change.Stage(c.entry, out) && out.Write("new", 3));
    out.Close();
    change.Keep(c.entry);
    errno = ENOENT;  // what an earlier step might have left
    EXPECT_FALSE(change.CommitHeld());
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(change.Refused(), c.inTheWay);
    EXPECT_EQ(Files().at("QV4Data.bak"), "old data");
  }
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.GetString())) << "nothing went through the link";
}

// A step that fails once the switch has begun (the target's file would not
// go aside, the new file would not go in): the switch is taken back and
// names that entry with the step's own error, not with whatever taking it
// back left in errno.
TEST_F(RetiringSwitch, AStepFailingInsideTheSwitchNamesItsEntryAndItsError) {
  CRestoreSwitch change;
  const auto prepare = [&] {
    Lay();
    CDescriptorFile out;
    const bool staged = change.Begin(target_) && change.Stage("QV4Data.bak", out) && out.Write("new data", 8);
    out.Close();
    change.Keep("QV4Data.bak");
    return staged;
  };
  ASSERT_TRUE(prepare());
  const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(change.Commit()); });
  for (const char* failing : {"keep old file", "rename"}) {
    SCOPED_TRACE(failing);
    // The last step of that name: inside the switch, after its journal.
    const auto last = std::find(steps.rbegin(), steps.rend(), std::string(failing));
    ASSERT_NE(last, steps.rend());
    const int at = static_cast<int>(steps.rend() - last);
    ASSERT_TRUE(prepare());
    errno = 0;
    EXPECT_FALSE(sabotage::FailingAt(at, [&] { return change.Commit(); }));
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(change.Refused(), "QV4Data.bak");
    EXPECT_EQ(Files().at("QV4Data.bak"), "old data");
  }
}

}  // namespace

