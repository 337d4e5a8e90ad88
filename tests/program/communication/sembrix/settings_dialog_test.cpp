// "Quorvane Sembrix": what the boxes store, and the shared copy's management
// against the FTP peer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "library/foundation/success_dlg.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/headless.h"
#include "program/communication/sembrix_settings_dlg.h"
#include "program/database/sembrix_session.h"
#include "program/database/startup_dlg.h"
#include "tests/program/database/sembrix/sembrix_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/test_support.h"
#include "tools/page_dump/page_dump.h"

namespace {

using namespace sembrixtest;
using Dlg = CSembrixSettingsDlg;

class SembrixSettings : public SembrixTest {
protected:
  static INT_PTR Run(DialogScript script) {
    Dlg dialog(nullptr);
    ExpectDialog(Dlg::IDD, std::move(script));
    return dialog.DoModal();
  }
  CPreferences Stored() const {
    CPreferences stored;
    EXPECT_TRUE(stored.Read(program));
    return stored;
  }
  static char PasswordChar(CHeadlessUser& user) {
    return static_cast<CEdit*>(user.Window()->GetDlgItem(Dlg::IDC_PASSWORD))->GetPasswordChar();
  }
  // Activate's OK answered "upload first" on the server started again to end
  // at the rename given; No to trying again, the guide, told, not saved:
  // the boxes shown.
  Boxes DeactivateUploadingFirstEndingAt(int rename) {
    options.fatal = {"RNTO:" + std::to_string(rename)};
    EXPECT_TRUE(peer.Restart(options));
    Preferences.SembrixPort = peer.Port();
    ClearMessageBoxes();
    for (int answer : {IDYES, IDNO, IDNO, IDOK, IDNO}) QueueMessageBoxAnswer(answer);
    EXPECT_EQ(Run([](CHeadlessUser& user) {
                user.Click(Dlg::IDC_ACTIVATE);
                user.Click(IDOK);
                user.Escape();
              }),
              IDCANCEL);
    return MessageBoxPairs();
  }
};

TEST_F(SembrixSettings, ServerAndPathAreStoredInOneForm) {
  const std::string longPath(259, 'p');
  const struct {
    const char* server;
    const char* path;
    const char* storedServer;
    std::string storedPath;
  } cases[] = {
      {" ftp://ftp.example.org ", "\\units\\troop 42\\ ", "ftp.example.org", "/units/troop 42"},
      {"ftp.example.org", "", "ftp.example.org", "/"},
      {"ftp.example.org", " //units/42// ", "ftp.example.org", "/units/42"},
      {"ftp.example.org", "units\\42/photos", "ftp.example.org", "/units/42/photos"},
      // The service's own host keeps every unit at its root.
      {"ftp.sembrix.com", "/units/42", "ftp.sembrix.com", "/"},
      {"ftp://FTP.Sembrix.com", "units", "FTP.Sembrix.com", "/"},
      // A full box does not fit behind the leading "/": its last character goes.
      {"ftp.example.org", longPath.c_str(), "ftp.example.org", "/" + longPath.substr(0, 258)},
  };
  for (const auto& c : cases) {
    Preferences.SembrixActive = 1;
    EXPECT_EQ(Run([&](CHeadlessUser& user) {
                user.Type(Dlg::IDC_SERVER, c.server);
                user.Type(Dlg::IDC_USER, "troop42");
                user.Type(Dlg::IDC_PASSWORD, "Trail-Mix");
                user.Type(Dlg::IDC_PATH, c.path);
                user.Click(Dlg::IDC_ACTIVATE);  // off: stored without a connection
                EXPECT_FALSE(user.IsEnabled(Dlg::IDC_SERVER));
                user.Click(IDOK);
              }),
              IDOK);
    const CPreferences stored = Stored();
    EXPECT_EQ(FieldText(stored.SembrixServer), CString(c.storedServer)) << c.server;
    EXPECT_EQ(std::string(FieldText(stored.SembrixPath)), c.storedPath) << c.path;
    EXPECT_EQ(FieldText(stored.SembrixPassword), SembrixTest::Stored("Trail-Mix")) << "scrambled on disk";
    EXPECT_EQ(stored.SembrixActive, 0);
  }
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(SembrixSettings, AnotherServerEmptiesTheAccountAndThePasswordStaysMasked) {
  ASSERT_TRUE(Preferences.Write(program));
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Dlg::IDC_USER), "troop42");
    EXPECT_EQ(user.Text(Dlg::IDC_PASSWORD), "Trail-Mix") << "decoded for the box";
    EXPECT_EQ(PasswordChar(user), '*');
    user.Type(Dlg::IDC_SERVER, "ftp.sembrix.com");
    user.Focus(Dlg::IDC_NAME);
    EXPECT_EQ(user.Text(Dlg::IDC_USER), "");
    EXPECT_EQ(user.Text(Dlg::IDC_PASSWORD), "");
    EXPECT_EQ(PasswordChar(user), '*') << "the service's own host too";
    user.Type(Dlg::IDC_USER, "troop42");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // no password
    user.AnswerNextBox(IDNO);
    user.Escape();  // not saved: the file's settings again
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: FTP Password required", "Data Changed: Save changes?"}));
  EXPECT_EQ(FieldText(Preferences.SembrixServer), "localhost");
}

TEST_F(SembrixSettings, InitializeUploadsTheDatabaseTakesTheLockAndRefusesASecondTime) {
  for (int answer : {IDYES, IDYES}) QueueMessageBoxAnswer(answer);  // another server; the administrator's step
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
                EXPECT_EQ(box.Text(CSuccess::kTextId), "Sembrix database successfully initialized");
                box.Click(IDOK);
              });
              user.Click(Dlg::IDC_INITIALIZE);
            }),
            IDOK);
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "status.zel"}));
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_STREQ(ServerStatus().Name, kPat);
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(Stored().SembrixActive, 1);

  ClearMessageBoxes();
  const int stores = peer.Count("STOR");
  for (int answer : {IDYES, IDYES, IDOK}) QueueMessageBoxAnswer(answer);
  Run([](CHeadlessUser& user) {
    user.Click(Dlg::IDC_INITIALIZE);
    user.Escape();
  });
  EXPECT_EQ(peer.Count("STOR"), stores);
  ASSERT_EQ(MessageBoxPairs().size(), 3u);
  EXPECT_EQ(MessageBoxPairs()[2].first.rfind("Quorvane files are already located on the Sembrix FTP site.", 0), 0u);
}

