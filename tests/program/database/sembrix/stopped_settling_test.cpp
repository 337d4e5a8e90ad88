// A start whose settling of an upload cut short the server refuses reads
// nothing of the online copy and keeps the work not uploaded; the next start
// finishes the settling. A lock take killed under its guard holds nobody out
// of update mode past the wait.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "program/database/backup_set.h"
#include "program/database/sembrix_session.h"
#include "tests/program/database/sembrix/sembrix_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace sembrixtest;

class SembrixStoppedSettling : public SembrixTest {
protected:
  static bool ListStands(const ftptest::CFtpPeer& server) {
    const std::vector<std::string> files = server.Files();
    return std::find(files.begin(), files.end(), "replacing.zel") != files.end();
  }
  // The lock record on the server: locked, and by whom.
  static std::string Holder(const ftptest::CFtpPeer& server) {
    const std::string record = ReadBytes(JoinPath(server.Root(), "status.zel"));
    if (record.size() != sizeof(SEMBRIX_STATUS)) return "no record";
    return record[0] ? std::string(record.c_str() + 1) : "nobody";
  }
  void PutSharedCopyOn(const ftptest::CFtpPeer& server) {
    ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr));
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak"})
      if (FileExists(JoinPath(target, name))) {
        ASSERT_TRUE(CopyFileTo(JoinPath(target, name), JoinPath(server.Root(), name)));
      }
  }
};

struct RefusedStep {
  const char* name;
  std::vector<std::string> refused;  // the commands of the settling the server refuses
  std::string told;
  int retrieved;  // the list read, or not even that
};

std::string Unsettled(const char* rename) {
  return "An earlier upload to the FTP site was cut short, and Quorvane could not complete or undo it now.\n\nThe "
         "FTP site refused to rename " +
         std::string(rename) +
         ".\n\nSo that earlier and newer files are not read together, nothing of the online copy was read. The "
         "upload is completed or undone the next time Quorvane logs on to the FTP site.";
}

// Pat's exit puts its data and archives in place; the server ends at the
// first rename (the lock taken beforehand is RNTO 1). It comes back refusing
// a step of the settling: a rename, or the listing that looks for what an
// upload cut short left. Pat's start downloads over his files on request:
// told why, nothing is read and he works read-only on his files, which hold
// his newer work, the online copy as the refusal left it. His next start
// keeps his files, the settling finishes with his whole upload, and he works
// on in update mode: nothing of his is lost.
TEST_F(SembrixStoppedSettling, ARefusedStepOfTheSettlingReadsNothingAndTheNextStartFinishesIt) {
  const RefusedStep cases[] = {
      {"the earlier data aside", {"RNTO:1"}, Unsettled("QV4Data.bak to QV4Data.bak.old"), 1},
      {"the earlier archives aside", {"RNTO:3"}, Unsettled("QV4Archive.bak to QV4Archive.bak.old"), 1},
      {"the first listing",
       {"NLST:1", "NLST:2"},
       "Quorvane could not see which files are in the web data folder on the FTP site, so it cannot tell whether an "
       "earlier upload there was cut short.\n\nThe FTP site refused to list the files in the web data folder.\n\nSo "
       "that earlier and newer files are not read together, nothing of the online copy was read. Quorvane looks "
       "again the next time it logs on to the FTP site.",
       0},
  };
  AddArchive(2);
  const std::string before = Local("ScoutData.qv4");
  for (const RefusedStep& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), before));
    ftptest::CFtpPeer server;
    options.fatal = {"RNTO:2"};
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    PutSharedCopyOn(server);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
    LockAndExitUploading(server);
    // The guard the ended server left is taken over after a wait, tested on
    // its own: gone here, so that the starts below do not wait.
    std::error_code ignored;
    std::filesystem::remove_all(JoinPath(server.Root(), "status.zel.lock").str(), ignored);
    ASSERT_TRUE(ListStands(server)) << "cut at its first rename";
    const std::string upload = ReadBytes(JoinPath(server.Root(), "QV4Data.bak.new"));

    options.fatal.clear();
    options.refused = c.refused;
    ASSERT_TRUE(server.Restart(options));
    options.refused.clear();
    Preferences.SembrixPort = server.Port();
    ClearMessageBoxes();
    const int retrieved = server.Count("RETR");
    for (int answer : {IDNO, IDYES, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
    EXPECT_TRUE(StartSembrixSession(false));
    EXPECT_FALSE(SembrixDownloaded) << "read-only";
    EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
    EXPECT_EQ(Preferences.SembrixNotUploaded, 1) << "his work still waits for upload";
    const Boxes boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].second, "Overwrite Existing Files");
    EXPECT_EQ(boxes[2], (Boxes::value_type{c.told, "Info"}));
    EXPECT_EQ(boxes[3].second, "Bypass Sembrix Startup?");
    EXPECT_TRUE(ListStands(server)) << "left for the next log-on";
    EXPECT_EQ(server.Count("RETR") - retrieved, c.retrieved) << "nothing of the copy read";

    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);  // continue using the files on this computer?
    EXPECT_TRUE(StartSembrixSession(false));
    EXPECT_TRUE(SembrixDownloaded) << "update mode on his files";
    EXPECT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(LeftAside(server), std::vector<std::string>{});
    EXPECT_TRUE(ReadBytes(JoinPath(server.Root(), "QV4Data.bak")) == upload) << "his upload in place, whole";
    EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
    EXPECT_EQ(Holder(server), kPat);
    SembrixDownloaded = false;
  }
}

