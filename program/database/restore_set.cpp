#include "program/database/restore_set.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/path_text.h"
#include "platform/whole_file.h"
#include "program/database/backup_set.h"
#include "program/database/data_access_password_dlg.h"
#include "program/database/data_encryption_password_dlg.h"
#include "program/records/data_checks.h"
#include "program/records/db_access.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"

namespace {

constexpr int kActiveNames = 50, kArchiveNames = 2000, kPhotoFolders = 100;
// The notes are a text the user types.
constexpr int64_t kLargestNotes = 16 << 20;

CRestoreRun* openRun = nullptr;

// Whether the name matches one of the comma-separated patterns.
bool MatchesOne(const char* patterns, const char* name) {
  const std::string list = patterns;
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    if (MatchFilePattern(list.substr(at, end - at).c_str(), name)) return true;
    at = end + 1;
  }
  return false;
}

// The files of folder whose names match one of the comma-separated patterns.
std::vector<CString> Matching(const CString& folder, const char* patterns) {
  std::vector<CString> names;
  CFileFind find;
  for (BOOL more = find.FindFile(JoinPath(folder, "*")); more;) {
    more = find.FindNextFile();
    if (!find.IsDirectory() && MatchesOne(patterns, find.GetFileName())) names.push_back(find.GetFileName());
  }
  return names;
}

// "folder\name" as an entry name ("name" for no folder).
CString Entry(const CString& folder, const CString& name) { return folder.IsEmpty() ? name : folder + "\\" + name; }

CString Expanded(const CString& entry) { return JoinPath(TempFolder(), NativePath(entry)); }

// Moves the expanded file into the live switch as the entry.
bool Take(LIVE_FOLDER folder, const CString& entry, const CString& expanded) {
  if (CRestoreRun::Current()->Live().In(folder).StageFile(entry, Expanded(expanded))) return true;
  Message("Unable to copy file.", "Info");
  return false;
}

// The live files of the subfolder that match the patterns go with the switch.
void RetireMatching(LIVE_FOLDER folder, const CString& liveSubfolder, const char* patterns) {
  CRestoreSwitch& live = CRestoreRun::Current()->Live().In(folder);
  const CString liveRoot = FileDir[folder == LIVE_PROGRAM ? 0 : 1];
  for (const CString& name : Matching(JoinPath(liveRoot, NativePath(liveSubfolder)), patterns))
    live.Retire(Entry(liveSubfolder, name));
}

// Takes the expanded files of a subfolder that match the patterns into the
// live subfolder; the live files matching retire first (when given), so
// exactly the backup's remain of them.
bool TakeMatching(LIVE_FOLDER folder, const CString& liveSubfolder, const CString& subfolder,
                  const char* retirePatterns, const char* patterns) {
  if (retirePatterns) RetireMatching(folder, liveSubfolder, retirePatterns);
  for (const CString& name : Matching(Expanded(subfolder), patterns))
    if (!Take(folder, Entry(liveSubfolder, name), Entry(subfolder, name))) return false;
  return true;
}

}  // namespace

// A record file holds no record past the last its layout allows (1000 at
// least, where whole files are made); the notes are a text the user types.
int64_t LargestEntry(const char* entry) {
  static_assert(sizeof(MEMBER_GROUP) < kLargestUserFile);
  const CString name = PathName(NativePath(entry));
  const int dot = name.ReverseFind('.');
  const CString base = dot > 0 ? name.Left(dot) : name;
  const auto names = [&](const char* file) {
    return file && (name.CompareNoCase(file) == 0 || base.CompareNoCase(file) == 0);
  };
  for (const DATA_FILE& file : DataFileCatalogue) {
    const int last = std::max({file.LastRecord, file.AdultLastRecord, 1000});
    if (names(file.FileName) || names(file.AdultFileName)) return static_cast<int64_t>(file.RecordBytes) * (last + 1);
  }
  if (MatchesOne("ScoutAttend*,AdultAttend*", name)) return kLargestAttendanceFile;
  if (name.CompareNoCase("notes.txt") == 0) return kLargestNotes;
  return MatchesOne(BackupLayoutPatterns, name) ? kLargestUserFile : 0;
}

