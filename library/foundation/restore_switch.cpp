#include "library/foundation/restore_switch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "platform/files.h"
#include "platform/path_text.h"

namespace {

// The work folder: "new" holds the staged files, "old" the files they
// replace while the switch runs; "journal" lists the switch, "undo" marks
// one being taken back.
const char kWorkPrefix[] = ".restore-";
const char kNew[] = "new/", kOld[] = "old/";
const char kJournal[] = "journal", kJournalDraft[] = "journal.new", kUndo[] = "undo";
// Two held switches that go in together: the decider's work folder names the
// follower's ("follower"), the follower's the decider's ("decider").
const char kDecider[] = "decider", kFollower[] = "follower";
constexpr size_t kDiskThreads = 8;

// A descriptor closed when it goes.
class CFd {
public:
  explicit CFd(int fd) : fd_(fd) {}
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  ~CFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

private:
  int fd_;
};

// Runs work(i) for each i below count, a few at a time: the disk serves
// several syncs with one flush of its cache and several removals at once,
// where one after the other each waited for its own. False when one failed.
bool AllAtOnce(size_t count, const std::function<bool(size_t)>& work) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  const auto run = [&] {
    for (size_t i; (i = next++) < count;)
      if (!work(i)) failed = true;
  };
  std::vector<std::thread> helpers;
  for (size_t n = 1; n < std::min(kDiskThreads, count); ++n) {
    try {
      helpers.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // fewer helpers, the same work
    }
  }
  run();
  for (std::thread& helper : helpers) helper.join();
  return !failed;
}

// One step of the switch: a folder it makes ('D'), a file it replaces ('F'),
// one it adds ('N') or a file or folder it removes ('R'); the path is
// relative to the target.
struct SWITCH_RECORD {
  char kind;
  std::string path;
};

// An entry name as a relative path below the target: split at either
// separator, empty and "." parts dropped; "" when a part is "..".
std::string RelativePath(const char* name) {
  std::string out, part;
  for (const char* p = name;; ++p) {
    if (*p && *p != '/' && *p != '\\') {
      part += *p;
      continue;
    }
    if (part == "..") return "";
    if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
    part.clear();
    if (!*p) return out;
  }
}

std::string FolderOf(const std::string& path) {
  const size_t at = path.rfind('/');
  return at == std::string::npos ? "" : path.substr(0, at);
}

std::string LeafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool MakeFolders(int base, const std::string& path) {
  CFd fd(OpenFolderBelow(base, path, true));
  return fd.ok();
}

bool Exists(int folderFd, const std::string& name) {
  struct stat st {};
  return ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The names in the folder that take is true for; false when it cannot be listed.
bool NamesIn(int folderFd, const std::function<bool(const char*)>& take, std::vector<std::string>& names) {
  const int listFd = ::dup(folderFd);
  DIR* dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
  if (!dir) {
    if (listFd >= 0) ::close(listFd);
    return false;
  }
  while (const dirent* e = ::readdir(dir))
    if (take(e->d_name)) names.push_back(e->d_name);
  ::closedir(dir);
  return true;
}

// Kind byte, path, zero byte: a name may hold any other byte.
std::string Encode(const std::vector<SWITCH_RECORD>& records) {
  std::string out;
  for (const SWITCH_RECORD& r : records) out += r.kind + r.path + '\0';
  return out;
}

bool Decode(const std::string& bytes, std::vector<SWITCH_RECORD>& records) {
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find('\0', at);
    if (end == std::string::npos || end - at < 2 || !std::strchr("DFNR", bytes[at])) return false;
    SWITCH_RECORD r{bytes[at], bytes.substr(at + 1, end - at - 1)};
    if (RelativePath(r.path.c_str()) != r.path) return false;
    records.push_back(r);
    at = end + 1;
  }
  return true;
}