// Lee's start is killed while the server holds the store of his lock
// record: his guard stays, its mark in it. Pat's start, later than the wait,
// downloads and takes the lock over the guard, in update mode; Lee's next
// start then works read-only.
TEST_F(SembrixStoppedSettling, ALockTakeKilledInItsStoreLeavesTheNextStartInUpdateMode) {
  ftptest::CFtpPeer holding;
  options.stalled = {"STOR:1"};
  ASSERT_TRUE(holding.Start(options));
  options.stalled.clear();
  Preferences.SembrixPort = holding.Port();
  PutSharedCopyOn(holding);
  ASSERT_TRUE(ftptest::KillWhenReceived(holding, "STOR", [&] {
    CSembrix killed(nullptr, "Leader Lee");
    if (LogOnTo(killed, holding)) killed.LockFiles(kLee, kLeeEmail, kLeePhone);
  }));
  ASSERT_EQ(holding.Files("status.zel.lock").size(), 1u) << "the killed take's guard and mark";

  // Its lock take waits while the mark stands still, then takes the guard over.
  EXPECT_TRUE(StartSembrixSession(false));
  EXPECT_TRUE(SembrixDownloaded) << "update mode";
  EXPECT_EQ(MessageBoxPairs(), Boxes{});
  EXPECT_EQ(Holder(holding), kPat);
  EXPECT_EQ(LeftAside(holding), std::vector<std::string>{});

  CopyText(Preferences.SembrixContactName, kLee);
  CopyText(Preferences.SembrixContactEmail, kLeeEmail);
  Preferences.SembrixNotUploaded = 0;
  QueueMessageBoxAnswer(IDOK);   // in use by another person
  QueueMessageBoxAnswer(IDYES);  // read-only
  EXPECT_TRUE(StartSembrixSession(false));
  EXPECT_FALSE(SembrixDownloaded) << "never two leaders in update mode";
  EXPECT_EQ(Holder(holding), kPat);
}

// Pat's exit puts his upload in place on a server that carries out each
// RNTO late; his computer sleeps in the rename of his new data, and the
// server forgets its connection meanwhile. Another home's log-on, past the
// wait, completes his upload, and a newer upload of the data follows. Pat's
// computer goes on: it renames nothing more and tells him once, in the box
// about what was not uploaded, why; his lock and his work not uploaded stay
// for his next start.
TEST_F(SembrixStoppedSettling, AnExitWhoseUploadAnotherHomeTookOverSaysSoInOneBox) {
  ftptest::CFtpPeer server;
  options.slowed = {"RNTO:0.5"};
  options.forgetIdle = 2;
  ASSERT_TRUE(server.Start(options));
  Preferences.SembrixPort = server.Port();
  PutSharedCopyOn(server);
  LockWithWorkNotUploaded(server);
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
  // Its holder is stopped: a second of stillness tells.
  SetSembrixGuardSilence(1);
  const CString told = JoinPath(MakeTempFolder("exit_told"), "told.txt");
  const pid_t exiting = fork();
  ASSERT_GE(exiting, 0);
  if (exiting == 0) {
    const bool closes = EndSembrixSession();
    std::string lines;
    for (const std::string& line : MessageBoxLines()) lines += line + "\n";
    lines += "not uploaded since its download: " + std::to_string(Preferences.SembrixNotUploaded) + "\n";
    _exit(WriteBytes(told, lines) && closes ? 0 : 1);
  }
  const auto received = [&server](const char* command) {
    const std::vector<std::string> commands = server.Commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  };
  for (int wait = 0; !received("RNTO QV4Data.bak") && wait < 10000; ++wait) usleep(1000);
  const auto stopped = std::chrono::steady_clock::now();
  const bool stop = kill(exiting, SIGSTOP) == 0;
  EXPECT_TRUE(stop);
  // The other home has a program folder of its own.
  const CString home = FileDir[0];
  std::strcpy(FileDir[0], MakeTempFolder("other_home"));
  {
    CSembrix other(nullptr, "Other home");
    EXPECT_TRUE(LogOnTo(other, server));
    other.Logoff(false);
  }
  std::strcpy(FileDir[0], home);
  EXPECT_EQ(LeftAside(server), std::vector<std::string>{}) << "his upload completed";
  EXPECT_TRUE(WriteBytes(JoinPath(server.Root(), "QV4Data.bak"), "a newer upload"));
  const size_t before = server.Commands().size();
  while (std::chrono::steady_clock::now() - stopped < std::chrono::milliseconds(2500)) usleep(10000);
  int status = 0;
  ASSERT_EQ(kill(exiting, SIGCONT), 0);
  ASSERT_EQ(waitpid(exiting, &status, 0), exiting);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadBytes(told),
            "Quorvane Sembrix: This computer did not answer for a while (it may have been asleep) while Quorvane was "
            "putting your upload in place, and another leader's Quorvane took the work over meanwhile; your upload "
            "is not the copy on the FTP site now.\n\nData entries you have made have been saved to your local hard "
            "drive but have not been uploaded to the FTP site.\n\nThe next time you start the program, it will ask "
            "you if you want to load these local files or overwrite them with the files from the FTP site.\n\nIn "
            "the meantime, your web database will remain locked.\nnot uploaded since its download: 1\n");
  const std::vector<std::string> commands = server.Commands();
  for (size_t i = before; i < commands.size(); ++i)
    for (const char* verb : {"RNFR", "RNTO", "DELE", "STOR"})
      EXPECT_NE(commands[i].rfind(verb, 0), 0u) << commands[i] << ": changed after its guard was taken over";
  EXPECT_EQ(ReadBytes(JoinPath(server.Root(), "QV4Data.bak")), "a newer upload");
  EXPECT_EQ(Holder(server), kPat) << "his lock stays";
}

}  // namespace
