#include "library/foundation/data_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

const char kJournalName[] = "SaveJournal.~qv";
const char kMagic[4] = {'Q', 'V', 'J', '1'};
const char kEnd[4] = {'D', 'O', 'N', 'E'};
const char* const kWriteFailed = "Unable to Write File";

struct HELD_WRITE {
  std::string path;
  int64_t offset = 0;
  bool whole = false;
  // Replaced by a later whole-file write of its file: neither read nor written.
  bool dropped = false;
  std::vector<char> bytes;
};

// One file's live writes, so that a save of thousands of records finds a
// record's held bytes without looking at every other write.
struct HELD_FILE {
  // Positions in OPEN_TRANSACTION::writes, in the order written; a whole-file
  // write, when there is one, is the first.
  std::vector<size_t> writes;
  // The writes of part of the file by offset and length.
  std::map<std::pair<int64_t, size_t>, size_t> places;
  size_t longestPlace = 0;
};

struct OPEN_TRANSACTION {
  int depth = 0;
  bool open = false;
  bool failed = false;
  // The first write that failed without a word, and why: the commit tells it.
  std::string untoldPath;
  int untoldError = 0;
  std::vector<HELD_WRITE> writes;
  std::unordered_map<std::string, HELD_FILE> files;

  void Clear() {
    writes.clear();
    files.clear();
    untoldPath.clear();
    untoldError = 0;
  }
};

OPEN_TRANSACTION& Current() {
  static OPEN_TRANSACTION transaction;
  return transaction;
}

// --- The journal: magic, count, the writes, a CRC-32 of all before it, end mark.

uint32_t Crc32(const void* data, size_t size) { return ~UpdateCrc32(0xFFFFFFFFu, data, size); }

void Put(std::string& out, const void* data, size_t size) { out.append(static_cast<const char*>(data), size); }

template <class T>
void PutNumber(std::string& out, T value) {
  Put(out, &value, sizeof value);
}

// Names in the journal's own folder are stored without it, so a moved data
// folder still finds them.
std::string StoredName(const std::string& path, const CString& folder) {
  return PathFolder(path.c_str()) == folder ? std::string(PathName(path.c_str()).str()) : path;
}

std::string EncodeJournal(const std::vector<HELD_WRITE>& writes, const CString& folder) {
  std::string out(kMagic, sizeof kMagic);
  PutNumber<uint32_t>(out, static_cast<uint32_t>(writes.size()));
  for (const HELD_WRITE& w : writes) {
    const std::string name = StoredName(w.path, folder);
    PutNumber<uint8_t>(out, w.whole ? 1 : 0);
    PutNumber<uint16_t>(out, static_cast<uint16_t>(name.size()));
    Put(out, name.data(), name.size());
    PutNumber<int64_t>(out, w.offset);
    PutNumber<uint32_t>(out, static_cast<uint32_t>(w.bytes.size()));
    Put(out, w.bytes.data(), w.bytes.size());
  }
  PutNumber<uint32_t>(out, Crc32(out.data(), out.size()));
  Put(out, kEnd, sizeof kEnd);
  return out;
}

class Reader {
public:
  explicit Reader(const std::string& in) : in_(in) {}
  bool Take(void* data, size_t size) {
    if (size > in_.size() - at_) return false;
    std::memcpy(data, in_.data() + at_, size);
    at_ += size;
    return true;
  }
  template <class T>
  bool Number(T& value) {
    return Take(&value, sizeof value);
  }
  size_t At() const { return at_; }

private:
  const std::string& in_;
  size_t at_ = 0;
};

