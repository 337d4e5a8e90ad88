// A replacement of the shared copy cut short between its renames, as the
// server's folder holds it, settled by the next log-on: the new set whole or
// the earlier one, never neither; and one under way left to its leader, also
// on a slow server.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/services/sembrix.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace {

using ftptest::CFtpPeer;
using ftptest::PeerOptions;
using Folder = std::map<std::string, std::string>;  // name: content ("/" for a folder)

const char kGuard[] = "status.zel.lock";

// The list a replacement leaves beside the set: the earlier QV4Data.bak and
// QV4Archive.bak stood, a first photo file did not.
std::string List(bool whole = true) {
  const std::string list = "QV4Data.bak 5 1\nQV4Archive.bak 5 1\nQV4DataPhoto.bak 5 0\n";
  return whole ? list + "end\n" : list;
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

class SembrixReplace : public ftptest::CFtpTest {
protected:
  bool LogOn(CSembrix& sembrix, const CFtpPeer& peer) const {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), peer.Port(), 1, "",
                         false);
  }
  void LogOnAndOff(const CFtpPeer& peer) {
    CSembrix sembrix(nullptr, "");
    ASSERT_TRUE(LogOn(sembrix, peer));
    sembrix.Logoff(false);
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

}  // namespace
