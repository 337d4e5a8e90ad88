// The online session against the FTP peer: the start downloads the shared
// copy over the local data and takes the lock, the exit uploads and releases
// it, a lock another leader holds leaves read-only work.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "program/database/backup_set.h"
#include "program/database/sembrix_session.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/database/sembrix/sembrix_fixture.h"
#include "tests/support/next_start.h"
#include "tests/support/test_support.h"

namespace {

using namespace sembrixtest;

const char kBypass[] = "Bypass Sembrix Startup?";

class SembrixSession : public SembrixTest {};

TEST_F(SembrixSession, TheStartDownloadsRestoresAndTakesTheLock) {
  const std::string shared = Local("ScoutData.qv4");
  PutSharedCopy();
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "changed since the upload"));
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_TRUE(SembrixDownloaded);
  EXPECT_EQ(Local("ScoutData.qv4"), shared);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  const SEMBRIX_STATUS status = ServerStatus();
  EXPECT_EQ(status.Locked, 1);
  EXPECT_STREQ(status.Name, kPat);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
  EXPECT_FALSE(FolderExists(CSembrix::TempFolder())) << "the work folder goes with the log-off";

  // A start given up afterwards gives the lock back.
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerStatus().Locked, 0);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
}

TEST_F(SembrixSession, TheExitUploadsAndReleasesTheLock) {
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
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
  EXPECT_FALSE(FolderExists(JoinPath(data, "Archive 2")));
}

// An upload killed while its data file was switched into the work folder
// leaves that switch there, beside the archive file it wrote before: the
// next download settles the folder and drops the earlier run's files before
// it downloads, so the set restored is the shared copy alone, never the
// killed upload's data file nor its archives.
TEST_F(SembrixSession, AnUploadKilledInTheWorkFolderLeavesNothingForTheNextDownload) {
  PutSharedCopy();
  const std::string shared = Local("ScoutData.qv4");
  const CString work = CSembrix::TempFolder();
  ASSERT_TRUE(MakeDirectory(work));
  AddArchive(3);
  ASSERT_TRUE(BackupActiveData(work, nullptr) && BackupArchives(work, nullptr));
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "the killed upload's"));
  const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(BackupActiveData(work, nullptr)); });
  // Killed once the old data file is set aside and before the new one is in.
  const auto aside = std::find(steps.begin(), steps.end(), "keep old file");
  ASSERT_NE(aside, steps.end());
  ASSERT_TRUE(sabotage::KilledAt(static_cast<int>(aside - steps.begin()) + 2, 0,
                                 [&] { BackupActiveData(work, nullptr); }));
  ASSERT_FALSE(FileExists(JoinPath(work, "QV4Data.bak")));
  ASSERT_TRUE(FileExists(JoinPath(work, "QV4Archive.bak")));
  std::filesystem::remove_all(JoinPath(data, "Archive 3").GetString());
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "lost work"));

  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(Local("ScoutData.qv4"), shared);
  EXPECT_FALSE(FolderExists(JoinPath(data, "Archive 3")));
  EXPECT_FALSE(FolderExists(work));
  EXPECT_EQ(NextStartDamage(), CString());
}

// An earlier run's archive file in the work folder spelled in another case
// (the restore finds a name in any case) goes before a download as the exact
// name does: a shared copy without archives brings none back.
TEST_F(SembrixSession, AnEarlierRunsFileSpelledInAnotherCaseIsNotRestored) {
  PutSharedCopy();
  const CString work = CSembrix::TempFolder();
  ASSERT_TRUE(MakeDirectory(work));
  AddArchive(3);
  ASSERT_TRUE(BackupArchives(work, nullptr));
  ASSERT_EQ(std::rename(JoinPath(work, "QV4Archive.bak"), JoinPath(work, "QV4ARCHIVE.BAK")), 0);
  std::filesystem::remove_all(JoinPath(data, "Archive 3").GetString());

  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_FALSE(FolderExists(JoinPath(data, "Archive 3")));
  EXPECT_EQ(NextStartDamage(), CString());
}

TEST_F(SembrixSession, ALockHeldByAnotherLeaderLeavesReadOnlyWork) {
  PutSharedCopy();
  const std::string shared = Local("ScoutData.qv4");
  ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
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
  EXPECT_FALSE(SembrixDownloaded);
  EXPECT_FALSE(DBAccess.HasAccess(ACCESS_ALL, false)) << "no rights while read-only";
  EXPECT_EQ(Local("ScoutData.qv4"), shared) << "the shared copy, to read";
  EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NE(boxes[0].first.find("Locked By:  Lee Scouter"), std::string::npos);
  EXPECT_EQ(boxes[1], (std::pair<std::string, std::string>{
                          "The Sembrix database is currently locked. Would you like to open the database in "
                          "read-only mode?",
                          "Sembrix Database Locked"}));

  const int stores = peer.Count("STOR");
  ASSERT_TRUE(EndSembrixSession());
  EXPECT_EQ(peer.Count("STOR"), stores) << "read-only work uploads nothing";
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerFile("status.zel"), record) << "Lee keeps his lock";
}

// The server cannot be reached: the retry and the guide are refused, and
// the bypass question decides.
TEST_F(SembrixSession, AFailedLogonAsksWhetherToWorkOnTheLocalData) {
  Preferences.SembrixPort = 1;
  struct {
    int answer;
    bool started;
  } const cases[] = {{IDYES, true}, {IDNO, false}};
  for (const auto& c : cases) {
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
    EXPECT_EQ(RecordedMessageBoxes()[2].type & MB_DEFBUTTON2, static_cast<UINT>(MB_DEFBUTTON2)) << "No by default";
  }
}

