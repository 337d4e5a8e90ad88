// A whole restore through the Restore dialog with the program's own reopening
// of the data: the restored set is checked before it is used, entries the
// set does not list are never expanded, and an entry that expands past what
// its file can hold stops the restore with the data as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/success_dlg.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "program/database/startup_dlg.h"
#include "program/records/data_checks.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"
#include "tests/program/database/backup_fixture.h"

namespace {

using namespace backuptest;

class RestoreReopen : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    UseBackupPasswords();
    Preferences.PromptForPassword = 0;
    // The loading window of the opening runs on the test's clock.
    SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
  }
  void TearDown() override { ClearTestClock(); }

  void BackUp() {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  }

  // The data set opened by the program behind its loading window.
  static void ExpectOpening() {
    ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
  }

  // The user restores from the target, the boxes answered in order; the
  // data are opened (the restored ones, or the previous ones again) when
  // opens is set. A failure leaves the dialog open, and the user cancels it.
  INT_PTR RestoreThroughTheDialog(bool succeeds, std::vector<int> answers, bool opens) {
    ExpectDialog(CRestoreDatabaseDlg::IDD, [this, succeeds, answers, opens](CHeadlessUser& user) {
      user.Type(CRestoreDatabaseDlg::IDC_FOLDER, target);
      for (int answer : answers) QueueMessageBoxAnswer(answer);
      if (opens) ExpectOpening();
      if (succeeds) ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
      user.Click(IDOK);
      if (!succeeds) user.Click(IDCANCEL);
    });
    return CRestoreDatabaseDlg(nullptr).DoModal();
  }

  // The backup's container, decrypted, changed and encrypted again.
  void ChangeBackup(const std::function<void(const CString& container)>& change) {
    const CString container = JoinPath(target, "QV4Data.bak");
    ASSERT_EQ(DecryptData(container, StoredEncryptionPassword(), true), DECRYPT_OK);
    change(container);
    ASSERT_TRUE(EncryptData(container, StoredEncryptionPassword(), true));
  }

  // Which of the members' own files differ between two snapshots (the
  // indexes and totals that opening the data rebuilds are left out).
  static Strings ChangedMemberFiles(const Files& a, const Files& b) {
    Strings changed;
    for (const char* name : {"ScoutData.qv4", "AdultData.qv4", "ParentData.qv4", "UnitInfo.qv4"})
      if (!a.count(name) || !b.count(name) || a.at(name) != b.at(name)) changed.push_back(name);
    return changed;
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
    return captions;
  }
};

TEST_F(RestoreReopen, AGoodSetIsRestoredCheckedAndOpened) {
  BackUp();
  const Files backedUp = Snapshot(data);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed after the backup"));
  EXPECT_EQ(RestoreThroughTheDialog(true, {IDYES}, true), IDOK);
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Restore Database"});
  EXPECT_EQ(ChangedMemberFiles(Snapshot(data), backedUp), Strings{});
}

// A backup made of a damaged set: the check finds the damage before the
// program uses the data, and the data that were there open again.
TEST_F(RestoreReopen, ADamagedSetIsTakenBackBeforeItIsUsed) {
  const CString unit = JoinPath(data, "UnitInfo.qv4");
  const std::string good = ReadBytes(unit);
  ASSERT_TRUE(WriteBytes(unit, "cut short"));
  BackUp();
  ASSERT_TRUE(WriteBytes(unit, good));
  const Files before = Snapshot(data);
  EXPECT_EQ(RestoreThroughTheDialog(false, {IDYES, IDOK}, true), IDCANCEL);
  EXPECT_FALSE(DataFilesDamaged);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Restore Database", "Error"}));
  const std::string told = MessageBoxPairs()[1].first;
  EXPECT_EQ(told.rfind("The data file \"UnitInfo.qv4\" of the backup is damaged.", 0), 0u) << told;
  EXPECT_NE(told.find("Restore terminated. Your data files are as they were before the restore."), std::string::npos);
  EXPECT_EQ(ChangedMemberFiles(Snapshot(data), before), Strings{});
  EXPECT_EQ(ReadBytes(unit), good);
  EXPECT_FALSE(FolderExists(TempFolder()));
}

// An entry the set does not list is passed over: it is damaged (its CRC is
// wrong), so had it been expanded the restore would have asked about it.
TEST_F(RestoreReopen, AnEntryTheSetDoesNotListIsNeverExpanded) {
  BackUp();
  const Files backedUp = Snapshot(data);
  const CString extra = MakeTempFolder("restore-extra");
  ASSERT_TRUE(WriteBytes(JoinPath(extra, "extra.bin"), std::string(300000, 'x')));
  ChangeBackup([&](const CString& container) {
    const size_t at = ReadBytes(container).size();
    ASSERT_TRUE(CompressFileToZIP(container, extra, "extra.bin", false, BackupZipHeader()));
    std::string bytes = ReadBytes(container);
    std::memset(bytes.data() + at + 4, 0x5A, 4);
    ASSERT_TRUE(WriteBytes(container, bytes));
  });
  EXPECT_EQ(RestoreThroughTheDialog(true, {IDYES}, true), IDOK);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Restore Database"});
  EXPECT_EQ(ChangedMemberFiles(Snapshot(data), backedUp), Strings{});
  EXPECT_FALSE(FileExists(JoinPath(program, "extra.bin")));
  EXPECT_FALSE(FileExists(JoinPath(data, "extra.bin")));
}

