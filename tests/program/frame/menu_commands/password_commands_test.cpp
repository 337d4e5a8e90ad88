// File > Data Access Password and File > Database Management/Passwords from
// the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/get_text.h"
#include "program/administration/database_management_dlg.h"
#include "program/database/data_access_password_dlg.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Runs the two password commands from the real main window, on an empty data set whose passwords
// the fixture has set. Dialog scripts and message box answers are queued before ChooseMenu, since
// the dialogs open and close within that call. PendingDialogScripts() at 0 afterwards proves that
// each queued dialog did appear. The message boxes are compared once Run has returned.
constexpr UINT ID_DATA_ACCESS_PASSWORD = 33025, ID_DATABASE_MANAGEMENT = 32900;
constexpr UINT IDC_PASSWORD = 2202;

class PasswordCommands : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Without the backup prompt user.Close() asks nothing, so the recorded boxes are those of the
    // commands alone.
    StorePreferences([] { Preferences.PromptBackupOnExit = 0; });
  }
  // The administrator's password and a satellite "satellite"; the user is the administrator.
  void StartWithPasswords(const char* administrator) {
    // A copy: the start runs after the caller's text may be gone.
    StartWithEmptyDataSet([administrator = CString(administrator)] {
      DBAccess.SetPassword(0, administrator);
      DBAccess.SetPassword(1, "satellite");
      // The first index is the ACCESS_ number less one, the second the password slot, here 1.
      DBAccess.Rights[ACCESS_ADVANCEMENT - 1][1] = 1;
      // The user's password now equals slot 0, which makes the user the administrator at the
      // start.
      Preferences.SetDataAccessPassword(administrator);
    });
  }
};

TEST_F(PasswordCommands, DataAccessPasswordComesBackUntilItMatchesThenSavesIt) {
  StartWithPasswords("chief");
  Run([](CHeadlessUser& user) {
    const std::string before = ReadBytes(JoinPath(TestHome(), "Preferences.zel"));
    ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& dialog) {
      dialog.Type(IDC_PASSWORD, "nobody");
      dialog.Click(IDOK);
    });
    ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& dialog) {
      dialog.Type(IDC_PASSWORD, "satellite");
      dialog.Click(IDOK);
    });
    // Answers the box that "nobody" raises between the two dialogs; "satellite" matches slot 1 and
    // raises none.
    user.AnswerNextBox(IDOK);
    user.ChooseMenu(ID_DATA_ACCESS_PASSWORD);
    EXPECT_EQ(PendingDialogScripts(), 0);
    // The match is now slot 1 instead of slot 0, so the administrator's standing is gone at once.
    EXPECT_FALSE(DBAccess.IsAdministrator());
    // Read before Close, so the change comes from the command and not from the exit.
    EXPECT_NE(ReadBytes(JoinPath(TestHome(), "Preferences.zel")), before);
    user.Close();
  });
  EXPECT_EQ(MessageBoxPairs().at(0),
            (std::pair<std::string, std::string>{"Your Data Access Password does not currently match any of the "
                                                 "passwords associated with this database.\n\nPlease enter a valid "
                                                 "password.",
                                                 "Info"}));
}

TEST_F(PasswordCommands, DatabaseManagementAsksForAChangedAdministratorPassword) {
  StartWithPasswords("chief");
  Run([](CHeadlessUser& user) {
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Text(CGetText::IDC_PROMPT), CString("Please enter the administrator password."));
      ask.Type(CGetText::IDC_TEXT, "guess");
      ask.Click(IDOK);
    });
    // The wrong guess brings the prompt back; cancelling it ends the command.
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) { ask.Click(IDCANCEL); });
    user.AnswerNextBox(IDOK);
    user.ChooseMenu(ID_DATABASE_MANAGEMENT);  // cancelled: nothing opens
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
      ask.Type(CGetText::IDC_TEXT, "chief");
      ask.Click(IDOK);
    });
    ExpectDialog(CDatabaseManagementDlg::IDD, [](CHeadlessUser& dialog) { dialog.Click(IDCANCEL); });
    user.ChooseMenu(ID_DATABASE_MANAGEMENT);
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.Close();
  });
  // One box in all: neither the cancelled prompt nor the right password adds another.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Invalid password."}));
}

TEST_F(PasswordCommands, DatabaseManagementAsksNothingWhileTheAdministratorPasswordIsTheFirstOne) {
  // No prompt script is queued here, only the management dialog's.
  StartWithPasswords(DefaultAdministratorPassword());
  Run([](CHeadlessUser& user) {
    ExpectDialog(CDatabaseManagementDlg::IDD, [](CHeadlessUser& dialog) { dialog.Click(IDCANCEL); });
    user.ChooseMenu(ID_DATABASE_MANAGEMENT);
    EXPECT_EQ(PendingDialogScripts(), 0);
    user.Close();
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

}  // namespace
