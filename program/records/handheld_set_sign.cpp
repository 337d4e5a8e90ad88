#include "program/records/handheld_set_sign.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/whole_file.h"
#include "program/records/handheld_copies_kept.h"

namespace {

constexpr int kActiveSet = 1;
constexpr char kWritingWord[] = "writing";
constexpr char kWholeWord[] = "whole";
// Far more than the lines of a set's few dozen files.
constexpr size_t kLargestSign = 1 << 20;
// No data file of a set comes near this: one larger is summed by its size
// and time alone, and its bytes are never read.
constexpr int64_t kLargestSummed = int64_t{1} << 30;
constexpr size_t kBlock = 1 << 20;

// The time is the file's change time, which no copy or tool sets back: while
// it and the size stay, the bytes did too, and they are not read again.
struct FILE_SIGN {
  uint64_t sum = 0;
  int64_t size = 0;
  int64_t seconds = 0;
  long nanoseconds = 0;

  bool SameStat(const struct stat& found) const {
    return size == found.st_size && seconds == found.st_ctim.tv_sec && nanoseconds == found.st_ctim.tv_nsec;
  }
};

struct SIGN {
  std::map<std::string, FILE_SIGN> files;
  std::set<std::string> writing;
};

CString SignPath() { return HandheldDatabasePath() + ".sign"; }

CString ActiveFolder() {
  CString folder = FileDir[kActiveSet];
  if (folder.GetLength() > 1) folder.TrimRight("/");
  return folder;
}

bool IsDataFileName(const char* name) {
  const size_t length = std::strlen(name), tail = std::strlen(FileExt[kActiveSet]);
  return tail > 0 && length > tail && strcasecmp(name + length - tail, FileExt[kActiveSet]) == 0;
}

// Tells apart any two versions of a file a user may put in its place; no
// guard against one made to match.
uint64_t Mix(uint64_t sum, uint64_t word) {
  sum = (sum ^ word) * 0x9E3779B97F4A7C15ull;
  return sum ^ (sum >> 29);
}

// The bytes in lanes of words, whose multiplications overlap, read a whole
// block at a time (the sum must not depend on how the system split the
// reads); the last word padded with zeros.
bool SumBytes(const CString& path, int64_t size, uint64_t& sum) {
  const int fd = OpenPlainFile(path);
  if (fd < 0) return false;
  constexpr size_t kWord = sizeof(uint64_t), kLanes = 8;
  // A block no larger than the file: most of the set's files are small.
  const size_t blockSize = std::min(kBlock, (static_cast<size_t>(size) + kWord - 1) / kWord * kWord + kWord);
  std::vector<char> block(blockSize + kLanes * kWord);
  uint64_t lanes[kLanes];
  for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = sum + lane;
  ssize_t got;
  while ((got = ReadUpTo(fd, block.data(), blockSize)) > 0) {
    std::memset(block.data() + got, 0, kLanes * kWord);
    const size_t words = (static_cast<size_t>(got) + kWord - 1) / kWord;
    for (size_t w = 0; w < words; w += kLanes)
      for (size_t lane = 0; lane < kLanes && w + lane < words; ++lane) {
        uint64_t word;
        std::memcpy(&word, block.data() + (w + lane) * kWord, kWord);
        lanes[lane] = Mix(lanes[lane], word);
      }
  }
  ::close(fd);
  for (uint64_t lane : lanes) sum = Mix(sum, lane);
  return got == 0;
}

// The file as found now; false when its bytes cannot be read.
bool SignOf(const CString& path, const struct stat& found, FILE_SIGN& sign) {
  sign = {0, found.st_size, found.st_ctim.tv_sec, found.st_ctim.tv_nsec};
  uint64_t sum = Mix(Mix(0, found.st_mode & S_IFMT), static_cast<uint64_t>(found.st_size));
  if (!S_ISREG(found.st_mode) || found.st_size > kLargestSummed) {
    sign.sum = Mix(Mix(sum, static_cast<uint64_t>(sign.seconds)), static_cast<uint64_t>(sign.nanoseconds));
    return true;
  }
  if (!SumBytes(path, found.st_size, sum)) return false;
  sign.sum = sum;
  return true;
}

// The active set's data files, by name, as found without following links;
// false when its folder cannot be read.
bool ListSetFiles(std::map<std::string, struct stat>& files) {
  const CString folder = ActiveFolder();
  DIR* entries = folder.IsEmpty() ? nullptr : ::opendir(folder);
  if (!entries) return false;
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsDataFileName(entry->d_name)) continue;
    struct stat found {};
    if (::fstatat(::dirfd(entries), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0)
      files[entry->d_name] = found;
  }
  ::closedir(entries);
  return true;
}

