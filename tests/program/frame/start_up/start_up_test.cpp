// The start-up on each kind of data folder: a first start, a normal set with
// every notice in its order, a damaged set, a moved or missing folder, the
// keys held at start, the online reconnection and the converter.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include "library/foundation/data_transaction.h"
#include "library/foundation/locate_files_dialog.h"
#include "library/foundation/private_files.h"
#include "library/foundation/persistent_frame.h"
#include "library/foundation/program_info.h"
#include "library/foundation/restore_switch.h"
#include "library/foundation/success_dlg.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/update_available_dlg.h"
#include "library/services/update_check.h"
#include "platform/commdlg.h"
#include "platform/msgbox.h"
#include "platform/resources.h"
#include "platform/whole_file.h"
#include "program/administration/backup_database_dlg.h"
#include "program/administration/restore_database_dlg.h"
#include "program/database/backup_set.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/password_note_dlg.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/recharter_info.h"
#include "program/scouts/scout_management_dlg.h"
#include "program/scouts/unit_general_info_dlg.h"
#include "program/shared/menu_ids.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/library/services/update_check/update_server.h"
#include "tests/program/frame/start_up/start_up_fixture.h"
#include "tests/support/next_start.h"
#include "tests/program/records/identity_bytes.h"
#include "tests/support/refused_rights.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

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
  std::filesystem::remove_all(JoinPath(TestHome(), "Help").GetString());
  ExpectLoadingWindow();
  ExpectTipOfTheDay();
  RunProgram([](CHeadlessUser& user) {
    // The help pages are in place once the window has been drawn.
    const EmbeddedResource* contents = FindResource("help/00.00.html");
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(FileHoldsExactly(JoinPath(HelpFolder(), "00.00.html"), contents->data));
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

  // Yes opens the unit's information on the expiration date.
  QueueMessageBoxAnswer(IDYES);
  ExpectLoadingWindow();
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.FocusId(), 1277u);  // Expiration:
    user.Click(IDCANCEL);
  });
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) { user.Escape(); });
  RunProgram([](CHeadlessUser& user) { user.Close(); });
}

// The three questions of a start on a data set with data: the tips turned
// off in their own window and No to the online service's offer stay
// answered; the passed charter date is asked about again until it is changed.
TEST_F(StartUpTest, AnsweredStartQuestionsStayAnswered) {
  MakeDataSet([] {
    std::strcpy(UnitInfo.ExpirationDate, "20250228");
    const int position = Activity.Add("20250101", "", "Meeting");
    CopyText(Activity.Date[Activity.SlotAt(position)], "20250101");
    CopyText(Activity.Type[Activity.SlotAt(position)], "Meeting");
    ASSERT_TRUE(Activity.Write());
  });
  UsePassword("chief", [] {
    Preferences.ShowTips = 1;
    Preferences.SembrixSettingsPrompt = 1;
  });
  const std::string charter =
      "Charter Expiration Date: Your Charter Expiration Date (02/28/25) has passed. This can be updated on the "
      "'Unit>General Information' dialog.\n\nWould you like to update this information now?";
  QueueMessageBoxAnswer(IDNO);  // the charter
  ExpectLoadingWindow();
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(CTipOfTheDay::kStartup), 1);
    user.Click(CTipOfTheDay::kStartup);
    user.Escape();
  });
  QueueMessageBoxAnswer(IDNO);  // the online service
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  const std::vector<std::string> first = MessageBoxLines();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], charter);
  EXPECT_EQ(first[1].substr(0, 28), "Configure Sembrix Settings: ");

  RecordedMessageBoxes().clear();
  QueueMessageBoxAnswer(IDNO);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{charter});
}

// The reads of each file of a folder (opened without writing, then closed)
// from now on, told by the system.
class CFileReads {
 public:
  explicit CFileReads(const CString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(fd_, folder, IN_CLOSE_NOWRITE), 0);
  }
  ~CFileReads() { close(fd_); }
  std::map<std::string, int> Counts() {
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) ++counts_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    return counts_;
  }

 private:
  int fd_;
  std::map<std::string, int> counts_;
};

// A start without the online service reads the unit's tables once: nothing
// between the first reading and the main window can have changed them.
TEST_F(StartUpTest, AStartReadsTheUnitsTablesOnce) {
  MakeDataSet();
  UsePassword("chief");
  ExpectLoadingWindow();
  CFileReads reads(DataFolder());
  // Counted before the close, which reads a table to see whether it changed.
  std::map<std::string, int> counts;
  RunProgram([&](CHeadlessUser& user) {
    counts = reads.Counts();
    user.Close();
  });
  for (const char* table : {"UnitInfo.qv4", "UserList.qv4", "EagleHonorRoll.qv4", "RecharterInfo.qv4",
                            "TourPermit.qv4", "ActivityTotals.qv4"})
    EXPECT_EQ(counts[table], 1) << table;
}

