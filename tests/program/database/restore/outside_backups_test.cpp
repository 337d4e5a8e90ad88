// Backups the program did not make itself: a set of a newer edition, whose
// records carry a newer format version, and backup files far larger than
// memory, or something other than a file by a backup file's name, are
// refused by name before anything is replaced, the data as they were and
// sound for the next start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "program/database/backup_set.h"
#include "program/database/restore_set.h"
#include "program/records/data_checks.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/program/records/record_versions.h"

namespace {

using namespace backuptest;

class OutsideBackup : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
  }

  // Archive n holding the small unit's archive files as real records.
  void AddRealArchive(int n) {
    const CString folder = JoinPath(data, ("Archive " + std::to_string(n)).c_str());
    ASSERT_TRUE(CreateFolder(folder));
    char names[50][50] = {};
    int count = 0;
    DataFileNames(names, &count, 2, "");
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(WriteBytes(JoinPath(folder, (std::string(names[i]) + ".qv4a").c_str()),
                             SmallUnit().at(std::string(names[i]) + ".qv4")));
  }

  void BackUp() {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
                set.Commit());
  }

  // The four steps and the commit, the restored set checked as the next
  // start checks it before it is opened.
  bool RunRestore() {
    CRestoreRun run;
    return run.Begin() && RestoreActiveData(target, true, true, nullptr, true) && RestoreArchives(target, nullptr) &&
           RestoreActivePhotos(target, nullptr) && RestoreArchivePhotos(target, nullptr) && run.Commit([] {
             DATA_DAMAGE damage;
             return FindDataDamage(CString(), &damage);
           });
  }

  // The live data as the next start finds them: sound, and nothing newer.
  static void ExpectSoundForTheNextStart() {
    DATA_DAMAGE damage;
    EXPECT_TRUE(FindDataDamage(CString(), &damage)) << damage.File << ": " << damage.Problem;
    EXPECT_TRUE(FindNewerRecords(CString(), 1, &damage)) << damage.File << ": " << damage.Problem;
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_FALSE(FolderExists(TempFolder()));
    EXPECT_FALSE(FolderExists(TempDecryptFolder()));
  }
};

struct NEWER_BACKUP {
  const char* What;
  DataFileId Id;
  const char* Index;  // lists the scout whose record is newer
  int Archive;        // 0: the active data
};

const NEWER_BACKUP kNewerBackups[] = {
    {"advancement", DataFileId::Advancement, "ScoutIndex", 0},
    {"Sea Scout", DataFileId::SeaScout, "ScoutIndex", 0},
    {"Venturing", DataFileId::Venture, "ScoutIndex", 0},
    {"archived Duty to God record", DataFileId::DutyToGod, "ScoutIndex", 2},
    {"archived Varsity record", DataFileId::Varsity, "ScoutIndex", 2},
};

