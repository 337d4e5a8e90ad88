#include "library/foundation/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/piece_reads.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "platform/untouched_pages.h"
#include "platform/whole_file.h"
#include "platform/window.h"

namespace {

const char* const kOpenFailed = "Unable to Open File";
const char* const kWriteFailed = "Unable to Write File";
const char* const kReadFailed = "Unable to Read File";

// From this size on a record is read a piece at a time, and a page of it
// that was never touched (zero-filled at its first use) and that the file
// leaves blank is not written: the tables the start reads (100-480 KB) are
// mostly blank in a small unit, and their blank pages then take no memory.
// Runs of pages written are mapped in one call.
constexpr size_t kPieceBytes = 64 * 1024;
constexpr size_t kMapAtOnceBytes = 16 * 1024;

bool IsBlank(const char* bytes, size_t length) {
  return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

uintptr_t PageStart(uintptr_t at) { return at / PageBytes() * PageBytes(); }

// The pages of a record still untouched, found before it is read.
class CUntouchedPages {
public:
  CUntouchedPages(const char* from, size_t bytes)
      : first_(PageStart(reinterpret_cast<uintptr_t>(from) + PageBytes() - 1)),
        untouched_(UntouchedPages(reinterpret_cast<const void*>(first_),
                                  (std::max(PageStart(reinterpret_cast<uintptr_t>(from) + bytes), first_) - first_) /
                                      PageBytes())) {}
  // Whether the whole page at is still untouched.
  bool Holds(const char* at) const {
    const auto address = reinterpret_cast<uintptr_t>(at);
    if (address < first_ || address % PageBytes() != 0) return false;
    const size_t page = (address - first_) / PageBytes();
    return page < untouched_.size() && untouched_[page];
  }

private:
  uintptr_t first_;
  std::vector<bool> untouched_;
};

// Copies a piece read from the file over the record, leaving out the whole
// pages that are untouched and stay blank.
void CopyPiece(char* target, const char* source, size_t bytes, const CUntouchedPages& untouched) {
  size_t runFrom = 0, runTo = 0;
  const auto writeRun = [&] {
    if (runTo - runFrom >= kMapAtOnceBytes) MapStorageAtOnce(target + runFrom, target + runTo);
    std::memcpy(target + runFrom, source + runFrom, runTo - runFrom);
  };
  for (size_t at = 0; at < bytes;) {
    const size_t next =
        std::min(bytes, PageStart(reinterpret_cast<uintptr_t>(target + at)) + PageBytes() - reinterpret_cast<uintptr_t>(target));
    const bool skipped = next - at == PageBytes() && untouched.Holds(target + at) && IsBlank(source + at, next - at);
    if (!skipped) {
      if (runTo != at) {
        writeRun();
        runFrom = at;
      }
      runTo = next;
    }
    at = next;
  }
  writeRun();
}

// False unless all the bytes at offset could be read.
bool ReadAt(int fd, void* record, unsigned bytes, int64_t offset) {
  auto* at = static_cast<char*>(record);
  if (bytes < kPieceBytes) return ReadWhole(fd, at, bytes, offset);
  const CUntouchedPages untouched(at, bytes);
  const std::unique_ptr<char[]> piece(new char[kPieceBytes]);
  char* const end = at + bytes;
  while (at < end) {
    // Pieces after the first start on a page of the record.
    const auto next = reinterpret_cast<char*>(
        std::min(reinterpret_cast<uintptr_t>(end), PageStart(reinterpret_cast<uintptr_t>(at)) + kPieceBytes));
    const auto length = static_cast<size_t>(next - at);
    if (!ReadWhole(fd, piece.get(), length, offset)) return false;
    CopyPiece(at, piece.get(), length, untouched);
    at = next;
    offset += static_cast<int64_t>(length);
  }
  return true;
}

// The files kept open for reading while a CKeepDataFilesOpen lives.
struct KeptFile {
  CString path;
  int fd;
};
int keepingFiles = 0;
// Counts the data files' writes: what a reader read ahead before one is
// not used after it.
unsigned dataFileChanges = 0;

std::vector<KeptFile>& KeptFiles() {
  static std::vector<KeptFile> files;
  return files;
}

void CloseKeptFiles() {
  for (const KeptFile& file : KeptFiles()) ::close(file.fd);
  KeptFiles().clear();
}

// The descriptor kept for path, opened now when it is not yet; -1 with
// errno set when the file cannot be opened.
int KeptDescriptor(const CString& path) {
  for (const KeptFile& file : KeptFiles())
    if (file.path == path) return file.fd;
  const int fd = OpenPlainFile(path);
  if (fd >= 0) KeptFiles().push_back({path, fd});
  return fd;
}

// One record read or written in place, straight through the descriptor: a
// write that fails (a full disk) is taken back, so nothing of it stays.
class RecordStream {
public:
  ~RecordStream() { Close(); }
  bool Open(const char* path, bool writing) {
    Close();
    // A link to a record file is followed, as its reads and whole rewrites follow it.
    fd_ = writing ? OpenFileToWrite(path, O_RDWR, true) : OpenPlainFile(path);
    return fd_ >= 0;
  }
  // Reads through a descriptor kept open for the pass, which stays open.
  bool OpenKept(const CString& path) {
    Close();
    fd_ = KeptDescriptor(path);
    kept_ = fd_ >= 0;
    return fd_ >= 0;
  }
  bool Read(void* record, unsigned length, int64_t offset) { return ReadAt(fd_, record, length, offset); }
  // On failure the bytes the record covered and the file's length are put
  // back; restored tells whether that worked, errno why the write failed.
  bool Write(const void* record, unsigned length, int64_t offset, bool& restored) {
    restored = true;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    const int64_t oldSize = st.st_size;
    std::vector<char> old(static_cast<size_t>(std::clamp<int64_t>(oldSize - offset, 0, length)));
    if (!old.empty() && !ReadAt(fd_, old.data(), static_cast<unsigned>(old.size()), offset)) return false;
    if (WriteFully(fd_, static_cast<const char*>(record), length, offset)) return true;
    const int error = errno;
    restored = (old.empty() || WriteFully(fd_, old.data(), old.size(), offset)) && ::fstat(fd_, &st) == 0 &&
               (st.st_size == oldSize || ::ftruncate(fd_, static_cast<off_t>(oldSize)) == 0);
    errno = error;
    return false;
  }
  void Close() {
    if (fd_ >= 0 && !kept_) ::close(fd_);
    fd_ = -1;
    kept_ = false;
  }

private:
  int fd_ = -1;
  bool kept_ = false;
};

// Records written in place reach the disk once per file at the end of the
// command that wrote them (when the program next waits for the user) or at
// the end of the program, not once per record: a pass over every member
// writes hundreds of records. Whole-file saves sync themselves.
constexpr UINT_PTR kCommandEndTimer = 0x51D5;

std::set<std::string>& PendingSyncs() {
  static std::set<std::string> paths;
  return paths;
}

// Folders already reported read-only during the current command.
std::set<std::string>& ToldReadOnly() {
  static std::set<std::string> folders;
  return folders;
}

// Folders reported full, or where a write failed, during the current
// command: a command that writes many records or files says it once.
std::set<std::string>& ToldUnwritten() {
  static std::set<std::string> folders;
  return folders;
}

CString WithCause(const CString& path, int error) {
  const CString cause = FileFailureCause(error);
  return cause.IsEmpty() ? path : path + "\n\n" + cause;
}

bool SyncPending(bool report) {
  std::set<std::string> paths;
  paths.swap(PendingSyncs());
  bool ok = true;
  for (const std::string& path : paths) {
    if (SyncFile(path.c_str())) continue;
    const int error = errno;
    if (error == ENOENT) continue;  // removed since: nothing to sync
    ok = false;
    if (report) Error(WithCause(path.c_str(), error), kWriteFailed);
  }
  return ok;
}

// A failure's box runs a loop of its own, where the timer below fires while
// the command that failed is still going on: what it was told stays told
// until the program waits for the user outside the box.
int tellingDepth = 0;
bool endedWhileTelling = false;

void AtCommandEnd(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, kCommandEndTimer);
  if (tellingDepth > 0) {
    endedWhileTelling = true;
    return;
  }
  ToldReadOnly().clear();
  ToldUnwritten().clear();
  if (!SyncDataFiles()) {
    FatalError();
    return;
  }
}

void WatchCommandEnd() {
  PendingSyncs();  // made before the exit handler, so it outlives it
  static const bool atExit = std::atexit([] { SyncPending(false); }) == 0;
  (void)atExit;
  SetTimer(nullptr, kCommandEndTimer, 0, AtCommandEnd);
}

// Arms the end of the command that meets a failure. What was told belongs
// to that command: when its timer is gone without having fired (the run
// that set it ended first), it is forgotten.
void WatchCommandFailures() {
  if (!KillTimer(nullptr, kCommandEndTimer) && !endedWhileTelling) {
    ToldReadOnly().clear();
    ToldUnwritten().clear();
  }
  WatchCommandEnd();
}

void TellFailure(const CString& text, const char* caption) {
  ++tellingDepth;
  Error(text, caption);
  if (--tellingDepth > 0 || !endedWhileTelling) return;
  endedWhileTelling = false;
  WatchCommandEnd();
}

void NoteWrittenInPlace(const CString& path) {
  WatchCommandEnd();
  PendingSyncs().insert(path.str());
}

CString FolderOfFile(const CString& path) {
  const CString folder = PathFolder(path);
  return folder.IsEmpty() ? CString(".") : folder;
}

// Whether the folder keeps the file at path from this account's renames and
// removals: in a folder with the sticky bit only the file's owner, the
// folder's owner or root may replace or remove a file.
bool StickyFolderKeeps(const CString& path) {
  struct stat folder {}, file {};
  const uid_t self = geteuid();
  return self != 0 && stat(FolderOfFile(path), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
         lstat(path, &file) == 0 && file.st_uid != self && folder.st_uid != self;
}

// Whether a file could be created or replaced at path: its folder must
// take a new file beside it and let this account put it in the file's
// place. errno tells why not.
bool CanReplace(const CString& path) {
  if (FolderExists(path)) {
    errno = EISDIR;
    return false;
  }
  if (access(FolderOfFile(path), W_OK | X_OK) != 0) return false;
  if (!StickyFolderKeeps(path)) return true;
  errno = EPERM;
  return false;
}

// A write refused or failed on an intact file leaves the data as they were:
// the user is told why and goes on working. Only a file or folder that is
// gone counts as damage.
bool DamagesData(int error) { return error == ENOENT || error == ENOTDIR; }

bool IsPreferencesFile(const CString& file) { return file.CompareNoCase("Preferences.zel") == 0; }

DataFileFailureHandler& FailureHandler() {
  static DataFileFailureHandler handler;
  return handler;
}

// False when no handler took the failure: the library's box tells of it.
bool Handed(const CString& path, const CString& what, int error) {
  if (!FailureHandler()) return false;
  FailureHandler()({path, what, error});
  return true;
}

void OutOfRange(const CString& path, int n, bool fatal) {
  CString caption;
  caption.Format("Record Out of Range: %d", n);
  if (!Handed(path, caption, 0)) Error(path, caption);
  if (fatal) FatalError();
}

void Failed(const CString& path, const char* caption, bool fatal, bool show, int error) {
  if (error == ENOSPC || error == EDQUOT || std::strcmp(caption, kWriteFailed) == 0) {
    WatchCommandFailures();
    show = show && ToldUnwritten().insert(PathFolder(path).str()).second;
  }
  if (show && !RepairDataFiles && !Handed(path, caption, error)) TellFailure(WithCause(path, error), caption);
  if (fatal) FatalError();
}

// A write into a read-only data folder is refused, but the data are not
// damaged and stay open for viewing: the user is told once per command.
// So is a write of another account's file that this one may neither
// replace (a folder with the sticky bit) nor write in place.
bool RefusedAsReadOnly(const CString& path, const CString& file) {
  const CString folder = FolderOfFile(path);
  const bool kept = access(folder, W_OK) == 0 && StickyFolderKeeps(path);
  if (!kept && (access(folder, W_OK) == 0 || (errno != EACCES && errno != EROFS && errno != EPERM))) return false;
  WatchCommandFailures();
  if (ToldReadOnly().insert(folder.str()).second && !RepairDataFiles && !IsPreferencesFile(file) &&
      !Handed(path, kOpenFailed, kept ? EPERM : EROFS))
    TellFailure(path + (kept ? "\n\nThe data files there belong to another account, and the folder lets only the "
                               "owner of a file replace it, so changes cannot be saved there. "
                               "You can still look at the records."
                             : "\n\nThe data folder is read-only, so changes cannot be saved there. "
                               "You can still look at the records."),
                kOpenFailed);
  return true;
}

// A whole single-record file is written beside the old one and then put in
// its place, so a failed write keeps the previous file. In a folder that
// takes no new file, a writable file is rewritten in place instead.
bool Rewrite(bool fatal, int mode, const CString& path, const CString& file, const void* record, unsigned length,
             int n, int first, int last) {
  const bool replace = CanReplace(path);
  const int error = errno;
  const bool inPlace = !replace && mode == DATA_WRITE && access(path, W_OK) == 0;
  if (!replace && !inPlace) {
    if (!RefusedAsReadOnly(path, file))
      Failed(path, kOpenFailed, fatal && DamagesData(error), !IsPreferencesFile(file), error);
    return false;
  }
  if (n < first || n > last) {
    OutOfRange(path, n, fatal);
    return false;
  }
  RecordStream stream;
  bool restored = true;
  const bool written = inPlace ? stream.Open(path, true) && stream.Write(record, length, 0, restored)
                               : WriteFileAtomically(path, record, length);
  if (!written) {
    const int error = errno;
    Failed(path, kWriteFailed, fatal && !restored, true, error);
    return false;
  }
  if (inPlace) NoteWrittenInPlace(path);
  return true;
}

}  // namespace

CString FileFailureCause(int error) {
  switch (error) {
    case ENOSPC: return "The disk is full. Make room on it and try again.";
    case EDQUOT: return "Your share of the disk (disk quota) is used up. Make room and try again.";
    case EROFS: return "The disk is read-only, so nothing can be saved on it.";
    case EACCES: case EPERM: return "You do not have permission to use this file.";
    case ENOENT: return "The file or its folder does not exist.";
    case EIO: return "The disk could not be read or written; it may be failing.";
    case ELOOP: return "A symbolic link stands in the way, and the program does not follow links there.";
    case ENXIO: return "A named pipe, a socket or a device stands in the file's place, and only a file is used.";
    default: return CString();
  }
}

bool SyncDataFiles() { return SyncPending(true); }

CString FileFailureWords(int error) {
  if (error == 0) return CString();
  const CString cause = FileFailureCause(error);
  return cause.IsEmpty() ? CString(std::strerror(error)) + "." : cause;
}

CString BuildPath(CString file, CString folder, int set) {
  bool validSet = set >= 0 && set < 4;
  CString extension = file.Find('.') < 0 && validSet ? CString(FileExt[set]) : CString();
  if (folder.IsEmpty() && validSet) folder = FileDir[set];
  return JoinPath(folder, file + extension);
}

namespace {

// A write of record 0 that starts a file, or of the only record of a file.
bool IsWholeFile(int mode, int n, int first, int last) {
  return (mode == DATA_CREATE && n == 0) || (mode == DATA_WRITE && n == 0 && first == 0 && last == 0);
}

// Inside a transaction a write is held until its commit: the checks a
// direct write makes come first, so a file that could not be written
// fails the save now.
bool HoldWrite(bool fatal, bool wholeFile, const CString& path, const CString& file, const void* record,
               unsigned length, int n, int first, int last) {
  const bool writable = wholeFile ? CanReplace(path) || access(path, W_OK) == 0
                                  : access(path, W_OK) == 0 || HoldsDataFile(path);
  if (!writable) {
    const int error = errno;
    if (RepairDataFiles) FailDataTransaction(path, error);
    if (!RefusedAsReadOnly(path, file))
      Failed(path, kOpenFailed, fatal && DamagesData(error), !IsPreferencesFile(file), error);
    return false;
  }
  if (n < first || n > last) {
    OutOfRange(path, n, fatal);
    return false;
  }
  return HoldDataWrite(path, static_cast<int64_t>(n) * length, record, length, wholeFile);
}

// A read inside a transaction sees what it holds over the file's bytes,
// which direct reads when the held writes do not answer the read.
template <class Direct>
bool ReadSeeingHeld(const CString& path, void* record, unsigned bytes, int64_t offset, Direct direct) {
  if (!DataTransactionOpen()) return direct();
  const HeldBytes held = CopyHeldBytes(path, offset, record, bytes);
  if (held == HeldBytes::ALL || held == HeldBytes::PAST_END) return held == HeldBytes::ALL;
  if (!direct()) return false;
  CopyHeldBytes(path, offset, record, bytes);
  return true;
}

bool DirectDataFile(bool fatal, int mode, const CString& path, const CString& file, void* record, unsigned length,
                    int n, int first, int last);

}  // namespace

void SetDataFileFailureHandler(DataFileFailureHandler handler) { FailureHandler() = std::move(handler); }

bool DataFile(bool fatal, bool enabled, int mode, CString folder, CString file, void* record, unsigned length,
              int n, int first, int last) {
  if (fatal && DataFilesDamaged && !RepairDataFiles) return false;
  // Data found damaged are never written over, so what was read stays for a repair.
  if (mode != DATA_READ && DataFilesDamaged && !RepairDataFiles) return false;
  if (!enabled) return true;
  CString path = BuildPath(file, folder, FileSet);
  // A whole file that holds these bytes already is left alone: a save of
  // every file (at the close) writes only what changed.
  if (mode == DATA_WRITE && IsWholeFile(mode, n, first, last) && !DataTransactionOpen() &&
      FileHoldsExactly(path, std::string_view(static_cast<const char*>(record), length)))
    return true;
  if (mode != DATA_READ) ++dataFileChanges;
  if (mode != DATA_READ || DataTransactionOpen()) CloseKeptFiles();
  // Reading leaves the file's mode as the user set it.
  if (mode != DATA_READ) TurnOffReadOnlyFlag(path);
  const auto direct = [&] { return DirectDataFile(fatal, mode, path, file, record, length, n, first, last); };
  if (mode == DATA_READ) return ReadSeeingHeld(path, record, length, static_cast<int64_t>(n) * length, direct);
  if (!DataTransactionOpen() || (mode != DATA_WRITE && mode != DATA_CREATE)) return direct();
  const bool ok = HoldWrite(fatal, IsWholeFile(mode, n, first, last), path, file, record, length, n, first, last);
  if (!ok) FailDataTransaction();
  return ok;
}

CKeepDataFilesOpen::CKeepDataFilesOpen() { ++keepingFiles; }

CKeepDataFilesOpen::~CKeepDataFilesOpen() {
  if (--keepingFiles == 0) CloseKeptFiles();
}

CDataFileReader::CDataFileReader(bool fatal, bool enabled, CString folder, CString file, unsigned length, int first,
                                 int last)
    : fatal_(fatal), enabled_(enabled), file_(file), path_(BuildPath(file, folder, FileSet)), length_(length),
      first_(first), last_(last) {}

CDataFileReader::~CDataFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool CDataFileReader::Open() {
  if (fd_ < 0) fd_ = OpenPlainFile(path_);
  return fd_ >= 0;
}

void CDataFileReader::ExpectReads(std::vector<std::pair<int, unsigned>> records) {
  expected_ = std::move(records);
  expectedNext_ = aheadFrom_ = 0;
  ahead_.clear();
}

// Reads the expected records from the given one on, as many as one request
// takes.
void CDataFileReader::ReadAheadFrom(size_t expected) {
  constexpr size_t kRecords = 64, kBytes = 64 * 1024;
  ahead_.clear();
  aheadNext_ = 0;
  aheadFrom_ = expected;
  if (DataTransactionOpen() || !Open()) return;
  size_t total = 0, i = expected;
  for (; i < expected_.size() && ahead_.size() < kRecords; ++i) {
    const int n = expected_[i].first;
    const unsigned bytes = std::min(expected_[i].second, length_);
    if (n < first_ || n > last_) continue;
    if (total + bytes > kBytes && !ahead_.empty()) break;
    ahead_.push_back({n, bytes, total});
    total += bytes;
  }
  expectedNext_ = i;
  if (aheadBytes_.size() < total) aheadBytes_.resize(total);
  std::vector<FILE_PIECE> pieces;
  pieces.reserve(ahead_.size());
  for (const AHEAD& record : ahead_)
    pieces.push_back({fd_, aheadBytes_.data() + record.at, record.bytes, static_cast<int64_t>(record.n) * length_});
  ReadPieces(pieces.data(), pieces.size());
  // A record not read whole is read again by Read, which tells why it failed.
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!pieces[i].read) ahead_[i].bytes = 0;
  aheadChanges_ = dataFileChanges;
}