// A set written before identities (the unit record's bytes 1062-1077 zero)
// gets its own at the first start, written at once, so its next backup
// carries it; the next start keeps it.
TEST_F(StartUpTest, AnEarlierSetGetsItsIdentityAtItsFirstStart) {
  MakeDataSet();
  UsePassword("chief");
  const CString unit = JoinPath(DataFolder(), "UnitInfo.qv4");
  std::string earlier = ReadBytes(unit);
  ASSERT_GE(earlier.size(), 1078u);
  earlier.replace(1062, 16, 16, '\0');
  ASSERT_TRUE(WriteBytes(unit, earlier));
  // Read while the program runs: written by the start, not by the close.
  std::string given;
  ClearMessageBoxes();
  ExpectLoadingWindow();
  RunProgram([&](CHeadlessUser& user) {
    given = ReadBytes(unit).substr(1062, 16);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_NE(given, std::string(16, '\0'));
  ExpectTheNextStartOpens();
  EXPECT_EQ(ReadBytes(unit).substr(1062, 16), given);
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

// The update offered is taken: downloaded, no backup first, and the notice
// that the program shuts down; offered tells when the offer came.
void ExpectUpdateTaken(bool* offered = nullptr) {
  ExpectDialog(CUpdateAvailable::IDD, [offered](CHeadlessUser& user) {
    if (offered) *offered = true;
    ExpectDownload();  // the installer
    ExpectDownload();  // its checksum
    user.AnswerNextBox(IDNO);  // no backup first
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
}

// Once the start is over the update server is asked in the background; a
// downloaded update ends the program without starting the installer.
TEST_F(StartUpTest, AnOfferedUpdateIsDownloadedAndTheProgramEnds) {
  if (!CUpdateServer::Available()) GTEST_SKIP() << CUpdateServer::Hint();
  CUpdateServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(server.ServeUpdate("999.0"));
  UsePassword("kelpo");
  ExpectLoadingWindow();
  ExpectUpdateTaken();
  RunProgram([](CHeadlessUser& user) {
    // The list's child ends on its own time; the program looks on its timers.
    for (int turn = 0; turn < 300 && FetchingUpdateList(); ++turn) {
      usleep(20 * 1000);
      user.Wait(100);
    }
    EXPECT_FALSE(FetchingUpdateList());
  });
  EXPECT_EQ(server.Requests(),
            (std::vector<std::string>{"/updates/version.txt", "/updates/setup.exe", "/updates/setup.exe.sha256"}));
  EXPECT_EQ(ReadBytes(JoinPath(CCheckUpdate::TempFolder(), "setup.exe")), "installer");
  EXPECT_TRUE(RecordedShellOpens().empty());
  CPreferences stored;
  ASSERT_TRUE(stored.Read(TestHome()));
  EXPECT_STREQ(stored.UpdateFileName, "999.0");
  EraseFolder(CCheckUpdate::TempFolder());
}

// The user's turns at a window while the update list, held so far, comes in.
void LetTheListCome(const CUpdateServer& server, const std::function<void()>& turn) {
  server.LetGo("version.txt");
  for (int i = 0; i < 300 && FetchingUpdateList(); ++i) {
    usleep(20 * 1000);
    turn();
  }
  EXPECT_FALSE(FetchingUpdateList());
}

// The update list comes in late while the user has a window open: Scout
// Management, the backup's folder dialog over the backup window, a restore
// under way that asks for the Data Access Password its backup knows. The
// offer comes once every window has closed, never over one; the update taken
// ends the program, the restore finished, and the next start opens.
TEST_F(StartUpTest, AnUpdateListComingWhileAWindowIsOpenIsOfferedOnceItHasClosed) {
  if (!CUpdateServer::Available()) GTEST_SKIP() << CUpdateServer::Hint();
  CUpdateServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(server.ServeUpdate("999.0"));
  MakeDataSet();
  UsePassword("chief", [] { Preferences.SetEncryptionPassword("Hike 2007"); });
  const CString backups = MakeTempFolder("update-waits-backup");
  {
    CopyText(FileDir[0], TestHome());
    ASSERT_TRUE(DBAccess.Read());
    CBackupSetSwitch set;
    ASSERT_TRUE(set.Begin(backups) && BackupActiveData(backups, nullptr) && set.Commit());
    // The password changed since: the backup does not know this computer's.
    DBAccess.SetPassword(0, "other");
    ASSERT_TRUE(DBAccess.Write());
    DBAccess.Reset();
  }
  UsePassword("other", [] { Preferences.SetEncryptionPassword("Hike 2007"); });
  bool offered = false;
  const struct {
    const char* what;
    UINT command;
    UINT dialog;
    DialogScript script;
  } cases[] = {
      {"Scout Management", ID_SCOUTS_SCOUT_MANAGEMENT, CScoutManagementDlg::IDD,
       [&](CHeadlessUser& user) {
         LetTheListCome(server, [&user] { user.Wait(100); });
         EXPECT_FALSE(offered);
         user.Click(IDCANCEL);
       }},
      {"backup", ID_FILE_BACKUP_DATABASE, CBackupDatabaseDlg::IDD,
       [&](CHeadlessUser& user) {
         ExpectFolderDialog([&](FolderDialogRequest&) {
           LetTheListCome(server, [] { RunFor(100); });
           return false;
         });
         user.Click(CBackupDatabaseDlg::IDC_BROWSE);
         EXPECT_FALSE(offered);
         user.Wait(100);
         EXPECT_FALSE(offered);
         user.Click(IDCANCEL);
       }},
      {"restore", ID_FILE_RESTORE_DATABASE, CRestoreDatabaseDlg::IDD,
       [&](CHeadlessUser& user) {
         user.Type(CRestoreDatabaseDlg::IDC_FOLDER, backups);
         QueueMessageBoxAnswer(IDOK);  // the password does not match
         ExpectDialog(CDataAccessPasswordDlg::IDD, [&](CHeadlessUser& password) {
           LetTheListCome(server, [&password] { password.Wait(100); });
           password.Type(CPasswordNoteDlg::IDC_PASSWORD, "chief");
           password.Click(IDOK);
         });
         QueueMessageBoxAnswer(IDYES);  // the restore goes on
         ExpectLoadingWindow();
         ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
         user.Click(IDOK);
         EXPECT_FALSE(offered);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    offered = false;
    ASSERT_TRUE(server.Hold("version.txt"));
    ExpectLoadingWindow();
    ExpectDialog(c.dialog, c.script);
    RunProgram([&](CHeadlessUser& user) {
      user.ChooseMenu(c.command);
      // An offer made before this point fails the test as a dialog nobody expected.
      ExpectUpdateTaken(&offered);
      user.Wait(10);
      EXPECT_TRUE(offered);
    });
    // A restore that went through keeps where it restored from.
    CPreferences stored;
    ASSERT_TRUE(stored.Read(TestHome()));
    EXPECT_EQ(std::string(stored.BackupFolder).rfind(std::string(backups), 0) == 0, std::string(c.what) == "restore")
        << stored.BackupFolder;
    EraseFolder(CCheckUpdate::TempFolder());
  }
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) { user.Close(); });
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

// Passwords a set converted from the 2005 edition (or written before such new
// passwords were refused) holds partly in clear: the scrambling's letters
// before the first character outside its alphabet, the rest as typed.
CString KeptPartlyInClear(const char* plain) {
  char stored[20] = {};
  std::strcpy(stored, plain);
  EncodeName(stored, EncodeString, 1, 0);
  return stored;
}

constexpr const char* kHeldPasswords[] = {"Camp.2024", "Zo\xEB!Troop", "Trail!Mix"};

void HoldPasswordsPartlyInClear() {
  for (int slot = 0; slot < 3; ++slot) CopyText(DBAccess.Password[slot], KeptPartlyInClear(kHeldPasswords[slot]));
}

// Each of them opens the data: kept in the preferences, typed at the start-up
// prompt, and typed in the access dialog when the one kept matches none.
TEST_F(StartUpTest, PasswordsHeldPartlyInClearOpenTheData) {
  MakeDataSet(HoldPasswordsPartlyInClear);
  ASSERT_EQ(KeptPartlyInClear("Camp.2024").Right(5), CString(".2024"));
  UsePassword("", [] { Preferences.TakeDataAccessPassword("Camp.2024"); });
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DBAccess.IsAdministrator());
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});

  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(kHeldPasswords[slot]);
    RecordedMessageBoxes().clear();
    UsePassword("", [] {
      Preferences.PromptForPassword = 1;
      Preferences.TakeDataAccessPassword("Camp.2024");
    });
    ExpectLoadingWindow();
    ExpectDialog(IDD_GET_TEXT, [slot](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), CString("DB Access Password"));
      user.Type(IDC_GET_TEXT, kHeldPasswords[slot]);
      user.Click(IDOK);
    });
    RunProgram([slot](CHeadlessUser& user) {
      EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), slot);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }

  // A password this set lacks: the access dialog until one it holds is typed.
  // That one stays in effect: the access dialog opened again closes on Cancel.
  RecordedMessageBoxes().clear();
  // It is asked before the loading window shows.
  UsePassword("chief");
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(176, [](CHeadlessUser& user) {
    user.Type(2202, "Zo\xEB!Troop");
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), 1);
    // Were the preferences to hold another, Cancel would ask for ever.
    CPreferences stored;
    const bool kept = stored.Read(FileDir[0]) && DBAccess.FindPassword(stored.DataAccessPassword) == 1;
    EXPECT_TRUE(kept);
    if (kept) {
      ExpectDialog(176, [](CHeadlessUser& access) {
        access.Click(IDCANCEL);
        EXPECT_TRUE(access.Ended());
      });
      user.ChooseMenu(ID_FILE_DATA_ACCESS_PASSWORD);
      EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), 1);
    }
    user.Close();
  });
  ASSERT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(MessageBoxLines()[0].rfind("Info: Your Data Access Password does not currently match", 0), 0u);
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
// start outside the online step is asked once. The service's server is a
// closed loopback port: each online step falls back to the local data.
TEST_F(StartUpTest, TheOnlineReconnectionAsksNothingTwice) {
  MakeDataSet([] { std::strcpy(UnitInfo.ExpirationDate, "20260101"); });
  UsePassword("chief", [] {
    Preferences.SembrixActive = 1;
    Preferences.PromptForPassword = 1;
    std::strcpy(Preferences.SembrixServer, "localhost");
    Preferences.SembrixPort = 1;
  });
  SetKeyHeld(VK_CONTROL, true);
  QueueMessageBoxAnswer(IDNO);  // the update check stays on
  const auto unreachable = [] {
    QueueMessageBoxAnswer(IDNO);   // try again?
    QueueMessageBoxAnswer(IDNO);   // the guide?
    QueueMessageBoxAnswer(IDYES);  // the local data, read-only
  };
  unreachable();
  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) {
    SetKeyHeld(VK_CONTROL, false);
    user.Wait(500);
  });
  ExpectDialog(IDD_GET_TEXT, [](CHeadlessUser& user) {
    user.Type(IDC_GET_TEXT, "chief");
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  unreachable();
  ExpectLoadingWindow();  // the reopen
  QueueMessageBoxAnswer(IDNO);
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  const std::vector<std::string> online = {"Internet Connection", "Sembrix Troubleshooting", "Bypass Sembrix Startup?"};
  std::vector<std::string> expected = {"Disable Auto-Update"};
  expected.insert(expected.end(), online.begin(), online.end());
  expected.push_back("Info");
  expected.insert(expected.end(), online.begin(), online.end());
  expected.push_back("Charter Expiration Date");
  EXPECT_EQ(captions, expected);
  EXPECT_NE(MessageBoxPairs()[4].first.find("reconnect to your FTP site in 'update' mode"), std::string::npos);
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
  StayWithDamagedData();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    EXPECT_FALSE(ProgramStarting);
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Damaged Data File", "Fatal Error", "Database Error"}));
  EXPECT_NE(MessageBoxLines()[0].find("\"UnitInfo.qv4\""), std::string::npos) << MessageBoxLines()[0];
  EXPECT_FALSE(FileExists(JoinPath(DataFolder(), "UnitInfo.qv4")));
}

// An adult index whose count lost half its adults: the start names the file
// and the fault, and the shut-down writes nothing back, so no adult is lost.
TEST_F(StartUpTest, AnIndexThatHidesMembersIsReportedAndNeverWrittenBack) {
  MakeDataSet([] {
    for (const char* last : {"Avery", "Brooks", "Chen", "Diaz"})
      ASSERT_NE(AdultIndex.Add(last, "Pat", "", "", false, -1), 0);
    ASSERT_TRUE(AdultIndex.Write());
    for (int slot = 0; slot < 4; ++slot)
      ASSERT_TRUE(AdultData.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot) && AdultFund.Write(slot));
  });
  UsePassword("chief");
  const CString index = JoinPath(DataFolder(), "AdultIndex.qv4");
  std::string bytes = ReadBytes(index);
  bytes[4] = 2;  // Count
  ASSERT_TRUE(WriteBytes(index, bytes));
  StayWithDamagedData();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    user.Close();
  });
  ASSERT_EQ(MessageBoxPairs().size(), 3u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Damaged Data File");
  EXPECT_NE(MessageBoxLines()[0].find("\"AdultIndex.qv4\""), std::string::npos);
  EXPECT_NE(MessageBoxLines()[0].find("It leaves 2 adults off its list"), std::string::npos) << MessageBoxLines()[0];
  EXPECT_EQ(ReadBytes(index), bytes);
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

// A conversion that did not go through is told at the next start, once, and
// the converter is offered again (Yes the default).
TEST_F(StartUpTest, AFailedConversionIsToldAndOfferedAgain) {
  UsePassword("kelpo");
  const CString converter = JoinPath(TestHome(), "convertqv");
  ASSERT_TRUE(WriteBytes(converter, "#!/bin/sh\n"));
  chmod(converter, 0755);
  const CString status = JoinPath(TestHome(), "ConvertStatus.zel");
  ASSERT_TRUE(WriteBytes(status, "1"));
  QueueMessageBoxAnswer(IDYES);
  ExpectLoadingWindow();
  RecordedProgramStarts().clear();
  RunUntilItCloses();
  ASSERT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].first,
            "The last conversion of data from your previous version did not go through, so your data are as they "
            "were before it.\n\nWould you like to run the conversion again now?");
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON1));
  ASSERT_EQ(RecordedProgramStarts().size(), 1u);
  EXPECT_EQ(RecordedProgramStarts()[0].program, converter);
  EXPECT_FALSE(FileExists(status));
}

