// A replacement of the shared copy cut short between its renames, as the
// server's folder holds it, settled by the next log-on: the new set whole or
// the earlier one, never neither; and one under way left to its leader, also
// on a slow server. A list that cannot be read is left for a later log-on,
// and one that names anything but the set's files is not acted on.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/services/sembrix.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace {

using ftptest::CFtpPeer;
using ftptest::KillWhenReceived;
using ftptest::PeerOptions;
using Folder = std::map<std::string, std::string>;  // name: content ("/" for a folder)

const char kGuard[] = "status.zel.lock";

// The list a replacement leaves beside the set: the earlier QV4Data.bak and
// QV4Archive.bak stood, a first photo file did not.
std::string List(bool whole = true) {
  const std::string list = "QV4Data.bak 5 1\nQV4Archive.bak 5 1\nQV4DataPhoto.bak 5 0\n";
  return whole ? list + "end\n" : list;
}

// An exit's upload of the data and its pictures (or of the data and the
// archives), both of which stood before, cut at the second file's renames.
const char kTwoFiles[] = "QV4Data.bak 5 1\nQV4DataPhoto.bak 5 1\nend\n";
const char kWithArchive[] = "QV4Data.bak 5 1\nQV4Archive.bak 5 1\nend\n";
// The unit's own files beside the set, and what no replacement sends.
const char kNotes[] = "unit's notes!";
const char kLock[] = "Lee's lock";
const char kStranger[] = "QV4Data.bak 5 1\nQV4Archive.bak 5 1\nnotes.txt 13 0\nstatus.zel 10 0\n../x 1 0\nend\n";

const char kUnsettled[] =
    "An earlier upload to the FTP site was cut short, and the list of its files could not be read, so Quorvane "
    "cannot tell which copies on the site belong together. Nothing on the site was changed; the upload is completed "
    "or undone the next time the list can be read.";

std::string Stranger(const char* list) {
  return "Info: The FTP site holds a file " + std::string(list) +
         " that is not a list of the Sembrix database's files, so Quorvane did not act on it: no file on the site "
         "was changed or removed for it.\n\nPlease ask the administrator of your FTP site to look at it.";
}

struct SettleCase {
  const char* name;
  Folder before;
  Folder after;
};

void Place(const CFtpPeer& peer, const Folder& folder) {
  for (const auto& [name, content] : folder) {
    if (content == "/") {
      ASSERT_EQ(mkdir(JoinPath(peer.Root(), name.c_str()), 0700), 0);
    } else {
      ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), name.c_str()), content));
    }
  }
}

Folder Found(const CFtpPeer& peer) {
  Folder found;
  for (const std::string& name : peer.Files()) {
    const CString path = JoinPath(peer.Root(), name.c_str());
    found[name] = FolderExists(path) ? "/" : ReadBytes(path);
  }
  return found;
}

// How often the server received exactly this command.
long Received(const CFtpPeer& peer, const char* command) {
  const std::vector<std::string> commands = peer.Commands();
  return std::count(commands.begin(), commands.end(), command);
}

// Whether the server received the command; one ending in "*" stands for any
// that begins with what comes before it.
bool ReceivedLike(const CFtpPeer& peer, const std::string& command) {
  const bool any = !command.empty() && command.back() == '*';
  const std::string begin = any ? command.substr(0, command.size() - 1) : command;
  for (const std::string& line : peer.Commands())
    if (any ? line.rfind(begin, 0) == 0 : line == command) return true;
  return false;
}

// A computer that sleeps loses its connection: the server forgets it after
// this long, and the stop lasts longer.
constexpr double kForgotten = 2;

class SembrixReplace : public ftptest::CFtpTest {
protected:
  bool LogOn(CSembrix& sembrix, const CFtpPeer& peer) {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), peer.Port(), 1, "",
                         false);
  }
  void LogOnAndOff(const CFtpPeer& peer) {
    CSembrix sembrix(nullptr, "");
    ASSERT_TRUE(LogOn(sembrix, peer));
    sembrix.Logoff(false);
  }
  // Work on another computer (a process with a program folder of its own)
  // that stops, as a computer put to sleep, once the server has received
  // stopAt (ReceivedLike), and goes on after meanwhile, once a server that
  // forgets idle connections has forgotten its own. 0 when the work
  // succeeded, 1 when it did not, anything else when it could not run;
  // told: its boxes.
  int StoppedAndGoingOn(const CFtpPeer& peer, const std::string& stopAt, const std::function<bool(CSembrix&)>& work,
                        const std::function<void()>& meanwhile, std::string& told) {
    const CString home = MakeTempFolder("stopped_home");
    const pid_t other = fork();
    if (other < 0) return -1;
    if (other == 0) {
      std::strcpy(FileDir[0], home);
      CSembrix sembrix(nullptr, "");
      const bool done = LogOn(sembrix, peer) && work(sembrix);
      sembrix.Logoff(false);
      std::string lines;
      for (const std::string& line : MessageBoxLines()) lines += line + "\n";
      _exit(!WriteBytes(JoinPath(home, "told.txt"), lines) ? 2 : done ? 0 : 1);
    }
    for (int wait = 0; !ReceivedLike(peer, stopAt) && wait < 10000; ++wait) usleep(1000);
    const auto stopped = std::chrono::steady_clock::now();
    if (kill(other, SIGSTOP) == 0) meanwhile();
    const auto forgotten = std::chrono::duration<double>(options.forgetIdle + 0.5);
    while (options.forgetIdle > 0 && std::chrono::steady_clock::now() - stopped < forgotten) usleep(10000);
    int status = 0;
    if (kill(other, SIGCONT) != 0 || waitpid(other, &status, 0) != other || !WIFEXITED(status)) return -1;
    told = ReadBytes(JoinPath(home, "told.txt"));
    return WEXITSTATUS(status);
  }

  PeerOptions options;
};

