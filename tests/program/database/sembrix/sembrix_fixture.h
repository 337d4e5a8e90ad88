// A small unit's data set on this computer and the unit's folder on the FTP
// peer of the online-service tests, the settings pointing at it; Pat is this
// leader, Lee another.
#pragma once
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "library/foundation/globals.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/database/backup_set.h"
#include "program/database/sembrix_session.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/program/database/backup_fixture.h"
#include "tests/support/test_authority.h"

namespace sembrixtest {

using Boxes = std::vector<std::pair<std::string, std::string>>;

constexpr char kPat[] = "Pat Leader", kPatEmail[] = "pat@example.org", kPatPhone[] = "555-0101";
constexpr char kLee[] = "Lee Scouter", kLeeEmail[] = "lee@example.org", kLeePhone[] = "555-0202";

// Answers every question No (Yes where its caption is named) and every
// message OK, keeping the captions asked.
inline void AnswerNoExcept(std::vector<std::string>& asked, const char* yesCaption = "") {
  SetMessageBoxHandler([&asked, yesCaption](const char*, const char* caption, UINT type) {
    asked.emplace_back(caption ? caption : "");
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons == MB_OK) return IDOK;
    if (caption && std::strcmp(caption, yesCaption) == 0) return buttons == MB_OKCANCEL ? IDOK : IDYES;
    return buttons == MB_OKCANCEL ? IDCANCEL : IDNO;
  });
}

// What a replacement cut short leaves aside on the server (a ".new" copy
// alone is a store that did not count, replaced by the next one).
inline std::vector<std::string> LeftAside(const ftptest::CFtpPeer& server) {
  std::vector<std::string> left;
  for (const std::string& name : server.Files())
    for (const char* mark : {".old", ".lock", "replacing.zel", "restoring.zel"})
      if (name.find(mark) != std::string::npos) {
        left.push_back(name);
        break;
      }
  return left;
}

class SembrixTest : public backuptest::BackupTest {
protected:
  void SetUp() override {
    BackupTest::SetUp();
    if (!ftptest::CFtpPeer::Available()) GTEST_SKIP() << ftptest::CFtpPeer::Hint();
    ASSERT_FALSE(TestAuthority().ca.IsEmpty());
    SetSembrixCertificateFile(TestAuthority().ca);
    SetSembrixGuardSilence(ftptest::kGuardSilence);
    unlink(JoinPath(TestHome(), "builtin_settings.txt"));
    ASSERT_TRUE(peer.Start(options));
    Preferences.SetEncryptionPassword("Hike 2007");
    DBAccess.SetPassword(0, "Chief");
    ASSERT_TRUE(DBAccess.Write());
    Preferences.SetDataAccessPassword("Chief");
    Preferences.SembrixActive = 1;
    CopyText(Preferences.SembrixServer, "localhost");
    CopyText(Preferences.SembrixUser, options.user.c_str());
    CopyText(Preferences.SembrixPassword, Stored(options.password.c_str()));
    Preferences.SembrixPort = peer.Port();
    Preferences.SembrixPassive = 1;
    CopyText(Preferences.SembrixPath, "/");
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    CopyText(Preferences.SembrixContactPhone, kPatPhone);
    SembrixDownloaded = false;
    ClearMessageBoxes();
  }
  // The boxes stay for the check after the test: one nobody expected fails it.
  void TearDown() override {
    ClearTestClock();
    SembrixDownloaded = false;
    SetSembrixCertificateFile("");
    SetSembrixGuardSilence(0);
  }

  static CString Stored(const char* password) {
    char text[101] = {};
    std::strncpy(text, password, 20);
    EncodeName(text, EncodeString, 1, 0);
    return text;
  }
  // The local data as backup files in the unit's folder on the server.
  void PutSharedCopy() {
    ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr));
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak"})
      if (FileExists(JoinPath(target, name))) {
        ASSERT_TRUE(CopyFileTo(JoinPath(target, name), JoinPath(peer.Root(), name)));
      }
  }
  // A client logged on to the server with the test's account.
  bool LogOnTo(CSembrix& sembrix, const ftptest::CFtpPeer& server) const {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), server.Port(), 1, "",
                         false);
  }
  // Another leader's lock, taken through a client of his own.
  bool LockAs(const char* name, const char* email, const char* phone) {
    CSembrix other(nullptr, "Other leader");
    if (!LogOnTo(other, peer)) return false;
    const bool locked = other.LockFiles(name, email, phone);
    other.Logoff(false);
    return locked;
  }
  // Work on the unit's folder through a client of another installation.
  bool AsOtherClient(const std::function<bool(CSembrix&)>& work) {
    CSembrix other(nullptr, "Other installation");
    if (!LogOnTo(other, peer)) return false;
    const bool done = work(other);
    other.Logoff(false);
    return done;
  }
  // The server, ended by a fault, back without faults; this installation is
  // now another home's (Lee's), active, which has downloaded nothing.
  void BackAsAnotherHome(ftptest::CFtpPeer& server) {
    options.fatal.clear();
    ASSERT_TRUE(server.Restart(options));
    Preferences.SembrixPort = server.Port();
    CopyText(Preferences.SembrixContactName, kLee);
    CopyText(Preferences.SembrixContactEmail, kLeeEmail);
    Preferences.SembrixActive = 1;
    SembrixDownloaded = false;
    Preferences.SembrixNotUploaded = 0;
  }
  // The lock record on the server: its flag and holder.
  SEMBRIX_STATUS ServerStatus() const {
    SEMBRIX_STATUS status{};
    const std::string bytes = ReadBytes(JoinPath(peer.Root(), "status.zel"));
    if (bytes.size() == sizeof status) std::memcpy(&status, bytes.data(), sizeof status);
    return status;
  }
  // The lock on the server, taken on this computer (which keeps its take as
  // its own), and work on this computer not uploaded yet.
  void LockWithWorkNotUploaded(const ftptest::CFtpPeer& server) {
    {
      CSembrix pat(nullptr, "This leader");
      ASSERT_TRUE(LogOnTo(pat, server));
      ASSERT_TRUE(TakeSembrixLock(pat));
      pat.Logoff(false);
    }
    SembrixDownloaded = true;
    Preferences.SembrixNotUploaded = 1;
  }
  // Pat's lock, then his exit uploading the data on this computer, every
  // question answered No.
  void LockAndExitUploading(const ftptest::CFtpPeer& server) {
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    CopyText(Preferences.SembrixContactPhone, kPatPhone);
    LockWithWorkNotUploaded(server);
    std::vector<std::string> asked;
    AnswerNoExcept(asked);
    EXPECT_TRUE(EndSembrixSession());
    SetMessageBoxHandler(nullptr);
  }
  // An exit that leaves the upload for later and keeps the lock.
  static void ExitKeepingTheLock() {
    Preferences.SembrixExitMode = 1;
    ExpectDialog(CSembrixUploadPrompt::IDD, [](CHeadlessUser& prompt) {
      prompt.Click(CSembrixUploadPrompt::IDC_KEEP_LOCKED);
      prompt.Click(IDOK);
    });
    QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(EndSembrixSession());
  }
  std::string ServerFile(const char* name) const { return ReadBytes(JoinPath(peer.Root(), name)); }
  std::string Local(const char* name) const { return ReadBytes(JoinPath(data, name)); }

  ftptest::CFtpPeer peer;
  ftptest::PeerOptions options;
};

}  // namespace sembrixtest
