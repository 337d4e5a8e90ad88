// The online session against the FTP peer: the start downloads the shared
// copy over the local data and takes the lock, the exit uploads and releases
// it, a lock another leader holds leaves read-only work.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "library/services/sembrix_dialogs.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "program/communication/sembrix_session.h"
#include "tests/program/communication/sembrix/sembrix_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace sembrixtest;

// Runs whole sessions, StartSembrixSession and EndSembrixSession, against a scripted FTP peer and
// compares the local data folder with what the server holds. Two values carry a session from start
// to exit: SembrixDownloaded, which tells whether the work may go up again, and
// Preferences.SembrixNotUploaded, which stays 1 while changes are still owed to the server. The
// lock itself lives in status.zel on the server. Answers to message boxes are queued before the
// call that asks, in the order of the questions, so a question added or moved in the session code
// shifts every answer after it.
const char kBypass[] = "Bypass Sembrix Startup?";

class SembrixSession : public SembrixTest {};

TEST_F(SembrixSession, TheStartDownloadsRestoresAndTakesTheLock) {
  const std::string shared = Local("ScoutData.qv4");
  PutSharedCopy();
  // Changed after the upload, so finding the old text again later shows that the start restored
  // the shared copy over it.
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed since the upload"));
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(Local("ScoutData.qv4"), shared);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  const SEMBRIX_STATUS status = ServerStatus();
  EXPECT_EQ(status.Locked, 1);
  EXPECT_STREQ(status.Name, kPat);
  // Set as soon as the lock is taken, not at the exit: a session that ends without uploading
  // leaves it at 1, and the next start then asks before it overwrites anything.
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
  EXPECT_FALSE(FolderExists(CSembrix::TempFolder())) << "the work folder goes with the log-off";

  // A start given up afterwards gives the lock back.
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerStatus().Locked, 0);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
}

TEST_F(SembrixSession, TheExitUploadsAndReleasesTheLock) {
  // Added before PutSharedCopy so that the shared copy holds the archive too; otherwise its
  // removal at the exit would prove nothing.
  AddArchive(2);
  PutSharedCopy();
  ASSERT_TRUE(StartSembrixSession(false));
  ASSERT_TRUE(SembrixDownloaded);
  ASSERT_TRUE(FolderExists(JoinPath(data, "Archive 2")));
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
  std::filesystem::remove_all(JoinPath(data, "Archive 2").GetString());
  ASSERT_TRUE(EndSembrixSession());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(ServerStatus().Locked, 0);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "status.zel"}))
      << "the archive file of the deleted archive goes; no photos here, no .new or .old left";

  // The next start brings this week's changes back over anything else, and
  // the deleted archive stays deleted.
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "lost work"));
  // The exit set SembrixNotUploaded back to 0, so this start downloads over "lost work" without a
  // question.
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
  EXPECT_FALSE(FolderExists(JoinPath(data, "Archive 2")));
}

TEST_F(SembrixSession, ALockHeldByAnotherLeaderLeavesReadOnlyWork) {
  PutSharedCopy();
  const std::string shared = Local("ScoutData.qv4");
  ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
  // Kept byte for byte, so the last check can show that neither the read-only session nor the
  // unlock rewrote the lock record.
  const std::string record = ServerFile("status.zel");
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "local"));

  QueueMessageBoxAnswer(IDOK);   // who holds it
  QueueMessageBoxAnswer(IDNO);   // no read-only work: the start stops
  EXPECT_FALSE(StartSembrixSession(false));
  EXPECT_EQ(Local("ScoutData.qv4"), "local") << "nothing restored";
  EXPECT_FALSE(FolderExists(CSembrix::TempFolder())) << "logged off all the same";

  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(StartSembrixSession(false));
  // False although the shared copy is restored below: the flag does not say that files came down,
  // but that this session may upload.
  EXPECT_FALSE(SembrixDownloaded);
  EXPECT_FALSE(DBAccess.HasAccess(ACCESS_ALL, false)) << "no rights while read-only";
  EXPECT_EQ(Local("ScoutData.qv4"), shared) << "the shared copy, to read";
  EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
  const auto boxes = MessageBoxPairs();
  // Two boxes from the start that was refused, then the same two from the one that went on.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NE(boxes[0].first.find("Locked By:  Lee Scouter"), std::string::npos);
  EXPECT_EQ(boxes[1], (std::pair<std::string, std::string>{
                          "The Sembrix database is currently locked. Would you like to open the database in "
                          "read-only mode?",
                          "Sembrix Database Locked"}));

  // Counted here because setting up the shared copy and the lock has already stored files; only
  // the difference matters.
  const int stores = peer.Count("STOR");
  ASSERT_TRUE(EndSembrixSession());
  EXPECT_EQ(peer.Count("STOR"), stores) << "read-only work uploads nothing";
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerFile("status.zel"), record) << "Lee keeps his lock";
}

