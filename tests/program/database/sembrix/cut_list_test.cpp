// An exit's upload cut short between its renames, whose list the next start
// cannot read: that start leaves the online copy as it is and offers the
// data on this computer, read-only; the start that reads the list opens the
// whole new set, never new data with the earlier pictures or archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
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
using Folder = std::map<std::string, std::string>;

class SembrixCutList : public SembrixTest {
protected:
  // Each file on the server by name: its size and a hash of its bytes.
  static Folder OnServer(const ftptest::CFtpPeer& server) {
    Folder files;
    for (const std::string& name : server.Files()) {
      const std::string bytes = ReadBytes(JoinPath(server.Root(), name.c_str()));
      files[name] = std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
  }
};

struct CutListCase {
  const char* name;
  bool archive;    // the set's second file is the archives', else the pictures'
  int rename;      // the RNTO the server ends at
  bool cancelled;  // Cancel while the list downloads, else its first two downloads cut
};

// The lock taken beforehand is RNTO 1; the exit puts QV4Data.bak aside (2)
// and in place (3), then QV4Archive.bak (4, 5), then QV4DataPhoto.bak (6, 7).
TEST_F(SembrixCutList, AListNotReadLeavesTheCopyAndTheStartThatReadsItOpensTheWholeNewSet) {
  const CutListCase cases[] = {
      {"the earlier pictures not yet aside, the list's downloads cut", false, 6, false},
      {"the new pictures not yet in, Cancel", false, 7, true},
      {"the earlier archive not yet aside, Cancel", true, 4, true},
      {"the new archive not yet in, the list's downloads cut", true, 5, false},
  };
  const std::string unsettled =
      "An earlier upload to the FTP site was cut short, and the list of its files could not be read, so Quorvane "
      "cannot tell which copies on the site belong together. Nothing on the site was changed; the upload is "
      "completed or undone the next time the list can be read.";
  AddArchive(2);
  AddPicture("Photo", "Scout001.jpg");
  ASSERT_TRUE(BackupActiveData(target, nullptr) && BackupArchives(target, nullptr) &&
              BackupActivePhotos(target, nullptr));
  const Folder local = {{"ScoutData.qv4", Local("ScoutData.qv4")},
                        {"Archive 2/ScoutData.qv4a", Local("Archive 2/ScoutData.qv4a")},
                        {"Photo/Scout001.jpg", Local("Photo/Scout001.jpg")}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (!InStepShare(static_cast<int>(i))) continue;
    const CutListCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const char* second = c.archive ? "QV4Archive.bak" : "QV4DataPhoto.bak";
    for (const auto& [name, bytes] : local) ASSERT_TRUE(WriteBytes(JoinPath(data, name.c_str()), bytes));
    ftptest::CFtpPeer server;
    options.fatal = {"RNTO:" + std::to_string(c.rename)};
    options.cut.clear();
    options.stalled.clear();
    ASSERT_TRUE(server.Start(options));
    Preferences.SembrixPort = server.Port();
    for (const char* name : {"QV4Data.bak", "QV4Archive.bak", "QV4DataPhoto.bak"})
      ASSERT_TRUE(CopyFileTo(JoinPath(target, name), JoinPath(server.Root(), name)));
    CopyText(Preferences.SembrixContactName, kPat);
    CopyText(Preferences.SembrixContactEmail, kPatEmail);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "this week's changes"));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "Archive 2/ScoutData.qv4a"), "this week's archive"));
    ASSERT_TRUE(WriteBytes(JoinPath(data, "Photo/Scout001.jpg"), "this week's picture"));
    Preferences.SembrixUploadPhotos = c.archive ? 2 : 0;
    LockAndExitUploading(server);
    // The guard the ended server left is taken over after a wait, tested on
    // its own: gone here, so that the starts below do not wait.
    std::error_code ignored;
    std::filesystem::remove_all(JoinPath(server.Root(), "status.zel.lock").str(), ignored);
    const Folder cut = OnServer(server);
    ASSERT_EQ(cut.count("replacing.zel"), 1u) << "cut between the renames";
    ASSERT_EQ(cut.count(std::string(second) + ".new"), 1u);
    const std::string newData = ReadBytes(JoinPath(server.Root(), "QV4Data.bak"));
    const std::string newSecond = ReadBytes(JoinPath(server.Root(), (std::string(second) + ".new").c_str()));

    // Another home starts while the server cuts the list's downloads, or its
    // leader cancels the first.
    if (c.cancelled)
      options.stalled = {"RETR:1"};
    else
      options.cut = {"replacing.zel:2"};
    BackAsAnotherHome(server);
    ASSERT_TRUE(WriteBytes(JoinPath(data, "ScoutData.qv4"), "Lee's own"));
    SetMessageBoxHandler(nullptr);
    ClearMessageBoxes();
    std::vector<int> answers = {IDNO, IDOK, IDOK, IDYES};
    if (c.cancelled) {
      answers = {IDOK, IDYES};
      ExpectWhileBusy(CSembrix::IDD, [&server](CHeadlessUser& user) {
        if (server.Count("RETR") == 0) return false;
        user.Click(IDCANCEL);
        return true;
      });
    }
    for (int answer : answers) QueueMessageBoxAnswer(answer);
    EXPECT_TRUE(StartSembrixSession(false)) << "read-only work on this computer's data";
    EXPECT_FALSE(SembrixDownloaded);
    EXPECT_EQ(Preferences.SembrixNotUploaded, 0);
    EXPECT_EQ(Local("ScoutData.qv4"), "Lee's own");
    EXPECT_EQ(OnServer(server), cut) << "the online copy as it was";
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), answers.size());
    EXPECT_EQ(boxes[boxes.size() - 2].first,
              (c.cancelled ? "The download of replacing.zel was cancelled.\n\n"
                           : "The FTP site broke off the transfer of replacing.zel or refused to send it.\n\n") +
                  unsettled);
    EXPECT_EQ(boxes.back().second, "Bypass Sembrix Startup?");

    // The next start reads the list: Pat's whole new set, read-only under
    // his lock.
    options.cut.clear();
    options.stalled.clear();
    BackAsAnotherHome(server);
    Preferences.SembrixDownloadPhotos = 0;
    ClearMessageBoxes();
    std::vector<std::string> asked;
    AnswerNoExcept(asked, "Sembrix Database Locked");
    EXPECT_TRUE(StartSembrixSession(false));
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(LeftAside(server), std::vector<std::string>{});
    EXPECT_TRUE(ReadBytes(JoinPath(server.Root(), "QV4Data.bak")) == newData);
    EXPECT_TRUE(ReadBytes(JoinPath(server.Root(), second)) == newSecond) << "never new data with earlier " << second;
    EXPECT_EQ(Local("ScoutData.qv4"), "this week's changes");
    EXPECT_EQ(Local(c.archive ? "Archive 2/ScoutData.qv4a" : "Photo/Scout001.jpg"),
              c.archive ? "this week's archive" : "this week's picture");
  }
}

}  // namespace
