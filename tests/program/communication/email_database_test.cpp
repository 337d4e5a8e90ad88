// File > Email Database: the backup files of the open data set go to a new
// message, and the work folder is emptied afterwards.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/data_file.h"
#include "platform/files.h"
#include "program/communication/email_database_dlg.h"
#include "program/communication/send_email_dlg.h"
#include "program/records/data_sets.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

class EmailDatabaseCommand : public ProgramTest {};

TEST_F(EmailDatabaseCommand, AttachesTheBackupFiles) {
  PlayStartUp([this] {
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", data.GetString());
    ASSERT_TRUE(CreateEmptyDataSet(data));
    DBAccess.SetPassword(0, DefaultAdministratorPassword());
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
    ProgramStarting = false;
    AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
  });
  Run([](CHeadlessUser& user) {
    ExpectDialog(CEmailDatabaseDlg::IDD, [](CHeadlessUser& ask) {
      // The backup's own photo setting.
      EXPECT_EQ(ask.Checked(CEmailDatabaseDlg::IDC_PHOTOS), Preferences.BackupIncludePhotos ? 1 : 0);
      if (ask.Checked(CEmailDatabaseDlg::IDC_PHOTOS)) ask.Click(CEmailDatabaseDlg::IDC_PHOTOS);
      ask.Click(IDOK);
    });
    ExpectDialog(CSendEmailDlg::IDD, [](CHeadlessUser& mail) {
      // Without archives there is no archive file to attach.
      EXPECT_EQ(mail.Caption(), "Send Email (with 1 attachment)");
      EXPECT_EQ(mail.ToolTip(CSendEmailDlg::IDC_ATTACHMENTS), "QV4Data.bak");
      EXPECT_EQ(mail.Text(CSendEmailDlg::IDC_SUBJECT), "Quorvane Database");
      EXPECT_EQ(mail.Text(CSendEmailDlg::IDC_BODY),
                "Save the attached backup file(s) to a location on your system and then use the File>Restore option "
                "to load the files into your Quorvane program.");
      EXPECT_TRUE(FileExists(JoinPath(TempFolder(), "QV4Data.bak")));
      mail.Click(IDCANCEL);
    });
    user.ChooseMenu(32937);
    EXPECT_FALSE(FileExists(JoinPath(TempFolder(), "QV4Data.bak")));
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
}

}  // namespace
