// The start-up on each kind of data folder: a first start, a normal set with
// every notice in its order, a damaged set, a moved or missing folder, the
// keys held at start, the online reconnection and the converter.
#include <cstring>
#include <sys/stat.h>

#include "library/foundation/locate_files_dialog.h"
#include "library/foundation/program_info.h"
#include "platform/msgbox.h"
#include "program/records/recharter_info.h"
#include "tests/program/frame/start_up/start_up_fixture.h"

namespace {

constexpr UINT ID_MOS_ADULT = 33000, ID_MOS_MEMBERSHIP_REPORT = 33007, ID_DUTY_TO_GOD_CERTIFICATE = 32972,
               ID_DUTY_TO_GOD_GROUP_CREDIT = 33004, ID_GROUP_CREDIT_SPECIAL_AWARDS = 32807;
constexpr UINT IDD_GET_TEXT = 16070, IDC_GET_TEXT = 16068;

// Yes to the charter notice opens the unit's information once the unit's
// settings have reached the library, so it shows the unit's phone format.
TEST_F(StartUpTest, TheCharterNoticeOpensTheUnitsInformationWithTheUnitsSettings) {
  MakeDataSet([] {
    std::strcpy(UnitInfo.ExpirationDate, "20260614");
    UnitInfo.USFormat = 1;
    UnitInfo.IncludeAreaCode = 1;
    std::strcpy(UnitInfo.AreaCode, "434");
  });
  UsePassword("chief");
  USTroop = 0;
  IncludeAreaCode = 0;
  DefaultAreaCode.Empty();
  ExpectLoadingWindow();
  QueueMessageBoxAnswer(IDYES);
  bool shown = false;
  ExpectDialog(349, [&shown](CHeadlessUser& user) {
    shown = true;
    EXPECT_EQ(USTroop, 1);
    EXPECT_EQ(IncludeAreaCode, 1);
    EXPECT_EQ(DefaultAreaCode, CString("434"));
    user.Click(IDCANCEL);
  });
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  EXPECT_TRUE(shown);
}

// A fresh installation: the program folder holds nothing.
TEST_F(StartUpTest, AFirstStartMakesAnEmptyDataSetTheUserMayEdit) {
  ExpectLoadingWindow();
  ExpectTipOfTheDay();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_FALSE(ProgramStarting);
    EXPECT_TRUE(DBAccess.IsAdministrator());
    for (int area : {ACCESS_ALL, ACCESS_SCOUTS, ACCESS_ADULTS, ACCESS_ACTIVITIES}) EXPECT_TRUE(ConfirmDataChange(area, false)) << area;
    EXPECT_TRUE(MembersMayChange());
    EXPECT_NE(HomePage().find("Troop"), std::string::npos);
    EXPECT_EQ(HomePage().find("(loading database)"), std::string::npos);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Exit Program: Backup database?"}));
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
            std::string(DataFolder()) + "\n" + std::string(JoinPath(DataFolder(), "Archive 1")) + "\n");
  // Every file of the active set and the member files of the first archive.
  int active = 0, archive = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().GetString()))
    active += entry.path().extension() == ".qv4";
  for (const auto& entry : std::filesystem::directory_iterator(JoinPath(DataFolder(), "Archive 1").GetString()))
    archive += entry.path().extension() == ".qv4a";
  EXPECT_EQ(active, 31);
  EXPECT_EQ(archive, 16);
  // The data set opens for the default administrator password.
  CDBAccess stored;
  ASSERT_TRUE(stored.Read(DataFolder()));
  EXPECT_EQ(stored.GetPassword(0), CString("kelpo"));
  EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), 0);
}