// Away from the Internet, the files not uploaded stay in update mode only
// under the lock the last exit kept; with the lock given back (a
// deactivation, another leader's lock) the start asks as any failed log-on.
TEST_F(SembrixSession, KeptFilesWithoutTheSiteStayInUpdateModeOnlyUnderAKeptLock) {
  Preferences.SembrixPort = 1;
  const struct {
    int notUploaded;
    std::vector<std::string> captions;
    bool update;
  } cases[] = {
      {1, {"Quorvane Sembrix", "Internet Connection", "Sembrix Troubleshooting", "Quorvane Sembrix"}, true},
      {2, {"Quorvane Sembrix", "Internet Connection", "Sembrix Troubleshooting", kBypass}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notUploaded);
    Preferences.SembrixNotUploaded = c.notUploaded;
    ClearMessageBoxes();
    for (int answer : {IDYES, IDNO, IDNO, c.update ? IDOK : IDYES}) QueueMessageBoxAnswer(answer);
    ASSERT_TRUE(StartSembrixSession(false));
    EXPECT_EQ(SembrixDownloaded, c.update);
    std::vector<std::string> captions;
    for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
    EXPECT_EQ(captions, c.captions);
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
    EXPECT_TRUE(SembrixDownloaded);
    EXPECT_EQ(Local("ScoutData.qv4"), "not uploaded");
    const std::vector<std::string> commands = peer.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "RETR QV4Data.bak"), 0);
    EXPECT_EQ(ServerStatus().Locked, 1) << "the kept files take the lock";
  }
  // A start given up on the kept files leaves the lock and the question:
  // the changes there are still not on the service.
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  UnlockSembrixDatabase();
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);

  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_NE(Local("ScoutData.qv4"), "not uploaded");
  EXPECT_EQ(ServerStatus().Locked, 1);
}

// The identities of the set and of its places live in its files, so the
// shared copy brings another leader's as he uploaded them: the handheld's
// rows merge by them whoever worked on the set last.
TEST_F(SembrixSession, AStartsDownloadBringsTheIdentitiesOfTheSetAsUploaded) {
  const auto identities = [&] {
    return std::make_pair(Local("ScoutIndex.qv4").substr(25012, 8), Local("UnitInfo.qv4").substr(1062, 16));
  };
  const auto lay = [&](const std::string& scouts, const std::string& set) {
    std::string index = Local("ScoutIndex.qv4"), unit = Local("UnitInfo.qv4");
    ASSERT_GE(index.size(), 25020u);
    ASSERT_GE(unit.size(), 1078u);
    index.replace(25012, 8, scouts);
    unit.replace(1062, 16, set);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutIndex.qv4"), index));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "UnitInfo.qv4"), unit));
  };
  lay("\x11\x22\x33\x44\x55\x66\x77\x08", "uploaded set 16b");
  const auto uploaded = identities();
  PutSharedCopy();
  lay("\x01\x02\x03\x04\x05\x06\x07\x08", "this computer's!");
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_EQ(identities(), uploaded);
  SembrixDownloaded = false;
}

struct KeepCase {
  const char* name;
  std::function<void()> meanwhile;  // after this computer's take and the release that kept the work
  std::vector<int> answers;         // after "continue using the current files?" Yes
  std::string asked;                // what comes after that question, empty for nothing
  bool update;                      // update mode on the files of this computer
  bool copyOpened = false;          // read-only on the online copy instead
};

// The files not uploaded, kept at the start, take the lock as a download
// does: who holds it or took it since is said first, and nobody works in
// update mode beside another leader's lock.
TEST_F(SembrixSession, KeepingTheFilesNotUploadedTakesTheLock) {
  const auto release = [this] {
    ASSERT_TRUE(AsOtherClient([](CSembrix& other) { return other.UnlockFiles(kPat, kPatEmail, kPatPhone); }));
    Preferences.SembrixNotUploaded = 2;
  };
  const KeepCase cases[] = {
      {"another leader holds it",
       [&] {
         release();
         ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
       },
       {IDYES},
       "Sembrix Database Locked: The Sembrix database is locked by another leader, so the files on this computer "
       "cannot be kept for upload now.\n\nLocked By:  Lee Scouter\n\nEmail:\tlee@example.org\nPhone:\t555-0202",
       false},
      {"another leader holds it, the online copy read-only",
       [&] {
         release();
         ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
       },
       {IDNO},
       "Sembrix Database Locked: The Sembrix database is locked by another leader",
       false,
       true},
      {"nobody holds it", release, {}, "", true},
      {"the administrator unlocked it", [&] {
         ASSERT_TRUE(AsOtherClient([](CSembrix& other) { return other.UnlockFiles("", "", ""); }));
       },
       {}, "", true},
      {"another leader took it and gave it back since",
       [&] {
         release();
         ASSERT_TRUE(LockAs(kLee, kLeeEmail, kLeePhone));
         ASSERT_TRUE(AsOtherClient([](CSembrix& other) { return other.UnlockFiles(kLee, kLeeEmail, kLeePhone); }));
       },
       {IDYES},
       "Quorvane Sembrix: Lee Scouter took the Sembrix database on 06/15/26 at 12:00p, after your last download",
       true},
      {"its own lock, its holder renamed since",
       [&] {
         ASSERT_TRUE(AsOtherClient([](CSembrix& other) {
           if (!other.ReadStatus("")) return false;
           other.SetHolder("Pat Leader-Smith", kPatEmail, kPatPhone);
           return other.WriteStatus();
         }));
         CopyText(Preferences.SembrixContactName, "Pat Leader-Smith");
       },
       {},
       "",
       true},
      {"its own lock, the leader renamed since without the record",
       [&] { CopyText(Preferences.SembrixContactName, "Pat Leader-Smith"); },
       {},
       "",
       true},
      {"an unreadable record, the online copy read-only",
       [&] { ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), "not a lock record")); },
       {IDNO},
       "Sembrix Database Locked: The lock record of the Sembrix database (status.zel) on the FTP site is damaged",
       false,
       true},
  };
  SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    CopyText(Preferences.SembrixContactName, kPat);
    unlink(JoinPath(peer.Root(), "status.zel"));
    PutSharedCopy();
    const std::string shared = Local("ScoutData.qv4");
    ASSERT_TRUE(StartSembrixSession(false));
    ASSERT_TRUE(SembrixDownloaded);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "not uploaded"));
    c.meanwhile();
    const std::string record = ServerFile("status.zel");
    const auto copyDownloads = [this] {
      const std::vector<std::string> commands = peer.Commands();
      return std::count(commands.begin(), commands.end(), "RETR QV4Data.bak");
    };
    const auto downloads = copyDownloads();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);  // continue using the current files
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);
    ASSERT_TRUE(StartSembrixSession(false));
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), c.asked.empty() ? 1u : 2u);
    EXPECT_EQ(boxes[0].second, "Quorvane Sembrix");
    if (!c.asked.empty()) {
      const std::string asked = boxes[1].second + ": " + boxes[1].first;
      EXPECT_EQ(asked.rfind(c.asked, 0), 0u) << asked;
    }
    EXPECT_EQ(SembrixDownloaded, c.update);
    EXPECT_EQ(Local("ScoutData.qv4"), c.copyOpened ? shared : "not uploaded");
    EXPECT_EQ(copyDownloads() > downloads, c.copyOpened);
    if (c.update) {
      EXPECT_EQ(ServerStatus().Locked, 1);
      EXPECT_STREQ(ServerStatus().Name, FieldText(Preferences.SembrixContactName).GetString());
      EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
    } else {
      EXPECT_EQ(ServerFile("status.zel"), record) << "the other leader's lock as it was";
      EXPECT_EQ(Preferences.SembrixNotUploaded, c.copyOpened ? 0 : 2) << "the work is still to be uploaded";
    }
    SembrixDownloaded = false;
  }
  ClearTestClock();
}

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

