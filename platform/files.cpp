#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace {

int CauseOf(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: return CFileException::badPath;
    case EACCES: case EPERM: case EROFS: case EISDIR: return CFileException::accessDenied;
    case EMFILE: case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC: return CFileException::diskFull;
    default: return CFileException::genericException;
  }
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A stream over an open descriptor, which it closes when none can be made;
// null for none (-1), errno kept.
FILE* StreamOf(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, mode);
  if (!f) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return f;
}

// A descriptor opened without waiting (O_NONBLOCK) kept only when it is a
// plain file: anything else is closed, -1 with errno EISDIR for a folder,
// ENXIO for the others. -1 for none, errno kept.
int PlainFileOnly(int fd) {
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : st.st_mode != 0 ? ENXIO : error;
    return -1;
  }
  // Reads and writes of the file wait for the disk as usual; of the flags it
  // was opened with only O_NONBLOCK goes (O_APPEND stays).
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int LastSeparator(const char* path) {
  int at = -1;
  for (int i = 0; path[i]; ++i)
    if (IsSeparator(path[i])) at = i;
  return at;
}

}  // namespace

CFile::~CFile() { Close(); }

BOOL CFile::Open(const char* fileName, UINT flags, CFileException* error) {
  Close();
  path_ = fileName;
  text_ = (flags & typeText) != 0;
  const bool create = flags & modeCreate;
  const bool keep = flags & modeNoTruncate;
  const bool write = flags & (modeWrite | modeReadWrite);
  const char* mode = "rb";
  if (create && !(keep && FileExists(fileName))) mode = "w+b";
  else if (write) mode = "r+b";
  // What is only read is read only from a plain file.
  f_ = std::strcmp(mode, "rb") == 0 ? OpenPlainFileStream(fileName, mode) : OpenPrivateFile(fileName, mode);
  if (!f_) {
    if (error) {
      error->m_cause = CauseOf(errno);
      error->m_lOsError = errno;
      error->m_strFileName = fileName;
    }
    return FALSE;
  }
  return TRUE;
}

void CFile::Close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!f_ || count == 0) return 0;
  return static_cast<UINT>(std::fread(buffer, 1, count, f_));
}

BOOL CFile::Write(const void* buffer, UINT count) {
  if (!f_) return FALSE;
  if (count == 0) return TRUE;
  return std::fwrite(buffer, 1, count, f_) == count;
}

int64_t CFile::Seek(int64_t offset, UINT from) {
  if (!f_) return -1;
  int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  if (fseeko(f_, offset, whence) != 0) return -1;
  return ftello(f_);
}

int64_t CFile::GetLength() const {
  if (!f_) return 0;
  std::fflush(f_);
  struct stat st {};
  if (fstat(fileno(f_), &st) != 0) return 0;
  return st.st_size;
}

BOOL CFile::SetLength(int64_t length) {
  if (!f_) return FALSE;
  std::fflush(f_);
  return ftruncate(fileno(f_), length) == 0;
}

int64_t CFile::GetPosition() const { return f_ ? ftello(f_) : 0; }

BOOL CFile::Flush() { return f_ && std::fflush(f_) == 0; }

CString CFile::GetFileName() const { return PathName(path_); }

BOOL CFile::Remove(const char* fileName) { return std::remove(fileName) == 0; }

BOOL CFile::Rename(const char* oldName, const char* newName) { return std::rename(oldName, newName) == 0; }

BOOL CStdioFile::Open(const char* fileName, UINT flags, CFileException* error) {
  if (!CFile::Open(fileName, flags, error)) return FALSE;
  text_ = (flags & typeBinary) == 0;
  return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  if (!f_) return FALSE;
  int c = std::fgetc(f_);
  if (c == EOF) return FALSE;
  std::string& s = line.str();
  while (c != EOF && c != '\n') {
    s += static_cast<char>(c);
    c = std::fgetc(f_);
  }
  if (text_ && !s.empty() && s.back() == '\r') s.pop_back();
  return TRUE;
}

void CStdioFile::WriteString(const char* text) {
  if (!f_ || !text) return;
  if (!text_) {
    std::fputs(text, f_);
    return;
  }
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') std::fputc('\r', f_);
    std::fputc(*p, f_);
  }
}