bool PictureBackupFits(const CString& path, const char* what, const char* caption) {
  struct stat st {};
  if (::stat(path, &st) == 0 && S_ISREG(st.st_mode)) return true;
  return OutsideFileFits(path, INT64_MAX, what, caption);
}

int64_t LargestBackupFile(int set) {
  // Room for this many saved layouts of the largest kind: users keep a few
  // dozen at most.
  constexpr int64_t kSavedLayouts = 1000, kEntryHeader = sizeof(ZIP_ENTRY_HEADER), kSealing = 64 << 10;
  int64_t files = 0, entries = 0;
  for (const DATA_FILE& file : DataFileCatalogue) {
    if (file.InFileSet[0] || set < 1 || set > 3 || !file.InFileSet[set]) continue;
    files += int64_t{file.RecordBytes} * (file.LastRecord + 1);
    if (file.AdultFileName) files += int64_t{file.RecordBytes} * (file.AdultLastRecord + 1);
    entries += file.AdultFileName ? 2 : 1;
  }
  // An archive or a transfer set carries an attendance file per member.
  if (set != 1) {
    files += int64_t{SCOUT_SLOTS + ADULT_SLOTS} * kLargestAttendanceFile;
    entries += SCOUT_SLOTS + ADULT_SLOTS;
  }
  if (set == 2) {
    files *= BACKUP_ARCHIVES;
    entries *= BACKUP_ARCHIVES;
  }
  if (set == 1) {
    files += kLargestNotes + kSavedLayouts * kLargestUserFile;
    entries += 1 + kSavedLayouts;
  }
  return ZIP_HEADER_LENGTH + files / 8 * 9 + entries * kEntryHeader + kSealing;
}

namespace {

// Each listed member of an index, as the picture entry name he may have.
template <class Layout>
void AddListed(const CString& path, const char* kind, int slots, const CString& prefix, std::vector<CString>& listed) {
  const CFileView view(path, sizeof(Layout));
  const auto* index = static_cast<const Layout*>(view.Bytes());
  if (!index) return;
  for (int p = 1; p <= std::min<int>(index->Count, slots); ++p) {
    CString name;
    name.Format("%s\\%s%03d", prefix.GetString(), kind, index->Order[p]);
    listed.push_back(name);
  }
}

}  // namespace

void AddListedPictures(const CString& folder, int set, const CString& prefix, std::vector<CString>& listed) {
  AddListed<SCOUT_INDEX>(BuildPath(CScoutIndex::FileName, folder, set), "Scout", SCOUT_SLOTS, prefix, listed);
  AddListed<ADULT_INDEX>(BuildPath(CAdultIndex::FileName, folder, set), "Adult", ADULT_SLOTS, prefix, listed);
}

bool PhotoFileBelongs(const CString& photo, const CString& data, const std::vector<CString>& listed,
                      const char* consequence, const char* caption) {
  std::vector<CString> entries;
  CString tie;
  // Unreadable, it is left to the expansion, which names the damage.
  if (!ReadContainerEntries(photo, entries, tie)) return true;
  const auto isListed = [&listed](const CString& entry) {
    const int dot = entry.ReverseFind('.');
    const CString member = dot < 0 ? entry : entry.Left(dot);
    return std::any_of(listed.begin(), listed.end(),
                       [&](const CString& name) { return name.CompareNoCase(member) == 0; });
  };
  const bool belongs = tie.IsEmpty() ? std::all_of(entries.begin(), entries.end(), isListed)
                                     : !data.IsEmpty() && tie == ContainerTie(data);
  if (belongs) return true;
  CString text;
  text.Format("The pictures of\n\n%s\n\nhave been left out: that file was not made with\n\n%s\n\nso its pictures may "
              "show other members.%s",
              TextFromPath(photo).GetString(), TextFromPath(data).GetString(), consequence);
  Message(text, caption);
  return false;
}