// From Initialize on this computer holds the lock with the unit's data, as
// after a download: an exit whose upload the server keeps short, an exit
// that leaves the upload, and a kill each leave the question for the next
// start, and both its answers do what they say. The copy on the server
// stays the initialized one throughout.
TEST_F(SembrixSettings, AfterInitializeAnExitWithoutUploadAsksAtTheNextStart) {
  const std::string notUploaded =
      "Data entries you have made have been saved to your local hard drive but have not been uploaded to the FTP "
      "site.\n\nThe next time you start the program, it will ask you if you want to load these local files or "
      "overwrite them with the files from the FTP site.\n\nIn the meantime, your web database will remain locked.";
  const std::string keptShort =
      "The FTP site answered that it had received QV4Data.bak.new but kept only part of it. The copy of QV4Data.bak "
      "on the site is unchanged.\n\nTry again?";
  struct ExitCase {
    const char* name;
    std::function<void()> exit;
    std::vector<std::string> told;
    std::vector<std::string> halved = {};  // stores the server keeps half of, answered as done
  };
  const ExitCase exits[] = {
      // Initialize stores QV4Data.bak.new (1), the list of the set it puts in
      // place (2) and the lock (3); the exit's store and its silent retry are
      // kept short, asked about once.
      {"an upload kept short",
       [] {
         for (int answer : {IDNO, IDOK}) QueueMessageBoxAnswer(answer);
         ASSERT_TRUE(EndSembrixSession());
       },
       {keptShort, notUploaded},
       {"STOR:4", "STOR:5"}},
      {"Exit without uploading",
       ExitKeepingTheLock,
       {"Your web database will remain locked until the next time you exit Quorvane and upload your database."}},
      {"a kill", [] {}, {}},
  };
  const struct {
    const char* name;
    std::vector<int> answers;
    bool kept;
  } starts[] = {{"the local files kept", {IDYES}, true}, {"the online copy downloaded", {IDNO, IDYES}, false}};
  const std::string initialized = Local("ScoutData.qv4");
  for (const ExitCase& exit : exits)
    for (const auto& start : starts) {
      SCOPED_TRACE(std::string(exit.name) + ", " + start.name);
      ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), initialized));
      ftptest::CFtpPeer server;
      options.halved = exit.halved;
      ASSERT_TRUE(server.Start(options));
      Preferences.SembrixPort = server.Port();
      Preferences.SembrixExitMode = 0;
      SembrixDownloaded = false;
      ClearMessageBoxes();
      for (int answer : {IDYES, IDYES}) QueueMessageBoxAnswer(answer);  // another server; the administrator's step
      ASSERT_EQ(Run([](CHeadlessUser& user) {
                  ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) { box.Click(IDOK); });
                  user.Click(Dlg::IDC_INITIALIZE);
                }),
                IDOK);
      ASSERT_TRUE(SembrixDownloaded);
      EXPECT_EQ(Stored().SembrixNotUploaded, 1) << "marked before anything else can happen";
      const std::string shared = ReadBytes(JoinPath(server.Root(), "QV4Data.bak"));
      ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "linked a picture since"));

      ClearMessageBoxes();
      exit.exit();
      std::vector<std::string> told;
      for (const auto& box : MessageBoxPairs()) told.push_back(box.first);
      EXPECT_EQ(told, exit.told);
      EXPECT_EQ(ReadBytes(JoinPath(server.Root(), "QV4Data.bak")), shared);

      // The next start, as the program folder left it.
      ASSERT_TRUE(Preferences.Read(program));
      SembrixDownloaded = false;
      ClearMessageBoxes();
      const auto downloads = [&server] {
        const std::vector<std::string> commands = server.Commands();
        return std::count(commands.begin(), commands.end(), "RETR QV4Data.bak");
      };
      const auto before = downloads();
      for (int answer : start.answers) QueueMessageBoxAnswer(answer);
      ASSERT_TRUE(StartSembrixSession(false));
      ASSERT_FALSE(MessageBoxPairs().empty());
      EXPECT_EQ(MessageBoxPairs()[0].second, "Quorvane Sembrix") << "the question comes first";
      EXPECT_TRUE(SembrixDownloaded);
      EXPECT_EQ(Local("ScoutData.qv4"), start.kept ? "linked a picture since" : initialized);
      EXPECT_EQ(downloads() > before, !start.kept);
      EXPECT_EQ(Stored().SembrixNotUploaded, 1) << "the lock is still this computer's";
      SEMBRIX_STATUS status{};
      const std::string record = ReadBytes(JoinPath(server.Root(), "status.zel"));
      ASSERT_EQ(record.size(), sizeof status);
      std::memcpy(&status, record.data(), sizeof status);
      EXPECT_EQ(status.Locked, 1);
      EXPECT_STREQ(status.Name, kPat);
    }
}

struct GuardCase {
  const char* name;
  std::function<void()> before;          // the state the dialog opens on
  std::function<void(CHeadlessUser&)> script;
  std::vector<std::string> boxes;         // "caption: text" told, in order
  std::function<void()> after;            // what must hold then
};

