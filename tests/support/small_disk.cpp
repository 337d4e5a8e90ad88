/*
 * Makes real file systems and mounts for tests through Linux mount calls and command-line tools,
 * and takes them off again in destructors. EnterOwnMountNamespace has to run first: until it
 * clears the stored reason, each constructor stops at RefusedMount, keeps that text as its hint
 * and mounts nothing. A later step that fails also leaves a hint and an unavailable object, so
 * callers ask Available before use. ZeroBombEntry needs no mount.
 */
#include "tests/support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "library/foundation/backup_container.h"
#include "platform/files.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

namespace {

const char kFiller[] = ".filler";

// Why the runner has no mount namespace of its own; empty once it has one.
std::string& NoOwnNamespace() {
  // Starts out as a refusal, so a runner that never calls EnterOwnMountNamespace gets no mounts.
  static std::string why = "the runner did not enter a mount namespace of its own";
  return why;
}

// The threads of this process.
int ThreadCount() {
  std::error_code ec;
  int count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++count;
  return count;
}

// Why a mount cannot be made here, or empty: a mount outside a namespace of
// the runner's own would outlive a runner ended before it unmounts.
std::string RefusedMount() {
  if (NoOwnNamespace().empty()) return std::string();
  return NoOwnNamespace() + ", so a mount could outlive it";
}

}  // namespace

void EnterOwnMountNamespace() {
  if (ThreadCount() != 1) {
    NoOwnNamespace() = "the runner had started threads before it could enter a mount namespace of its own";
  } else if (::unshare(CLONE_NEWNS) != 0) {
    NoOwnNamespace() = std::string("a mount namespace of the runner's own cannot be had (") + std::strerror(errno) +
                       "); run the tests as root";
  } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    // Mounts below a shared mount would still reach the system's namespace.
    NoOwnNamespace() =
        std::string("the runner's mount namespace cannot be made private (") + std::strerror(errno) + ")";
  } else {
    NoOwnNamespace().clear();
  }
}