namespace {

// The entries each backup file may hold besides its listed data files.
CString DataEntries() { return CString("notes.txt,") + BackupLayoutPatterns; }

CString ArchiveEntries() { return CString("Archive *\\*") + FileExt[2]; }

CString PictureEntries(const char* folders) {
  CString list;
  for (const char* pattern : {"*.bmp", "*.gif", "*.jpg"})
    list.AppendFormat("%s%s\\%s", list.IsEmpty() ? "" : ",", folders, pattern);
  return list;
}

// Empties the work folder and expands the container (its file, or its bytes
// when given) into it; only what the steps then take from there reaches the
// live files.
bool Expand(const CString& container, const NEEDED_FILES& needed, const std::string* bytes = nullptr) {
  EraseTempFolder();
  if (FolderExists(TempFolder())) {
    Message("An error occurred during a previous data restore process, and that error is preventing Quorvane from "
            "clearing the TempRestore folder. In order to clear the error, please exit Quorvane and then restart "
            "the program.",
            "Info");
    return false;
  }
  if (!CreateFolder(TempFolder())) {
    Error("Unable to create TempRestore folder.", "File Restore");
    return false;
  }
  // What the steps take from there is synced as it goes in.
  NEEDED_FILES scratch = needed;
  scratch.workFolder = true;
  return bytes ? UncompressZIPBytes(*bytes, container, TempFolder(), BackupZipHeader(), "backup", scratch)
               : UncompressZIPFile(container, TempFolder(), BackupZipHeader(), "backup", scratch);
}

// The set expanded into folder was not made by a newer version: its records
// are checked before any of them is read or taken.
bool MadeByThisVersion(const CString& folder, int set, const CString& container) {
  DATA_DAMAGE damage;
  if (FindNewerRecords(folder, set, &damage)) return true;
  ReportReceivedDamage("backup " + container, damage, "It has not been restored.", "File Restore");
  return false;
}

// Expands the data container until the backup knows this computer's data
// access password, or the user cancels the password dialog. The backup's
// access record comes out in backup.
bool ExpandKnownToUser(const CString& container, const std::string& bytes, const NEEDED_FILES& needed,
                       CDBAccess& backup) {
  for (;;) {
    if (!Expand(container, needed, &bytes) || !MadeByThisVersion(TempFolder(), 1, container)) return false;
    backup.Reset();
    const int set = FileSet;
    FileSet = 1;
    const bool read = backup.Read(TempFolder());
    FileSet = set;
    if (!read) return false;
    if (backup.VerifyPassword(TempFolder())) return true;
    if (CDataAccessPasswordDlg(nullptr).DoModal() != IDOK) return false;
  }
}

// The listed record files, the attendance of each archive and, for the
// active set, the notes and the layout files.
bool TakeRecordFiles(int count, char names[][50], int dataSet, bool restoreUserFiles, bool removeExisting) {
  if (dataSet == 1 && FileExists(Expanded("notes.txt")) && !Take(LIVE_PROGRAM, "notes.txt", "notes.txt")) return false;
  if (dataSet == 1 && restoreUserFiles &&
      !TakeMatching(LIVE_PROGRAM, "User Defined", "", removeExisting ? BackupLayoutPatterns : nullptr,
                    BackupLayoutPatterns))
    return false;
  if (dataSet == 2) {
    CString patterns;
    patterns.Format(BackupAttendancePatterns, FileExt[2], FileExt[2]);
    for (int n = 1; n <= BACKUP_ARCHIVES; ++n)
      if (FolderExists(Expanded(ArchiveFolder(n))) &&
          !TakeMatching(LIVE_DATA, ArchiveFolder(n), ArchiveFolder(n), patterns, patterns))
        return false;
  }
  for (int i = 0; i < count; ++i) {
    const CString entry = CString(names[i]) + FileExt[dataSet];
    if (!Take(LIVE_DATA, entry, entry)) return false;
  }
  return true;
}

// The archive folder goes with the switch, with all it holds: a kill
// never leaves it behind empty.
void RetireFolder(const CString& folder) { CRestoreRun::Current()->Live().In(LIVE_DATA).Retire(folder); }

// The pictures of each listed folder that holds some in the expanded file
// replace that folder's files. The restored sets' other picture folders
// (kind "Data": the active set's, else the archives') lose theirs: they were
// the replaced set's members' pictures, unless the run keeps them.
bool TakePictures(const CString& kind, char folders[][260], int count) {
  std::vector<CString> taken;
  for (int i = 0; i < count; ++i) {
    const CString folder = folders[i];
    if (folder.IsEmpty() || !PhotosExist(Expanded(folder), "", "")) continue;
    if (!TakeMatching(LIVE_DATA, folder, folder, "*.*", BackupPicturePatterns)) return false;
    taken.push_back(folder);
  }
  CRestoreRun* run = CRestoreRun::Current();
  if (run->RestoresSharedCopy()) return true;
  for (const CString& folder : run->PictureFolders())
    if ((folder == "Photo") == (kind == "Data") && std::find(taken.begin(), taken.end(), folder) == taken.end())
      RetireMatching(LIVE_DATA, folder, "*.*");
  return true;
}

// The file of the run's settled folder that counts for the name; empty when
// none does.
CString BackupFile(const CString& folder, const char* name) { return CRestoreRun::Current()->Source(folder).Path(name); }

// The picture backup of the kind in folder into the work folder; false
// after telling why. Without one, path is empty and nothing is done.
bool ExpandPhotos(const CString& kind, const CString& folder, CStatic* status, CString& path) {
  CString name;
  name.Format("QV4%sPhoto.bak", kind.GetString());
  path = BackupFile(folder, name);
  if (!PictureBackupFits(path, "a backup of pictures", "File Restore")) return false;
  if (!FileExists(path)) {
    path.Empty();
    return true;
  }
  // Only pictures saved with the restored data file show its members.
  CRestoreRun* run = CRestoreRun::Current();
  if (!run->RestoresSharedCopy() &&
      !PhotoFileBelongs(path, BackupFile(folder, "QV4" + kind + ".bak"), run->ListedPictures(),
                        "\n\nThe restored members have no pictures.", "File Restore")) {
    path.Empty();
    return true;
  }
  CString step;
  step.Format("Decompressing %s Photo file...", kind.GetString());
  ShowBackupStep(status, step);
  const CString pictures = PictureEntries(kind == "Data" ? "Photo" : "Archive *\\Photo");
  NEEDED_FILES needed;
  needed.others = pictures;
  return Expand(path, needed);
}

CString BackupDate(const CDBAccess& backup) {
  const CString date(backup.LastBackupDate, static_cast<int>(strnlen(backup.LastBackupDate, sizeof backup.LastBackupDate)));
  return CDate.Display(date);
}

// A backup file is read whole: one larger than its set can be, or anything
// but a file in its place, is refused by name before any of it is read.
bool BackupFileFits(const CString& path, int set) {
  return OutsideFileFits(path, LargestBackupFile(set),
                         set == 1 ? "a backup of the unit's data" : "a backup of the archives", "File Restore");
}

// The steps stage into the run the caller opened.
bool RunOpen() {
  if (CRestoreRun::Current()) return true;
  Message("No restore is under way.", "Info");
  return false;
}

}  // namespace