// Copies record n's first bytes from what was read ahead, reading the next
// expected records first when n is among them.
bool CDataFileReader::TakeReadAhead(void* record, unsigned bytes, int n) {
  if (expected_.empty() || DataTransactionOpen()) return false;
  if (aheadChanges_ != dataFileChanges) {
    // Read again from the first of those read before the write.
    expectedNext_ = aheadFrom_;
    ahead_.clear();
  }
  const auto take = [&] {
    for (size_t i = 0; i < ahead_.size(); ++i) {
      const AHEAD& ahead = ahead_[(aheadNext_ + i) % ahead_.size()];
      if (ahead.n != n || ahead.bytes < bytes) continue;
      std::memcpy(record, aheadBytes_.data() + ahead.at, bytes);
      aheadNext_ = (aheadNext_ + i + 1) % ahead_.size();
      return true;
    }
    return false;
  };
  if (take()) return true;
  // The pass reads in the order it named: the next expected reads are read
  // together from this one on.
  size_t i = expectedNext_;
  while (i < expected_.size() && expected_[i].first != n) ++i;
  if (i == expected_.size()) return false;
  ReadAheadFrom(i);
  return take();
}

bool CDataFileReader::Read(void* record, unsigned bytes, int n) {
  if (fatal_ && DataFilesDamaged && !RepairDataFiles) return false;
  if (!enabled_) return true;
  bytes = std::min(bytes, length_);
  if (bytes > 0 && TakeReadAhead(record, bytes, n)) return true;
  const int64_t offset = static_cast<int64_t>(n) * length_;
  return ReadSeeingHeld(path_, record, bytes, offset, [&] {
    if (!Open()) {
      const int error = errno;
      Failed(path_, kOpenFailed, fatal_, !IsPreferencesFile(file_), error);
      return false;
    }
    if (n < first_ || n > last_) {
      OutOfRange(path_, n, fatal_);
      return false;
    }
    if (!ReadAt(fd_, record, bytes, offset)) {
      Failed(path_, kReadFailed, fatal_, fatal_, 0);
      return false;
    }
    return true;
  });
}

