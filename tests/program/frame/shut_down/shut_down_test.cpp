// A run from start to close: the order of the start-up's posted commands,
// the home page, what the close writes, asks and erases, the forced report
// switches, and a second copy that only brings the first forward.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>

#include "library/foundation/messages.h"
#include "program/administration/backup_database_dlg.h"
#include "program/frame/about_dlg.h"
#include "program/records/field_protection.h"
#include "platform/msgbox.h"
#include "tests/program/frame/frame_fixture.h"

namespace {

class ShutDown : public ProgramTest {
protected:
  // Leftovers a run makes: report pages, a temporary folder.
  void LeaveTemporaryFiles() {
    WriteBytes(JoinPath(TestHome(), "report.tmp"), "page");
    WriteBytes(JoinPath(TestHome(), "export.TMP"), "rows");
    WriteBytes(JoinPath(TestHome(), "notes.txt"), "kept");
    CreateFolder(JoinPath(TestHome(), "Temp"));
    WriteBytes(JoinPath(JoinPath(TestHome(), "Temp"), "photo.jpg"), "x");
  }
  static int32_t StoredInt(const std::string& bytes, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
  }
};

TEST_F(ShutDown, StartShowsTheHomePageThenTheUnitAndClosingSavesEverything) {
  std::vector<size_t> pagesAtStartup;
  StartWithEmptyDataSet([&pagesAtStartup] {
    auto* view = static_cast<CQV4View*>(static_cast<CFrameWnd*>(AfxGetMainWnd())->GetActiveView());
    pagesAtStartup.push_back(view->Navigations().size());
    UnitInfo.UnitLevel = 0;
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "123");
  });
  // The refresh posted by the first focus comes after the start-up.
  LeaveTemporaryFiles();
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Quorvane"));
    // The first page and the unit's; the second refresh (the focus's, the
    // start-up's) would show the same page and leaves it.
    EXPECT_EQ(View(user)->Navigations().size(), 2u);
    EXPECT_NE(HomePage().find("Troop 123"), std::string::npos);
    EXPECT_EQ(View(user)->GetLocationURL(), JoinPath(TestHome(), "background.html"));
    WorkingDir = "/home/leader/exports";
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "456");
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  EXPECT_EQ(pagesAtStartup, (std::vector<size_t>{1}));
  ASSERT_FALSE(RecordedBeeps().empty());
  EXPECT_EQ(RecordedBeeps().front(), static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Exit Program: Backup database?"}));
  EXPECT_EQ(RecordedMessageBoxes().back().type & 0xF0u, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(RecordedMessageBoxes().back().type & 0x0Fu, static_cast<UINT>(MB_YESNOCANCEL));

  // The preferences in the program folder, the data in the data folder.
  CPreferences stored;
  ASSERT_TRUE(stored.Read(TestHome()));
  EXPECT_STREQ(stored.WorkingFolder, "/home/leader/exports");
  CUnitInfo unit;
  ASSERT_TRUE(unit.Read(data));
  EXPECT_STREQ(unit.UnitNumber, "456");
  // The placement in the application's profile, named by its title.
  std::string profile = ReadBytes(JoinPath(TestHome(), "QV4.ini"));
  EXPECT_NE(profile.find("[Window size]"), std::string::npos);
  EXPECT_NE(profile.find("Maximized=1"), std::string::npos);
  // Temporary files and folders went, the notes stayed.
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "report.tmp")));
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "export.TMP")));
  EXPECT_FALSE(FileExists(JoinPath(JoinPath(TestHome(), "Temp"), "photo.jpg")));
  EXPECT_TRUE(FileExists(JoinPath(TestHome(), "notes.txt")));
}

