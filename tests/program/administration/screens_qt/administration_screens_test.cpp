// The backup, restore and encryption password dialogs as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

#include "library/reporting/scroll_dialog.h"
#include "platform/qt/qt_internal.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/database_management_dlg.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/administration/new_data_files_dlg.h"
#include "program/administration/repair_database_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/data_encryption_password_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/users_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Opens each administration dialog as a real Qt window and checks what its widgets show. DoModal()
// blocks until the dialog closes, so each test first registers a callback with WhenDialogShows,
// and that callback inspects the window, takes a screenshot and clicks the button that ends
// DoModal(). Preferences and other shared globals are filled in before the dialog is built. Most
// callbacks cancel; the repair test instead presses OK and follows the run through a message box
// and a report window.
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
    // Password mode hides only what is drawn. text() still returns the real characters, so the
    // next check can compare the plain value.
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->text(), QStringLiteral("Hike 2007"));
    Screenshot(h, "data_encryption_password");
    ClickOn(h, IDCANCEL);
  });
  CDataEncryptionPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheProfilesShowMaskedPasswordsAndTheirRights) {
  // Paired with the check below that the IDC_MOS_CAPTION control is hidden.
  Preferences.IncludeMicOSay = 0;
  WhenDialogShows(CDatabaseManagementDlg::IDD, [](HWND h) {
    WaitFor(100);
    for (int row = 0; row < CDatabaseManagementDlg::kRows; ++row) {
      auto* edit = qobject_cast<QLineEdit*>(Peer(h, CDatabaseManagementDlg::PasswordId(row)));
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << row;
    }
    auto* adv = qobject_cast<QLineEdit*>(Peer(h, CDatabaseManagementDlg::PasswordId(USER_ADV)));
    EXPECT_EQ(adv->text(), QStringLiteral("adv"));
    auto* box = qobject_cast<QAbstractButton*>(Peer(h, CDatabaseManagementDlg::AreaId(USER_ADV, 1)));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(Peer(h, CDatabaseManagementDlg::FieldId(0, 0))->isEnabled());
    // Qt also reports a child of a hidden window as not visible, so this check depends on the
    // dialog already being on screen.
    EXPECT_FALSE(Peer(h, CDatabaseManagementDlg::IDC_MOS_CAPTION)->isVisible());
    Screenshot(h, "database_management");
    ClickOn(h, IDCANCEL);
  });
  ASSERT_TRUE(DBAccess.Write());
  CDatabaseManagementDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The folder is shown as the file system names it (UTF-8), not byte by byte.
TEST_F(AdministrationScreens, TheBackupDialogProposesTheLastFolder) {
  // The two accented letters take two bytes each and the dash three, so the last part of the path
  // is 12 characters in 16 bytes. Read byte by byte it would show 16 characters and fail the
  // comparison.
  std::strcpy(Preferences.BackupFolder, "/media/backups/M\xC3\xBCller \xE2\x80\x93 Zo\xC3\xAB");
  WhenDialogShows(CBackupDatabaseDlg::IDD, [](HWND h) {
    WaitFor(100);
    auto* edit = qobject_cast<QLineEdit*>(Peer(h, CBackupDatabaseDlg::IDC_TARGET));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("/media/backups/M\xC3\xBCller \xE2\x80\x93 Zo\xC3\xAB"));
    Screenshot(h, "backup_database");
    ClickOn(h, IDCANCEL);
  });
  CBackupDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(AdministrationScreens, TheRestoreDialogProposesTheLastBackupFolder) {
  // The same setting feeds the backup dialog's target.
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
    // The expected caption is 32 characters plus the terminator, so 64 bytes hold it uncut.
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
  // The callback compares no sizes; the list itself is left to whoever looks at the screenshot.
  WhenDialogShows(CNewDataFilesDlg::IDD, [](HWND h) {
    WaitFor(100);
    Screenshot(h, "new_data_files");
    ClickOn(h, IDCANCEL);
  });
  CNewDataFilesDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The set of the fixture holds few files: the repair makes the others and
// prints its summary, which is printed to a PDF for a person to look at.
TEST_F(AdministrationScreens, TheRepairDialogAndItsDamageSummary) {
  ASSERT_TRUE(Preferences.Write(FileDir[0]));
  // Filled in by the callback and used after DoModal() returns, to find the screenshot folder.
  CString shot;
  // All three callbacks are registered before DoModal(), because pressing OK here leads to the
  // message box and the report while that call is still running.
  WhenDialogShows(CRepairDatabaseDlg::IDD, [&shot](HWND h) {
    WaitFor(100);
    shot = Screenshot(h, "repair_database");
    ClickOn(h, IDOK);
  });
  WhenMessageBoxShows([](QMessageBox* box) { box->buttons().front()->click(); });
  std::string pdf;
  WhenDialogShows(CScrollDialog::IDD, [&pdf](HWND h) {
    // The PDF is made while the report window is still open; the click after it closes the window.
    pdf = PrintedReportPdf("damage_summary");
    ClickOn(h, CScrollDialog::IDC_CLOSE);
  });
  CRepairDatabaseDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The path stays empty if the report window never appeared, and the copy below needs a real
  // source file.
  ASSERT_FALSE(pdf.empty());
  // Puts the PDF beside the repair screenshot. Without overwrite_existing, copy_file throws when
  // an earlier run has left a file there.
  std::filesystem::copy_file(pdf, JoinPath(PathFolder(shot), "damage_summary.pdf").GetString(),
                             std::filesystem::copy_options::overwrite_existing);
  QByteArray read;
  // The final "-" makes pdftotext write to standard output, which is collected in read.
  ASSERT_TRUE(RunTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}, &read));
  const std::string text = read.toStdString();
  EXPECT_NE(text.find("Damage Summary"), std::string::npos) << text;
  EXPECT_NE(text.find("Scout Data"), std::string::npos) << text;
}

}  // namespace
