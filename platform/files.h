// Files: CFile, CStdioFile, CFileFind and the free functions the code uses.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

class CFileException {
public:
  enum { none = 0, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
         invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
         lockViolation, diskFull, endOfFile };
  int m_cause = none;
  int m_lOsError = 0;
  CString m_strFileName;
};

class CFile {
public:
  enum OpenFlags : UINT {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030, shareDenyNone = 0x0040, modeNoInherit = 0x0080,
    modeCreate = 0x1000, modeNoTruncate = 0x2000, typeText = 0x4000, typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  // Returns false (and fills error when given) instead of throwing.
  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual void Close();
  void Abort() { Close(); }
  bool IsOpen() const { return f_ != nullptr; }

  virtual UINT Read(void* buffer, UINT count);
  // Returns false when not every byte was written (a full disk).
  virtual BOOL Write(const void* buffer, UINT count);
  virtual int64_t Seek(int64_t offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  int64_t SeekToEnd() { return Seek(0, end); }
  int64_t GetLength() const;
  BOOL SetLength(int64_t length);
  int64_t GetPosition() const;
  BOOL Flush();
  const CString& GetFilePath() const { return path_; }
  CString GetFileName() const;

  static BOOL Remove(const char* fileName);
  static BOOL Rename(const char* oldName, const char* newName);

protected:
  FILE* f_ = nullptr;
  CString path_;
  bool text_ = false;
};

// Text files: CR LF on disk, "\n" in memory, unless opened with typeBinary.
class CStdioFile : public CFile {
public:
  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Reads one line without its line end; false at the end of the file.
  BOOL ReadString(CString& line);
  void WriteString(const char* text);
};

// Finds files by a pattern with * and ?, matched without regard to case as
// on Windows. Directories "." and ".." are reported as on Windows.
class CFileFind {
public:
  BOOL FindFile(const char* pattern = nullptr);
  BOOL FindNextFile();
  void Close();
  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return folder_; }
  int64_t GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  BOOL IsReadOnly() const;
  BOOL GetLastWriteTime(std::time_t& t) const;

private:
  CString folder_;
  std::vector<CString> names_;
  size_t next_ = 0;
  CString current_;
};

// Wildcard match of a file name, case-insensitive as on Windows.
bool MatchFilePattern(const char* pattern, const char* name);

// The one path builder: joins a folder and a name with the native separator.
CString JoinPath(const char* folder, const char* name);
// Turns Windows separators in a stored path into native ones.
CString NativePath(const char* path);
// The folder part and the name part of a path (either separator).
CString PathFolder(const char* path);
CString PathName(const char* path);

bool FileExists(const char* path);
bool FolderExists(const char* path);
// A plain file itself at path: not a link to one, nor anything else.
bool IsPlainFile(const char* path);
// Opens a file for reading only when it is a plain file (or a link to one),
// and never waits on what it opens: a folder, a named pipe, a socket or a
// device, also one put in the file's place while it is opened, is refused
// before anything of it is read (-1 with errno EISDIR for a folder, ENXIO
// for the others). -1 with errno as open sets it when it cannot be opened.
int OpenPlainFile(const char* path);
// The same for name in the folder open as folderFd (AT_FDCWD: the current
// folder); without followLinks a link is refused as open refuses it
// (ELOOP).
int OpenPlainFileAt(int folderFd, const char* name, bool followLinks);
// The same as a stream (mode "rb" or "r").
FILE* OpenPlainFileStream(const char* path, const char* mode = "rb");
// Creates the folder and any missing parents, private to the user (0700)
// unless a folder a group shares holds them; folders that exist keep their
// permissions.
bool CreateFolder(const char* path);
// New files and folders are private (0600, 0700), but in a folder a group
// shares (setgid and group-writable) they are the group's to use as their
// maker does (0660, 2770), whatever the maker's umask: CreateFolder,
// ShareNewFolderAt and a new file of ReplacementFile give them so.
constexpr mode_t kSharedFileRights = 0660, kSharedFolderRights = 02770;
struct stat;
bool SharedByGroup(const struct stat& folder);
// Gives the folder name just made in the folder open as parentFd the
// rights its parent asks for.
void ShareNewFolderAt(int parentFd, const char* name);
// Gives the new file open as fd, about to take the place of replaced (null
// where nothing is there) in folder, the rights of what it replaces: a plain
// file's group (as root its owner too) and permissions; else those of a new
// file in folder (its group and 0660 where a group shares it, else 0600),
// also to a file made elsewhere and renamed in. A file system that keeps no
// owners or rights (it refuses the change with ENOSYS, EPERM or EOPNOTSUPP)
// leaves the file as it is, and that is no failure. False, errno set, when
// the permissions cannot be set.
bool GiveReplacedRights(int fd, const struct stat* replaced, const struct stat& folder);
// The same for the file about to take target's place (a link there is
// replaced, not followed), in target's folder.
bool GiveRightsOfTarget(int fd, const char* target);
// One of the programs' own work folders, made when missing (with its
// parents, 0700), never reached through a link: a link in its place goes as a
// link and what it points to stays untouched. Something else there (a file,
// a named pipe, a device) is not the program's to remove: false with errno
// ENOTDIR.
bool MakeWorkFolder(const char* path);
// Renames a file unless something bears the new name already (EEXIST).
bool RenameNoReplace(const char* from, const char* to);
bool IsReadOnlyFile(const char* path);
bool SetReadOnlyFile(const char* path, bool readOnly);
// Bytes free on the volume holding path; -1 when unknown.
int64_t FreeDiskSpace(const char* path);
// How a replacement meets a symbolic link in its target's place: a link the
// user made to a file of his is followed and that file replaced; in the place
// of one of the program's own files it is refused (ELOOP).
enum class LINKED_TARGET { Follow, Refuse };
// Copies a file; when failIfExists is set an existing target is kept.
bool CopyFileTo(const char* from, const char* to, bool failIfExists = false,
                LINKED_TARGET linked = LINKED_TARGET::Follow);
// Opens a file to write (flags: O_WRONLY or O_RDWR with any of O_CREAT,
// O_TRUNC, O_APPEND) only when it is a plain file, never waiting on what it
// opens, and without followLinks never through a link: a folder is refused
// (-1 with errno EISDIR), a link in the file's place (ELOOP), a named pipe,
// a socket or a device, also one put there while it is opened (ENXIO). A
// file it creates is private to the user (0600, whatever the umask); an
// existing file keeps its permissions. -1 with errno as open sets it when it
// cannot be opened.
int OpenFileToWrite(const char* path, int flags, bool followLinks = false);
// The same as a stream, opened as fopen opens with mode ("w", "a", "r+",
// "w+", "a+", "b" ignored).
FILE* OpenPrivateFile(const char* path, const char* mode);
// Flushes a file's data to the disk; false on an error, with errno set.
bool SyncFile(const char* path);
// Flushes the folder that holds path, so a rename in it survives a power cut.
bool SyncFolderOf(const char* path);
// Asks the system to read the file into its cache now, without waiting for
// it, so that a read of it later finds it there; nothing when it cannot be
// opened.
void ReadAhead(const char* path);

// A whole file written beside its target and then put in the target's place,
// so the target is the old or the new file whatever happens, a power cut
// included. The work file "<target>.~new<writer>" (ReplacementTempPath), of
// its writer's own name, so two programs saving the same file at once never
// share one, is always made afresh, never through
// an existing file or link of that name, and is private (0600); a plain file
// that is replaced passes its group and permissions on (GiveReplacedRights),
// anything else there (a named pipe, a device) does not. A target that is a symbolic link stays a link and
// the file it points to is replaced, unless the link is refused (Open's
// linked). An unfinished work file is removed when the object ends. On failure
// errno and Error() tell why.
class ReplacementFile {
public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile() { Discard(); }

  bool Open(const char* target, LINKED_TARGET linked = LINKED_TARGET::Follow);
  bool Write(const void* data, size_t size);
  // Syncs the file, renames it over the target and syncs the folder.
  bool Commit();
  // Drops the work file; the target stays as it was.
  void Discard();
  int Descriptor() const { return fd_; }
  const CString& TempPath() const { return temp_; }
  const CString& Target() const { return target_; }
  int Error() const { return error_; }

private:
  bool Fail();
  int fd_ = -1;
  int error_ = 0;
  CString temp_;
  CString target_;
};

// The name of the work file ReplacementFile uses for target in this process:
// "<target>.~new" followed by this computer's fingerprint and the process
// number. Start-up may remove such a file ("*.~new*") left by a killed run.
CString ReplacementTempPath(const char* target);
// Writes data to a file through a ReplacementFile.
bool WriteFileAtomically(const char* path, const void* data, size_t size);