bool MatchFilePattern(const char* pattern, const char* name) {
  // Iterative wildcard match with backtracking to the last '*'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               (*pattern && FoldLower1252(static_cast<unsigned char>(*pattern)) ==
                                FoldLower1252(static_cast<unsigned char>(*name)))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  // "*.*" matches names without a dot too, as on Windows.
  if (std::strcmp(pattern, ".*") == 0) return true;
  return *pattern == '\0';
}

BOOL CFileFind::FindFile(const char* pattern) {
  Close();
  CString pat = pattern && *pattern ? pattern : "*.*";
  int sep = LastSeparator(pat);
  folder_ = sep >= 0 ? pat.Left(sep) : CString(".");
  if (sep == 0) folder_ = "/";
  CString mask = sep >= 0 ? pat.Mid(sep + 1) : pat;
  std::error_code ec;
  fs::directory_iterator it(folder_.GetString(), ec);
  if (ec) return FALSE;
  for (const char* dots : {".", ".."})
    if (MatchFilePattern(mask, dots) && mask.FindOneOf("*?") >= 0) names_.push_back(dots);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string n = it->path().filename().string();
    if (MatchFilePattern(mask, n.c_str())) names_.push_back(CString(n));
  }
  auto first = std::find_if(names_.begin(), names_.end(), [](const CString& n) { return n != "." && n != ".."; });
  std::sort(first, names_.end(),
            [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  return !names_.empty();
}

BOOL CFileFind::FindNextFile() {
  if (next_ >= names_.size()) return FALSE;
  current_ = names_[next_++];
  return next_ < names_.size();
}

void CFileFind::Close() {
  names_.clear();
  next_ = 0;
  current_.Empty();
}

CString CFileFind::GetFileName() const { return current_; }

CString CFileFind::GetFilePath() const { return JoinPath(folder_, current_); }

CString CFileFind::GetFileTitle() const {
  int dot = current_.ReverseFind('.');
  return dot > 0 ? current_.Left(dot) : current_;
}

int64_t CFileFind::GetLength() const {
  struct stat st {};
  return stat(GetFilePath(), &st) == 0 ? st.st_size : 0;
}

BOOL CFileFind::IsDirectory() const { return FolderExists(GetFilePath()); }

BOOL CFileFind::IsDots() const { return current_ == "." || current_ == ".."; }

BOOL CFileFind::IsReadOnly() const { return IsReadOnlyFile(GetFilePath()); }

BOOL CFileFind::GetLastWriteTime(std::time_t& t) const {
  struct stat st {};
  if (stat(GetFilePath(), &st) != 0) return FALSE;
  t = st.st_mtime;
  return TRUE;
}

CString JoinPath(const char* folder, const char* name) {
  CString f = folder;
  CString n = name;
  n.TrimLeft("/\\");
  if (f.IsEmpty()) return n;
  if (n.IsEmpty()) return f;
  f.TrimRight("/\\");
  if (f.IsEmpty()) f = "";
  return f + "/" + n;
}

CString NativePath(const char* path) {
  CString p = path;
  p.Replace('\\', '/');
  return p;
}

CString PathFolder(const char* path) {
  int sep = LastSeparator(path);
  return sep < 0 ? CString() : CString(path, sep == 0 ? 1 : sep);
}

CString PathName(const char* path) {
  int sep = LastSeparator(path);
  return CString(path + sep + 1);
}

bool FileExists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

int OpenPlainFile(const char* path) { return OpenPlainFileAt(AT_FDCWD, path, true); }

int OpenPlainFileAt(int folderFd, const char* name, bool followLinks) {
  // Without waiting: a pipe that nobody writes to, or a device, opens at
  // once and is turned away by what it is; nothing of it is read.
  return PlainFileOnly(
      ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW)));
}

FILE* OpenPlainFileStream(const char* path, const char* mode) { return StreamOf(OpenPlainFile(path), mode); }

bool FolderExists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPlainFile(const char* path) {
  struct stat st {};
  return ::lstat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool SharedByGroup(const struct stat& folder) {
  return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISGID) && (folder.st_mode & S_IWGRP);
}

void ShareNewFolderAt(int parentFd, const char* name) {
  struct stat parent {};
  if (::fstat(parentFd, &parent) != 0 || !SharedByGroup(parent)) return;
  // Through the folder itself: a link put in its place meanwhile is never followed.
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fchmod(fd, kSharedFolderRights);
  ::close(fd);
}