// Without the converter beside the program a conversion that did not go
// through is still told, once; the program goes on with its data.
TEST_F(StartUpTest, AFailedConversionIsToldWithoutTheConverter) {
  UsePassword("kelpo");
  const CString status = JoinPath(TestHome(), "ConvertStatus.zel");
  ASSERT_TRUE(WriteBytes(status, "1"));
  QueueMessageBoxAnswer(IDOK);
  ExpectLoadingWindow();
  RecordedProgramStarts().clear();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Convert Data From Previous Version: The last conversion of "
                                                        "data from your previous version did not go through, so your "
                                                        "data are as they were before it."});
  EXPECT_TRUE(RecordedProgramStarts().empty());
  EXPECT_FALSE(FileExists(status));
}

// Something else in the status file's place (a pipe nobody writes to, a
// device, a folder, a socket, a link to nothing) is no failed conversion: the start neither waits on it
// nor tells anything, and the next start is as clean.
TEST_F(StartUpTest, AConversionStatusThatIsNoFileHoldsNoStart) {
  UsePassword("kelpo");
  const CString status = JoinPath(TestHome(), "ConvertStatus.zel");
  for (const NOT_A_FILE& c : NotAFileKinds(JoinPath(TestHome(), "nowhere.zel").str())) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(c.make(status));
    for (const char* start : {"this start", "the next start"}) {
      SCOPED_TRACE(start);
      ClearMessageBoxes();
      RecordedProgramStarts().clear();
      ExpectLoadingWindow();
      RunProgram([](CHeadlessUser& user) {
        EXPECT_FALSE(DataFilesDamaged);
        user.Close();
      });
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
      EXPECT_TRUE(RecordedProgramStarts().empty());
      EXPECT_EQ(NextStartDamage(), CString());
    }
    std::error_code error;
    ASSERT_TRUE(std::filesystem::remove(status.GetString(), error)) << error.message();
  }
}

// The names of the files added, removed or changed since before.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before, const CString& folder) {
  std::map<std::string, std::string> after = FolderBytes(folder);
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before)
    if (!after.count(name) || after[name] != bytes) changed.push_back(name);
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) changed.push_back(name);
  return changed;
}

// The configuration file is lost, the data are not: the user is warned, the
// data are searched for and found, and not one byte of them is replaced. A
// file of its name in another case (copied from another system) is another
// file, and left alone.
TEST_F(StartUpTest, ADataSetWithoutItsConfigurationIsFoundNeverReplaced) {
  MakeDataSet();
  UsePassword("chief");
  const CString config = JoinPath(TestHome(), "config.zel"), other = JoinPath(TestHome(), "Config.ZEL");
  ASSERT_TRUE(WriteBytes(other, "/nowhere\n/nowhere/Archive 1\n"));
  std::remove(config);
  const auto before = FolderBytes(DataFolder());
  ASSERT_EQ(before.size(), 31u);
  for (int answer : {IDOK, IDOK, IDNO, IDOK}) QueueMessageBoxAnswer(answer);
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{
                "Error: Unable to open Configuration File.\n\n" + JoinPath(TestHome(), "config.zel").str() +
                    "\nThe file or its folder does not exist.\n\nThis file records where your data files are. "
                    "Quorvane will now search for them; when they are found, answer Yes to save their location again.",
                "ACTIVE Data Files: Unable to locate ACTIVE Data Files.\n\nStartup will now search for data files.",
                "Active Data Files: Data files appear to be located at " + std::string(DataFolder()) +
                    ". Save new location?",
                "Info: The data files at " + std::string(DataFolder()) +
                    " are not used. You will only have access to the 'File>Restore' and 'File>Repair' menu items."}));
  EXPECT_EQ(ChangedFiles(before, DataFolder()), std::vector<std::string>{});
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel")));
  EXPECT_EQ(ReadBytes(other), "/nowhere\n/nowhere/Archive 1\n");

  // Yes: the data open as they are, and the configuration names them again.
  for (int answer : {IDOK, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    user.Close();
  });
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")),
            std::string(DataFolder()) + "\n" + std::string(JoinPath(DataFolder(), "Archive 1")) + "\n");
  CUnitInfo stored;
  ASSERT_TRUE(stored.Read(DataFolder()));
  EXPECT_STREQ(stored.UnitNumber, "123");
}

