// A leader whose profile password the administrator changes on this computer
// still gets in at the next start.
#include "program/administration/database_management_dlg.h"
#include "tests/program/frame/start_up/start_up_fixture.h"

namespace {

constexpr UINT ID_DATABASE_MANAGEMENT = 32900, IDD_ASK_PASSWORD = 16070, IDC_ASKED_PASSWORD = 16068;

TEST_F(StartUpTest, AChangedProfilePasswordFollowsTheLeaderToTheNextStart) {
  MakeDataSet([] {
    DBAccess.SetPassword(4, "scribe");
    DBAccess.Rights[ACCESS_ACTIVITIES - 1][4] = 1;
  });
  UsePassword("scribe");
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    ExpectDialog(IDD_ASK_PASSWORD, [](CHeadlessUser& ask) {
      ask.Type(IDC_ASKED_PASSWORD, "chief");
      ask.Click(IDOK);
    });
    ExpectDialog(CDatabaseManagementDlg::IDD, [](CHeadlessUser& dialog) {
      EXPECT_EQ(dialog.Text(CDatabaseManagementDlg::PasswordId(4)), CString("scribe"));
      dialog.Type(CDatabaseManagementDlg::PasswordId(4), "scribe2");
      dialog.Click(IDOK);
    });
    user.ChooseMenu(ID_DATABASE_MANAGEMENT);
    EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), 4);
    user.Close();
  });
  // No Data Access Password dialog: the stored password is the new one.
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_EQ(DBAccess.GetPassword(4), CString("scribe2"));
    EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), 4);
    EXPECT_TRUE(ConfirmDataChange(ACCESS_ACTIVITIES, false));
    user.Close();
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

}  // namespace