TEST_F(SembrixReplace, TheNextLogOnPutsTheNewSetInOrTheEarlierOneBackNeverNeither) {
  REQUIRE_FTP_PEER();
  const Folder earlier = {{"QV4Archive.bak", "oldA."}, {"QV4Data.bak", "oldD."}};
  const Folder fresh = {{"QV4Archive.bak", "newA."}, {"QV4Data.bak", "newD."}, {"QV4DataPhoto.bak", "newP."}};
  const SettleCase cases[] = {
      {"cut before QV4Data.bak went in: the new set, whole, goes in",
       {{"replacing.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak.new", "newD."},
        {"QV4Archive.bak", "oldA."}, {"QV4Archive.bak.new", "newA."}, {"QV4DataPhoto.bak.new", "newP."}},
       fresh},
      {"cut after the last rename, the earlier copies still aside",
       {{"replacing.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4Archive.bak.old", "oldA."}, {"QV4Archive.bak", "newA."}, {"QV4DataPhoto.bak", "newP."}},
       fresh},
      {"a new copy not whole: the earlier set goes back",
       {{"replacing.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4Archive.bak", "oldA."}, {"QV4Archive.bak.new", "ne"}, {"QV4DataPhoto.bak", "newP."}},
       earlier},
      {"cut while the earlier set went back",
       {{"restoring.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Archive.bak", "oldA."},
        {"QV4Archive.bak.new", "newA."}, {"QV4DataPhoto.bak", "newP."}},
       earlier},
      {"cut while the list was stored: no rename had begun",
       {{"replacing.zel", List(false)}, {"QV4Data.bak", "oldD."}, {"QV4Archive.bak", "oldA."}},
       earlier},
      {"cut in a line of the list as it was stored",
       {{"replacing.zel", "QV4Data.bak 5 1\nQV4Arch"}, {"QV4Data.bak", "oldD."}, {"QV4Archive.bak", "oldA."}},
       earlier},
      {"the guard a cut connection left is taken over",
       {{kGuard, "/"}, {"replacing.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak.new", "newD."},
        {"QV4Archive.bak", "oldA."}, {"QV4Archive.bak.new", "newA."}, {"QV4DataPhoto.bak.new", "newP."}},
       fresh},
      {"a guard left with its holder's mark in it is taken over",
       {{kGuard, "/"}, {std::string(kGuard) + "/0badf00d-2", "/"}, {"replacing.zel", List()},
        {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak.new", "newD."}, {"QV4Archive.bak", "oldA."},
        {"QV4Archive.bak.new", "newA."}, {"QV4DataPhoto.bak.new", "newP."}},
       fresh},
      {"the lock record cut between its renames: the record before comes back",
       {{"status.zel.old", "held"}, {"status.zel.new", "released"}},
       {{"status.zel", "held"}, {"status.zel.new", "released"}}},
      {"the lock record's earlier copy left beside the new one goes",
       {{"status.zel.old", "held"}, {"status.zel", "released"}},
       {{"status.zel", "released"}}},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(options));
    Place(peer, c.before);
    LogOnAndOff(peer);
    EXPECT_EQ(Found(peer), c.after);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }
}

struct UnreadWay {
  const char* name;
  int cuts;        // first downloads of the list the server cuts
  bool cancelled;  // the leader clicks Cancel while the list downloads
  std::vector<int> answers;
};

// What the leader is told of the list given up, by way.
std::vector<std::string> Told(const UnreadWay& way, const std::string& list) {
  if (way.cancelled) return {"Info: The download of " + list + " was cancelled.\n\n" + kUnsettled};
  if (way.cuts < 2) return {};
  return {"Sembrix File Download: Unable to download: " + list + "\n\nTry again?",
          "Info: Depending on your particular machine/firewall settings, you may need to adjust the Passive Mode "
          "setting on the Sembrix settings dialog.",
          "Info: The FTP site broke off the transfer of " + list + " or refused to send it.\n\n" + kUnsettled};
}

