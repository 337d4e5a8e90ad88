/*
 * Creates, syncs and replaces files so that a failure part way leaves the old file standing.
 * ReplaceFileFrom fills a CWorkFile beside the target, and MoveTo renames it into place once its
 * content is synced; a work file not moved is removed by its destructor. The steps that change the
 * disk first pass DiskStep, where a test hook can make them fail.
 */
#include "library/foundation/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/files.h"

namespace {

DiskStepHook stepHook = nullptr;
int stepCount = 0;

constexpr UINT kCopyBlock = 32000;

}  // namespace

void SetDiskStepHook(DiskStepHook hook) {
  stepHook = hook;
  stepCount = 0;
}

bool DiskStep(const char* what) {
  if (!stepHook || stepHook(++stepCount, what)) return true;
  errno = EIO;
  return false;
}

bool DiskStepsNumbered() { return stepHook != nullptr; }

bool CDescriptorFile::Adopt(int fd) {
  Close();
  if (fd < 0) return false;
  f_ = fdopen(fd, "r+b");
  if (f_) return true;
  ::close(fd);
  return false;
}

bool CDescriptorFile::Sync() {
  // Flushed first, because fsync covers just what the kernel has and not the stdio buffer.
  return f_ && DiskStep("sync file") && std::fflush(f_) == 0 && ::fsync(fileno(f_)) == 0;
}

int CreatePrivateFile(int folderFd, const char* name) {
  if (!DiskStep("create file")) return -1;
  return ::openat(folderFd, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int OpenFolderBelow(int folderFd, const std::string& path, bool create) {
  // A descriptor of its own, so the loop can close each folder it leaves without closing the
  // caller's folderFd.
  int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (size_t at = 0; fd >= 0 && at < path.size();) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // EEXIST means someone else made the name in the meantime; the second open, again with
    // O_NOFOLLOW, decides whether it is a real folder.
    if (next < 0 && errno == ENOENT && create && DiskStep("make folder") &&
        (::mkdirat(fd, part.c_str(), 0700) == 0 || errno == EEXIST))
      next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Saved because close may overwrite the reason the caller looks for in errno.
    const int err = errno;
    ::close(fd);
    fd = next;
    errno = err;
  }
  return fd;
}

bool SyncFolder(int folderFd) { return DiskStep("sync folder") && ::fsync(folderFd) == 0; }

CWorkFile::~CWorkFile() {
  file_.Close();
  if (!path_.IsEmpty()) ::unlink(path_);
}

bool CWorkFile::Create(const char* prefix) {
  if (!DiskStep("create work file")) return false;
  std::string name = std::string(prefix) + "XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp wrote the real name into the buffer. It is kept before Adopt, so that the destructor
  // removes the file even when Adopt fails.
  path_ = name.c_str();
  return file_.Adopt(fd);
}

bool CWorkFile::MoveTo(const char* path) {
  // Synced before the rename, or a crash could leave the final name on incomplete content.
  if (!file_.Sync() || !DiskStep("rename") || std::rename(path_, path) != 0) return false;
  // The work name is gone; emptied so that the destructor does not unlink whatever may take that
  // name later.
  path_.Empty();
  file_.Close();
  // The file is in place: a folder that cannot be synced does not undo that.
  if (DiskStep("sync folder")) SyncFolderOf(path);
  return true;
}

bool ReplaceFileFrom(CFile& source, const char* path) {
  CWorkFile temp;
  // Made in the target's folder, because rename cannot cross file systems.
  if (!temp.Create(CString(path) + ".~new")) return false;
  if (!GiveRightsOfTarget(temp.File().Descriptor(), path)) return false;
  source.SeekToBegin();
  std::vector<char> block(kCopyBlock);
  for (UINT n; (n = source.Read(block.data(), kCopyBlock)) > 0;)
    if (!DiskStep("write") || !temp.File().Write(block.data(), n)) return false;
  return temp.MoveTo(path);
}

