/*
 * Runs a server program as a child process on a free loopback port, for tests that need a real
 * peer. Start picks the port, puts it into the arguments, spawns the child and polls until it is
 * ready, has ended or runs out of time. Stop ends and reaps the child, and the destructor calls
 * it. The child's process id ties these steps together and is -1 once no child is left. Telling
 * whose socket listens relies on Linux's /proc.
 */
#include "tests/support/loopback_peer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool OnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  // The <= lets the last folder be tried too: "/usr/bin:/bin" has 13 characters, start goes 0, 9,
  // 14, and 14 ends the loop.
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Output and errors into the files named, else where the test's own go.
pid_t Spawn(const std::vector<std::string>& arguments, const char* outputPath, const char* errorPath) {
  std::vector<char*> argv;
  // The pointers lead into the caller's strings, which stay alive until the spawn has returned.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputPath)
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (errorPath)
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // A failure is reported by the return value, and pid is then set back to -1 for the callers to
  // test.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Whether the child is still running; reaps it when it is not.
bool StillRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// The inodes of the sockets listening on the port, from the kernel's tables.
std::set<std::string> ListeningInodes(int port) {
  std::set<std::string> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      const size_t colon = local.rfind(':');
      // State 0A is a listening socket, and the port is the hexadecimal number after the last
      // colon: 1F90 is 8080.
      if (state == "0A" && colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
        inodes.insert(inode);
    }
  }
  return inodes;
}

// Whether the process itself listens on the port: a free port may be taken
// by another test's server before ours binds it, and that one answers too.
bool ListensOn(pid_t pid, int port) {
  const std::set<std::string> inodes = ListeningInodes(port);
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  DIR* fds = opendir(folder.c_str());
  if (!fds) return false;
  bool held = false;
  while (const dirent* entry = readdir(fds)) {
    // readlink adds no closing zero, so the buffer starts zeroed and one byte is held back.
    char target[64] = {};
    const std::string link = folder + "/" + entry->d_name;
    if (readlink(link.c_str(), target, sizeof target - 1) <= 0) continue;
    const std::string socket(target);
    // The link reads like "socket:[12345]": 8 characters before the inode and one after, so 14 - 9
    // = 5 digits are taken.
    if (socket.rfind("socket:[", 0) == 0 && inodes.count(socket.substr(8, socket.size() - 9))) held = true;
  }
  closedir(fds);
  return held;
}

}  // namespace

int FreeLoopbackPort() {
  // Binding to port 0 lets the kernel choose, and getsockname tells which port it chose. The
  // socket is closed again, so the port is not reserved and another process may take it before the
  // server does. Returns 0 on failure.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  int port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

bool LoopbackPortAnswers(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address = Loopback(port);
  const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answered;
}

int RunProgram(const std::vector<std::string>& arguments, const char* outputPath) {
  const pid_t pid = Spawn(arguments, outputPath ? outputPath : "/dev/null", "/dev/null");
  int status = 0;
  // A program that could not be started or was ended by a signal gives -1, apart from the exit
  // codes 0 to 255.
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

CLoopbackPeer::CLoopbackPeer(std::string program, std::string hint)
    : m_program(std::move(program)), m_hint(std::move(hint)) {}

CLoopbackPeer::~CLoopbackPeer() { Stop(); }

bool CLoopbackPeer::Available() const { return OnPath(m_program); }

bool CLoopbackPeer::Start(std::vector<std::string> arguments, std::function<bool(int port)> ready,
                          const char* logPath) {
  // Ends an earlier child first, before its process id is overwritten.
  Stop();
  // The process id is read at each call, so the check follows the child of the current attempt.
  if (!ready) ready = [this](int port) { return LoopbackPortAnswers(port) && ListensOn(m_pid, port); };
  arguments.insert(arguments.begin(), m_program);
  // A server that ended before it answered most likely lost its port to
  // another process: it gets another.
  for (int attempt = 0; attempt < 3; ++attempt) {
    m_port = FreeLoopbackPort();
    if (m_port == 0) return false;
    // A fresh copy for each attempt, because the replacing below uses up "{port}" and the next
    // port needs it again.
    std::vector<std::string> withPort = arguments;
    for (std::string& a : withPort)
      for (size_t at; (at = a.find("{port}")) != std::string::npos;) a.replace(at, 6, std::to_string(m_port));
    m_pid = Spawn(withPort, logPath, logPath);
    if (m_pid < 0) return false;
    switch (AwaitReady(ready)) {
      case Readiness::Ready:
        return true;
      case Readiness::Ended:
        // The child has already been reaped, so its id is forgotten here; a later Stop could
        // otherwise signal a process that was given the same number.
        m_pid = -1;
        continue;
      // A server that runs but does not answer is not tried again, as a new port would hardly help
      // and each wait takes ten seconds.
      case Readiness::TimedOut:
        Stop();
        return false;
    }
  }
  return false;
}

CLoopbackPeer::Readiness CLoopbackPeer::AwaitReady(const std::function<bool(int port)>& ready) const {
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < until) {
    // Checked before the ready test, so an answer from another server on the port is not credited
    // to a child that has ended.
    if (!StillRunning(m_pid)) return Readiness::Ended;
    if (ready(m_port)) return Readiness::Ready;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return Readiness::TimedOut;
}

void CLoopbackPeer::Stop() {
  // kill with 0 or a negative id would reach whole process groups.
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  const auto until = Clock::now() + std::chrono::seconds(3);
  bool ended = false;
  // The check that finds the child ended also reaps it, so the wait further down is needed just
  // after a SIGKILL.
  while (!(ended = !StillRunning(m_pid)) && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!ended) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  m_pid = -1;
}