template <class T>
bool ReadNumber(const std::string& text, T& value, int base = 10) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value, base);
  return error == std::errc() && at == end;
}

// "<sum> <size> <seconds>.<nanoseconds> <name>".
bool ReadFileLine(const std::string& line, SIGN& sign) {
  std::string fields[3];
  size_t at = 0;
  for (std::string& field : fields) {
    const size_t space = line.find(' ', at);
    if (space == std::string::npos) return false;
    field = line.substr(at, space - at);
    at = space + 1;
  }
  const std::string name = line.substr(at);
  const size_t dot = fields[2].find('.');
  FILE_SIGN file;
  if (name.empty() || dot == std::string::npos || !ReadNumber(fields[0], file.sum, 16) ||
      !ReadNumber(fields[1], file.size) || !ReadNumber(fields[2].substr(0, dot), file.seconds) ||
      !ReadNumber(fields[2].substr(dot + 1), file.nanoseconds))
    return false;
  return sign.files.emplace(name, file).second;
}

// The sign read; false when it vouches for nothing: missing, no plain file,
// unreadable, without its "whole" line or holding a line that is none of
// its own. The marks follow the "whole" line, each appended and synced
// before its file is written: a last line cut short marks no file, and
// appendable says whether the sign ends with a whole line.
bool ReadSign(SIGN& sign, bool* appendable = nullptr) {
  sign = {};
  const CString path = SignPath();
  std::string text;
  if (!IsPlainFile(path) || !ReadWholeFile(path, text, kLargestSign)) return false;
  const std::string writing = std::string(kWritingWord) + " ";
  bool whole = false;
  size_t at = 0;
  for (size_t end; at < text.size() && (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (line == kWholeWord && !whole)
      whole = true;
    else if (line.rfind(writing, 0) == 0 && line.size() > writing.size())
      sign.writing.insert(line.substr(writing.size()));
    else if (whole || !ReadFileLine(line, sign))
      return false;
  }
  if (appendable) *appendable = at == text.size();
  return whole;
}

std::string MarkLine(const std::string& name) { return std::string(kWritingWord) + " " + name + "\n"; }

bool WriteSign(const SIGN& sign) {
  std::string text;
  char head[80];
  for (const auto& [name, file] : sign.files) {
    std::snprintf(head, sizeof head, "%016llx %lld %lld.%09ld ", static_cast<unsigned long long>(file.sum),
                  static_cast<long long>(file.size), static_cast<long long>(file.seconds), file.nanoseconds);
    text += head + name + "\n";
  }
  text += std::string(kWholeWord) + "\n";
  for (const std::string& name : sign.writing) text += MarkLine(name);
  return WriteFileAtomically(SignPath(), text.data(), text.size());
}

// Marks added at the sign's end and synced: the file is never rewritten for
// them, and a kill leaves at most the last one cut short.
bool AppendMarks(const std::string& marks) {
  const int fd = OpenFileToWrite(SignPath(), O_WRONLY);
  struct stat st {};
  const bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && WriteFully(fd, marks.data(), marks.size(), st.st_size) &&
                  ::fdatasync(fd) == 0;
  if (fd >= 0) ::close(fd);
  return ok;
}

// The sign as last read or written, while the file is that one: a command
// writes many records into few files.
struct SEEN_SIGN {
  bool held = false;
  bool appendable = false;
  dev_t device = 0;
  ino_t inode = 0;
  struct timespec time {};
  off_t size = 0;
  SIGN sign;

  bool Is(const struct stat& found) const {
    return held && device == found.st_dev && inode == found.st_ino && size == found.st_size &&
           time.tv_sec == found.st_ctim.tv_sec && time.tv_nsec == found.st_ctim.tv_nsec;
  }
  void Hold(const struct stat& found) {
    held = true;
    device = found.st_dev;
    inode = found.st_ino;
    size = found.st_size;
    time = found.st_ctim;
  }
};

SEEN_SIGN& Seen() {
  static SEEN_SIGN seen;
  return seen;
}

bool heldBack = false;

}  // namespace