// A folder "Data" that holds some data files but no unit file, and no
// configuration: no first start, and nothing is made over them. The start
// searches and offers the folder; No leaves every file as it was, and the
// program open for Restore and Repair.
TEST_F(StartUpTest, AFirstStartNeverMakesItsSetOverDataFiles) {
  ASSERT_TRUE(MakeDirectory(DataFolder()));
  ASSERT_TRUE(WriteBytes(JoinPath(DataFolder(), "ScoutIndex.qv4"), "the unit's scouts"));
  for (int answer : {IDOK, IDOK, IDNO, IDOK}) QueueMessageBoxAnswer(answer);
  RunProgram([](CHeadlessUser& user) {
    EXPECT_TRUE(DataFilesDamaged);
    user.Close();
  });
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Error", "ACTIVE Data Files", "Active Data Files", "Info"}));
  EXPECT_EQ(MessageBoxLines()[2], "Active Data Files: Data files appear to be located at " + DataFolder().str() +
                                      ". Save new location?");
  EXPECT_EQ(FolderBytes(DataFolder()),
            (std::map<std::string, std::string>{
                {std::string(JoinPath(DataFolder(), "ScoutIndex.qv4")), "the unit's scouts"}}));
  EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel")));
}

// A step of a first start's switch that fails (a disk error): the user is
// told, the program folder holds no part of the set and no configuration,
// and the next start makes the set whole.
TEST_F(StartUpTest, AFirstStartThatCannotPutItsSetInPlaceLeavesNothingOfIt) {
  ASSERT_TRUE(SetDataSetGlobals());
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
  const std::vector<std::string> steps = sabotage::Steps([] { CreateFirstDataSet("Data"); });
  std::filesystem::remove_all(DataFolder().GetString());
  std::filesystem::remove(JoinPath(TestHome(), "config.zel").GetString());
  const auto nth = [&steps](const char* name, int n) {
    for (size_t step = 0; step < steps.size(); ++step)
      if (steps[step] == name && --n == 0) return static_cast<int>(step) + 1;
    return 0;
  };
  // The first step, the first file staged, the journal's name, the first
  // file switched in (the 47 files moved in to be staged before; the
  // configuration is written there), which is named.
  const int staged = 47;
  const std::pair<int, std::string> failures[] = {{1, ""},
                                                  {nth("rename", 1), ""},
                                                  {nth("rename", staged + 1), ""},
                                                  {nth("rename", staged + 2), "Activity.qv4"}};
  for (const auto& [failAt, named] : failures) {
    SCOPED_TRACE(failAt);
    ASSERT_GT(failAt, 0);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(sabotage::FailingAt(failAt, [] { return CreateFirstDataSet("Data"); }));
    const std::string refused = named.empty() ? "" : std::string(JoinPath(DataFolder(), named.c_str())) + "\n\n";
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Create Data Files: The new data files could not be put "
                                                           "in " + std::string(DataFolder()) + ".\n\n" + refused +
                                                           "The disk could not be read or written; it may be "
                                                           "failing."}));
    EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel")));
    EXPECT_FALSE(CheckVersion(DataFolder(), 1, false, false));
    for (const auto& entry : std::filesystem::directory_iterator(TestHome().GetString()))
      EXPECT_NE(entry.path().filename().string().rfind(".restore-", 0), 0u) << entry.path();
  }
  ClearMessageBoxes();
  ExpectLoadingWindow();
  ExpectTipOfTheDay();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.AnswerNextBox(IDNO);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Exit Program: Backup database?"}));
  EXPECT_EQ(NextStartDamage(), CString());
}

