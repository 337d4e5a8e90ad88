// Restoring a backup set: the four steps only prepare. Each expands its file
// (decrypted in memory) into the work folder, checks it and
// stages the files it takes, by the names it expects, into the restore run's
// live switch; the run's Commit then replaces the live files all at once and
// opens them. The steps need an open CRestoreRun; a failure before or in the
// commit leaves every live file as it was.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/dataset_encryption.h"
#include "library/foundation/restore_switch.h"
#include "platform/afx.h"
#include "program/database/live_files_switch.h"
#include "program/records/activity.h"

class CStatic;

// The steps: the folder holding the backup files and an optional status
// text; true on success, false after the failure was reported.
bool RestoreActiveData(CString folder, bool restoreUserFiles, bool removeExistingUserFiles, CStatic* status,
                       bool askBackupDate);
bool RestoreArchives(CString folder, CStatic* status);
bool RestoreActivePhotos(CString folder, CStatic* status);
bool RestoreArchivePhotos(CString folder, CStatic* status);

// The workers. Record files of the container "QV4<kind>.bak" (its decrypted
// bytes; container names it) and pictures of "QV4<kind>Photo.bak" (never
// encrypted).
bool RestoreBackupFile(CString kind, int count, char names[][50], CString container, const std::string& bytes,
                       int dataSet, CStatic* status, bool restoreUserFiles, bool removeExisting, bool askBackupDate);
bool RestorePhotoBackupFile(CString kind, char folders[][260], int count, CString sourceFolder, CStatic* status);
// folder/fileName decrypted into plain, the file untouched; one more try
// with a new encryption password.
bool DecryptBackupFile(CString folder, CString fileName, std::string& plain);

// A member's attendance file: a header line and a line per activity, each
// read to 499 characters. No file the program writes comes near it.
constexpr int64_t kLargestAttendanceFile = int64_t{ACTIVITY_SLOTS + 1} * 500;
// A saved layout or group of the user is one record of its kind (an export
// format, the largest, about 20 KB; a permission form body 5000 characters).
constexpr int64_t kLargestUserFile = 64 << 10;

// The most bytes an entry of a backup or a transfer package may expand to,
// from what it may hold: a record file its records, an attendance file a line
// per activity, a saved layout or group its one record, the notes file a
// text; 0 for a picture (bounded by the free space alone). More is damage.
int64_t LargestEntry(const char* entry);

// A picture backup is expanded as it is read, whatever its size: only a
// folder, a named pipe, a socket or a device in its place is refused, by
// name and kind (told with the caption; false). A file not there passes.
bool PictureBackupFits(const CString& path, const char* what, const char* caption);

// The entry names (without the type: "Photo\\Scout007") of the pictures the
// members the set in folder lists may have, below prefix ("Photo",
// "Archive 3\\Photo", "Transfer\\Photo"), added to listed.
void AddListedPictures(const CString& folder, int set, const CString& prefix, std::vector<CString>& listed);
// Whether the picture file photo was made with the data file data beside it:
// by the tie the backup wrote into it, or, in one written before there were
// ties, by what it holds (each picture one of listed). When not, the user is
// told once (caption, and what it means for the members: consequence) and
// false.
bool PhotoFileBelongs(const CString& photo, const CString& data, const std::vector<CString>& listed,
                      const char* consequence, const char* caption);

// The most bytes a backup container of set may hold (1 the active data with
// the notes and saved layouts, 2 every archive, 3 a transfer package): each
// file it carries at the most a sound set holds, as an implode stream (at
// most 9/8 of its file) behind its entry header, and the encryption's own
// bytes. A backup file is read whole into memory: a larger one is refused
// before any of it is read.
int64_t LargestBackupFile(int set);

// One restore: both work folders emptied at its start and at its end, the
// live switch the steps stage into, and this computer's data access and
// encryption passwords put back when the restore does not go in (an
// encryption password typed for the backup is written once it goes in).
class CRestoreRun {
public:
  CRestoreRun();
  ~CRestoreRun();
  CRestoreRun(const CRestoreRun&) = delete;
  CRestoreRun& operator=(const CRestoreRun&) = delete;

  bool Begin();
  // The live switch's commit; reopen opens the data (OpenDatabase).
  bool Commit(const std::function<bool()>& reopen);

  // The run the steps stage into; null when none is open.
  static CRestoreRun* Current();
  CLiveFilesSwitch& Live() { return live_; }
  // The folder the run reads its backup files from, settled on first use
  // (CSwitchedFolder): all of the set's files are taken from one view.
  const CSwitchedFolder& Source(const CString& folder);
  // The restored sets' members, as the picture entries they may have
  // (AddListedPictures), and their pictures' folders ("Photo", "Archive
  // n\\Photo"): a picture file is judged by the first, and the second lose
  // the replaced set's pictures that the backup does not bring.
  std::vector<CString>& ListedPictures() { return listed_; }
  std::vector<CString>& PictureFolders() { return pictureFolders_; }
  // The online service's copy of this unit: its picture file may be from an
  // earlier upload of the same unit and is taken as it is, and where it
  // brings no pictures (the user may not have asked for them) the live
  // ones stay.
  void RestoreSharedCopy() { sharedCopy_ = true; }
  bool RestoresSharedCopy() const { return sharedCopy_; }

private:
  CLiveFilesSwitch live_;
  // The run's backup files are decrypted with one key derivation.
  CKeepDerivedKeys keys_;
  void PutBackPasswords();

  char password_[20];
  char sealing_[20];
  bool committed_ = false;
  CSwitchedFolder source_;
  CString sourceFolder_;
  bool sourceSettled_ = false;
  std::vector<CString> listed_, pictureFolders_;
  bool sharedCopy_ = false;
};