namespace {

bool DirectDataFile(bool fatal, int mode, const CString& path, const CString& file, void* record, unsigned length,
                    int n, int first, int last) {
  if (IsWholeFile(mode, n, first, last)) return Rewrite(fatal, mode, path, file, record, length, n, first, last);

  // Reading needs no write access, so a read-only data set can be viewed.
  const bool writing = mode == DATA_WRITE || mode == DATA_CREATE;
  RecordStream stream;
  const bool kept = keepingFiles > 0 && !writing && !DataTransactionOpen();
  if (!(kept ? stream.OpenKept(path) : stream.Open(path, writing))) {
    const int error = errno;
    if (!writing || !RefusedAsReadOnly(path, file))
      Failed(path, kOpenFailed, fatal && (!writing || DamagesData(error)), !IsPreferencesFile(file), error);
    return false;
  }
  if (n < first || n > last) {
    OutOfRange(path, n, fatal);
    return false;
  }
  const int64_t offset = static_cast<int64_t>(n) * length;
  if (mode == DATA_READ) {
    if (!stream.Read(record, length, offset)) {
      Failed(path, kReadFailed, fatal, fatal, 0);
      return false;
    }
  } else if (writing) {
    bool restored = true;
    if (!stream.Write(record, length, offset, restored)) {
      const int error = errno;
      Failed(path, kWriteFailed, fatal && !restored, true, error);
      return false;
    }
    NoteWrittenInPlace(path);
  }
  return true;
}

}  // namespace