// A replacement cut at the renames of its second file, whose list the next
// log-on cannot read (the server cuts its downloads, or the leader cancels):
// the folder stays as it is, nothing put back or deleted, and the log-on
// fails, told why; the next log-on that reads the list settles one whole set,
// never the new data with the earlier pictures or archive.
TEST_F(SembrixReplace, AListThatCannotBeReadLeavesTheFolderForTheLogOnThatReadsIt) {
  REQUIRE_FTP_PEER();
  const Folder pictured = {{"QV4Data.bak", "newD."}, {"QV4DataPhoto.bak", "newP."}};
  const Folder archived = {{"QV4Archive.bak", "newA."}, {"QV4Data.bak", "newD."}};
  const SettleCase states[] = {
      {"cut before the pictures went aside",
       {{"replacing.zel", kTwoFiles}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4DataPhoto.bak", "oldP."}, {"QV4DataPhoto.bak.new", "newP."}},
       pictured},
      {"cut before the new pictures went in",
       {{"replacing.zel", kTwoFiles}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4DataPhoto.bak.old", "oldP."}, {"QV4DataPhoto.bak.new", "newP."}},
       pictured},
      {"cut before the archive went aside",
       {{"replacing.zel", kWithArchive}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4Archive.bak", "oldA."}, {"QV4Archive.bak.new", "newA."}},
       archived},
      {"cut before the new archive went in",
       {{"replacing.zel", kWithArchive}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
        {"QV4Archive.bak.old", "oldA."}, {"QV4Archive.bak.new", "newA."}},
       archived},
      {"cut while the earlier set went back",
       {{"restoring.zel", kWithArchive}, {"QV4Data.bak.old", "oldD."}, {"QV4Archive.bak", "oldA."},
        {"QV4Archive.bak.new", "newA."}},
       {{"QV4Archive.bak", "oldA."}, {"QV4Data.bak", "oldD."}}},
  };
  const UnreadWay ways[] = {
      {"its first download cut: tried again at once", 1, false, {}},
      {"its first two downloads cut, not tried again", 2, false, {IDNO, IDOK, IDOK}},
      {"Cancel while it downloads", 0, true, {IDOK}},
  };
  for (const SettleCase& state : states)
    for (const UnreadWay& way : ways) {
      SCOPED_TRACE(std::string(state.name) + ", " + way.name);
      const std::string list = state.before.count("replacing.zel") ? "replacing.zel" : "restoring.zel";
      PeerOptions faults = options;
      if (way.cuts) faults.cut = {list + ":" + std::to_string(way.cuts)};
      if (way.cancelled) faults.stalled = {"RETR:1"};
      CFtpPeer peer;
      ASSERT_TRUE(peer.Start(faults));
      Place(peer, state.before);
      RecordedMessageBoxes().clear();
      for (int answer : way.answers) QueueMessageBoxAnswer(answer);
      if (way.cancelled)
        ExpectWhileBusy(CSembrix::IDD, [&peer](CHeadlessUser& user) {
          if (peer.Count("RETR") == 0) return false;
          EXPECT_EQ(user.Text(CSembrix::IDC_STATUS_LINE), "Completing an interrupted upload");
          user.Click(IDCANCEL);
          return true;
        });
      const bool settledAtOnce = Told(way, list).empty();
      {
        CSembrix sembrix(nullptr, "");
        EXPECT_EQ(LogOn(sembrix, peer), settledAtOnce);
        sembrix.Logoff(false);
      }
      EXPECT_EQ(Found(peer), settledAtOnce ? state.after : state.before);
      EXPECT_EQ(MessageBoxLines(), Told(way, list));

      RecordedMessageBoxes().clear();
      LogOnAndOff(peer);
      EXPECT_EQ(Found(peer), state.after) << "settled by the log-on that reads the list";
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
    }
}

// What a settling that did not finish tells: why its step failed.
std::string Unsettled(const std::string& cause) {
  return "Info: An earlier upload to the FTP site was cut short, and Quorvane could not complete or undo it now.\n\n" +
         cause +
         ".\n\nSo that earlier and newer files are not read together, nothing of the online copy was read. The "
         "upload is completed or undone the next time Quorvane logs on to the FTP site.";
}

// What a log-on tells that could not list the folder to look for a
// replacement cut short.
std::string Unlisted(const std::string& cause) {
  return "Info: Quorvane could not see which files are in the web data folder on the FTP site, so it cannot tell "
         "whether an earlier upload there was cut short.\n\n" +
         cause +
         ".\n\nSo that earlier and newer files are not read together, nothing of the online copy was read. Quorvane "
         "looks again the next time it logs on to the FTP site.";
}

const char kRefused[] = "The FTP site refused to ";

struct RefusedStep {
  const char* name;
  std::vector<std::string> refused;  // commands the server refuses ("RNTO:2"), or ends at ("RNTO:3!")
  std::string told;                  // the first log-on's box; none when it settled at once
  Folder before;
  Folder left;   // what the first log-on leaves
  Folder after;  // what the next log-on settles
};

// An exit's upload of the data, the archives and the pictures, all of which
// stood before, cut at its first rename.
Folder CutAtItsFirstRename(const char* archive = "newA.") {
  return {{"replacing.zel", "QV4Data.bak 5 1\nQV4Archive.bak 5 1\nQV4DataPhoto.bak 5 1\nend\n"},
          {"QV4Data.bak", "oldD."},
          {"QV4Data.bak.new", "newD."},
          {"QV4Archive.bak", "oldA."},
          {"QV4Archive.bak.new", archive},
          {"QV4DataPhoto.bak", "oldP."},
          {"QV4DataPhoto.bak.new", "newP."}};
}

// The folder with changes: a file's content, or removed when empty.
Folder With(Folder folder, const Folder& changes) {
  for (const auto& [name, content] : changes)
    if (content.empty())
      folder.erase(name);
    else
      folder[name] = content;
  return folder;
}

// Each step of the settling in turn refused once, or the server ending at
// one: its listings (the first, also once the new data are in, and the one
// under the guard), the guard, the list's read, the sizes of the new copies,
// every rename (QV4Data.bak, QV4Archive.bak and QV4DataPhoto.bak aside and
// in, the list that sends the earlier set back, the put-back's) and every
// removal. The first log-on either settles one whole set at once (a step
// tried again on a new connection) or fails, told which step and why,
// reading nothing; the folder keeps every copy and the list, so that the
// next log-on finishes the settling the same way, one whole set with nothing
// beside it.
TEST_F(SembrixReplace, ASettlingStepThatFailsIsToldAndTheNextLogOnFinishesIt) {
  REQUIRE_FTP_PEER();
  const Folder fresh = {{"QV4Archive.bak", "newA."}, {"QV4Data.bak", "newD."}, {"QV4DataPhoto.bak", "newP."}};
  const Folder earlier = {{"QV4Archive.bak", "oldA."}, {"QV4Data.bak", "oldD."}, {"QV4DataPhoto.bak", "oldP."}};
  const Folder cut = CutAtItsFirstRename();
  const Folder dataIn = With(cut, {{"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."}, {"QV4Data.bak.new", ""}});
  const Folder archiveIn = With(dataIn, {{"QV4Archive.bak.old", "oldA."}, {"QV4Archive.bak", "newA."},
                                         {"QV4Archive.bak.new", ""}});
  const Folder allIn = With(archiveIn, {{"QV4DataPhoto.bak.old", "oldP."}, {"QV4DataPhoto.bak", "newP."},
                                        {"QV4DataPhoto.bak.new", ""}});
  // The new data in, the new archive not whole: the earlier set goes back.
  const Folder goingBack = With(dataIn, {{"QV4Archive.bak.new", "ne"}});
  const Folder putBack = With(goingBack, {{"restoring.zel", goingBack.at("replacing.zel")}, {"replacing.zel", ""}});
  const std::string listing = "list the files in the web data folder";
  const RefusedStep steps[] = {
      {"the first listing, once", {"NLST:1"}, "", cut, fresh, fresh},
      {"the first listing, twice", {"NLST:1", "NLST:2"}, Unlisted(kRefused + listing), cut, cut, fresh},
      {"the first listing after the new data went in", {"NLST:1", "NLST:2"}, Unlisted(kRefused + listing), dataIn,
       dataIn, fresh},
      {"the guard", {"MKD:1"}, "", cut, fresh, fresh},
      {"the listing under the guard", {"NLST:2"}, Unsettled(kRefused + listing), cut, cut, fresh},
      {"the list's read", {"RETR:1"}, "", cut, fresh, fresh},
      {"the size of a new copy", {"SIZE:2"}, Unsettled(kRefused + std::string("tell the size of QV4Data.bak.new")),
       cut, cut, fresh},
      {"the data aside", {"RNTO:1"}, Unsettled(kRefused + std::string("rename QV4Data.bak to QV4Data.bak.old")), cut,
       cut, fresh},
      {"the new data in", {"RNTO:2"}, Unsettled(kRefused + std::string("rename QV4Data.bak.new to QV4Data.bak")), cut,
       With(cut, {{"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", ""}}), fresh},
      {"the archives aside", {"RNTO:3"},
       Unsettled(kRefused + std::string("rename QV4Archive.bak to QV4Archive.bak.old")), cut, dataIn, fresh},
      {"the new archives in", {"RNTO:4"},
       Unsettled(kRefused + std::string("rename QV4Archive.bak.new to QV4Archive.bak")), cut,
       With(dataIn, {{"QV4Archive.bak.old", "oldA."}, {"QV4Archive.bak", ""}}), fresh},
      {"the pictures aside", {"RNTO:5"},
       Unsettled(kRefused + std::string("rename QV4DataPhoto.bak to QV4DataPhoto.bak.old")), cut, archiveIn, fresh},
      {"the new pictures in", {"RNTO:6"},
       Unsettled(kRefused + std::string("rename QV4DataPhoto.bak.new to QV4DataPhoto.bak")), cut,
       With(archiveIn, {{"QV4DataPhoto.bak.old", "oldP."}, {"QV4DataPhoto.bak", ""}}), fresh},
      {"the earlier data's removal", {"DELE:1"}, Unsettled(kRefused + std::string("delete QV4Data.bak.old")), cut,
       allIn, fresh},
      {"the earlier archives' removal", {"DELE:2"}, Unsettled(kRefused + std::string("delete QV4Archive.bak.old")),
       cut, With(allIn, {{"QV4Data.bak.old", ""}}), fresh},
      {"the earlier pictures' removal", {"DELE:3"},
       Unsettled(kRefused + std::string("delete QV4DataPhoto.bak.old")), cut,
       With(allIn, {{"QV4Data.bak.old", ""}, {"QV4Archive.bak.old", ""}}), fresh},
      {"the list's removal", {"DELE:4"}, Unsettled(kRefused + std::string("delete replacing.zel")), cut,
       With(fresh, {{"replacing.zel", cut.at("replacing.zel")}}), fresh},
      {"the list that sends the earlier set back", {"RNTO:1"},
       Unsettled(kRefused + std::string("rename replacing.zel to restoring.zel")), CutAtItsFirstRename("ne"),
       CutAtItsFirstRename("ne"), earlier},
      {"the put-back's removal of the new data", {"DELE:1"}, Unsettled(kRefused + std::string("delete QV4Data.bak")),
       goingBack, putBack, earlier},
      {"the put-back's rename of the earlier data", {"RNTO:2"},
       Unsettled(kRefused + std::string("rename QV4Data.bak.old to QV4Data.bak")), goingBack,
       With(putBack, {{"QV4Data.bak", ""}}), earlier},
      {"the server ending at the archives' rename", {"RNTO:3!"},
       Unsettled("The FTP site stopped answering when asked to rename QV4Archive.bak to QV4Archive.bak.old"), cut,
       dataIn, fresh},
      {"the server ending at the earlier archives' removal", {"DELE:2!"},
       Unsettled("The FTP site stopped answering when asked to delete QV4Archive.bak.old"), cut,
       With(allIn, {{"QV4Data.bak.old", ""}}), fresh},
  };
  // The guard a server that ended leaves has no holder: a second tells.
  SetSembrixGuardSilence(1);
  for (const RefusedStep& c : steps) {
    SCOPED_TRACE(c.name);
    PeerOptions faults = options;
    bool ends = false;
    for (std::string refused : c.refused) {
      ends = refused.back() == '!';
      if (ends) refused.pop_back();
      (ends ? faults.fatal : faults.refused).push_back(refused);
    }
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(faults));
    Place(peer, c.before);
    RecordedMessageBoxes().clear();
    const bool settledAtOnce = c.told.empty();
    {
      CSembrix sembrix(nullptr, "");
      EXPECT_EQ(LogOn(sembrix, peer), settledAtOnce);
      EXPECT_EQ(sembrix.SettlingLeft(), !settledAtOnce);
      EXPECT_EQ(sembrix.Connected(), settledAtOnce) << "nothing read after a failed step";
      sembrix.Logoff(false);
    }
    EXPECT_EQ(MessageBoxLines(), settledAtOnce ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    Folder left = Found(peer);
    if (ends) {
      EXPECT_EQ(left.count(kGuard), 1u) << "the guard the cut connection could not give back";
      left.erase(kGuard);
      ASSERT_TRUE(peer.Restart(options));
    }
    EXPECT_EQ(left, c.left);

    RecordedMessageBoxes().clear();
    LogOnAndOff(peer);
    EXPECT_EQ(Found(peer), c.after) << "settled by the next log-on";
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  }
}

// A download whose connection is cut logs on again, which finds an upload
// cut short meanwhile whose settling the server refuses: nothing more is
// downloaded, and the cause says so.
TEST_F(SembrixReplace, ADownloadsNewLogOnThatCannotSettleReadsNothingMore) {
  REQUIRE_FTP_PEER();
  PeerOptions faults = options;
  faults.cut = {"QV4Data.bak:1"};
  faults.refused = {"RNTO:1"};
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(faults));
  CSembrix sembrix(nullptr, "");
  ASSERT_TRUE(LogOn(sembrix, peer));
  Place(peer, CutAtItsFirstRename());
  RecordedMessageBoxes().clear();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(sembrix.Download("QV4Data.bak", ""));
  EXPECT_EQ(std::string(sembrix.DownloadCause()),
            "An upload to the FTP site that was cut short meanwhile could not be completed or undone, so QV4Data.bak "
            "was not downloaded.");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{Unsettled(
                                   "The FTP site refused to rename QV4Data.bak to QV4Data.bak.old")});
  EXPECT_EQ(peer.Count("RETR"), 2) << "the cut download and the list";
  EXPECT_FALSE(FileExists(JoinPath(CSembrix::TempFolder(), "QV4Data.bak")));
}

// A list naming the unit's own files, the lock record and a path beside the
// set's files is no list of ours, whether its sizes would put the new set in
// or send the earlier one back: nothing is deleted or renamed for it, and the
// leader is told once, also when a reconnection of the same log-on finds it
// again.
TEST_F(SembrixReplace, AListNamingOtherFilesIsToldOnceAndNothingIsDoneForIt) {
  REQUIRE_FTP_PEER();
  const Folder beside = {{"notes.txt", kNotes}, {"status.zel", kLock}, {"QV4Data.bak.old", "oldD."},
                         {"QV4Data.bak", "newD."}, {"QV4Archive.bak", "oldA."}};
  struct StrangerCase {
    const char* name;
    const char* list;
    std::string content;
    const char* archive;  // the new archive's copy
  };
  const StrangerCase cases[] = {
      {"sizes that would put the new set in", "replacing.zel", kStranger, "newA."},
      {"a size that would send the earlier set back", "replacing.zel", kStranger, "ne"},
      {"as the list of a put-back", "restoring.zel", kStranger, "newA."},
      {"only the set's files, but more than a list of ours holds", "replacing.zel",
       std::string(kWithArchive).insert(0, std::string(4096, ' ')), "newA."},
  };
  for (const StrangerCase& c : cases) {
    SCOPED_TRACE(c.name);
    PeerOptions faults = options;
    faults.cut = {"QV4Data.bak:1"};
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(faults));
    Folder before = beside;
    before[c.list] = c.content;
    before["QV4Archive.bak.new"] = c.archive;
    Place(peer, before);
    RecordedMessageBoxes().clear();
    QueueMessageBoxAnswer(IDOK);
    CSembrix sembrix(nullptr, "");
    ASSERT_TRUE(LogOn(sembrix, peer));
    // Its first download cut, the client logs on again at once.
    EXPECT_TRUE(sembrix.Download("QV4Data.bak", ""));
    sembrix.Logoff(false);
    const std::vector<std::string> commands = peer.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), std::string("RETR ") + c.list), 2)
        << "read again by the reconnection";
    EXPECT_EQ(Found(peer), before);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{Stranger(c.list)});
  }
}

