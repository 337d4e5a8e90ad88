// Files and folders of the user's own, never reached through a link someone
// else made: new files 0600, new folders 0700, created with O_EXCL and
// O_NOFOLLOW, replaced durably. The backup container and the restore switch
// write through these.
#pragma once
#include <string>

#include "platform/afx.h"

// Tests: called before each step of a backup or restore that changes the
// disk, numbered from 1 since the hook was set; a false answer makes the
// step fail as a disk error would. Null (the default) lets every step run.
using DiskStepHook = bool (*)(int step, const char* what);
void SetDiskStepHook(DiskStepHook hook);
// The hook's say on the next step; false sets errno to EIO.
bool DiskStep(const char* what);
// True while a hook numbers the steps: work that could run them on threads
// runs them in order instead.
bool DiskStepsNumbered();

// A CFile over a descriptor opened by these functions.
class CDescriptorFile : public CFile {
public:
  // Takes fd over (it is closed with the file, or at once on failure).
  bool Adopt(int fd);
  // Writes out what is buffered and has the disk keep it.
  bool Sync();
  int Descriptor() const { return f_ ? fileno(f_) : -1; }
};

// Creates folderFd/name for reading and writing, 0600; fails when anything,
// a link too, already has the name. -1 on failure.
int CreatePrivateFile(int folderFd, const char* name);
// Opens folder/path one component at a time, never through a link; with
// create, missing folders are made (0700). "" opens folder again. -1 on
// failure.
int OpenFolderBelow(int folderFd, const std::string& path, bool create);
// Syncs a folder, so that the names made or changed in it stay.
bool SyncFolder(int folderFd);

// A work file of its own: the prefix and six random characters, made with
// O_EXCL, 0600. It is removed when the object goes, unless it was moved.
class CWorkFile {
public:
  CWorkFile() = default;
  CWorkFile(const CWorkFile&) = delete;
  CWorkFile& operator=(const CWorkFile&) = delete;
  ~CWorkFile();

  bool Create(const char* prefix);
  CDescriptorFile& File() { return file_; }
  const CString& Path() const { return path_; }
  // Syncs the file and renames it to path, then syncs the folder (as far as
  // it can: the file is in place either way).
  bool MoveTo(const char* path);

private:
  CDescriptorFile file_;
  CString path_;
};

// Replaces path by a copy of source (read from its start) written beside it:
// a failure keeps the old file, and a link at path is replaced, never
// followed. The new file keeps the group and rights of the file it replaces
// (GiveReplacedRights).
bool ReplaceFileFrom(CFile& source, const char* path);

