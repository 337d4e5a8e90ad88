// Backup and restore on a disk that is full, made small by the test: each
// says what could not be written and why, no earlier file changes, and the
// data stay open as they were.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/backup_container.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/file_utils.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/small_disk.h"

namespace {

using namespace backuptest;

class FullDiskBackup : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
  }
  static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// The backup's target is full: the box names the target and its room, and
// the backup already there stays.
TEST_F(FullDiskBackup, ABackupOntoAFullDiskNamesTheTargetAndKeepsTheOldBackup) {
  CSmallDisk disk("full-target", 4 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  const CString old = JoinPath(disk.Folder(), "QV4Data.bak");
  ASSERT_TRUE(WriteBytes(old, "the backup of last week"));
  ASSERT_TRUE(disk.Fill());
  QueueMessageBoxAnswer(IDOK);
  CBackupSetSwitch set;
  EXPECT_FALSE(set.Begin(disk.Folder()) && BackupActiveData(disk.Folder(), nullptr) && set.Commit());
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  const std::string told = MessageBoxPairs()[0].first;
  EXPECT_EQ(told.rfind("Insufficient space to copy file:", 0), 0u) << told;
  EXPECT_TRUE(Contains(told, "The disk that holds\n" + disk.Folder().str() + "\nhas ")) << told;
  EXPECT_EQ(ReadBytes(old), "the backup of last week");
  EXPECT_FALSE(DataFilesDamaged);
}

// The program folder, where the restore works, is full, or has a little room
// left: the expansion (the backup is decrypted in memory) stops before it
// fills the disk and says why. The live data stay as they were.
TEST_F(FullDiskBackup, ARestoreOnAFullDiskSaysWhyAndChangesNothing) {
  CBackupSetSwitch set;
  ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  const Files before = Snapshot(data);
  const int64_t backupBytes = GetFileSize(JoinPath(target, "QV4Data.bak"), "");
  CSmallDisk disk("full-program", 8 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  std::strcpy(FileDir[0], disk.Folder());

  struct Case {
    const char* what;
    int64_t leave;
    const char* caption;
    std::string start, cause;
  };
  const Case cases[] = {
      {"no room at all", 0, "Disk Full",
       "There is not enough room on the disk to restore the backup file:\n\n" + JoinPath(target, "QV4Data.bak").str(),
       JoinPath(disk.Folder(), "Temp").str()},
      {"no room to expand", 3 * backupBytes + (64 << 10), "Disk Full",
       "There is not enough room on the disk to restore the backup file:", JoinPath(disk.Folder(), "Temp").str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    disk.Empty();
    ASSERT_TRUE(disk.Fill(c.leave));
    QueueMessageBoxAnswer(IDOK);
    {
      CRestoreRun run;
      EXPECT_FALSE(run.Begin() && RestoreActiveData(target, true, true, nullptr, false) &&
                   run.Commit([] { return true; }));
    }
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    const auto& [told, caption] = boxes[0];
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(told.rfind(c.start, 0), 0u) << told;
    EXPECT_TRUE(Contains(told, c.cause)) << told;
    EXPECT_EQ(Snapshot(data), before);
    EXPECT_FALSE(DataFilesDamaged);
  }
  std::strcpy(FileDir[0], program);
}

// A backup whose saved member group expands to 64 MB from a few hundred KB:
// a group is one record of under 4 KB, so the entry is refused by name long
// before the program's disk fills, and nothing changes.
TEST_F(FullDiskBackup, AUserFileExpandingPastWhatItCanHoldIsRefusedBeforeTheDiskFills) {
  CBackupSetSwitch set;
  ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  const CString container = JoinPath(target, "QV4Data.bak");
  ASSERT_EQ(DecryptData(container, StoredEncryptionPassword(), true), DECRYPT_OK);
  const std::string bomb = ZeroBombEntry("Bomb.mbr", int64_t{64} << 20);
  ASSERT_FALSE(bomb.empty());
  ASSERT_TRUE(WriteBytes(container, ReadBytes(container) + bomb));
  ASSERT_TRUE(EncryptData(container, StoredEncryptionPassword(), true));
  const Files before = Snapshot(data);
  CSmallDisk disk("bomb-program", 16 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  std::strcpy(FileDir[0], disk.Folder());
  const int64_t free = disk.Free();
  QueueMessageBoxAnswer(IDOK);
  {
    CRestoreRun run;
    EXPECT_FALSE(run.Begin() && RestoreActiveData(target, true, true, nullptr, false) &&
                 run.Commit([] { return true; }));
  }
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"File appears to be damaged:\n\nBomb.mbr\n" + container.str() +
                                        "\n\nIt expands to more than the 64 KB such a file can hold. Nothing has "
                                        "been changed.",
                                    "Decompression Error"}}));
  EXPECT_GT(disk.Free(), free - (1 << 20));
  EXPECT_EQ(Snapshot(data), before);
  EXPECT_FALSE(DataFilesDamaged);
  std::strcpy(FileDir[0], program);
}

}  // namespace
