/*
 * Builds each backup file as one container in the program folder, checks the space on the target,
 * and delivers it by a staged copy that is read back and compared. The public steps collect record
 * names or picture folders and hand them to WriteBackupFile or WritePhotoBackupFile, which share
 * packing and delivery. An open CBackupSetSwitch, found through openSet by its target, gathers the
 * staged files until its Commit; without one each file is switched in alone. For one kind and
 * target the data file must be written before the pictures, because it leaves the tie they carry.
 * Begin comes before the steps and Commit after them; destroying the set uncommitted puts the
 * last-backup date back.
 */
#include "program/database/backup_set.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/data_file.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "library/foundation/program_info.h"
#include "library/foundation/restore_switch.h"
#include "platform/afxwin.h"
#include "program/database/restore_set.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/record_catalogue.h"

// These must equal the names the write functions build for the kind "Transfer": "QV4" + kind +
// ".bak", and the same with "Photo.bak".
const char* const TransferPackageFiles[TRANSFER_PACKAGE_FILES] = {"QV4Transfer.bak", "QV4TransferPhoto.bak"};

// A format string: PackAttendance fills both places with the set's extension, so another pattern
// with a place needs another argument there.
const char BackupAttendancePatterns[] = "ScoutAttend*%s,AdultAttend*%s";
// UserFilesFit cuts this at the commas without trimming, so a space after a comma would become
// part of the pattern.
const char BackupLayoutPatterns[] = "*.pfb,*.gps,*.gpa,*.gpm,*.crs,*.cra,*.erg,*.mbr,*.xpt";
const char BackupPicturePatterns[] = "*.bmp,*.gif,*.jpg";

CString ArchiveFolder(int number) {
  CString name;
  name.Format("Archive %d", number);
  return name;
}

// The text is painted at once, since the packing that follows would otherwise hold up the repaint.
// A null status is allowed and shows nothing.
void ShowBackupStep(CStatic* status, const CString& text) {
  if (!status) return;
  status->SetWindowText(text);
  status->UpdateWindow();
}

CString StoredEncryptionPassword() {
  // The length is bounded by the field's size, because a password that fills the field may have no
  // terminating zero.
  return CString(Preferences.EncryptionPassword,
                 static_cast<int>(strnlen(Preferences.EncryptionPassword, sizeof Preferences.EncryptionPassword)));
}

CString BackupZipHeader() {
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, GetProductName(), "");
  return header;
}