// The server kept half of a file of the online copy: each start tells which
// file in one box and goes on with the data on this computer, which its
// check opens; the online copy and its lock stay for the leader with the
// most current data, and the exit uploads nothing over them.
TEST_F(SembrixSession, ADamagedOnlineCopyIsToldByNameAndTheLocalDataOpen) {
  const char* const damagedFiles[] = {"QV4Data.bak", "QV4Archive.bak"};
  AddArchive(2);
  PutSharedCopy();
  // This computer has deleted the archive since: a restore of the copy
  // would bring it back.
  std::filesystem::remove_all(JoinPath(data, "Archive 2").GetString());
  const std::string local = Local("ScoutData.qv4");
  for (const char* damaged : damagedFiles) {
    SCOPED_TRACE(damaged);
    PutSharedCopy();
    const CString shared = JoinPath(peer.Root(), damaged);
    ASSERT_EQ(truncate(shared, static_cast<off_t>(ServerFile(damaged).size() / 2)), 0);
    const std::vector<std::string> files = peer.Files();
    std::map<std::string, std::string> before;
    for (const std::string& name : files) before[name] = ServerFile(name.c_str());
    const std::string told = "The file " + std::string(damaged) +
                             " of the online copy cannot be opened: it is damaged, or it was encrypted with an "
                             "encryption password other than the one set on this computer.\n\nQuorvane goes on "
                             "with the data on this computer. Nothing was changed in the online copy or its lock: "
                             "the leader with the most current data can replace it on the Quorvane Sembrix dialog, "
                             "first with 'Delete Sembrix Database', then with 'Initialize Database'.\n\nSince this "
                             "data was not downloaded from the web, it will not be uploaded when you exit the "
                             "program.";
    for (const char* start : {"this start", "the next start"}) {
      SCOPED_TRACE(start);
      ClearMessageBoxes();
      QueueMessageBoxAnswer(IDOK);
      ASSERT_TRUE(StartSembrixSession(false));
      EXPECT_FALSE(SembrixDownloaded) << "read-only on the local data";
      EXPECT_EQ(MessageBoxPairs(), (Boxes{{told, "Sembrix Database"}}));
      EXPECT_EQ(Local("ScoutData.qv4"), local);
      EXPECT_FALSE(FolderExists(JoinPath(data, "Archive 2"))) << "nothing of the copy restored";
      EXPECT_EQ(NextStartDamage(), CString());
      EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
      EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
      ASSERT_EQ(peer.Files(), files) << "no lock taken";
      for (const std::string& name : files) EXPECT_EQ(ServerFile(name.c_str()), before[name]) << name;
    }
    ASSERT_TRUE(EndSembrixSession());
    EXPECT_EQ(peer.Count("STOR"), 0);
  }
}

// A file that fails the restore's own check after it came down whole (the
// pictures are not encrypted): the restore says why, the start names the
// file and goes on with the local data.
TEST_F(SembrixSession, AnOnlineFileFailingTheDataCheckLeavesTheLocalData) {
  AddPicture("Photo", "Scout001.jpg");
  PutSharedCopy();
  ASSERT_TRUE(BackupActivePhotos(target, nullptr));
  const std::string photos = ReadBytes(JoinPath(target, "QV4DataPhoto.bak"));
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "QV4DataPhoto.bak"), photos.substr(0, photos.size() / 2)));
  ASSERT_TRUE(WriteBytes(JoinPath(data, "Photo/Scout001.jpg"), "this computer's picture"));
  Preferences.SembrixDownloadPhotos = 0;
  for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDOK);  // the restore's two, then the file named
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_FALSE(SembrixDownloaded);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].first, "This set of files has become damaged (truncated) and is unusable.");
  EXPECT_EQ(boxes[2].second, "Sembrix Database");
  EXPECT_EQ(boxes[2].first.rfind("The file QV4DataPhoto.bak of the online copy cannot be opened.\n\nQuorvane goes on "
                                 "with the data on this computer.",
                                 0),
            0u)
      << boxes[2].first;
  EXPECT_EQ(ReadBytes(JoinPath(data, "Photo/Scout001.jpg")), "this computer's picture");
  EXPECT_FALSE(FileExists(JoinPath(peer.Root(), "status.zel"))) << "no lock taken";
}

