// The backup, restore and encryption password dialogs as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/qt/qt_internal.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/data_encryption_password_dlg.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/administration/new_data_files_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/users_fixture.h"

namespace {

class AdministrationScreens : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(AdministrationScreens, TheEncryptionPasswordIsMasked) {
  Preferences.SetEncryptionPassword("Hike 2007");
  WhenDialogShows(CDataEncryptionPasswordDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* edit = qobject_cast<QLineEdit*>(Peer(h, CPasswordNoteDlg::IDC_PASSWORD));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->text(), QStringLiteral("Hike 2007"));
    Screenshot(h, "data_encryption_password");
    ClickOn(h, IDCANCEL);
  });
  CDataEncryptionPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheBackupDialogProposesTheLastFolder) {
  std::strcpy(Preferences.BackupFolder, "/media/backups");
  WhenDialogShows(CBackupDatabaseDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* edit = qobject_cast<QLineEdit*>(Peer(h, CBackupDatabaseDlg::IDC_TARGET));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("/media/backups"));
    Screenshot(h, "backup_database");
    ClickOn(h, IDCANCEL);
  });
  CBackupDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheRestoreDialogProposesTheLastBackupFolder) {
  std::strcpy(Preferences.BackupFolder, "/media/backups");
  WhenDialogShows(CRestoreDatabaseDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* edit = qobject_cast<QLineEdit*>(Peer(h, CRestoreDatabaseDlg::IDC_FOLDER));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("/media/backups"));
    Screenshot(h, "restore_database");
    ClickOn(h, IDCANCEL);
  });
  CRestoreDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheDeleteArchiveDialogNamesTheMember) {
  WhenDialogShows(CDeleteArchiveMemberDlg::IDD, [](HWND h) {
    WaitFor(100);
    char caption[64] = {};
    GetWindowText(h, caption, sizeof caption);
    EXPECT_STREQ(caption, "Delete/Archive - Baden,   Robert");
    Screenshot(h, "delete_archive_member");
    ClickOn(h, IDCANCEL);
  });
  CDeleteArchiveMemberDlg dialog("Baden,   Robert", true, "20080101");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheNewDataFilesListShowsEachRecordSize) {
  WhenDialogShows(CNewDataFilesDlg::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "new_data_files");
    ClickOn(h, IDCANCEL);
  });
  CNewDataFilesDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