TEST_F(OutsideBackup, ASetOfANewerVersionIsRefusedByNameAndNothingChanges) {
  for (const NEWER_BACKUP& test : kNewerBackups) {
    SCOPED_TRACE(test.What);
    ClearMessageBoxes();
    AddRealArchive(2);
    const Files liveData = Snapshot(data), liveProgram = Snapshot(program);
    // A newer edition's set, backed up; then the leader's own data again.
    const CString folder = test.Archive ? JoinPath(data, "Archive 2") : data;
    const char* extension = test.Archive ? ".qv4a" : ".qv4";
    const CString index = JoinPath(folder, (std::string(test.Index) + extension).c_str());
    const int member = recordversions::FirstListed(index);
    ASSERT_GE(member, 0);
    const std::string file = std::string(CatalogueEntry(test.Id).FileName) + extension;
    recordversions::SetRecordVersion(JoinPath(folder, file.c_str()), test.Id, member, 3);
    BackUp();
    for (const auto& [name, bytes] : liveData)
      if (bytes != "<folder>") {
        ASSERT_TRUE(WriteBytes(JoinPath(data, name.c_str()), bytes));
      }
    ASSERT_EQ(Snapshot(data), liveData);

    // The backup's date is asked before the archives are read.
    if (test.Archive) QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(RunRestore());
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), test.Archive ? 2u : 1u);
    const auto& [text, caption] = boxes.back();
    EXPECT_EQ(caption, "Info");
    const std::string container = JoinPath(target, test.Archive ? "QV4Archive.bak" : "QV4Data.bak").GetString();
    EXPECT_EQ(text.find("The backup " + container + " was made by a newer version of Quorvane: its file \"" + file +
                        "\" has a newer file format."),
              0u)
        << text;
    EXPECT_NE(text.find("Its record " + std::to_string(member) + " has format version 3"), std::string::npos) << text;
    EXPECT_NE(text.find("You are running an older version of Quorvane that does not recognize this newer file "
                        "format."),
              std::string::npos)
        << text;
    EXPECT_EQ(Snapshot(data), liveData);
    EXPECT_EQ(Snapshot(program), liveProgram);
    ExpectSoundForTheNextStart();
  }
}

// The same backup of this version restores: the check passes what it made.
TEST_F(OutsideBackup, ASetOfThisVersionWithArchivesIsRestored) {
  AddRealArchive(1);
  BackUp();
  const Files backedUp = Snapshot(data);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), SmallUnit().at("ScoutData.qv4").substr(6104)));
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(RunRestore());
  EXPECT_EQ(Snapshot(data), backedUp);
  ExpectSoundForTheNextStart();
}

// Backup files far larger than memory (sparse: they take no room) are
// refused by their size before a byte of them is read.
TEST_F(OutsideBackup, BackupFilesFarLargerThanMemoryAreRefusedByName) {
  AddRealArchive(1);
  BackUp();
  const std::string goodData = ReadBytes(JoinPath(target, "QV4Data.bak"));
  const Files liveData = Snapshot(data), liveProgram = Snapshot(program);
  const struct {
    const char* file;
    const char* what;
    std::vector<int> answers;
  } cases[] = {{"QV4Data.bak", "a backup of the unit's data", {IDOK}},
               {"QV4Archive.bak", "a backup of the archives", {IDYES, IDOK}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    ClearMessageBoxes();
    ASSERT_TRUE(WriteBytes(JoinPath(target, "QV4Data.bak"), goodData));
    const CString huge = JoinPath(target, test.file);
    ASSERT_TRUE(MakeSparseFile(huge, kTebibyte, ReadBytes(JoinPath(target, "QV4Data.bak")).substr(0, 4096)));
    for (int answer : test.answers) QueueMessageBoxAnswer(answer);
    EXPECT_FALSE(RunRestore());
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), test.answers.size());
    EXPECT_EQ(boxes.back().second, "File Restore");
    const std::string& text = boxes.back().first;
    EXPECT_EQ(text.find("The file\n\n" + std::string(huge) + "\n\nis too large to be " + test.what +
                        ": it holds 1,099,511,627,776 bytes, and at most "),
              0u)
        << text;
    EXPECT_EQ(Snapshot(data), liveData);
    EXPECT_EQ(Snapshot(program), liveProgram);
    ExpectSoundForTheNextStart();
    std::remove(huge);
  }
}