// A refresh that would show the same page leaves it on the screen; a picture
// replaced under its name opens it again.
TEST_F(ShutDown, TheHomePageOpensAgainOnlyWhenWhatItShowsChanged) {
  StartWithEmptyDataSet([] {
    UnitInfo.UnitLevel = 0;
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "123");
  });
  Run([](CHeadlessUser& user) {
    const size_t shown = View(user)->Navigations().size();
    user.Window()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    user.Wait(0);
    EXPECT_EQ(View(user)->Navigations().size(), shown);
    const CString picture = JoinPath(TestHome(), FieldText(Preferences.BackgroundImage));
    const std::string bytes = ReadBytes(picture);
    ASSERT_FALSE(bytes.empty());
    const std::string page = HomePage();
    ASSERT_TRUE(WriteBytes(picture, bytes + std::string(1, '\0')));
    user.Window()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    user.Wait(0);
    EXPECT_EQ(View(user)->Navigations().size(), shown + 1);
    EXPECT_EQ(HomePage(), page);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

TEST_F(ShutDown, HomePageSaysLoadingUntilTheDataAreOpen) {
  PlayStartUp([] {});  // the data never open
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(View(user)->Navigations().size(), 2u);
    EXPECT_NE(HomePage().find("(loading database)"), std::string::npos);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

TEST_F(ShutDown, CancelOnTheBackupQuestionKeepsTheProgramOpenWithTheDataSaved) {
  StartWithEmptyDataSet();
  int backups = 0;
  Run([this, &backups](CHeadlessUser& user) {
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "77");
    user.AnswerNextBox(IDCANCEL);
    user.Close();
    EXPECT_TRUE(IsWindow(user.Window()->m_hWnd));
    CUnitInfo unit;
    ASSERT_TRUE(unit.Read(data));
    EXPECT_STREQ(unit.UnitNumber, "77");
    EXPECT_EQ(backups, 0);
    // Asked again at the next close; Yes opens the backup and goes on.
    ExpectDialog(CBackupDatabaseDlg::IDD, [&backups](CHeadlessUser& backup) {
      ++backups;
      backup.Click(IDCANCEL);
    });
    user.AnswerNextBox(IDYES);
    user.Close();
  });
  EXPECT_EQ(backups, 1);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Exit Program: Backup database?", "Exit Program: Backup database?"}));
}

// A close posted while another window is open (a downloaded update posts
// one) waits until that window has closed, and comes once however often it
// was asked: closed under the window, its loop would run on with nothing
// left to end it, and the program would never end.
TEST_F(ShutDown, AClosePostedWhileAWindowIsOpenComesOnceTheWindowHasClosed) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    const HWND frame = user.Window()->m_hWnd;
    ExpectDialog(CAboutDlg::IDD, [frame](CHeadlessUser& about) {
      ::PostMessage(frame, WM_CLOSE);
      ::PostMessage(frame, WM_CLOSE);
      about.Wait(100);
      EXPECT_TRUE(IsWindow(frame));
      EXPECT_TRUE(MessageBoxLines().empty());
      about.Click(IDOK);
    });
    user.AnswerNextBox(IDNO);
    user.ChooseMenu(ID_APP_ABOUT);
    EXPECT_TRUE(IsWindow(frame));
    user.Wait(10);
    EXPECT_FALSE(IsWindow(frame));
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Exit Program: Backup database?"}));
}

TEST_F(ShutDown, WithoutTheBackupSettingClosingAsksNothing) {
  StorePreferences([] { Preferences.PromptBackupOnExit = 0; });
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) { user.Close(); });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(ShutDown, DamagedDataAreNeitherSavedNorAskedAboutButTemporaryFilesGo) {
  StartWithEmptyDataSet([] { DataFilesDamaged = true; });
  LeaveTemporaryFiles();
  Run([](CHeadlessUser& user) {
    std::remove(JoinPath(TestHome(), "Preferences.zel"));
    user.Close();
  });
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "Preferences.zel")));
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "report.tmp")));
  EXPECT_FALSE(FileExists(JoinPath(JoinPath(TestHome(), "Temp"), "photo.jpg")));
}

TEST_F(ShutDown, WithoutAStartUpNothingIsWrittenOverTheData) {
  WithoutStartUp();
  Run([](CHeadlessUser& user) {
    std::remove(JoinPath(TestHome(), "Preferences.zel"));
    user.Close();
  });
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "Preferences.zel")));
}

