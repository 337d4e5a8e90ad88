// The backup set from the Backup Database dialog: what each file holds, and
// that a backup which fails anywhere leaves the old set as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "platform/headless.h"
#include "program/administration/backup_database_dlg.h"
#include "program/database/backup_set.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/small_disk.h"

namespace {

using namespace backuptest;

constexpr UINT kBackupSuccessBox = 16172;

class BackupDatabase : public BackupTest {
protected:
  // Runs the dialog with the target typed and the photo box as given.
  void Backup(const std::string& typed, bool photos) {
    ExpectDialog(CBackupDatabaseDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(CBackupDatabaseDlg::IDC_TARGET, typed.c_str());
      if (user.Checked(CBackupDatabaseDlg::IDC_PHOTOS) != photos) user.Click(CBackupDatabaseDlg::IDC_PHOTOS);
      user.Click(IDOK);
    });
    ExpectDialog(kBackupSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
    CBackupDatabaseDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(MessageBoxLines(), Strings{});
  }

  // Runs the dialog with the target typed, to a backup that stops after
  // two boxes (what failed, then "Backup terminated").
  void StoppedBackup(const CString& typed) {
    ExpectDialog(CBackupDatabaseDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(CBackupDatabaseDlg::IDC_TARGET, typed);
      user.AnswerNextBox(IDOK);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
    });
    CBackupDatabaseDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }

  Strings TargetFiles() {
    Strings names;
    for (const auto& [name, bytes] : Snapshot(target)) names.push_back(name);
    return names;
  }
};

TEST_F(BackupDatabase, WithoutArchivesOnlyTheDataFileIsWrittenAndTheOldArchiveGoes) {
  ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4Archive.bak"), "an older backup's archives"));
  ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4DataPhoto.bak"), "an older backup's pictures"));
  ASSERT_TRUE(WriteBytes(JoinPath(target, "mine.txt"), "the user's own"));
  Backup("  " + std::string(target) + "\\  ", true);
  EXPECT_EQ(TargetFiles(), (Strings{"QV4Data.bak", "mine.txt"}));
  EXPECT_EQ(Entries("QV4Data.bak", true), DataEntries());
  EXPECT_STREQ(Preferences.BackupFolder, target);
  EXPECT_EQ(Preferences.BackupIncludePhotos, 1);
  CDBAccess stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_EQ(CString(stored.LastBackupDate), GetTodaysDate(false));
  // The date went into the backup with the access record.
  EXPECT_FALSE(FileExists(JoinPath(program, "backup.tmp")));
}

TEST_F(BackupDatabase, ArchivesAndPicturesGoIntoTheirFilesInTheLayoutsOrder) {
  AddArchive(1);
  AddArchive(3, 2);
  AddPicture("Photo", "Scout001.jpg");
  AddPicture("Photo", "notes.doc");
  AddPicture("Archive 3/Photo", "Adult002.bmp");
  Preferences.SetEncryptionPassword("Hike 2007");
  Backup(std::string(target), true);
  EXPECT_EQ(TargetFiles(), (Strings{"QV4Archive.bak", "QV4ArchivePhoto.bak", "QV4Data.bak", "QV4DataPhoto.bak"}));
  Strings archives = ArchiveEntries(1, 0);
  for (const std::string& e : ArchiveEntries(3, 0)) archives.push_back(e);
  for (const char* e : {"Archive 1\\ScoutAttend1.qv4a", "Archive 1\\AdultAttend1.qv4a",
                               "Archive 3\\ScoutAttend1.qv4a", "Archive 3\\ScoutAttend2.qv4a",
                               "Archive 3\\AdultAttend1.qv4a", "Archive 3\\AdultAttend2.qv4a"})
    archives.push_back(e);
  EXPECT_EQ(Entries("QV4Archive.bak", true), archives);
  EXPECT_EQ(Entries("QV4Data.bak", true), DataEntries());
  EXPECT_EQ(Entries("QV4DataPhoto.bak", false), Strings{"Photo\\Scout001.jpg"});
  EXPECT_EQ(Entries("QV4ArchivePhoto.bak", false), Strings{"Archive 3\\Photo\\Adult002.bmp"});
}

TEST_F(BackupDatabase, PhotosOffWritesNoPictureFile) {
  AddPicture("Photo", "Scout001.jpg");
  Backup(std::string(target), false);
  EXPECT_EQ(TargetFiles(), Strings{"QV4Data.bak"});
}