bool CreateRecords(bool enabled, CString folder, CString file, void* record, unsigned length, int count) {
  if (count <= 0) return true;
  // The copies are written as one whole file, so a failed or cut-off
  // creation leaves the old file; record numbers stop at 1000.
  const int fitting = std::min(count, 1001);
  std::vector<char> copies(static_cast<size_t>(fitting) * length);
  for (int n = 0; n < fitting; ++n) std::memcpy(copies.data() + static_cast<size_t>(n) * length, record, length);
  if (!DataFile(true, enabled, DATA_CREATE, folder, file, copies.data(), static_cast<unsigned>(copies.size()), 0, 0,
                1000))
    return false;
  return count <= fitting || DataFile(true, enabled, DATA_CREATE, folder, file, record, length, fitting, 0, 1000);
}

bool CheckFileVersion(int fileVersion, int supportedVersion) {
  if (fileVersion <= supportedVersion) return true;
  CString text;
  text.Format("You are running an older version of %s that does not recognize this newer file format.\n\n"
              "You must install the latest update patch from the Quorvane website before you can work with this data.",
              GetProductName());
  Message(text, "Info");
  DataFilesDamaged = true;
  return false;
}

namespace {

// Moves each non-zero byte by its shift; a byte that would become 0 takes
// the shift instead, so no byte becomes 0 and a zero stays zero.
void ShiftBytes(unsigned char* bytes, const unsigned char* shifts, int count) {
  for (int j = 0; j < count; ++j) {
    const unsigned char value = bytes[j];
    const unsigned char shift = shifts[j];
    const auto shifted = static_cast<unsigned char>(value + shift);
    bytes[j] = value == 0 ? 0 : shifted == 0 ? shift : shifted;
  }
}

// The key's shifts are laid out one key after another for stretches of up
// to this many bytes (a whole number of keys), so that a stretch of the
// record meets them in one loop the compiler vectorises.
constexpr int kStretchBytes = 4096;
constexpr int kLongestLaidOutKey = 256;

}  // namespace

