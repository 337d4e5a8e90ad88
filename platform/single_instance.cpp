#include "platform/single_instance.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <map>
#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/window.h"
#include "platform/loop_watch.h"

namespace {

constexpr UINT_PTR kPollTimer = 0x51A7;
// What a later copy sends, and the first copy's two answers.
constexpr char kRequest[] = "front?";
constexpr char kShown = '1', kNotShown = '0';

struct Listener {
  int socket = -1;
  std::string path;
  std::function<bool()> handler;
  pid_t owner = 0;  // a forked child that ends leaves its parent's socket alone
};

// Every lock file held, by path: markers in the runtime folder and the locks
// inside folders.
std::map<std::string, int>& Markers() {
  static std::map<std::string, int> markers;
  return markers;
}

std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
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

// The folder as the file system knows it: links resolved, no trailing
// separator; as given when it cannot be resolved.
std::string CanonicalFolder(const char* folder) {
  char resolved[PATH_MAX];
  if (realpath(folder, resolved)) return resolved;
  std::string given = folder;
  while (given.size() > 1 && given.back() == '/') given.pop_back();
  return given;
}

// The file name of a marker: the name made safe, and the fingerprint of the
// folder it is scoped to (the program folder unless given), so copies of
// different installations stay apart and one folder spelled two ways does not.
std::string MarkerPath(const char* name, const char* suffix, const char* scope = nullptr) {
  std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  std::string safe;
  for (const char* p = name; *p && safe.size() < 60; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    safe += (std::isalnum(c) || std::strchr("{}-._", c)) ? static_cast<char>(c) : '_';
  }
  uint32_t hash = 2166136261u;
  for (char c : CanonicalFolder(scope ? scope : ProgramFolder().GetString()))
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char fingerprint[16];
  std::snprintf(fingerprint, sizeof fingerprint, "-%08x", hash);
  return folder + "/" + safe + fingerprint + suffix;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The rights of a lock file: whoever may write the folder's files may take
// it (a folder a group shares: its members), and nobody else needs to. In a
// folder where everyone may make files but only their owners replace them
// (the sticky bit), nobody else may hold the owner's data.
mode_t LockFileRights(mode_t folder) {
  mode_t rights = S_IRUSR | S_IWUSR;
  if (folder & S_ISVTX) return rights;
  if (folder & S_IWGRP) rights |= S_IRGRP | S_IWGRP;
  if (folder & S_IWOTH) rights |= S_IROTH | S_IWOTH;
  return rights;
}

// A lock file this account made takes the group and rights of its folder,
// whatever the account's own group and umask, so that another account
// sharing the folder can take it once this one has ended. One an earlier
// edition left private is opened up the same way when its owner takes it.
void ShareLikeFolder(int fd, const struct stat& folder) {
  struct stat file;
  if (fstat(fd, &file) != 0 || file.st_uid != geteuid()) return;
  // A group this account is not in is refused; the rights still follow.
  if ((folder.st_mode & S_IWGRP) && file.st_gid != folder.st_gid)
    (void)!fchown(fd, static_cast<uid_t>(-1), folder.st_gid);
  const mode_t rights = LockFileRights(folder.st_mode);
  if ((file.st_mode & 07777) != rights) (void)!fchmod(fd, rights);
}

// An flock on the file, taken at once or not at all. True also when this
// process holds it already. Unavailable only where this account may not make
// the file: a lock file that another account keeps closed to this one, in a
// folder this account may write, counts as held by that account.
enum LockResult { LOCK_TAKEN, LOCK_HELD_ELSEWHERE, LOCK_UNAVAILABLE };
LockResult LockFile(const std::string& path, bool reentrant) {
  if (Markers().count(path)) return reentrant ? LOCK_TAKEN : LOCK_HELD_ELSEWHERE;
  const std::string folder = FolderOf(path);
  struct stat folderStat {};
  const bool folderKnown = stat(folder.c_str(), &folderStat) == 0;
  const mode_t rights = folderKnown ? LockFileRights(folderStat.st_mode) : S_IRUSR | S_IWUSR;
  int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, rights);
  if (fd < 0) {
    struct stat there;
    const bool closedToUs = (errno == EACCES || errno == EPERM) && lstat(path.c_str(), &there) == 0 &&
                            S_ISREG(there.st_mode) && access(folder.c_str(), W_OK) == 0;
    return closedToUs ? LOCK_HELD_ELSEWHERE : LOCK_UNAVAILABLE;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return LOCK_HELD_ELSEWHERE;
  }
  if (folderKnown) ShareLikeFolder(fd, folderStat);
  Markers()[path] = fd;
  return LOCK_TAKEN;
}

// Whether the descriptor is open on the file now at path (a link there is
// another file).
bool SameFile(int fd, const std::string& path) {
  struct stat held, there;
  return fstat(fd, &held) == 0 && lstat(path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
         held.st_ino == there.st_ino;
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

// Connects without ever blocking: a first copy that is stopped or busy lets
// its queue of waiting connections fill, and a blocking connect would then
// wait for as long as it does. A full queue answers at once; the connect is
// tried again shortly until the time is up.
bool ConnectWithin(int fd, const sockaddr_un& address, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    if (errno != EAGAIN && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(5000);
  }
}

void PollTimer(HWND, UINT, UINT_PTR, DWORD) { AnswerInstanceRequests(); }

// A socket file older than this that nobody listens on was left by a copy
// that was killed; a younger one may belong to a copy between its bind and
// its listen.
constexpr int kStaleSocketSeconds = 60;

// Stops listening and removes the socket files; at the program's end no
// loop turns any more, so the window system is left alone.
void RemoveListeners(bool atExit) {
  if (!Listeners().empty()) ::KillTimer(nullptr, kPollTimer);
  for (const Listener& l : Listeners()) {
    if (!atExit) UnwatchDescriptor(l.socket);
    close(l.socket);
    if (l.owner == getpid()) unlink(l.path.c_str());
  }
  Listeners().clear();
}

bool Listening(const std::string& path) {
  for (const Listener& l : Listeners())
    if (l.path == path) return true;
  return false;
}

// Removes the sockets of this name (of any scope) that copies which did not
// end normally left in the runtime folder.
void RemoveStaleSockets(const std::string& own) {
  const size_t slash = own.rfind('/'), dash = own.rfind('-');
  if (slash == std::string::npos || dash == std::string::npos || dash < slash) return;
  const std::string folder = own.substr(0, slash), prefix = own.substr(slash + 1, dash - slash);
  // Read with readdir: the runtime folder may be the temporary folder, with
  // hundreds of entries, and this runs at every start.
  std::vector<std::string> candidates;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name.size() == prefix.size() + 8 + 5 && name.starts_with(prefix) && name.ends_with(".sock"))
        candidates.push_back(folder + "/" + std::string(name));
    }
    closedir(dir);
  }
  const time_t now = time(nullptr);
  for (const std::string& path : candidates) {
    struct stat st;
    if (path == own || Listening(path) || lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
        st.st_uid != getuid() || now - st.st_mtime < kStaleSocketSeconds)
      continue;
    sockaddr_un address;
    if (!SocketAddress(path, address)) continue;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const bool refused = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                         errno == ECONNREFUSED;
    close(fd);
    if (refused) unlink(path.c_str());
  }
}

