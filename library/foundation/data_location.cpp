#include "library/foundation/data_location.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/locate_files_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/persistent_frame.h"
#include "library/foundation/program_info.h"
#include "library/foundation/selection_dialog.h"
#include "library/foundation/string_utils.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/path_text.h"
#include "platform/process.h"

namespace {

constexpr int kMaxArchives = 100;
// A line holds as much as a folder slot keeps, so that what is written is
// read back whole.
constexpr int kLineChars = static_cast<int>(sizeof FileDir[0]) - 1;
// The longest name written below a data folder: a member's attendance file
// (or the activity totals) in the last archive.
constexpr char kLongestNameBelow[] = "/Archive 100/ScoutAttend249.qv4a";
// A data folder's path leaves room for it, so that no path of the set is cut
// where one is kept in a folder slot, a line of this file or a buffer of as
// many characters.
constexpr int kDataPathChars = kLineChars - static_cast<int>(sizeof kLongestNameBelow - 1);
// More than two paths ever need; the rest of a damaged file is not read.
constexpr int64_t kConfigBytes = 4096;

const char* SetName(int set) {
  switch (set) {
    case 1: return "ACTIVE Data Files";
    case 2: return "ARCHIVE Data Files";
    case 3: return "TRANSFER Data Files";
    default: return "";
  }
}

void SetFolder(int slot, const CString& folder) {
  std::strncpy(FileDir[slot], folder, sizeof FileDir[slot] - 1);
  FileDir[slot][sizeof FileDir[slot] - 1] = '\0';
}

CString ConfigFilePath() {
  return JoinPath(FileDir[0][0] ? CString(FileDir[0]) : ProgramFolder(), ConfigFileName);
}

// Whether the text after the line break at end starts with the text before
// it and a separator: line 2 then names a folder inside line 1's.
bool ContinuesFirstLine(const std::string& bytes, size_t end) {
  const size_t next = 2 * end + 1;
  return next < bytes.size() && (bytes[next] == '/' || bytes[next] == '\\') &&
         bytes.compare(end + 1, end, bytes, 0, end) == 0;
}

// Where line 1 ends. A folder's name may hold a line break: line 1 ends at
// the first break after which line 2, the current archive inside the data
// folder, repeats it; else at the first break.
size_t FirstLineEnd(const std::string& bytes) {
  const size_t first = bytes.find('\n');
  for (size_t end = first; end != std::string::npos && 2 * end + 1 < bytes.size(); end = bytes.find('\n', end + 1))
    if (ContinuesFirstLine(bytes, end)) return end;
  return first;
}

// The first two lines of the file, each cut to what a folder slot keeps and
// stripped of trailing separators and line ends. False when it cannot be opened.
bool ReadConfigLines(CString& first, CString& second) {
  CFile file;
  if (!file.Open(ConfigFilePath(), CFile::modeRead | CFile::typeBinary)) return false;
  std::string bytes(static_cast<size_t>(std::clamp<int64_t>(file.GetLength(), 0, kConfigBytes)), '\0');
  bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  // A zero byte ends the text as it ends a line read into a buffer.
  bytes.resize(std::strlen(bytes.c_str()));
  const size_t end = FirstLineEnd(bytes);
  CString lines[2] = {CString(bytes.substr(0, end)), CString()};
  if (end != std::string::npos) {
    // Line 2 goes on past line 1's text when it names a folder inside it.
    const size_t from = ContinuesFirstLine(bytes, end) ? 2 * end + 1 : end + 1;
    lines[1] = CString(bytes.substr(end + 1, bytes.find('\n', from) - end - 1));
  }
  first = RemoveChars(lines[0].Left(kLineChars), "\\/\r\n", nullptr);
  second = RemoveChars(lines[1].Left(kLineChars), "\\/\r\n", nullptr);
  return true;
}

// Written beside the old file and then put in its place, so a failed write
// leaves the old one whole.
bool WriteConfig() {
  const CString text = ConfigText();
  if (WriteFileAtomically(ConfigFilePath(), text.GetString(), static_cast<size_t>(text.GetLength()))) return true;
  Error("Unable to write Configuration File.", "Error");
  FatalError();
  return false;
}

bool ReadConfig(bool numberedArchive) {
  CString active, archive;
  if (!ReadConfigLines(active, archive)) {
    // Said with what comes next, so the user knows how to go on.
    const CString cause = FileFailureCause(errno);
    CString text;
    text.Format("Unable to open Configuration File.\n\n%s%s%s\n\nThis file records where your data files are. %s "
                "will now search for them; when they are found, answer Yes to save their location again.",
                ConfigFilePath().GetString(), cause.IsEmpty() ? "" : "\n", cause.GetString(),
                GetProductName().GetString());
    Error(text, "Error");
    return true;
  }
  SetFolder(1, active);
  SetFolder(2, numberedArchive ? BuildArchivePath(GetArchiveNumber(archive)) : archive);
  if (!FileDir[1][0]) Error("Could not read data path from Configuration File.", "Error");
  return true;
}

void ShowStatus(CStatic* status, const CString& text) {
  if (status) status->SetWindowText(text);
}

bool SameFolder(const CString& a, const CString& b) {
  std::error_code ec;
  return a == b || std::filesystem::equivalent(a.GetString(), b.GetString(), ec);
}

}  // namespace