namespace {

// A file system that keeps no owners or rights (FAT, through FUSE or not)
// refuses to change them: the file has what it can hold there.
bool KeepsNoRights(int error) { return error == ENOSYS || error == EPERM || error == EOPNOTSUPP; }

}  // namespace

bool GiveReplacedRights(int fd, const struct stat* replaced, const struct stat& folder) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  // Only a file's group and permissions carry over: a pipe or device made
  // by anyone says nothing about who may read the program's file. Without
  // one the file takes what a new file of the folder has, also when it was
  // made elsewhere and renamed in.
  const bool carried = replaced && S_ISREG(replaced->st_mode);
  const bool shared = SharedByGroup(folder);
  const gid_t group = carried ? replaced->st_gid : shared ? folder.st_gid : now.st_gid;
  const mode_t rights = carried ? replaced->st_mode & 07777 : shared ? kSharedFileRights : 0600;
  // The group first, as a change of group may clear rights; another
  // account's file stays the group's even where this account's own group is
  // another. Root keeps the owner too. A group this account is not in is
  // refused, and the rights still follow.
  const uid_t owner = carried && ::geteuid() == 0 ? replaced->st_uid : static_cast<uid_t>(-1);
  const bool regroup = now.st_gid != group || (owner != static_cast<uid_t>(-1) && now.st_uid != owner);
  if (regroup) (void)!::fchown(fd, owner, group);
  if (!regroup && (now.st_mode & 07777) == rights) return true;
  return ::fchmod(fd, rights) == 0 || KeepsNoRights(errno);
}

bool GiveRightsOfTarget(int fd, const char* target) {
  struct stat old {}, folder {};
  const CString holder = PathFolder(target);
  const bool replaces = ::lstat(target, &old) == 0;
  if (::stat(holder.IsEmpty() ? "." : holder.GetString(), &folder) != 0) folder = {};
  return GiveReplacedRights(fd, replaces ? &old : nullptr, folder);
}

namespace {

// Makes the folder at path (its parent there), shared as its parent asks.
bool MakeFolderLikeParent(const char* path) {
  if (::mkdir(path, 0700) != 0) return false;
  const fs::path folder(path);
  const std::string parent = folder.has_parent_path() ? folder.parent_path().string() : std::string(".");
  const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ShareNewFolderAt(fd, folder.filename().c_str());
    ::close(fd);
  }
  return true;
}

}  // namespace

bool CreateFolder(const char* path) {
  // Most folders asked for exist already or lack only their last part: the
  // parents are made only when the folder itself cannot be.
  if (MakeFolderLikeParent(path)) return true;
  if (errno == ENOENT) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty() || parent == fs::path(path) || !CreateFolder(parent.c_str())) return false;
    if (MakeFolderLikeParent(path)) return true;
  }
  return errno == EEXIST && FolderExists(path);
}

bool MakeWorkFolder(const char* path) {
  struct stat st {};
  if (::lstat(path, &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    if (!S_ISLNK(st.st_mode)) {
      errno = ENOTDIR;
      return false;
    }
    if (::unlink(path) != 0) return false;
  }
  // mkdir never follows a link planted meanwhile: it fails on one.
  if (CreateFolder(path) && ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode)) return true;
  if (errno == 0 || errno == EEXIST) errno = ENOTDIR;
  return false;
}

bool RenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system without the flag: the name is looked at first.
  struct stat st {};
  if (::lstat(to, &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from, to) == 0;
}

bool IsReadOnlyFile(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool SetReadOnlyFile(const char* path, bool readOnly) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  mode_t m = st.st_mode & 07777;
  m = readOnly ? (m & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
  return chmod(path, m) == 0;
}

int64_t FreeDiskSpace(const char* path) {
  struct statvfs v {};
  if (statvfs(path, &v) != 0) return -1;
  return static_cast<int64_t>(v.f_bavail) * static_cast<int64_t>(v.f_frsize);
}

bool CopyFileTo(const char* from, const char* to, bool failIfExists, LINKED_TARGET linked) {
  if (failIfExists && FileExists(to)) return false;
  const int in = OpenPlainFile(from);
  if (in < 0) return false;
  // Piece by piece: a file of any size is copied without being held in memory.
  ReplacementFile out;
  std::vector<char> piece(1 << 16);
  ssize_t n = 0;
  bool written = out.Open(to, linked);
  while (written && ((n = ::read(in, piece.data(), piece.size())) > 0 || (n < 0 && errno == EINTR)))
    written = n < 0 || out.Write(piece.data(), static_cast<size_t>(n));
  ::close(in);
  return written && n == 0 && out.Commit();
}

int OpenFileToWrite(const char* path, int flags, bool followLinks) {
  // As a read: a pipe nobody reads, or a device, opens at once (or fails at
  // once) and is turned away by what it is; nothing is written to it.
  return PlainFileOnly(
      ::open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW), 0600));
}

