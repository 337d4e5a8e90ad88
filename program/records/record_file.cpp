/*
 * Reads, writes and creates records, with file name, length and range taken from the catalogue
 * row. A scrambled record is plain in memory: writing scrambles the caller's buffer in place,
 * calls DataFile and unscrambles it again, and reading unscrambles what arrived. The record number
 * is the start value for both directions, so a record must be read under the number it was written
 * with.
 */
#include "program/records/record_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"

namespace {

int32_t RecordVersion(const void* record) {
  int32_t version;
  std::memcpy(&version, record, sizeof version);
  return version;
}

// Unscrambles the first bytes of record n as read and tests its version.
bool Unpack(const DATA_FILE& file, void* record, unsigned bytes, int n) {
  // Must come before the version test, which looks at the first four bytes of the plain record.
  if (file.Scrambled)
    DecryptRecord(record, static_cast<int>(bytes), n);
  return !file.VersionTested || CheckFileVersion(RecordVersion(record), kCurrentRecordVersion);
}

}  // namespace

bool IsOpenSetFolder(const CString& folder) {
  if (folder.IsEmpty()) return true;
  if (FileSet < 1 || FileSet > 3) return false;
  std::error_code error;
  // Both paths are normalised, so two spellings of the same folder compare equal.
  const auto given = std::filesystem::weakly_canonical(folder.GetString(), error);
  const auto open = std::filesystem::weakly_canonical(FileDir[FileSet], error);
  return !error && given == open;
}

bool ReadDataRecord(const DATA_FILE& file, int kind, void* record, int n, const CString& folder) {
  const bool enabled = InOpenSet(file);
  const bool ok = DataFile(true, enabled, DATA_READ, folder, FileNameOf(file, kind), record, file.RecordBytes, n, 0,
                           LastRecordOf(file, kind));
  // Only a record that was read is unscrambled: a set without the file, or a
  // failed open, leaves the plain record in memory as it was.
  return ok && enabled ? Unpack(file, record, file.RecordBytes, n) : ok;
}

CRecordReader::CRecordReader(const DATA_FILE& file, int kind, const CString& folder)
    : file_(file), enabled_(InOpenSet(file)),
      reader_(true, enabled_, folder, FileNameOf(file, kind), file.RecordBytes, 0, LastRecordOf(file, kind)) {}

bool CRecordReader::Read(void* record, unsigned bytes, int n) {
  // At least the four bytes of the version are read, because Unpack may test them, and never more
  // than one record: for ScoutData a request for 2 becomes 4, and one for 9000 becomes 6104.
  bytes = std::clamp<unsigned>(bytes, sizeof(int32_t), file_.RecordBytes);
  const bool ok = reader_.Read(record, bytes, n);
  return ok && enabled_ ? Unpack(file_, record, bytes, n) : ok;
}

void CRecordReader::ExpectReads(std::vector<std::pair<int, unsigned>> records) {
  // The same limits as in Read, so the announced lengths match the later reads.
  for (auto& read : records) read.second = std::clamp<unsigned>(read.second, sizeof(int32_t), file_.RecordBytes);
  reader_.ExpectReads(std::move(records));
}

bool WriteDataRecord(const DATA_FILE& file, int kind, void* record, int n, const CString& folder) {
  const int length = static_cast<int>(file.RecordBytes);
  if (file.Scrambled)
    EncryptRecord(record, length, n);
  const bool ok = DataFile(true, InOpenSet(file), DATA_WRITE, folder, FileNameOf(file, kind), record,
                           file.RecordBytes, n, 0, LastRecordOf(file, kind));
  // Runs after a failed write too, so the caller keeps a plain record either way.
  if (file.Scrambled)
    DecryptRecord(record, length, n);
  return ok;
}

bool CreateDataRecord(const DATA_FILE& file, int kind, void* record, const CString& folder) {
  const int length = static_cast<int>(file.RecordBytes);
  if (file.Scrambled)
    EncryptRecord(record, length, 0);
  // Record number and range are 0 whatever the row allows, which is why the scrambling also starts
  // from 0.
  const bool ok =
      DataFile(true, InOpenSet(file), DATA_CREATE, folder, FileNameOf(file, kind), record, file.RecordBytes, 0, 0, 0);
  // The reset record stays usable in memory after the file is made.
  if (file.Scrambled)
    DecryptRecord(record, length, 0);
  return ok;
}