TEST_F(SembrixSession, LeavingTheDatabaseLockedAtExitUploadsNothing) {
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
  EXPECT_EQ(peer.Count("STOR"), 1) << "only the lock itself";
  EXPECT_EQ(ServerStatus().Locked, 1);
  EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
}

// The server ends at each rename of the lock record as the exit gives the
// lock back, after the set's two, and comes back. The leader hears that the
// database went up but the lock stays his; his next start, read-only, gives
// it back, and another leader's start then takes it in update mode.
TEST_F(SembrixSession, AReleaseCutAtExitIsToldAndGivenBackAtTheNextStart) {
  for (int rename : {3, 4}) {
    SCOPED_TRACE("the server ends at RNTO " + std::to_string(rename));
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    Preferences.SembrixNotUploaded = 0;
    unlink(JoinPath(peer.Root(), "status.zel"));
    PutSharedCopy();
    ASSERT_TRUE(StartSembrixSession(false));
    ASSERT_TRUE(SembrixDownloaded);
    // On the server started again: QV4Data.bak aside (RNTO 1) and in place
    // (2), then the lock record's two renames.
    options.fatal = {"RNTO:" + std::to_string(rename)};
    ASSERT_TRUE(peer.Restart(options));
    Preferences.SembrixPort = peer.Port();
    ClearMessageBoxes();
    for (int answer : {IDNO, IDNO, IDOK}) QueueMessageBoxAnswer(answer);  // try again; the guide; told
    EXPECT_TRUE(EndSembrixSession());
    const Boxes boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].first.rfind("The FTP site stopped answering while replacing status.zel.", 0), 0u);
    EXPECT_EQ(boxes[2], (Boxes::value_type{"Your database has been uploaded to the FTP site, but the lock on it could "
                                           "not be given back: it stays yours, and the other leaders can open the "
                                           "database only in read-only mode.\n\nQuorvane gives the lock back the "
                                           "next time it starts on this computer and reaches your FTP site.",
                                           "Quorvane Sembrix"}));
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(stored.SembrixNotUploaded, kSembrixLockLeft) << "remembered";

    options.fatal.clear();
    ASSERT_TRUE(peer.Restart(options));
    Preferences.SembrixPort = peer.Port();
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDYES);  // read-only, with the data on this computer
    EXPECT_TRUE(StartSembrixSession(true));
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_EQ(ServerStatus().Locked, 0) << "given back";
    EXPECT_EQ(Preferences.SembrixNotUploaded, 0);

    BackAsAnotherHome(peer);
    EXPECT_TRUE(StartSembrixSession(false));
    EXPECT_TRUE(SembrixDownloaded) << "another leader's start in update mode";
    EXPECT_EQ(ServerStatus().Locked, 1);
    EXPECT_STREQ(ServerStatus().Name, kLee);
    EXPECT_EQ(LeftAside(peer), std::vector<std::string>{});
    SembrixDownloaded = false;
  }
}

// The address is longer than the lock record keeps: its owner keeps his own
// lock over a close that leaves it and a start that downloads again.
TEST_F(SembrixSession, ALeaderWithALongAddressIsNotLockedOutByHisOwnLock) {
  const char address[] = "committee.chair.and.advancement.coordinator@troop42.example.org";
  ASSERT_EQ(std::strlen(address), 63u);
  CopyText(Preferences.SembrixContactEmail, address);
  PutSharedCopy();
  ASSERT_TRUE(StartSembrixSession(false));
  ASSERT_TRUE(SembrixDownloaded);
  ASSERT_EQ(ServerStatus().Locked, 1);

  ExitKeepingTheLock();

  QueueMessageBoxAnswer(IDNO);   // not the local files:
  QueueMessageBoxAnswer(IDYES);  // download them again
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_TRUE(SembrixDownloaded) << "his own lock, taken again";
  EXPECT_STREQ(ServerStatus().Name, kPat);

  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(LockAs(kLee, kLeeEmail, kLeePhone)) << "another leader is kept out";

  Preferences.SembrixExitMode = 0;
  ASSERT_TRUE(EndSembrixSession()) << "no 'in use by another person' dialog for his own lock";
  EXPECT_EQ(ServerStatus().Locked, 0);
  std::vector<std::string> captions;
  for (const auto& box : MessageBoxPairs()) captions.push_back(box.second);
  EXPECT_EQ(captions, (std::vector<std::string>{"Info", "Quorvane Sembrix", "Overwrite Existing Files", "Info"}));
  EXPECT_EQ(MessageBoxPairs()[3].first.rfind("The data files are currently in use by another person and cannot be "
                                             "updated.\n\nLocked By:  Pat Leader",
                                             0),
            0u)
      << "Lee is told who holds it";
}

struct FailedUploadCase {
  const char* name;
  std::vector<std::string> refused, fatal;
  std::vector<int> answers;
  std::vector<std::string> told;  // the start of each box, in order
  std::vector<std::string> files;
  std::vector<std::string> halved = {};  // stores the server keeps half of, answered as done
};

