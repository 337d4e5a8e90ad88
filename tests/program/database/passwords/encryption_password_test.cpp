// The backups' encryption password dialog, and what Cancel in either
// password dialog puts back.
#include <cstdio>
#include <cstring>

#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/data_encryption_password_dlg.h"
#include "tests/program/frame/users_fixture.h"

namespace {

constexpr UINT IDC_PASSWORD_EDIT = CPasswordNoteDlg::IDC_PASSWORD;

// The user types into the password of the dialog, cancels, and answers No
// to saving the change.
void CancelAfterAnEdit(UINT dialog, const char* typed) {
  ExpectDialog(dialog, [typed](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD_EDIT, typed);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
}

class EncryptionPassword : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    Preferences.SetEncryptionPassword("old key");
    ASSERT_TRUE(Preferences.Write(program));
    ASSERT_TRUE(DBAccess.Write());
  }
  static CPreferences Stored(const CString& folder) {
    CPreferences stored;
    EXPECT_TRUE(stored.Read(folder));
    return stored;
  }
};

TEST_F(EncryptionPassword, BothPasswordEditsAreMasked) {
  for (UINT id : {UINT{CDataAccessPasswordDlg::IDD}, UINT{CDataEncryptionPasswordDlg::IDD}}) {
    const DialogTemplate* dialog = FindDialogTemplate(id);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Find(IDC_PASSWORD_EDIT), nullptr);
    EXPECT_TRUE(dialog->Find(IDC_PASSWORD_EDIT)->style & ES_PASSWORD) << id;
  }
}

TEST_F(EncryptionPassword, OkStoresTheTrimmedPasswordScrambledAndWritesThePreferences) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"  Hike 2007 ", "Hike 2007"}, {"   ", ""}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Preferences.SetEncryptionPassword("old key");
    ExpectDialog(CDataEncryptionPasswordDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDC_PASSWORD_EDIT), CString("old key"));
      user.Type(IDC_PASSWORD_EDIT, c.typed);
      user.Click(IDOK);
    });
    CDataEncryptionPasswordDlg dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Preferences.EncryptionPasswordText(), CString(c.kept));
    const CPreferences stored = Stored(program);
    EXPECT_EQ(std::memcmp(stored.EncryptionPassword, Preferences.EncryptionPassword, 20), 0);
    if (*c.kept) {
      EXPECT_STRNE(stored.EncryptionPassword, c.kept);  // never in clear
    }
  }
}

// A new password the scrambled form cannot hold whole (it would be kept
// partly in clear, and two of them could give the same backup key) is
// refused in both dialogs, which stay open on it; nothing of it is stored.
// The access dialog sets a new password where it defines the administrator's.
TEST_F(EncryptionPassword, BothDialogsRefuseAPasswordTheStoredFormCannotHold) {
  const std::string refused =
      "Info: Passwords may hold only the letters A to Z and a to z, the digits 0 to 9, blanks and the characters / - "
      "& #.\n\nPlease choose a password without other characters.";
  for (UINT id : {UINT{CDataAccessPasswordDlg::IDD}, UINT{CDataEncryptionPasswordDlg::IDD}}) {
    for (const char* typed : {"Camp.2024!", "Zo\xEB?Camp2024"}) {
      SCOPED_TRACE(std::string(typed) + " " + std::to_string(id));
      RecordedMessageBoxes().clear();
      std::memset(DBAccess.Password[0], 0, sizeof DBAccess.Password[0]);
      const CPreferences before = Preferences;
      ExpectDialog(id, [typed](CHeadlessUser& user) {
        user.Type(IDC_PASSWORD_EDIT, typed);
        user.AnswerNextBox(IDOK);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusId(), IDC_PASSWORD_EDIT);
        EXPECT_EQ(user.Text(IDC_PASSWORD_EDIT), CString(typed));
        user.Type(IDC_PASSWORD_EDIT, "Camp 2024");
        user.Click(IDOK);
      });
      if (id == CDataAccessPasswordDlg::IDD) {
        EXPECT_EQ(CDataAccessPasswordDlg(nullptr).DoModal(), IDOK);
      } else {
        EXPECT_EQ(CDataEncryptionPasswordDlg(nullptr).DoModal(), IDOK);
      }
      EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{refused}));
      CPreferences expected = before;
      ASSERT_TRUE(id == CDataAccessPasswordDlg::IDD ? expected.SetDataAccessPassword("Camp 2024")
                                                    : expected.SetEncryptionPassword("Camp 2024"));
      EXPECT_EQ(std::memcmp(Preferences.DataAccessPassword, expected.DataAccessPassword, 20), 0);
      EXPECT_EQ(std::memcmp(Preferences.EncryptionPassword, expected.EncryptionPassword, 20), 0);
    }
  }
  // Nor is such a password stored by any other way in.
  const CPreferences before = Preferences;
  EXPECT_FALSE(Preferences.SetEncryptionPassword("Camp.2024!"));
  EXPECT_FALSE(Preferences.SetDataAccessPassword("Zo\xEB"));
  EXPECT_EQ(std::memcmp(Preferences.EncryptionPassword, before.EncryptionPassword, 20), 0);
  EXPECT_EQ(std::memcmp(Preferences.DataAccessPassword, before.DataAccessPassword, 20), 0);
}