bool DecryptBackupFile(CString folder, CString fileName, std::string& plain) {
  const CString path = JoinPath(folder, fileName);
  const int result = DecryptDataInMemory(path, StoredEncryptionPassword(), true, plain);
  if (result != DECRYPT_WRONG_PASSWORD) return result == DECRYPT_OK;
  CString text, caption;
  text.Format("Decryption of your database failed:   %s\n\nThe file may be damaged or the encryption password you are "
              "using may be invalid.%s",
              fileName.GetString(), "\n\nPlease ensure that you are using a valid password.");
  caption.Format("Database Decryption - %s", fileName.GetString());
  Message(text, caption);
  // The typed password is only tried: a damaged file must not replace the
  // key that good backups are sealed with. One that opens the file is kept
  // once the restore goes in (CRestoreRun).
  char kept[sizeof Preferences.EncryptionPassword];
  std::memcpy(kept, Preferences.EncryptionPassword, sizeof kept);
  if (CDataEncryptionPasswordDlg(nullptr, false).DoModal() != IDOK) return false;
  if (DecryptDataInMemory(path, StoredEncryptionPassword(), true, plain) == DECRYPT_OK) return true;
  std::memcpy(Preferences.EncryptionPassword, kept, sizeof kept);
  return false;
}

bool RestoreBackupFile(CString kind, int count, char names[][50], CString container, const std::string& bytes,
                       int dataSet, CStatic* status, bool restoreUserFiles, bool removeExisting, bool askBackupDate) {
  if (count == 0) return true;
  if (!RunOpen()) return false;
  CString step;
  step.Format("Decompressing %s file...", kind.GetString());
  ShowBackupStep(status, step);
  const CString others = DataEntries();
  const NEEDED_FILES needed{names, count, FileExt[dataSet], others, LargestEntry};
  CDBAccess backup;
  if (kind == "Data" ? !ExpandKnownToUser(container, bytes, needed, backup)
                     : !Expand(container, needed, &bytes) || !MadeByThisVersion(TempFolder(), dataSet, container))
    return false;
  if (dataSet == 1) {
    AddListedPictures(TempFolder(), 1, "Photo", CRestoreRun::Current()->ListedPictures());
    CRestoreRun::Current()->PictureFolders().push_back("Photo");
  }
  if (kind == "Data" && askBackupDate) {
    CString question;
    question.Format("Restore files from backup made on %s?", BackupDate(backup).GetString());
    if (!YesNo(question, "Restore Database", true)) return false;
  }
  return TakeRecordFiles(count, names, dataSet, restoreUserFiles, removeExisting);
}