// Whoever asks for it, an empty set is never made over files of any set.
TEST_F(StartUpTest, AnEmptyDataSetIsNeverMadeOverDataFiles) {
  ASSERT_TRUE(SetDataSetGlobals());
  for (const char* name : {"ScoutIndex.qv4", "AdultData.qv4a", "ScoutData.qv4t"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(DataFolder().GetString());
    ASSERT_TRUE(MakeDirectory(DataFolder()));
    ASSERT_TRUE(WriteBytes(JoinPath(DataFolder(), name), "kept"));
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(CreateEmptyDataSet(DataFolder()));
    EXPECT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(FolderBytes(DataFolder()),
              (std::map<std::string, std::string>{{std::string(JoinPath(DataFolder(), name)), "kept"}}));
  }
}

// Another copy, started from another program folder, holds the data folder
// under another spelling: this start is stopped before any file is read and
// the user is told why.
TEST_F(StartUpTest, AnotherCopyOnTheSameDataFolderStopsTheStart) {
  MakeDataSet();
  UsePassword("chief");
  const CString linked = JoinPath(TestHome(), "Linked");
  std::filesystem::remove(linked.GetString());
  std::filesystem::create_directory_symlink(DataFolder().GetString(), linked.GetString());
  const CString otherHome = MakeTempFolder("start-up-other-home");
  struct Spelling {
    CString holder, configured;
  };
  for (const Spelling& s : {Spelling{DataFolder() + "/", DataFolder()}, Spelling{linked, DataFolder()},
                            Spelling{DataFolder(), linked}}) {
    SCOPED_TRACE(std::string(s.holder) + " / " + std::string(s.configured));
    WriteConfig(s.configured);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
      // The other copy: its own program folder, the same data; it never answers.
      setenv("QUORVANE_HOME", otherHome, 1);
      char claimed = ClaimDataFolder(s.holder) ? '1' : '0';
      (void)!write(ready[1], &claimed, 1);
      pause();
      _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(claimed, '1');
    ClearMessageBoxes();
    exits = 0;
    QueueMessageBoxAnswer(IDOK);
    RunUntilItCloses();
    EXPECT_TRUE(DataFilesDamaged);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Data Files In Use");
    EXPECT_NE(MessageBoxPairs()[0].first.find("in use by another copy"), std::string::npos);
    EXPECT_STREQ(UnitInfo.UnitNumber, "");
  }
  // Once the other copy has ended, the data open again.
  ExpectTheNextStartOpens();
}

// Another start holds what this start claims first or second: the program
// folder, while its first start has made the data folder but not yet
// claimed it (a double click), or the set itself. This start is told the
// data are in use and ends, holding nothing while it tells, so the other
// goes on to claim the rest; the next start then opens what it finds.
TEST_F(StartUpTest, AStartToldTheDataAreInUseHoldsNoClaimWhileItTells) {
  for (const bool withSet : {false, true}) {
    SCOPED_TRACE(withSet ? "a set, held by the other" : "a first start's folder, its program folder held");
    std::filesystem::remove_all(DataFolder().GetString());
    std::filesystem::remove(JoinPath(TestHome(), "config.zel").GetString());
    if (withSet) {
      MakeDataSet();
      UsePassword("chief");
    } else {
      ASSERT_TRUE(MakeDirectory(DataFolder()));
      std::filesystem::remove(JoinPath(TestHome(), "Preferences.zel").GetString());
    }
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    ReleaseWorkFolders();
    CloseInstanceMarkers();
    int go[2], took[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(took), 0);
    const CString data = DataFolder();
    const pid_t other = StartClaimHolder(
        [withSet, data] { return withSet ? ClaimDataFolder(data) : ClaimWorkFolders(); },
        [withSet, data, &go, &took] {
          // Ends with the test, however it ends.
          close(go[1]);
          char told = 0;
          if (read(go[0], &told, 1) != 1) _exit(1);
          const char taken = (withSet ? ClaimWorkFolders() : LockFolder(data, ".quorvane.lock")) ? '1' : '0';
          (void)!write(took[1], &taken, 1);
        });
    ASSERT_GT(other, 0);
    // While its box waits, the other takes what this start claimed.
    std::vector<std::string> told;
    char taken = 0;
    SetMessageBoxHandler([&](const char*, const char* caption, UINT) {
      told.push_back(caption);
      if (told.size() == 1 && (write(go[1], "1", 1) != 1 || read(took[0], &taken, 1) != 1)) taken = 0;
      return IDOK;
    });
    exits = 0;
    RunUntilItCloses();
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(told, std::vector<std::string>{"Data Files In Use"});
    EXPECT_EQ(taken, '1') << "the start held its claim while it told";
    EndClaimHolder(other);
    for (const int end : {go[0], go[1], took[0], took[1]}) close(end);
    if (withSet) {
      ExpectTheNextStartOpens();
      continue;
    }
    // Not even its preferences.
    EXPECT_FALSE(FileExists(JoinPath(TestHome(), "Preferences.zel"))) << "the refused start wrote";
    EXPECT_FALSE(FileExists(JoinPath(TestHome(), "config.zel"))) << "the refused start made a set";
    StorePreferences([] {
      Preferences.PromptBackupOnExit = 0;
      Preferences.ShowTips = 0;
    });
    ExpectANewEmptySet();
  }
}

// Two leaders' accounts of one group share the program folder and its set
// (folders 2775, files 0660). While the first works with the data, the
// second's start is stopped before it reads anything and told; once the
// first has closed, the second opens, and the edit of each is kept.
TEST_F(StartUpTest, TwoAccountsOfOneGroupTakeTheSharedDataInTurn) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the program is started as two accounts";
  constexpr gid_t kUnit = 64100;
  constexpr uid_t kFirst = 64101, kSecond = 64102;
  MakeDataSet();
  UsePassword("chief");
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  ASSERT_EQ(chown(TestHome(), static_cast<uid_t>(-1), kUnit), 0);
  ASSERT_EQ(chmod(TestHome(), 02775), 0);
  for (const char* name : {"Data", "config.zel", "Preferences.zel"}) ShareWithGroup(JoinPath(TestHome(), name), kUnit);
  // The first account opens the data and makes its edit when released.
  HELD_PROGRAM first = HoldProgramOpen(AsAccount(kFirst, kUnit), [] {
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "456");
  });
  ASSERT_GT(first.pid, 0);
  const CString lock = JoinPath(DataFolder(), ".quorvane.lock");
  struct stat lockStat {};
  EXPECT_EQ(stat(lock, &lockStat), 0);
  EXPECT_EQ(lockStat.st_mode & 07777, 0660u);
  EXPECT_EQ(lockStat.st_gid, kUnit);
  EXPECT_EQ(RefusedStart(AsAccount(kSecond, kUnit)), 0);
  EXPECT_EQ(ReleaseHeldProgram(first), 0);
  // The first has ended: the second opens what the first saved, and saves its own.
  EXPECT_EQ(WaitForAccount(StartAsAccount(kSecond, kUnit, [this] {
              ClearMessageBoxes();
              ExpectLoadingWindow();
              RunProgram([](CHeadlessUser& user) {
                EXPECT_STREQ(UnitInfo.UnitNumber, "456");
                std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "789");
                user.Close();
              });
              EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
              return HasFailure() ? 1 : 0;
            })),
            0);
  ASSERT_TRUE(UnitInfo.Read(DataFolder()));
  EXPECT_STREQ(UnitInfo.UnitNumber, "789");
  chmod(TestHome(), home.st_mode & 07777);
  (void)!chown(TestHome(), static_cast<uid_t>(-1), home.st_gid);
}

// Gives the program folder, and the set, its configuration and the
// preferences below it, to the owner and group with the rights given for
// folders and for files.
void SetLeadersRights(uid_t owner, gid_t group, mode_t folders, mode_t files) {
  (void)!lchown(TestHome(), owner, group);
  chmod(TestHome(), folders);
  for (const char* name : {"Data", "config.zel", "Preferences.zel"})
    GiveTree(JoinPath(TestHome(), name), owner, group, folders, files);
}

// Whatever rights the leaders' folders give and whatever stands at the lock
// file's place, while one leader works with the data the other's start
// stops before it reads or writes anything, the configuration file
// included, and says the data are in use.
TEST_F(StartUpTest, WhileOneLeaderWorksWithTheDataTheOthersStartStopsWhateverTheRightsAndTheLocksPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the program is started as two accounts";
  const struct {
    const char* setting;
    mode_t folders, files;
    void (*change)(const CString& data);
    int boxesBefore;  // the boxes the refused start shows before it is told
  } settings[] = {
      {"folders 2755, files 0660", 02755, 0660, [](const CString&) {}, 0},
      {"a folder at the lock's place", 02775, 0660,
       [](const CString& data) { mkdir(JoinPath(data, ".quorvane.lock"), 0700); }, 0},
      {"a link to nowhere at the lock's place", 02775, 0660,
       [](const CString& data) { (void)!symlink("/nonexistent/lock", JoinPath(data, ".quorvane.lock")); }, 0},
      {"the configuration private to the first leader", 02775, 0660,
       [](const CString&) { chmod(JoinPath(TestHome(), "config.zel"), 0600); }, 2},
  };
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.setting);
    std::filesystem::remove_all(DataFolder().GetString());
    MakeDataSet();
    UsePassword("chief");
    SetLeadersRights(kLeader, kLeaders, setting.folders, setting.files);
    setting.change(DataFolder());
    HELD_PROGRAM first = HoldProgramOpen(AsMember(kLeader, kLeaders));
    ASSERT_GT(first.pid, 0);
    const CString config = JoinPath(TestHome(), "config.zel");
    const std::string configBytes = ReadBytes(config);
    EXPECT_EQ(RefusedStart(AsMember(kOtherLeader, kLeaders), setting.boxesBefore), 0);
    struct stat configStat {};
    ASSERT_EQ(stat(config, &configStat), 0);
    EXPECT_EQ(configStat.st_uid, kLeader);
    EXPECT_EQ(ReadBytes(config), configBytes);
    EXPECT_EQ(ReleaseHeldProgram(first), 0);
  }
  (void)!chown(TestHome(), home.st_uid, home.st_gid);
  chmod(TestHome(), home.st_mode & 07777);
}

// A start as one of the leaders' accounts.
class LeadersStart : public StartUpTest {
 protected:
  // Opens the program as the account and lets the user close it at once,
  // answering OK to any box: 0 when the data opened undamaged with no box,
  // 1 when they opened after one box "Unable to Open File", else 2.
  int OpensAsLeader(uid_t leader) {
    return WaitForAccount(StartAsMember(leader, kLeaders, [this] {
      ClearMessageBoxes();
      QueueMessageBoxAnswer(IDOK);
      ExpectLoadingWindow();
      bool damaged = true;
      RunProgram([&](CHeadlessUser& user) {
        damaged = DataFilesDamaged;
        user.Close();
      });
      const auto boxes = MessageBoxPairs();
      // A child's boxes reach the test only as its exit code: they are shown here.
      for (const auto& [text, caption] : boxes) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
      if (damaged || boxes.size() > 1) return 2;
      return boxes.empty() ? 0 : boxes[0].second == "Unable to Open File" ? 1 : 2;
    }));
  }
};