// False for anything but a whole, undamaged journal.
bool DecodeJournal(const std::string& in, const CString& folder, std::vector<HELD_WRITE>& writes) {
  Reader r(in);
  char magic[4] = {};
  uint32_t count = 0;
  if (!r.Take(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !r.Number(count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    HELD_WRITE w;
    uint8_t whole = 0;
    uint16_t nameLength = 0;
    uint32_t length = 0;
    if (!r.Number(whole) || whole > 1 || !r.Number(nameLength) || nameLength == 0) return false;
    std::string name(nameLength, '\0');
    // A name without a folder stays in the journal's folder.
    if (!r.Take(name.data(), nameLength) || name.find('\0') != std::string::npos ||
        (name[0] != '/' && (name.find('/') != std::string::npos || name == "." || name == "..")))
      return false;
    if (!r.Number(w.offset) || w.offset < 0 || !r.Number(length) || length > in.size()) return false;
    w.bytes.resize(length);
    if (!r.Take(w.bytes.data(), length)) return false;
    w.whole = whole == 1;
    w.path = name[0] == '/' ? name : std::string(JoinPath(folder, name.c_str()).str());
    writes.push_back(std::move(w));
  }
  const size_t checked = r.At();
  uint32_t crc = 0;
  char end[4] = {};
  if (!r.Number(crc) || !r.Take(end, 4) || std::memcmp(end, kEnd, 4) != 0 || r.At() != in.size()) return false;
  return crc == Crc32(in.data(), checked);
}

// --- Putting writes on the disk.

// The data files a transaction writes, open until they are synced.
class OpenFiles {
public:
  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles() {
    for (const auto& [path, fd] : fds_) ::close(fd);
  }
  bool Holds(const std::string& path) const { return fds_.count(path) > 0; }
  int Get(const std::string& path) {
    const auto found = fds_.find(path);
    if (found != fds_.end()) return found->second;
    // Record files: a link to one is followed, as their reads follow it.
    const int fd = OpenFileToWrite(path.c_str(), O_RDWR | O_CREAT, true);
    if (fd >= 0) fds_[path] = fd;
    return fd;
  }
  bool SyncAll(std::string& failedPath) {
    for (const auto& [path, fd] : fds_)
      if (!DiskStep("sync file") || ::fdatasync(fd) != 0) {
        failedPath = path;
        return false;
      }
    return true;
  }

private:
  std::map<std::string, int> fds_;
};

bool Apply(OpenFiles& files, const HELD_WRITE& w) {
  const int fd = files.Get(w.path);
  return fd >= 0 && DiskStep("apply") && WriteFully(fd, w.bytes.data(), w.bytes.size(), w.offset) &&
         (!w.whole || ::ftruncate(fd, static_cast<off_t>(w.bytes.size())) == 0);
}

// Applies the writes in order and syncs the files; on failure failedPath
// names the file. touched, when given, names every file opened to write.
bool ApplyAll(const std::vector<HELD_WRITE>& writes, std::string& failedPath,
              std::set<std::string>* touched = nullptr) {
  OpenFiles files;
  for (const HELD_WRITE& w : writes) {
    const bool applied = Apply(files, w);
    if (touched && files.Holds(w.path)) touched->insert(w.path);
    if (!applied) {
      failedPath = w.path;
      return false;
    }
  }
  return files.SyncAll(failedPath);
}

// Refused by the file's rights or a read-only file system, not by the disk.
bool MayNotWrite(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The first file of the writes that this account may not write in place.
const HELD_WRITE* FirstRefused(const std::vector<HELD_WRITE>& writes) {
  for (const HELD_WRITE& w : writes)
    if (!WritableInPlace(w.path.c_str())) return &w;
  return nullptr;
}

// What a file held before the transaction where it writes, to put back
// when applying fails.
struct OLD_FILE {
  bool existed = false;
  int64_t size = 0;
  std::vector<std::pair<int64_t, std::string>> ranges;
};

bool ReadOld(OLD_FILE& file, int fd, int64_t offset, int64_t length) {
  length = std::min(length, file.size - offset);
  if (length <= 0) return true;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) != static_cast<ssize_t>(length)) return false;
  file.ranges.emplace_back(offset, std::move(bytes));
  return true;
}

// Each file is opened once however many of its records the save writes.
bool KeepOld(const std::vector<HELD_WRITE>& writes, std::map<std::string, OLD_FILE>& old) {
  std::map<std::string, int> opened;
  bool ok = true;
  for (const HELD_WRITE& w : writes) {
    auto [at, first] = opened.try_emplace(w.path, -1);
    OLD_FILE& file = old[w.path];
    if (first) {
      at->second = OpenPlainFile(w.path.c_str());
      if (at->second < 0 && errno == ENOENT) continue;
      struct stat st {};
      ok = at->second >= 0 && ::fstat(at->second, &st) == 0;
      file.existed = true;
      file.size = st.st_size;
    }
    if (!ok) break;
    if (!file.existed) continue;
    const int64_t length = w.whole ? file.size : static_cast<int64_t>(w.bytes.size());
    ok = ReadOld(file, at->second, w.whole ? 0 : w.offset, length);
    if (!ok) break;
  }
  const int error = errno;
  for (const auto& [path, fd] : opened)
    if (fd >= 0) ::close(fd);
  errno = error;
  return ok;
}

// Only the files the apply opened: the others hold their old bytes, and one
// this account may not write would fail the put-back.
bool PutBack(const std::map<std::string, OLD_FILE>& old, const std::set<std::string>& touched) {
  bool ok = true;
  for (const auto& [path, file] : old) {
    if (!touched.count(path)) continue;
    if (!file.existed) {
      ok = (::unlink(path.c_str()) == 0 || errno == ENOENT) && ok;
      continue;
    }
    const int fd = OpenFileToWrite(path.c_str(), O_RDWR, true);
    bool put = fd >= 0;
    for (auto range = file.ranges.rbegin(); put && range != file.ranges.rend(); ++range)
      put = WriteFully(fd, range->second.data(), range->second.size(), range->first);
    ok = put && ::ftruncate(fd, static_cast<off_t>(file.size)) == 0 && ::fdatasync(fd) == 0 && ok;
    if (fd >= 0) ::close(fd);
  }
  return ok;
}

// Writes the journal beside its name, syncs it, renames it into place and
// syncs the folder: from then on the save counts as made.
bool WriteJournal(const CString& folder, const std::string& bytes) {
  const int folderFd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return false;
  const std::string work = std::string(kJournalName) + ".new";
  ::unlinkat(folderFd, work.c_str(), 0);
  const int fd = CreatePrivateFile(folderFd, work.c_str());
  // Another leader's start sharing the folder must be able to finish it.
  struct stat holder {};
  const bool shared = fd >= 0 && ::fstat(folderFd, &holder) == 0 && GiveReplacedRights(fd, nullptr, holder);
  const bool renamed = shared && DiskStep("write journal") && WriteFully(fd, bytes.data(), bytes.size(), 0) &&
                       DiskStep("sync journal") && ::fdatasync(fd) == 0 && DiskStep("rename journal") &&
                       ::renameat(folderFd, work.c_str(), folderFd, kJournalName) == 0;
  // A journal whose name may not last must not be replayed either.
  const bool ok = renamed && SyncFolder(folderFd);
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) ::unlinkat(folderFd, renamed ? kJournalName : work.c_str(), 0);
  ::close(folderFd);
  errno = error;
  return ok;
}