// The guard is held: a replacement renames. Its leader gives up and puts the
// earlier set back while another home logs on; that log-on waits for the
// guard and finds nothing left to settle, instead of putting the new set in.
TEST_F(SembrixReplace, AReplacementUnderWayIsLeftToItsLeader) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(options));
  Place(peer, {{kGuard, "/"}, {"replacing.zel", List()}, {"QV4Data.bak.old", "oldD."}, {"QV4Data.bak", "newD."},
         {"QV4Archive.bak", "oldA."}, {"QV4Archive.bak.new", "newA."}, {"QV4DataPhoto.bak", "newP."}});
  const std::string script = "sleep 1 && cd '" + std::string(peer.Root()) +
                             "' && mv replacing.zel restoring.zel && mv QV4Data.bak.old QV4Data.bak && "
                             "rm QV4Archive.bak.new QV4DataPhoto.bak restoring.zel && rmdir " + kGuard;
  const char* const arguments[] = {"/bin/sh", "-c", script.c_str(), nullptr};
  pid_t leader = -1;
  ASSERT_EQ(posix_spawn(&leader, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ), 0);
  LogOnAndOff(peer);
  int status = 0;
  ASSERT_EQ(waitpid(leader, &status, 0), leader);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Found(peer), (Folder{{"QV4Archive.bak", "oldA."}, {"QV4Data.bak", "oldD."}}));
}