bool RestoreActiveData(CString folder, bool restoreUserFiles, bool removeExistingUserFiles, CStatic* status,
                       bool askBackupDate) {
  if (!RunOpen()) return false;
  // Every file of the set is read from the folder as one settled view, and
  // from one set only.
  const CString data = BackupFile(folder, "QV4Data.bak");
  if (!CRestoreRun::Current()->Source(folder).HoldsOneSet(BackupSetFiles, BACKUP_SET_FILES, "File Restore"))
    return false;
  if (!BackupFileFits(data, 1)) return false;
  // A missing backup is told as such, not as a file that failed to decrypt.
  if (!FileExists(data)) {
    Message("The folder " + TextFromPath(folder) + " holds no backup (QV4Data.bak).", "Info");
    return false;
  }
  CKeepDerivedKeys::DeriveOpeningKeyAhead(data, StoredEncryptionPassword());
  // Nothing of a file can be expanded before the key is there, but the
  // disk (often a memory stick) can read the set's files meanwhile: the data
  // file first, as it is read next.
  for (const char* name : BackupSetFiles)
    if (const CString path = BackupFile(folder, name); !path.IsEmpty()) ReadAhead(path);
  std::string plain;
  if (!DecryptBackupFile(PathFolder(data), PathName(data), plain)) return false;
  char names[kActiveNames][50] = {};
  int count = 0;
  DataFileNames(names, &count, 1, "");
  return RestoreBackupFile("Data", count, names, JoinPath(folder, "QV4Data.bak"), plain, 1, status, restoreUserFiles,
                           removeExistingUserFiles, askBackupDate);
}