namespace {

constexpr int kArchives = BACKUP_ARCHIVES;
constexpr int kActiveNames = 50, kArchiveNames = 2000;
constexpr size_t kBlock = 1 << 20;

// The one set that steps can join. Begin sets it; Commit, whatever its result, and the destructor
// clear it.
CBackupSetSwitch* openSet = nullptr;

// One fixed name for all kinds, so only one container can be under construction at a time.
CString Container() { return JoinPath(FileDir[0], "backup.tmp"); }

// The container under construction goes on every path.
class CContainerGuard {
public:
  // Runs on success too, as the target has its own copy by then. The file may not exist yet, so
  // the result of unlink is ignored.
  ~CContainerGuard() { ::unlink(Container()); }
};

// Copies the container into its staged file and reads that back.
bool StageCopy(CRestoreSwitch& staging, const CString& name) {
  CFile in;
  CDescriptorFile out;
  if (!in.Open(Container(), CFile::modeRead | CFile::typeBinary) || !staging.Stage(name, out)) return false;
  std::vector<char> block(kBlock), back(kBlock);
  for (UINT n; (n = in.Read(block.data(), kBlock)) > 0;)
    if (!DiskStep("write") || !out.Write(block.data(), n)) return false;
  if (!out.Sync()) return false;
  in.SeekToBegin();
  out.SeekToBegin();
  // Both files are read in equal blocks and must give the same count and the same bytes. The loop
  // ends well only when both are at their end together, so a shorter or longer copy fails as well.
  for (;;) {
    const UINT n = in.Read(block.data(), kBlock);
    if (!DiskStep("read back") || out.Read(back.data(), kBlock) != n || std::memcmp(block.data(), back.data(), n) != 0)
      return false;
    if (n == 0) break;
  }
  out.Close();
  staging.Keep(name);
  return true;
}

// Puts the container at target/name: staged into the set open for the
// target, else in place of the old file alone. The old file stays until the
// new one is whole.
bool DeliverFile(const CString& target, const CString& name) {
  CBackupSetSwitch* set = CBackupSetSwitch::For(target);
  CRestoreSwitch single;
  // With an open set the file is only staged here and goes in with the set's Commit. Otherwise the
  // local switch begins and commits for this one file.
  CRestoreSwitch& staging = set ? set->Switch() : single;
  if (!set && !single.Begin(target)) return false;
  return StageCopy(staging, name) && (set || single.Commit());
}

// The tie of the data file last written for a kind and a target: the
// picture file the same backup writes there carries it.
CString& DataFileTie(const CString& kind, const CString& target) {
  static std::map<std::string, CString> ties;
  // The line break keeps kind and target apart in the key. An unknown pair gets an empty tie,
  // which WritePhotoBackupFile takes as no data file written for it in this run of the program.
  return ties[(kind + "\n" + target).str()];
}

bool PackAttendance(int dataSet, const CString& subfolder, bool& first, const CString& header, CStatic* status) {
  CString patterns;
  patterns.Format(BackupAttendancePatterns, FileExt[dataSet], FileExt[dataSet]);
  return FilterCopyZip(FileDir[1], FileDir[0], patterns, first, header, status, subfolder);
}

// The notes and the saved layouts go into the backup whole, and a restore
// refuses as damage one larger than such a file can be: the backup stops at
// it by name instead of writing a set that could not be restored.
bool UserFilesFit() {
  const CString notes = JoinPath(FileDir[0], "notes.txt");
  if (FileExists(notes) && !OutsideFileFits(notes, LargestEntry("notes.txt"), "the notes", "File Backup"))
    return false;
  const std::string patterns = BackupLayoutPatterns;
  for (size_t at = 0; at < patterns.size();) {
    // The last pattern has no comma after it, so the end falls back to the length. "*.pfb,*.gps"
    // gives characters 0 to 4, then goes on at 6.
    const size_t end = std::min(patterns.find(',', at), patterns.size());
    CFileFind find;
    for (BOOL more = find.FindFile(JoinPath(CustomFolder(), patterns.substr(at, end - at).c_str())); more;) {
      // CFileFind gives a file's details only after this call, and it returns false while the last
      // file is still to be examined, so the result is kept for the next round.
      more = find.FindNextFile();
      if (!find.IsDirectory() &&
          !OutsideFileFits(find.GetFilePath(), LargestEntry(find.GetFileName()), "a saved layout", "File Backup"))
        return false;
    }
    at = end + 1;
  }
  return true;
}

// The same first goes through all the packing calls, so that later files join the container the
// first one started. Encryption comes last, once the container is complete.
bool PackRecordFiles(const CString& kind, int count, char names[][50], int dataSet, CStatic* status) {
  const CString header = BackupZipHeader();
  bool first = true;
  if (dataSet == 1 && !UserFilesFit()) return false;
  if (!BackupFilesZip(FileDir[1], FileDir[0], names, count, dataSet, first, header, status)) return false;
  if (kind == "Archive")
    for (int n = 1; n <= kArchives; ++n)
      if (!PackAttendance(dataSet, ArchiveFolder(n), first, header, status)) return false;
  if (kind == "Transfer" && !PackAttendance(dataSet, "Transfer", first, header, status)) return false;
  if (dataSet == 1 && (!FilterCopyZip(FileDir[0], FileDir[0], "notes.txt", first, header, status, "") ||
                       !FilterCopyZip(CustomFolder(), FileDir[0], BackupLayoutPatterns, first, header, status, "")))
    return false;
  return dataSet == 3 || EncryptData(Container(), StoredEncryptionPassword(), true);
}

}  // namespace

