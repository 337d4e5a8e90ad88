#include "converter/app/source_preparation.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "converter/app/carried_files.h"
#include "converter/app/conversion_run.h"
#include "converter/app/edition2000/check2000.h"
#include "converter/app/editions.h"
#include "converter/models/edition2005/check05.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/kestrane/checkKE.h"
#include "library/zel.h"
#include "program/records/preferences.h"

namespace {

constexpr int kPasswordLength = 19;
constexpr const char* kRecoveryNote =
    "\n\nIf the password cannot be found, the maker's password recovery page tells how to have it read back.";

bool AnyFile(const CString& folder, const CString& pattern) {
  CFileFind find;
  bool more = find.FindFile(JoinPath(folder, pattern));
  while (more) {
    more = find.FindNextFile();
    if (!find.IsDirectory()) return true;
  }
  return false;
}

// A backup file to convert from; told when there is none, or something
// else by its name (a pipe, a device, a folder).
bool BackupFileThere(const CString& location, const CString& file) {
  const CString path = FoundFilePath(location, file);
  if (FileExists(path)) return true;
  if (OutsideFileFits(path, INT64_MAX, "a backup file", "Info"))
    Message("Unable to find data files at location specified.", "Info");
  return false;
}

bool SameFolder(const CString& a, const CString& b) { return TrimPath(a).CompareNoCase(TrimPath(b)) == 0; }

constexpr const char* kCopyFailed = "Unable to copy files to be converted";

// The failed step's words, followed by what stopped it when a file did: the
// file with the room it needs and the room there is, or the system's error.
void TellCopyFailure(const char* failed, const COPY_FAILURE& failure) {
  CString text = failed;
  if (text.Right(1) == ".") text = text.Left(text.GetLength() - 1);
  if (failure.noRoom)
    text += ".\n\n" + CopyFailureWords(failure);
  else if (!failure.source.IsEmpty())
    text += ":\n\n" + failure.source + "\n\n" + CopyFailureWords(failure);
  else
    text = failed;
  Message(text, "Info");
}

// What the copy would take or pass over by the patterns' names in folder is
// named before anything is copied, as the backup file is: something else
// than a plain file (a folder, a pipe, a device, a link to nothing), and a
// file larger than the edition's files can be (a data file all its records,
// a picture what the reader takes).
bool SourceFilesFit(const CString& folder, const char* patterns, int edition) {
  return ForEachFilterEntry(folder, patterns, [&](const CString& name) {
    const CString refusal =
        OutsideFileRefusal(JoinPath(folder, name), LargestSourceFile(edition, name), SourceFileKind(edition, name));
    if (refusal.IsEmpty()) return true;
    Message(CString(kCopyFailed) + ".\n\n" + refusal, "Info");
    return false;
  });
}

// The edition's files in folder (data files, pictures, attendance files) get
// the names the conversion and Quorvane open them by: a set saved through
// another system may name them in any case. One whose name another spelling
// already took cannot go in and is named when the run ends.
void NameDataFilesAsOpened(const CString& folder, int edition) {
  ForEachFilterFile(folder, "*.*", [&](const CString& name) {
    const CString spelled = SourceFileName(edition, name);
    if (spelled.IsEmpty() || spelled == name) return true;
    const CString path = JoinPath(folder, name);
    if (FileExists(JoinPath(folder, spelled))) {
      AddFileNotCarried(name, "Another file by the same name in another case, " + spelled + ", was carried over.");
      std::remove(path);
    } else if (std::rename(path, JoinPath(folder, spelled)) != 0) {
      AddFileNotCarried(name, FileFailureWords(errno));
    }
    return true;
  });
}

// The source's members' pictures' folders, "Photo" in every spelling.
std::vector<CString> PhotoFolders(const CString& folder) { return FileSpellings(folder, "Photo"); }

// A members' pictures' folder: something else by its name (a file, a pipe,
// a link to nothing) is named with its kind, as the pictures are.
bool PhotoFolderFits(const CString& photos) {
  const CString refusal = OutsideFolderRefusal(photos, "the members' pictures");
  if (refusal.IsEmpty()) return true;
  Message(CString(kCopyFailed) + ".\n\n" + refusal, "Info");
  return false;
}

// The pictures of the work folder's "Photo" folders, in any spelling (copied
// from the source's or unpacked from its photo backup), join those beside
// the data files under the names Quorvane opens. The editions kept them in
// "Photo": a picture there comes before one of the same name beside the data,
// the folder spelled "Photo" before the others, a picture's exact name before
// its other spellings. Each that cannot come is named when the run ends.
void GatherPictures(const CString& workFolder, int edition) {
  NameDataFilesAsOpened(workFolder, edition);
  std::vector<CString> folders = PhotoFolders(workFolder);
  std::stable_partition(folders.begin(), folders.end(), [](const CString& folder) { return folder == "Photo"; });
  std::map<CString, CString> gathered;  // a name taken, by the picture that took it
  for (const CString& folder : folders) {
    const CString photos = JoinPath(workFolder, folder);
    std::vector<std::pair<CString, CString>> pictures;  // the name opened by, the name there
    ForEachFilterFile(photos, kPicturePatterns, [&](const CString& name) {
      const CString spelled = SourceFileName(edition, name);
      pictures.emplace_back(spelled.IsEmpty() ? name : spelled, name);
      return true;
    });
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
      const bool aOther = a.first != a.second, bOther = b.first != b.second;
      return aOther != bOther ? bOther : a.second.Compare(b.second) < 0;
    });
    for (const auto& [spelled, name] : pictures) {
      const CString shown = JoinPath(folder, name), top = JoinPath(workFolder, spelled);
      if (const auto taken = gathered.find(spelled); taken != gathered.end()) {
        AddFileNotCarried(shown, "Another picture by the same name, " + taken->second + ", was carried over.");
        continue;
      }
      const bool besideData = FileExists(top);
      if (std::rename(JoinPath(photos, name), top) != 0) {
        AddFileNotCarried(shown, FileFailureWords(errno));
        continue;
      }
      if (besideData) AddFileNotCarried(spelled, "Another picture by the same name, " + shown + ", was carried over.");
      gathered[spelled] = shown;
    }
    EraseFolder(photos);
  }
}