// The server cannot be reached: the retry and the guide are refused, and
// the bypass question decides.
TEST_F(SembrixSession, AFailedLogonAsksWhetherToWorkOnTheLocalData) {
  // No FTP server is expected on this port, so the logon fails before the lock or any file is
  // reached.
  Preferences.SembrixPort = 1;
  struct {
    int answer;
    bool started;
  } const cases[] = {{IDYES, true}, {IDNO, false}};
  for (const auto& c : cases) {
    // Empties the record so that the indexes 0 to 2 below count this round's boxes alone.
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDNO);  // try again?
    QueueMessageBoxAnswer(IDNO);  // the guide?
    QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(StartSembrixSession(false), c.started);
    if (c.started) {
      EXPECT_FALSE(SembrixDownloaded) << "read-only on the local data";
    }
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].second, "Internet Connection");
    EXPECT_EQ(boxes[2].second, kBypass);
    // In a Yes/No box the second button is No, so pressing Enter by habit does not bypass the
    // service.
    EXPECT_EQ(RecordedMessageBoxes()[2].type & MB_DEFBUTTON2, static_cast<UINT>(MB_DEFBUTTON2)) << "No by default";
  }
}

TEST_F(SembrixSession, AStartThatDidNotUploadLastTimeAsksBeforeDownloading) {
  PutSharedCopy();
  Preferences.SembrixNotUploaded = 1;
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "not uploaded"));
  // Keep the local files; then No to the first and No to overwriting does the same.
  for (const std::vector<int>& answers : {std::vector<int>{IDYES}, std::vector<int>{IDNO, IDNO}}) {
    for (int answer : answers) QueueMessageBoxAnswer(answer);
    ASSERT_TRUE(StartSembrixSession(true)) << "Shift held: no bypass question";
    // True without a single RETR: the kept local files count as the session's data and may be
    // uploaded at the exit.
    EXPECT_TRUE(SembrixDownloaded);
    EXPECT_EQ(Local("ScoutData.qv4"), "not uploaded");
    EXPECT_EQ(peer.Count("RETR"), 0);
  }
  // A start given up on the kept files leaves the lock and the question:
  // the changes there are still not on the service.
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  // Unlike after a fresh download, the unlock does nothing here.
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);

  // No to keeping the local files, then Yes to overwriting them: the one path here that downloads.
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_NE(Local("ScoutData.qv4"), "not uploaded");
  EXPECT_EQ(ServerStatus().Locked, 1);
}

// PutSharedCopy is not called, so the server has no database to find.
TEST_F(SembrixSession, NoSharedCopyAtStartMayGoOnWithTheLocalData) {
  QueueMessageBoxAnswer(IDNO);   // search again?
  QueueMessageBoxAnswer(IDYES);  // continue the start
  QueueMessageBoxAnswer(IDOK);
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_FALSE(SembrixDownloaded);
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Database Not Found", "Sembrix Database", "Info"}));
}

