// The backup set and the transfer package. Each file is one container of the
// library (BackupFilesZip, FilterCopyZip), built as "backup.tmp" in the
// program folder; the record files' containers are encrypted, the transfer
// and the pictures are not. A step puts its file in place old-or-new; while a
// CBackupSetSwitch is open for the target, the steps stage their files in it
// and the whole set goes in at once, or not at all.
#pragma once
#include "library/foundation/backup_container.h"
#include "library/foundation/dataset_encryption.h"
#include "platform/afx.h"

class CRestoreSwitch;
class CStatic;

// The files of a transfer package, as Receive looks for them.
constexpr int TRANSFER_PACKAGE_FILES = 2;
extern const char* const TransferPackageFiles[TRANSFER_PACKAGE_FILES];

// What the set holds, shared with the restore: the archive folders "Archive
// 1" to "Archive 100", their attendance files (with the set's extension
// twice), the layout files of "User Defined" and the pictures.
constexpr int BACKUP_ARCHIVES = 100;
extern const char BackupAttendancePatterns[];
extern const char BackupLayoutPatterns[];
extern const char BackupPicturePatterns[];
CString ArchiveFolder(int number);
// The containers' header: the product name and no version.
CString BackupZipHeader();
// The encryption password as stored (scrambled), the form the encryption takes.
CString StoredEncryptionPassword();
void ShowBackupStep(CStatic* status, const CString& text);

// The steps: a target folder (no trailing separator) and an optional status
// text; true on success, false after the failure was reported.
bool BackupActiveData(CString target, CStatic* status);
bool BackupArchives(CString target, CStatic* status);
bool BackupTransferData(CString target, CStatic* status);
bool BackupActivePhotos(CString target, CStatic* status);
bool BackupArchivePhotos(CString target, CStatic* status);
bool BackupTransferPhotos(CString target, CStatic* status);

// "QV4<kind>.bak" of the listed record files of the set (names relative to
// the active data folder, without extension); nothing for an empty list.
bool WriteBackupFile(CString kind, int count, char names[][50], CString target, int dataSet, bool offerErase,
                     CStatic* status);
// "QV4<kind>Photo.bak" of the pictures of the listed folders.
bool WritePhotoBackupFile(CString kind, char folders[][260], int count, CString target, CStatic* status);

// A whole backup set replaces the one in its target all or nothing: the
// files are staged in a fresh work folder inside the target (its file
// system), each read back equal, and switched in by renames under a journal
// (CRestoreSwitch); the set's files this run did not write go with the
// switch, so a restore never mixes two backups. The access record's
// last-backup date is set for the set's data file and put back when the set
// does not go in. Without a Commit the old set stays as it was. A transfer
// package goes in the same way, its files named at Begin.
class CBackupSetSwitch {
public:
  CBackupSetSwitch();
  ~CBackupSetSwitch();
  CBackupSetSwitch(const CBackupSetSwitch&) = delete;
  CBackupSetSwitch& operator=(const CBackupSetSwitch&) = delete;

  bool Begin(const CString& target, const char* const* files = BackupSetFiles, int count = BACKUP_SET_FILES);
  bool Commit();
  // The set went in but did not reach its end (a disc not written): the
  // last-backup date goes back.
  void Abandon();

  // The set open for target, if any (for the steps).
  static CBackupSetSwitch* For(const CString& target);
  CRestoreSwitch& Switch() { return *switch_; }
  // Dates the access record for the set's data file, once.
  bool StampBackupDate();

private:
  void PutDateBack();
  CRestoreSwitch* switch_;
  // The set's files are encrypted with one key derivation.
  CKeepDerivedKeys keys_;
  CString target_;
  const char* const* files_ = BackupSetFiles;
  int count_ = BACKUP_SET_FILES;
  char oldDate_[9] = {};
  bool dated_ = false;
  bool committed_ = false;
};

// A fresh private folder of its own below a parent, removed with all it holds
// when the object goes (the per-run staging of a backup to CD).
class CRunFolder {
public:
  CRunFolder() = default;
  ~CRunFolder();
  CRunFolder(const CRunFolder&) = delete;
  CRunFolder& operator=(const CRunFolder&) = delete;

  bool Create(const CString& parent, const char* prefix);
  const CString& Path() const { return path_; }

private:
  CString path_;
};