void RemoveJournal(const CString& folder) {
  if (!DiskStep("remove journal")) return;
  const CString journal = DataJournalPath(folder);
  if (::unlink(journal) == 0) SyncFolderOf(journal);
}

void TellFailure(const CString& path, int error, const char* outcome) {
  const CString cause = FileFailureCause(error);
  Error(path + (cause.IsEmpty() ? CString() : "\n\n" + cause) + "\n\n" + outcome, kWriteFailed);
}

bool CommitWrites(const std::vector<HELD_WRITE>& writes) {
  const CString folder = PathFolder(writes.front().path.c_str());
  // A file whose folder lets it be replaced may still refuse writes in
  // place (another account's, in a folder the group shares).
  if (const HELD_WRITE* refused = FirstRefused(writes)) {
    TellFailure(refused->path.c_str(), errno, "Nothing has been saved.");
    return false;
  }
  std::map<std::string, OLD_FILE> old;
  if (!KeepOld(writes, old) || !WriteJournal(folder, EncodeJournal(writes, folder))) {
    TellFailure(DataJournalPath(folder), errno, "Nothing has been saved.");
    return false;
  }
  std::string failedPath;
  std::set<std::string> touched;
  if (ApplyAll(writes, failedPath, &touched)) {
    RemoveJournal(folder);
    return true;
  }
  const int error = errno;
  if (PutBack(old, touched)) {
    RemoveJournal(folder);
    TellFailure(failedPath.c_str(), error, "Nothing has been saved.");
    return false;
  }
  // The journal stays: the next start completes the save.
  DataFilesDamaged = true;
  TellFailure(failedPath.c_str(), error,
              "The save could not be finished; it will be completed when the program next starts.");
  return false;
}