// At exit the second file of the set fails: the set on the server stays the
// earlier one, byte for byte, and the copies sent for nothing go.
TEST_F(SembrixSession, AnUploadFailingAtItsSecondFileLeavesTheEarlierSetWhole) {
  const std::string notUploaded =
      "Data entries you have made have been saved to your local hard drive but have not been uploaded to the FTP "
      "site.";
  const std::string passive = "Depending on your particular machine/firewall settings";
  const std::vector<std::string> set = {"QV4Archive.bak", "QV4Data.bak", "status.zel"};
  // Before the exit the lock itself is stored once (STOR 1, RNTO 1); at exit
  // QV4Data.bak.new is STOR 2, QV4Archive.bak.new STOR 3, and the renames put
  // QV4Data.bak aside (RNTO 2) and in place (3), then QV4Archive.bak (4, 5).
  // A refused store is the client's own test.
  const FailedUploadCase cases[] = {
      {"its rename refused twice",
       {"RNTO:5", "RNTO:6"},
       {},
       {IDNO, IDOK, IDOK},
       {"Unable to rename: QV4Archive.bak.new\n\nTry again?", passive, notUploaded},
       set},
      // The server ends in the middle: what it already has stays beside the set.
      {"the server ends at its store",
       {},
       {"STOR:3"},
       {IDNO, IDNO, IDOK},
       {"The FTP site stopped answering while uploading QV4Archive.bak.\n\nUnable to locate FTP site.\n\nYour site "
        "could be down",
        "Would you like to view the Sembrix Troubleshooting Guide", notUploaded},
       {"QV4Archive.bak", "QV4Data.bak", "QV4Data.bak.new", "status.zel"}},
      // The server answers both stores of it as done and keeps half: no short
      // copy goes in place, and the leader hears that, not the connection's
      // advice.
      // Asked once: the exit has no other words for it than the client's.
      {"its store kept short twice",
       {},
       {},
       {IDNO, IDOK},
       {"The FTP site answered that it had received QV4Archive.bak.new but kept only part of it. The copy of "
        "QV4Archive.bak on the site is unchanged.\n\nTry again?",
        notUploaded},
       set,
       {"STOR:3", "STOR:4"}},
  };
  AddArchive(2);
  ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr));
  ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
  for (const FailedUploadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ftptest::CFtpPeer server;
    options.refused = c.refused;
    options.fatal = c.fatal;
    options.halved = c.halved;
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) {
      ASSERT_TRUE(CopyFileTo(JoinPath(target, name), JoinPath(server.Root(), name)));
    }
    {
      CSembrix other(nullptr, "This leader");
      ASSERT_TRUE(other.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), server.Port(), 1,
                              "", false));
      ASSERT_TRUE(other.LockFiles(kPat, kPatEmail, kPatPhone));
      other.Logoff(false);
    }
    std::map<std::string, std::string> before;
    for (const std::string& name : set) before[name] = ReadBytes(JoinPath(server.Root(), name.c_str()));
    SembrixDownloaded = true;
    Preferences.SembrixNotUploaded = 1;
    ClearMessageBoxes();
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);

    ASSERT_TRUE(EndSembrixSession());
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), c.told.size());
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].first.rfind(c.told[i], 0), 0u) << boxes[i].first;
    EXPECT_EQ(server.Files(), c.files);
    for (const std::string& name : set)
      EXPECT_EQ(ReadBytes(JoinPath(server.Root(), name.c_str())), before[name]) << name << " as it was";
    EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
    EXPECT_EQ(Preferences.SembrixNotUploaded, 1) << "the next start asks about the local files";
  }
}

// The server ends at each rename of the exit's upload (the set's, then the
// lock record's) and comes back; every question meanwhile is answered No.
// The next start of another home finds a whole copy: the set that stood
// before, byte for byte, or the new one, whose data it opens. After the next
// upload nothing of either is left beside the copy.
TEST_F(SembrixSession, AServerEndingAtARenameOfAnUploadLeavesAWholeCopy) {
  AddArchive(2);
  ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr));
  const std::string before = Local("ScoutData.qv4");
  std::map<std::string, std::string> earlier;
  for (const char* name : {"QV4Data.bak", "QV4Archive.bak"}) earlier[name] = ReadBytes(JoinPath(target, name));
  const std::vector<std::string> whole = {"QV4Archive.bak", "QV4Data.bak", "status.zel"};
  // The lock taken beforehand is RNTO 1; the exit puts QV4Data.bak aside (2)
  // and in place (3), then QV4Archive.bak (4, 5), then releases the lock
  // through its record's two renames (6, 7).
  for (int rename = 2; rename <= 7; ++rename) {
    if (!InStepShare(rename)) continue;
    SCOPED_TRACE("the server ends at RNTO " + std::to_string(rename));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), before));
    ftptest::CFtpPeer server;
    options.fatal = {"RNTO:" + std::to_string(rename)};
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    for (const auto& [name, bytes] : earlier) ASSERT_TRUE(WriteBytes(JoinPath(server.Root(), name.c_str()), bytes));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
    LockAndExitUploading(server);

    std::vector<std::string> asked;
    BackAsAnotherHome(server);
    AnswerNoExcept(asked, "Sembrix Database Locked");
    EXPECT_TRUE(StartSembrixSession(false)) << "a whole copy for another home";
    EXPECT_EQ(LeftAside(server), std::vector<std::string>{}) << "settled before anything was read";
    const bool earlierSet = ReadBytes(JoinPath(server.Root(), "QV4Data.bak")) == earlier["QV4Data.bak"];
    EXPECT_EQ(ReadBytes(JoinPath(server.Root(), "QV4Archive.bak")) == earlier["QV4Archive.bak"], earlierSet)
        << "one set, never a mix";
    EXPECT_EQ(Local("ScoutData.qv4"), earlierSet ? before : "this week's changes");

    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    SembrixDownloaded = true;
    AnswerNoExcept(asked);
    EXPECT_TRUE(EndSembrixSession());
    EXPECT_EQ(server.Files(), whole) << "nothing left beside the copy after the next upload";
    SetMessageBoxHandler(nullptr);
  }
}