TEST_F(BackupDatabase, AHundredArchivesFillSixteenHundredEntries) {
  for (int n = 1; n <= 100; ++n) AddArchive(n, 0);
  Backup(std::string(target), false);
  const Strings entries = Entries("QV4Archive.bak", true);
  ASSERT_EQ(entries.size(), 1600u);
  EXPECT_EQ(entries.front(), "Archive 1\\ScoutIndex.qv4a");
  EXPECT_EQ(entries.back(), "Archive 100\\ActivityTotals.qv4a");
}

TEST_F(BackupDatabase, AnEmptyTargetIsRequired) {
  ExpectDialog(CBackupDatabaseDlg::IDD, [](CHeadlessUser& user) {
    user.Type(CBackupDatabaseDlg::IDC_TARGET, "  \\ ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CBackupDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Backup Path required"});
}

// Disk steps of a whole set, made to fail in turn: the old set stays
// byte for byte, no work file is left and the date goes back.
TEST_F(BackupDatabase, AFailureAtAnyStepLeavesTheOldSet) {
  AddPicture("Photo", "Scout001.jpg");
  // Small record files keep the many runs quick; the access record stays real.
  for (const auto& [name, bytes] : SmallUnit()) {
    if (name != "DBAccess.qv4") {
      ASSERT_TRUE(WriteBytes(JoinPath(data, name.c_str()), name));
    }
  }
  for (const char* name : BackupSetFiles) ASSERT_TRUE(WriteBytes(JoinPath(target, name), std::string("old ") + name));
  const Files old = Snapshot(target);
  const auto run = [&] {
    CBackupSetSwitch set;
    bool done = set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
                BackupActivePhotos(target, nullptr) && BackupArchivePhotos(target, nullptr);
    return done && set.Commit();
  };
  static std::vector<std::string> names;
  static int failAt = 0;
  names.clear();
  const auto hook = [](int step, const char* what) {
    if (failAt == 0) names.push_back(what);
    return step != failAt;
  };
  SetMessageBoxHandler([](const char*, const char*, UINT) { return IDOK; });
  SetDiskStepHook(hook);
  ASSERT_TRUE(run());
  ASSERT_GT(names.size(), 10u);
  // The first step of each kind and every step of the switch at the end (the
  // packing repeats a few kinds for every entry, and each run derives a key),
  // so the sweep stays quick.
  std::set<int> chosen;
  std::set<std::string> seen;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (seen.insert(names[i]).second || i + 16 >= static_cast<int>(names.size())) chosen.insert(i + 1);
  for (const int step : chosen) {
    failAt = step;
    SCOPED_TRACE(failAt);
    for (const auto& [name, bytes] : old) ASSERT_TRUE(WriteBytes(JoinPath(target, name.c_str()), bytes));
    std::strcpy(DBAccess.LastBackupDate, "20200101");
    ASSERT_TRUE(DBAccess.Write());
    SetDiskStepHook(hook);
    // Only the removal of the work folder may fail once the set is in; the
    // next backup to the folder removes it.
    const bool done = run();
    SetDiskStepHook(nullptr);
    EXPECT_FALSE(FileExists(JoinPath(program, "backup.tmp")));
    if (done) {
      ASSERT_TRUE(FinishInterruptedRestores(target));
      continue;
    }
    EXPECT_TRUE(Snapshot(target) == old);
    CDBAccess stored;
    ASSERT_TRUE(stored.Read());
    EXPECT_STREQ(stored.LastBackupDate, "20200101");
  }
  SetDiskStepHook(nullptr);
  SetMessageBoxHandler(nullptr);
}

// The program folder's disk holds the container but not its encrypted copy:
// the user is told which file, which disk and why; the old set stays and no
// work file is left on the full disk.
TEST_F(BackupDatabase, AProgramDiskTooFullForTheEncryptedCopyIsToldAndKeepsTheOldSet) {
  CSmallDisk disk("backup-program", 8 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  }
  const Files old = Snapshot(target);
  const int64_t size = static_cast<int64_t>(old.at("QV4Data.bak").size());
  const std::string programFolder = FileDir[0];
  std::strcpy(FileDir[0], disk.Folder());
  ASSERT_TRUE(disk.Fill(size + size / 2));
  QueueMessageBoxAnswer(IDOK);
  {
    CBackupSetSwitch set;
    EXPECT_FALSE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  }
  std::strcpy(FileDir[0], programFolder.c_str());
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Encrypting Data");
  const std::string container = JoinPath(disk.Folder(), "backup.tmp").GetString();
  EXPECT_EQ(boxes[0].first.find("Unable to write encrypted file:\n\n" + container + "\n\nThe disk that holds\n" +
                                disk.Folder().GetString() + "\nhas "),
            0u)
      << boxes[0].first;
  EXPECT_NE(boxes[0].first.find(" KB free.\n\nThe disk is full. Make room on it and try again."), std::string::npos)
      << boxes[0].first;
  EXPECT_TRUE(Snapshot(target) == old);
  EXPECT_FALSE(FileExists(container.c_str()));
  EXPECT_FALSE(FileExists(ReplacementTempPath(container.c_str())));
}

// The target's disk fills as the set is switched in (its journal finds no
// room): the backup says the disk is full, and the old set stays.
TEST_F(BackupDatabase, ADiskThatFillsAtTheSwitchIsNamedAndKeepsTheOldSet) {
  CSmallDisk disk("backup-target", 8 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  static CSmallDisk* full;
  static CString onDisk;
  static bool filled;
  full = &disk;
  onDisk = JoinPath(disk.Folder(), "backups");
  filled = false;
  ASSERT_TRUE(CreateFolder(onDisk));
  ASSERT_TRUE(WriteBytes(JoinPath(onDisk, "QV4Data.bak"), "old data"));
  // The journal's draft is made before its bytes are written.
  SetDiskStepHook([](int, const char* what) {
    std::error_code ec;
    if (!filled && std::string(what) == "write")
      for (const auto& entry : fs::directory_iterator(onDisk.GetString(), ec))
        if (fs::exists(entry.path() / "journal.new", ec)) filled = full->Fill();
    return true;
  });
  StoppedBackup(onDisk);
  SetDiskStepHook(nullptr);
  disk.Empty();
  EXPECT_TRUE(filled);
  EXPECT_EQ(MessageBoxLines(), (Strings{"Info: Unable to copy file.\n\nThe disk is full. Make room on it and try again.",
                                        "Error: Backup terminated"}));
  EXPECT_EQ(Snapshot(onDisk), (Files{{"QV4Data.bak", "old data"}}));
  EXPECT_STREQ(Preferences.BackupFolder, "");
}

// A saved layout or the notes larger than a restore takes them (sparse,
// far larger than memory, or just past their bound) stop the backup by name
// before it packs anything: its set could not be restored. The old set stays.
TEST_F(BackupDatabase, UserFilesLargerThanARestoreTakesStopTheBackupByName) {
  ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4Data.bak"), "old data"));
  const struct {
    CString path;
    int64_t size;
    const char* what;
  } cases[] = {{JoinPath(CustomFolder(), "Campouts.gpa"), kTebibyte, "a saved layout"},
               {JoinPath(CustomFolder(), "Patrol B.MBR"), (64 << 10) + 1, "a saved layout"},
               {JoinPath(program, "notes.txt"), kTebibyte, "the notes"}};
  const std::string notes = ReadBytes(JoinPath(program, "notes.txt"));
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path.GetString());
    ClearMessageBoxes();
    ASSERT_TRUE(MakeSparseFile(test.path, test.size, "head"));
    QueueMessageBoxAnswer(IDOK);
    {
      CBackupSetSwitch set;
      EXPECT_FALSE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
    }
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "File Backup");
    EXPECT_EQ(boxes[0].first.find("The file\n\n" + test.path.str() + "\n\nis too large to be " + test.what), 0u)
        << boxes[0].first;
    EXPECT_EQ(Snapshot(target), (Files{{"QV4Data.bak", "old data"}}));
    EXPECT_FALSE(FileExists(JoinPath(program, "backup.tmp")));
    if (test.path == JoinPath(program, "notes.txt")) ASSERT_TRUE(WriteBytes(test.path, notes));
    else std::remove(test.path);
  }
}

TEST_F(BackupDatabase, AMissingRecordFileStopsTheBackupWithTheOldSetKept) {
  ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4Data.bak"), "old data"));
  ASSERT_TRUE(CFile::Remove(JoinPath(data, "ScoutData.qv4")));
  StoppedBackup(target);
  EXPECT_EQ(MessageBoxLines(), (Strings{"File Not Found: " + std::string(JoinPath(data, "ScoutData.qv4")),
                                        "Error: Backup terminated"}));
  EXPECT_EQ(Snapshot(target), (Files{{"QV4Data.bak", "old data"}}));
  EXPECT_STREQ(Preferences.BackupFolder, "");
}

}  // namespace
