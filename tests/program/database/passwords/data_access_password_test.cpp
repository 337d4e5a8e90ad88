// This computer's data access password: the dialog and the start-up prompt.
#include <cstring>

#include "platform/headless.h"
#include "program/database/data_access_password_dlg.h"
#include "tests/program/frame/users_fixture.h"

namespace {

constexpr UINT IDD_GET_TEXT = 16070, IDC_GET_TEXT = 16068, IDC_PASSWORD = 2202;

class DataAccessPassword : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    ASSERT_TRUE(Preferences.Write(program));
    ASSERT_TRUE(DBAccess.Write());
  }
};

TEST_F(DataAccessPassword, TheFirstPasswordOfANewDataSetIsTheAdministrators) {
  DBAccess.Reset();
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // nothing typed
    user.Type(IDC_PASSWORD, "1234567890123456789X");
    EXPECT_EQ(user.Text(IDC_PASSWORD), CString("1234567890123456789"));
    user.Click(IDOK);
  });
  CDataAccessPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Password required"}));
  EXPECT_EQ(DBAccess.GetPassword(0), CString("1234567890123456789"));
  EXPECT_TRUE(DBAccess.IsAdministrator());
}

TEST_F(DataAccessPassword, CancelAfterAnEditAsksAndNoRestoresWhatWasInEffect) {
  LogIn(USER_SCOUTS);
  ASSERT_TRUE(Preferences.Write(program));
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD, "chief");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  CDataAccessPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Data Changed");
  EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), USER_SCOUTS);
}

TEST_F(DataAccessPassword, TheStartUpPromptAllowsThreeTries) {
  for (int tries : {3, 4}) {
    SCOPED_TRACE(tries);
    RecordedMessageBoxes().clear();
    for (int attempt = 1; attempt <= 3; ++attempt) {
      const bool last = attempt == 3 && tries == 3;
      ExpectDialog(IDD_GET_TEXT, [last](CHeadlessUser& user) {
        EXPECT_EQ(user.Caption(), CString("DB Access Password"));
        user.Type(IDC_GET_TEXT, last ? "adv" : "wrong");
        user.Click(IDOK);
      });
      if (!last) QueueMessageBoxAnswer(IDOK);
    }
    EXPECT_EQ(AskDataAccessPassword(), tries == 3);
    EXPECT_EQ(MessageBoxLines().size(), tries == 3 ? 2u : 3u);
  }
  // A password the stored form cannot hold is refused as such, and is a try.
  RecordedMessageBoxes().clear();
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "adv!");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "adv");
    user.Click(IDOK);
  });
  EXPECT_TRUE(AskDataAccessPassword());
  ASSERT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(MessageBoxLines()[0].substr(0, 38), "Info: Passwords may hold only the lett");
  // The accepted password was written to the program folder.
  CPreferences stored;
  ASSERT_TRUE(stored.Read(program));
  LogIn(USER_ADV);
  EXPECT_STREQ(stored.DataAccessPassword, Preferences.DataAccessPassword);
}

}  // namespace