// Who may do what, what is stored, what opens from where.
TEST_F(SembrixSettings, PasswordsRightsAndDefaultsAreGuarded) {
  const char* const managers[] = {"Initialize", "Unlock", "Delete"};
  const UINT managerIds[] = {Dlg::IDC_INITIALIZE, Dlg::IDC_UNLOCK, Dlg::IDC_DELETE};
  const auto managing = [&](CHeadlessUser& user, bool enabled) {
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(user.IsEnabled(managerIds[i]), enabled) << managers[i];
    EXPECT_TRUE(user.IsEnabled(Dlg::IDC_VIEW_LOG));
  };
  const GuardCase cases[] = {
      {"the provider's password is taken with every character and shown as typed",
       [] {},
       [](CHeadlessUser& user) {
         user.Type(Dlg::IDC_PASSWORD, "Trail_Mix!\xE9");
         user.Click(IDOK);
       },
       {},
       [this] {
         EXPECT_EQ(FieldText(Stored().SembrixPassword), SembrixTest::Stored("Trail_Mix!\xE9"));
         Run([](CHeadlessUser& user) {
           EXPECT_EQ(user.Text(Dlg::IDC_PASSWORD), CString("Trail_Mix!\xE9"));
           user.Escape();
         });
       }},
      {"every character of the alphabet is kept",
       [] {},
       [](CHeadlessUser& user) {
         user.Type(Dlg::IDC_PASSWORD, "Az09/-&# x");
         user.Click(IDOK);
       },
       {},
       [this] { EXPECT_EQ(FieldText(Stored().SembrixPassword), SembrixTest::Stored("Az09/-&# x")); }},
      // A profile with rights in an area is not the administrator.
      {"a profile may not initialize, unlock or delete",
       [] {
         DBAccess.SetPassword(1, "Patrol");
         DBAccess.Rights[ACCESS_SCOUTS - 1][1] = 1;
         Preferences.SetDataAccessPassword("Patrol");
       },
       [&](CHeadlessUser& user) {
         managing(user, false);
         user.Escape();
       },
       {},
       [] { Preferences.SetDataAccessPassword("Chief"); }},
      {"the administrator may",
       [] {},
       [&](CHeadlessUser& user) {
         managing(user, true);
         user.Click(Dlg::IDC_ACTIVATE);
         for (UINT id : managerIds) EXPECT_FALSE(user.IsEnabled(id)) << "not with the service off";
         user.Click(Dlg::IDC_ACTIVATE);
         user.AnswerNextBox(IDNO);
         user.Escape();
       },
       {"Data Changed: Save changes?"},
       [] {}},
      {"Initialize names a missing field before its questions",
       [] { CopyText(Preferences.SembrixContactName, ""); },
       [](CHeadlessUser& user) {
         user.AnswerNextBox(IDOK);
         user.Click(Dlg::IDC_INITIALIZE);
         EXPECT_EQ(user.FocusId(), static_cast<UINT>(Dlg::IDC_NAME));
         user.Escape();
       },
       {"Info: Contact Name required"},
       [this] {
         EXPECT_EQ(peer.Count("USER"), 0) << "no connection";
         CopyText(Preferences.SembrixContactName, kPat);
       }},
      {"button 1607 opens the Data Encryption Password dialog",
       [] {},
       [](CHeadlessUser& user) {
         ExpectDialog(3376, [](CHeadlessUser& password) {
           EXPECT_EQ(password.Caption(), "Data Encryption Password");
           password.Type(2202, "Hike 2008");
           password.Click(IDOK);
         });
         user.Click(Dlg::IDC_ENCRYPTION_PASSWORD);
         EXPECT_TRUE(user.IsEnabled(Dlg::IDC_ENCRYPTION_PASSWORD));
         user.Escape();
       },
       {},
       [this] {
         EXPECT_EQ(Preferences.EncryptionPasswordText(), "Hike 2008");
         EXPECT_EQ(Stored().EncryptionPasswordText(), "Hike 2008") << "written by that dialog";
       }},
      {"the administrator's access password button opens the profiles",
       [] {},
       [](CHeadlessUser& user) {
         ExpectDialog(177, [](CHeadlessUser& profiles) {
           EXPECT_EQ(profiles.Text(3201), "Chief");
           profiles.Click(IDCANCEL);
         });
         user.Click(Dlg::IDC_ACCESS_PASSWORD);
         user.Escape();
       },
       {},
       [] {}},
      {"another leader's access password button sets only his own password",
       [] {
         DBAccess.SetPassword(1, "helper");
         Preferences.SetDataAccessPassword("helper");
       },
       [](CHeadlessUser& user) {
         ExpectDialog(176, [](CHeadlessUser& password) {
           password.Type(2202, "Chief2");
           password.Click(IDOK);
         });
         ExpectDialog(176, [](CHeadlessUser& password) {
           password.Type(2202, "helper");
           password.Click(IDOK);
         });
         user.AnswerNextBox(IDOK);
         user.Click(Dlg::IDC_ACCESS_PASSWORD);
         user.Escape();
       },
       {"Info: Your Data Access Password does not currently match any of the passwords associated with this "
        "database.\n\nPlease enter a valid password."},
       [this] {
         EXPECT_EQ(DBAccess.FindPassword(Stored().DataAccessPassword), 1);
         DBAccess.SetPassword(1, "");
         Preferences.SetDataAccessPassword("Chief");
         ASSERT_TRUE(Preferences.Write(program));
       }},
      {"a new preferences record has passive mode off",
       [] { Preferences.Reset(); },
       [](CHeadlessUser& user) {
         EXPECT_EQ(user.Checked(Dlg::IDC_PASSIVE), 0);
         user.Escape();
       },
       {},
       [] { EXPECT_EQ(Preferences.SembrixPassive, 0); }},
  };
  ASSERT_TRUE(Preferences.Write(program));
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageBoxes();
    c.before();
    Run(c.script);
    EXPECT_EQ(MessageBoxLines(), c.boxes);
    c.after();
  }
}

