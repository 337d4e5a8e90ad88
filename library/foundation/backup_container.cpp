#include "library/foundation/backup_container.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/private_files.h"
#include "library/foundation/restore_switch.h"
#include "library/foundation/string_utils.h"
#include "platform/controls.h"

const char* const BackupSetFiles[BACKUP_SET_FILES] = {"QV4Data.bak", "QV4Archive.bak", "QV4DataPhoto.bak",
                                                      "QV4ArchivePhoto.bak"};

namespace {

const char kBackupCaption[] = "File Backup";
const char kWorkFileName[] = "~~~.$$$";
const char kListContainerName[] = "compressed.tmp";
const char kBackupContainerName[] = "backup.tmp";
// Names of work files a killed run leaves behind (those of other runs have
// six random characters added).
const char* const kLeftoverPatterns[] = {"~~~.$$$*", "compressed.tmp*", "backup.tmp", "*.~new*"};
constexpr UINT kEntryHeaderSize = sizeof(ZIP_ENTRY_HEADER);
constexpr size_t kCopyBlock = 32000;
constexpr int kMaxPatterns = 20, kPatternSize = 50;
const char kHeaderCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890./-&#()\xAE ";

// What the implode callbacks of a backup work on.
struct ZIP_STREAM {
  CFile* input;    // the source file
  CFile* output;   // the work file
  uint64_t count;  // compressed bytes written
  uint32_t crc;    // running CRC of the plain bytes
};

// Which reader runs: they differ in their questions and in folder creation.
enum class Reader { current, old, list };

void ShowStatus(CStatic* status, const CString& text) {
  if (!status) return;
  status->SetWindowText(text);
  status->UpdateWindow();
}

CString TrimFolder(const CString& folder) { return RemoveChars(folder, "\\/ ", " "); }

CString ProgramFile(const char* name) { return JoinPath(FileDir[0][0] ? FileDir[0] : ProgramFolder(), name); }

// Where the compressed stream of one file goes before it is appended.
CString WorkFilePrefix() { return TEMP_ZIP_FILE.IsEmpty() ? ProgramFile(kWorkFileName) : TEMP_ZIP_FILE; }

// The header text left-justified in its 99-character field.
void HeaderField(const char* text, char* field) {
  std::memset(field, ' ', ZIP_HEADER_LENGTH);
  std::memcpy(field, text, std::min<size_t>(std::strlen(text), ZIP_HEADER_LENGTH));
  field[ZIP_HEADER_LENGTH] = '\0';
}

bool IsPicture(const CString& path) {
  const CString last = path.Right(3);
  return last.CompareNoCase("bmp") == 0 || last.CompareNoCase("gif") == 0 || last.CompareNoCase("jpg") == 0;
}

void PutLE32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t GetLE32(const unsigned char* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24;
}

unsigned ZipReadCallback(char* buffer, unsigned* size, void* param) {
  auto* z = static_cast<ZIP_STREAM*>(param);
  const unsigned got = z->input->Read(buffer, *size);
  z->crc = UpdateCrc32(z->crc, buffer, got);
  return got;
}

bool ZipWriteCallback(char* buffer, unsigned* size, void* param) {
  auto* z = static_cast<ZIP_STREAM*>(param);
  z->count += *size;
  return DiskStep("write") && z->output->Write(buffer, *size) && z->count <= UINT32_MAX;
}

// The container being expanded: its file, or its bytes handed in whole
// (decrypted in memory).
class CContainerReader {
public:
  explicit CContainerReader(const std::string* bytes) : bytes_(bytes) {}
  bool Open(const char* path) { return bytes_ || file_.Open(path, CFile::modeRead | CFile::typeBinary); }
  bool InMemory() const { return bytes_ != nullptr; }
  UINT Read(void* buffer, UINT count) {
    if (!bytes_) return file_.Read(buffer, count);
    const size_t got = std::min<size_t>(count, bytes_->size() - at_);
    std::memcpy(buffer, bytes_->data() + at_, got);
    at_ += got;
    return static_cast<UINT>(got);
  }
  // The next count bytes where they lie, fewer at the end (in memory only).
  std::string_view Take(uint64_t count) {
    const size_t got = static_cast<size_t>(std::min<uint64_t>(count, bytes_->size() - at_));
    const std::string_view view(bytes_->data() + at_, got);
    at_ += got;
    return view;
  }
  int64_t GetPosition() const { return bytes_ ? static_cast<int64_t>(at_) : file_.GetPosition(); }
  bool Seek(int64_t at) {
    if (!bytes_) return file_.Seek(at, CFile::begin) == at;
    at_ = static_cast<size_t>(std::clamp<int64_t>(at, 0, static_cast<int64_t>(bytes_->size())));
    return true;
  }

private:
  const std::string* bytes_;
  size_t at_ = 0;
  CFile file_;
};

// Reads count bytes; a short read (an empty one too, unless allowed) tells
// the user that the container is cut short.
bool ReadChecked(CContainerReader& file, void* buffer, UINT count, UINT& got, bool zeroAllowed) {
  got = file.Read(buffer, count);
  if (got == count || (got == 0 && zeroAllowed)) return true;
  Message("This set of files has become damaged (truncated) and is unusable.", "Info");
  return false;
}

enum class Append { ok, failed, diskFull };

Append WriteFailure() { return errno == ENOSPC || errno == EDQUOT ? Append::diskFull : Append::failed; }

bool WriteStep(CFile& file, const void* data, UINT size) { return DiskStep("write") && file.Write(data, size); }

// Appends the entry header and the compressed work file to the container;
// the first entry writes the header text first. A full disk is an error: the
// container is always a work file, so no earlier backup is touched.
Append AppendZipEntry(const unsigned char* entry, uint32_t compressedSize, CFile& work, CFile& zip, bool first,
                      const char* header) {
  work.SeekToBegin();
  if (first && !WriteStep(zip, header, static_cast<UINT>(std::strlen(header)))) return WriteFailure();
  if (!first) zip.SeekToEnd();
  if (!WriteStep(zip, entry, kEntryHeaderSize)) return WriteFailure();
  std::vector<char> block(kCopyBlock);
  uint64_t left = compressedSize;
  for (UINT n; (n = work.Read(block.data(), kCopyBlock)) > 0; left -= n) {
    if (n > left) return Append::failed;
    if (!WriteStep(zip, block.data(), n)) return WriteFailure();
  }
  if (left != 0) return Append::failed;
  return zip.Flush() ? Append::ok : WriteFailure();
}

// The container a first entry begins is a new file of our own: a file left
// there by an earlier run goes, and anything else (a link) refuses it. Later
// entries are appended to what is there, never through a link.
int OpenContainer(const char* path, bool first) {
  struct stat st {};
  if (first && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) && DiskStep("remove")) ::unlink(path);
  if (first) return CreatePrivateFile(AT_FDCWD, path);
  return DiskStep("open container") ? OpenFileToWrite(path, O_RDWR) : -1;
}