bool RestoreArchives(CString folder, CStatic* status) {
  if (!RunOpen()) return false;
  const CString archives = BackupFile(folder, "QV4Archive.bak");
  if (!BackupFileFits(archives, 2)) return false;
  if (!FileExists(archives)) return true;
  std::string plain;
  if (!DecryptBackupFile(PathFolder(archives), PathName(archives), plain)) return false;
  ShowBackupStep(status, "Decompressing Archive file...");
  const CString entries = ArchiveEntries();
  NEEDED_FILES needed;
  needed.others = entries;
  needed.largest = LargestEntry;
  if (!Expand(JoinPath(folder, "QV4Archive.bak"), needed, &plain)) return false;
  std::vector<char[50]> names(kArchiveNames);
  int count = 0;
  for (int n = 1; n <= BACKUP_ARCHIVES; ++n) {
    if (FolderExists(Expanded(ArchiveFolder(n))) &&
        !MadeByThisVersion(Expanded(ArchiveFolder(n)), 2, JoinPath(folder, "QV4Archive.bak")))
      return false;
    if (FolderExists(Expanded(ArchiveFolder(n)))) {
      DataFileNames(names.data(), &count, 2, ArchiveFolder(n) + "\\");
      AddListedPictures(Expanded(ArchiveFolder(n)), 2, ArchiveFolder(n) + "\\Photo",
                        CRestoreRun::Current()->ListedPictures());
      CRestoreRun::Current()->PictureFolders().push_back(ArchiveFolder(n) + "\\Photo");
    } else if (FolderExists(JoinPath(FileDir[1], ArchiveFolder(n)))) RetireFolder(ArchiveFolder(n));
  }
  return TakeRecordFiles(count, names.data(), 2, false, false);
}

bool RestorePhotoBackupFile(CString kind, char folders[][260], int count, CString sourceFolder, CStatic* status) {
  CString path;
  return RunOpen() && ExpandPhotos(kind, sourceFolder, status, path) &&
         TakePictures(kind, folders, path.IsEmpty() ? 0 : count);
}

bool RestoreActivePhotos(CString folder, CStatic* status) {
  char folders[1][260] = {"Photo"};
  return RestorePhotoBackupFile("Data", folders, 1, folder, status);
}

bool RestoreArchivePhotos(CString folder, CStatic* status) {
  CString path;
  if (!RunOpen() || !ExpandPhotos("Archive", folder, status, path)) return false;
  std::vector<char[260]> folders(kPhotoFolders);
  int count = 0;
  for (int n = 1; n <= BACKUP_ARCHIVES && !path.IsEmpty(); ++n)
    if (FolderExists(Expanded(ArchiveFolder(n))))
      std::strncpy(folders[count++], ArchiveFolder(n) + "\\Photo", 259);
  return TakePictures("Archive", folders.data(), count);
}

CRestoreRun::CRestoreRun() {
  static_assert(sizeof password_ == sizeof Preferences.DataAccessPassword &&
                sizeof sealing_ == sizeof Preferences.EncryptionPassword);
  std::memcpy(password_, Preferences.DataAccessPassword, sizeof password_);
  std::memcpy(sealing_, Preferences.EncryptionPassword, sizeof sealing_);
}

CRestoreRun::~CRestoreRun() {
  if (openRun == this) openRun = nullptr;
  if (!committed_) PutBackPasswords();
  EraseTempFolder();
  EraseTempDecryptFolder();
}

CRestoreRun* CRestoreRun::Current() { return openRun; }

const CSwitchedFolder& CRestoreRun::Source(const CString& folder) {
  if (!sourceSettled_ || folder != sourceFolder_) {
    source_.Settle(folder, "File Restore");
    sourceFolder_ = folder;
    sourceSettled_ = true;
  }
  return source_;
}

bool CRestoreRun::Begin() {
  EraseTempFolder();
  EraseTempDecryptFolder();
  // The user is told of the restore while the replaced files go.
  live_.RemoveReplacedLater();
  if (!live_.Begin()) {
    Message("Unable to copy file.", "Info");
    return false;
  }
  openRun = this;
  return true;
}

bool CRestoreRun::Commit(const std::function<bool()>& reopen) {
  if (openRun == this) openRun = nullptr;
  // The previous data are opened with the passwords that opened them.
  committed_ = live_.Commit(reopen, [this] { PutBackPasswords(); });
  // An encryption password typed for the backup is kept now that it went in.
  if (committed_ && std::memcmp(sealing_, Preferences.EncryptionPassword, sizeof sealing_) != 0)
    Preferences.Write(FileDir[0]);
  EraseTempFolder();
  EraseTempDecryptFolder();
  return committed_;
}

void CRestoreRun::PutBackPasswords() {
  std::memcpy(Preferences.DataAccessPassword, password_, sizeof password_);
  std::memcpy(Preferences.EncryptionPassword, sealing_, sizeof sealing_);
}