void ShiftRecordBytes(void* record, int length, int start, const char* key, int sign) {
  const int k = static_cast<int>(std::strlen(key));
  if (k == 0 || length <= 0) return;
  auto* b = static_cast<unsigned char*>(record);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key);
  // Byte i takes the key byte at (start + i) mod k (every record read passes here).
  int at = start % k;
  if (at < 0) at += k;
  if (k > kLongestLaidOutKey) {
    // The record in runs that meet the key's bytes in order.
    std::vector<unsigned char> shifts(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) shifts[static_cast<size_t>(j)] = static_cast<unsigned char>(sign * keyBytes[j]);
    for (int i = 0; i < length;) {
      const int run = std::min(k - at, length - i);
      ShiftBytes(b + i, shifts.data() + at, run);
      i += run;
      at = 0;
    }
    return;
  }
  const int stretch = kStretchBytes / k * k;
  unsigned char shifts[kStretchBytes + kLongestLaidOutKey];
  const int needed = at + std::min(length, stretch);
  for (int j = 0; j < k; ++j) shifts[j] = static_cast<unsigned char>(sign * keyBytes[j]);
  // Doubling copies of whole keys.
  for (int laid = k; laid < needed; laid *= 2)
    std::memcpy(shifts + laid, shifts, static_cast<size_t>(std::min(laid, needed - laid)));
  for (int i = 0; i < length; i += stretch) ShiftBytes(b + i, shifts + at, std::min(stretch, length - i));
}