// The data files of pattern and, with pictures, the members' pictures of the
// folder and of its "Photo" folders, into the emptied work folder.
bool CopyDataFolder(const CString& location, const CString& workFolder, const CString& pattern, bool pictures,
                    int edition) {
  const std::vector<CString> folders = pictures ? PhotoFolders(location) : std::vector<CString>();
  for (const CString& folder : folders)
    if (!PhotoFolderFits(JoinPath(location, folder)) ||
        (FolderExists(JoinPath(location, folder)) &&
         !SourceFilesFit(JoinPath(location, folder), kPicturePatterns, edition)))
      return false;
  if (!SourceFilesFit(location, pattern, edition) || (pictures && !SourceFilesFit(location, kPicturePatterns, edition)))
    return false;
  COPY_FAILURE failure;
  bool copied = FilterCopy(location, workFolder, pattern, nullptr, "", &failure) &&
                (!pictures || FilterCopy(location, workFolder, kPicturePatterns, nullptr, "", &failure));
  // Each "Photo" folder into one of its own: two pictures of one name are
  // both there to be told apart.
  for (const CString& folder : folders) {
    if (!copied || !FolderExists(JoinPath(location, folder))) continue;
    copied = MakeWorkFolder(JoinPath(workFolder, folder)) &&
             FilterCopy(location, workFolder, kPicturePatterns, nullptr, folder, &failure);
  }
  if (!copied) TellCopyFailure(kCopyFailed, failure);
  if (copied) GatherPictures(workFolder, edition);
  return copied;
}

// The 2000 edition's records name no pictures: one kept with its data would
// belong to no member, so it is named rather than carried.
void NamePicturesOf2000(const CString& location) {
  auto name = [](const CString& folder, const CString& shownFolder) {
    ForEachFilterFile(folder, kPicturePatterns, [&](const CString& picture) {
      AddFileNotCarried(shownFolder.IsEmpty() ? picture : JoinPath(shownFolder, picture),
                        "The members of the 2000 edition have no pictures, so this one would belong to no member.");
      return true;
    });
  };
  name(location, "");
  for (const CString& folder : PhotoFolders(location)) name(JoinPath(location, folder), folder);
}