// The parents' index holds records 0 to 1000 at most, 1000 bytes each: an
// entry that expands past that is damage, found before more reaches the disk.
TEST_F(RestoreReopen, AnEntryExpandingPastItsFileStopsTheRestore) {
  const CString parents = JoinPath(data, "ParentIndex.qv4");
  const std::string good = ReadBytes(parents);
  ASSERT_TRUE(WriteBytes(parents, std::string(1001 * 1000 + 1, '\0')));
  BackUp();
  ASSERT_TRUE(WriteBytes(parents, good));
  const Files before = Snapshot(data);
  EXPECT_EQ(RestoreThroughTheDialog(false, {IDOK, IDOK}, false), IDCANCEL);
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Data file appears to be damaged:\n\nParentIndex.qv4\n" + JoinPath(target, "QV4Data.bak").str() +
                     "\n\nIt expands to more than the 977 KB such a file can hold. Nothing has been changed.",
                 "Decompression Error"},
                {"Restore terminated\n\nYour data files are as they were before the restore.", "Error"}}));
  EXPECT_EQ(Snapshot(data), before);
}

// An archive folder of the data that is a link: the restore does not reach
// through it, every box says why it stopped, and what the link points to
// stays.
TEST_F(RestoreReopen, AnArchiveFolderThatIsALinkStopsTheRestoreWithItsCause) {
  AddArchive(1);
  {
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
                set.Commit());
  }
  const CString elsewhere = MakeTempFolder("restore-linked-archive");
  ASSERT_TRUE(WriteBytes(JoinPath(elsewhere, "ScoutData.qv4a"), "someone else's archive"));
  fs::remove_all(JoinPath(data, "Archive 1").GetString());
  ASSERT_EQ(symlink(elsewhere, JoinPath(data, "Archive 1")), 0);
  const Files before = Snapshot(data);
  EXPECT_EQ(RestoreThroughTheDialog(false, {IDYES, IDOK}, false), IDCANCEL);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].second, "Error");
  EXPECT_EQ(boxes[1].first, "Restore terminated\n\nThe restored files could not take the place of the files in\n" +
                                data.str() + "\n\n" + JoinPath(data, "Archive 1").str() +
                                "\nA symbolic link stands in the way, and the program does not follow links there.");
  EXPECT_EQ(ReadBytes(JoinPath(elsewhere, "ScoutData.qv4a")), "someone else's archive");
  EXPECT_EQ(ChangedMemberFiles(Snapshot(data), before), Strings{});
}


// A backup of a set listing a scout without a name (imports wrote such
// scouts): restored with him kept, and the user is told which one he is.
TEST_F(RestoreReopen, ASetWithAScoutWithoutANameIsRestoredAndHeIsNamedToTheUser) {
  const CString index = JoinPath(data, "ScoutIndex.qv4");
  std::string bytes = ReadBytes(index);
  int32_t slot = 0;
  std::memcpy(&slot, bytes.data() + offsetof(SCOUT_INDEX, Order) + 4, sizeof slot);
  const auto clear = [&bytes, slot](size_t offset, size_t width) {
    std::memset(bytes.data() + offset + width * static_cast<size_t>(slot), 0, width);
  };
  clear(offsetof(SCOUT_INDEX, LastName), sizeof(SCOUT_INDEX::LastName[0]));
  clear(offsetof(SCOUT_INDEX, FirstName), sizeof(SCOUT_INDEX::FirstName[0]));
  clear(offsetof(SCOUT_INDEX, Initial), sizeof(SCOUT_INDEX::Initial[0]));
  clear(offsetof(SCOUT_INDEX, Suffix), sizeof(SCOUT_INDEX::Suffix[0]));
  ASSERT_TRUE(WriteBytes(index, bytes));
  ASSERT_TRUE(ScoutData.Read(slot));
  std::memset(&ScoutData.Name, 0, sizeof ScoutData.Name);
  ASSERT_TRUE(ScoutData.Write(slot));
  DATA_DAMAGE damage;
  ASSERT_TRUE(FindDataDamage(CString(), &damage)) << damage.Problem;
  ASSERT_EQ(damage.Unnamed.size(), 1u);
  BackUp();
  const Files backedUp = Snapshot(data);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed after the backup"));
  EXPECT_EQ(RestoreThroughTheDialog(true, {IDYES, IDOK}, true), IDOK);
  EXPECT_FALSE(DataFilesDamaged);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Restore Database", "Member Without a Name"}));
  EXPECT_NE(MessageBoxPairs()[1].first.find("a scout (record " + std::to_string(slot) + ")"), std::string::npos)
      << MessageBoxPairs()[1].first;
  EXPECT_EQ(ChangedMemberFiles(Snapshot(data), backedUp), Strings{});
}

}  // namespace