void EncryptRecord(void* record, int length, int start) { ShiftRecordBytes(record, length, start, EncodeString, 1); }

void DecryptRecord(void* record, int length, int start) { ShiftRecordBytes(record, length, start, EncodeString, -1); }

CString CustomFolder() {
  CString folder = JoinPath(FileDir[0], "User Defined");
  MakeDirectory(folder);
  return folder;
}

namespace {

// A relative name would put work files wherever the process happens to
// stand, and their erasure would empty that folder.
CString ProgramWorkFolder(const char* name) {
  return FileDir[0][0] == '/' ? JoinPath(FileDir[0], name) : CString();
}

}  // namespace

CString TempFolder() { return ProgramWorkFolder("Temp"); }

CString TempDecryptFolder() { return ProgramWorkFolder("TempDecrypt"); }

bool CreateTempFolder() {
  const CString folder = TempFolder();
  if (folder.IsEmpty()) {
    Error("No work folder can be made: the program folder is not known.", "Error");
    return false;
  }
  if (MakeWorkFolder(folder)) return true;
  Error("Unable to create folder.\n\n" + WorkFolderRefusal(folder, errno, "the program's work folder"), "Error");
  return false;
}

void EraseFolder(const CString& folder) {
  // Only a folder named in full: with no program folder set, a relative
  // name would be the current folder.
  if (folder.IsEmpty() || folder[0] != '/') return;
  struct stat st {};
  if (::lstat(folder, &st) != 0) return;
  // A link in the folder's place goes; what it points to stays untouched.
  if (S_ISLNK(st.st_mode)) {
    ::unlink(folder);
    return;
  }
  if (!S_ISDIR(st.st_mode)) return;
  EraseFiles(folder, "*.*", nullptr, true);
  rmdir(folder);
}

void EraseTempFolder() {
  if (ClaimWorkFolders()) EraseFolder(TempFolder());
}

void EraseTempDecryptFolder() {
  if (ClaimWorkFolders()) EraseFolder(TempDecryptFolder());
}

namespace {

// The program folder is this user's own: the claim is a marker of the
// user's, and the program folder stays clear of it.
constexpr char kWorkFoldersLock[] = "work-folders";

}  // namespace

bool ClaimWorkFolders() { return FileDir[0][0] != '/' || LockFolderMarker(FileDir[0], kWorkFoldersLock); }

void ReleaseWorkFolders() {
  if (FileDir[0][0] == '/') UnlockFolder(FileDir[0], kWorkFoldersLock);
}

// Before the program folder is set (a tool, a test) the mail work folder is
// still below the program's own folder, never in the current one.
CString MailWorkFolder() { return JoinPath(FileDir[0][0] ? CString(FileDir[0]) : ProgramFolder(), "TempEmail"); }

void ClearTempEmailFolder() { EraseFolder(MailWorkFolder()); }