// An earlier run left preferences without a password of their own: the new
// data set still makes this computer its administrator.
TEST_F(StartUpTest, ANewDataSetMakesAComputerWithoutPasswordItsAdministrator) {
  StorePreferences([] {
    std::memset(Preferences.DataAccessPassword, 0, sizeof Preferences.DataAccessPassword);
    Preferences.PromptBackupOnExit = 0;
  });
  ExpectLoadingWindow();
  ExpectTipOfTheDay();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(ConfirmDataChange(ACCESS_SCOUTS, false));
    user.Close();
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Ctrl held, the start-up password asked, an LDS unit without its numbers,
// an expired charter and the 50th anniversary: each once, in this order.
TEST_F(StartUpTest, EveryStepOfANormalStartInItsOrder) {
  MakeDataSet([] {
    UnitInfo.LDSUnit = 1;
    std::strcpy(UnitInfo.ExpirationDate, "20260614");
    std::strcpy(UnitInfo.OriginalCharterDate, "19760615");
  });
  UsePassword("chief", [] {
    Preferences.PromptForPassword = 1;
    Preferences.ShowTips = 1;
    Preferences.NextTip = 49;
  });
  SetKeyHeld(VK_CONTROL, true);
  QueueMessageBoxAnswer(IDNO);  // keep the update check
  ExpectDialog(CStartupDlg::IDD, [this](CHeadlessUser& user) {
    SetKeyHeld(VK_CONTROL, false);
    Note("loading");
    user.Wait(500);
  });
  ExpectDialog(379, [this](CHeadlessUser& user) {
    Note("LDS numbers");
    user.Click(IDOK);
  });
  ExpectDialog(IDD_GET_TEXT, [this](CHeadlessUser& user) {
    Note("password");
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  // The tips come last, once the main window is ready, and go on from the last one.
  ExpectDialog(CTipOfTheDay::IDD, [this](CHeadlessUser& user) {
    Note("tips");
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("Last Tip"));
    user.Escape();
  });
  QueueMessageBoxAnswer(IDNO);  // the charter is updated later
  QueueMessageBoxAnswer(IDOK);
  RunProgram([](CHeadlessUser& user) {
    // An LDS unit keeps the Duty to God menus.
    EXPECT_TRUE(MenuHas(user, ID_DUTY_TO_GOD_CERTIFICATE));
    EXPECT_TRUE(MenuHas(user, ID_DUTY_TO_GOD_GROUP_CREDIT));
    user.Close();
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"loading after 1", "LDS numbers after 1", "password after 1",
                                             "tips after 3"}));
  EXPECT_EQ(Preferences.NextTip, 0);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{
                "Disable Auto-Update: Do you wish to disable auto-checking for newer program version?",
                "Charter Expiration Date: Your Charter Expiration Date (06/14/26) has passed. This can be updated on "
                "the 'Unit>General Information' dialog.\n\nWould you like to update this information now?",
                "Info: Congratulations on your Troop's 50th anniversary!"}));
  EXPECT_EQ(Preferences.CheckForUpdates, 1);
  // The anniversary is told once; the numbers were kept.
  CUnitInfo unit;
  ASSERT_TRUE(unit.Read(DataFolder()));
  EXPECT_EQ(unit.AnniversaryShown[2], 1);
  CRecharterInfo recharter;
  ASSERT_TRUE(recharter.Read(DataFolder()));
  EXPECT_STREQ(recharter.TeamNumber, "123");
  EXPECT_STREQ(recharter.NewExpireDate, "20270614");

  // The next start asks only about the charter.
  steps.clear();
  QueueMessageBoxAnswer(IDNO);
  ExpectLoadingWindow();
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("Welcome"));
    user.Escape();
  });
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  EXPECT_EQ(MessageBoxLines().size(), 4u);
}

// Yes to the Ctrl question turns the check off for good.
TEST_F(StartUpTest, CtrlHeldTurnsTheUpdateCheckOff) {
  UsePassword("kelpo");
  SetKeyHeld(VK_CONTROL, true);
  QueueMessageBoxAnswer(IDYES);
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) {
    SetKeyHeld(VK_CONTROL, false);
    user.Wait(500);
  });
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  CPreferences stored;
  ASSERT_TRUE(stored.Read(TestHome()));
  EXPECT_EQ(stored.CheckForUpdates, 0);
}

