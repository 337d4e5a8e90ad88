/*
 * Finds, copies, erases, measures and names files, reads text from streams, and words the messages
 * for paths that cannot be used. A filtered copy goes from the split patterns through a visit of
 * the matching names to a room check and the copy itself. The folder search keeps its best hit in
 * two variables shared by recursive calls and successive roots, so the outermost call has to reset
 * them. Free space is asked of the nearest existing part of a path, since a target need not exist
 * yet. The checks on outside files and folders return an empty text when they have no objection.
 */
#include "library/foundation/file_utils.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/restore_switch.h"
#include "platform/afxwin.h"
#include "platform/path_text.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Leading slashes stay, since they make the path absolute, but trailing ones go: " /data/ "
// becomes "/data". The root "/" alone becomes empty, which FilterCopy and EraseFiles both refuse.
CString TrimFolder(CString folder) {
  folder.TrimLeft(' ');
  folder.TrimRight(" /\\");
  return folder;
}

bool SameFolder(const CString& a, const CString& b) {
  // Names that differ only in case count as one folder. The second test catches one folder reached
  // by two paths, through a link for example; the error code keeps a missing folder from throwing.
  std::error_code ec;
  return a.CompareNoCase(b) == 0 || fs::equivalent(a.GetString(), b.GetString(), ec);
}

std::vector<CString> SplitPatterns(const char* patterns) {
  std::vector<CString> out;
  CString all = patterns ? patterns : "";
  // Takes at most 20 patterns of up to 259 characters and drops blank ones: "*.dat,, *.idx" gives
  // "*.dat" and "*.idx". After the last piece start is the length plus one, which ends the loop.
  for (int start = 0; start <= all.GetLength() && out.size() < 20;) {
    int comma = all.Find(',', start);
    if (comma < 0) comma = all.GetLength();
    CString one = all.Mid(start, comma - start);
    one.Trim();
    if (!one.IsEmpty()) out.push_back(one.Left(259));
    start = comma + 1;
  }
  return out;
}

std::vector<CString> Matches(const CString& pattern) {
  std::vector<CString> names;
  CFileFind find;
  // FindNextFile has to come before GetFileName, and its false on the last match still leaves that
  // match to be read. The names are gathered in full first, so a caller may delete or create files
  // while going through them.
  for (bool more = find.FindFile(pattern); more;) {
    more = find.FindNextFile();
    names.push_back(find.GetFileName());
  }
  return names;
}

// Our work folders hold only copies on their way (a switch's, wherever it
// switches, and the program folder's own), never the user's data: a search
// for data passes them by. The name is looked at first, so a search through
// a whole disk asks the file system about few folders.
bool IsWorkFolder(const CString& parent, const CString& name) {
  if (IsSwitchWorkFolder(name)) return true;
  for (const CString& work : {TempFolder(), TempDecryptFolder(), MailWorkFolder()}) {
    std::error_code ec;
    if (!work.IsEmpty() && name == PathName(work) && fs::equivalent(parent.GetString(), PathFolder(work).GetString(), ec))
      return true;
  }
  return false;
}