TEST_F(SembrixSettings, ANewContactNameIsWrittenIntoTheLockThisLeaderHolds) {
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  SembrixDownloaded = true;
  // A new phone alone changes only the preferences.
  int stores = peer.Count("STOR");
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Type(Dlg::IDC_PHONE, "555-0303");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(peer.Count("STOR"), stores);
  EXPECT_EQ(FieldText(Stored().SembrixContactPhone), "555-0303");

  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Type(Dlg::IDC_NAME, "Pat Able");
              user.Click(IDOK);
            }),
            IDOK);
  const SEMBRIX_STATUS status = ServerStatus();
  EXPECT_EQ(status.Locked, 1);
  EXPECT_STREQ(status.Name, "Pat Able");
  EXPECT_STREQ(status.Phone, "555-0303");
  EXPECT_STREQ(status.LogNames[0], kPat) << "the log keeps who logged in";
  EXPECT_EQ(FieldText(Stored().SembrixContactName), "Pat Able");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(SembrixSettings, TheLogShowsWhoHeldTheDatabase) {
  ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
  Preferences.SembrixActive = 0;
  QueueMessageBoxAnswer(IDOK);
  Run([](CHeadlessUser& user) {
    user.Click(Dlg::IDC_ACTIVATE);
    user.Click(Dlg::IDC_VIEW_LOG);
    user.AnswerNextBox(IDNO);
    user.Escape();
  });
  ASSERT_GE(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Sembrix Log");
  EXPECT_NE(MessageBoxPairs()[0].first.find("Lee Scouter"), std::string::npos);
  EXPECT_EQ(Preferences.SembrixActive, 0) << "the log is read without activating";
}

TEST_F(SembrixSettings, DeleteRemovesEveryFileOfTheServiceFromTheFolder) {
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak.old", "QV4DataPhoto.bak.new", "status.zel", "QV05Data.bak",
                           "QVWebData.bak", "TroopTransfer.xfr", "ShipTransfer.xfr", "MBCTransfer.xfr", "NewData.tmp",
                           "notes.txt"})
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), name), "x"));
  SembrixDownloaded = true;
  for (int answer : {IDNO, IDYES, IDOK}) QueueMessageBoxAnswer(answer);
  Run([](CHeadlessUser& user) {
    user.Click(Dlg::IDC_DELETE);  // not sure yet
    user.Click(Dlg::IDC_DELETE);
    user.Escape();
  });
  EXPECT_EQ(peer.Files(), std::vector<std::string>{"notes.txt"}) << "only what is not the service's stays";
  EXPECT_EQ(MessageBoxPairs().back(), (std::pair<std::string, std::string>{"Files successfully removed.", "Info"}));
  EXPECT_EQ(Preferences.SembrixActive, 0);
  EXPECT_FALSE(SembrixDownloaded);
}

// Activating downloads the shared copy over the local data, takes the lock
// and opens the data again; changing only the account afterwards does not.
TEST_F(SembrixSettings, ActivationDownloadsTheSharedCopyOnce) {
  const std::string shared = Local("ScoutData.qv4");
  PutSharedCopy();
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "local"));
  Preferences.SembrixActive = 0;
  // The loading window of the reopening closes by its timer on the test's clock.
  SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Click(Dlg::IDC_ACTIVATE);
              ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Quorvane will now download the Sembrix database from your FTP site.",
                                       "Sembrix Database"}}));
  EXPECT_EQ(Local("ScoutData.qv4"), shared);
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_EQ(Stored().SembrixActive, 1);
  EXPECT_EQ(Stored().SembrixNotUploaded, 1);

  ClearMessageBoxes();
  const int retrieved = peer.Count("RETR");
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Type(Dlg::IDC_PORT, "21");
              user.Click(Dlg::IDC_PASSIVE);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(peer.Count("RETR"), retrieved);
  EXPECT_EQ(Stored().SembrixPort, 21);
  EXPECT_EQ(Stored().SembrixPassive, 0);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

// Unlock releases another leader's lock, and replaces a lock record cut
// short on the server, which no release can read, with a sound, unlocked
// one; then it offers the download.
TEST_F(SembrixSettings, UnlockReleasesAForeignLockOrMendsADamagedOneAndOffersTheDownload) {
  const struct {
    const char* name;
    std::function<void()> before;
    std::string told;
  } cases[] = {
      {"a record cut short",
       [this] {
         ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
         ASSERT_EQ(truncate(JoinPath(peer.Root(), "status.zel"), 1250), 0);
         // A guard a take broke off in, its holder's mark still in it, goes too.
         ASSERT_EQ(mkdir(JoinPath(peer.Root(), "status.zel.lock"), 0700), 0);
         ASSERT_EQ(mkdir(JoinPath(peer.Root(), "status.zel.lock/0badf00d-2"), 0700), 0);
       },
       "The damaged lock record (status.zel) has been replaced with a sound one; the log of who held the database "
       "is lost.\n\nThe Sembrix database has been unlocked."},
      {"another leader's lock",
       [this] {
         ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
         // What a take that broke off leaves goes too.
         ASSERT_EQ(mkdir(JoinPath(peer.Root(), "status.zel.lock"), 0700), 0);
       },
       "The Sembrix database has been unlocked."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    ClearMessageBoxes();
    for (int answer : {IDYES, IDOK, IDCANCEL}) QueueMessageBoxAnswer(answer);
    Run([](CHeadlessUser& user) {
      user.Click(Dlg::IDC_UNLOCK);
      user.Escape();
    });
    ASSERT_EQ(ServerFile("status.zel").size(), sizeof(SEMBRIX_STATUS));
    EXPECT_EQ(ServerStatus().Locked, 0);
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"});
    std::vector<std::string> captions;
    for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
    EXPECT_EQ(captions, (std::vector<std::string>{"Unlock Sembrix Database", "Info", "Sembrix Database"}));
    EXPECT_EQ(MessageBoxPairs()[1].first, c.told);
    EXPECT_EQ(Preferences.SembrixActive, 1) << "the box's value again";
    EXPECT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone)) << "a leader can take it again";
  }
}

struct DeactivationCase {
  const char* name;
  int answer;             // to whether to upload first
  bool uploaded;
  std::vector<int> then;  // the answers at the activation that follows
};