// Whatever a start left at the lock file's place (a private lock file of an
// account since removed or of root, a named pipe), and in a Data folder that
// keeps each account's files its own (the sticky bit), each leader opens in
// turn, in either order; none waits, and none is shown more than one box.
TEST_F(LeadersStart, EachLeaderOpensInTurnWhateverWasLeftAtTheLocksPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the program is started as two accounts";
  const struct {
    const char* left;
    mode_t data;
    void (*make)(const CString& lock);
  } lefts[] = {
      {"a private lock file of a removed account", 02775,
       [](const CString& lock) {
         WriteBytes(lock, "");
         (void)!chown(lock, 1999, 1999);
         chmod(lock, 0600);
       }},
      {"a private lock file of root", 02775,
       [](const CString& lock) {
         WriteBytes(lock, "");
         (void)!chown(lock, 0, 0);
         chmod(lock, 0600);
       }},
      {"a named pipe", 02775, [](const CString& lock) { MakeNamedPipe(lock); }},
      {"a sticky Data folder", 03775, [](const CString&) {}},
  };
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  for (const auto& left : lefts) {
    for (const auto& order : {std::pair{kLeader, kOtherLeader}, std::pair{kOtherLeader, kLeader}}) {
      SCOPED_TRACE(std::string(left.left) + ", first " + std::to_string(order.first));
      std::filesystem::remove_all(DataFolder().GetString());
      MakeDataSet();
      UsePassword("chief");
      SetLeadersRights(kLeader, kLeaders, 02775, 0660);
      ASSERT_EQ(chmod(DataFolder(), left.data), 0);
      left.make(JoinPath(DataFolder(), ".quorvane.lock"));
      for (const uid_t leader : {order.first, order.second, order.first}) EXPECT_LE(OpensAsLeader(leader), 1) << leader;
    }
  }
  (void)!chown(TestHome(), home.st_uid, home.st_gid);
  chmod(TestHome(), home.st_mode & 07777);
}

// A first start in a program folder the leaders' group shares (setgid,
// group-writable), under a umask that keeps everything private, makes a set
// the group can use: the other leader opens it without a word.
TEST_F(LeadersStart, AFirstStartInAFolderTheLeadersShareMakesASetTheyAllUse) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the program is started as two accounts";
  UsePassword(DefaultAdministratorPassword());
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  SetLeadersRights(kLeader, kLeaders, 02775, 0660);
  EXPECT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [this] {
              umask(077);
              ExpectANewEmptySet();
              return HasFailure() ? 1 : 0;
            })),
            0);
  for (const char* name : {"config.zel", "Preferences.zel"}) {
    struct stat st {};
    ASSERT_EQ(stat(JoinPath(TestHome(), name), &st), 0) << name;
    EXPECT_EQ(st.st_gid, kLeaders) << name;
    EXPECT_EQ(st.st_mode & 0060, 0060u) << name;
  }
  for (const auto& [path, bytes] : FolderBytes(DataFolder())) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_gid, kLeaders) << path;
    EXPECT_EQ(st.st_mode & 0060, 0060u) << path;
  }
  for (const CString& folder : {DataFolder(), JoinPath(DataFolder(), "Archive 1")}) {
    struct stat st {};
    ASSERT_EQ(stat(folder, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02770u) << folder;
  }
  EXPECT_EQ(OpensAsLeader(kOtherLeader), 0);
  (void)!chown(TestHome(), home.st_uid, home.st_gid);
  chmod(TestHome(), home.st_mode & 07777);
}

