#include "platform/single_instance.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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

// The rights of a lock file: every account of the group that may enter the
// folder may open it to read and write (an exclusive lock over the network
// asks for both), so that each sees whoever holds it, whoever made it.
mode_t LockFileRights(mode_t folder) {
  return (folder & S_IXGRP) ? S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP : S_IRUSR | S_IWUSR;
}

// A lock file this account made takes the group and rights of its folder,
// whatever the account's own group and umask. One an earlier edition left
// private is opened up the same way when its owner takes it.
void ShareLikeFolder(int fd, const struct stat& folder) {
  struct stat file;
  if (fstat(fd, &file) != 0 || file.st_uid != geteuid()) return;
  // A group this account is not in is refused; the rights still follow.
  if ((folder.st_mode & S_IXGRP) && file.st_gid != folder.st_gid)
    (void)!fchown(fd, static_cast<uid_t>(-1), folder.st_gid);
  const mode_t rights = LockFileRights(folder.st_mode);
  if ((file.st_mode & 07777) != rights) (void)!fchmod(fd, rights);
}

// An flock on the file, taken at once or not at all. True also when this
// process holds it already.
enum LockResult { LOCK_TAKEN, LOCK_HELD_ELSEWHERE, LOCK_UNAVAILABLE };
LockResult LockFile(const std::string& path, bool reentrant) {
  if (Markers().count(path)) return reentrant ? LOCK_TAKEN : LOCK_HELD_ELSEWHERE;
  int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) return LOCK_UNAVAILABLE;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return LOCK_HELD_ELSEWHERE;
  }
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

// A lock name held through the folder's own lock alone: its file could not
// serve.
constexpr int kOnFolderAlone = -1;

FOLDER_LOCK_REFUSED& LastRefusal() {
  static FOLDER_LOCK_REFUSED refusal;
  return refusal;
}

// The flocks on folders themselves, by canonical folder, and how many lock
// names of this process stand on each.
struct FolderHold {
  int fd = -1;
  int uses = 0;
};
std::map<std::string, FolderHold>& FolderHolds() {
  static std::map<std::string, FolderHold> holds;
  return holds;
}

// The flock on the folder itself, which every account that may read the
// folder sees whatever it may do with the files inside. Unavailable where
// the folder cannot be opened or locked.
LockResult HoldFolder(const std::string& canonical) {
  auto held = FolderHolds().find(canonical);
  if (held != FolderHolds().end() && SameFile(held->second.fd, canonical)) {
    ++held->second.uses;
    return LOCK_TAKEN;
  }
  const int fd = open(canonical.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return LOCK_UNAVAILABLE;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? LOCK_HELD_ELSEWHERE : LOCK_UNAVAILABLE;
  }
  // A hold on a folder since replaced is kept by the names that stand on it.
  if (held != FolderHolds().end()) {
    close(held->second.fd);
    held->second.fd = fd;
    ++held->second.uses;
  } else {
    FolderHolds()[canonical] = {fd, 1};
  }
  return LOCK_TAKEN;
}

void LeaveFolder(const std::string& canonical) {
  auto held = FolderHolds().find(canonical);
  if (held == FolderHolds().end() || --held->second.uses > 0) return;
  close(held->second.fd);
  FolderHolds().erase(held);
}