// A named pipe nobody writes to, a device, a folder or a socket by a backup
// file's name is named with its kind at once, never taken for a missing
// backup nor passed over: nothing waits on it and nothing changes.
TEST_F(OutsideBackup, NoFileByABackupFilesNameIsReadAndItIsNamedByItsKind) {
  AddRealArchive(1);
  AddPicture("Photo", "Scout001.jpg");
  {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
                BackupActivePhotos(target, nullptr) && set.Commit());
  }
  const Files backup = Snapshot(target), liveData = Snapshot(data), liveProgram = Snapshot(program);
  const struct {
    const char* file;
    const char* what;
    std::vector<int> answers;  // the backup's date is asked once the data file is read
  } files[] = {{"QV4Data.bak", "a backup of the unit's data", {IDOK}},
               {"QV4Archive.bak", "a backup of the archives", {IDYES, IDOK}},
               {"QV4DataPhoto.bak", "a backup of pictures", {IDYES, IDOK}}};
  for (const auto& file : files)
    for (const NOT_A_FILE& kind : NotAFileKinds(JoinPath(target, "nowhere.bak").str())) {
      SCOPED_TRACE(std::string(file.file) + " as " + kind.kind);
      ClearMessageBoxes();
      const CString path = JoinPath(target, file.file);
      fs::remove_all(path.GetString());
      ASSERT_TRUE(kind.make(path));
      for (int answer : file.answers) QueueMessageBoxAnswer(answer);
      EXPECT_FALSE(RunRestore());
      const auto boxes = MessageBoxPairs();
      ASSERT_EQ(boxes.size(), file.answers.size());
      EXPECT_EQ(boxes.back(), std::make_pair(kind.refusal(path, file.what), std::string("File Restore")));
      EXPECT_EQ(Snapshot(data), liveData);
      EXPECT_EQ(Snapshot(program), liveProgram);
      ExpectSoundForTheNextStart();
      fs::remove_all(path.GetString());
      ASSERT_TRUE(WriteBytes(path, backup.at(file.file)));
    }
}

// The picture backups are expanded from the file as it is read, never held
// in memory: one far larger than memory is refused at its first entry (a
// nameless one, where the file holds nothing but zeros).
TEST_F(OutsideBackup, APictureBackupFarLargerThanMemoryChangesNothing) {
  AddPicture("Photo", "Scout001.jpg");
  {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && BackupActivePhotos(target, nullptr) &&
                set.Commit());
  }
  const Files liveData = Snapshot(data), liveProgram = Snapshot(program);
  const CString huge = JoinPath(target, "QV4DataPhoto.bak");
  ASSERT_TRUE(MakeSparseFile(huge, kTebibyte, std::string(BackupZipHeader())));
  for (int answer : {IDYES, IDOK}) QueueMessageBoxAnswer(answer);
  EXPECT_FALSE(RunRestore());
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].second, "Invalid File Name");
  EXPECT_NE(boxes[1].first.find(huge.GetString()), std::string::npos) << boxes[1].first;
  EXPECT_EQ(Snapshot(data), liveData);
  EXPECT_EQ(Snapshot(program), liveProgram);
  ExpectSoundForTheNextStart();
  std::remove(huge);
}

// What a backup file may hold: every record file of its set at its
// largest, the notes and layouts of the active data, the attendance of
// every member of every archive. A set far fuller than any unit's fits.
TEST(LargestBackupFile, HoldsEveryFileOfItsSetAtItsLargest) {
  int64_t records[4] = {};
  for (const DATA_FILE& file : DataFileCatalogue)
    for (int set = 1; set <= 3; ++set)
      if (!file.InFileSet[0] && file.InFileSet[set])
        records[set] += int64_t{file.RecordBytes} * (file.LastRecord + 1) +
                        (file.AdultFileName ? int64_t{file.RecordBytes} * (file.AdultLastRecord + 1) : 0);
  EXPECT_GT(LargestBackupFile(1), records[1] + (16 << 20));
  EXPECT_GT(LargestBackupFile(2), BACKUP_ARCHIVES * records[2]);
  EXPECT_GT(LargestBackupFile(3), records[3] + 750 * kLargestAttendanceFile);
  // Far below a tebibyte, where a single set is concerned.
  EXPECT_LT(LargestBackupFile(1), int64_t{1} << 30);
  EXPECT_LT(LargestBackupFile(3), int64_t{1} << 30);
}

}  // namespace
