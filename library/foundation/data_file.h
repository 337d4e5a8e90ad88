// Record files: headerless files of fixed-length records, where record n
// lies at n times the record length. Every data file goes through DataFile.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/afx.h"

// Modes of DataFile.
constexpr int DATA_READ = 0;    // read record n into the buffer
constexpr int DATA_WRITE = 1;   // write the buffer as record n
constexpr int DATA_CREATE = 4;  // write record n of a file being created (record 0 starts it afresh)

// Reads or writes one record of length bytes at record number n, which must
// lie in first..last. A failure is reported to the user; when fatal is set
// it also marks the data damaged. With enabled false nothing happens and the
// call succeeds. An empty folder means the open data set's folder; a name
// without "." gets the open data set's extension. A one-record file that
// holds the record already is left as it is. A full disk or a read-only
// folder is told once per folder while the command lasts.
bool DataFile(bool fatal, bool enabled, int mode, CString folder, CString file, void* record, unsigned length,
              int n, int first, int last);
// A program that tells of data-file failures in its own words (the
// converter) installs a handler: it is called with the file's path, what
// failed ("Unable to Read File", "Unable to Write File", "Unable to Open File"
// or "Record Out of Range: n") and the error number (0: the file ends before
// the record) in place of the error box; the damage is marked as before. An
// empty handler removes it.
struct DATA_FILE_FAILURE {
  CString Path;
  CString What;
  int Error;
};
using DataFileFailureHandler = std::function<void(const DATA_FILE_FAILURE&)>;
void SetDataFileFailureHandler(DataFileFailureHandler handler);
// Reads records of one data file, or the leading bytes of each, through one
// open of the file: for a pass over many records with no write in between
// (the file opened first stays read until the reader is gone). Failures,
// the damaged flag and an open transaction's held writes count as for
// DataFile's reads.
class CDataFileReader {
public:
  CDataFileReader(bool fatal, bool enabled, CString folder, CString file, unsigned length, int first, int last);
  ~CDataFileReader();
  CDataFileReader(const CDataFileReader&) = delete;
  CDataFileReader& operator=(const CDataFileReader&) = delete;
  // Reads the first bytes (at most the record length) of record n.
  bool Read(void* record, unsigned bytes, int n);
  // Names the records a pass reads next, in the order it reads them (record
  // number, bytes): Read then reads them a few dozen at a time, with one
  // request to the system where it can, and takes each from memory, until a
  // data file is written.
  void ExpectReads(std::vector<std::pair<int, unsigned>> records);

private:
  struct AHEAD {
    int n;
    unsigned bytes;
    size_t at;
  };
  bool Open();
  void ReadAheadFrom(size_t expected);
  bool TakeReadAhead(void* record, unsigned bytes, int n);

  bool fatal_;
  bool enabled_;
  CString file_;
  CString path_;
  unsigned length_;
  int first_;
  int last_;
  int fd_ = -1;
  std::vector<std::pair<int, unsigned>> expected_;
  size_t expectedNext_ = 0;
  size_t aheadFrom_ = 0;
  std::vector<AHEAD> ahead_;
  std::vector<char> aheadBytes_;
  size_t aheadNext_ = 0;
  unsigned aheadChanges_ = 0;
};
// While one lives, DataFile's reads keep each file they open open for the
// next read of the same file: a pass over every member reads thousands of
// records from a few files. Any other call of DataFile, and any call while a
// data transaction is open, closes them first, so that a file written or
// replaced since is opened afresh. Only for a pass on the main thread in
// which nothing replaces a data file but through DataFile.
class CKeepDataFilesOpen {
public:
  CKeepDataFilesOpen();
  ~CKeepDataFilesOpen();
  CKeepDataFilesOpen(const CKeepDataFilesOpen&) = delete;
  CKeepDataFilesOpen& operator=(const CKeepDataFilesOpen&) = delete;
};
// Flushes the records written in place since the last call to the disk, once
// per file; false, after telling the user, when one could not be. Called at
// the end of each command and of the program; whole-file saves need no call.
bool SyncDataFiles();
// Why a file could not be opened or written, in words a user can act on;
// empty when the error number says nothing useful.
CString FileFailureCause(int error);
// The same, or the system's own words where there are no plainer ones
// (empty for no error).
CString FileFailureWords(int error);
// Writes count copies of the record as records 0 to count-1 of a new file.
bool CreateRecords(bool enabled, CString folder, CString file, void* record, unsigned length, int count);
// The full path of a data file in the given data set.
CString BuildPath(CString file, CString folder, int set);
// False, after telling the user, when the record is of a newer format.
bool CheckFileVersion(int fileVersion, int supportedVersion);

// Scrambling of the personal records with the record key; zero bytes stay
// zero and no other byte becomes zero. start is the record number.
void EncryptRecord(void* record, int length, int start);
void DecryptRecord(void* record, int length, int start);
// The same rule with another key: each non-zero byte moves by its key byte
// (key position start + index), forward for sign 1, back for -1; a byte that
// would become 0 takes the signed key byte instead.
void ShiftRecordBytes(void* record, int length, int start, const char* key, int sign);

// The library's working folders under the program folder (ProgramFolder of
// platform/process.h is the program folder itself).
CString CustomFolder();
// Empty while the program folder is not named in full: no folder is made or
// erased then.
CString TempFolder();
CString TempDecryptFolder();
// Makes the "Temp" folder; false, the user told, when it cannot be made or
// has no place.
bool CreateTempFolder();
// Erases every file of the folder, its subfolders too, and removes it. A
// link in the folder's place is removed as a link; a relative name (no
// program folder set) is left alone.
void EraseFolder(const CString& folder);
// Both work folders, each only while no other running program uses them.
void EraseTempFolder();
void EraseTempDecryptFolder();
// The program folder's work folders (Temp, TempDecrypt) and work files
// serve one running program at a time, Quorvane or ConvertQV, whichever
// claimed them first (an flock on a marker of the user's keyed by the
// program folder, never waiting; the claim ends with its process). True
// when this process holds the claim, also when it takes it now; true when
// no program folder is set.
bool ClaimWorkFolders();
// Gives the claim up (the end of a conversion run).
void ReleaseWorkFolders();
// The mail work folder: "TempEmail" in the program folder.
CString MailWorkFolder();
// Erases the mail work folder with its files.
void ClearTempEmailFolder();