// A helper password that may not see social security numbers or remarks:
// while it works, reports hide them, but the user's own switches are what
// the preferences keep.
TEST_F(ShutDown, ForcedReportSwitchesAreReleasedBeforeThePreferencesAreWritten) {
  StartWithEmptyDataSet([] {
    DBAccess.SetPassword(0, "chief");
    DBAccess.SetPassword(1, "helper");
    for (int area = ACCESS_SSN; area <= ACCESS_REMARKS; ++area) DBAccess.Rights[area - 1][1] = 1;
    DBAccess.Rights[ACCESS_SSN - 1][1] = 0;
    DBAccess.Rights[ACCESS_REMARKS - 1][1] = 0;
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[1], sizeof Preferences.DataAccessPassword);
    Preferences.HiddenFields.HideRemarks = 1;  // the user's own choice
    ApplyFieldProtection();
  });
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(UnitInfo.ProtectSSN, 1);
    EXPECT_EQ(UnitInfo.ProtectBirthDate, 0);
    EXPECT_EQ(Preferences.HiddenFields.HideSSN, 1);
    // Staying on after Cancel: the protection holds again.
    user.AnswerNextBox(IDCANCEL);
    user.Close();
    EXPECT_EQ(Preferences.HiddenFields.HideSSN, 1);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  std::string stored = ReadBytes(JoinPath(TestHome(), "Preferences.zel"));
  ASSERT_EQ(stored.size(), sizeof(PREFERENCES));
  EXPECT_EQ(StoredInt(stored, offsetof(PREFERENCES, HiddenFields) + offsetof(HIDDEN_FIELDS, HideSSN)), 0);
  EXPECT_EQ(StoredInt(stored, offsetof(PREFERENCES, HiddenFields) + offsetof(HIDDEN_FIELDS, HideRemarks)), 1);
}

// A password that matches no slot (removed by the administrator) sees none of
// the protected fields.
TEST_F(ShutDown, AnUnknownPasswordSeesNoProtectedField) {
  StartWithEmptyDataSet([] {
    DBAccess.SetPassword(0, "chief");
    std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
    std::memcpy(Preferences.DataAccessPassword, "gone", 4);
    ApplyFieldProtection();
  });
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(UnitInfo.ProtectSSN, 1);
    EXPECT_EQ(UnitInfo.ProtectBirthDate, 1);
    EXPECT_EQ(UnitInfo.ProtectRemarks, 1);
    EXPECT_EQ(Preferences.HiddenFields.HideLicense, 1);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

// After a release the user's own later switch is his: a second release (the
// next shut-down) leaves it on.
TEST_F(ShutDown, AReleasedSwitchTheUserSetsAgainStaysOn) {
  DBAccess.SetPassword(0, "chief");
  DBAccess.SetPassword(1, "helper");
  DBAccess.Rights[ACCESS_REMARKS - 1][1] = 0;
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[1], sizeof Preferences.DataAccessPassword);
  ApplyFieldProtection();
  EXPECT_EQ(Preferences.HiddenFields.HideRemarks, 1);
  ReleaseFieldProtection();
  EXPECT_EQ(Preferences.HiddenFields.HideRemarks, 0);
  Preferences.HiddenFields.HideRemarks = 1;
  ReleaseFieldProtection();
  EXPECT_EQ(Preferences.HiddenFields.HideRemarks, 1);
}

// A second start as its own process: it finds the first copy, which comes
// forward, and ends without opening a window of its own.
TEST_F(ShutDown, ASecondStartBringsTheFirstForwardAndEnds) {
  StartWithEmptyDataSet();
  Run([](CHeadlessUser& user) {
    user.Window()->ShowWindow(SW_MINIMIZE);
    pid_t pid = fork();
    if (pid == 0) {
      SetExitProgramHandler([] { _exit(42); });
      CQV4App second;
      _exit(second.InitInstance() ? 0 : 1);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
      AnswerInstanceRequests();
      usleep(1000);
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42);
    EXPECT_FALSE(user.Window()->IsIconic());
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

}  // namespace