CString ContainerHeader(const char* program) {
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, program, "");
  return header;
}

bool UnpackBackup(const CString& container, const CString& workFolder, const char* program, int edition) {
  if (UncompressOldZIPFile(container.GetString(), workFolder.GetString(), ContainerHeader(program).GetString(),
                           "backup")) {
    NameDataFilesAsOpened(workFolder, edition);
    return true;
  }
  Message("Unable to decompress backup file to be converted", "Info");
  return false;
}

// The photo backup is optional: a failure may be passed over. The archives'
// backup keeps each picture below its archive's "Photo" folder, a folder
// deeper than the earlier editions' reader makes.
bool UnpackPhotos(const CString& location, const CString& file, const CString& workFolder, const char* program,
                  bool archives = false) {
  const CString container = FoundFilePath(location, file);
  if (!FileExists(container)) return true;
  const auto unpack = archives ? UncompressZIPFile : UncompressOldZIPFile;
  if (unpack(container.GetString(), workFolder.GetString(), ContainerHeader(program).GetString(), "backup", {}))
    return true;
  if (!YesNo("Unable to decompress photo file to be converted.\n\nContinue anyway?", "Decompress Photos", true))
    return false;
  // Passed over, its pictures are named when the run ends.
  AddFileNotCarried(container, "Its pictures could not be unpacked, so none of them was carried over.");
  return true;
}

// A damaged set would reach the record reads' fatal path: refuse it first.
bool RefuseDamagedSet(bool sound, const CString& faults) {
  if (sound) return true;
  Message("Unable to convert the data files: they appear to be damaged. Please try your conversion again with a "
          "good copy of your data files.\n\n" + faults,
          "Info");
  return false;
}

bool CheckSet2005(const CString& folder) {
  CString faults;
  const bool sound = Check2005Set(folder, &faults);
  return RefuseDamagedSet(sound, faults);
}

bool CheckSetKE(const CString& folder) {
  CString faults;
  const bool sound = CheckKESet(folder, &faults);
  return RefuseDamagedSet(sound, faults);
}

}  // namespace

bool CopySourceFiles(CString& location, const CString& workFolder, const CString& pattern, const CString& backupFile,
                     const CString& photoBackupFile, bool archive) {
  if (AnyFile(location, pattern)) {
    if (!SameFolder(location, workFolder) && !CopyDataFolder(location, workFolder, pattern, true, kEdition2005))
      return false;
    if (!CheckSet2005(workFolder)) return false;
    return archive || CheckAdministratorPassword();
  }
  if (!BackupFileThere(location, backupFile)) return false;
  if (!DecryptSourceDatabase(location, backupFile)) return false;
  if (!UnpackBackup(JoinPath(TempDecryptFolder(), backupFile), workFolder, "Quorvane 2005", kEdition2005))
    return false;
  if (archive) {
    // The archives' pictures lie beside them, for each archive's own run.
    if (!UnpackPhotos(location, photoBackupFile, workFolder, "Quorvane 2005", true)) return false;
    Message("Your Archive file(s) have been decompressed from your backup set to a temporary folder on your hard "
            "drive. Please specify the location of each archive in the 'Location of existing files' box and click "
            "Convert ARCHIVE Files to convert these files.\n\nNOTE: If you have more than one archive from the old "
            "system, you must perform the conversion process once for each archive in the set.",
            "Info");
    location = FoundFilePath(workFolder, "Archive 1");
    return false;
  }
  if (!UnpackPhotos(location, photoBackupFile, workFolder, "Quorvane 2005")) return false;
  GatherPictures(workFolder, kEdition2005);
  if (!CheckSet2005(workFolder)) return false;
  return CheckAdministratorPassword();
}

bool CopySourceFilesKE(const CString& location, const CString& workFolder, const CString& pattern,
                       const CString& backupFile, const CString& photoBackupFile) {
  if (AnyFile(location, pattern)) {
    if (!SameFolder(location, workFolder) && !CopyDataFolder(location, workFolder, pattern, true, kEditionKE))
      return false;
    return CheckSetKE(workFolder);
  }
  if (!BackupFileThere(location, backupFile)) return false;
  if (!UnpackBackup(FoundFilePath(location, backupFile), workFolder, "Quorvane\xAE Kestrane", kEditionKE) ||
      !UnpackPhotos(location, photoBackupFile, workFolder, "Quorvane\xAE Kestrane"))
    return false;
  GatherPictures(workFolder, kEditionKE);
  return CheckSetKE(workFolder);
}