bool WriteBackupFile(CString kind, int count, char names[][50], CString target, int dataSet, bool offerErase,
                     CStatic* status) {
  // An empty list is a success without a file, and it leaves the last-backup date alone.
  if (count == 0) return true;
  CBackupSetSwitch* set = CBackupSetSwitch::For(target);
  // Stamped before packing, so that the files are read after the access record was written with
  // the new date. Without an open set no date is stamped.
  if (dataSet == 1 && set && !set->StampBackupDate()) return false;
  CContainerGuard guard;
  if (!PackRecordFiles(kind, count, names, dataSet, status)) return false;
  CString name, step;
  name.Format("QV4%s.bak", kind.GetString());
  step.Format("Copying %s file.", kind.GetString());
  ShowBackupStep(status, step);
  // The space can be checked only now, as the container's size is known once it is packed and
  // encrypted.
  if (!CheckDiskSpace(Container(), target, true, offerErase)) return false;
  // Taken from the finished container while it still exists; the guard deletes it on return.
  DataFileTie(kind, target) = ContainerTie(Container());
  if (DeliverFile(target, name)) return true;
  Message("Unable to copy file.", "Info");
  return false;
}

bool WritePhotoBackupFile(CString kind, char folders[][260], int count, CString target, CStatic* status) {
  if (count == 0) return true;
  const CString header = BackupZipHeader();
  CContainerGuard guard;
  bool first = true;
  for (int i = 0; i < count; ++i)
    if (folders[i][0] && !FilterCopyZip(FileDir[1], FileDir[0], BackupPicturePatterns, first, header, status, folders[i]))
      return false;
  // Folders that held no picture of the three kinds give no file.
  if (first) return true;
  // Tied to the data file written with it: a restore takes these pictures
  // only beside that file.
  const CString tie = DataFileTie(kind, target);
  // Pictures written with no earlier data file for this kind and target have no tie and go in
  // without one.
  if (!tie.IsEmpty() && !TieContainer(Container(), tie)) return false;
  CString name, step;
  name.Format("QV4%sPhoto.bak", kind.GetString());
  step.Format("Copying %s Photo file.", kind.GetString());
  ShowBackupStep(status, step);
  if (!CheckDiskSpace(Container(), target, false, false)) {
    Message("Insufficient space on disk.", "Info");
    return false;
  }
  return DeliverFile(target, name);
}

bool BackupActiveData(CString target, CStatic* status) {
  char names[kActiveNames][50] = {};
  int count = 0;
  DataFileNames(names, &count, 1, "");
  return WriteBackupFile("Data", count, names, target, 1, true, status);
}

bool BackupArchives(CString target, CStatic* status) {
  // 2,000 names of 50 characters are 100,000 bytes, kept on the heap rather than the stack.
  std::vector<char[50]> names(kArchiveNames);
  int count = 0;
  // Archive numbers may have gaps, so all 100 are tried. The count runs on, so the names of one
  // archive follow those of the one before.
  for (int n = 1; n <= kArchives; ++n)
    if (FolderExists(JoinPath(FileDir[1], ArchiveFolder(n))))
      DataFileNames(names.data(), &count, 2, ArchiveFolder(n) + "\\");
  return WriteBackupFile("Archive", count, names.data(), target, 2, false, status);
}

bool BackupTransferData(CString target, CStatic* status) {
  char names[kActiveNames][50] = {};
  int count = 0;
  DataFileNames(names, &count, 3, "Transfer\\");
  return WriteBackupFile("Transfer", count, names, target, 3, true, status);
}

namespace {

// The photo folders of the listed sets that hold pictures.
bool BackupPhotos(const CString& kind, const std::vector<CString>& candidates, const CString& target,
                  CStatic* status) {
  std::vector<char[260]> folders(candidates.size() + 1);
  int count = 0;
  for (const CString& folder : candidates)
    if (PhotosExist(JoinPath(FileDir[1], NativePath(folder)), "", "")) strncpy(folders[count++], folder, 259);
  return WritePhotoBackupFile(kind, folders.data(), count, target, status);
}

}  // namespace