// What the server does not answer is told as such: a lock record it sends
// in a form no leader wrote is not taken for somebody's lock, and a server
// without SIZE is not taken for one without the database.
TEST_F(SembrixSession, WhatTheServerDoesNotAnswerIsToldAsSuch) {
  PutSharedCopy();
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), "not a lock record"));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(StartSembrixSession(false));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"The lock record of the Sembrix database (status.zel) on the FTP site is "
                                       "damaged: it holds 17 bytes instead of 2500. The database administrator can "
                                       "replace it with a sound one with 'Unlock Database' on the Quorvane Sembrix "
                                       "dialog.\n\nQuorvane cannot tell whether another leader is using the "
                                       "database. Would you like to open the database in read-only mode?",
                                       "Sembrix Database Locked"}}));
  EXPECT_EQ(peer.Count("STOR"), 0) << "the record is not overwritten";
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "status.zel"}));

  ftptest::CFtpPeer server;
  options.unknown = {"SIZE"};
  ASSERT_TRUE(server.Start(options));
  Preferences.SembrixPort = server.Port();
  ASSERT_TRUE(CopyFileTo(JoinPath(target, "QV4Data.bak"), JoinPath(server.Root(), "QV4Data.bak")));
  ClearMessageBoxes();
  for (int answer : {IDOK, IDYES, IDOK}) QueueMessageBoxAnswer(answer);
  ASSERT_TRUE(StartSembrixSession(false));
  EXPECT_FALSE(SembrixDownloaded);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{
                          "The FTP site does not answer the SIZE command, which Quorvane needs to find the files of "
                          "your unit database on it and to check that each file it uploads arrived whole. Please ask "
                          "the administrator of the FTP site to allow the SIZE command.",
                          "Database Not Found"}));
  EXPECT_EQ(boxes[1].second, "Sembrix Database") << "the start may go on with the local data";

  // An upload there cannot be checked: told so, and nothing put in place.
  const std::string shared = ReadBytes(JoinPath(server.Root(), "QV4Data.bak"));
  SembrixDownloaded = true;
  ClearMessageBoxes();
  for (int answer : {IDNO, IDOK}) QueueMessageBoxAnswer(answer);
  ASSERT_TRUE(EndSembrixSession());
  const std::string unsized = "The FTP site received QV4Data.bak.new but does not answer the SIZE command, so "
                              "Quorvane cannot tell whether it kept the whole file. The copy of QV4Data.bak on the "
                              "site is unchanged.\n\nTry again?";
  std::vector<std::string> told;
  for (const auto& box : MessageBoxPairs()) told.push_back(box.first);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], unsized) << "asked once";
  EXPECT_EQ(told[1].rfind("Data entries you have made", 0), 0u);
  EXPECT_EQ(ReadBytes(JoinPath(server.Root(), "QV4Data.bak")), shared);
}

// A record as another leader leaves it when he logs off.
std::string ReleasedRecord(const char* name, const char* email) {
  SEMBRIX_STATUS status{};
  std::strcpy(status.Name, name);
  std::strcpy(status.Email, email);
  return std::string(reinterpret_cast<const char*>(&status), sizeof status);
}

struct UnreadRecordCase {
  const char* name;
  std::vector<std::string> cut;
  bool sizeOffByOne;
  std::vector<int> answers;
  std::vector<std::string> told;  // the start of each box, in order
  bool copyOpened;                // the online copy restored, to read; else the local data stay
};

// The lock record cannot be read because the server cuts its first two
// downloads, or because it answers SIZE one byte too large: Yes to
// read-only work opens the data read-only, on a fresh log-on, or where that
// fails too on this computer's data with what the server did, never with
// advice to reinitialize. The server's copy stays byte for byte.
TEST_F(SembrixSession, ReadOnlyWorkAfterAnUnreadLockRecordOpensTheData) {
  const std::string readOnly = "The lock record of the Sembrix database (status.zel) could not be read from the FTP "
                               "site, so Quorvane cannot tell whether another leader is using the database.";
  const UnreadRecordCase cases[] = {
      {"status.zel cut twice",
       {"status.zel:2"},
       false,
       {IDNO, IDOK, IDYES},
       {"Unable to download: status.zel\n\nTry again?", "Depending on your particular machine/firewall settings",
        readOnly},
       true},
      {"SIZE one byte too many",
       {},
       true,
       {IDNO, IDYES, IDNO, IDOK},
       {"The FTP site gave the size of status.zel as 2501 bytes but sent 2500.\n\nUnable to download: "
        "status.zel\n\nTry again?",
        readOnly, "The FTP site gave the size of QV4Data.bak as ",
        "Unable to download: QV4Data.bak.\n\nThe FTP site gave the size of QV4Data.bak as "},
       false},
  };
  PutSharedCopy();
  const std::string shared = Local("ScoutData.qv4");
  for (const UnreadRecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    ftptest::CFtpPeer server;
    options.cut = c.cut;
    options.sizeOffByOne = c.sizeOffByOne;
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    ASSERT_TRUE(CopyFileTo(JoinPath(target, "QV4Data.bak"), JoinPath(server.Root(), "QV4Data.bak")));
    ASSERT_TRUE(WriteBytes(JoinPath(server.Root(), "status.zel"), ReleasedRecord(kLee, kLeeEmail)));
    const std::vector<std::string> files = server.Files();
    std::map<std::string, std::string> before;
    for (const std::string& name : files) before[name] = ReadBytes(JoinPath(server.Root(), name.c_str()));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "local"));
    ClearMessageBoxes();
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);

    ASSERT_TRUE(StartSembrixSession(false)) << "the start goes on";
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_FALSE(DBAccess.HasAccess(ACCESS_ALL, false)) << "no rights while read-only";
    EXPECT_EQ(Local("ScoutData.qv4"), c.copyOpened ? shared : "local");
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), c.told.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].first.rfind(c.told[i], 0), 0u) << boxes[i].first;
      EXPECT_EQ(boxes[i].first.find("reinitialize"), std::string::npos) << boxes[i].first;
    }
    const std::vector<std::string> commands = server.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "RETR QV4Data.bak"), commands.end())
        << "downloaded after the Yes";
    EXPECT_EQ(server.Files(), files);
    for (const std::string& name : files)
      EXPECT_EQ(ReadBytes(JoinPath(server.Root(), name.c_str())), before[name]) << name;
    EXPECT_EQ(server.Count("STOR"), 0);
    EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
  }
}