// Deactivating with the database not uploaded since its download asks to
// upload it first; without, the work stays on this computer and activating
// again asks as the start does, keeping it on request. Either way the work
// since the download is never downloaded over unasked.
TEST_F(SembrixSettings, DeactivatingAndActivatingAgainKeepTheWorkSinceTheDownload) {
  const DeactivationCase cases[] = {
      {"uploaded first", IDYES, true, {IDOK}},
      {"kept on this computer", IDNO, false, {IDYES}},
  };
  PutSharedCopy();
  const std::string initial = ServerFile("QV4Data.bak");
  for (const DeactivationCase& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences.SembrixActive = 1;
    Preferences.SembrixNotUploaded = 0;
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "QV4Data.bak"), initial));
    unlink(JoinPath(peer.Root(), "QV4Archive.bak"));
    ASSERT_TRUE(StartSembrixSession(false));
    ASSERT_TRUE(SembrixDownloaded);
    // The work since the download: an archive made here.
    AddArchive(2);
    const CString archive = JoinPath(data, "Archive 2");
    const backuptest::Files work = backuptest::Snapshot(archive);
    ASSERT_FALSE(work.empty());
    ClearMessageBoxes();

    // Cancel keeps the dialog, active.
    QueueMessageBoxAnswer(IDCANCEL);
    QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(Run([](CHeadlessUser& user) {
                user.Click(Dlg::IDC_ACTIVATE);
                user.Click(IDOK);
                EXPECT_EQ(Preferences.SembrixActive, 1);
                user.Click(IDOK);
              }),
              IDOK);
    ASSERT_EQ(MessageBoxPairs().size(), 2u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Deactivate Sembrix");
    EXPECT_EQ(MessageBoxPairs()[0].first.rfind("Your database has not been uploaded to the FTP site since it was "
                                               "downloaded. Would you like to upload it before Sembrix is "
                                               "deactivated?",
                                               0),
              0u);
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_EQ(ServerStatus().Locked, 0);
    EXPECT_EQ(ServerFile("QV4Data.bak") != initial, c.uploaded);
    EXPECT_EQ(FileExists(JoinPath(peer.Root(), "QV4Archive.bak")), c.uploaded);
    EXPECT_EQ(Stored().SembrixActive, 0);
    // Kept here, the work is marked with the lock given back.
    EXPECT_EQ(Stored().SembrixNotUploaded, c.uploaded ? 0 : 2);

    ClearMessageBoxes();
    SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
    const auto copyDownloads = [this] {
      const std::vector<std::string> commands = peer.Commands();
      return std::count(commands.begin(), commands.end(), "RETR QV4Data.bak");
    };
    const auto downloads = copyDownloads();
    for (int answer : c.then) QueueMessageBoxAnswer(answer);
    EXPECT_EQ(Run([&c](CHeadlessUser& user) {
                user.Click(Dlg::IDC_ACTIVATE);
                if (c.uploaded)
                  ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& loading) { loading.Wait(500); });
                user.Click(IDOK);
              }),
              IDOK);
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, c.uploaded ? "Sembrix Database" : "Quorvane Sembrix");
    EXPECT_TRUE(backuptest::Snapshot(archive) == work) << "byte for byte as before the deactivation";
    EXPECT_EQ(copyDownloads() > downloads, c.uploaded) << "downloaded only what was uploaded";
    EXPECT_EQ(ServerStatus().Locked, 1) << "kept or downloaded, the files take the lock";
    EXPECT_STREQ(ServerStatus().Name, kPat);
    EXPECT_TRUE(SembrixDownloaded);
    EXPECT_EQ(Stored().SembrixActive, 1);
    EXPECT_EQ(Stored().SembrixNotUploaded, 1);
    ClearTestClock();
  }
}

// The lines below the date, as the viewer gets them.
std::string Body(const std::string& dump) {
  const size_t title = dump.find("   1: ");
  return title == std::string::npos ? dump : dump.substr(title);
}

std::string SettingsPage(const char* server, const char* password) {
  return std::string("   1: center f4 720u \"Sembrix FTP Settings\"\n"
                     "   2: left f0 1col \"\"\n"
                     "   3: left f0 1col \"\"\n"
                     "   4: left f1 15col \"Server:\" | left f0 30col \"") +
         server +
         "\" | left f1 15col \"Port:\" | left f0 30col \"21\"\n"
         "   5: left f0 1col \"\"\n"
         "   6: left f1 15col \"User ID:\" | left f0 30col \"troop42\" | left f1 15col \"Password:\" | left f0 "
         "30col \"" +
         password +
         "\"\n"
         "   7: left f0 1col \"\"\n"
         "   8: left f1 15col \"Web Data Path:\" | left f0 50col \"units/42\"\n"
         "   9: left f0 1col \"\"\n"
         "  10: left f1 15col \"Passive Mode:\" | left f0 10col \"Yes\"\n"
         "  11: left f0 1col \"\"\n";
}