CString SpelledFolder(const CString& path) {
  const CString parent = PathFolder(path);
  if (FolderExists(path) || parent.IsEmpty()) return path;
  for (const CString& spelling : FileSpellings(parent, PathName(path)))
    if (FolderExists(JoinPath(parent, spelling))) return JoinPath(parent, spelling);
  return path;
}

namespace {

CString PathLeaf(const char* path) { return CString(std::filesystem::path(path).filename().string()); }

const char kNotFound[] =
    "Search was unable to locate data files. You will only have access to the 'File>Restore' and 'File>Repair' "
    "menu items.";

}  // namespace

bool SetDataSetGlobals() {
  FileSet = 1;
  ConfigFileName = "config.zel";
  const char* extensions[4] = {".exe", ".qv4", ".qv4a", ".qv4t"};
  for (int set = 0; set < 4; ++set) std::strcpy(FileExt[set], extensions[set]);
  SetFolder(3, DefaultTargetPath(""));
  return LoadRecordKey();
}

CString ConfigText() {
  CString text;
  text.Format("%s\n%s\n", FileDir[1], FileDir[2]);
  return text;
}

bool ConfigFile(int mode) { return mode == 0 ? ReadConfig(true) : WriteConfig(); }

bool WOLKConfigFile(int mode) { return mode == 0 ? ReadConfig(false) : WriteConfig(); }

bool CheckVersion(CString folder, int set, bool atStartup, bool report) {
  // No version number is compared: the extension tells the set and the edition.
  const bool validSet = set >= 0 && set < 4;
  if (validSet && !folder.IsEmpty() && FileExt[set][0] && FileExists(folder, CString("*") + FileExt[set], false))
    return true;
  if (!report) return false;
  CString text;
  if (folder.IsEmpty())
    text.Format("Unable to locate %s.", SetName(set));
  else
    text.Format("Unable to locate %s at %s.", SetName(set), folder);
  if (atStartup) {
    text += "\n\nStartup will now search for data files.";
    Error(text, SetName(set));
  } else {
    Error(text, "File Version");
  }
  return false;
}

bool FilesExist(CString folder, int set) {
  if (set < 1 || set > 2 || !FileExt[set][0] || !FileExists(folder, CString("*") + FileExt[set], false)) return false;
  CString text;
  text.Format("Folder contains %s data files. Do you wish to overwrite them?", set == 1 ? "Active" : "Archive");
  return !YesNo(text, "Overwrite Files?", false);
}

bool UpdateDataLocation(CString baseName, const CString& holding) {
  // The set the start knows of is offered where it is, its unit file lost
  // or not: a copy beside it, found first by name, is not the unit's.
  CString folder = holding;
  bool found = !folder.IsEmpty();
  if (!found) {
    folder = FileDir[0][0] ? CString(FileDir[0]) : ProgramFolder();
    CWaitCursor wait;
    // A fresh search: an earlier search's best folder must not answer this one.
    found = FindFile(baseName + FileExt[1], folder, false, true);
  }
  if (!found) {
    CLocateFiles locate(baseName);
    if (locate.DoModal() != IDOK) {
      Error(kNotFound, "Error");
      DataFilesDamaged = true;
      return true;
    }
    folder = locate.m_FoundFolder;
  }
  if (!DataPathFits(folder, "Active Data Files")) {
    DataFilesDamaged = true;
    return true;
  }
  // Claimed before anything is asked or written: a start that another copy
  // keeps out of those data ends as it found the configuration.
  if (!ClaimDataFolder(folder)) return false;
  CString question;
  question.Format("Data files appear to be located at %s. Save new location?", folder);
  if (YesNo(question, "Active Data Files", true)) {
    SetFolder(1, folder);
    // The current archive moves with the data: the same number inside the folder found.
    SetFolder(2, BuildArchivePath(GetArchiveNumber(PathLeaf(FileDir[2]))));
    return ConfigFile(1);
  }
  // The search did find them: say what the answer means, not that nothing was found.
  CString text;
  text.Format("The data files at %s are not used. You will only have access to the 'File>Restore' and "
              "'File>Repair' menu items.",
              folder.GetString());
  Message(text, "Info");
  DataFilesDamaged = true;
  return true;
}