CSmallDisk::CSmallDisk(const char* name, int64_t bytes) : m_folder(MakeTempFolder(name)) {
  m_hint = RefusedMount();
  if (!m_hint.empty()) return;
  // The size goes to tmpfs in whole KiB: 1 << 20 bytes become "size=1024k", and a remainder below
  // 1024 is dropped.
  const std::string size = "size=" + std::to_string(bytes / 1024) + "k,mode=0700";
  if (::mount("tmpfs", m_folder, "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0) {
    m_mounted = true;
    return;
  }
  // Saved at once, since the programs run below may change errno before the hint is put together.
  const std::string tmpfsError = std::strerror(errno);
  // Where tmpfs is refused, a loop file may still be mounted.
  m_image = std::string(m_folder) + ".img";
  if (RunProgram({"truncate", "-s", std::to_string(bytes), m_image}) == 0 &&
      RunProgram({"mke2fs", "-q", "-F", "-t", "ext2", m_image}) == 0 &&
      RunProgram({"mount", "-o", "loop", m_image, m_folder.GetString()}) == 0) {
    m_mounted = true;
    return;
  }
  m_hint = "no small file system can be made here: mounting tmpfs failed (" + tmpfsError +
           ") and so did a loop file; run the tests as root";
}

CSmallDisk::~CSmallDisk() {
  // MNT_DETACH takes the mount out of the tree even while files on it are still open.
  if (m_mounted) ::umount2(m_folder, MNT_DETACH);
  if (!m_image.empty()) ::unlink(m_image.c_str());
}

bool CSmallDisk::Fill(int64_t leave) {
  const int fd = ::open(JoinPath(m_folder, kFiller), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::vector<char> block(4096, 'f');
  bool full = false;
  for (;;) {
    const int64_t free = FreeDiskSpace(m_folder);
    if (leave > 0 && free >= 0 && free <= leave) break;
    // The last write is cut to land on leave: with 12000 bytes free and leave at 10000 it writes
    // 2000, otherwise a whole block of 4096. With leave at 0 whole blocks are written until one
    // fails.
    const size_t size = leave > 0 && free - leave < 4096 ? static_cast<size_t>(free - leave) : block.size();
    if (::write(fd, block.data(), size) <= 0) {
      // The last bytes of a nearly full block.
      while (::write(fd, block.data(), 1) > 0) {
      }
      // errno comes from the single-byte write that ended the loop above; only ENOSPC counts as a
      // full disk, not some other write error.
      full = errno == ENOSPC;
      break;
    }
  }
  ::close(fd);
  return leave > 0 || full;
}

void CSmallDisk::Empty() { ::unlink(JoinPath(m_folder, kFiller)); }

int64_t CSmallDisk::Free() const { return FreeDiskSpace(m_folder); }

namespace {

constexpr long kFuseMagic = 0x65735546;

bool FuseMountedAt(const CString& folder) {
  struct statfs fs {};
  // Until the FUSE program has mounted, statfs reports the file system beneath the folder, so the
  // type tells when the mount is there.
  return ::statfs(folder, &fs) == 0 && fs.f_type == kFuseMagic;
}

}  // namespace

CFatDisk::CFatDisk(const CString& folder, int64_t bytes) : m_folder(folder) {
  m_hint = RefusedMount();
  if (!m_hint.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(m_folder.str(), ec);
  m_image = std::string(MakeTempFolder("fat-disk")) + ".img";
  if (RunProgram({"truncate", "-s", std::to_string(bytes), m_image}) != 0 ||
      RunProgram({"mkfs.fat", m_image}) != 0) {
    m_hint = "no FAT image can be made here (mkfs.fat from dosfstools)";
    return;
  }
  // The child becomes fusefat, while the parent polls until the mount shows up.
  const pid_t daemon = ::fork();
  if (daemon == 0) {
    // In the foreground, and gone with the runner: a FUSE program left
    // behind would keep the runner's namespace and its mount alive.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Output and errors both go to /dev/null, which keeps the FUSE program's messages out of the
    // test's output.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execlp("fusefat", "fusefat", "-f", "-o", "rw+", m_image.c_str(), m_folder.GetString(), nullptr);
    ::_exit(127);
  }
  // At most 200 rounds of 50 ms, about 10 seconds; a child that ends early breaks the wait.
  for (int wait = 0; daemon > 0 && wait < 200 && !FuseMountedAt(m_folder); ++wait) {
    if (::waitpid(daemon, nullptr, WNOHANG) == daemon) break;
    ::usleep(50 * 1000);
  }
  if (daemon > 0 && FuseMountedAt(m_folder)) {
    // Set only once the mount is seen, since Available and the destructor both go by it.
    m_daemon = daemon;
    return;
  }
  if (daemon > 0) {
    ::kill(daemon, SIGTERM);
    ::waitpid(daemon, nullptr, 0);
  }
  m_hint = "fusefat cannot mount a FAT image here (it needs /dev/fuse and root)";
}

CFatDisk::~CFatDisk() {
  if (m_daemon > 0) {
    ::umount2(m_folder, MNT_DETACH);
    ::kill(m_daemon, SIGTERM);
    ::waitpid(m_daemon, nullptr, 0);
  }
  if (!m_image.empty()) ::unlink(m_image.c_str());
}

CReadOnlyMount::CReadOnlyMount(const CString& folder, bool ownEntryOnly) : m_folder(folder) {
  m_hint = RefusedMount();
  if (!m_hint.empty()) return;
  // Two calls are needed: Linux ignores MS_RDONLY when a bind mount is first made, so the flag is
  // applied by a remount. MS_BIND in that second call limits the change to this mount and leaves
  // the underlying file system writable.
  if (::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0) {
    m_hint = std::string("the folder cannot be mounted on itself (") + std::strerror(errno) + "); run the tests as root";
    return;
  }
  if (::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    m_hint = std::string("the folder's mount cannot be made read-only (") + std::strerror(errno) + ")";
    ::umount2(folder, MNT_DETACH);
    return;
  }
  m_mounted = true;
  if (!ownEntryOnly) return;
  // Each subfolder a writable mount of its own on top of the read-only one.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), ec)) {
    // Links are passed over, because is_directory follows them and the mount would land on their
    // target.
    if (!entry.is_directory(ec) || entry.is_symlink(ec)) continue;
    const std::string sub = entry.path().string();
    if (::mount(sub.c_str(), sub.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      m_hint = std::string("a subfolder cannot be mounted on itself (") + std::strerror(errno) + ")";
      break;
    }
    // Noted before the remount, so that Unmount also takes off a subfolder whose remount fails.
    m_writable.push_back(sub);
    // A bind mount made from a read-only mount is read-only too; remounting without MS_RDONLY
    // lifts that.
    if (::mount(nullptr, sub.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0) {
      m_hint = std::string("a subfolder's mount cannot be made writable (") + std::strerror(errno) + ")";
      break;
    }
  }
  // A half-made arrangement is taken down whole, which also turns Available false.
  if (!m_hint.empty()) Unmount();
}

CReadOnlyMount::~CReadOnlyMount() { Unmount(); }

void CReadOnlyMount::Unmount() {
  // The subfolder mounts lie on top of the folder's own, so they go first, the newest leading.
  // Clearing the list and the flag makes a second call do nothing.
  for (auto sub = m_writable.rbegin(); sub != m_writable.rend(); ++sub) ::umount2(sub->c_str(), MNT_DETACH);
  m_writable.clear();
  if (m_mounted) ::umount2(m_folder, MNT_DETACH);
  m_mounted = false;
}

void WithFolderUnwritable(const CString& folder, std::string& skipped, const std::function<void(const char* how)>& read) {
  for (const bool ownEntryOnly : {false, true}) {
    CReadOnlyMount mount(folder, ownEntryOnly);
    if (!mount.Available()) {
      // When both ways fail, the hint of the second one remains.
      skipped = mount.Hint();
      continue;
    }
    read(ownEntryOnly ? "the folder's own entry read-only" : "the folder mounted read-only");
  }
}

std::string ZeroBombEntry(const char* name, int64_t bytes) {
  const CString folder = MakeTempFolder("zero-bomb");
  const CString zeros = JoinPath(folder, "zeros");
  const int fd = ::open(zeros, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // ftruncate extends the empty file with a hole that reads as zeros, so even a large size takes
  // hardly any disk space.
  if (fd < 0 || ::ftruncate(fd, bytes) != 0) return std::string();
  ::close(fd);
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Bomb", "");
  const CString container = JoinPath(folder, "bomb.bak");
  const bool made = CompressFileToZIP(container, folder, "zeros", true, header);
  ::unlink(zeros);
  if (!made) return std::string();
  // Cuts off the container's own header, leaving the entry alone.
  std::string entry = ReadBytes(container).substr(ZIP_HEADER_LENGTH);
  std::memset(entry.data() + 8, 0, ZIP_NAME_SIZE);
  // The name field starts 8 bytes into the entry. It was zeroed in full and takes at most
  // ZIP_NAME_SIZE - 1 characters, so a longer name is cut and a closing zero always remains.
  std::memcpy(entry.data() + 8, name, std::min(std::strlen(name), size_t{ZIP_NAME_SIZE - 1}));
  return entry;
}