// The printout shows what the boxes hold now, the password never in clear.
TEST_F(SembrixSettings, PrintedSettingsMaskThePassword) {
  Preferences.SembrixPort = 21;
  std::string masked, serviceHost;
  QueueMessageBoxAnswer(IDCANCEL);
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  Run([&](CHeadlessUser& user) {
    user.Click(Dlg::IDC_PRINT);  // not now
    user.Type(Dlg::IDC_PATH, "units/42");
    ExpectReportViewer([&] { masked = Body(DumpPageFile(Report.FilePath)); });
    user.Click(Dlg::IDC_PRINT);
    user.Type(Dlg::IDC_SERVER, "ftp.sembrix.com");
    user.Focus(Dlg::IDC_USER);
    user.Type(Dlg::IDC_USER, "troop42");
    user.Type(Dlg::IDC_PASSWORD, "Trail-Mix");
    ExpectReportViewer([&] { serviceHost = Body(DumpPageFile(Report.FilePath)); });
    user.Click(Dlg::IDC_PRINT);
    user.AnswerNextBox(IDNO);
    user.Escape();
  });
  EXPECT_EQ(masked, SettingsPage("localhost", "*********"));
  EXPECT_EQ(serviceHost, SettingsPage("ftp.sembrix.com", "*********"));
  ASSERT_EQ(MessageBoxPairs().size(), 4u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Print Password List");
  EXPECT_EQ(MessageBoxPairs()[1].second, "Print Password List");
}

// Deactivated with the work kept on this computer (the lock given back), then
// activated again keeping it: the files take the lock, or, where another
// leader holds it, he is named and nobody works in update mode beside him.
// Also when the administrator's Unlock runs the activation.
TEST_F(SembrixSettings, ActivatingWithTheWorkKeptTakesTheLockOrNamesItsHolder) {
  const auto deactivateKeepingTheWork = [] {
    QueueMessageBoxAnswer(IDNO);  // upload it before Sembrix is deactivated?
    ASSERT_EQ(Run([](CHeadlessUser& user) {
                user.Click(Dlg::IDC_ACTIVATE);
                user.Click(IDOK);
              }),
              IDOK);
    ASSERT_FALSE(SembrixDownloaded);
  };
  const auto activate = [](CHeadlessUser& user) {
    user.Click(Dlg::IDC_ACTIVATE);
    user.Click(IDOK);
  };
  const struct {
    const char* name;
    std::function<void()> meanwhile;
    DialogScript script;
    std::vector<int> answers;
    std::vector<std::string> captions;
    bool update;
  } cases[] = {
      {"another leader holds it",
       [this] { ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone)); },
       activate,
       {IDYES, IDYES},
       {"Quorvane Sembrix", "Sembrix Database Locked"},
       false},
      {"nobody holds it", [] {}, activate, {IDYES}, {"Quorvane Sembrix"}, true},
      {"the administrator unlocks another leader's lock",
       [this] { ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone)); },
       [](CHeadlessUser& user) {
         user.Click(Dlg::IDC_ACTIVATE);
         user.Click(Dlg::IDC_UNLOCK);
       },
       {IDYES, IDOK, IDYES, IDYES},
       {"Unlock Sembrix Database", "Info", "Quorvane Sembrix", "Quorvane Sembrix"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences.SembrixActive = 1;
    unlink(JoinPath(peer.Root(), "status.zel"));
    PutSharedCopy();
    ASSERT_TRUE(StartSembrixSession(false));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "not uploaded"));
    deactivateKeepingTheWork();
    c.meanwhile();
    const std::string record = ServerFile("status.zel");
    const int stores = peer.Count("STOR");
    ClearMessageBoxes();
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);
    EXPECT_EQ(Run(c.script), IDOK);
    std::vector<std::string> captions;
    for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(SembrixDownloaded, c.update);
    EXPECT_EQ(Local("ScoutData.qv4"), "not uploaded");
    EXPECT_EQ(Stored().SembrixActive, 1);
    if (c.update) {
      EXPECT_EQ(ServerStatus().Locked, 1);
      EXPECT_STREQ(ServerStatus().Name, kPat);
      EXPECT_EQ(Stored().SembrixNotUploaded, 1);
      // Another leader's start finds it held.
      QueueMessageBoxAnswer(IDOK);
      EXPECT_FALSE(LockAs(kLee, kLeeEmail, kLeePhone));
    } else {
      EXPECT_NE(MessageBoxPairs()[1].first.find("Locked By:  Lee Scouter\n\nEmail:\tlee@example.org\nPhone:\t555-0202"),
                std::string::npos);
      EXPECT_EQ(ServerFile("status.zel"), record) << "his lock as it was";
      EXPECT_EQ(peer.Count("STOR"), stores);
      EXPECT_EQ(Stored().SembrixNotUploaded, 2);
    }
    SembrixDownloaded = false;
  }
}

// The administrator gave this computer's lock away and another leader took
// it: deactivating without the upload leaves his lock as it is.
TEST_F(SembrixSettings, DeactivatingLeavesALockAnotherLeaderTookSince) {
  PutSharedCopy();
  ASSERT_TRUE(StartSembrixSession(false));
  ASSERT_TRUE(AsOtherClient([](CSembrix& other) { return other.UnlockFiles("", "", ""); }));
  ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
  const std::string record = ServerFile("status.zel");
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDNO);  // upload it before Sembrix is deactivated?
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Click(Dlg::IDC_ACTIVATE);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(ServerFile("status.zel"), record) << "Lee's lock as it was";
  EXPECT_FALSE(SembrixDownloaded);
  EXPECT_EQ(Stored().SembrixActive, 0);
  EXPECT_EQ(Stored().SembrixNotUploaded, 2);
}

// The server ends at the rename that puts the new QV4Data.bak in place while
// the deactivation uploads first; No to every question. Sembrix stays active
// with the lock, and once the server is back another home's start finds the
// new set whole, settled before it read anything.
TEST_F(SembrixSettings, ADeactivationCutBetweenTheRenamesLeavesAWholeCopy) {
  AddArchive(2);
  PutSharedCopy();
  std::map<std::string, std::string> earlier;
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) earlier[name] = ServerFile(name);
  ASSERT_TRUE(StartSembrixSession(false));
  AddArchive(3);                            // the work since the download
  // QV4Data.bak aside (RNTO 1), the new one in place (2); Sembrix stays active.
  const auto boxes = DeactivateUploadingFirstEndingAt(2);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[1].first.rfind("The FTP site stopped answering while replacing QV4Data.bak.\n\nUnable to locate", 0),
            0u);
  EXPECT_EQ(boxes[3].first, "Your database was not uploaded, so Sembrix stays active.");
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(Stored().SembrixActive, 1);
  EXPECT_EQ(Stored().SembrixNotUploaded, 1);

  BackAsAnotherHome(peer);
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);   // in use by another person
  QueueMessageBoxAnswer(IDYES);  // read-only
  EXPECT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Archive.bak", "QV4Data.bak", "status.zel"}));
  for (const auto& [name, bytes] : earlier) EXPECT_NE(ServerFile(name.c_str()), bytes) << name << " is the new one";
  EXPECT_TRUE(FolderExists(JoinPath(data, "Archive 3"))) << "the new set opened";
  EXPECT_EQ(NextStartDamage(), CString());
}

