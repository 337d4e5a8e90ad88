// The backup onto a disc: a "stdio:" pseudo-drive stands for the writer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/headless.h"
#include "program/administration/backup_database_dlg.h"
#include "tests/library/services/burn_cd/iso_reader.h"
#include "tests/program/database/backup_fixture.h"

namespace {

using namespace backuptest;

constexpr UINT kBurnDialog = 16270, kDiscSuccessBox = 16172;

// Both tests compare the planted file byte for byte after the run, so a backup that empties the
// work folder, or writes over a file there that it did not make, fails.
class BackupToDiscTest : public BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    image = std::string(JoinPath(target, "disc.iso"));
    // What an earlier run to a disc left in the work folder.
    CreateFolder(TempFolder());
    ASSERT_TRUE(WriteBytes(JoinPath(TempFolder(), "QV4DataPhoto.bak"), "an earlier run's pictures"));
  }
  std::string image;
};

TEST_F(BackupToDiscTest, TheSetGoesOntoTheDiscAndNothingElse) {
  AddArchive(1);
  // The scripts are queued before DoModal runs. The click on IDOK opens the burn dialog from
  // inside this script, so the three are expected in the order they open.
  ExpectDialog(CBackupDatabaseDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CBackupDatabaseDlg::IDC_TARGET, ("stdio:" + image).c_str());
    user.Click(IDOK);
  });
  ExpectDialog(kBurnDialog, [](CHeadlessUser& user) { isotest::WriteAndWait(user); });
  ExpectDialog(kDiscSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  CBackupDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), Strings{});
  // The leftover QV4DataPhoto.bak sits in the work folder but must not reach the disc, so the
  // image's whole path list is compared.
  EXPECT_EQ(isotest::IsoPaths(image), (Strings{"/", "/QV4Archive.bak", "/QV4Data.bak"}));
  struct stat st {};
  ASSERT_EQ(stat(image.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the members' data, as every other file the program writes
  EXPECT_EQ(Snapshot(TempFolder()), (Files{{"QV4DataPhoto.bak", "an earlier run's pictures"}}));
  // The target is remembered with its "stdio:" prefix, just as it was typed.
  EXPECT_EQ(std::string(Preferences.BackupFolder), "stdio:" + image);
}

TEST_F(BackupToDiscTest, ACancelledDiscKeepsTheDialogOpenAndLeavesNoWorkFiles) {
  ExpectDialog(CBackupDatabaseDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CBackupDatabaseDlg::IDC_TARGET, ("stdio:" + image).c_str());
    user.Click(IDOK);
    // The click returns once the burn dialog has been cancelled. The backup dialog must still be
    // open then, and the IDCANCEL below is what ends it and becomes DoModal's result.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  ExpectDialog(kBurnDialog, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CBackupDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(FileExists(image.c_str()));
  EXPECT_EQ(Snapshot(TempFolder()), (Files{{"QV4DataPhoto.bak", "an earlier run's pictures"}}));
  EXPECT_FALSE(FileExists(JoinPath(program, "backup.tmp")));
  // A separate object reads the record back, so the date checked is the stored one and not a value
  // held in memory.
  CDBAccess stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_STREQ(stored.LastBackupDate, "20200101");
  EXPECT_STREQ(Preferences.BackupFolder, "");
}

}  // namespace