bool DataPathFits(const CString& folder, const char* caption) {
  const CString last = folder.Right(1);
  CString why;
  if (folder.GetLength() > kDataPathChars)
    why.Format("is %d characters long, and a data folder's path can have at most %d. Choose a folder with a shorter "
               "path.",
               folder.GetLength(), kDataPathChars);
  else if (last == "\n" || last == "\r")
    why = "ends in a line break, which the configuration file cannot keep. Choose another folder.";
  if (why.IsEmpty()) return true;
  Error("The path of the folder\n\n" + TextFromPath(folder) + "\n\n" + why, caption);
  return false;
}

CString BuildArchivePath(int number) {
  CString name;
  name.Format("Archive %d", number);
  return SpelledFolder(JoinPath(FileDir[1], name));
}

CString GetArchiveName(const char* folder) {
  CString name;
  name.Format("Archive %d", GetArchiveNumber(folder));
  return name;
}

int GetArchiveNumber(const char* folder) {
  if (!FolderExists(SpelledFolder(folder)) && !FolderExists(SpelledFolder(JoinPath(FileDir[1], folder)))) return 1;
  CString name = folder;
  int blank = name.ReverseFind(' ');
  return std::max(1, std::atoi(blank < 0 ? name : name.Mid(blank + 1)));
}

int GetArchiveList(char names[][20], bool withNumbers) {
  int count = 0;
  for (int number = 1; number <= kMaxArchives; ++number) {
    if (!FolderExists(BuildArchivePath(number))) continue;
    std::snprintf(names[count++], 20, withNumbers ? "Archive %d\t\t%d\n" : "Archive %d", number, number);
  }
  return count;
}

int SelectArchive(CString caption) {
  char names[kMaxArchives][20];
  const int count = GetArchiveList(names, true);
  CString items;
  for (int i = 0; i < count; ++i) items += names[i];
  CGetSelection select(caption, items, count, "archive", "Select", "Cancel", true);
  select.m_SelectedItem = GetArchiveNumber(FileDir[2]);
  select.m_UpperText.Format("\n%s", caption);
  return select.DoModal() == IDOK ? select.m_SelectedItem : 0;
}

bool CopyFileList(CString source, CString target, const char names[][50], int count, int set, CStatic* status) {
  source = RemoveChars(source, "\\/", " ");
  target = RemoveChars(target, "\\/", " ");
  if (source.IsEmpty() || target.IsEmpty()) return false;
  if (SameFolder(source, target)) {
    Message("Source folder must be different from destination folder.", "Info");
    return false;
  }
  const CString extension = set >= 0 && set < 4 ? FileExt[set] : "";
  for (int i = 0; i < count; ++i) {
    const CString name = NativePath(names[i]);
    const CString from = BuildPath(name, source, set);
    const CString to = BuildPath(name, target, set);
    if (!FileExists(from)) {
      // A folder without any file of the set is named as such, not by file.
      if (!CheckVersion(source, set, false, true)) return false;
      CString text;
      text.Format("Unable to locate file:  %s\n\nBackup files either missing or damaged.", names[i]);
      Error(text, "File Restore");
      return false;
    }
    ShowStatus(status, "Copying:   " + CString(names[i]) + extension);
    TurnOffReadOnlyFlag(to);
    if (!CheckDiskSpace(from, to, false, false)) return false;
    if (CString(names[i]).Find('\\') >= 0 && !MakeDirectory(PathFolder(to))) return false;
    // The copy replaces the old file only once it is whole.
    if (!CopyFileTo(from, to)) {
      CString text;
      text.Format("Unable to copy file: %s", names[i]);
      Error(text, "File Restore");
      return false;
    }
  }
  return true;
}