// The server ends at each rename of the deactivation's upload (on the server
// started again: QV4Data.bak aside and in place, QV4Archive.bak aside and in
// place, then the lock record's two renames) and comes back; No to every
// question. Another home's start finds one whole set, the earlier one byte
// for byte or the new one, and after the next upload nothing is left beside
// the copy.
TEST_F(SembrixSettings, EachRenameOfTheDeactivationsUploadCutLeavesAWholeCopy) {
  AddArchive(2);
  for (int rename = 1; rename <= 6; ++rename) {
    if (!InStepShare(rename)) continue;
    SCOPED_TRACE("the server ends at RNTO " + std::to_string(rename));
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    Preferences.SembrixActive = 1;
    std::filesystem::remove_all(JoinPath(data, "Archive 3").GetString());
    unlink(JoinPath(peer.Root(), "status.zel"));
    PutSharedCopy();
    std::map<std::string, std::string> earlier;
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) earlier[name] = ServerFile(name);
    ASSERT_TRUE(StartSembrixSession(false));
    AddArchive(3);  // the work since the download
    options.fatal = {"RNTO:" + std::to_string(rename)};
    ASSERT_TRUE(peer.Restart(options));
    Preferences.SembrixPort = peer.Port();
    std::vector<std::string> asked;
    AnswerNoExcept(asked, "Deactivate Sembrix");  // upload first; then No to everything
    Run([](CHeadlessUser& user) {
      user.Click(Dlg::IDC_ACTIVATE);
      user.Click(IDOK);
      if (!user.Ended()) user.Escape();
    });

    BackAsAnotherHome(peer);
    AnswerNoExcept(asked, "Sembrix Database Locked");
    EXPECT_TRUE(StartSembrixSession(false)) << "a whole copy for another home";
    EXPECT_EQ(LeftAside(peer), std::vector<std::string>{}) << "settled before anything was read";
    const bool earlierSet = ServerFile("QV4Data.bak") == earlier["QV4Data.bak"];
    EXPECT_EQ(ServerFile("QV4Archive.bak") == earlier["QV4Archive.bak"], earlierSet) << "one set, never a mix";
    EXPECT_EQ(FolderExists(JoinPath(data, "Archive 3")), !earlierSet) << "the set opened";

    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    Preferences.SembrixActive = 1;
    SembrixDownloaded = true;
    AnswerNoExcept(asked);
    EXPECT_TRUE(EndSembrixSession());
    EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Archive.bak", "QV4Data.bak", "status.zel"}))
        << "nothing left beside the copy after the next upload";
    SetMessageBoxHandler(nullptr);
    SembrixDownloaded = false;
  }
}

// The server ends at each rename of the lock record as the deactivation,
// uploading first, gives the lock back. The database went up, but Sembrix
// stays active under the lock, and says so. With the server back, the next
// OK gives the lock back, and another leader's start takes it in update
// mode.
TEST_F(SembrixSettings, AReleaseCutAtTheDeactivationKeepsSembrixActiveUnderTheLock) {
  for (int rename : {3, 4}) {
    SCOPED_TRACE("the server ends at RNTO " + std::to_string(rename));
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    Preferences.SembrixActive = 1;
    Preferences.SembrixNotUploaded = 0;
    unlink(JoinPath(peer.Root(), "status.zel"));
    PutSharedCopy();
    ASSERT_TRUE(StartSembrixSession(false));
    // QV4Data.bak aside (RNTO 1) and in place (2), then the lock record's
    // two renames; the leader told.
    const Boxes boxes = DeactivateUploadingFirstEndingAt(rename);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[1].first.rfind("The FTP site stopped answering while replacing status.zel.", 0), 0u);
    EXPECT_EQ(boxes[3], (Boxes::value_type{"Your database has been uploaded to the FTP site, but the lock on it could "
                                           "not be given back, so Sembrix stays active and the lock stays yours.\n\n"
                                           "Click OK again to give it back, or exit Quorvane, which uploads your "
                                           "database and gives the lock back.",
                                           "Deactivate Sembrix"}));
    EXPECT_TRUE(SembrixDownloaded);
    EXPECT_EQ(Stored().SembrixActive, 1);
    EXPECT_EQ(Stored().SembrixNotUploaded, 1);

    options.fatal.clear();
    ASSERT_TRUE(peer.Restart(options));
    Preferences.SembrixPort = peer.Port();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDNO);  // upload it before Sembrix is deactivated?
    EXPECT_EQ(Run([](CHeadlessUser& user) {
                user.Click(Dlg::IDC_ACTIVATE);
                user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(ServerStatus().Locked, 0) << "given back";
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_EQ(Stored().SembrixActive, 0);

    BackAsAnotherHome(peer);
    EXPECT_TRUE(StartSembrixSession(false));
    EXPECT_TRUE(SembrixDownloaded) << "another leader's start in update mode";
    EXPECT_STREQ(ServerStatus().Name, kLee);
    SembrixDownloaded = false;
  }
}

// The release refused as the deactivation, uploading first, gives the lock
// back: the OK the leader is then asked for only gives the lock back; it does
// not ask again whether to upload the data that just went up, nor keeps them
// marked as not uploaded.
TEST_F(SembrixSettings, TheSecondOKAfterAFailedReleaseOnlyGivesTheLockBack) {
  CopyText(Preferences.SembrixContactName, kPat);
  CopyText(Preferences.SembrixContactEmail, kPatEmail);
  Preferences.SembrixNotUploaded = 0;
  PutSharedCopy();
  ASSERT_TRUE(StartSembrixSession(false));
  // QV4Data.bak aside and in place, then the lock record aside, refused
  // also when tried again at once.
  options.refused = {"RNTO:3", "RNTO:4"};
  ASSERT_TRUE(peer.Restart(options));
  Preferences.SembrixPort = peer.Port();
  ClearMessageBoxes();
  // Upload first, not tried again, the advice, told the lock stays.
  for (int answer : {IDYES, IDNO, IDOK, IDOK}) QueueMessageBoxAnswer(answer);
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.Click(Dlg::IDC_ACTIVATE);
              user.Click(IDOK);
              user.Click(IDOK);
            }),
            IDOK);
  const Boxes boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 4u) << "nothing asked at the second OK";
  EXPECT_EQ(boxes[0].second, "Deactivate Sembrix");
  EXPECT_EQ(boxes[3].first.rfind("Your database has been uploaded to the FTP site, but the lock on it could not", 0),
            0u);
  EXPECT_EQ(ServerStatus().Locked, 0) << "given back";
  EXPECT_FALSE(SembrixDownloaded);
  EXPECT_EQ(Stored().SembrixActive, 0);
  EXPECT_EQ(Stored().SembrixNotUploaded, 0) << "its data went up";
}