// A disk whose file system keeps no owners or rights (FAT through FUSE
// refuses every change of them): a first start makes the whole set without
// a word, and an edit is saved at the close, in a home whose rule for new
// files would ask for the group's rights too.
TEST_F(StartUpTest, AFileSystemWithoutRightsTakesTheFirstStartAndAnEditAllTheSame) {
  UsePassword(DefaultAdministratorPassword());
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  ASSERT_EQ(chmod(TestHome(), 02775), 0);
  {
    CRefusedRights refused(ENOSYS);
    ExpectANewEmptySet();
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([&](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "789");
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }
  chmod(TestHome(), home.st_mode & 07777);
  EXPECT_EQ(NextStartDamage(), CString());
  ASSERT_TRUE(UnitInfo.Read(DataFolder()));
  EXPECT_STREQ(UnitInfo.UnitNumber, "789");
}

// The set on a FAT disk through FUSE, whose file system keeps no owners or
// rights and refuses every change of them: a start and an edit saved at the
// close without a box, and the next start finds the set whole. The set lies
// in the disk's top folder: fusefat cannot grow a folder below it past a
// score of entries.
TEST_F(StartUpTest, ASetOnAFatDiskOpensAndSavesWithoutABox) {
  const CFatDisk disk(JoinPath(TestHome(), "Stick"), 64 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  const CString data = disk.Folder();
  ASSERT_TRUE(SetDataSetGlobals());
  FileSet = 1;
  CopyText(FileDir[1], data);
  ASSERT_TRUE(CreateEmptyDataSet(data));
  WriteConfig(data);
  UsePassword(DefaultAdministratorPassword(), [] { Preferences.SembrixSettingsPrompt = 0; });
  for (const char* unit : {"789", "790"}) {
    SCOPED_TRACE(unit);
    ClearMessageBoxes();
    ExpectLoadingWindow();
    RunProgram([unit](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", unit);
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(NextStartDamage(data, 1), CString());
    ASSERT_TRUE(UnitInfo.Read(data));
    EXPECT_STREQ(UnitInfo.UnitNumber, unit);
  }
}

// Folders the leaders' group may write but without the setgid bit: a start
// of the first leader, whose own group is another, re-makes files of the
// set with the group's ownership and rights as they were, so the second
// leader opens the data and saves to them as before.
TEST_F(StartUpTest, FilesAStartReMakesKeepTheGroupOfTheLeaders) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the program is started as two accounts";
  MakeDataSet();
  UsePassword("chief");
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  SetLeadersRights(kLeader, kLeaders, 0775, 0660);
  const auto before = FolderBytes(DataFolder());
  for (const auto& [holder, unit] : {std::pair{kLeader, "456"}, std::pair{kOtherLeader, "789"}}) {
    SCOPED_TRACE(holder);
    const std::string number = unit;
    EXPECT_EQ(WaitForAccount(StartAsMember(holder, kLeaders, [this, number] {
                ClearMessageBoxes();
                ExpectLoadingWindow();
                RunProgram([&](CHeadlessUser& user) {
                  EXPECT_FALSE(DataFilesDamaged);
                  std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", number.c_str());
                  user.Close();
                });
                EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
                return HasFailure() ? 1 : 0;
              })),
              0);
    for (const auto& [path, bytes] : before) {
      struct stat st {};
      ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
      EXPECT_EQ(st.st_gid, kLeaders) << path;
      EXPECT_EQ(st.st_mode & 07777, 0660u) << path;
    }
  }
  ASSERT_TRUE(UnitInfo.Read(DataFolder()));
  EXPECT_STREQ(UnitInfo.UnitNumber, "789");
  (void)!chown(TestHome(), home.st_uid, home.st_gid);
  chmod(TestHome(), home.st_mode & 07777);
}

// An earlier set (no identities yet) whose unit file another account owns
// 0644: the other leader's in the group's 2775 folders, started by the first
// leader, or any account's, started by root without its file rights. Every
// start opens it without a word and leaves no journal behind; once the file
// may be written, the next start opens and gives the set its identities.
TEST_F(StartUpTest, AnEarlierSetWithAFileTheUserMayNotWriteOpensAtEveryStart) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the file is given to another account";
  struct stat home {};
  ASSERT_EQ(stat(TestHome(), &home), 0);
  // Root's case first: the leaders' folders are the first leader's after theirs.
  for (const bool leaders : {false, true}) {
    SCOPED_TRACE(leaders ? "the other leader's file, the first leader's starts" : "root without its file rights");
    std::filesystem::remove_all(DataFolder().str());
    MakeDataSet([] { AddScoutRecords("Adams", "Al"); });
    UsePassword("chief", [] { Preferences.SembrixSettingsPrompt = 0; });
    for (const auto& [path, bytes] : FolderBytes(DataFolder()))
      ASSERT_TRUE(WriteBytes(path.c_str(), WithoutIdentities(path, bytes)));
    if (leaders) SetLeadersRights(kLeader, kLeaders, 02775, 0660);
    const CString unit = JoinPath(DataFolder(), "UnitInfo.qv4"), journal = DataJournalPath(DataFolder());
    const auto start = [this, leaders] {
      const auto opens = [this] {
        ExpectTheNextStartOpens();
        return HasFailure() ? 1 : 0;
      };
      return leaders ? WaitForAccount(StartAsMember(kLeader, kLeaders, opens)) : RunWithoutFileRights(opens);
    };
    const uid_t other = leaders ? kOtherLeader : 65534;
    for (const int n : {1, 2}) {
      SCOPED_TRACE(n);
      // A start may replace the file (the folder lets it): each meets it as
      // the other account left it.
      ASSERT_EQ(chown(unit, other, leaders ? kLeaders : 65534), 0);
      ASSERT_EQ(chmod(unit, 0644), 0);
      EXPECT_EQ(start(), 0);
      EXPECT_FALSE(FileExists(journal));
    }
    ASSERT_EQ(chmod(unit, 0666), 0);
    EXPECT_EQ(start(), 0);
    EXPECT_FALSE(FileExists(journal));
    EXPECT_NE(ReadBytes(unit).substr(1062, 16), std::string(16, '\0'));
  }
  (void)!chown(TestHome(), home.st_uid, home.st_gid);
  chmod(TestHome(), home.st_mode & 07777);
}

// ConvertQV (a process of its own) converting, with the program folder's
// work folders in use: a start on the data it converts into stops by name
// before it reads or erases anything; a start on other data opens them and
// leaves the work folders alone, at its start and at its close. Killed, the
// converter's lock files keep nobody out, and the next start opens the data
// and clears the work folders.
TEST_F(StartUpTest, AConversionKeepsTheStartOutOfItsDataAndWorkFolders) {
  const CString otherData = JoinPath(TestHome(), "Moved");
  for (const bool sameData : {true, false}) {
    SCOPED_TRACE(sameData ? "the data it converts into" : "other data");
    std::filesystem::remove_all(DataFolder().GetString());
    MakeDataSet();
    UsePassword("chief");
    const CString target = sameData ? DataFolder() : otherData;
    ASSERT_TRUE(MakeDirectory(target));
    ReleaseWorkFolders();
    const pid_t converter = StartClaimHolder(
        [target] { return ClaimFolderForConversion(target) == DATA_HOLDER::None && ClaimWorkFolders(); });
    ASSERT_GT(converter, 0);
    const CString inWork = JoinPath(JoinPath(TempFolder(), "Converted"), "ScoutIndex.qv4");
    ASSERT_TRUE(MakeDirectory(PathFolder(inWork)));
    ASSERT_TRUE(WriteBytes(inWork, "being converted"));
    const auto before = FolderBytes(DataFolder());
    ClearMessageBoxes();
    exits = 0;
    if (sameData) {
      QueueMessageBoxAnswer(IDOK);
      RunUntilItCloses();
      EXPECT_EQ(exits, 1);
      ASSERT_EQ(MessageBoxPairs().size(), 1u);
      EXPECT_EQ(MessageBoxPairs()[0].second, "Data Files In Use");
      EXPECT_EQ(MessageBoxPairs()[0].first.rfind(
                    "The data files at " + DataFolder().str() + " are being converted by ConvertQV.", 0),
                0u)
          << MessageBoxPairs()[0].first;
      EXPECT_EQ(FolderBytes(DataFolder()), before);
    } else {
      ExpectLoadingWindow();
      RunProgram([](CHeadlessUser& user) {
        EXPECT_STREQ(UnitInfo.UnitNumber, "123");
        user.Close();
      });
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    }
    EXPECT_EQ(ReadBytes(inWork), "being converted");
    EndClaimHolder(converter);
    ExpectTheNextStartOpens();
    EXPECT_FALSE(FolderExists(TempFolder()));
  }
}

// The data folder moved away while the program ran and another set put in
// its place (another program that did not ask for the folder): the close
// writes none of its tables over that set, and says so once; the next start
// opens the set now there.
TEST_F(StartUpTest, TheCloseWritesNothingOverASetThatReplacedTheOneRead) {
  MakeDataSet();
  UsePassword("chief");
  const std::string data = DataFolder().str(), moved = data + "-moved";
  std::filesystem::remove_all(moved);
  std::map<std::string, std::string> put;
  ExpectLoadingWindow();
  RunProgram([&](CHeadlessUser& user) {
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    CopyText(UnitInfo.UnitNumber, "999");
    std::filesystem::rename(data, moved);
    std::filesystem::copy(moved, data, std::filesystem::copy_options::recursive);
    put = FolderBytes(DataFolder());
    QueueMessageBoxAnswer(IDOK);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_EQ(MessageBoxPairs().at(0).second, "Data Files Replaced");
  EXPECT_EQ(FolderBytes(DataFolder()), put);
  CloseInstanceMarkers();
  ExpectTheNextStartOpens();
  std::filesystem::remove_all(moved);
}

}  // namespace

// A killed backup and save left their work files in the program folder and
// the data folder: the next start removes them and reads the data as they are.
TEST_F(StartUpTest, WorkFilesOfAKilledRunAreGoneAfterTheNextStart) {
  MakeDataSet();
  UsePassword("chief");
  const std::vector<CString> leftovers = {JoinPath(TestHome(), "~~~.$$$a1b2c3"),
                                          JoinPath(TestHome(), "compressed.tmpd4e5f6"),
                                          JoinPath(TestHome(), "Preferences.zel.~new"),
                                          JoinPath(DataFolder(), "ScoutIndex.qv4.~new"),
                                          JoinPath(TestHome(), "config.zel.~new0a1b2c3d-4321"),
                                          JoinPath(DataFolder(), "UnitInfo.qv4.~new0a1b2c3d-4321")};
  for (const CString& path : leftovers) ASSERT_TRUE(WriteBytes(path, "half written"));
  const auto before = FolderBytes(DataFolder());
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_STREQ(UnitInfo.UnitNumber, "123");
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  for (const CString& path : leftovers) EXPECT_FALSE(FileExists(path)) << path.GetString();
}

// A save killed after its journal was in place is completed by the next
// start before anything is read; a damaged journal is dropped.
TEST_F(StartUpTest, ASaveKilledAfterItsJournalIsCompletedByTheNextStart) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "whole");
    std::filesystem::remove_all(DataFolder().GetString());
    MakeDataSet();
    UsePassword("chief");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetDiskStepHook([](int, const char* what) {
        if (std::strcmp(what, "apply") == 0) kill(getpid(), SIGKILL);
        return true;
      });
      CDataTransaction save;
      ASSERT_TRUE(UnitInfo.Read());
      std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "456");
      if (UnitInfo.Write()) save.Commit();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const CString journal = DataJournalPath(DataFolder());
    if (damaged) {
      std::string bytes = ReadBytes(journal);
      ASSERT_FALSE(bytes.empty());
      bytes[bytes.size() / 2] ^= 1;
      ASSERT_TRUE(WriteBytes(journal, bytes));
    }
    ExpectLoadingWindow();
    RunProgram([damaged](CHeadlessUser& user) {
      EXPECT_FALSE(DataFilesDamaged);
      EXPECT_STREQ(UnitInfo.UnitNumber, damaged ? "123" : "456");
      user.Close();
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_FALSE(FileExists(journal));
  }
}

// An archive set switched in as the converter does it (a switch of the data
// folder, its entries below "Archive 1") and killed with part of the earlier
// archive set aside: the start finishes the switch before it reads a file,
// and the archive is the new set, whole.
TEST_F(StartUpTest, AnArchiveSwitchKilledHalfWayIsFinishedByTheNextStart) {
  MakeDataSet();
  UsePassword("chief");
  const CString archive = JoinPath(DataFolder(), "Archive 1");
  const CString staged = JoinPath(TestHome(), "new-archive");
  FileSet = 2;
  ASSERT_TRUE(MakeDirectory(archive) && CreateEmptyDataSet(archive));
  ASSERT_TRUE(MakeDirectory(staged) && CreateEmptyDataSet(staged));
  ASSERT_NE(ScoutIndex.Add("Young", "Zed", "", "", false, -1), 0);
  ASSERT_TRUE(ScoutIndex.Write(staged));
  FileSet = 1;
  const std::map<std::string, std::string> newSet = FolderBytes(staged);
  // Killed as the third of the earlier files is set aside.
  ASSERT_TRUE(sabotage::KilledAtNamed("keep old file", 3, [&] {
    CRestoreSwitch change;
    bool staging = change.Begin(DataFolder());
    for (const auto& [path, bytes] : newSet) {
      const std::string name = std::filesystem::path(path).filename().string();
      staging = staging && change.StageFile(("Archive 1/" + name).c_str(), path.c_str());
    }
    if (staging) change.Commit();
  }));
  size_t left = 0;
  for (const auto& [path, bytes] : newSet)
    left += FileExists(JoinPath(archive, std::filesystem::path(path).filename().c_str())) ? 1 : 0;
  ASSERT_EQ(left, newSet.size() - 2) << "two of the earlier files were set aside";

  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().GetString()))
    EXPECT_NE(entry.path().filename().string().rfind(".restore-", 0), 0u) << entry.path();
  for (const auto& [path, bytes] : newSet) {
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(ReadBytes(JoinPath(archive, name.c_str())), bytes) << name;
  }
  FileSet = 2;
  DATA_DAMAGE damage;
  EXPECT_TRUE(FindDataDamage(archive, &damage)) << damage.File << ": " << damage.Problem;
  FileSet = 1;
}