bool BackupError(const char* format, const char* name) {
  CString text;
  text.Format(format, name);
  Error(text, kBackupCaption);
  return false;
}

// Implodes in into out; CRC and size of the stream out.
bool CompressStream(CFile& in, CFile& out, bool picture, unsigned long* crc, unsigned long* compressedSize) {
  *crc = 0;
  *compressedSize = 0;
  if (in.GetLength() == 0) return true;
  ZIP_STREAM z{&in, &out, 0, 0xFFFFFFFFu};
  if (Implode(ZipReadCallback, ZipWriteCallback, &z, picture ? CMP_BINARY : CMP_ASCII, CMP_DICT_4096) != CMP_NO_ERROR ||
      !out.Flush())
    return false;
  *crc = ~z.crc;
  *compressedSize = static_cast<unsigned long>(z.count);
  return true;
}

// Adds sourceFolder/entryName to the open container, telling the user why not.
bool AddZipEntry(CFile& zip, const char* containerPath, const char* sourceFolder, const char* entryName, bool first,
                 const char* header) {
  const CString source = JoinPath(sourceFolder, NativePath(entryName));
  CWorkFile work;
  CFile in;
  unsigned long crc = 0, size = 0;
  if (std::strlen(entryName) >= ZIP_NAME_SIZE || !work.Create(WorkFilePrefix()) ||
      !in.Open(source, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary) ||
      !CompressStream(in, work.File(), IsPicture(source), &crc, &size))
    return BackupError("Unable to compress file: %s", entryName);
  unsigned char entry[kEntryHeaderSize] = {};
  PutLE32(entry, static_cast<uint32_t>(size));
  PutLE32(entry + 4, static_cast<uint32_t>(crc));
  std::memcpy(entry + 8, entryName, std::strlen(entryName));
  const Append result = AppendZipEntry(entry, static_cast<uint32_t>(size), work.File(), zip, first, header);
  if (result == Append::ok) return true;
  if (result == Append::diskFull) return BackupError("Disk full while accessing %s.", containerPath);
  return BackupError("Unable to add file to backup: %s", entryName);
}

// An entry may only lead to a file below the target folder: a name that is
// empty or ends in a folder names no file there.
bool SafeEntryName(const char* name) {
  if (*name == '\\' || *name == '/' || std::strchr(name, ':')) return false;
  const char* part = name;
  for (const char* p = name;; ++p) {
    if (*p == '\\' || *p == '/' || *p == '\0') {
      if (p - part == 2 && part[0] == '.' && part[1] == '.') return false;
      if (*p == '\0') return p - part > 0 && !(p - part == 1 && part[0] == '.');
      part = p + 1;
    }
  }
}

bool IsDataFile(const char* name);

// What the entries of one container share while they expand: the bytes all
// of them may still write, and the word to stop.
struct EXPANSION {
  std::atomic<uint64_t> room{UINT64_MAX};
  std::atomic<bool> stop{false};
};