// An upload cut short whose list the server never sends: Unlock Database
// says what stands in its way after the list's words, and the online copy
// stays on, for the exit to upload once the list can be read.
TEST_F(SembrixSettings, UnlockSaysThatAnUnsettledUploadStandsInItsWayAndSembrixStaysOn) {
  PutSharedCopy();
  for (const auto& [name, content] :
       std::map<std::string, std::string>{{"replacing.zel", "QV4Data.bak 5 1\nend\n"}, {"QV4Data.bak.new", "newD."}})
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), name.c_str()), content));
  ASSERT_TRUE(CopyFileTo(JoinPath(peer.Root(), "QV4Data.bak"), JoinPath(peer.Root(), "QV4Data.bak.old")));
  options.cut = {"replacing.zel:1000"};
  ASSERT_TRUE(peer.Restart(options));
  Preferences.SembrixPort = peer.Port();
  SembrixDownloaded = true;
  ClearMessageBoxes();
  // Unlock, no retry of the list; the advice, the list's words, Unlock's.
  for (int answer : {IDYES, IDNO, IDOK, IDOK, IDOK}) QueueMessageBoxAnswer(answer);
  Run([](CHeadlessUser& user) {
    user.Click(Dlg::IDC_UNLOCK);
    user.Escape();
  });
  const Boxes boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[3].first.find("the list of its files could not be read"), boxes[3].first.find("the list"));
  EXPECT_EQ(boxes[4], (Boxes::value_type{
                          "The Sembrix database cannot be unlocked while that upload is neither completed nor "
                          "undone: until then Quorvane changes neither the lock nor the files on the FTP site. "
                          "Sembrix stays active.\n\nThe next log-on that the FTP site allows completes it. Should "
                          "the FTP site keep refusing, please ask its administrator to look at the files "
                          "replacing.zel and restoring.zel and the files ending in .new and .old in the web data "
                          "folder.",
                          "Info"}));
  EXPECT_EQ(Preferences.SembrixActive, 1) << "not switched off";
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(peer.Count("RNTO") + peer.Count("DELE") + peer.Count("STOR"), 0) << "nothing changed on the server";
}

// A connection the server cuts twice in the deactivation's upload is asked
// about once.
TEST_F(SembrixSettings, AnUploadCutTwiceAtTheDeactivationIsAskedOnce) {
  PutSharedCopy();
  ASSERT_TRUE(StartSembrixSession(false));
  options.refused = {"STOR:1", "STOR:2"};
  ASSERT_TRUE(peer.Restart(options));
  Preferences.SembrixPort = peer.Port();
  ClearMessageBoxes();
  for (int answer : {IDYES, IDNO, IDOK, IDOK, IDNO}) QueueMessageBoxAnswer(answer);
  Run([](CHeadlessUser& user) {
    user.Click(Dlg::IDC_ACTIVATE);
    user.Click(IDOK);
    user.Escape();
  });
  EXPECT_EQ(MessageBoxPairs(),
            (Boxes{{"Your database has not been uploaded to the FTP site since it was downloaded. Would you like to "
                    "upload it before Sembrix is deactivated?\n\nIf you answer 'No', the changes you made since the "
                    "download stay only on this computer; the FTP site keeps the database of the last upload.",
                    "Deactivate Sembrix"},
                   {"Unable to upload: QV4Data.bak.new\n\nTry again?", "Sembrix File Upload"},
                   {"Depending on your particular machine/firewall settings, you may need to adjust the Passive Mode "
                    "setting on the Sembrix settings dialog.",
                    "Info"},
                   {"Your database was not uploaded, so Sembrix stays active.", "Deactivate Sembrix"},
                   {"Save changes?", "Data Changed"}}));
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "status.zel"}));
}

// The provider's user ID and password of a 2005 set, carried by ConvertQV
// into the file the first start takes over: kept whole, shown, saved again
// on OK, and the FTP peer, which knows only that log-in, is reached with
// them. They have all 29 and 19 characters their fields hold.
constexpr char kCarriedPassword[] = "ftp.Pass!9-Trail.19";
static_assert(sizeof kCarriedPassword == sizeof PREFERENCES::SembrixPassword);
constexpr char kCarriedUser[] = "troop117@northridge-scout.org";
static_assert(sizeof kCarriedUser == sizeof PREFERENCES::SembrixUser);

class ProviderPassword : public SembrixSettings {
protected:
  void SetUp() override {
    options.user = kCarriedUser;
    options.password = kCarriedPassword;
    SembrixSettings::SetUp();
  }
};

TEST_F(ProviderPassword, ACarriedPasswordIsSavedAndReachesTheOnlineCopy) {
  CopyText(Preferences.SembrixPassword, "");
  const CString carried = JoinPath(FileDir[0], kSembrixSettingsFile);
  CString lines;
  lines.Format("localhost\r\n%s\r\n%s\r\n%d\r\n/\r\n1\r\n", options.user.c_str(), kCarriedPassword, peer.Port());
  ASSERT_TRUE(WriteBytes(carried, std::string(lines)));
  TakeOverSembrixSettings();
  EXPECT_FALSE(FileExists(carried));
  EXPECT_EQ(FieldText(Stored().SembrixUser), CString(kCarriedUser));
  EXPECT_EQ(FieldText(Stored().SembrixPassword), SembrixTest::Stored(kCarriedPassword));
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed again" : "as carried");
    Run([typed](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(Dlg::IDC_PASSWORD), CString(kCarriedPassword));
      if (typed) user.Type(Dlg::IDC_PASSWORD, kCarriedPassword);
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    EXPECT_EQ(FieldText(Stored().SembrixPassword), SembrixTest::Stored(kCarriedPassword));
    CSembrix sembrix(nullptr, "Check");
    EXPECT_TRUE(LogonSembrix(sembrix, false));
    sembrix.Logoff(false);
  }
}

}  // namespace
