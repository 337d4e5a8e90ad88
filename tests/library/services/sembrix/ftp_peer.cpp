/*
 * Runs a Python FTP server as a separate process for the tests and reads back what it received and
 * stored. Start makes a fresh home folder and Launch turns the options into command-line
 * arguments; Restart launches again on the same paths, so stored files stay. Commands and Count
 * read the server's command file, while Files lists the home folder from disk. KillWhenReceived
 * watches the same command file to choose the moment at which a forked child is killed. CFtpTest
 * prepares the program folder, the trusted authority and the guard time around each test.
 */
#include "tests/library/services/sembrix/ftp_peer.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/sembrix.h"
#include "platform/files.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

namespace ftptest {

namespace {

constexpr const char* kPython = "/usr/bin/python3";

}  // namespace

CFtpPeer::CFtpPeer() : m_peer(kPython, Hint()) {}

bool CFtpPeer::Available() {
  // Checked once per process, since the result is kept in a static. The cheap test for Python
  // comes first, so no program is run when it is absent.
  static const bool there = access(kPython, X_OK) == 0 &&
                            RunProgram({kPython, "-c", "import pyftpdlib, OpenSSL"}) == 0 &&
                            RunProgram({"openssl", "version"}) == 0;
  return there;
}

const char* CFtpPeer::Hint() {
  return "the FTP peer is missing: install python3-pyftpdlib, python3-openssl and openssl (scripts/setup.sh)";
}

bool CFtpPeer::Start(const PeerOptions& options) {
  const CString folder = MakeTempFolder("ftp_peer");
  m_root = JoinPath(folder, "home");
  // The command file lies beside the home folder and not in it, so Files never lists it among the
  // stored files.
  m_commands = JoinPath(folder, "commands.txt");
  if (mkdir(m_root, 0700) != 0) return false;
  return Launch(options);
}

bool CFtpPeer::Restart(const PeerOptions& options) {
  m_peer.Stop();
  return Launch(options);
}

bool CFtpPeer::Launch(const PeerOptions& options) {
  std::vector<std::string> arguments = {QV_SOURCE_DIR "/tests/library/services/sembrix/ftp_server.py",
                                        "--port", "{port}", "--root", std::string(m_root), "--user", options.user,
                                        "--password", options.password, "--commands", std::string(m_commands)};
  const TestCertificates& made = TestAuthority();
  const std::string certificate(options.selfSigned ? made.selfSigned : made.certificate);
  const std::string key(options.selfSigned ? made.selfSignedKey : made.key);
  if (options.tls) arguments.insert(arguments.end(), {"--cert", certificate, "--key", key});
  // The option is repeated for each entry: {"STOR:1", "STOR:2"} becomes --refuse STOR:1 --refuse
  // STOR:2. The lists below work the same way.
  for (const std::string& refused : options.refused) arguments.insert(arguments.end(), {"--refuse", refused});
  for (const std::string& fatal : options.fatal) arguments.insert(arguments.end(), {"--die", fatal});
  for (const std::string& stalled : options.stalled) arguments.insert(arguments.end(), {"--stall", stalled});
  for (const std::string& halved : options.halved) arguments.insert(arguments.end(), {"--halve", halved});
  if (options.cutHandshake) arguments.push_back("--cut-handshake");
  for (const std::string& unknown : options.unknown) arguments.insert(arguments.end(), {"--unknown", unknown});
  for (const std::string& cut : options.cut) arguments.insert(arguments.end(), {"--cut", cut});
  if (options.sizeOffByOne) arguments.push_back("--size-off-by-one");
  for (const std::string& slowed : options.slowed) arguments.insert(arguments.end(), {"--slow", slowed});
  if (options.forgetIdle > 0) arguments.insert(arguments.end(), {"--forget-idle", std::to_string(options.forgetIdle)});
  return m_peer.Start(arguments, nullptr, m_root + ".log");
}

std::vector<std::string> CFtpPeer::Commands() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadBytes(m_commands));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CFtpPeer::Count(const char* verb) const {
  // The space ends the verb, so "STOR x.new" counts for STOR but a longer verb that begins with
  // the same letters does not.
  const std::string prefix = std::string(verb) + " ";
  int count = 0;
  for (const std::string& line : Commands())
    if (line.rfind(prefix, 0) == 0) ++count;
  return count;
}

std::vector<std::string> CFtpPeer::Files(const char* under) const {
  std::vector<std::string> names;
  // A folder that cannot be opened gives the same empty list as an empty folder.
  DIR* dir = opendir(JoinPath(m_root, under));
  if (!dir) return names;
  while (const dirent* entry = readdir(dir))
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      names.emplace_back(entry->d_name);
  closedir(dir);
  // readdir promises no order, so the names are sorted for tests that compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

bool KillWhenReceived(const CFtpPeer& peer, const char* verb, const std::function<void()>& work) {
  const CString home = MakeTempFolder("killed_home");
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The child has its own copy of memory after the fork, so the parent's program folder stays as
    // it was.
    std::strcpy(FileDir[0], home);
    work();
    // _exit skips the exit handlers and output buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(0);
  }
  // 3000 waits of 10 ms make the 30 seconds.
  for (int wait = 0; peer.Count(verb) == 0 && wait < 3000; ++wait) usleep(10000);
  const bool received = peer.Count(verb) > 0;
  int status = 0;
  // received stands last in the chain, so the child is killed and reaped also when no command
  // came.
  return kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child && received;
}

void CFtpTest::SetUp() {
  std::strcpy(FileDir[0], TestHome());
  ASSERT_TRUE(LoadRecordKey());
  SetSembrixCertificateFile(TestAuthority().ca);
  SetSembrixGuardSilence(kGuardSilence);
  unlink(JoinPath(TestHome(), "builtin_settings.txt"));
}

void CFtpTest::TearDown() {
  SetSembrixCertificateFile("");
  SetSembrixGuardSilence(0);
  unlink(JoinPath(TestHome(), "builtin_settings.txt"));
}

CString CFtpTest::Stored(const char* password) {
  char text[101] = {};
  // At most 20 characters are copied into the zeroed buffer, so the text stays terminated and a
  // longer password is cut to 20.
  std::strncpy(text, password, 20);
  EncodeName(text, EncodeString, 1, 0);
  return text;
}

}  // namespace ftptest