// One entry being expanded: its compressed bytes, read whole (or, for one
// too large to hold, the container to read them from), its staged file and
// how it ended.
struct ENTRY_JOB {
  std::string name;
  uint32_t storedCrc = 0;
  uint64_t declared = 0;  // compressed bytes by its header
  int64_t largest = 0;    // what it may expand to (0: no bound of its own)
  std::string packed;     // fewer than declared when the container ends inside it
  std::string_view bytes;  // packed, or the entry's bytes in the container in memory
  CContainerReader* zip = nullptr;
  EXPANSION* shared = nullptr;
  CDescriptorFile out;
  bool staged = false;
  // The expansion's.
  size_t next = 0;
  uint64_t left = 0;  // compressed bytes still unread
  uint32_t crc = 0xFFFFFFFFu;
  uint64_t written = 0;
  std::string gathered;  // expanded bytes not yet handed to the file
  bool expanded = false;
  bool truncated = false;   // the container ended inside the entry
  bool overflowed = false;  // it would have written more than its room
  bool tooLarge = false;    // that room was its own bound
  int error = 0;            // why a write failed
  bool done = false;
};

// Hands out the entry's bytes only, never those of the next entry.
unsigned JobReadCallback(char* buffer, unsigned* size, void* param) {
  auto* job = static_cast<ENTRY_JOB*>(param);
  const UINT want = static_cast<UINT>(std::min<uint64_t>(*size, job->left));
  if (want == 0) return 0;
  UINT got = 0;
  if (job->zip) {
    got = job->zip->Read(buffer, want);
  } else {
    got = static_cast<UINT>(std::min<size_t>(want, job->bytes.size() - job->next));
    std::memcpy(buffer, job->bytes.data() + job->next, got);
    job->next += got;
  }
  if (got < want) {
    job->truncated = true;
    return 0;
  }
  job->left -= got;
  return got;
}

// The expansion hands its bytes over in small pieces: they go to the file
// in blocks of this size, each one write of the system's.
constexpr size_t kGather = 256 << 10;

bool WriteGathered(ENTRY_JOB& job) {
  if (job.gathered.empty()) return true;
  if (!job.shared->stop.load(std::memory_order_relaxed) && DiskStep("write") &&
      job.out.Write(job.gathered.data(), static_cast<UINT>(job.gathered.size()))) {
    job.gathered.clear();
    return true;
  }
  job.error = errno;
  return false;
}

bool JobWriteCallback(char* buffer, unsigned* size, void* param) {
  auto* job = static_cast<ENTRY_JOB*>(param);
  // Expansion stops at a bound, before the bytes past it reach the disk.
  if (job->largest > 0 && job->written + *size > static_cast<uint64_t>(job->largest)) {
    job->overflowed = job->tooLarge = true;
    return false;
  }
  std::atomic<uint64_t>& room = job->shared->room;
  for (uint64_t left = room.load(std::memory_order_relaxed);;) {
    if (*size > left) {
      job->overflowed = true;
      return false;
    }
    if (room.compare_exchange_weak(left, left - *size, std::memory_order_relaxed)) break;
  }
  job->written += *size;
  job->crc = UpdateCrc32(job->crc, buffer, *size);
  if (job->gathered.capacity() < kGather) job->gathered.reserve(kGather);
  job->gathered.append(buffer, *size);
  return job->gathered.size() < kGather || WriteGathered(*job);
}

// Expands the entry into its staged file and closes it; a descriptor of
// the file expanded is handed to keep, when given.
void ExpandJob(ENTRY_JOB& job, int* keep = nullptr) {
  job.left = job.declared;
  const bool ok = job.declared == 0 || Explode(JobReadCallback, JobWriteCallback, &job) == CMP_NO_ERROR;
  job.expanded = ok && job.left == 0 && WriteGathered(job) && job.out.Flush();
  if (ok && job.left == 0 && !job.expanded && job.error == 0) job.error = errno;
  // The disk starts on the file while the next entries expand, so that the
  // sync before the switch finds it mostly written.
  if (job.expanded) ::sync_file_range(job.out.Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
  if (job.expanded && keep) *keep = ::fcntl(job.out.Descriptor(), F_DUPFD_CLOEXEC, 0);
  job.out.Close();
  std::string().swap(job.packed);
  std::string().swap(job.gathered);
  job.bytes = {};
}

// Expands entries on a thread for each processor while the container is
// read on. Without threads (one processor, or disk steps being numbered,
// which must then come in order) an entry expands where it is handed in.
class CExpanders {
public:
  explicit CExpanders(EXPANSION& shared) : shared_(shared) {}
  CExpanders(const CExpanders&) = delete;
  CExpanders& operator=(const CExpanders&) = delete;
  // What is still under way stops; what is queued is left.
  ~CExpanders() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      closing_ = true;
    }
    shared_.stop = true;
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    {
      std::lock_guard<std::mutex> hold(lock_);
      syncsClosing_ = true;
    }
    sync_.notify_all();
    for (std::thread& thread : syncers_) thread.join();
  }

  bool Threaded() {
    if (!started_) Start();
    return !threads_.empty();
  }
  void Run(ENTRY_JOB& job) {
    if (!Threaded()) {
      ExpandJob(job);
      job.done = true;
      return;
    }
    {
      std::lock_guard<std::mutex> hold(lock_);
      queue_.push_back(&job);
    }
    work_.notify_one();
  }
  void Wait(ENTRY_JOB& job) {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return job.done; });
  }