// One request: only from this user, and only the request we know.
void Answer(int connection, const Listener& l) {
  ucred peer;
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) return;
  char request[sizeof kRequest] = {};
  if (!WaitFor(connection, POLLIN, 100)) return;
  if (recv(connection, request, sizeof kRequest - 1, 0) != static_cast<ssize_t>(sizeof kRequest - 1)) return;
  if (std::memcmp(request, kRequest, sizeof kRequest - 1) != 0) return;
  char answer = l.handler && l.handler() ? kShown : kNotShown;
  send(connection, &answer, 1, MSG_NOSIGNAL);
}

}  // namespace

bool CreateInstanceMarker(const char* name) {
  std::string path = MarkerPath(name, ".lock");
  // Without a place for markers every copy starts, as when none ran.
  if (path.empty()) return true;
  return LockFile(path, false) == LOCK_TAKEN;
}

bool LockFolder(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  if (FolderLockReplaced(folder, lockName)) UnlockFolder(folder, lockName);
  LockResult result = LockFile(canonical + "/" + lockName, true);
  if (result != LOCK_UNAVAILABLE) return result == LOCK_TAKEN;
  // A folder this user cannot write to: the copies of this computer still
  // agree through a marker of the user's own.
  return LockFolderMarker(canonical.c_str(), lockName);
}