FILE* OpenPrivateFile(const char* path, const char* mode) {
  int flags = O_RDONLY;
  if (mode[0] == 'w') flags = O_WRONLY | O_CREAT | O_TRUNC;
  else if (mode[0] == 'a') flags = O_WRONLY | O_CREAT | O_APPEND;
  if (std::strchr(mode, '+')) flags = (flags & ~O_WRONLY) | O_RDWR;
  return StreamOf(OpenFileToWrite(path, flags), mode);
}

namespace {

bool SyncDescriptor(int fd) {
  // Some file systems cannot sync a folder; that is no failure of the save.
  return ::fsync(fd) == 0 || errno == EINVAL;
}

bool SyncPath(const char* path, int flags) {
  const int fd = ::open(path, flags | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = SyncDescriptor(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// The file a replacement of path writes: a symbolic link the user made stays
// a link and the file it points to is replaced. Empty, with errno set, for a
// link refused or one to anything but a file.
CString ResolveReplaceTarget(const char* path, LINKED_TARGET linked) {
  std::error_code ec;
  if (!fs::is_symlink(fs::path(path), ec)) return path;
  if (linked == LINKED_TARGET::Refuse) {
    errno = ELOOP;
    return CString();
  }
  const fs::path real = fs::weakly_canonical(fs::path(path), ec);
  if (ec) return path;
  if (!fs::exists(real, ec) || fs::is_regular_file(real, ec)) return real.string().c_str();
  errno = ELOOP;
  return CString();
}

}  // namespace

bool SyncFile(const char* path) { return SyncPath(path, 0); }

bool SyncFolderOf(const char* path) {
  const CString folder = PathFolder(path);
  return SyncPath(folder.IsEmpty() ? "." : folder.GetString(), O_DIRECTORY);
}

void ReadAhead(const char* path) {
  const int fd = OpenPlainFile(path);
  if (fd < 0) return;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
  ::close(fd);
}

CString ReplacementTempPath(const char* target) {
  // This computer's name, as a fingerprint: a copy on another computer that
  // shares the folder may run under the same process number.
  static const uint32_t host = [] {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    uint32_t hash = 2166136261u;
    for (const char* c = name; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return hash;
  }();
  CString path;
  path.Format("%s.~new%08x-%d", target, host, static_cast<int>(getpid()));
  return path;
}

bool ReplacementFile::Fail() {
  error_ = errno;
  Discard();
  errno = error_;
  return false;
}

bool ReplacementFile::Open(const char* target, LINKED_TARGET linked) {
  Discard();
  error_ = 0;
  target_ = ResolveReplaceTarget(target, linked);
  if (target_.IsEmpty()) return Fail();
  temp_ = ReplacementTempPath(target_);
  // O_EXCL|O_NOFOLLOW: the work file is ours alone. Its name is this
  // writer's own, so what stands under it was left by a killed run of the
  // same number, or by anyone else, never by another writer at work: it is
  // removed (a link, not what it points to); a folder there stops the save.
  for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
    fd_ = ::open(temp_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno != EEXIST || ::unlink(temp_) != 0)) break;
  }
  if (fd_ < 0) {
    temp_.Empty();
    return Fail();
  }
  if (!GiveRightsOfTarget(fd_, target_)) return Fail();
  return true;
}

bool ReplacementFile::Write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return Fail();
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReplacementFile::Commit() {
  if (fd_ < 0) return false;
  if (::fsync(fd_) != 0) return Fail();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || std::rename(temp_, target_) != 0) return Fail();
  temp_.Empty();
  // The new file is in place; a folder that cannot be synced still says so.
  if (!SyncFolderOf(target_)) {
    error_ = errno;
    return false;
  }
  return true;
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.IsEmpty()) ::unlink(temp_);
  temp_.Empty();
}

bool WriteFileAtomically(const char* path, const void* data, size_t size) {
  ReplacementFile file;
  return file.Open(path) && file.Write(data, size) && file.Commit();
}