bool BackupActivePhotos(CString target, CStatic* status) { return BackupPhotos("Data", {"Photo"}, target, status); }

bool BackupArchivePhotos(CString target, CStatic* status) {
  std::vector<CString> folders;
  for (int n = 1; n <= kArchives; ++n) folders.push_back(ArchiveFolder(n) + "\\Photo");
  return BackupPhotos("Archive", folders, target, status);
}

bool BackupTransferPhotos(CString target, CStatic* status) {
  return BackupPhotos("Transfer", {"Transfer\\Photo"}, target, status);
}

// The header only declares CRestoreSwitch, so the set holds it by pointer and deletes it in the
// destructor.
CBackupSetSwitch::CBackupSetSwitch() : switch_(new CRestoreSwitch) {}

CBackupSetSwitch::~CBackupSetSwitch() {
  if (openSet == this) openSet = nullptr;
  if (!committed_) PutDateBack();
  delete switch_;
}

bool CBackupSetSwitch::Begin(const CString& target, const char* const* files, int count) {
  target_ = target;
  // Only the pointer is kept, so the caller's list of names must live until Commit.
  files_ = files;
  count_ = count;
  if (!switch_->Begin(target)) return false;
  // Set only after the switch has begun; after a failed Begin the steps find no set.
  openSet = this;
  // The data file's key is derived while the files are compressed; a
  // transfer package is not encrypted.
  if (files == BackupSetFiles) CKeepDerivedKeys::DeriveSealingKeyAhead(StoredEncryptionPassword());
  return true;
}

CBackupSetSwitch* CBackupSetSwitch::For(const CString& target) {
  // The text of the target must match exactly. A step given another spelling of the same folder
  // would deliver its file alone, outside the set.
  return openSet && openSet->target_ == target ? openSet : nullptr;
}

bool CBackupSetSwitch::StampBackupDate() {
  if (dated_) return true;
  std::memcpy(oldDate_, DBAccess.LastBackupDate, sizeof oldDate_);
  strncpy(DBAccess.LastBackupDate, GetTodaysDate(false), sizeof DBAccess.LastBackupDate - 1);
  // Marked before the write, so that PutDateBack restores the old date even when writing the
  // record fails.
  dated_ = true;
  return DBAccess.Write();
}

void CBackupSetSwitch::PutDateBack() {
  if (!dated_) return;
  std::memcpy(DBAccess.LastBackupDate, oldDate_, sizeof oldDate_);
  DBAccess.Write();
  dated_ = false;
}

// Only the date is undone; the files already switched in stay. PutDateBack clears dated_, so the
// destructor does not restore it a second time.
void CBackupSetSwitch::Abandon() {
  committed_ = false;
  PutDateBack();
}

bool CBackupSetSwitch::Commit() {
  // Every name of the set is retired before the switch, including those not staged in this run. A
  // picture file left by the last backup therefore goes when this one has no pictures.
  for (int i = 0; i < count_; ++i) switch_->RetireEverySpelling(files_[i]);
  committed_ = switch_->Commit();
  if (openSet == this) openSet = nullptr;
  return committed_;
}

CRunFolder::~CRunFolder() {
  if (path_.IsEmpty()) return;
  // With an error code remove_all reports failures there instead of throwing, which would end the
  // program from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_.GetString(), ec);
}

bool CRunFolder::Create(const CString& parent, const char* prefix) {
  if (!CreateFolder(parent)) return false;
  std::string path = JoinPath(parent, prefix).str() + "XXXXXX";
  // mkdtemp replaces the six X in place, so it needs a writable buffer. The path is kept only
  // after success, so the destructor never removes a folder this object didn't make.
  if (!DiskStep("make work folder") || !::mkdtemp(path.data())) return false;
  path_ = path.c_str();
  return true;
}