// Whether the folder lies on a file system that other computers share: a
// lock on a folder there keeps apart only the copies of this computer.
bool OnNetworkFileSystem(const std::string& folder) {
  struct statfs fs {};
  if (statfs(folder.c_str(), &fs) != 0) return true;
  switch (static_cast<uint32_t>(fs.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x00C36400:  // Ceph
    case 0x01021997:  // 9P
    case 0x65735546:  // FUSE (sshfs and its kin)
    case 0x7461636F:  // OCFS2
    case 0x01161970:  // GFS2
    case 0x0BD00BD0:  // Lustre
    case 0x47504653:  // GPFS
      return true;
    default:
      return false;
  }
}

// The account that owns the file, by name where it has one.
std::string OwnerOf(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return {};
  passwd entry, *found = nullptr;
  char names[1024];
  if (getpwuid_r(st.st_uid, &entry, names, sizeof names, &found) == 0 && found) return found->pw_name;
  return std::to_string(st.st_uid);
}

// Opens what stands at path without following a link or waiting on a pipe
// or device: for writing where this account may, which a lock over the
// network asks of an exclusive lock, else for reading.
int OpenLockFile(const std::string& path) {
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = open(path.c_str(), O_RDWR | flags);
  if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY)) return fd;
  return open(path.c_str(), O_RDONLY | flags);
}

// Makes the lock file whole: beside its place, with the folder's group and
// rights, locked, and only then linked in, so that no other start finds it
// half made or free. Held when another start put one there first.
LOCK_REFUSAL MakeLockFile(const std::string& path, const struct stat& folder, int& taken) {
  const std::string temp = ReplacementTempPath(path.c_str()).str();
  int fd = -1;
  // The work file's name is this process's own: one left there is a killed run's.
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno != EEXIST || unlink(temp.c_str()) != 0)) break;
  }
  if (fd < 0) return LOCK_REFUSAL::NotMade;
  ShareLikeFolder(fd, folder);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    unlink(temp.c_str());
    return LOCK_REFUSAL::NotLockable;
  }
  // A file system without hard links takes the file by a rename that never
  // replaces.
  const bool placed = link(temp.c_str(), path.c_str()) == 0 ||
                      (errno != EEXIST && RenameNoReplace(temp.c_str(), path.c_str()));
  const int error = errno;
  unlink(temp.c_str());
  if (!placed) {
    close(fd);
    return error == EEXIST ? LOCK_REFUSAL::Held : LOCK_REFUSAL::NotMade;
  }
  taken = fd;
  return LOCK_REFUSAL::None;
}

// Takes the flock on the lock file at path, at once or not at all, making
// the file when there is none. Held when another program holds it; any other
// refusal says why the file cannot serve as a lock for this account.
LOCK_REFUSAL TakeLockFile(const std::string& path, const struct stat& folder, int& taken) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = OpenLockFile(path);
    if (fd < 0) {
      if (errno == EACCES || errno == EPERM) return LOCK_REFUSAL::ClosedToAccount;
      if (errno != ENOENT) return LOCK_REFUSAL::NotAFile;
      const LOCK_REFUSAL made = MakeLockFile(path, folder, taken);
      // Another start put its file there first: that one is looked at.
      if (made == LOCK_REFUSAL::Held) continue;
      return made;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return LOCK_REFUSAL::NotAFile;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      return error == EWOULDBLOCK ? LOCK_REFUSAL::Held : LOCK_REFUSAL::NotLockable;
    }
    // Replaced between the open and the lock: the file there now is the lock.
    if (!SameFile(fd, path)) {
      close(fd);
      continue;
    }
    ShareLikeFolder(fd, folder);
    taken = fd;
    return LOCK_REFUSAL::None;
  }
  return LOCK_REFUSAL::NotLockable;
}

}  // namespace

bool CreateInstanceMarker(const char* name) {
  std::string path = MarkerPath(name, ".lock");
  // Without a place for markers every copy starts, as when none ran.
  if (path.empty()) return true;
  return LockFile(path, false) == LOCK_TAKEN;
}