struct CancelCase {
  const char* name;
  bool lockRecord;      // a released record on the server, whose download comes first
  bool readOnlyChosen;  // at the question before the lock check
  const char* shown;  // the status line while the stalled download runs
  Boxes told;
  bool started;
};

// The server stalls the start's first download and the leader clicks Cancel
// in the status window: the start says plainly that the download was
// cancelled, asks nothing more and, unless the leader chose read-only work,
// ends. The online copy, its lock and the data on this computer stay as
// they were.
TEST_F(SembrixSession, ACancelledDownloadAtStartChangesNothing) {
  const std::string unchanged = "Nothing was changed in the online copy or its lock, nor in the data on this computer.";
  const CancelCase cases[] = {
      {"the data file", false, false, "Downloading File: QV4Data.bak",
       {{"The download of QV4Data.bak was cancelled.\n\n" + unchanged, "Sembrix Database"}}, false},
      {"the data file in read-only work", false, true, "Downloading File: QV4Data.bak",
       {{"Would you like to open the database in read-only mode?", "Sembrix Database"},
        {"The download of QV4Data.bak was cancelled.\n\nQuorvane goes on with the data on this computer, in "
         "read-only mode. Nothing was changed in the online copy or its lock.",
         "Sembrix Database"}},
       true},
      {"the lock record", true, false, "Checking database status",
       {{"The download of status.zel was cancelled.\n\n" + unchanged, "Sembrix Database"}}, false},
  };
  PutSharedCopy();
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ftptest::CFtpPeer server;
    options.stalled = {"RETR:1"};
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    Preferences.SembrixReadOnlyPrompt = c.readOnlyChosen ? 1 : 0;
    ASSERT_TRUE(CopyFileTo(JoinPath(target, "QV4Data.bak"), JoinPath(server.Root(), "QV4Data.bak")));
    if (c.lockRecord) {
      ASSERT_TRUE(WriteBytes(JoinPath(server.Root(), "status.zel"), ReleasedRecord(kLee, kLeeEmail)));
    }
    const std::vector<std::string> files = server.Files();
    std::map<std::string, std::string> before;
    for (const std::string& name : files) before[name] = ReadBytes(JoinPath(server.Root(), name.c_str()));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "local"));
    ClearMessageBoxes();
    if (c.readOnlyChosen) QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    ExpectWhileBusy(CSembrix::IDD, [&server, &c](CHeadlessUser& user) {
      // Clicked once the server holds the transfer.
      if (server.Count("RETR") == 0) return false;
      EXPECT_EQ(user.Text(CSembrix::IDC_STATUS_LINE), c.shown);
      user.Click(IDCANCEL);
      return true;
    });

    EXPECT_EQ(StartSembrixSession(false), c.started);
    EXPECT_EQ(MessageBoxPairs(), c.told);
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
    EXPECT_EQ(Local("ScoutData.qv4"), "local");
    EXPECT_EQ(server.Count("RETR"), 1) << "not tried again";
    EXPECT_EQ(server.Count("STOR"), 0);
    EXPECT_EQ(server.Files(), files);
    for (const std::string& name : files)
      EXPECT_EQ(ReadBytes(JoinPath(server.Root(), name.c_str())), before[name]) << name;
    EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
  }
}

struct ExitBoxCase {
  const char* name;
  std::function<void()> meanwhile;  // what happened to the record since this leader took it
  std::vector<std::string> told;
};

// The exit that uploads nothing says once what holds the lock: another
// leader's record leaves this computer none to keep, a record cut short is
// named with who can mend it.
TEST_F(SembrixSession, TheExitThatUploadsNothingSaysWhatHoldsTheLock) {
  const std::string notUploaded =
      "Data entries you have made have been saved to your local hard drive but have not been uploaded to the FTP "
      "site.";
  const std::string nextStart =
      "The next time you start the program, it will ask you if you want to load these local files or overwrite them "
      "with the files from the FTP site.";
  const ExitBoxCase cases[] = {
      {"released by another leader, Exit without saving",
       [this] {
         ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), ReleasedRecord(kLee, kLeeEmail)));
         ExpectDialog(CSembrixLocked::IDD, [](CHeadlessUser& dialog) { dialog.Click(IDCANCEL); });
       },
       {notUploaded + "\n\n" + nextStart}},
      {"cut short on the server",
       [this] { ASSERT_EQ(truncate(JoinPath(peer.Root(), "status.zel"), 1250), 0); },
       {notUploaded +
        "\n\nThe lock record of the Sembrix database (status.zel) on the FTP site is damaged: it holds 1250 bytes "
        "instead of 2500. The database administrator can replace it with a sound one with 'Unlock Database' on the "
        "Quorvane Sembrix dialog.\n\n" +
        nextStart + "\n\nIn the meantime, your web database will remain locked."}},
  };
  PutSharedCopy();
  for (const ExitBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartSembrixSession(false));
    ASSERT_TRUE(SembrixDownloaded);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
    const std::string shared = ServerFile("QV4Data.bak");
    c.meanwhile();
    const std::string record = ServerFile("status.zel");
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(EndSembrixSession());
    std::vector<std::string> told;
    for (const auto& box : MessageBoxPairs()) told.push_back(box.first);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(ServerFile("QV4Data.bak"), shared);
    EXPECT_EQ(ServerFile("status.zel"), record);
    EXPECT_EQ(Preferences.SembrixNotUploaded, 1);
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), ReleasedRecord(kPat, kPatEmail)));
    Preferences.SembrixNotUploaded = 0;
  }
}