bool CopySourceFiles2000(const CString& location, const CString& workFolder, const CString& pattern) {
  if (!AnyFile(location, pattern)) {
    Message("Unable to find data files at location specified.", "Info");
    return false;
  }
  if (!SameFolder(location, workFolder) && !CopyDataFolder(location, workFolder, pattern, false, kEdition2000))
    return false;
  const bool archive = pattern.CompareNoCase(EditionSource(0).PatternArchive) == 0;
  CString faults;
  const bool sound = Check2000Set(workFolder, archive ? 2 : 1, &faults);
  if (sound) NamePicturesOf2000(location);
  return RefuseDamagedSet(sound, faults);
}

int CopyToTempDecrypt(const CString& sourceFolder, const CString& targetFolder, const CString& file) {
  const CString source = FoundFilePath(sourceFolder, file);
  if (!FileExists(source)) return 0;
  const CString target = JoinPath(targetFolder, file);
  // Its copy is decrypted in memory: a file larger than memory is refused
  // before it is copied.
  if (!OutsideFileFits(source, INT64_MAX, "a backup file", "Info")) return 0;
  if (!MakeConversionWorkFolder(targetFolder, "Unable to copy backup file to TempDecrypt folder.")) return 0;
  COPY_FAILURE failure;
  if (!CopyFileWithRoom(source, target, &failure, LINKED_TARGET::Refuse)) {
    TellCopyFailure("Unable to copy backup file to TempDecrypt folder.", failure);
    return 0;
  }
  SetReadOnlyFile(target, false);
  return 1;
}

bool LiesBelow(const CString& location, const CString& folder) {
  const CString inside = TrimPath(folder) + "/";
  return TrimPath(location).Left(inside.GetLength()).CompareNoCase(inside) == 0;
}

bool EmptyWorkFolder(const CString& work, const CString& location) {
  if (SameFolder(location, work)) return true;
  const char* failed = "Unable to create temp folder for file conversion";
  if (!LiesBelow(location, work)) {
    EraseFolder(work);
    return MakeConversionWorkFolder(work, failed);
  }
  const std::vector<CString> photos = PhotoFolders(work);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(work.GetString(), ec)) {
    const CString name = entry.path().filename().c_str(), path = JoinPath(work, name);
    const bool folder = entry.symlink_status(ec).type() == std::filesystem::file_type::directory;
    if (!folder) std::remove(path);
    else if (std::find(photos.begin(), photos.end(), name) != photos.end()) EraseFolder(path);
  }
  return MakeConversionWorkFolder(work, failed);
}

bool MakeConversionWorkFolder(const CString& folder, const char* failed) {
  if (MakeWorkFolder(folder)) return true;
  Message(CString(failed) + "\n\n" + WorkFolderRefusal(folder, errno, "the conversion's work folder"), "Info");
  return false;
}

bool DecryptSourceDatabase(const CString& location, const CString& backupFile) {
  if (CopyToTempDecrypt(location, TempDecryptFolder(), backupFile) != 1) return false;
  const CString copy = JoinPath(TempDecryptFolder(), backupFile);
  int result = DecryptData(copy, "", true);
  if (result == DECRYPT_OK) return true;
  CString caption;
  caption.Format("Database Decryption - %s", backupFile.GetString());
  if (result == DECRYPT_WRONG_PASSWORD) {
    CString text;
    text.Format("Decryption of your database failed:   %s\n\nPlease enter the correct encryption password for these "
                "files.",
                backupFile.GetString());
    Message(text, caption);
    CString typed;
    if (GetText(typed, kPasswordLength, "Data Encryption Password",
                "Please enter the encryption password for these files.", true)) {
      // The 2005 edition sealed its backups with the scrambled password.
      char scrambled[101] = {};
      std::snprintf(scrambled, sizeof scrambled, "%s", typed.GetString());
      EncodeName(scrambled, RecordKey05(), 1, 0);
      if (CopyToTempDecrypt(location, TempDecryptFolder(), backupFile) != 1) return false;
      result = DecryptData(copy, scrambled, true);
    }
  }
  if (result == DECRYPT_OK) return true;
  Message(CString("These files will need to be decrypted before they can be converted to the new file formats.\n\n"
                  "NOTE: If you are the system administrator for Quorvane 2005, you can check the Encryption Password "
                  "setting in your Quorvane 2005 program on the File>Database Management dialog.") +
              kRecoveryNote,
          "Info");
  return false;
}