bool ReadWhole(int folderFd, const char* name, std::string& out) {
  CFd fd(OpenPlainFileAt(folderFd, name, false));
  if (!fd.ok()) return false;
  char block[4096];
  for (ssize_t n; (n = ::read(fd.get(), block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    out.append(block, static_cast<size_t>(n));
  }
  return true;
}

bool WriteSynced(int folderFd, const char* name, const std::string& bytes) {
  CDescriptorFile file;
  return file.Adopt(CreatePrivateFile(folderFd, name)) &&
         (bytes.empty() || (DiskStep("write") && file.Write(bytes.data(), static_cast<UINT>(bytes.size())))) &&
         file.Sync();
}

bool SyncFolders(int base, const std::set<std::string>& folders) {
  for (const std::string& folder : folders) {
    CFd fd(OpenFolderBelow(base, folder, false));
    if (!fd.ok() || !SyncFolder(fd.get())) return false;
  }
  return true;
}

// Runs the switch from wherever it stands: each step looks at what is done.
// The files to be replaced go to old/ first (their names synced), then the
// new ones take their places. A step that fails names its entry in failed
// (when given), errno saying how.
bool Forward(int targetFd, int workFd, const std::vector<SWITCH_RECORD>& records, bool synced = true,
             std::string* failed = nullptr) {
  const auto fail = [failed](const std::string& path) {
    if (failed) *failed = path;
    return false;
  };
  std::set<std::string> touched, aside;
  for (const SWITCH_RECORD& r : records) {
    if (r.kind != 'D') continue;
    CFd parent(OpenFolderBelow(targetFd, FolderOf(r.path), false));
    if (!parent.ok() || !DiskStep("make folder")) return fail(r.path);
    if (::mkdirat(parent.get(), LeafOf(r.path).c_str(), 0700) == 0)
      ShareNewFolderAt(parent.get(), LeafOf(r.path).c_str());
    else if (errno != EEXIST)
      return fail(r.path);
    touched.insert(FolderOf(r.path));
  }
  for (const SWITCH_RECORD& r : records) {
    if (r.kind != 'F' && r.kind != 'R') continue;
    const std::string folder = FolderOf(r.path), leaf = LeafOf(r.path);
    // A removed file's folder need hold nothing new.
    CFd from(r.kind == 'F' ? OpenFolderBelow(workFd, kNew + folder, false) : -1);
    CFd to(OpenFolderBelow(targetFd, folder, false));
    CFd old(OpenFolderBelow(workFd, kOld + folder, true));
    if ((r.kind == 'F' && !from.ok()) || !to.ok() || !old.ok()) return fail(r.path);
    // A replaced file waits for its successor; a removed one for nothing.
    const bool pending = r.kind == 'F' ? Exists(from.get(), leaf) : Exists(to.get(), leaf);
    if (pending && !Exists(old.get(), leaf) &&
        (!DiskStep("keep old file") || ::renameat(to.get(), leaf.c_str(), old.get(), leaf.c_str()) != 0))
      return fail(r.path);
    aside.insert(kOld + folder);
  }
  if (synced && !SyncFolders(workFd, aside)) return fail("");
  for (const SWITCH_RECORD& r : records) {
    if (r.kind == 'D' || r.kind == 'R') continue;
    const std::string folder = FolderOf(r.path), leaf = LeafOf(r.path);
    CFd from(OpenFolderBelow(workFd, kNew + folder, false));
    CFd to(OpenFolderBelow(targetFd, folder, false));
    if (!from.ok() || !to.ok()) return fail(r.path);
    if (!Exists(from.get(), leaf)) continue;
    if (!DiskStep("rename") || ::renameat(from.get(), leaf.c_str(), to.get(), leaf.c_str()) != 0)
      return fail(r.path);
    touched.insert(folder);
  }
  return !synced || SyncFolders(targetFd, touched) || fail("");
}

// Takes the switch back from wherever it stands, last step first.
bool Undo(int targetFd, int workFd, const std::vector<SWITCH_RECORD>& records) {
  std::set<std::string> touched;
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    const std::string folder = FolderOf(r->path), leaf = LeafOf(r->path);
    CFd to(OpenFolderBelow(targetFd, folder, false));
    if (!to.ok()) {
      if (errno == ENOENT) continue;  // nothing was switched there
      return false;
    }
    if (r->kind == 'D') {
      // Only an empty folder goes, as it was made; children went before.
      if (::unlinkat(to.get(), leaf.c_str(), AT_REMOVEDIR) == 0) touched.erase(r->path);
      touched.insert(folder);
      continue;
    }
    CFd from(OpenFolderBelow(workFd, (r->kind == 'N' ? kNew : kOld) + folder, false));
    if (r->kind != 'N') {
      if (from.ok() && Exists(from.get(), leaf) &&
          (!DiskStep("rename") || ::renameat(from.get(), leaf.c_str(), to.get(), leaf.c_str()) != 0))
        return false;
    } else {
      if (!from.ok()) return false;
      if (!Exists(from.get(), leaf) &&
          (!DiskStep("remove") || (::unlinkat(to.get(), leaf.c_str(), 0) != 0 && errno != ENOENT)))
        return false;
    }
    touched.insert(folder);
  }
  return SyncFolders(targetFd, touched);
}

bool MarkUndo(int workFd) {
  if (!Exists(workFd, kUndo) && !WriteSynced(workFd, kUndo, "")) return false;
  return SyncFolder(workFd);
}

// Which way an interrupted switch is finished: as its own undo mark says, or
// as the switch it follows goes.
enum class WAY { Own, In, Back };

// Whether entries of the folder itself can be made, renamed and removed (a
// read-only mount, or no right to it); its work folder may still be writable.
bool Writable(int folderFd) { return ::faccessat(folderFd, ".", W_OK, AT_EACCESS) == 0; }

// Completes the switch a journal describes, or takes it back when it was
// being taken back or cannot be completed. No journal: nothing was switched.
// Where the target cannot be written nothing is done: completing fails there,
// and taking back would drop the side that counts; readers read it through
// the journal instead.
bool FinishSwitch(int targetFd, int workFd, WAY way = WAY::Own) {
  std::string bytes;
  std::vector<SWITCH_RECORD> records;
  if (!ReadWhole(workFd, kJournal, bytes)) return errno == ENOENT;
  if (!Decode(bytes, records) || !Writable(targetFd)) return false;
  if (way == WAY::Own) way = Exists(workFd, kUndo) ? WAY::Back : WAY::In;
  // Going in, a follower's own mark goes first: cut short, it goes on in.
  if (way == WAY::In && (!Exists(workFd, kUndo) || (::unlinkat(workFd, kUndo, 0) == 0 && SyncFolder(workFd))) &&
      Forward(targetFd, workFd, records))
    return true;
  return MarkUndo(workFd) && Undo(targetFd, workFd, records);
}

// The work folder a link names, opened and locked; -1 when it is gone, with
// inUse set when a running program holds it.
int OpenLinked(int workFd, const char* link, std::string& path, bool& inUse) {
  inUse = false;
  if (!ReadWhole(workFd, link, path)) return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  inUse = true;
  return -1;
}

// Removes what the work folder holds, then the folder.
void RemoveWorkFiles(const CString& path) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path.GetString(), ec))
    if (entry.symlink_status(ec).type() == std::filesystem::file_type::regular) files.push_back(entry.path());
  AllAtOnce(files.size(), [&](size_t i) { return ::unlink(files[i].c_str()) == 0; });
  std::filesystem::remove_all(path.GetString(), ec);
}