// Photos go up and come down only when the leader says so.
TEST_F(SembrixSession, PhotosTravelOnlyWhenWanted) {
  AddPicture("Photo", "Scout001.jpg");
  PutSharedCopy();
  ASSERT_TRUE(LockAs(kPat, kPatEmail, kPatPhone));
  SembrixDownloaded = true;
  Preferences.SembrixUploadPhotos = 1;
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(EndSembrixSession());
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Upload Photos");
  EXPECT_EQ(peer.Files(), (std::vector<std::string>{"QV4Data.bak", "QV4DataPhoto.bak", "status.zel"}));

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
  EXPECT_EQ(ReadBytes(JoinPath(data, "Photo/Scout001.jpg")), "picture Scout001.jpg");
}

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
  const std::string longServer(60, 's'), cutServer(49, 's');
  const std::string file2 = longServer + "\r\nleader\r\nsecret\r\n2121\r\n/units/42\r\n0\r\n";
  // A 2005 set's provider account: a 29-character user ID and a server of
  // 50 characters, of which the field holds 49.
  const std::string server2005 = "ftp.northridge-scout-troop117.councils-hosting.org", user2005 =
                                     "troop117@northridge-scout.org";
  ASSERT_EQ(server2005.size(), 50u);
  ASSERT_EQ(user2005.size(), 29u);
  const std::string file3 = server2005 + "\r\n" + user2005 + "\r\nTrail-Mix\r\n21\r\n/\r\n1\r\n";
  const std::string kept2005 = server2005.substr(0, 49);
  const TakeOverCase cases[] = {
      {"ftp.example.org\r\n  troop42\r\nTrail-Mix\r\n21\r\n/troop 42\r\n1\r\n", "ftp.example.org", "troop42",
       "Trail-Mix", 21, "/troop 42", 1},
      // A line longer than its field is cut; the lines after it keep their places.
      {file2.c_str(), cutServer.c_str(), "leader", "secret", 2121, "/units/42", 0},
      {file3.c_str(), kept2005.c_str(), user2005.c_str(), "Trail-Mix", 21, "/", 1},
  };
  for (const TakeOverCase& c : cases) {
    Preferences.SembrixActive = 0;
    ASSERT_TRUE(WriteBytes(JoinPath(program, kSembrixSettingsFile), c.file));
    ASSERT_TRUE(StartSembrixSession(false));
    EXPECT_FALSE(FileExists(JoinPath(program, kSembrixSettingsFile)));
    EXPECT_EQ(Preferences.SembrixActive, 0) << "the file does not activate the service";
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(FieldText(stored.SembrixServer), CString(c.server));
    EXPECT_EQ(FieldText(stored.SembrixUser), CString(c.user));
    EXPECT_EQ(FieldText(stored.SembrixPassword), Stored(c.password));
    EXPECT_EQ(stored.SembrixPort, c.port);
    EXPECT_EQ(FieldText(stored.SembrixPath), CString(c.path));
    EXPECT_EQ(stored.SembrixPassive, c.passive);
  }
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

// A settings file far larger than memory (sparse) is refused by name before
// it is read, and so is a pipe nobody writes to or a device of that name,
// at once; each goes all the same: it would hold the password in clear.
TEST_F(SembrixSession, ASettingsFileThatCannotBeReadIsRefusedByNameAndDeleted) {
  const CString path = JoinPath(program, kSembrixSettingsFile);
  CPreferences before;
  ASSERT_TRUE(before.Read(program));
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string refusal;
  } cases[] = {
      {"far too large", [&] { return MakeSparseFile(path, kTebibyte, "ftp.example.org\r\ntroop42\r\n"); },
       "The file\n\n" + path.str() +
           "\n\nis too large to be the online service's settings file: it holds 1,099,511,627,776 bytes, and at "
           "most 4,096 can be read."},
      {"a named pipe", [&] { return MakeNamedPipe(path); },
       NotAFileText(path, "a named pipe", "the online service's settings file")},
      {"a device", [&] { return ::symlink("/dev/zero", path) == 0; },
       NotAFileText(path, "a device", "the online service's settings file")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    Preferences.SembrixActive = 0;
    ASSERT_TRUE(c.make());
    QueueMessageBoxAnswer(IDOK);
    ASSERT_TRUE(StartSembrixSession(false));
    struct stat left {};
    EXPECT_NE(::lstat(path, &left), 0) << "it goes";
    EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{c.refusal, "Quorvane Sembrix"}}));
    CPreferences stored;
    ASSERT_TRUE(stored.Read(program));
    EXPECT_EQ(FieldText(stored.SembrixServer), FieldText(before.SembrixServer));
    EXPECT_EQ(FieldText(stored.SembrixUser), FieldText(before.SembrixUser));
  }
}

}  // namespace
