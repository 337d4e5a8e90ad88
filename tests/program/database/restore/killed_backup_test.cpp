// A backup killed before each step of its commit, an earlier backup in its
// folder: a restore from that folder brings back the earlier backup or the
// new one whole (the data and the archives of one backup), never "holds no
// backup"; from the folder mounted read-only too, where it reads the side the
// switch's journal says counts, says once that nothing is changed there, and
// leaves the folder byte for byte as the kill left it; the same where only
// the folder's own entry is read-only and its work folder writable.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/dataset_encryption.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "platform/msgbox.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/data_checks.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"

namespace {

using namespace backuptest;

const char kUnsettledWords[] = "holds files whose writing was cut short";

class KilledBackup : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    // One key serves every backup and restore of the test, in the children too.
    keys = std::make_unique<CKeepDerivedKeys>();
    AddArchive(1);
    AddPicture("Photo", "Scout001.jpg");
    AddPicture("Archive 1/Photo", "Adult001.bmp");
    ASSERT_TRUE(BackUp());
    oldSet = State();
    oldBackup = Snapshot(target);
    // What the leaders did after it: the notes (in the data file) and the
    // archives (in the archive file) both differ in the next backup.
    ASSERT_TRUE(WriteBytes(JoinPath(program, "notes.txt"), "notes of the new backup"));
    AddArchive(2);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "Archive 1/ScoutAttend1.qv4a"), "new attendance"));
    AddPicture("Photo", "Scout002.gif");
  }
  void TearDown() override {
    keys.reset();
    BackupTest::TearDown();
  }

  // A backup of the set into the target; the names of its commit's disk
  // steps go to steps when given.
  bool BackUp(std::vector<std::string>* steps = nullptr) {
    bool committed = false;
    {
      CBackupSetSwitch set;
      if (!set.Begin(target) || !BackupActiveData(target, nullptr) || !BackupArchives(target, nullptr) ||
          !BackupActivePhotos(target, nullptr) || !BackupArchivePhotos(target, nullptr))
        return false;
      commitSteps = steps;
      inCommit = 0;
      committed = set.Commit();
    }  // its work folder goes with the set
    commitSteps = nullptr;
    inCommit = -1;
    return committed;
  }

  // The backup in a child process killed before the nth disk step of its
  // commit (the packing before it takes as many steps as it needs); true
  // when it was killed.
  bool KilledInCommit(int nth) {
    WaitForRemovedFiles();
    const pid_t child = fork();
    if (child == 0) {
      killAt = nth;
      SetDiskStepHook([](int, const char*) {
        if (inCommit >= 0 && ++inCommit == killAt) kill(getpid(), SIGKILL);
        return true;
      });
      BackUp();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The commit's steps so far (-1 before it begins), the step that kills,
  // and where the names of its steps go.
  static inline int inCommit = -1, killAt = 0;
  static inline std::vector<std::string>* commitSteps = nullptr;

  // What a restore replaces: the data folder and the notes.
  Files State() {
    Files files = Snapshot(data);
    files["program/notes.txt"] = ReadBytes(JoinPath(program, "notes.txt"));
    return files;
  }

  // The backup folder laid as the files say, nothing else in it.
  void LayTarget(const Files& files) {
    fs::remove_all(target.GetString());
    ASSERT_TRUE(CreateFolder(target));
    for (const auto& [name, bytes] : files) {
      const CString path = JoinPath(target, name.c_str());
      ASSERT_TRUE(bytes == "<folder>" ? MakeDirectory(path) : MakeDirectory(PathFolder(path)) && WriteBytes(path, bytes));
    }
  }

  // The live data as the state holds them, but for the notes: by default
  // as neither backup holds them, so a restore that did nothing shows.
  void LayLive(const Files& state, const std::string& notes = "notes of today") {
    fs::remove_all(data.GetString());
    ASSERT_TRUE(CreateFolder(data));
    for (const auto& [name, bytes] : state) {
      if (name.rfind("program/", 0) == 0) continue;
      const CString path = JoinPath(data, name.c_str());
      ASSERT_TRUE(bytes == "<folder>" ? MakeDirectory(path) : MakeDirectory(PathFolder(path)) && WriteBytes(path, bytes));
    }
    ASSERT_TRUE(WriteBytes(JoinPath(program, "notes.txt"), notes));
  }

  // File > Restore from the backup folder, every box answered Yes or OK
  // and kept as "caption: text"; the state it left.
  Files Restore(bool& restored, std::vector<std::string>& boxes) {
    boxes.clear();
    SetMessageBoxHandler([&boxes](const char* text, const char* caption, UINT type) {
      boxes.push_back(std::string(caption) + ": " + text);
      return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    CRestoreRun run;
    restored = run.Begin() && RestoreActiveData(target, true, true, nullptr, true) && RestoreArchives(target, nullptr) &&
               RestoreActivePhotos(target, nullptr) && RestoreArchivePhotos(target, nullptr) && run.Commit([] {
                 DATA_DAMAGE damage;
                 return FindDataDamage(CString(), &damage);
               });
    SetMessageBoxHandler(nullptr);
    return State();
  }

  std::unique_ptr<CKeepDerivedKeys> keys;
  Files oldSet, oldBackup;
};

std::vector<std::string> Names(const Files& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

bool HasWorkFolder(const Files& files) {
  for (const auto& [name, bytes] : files)
    if (IsSwitchWorkFolder(name.c_str())) return true;
  return false;
}

TEST_F(KilledBackup, ARestoreFromTheFolderBringsBackOneWholeBackupWritableOrNot) {
  // The new backup run whole: the names of its commit's steps, its set and
  // its files.
  std::vector<std::string> steps;
  SetDiskStepHook([](int, const char* what) {
    if (commitSteps) commitSteps->push_back(what);
    return true;
  });
  ASSERT_TRUE(BackUp(&steps));
  SetDiskStepHook(nullptr);
  const Files newSet = State(), newBackup = Snapshot(target);
  ASSERT_NE(newSet, oldSet);
  ASSERT_GT(steps.size(), 10u);

  std::string readOnlySkipped;
  int tried = 0, noBackup = 0, mixed = 0, old = 0, renewed = 0, told = 0;
  for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
    if (!InStepShare(step)) continue;
    SCOPED_TRACE("killed before step " + std::to_string(step) + " (" + steps[step - 1] + ")");
    LayTarget(oldBackup);
    LayLive(newSet, newSet.at("program/notes.txt"));
    ASSERT_TRUE(KilledInCommit(step));
    ++tried;
    const Files left = Snapshot(target);
    bool restored = false;
    std::vector<std::string> boxes;
    const auto count = [&](const Files& state, const std::vector<std::string>& said) {
      for (const std::string& box : said) noBackup += box.find("holds no backup") != std::string::npos ? 1 : 0;
      old += state == oldSet ? 1 : 0;
      renewed += state == newSet ? 1 : 0;
      mixed += state == oldSet || state == newSet ? 0 : 1;
    };

    // From the folder mounted read-only, and with only its own entry
    // read-only (its work folder writable): read as the journal says, the
    // folder untouched, the user told once where a switch could not be
    // settled.
    std::vector<Files> unwritable;
    WithFolderUnwritable(target, readOnlySkipped, [&](const char* how) {
      SCOPED_TRACE(how);
      LayLive(newSet);
      const Files readOnly = Restore(restored, boxes);
      count(readOnly, boxes);
      EXPECT_TRUE(restored) << testing::PrintToString(boxes);
      EXPECT_TRUE(readOnly == oldSet || readOnly == newSet);
      EXPECT_EQ(Snapshot(target), left);
      int notices = 0;
      for (const std::string& box : boxes) notices += box.find(kUnsettledWords) != std::string::npos ? 1 : 0;
      EXPECT_LE(notices, 1);
      if (notices) {
        EXPECT_EQ(boxes[0].find("File Restore: The folder\n\n" + std::string(target)), 0u) << boxes[0];
      }
      EXPECT_TRUE(!notices || HasWorkFolder(left));
      told += notices;
      EXPECT_EQ(NextStartDamage(), CString());
      unwritable.push_back(readOnly);
    });

    // From the folder as it is: the switch is settled first, the same side.
    LayLive(newSet);
    const Files settled = Restore(restored, boxes);
    count(settled, boxes);
    EXPECT_TRUE(restored) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes.size(), 1u) << testing::PrintToString(boxes);
    EXPECT_TRUE(settled == oldSet || settled == newSet);
    for (const Files& readOnly : unwritable) EXPECT_TRUE(settled == readOnly);
    // Settled: the earlier backup as it was, or the new one's files alone
    // (sealed afresh in each run, so not byte-equal to another run's).
    const Files after = Snapshot(target);
    if (settled == oldSet) EXPECT_TRUE(after == oldBackup);
    else EXPECT_EQ(Names(after), Names(newBackup));
    EXPECT_EQ(NextStartDamage(), CString());
  }
  std::printf("backup commit of %d steps, killed before each of %d, restored writable, read-only and from a folder whose "
              "own entry is read-only: %d \"holds no backup\", %d mixed (%d the earlier backup, %d the new one), told "
              "%d times of a folder that cannot be written\n",
              static_cast<int>(steps.size()), tried, noBackup, mixed, old, renewed, told);
  EXPECT_EQ(noBackup, 0);
  EXPECT_EQ(mixed, 0);
  // The kills reach both sides of the moment the new backup counts.
  EXPECT_GT(old, 0);
  EXPECT_GT(renewed, 0);
  if (!readOnlySkipped.empty()) GTEST_SKIP() << "read-only half: " << readOnlySkipped;
  EXPECT_GT(told, 0);
}

// An earlier backup whose files are spelled in another case (copied through
// another system), then a backup without pictures or archives over it: the
// folder holds the new backup alone, and a restore, which finds the names in
// any case, brings back the new backup and nothing of the earlier one.
TEST_F(KilledBackup, AnEarlierBackupSpelledInAnotherCaseGoesWithANewOneWithoutPicturesOrArchives) {
  for (const char* gone : {"Photo", "Archive 1", "Archive 2"}) fs::remove_all(JoinPath(data, gone).GetString());
  const Files unit = State();
  for (const bool upper : {true, false}) {
    SCOPED_TRACE(upper ? "in upper case" : "in lower case");
    LayLive(unit, unit.at("program/notes.txt"));
    Files spelled;
    for (const auto& [name, bytes] : oldBackup) {
      CString respelled = name.c_str();
      spelled[(upper ? respelled.MakeUpper() : respelled.MakeLower()).str()] = bytes;
    }
    LayTarget(spelled);
    ASSERT_TRUE(BackUp());
    const Files newSet = State();
    EXPECT_EQ(Names(Snapshot(target)), std::vector<std::string>{"QV4Data.bak"});
    LayLive(newSet);
    bool restored = false;
    std::vector<std::string> boxes;
    const Files after = Restore(restored, boxes);
    EXPECT_EQ(Names(after), Names(newSet));
    EXPECT_TRUE(after == newSet);
    EXPECT_TRUE(restored) << testing::PrintToString(boxes);
  }
}

}  // namespace
