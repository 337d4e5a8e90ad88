/*
 * Drives CSembrix against an FTP server running on this computer and checks transfers, log-on,
 * retries, stalls and cancelling. A test starts a peer with the faults it needs, queues the
 * answers to the message boxes it expects, logs on and makes its requests. It then compares what
 * CSembrix returned with the boxes recorded and with what the peer received and stored. Local
 * files pass through the work folder, which the log-off removes, so tests write them there after
 * the log-on. Recorded boxes add up within a test and are cleared before a later comparison that
 * must not include them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/file_utils.h"
#include "library/services/sembrix.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

namespace {

using ftptest::CFtpPeer;
using ftptest::PeerOptions;
using Boxes = std::vector<std::pair<std::string, std::string>>;

// Compared as a whole in several tests, and used in the upload cases to tell the advice box from a
// question, so a change to the program's wording has to be made here too.
const char kPassiveAdvice[] =
    "Depending on your particular machine/firewall settings, you may need to adjust the Passive Mode setting on the "
    "Sembrix settings dialog.";
const char kGuide[] = "Would you like to view the Sembrix Troubleshooting Guide on our website at this time?";

class SembrixFtp : public ftptest::CFtpTest {
protected:
  // Logs on to "localhost", the name the peer's certificate is valid for. The password is passed
  // through Stored because Logon takes it in the form the settings keep. Tests that need another
  // host name or another port call Logon themselves.
  bool LogOn(CSembrix& sembrix, const CFtpPeer& peer, const PeerOptions& options, int passive = 1,
             CString folder = "", bool create = false) {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), peer.Port(), passive,
                         folder, create);
  }
  // Upload reads its files from this folder and Download writes into it. After a log-off the path
  // leads nowhere until the next log-on.
  static CString Local(const char* name) { return JoinPath(CSembrix::TempFolder(), name); }
  std::string OnServer(const CFtpPeer& peer, const char* name) { return ReadBytes(JoinPath(peer.Root(), name)); }
  // Answers are used up in the order the boxes appear, so they have to be queued before the call
  // that shows the boxes. For example, {IDNO, IDOK} declines a question and then closes the advice
  // that follows it.
  static void Answer(std::initializer_list<int> answers) {
    for (int answer : answers) QueueMessageBoxAnswer(answer);
  }
  static void ClearBoxes() { RecordedMessageBoxes().clear(); }
};

// Holds 256 byte values and then 13 characters with both kinds of line ending, 269 bytes in all. A
// transfer in text mode would change the line endings, and code that treats the content as a C
// string would stop at the first byte, which is zero.
std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes + "line\r\nline\n\r\n";
}

// Ends the runner when the guarded steps do not return in time: a request
// that never comes back fails the run instead of blocking it.
class CWatchdog {
public:
  CWatchdog(std::chrono::seconds limit, const char* what)
      : m_thread([this, limit, what] {
          std::unique_lock<std::mutex> lock(m_mutex);
          // The predicate is tested before the wait and after each wake-up, so a destructor that
          // ran first is noticed at once and a spurious wake-up does not end the watch early.
          // False means that the limit passed with m_done still unset.
          if (m_woken.wait_for(lock, limit, [this] { return m_done; })) return;
          std::fprintf(stderr, "%s did not return within %lld s\n", what, static_cast<long long>(limit.count()));
          std::abort();
        }) {}
  // m_done is set under the lock, so the change cannot slip in between the thread's test of it and
  // its going to sleep, which would lose the notification. The join comes last because the thread
  // uses the mutex and the condition variable until it returns.
  ~CWatchdog() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_woken.notify_one();
    m_thread.join();
  }
  CWatchdog(const CWatchdog&) = delete;
  CWatchdog& operator=(const CWatchdog&) = delete;

private:
  std::mutex m_mutex;
  std::condition_variable m_woken;
  bool m_done = false;
  // Declared last because members are initialized in the order of declaration: the thread starts
  // in the constructor and uses the three members above at once.
  std::thread m_thread;
};

struct LinkCase {
  const char* name;
  bool tls;
  int passive;
};

TEST_F(SembrixFtp, FilesGoBothWaysByteForByteAndEveryOperationWorks) {
  REQUIRE_FTP_PEER();
  // Active FTPS is left out: Debian's libcurl 7.88 fails the TLS data
  // connection that pyftpdlib opens to it.
  const LinkCase cases[] = {{"FTPS, passive", true, 1}, {"clear, passive", false, 1},
                            {"clear, active", false, 0}};
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFtpPeer peer;
    PeerOptions options;
    options.tls = c.tls;
    ASSERT_TRUE(peer.Start(options));
    CSembrix sembrix(nullptr, "Uploading Database");
    // Clear FTP is allowed only in the rounds that run without TLS, so an FTPS round cannot pass
    // by falling back to a clear connection.
    sembrix.AllowClearFtp(!c.tls);
    ASSERT_TRUE(LogOn(sembrix, peer, options, c.passive));
    // Neither the host "ignored" nor port 1 leads to the peer, so success here can only mean that
    // the open connection was kept.
    EXPECT_TRUE(sembrix.Logon("ignored", "", "", 1, 0, "", false)) << "a second log-on keeps the connection";

    EXPECT_TRUE(sembrix.Upload("missing.bin", "")) << "nothing to send";
    EXPECT_EQ(peer.Count("STOR"), 0);
    EXPECT_FALSE(sembrix.FindFile("data.bin", ""));
    ASSERT_TRUE(WriteBytes(Local("data.bin"), AllBytes()));
    ASSERT_TRUE(sembrix.Upload("data.bin", ""));
    EXPECT_EQ(OnServer(peer, "data.bin"), AllBytes());
    // The upload goes to data.bin.new first and is then renamed. One name in the listing shows
    // that the temporary one is gone.
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"data.bin"});
    EXPECT_TRUE(sembrix.FindFile("data.bin", ""));

    // Without removing the local copy, the comparison after the download could pass on the file
    // that was uploaded.
    ASSERT_EQ(unlink(Local("data.bin")), 0);
    ASSERT_TRUE(sembrix.Download("data.bin", ""));
    EXPECT_EQ(ReadBytes(Local("data.bin")), AllBytes());

    EXPECT_TRUE(sembrix.Rename("data.bin", "moved.bin"));
    // The source name is gone after the first rename, so this one fails. It does so without a box:
    // the comparison of boxes below covers everything since the start of the round and finds only
    // the one from Delete.
    EXPECT_FALSE(sembrix.Rename("data.bin", "again.bin"));
    sembrix.Delete("moved.bin", "Removing", true);
    EXPECT_TRUE(peer.Files().empty());
    QueueMessageBoxAnswer(IDOK);
    sembrix.Delete("gone.bin", "Removing", true);
    EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to remove file: gone.bin", "Info"}}));
    ClearBoxes();

    // This file was put into the work folder by the test and not by a transfer, so the check after
    // the log-off shows that the folder goes with whatever it holds.
    ASSERT_TRUE(WriteBytes(Local("placed by the caller.txt"), "x"));
    sembrix.Logoff(false);
    EXPECT_FALSE(sembrix.Connected());
    EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
    const std::vector<std::string> commands = peer.Commands();
    // PROT P asks for encrypted data connections. The comparison works both ways: the command must
    // be there with TLS and must be absent without it.
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "PROT P") != commands.end(), c.tls);
  }
}

// The work folder is the program's own: a link planted in its place goes as
// a link, and what it pointed to is left as it was.
TEST_F(SembrixFtp, ALinkInPlaceOfTheWorkFolderIsNeverWrittenThrough) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  PeerOptions options;
  ASSERT_TRUE(peer.Start(options));
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "data.bin"), AllBytes()));
  const CString elsewhere = JoinPath(GetFolderName(CSembrix::TempFolder()), "elsewhere");
  ASSERT_TRUE(CreateFolder(elsewhere));
  ASSERT_TRUE(WriteBytes(JoinPath(elsewhere, "kept.txt"), "kept"));
  // The link is made before the log-on, so CSembrix finds it already in place when it prepares its
  // work folder.
  ASSERT_EQ(symlink(elsewhere, CSembrix::TempFolder()), 0);

  CSembrix sembrix(nullptr, "Downloading Database");
  sembrix.AllowClearFtp(true);
  ASSERT_TRUE(LogOn(sembrix, peer, options));
  ASSERT_TRUE(sembrix.Download("data.bin", ""));
  EXPECT_EQ(ReadBytes(Local("data.bin")), AllBytes());
  sembrix.Logoff(false);
  std::vector<std::string> there;
  // This looks for two kinds of damage: the downloaded data.bin written through the link, and
  // kept.txt removed when the log-off cleared the work folder.
  for (const auto& entry : std::filesystem::directory_iterator(elsewhere.GetString()))
    there.push_back(entry.path().filename().string());
  EXPECT_EQ(there, std::vector<std::string>{"kept.txt"});
  EXPECT_EQ(ReadBytes(JoinPath(elsewhere, "kept.txt")), "kept");
}

struct RefusalCase {
  const char* name;
  PeerOptions options;
  const char* host;  // as the settings name it
  std::string told;
};

// A server that cannot prove who it is, or will not encrypt, is told as
// such by name, at once: a retry would only send the same request again.
TEST_F(SembrixFtp, ARefusedSecureConnectionIsToldByNameAndSendsNothing) {
  REQUIRE_FTP_PEER();
  const std::string unconfirmed =
      " could not be confirmed, so nothing was sent to it.\n\nIts certificate is not valid for that name or was not "
      "issued by an authority this computer trusts; another computer may be answering in its place.";
  PeerOptions clear, selfSigned, authority, cut;
  clear.tls = false;
  selfSigned.selfSigned = true;
  cut.cutHandshake = true;
  const RefusalCase cases[] = {
      {"no TLS", clear, "localhost",
       "The FTP site localhost refused an encrypted connection, so nothing was sent to it."},
      {"a handshake cut short", cut, "localhost",
       "The FTP site localhost refused an encrypted connection, so nothing was sent to it."},
      {"a self-signed certificate", selfSigned, "localhost", "The identity of the FTP site localhost" + unconfirmed},
      {"the certificate of another name", authority, "127.0.0.1",
       "The identity of the FTP site 127.0.0.1" + unconfirmed},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBoxes();
    CFtpPeer peer;
    ASSERT_TRUE(peer.Start(c.options));
    CSembrix sembrix(nullptr, "");
    // One answer is enough, because a refused secure connection is told in a single box and no
    // "Try again?" follows.
    Answer({IDOK});
    EXPECT_FALSE(sembrix.Logon(c.host, c.options.user.c_str(), Stored(c.options.password.c_str()), peer.Port(), 1,
                               "", false));
    EXPECT_EQ(MessageBoxPairs(), (Boxes{{c.told, "Secure FTP Connection"}}));
    // No USER and no PASS means that the connection was given up before any part of the log-in
    // went out. Checking the return value alone would not show this.
    EXPECT_EQ(peer.Count("USER"), 0);
    EXPECT_EQ(peer.Count("PASS"), 0);
    EXPECT_FALSE(sembrix.Connected());
    EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
  }
  // Allowed, the same clear server takes the log-in.
  CFtpPeer peer;
  ASSERT_TRUE(peer.Start(clear));
  CSembrix sembrix(nullptr, "");
  sembrix.AllowClearFtp(true);
  EXPECT_TRUE(LogOn(sembrix, peer, clear));
  sembrix.Logoff(false);
}

TEST_F(SembrixFtp, ARefusedLoginIsToldFromASiteThatCannotBeReached) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  PeerOptions options;
  ASSERT_TRUE(peer.Start(options));
  PeerOptions wrong = options;
  // Differs from the right password only in its capitals, so the server has to refuse it and the
  // text about case-sensitive passwords applies.
  wrong.password = "trail-mix";
  CSembrix sembrix(nullptr, "");
  RecordedShellOpens().clear();
  // Yes to the first "try again" makes a second attempt, No to the next ends the attempts, and Yes
  // to the last opens the guide. That gives the three boxes, the two PASS commands and the one
  // page opened below.
  Answer({IDYES, IDNO, IDYES});
  EXPECT_FALSE(LogOn(sembrix, peer, wrong));
  const Boxes boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].second, "FTP Login");
  EXPECT_EQ(boxes[0].first,
            "Unable to login to FTP site. If you continue to have this problem, here are the possible causes:\n\n1) "
            "Either your user ID or your FTP password are mistyped (they are case-sensitive.)\n\n2) You were given "
            "the wrong FTP password or the password has been changed.\n\n3) Something is interfering with the "
            "connection, probably a firewall or router. Most firewalls have a way for you to specify certain programs "
            "as 'exceptions' that should not be blocked, and you should add this program to the list. If this program "
            "is already on the list and you have recently installed an update patch, you may need to re-add it to the "
            "list.\n\n4) You haven't installed a necessary update patch. Please compare the version on your "
            "Help>About dialog to the current one listed on the Quorvane Software website.\n\nProblem #3 is the most "
            "common but if you cannot determine the cause, please click the 'Sembrix Troubleshooting Guide' link in "
            "the lower right of your Sembrix Settings dialog for more information.\n\n\nWould you like to try again?");
  EXPECT_EQ(boxes[1], boxes[0]);
  EXPECT_EQ(boxes[2].first, kGuide);
  EXPECT_EQ(peer.Count("PASS"), 2);
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
  EXPECT_EQ(RecordedShellOpens()[0], BuiltinSetting("SembrixTroubleshootingPage"));
  ClearBoxes();

  CFtpPeer nobody;  // never started: nothing listens on its port
  // The first No declines another attempt and the second declines the guide, so two boxes are
  // expected where the refused log-in above had three.
  Answer({IDNO, IDNO});
  EXPECT_FALSE(sembrix.Logon("localhost", "troop42", Stored("x"), FreeLoopbackPort(), 1, "", false));
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].first,
            "Unable to locate FTP site.\n\nYour site could be down, Internet traffic could be heavy, or your "
            "Internet connection may not be available.\n\nIf you continue to have this problem, here are the "
            "possible causes:\n\n1) Something is interfering with the connection, probably a firewall or router. Most "
            "firewalls have a way for you to specify certain programs as 'exceptions' that should not be blocked, and "
            "you should add this program to the list. If this program is already on the list and you have recently "
            "installed an update patch, you may need to re-add it to the list.\n\n2) You haven't installed a "
            "necessary update patch. Please compare the version on your Help>About dialog to the current one listed "
            "on the Quorvane Software website.\n\nIf you continue to have difficulty, please click the 'Sembrix "
            "Troubleshooting Guide' link in the lower right of your Sembrix Settings dialog for more "
            "information.\n\n\nWould you like to try again?");
}

TEST_F(SembrixFtp, TheServicesOwnHostTakesTheDerivedLoginOverTlsAndTheTopFolder) {
  REQUIRE_FTP_PEER();
  // The three spellings differ on purpose: the setting says LocalHost and Logon is given
  // LOCALHOST, so the host must be recognised whatever its capitals. The box further down shows
  // the setting's spelling and not the caller's.
  ASSERT_TRUE(WriteBytes(JoinPath(TestHome(), "builtin_settings.txt"), "SembrixServer=LocalHost\n"));
  for (const bool tls : {true, false}) {
    SCOPED_TRACE(tls ? "FTPS" : "clear");
    CFtpPeer peer;
    PeerOptions options;
    options.tls = tls;
    // The server expects the user with the suffix and the password with the prefix, while Logon
    // below gets only "unit42" and "Trail". The log-in succeeds only if CSembrix adds both parts
    // itself.
    options.user = std::string("unit42") + BuiltinSetting("SembrixLoginSuffix").GetString();
    options.password = std::string(BuiltinSetting("SembrixPasswordPrefix")) + "Trail";
    ASSERT_TRUE(peer.Start(options));
    CSembrix sembrix(nullptr, "");
    sembrix.AllowClearFtp(true);  // never for the service's own host
    if (!tls) Answer({IDOK});
    // The folder does not exist and creating it is allowed, yet no CWD may be sent and no question
    // asked: for this host the folder argument has no effect.
    const bool loggedOn = sembrix.Logon("LOCALHOST", "unit42", Stored("Trail"), peer.Port(), 1, "/units/none", true);
    EXPECT_EQ(loggedOn, tls);
    if (!tls) {
      EXPECT_EQ(MessageBoxPairs(), (Boxes{{"The FTP site LocalHost refused an encrypted connection, so nothing was "
                                           "sent to it.",
                                           "Secure FTP Connection"}}));
      EXPECT_EQ(peer.Count("PASS"), 0);
      ClearBoxes();
      continue;
    }
    EXPECT_TRUE(MessageBoxPairs().empty());
    EXPECT_EQ(peer.Count("CWD"), 0) << "the folder is the top one";
    ASSERT_TRUE(WriteBytes(Local("status.zel"), "x"));
    EXPECT_TRUE(sembrix.Upload("status.zel", ""));
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"});
    EXPECT_TRUE(sembrix.Reconnect()) << "derives the log-in again";
    EXPECT_TRUE(sembrix.FindFile("status.zel", ""));
    sembrix.Logoff(false);
  }
}

TEST_F(SembrixFtp, AMissingFolderIsCreatedOnRequestUpToTenLevels) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  PeerOptions options;
  ASSERT_TRUE(peer.Start(options));
  {
    CSembrix sembrix(nullptr, "");
    // With create false a missing folder is only reported, so the one answer closes a message and
    // no question is asked.
    Answer({IDOK});
    EXPECT_FALSE(LogOn(sembrix, peer, options, 1, "units/troop42", false));
    EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to change Sembrix folder.", "Info"}}));
    ClearBoxes();
  }
  {
    CSembrix sembrix(nullptr, "");
    // No must leave the site as it was, which the empty listing below checks. The blocks use
    // objects of their own, so a failed log-on leaves nothing behind for the next one.
    Answer({IDNO});
    EXPECT_FALSE(LogOn(sembrix, peer, options, 1, "units/troop42", true));
    EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Folder does not exist on FTP site. Would you like to create it?",
                                         "Create Sembrix Folder"}}));
    EXPECT_TRUE(peer.Files().empty());
    ClearBoxes();
  }
  CSembrix sembrix(nullptr, "");
  Answer({IDYES});
  // The path names twelve levels, a to l, with a leading slash and one backslash, which counts as
  // a separator. Ten of them are created, a to j, while k and l are dropped and the log-on still
  // succeeds.
  ASSERT_TRUE(LogOn(sembrix, peer, options, 1, "/a/b\\c/d/e/f/g/h/i/j/k/l", true));
  EXPECT_EQ(peer.Files("a/b/c/d/e/f/g/h/i/j"), std::vector<std::string>{}) << "ten levels, no more";
  ASSERT_TRUE(WriteBytes(Local("status.zel"), "x"));
  EXPECT_TRUE(sembrix.Upload("status.zel", ""));
  // An empty listing is also what a missing folder gives, so this upload is the proof that level j
  // exists and is the current folder.
  EXPECT_EQ(peer.Files("a/b/c/d/e/f/g/h/i/j"), std::vector<std::string>{"status.zel"});
  EXPECT_TRUE(sembrix.Reconnect());
  // The file lies ten levels down, so finding it shows that Reconnect went back into the folder
  // and did not stay at the top.
  EXPECT_TRUE(sembrix.FindFile("status.zel", ""));
  sembrix.Logoff(false);
}

struct UploadCase {
  const char* name;
  std::vector<std::string> refused;
  // Given in the order of the boxes. Where the user gives up after refusals there are two, the No
  // and then the OK for the advice; after a short copy there is only the No.
  std::vector<int> answers;
  bool uploaded;
  std::vector<std::string> questions;  // texts asked or told, in order
  int stores;
  std::vector<std::string> files;      // on the server afterwards
  const char* inPlace;                 // the content under the name
  std::vector<std::string> halved = {};  // stores the server keeps half of, answered as done
};

TEST_F(SembrixFtp, FailedStoresAndRenamesAreRetriedSilentlyThenAskedAndNothingIsLost) {
  REQUIRE_FTP_PEER();
  const std::string store = "Unable to upload: data.bin.new\n\nTry again?";
  const std::string rename = "Unable to rename: data.bin.new\n\nTry again?";
  const std::string keptShort = "The FTP site answered that it had received data.bin.new but kept only part of it. "
                                 "The copy of data.bin on the site is unchanged.\n\nTry again?";
  const std::vector<std::string> kept = {"data.bin"};
  // Attempts go in pairs: the first failure is retried without a word and the second one asks. Yes
  // begins a new pair. With STOR 1 to 3 refused, stores 1 and 2 fail, the question comes, store 3
  // fails silently and store 4 succeeds, which makes four stores and one question.
  const UploadCase cases[] = {
      {"no failure", {}, {}, true, {}, 1, kept, "new"},
      {"first store refused: silent retry", {"STOR:1"}, {}, true, {}, 2, kept, "new"},
      {"two stores refused, Yes", {"STOR:1", "STOR:2"}, {IDYES}, true, {store}, 3, kept, "new"},
      {"three stores refused, Yes: silent again", {"STOR:1", "STOR:2", "STOR:3"}, {IDYES}, true, {store}, 4, kept,
       "new"},
      {"two stores refused, No", {"STOR:1", "STOR:2"}, {IDNO, IDOK}, false, {store, kPassiveAdvice}, 2, kept, "old"},
      // A store the server answers as done but keeps short fails as a refused
      // one, told as what it is, without the connection's advice.
      {"first store kept half: silent retry", {}, {}, true, {}, 2, kept, "new", {"STOR:1"}},
      {"two stores kept half, Yes", {}, {IDYES}, true, {keptShort}, 3, kept, "new", {"STOR:1", "STOR:2"}},
      {"two stores kept half, No: the short copy goes", {}, {IDNO}, false, {keptShort}, 2, kept, "old",
       {"STOR:1", "STOR:2"}},
      // The first rename puts the old copy aside (RNTO 1), the second the new one in place.
      {"final rename refused once", {"RNTO:2"}, {}, true, {}, 1, kept, "new"},
      {"final rename refused twice, Yes", {"RNTO:2", "RNTO:3"}, {IDYES}, true, {rename}, 1, kept, "new"},
      {"final rename refused twice, No: the old copy goes back, the new one goes",
       {"RNTO:2", "RNTO:3"},
       {IDNO, IDOK},
       false,
       {rename, kPassiveAdvice},
       1,
       kept,
       "old"},
  };
  for (const UploadCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFtpPeer peer;
    PeerOptions options;
    options.refused = c.refused;
    options.halved = c.halved;
    ASSERT_TRUE(peer.Start(options));
    // The old copy is put straight into the server's home. Its content tells afterwards which
    // version stands under the name: "new" after a success, "old" after giving up.
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "data.bin"), "old"));
    CSembrix sembrix(nullptr, "");
    ASSERT_TRUE(LogOn(sembrix, peer, options));
    ASSERT_TRUE(WriteBytes(Local("data.bin"), "new"));
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);
    EXPECT_EQ(sembrix.Upload("data.bin", ""), c.uploaded);
    std::vector<std::string> asked;
    for (const auto& box : MessageBoxPairs()) {
      asked.push_back(box.first);
      // The advice comes under the caption "Info" and the questions under "Sembrix File Upload",
      // so the expected caption is chosen by the text of the box.
      EXPECT_EQ(box.second, box.first == kPassiveAdvice ? "Info" : "Sembrix File Upload");
    }
    EXPECT_EQ(asked, c.questions);
    // In the cases with a refused rename this stays at 1, because a retry repeats only the rename
    // and not the transfer before it.
    EXPECT_EQ(peer.Count("STOR"), c.stores) << "a stored file is never sent again";
    // The full listing also shows that neither data.bin.new nor the old copy that was put aside is
    // left behind.
    EXPECT_EQ(peer.Files(), c.files);
    EXPECT_EQ(OnServer(peer, "data.bin"), c.inPlace);
    // An upload that is given up ends the connection, while a successful one keeps it open for the
    // next request.
    EXPECT_EQ(sembrix.Connected(), c.uploaded);
    sembrix.Logoff(false);
    ClearBoxes();
  }
}

TEST_F(SembrixFtp, TheNextRequestsAfterARefusedUploadGetTheirOwnAnswers) {
  REQUIRE_FTP_PEER();
  // The refused STOR leaves the data connection open; once it is closed the
  // server still reports on it ("226"), after the failure is known.
  for (const bool tls : {true, false}) {
    SCOPED_TRACE(tls ? "FTPS" : "clear");
    CFtpPeer peer;
    PeerOptions options;
    options.tls = tls;
    options.refused = {"STOR:1", "STOR:2"};
    ASSERT_TRUE(peer.Start(options));
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "data.bin"), "old"));
    CSembrix sembrix(nullptr, "");
    sembrix.AllowClearFtp(!tls);
    ASSERT_TRUE(LogOn(sembrix, peer, options));
    ASSERT_TRUE(WriteBytes(Local("data.bin"), "new"));
    Answer({IDNO, IDOK});
    // Send asks the same questions as Upload but stays logged on after a failure, which the next
    // line depends on.
    EXPECT_FALSE(sembrix.Send("data.bin", ""));
    ASSERT_TRUE(sembrix.Connected()) << "the caller cleans up on the same log-on";
    ClearBoxes();
    // Time for the late report to arrive before the next request starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Taken before the requests, so that the comparison below counts only the log-ons they cause.
    const int logOns = peer.Count("USER");
    {
      CWatchdog watchdog(std::chrono::seconds(30), "a request after a refused upload");
      // The first rename has to fail and the second to succeed. If the late report were read as
      // the reply to one of them, the replies would be out of step with the requests.
      EXPECT_FALSE(sembrix.Rename("absent.bin", "other.bin"));
      EXPECT_TRUE(sembrix.Rename("data.bin", "moved.bin"));
      sembrix.DiscardSent({"data.bin"});
    }
    EXPECT_EQ(peer.Count("USER"), logOns + 1) << "the connection with the late report is not used again";
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"moved.bin"});
    EXPECT_EQ(peer.Count("DELE"), 1);
    EXPECT_TRUE(MessageBoxPairs().empty());
    sembrix.Logoff(false);
  }
}

TEST_F(SembrixFtp, AFailedDownloadIsRetriedSilentlyThenAskedAndLeavesNoFile) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  PeerOptions options;
  ASSERT_TRUE(peer.Start(options));
  CSembrix sembrix(nullptr, "");
  ASSERT_TRUE(LogOn(sembrix, peer, options));
  // Attempts 1 and 2 fail and Yes is given, attempts 3 and 4 fail and No is given, and OK closes
  // the advice. SIZE is the command counted below because it is sent once in each attempt.
  Answer({IDYES, IDNO, IDOK});
  EXPECT_FALSE(sembrix.Download("nowhere.bin", ""));
  const std::string asked = "Unable to download: nowhere.bin\n\nTry again?";
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{asked, "Sembrix File Download"},
                                      {asked, "Sembrix File Download"},
                                      {kPassiveAdvice, "Info"}}));
  EXPECT_EQ(peer.Count("SIZE"), 4) << "four attempts";
  EXPECT_FALSE(sembrix.Connected());
  EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
}

struct StallCase {
  const char* name;
  int answer;      // to "Try again?" after the silent retry stalled too
  bool fetched;
};

// A peer that begins the transfer and then sends nothing: each attempt ends
// after the limit, and the question says which file stalled.
TEST_F(SembrixFtp, AStalledDownloadEndsAfterTheLimitAndNamesTheFile) {
  REQUIRE_FTP_PEER();
  const StallCase cases[] = {{"given up", IDNO, false}, {"tried again", IDYES, true}};
  for (const StallCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBoxes();
    CFtpPeer peer;
    PeerOptions options;
    // The first attempt and its silent retry both stall. After No the count of RETR stays at 2;
    // after Yes the third RETR is not held up and brings the file.
    options.stalled = {"RETR:1", "RETR:2"};
    ASSERT_TRUE(peer.Start(options));
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "roster.bin"), AllBytes()));
    CSembrix sembrix(nullptr, "");
    // A short limit keeps the test quick: two stalled attempts take about 4 seconds, far inside
    // the watchdog's 120. The number also appears in the expected question.
    sembrix.SetStallLimit(2);
    ASSERT_TRUE(LogOn(sembrix, peer, options));
    Answer({c.answer, IDOK});
    bool fetched = false;
    {
      CWatchdog watchdog(std::chrono::seconds(120), "a stalled download");
      fetched = sembrix.Download("roster.bin", "");
    }
    EXPECT_EQ(fetched, c.fetched);
    const std::string asked =
        "Nothing moved for 2 seconds while downloading roster.bin, so the transfer was stopped.\n\n"
        "Unable to download: roster.bin\n\nTry again?";
    Boxes expected{{asked, "Sembrix File Download"}};
    // The advice about passive mode follows only when the user gives up, so the case that is tried
    // again expects the question alone.
    if (!c.fetched) expected.push_back({kPassiveAdvice, "Info"});
    EXPECT_EQ(MessageBoxPairs(), expected);
    if (c.fetched) {
      EXPECT_EQ(ReadBytes(Local("roster.bin")), AllBytes());
    }
    EXPECT_EQ(sembrix.Connected(), c.fetched);
    EXPECT_EQ(peer.Count("RETR"), c.fetched ? 3 : 2);
  }
}

// A peer that begins the download and then sends nothing: Cancel in the
// status window, offered only while a download runs, stops it at once with
// no question and no advice about the connection. Nothing of it is kept,
// the server's copy is untouched, and the next log-on downloads as usual.
TEST_F(SembrixFtp, CancelStopsAStalledDownloadAtOnce) {
  REQUIRE_FTP_PEER();
  CFtpPeer peer;
  PeerOptions options;
  // Only the first RETR stalls. The download at the end of the test is the second one and runs
  // through on the same server.
  options.stalled = {"RETR:1"};
  ASSERT_TRUE(peer.Start(options));
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "roster.bin"), AllBytes()));
  CSembrix sembrix(nullptr, "Downloading Database");
  ASSERT_TRUE(LogOn(sembrix, peer, options));
  EXPECT_FALSE(sembrix.GetDlgItem(IDCANCEL)->IsWindowEnabled()) << "nothing to cancel before the download";
  // Set up before Download is called, because that call does not return until the transfer ends.
  // The function acts while the window is busy; false means that the moment has not come yet, and
  // true that it is done.
  ExpectWhileBusy(CSembrix::IDD, [&peer](CHeadlessUser& user) {
    // Clicked once the server holds the transfer.
    if (peer.Count("RETR") == 0) return false;
    EXPECT_EQ(user.Text(CSembrix::IDC_STATUS_LINE), "Downloading File: roster.bin");
    // Enter closes an ordinary dialog, so it is pressed before Cancel to show that this window
    // stays open during a transfer.
    user.Enter();
    EXPECT_TRUE(user.Window()->IsWindowVisible()) << "only the log-off closes it";
    user.Click(IDCANCEL);
    return true;
  });
  // Starts as true so that the check for false below rests on what Download returned.
  bool fetched = true;
  {
    // Well inside the minute after which a stall ends the transfer by itself.
    CWatchdog watchdog(std::chrono::seconds(30), "a cancelled download");
    fetched = sembrix.Download("roster.bin", "");
  }
  EXPECT_FALSE(fetched);
  // Both the flag and the text are read after the log-off, so they have to outlast the connection
  // for a caller that wants to explain the failure.
  EXPECT_TRUE(sembrix.DownloadCancelled());
  EXPECT_EQ(std::string(sembrix.DownloadCause()), "The download of roster.bin was cancelled.");
  EXPECT_EQ(MessageBoxPairs(), Boxes{});
  EXPECT_EQ(peer.Count("RETR"), 1) << "not tried again";
  EXPECT_FALSE(sembrix.Connected());
  EXPECT_FALSE(IsWindow(sembrix.m_hWnd)) << "the status window went with the log-off";
  EXPECT_FALSE(FolderExists(CSembrix::TempFolder()));
  EXPECT_EQ(OnServer(peer, "roster.bin"), AllBytes());

  // The same object is used again, which shows that a cancelled download does not block a later
  // log-on. The flag must also be false after the next download, or callers would take its result
  // for a cancelled one.
  ASSERT_TRUE(LogOn(sembrix, peer, options));
  EXPECT_TRUE(sembrix.Download("roster.bin", ""));
  EXPECT_FALSE(sembrix.DownloadCancelled());
  EXPECT_EQ(ReadBytes(Local("roster.bin")), AllBytes());
  sembrix.Logoff(false);
}

}  // namespace