// Nanoseconds since 1970; 0 when unknown.
int64_t LastWriteTime(const CString& path) {
  struct stat st {};
  if (stat(path, &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The nearest folder of path that exists, for asking about its volume.
CString ExistingPart(CString path) {
  // With only "/media/usb" present, "/media/usb/new/a.dat" climbs two steps to it. The climb also
  // ends when PathFolder gives the same path back, which would otherwise loop forever. A path used
  // up entirely stands for the current folder.
  while (!path.IsEmpty() && !FolderExists(path) && !FileExists(path)) {
    CString up = PathFolder(path);
    if (up == path) break;
    path = up;
  }
  return path.IsEmpty() ? CString(".") : path;
}

// Windows text mode hands CR LF over as a single newline.
int GetTextChar(FILE* file) {
  int c = std::getc(file);
  if (c == '\r') {
    // Only a CR directly before LF is swallowed. Another character after the CR is pushed back for
    // the next call, and the CR itself is returned.
    int next = std::getc(file);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file);
  }
  return c;
}

void ShowStatus(CStatic* status, const CString& text) {
  if (status) status->SetWindowText(text);
}

// strchr also finds the terminator of its string, so without the test of c a zero byte in the file
// would count as a delimiter.
bool IsStop(int c, const char* delimiters) { return c == '\n' || (c && std::strchr(delimiters, c)); }

}  // namespace

bool FilterCopy(CString source, CString target, const char* patterns, CStatic* status, CString subfolder,
                COPY_FAILURE* failure) {
  source = TrimFolder(source);
  target = TrimFolder(target);
  if (source.IsEmpty() || target.IsEmpty()) return false;
  if (SameFolder(source, target)) {
    Message("Source folder must be different from destination folder.", "Info");
    return false;
  }
  CString from = subfolder.IsEmpty() ? source : JoinPath(source, subfolder);
  CString to = subfolder.IsEmpty() ? target : JoinPath(target, subfolder);
  // The first file that fails ends the copy and makes the result false; files copied before it
  // stay in the target. Having no match at all is a success.
  return ForEachFilterFile(from, patterns, [&](const CString& name) {
    const CString sourcePath = JoinPath(from, name), targetPath = JoinPath(to, name);
    ShowStatus(status, subfolder.IsEmpty() ? "Copying:   " + name : "Copying:   " + JoinPath(subfolder, name));
    // The old target is removed before the copy, and its read-only flag is cleared before that. A
    // failed copy therefore leaves no earlier version of the file behind.
    TurnOffReadOnlyFlag(targetPath);
    std::remove(targetPath);
    return CopyFileWithRoom(sourcePath, targetPath, failure);
  });
}

bool ForEachFilterEntry(const CString& folder, const char* patterns, const std::function<bool(const CString&)>& visit) {
  // The patterns are worked through one after another with no check for repeats: "*.dat,a.*"
  // visits "a.dat" twice. A visit has to bear being called again for the same name.
  for (const CString& pattern : SplitPatterns(patterns))
    for (const CString& name : Matches(JoinPath(folder, pattern))) {
      if (name == "." || name == ".." || name.CompareNoCase("readme.txt") == 0) continue;
      if (!visit(name)) return false;
    }
  return true;
}

bool ForEachFilterFile(const CString& folder, const char* patterns, const std::function<bool(const CString&)>& visit) {
  // A name that does not pass as a file counts as handled, so it is skipped and the walk goes on.
  // Only a false from visit itself stops it.
  return ForEachFilterEntry(folder, patterns,
                            [&](const CString& name) { return !FileExists(JoinPath(folder, name)) || visit(name); });
}

bool CopyFileWithRoom(const CString& source, const CString& target, COPY_FAILURE* failure, LINKED_TARGET linked) {
  const bool room = CheckDiskSpace(source, target, false, false);
  // Cleared so that an error left from an earlier call is not taken for this copy's. A copy
  // refused for lack of room reports error 0 with the third value true; a disk that fills up
  // during the copy sets that value too, along with its error.
  errno = 0;
  if (room && CopyFileTo(source, target, false, linked)) return true;
  if (failure) *failure = COPY_FAILURE{source, target, !room || errno == ENOSPC, room ? errno : 0};
  return false;
}

std::vector<int> NumberedFiles(const CString& folder, const char* before, const char* after) {
  std::vector<int> numbers;
  DIR* entries = folder.IsEmpty() ? nullptr : ::opendir(folder);
  if (!entries) return numbers;
  const size_t head = std::strlen(before), tail = std::strlen(after);
  while (const dirent* entry = ::readdir(entries)) {
    const char* name = entry->d_name;
    const size_t length = std::strlen(name);
    // The length test demands at least one character between the two texts. It also keeps them
    // from overlapping in a short name, and the tail comparison from starting before the name
    // does.
    if (length <= head + tail || std::strncmp(name, before, head) != 0 ||
        std::strcmp(name + length - tail, after) != 0)
      continue;
    const std::string digits(name + head, length - head - tail);
    // Nine digits at most, since 999999999 still fits an int while ten digits might not.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const int number = std::atoi(digits.c_str());
    CString named;
    named.Format("%s%03d%s", before, number, after);
    // Only the spelling that "%03d" itself produces is accepted, so one number stands for one file
    // name: "007" and "1234" pass, while "7" and "0007" do not. The numbers come in the folder's
    // own order, unsorted.
    if (named == name) numbers.push_back(number);
  }
  ::closedir(entries);
  return numbers;
}

bool FileExists(CString folder, CString file, bool report) {
  CString path = file.IsEmpty() ? folder : JoinPath(folder, file);
  // The path is searched for as a pattern, so a name with wildcards is found as soon as something
  // matches it.
  if (!Matches(path).empty()) return true;
  if (report) Error(GetFileName(path), "File Not Found");
  return false;
}

std::vector<CString> FileSpellings(const CString& folder, const CString& file) {
  std::error_code ec;
  std::vector<CString> names;
  for (fs::directory_iterator it(folder.IsEmpty() ? "." : folder.GetString(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (CompareNoCase1252(name.c_str(), file) == 0) names.push_back(CString(name));
  }
  // The system lists a folder in no fixed order. Sorting with regard to case makes the first
  // spelling, which FoundFileName picks, the same on every run.
  std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
  return names;
}

CString FoundFileName(const CString& folder, const CString& file) {
  std::error_code ec;
  const fs::path folderPath(folder.IsEmpty() ? "." : folder.GetString());
  // The exact spelling wins over others that differ in case. The link itself is looked at, not its
  // target, so a link to nothing still counts as a found name.
  if (fs::exists(fs::symlink_status(folderPath / file.GetString(), ec))) return file;
  // Several spellings of one name: the same one every time.
  const std::vector<CString> names = FileSpellings(folder, file);
  return names.empty() ? CString() : names.front();
}

CString FoundFilePath(const CString& folder, const CString& file) {
  const CString found = FoundFileName(folder, file);
  // A name that is not found is joined as given, so the caller gets a usable path for a new file
  // too.
  return JoinPath(folder, found.IsEmpty() ? file : found);
}

namespace {

// The best copy a search has found so far: the first, or the newest.
CString bestFolder;
int64_t bestTime = 0;

// Whether here holds the file as a better copy than the best so far, which
// it then becomes.
bool HoldsBetterCopy(const CString& file, const CString& here) {
  const std::vector<CString> found = Matches(JoinPath(here, file));
  if (found.empty() || !FileExists(JoinPath(here, found.front()))) return false;
  const int64_t time = LastWriteTime(JoinPath(here, found.front()));
  // On equal times the copy found first stays. A time of 0, which stands for unknown, can never
  // win because bestTime starts at 0.
  if (time <= bestTime) return false;
  bestFolder = here;
  bestTime = time;
  return true;
}

}  // namespace

// Searches folder and what lies below it, and on success puts the folder of the hit into folder.
// Without newest the first hit ends the search. With newest the whole tree is walked and the best
// copy decides: with copies written at 50 in "a" and 40 in "b", "a" stays the answer after "b" is
// seen. Recursive calls pass reset as false to keep the best so far.
bool FindFile(CString file, CString& folder, bool newest, bool reset) {
  if (reset) {
    bestFolder.Empty();
    bestTime = 0;
  }
  CString here = folder;
  here.Trim();
  here.TrimRight("/\\");
  // Trimming turns the root into an empty text, so the slash is put back. An empty folder
  // therefore searches from the root as well.
  if (here.IsEmpty()) here += '/';
  if (HoldsBetterCopy(file, here) && !newest) {
    folder = here;
    return true;
  }
  std::error_code ec;
  // The names are collected first and the listing is closed before the search descends, so a deep
  // tree does not hold one open folder per level.
  std::vector<std::pair<CString, bool>> subfolders;  // the name, and whether it is a link
  for (fs::directory_iterator it(here.GetString(), fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const CString name(it->path().filename().string());
    // A link to nothing is passed by; the search goes on.
    std::error_code kind;
    if (it->is_directory(kind) && !IsWorkFolder(here, name)) subfolders.emplace_back(name, it->is_symlink(kind));
  }
  // A fixed order makes a search that stops at the first hit give the same folder each time.
  std::sort(subfolders.begin(), subfolders.end(),
            [](const auto& a, const auto& b) { return a.first.CompareNoCase(b.first) < 0; });
  for (const auto& [sub, linked] : subfolders) {
    CString inner = JoinPath(here, sub);
    // A linked folder is looked into, as a data folder the configuration
    // names through a link is, but never searched through: the search
    // neither runs in circles nor wanders off into another disk's tree.
    if ((linked ? HoldsBetterCopy(file, inner) : FindFile(file, inner, newest, false)) && !newest) {
      folder = inner;
      return true;
    }
  }
  // With newest, the best copy may come from a folder searched before this one, so true from an
  // inner call does not mean that the hit lies below it. Only the outermost result counts.
  if (bestFolder.IsEmpty()) return false;
  folder = bestFolder;
  return true;
}

std::vector<CString> FixedDriveRoots() {
  std::vector<CString> roots;
  if (const char* home = std::getenv("HOME"); home && FolderExists(home)) roots.push_back(home);
  for (const char* mounts : {"/media", "/mnt"})
    if (FolderExists(mounts)) roots.push_back(mounts);
  return roots;
}

bool FindFileAllDrives(CString file, CString& folder, bool newest) {
  CString found;
  bool any = false;
  bool first = true;
  for (const CString& root : FixedDriveRoots()) {
    CString where = root;
    // Only the first root resets the best copy, so later roots compete with it. With newest, a
    // later root without a better copy still returns the earlier best folder, and the last answer
    // is right for all roots together.
    if (FindFile(file, where, newest, first)) {
      found = where;
      any = true;
      if (!newest) break;
    }
    first = false;
  }
  // Set even when nothing was found, which leaves the caller's folder empty.
  folder = found;
  return any;
}

bool InsertDiskette(char, int) { return true; }

void TurnOffReadOnlyFlag(CString path) {
  if (IsReadOnlyFile(path)) SetReadOnlyFile(path, false);
}

void TurnOffArchiveFlag(CString) {}

namespace {

// Erases through an open folder, never by path: a link that matches goes as
// a link, and nothing is reached through one.
bool EraseIn(int folderFd, const char* pattern, bool subfolders) {
  // fdopendir takes over the descriptor it is given, and closedir closes it. The copy leaves
  // folderFd open for the fstatat and unlinkat calls below. Both share one reading position, so
  // folderFd must not have been listed before.
  const int listFd = ::dup(folderFd);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!dir) {
    if (listFd >= 0) ::close(listFd);
    return false;
  }
  // Names are gathered before anything is removed, because entries deleted during a listing make
  // its remaining course unreliable.
  std::vector<std::string> files, folders;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsDefaultFolder(entry->d_name) || !MatchFilePattern(pattern, entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    (S_ISDIR(st.st_mode) ? folders : files).push_back(entry->d_name);
  }
  ::closedir(dir);
  // A file that has vanished meanwhile is as good as erased; another failure stops the work at
  // once and leaves the rest in place.
  for (const std::string& name : files)
    if (::unlinkat(folderFd, name.c_str(), 0) != 0 && errno != ENOENT) return false;
  if (!subfolders) return true;
  for (const std::string& name : folders) {
    // Should the entry have become a link since it was looked at, O_NOFOLLOW makes the opening
    // fail, and with it the erasing.
    const int inner = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) return false;
    const bool erased = EraseIn(inner, pattern, true);
    ::close(inner);
    // The pattern applies at each level, and only an empty folder can be removed. With "*.tmp", a
    // folder "a.tmp" that holds "b.txt" keeps that file and makes the result false.
    if (!erased || ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0) return false;
  }
  return true;
}

}  // namespace

bool EraseFiles(CString folder, const char* pattern, CStatic* status, bool subfolders) {
  ShowStatus(status, "Erasing Files...");
  folder = TrimFolder(folder);
  // Only a folder named in full: an empty or relative name would be (below)
  // the current folder, which is never ours to empty.
  if (folder.IsEmpty() || folder[0] != '/') return false;
  // A link in place of the folder is not entered.
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // A folder that does not exist has nothing left to erase, which is success. Other failures to
  // open it, a link in its place among them, are not.
  if (fd < 0) return errno == ENOENT;
  const bool erased = EraseIn(fd, pattern, subfolders);
  ::close(fd);
  return erased;
}

bool WipeFile(CString path) {
  FILE* f = OpenPrivateFile(path, "r+b");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::rewind(f);
  // A piece of blanks at a time, however large the file.
  const std::vector<char> blanks(1 << 16, ' ');
  bool ok = true;
  // A file of 150000 bytes takes two pieces of 65536 and one of 18928. A size of -1 from a failed
  // ftell is raised to 0 and writes nothing.
  for (long left = std::max(size, 0L); ok && left > 0; left -= static_cast<long>(blanks.size()))
    ok = std::fwrite(blanks.data(), std::min<size_t>(blanks.size(), static_cast<size_t>(left)), 1, f) == 1;
  // The stream's buffer has to reach the system first, since fsync knows only what the descriptor
  // was given. The flush runs even after a failed write, and its own failure counts as well.
  ok = std::fflush(f) == 0 && ok;
  if (ok) fsync(fileno(f));
  std::fclose(f);
  // The file is removed even when overwriting it failed, but the result is then false.
  return std::remove(path) == 0 && ok;
}

bool MakeDirectory(CString path) {
  if (path.IsEmpty() || FolderExists(path)) return true;
  if (CreateFolder(path)) return true;
  Error("Unable to create folder.\n\n" + TextFromPath(path) + "\n\n" + FileFailureWords(errno), "Error");
  return false;
}

bool CheckDiskSpace(const char* sourceFile, CString target, bool report, bool /*offerErase: diskettes only*/) {
  int64_t size = GetFileSize(sourceFile, "");
  if (CheckDiskSpace(size, target)) return true;
  if (report) Message(NoRoomText(sourceFile, target), "Info");
  return false;
}

CString NoRoomText(const char* sourceFile, CString target) {
  // The source may be a work file: the target and its room say what to do.
  const int64_t size = GetFileSize(sourceFile, "");
  // Unknown room comes back negative and is shown as 0 KB. Sizes are cut to whole KB, with 1 as
  // the least for the file: 500 bytes read as 1 KB and 2500 as 2 KB.
  const int64_t free = FreeDiskSpace(ExistingPart(target));
  CString text;
  text.Format("Insufficient space to copy file:\t\n\n%s\n(%lld KB required)\n\nThe disk that holds\n%s\nhas %lld KB "
              "free. Make room on it or choose another location.",
              TextFromPath(sourceFile).GetString(), static_cast<long long>(std::max<int64_t>(1, size / 1024)),
              TextFromPath(target).GetString(),
              static_cast<long long>(std::max<int64_t>(0, free) / 1024));
  return text;
}

bool CheckDiskSpace(int64_t bytes, CString target) {
  if (target.IsEmpty()) return true;
  int64_t free = FreeDiskSpace(ExistingPart(target));
  // Unknown room does not block the caller. The comparison is strict, so a file exactly as large
  // as the free room is turned down.
  return free < 0 || bytes < free;
}

int64_t GetFileSize(CString file, CString folder) {
  std::error_code ec;
  auto size = fs::file_size((folder.IsEmpty() ? file : JoinPath(folder, file)).GetString(), ec);
  // A missing file gives 0, the same as an empty one, so a caller who must tell them apart has to
  // test for the file itself.
  return ec ? 0 : static_cast<int64_t>(size);
}

namespace {

// "1,099,511,627,776"
CString GroupedNumber(int64_t number) {
  CString digits;
  digits.Format("%lld", static_cast<long long>(number));
  CString grouped;
  for (int i = 0; i < digits.GetLength(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "1234567" at positions 1
    // and 4, giving "1,234,567". The test for the sign keeps "-123456" from becoming "-,123,456".
    if (i > 0 && digits[i - 1] != '-' && (digits.GetLength() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

CString TooLargeText(const CString& path, int64_t size, int64_t largest, const char* what) {
  CString text;
  text.Format("The file\n\n%s\n\nis too large to be %s: it holds %s bytes, and at most %s can be read.",
              TextFromPath(path).GetString(), what, GroupedNumber(size).GetString(),
              GroupedNumber(largest).GetString());
  return text;
}

namespace {

// "a named pipe"; empty for a plain file.
const char* NotPlainKind(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  // Reached only from callers that used lstat; stat follows a link and reports what it leads to.
  if (S_ISLNK(mode)) return "a link";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something other than a file";
}

// "<path>\n\nis a named pipe, not a file, so it cannot be read as <what>.":
// what stands where a file (or folder: thing) was looked for. Paths are shown
// as the file system names them.
CString KindText(const CString& path, const char* kind, const char* thing, const char* done, const char* what) {
  CString text;
  text.Format("%s\n\nis %s, not a %s, so it cannot be %s as %s.", TextFromPath(path).GetString(), kind, thing, done,
              what);
  return text;
}

// "The file\n\n<path>\n\ncannot be read as <what>.\n\n<why>"
CString FailureText(const char* thing, const CString& path, const char* done, const char* what, int error) {
  CString text;
  text.Format("The %s\n\n%s\n\ncannot be %s as %s.\n\n", thing, TextFromPath(path).GetString(), done, what);
  return text + FileFailureWords(error);
}

// The words for a link whose file is not there; empty when path is no link.
CString DanglingLinkRefusal(const CString& path, const char* what) {
  struct stat st {};
  CString text;
  if (::lstat(path.GetString(), &st) != 0 || !S_ISLNK(st.st_mode)) return text;
  std::error_code error;
  const std::string target = fs::read_symlink(path.GetString(), error).string();
  text.Format("%s\n\nis a link to %s, which is not there, so it cannot be read as %s.",
              TextFromPath(path).GetString(), TextFromPath(target.c_str()).GetString(), what);
  return text;
}

}  // namespace

CString OutsideFileRefusal(const CString& path, int64_t largest, const char* what) {
  struct stat st {};
  if (::stat(path.GetString(), &st) != 0) {
    // Nothing at the path at all gives an empty text, so a missing file passes here and is left to
    // the caller. Only a link whose target is gone is worded as a refusal.
    if (errno == ENOENT) return DanglingLinkRefusal(path, what);
    return UnreadableFileText(path, what, errno);
  }
  if (!S_ISREG(st.st_mode)) return KindText(path, NotPlainKind(st.st_mode), "file", "read", what);
  // The caller's limit is lowered to what memory allows. That figure is unsigned, so it is capped
  // at INT64_MAX before the cast, which could otherwise turn a huge value negative and refuse
  // every file.
  largest = std::min<int64_t>(largest, static_cast<int64_t>(std::min<size_t>(MemoryForWholeFile(), INT64_MAX)));
  return st.st_size > largest ? TooLargeText(path, st.st_size, largest, what) : CString();
}

CString OutsideFolderRefusal(const CString& path, const char* what) {
  struct stat st {};
  if (::stat(path.GetString(), &st) != 0) {
    if (errno == ENOENT) return DanglingLinkRefusal(path, what);
    return FailureText("folder", path, "read", what, errno);
  }
  if (S_ISDIR(st.st_mode)) return CString();
  return KindText(path, S_ISREG(st.st_mode) ? "a file" : NotPlainKind(st.st_mode), "folder", "read", what);
}

CString WriteRefusal(const CString& path, int error, const char* what) {
  struct stat st {};
  // What stands in the way is named in preference to the error number. The link itself is
  // examined, so a link is reported as one even when it leads to a plain file.
  if (::lstat(path.GetString(), &st) == 0 && !S_ISREG(st.st_mode))
    return KindText(path, NotPlainKind(st.st_mode), "file", "written", what);
  return FailureText("file", path, "written", what, error);
}

CString WorkFolderRefusal(const CString& path, int error, const char* what) {
  struct stat st {};
  if (::lstat(path.GetString(), &st) == 0 && !S_ISDIR(st.st_mode))
    return KindText(path, S_ISREG(st.st_mode) ? "a file" : NotPlainKind(st.st_mode), "folder", "used", what);
  return FailureText("folder", path, "made", what, error);
}

bool OutsideFileFits(const CString& path, int64_t largest, const char* what, const char* caption) {
  const CString refusal = OutsideFileRefusal(path, largest, what);
  if (refusal.IsEmpty()) return true;
  Error(refusal, caption);
  return false;
}

CString UnreadableFileText(const CString& path, const char* what, int error) {
  return FailureText("file", path, "read", what, error);
}

CString GetFileName(CString path) { return PathName(path); }

CString GetFolderName(CString path) { return PathFolder(path); }

void CleanFileName(char* name, bool underscores) {
  for (char* p = name; *p; ++p) {
    // Characters are replaced one for one and trimming only shortens, so the result fits the
    // caller's buffer. " a:b.txt" becomes "a b.txt", or "_a_b.txt" with underscores, where no
    // outer blank is left to trim.
    if (std::strchr("/\\:*?\"<>|", *p)) *p = underscores ? '_' : ' ';
    else if (*p == ' ' && underscores) *p = '_';
  }
  CString clean = name;
  clean.Trim(' ');
  std::memmove(name, clean.GetString(), static_cast<size_t>(clean.GetLength()) + 1);
}

bool AcceptFileName(const CString& name, const char* caption) {
  CString clean = name;
  CleanFileName(clean.GetBuffer(), false);
  // The text was changed behind the string's back, so its length has to be taken anew before it is
  // compared.
  clean.ReleaseBuffer();
  CString typed = name;
  if (clean == typed.Trim(' ')) return true;
  constexpr char kUnfit[] = "(\\ / : * ? \" < > |, and characters shown as \"?\", which Windows-1252 lacks)";
  CString text;
  if (clean.IsEmpty()) {
    text.Format("The name \"%s\" holds only characters that a file name cannot hold %s, so nothing was saved.\n\n"
                "Please choose a name with other characters.",
                name.GetString(), kUnfit);
    Message(text, caption);
    return false;
  }
  text.Format("The name \"%s\" holds characters that a file name cannot hold %s. It would be saved as \"%s\".\n\n"
              "Save it under that name?",
              name.GetString(), kUnfit, clean.GetString());
  return YesNo(text, caption, false);
}

CString NameBeforePeriod(const CString& typed) {
  const int period = typed.Find('.');
  return period >= 0 ? typed.Left(period) : typed;
}

CString NamedFilePath(const CString& folder, const CString& name) {
  const CString path = PathFromText(name);
  // This spelling is looked for first, so it wins when both forms exist. When neither does, the
  // path returned below is in this form, and new files are named by it.
  if (!FoundFileName(folder, path).IsEmpty()) return FoundFilePath(folder, path);
  // Saved by earlier versions, and by older editions, under the text's own
  // Windows-1252 bytes: NamedFiles lists such a name as those bytes.
  const CString saved = FoundFileName(folder, name);
  return JoinPath(folder, saved.IsEmpty() ? path : saved);
}

std::vector<CString> NamedFiles(const CString& folder, const CString& extension) {
  std::vector<CString> names;
  CFileFind find;
  for (BOOL more = find.FindFile(JoinPath(folder, "*" + extension)); more;) {
    more = find.FindNextFile();
    if (find.IsDirectory()) continue;
    const CString name = TextFromPath(find.GetFileName());
    // The name ends at its first period, as in NameBeforePeriod: "a.b.txt" is listed as "a". A
    // name that begins with a period is left out.
    const int dot = name.Find('.');
    // A name saved both in UTF-8 and in Windows-1252 bytes is listed once.
    if (dot > 0 && std::find(names.begin(), names.end(), name.Left(dot)) == names.end())
      names.push_back(name.Left(dot));
  }
  return names;
}

CString GetCDSerialNumber(CString path) {
  struct statvfs v {};
  CString serial;
  // The file system's id in hexadecimal serves as the serial number. The text stays empty when the
  // volume cannot be asked.
  if (statvfs(ExistingPart(path), &v) == 0) serial.Format("%lX", static_cast<unsigned long>(v.f_fsid));
  return serial;
}

void ParseCommandLine(const char* commandLine, char arguments[][260], int count) {
  if (count <= 0) return;
  // The zeros also end the texts: strncpy adds no terminator to an argument cut at 259 characters.
  std::memset(arguments, 0, static_cast<size_t>(count) * 260);
  int slot = 0;
  bool quoted = false;
  std::string current;
  auto finish = [&] {
    if (current.empty()) return;
    std::strncpy(arguments[slot++], current.c_str(), 259);
    current.clear();
  };
  const char* p = commandLine ? commandLine : "";
  for (; *p && slot < count; ++p) {
    // The last slot takes the rest of the line, blanks included, up to the next quote. With three
    // slots, open "My File" a b c gives "open", "My File" and "a b c". If the rest begins with a
    // quote, the text inside the quotes is taken instead.
    if (slot == count - 1 && !quoted && current.empty()) {
      while (*p == ' ') ++p;
      for (; *p && *p != '"'; ++p) current += *p;
      if (*p == '"' && current.empty()) {
        for (++p; *p && *p != '"'; ++p) current += *p;
      }
      break;
    }
    if (*p == '"') {
      quoted = !quoted;
      if (!quoted) finish();
    } else if (*p == ' ' && !quoted) {
      finish();
    } else {
      current += *p;
    }
  }
  if (slot < count) finish();
}

CString GetAppDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
  const char* home = std::getenv("HOME");
  return JoinPath(home ? home : "", ".config");
}

bool IsDefaultFolder(CString name) { return name == "." || name == ".."; }

// The buffer needs size + 1 bytes, for the closing zero. The count returned is of characters after
// line ends are joined, so "a\r\nb" gives 3, fewer than the bytes read from the file.
int ReadText(FILE* file, char* buffer, int size) {
  std::memset(buffer, 0, static_cast<size_t>(size) + 1);
  int n = 0;
  for (int c; n < size && (c = GetTextChar(file)) != EOF;) buffer[n++] = static_cast<char>(c);
  return n;
}

// Here size includes the closing zero, unlike in ReadText and ReadField. A longer line is handed
// out in pieces over several calls. The newline is kept unless trailing lists it, and a last line
// without one still returns true; false means that nothing was left to read.
bool ReadLine(FILE* file, char* buffer, int size, const char* trailing) {
  int n = 0;
  int c = 0;
  while (n < size - 1 && (c = GetTextChar(file)) != EOF) {
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  if (n == 0 && c == EOF) return false;
  while (n > 0 && buffer[n - 1] && std::strchr(trailing, buffer[n - 1])) buffer[--n] = '\0';
  return true;
}

// The buffer needs size + 1 bytes. A field that ends in time keeps its delimiter as the last
// character, and the same character is returned; the end of the file returns 0, with what was read
// so far in the buffer.
char ReadField(FILE* file, char* buffer, int size, const char* delimiters, bool skipRest) {
  std::memset(buffer, 0, static_cast<size_t>(size) + 1);
  int c = 0;
  for (int i = 0; i < size; ++i) {
    c = GetTextChar(file);
    if (c == EOF) return 0;
    buffer[i] = static_cast<char>(c);
    if (IsStop(c, delimiters)) return static_cast<char>(c);
  }
  // A field that fills the buffer keeps size - 1 characters. With skipRest the remainder is read
  // away up to its delimiter, so the next call starts on a new field.
  if (size > 0) buffer[size - 1] = '\0';
  if (skipRest) {
    do c = GetTextChar(file);
    while (c != EOF && !IsStop(c, delimiters));
    if (c == EOF) return 0;
  }
  return static_cast<char>(c);
}

int EjectVolume(CString) { return 1; }

bool SelectFile(CString& path, CString filter) {
  CString folder = path;
  // Climbs from the given path to the nearest folder that exists, so a file name or a folder since
  // removed still opens the dialog close by. At the top the text is emptied, which ends the loop.
  while (!folder.IsEmpty() && !FolderExists(folder)) {
    CString up = PathFolder(folder);
    folder = up == folder ? CString() : up;
  }
  // The dialog expects pairs of label and pattern closed by a double bar, so "*.txt" serves as
  // both: "*.txt|*.txt||".
  CString filters = filter.IsEmpty() ? CString() : filter + "|" + filter + "||";
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     filter.IsEmpty() ? nullptr : filters.GetString());
  dialog.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
  // Cancelling leaves the caller's path as it was.
  if (dialog.DoModal() != IDOK) return false;
  path = dialog.GetPathName();
  return true;
}

CString DefaultTargetPath(CString file) { return file.IsEmpty() ? CString(FileDir[0]) : JoinPath(FileDir[0], file); }