// A server that carries out each STOR and RNTO seconds late. Another home
// (a process of its own, with a program folder of its own) logs on once the
// list of a replacement is there: it waits while the replacement's leader
// renames, renewing the guard, and takes the guard only once it is given
// back. A take-over would remove the guard once more than the two releases.
TEST_F(SembrixReplace, ALogOnWaitsForTheGuardWhileItsHolderRenamesOnASlowServer) {
  REQUIRE_FTP_PEER();
  options.slowed = {"STOR:3", "RNTO:3"};
  // Well beyond a slow rename; nothing here is left by a cut connection.
  SetSembrixGuardSilence(12);
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(options));
  Place(peer, {{"QV4Data.bak", "oldD."}, {"QV4Data.bak.new", "newD."}});
  const CString otherHome = MakeTempFolder("other_home");
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    for (int wait = 0; !FileExists(JoinPath(peer.Root(), "replacing.zel")); ++wait) {
      if (wait == 6000) _exit(3);
      usleep(10000);
    }
    std::strcpy(FileDir[0], otherHome);
    CSembrix sembrix(nullptr, "");
    if (!LogOn(sembrix, peer)) _exit(2);
    sembrix.Logoff(false);
    _exit(MessageBoxLines().empty() ? 0 : 1);
  }
  CSembrix leader(nullptr, "");
  ASSERT_TRUE(LogOn(leader, peer));
  ASSERT_TRUE(WriteBytes(JoinPath(CSembrix::TempFolder(), "QV4Data.bak"), "newD."));
  EXPECT_TRUE(leader.ReplaceSet({"QV4Data.bak"}));
  leader.Logoff(false);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Found(peer), (Folder{{"QV4Data.bak", "newD."}}));
  EXPECT_GT(Received(peer, "MKD status.zel.lock"), 2) << "the other home met the guard";
  EXPECT_EQ(Received(peer, "RMD status.zel.lock"), 2) << "each gave it back; nobody took it over";
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