// The password in effect, kept before such passwords were refused (or taken
// from a backup it opened), is no new password: OK keeps it unchanged, byte
// for byte. Another one like it is still refused.
TEST_F(EncryptionPassword, ThePasswordInEffectUnchangedIsNeverRefused) {
  Preferences.TakeSealingPassword("Camp.2024");
  ASSERT_TRUE(Preferences.Write(program));
  const CPreferences before = Preferences;
  ExpectDialog(CDataEncryptionPasswordDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_PASSWORD_EDIT), CString("Camp.2024"));
    user.Click(IDOK);
  });
  EXPECT_EQ(CDataEncryptionPasswordDlg(nullptr).DoModal(), IDOK);
  ExpectDialog(CDataEncryptionPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD_EDIT, " Camp.2024 ");  // blanks at the ends are not kept
    user.Click(IDOK);
  });
  EXPECT_EQ(CDataEncryptionPasswordDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(std::memcmp(Stored(program).EncryptionPassword, before.EncryptionPassword, 20), 0);

  ExpectDialog(CDataEncryptionPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD_EDIT, "Camp.2025");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CDataEncryptionPasswordDlg(nullptr).DoModal(), IDCANCEL);
  ASSERT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_EQ(MessageBoxLines()[0].substr(0, 38), "Info: Passwords may hold only the lett");
  EXPECT_EQ(std::memcmp(Preferences.EncryptionPassword, before.EncryptionPassword, 20), 0);
  EXPECT_EQ(std::memcmp(Stored(program).EncryptionPassword, before.EncryptionPassword, 20), 0);
}

TEST_F(EncryptionPassword, CancelAfterAnEditAsksAndNoKeepsEverythingElse) {
  std::strcpy(Preferences.BackupFolder, "/media/unsaved");  // a change not yet written
  Preferences.SetEncryptionPassword("unsaved key");         // the password comes back from disk
  CancelAfterAnEdit(CDataEncryptionPasswordDlg::IDD, "new key");
  CDataEncryptionPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
  EXPECT_EQ(Preferences.EncryptionPasswordText(), CString("old key"));
  EXPECT_STREQ(Preferences.BackupFolder, "/media/unsaved");
}

TEST_F(EncryptionPassword, CancelWithoutAnEditKeepsThePasswordInMemory) {
  Preferences.SetEncryptionPassword("unsaved key");
  ExpectDialog(CDataEncryptionPasswordDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_PASSWORD_EDIT), CString("unsaved key"));
    user.Click(IDCANCEL);
  });
  CDataEncryptionPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(Preferences.EncryptionPasswordText(), CString("unsaved key"));
}

TEST_F(EncryptionPassword, AccessCancelPutsBackOnlyThePassword) {
  LogIn(USER_SCOUTS);
  ASSERT_TRUE(Preferences.Write(program));
  std::strcpy(Preferences.BackupFolder, "/media/unsaved");
  DBAccess.Rights[ACCESS_ADULTS - 1][USER_SCOUTS] = 1;  // unsaved in the access record
  // An earlier round of the dialog set another password in memory.
  LogIn(USER_ADV);
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CDataAccessPasswordDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), USER_SCOUTS);
  EXPECT_STREQ(Preferences.BackupFolder, "/media/unsaved");
  EXPECT_EQ(DBAccess.Rights[ACCESS_ADULTS - 1][USER_SCOUTS], 1);
}

// Without the program's file, but with one of its name in another case
// (another file here), Cancel in either dialog has nothing to put back: the
// passwords in memory stay, and no file of defaults is made.
TEST_F(EncryptionPassword, CancelWithTheFileNamedInAnotherCaseOnlyPutsBackNothing) {
  const CString own = JoinPath(program, CPreferences::FileName), other = JoinPath(program, "PREFERENCES.ZEL");
  ASSERT_EQ(std::rename(own, other), 0);
  LogIn(USER_SCOUTS);
  Preferences.SetEncryptionPassword("unsaved key");
  char access[sizeof Preferences.DataAccessPassword];
  std::memcpy(access, Preferences.DataAccessPassword, sizeof access);
  CancelAfterAnEdit(CDataEncryptionPasswordDlg::IDD, "new key");
  CDataEncryptionPasswordDlg encryption(nullptr);
  EXPECT_EQ(encryption.DoModal(), IDCANCEL);
  CancelAfterAnEdit(CDataAccessPasswordDlg::IDD, "chief");
  CDataAccessPasswordDlg dataAccess(nullptr);
  EXPECT_EQ(dataAccess.DoModal(), IDCANCEL);
  EXPECT_EQ(Preferences.EncryptionPasswordText(), CString("unsaved key"));
  EXPECT_EQ(std::memcmp(Preferences.DataAccessPassword, access, sizeof access), 0);
  EXPECT_FALSE(FileExists(own));
}

TEST_F(EncryptionPassword, AccessCancelEmptiesAnAdministratorEntryItFilled) {
  DBAccess.Reset();
  ASSERT_TRUE(DBAccess.Write());
  // OK filled entry 0; the caller's check failed and the dialog came again.
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_PASSWORD_EDIT, "first");
    user.Click(IDOK);
  });
  CDataAccessPasswordDlg first(nullptr);
  ASSERT_EQ(first.DoModal(), IDOK);
  ASSERT_EQ(DBAccess.GetPassword(0), CString("first"));
  ExpectDialog(CDataAccessPasswordDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CDataAccessPasswordDlg second(nullptr);
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  EXPECT_EQ(DBAccess.GetPassword(0), CString(""));
}

}  // namespace