// The configured data folder (not the first start's "Data") emptied by a
// switch cut short: every earlier file set aside, none of the new set in.
// The start finishes the switch in the folder the configuration names
// before it looks for the data there: no search, no question, the new set.
TEST_F(StartUpTest, AConfiguredFolderEmptiedByASwitchCutShortIsFinishedNotSearchedFor) {
  MakeDataSet();
  UsePassword("chief");
  const CString folder = JoinPath(TestHome(), "Troop 12");
  std::filesystem::remove_all(folder.GetString());
  std::filesystem::rename(DataFolder().GetString(), folder.GetString());
  WriteConfig(folder);
  const CString staged = JoinPath(TestHome(), "new-set");
  std::filesystem::remove_all(staged.GetString());
  ASSERT_TRUE(MakeDirectory(staged) && CreateEmptyDataSet(staged));
  std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", "456");
  DBAccess.SetPassword(0, "chief");
  ASSERT_TRUE(UnitInfo.Write(staged) && DBAccess.Write(staged));
  UnitInfo.Reset();
  DBAccess.Reset();
  const std::map<std::string, std::string> newSet = FolderBytes(staged);
  // The staged files' moves, the journal's, then the first file switched in.
  ASSERT_TRUE(sabotage::KilledAtNamed("rename", static_cast<int>(newSet.size()) + 2, [&] {
    CRestoreSwitch change;
    if (change.Begin(folder) && change.StageSet(staged, "")) change.Commit();
  }));
  ASSERT_FALSE(CheckVersion(folder, 1, false, false)) << "every earlier file is set aside";

  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) {
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_STREQ(UnitInfo.UnitNumber, "456");
    user.Close();
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(JoinPath(TestHome(), "config.zel")).substr(0, folder.GetLength()), std::string(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
    EXPECT_NE(entry.path().filename().string().rfind(".restore-", 0), 0u) << entry.path();
  std::filesystem::remove_all(folder.GetString());
}

// A start on a set nothing has changed since the last run rebuilds its
// indexes, totals and adults' patrol advisor titles to what they hold, and
// writes no data file.
TEST_F(StartUpTest, AStartOnAnUnchangedSetWritesNoDataFile) {
  MakeDataSet([] {
    std::strcpy(UnitInfo.PatrolName[2], "Eagles");
    for (const char* name : {"Adams", "Baker"}) {
      const int slot = AdultIndex.Order[AdultIndex.Add(name, "Pat", "", "", false, -1)];
      AdultData.Reset();
      CopyText(AdultData.Name.Last, name);
      AdultData.PositionCode[0] = 20;  // patrol advisor
      AdultData.PositionPatrol[0] = 2;
      ASSERT_TRUE(AdultData.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot) && AdultFund.Write(slot));
    }
    ASSERT_TRUE(AdultIndex.Write());
  });
  UsePassword("chief", [] { Preferences.SembrixSettingsPrompt = 0; });
  // The first start brings the titles and derived files up to date.
  ExpectLoadingWindow();
  RunProgram([](CHeadlessUser& user) { user.Close(); });
  const auto before = FileStamps(DataFolder());
  ASSERT_GT(before.size(), 30u);
  ExpectLoadingWindow();
  RunProgram([&before](CHeadlessUser& user) {
    EXPECT_NE(HomePage().find("Troop 123"), std::string::npos);
    EXPECT_EQ(FileStamps(DataFolder()), before);
    user.Close();
  });
  ASSERT_TRUE(AdultData.Read(0, DataFolder()));
  EXPECT_STREQ(AdultData.PositionTitle[0], "Patrol Advisor - Eagles");
}

// A server that takes the connection and never answers: the start is whole,
// the unit's name on its home page, while the update check still waits, and
// closing the program ends the check.
TEST_F(StartUpTest, TheStartDoesNotWaitForASilentUpdateServer) {
  const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(silent, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ASSERT_TRUE(CUpdateServer::PointAt("https://localhost:" + std::to_string(ntohs(address.sin_port))));
  MakeDataSet();
  UsePassword("chief");
  ExpectLoadingWindow();
  int connection = -1;
  RunProgram([&](CHeadlessUser& user) {
    EXPECT_NE(HomePage().find("Troop 123"), std::string::npos);
    EXPECT_TRUE(FetchingUpdateList());
    // The check's child reaches the server and is left waiting.
    pollfd waiting = {silent, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1);
    connection = accept4(silent, nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_GE(connection, 0);
    user.Wait(1000);
    EXPECT_TRUE(FetchingUpdateList());
    user.Close();
  });
  EXPECT_FALSE(FetchingUpdateList());
  EXPECT_TRUE(MessageBoxLines().empty());
  if (connection >= 0) close(connection);
  close(silent);
}