bool SameBytes(const std::string_view& held, const char* bytes, unsigned length) {
  return held.size() == length && std::memcmp(held.data(), bytes, length) == 0;
}

// Whether a whole-file write leaves path as the transaction would leave it
// anyway: the same bytes as its only held write, or, with none held, as the
// file on the disk. A set switch rewrites every one-record file of the set,
// and most are unchanged.
bool ChangesNothing(const OPEN_TRANSACTION& t, const std::string& path, const char* bytes, unsigned length) {
  const auto file = t.files.find(path);
  if (file != t.files.end() && !file->second.writes.empty()) {
    if (file->second.writes.size() > 1) return false;
    const HELD_WRITE& held = t.writes[file->second.writes.front()];
    return held.whole && SameBytes({held.bytes.data(), held.bytes.size()}, bytes, length);
  }
  std::string stored;
  return ReadWholeFile(path.c_str(), stored, length) && SameBytes(stored, bytes, length);
}

// The writes of file that reach into [offset, offset + length), in the order
// they were made.
std::vector<size_t> WritesOver(const OPEN_TRANSACTION& t, const HELD_FILE& file, int64_t offset, unsigned length) {
  std::vector<size_t> found;
  if (!file.writes.empty() && t.writes[file.writes.front()].whole) found.push_back(file.writes.front());
  const int64_t end = offset + length;
  const int64_t earliest = offset - static_cast<int64_t>(file.longestPlace);
  for (auto at = file.places.upper_bound({earliest, 0}); at != file.places.end() && at->first.first < end; ++at)
    if (at->first.first + static_cast<int64_t>(at->first.second) > offset) found.push_back(at->second);
  std::sort(found.begin(), found.end());
  return found;
}

// Whether the ranges, clipped to [0, length), cover all of it.
bool Covers(std::vector<std::pair<int64_t, int64_t>> ranges, int64_t length) {
  std::sort(ranges.begin(), ranges.end());
  int64_t covered = 0;
  for (const auto& [from, to] : ranges) {
    if (from > covered) break;
    covered = std::max(covered, to);
  }
  return covered >= length;
}

}  // namespace