bool CheckAdministratorPassword() {
  if (!DBAccess05.Read(TempFolder())) {
    Message("Unable to read data files - files appear to be damaged. Please try your conversion again with a good "
            "copy of your data files.",
            "Info");
    return false;
  }
  char password[101] = {};
  std::memcpy(password, DBAccess05.Password[0], sizeof DBAccess05.Password[0]);
  password[sizeof DBAccess05.Password[0]] = 0;
  DecodeName(password, RecordKey05(), 1, 0);
  if (!password[0] || DefaultAdministratorPassword() == password) return true;
  CString typed;
  if (!GetText(typed, kPasswordLength, "Administrator Password",
               "Please enter the Quorvane 2005 administrator password.", true))
    typed.Empty();
  if (typed == password) return true;
  EraseTempFolder();
  EraseTempDecryptFolder();
  Message(CString("Data may only be converted by a system administrator. Please contact your administrator to have "
                  "them convert these files or to obtain the current administrator password for this database.\n\n"
                  "NOTE: If these files have already been converted by your administrator, you do not need to "
                  "convert these same files on your machine.") +
              kRecoveryNote,
          "Info");
  return false;
}

void ClearReadOnlyFlags(const CString& folder) {
  CFileFind find;
  bool more = find.FindFile(JoinPath(folder, "*.*"));
  while (more) {
    more = find.FindNextFile();
    if (!find.IsDirectory() && find.IsReadOnly()) SetReadOnlyFile(find.GetFilePath(), false);
  }
}

CString OldProgramFolder(const CString& location) { return GetFolderName(TrimPath(location)); }

void CarryOverSembrixSettings(const CString& location) {
  constexpr int kRecordBytes = 2840;
  const CString preferences = JoinPath(OldProgramFolder(location), "Preferences.zel");
  FILE* in = OpenPlainFileStream(preferences);
  if (!in) return;
  std::vector<char> record(kRecordBytes + 1, 0);
  const bool read = std::fread(record.data(), 1, kRecordBytes, in) == kRecordBytes;
  std::fclose(in);
  if (!read) return;
  // Each text ends before the next field at the latest.
  auto text = [&record](int offset, int end) {
    return CString(record.data() + offset, static_cast<int>(strnlen(record.data() + offset, end - offset)));
  };
  auto number = [&record](int offset) {
    int32_t value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
  };
  const CString user = text(1644, 1674);
  char password[101] = {};
  std::snprintf(password, sizeof password, "%s", text(1674, 1696).GetString());
  DecodeName(password, RecordKey05(), 1, 0);
  const CString server = text(1840, 1890), path = text(1890, kRecordBytes);
  // The file holds the FTP password in clear until Quorvane takes it over.
  const CString target = JoinPath(FileDir[0], "sembrix_settings.txt");
  std::remove(target.GetString());
  FILE* out = OpenPrivateFile(target.GetString(), "wb");
  if (!out) return;
  std::fprintf(out, "%s\r\n%s\r\n%s\r\n%d\r\n%s\r\n%d\r\n", server.GetString(), user.GetString(), password,
               number(1696), path.GetString(), number(1640));
  std::fclose(out);
  if (!user.IsEmpty() && password[0])
    Message("Conversion has transferred your Sembrix FTP Site settings to your new installation. You should confirm "
            "these settings in the new program before reactivating your Sembrix on the File>Quorvane Sembrix "
            "dialog.\n\nOnce you have confirmed the Sembrix settings are correct, you should click the Initialize "
            "button on your Sembrix dialog to upload your new Quorvane 2008 files to the FTP site.",
            "Info");
}