void HoldSignBack(bool held) { heldBack = held; }

bool SignHeldBack() { return heldBack; }

bool MarkSetFilesWriting(const std::vector<CString>& paths) {
  std::vector<std::string> names;
  for (const CString& path : paths)
    if (PathFolder(path) == ActiveFolder() && IsDataFileName(PathName(path))) names.push_back(PathName(path).str());
  if (names.empty()) return false;
  const CString signPath = SignPath();
  struct stat found {};
  if (::lstat(signPath, &found) != 0) return false;
  SEEN_SIGN& seen = Seen();
  if (!seen.Is(found)) {
    seen.held = false;
    if (!ReadSign(seen.sign, &seen.appendable)) return true;
    seen.Hold(found);
  }
  std::string marks;
  for (const std::string& name : names)
    if (seen.sign.writing.insert(name).second) marks += MarkLine(name);
  if (marks.empty()) return true;
  // A mark that could not be written leaves the files' change to be taken,
  // at the next start, for one behind the program's back: the safe side.
  const bool marked = seen.appendable ? AppendMarks(marks) : WriteSign(seen.sign);
  seen.held = marked && ::lstat(signPath, &found) == 0;
  if (seen.held) {
    seen.Hold(found);
    seen.appendable = true;
  }
  return true;
}

bool SignActiveSet(bool copyComing) {
  Seen().held = false;
  if (heldBack) return false;
  if (!copyComing && !AnyHandheldCopyKept()) {
    if (IsPlainFile(SignPath())) ::unlink(SignPath());
    return true;
  }
  SIGN before;
  const bool known = ReadSign(before);
  std::map<std::string, struct stat> files;
  if (!ListSetFiles(files)) return false;
  SIGN now;
  for (const auto& [name, found] : files) {
    const auto was = before.files.find(name);
    if (known && was != before.files.end() && !before.writing.count(name) && was->second.SameStat(found)) {
      now.files[name] = was->second;
      continue;
    }
    if (!SignOf(JoinPath(ActiveFolder(), name.c_str()), found, now.files[name])) return false;
  }
  return WriteSign(now);
}

SET_SIGN CompareActiveSet() {
  SIGN sign;
  std::map<std::string, struct stat> files;
  if (!ReadSign(sign) || !ListSetFiles(files)) return SET_SIGN::Unknown;
  for (const auto& [name, found] : files)
    if (!sign.files.count(name) && !sign.writing.count(name)) return SET_SIGN::Changed;
  int compared = 0;
  for (const auto& [name, was] : sign.files) {
    if (sign.writing.count(name)) continue;
    const auto now = files.find(name);
    if (now == files.end()) return SET_SIGN::Changed;
    ++compared;
    if (was.SameStat(now->second)) continue;
    FILE_SIGN found;
    if (!SignOf(JoinPath(ActiveFolder(), name.c_str()), now->second, found)) return SET_SIGN::Unknown;
    if (found.sum != was.sum) return SET_SIGN::Changed;
  }
  return compared > 0 ? SET_SIGN::AsLeft : SET_SIGN::Unknown;
}