struct StopCase {
  const char* name;
  std::string stopAt;  // the command the stopped computer waits for (ReceivedLike)
  bool forgotten;      // the server forgets its connection meanwhile
  bool newerSince = false;  // another upload replaced the data after the other home's log-on
};

// A leader's exit puts the data and the pictures in place on a server that
// carries out each RNTO late, and his computer stops (goes to sleep) in one
// of its renames, its connection forgotten or kept meanwhile. Another home's
// log-on, past the wait, takes the guard over and puts the new set in, whole
// at once. The leader's computer goes on: its mark is looked for before
// anything else (on a new connection when its renewal was not answered), it
// renames and removes nothing more, finds its set in place and says so once;
// when a newer upload replaced it since, it tells nothing itself and leaves
// the words to the box its caller shows about what was not uploaded.
TEST_F(SembrixReplace, AHolderStoppedPastTheWaitChangesNothingMoreAndIsTold) {
  REQUIRE_FTP_PEER();
  const StopCase stops[] = {
      {"the earlier data aside, its connection kept", "RNTO QV4Data.bak.old", false},
      {"the earlier data aside", "RNTO QV4Data.bak.old", true},
      {"the new data in", "RNTO QV4Data.bak", true},
      {"the earlier pictures aside", "RNTO QV4DataPhoto.bak.old", true},
      {"the new pictures in", "RNTO QV4DataPhoto.bak", true},
      {"the new data in, a newer upload in place since", "RNTO QV4Data.bak", true, true},
  };
  const char kNewer[] = "a newer upload's data";
  options.slowed = {"RNTO:0.5"};
  // Its holder is stopped: a second of stillness tells.
  SetSembrixGuardSilence(1);
  const Folder whole = {{"QV4Data.bak", "newD."}, {"QV4DataPhoto.bak", "newP."}};
  for (const StopCase& c : stops) {
    SCOPED_TRACE(c.name);
    options.forgetIdle = c.forgotten ? kForgotten : 0;
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(options));
    Place(peer, {{"QV4Data.bak", "oldD."}, {"QV4DataPhoto.bak", "oldP."}});
    RecordedMessageBoxes().clear();
    size_t before = 0;
    std::string told;
    const int placed = StoppedAndGoingOn(
        peer, c.stopAt,
        [&whole](CSembrix& leader) {
          for (const auto& [name, content] : whole)
            if (!WriteBytes(JoinPath(CSembrix::TempFolder(), name.c_str()), content) ||
                !leader.Send(name.c_str(), ""))
              return false;
          if (leader.ReplaceSet({"QV4Data.bak", "QV4DataPhoto.bak"})) return true;
          // As the exit's box about what was not uploaded says it.
          Message(leader.TakenOver(), "Not uploaded");
          return false;
        },
        [&] {
          LogOnAndOff(peer);
          EXPECT_EQ(Found(peer), whole) << "the new set whole at once";
          EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
          if (c.newerSince) ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "QV4Data.bak"), kNewer));
          before = peer.Commands().size();
        },
        told);
    EXPECT_EQ(placed, c.newerSince ? 1 : 0) << "the set in place";
    EXPECT_EQ(told,
              c.newerSince
                  ? "Not uploaded: This computer did not answer for a while (it may have been asleep) while Quorvane "
                    "was putting your upload in place, and another leader's Quorvane took the work over meanwhile; "
                    "your upload is not the copy on the FTP site now.\n"
                  : "Info: This computer did not answer for a while (it may have been asleep) while Quorvane was "
                    "putting your upload in place, and another leader's Quorvane took the work over meanwhile. So "
                    "that nobody's work is changed, Quorvane stopped and changed nothing more on the FTP site.\n\n"
                    "Your upload is in place on the FTP site all the same: the other leader's Quorvane completed "
                    "it.\n");
    const std::vector<std::string> commands = peer.Commands();
    for (size_t i = before; i < commands.size(); ++i)
      for (const char* verb : {"RNFR", "RNTO", "DELE", "STOR"})
        EXPECT_NE(commands[i].rfind(verb, 0), 0u) << commands[i] << ": changed after its guard was taken over";
    EXPECT_EQ(Found(peer), c.newerSince ? With(whole, {{"QV4Data.bak", kNewer}}) : whole);
  }
}

