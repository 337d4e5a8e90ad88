// This computer's data access password: the dialog and the start-up prompt.
#include <cstring>

#include "library/foundation/text_scrambling.h"
#include "platform/headless.h"
#include "program/database/data_access_password_dlg.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Runs the data access password dialog and the start-up prompt without a screen, and checks the
// password in memory, the preferences written to the program folder and the message boxes shown.
// Each test queues its dialog scripts and box answers first, in the order they will be used, and
// only then makes the call that opens the dialogs. The tests share the global Preferences and
// DBAccess, so LogIn puts a known user's password in effect before a check depends on it. The
// second fixture repeats this with passwords that are stored partly as typed.
constexpr UINT IDD_GET_TEXT = 16070, IDC_GET_TEXT = 16068, IDC_PASSWORD = 2202;

class DataAccessPassword : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    // Both records go to disk after the base has set them up, so a test that reads the preferences
    // back finds a file.
    ASSERT_TRUE(Preferences.Write(program));
    ASSERT_TRUE(DBAccess.Write());
  }
};

TEST_F(DataAccessPassword, TheFirstPasswordOfANewDataSetIsTheAdministrators) {
  DBAccess.Reset();
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    // The answer has to be queued before the click, because the box opens while the click is being
    // handled. The dialog stays open after it, and the script goes on typing.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // nothing typed
    // Twenty characters are typed and the edit keeps 19, dropping the X. A stored password has 20
    // bytes, the last for the terminator.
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
  // Answering No takes the password back from disk, so the one in effect must be written before
  // the dialog opens.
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
  // With 3 the third attempt is right: two boxes and true. With 4 all three attempts miss: three
  // boxes, false, and no fourth prompt.
  for (int tries : {3, 4}) {
    SCOPED_TRACE(tries);
    RecordedMessageBoxes().clear();
    for (int attempt = 1; attempt <= 3; ++attempt) {
      const bool last = attempt == 3 && tries == 3;
      // The script runs after this pass of the loop has ended, so it holds its own copy of last.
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
  // A password only compared is never refused for its characters: one the
  // database lacks is a miss like any other.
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
  EXPECT_EQ(MessageBoxLines()[0].substr(0, 50), "Info: Your Data Access Password does not currently");
  // The accepted password was written to the program folder.
  CPreferences stored;
  ASSERT_TRUE(stored.Read(program));
  // LogIn puts this user's password in memory, so the file is compared with that and not with what
  // the prompt left there.
  LogIn(USER_ADV);
  EXPECT_STREQ(stored.DataAccessPassword, Preferences.DataAccessPassword);
}

// The database's passwords as the scrambling always kept them: where a
// character lies outside its alphabet, the letters before it are scrambled
// once and the rest stays as typed. Earlier editions, and this one before
// such new passwords were refused, wrote them so.
class PasswordsHeld : public DataAccessPassword {
 protected:
  struct HELD {
    int slot;
    const char* typed;
    const char* clearTail;  // what the stored form keeps as typed
  };
  static constexpr HELD kHeld[] = {
      {USER_CHIEF, "Camp.2024", ".2024"}, {USER_FULL, "Trail!Mix", "!Mix"}, {USER_SCOUTS, "Zo\xEB Patrol", "\xEB Patrol"}};

  void SetUp() override {
    DataAccessPassword::SetUp();
    for (const HELD& held : kHeld) {
      // Zeroed because all 20 bytes are copied and later compared, including those behind the
      // terminator.
      char stored[20] = {};
      std::strcpy(stored, held.typed);
      EncodeName(stored, EncodeString, 1, 0);
      // "Camp.2024" has 9 characters and a clear tail of 5, so the first 4 are scrambled. The
      // digits stay clear too, as they follow the dot.
      const size_t scrambled = std::strlen(held.typed) - std::strlen(held.clearTail);
      ASSERT_STREQ(stored + scrambled, held.clearTail);
      ASSERT_NE(std::memcmp(stored, held.typed, scrambled), 0);
      std::memcpy(DBAccess.Password[held.slot], stored, sizeof stored);
    }
    LogIn(USER_ADV);
    ASSERT_TRUE(Preferences.Write(program));
    ASSERT_TRUE(DBAccess.Write());
  }
};

TEST_F(PasswordsHeld, TheStartUpPromptAndTheDialogOpenWithEachAsTyped) {
  for (const HELD& held : kHeld) {
    SCOPED_TRACE(held.typed);
    RecordedMessageBoxes().clear();
    // Starts from a user outside kHeld, so finding held.slot afterwards shows that the prompt
    // changed the password.
    LogIn(USER_ADV);
    ExpectDialog(IDD_GET_TEXT, [&](CHeadlessUser& user) {
      user.Type(IDC_GET_TEXT, held.typed);
      user.Click(IDOK);
    });
    EXPECT_TRUE(AskDataAccessPassword());
    EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), held.slot);
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    // Compares the whole field, so the file must hold the database's own stored form byte for
    // byte.
    EXPECT_EQ(std::memcmp(stored.DataAccessPassword, DBAccess.Password[held.slot], 20), 0);

    LogIn(USER_ADV);
    ExpectDialog(CDataAccessPasswordDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(IDC_PASSWORD, held.typed);
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    EXPECT_EQ(CDataAccessPasswordDlg(nullptr).DoModal(), IDOK);
    EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), held.slot);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }
}

// Until a password of the database is typed, Settle asks again; Cancel of
// the dialog keeps the password in effect.
TEST_F(PasswordsHeld, APasswordTheDatabaseLacksIsAMissNotARefusal) {
  // Differs from the held "Camp.2024" only in its last digit, within the part kept as typed, so
  // the comparison must cover that tail as well.
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD, "Camp.2025");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD, "Camp.2024");
    user.Click(IDOK);
  });
  SettleDataAccessPassword();
  ASSERT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(MessageBoxLines()[0].substr(0, 50), "Info: Your Data Access Password does not currently");
  EXPECT_TRUE(DBAccess.IsAdministrator());
  CPreferences stored;
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(std::memcmp(stored.DataAccessPassword, DBAccess.Password[USER_CHIEF], 20), 0);
}

}  // namespace