TEST_F(SembrixSession, LeavingTheDatabaseLockedAtExitUploadsNothing) {
  // The state a successful start would leave is set by hand here, so that the counts below cover
  // the exit and this lock alone.
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  SembrixDownloaded = true;
  Preferences.SembrixExitMode = 1;
  Preferences.SembrixNotUploaded = 1;
  ExpectDialog(CSembrixUploadPrompt::IDD, [](CHeadlessUser& prompt) { prompt.Click(IDCANCEL); });
  EXPECT_FALSE(EndSembrixSession()) << "Cancel keeps the program open";
  ExpectDialog(CSembrixUploadPrompt::IDD, [](CHeadlessUser& prompt) {
    prompt.Click(CSembrixUploadPrompt::IDC_KEEP_LOCKED);
    prompt.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(EndSembrixSession());
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Your web database will remain locked until the next time you exit Quorvane and "
                                       "upload your database.",
                                       "Info"}}));
  // LockAs made that one store; both exits, the cancelled and the locked one, added none.
  EXPECT_EQ(peer.Count("STOR"), 1) << "only the lock itself";
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
}

// Photos go up and come down only when the leader says so.
TEST_F(SembrixSession, PhotosTravelOnlyWhenWanted) {
  AddPicture("Photo", "Scout001.jpg");
  PutSharedCopy();
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  SembrixDownloaded = true;
  // The preference only brings up the question; the answer decides whether the photos travel.
  Preferences.SembrixUploadPhotos = 1;
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(EndSembrixSession());
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Upload Photos");
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "QV4DataPhoto.bak", "status.zel"}));

  // With the local photos gone, a picture found later can only have come from the server.
  std::filesystem::remove_all(JoinPath(data, "Photo").GetString());
  Preferences.SembrixDownloadPhotos = 1;
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDNO);
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Download Photos");
  EXPECT_FALSE(FileExists(JoinPath(data, "Photo/Scout001.jpg")));
  ASSERT_TRUE(EndSembrixSession());  // nothing to ask: no photos here

  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(StartSembrixSession(false));
  // The photo backup of the first exit outlived the later upload without photos, so it can still
  // be restored.
  EXPECT_EQ(ReadBytes(JoinPath(data, "Photo/Scout001.jpg")), "picture Scout001.jpg");
}

// One settings file and the values expected from it, in the order of the file's lines: server,
// user, password, port, path, passive.
struct TakeOverCase {
  const char* file;
  const char* server;
  const char* user;
  const char* password;
  int port;
  const char* path;
  int passive;
};

TEST_F(SembrixSession, TheConvertersSettingsFileIsTakenOverOnceAndDeleted) {
  const std::string longServer(60, 's'), cutServer(47, 's');
  // Held in a named string because the cases keep bare pointers; the text must outlive the loop.
  const std::string file2 = longServer + "\r\nleader\r\nsecret\r\n2121\r\n/units/42\r\n0\r\n";
  const TakeOverCase cases[] = {
      {"ftp.example.org\r\n  troop42\r\nTrail-Mix\r\n21\r\n/troop 42\r\n1\r\n", "ftp.example.org", "troop42",
       "Trail-Mix", 21, "/troop 42", 1},
      // A line longer than its field is cut; the lines after it keep their places.
      {file2.c_str(), cutServer.c_str(), "leader", "secret", 2121, "/units/42", 0},
  };
  for (const TakeOverCase& c : cases) {
    Preferences.SembrixActive = 0;
    ASSERT_TRUE(WriteBytes(JoinPath(program, kSembrixSettingsFile), c.file));
    ASSERT_TRUE(StartSembrixSession(false));
    EXPECT_FALSE(FileExists(JoinPath(program, kSembrixSettingsFile)));
    EXPECT_EQ(Preferences.SembrixActive, 0) << "the file does not activate the service";
    // Read into a fresh object, so the checks see what was written to disk and not the values in
    // memory.
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(FieldText(stored.SembrixServer), CString(c.server));
    // The blanks before "troop42" are dropped, while the one inside "/troop 42" stays.
    EXPECT_EQ(FieldText(stored.SembrixUser), CString(c.user));
    EXPECT_EQ(FieldText(stored.SembrixPassword), Stored(c.password));
    EXPECT_EQ(stored.SembrixPort, c.port);
    EXPECT_EQ(FieldText(stored.SembrixPath), CString(c.path));
    EXPECT_EQ(stored.SembrixPassive, c.passive);
  }
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

}  // namespace