// A leader's computer sleeps a moment in a rename of his exit's upload, and
// the server forgets its connection meanwhile; nobody else logs on. Its
// renewal goes unanswered: the holder finds its mark on a new connection,
// goes on and puts the set in place, telling nothing, and gives the guard
// back whole.
TEST_F(SembrixReplace, AHolderWhoseRenewalGoesUnansweredFindsItsMarkAndGoesOn) {
  REQUIRE_FTP_PEER();
  options.slowed = {"RNTO:0.5"};
  options.forgetIdle = kForgotten;
  // Far beyond the stop: nobody takes the guard over.
  SetSembrixGuardSilence(60);
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(options));
  Place(peer, {{"QV4Data.bak", "oldD."}, {"QV4DataPhoto.bak", "oldP."}});
  const Folder whole = {{"QV4Data.bak", "newD."}, {"QV4DataPhoto.bak", "newP."}};
  size_t before = 0;
  std::string told;
  const int placed = StoppedAndGoingOn(
      peer, "RNTO QV4Data.bak",
      [&whole](CSembrix& leader) {
        for (const auto& [name, content] : whole)
          if (!WriteBytes(JoinPath(CSembrix::TempFolder(), name.c_str()), content) || !leader.Send(name.c_str(), ""))
            return false;
        return leader.ReplaceSet({"QV4Data.bak", "QV4DataPhoto.bak"});
      },
      [&] { before = peer.Commands().size(); }, told);
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(told, "");
  EXPECT_EQ(Found(peer), whole) << "nothing beside it, no guard left";
  const std::vector<std::string> commands = peer.Commands();
  const auto looked = std::find(commands.begin() + static_cast<long>(before), commands.end(),
                                std::string("NLST"));
  const auto changed = std::find_if(commands.begin() + static_cast<long>(before), commands.end(),
                                    [](const std::string& command) { return command.rfind("RNFR", 0) == 0; });
  EXPECT_TRUE(looked < changed) << "its mark looked for before its next rename";
}

