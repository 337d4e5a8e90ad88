// The Restore Database dialog: its start, the user-file boxes, and a restore
// the user stops, which leaves the dialog open and the data as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/file_utils.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "tests/program/database/backup_fixture.h"

namespace {

using namespace backuptest;

using Dlg = CRestoreDatabaseDlg;

// Each test queues a script with ExpectDialog before it calls DoModal, which plays the script as
// the user and returns the button that ended the dialog.
class RestoreDialog : public BackupTest {};

TEST_F(RestoreDialog, RestoreFilesCarriesTheRemovalWithIt) {
  ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Dlg::IDC_FOLDER), DefaultTargetPath(""));
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the note free.
    EXPECT_EQ(std::string(user.Text(Dlg::IDC_NOTE)).rfind("This procedure will restore a database", 0), 0u);
    EXPECT_EQ(user.Checked(Dlg::IDC_RESTORE_FILES), 1);
    EXPECT_EQ(user.Checked(Dlg::IDC_REMOVE_EXISTING), 1);
    // Clearing the restore box must also clear and disable the removal box; the second click must
    // bring back both its tick and its enabled state.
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
    // Two spaces count as no folder at all.
    user.Type(Dlg::IDC_FOLDER, "  ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // This Cancel is reached only if the refused OK left the dialog open, which the IDCANCEL
    // result confirms.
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
  // Changed after the backup, so that a restore that went in would show up as a difference from
  // the snapshot, which must therefore be taken after this line.
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed scouts"));
  const Files before = Snapshot(data);
  ExpectDialog(Dlg::IDD, [this](CHeadlessUser& user) {
    // The trailing backslash and space must not keep the restore from finding the backup.
    user.Type(Dlg::IDC_FOLDER, (std::string(target) + "\\ ").c_str());
    // Answers are used in order: No to the date question, then OK to the box telling that the
    // restore was terminated.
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

// A folder typed with letters beyond ASCII is the folder the file system and
// the folder button name in UTF-8: the backup goes there, the button shows it
// as typed, and Restore finds the backup in it.
TEST_F(RestoreDialog, AFolderTypedBeyondAsciiIsTheFolderPickedAndHoldsTheBackup) {
  DBAccess.SetPassword(0, "Chief");
  ASSERT_TRUE(DBAccess.Write());
  Preferences.SetDataAccessPassword("Chief");
  // The one byte FC here and the two bytes C3 BC below are the same letter; each escape ends at
  // the "l", which is no hex digit.
  const std::string typed = std::string(target) + "/M\xFCller";        // Windows-1252, as typed
  const std::string named = std::string(target) + "/M\xC3\xBCller";  // as the file system names it
  ExpectDialog(CBackupDatabaseDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CBackupDatabaseDlg::IDC_TARGET, typed.c_str());
    user.Click(IDOK);
  });
  ExpectDialog(16172, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(CBackupDatabaseDlg().DoModal(), IDOK);
  EXPECT_TRUE(FileExists(JoinPath(named.c_str(), "QV4Data.bak")));
  std::vector<std::string> folders;
  // Listing the whole target also catches a second folder made under the typed bytes.
  for (const auto& entry : fs::directory_iterator(target.GetString())) folders.push_back(entry.path().filename());
  EXPECT_EQ(folders, std::vector<std::string>{"M\xC3\xBCller"}) << "one folder, the one the file system names";
  EXPECT_STREQ(Preferences.BackupFolder, named.c_str());

  CString browsedFrom;
  ExpectDialog(Dlg::IDD, [&](CHeadlessUser& user) {
    user.Type(Dlg::IDC_FOLDER, typed.c_str());
    // Queued before the click on Browse that opens it; it records where browsing starts and picks
    // the UTF-8 name.
    ExpectFolderDialog([&](FolderDialogRequest& request) {
      browsedFrom = request.selection;
      request.chosen = named.c_str();
      return true;
    });
    user.Click(Dlg::IDC_BROWSE);
    // The picked UTF-8 name must come back in the edit field as the Windows-1252 text.
    EXPECT_EQ(user.Text(Dlg::IDC_FOLDER), typed);
    // No is enough here, since the date question appears only once the backup has been found.
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Dlg().DoModal(), IDCANCEL);
  EXPECT_EQ(browsedFrom, named.c_str());
  const auto boxes = MessageBoxPairs();
  // Stops the test before boxes[0] is read if the count is wrong.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].first.rfind("Restore files from backup made on ", 0), 0u) << boxes[0].first;
}

}  // namespace