// The journal goes first, so a removal cut short leaves nothing to replay.
void RemoveWorkFolder(int workFd, const CString& path) {
  if (!DiskStep("remove work folder")) return;
  ::unlinkat(workFd, kJournal, 0);
  RemoveWorkFiles(path);
}

// Finishes an interrupted switch that may be linked to another. A decider
// settles its follower first, the way it goes itself (in once its undo mark
// is gone, else back), so the follower never outlives the decider's say; a
// follower goes the way its decider goes while the decider's journal is
// there, else by its own mark (the decider never switched, or was taken
// back). inUse: a running program holds the linked switch, nothing was done.
bool FinishLinkedSwitch(int targetFd, int workFd, bool& inUse) {
  std::string linked;
  if (Exists(workFd, kFollower)) {
    CFd follower(OpenLinked(workFd, kFollower, linked, inUse));
    if (inUse) return true;
    if (follower.ok()) {
      const std::string above = FolderOf(linked);
      CFd followerTarget(::open(above.empty() ? "." : above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      const WAY way = Exists(workFd, kJournal) && !Exists(workFd, kUndo) ? WAY::In : WAY::Back;
      if (!followerTarget.ok() || !FinishSwitch(followerTarget.get(), follower.get(), way)) return false;
      RemoveWorkFolder(follower.get(), linked.c_str());
    }
    return FinishSwitch(targetFd, workFd);
  }
  WAY way = WAY::Own;
  if (Exists(workFd, kDecider)) {
    CFd decider(OpenLinked(workFd, kDecider, linked, inUse));
    if (inUse) return true;
    if (decider.ok() && Exists(decider.get(), kJournal)) way = Exists(decider.get(), kUndo) ? WAY::Back : WAY::In;
  }
  return FinishSwitch(targetFd, workFd, way);
}

// Work folders being removed on threads of their own. Each thread holds its
// folder's descriptor, and so its lock, until the folder is gone.
struct REMOVALS {
  std::mutex lock;
  std::vector<std::thread> threads;
  pid_t owner = 0;
  ~REMOVALS() { Wait(); }
  // A forked child has none of the threads: their handles are let go
  // untouched (joining or detaching them there would reach into nothing).
  void LeaveForeign() {
    if (owner == ::getpid()) return;
    if (!threads.empty()) new std::vector<std::thread>(std::move(threads));
    threads.clear();
    owner = ::getpid();
  }
  void Wait() {
    std::vector<std::thread> running;
    {
      std::lock_guard<std::mutex> hold(lock);
      LeaveForeign();
      running.swap(threads);
    }
    for (std::thread& thread : running) thread.join();
  }
};

REMOVALS& Removals() {
  static REMOVALS removals;
  return removals;
}

// Takes workFd over; the folder is removed where the caller does not wait.
void RemoveWorkFolderLater(int workFd, const CString& path) {
  REMOVALS& removals = Removals();
  const auto remove = [workFd, path] {
    RemoveWorkFiles(path);
    ::close(workFd);
  };
  std::lock_guard<std::mutex> hold(removals.lock);
  removals.LeaveForeign();
  try {
    removals.threads.emplace_back(remove);
  } catch (const std::system_error&) {
    remove();  // no thread: the caller waits after all
  }
}

bool Refused(int error, const std::string& path, std::string& refused) {
  refused = path;
  errno = error;
  return false;
}

// Gives the staged file at path the group and rights of what it replaces
// (null: of a new file of holder, the folder it goes into or the nearest
// one that stands), before it is in place.
bool GiveStagedRights(int workFd, const std::string& path, const struct stat* replaced, const struct stat& holder) {
  CFd staged(OpenFolderBelow(workFd, kNew + FolderOf(path), false));
  CFd file(staged.ok() ? OpenPlainFileAt(staged.get(), LeafOf(path).c_str(), false) : -1);
  return file.ok() && GiveReplacedRights(file.get(), replaced, holder);
}

// The records of a switch of the kept files: the folders it must make, then
// each file with whether it replaces one. Each staged file takes the group
// and rights of what it replaces, however it was staged. False when an
// entry cannot go in: a link or a file where it needs a folder, or a folder
// where it goes; errno then says which, and refused names it.
bool Plan(int targetFd, int workFd, const std::vector<std::string>& kept, const std::vector<std::string>& retired,
          std::vector<SWITCH_RECORD>& records, std::string& refused) {
  std::vector<SWITCH_RECORD> files;
  struct stat target {};
  if (::fstat(targetFd, &target) != 0) return false;
  for (const std::string& path : kept) {
    const std::string folder = FolderOf(path);
    bool missing = false;
    struct stat st {}, holder = target;
    for (size_t end = 0; !folder.empty() && end != std::string::npos;) {
      end = folder.find('/', end + 1);
      const std::string walked = folder.substr(0, end);
      // The parts before were seen to be real folders, so nothing here goes through a link.
      if (!missing && ::fstatat(targetFd, walked.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return false;
        missing = true;
      }
      if (!missing && !S_ISDIR(st.st_mode)) return Refused(S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR, walked, refused);
      if (!missing) holder = st;
      const auto same = [&](const SWITCH_RECORD& r) { return r.path == walked; };
      if (missing && std::none_of(records.begin(), records.end(), same)) records.push_back({'D', walked});
    }
    if (missing || ::fstatat(targetFd, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if ((!missing && errno != ENOENT) || !GiveStagedRights(workFd, path, nullptr, holder)) return false;
      files.push_back({'N', path});
      continue;
    }
    if (S_ISDIR(st.st_mode)) return Refused(EISDIR, path, refused);
    if (!GiveStagedRights(workFd, path, &st, holder)) return false;
    files.push_back({'F', path});
  }
  for (const std::string& path : retired) {
    struct stat st {};
    const auto within = [&path](const std::string& k) { return k == path || k.rfind(path + "/", 0) == 0; };
    if (std::none_of(kept.begin(), kept.end(), within) &&
        ::fstatat(targetFd, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
      files.push_back({'R', path});
  }
  records.insert(records.end(), files.begin(), files.end());
  return true;
}

// Syncs the staged files and their names (every folder of new/ up to new/
// itself), with the files in also, all at once. Done once all entries
// checked out, so a damaged container costs no syncs.
bool SyncStaged(int workFd, const std::vector<std::string>& kept, const std::vector<int>& also) {
  std::set<std::string> folderNames{kNew};
  for (const std::string& path : kept)
    for (std::string up = FolderOf(path); !up.empty(); up = FolderOf(up)) folderNames.insert(kNew + up);
  // A batch of files open at a time, however many a set holds; the last
  // takes the folders and the others.
  constexpr size_t kBatch = 64;
  for (size_t first = 0;; first += kBatch) {
    std::vector<std::unique_ptr<CFd>> open;
    std::vector<int> fds;
    const auto add = [&](int fd) {
      open.push_back(std::make_unique<CFd>(fd));
      fds.push_back(fd);
      return fd >= 0;
    };
    for (size_t i = first; i < std::min(kept.size(), first + kBatch); ++i) {
      const std::string& path = kept[i];
      CFd folder(OpenFolderBelow(workFd, kNew + FolderOf(path), false));
      if (!add(folder.ok() ? OpenPlainFileAt(folder.get(), LeafOf(path).c_str(), false) : -1) ||
          !DiskStep("sync file"))
        return false;
    }
    const bool last = first + kBatch >= kept.size();
    if (last) {
      for (const std::string& name : folderNames)
        if (!add(OpenFolderBelow(workFd, name, false)) || !DiskStep("sync folder")) return false;
      for (size_t n = 0; n < also.size(); ++n)
        if (!DiskStep("sync file")) return false;
      fds.insert(fds.end(), also.begin(), also.end());
    }
    if (!AllAtOnce(fds.size(), [&](size_t i) { return ::fsync(fds[i]) == 0; })) return false;
    if (last) return true;
  }
}

// Writes a file of the work folder, unsynced; its descriptor stays open.
bool WriteUnsynced(int folderFd, const char* name, const std::string& bytes, CDescriptorFile& file) {
  return file.Adopt(CreatePrivateFile(folderFd, name)) &&
         (bytes.empty() || (DiskStep("write") && file.Write(bytes.data(), static_cast<UINT>(bytes.size())))) &&
         file.Flush();
}

}  // namespace

CRestoreSwitch::~CRestoreSwitch() {
  if (held_) PutBack();
  Close();
}

void CRestoreSwitch::Close() {
  if (workFd_ >= 0) {
    if (!keepWork_ && removeLater_ && DiskStep("remove work folder")) {
      // The journal goes first, so a removal cut short leaves nothing to replay.
      ::unlinkat(workFd_, kJournal, 0);
      RemoveWorkFolderLater(workFd_, work_);
    } else {
      if (!keepWork_ && !removeLater_) RemoveWorkFolder(workFd_, work_);
      ::close(workFd_);
    }
  }
  if (targetFd_ >= 0) ::close(targetFd_);
  workFd_ = targetFd_ = -1;
  keepWork_ = false;
  link_ = nullptr;
  linked_.clear();
  work_.Empty();
  kept_.clear();
  retired_.clear();
}

bool CRestoreSwitch::Begin(const char* target) {
  Close();
  WaitForRemovedFiles();
  if (!FinishInterruptedRestores(target)) return false;
  targetFd_ = ::open(target, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string path = JoinPath(target, kWorkPrefix).str() + "XXXXXX";
  if (targetFd_ < 0 || !DiskStep("make work folder") || !::mkdtemp(path.data())) return false;
  work_ = path.c_str();
  workFd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (workFd_ < 0) ::rmdir(path.c_str());
  return workFd_ >= 0 && ::flock(workFd_, LOCK_EX) == 0 && MakeFolders(workFd_, kNew);
}

bool CRestoreSwitch::Stage(const char* name, CDescriptorFile& out) {
  const std::string path = RelativePath(name), folder = FolderOf(path);
  if (workFd_ < 0 || path.empty() || path.rfind(kWorkPrefix, 0) == 0) return false;
  Drop(name);
  if (oneFolderLevel_ && !folder.empty()) MakeFolders(workFd_, kNew + folder.substr(0, folder.find('/')));
  CFd at(OpenFolderBelow(workFd_, kNew + folder, !oneFolderLevel_));
  // What it replaces passes its group and rights on when the switch is planned.
  return at.ok() && out.Adopt(CreatePrivateFile(at.get(), LeafOf(path).c_str()));
}

void CRestoreSwitch::Keep(const char* name) {
  const std::string path = RelativePath(name);
  if (std::find(kept_.begin(), kept_.end(), path) == kept_.end()) kept_.push_back(path);
}

void CRestoreSwitch::Drop(const char* name) {
  const std::string path = RelativePath(name);
  kept_.erase(std::remove(kept_.begin(), kept_.end(), path), kept_.end());
  CFd at(OpenFolderBelow(workFd_, kNew + FolderOf(path), false));
  if (at.ok()) ::unlinkat(at.get(), LeafOf(path).c_str(), 0);
}

void CRestoreSwitch::Retire(const char* name) {
  const std::string path = RelativePath(name);
  if (!path.empty() && path.rfind(kWorkPrefix, 0) != 0) retired_.push_back(path);
}

void CRestoreSwitch::RetireEverySpelling(const char* name) {
  Retire(name);
  const std::string path = RelativePath(name), folder = FolderOf(path), leaf = LeafOf(path);
  CFd at(targetFd_ < 0 || path.empty() ? -1 : OpenFolderBelow(targetFd_, folder, false));
  std::vector<std::string> names;
  const auto spelling = [&leaf](const char* entry) { return CompareNoCase1252(leaf.c_str(), entry) == 0; };
  if (!at.ok() || !NamesIn(at.get(), spelling, names)) return;
  // A disk that ignores case lists the name's own file in the spelling it
  // keeps, and the name itself not at all.
  const bool listed = std::find(names.begin(), names.end(), leaf) != names.end();
  if (!listed && Exists(at.get(), leaf)) return;
  for (const std::string& spelled : names)
    if (spelled != leaf) Retire((folder.empty() ? spelled : folder + "/" + spelled).c_str());
}

bool CRestoreSwitch::Holds(const char* name) const {
  const std::string path = RelativePath(name);
  return std::any_of(kept_.begin(), kept_.end(),
                     [&](const std::string& kept) { return CompareNoCase1252(kept.c_str(), path.c_str()) == 0; });
}

void CRestoreSwitch::Follow(CRestoreSwitch& decider) {
  link_ = kDecider;
  linked_ = decider.work_.str();
  decider.link_ = kFollower;
  decider.linked_ = work_.str();
}

bool CRestoreSwitch::Settle() {
  // From here a kill leaves this switch in, and its follower with it.
  return workFd_ >= 0 && DiskStep("remove undo mark") && (::unlinkat(workFd_, kUndo, 0) == 0 || errno == ENOENT) &&
         SyncFolder(workFd_);
}

bool CRestoreSwitch::Commit() { return Switch(false); }

bool CRestoreSwitch::CommitHeld() { return Switch(true); }

void CRestoreSwitch::Confirm() {
  held_ = false;
  // The journal goes for good before the switch counts as done: found
  // after a crash beside the undo mark, it would take the switch back.
  if (workFd_ >= 0 && DiskStep("remove journal") && ::unlinkat(workFd_, kJournal, 0) == 0) SyncFolder(workFd_);
  Close();
}

bool CRestoreSwitch::PutBack() {
  if (!held_) return false;
  held_ = false;
  // The undo mark is there, so finishing the journal takes it back.
  keepWork_ = !FinishSwitch(targetFd_, workFd_);
  const bool done = !keepWork_;
  Close();
  return done;
}

bool CRestoreSwitch::StageFile(const char* name, const char* path) {
  const std::string relative = RelativePath(name);
  struct stat st {};
  if (workFd_ < 0 || relative.empty() || relative.rfind(kWorkPrefix, 0) == 0 || ::lstat(path, &st) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  Drop(name);
  CFd at(OpenFolderBelow(workFd_, kNew + FolderOf(relative), !oneFolderLevel_));
  if (!at.ok()) return false;
  if (DiskStep("rename") && ::renameat(AT_FDCWD, path, at.get(), LeafOf(relative).c_str()) == 0) {
    Keep(name);
    return true;
  }
  if (errno != EXDEV) return false;
  CFile in;
  CDescriptorFile out;
  if (!in.Open(path, CFile::modeRead | CFile::typeBinary) || !Stage(name, out)) return false;
  std::vector<char> block(1 << 20);
  for (UINT n; (n = in.Read(block.data(), static_cast<UINT>(block.size()))) > 0;)
    if (!DiskStep("write") || !out.Write(block.data(), n)) return false;
  out.Close();
  Keep(name);
  return true;
}

namespace {

// The files of folder, not its subfolders, by name.
std::vector<std::string> FilesOf(const CString& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), ec))
    if (entry.symlink_status(ec).type() == std::filesystem::file_type::regular)
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool CRestoreSwitch::StageSet(const CString& folder, const CString& prefix) {
  const auto stage = [this](const CString& from, const CString& below) {
    for (const std::string& name : FilesOf(from))
      if (!StageFile(below + name.c_str(), JoinPath(from, name.c_str()))) return false;
    return true;
  };
  const CString photos = JoinPath(folder, "Photo");
  return stage(folder, prefix) && (!FolderExists(photos) || stage(photos, prefix + "Photo/"));
}

// Held, the switch is marked for taking back before its journal counts.
bool CRestoreSwitch::Switch(bool held) {
  std::vector<SWITCH_RECORD> records;
  refused_.clear();
  // A step that failed is named with its error, whatever taking the switch
  // back does to errno.
  const auto failed = [](int error) {
    errno = error;
    return false;
  };
  if (!synced_ && !held) {
    if (workFd_ < 0 || !Plan(targetFd_, workFd_, kept_, retired_, records, refused_)) return false;
    if (Forward(targetFd_, workFd_, records, false, &refused_)) return true;
    const int error = errno;
    keepWork_ = !Undo(targetFd_, workFd_, records);
    return failed(error);
  }
  // The journal's draft, the undo mark and the link to a switch that goes in
  // with this one are synced with the staged files; their names are made to
  // stay before the journal takes its name.
  CDescriptorFile draft, undo, link;
  const auto others = [&] {
    std::vector<int> fds{draft.Descriptor()};
    for (const CDescriptorFile* file : {&undo, &link})
      if (file->Descriptor() >= 0) fds.push_back(file->Descriptor());
    return fds;
  };
  if (workFd_ < 0 || !Plan(targetFd_, workFd_, kept_, retired_, records, refused_) ||
      !WriteUnsynced(workFd_, kJournalDraft, Encode(records), draft) ||
      (held && !Exists(workFd_, kUndo) && !WriteUnsynced(workFd_, kUndo, "", undo)) ||
      (held && link_ && !Exists(workFd_, link_) && !WriteUnsynced(workFd_, link_, linked_, link)) ||
      !SyncStaged(workFd_, kept_, others()) || (held && !SyncFolder(workFd_)) ||
      !DiskStep("rename") || ::renameat(workFd_, kJournalDraft, workFd_, kJournal) != 0 || !SyncFolder(workFd_))
    return false;
  if (Forward(targetFd_, workFd_, records, true, &refused_)) {
    held_ = held;
    return true;
  }
  const int error = errno;
  // A switch that cannot be taken back stays for the next start to finish.
  keepWork_ = !MarkUndo(workFd_) || !Undo(targetFd_, workFd_, records);
  return failed(error);
}

void WaitForRemovedFiles() { Removals().Wait(); }

bool IsSwitchWorkFolder(const char* name) { return std::strncmp(name, kWorkPrefix, sizeof kWorkPrefix - 1) == 0; }

namespace {

// The names of the work folders in the folder; false when it cannot be listed.
bool WorkFolderNames(int folderFd, std::vector<std::string>& names) {
  return NamesIn(folderFd, IsSwitchWorkFolder, names);
}

// For each entry of the switch a journal describes, the path of what counts
// for it ("" for nothing): the new side when it is going in, else the old,
// from the work folder where the switch holds it there, else from the target.
void AddCounted(int workFd, const std::string& work, const std::string& target,
                std::vector<std::pair<std::string, std::string>>& counted) {
  std::string bytes;
  std::vector<SWITCH_RECORD> records;
  if (!ReadWhole(workFd, kJournal, bytes) || !Decode(bytes, records)) return;
  const bool in = !Exists(workFd, kUndo);
  for (const SWITCH_RECORD& r : records) {
    if (r.kind == 'D') continue;
    // Going in, a retired file is gone; going back, an added one.
    const char* side = in ? (r.kind == 'R' ? nullptr : kNew) : (r.kind == 'N' ? nullptr : kOld);
    std::string path;
    if (side) {
      CFd held(OpenFolderBelow(workFd, side + FolderOf(r.path), false));
      path = (held.ok() && Exists(held.get(), LeafOf(r.path)) ? work + "/" + side : target + "/") + r.path;
    }
    counted.emplace_back(r.path, path);
  }
}

}  // namespace

bool FinishInterruptedRestores(const char* folder) {
  CFd folderFd(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.ok()) return errno == ENOENT;
  std::vector<std::string> names;
  if (!WorkFolderNames(folderFd.get(), names)) return false;
  bool ok = true;
  for (const std::string& name : names) {
    // A work folder another running program holds is its own business.
    CFd work(::openat(folderFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!work.ok() || ::flock(work.get(), LOCK_EX | LOCK_NB) != 0) continue;
    bool inUse = false;
    if (!FinishLinkedSwitch(folderFd.get(), work.get(), inUse)) ok = false;
    // Staged files left without a journal stay where the folder cannot be written.
    else if (!inUse && Writable(folderFd.get())) RemoveWorkFolder(work.get(), JoinPath(folder, name.c_str()));
  }
  return ok;
}

bool CSwitchedFolder::Settle(const CString& folder, const char* caption) {
  folder_ = folder;
  counted_.clear();
  const bool settled = FinishInterruptedRestores(folder);
  // What is left: a switch that could not be settled here, or one that a
  // running program holds.
  CFd folderFd(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<std::string> names;
  if (folderFd.ok() && WorkFolderNames(folderFd.get(), names))
    for (const std::string& name : names) {
      CFd work(::openat(folderFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (work.ok()) AddCounted(work.get(), JoinPath(folder, name.c_str()).str(), folder.str(), counted_);
    }
  // A folder that cannot be looked into has no switch to speak of.
  if (!settled && !counted_.empty()) {
    CString text;
    text.Format("The folder\n\n%s\n\nholds files whose writing was cut short, and the folder cannot be written to "
                "finish it. The files that counted when it stopped are read; nothing is changed there.",
                TextFromPath(folder).GetString());
    Message(text, caption);
  }
  return settled;
}

namespace {

// Whether the relative path is the entry or lies below it, in any case.
bool Within(const std::string& path, const std::string& entry) {
  return path.size() >= entry.size() && CompareNoCase1252(path.c_str(), entry.c_str(), entry.size()) == 0 &&
         (path.size() == entry.size() || path[entry.size()] == '/');
}

}  // namespace

CString CSwitchedFolder::Path(const char* name) const {
  const std::string path = RelativePath(name);
  // Copied from another system, a backup's names may come in another case,
  // and a switch retires every spelling of a set's file: its entries are
  // matched in any case too, the exact spelling first, then in byte order.
  const auto rank = [&path](const std::string& entry) { return std::make_pair(path.rfind(entry, 0) != 0, entry); };
  bool named = false;
  const std::pair<std::string, std::string>* counts = nullptr;
  for (const auto& entry : counted_) {
    if (!Within(path, entry.first)) continue;
    named = true;
    if (!entry.second.empty() && (!counts || rank(entry.first) < rank(counts->first))) counts = &entry;
  }
  if (counts) return CString((counts->second + path.substr(counts->first.size())).c_str());
  return named ? CString() : FoundFilePath(folder_, path.c_str());
}

bool CSwitchedFolder::HoldsOneSet(const char* const* names, int count, const char* caption) const {
  for (int i = 0; i < count; ++i) {
    const std::string path = RelativePath(names[i]);
    // A switch left here names the file that counts by its journal.
    if (std::any_of(counted_.begin(), counted_.end(), [&](const auto& entry) { return Within(path, entry.first); }))
      continue;
    const std::vector<CString> spellings = FileSpellings(folder_, path.c_str());
    if (spellings.size() < 2) continue;
    CString text;
    text.Format("The folder\n\n%s\n\nholds both %s and %s: one file under two spellings, so two sets of files were "
                "put there. Nothing is read from it, so that one set's data never go with the other's pictures.\n\n"
                "Keep one set in this folder and move the other to a folder of its own.",
                TextFromPath(folder_).GetString(), TextFromPath(spellings[0]).GetString(),
                TextFromPath(spellings[1]).GetString());
    Message(text, caption);
    return false;
  }
  return true;
}