// A lock take killed while the server held its store of the record: its
// guard, its mark in it, stays. Another leader's take waits while the mark
// stands still and then takes the guard over, without a word; the lock is
// his alone.
TEST_F(SembrixReplace, AGuardLeftByAKilledLockTakeIsTakenOverOnceItsMarkStoodStill) {
  REQUIRE_FTP_PEER();
  options.stalled = {"STOR:1"};
  // Nobody renews the guard left behind: a second of stillness tells.
  SetSembrixGuardSilence(1);
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(options));
  ASSERT_TRUE(KillWhenReceived(peer, "STOR", [&] {
    CSembrix killed(nullptr, "Leader Lee");
    if (LogOn(killed, peer)) killed.LockFiles("Lee Scouter", "lee@example.org", "555-0202");
  }));
  ASSERT_EQ(peer.Files(), std::vector<std::string>{kGuard}) << "the killed take's guard";
  ASSERT_EQ(peer.Files(kGuard).size(), 1u) << "its holder's mark";

  CSembrix next(nullptr, "Leader Pat");
  ASSERT_TRUE(LogOn(next, peer));
  EXPECT_TRUE(next.LockFiles("Pat Leader", "pat@example.org", "555-0101"));
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"}) << "the guard given back";
  EXPECT_EQ(std::string(ReadBytes(JoinPath(peer.Root(), "status.zel")).c_str() + 1), "Pat Leader");
  CSembrix another(nullptr, "Leader Lee");
  ASSERT_TRUE(LogOn(another, peer));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(another.LockFiles("Lee Scouter", "lee@example.org", "555-0202")) << "never two holders";
}

// A lock take whose computer stops in its store, in the size check after
// it or in its first rename, on a server that carries that command out late
// and forgets the connection meanwhile (or keeps it). Another leader's take,
// past the wait, takes the guard over and the lock, removing the record the
// stopped take stored under its own name. The stopped take goes on: whatever
// it still stores fills only its own file, it renames nothing, so the lock
// stays the other leader's, and its leader is told; his next take finds the
// lock held.
TEST_F(SembrixReplace, ALockTakeStoppedPastTheWaitTakesNothingAndIsTold) {
  REQUIRE_FTP_PEER();
  struct TakeStop {
    StopCase stop;
    const char* slowed;
  };
  const TakeStop stops[] = {
      {{"in the size check, its connection kept", "SIZE status.zel.*", false}, "SIZE:0.5"},
      {{"in the size check", "SIZE status.zel.*", true}, "SIZE:0.5"},
      {{"in its store", "STOR status.zel.*", true}, "STOR:0.5"},
      {{"in its first rename", "RNTO status.zel.old", true}, "RNTO:0.5"},
  };
  // Its holder is stopped: a second of stillness tells.
  SetSembrixGuardSilence(1);
  for (const TakeStop& c : stops) {
    SCOPED_TRACE(c.stop.name);
    options.slowed = {c.slowed};
    options.forgetIdle = c.stop.forgotten ? kForgotten : 0;
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(options));
    Place(peer, {{"status.zel", std::string(sizeof(SEMBRIX_STATUS), '\0')}});  // released
    RecordedMessageBoxes().clear();
    std::string told;
    const int taken = StoppedAndGoingOn(
        peer, c.stop.stopAt,
        [](CSembrix& lee) { return lee.LockFiles("Lee Scouter", "lee@example.org", "555-0202"); },
        [&] {
          CSembrix pat(nullptr, "Leader Pat");
          ASSERT_TRUE(LogOn(pat, peer));
          EXPECT_TRUE(pat.LockFiles("Pat Leader", "pat@example.org", "555-0101"));
          EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
        },
        told);
    EXPECT_EQ(taken, 1) << "not taken";
    EXPECT_EQ(told,
              "Info: This computer did not answer for a while (it may have been asleep) while Quorvane was taking "
              "the lock on the Sembrix database, and another leader's Quorvane took the work over meanwhile. So that "
              "nobody's work is changed, Quorvane stopped and changed nothing more on the FTP site.\n");
    EXPECT_EQ(std::string(ReadBytes(JoinPath(peer.Root(), "status.zel")).c_str() + 1), "Pat Leader") << "one holder";

    // Its log-on removes the record the stopped rename put aside, if Pat's
    // take came after it.
    CSembrix again(nullptr, "Leader Lee");
    ASSERT_TRUE(LogOn(again, peer));
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"}) << "no take's record left beside it";
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(again.LockFiles("Lee Scouter", "lee@example.org", "555-0202")) << "never two holders";
    again.Logoff(false);
  }
}

}  // namespace