bool LockFolderMarker(const char* folder, const char* name) {
  const std::string marker = MarkerPath(name, ".lock", CanonicalFolder(folder).c_str());
  return marker.empty() || LockFile(marker, true) != LOCK_HELD_ELSEWHERE;
}

void UnlockFolder(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  for (const std::string& path : {canonical + "/" + lockName, MarkerPath(lockName, ".lock", canonical.c_str())}) {
    auto held = Markers().find(path);
    if (held == Markers().end()) continue;
    close(held->second);
    Markers().erase(held);
  }
}

bool FolderLockedElsewhere(const char* folder, const char* lockName) {
  const std::string path = CanonicalFolder(folder) + "/" + lockName;
  if (Markers().count(path)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  // A shared lock: two programs looking at once do not see each other.
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

std::string FolderLockOwner(const char* folder, const char* lockName) {
  const std::string path = CanonicalFolder(folder) + "/" + lockName;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd >= 0) {
    close(fd);
    return {};
  }
  struct stat st;
  if ((errno != EACCES && errno != EPERM) || lstat(path.c_str(), &st) != 0 || st.st_uid == geteuid()) return {};
  passwd entry, *found = nullptr;
  char names[1024];
  if (getpwuid_r(st.st_uid, &entry, names, sizeof names, &found) == 0 && found) return found->pw_name;
  return std::to_string(st.st_uid);
}

bool FolderLockHeld(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  return Markers().count(canonical + "/" + lockName) ||
         Markers().count(MarkerPath(lockName, ".lock", canonical.c_str()));
}

bool FolderLockReplaced(const char* folder, const char* lockName) {
  const auto held = Markers().find(CanonicalFolder(folder) + "/" + lockName);
  // Held through the user's marker, the folder had no room for the file.
  return held != Markers().end() && !SameFile(held->second, held->first);
}

bool ListenForLaterInstances(const char* name, std::function<bool()> handler, const char* scope) {
  std::string path = MarkerPath(name, ".sock", scope);
  for (const Listener& l : Listeners())
    if (l.path == path) return true;
  sockaddr_un address;
  if (!SocketAddress(path, address)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The marker is ours, so a socket left there belongs to a copy that ended.
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return false;
  }
  // Answered as a request comes where the window system watches the socket;
  // polled otherwise.
  if (!WatchDescriptor(fd, [] { AnswerInstanceRequests(); }))
    ::SetTimer(nullptr, kPollTimer, kInstancePollMs, PollTimer);
  // Registered after the list exists, so it runs before the list goes.
  static const bool removedAtExit = std::atexit([] { RemoveListeners(true); }) == 0;
  (void)removedAtExit;
  Listeners().push_back({fd, path, std::move(handler), getpid()});
  RemoveStaleSockets(path);
  return true;
}

void AnswerInstanceRequests() {
  for (const Listener& l : Listeners()) {
    for (;;) {
      int connection = accept4(l.socket, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) {
        if (errno == EINTR) continue;
        break;
      }
      Answer(connection, l);
      close(connection);
    }
  }
}

std::string InstanceSocketPath(const char* name, const char* scope) { return MarkerPath(name, ".sock", scope); }

int InstanceRequestSocket() { return Listeners().empty() ? -1 : Listeners().front().socket; }

bool AskFirstInstance(const char* name, int timeoutMs, const char* scope) {
  sockaddr_un address;
  if (!SocketAddress(MarkerPath(name, ".sock", scope), address)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char answer = kNotShown;
  if (ConnectWithin(fd, address, deadline) &&
      send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRequest - 1)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (!WaitFor(fd, POLLIN, static_cast<int>(std::max<int64_t>(0, left.count()))) || recv(fd, &answer, 1, 0) != 1)
      answer = kNotShown;
  }
  close(fd);
  return answer == kShown;
}

void CloseInstanceMarkers() {
  RemoveListeners(false);
  for (auto& [path, fd] : Markers()) close(fd);
  Markers().clear();
}

UINT RegisterWindowMessage(const char* name) {
  static std::map<CString, UINT> registered;
  if (!name || !*name) return 0;
  auto [it, added] = registered.emplace(name, 0xC000 + static_cast<UINT>(registered.size()));
  return it->second;
}