// What the unit lacks leaves the menus: found by command, wherever they are.
TEST_F(StartUpTest, MenusFollowTheUnitAndThePreferences) {
  UsePassword("kelpo", [] { Preferences.IncludeMicOSay = 0; });
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    CMenu* menu = user.Window()->GetMenu();
    std::vector<CString> titles;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
      CString text;
      menu->GetMenuString(i, text, MF_BYPOSITION);
      titles.push_back(text);
    }
    EXPECT_EQ(titles, (std::vector<CString>{"&File", "&Activities", "A&dults", "Ad&vancement", "F&undraisers", "&O/A",
                                            "&Reports", "&Scouts", "U&nit", "&Help"}));
    for (UINT gone : {ID_MOS_ADULT, ID_MOS_MEMBERSHIP_REPORT, ID_DUTY_TO_GOD_CERTIFICATE, ID_DUTY_TO_GOD_GROUP_CREDIT})
      EXPECT_FALSE(MenuHas(user, gone)) << gone;
    // The separator after the Duty to God item went with it.
    HMENU owner = nullptr;
    int position = 0;
    ASSERT_TRUE(FindMenuItem(menu->GetSafeHmenu(), ID_GROUP_CREDIT_SPECIAL_AWARDS, MF_BYCOMMAND, owner, position));
    EXPECT_EQ(position, 5);
    EXPECT_EQ(CMenu::FromHandle(owner)->GetMenuItemCount(), 7u);
    user.Close();
  });
}

// Shift held: the online step offers read-only work, and no reconnection
// follows the start-up password.
TEST_F(StartUpTest, ShiftHeldOffersReadOnlyWorkAndNoReconnection) {
  MakeDataSet();
  UsePassword("chief", [] {
    Preferences.SembrixActive = 1;
    Preferences.PromptForPassword = 1;
  });
  SetKeyHeld(VK_SHIFT, true);
  QueueMessageBoxAnswer(IDYES);
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) {
    SetKeyHeld(VK_SHIFT, false);
    user.Wait(500);
  });
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  RunProgram([](CHeadlessUser& user) {
    EXPECT_NE(HomePage().find("(Read-Only)"), std::string::npos);
    user.Close();
  });
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Bypass Sembrix Startup?");
}

// Without Shift, the online copy read-only and a password with rights: the
// data open once more for the online service, yet every question of the
// start is asked once.
TEST_F(StartUpTest, TheOnlineReconnectionAsksNothingTwice) {
  MakeDataSet([] { std::strcpy(UnitInfo.ExpirationDate, "20260101"); });
  UsePassword("chief", [] {
    Preferences.SembrixActive = 1;
    Preferences.PromptForPassword = 1;
  });
  SetKeyHeld(VK_CONTROL, true);
  QueueMessageBoxAnswer(IDNO);  // the update check stays on
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) {
    SetKeyHeld(VK_CONTROL, false);
    user.Wait(500);
  });
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  ExpectLoadingWindow();  // the reopen
  QueueMessageBoxAnswer(IDNO);
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Disable Auto-Update", "Info", "Charter Expiration Date"}));
  EXPECT_NE(MessageBoxPairs()[1].first.find("reconnect to your FTP site in 'update' mode"), std::string::npos);
  EXPECT_EQ(exits, 0);
}