private:
  void Start() {
    started_ = true;
    if (DiskStepsNumbered()) return;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const size_t count = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    constexpr size_t kMostThreads = 8;
    for (size_t n = 0; count > 1 && n < std::min(count, kMostThreads); ++n) {
      try {
        threads_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // fewer threads, the same work
      }
    }
    // The disk's waits come beside the expansion: each file is synced once
    // expanded, so that the sync where it goes in finds it written.
    constexpr size_t kSyncers = 4;
    for (size_t n = 0; !threads_.empty() && n < kSyncers; ++n) {
      try {
        syncers_.emplace_back([this] { Sync(); });
      } catch (const std::system_error&) {
        break;
      }
    }
  }
  void Sync() {
    for (;;) {
      int fd = -1;
      {
        std::unique_lock<std::mutex> hold(lock_);
        sync_.wait(hold, [&] { return syncsClosing_ || !toSync_.empty(); });
        if (toSync_.empty()) return;
        fd = toSync_.front();
        toSync_.pop_front();
      }
      ::fdatasync(fd);
      ::close(fd);
    }
  }
  void Work() {
    for (;;) {
      ENTRY_JOB* job = nullptr;
      {
        std::unique_lock<std::mutex> hold(lock_);
        work_.wait(hold, [&] { return closing_ || !queue_.empty(); });
        if (closing_) return;
        job = queue_.front();
        queue_.pop_front();
      }
      int expanded = -1;
      ExpandJob(*job, syncers_.empty() ? nullptr : &expanded);
      {
        std::lock_guard<std::mutex> hold(lock_);
        job->done = true;
        if (expanded >= 0) toSync_.push_back(expanded);
      }
      done_.notify_all();
      if (expanded >= 0) sync_.notify_one();
    }
  }

  EXPANSION& shared_;
  std::mutex lock_;
  std::condition_variable work_, done_, sync_;
  std::deque<ENTRY_JOB*> queue_;
  std::deque<int> toSync_;  // expanded files, synced on the syncers
  std::vector<std::thread> threads_, syncers_;
  bool started_ = false, closing_ = false, syncsClosing_ = false;
};

