#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/cstring.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/window.h"

namespace {

constexpr UINT_PTR kPollTimer = 0x51A7;
// What a later copy sends, and the first copy's two answers.
constexpr char kRequest[] = "front?";
constexpr char kShown = '1', kNotShown = '0';

struct Listener {
  int socket = -1;
  std::string path;
  std::function<bool()> handler;
};

std::map<std::string, int>& Markers() {
  static std::map<std::string, int> markers;
  return markers;
}

Listener& TheListener() {
  static Listener listener;
  return listener;
}

// A folder only this user can reach: the session's runtime folder, else one
// of our own below /tmp.
std::string RuntimeFolder() {
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run && access(run, W_OK) == 0) return run;
  std::string folder = "/tmp/quorvane-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  struct stat st;
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077))
    return {};
  return folder;
}

// The file name of a marker: the name made safe, and the program folder's
// fingerprint, so copies of different installations stay apart.
std::string MarkerPath(const char* name, const char* suffix) {
  std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  std::string safe;
  for (const char* p = name; *p && safe.size() < 60; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    safe += (std::isalnum(c) || std::strchr("{}-._", c)) ? static_cast<char>(c) : '_';
  }
  uint32_t hash = 2166136261u;
  for (char c : std::string(ProgramFolder())) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char fingerprint[16];
  std::snprintf(fingerprint, sizeof fingerprint, "-%08x", hash);
  return folder + "/" + safe + fingerprint + suffix;
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd p = {fd, events, 0};
  int r;
  do r = poll(&p, 1, timeoutMs);
  while (r < 0 && errno == EINTR);
  return r > 0 && (p.revents & events);
}

void PollTimer(HWND, UINT, UINT_PTR, DWORD) { AnswerInstanceRequests(); }

// One request: only from this user, and only the request we know.
void Answer(int connection) {
  ucred peer;
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) return;
  char request[sizeof kRequest] = {};
  if (!WaitFor(connection, POLLIN, 100)) return;
  if (recv(connection, request, sizeof kRequest - 1, 0) != static_cast<ssize_t>(sizeof kRequest - 1)) return;
  if (std::memcmp(request, kRequest, sizeof kRequest - 1) != 0) return;
  Listener& l = TheListener();
  char answer = l.handler && l.handler() ? kShown : kNotShown;
  send(connection, &answer, 1, MSG_NOSIGNAL);
}

}  // namespace

bool CreateInstanceMarker(const char* name) {
  std::string path = MarkerPath(name, ".lock");
  // Without a place for markers every copy starts, as when none ran.
  if (path.empty()) return true;
  if (Markers().count(path)) return false;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  Markers()[path] = fd;
  return true;
}

bool ListenForLaterInstances(const char* name, std::function<bool()> handler) {
  Listener& l = TheListener();
  std::string path = MarkerPath(name, ".sock");
  sockaddr_un address;
  if (l.socket >= 0 || !SocketAddress(path, address)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The marker is ours, so a socket left there belongs to a copy that ended.
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return false;
  }
  l.socket = fd;
  l.path = path;
  l.handler = std::move(handler);
  ::SetTimer(nullptr, kPollTimer, kInstancePollMs, PollTimer);
  return true;
}

void AnswerInstanceRequests() {
  Listener& l = TheListener();
  if (l.socket < 0) return;
  for (;;) {
    int connection = accept4(l.socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR) continue;
      return;
    }
    Answer(connection);
    close(connection);
  }
}

int InstanceRequestSocket() { return TheListener().socket; }

bool AskFirstInstance(const char* name, int timeoutMs) {
  sockaddr_un address;
  if (!SocketAddress(MarkerPath(name, ".sock"), address)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  char answer = kNotShown;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRequest - 1) &&
      WaitFor(fd, POLLIN, timeoutMs) && recv(fd, &answer, 1, 0) != 1)
    answer = kNotShown;
  close(fd);
  return answer == kShown;
}

void CloseInstanceMarkers() {
  Listener& l = TheListener();
  if (l.socket >= 0) {
    ::KillTimer(nullptr, kPollTimer);
    close(l.socket);
    unlink(l.path.c_str());
  }
  l = Listener();
  for (auto& [path, fd] : Markers()) close(fd);
  Markers().clear();
}

UINT RegisterWindowMessage(const char* name) {
  static std::map<CString, UINT> registered;
  if (!name || !*name) return 0;
  auto [it, added] = registered.emplace(name, 0xC000 + static_cast<UINT>(registered.size()));
  return it->second;
}