bool LockFolder(const char* folder, const char* lockName) {
  LastRefusal() = {};
  const std::string canonical = CanonicalFolder(folder);
  const std::string path = canonical + "/" + lockName;
  if (FolderLockReplaced(folder, lockName)) UnlockFolder(folder, lockName);
  if (Markers().count(path)) return true;
  // A folder this account may not enter holds nothing it could read or
  // write: its copies agree through a marker of the account's own, and the
  // start says what is out of reach.
  struct stat there {};
  if (lstat(path.c_str(), &there) != 0 && errno == EACCES) return LockFolderMarker(canonical.c_str(), lockName);
  struct stat folderStat {};
  if (stat(canonical.c_str(), &folderStat) != 0) folderStat.st_mode = S_IRWXU;
  const LockResult hold = HoldFolder(canonical);
  if (hold == LOCK_HELD_ELSEWHERE) {
    LastRefusal() = {LOCK_REFUSAL::Held, path, {}};
    return false;
  }
  int fd = -1;
  const LOCK_REFUSAL refusal = TakeLockFile(path, folderStat, fd);
  if (refusal == LOCK_REFUSAL::None) {
    Markers()[path] = fd;
    return true;
  }
  // A lock file that cannot serve: on a disk of this computer the folder's
  // own lock keeps every copy that may read the data apart; over the network
  // it reaches no other computer.
  if (refusal != LOCK_REFUSAL::Held && hold == LOCK_TAKEN && !OnNetworkFileSystem(canonical)) {
    Markers()[path] = kOnFolderAlone;
    return true;
  }
  if (hold == LOCK_TAKEN) LeaveFolder(canonical);
  LastRefusal() = {refusal, path, refusal == LOCK_REFUSAL::ClosedToAccount ? OwnerOf(path) : std::string()};
  return false;
}

bool LockFolderMarker(const char* folder, const char* name) {
  LastRefusal() = {};
  const std::string marker = MarkerPath(name, ".lock", CanonicalFolder(folder).c_str());
  if (marker.empty() || LockFile(marker, true) != LOCK_HELD_ELSEWHERE) return true;
  LastRefusal() = {LOCK_REFUSAL::Held, marker, {}};
  return false;
}

const FOLDER_LOCK_REFUSED& FolderLockRefusal() { return LastRefusal(); }

void UnlockFolder(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  for (const std::string& path : {canonical + "/" + lockName, MarkerPath(lockName, ".lock", canonical.c_str())}) {
    auto held = Markers().find(path);
    if (held == Markers().end()) continue;
    const bool inFolder = held->first == canonical + "/" + lockName;
    if (held->second >= 0) close(held->second);
    Markers().erase(held);
    if (inFolder) LeaveFolder(canonical);
  }
}

bool FolderLockedElsewhere(const char* folder, const char* lockName) {
  const std::string path = CanonicalFolder(folder) + "/" + lockName;
  if (Markers().count(path)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  // A shared lock: two programs looking at once do not see each other.
  struct stat st {};
  const bool held = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_SH | LOCK_NB) != 0 &&
                    errno == EWOULDBLOCK;
  close(fd);
  return held;
}

bool FolderLockHeld(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  return Markers().count(canonical + "/" + lockName) ||
         Markers().count(MarkerPath(lockName, ".lock", canonical.c_str()));
}

bool FolderLockReplaced(const char* folder, const char* lockName) {
  const std::string canonical = CanonicalFolder(folder);
  const auto held = Markers().find(canonical + "/" + lockName);
  // Held through the user's marker, nothing in the folder was taken.
  if (held == Markers().end()) return false;
  if (held->second != kOnFolderAlone) return !SameFile(held->second, held->first);
  const auto hold = FolderHolds().find(canonical);
  return hold == FolderHolds().end() || !SameFile(hold->second.fd, canonical);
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
  for (auto& [path, fd] : Markers())
    if (fd >= 0) close(fd);
  Markers().clear();
  for (auto& [folder, hold] : FolderHolds()) close(hold.fd);
  FolderHolds().clear();
}

UINT RegisterWindowMessage(const char* name) {
  static std::map<CString, UINT> registered;
  if (!name || !*name) return 0;
  auto [it, added] = registered.emplace(name, 0xC000 + static_cast<UINT>(registered.size()));
  return it->second;
}