bool WriteFully(int fd, const char* data, size_t size, int64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

CDataTransaction::CDataTransaction() : joined_(Current().depth > 0) {
  OPEN_TRANSACTION& t = Current();
  ++t.depth;
  if (!joined_) {
    t.open = true;
    t.failed = false;
    t.Clear();
  }
}

CDataTransaction::~CDataTransaction() {
  OPEN_TRANSACTION& t = Current();
  if (--t.depth > 0) return;
  t.open = false;
  t.Clear();
}

bool CDataTransaction::Commit() {
  OPEN_TRANSACTION& t = Current();
  if (joined_ || !t.open) return t.open && !t.failed;
  t.open = false;
  std::vector<HELD_WRITE> writes;
  writes.swap(t.writes);
  t.files.clear();
  if (t.failed) {
    if (!t.untoldPath.empty()) TellFailure(t.untoldPath.c_str(), t.untoldError, "Nothing has been saved.");
    return false;
  }
  std::erase_if(writes, [](const HELD_WRITE& w) { return w.dropped; });
  if (writes.empty()) return true;
  return CommitWrites(writes);
}

CString DataJournalPath(const CString& folder) { return JoinPath(folder, kJournalName); }

bool WritableInPlace(const char* path) {
  return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

bool FinishDataJournal(const CString& folder, REFUSED_FILE* refused) {
  ::unlink(DataJournalPath(folder) + ".new");
  std::string bytes;
  if (!ReadWholeFile(DataJournalPath(folder), bytes, SIZE_MAX)) return true;
  std::vector<HELD_WRITE> writes;
  if (DecodeJournal(bytes, folder, writes)) {
    // Kept, the journal would refuse every start that follows, and a later
    // one that could write the file would lay it over newer saves.
    std::erase_if(writes, [refused](const HELD_WRITE& w) {
      if (WritableInPlace(w.path.c_str()) || !MayNotWrite(errno)) return false;
      if (refused && refused->path.IsEmpty()) *refused = {w.path.c_str(), errno};
      return true;
    });
    std::string failedPath;
    if (!ApplyAll(writes, failedPath)) return false;
  }
  RemoveJournal(folder);
  return true;
}

bool DataTransactionOpen() { return Current().open; }

bool HoldsDataFile(const CString& path) {
  const auto file = Current().files.find(path.str());
  return file != Current().files.end() && !file->second.writes.empty();
}

void FailDataTransaction(const CString& untoldPath, int error) {
  OPEN_TRANSACTION& t = Current();
  t.failed = true;
  if (untoldPath.IsEmpty() || !t.untoldPath.empty()) return;
  t.untoldPath = untoldPath.str();
  t.untoldError = error;
}

bool HoldDataWrite(const CString& path, int64_t offset, const void* data, unsigned length, bool wholeFile) {
  OPEN_TRANSACTION& t = Current();
  const std::string key = path.str();
  const auto* bytes = static_cast<const char*>(data);
  HELD_FILE& file = t.files[key];
  if (wholeFile) {
    if (ChangesNothing(t, key, bytes, length)) return true;
    for (const size_t w : file.writes) {
      t.writes[w].dropped = true;
      std::vector<char>().swap(t.writes[w].bytes);
    }
    file = HELD_FILE();
  } else {
    const auto same = file.places.find({offset, length});
    if (same != file.places.end()) {
      t.writes[same->second].bytes.assign(bytes, bytes + length);
      return true;
    }
    file.places.emplace(std::pair{offset, size_t{length}}, t.writes.size());
    file.longestPlace = std::max<size_t>(file.longestPlace, length);
  }
  file.writes.push_back(t.writes.size());
  t.writes.push_back({key, offset, wholeFile, false, std::vector<char>(bytes, bytes + length)});
  return true;
}

HeldBytes CopyHeldBytes(const CString& path, int64_t offset, void* record, unsigned length) {
  const OPEN_TRANSACTION& t = Current();
  const auto file = t.files.find(path.str());
  if (file == t.files.end()) return HeldBytes::NONE;
  auto* out = static_cast<char*>(record);
  std::vector<std::pair<int64_t, int64_t>> copied;
  bool wholeHeld = false;
  for (const size_t index : WritesOver(t, file->second, offset, length)) {
    const HELD_WRITE& w = t.writes[index];
    wholeHeld = wholeHeld || w.whole;
    const int64_t from = std::max<int64_t>(offset, w.offset);
    const int64_t to = std::min<int64_t>(offset + length, w.offset + static_cast<int64_t>(w.bytes.size()));
    if (from >= to) continue;
    std::memcpy(out + (from - offset), w.bytes.data() + (from - w.offset), static_cast<size_t>(to - from));
    copied.emplace_back(from - offset, to - offset);
  }
  if (Covers(copied, length)) return HeldBytes::ALL;
  if (wholeHeld) return HeldBytes::PAST_END;
  return copied.empty() ? HeldBytes::NONE : HeldBytes::SOME;
}