// The name as the switch stages it: parts split at either separator, empty
// and "." parts dropped.
std::string StagedName(const std::string& name) {
  std::string out, part;
  for (size_t at = 0; at <= name.size(); ++at) {
    const char c = at < name.size() ? name[at] : '\0';
    if (c != '\0' && c != '/' && c != '\\') {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
    part.clear();
  }
  return out;
}

// The name the set's lists give the entry, which they take without regard
// to case (no lists: every entry, by its own name); empty when they do not
// take it. The set's files are opened by the names the lists give, so an
// entry named in another case is expanded by that name; a wildcard keeps
// the entry's own.
std::string ListedName(const char* name, const NEEDED_FILES& needed) {
  if (!needed.others) return name;
  for (int i = 0; i < needed.count; ++i) {
    const CString listed = CString(needed.names[i]) + (needed.extension ? needed.extension : "");
    if (listed.CompareNoCase(name) == 0) return listed.str();
  }
  const std::string patterns = needed.others;
  for (size_t at = 0; at <= patterns.size();) {
    const size_t end = std::min(patterns.find(',', at), patterns.size());
    const std::string pattern = patterns.substr(at, end - at);
    if (!pattern.empty() && MatchFilePattern(pattern.c_str(), name))
      return pattern.find_first_of("*?") == std::string::npos ? pattern : std::string(name);
    at = end + 1;
  }
  return std::string();
}

void TellTooLarge(const char* name, const char* container, int64_t bytes) {
  CString text;
  text.Format("%s appears to be damaged:\n\n%s\n%s\n\nIt expands to more than the %lld KB such a file can hold. "
              "Nothing has been changed.",
              IsDataFile(name) ? "Data file" : "File", name, container, static_cast<long long>(bytes / 1024));
  Error(text, "Decompression Error");
}

void TellNoRoom(const char* kindWord, const char* container, const CString& target, int64_t free) {
  CString text;
  text.Format("There is not enough room on the disk to restore the %s file:\n\n%s\n\nIt expands to more than the "
              "%lld KB free in\n%s\n\nMake room on that disk and try again. Nothing has been changed.",
              kindWord, container, static_cast<long long>(free / 1024), target.GetString());
  Error(text, "Disk Full");
}

bool AskHeader(Reader reader, const char* container, const CString& expected, const CString& found) {
  CString text;
  if (reader == Reader::list) {
    text.Format("This file is not in a valid format.\n\nFile:  %s\n\nFile Format:\t%s\nExpected Format:\t%s"
                "\n\nThis file may be damaged or it may have been created by an incompatible version of the "
                "software. Please ensure that you and all other leaders with whom you are exchanging data have "
                "downloaded and installed the latest program update.\n\nContinue anyway?",
                container, found, expected);
    return YesNo(text, "Invalid File Format", false);
  }
  text.Format("This file appears to have been made with a different program or version.\n\nFile:  %s\n\n"
              "Your current program:\t%s\nThis file created using:\t%s\n\nContinue anyway?",
              container, expected, found);
  return YesNo(text, "File Version", reader == Reader::current);
}

bool IsDataFile(const char* name) {
  return (FileExt[1][0] && std::strstr(name, FileExt[1])) || (FileExt[2][0] && std::strstr(name, FileExt[2]));
}

// The needed names the restore lacks, one a line (the first dozen).
CString MissingFiles(const CRestoreSwitch& restore, const NEEDED_FILES& needed) {
  constexpr int kShown = 12;
  CString list;
  int missing = 0;
  for (int i = 0; i < needed.count; ++i) {
    const CString name = CString(needed.names[i]) + (needed.extension ? needed.extension : "");
    if (restore.Holds(name)) continue;
    if (++missing <= kShown) list += "   " + name + "\n";
  }
  if (missing > kShown) list.AppendFormat("   and %d more\n", missing - kShown);
  return list;
}

// refusal: what stood in the way, when one entry did.
void CannotRestoreInto(const char* kindWord, const CString& target, const CString& refusal = CString()) {
  CString text;
  text.Format("Unable to restore %s file into:\n\n%s", kindWord, target.GetString());
  if (!refusal.IsEmpty()) text += "\n\n" + refusal;
  Message(text, "Info");
}

// The entry of the target a refused switch names, by what stands there (a
// link or a file where a folder must be, a folder where a file goes) or the
// cause; empty when no one entry failed.
CString SwitchRefusal(const CRestoreSwitch& restore, const CString& target) {
  if (restore.Refused().empty()) return CString();
  const int error = errno;
  const CString path = JoinPath(target, restore.Refused().c_str());
  return error == EISDIR ? WriteRefusal(path, error, "a restored file")
                         : WorkFolderRefusal(path, error, "a folder the restored files go into");
}

// The whole container was read: with every needed file there, the restored
// files replace the target's all at once.
bool SwitchIn(CRestoreSwitch& restore, const NEEDED_FILES& needed, const char* container, const CString& target,
              const char* kindWord) {
  const CString missing = MissingFiles(restore, needed);
  if (!missing.IsEmpty()) {
    CString text;
    text.Format("The %s file is incomplete and cannot be restored:\n\n%s\n\nThese files are missing from it:\n\n%s\n"
                "Nothing has been changed.",
                kindWord, container, missing.GetString());
    Error(text, "Incomplete File");
    return false;
  }
  if (restore.Commit()) return true;
  CannotRestoreInto(kindWord, target, SwitchRefusal(restore, target));
  return false;
}

// Takes the expanded entry into the switch, or tells the user why not;
// false stops the restore.
bool Settle(ENTRY_JOB& job, CRestoreSwitch& restore, const char* container, const CString& target,
            const char* kindWord, int64_t free) {
  const char* name = job.name.c_str();
  if (job.truncated) Message("This set of files has become damaged (truncated) and is unusable.", "Info");
  if (job.expanded && ~job.crc == job.storedCrc) {
    restore.Keep(name);
    return true;
  }
  restore.Drop(name);
  if (job.overflowed) {
    if (job.tooLarge) TellTooLarge(name, container, job.largest);
    else TellNoRoom(kindWord, container, target, free);
    return false;
  }
  const bool dataFile = IsDataFile(name);
  CString text;
  if (!job.expanded) {
    if (job.truncated && !dataFile) return false;
    const CString cause = FileFailureCause(job.error);
    text.Format("Unable to decompress %s:\n\n%s\n%s%s%s%s", dataFile ? "data file" : "file", name, container,
                cause.IsEmpty() ? "" : "\n\n", cause.GetString(), dataFile ? "" : "\n\nDo you wish to continue?");
  } else {
    text.Format("%s appears to be damaged:\n\n%s\n%s%s", dataFile ? "Data file" : "File", name, container,
                dataFile ? "" : "\n\nDo you wish to continue?");
  }
  const char* caption = job.expanded ? "CRC Error" : "Decompression Error";
  if (dataFile) {
    Error(text, caption);
    return false;
  }
  return YesNo(text, caption, false);
}

// The readers' common steps. The entries are staged beside the target's
// files and switched in only when all of them checked out, so a restore is
// all or nothing; a damaged data file stops it. The entries expand on
// threads while the container is read on; each is settled, and the user
// told of its faults, in the container's order.
bool ExpandContainer(Reader reader, const char* container, CString target, const CString& expected,
                     const char* kindWord, const NEEDED_FILES& needed, const std::string* bytes = nullptr) {
  CContainerReader zip(bytes);
  if (!zip.Open(container)) {
    CString text;
    text.Format("Unable to open %s file:\n\n%s", kindWord, container);
    Message(text, "Info");
    return false;
  }
  std::string head(static_cast<size_t>(expected.GetLength()), '\0');
  UINT got = 0;
  if (!ReadChecked(zip, head.data(), static_cast<UINT>(head.size()), got, false)) return false;
  if (head != expected.str() &&
      !AskHeader(reader, container, expected, FilterString(CString(head), kHeaderCharacters, true))) {
    if (needed.declined) *needed.declined = true;
    return false;
  }

  CRestoreSwitch restore(reader == Reader::old);
  if (needed.workFolder) restore.SyncNothing();
  if (!restore.Begin(target)) {
    CannotRestoreInto(kindWord, target);
    return false;
  }
  // What the whole restore may write: the target's free space, less a
  // margin so that the session can still save after it.
  constexpr int64_t kMargin = 1 << 20;
  const int64_t free = FreeDiskSpace(target);
  EXPANSION shared;
  shared.room = free < 0 ? UINT64_MAX : static_cast<uint64_t>(std::max<int64_t>(0, free - kMargin));
  // An entry's compressed bytes are held for its thread up to this size; a
  // larger one expands from the container once those before it are settled.
  // The entries waiting hold no more than kHeldBytes between them.
  constexpr uint64_t kLargestHeld = 16 << 20, kHeldBytes = 64 << 20;
  // Declared before the threads, so that they stop before their files go.
  std::deque<std::unique_ptr<ENTRY_JOB>> jobs;
  CExpanders expanders(shared);
  uint64_t held = 0;
  const auto settleFirst = [&] {
    ENTRY_JOB& job = *jobs.front();
    expanders.Wait(job);
    held -= std::min(held, job.declared);
    const bool goOn = Settle(job, restore, container, target, kindWord, free);
    jobs.pop_front();
    return goOn;
  };
  const auto settleAll = [&] {
    while (!jobs.empty())
      if (!settleFirst()) return false;
    return true;
  };
  for (;;) {
    unsigned char raw[kEntryHeaderSize];
    got = zip.Read(raw, kEntryHeaderSize);
    if (got == 0) return settleAll() && SwitchIn(restore, needed, container, target, kindWord);
    if (got < kEntryHeaderSize || !std::memchr(raw + 8, '\0', ZIP_NAME_SIZE)) {
      if (!settleAll()) return false;
      if (got < kEntryHeaderSize) Message("This set of files has become damaged (truncated) and is unusable.", "Info");
      CString text;
      text.Format("Unable to read file header:\n\n%s", container);
      Error(text, "Invalid File Header");
      return false;
    }
    const uint32_t compressedSize = GetLE32(raw), storedCrc = GetLE32(raw + 4);
    const char* name = reinterpret_cast<const char*>(raw + 8);
    if (!SafeEntryName(name)) {
      if (!settleAll()) return false;
      CString text;
      text.Format("Unable to restore %s:\n\n%s\n\nIts name points outside the target folder.", name, container);
      Error(text, "Invalid File Name");
      return false;
    }
    const int64_t next = zip.GetPosition() + compressedSize;
    const std::string listed = ListedName(name, needed);
    if (listed.empty() && needed.refuseOthers) {
      if (!settleAll()) return false;
      CString text;
      text.Format("Unable to restore the %s file:\n\n%s\n\nIt holds %s, which does not belong to it. Nothing has been "
                  "changed.",
                  kindWord, container, name);
      Error(text, "Invalid File");
      return false;
    }
    if (listed.empty()) {
      // Not part of the set: never expanded.
      if (zip.Seek(next)) continue;
      settleAll();
      return false;
    }
    auto job = std::make_unique<ENTRY_JOB>();
    job->name = listed;
    job->storedCrc = storedCrc;
    job->declared = compressedSize;
    job->largest = needed.largest ? needed.largest(listed.c_str()) : 0;
    job->shared = &shared;
    // A name staged again replaces the earlier file, so that one settles first.
    const std::string staged = StagedName(job->name);
    for (const auto& waiting : jobs)
      if (StagedName(waiting->name) == staged) {
        if (!settleAll()) return false;
        break;
      }
    if (compressedSize > kLargestHeld && !zip.InMemory()) {
      if (!settleAll()) return false;
      job->zip = &zip;
      job->staged = restore.Stage(listed.c_str(), job->out);
      if (job->staged) ExpandJob(*job);
      job->done = true;
      jobs.push_back(std::move(job));
      if (!settleFirst()) return false;
      zip.Seek(next);
      continue;
    }
    // Bytes in memory are expanded where they lie and hold nothing more.
    if (zip.InMemory()) {
      job->bytes = zip.Take(compressedSize);
    } else {
      job->packed.resize(compressedSize);
      job->packed.resize(zip.Read(job->packed.data(), compressedSize));
      job->bytes = job->packed;
      while (!jobs.empty() && held + compressedSize > kHeldBytes)
        if (!settleFirst()) return false;
      held += compressedSize;
    }
    job->staged = restore.Stage(listed.c_str(), job->out);
    ENTRY_JOB& added = *jobs.emplace_back(std::move(job));
    if (added.staged) expanders.Run(added);
    else added.done = true;
    // Expanded where it was handed in: settled at once, as it came.
    if (!expanders.Threaded() && !settleAll()) return false;
  }
}

// Removes the leftovers of killed backups and restores in folder: regular
// files and links of the work files' names, never a folder.
void RemoveLeftoverWorkFiles(const char* folder) {
  DIR* dir = ::opendir(folder);
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    struct stat st {};
    const CString path = JoinPath(folder, e->d_name);
    if (::lstat(path, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
    for (const char* pattern : kLeftoverPatterns)
      if (MatchFilePattern(pattern, e->d_name)) {
        ::unlink(path);
        break;
      }
  }
  ::closedir(dir);
}

}  // namespace

void GetZipHeader(char* header, CString programName, CString version) {
  std::memset(header, 0, ZIP_HEADER_LENGTH + 1);
  std::snprintf(header, ZIP_HEADER_LENGTH + 1, "%s   %s", programName.GetString(), version.GetString());
  for (int i = ZIP_HEADER_LENGTH - 1; i >= 0 && header[i] == '\0'; --i) header[i] = ' ';
}

bool CompressFileA(unsigned long* crc, unsigned long* compressedSize, const char* sourcePath,
                   const char* destinationPath) {
  CFile in;
  CDescriptorFile out;
  return in.Open(sourcePath, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary) && DiskStep("create file") &&
         out.Adopt(OpenFileToWrite(destinationPath, O_RDWR | O_CREAT | O_TRUNC)) &&
         CompressStream(in, out, IsPicture(sourcePath), crc, compressedSize);
}

bool CompressFileToZIP(const char* containerPath, const char* sourceFolder, const char* entryName, bool first,
                       const char* header) {
  CDescriptorFile zip;
  if (!zip.Adopt(OpenContainer(containerPath, first)))
    return BackupError("Unable to add file to backup: %s", entryName);
  const bool added = AddZipEntry(zip, containerPath, sourceFolder, entryName, first, header);
  zip.Close();
  // A container this call began holds nothing worth keeping.
  if (!added && first) ::unlink(containerPath);
  return added;
}

bool ZipFileList(const char* headerText, CString sourceFolder, const char fileNames[][50], int count,
                 CString targetFolder, CString targetFileName, CStatic* status) {
  sourceFolder = TrimFolder(sourceFolder);
  targetFolder = TrimFolder(targetFolder);
  if (sourceFolder.IsEmpty() || targetFolder.IsEmpty()) return false;
  CWorkFile container;
  if (!container.Create(ProgramFile(kListContainerName)))
    return BackupError("Unable to add file to backup: %s", count > 0 ? fileNames[0] : "");
  char header[ZIP_HEADER_LENGTH + 1];
  HeaderField(headerText, header);
  for (int i = 0; i < count; ++i) {
    if (!FileExists(sourceFolder, fileNames[i], true)) return false;
    ShowStatus(status, CString("Compressing:   ") + fileNames[i]);
    if (!AddZipEntry(container.File(), container.Path(), sourceFolder, fileNames[i], i == 0, header)) return false;
  }
  const CString destination = targetFileName.IsEmpty() ? targetFolder : JoinPath(targetFolder, targetFileName);
  ShowStatus(status, "Copying file to target location.");
  if (!CheckDiskSpace(container.Path(), destination, true, true)) return false;
  // The copy goes beside the destination first: a failed copy keeps the old file.
  if (ReplaceFileFrom(container.File(), destination)) return true;
  Message("Unable to copy file.", "Info");
  return false;
}

bool UnzipFileList(const char* headerText, const char* containerPath, CString targetFolder, const char* kindWord,
                   const NEEDED_FILES& needed) {
  char header[ZIP_HEADER_LENGTH + 1];
  HeaderField(headerText, header);
  return ExpandContainer(Reader::list, containerPath, targetFolder, header, kindWord, needed);
}

CString ContainerTie(const char* dataContainerPath) {
  CFile in;
  if (!in.Open(dataContainerPath, CFile::modeRead | CFile::typeBinary)) return CString();
  std::vector<char> block(1 << 16);
  uint32_t crc = 0xFFFFFFFF;
  uint64_t size = 0;
  for (UINT n; (n = in.Read(block.data(), static_cast<UINT>(block.size()))) > 0; size += n)
    crc = UpdateCrc32(crc, block.data(), n);
  CString tie;
  tie.Format("%llu %08X", static_cast<unsigned long long>(size), ~crc);
  return tie;
}

bool TieContainer(const char* containerPath, const CString& tie) {
  const int fd = OpenFileToWrite(containerPath, O_RDWR);
  if (fd < 0) return false;
  unsigned char name[ZIP_NAME_SIZE];
  const off_t at = ZIP_HEADER_LENGTH + 8;
  bool tied = ::pread(fd, name, sizeof name, at) == static_cast<ssize_t>(sizeof name);
  const void* end = tied ? std::memchr(name, '\0', sizeof name) : nullptr;
  const size_t used = end ? static_cast<const unsigned char*>(end) - name + 1 : sizeof name;
  tied = end && used + tie.GetLength() < sizeof name;
  if (tied) {
    std::memset(name + used, 0, sizeof name - used);
    std::memcpy(name + used, tie.GetString(), tie.GetLength());
    tied = ::pwrite(fd, name, sizeof name, at) == static_cast<ssize_t>(sizeof name) && ::fsync(fd) == 0;
  }
  ::close(fd);
  return tied;
}

bool ReadContainerEntries(const char* containerPath, std::vector<CString>& names, CString& tie) {
  names.clear();
  tie.Empty();
  CFile in;
  if (!in.Open(containerPath, CFile::modeRead | CFile::typeBinary)) return false;
  const int64_t length = in.GetLength();
  for (int64_t at = ZIP_HEADER_LENGTH; at < length;) {
    unsigned char raw[kEntryHeaderSize];
    if (in.Seek(at, CFile::begin) != at || in.Read(raw, kEntryHeaderSize) != kEntryHeaderSize) return false;
    const char* name = reinterpret_cast<const char*>(raw + 8);
    // Every entry names a file: anything else is no container to walk.
    const size_t used = strnlen(name, ZIP_NAME_SIZE);
    if (used == 0 || used == ZIP_NAME_SIZE) return false;
    const char* after = name + used + 1;
    if (names.empty()) tie = CString(after, static_cast<int>(strnlen(after, ZIP_NAME_SIZE - used - 1)));
    names.emplace_back(name);
    at += kEntryHeaderSize + int64_t{GetLE32(raw)};
  }
  return true;
}

bool FilterCopyZip(CString sourceFolder, CString targetFolder, const char* patterns, bool& first, const char* header,
                   CStatic* status, CString subfolder) {
  sourceFolder = TrimFolder(sourceFolder);
  targetFolder = TrimFolder(targetFolder);
  if (sourceFolder.IsEmpty() || targetFolder.IsEmpty()) return false;
  const CString container = JoinPath(targetFolder, kBackupContainerName);
  char list[kMaxPatterns][kPatternSize];
  const int count = ParseString(kMaxPatterns, kPatternSize, patterns, list, ",", false);
  const CString folder = subfolder.IsEmpty() ? sourceFolder : JoinPath(sourceFolder, NativePath(subfolder));
  for (int i = 0; i < count; ++i) {
    CFileFind find;
    for (BOOL more = find.FindFile(JoinPath(folder, list[i])); more;) {
      more = find.FindNextFile();
      const CString name = find.GetFileName();
      if (find.IsDirectory() || name.CompareNoCase("readme.txt") == 0) continue;
      const CString entry = subfolder.IsEmpty() ? name : subfolder + "\\" + name;
      ShowStatus(status, "Compressing:   " + entry);
      if (!CompressFileToZIP(container, sourceFolder, entry, first, header)) return false;
      first = false;
    }
  }
  return true;
}

bool BackupFilesZip(CString sourceFolder, CString targetFolder, const char baseNames[][50], int count, int fileSet,
                    bool& first, const char* header, CStatic* status) {
  sourceFolder = TrimFolder(sourceFolder);
  targetFolder = TrimFolder(targetFolder);
  if (sourceFolder.IsEmpty() || targetFolder.IsEmpty() || fileSet < 0 || fileSet > 3) return false;
  const CString container = JoinPath(targetFolder, kBackupContainerName);
  for (int i = 0; i < count; ++i) {
    const CString entry = CString(baseNames[i]) + FileExt[fileSet];
    // Archive and transfer names carry their folder with a backslash.
    const CString path = JoinPath(sourceFolder, NativePath(entry));
    if (!FileExists(path)) {
      Error(path, "File Not Found");
      return false;
    }
    ShowStatus(status, "Compressing:   " + entry);
    if (!CompressFileToZIP(container, sourceFolder, entry, first, header)) return false;
    first = false;
  }
  return true;
}

bool UncompressZIPFile(const char* containerPath, const char* targetFolder, const char* header, const char* kindWord,
                       const NEEDED_FILES& needed) {
  return ExpandContainer(Reader::current, containerPath, targetFolder, header, kindWord, needed);
}

bool UncompressZIPBytes(const std::string& bytes, const char* containerName, const char* targetFolder,
                        const char* header, const char* kindWord, const NEEDED_FILES& needed) {
  return ExpandContainer(Reader::current, containerName, targetFolder, header, kindWord, needed, &bytes);
}

bool UncompressOldZIPFile(const char* containerPath, const char* targetFolder, const char* header,
                          const char* kindWord, const NEEDED_FILES& needed) {
  return ExpandContainer(Reader::old, containerPath, targetFolder, header, kindWord, needed);
}

bool CleanInterruptedWork(const char* folder) {
  const bool finished = FinishInterruptedRestores(folder);
  RemoveLeftoverWorkFiles(folder);
  return finished;
}
