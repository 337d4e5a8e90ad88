#include "library/foundation/data_file.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"

namespace {

class RecordStream {
public:
  ~RecordStream() { Close(); }
  bool Open(const char* path, const char* mode) { return (f_ = std::fopen(path, mode)) != nullptr; }
  bool Seek(int64_t offset) { return fseeko(f_, static_cast<off_t>(offset), SEEK_SET) == 0; }
  bool Read(void* record, unsigned length) {
    return std::fread(record, length, 1, f_) == 1 && !std::ferror(f_);
  }
  // A full disk may show only when the buffer is flushed.
  bool Write(const void* record, unsigned length) {
    return std::fwrite(record, length, 1, f_) == 1 && std::fflush(f_) == 0 && !std::ferror(f_);
  }
  void Close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
  }

private:
  FILE* f_ = nullptr;
};

// Whether a file could be created or replaced at path: its folder must
// take a new file beside it.
bool CanReplace(const CString& path) {
  if (FolderExists(path)) return false;
  CString folder = PathFolder(path);
  if (folder.IsEmpty()) folder = ".";
  return access(folder, W_OK | X_OK) == 0;
}

bool IsPreferencesFile(const CString& file) { return file.CompareNoCase("Preferences.zel") == 0; }

void OutOfRange(const CString& path, int n, bool fatal) {
  CString caption;
  caption.Format("Record Out of Range: %d", n);
  Error(path, caption);
  if (fatal) FatalError();
}

void Failed(const CString& path, const char* caption, bool fatal, bool show) {
  if (show && !RepairDataFiles) Error(path, caption);
  if (fatal) FatalError();
}

// A whole single-record file is written beside the old one and then put in
// its place, so a failed write keeps the previous file. In a folder that
// takes no new file, a writable file is rewritten in place instead.
bool Rewrite(bool fatal, int mode, const CString& path, const CString& file, const void* record, unsigned length,
             int n, int first, int last) {
  const bool inPlace = !CanReplace(path) && mode == DATA_WRITE && access(path, W_OK) == 0;
  if (!CanReplace(path) && !inPlace) {
    Failed(path, "Unable to Open File", fatal, !IsPreferencesFile(file));
    return false;
  }
  if (n < first || n > last) {
    OutOfRange(path, n, fatal);
    return false;
  }
  RecordStream stream;
  const bool written = inPlace ? stream.Open(path, "r+b") && stream.Write(record, length)
                               : WriteFileAtomically(path, record, length);
  if (!written) {
    Failed(path, "Unable to Write File", fatal, true);
    return false;
  }
  return true;
}

}  // namespace

CString BuildPath(CString file, CString folder, int set) {
  bool validSet = set >= 0 && set < 4;
  CString extension = file.Find('.') < 0 && validSet ? CString(FileExt[set]) : CString();
  if (folder.IsEmpty() && validSet) folder = FileDir[set];
  return JoinPath(folder, file + extension);
}

bool DataFile(bool fatal, bool enabled, int mode, CString folder, CString file, void* record, unsigned length,
              int n, int first, int last) {
  if (fatal && DataFilesDamaged && !RepairDataFiles) return false;
  // Data found damaged are never written over, so what was read stays for a repair.
  if (mode != DATA_READ && DataFilesDamaged && !RepairDataFiles) return false;
  if (!enabled) return true;
  CString path = BuildPath(file, folder, FileSet);
  TurnOffReadOnlyFlag(path);

  bool wholeFile = (mode == DATA_CREATE && n == 0) || (mode == DATA_WRITE && n == 0 && first == 0 && last == 0);
  if (wholeFile) return Rewrite(fatal, mode, path, file, record, length, n, first, last);

  RecordStream stream;
  if (!stream.Open(path, "r+b")) {
    Failed(path, "Unable to Open File", fatal, !IsPreferencesFile(file));
    return false;
  }
  if (n < first || n > last) {
    OutOfRange(path, n, fatal);
    return false;
  }
  bool positioned = stream.Seek(static_cast<int64_t>(n) * length);
  if (mode == DATA_READ) {
    if (!positioned || !stream.Read(record, length)) {
      Failed(path, "Unable to Read File", fatal, fatal);
      return false;
    }
  } else if (mode == DATA_WRITE || mode == DATA_CREATE) {
    if (!positioned || !stream.Write(record, length)) {
      Failed(path, "Unable to Write File", fatal, true);
      return false;
    }
  }
  return true;
}

bool CreateRecords(bool enabled, CString folder, CString file, void* record, unsigned length, int count) {
  for (int n = 0; n < count; ++n)
    if (!DataFile(true, enabled, DATA_CREATE, folder, file, record, length, n, 0, 1000)) return false;
  return true;
}

bool CheckFileVersion(int fileVersion, int supportedVersion) {
  if (fileVersion <= supportedVersion) return true;
  CString text;
  text.Format("You are running an older version of %s that does not recognize this newer file format.\n\n"
              "You must install the latest update patch from the Quorvane website before you can work with this data.",
              GetProductName());
  Message(text, "Info");
  DataFilesDamaged = true;
  return false;
}

namespace {

// The key byte for position i of a record starting at key position start.
unsigned char KeyByte(int start, int i, int keyLength) {
  int at = (start + i) % keyLength;
  if (at < 0) at += keyLength;
  return static_cast<unsigned char>(EncodeString[at]);
}

// Moves each non-zero byte by its key byte, forward (sign 1) or back (-1); a
// byte that would become 0 takes the signed key instead, so only bytes that
// were 0 are 0.
void ShiftRecord(void* record, int length, int start, int sign) {
  int k = static_cast<int>(std::strlen(EncodeString));
  if (k == 0) return;
  auto* b = static_cast<unsigned char*>(record);
  for (int i = 0; i < length; ++i) {
    if (b[i] == 0) continue;
    const int key = sign * KeyByte(start, i, k);
    b[i] = static_cast<unsigned char>(b[i] + key);
    if (b[i] == 0) b[i] = static_cast<unsigned char>(key);
  }
}

}  // namespace

void EncryptRecord(void* record, int length, int start) { ShiftRecord(record, length, start, 1); }

void DecryptRecord(void* record, int length, int start) { ShiftRecord(record, length, start, -1); }

CString CustomFolder() {
  CString folder = JoinPath(FileDir[0], "User Defined");
  MakeDirectory(folder);
  return folder;
}

CString TempFolder() { return JoinPath(FileDir[0], "Temp"); }

CString TempDecryptFolder() { return JoinPath(FileDir[0], "TempDecrypt"); }

void EraseFolder(const CString& folder) {
  EraseFiles(folder, "*.*", nullptr, true);
  rmdir(folder);
}

void EraseTempFolder() { EraseFolder(TempFolder()); }

void EraseTempDecryptFolder() { EraseFolder(TempDecryptFolder()); }

void ClearTempEmailFolder() { EraseFolder(JoinPath(FileDir[0], "TempEmail")); }
