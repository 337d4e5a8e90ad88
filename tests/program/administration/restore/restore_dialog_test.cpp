// The Restore Database dialog: its start, the user-file boxes, and a restore
// the user stops, which leaves the dialog open and the data as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/file_utils.h"
#include "platform/headless.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "tests/program/database/backup_fixture.h"

namespace {

using namespace backuptest;

using Dlg = CRestoreDatabaseDlg;

class RestoreDialog : public BackupTest {};

TEST_F(RestoreDialog, RestoreFilesCarriesTheRemovalWithIt) {
  ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Dlg::IDC_FOLDER), DefaultTargetPath(""));
    EXPECT_EQ(std::string(user.Text(Dlg::IDC_NOTE)).rfind("This procedure will restore a database", 0), 0u);
    EXPECT_EQ(user.Checked(Dlg::IDC_RESTORE_FILES), 1);
    EXPECT_EQ(user.Checked(Dlg::IDC_REMOVE_EXISTING), 1);
    user.Click(Dlg::IDC_RESTORE_FILES);
    EXPECT_EQ(user.Checked(Dlg::IDC_REMOVE_EXISTING), 0);
    EXPECT_FALSE(user.IsEnabled(Dlg::IDC_REMOVE_EXISTING));
    user.Click(Dlg::IDC_RESTORE_FILES);
    EXPECT_EQ(user.Checked(Dlg::IDC_REMOVE_EXISTING), 1);
    EXPECT_TRUE(user.IsEnabled(Dlg::IDC_REMOVE_EXISTING));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Dlg().DoModal(), IDCANCEL);
}

TEST_F(RestoreDialog, AnEmptyFolderIsRequired) {
  ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
    user.Type(Dlg::IDC_FOLDER, "  ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Dlg().DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), Strings{"Info: Location required"});
}

TEST_F(RestoreDialog, NoToTheDateQuestionEndsTheRestoreWithTheDataAsTheyWere) {
  DBAccess.SetPassword(0, "Chief");
  ASSERT_TRUE(DBAccess.Write());
  Preferences.SetDataAccessPassword("Chief");
  CBackupSetSwitch set;
  ASSERT_TRUE(set.Begin(target) && BackupActiveData(target, nullptr) && set.Commit());
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed scouts"));
  const Files before = Snapshot(data);
  ExpectDialog(Dlg::IDD, [this](CHeadlessUser& user) {
    user.Type(Dlg::IDC_FOLDER, (std::string(target) + "\\ ").c_str());
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.Text(Dlg::IDC_STATUS), "");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Dlg().DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxPairs().back(), (std::pair<std::string, std::string>{
                                        "Restore terminated\n\nYour data files are as they were before the restore.",
                                        "Error"}));
  EXPECT_EQ(Snapshot(data), before);
  EXPECT_FALSE(FolderExists(TempFolder()));
  EXPECT_FALSE(FolderExists(TempDecryptFolder()));
}

}  // namespace