// A password the database does not know: the password dialog until it
// matches; Cancel ends the start without touching the data.
TEST_F(StartUpTest, AnUnknownPasswordIsAskedForUntilItMatchesOrTheUserGivesUp) {
  MakeDataSet();
  UsePassword("stranger");
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(176, [](CHeadlessUser& user) {
    user.Type(2202, "wrong");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(176, [](CHeadlessUser& user) {
    user.Type(2202, "chief");
    user.Click(IDOK);
  });
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DBAccess.IsAdministrator());
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Info");

  QueueMessageBoxAnswer(IDOK);
  UsePassword("stranger");
  ExpectDialog(176, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  RunUntilItCloses();
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(MessageBoxLines().size(), 3u);
}

// A data file missing from the folder: told once, and nothing is written
// over the data afterwards.
TEST_F(StartUpTest, ADamagedDataSetOpensForRestoreAndRepairOnly) {
  MakeDataSet();
  UsePassword("chief");
  std::remove(JoinPath(DataFolder(), "UnitInfo.qv4"));
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);  // stay, to restore
  QueueMessageBoxAnswer(IDOK);
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    EXPECT_FALSE(ProgramStarting);
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Unable to Open File", "Fatal Error", "Database Error"}));
  EXPECT_FALSE(FileExists(JoinPath(DataFolder(), "UnitInfo.qv4")));
}

// The folder was moved: the program finds it before reading anything and,
// with Yes, opens it as if nothing happened.
TEST_F(StartUpTest, AMovedDataFolderIsFoundBeforeAnyFileIsRead) {
  MakeDataSet();
  UsePassword("chief");
  const CString moved = JoinPath(TestHome(), "Moved");
  std::filesystem::rename(DataFolder().GetString(), moved.GetString());
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDYES);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_TRUE(ConfirmDataChange(ACCESS_SCOUTS, false));
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"ACTIVE Data Files", "Active Data Files"}));
  EXPECT_EQ(MessageBoxPairs()[0].first,
            "Unable to locate ACTIVE Data Files at " + std::string(DataFolder()) +
                ".\n\nStartup will now search for data files.");
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")).substr(0, moved.GetLength()), std::string(moved));
}

// No to the folder found, or no folder at all: the user is told once, no
// file error follows, and nothing is written.
TEST_F(StartUpTest, ARefusedDataLocationReadsNothingAndWritesNothing) {
  MakeDataSet();
  UsePassword("chief");
  std::filesystem::rename(DataFolder().GetString(), JoinPath(TestHome(), "Moved").GetString());
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    EXPECT_FALSE(ProgramStarting);
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"ACTIVE Data Files", "Active Data Files", "Info"}));
  EXPECT_FALSE(FolderExists(DataFolder()));

  // Nowhere to be found: the user may look elsewhere, or give up.
  std::filesystem::remove_all(JoinPath(TestHome(), "Moved").GetString());
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CLocateFiles::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  QueueMessageBoxAnswer(IDOK);
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines().size(), 5u);
}

// An empty database with the converter at hand: No is the default; Yes
// starts it with the data folder and closes without saving.
TEST_F(StartUpTest, AnEmptyDatabaseOffersTheConverter) {
  UsePassword("kelpo");
  const CString converter = JoinPath(TestHome(), "convertqv");
  const CString called = JoinPath(TestHome(), "converter-called");
  std::remove(called);
  ASSERT_TRUE(WriteBytes(converter, "#!/bin/sh\nprintf '%s' \"$1\" > '" + std::string(called) + "'\n"));
  chmod(converter, 0755);
  QueueMessageBoxAnswer(IDNO);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Convert Data From Previous Version");
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));

  QueueMessageBoxAnswer(IDYES);
  ExpectLoadingWindow();
  RecordedProgramStarts().clear();
  RunUntilItCloses();
  // Headless, the hand-over is recorded rather than run.
  ASSERT_EQ(RecordedProgramStarts().size(), 1u);
  EXPECT_EQ(RecordedProgramStarts()[0].program, converter);
  EXPECT_EQ(RecordedProgramStarts()[0].args, std::vector<CString>{DataFolder()});
  EXPECT_FALSE(FileExists(called));
  EXPECT_TRUE(DataFilesDamaged);
}

}  // namespace
